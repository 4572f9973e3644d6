#pragma once

#include <cstdint>

#include "game/data/base_data.h"
#include "library/core/array.h"

namespace marrowtide::data {

// The look of a projectile: its kind and its sheet in the bullet set.
class BulletData : public BaseData {
 public:
  static constexpr int32_t TYPE_CANNON = 0;

  void DataLoad(Ptr<ext::util::StringArrayStream> sa) override;

  String name_;
  int32_t type_ = 0;
  int32_t seb_ = 0;
};

}  // namespace marrowtide::data
