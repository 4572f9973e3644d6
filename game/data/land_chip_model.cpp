/*
 * Reads a land-map tile model, taking the columns in the order the table holds them.
 */
#include "game/data/land_chip_model.h"

#include "game/data/string_array_stream.h"

namespace marrowtide::data {

void LandChipModel::DataLoad(Ptr<ext::util::StringArrayStream> sa) {
  id_ = sa->GetInt();
  name_ = sa->GetString();
  seb_ = sa->GetInt();
  sea_ = sa->GetByte();
  port_ = sa->GetByte();
}

}  // namespace marrowtide::data
