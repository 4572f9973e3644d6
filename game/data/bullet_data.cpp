/*
 * Fills a projectile record from its table line, one column per field in table order.
 */
#include "game/data/bullet_data.h"

#include "game/data/string_array_stream.h"

namespace marrowtide::data {

void BulletData::DataLoad(Ptr<ext::util::StringArrayStream> sa) {
  id_ = sa->GetInt();
  name_ = sa->GetString();
  type_ = sa->GetInt();
  seb_ = sa->GetInt();
}

}  // namespace marrowtide::data
