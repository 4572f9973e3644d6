/*
 * Fills a board item from one table line; the reads must keep the column order, since each takes
 * the next field.
 */
#include "game/data/sugoroku_item.h"

#include "game/data/string_array_stream.h"

namespace marrowtide::data {

void SugorokuItem::DataLoad(Ptr<ext::util::StringArrayStream> sa) {
  id_ = sa->GetInt();
  name_ = sa->GetString();
  iconU_ = sa->GetInt();
  iconV_ = sa->GetInt();
  firstGet_ = sa->GetInt();
  effect_ = sa->GetInt();
  explain_ = sa->GetString();
  price_ = sa->GetInt();
}

}  // namespace marrowtide::data
