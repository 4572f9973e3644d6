/*
 * Fills a resident from its table row; the reads must keep the column order.
 */
#include "game/data/resident.h"

#include "game/data/string_array_stream.h"

namespace marrowtide::data {

void Resident::DataLoad(Ptr<ext::util::StringArrayStream> sa) {
  id_ = sa->GetInt();
  name_ = sa->GetString();
  iconU_ = sa->GetInt();
  iconV_ = sa->GetInt();
}

}  // namespace marrowtide::data
