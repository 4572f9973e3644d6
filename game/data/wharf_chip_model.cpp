/*
 * Reads one port cell from its table row; the nine reads must keep the order of the row's columns.
 */
#include "game/data/wharf_chip_model.h"

#include "game/data/string_array_stream.h"

namespace marrowtide::data {

void WharfChipModel::DataLoad(Ptr<ext::util::StringArrayStream> sa) {
  id_ = sa->GetInt();
  name_ = sa->GetString();
  type_ = sa->GetInt();
  heightSeb_ = sa->GetInt();
  seb_ = sa->GetInt();
  snowSeb_ = sa->GetInt();
  walk_ = sa->GetByte();
  sizeW_ = sa->GetInt();
  sizeH_ = sa->GetInt();
}

}  // namespace marrowtide::data
