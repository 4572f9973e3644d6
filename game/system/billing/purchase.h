#pragma once

#include <cstdint>

#include "library/core/object.h"
#include "library/core/string.h"

namespace marrowtide::system::billing::util {

// The store's record of one purchase, as read from its JSON document.
class Purchase : public Object {
 public:
  Purchase(const String& orderId, int64_t purchaseTime)
      : mOrderId(orderId), mPurchaseTime(purchaseTime) {}
  const char* TypeName() const override { return "Purchase"; }

  String GetOrderId() const { return mOrderId; }
  int64_t GetPurchaseTime() const { return mPurchaseTime; }

 private:
  String mOrderId;
  int64_t mPurchaseTime = 0;
};

}  // namespace marrowtide::system::billing::util
