/*
 * Fills a deck object from the master-data stream, whose columns must be read in exactly this
 * order, walk cells last.
 */
#include "game/data/deck_obj_model.h"

#include "game/data/string_array_stream.h"

namespace marrowtide::data {

void DeckObjModel::DataLoad(Ptr<ext::util::StringArrayStream> sa) {
  id_ = sa->GetInt();
  name_ = sa->GetString();
  type_ = sa->GetInt();
  seb_ = sa->GetInt();
  useFloor_ = sa->GetByte();
  sizeW_ = sa->GetInt();
  sizeH_ = sa->GetInt();
  walkMap_ = sa->GetByteDoubleArray();
}

}  // namespace marrowtide::data
