#pragma once

// What the master-data records ask of a merchant of the game in progress: the home-port area that
// sent it, so that a plot demolished sends its own merchants away. The merchant implements it.

#include <cstdint>

namespace marrowtide::data {

class MerchantFacts {
 public:
  virtual ~MerchantFacts() = default;
  // The id of the home-port area that sent the merchant.
  virtual int32_t GetAreaID() = 0;
};

}  // namespace marrowtide::data
