#pragma once

// One paid-currency transaction that the client reports to the payment service: a purchase of
// paid medals, or a spending of them. The wallet keeps these records in its game-save block.

#include <cstdint>

#include "library/core/exception.h"
#include "library/core/object.h"
#include "library/core/string.h"
#include "library/io/i_serializable.h"

namespace selka::tessel::system::payment {

class PaymentDataRecord : public Object, public util::ISerializable {
 public:
  static constexpr int32_t ACT_NONE = 0;
  static constexpr int32_t ACT_NORMAL_BUY = 1;
  static constexpr int32_t ACT_NORMAL_USE = 2;

  PaymentDataRecord();
  PaymentDataRecord(const String& productId, const String& orderId, int32_t amount,
                    int32_t actCode);
  const char* TypeName() const override { return "PaymentDataRecord"; }

  String GetProductId() const { return productId_; }
  String GetOrderId() const { return orderId_; }
  String GetPurchaseToken() const { return purchaseToken_; }
  int32_t GetAmount() const { return amount_; }
  int32_t GetActionCode() const { return actCode_; }
  int64_t GetTimeStampValue() const { return timestamp_; }
  bool IsSend() const { return send_; }
  void SetTimeStamp(int64_t time) { timestamp_ = time; }
  void SetSendFlags(bool send) { send_ = send; }
  void SetPurchaseToken(const String& token) { purchaseToken_ = token; }
  // The local date ("2024-03-05"), with the time when `dayling` is false; "" before a stamp.
  String GetTimeStamp(bool dayling) const;

  String ToString() const override;
  void Serialize(Ptr<java::io::OutputStream> stream) override;
  void Deserialize(Ptr<java::io::InputStream> stream) override;

 private:
  String productId_;
  String orderId_;
  String purchaseToken_ = u" ";
  int64_t timestamp_ = -1;
  bool send_ = false;
  int32_t amount_ = 0;
  int32_t actCode_ = ACT_NONE;
};

// The payment service refused a purchase record.
class IllegalPurchaseException : public Exception {
 public:
  IllegalPurchaseException() = default;
  const char* TypeName() const override { return "IllegalPurchaseException"; }
};

}  // namespace selka::tessel::system::payment
