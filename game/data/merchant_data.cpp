/*
 * Reads a merchant's image number, first making sure that apdat_ points to the game tables.
 */
#include "game/data/merchant_data.h"

#include "game/data/game_tables.h"
#include "game/data/string_array_stream.h"

namespace marrowtide::data {

void MerchantData::DataLoad(Ptr<ext::util::StringArrayStream> sa) {
  if (apdat_ == nullptr) apdat_ = GameTables::GetInstance();
  imgID_ = sa->GetInt();
}

}  // namespace marrowtide::data
