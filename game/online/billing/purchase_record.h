#pragma once

#include <cstdint>

#include "library/core/array.h"
#include "library/core/object.h"
#include "library/core/string.h"
#include "library/io/i_serializable.h"

namespace marrowtide::system::billing::util {
class Purchase;
}

namespace marrowtide::system::billing::ui {

// One entry of the purchase log that the service keeps for the player: a product and store order
// and when it last entered each state. A change of state marks the entry for sending; a
// successful registration with the service clears the mark.
class PurchaseRecord : public Object, public selka::tessel::util::ISerializable {
 public:
  static constexpr int32_t NONE = -1;
  static constexpr int32_t PURCHASE = 0;
  static constexpr int32_t CONSUME = 1;
  static constexpr int32_t PROVISION = 2;
  static constexpr int32_t STATES = 3;

  PurchaseRecord() : PurchaseRecord(u"", u"") {}
  PurchaseRecord(const String& productId, const String& orderId);
  const char* TypeName() const override { return "PurchaseRecord"; }

  // Stamps the time of entering `state` (a purchase's own time for PURCHASE); re-entering a
  // state within the second of its stamp marks nothing.
  void ChangeState(int32_t state, Ptr<util::Purchase> purchase);
  String GetProductId() const { return productId_; }
  String GetOrderId() const { return orderId_; }
  int32_t GetState() const { return state_; }
  // "Y-MM-DD hh:mm:ss" in local time; empty for a state never entered.
  String GetTimeStamp(int32_t state) const;
  String GetTimeStampNengappi(int32_t state) const;
  String ToString() const override;
  void Serialize(Ptr<java::io::OutputStream> os) override;
  void Deserialize(Ptr<java::io::InputStream> stream) override;

  String productId_;
  String orderId_;
  Array<int32_t> timestamp_{STATES};
  int32_t state_ = NONE;
  bool send_ = false;
  // Counts every change, so that a registration clears only what it sent.
  int32_t revision_ = 0;
};

}  // namespace marrowtide::system::billing::ui
