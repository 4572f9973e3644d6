#include "game/data/merchant_data.h"

#include "game/data/string_array_stream.h"
#include "game/state/app_data.h"

namespace marrowtide::data {

void MerchantData::DataLoad(Ptr<ext::util::StringArrayStream> sa) {
  if (apdat_ == nullptr) apdat_ = main::AppData::GetInstance();
  imgID_ = sa->GetInt();
}

}  // namespace marrowtide::data
