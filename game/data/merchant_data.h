#pragma once

#include <cstdint>

#include "game/data/base_data.h"
#include "library/core/array.h"

namespace marrowtide::data {

// The looks of a travelling merchant: the body image its figure is drawn with. The table's lines
// have no id.
class MerchantData : public BaseData {
 public:
  // The image all merchants share.
  static constexpr int32_t SHARED_IMAGE = 100;

  void DataLoad(Ptr<ext::util::StringArrayStream> sa) override;
  // Draws the merchant with frame `frame` of sheet `seb` of the merchant set.
  void Draw(Ptr<selka::tessel::ui::Graphics> g, float x, float y, int32_t seb, int32_t frame);

  int32_t imgID_ = 0;
};

}  // namespace marrowtide::data
