#pragma once

#include <cstdint>
#include <string_view>

#include "library/core/array.h"
#include "library/core/object.h"
#include "library/core/string.h"

namespace java::io {
class InputStream;
class OutputStream;
}  // namespace java::io
namespace marrowtide::system::billing::util {
class Purchase;
}

namespace marrowtide::system::billing::ui {

// A store receipt of a paid-currency purchase, kept until the service has accepted the payment.
// Its product id and receipt text are stored scrambled: compressed, prefixed with the compressed
// bytes' checksum, scrambled under the receipt key and written as Base64.
class Receipt : public Object {
 public:
  enum class State : int32_t { None = 0, Consume = 1 };

  // The receipt key: six bytes, a setting, with this value by default.
  static constexpr std::string_view KEY_PASSKEY = "billing_receipt_key";
  static constexpr int32_t DEFAULT_PASSKEY[6] = {0x4D, 0x72, 0x19, 0xA6, 0x3E, 0x58};
  static Array<uint8_t> PASSKEY();

  Receipt() = default;
  const char* TypeName() const override { return "Receipt"; }
  bool Equals(Ptr<Object> o) const override;

  static Ref<Receipt> Load(Ptr<java::io::InputStream> stream);
  void Save(Ptr<java::io::OutputStream> stream) const;
  // Takes product id, receipt, state and product type of `r`.
  void Copy(Ptr<Receipt> r);

  // The decoded texts.
  String GetProductID() const;
  String GetReceipt() const;
  int32_t GetProductType() const { return productType_; }
  // The receipt normalised: the members that identify the purchase, in a fixed order.
  String GetJson() const;
  String GetJsonParam(const String& tag) const;
  String GetOrderId() const;
  Ref<util::Purchase> GetPurchase() const;
  // Whether the product is paid currency; asked once.
  bool IsTicketProduct();
  void Consume();
  bool IsConsume() const;
  // The service's verdict on the receipt, asked again only when its JSON changed.
  String VerificationReceipt(bool sub);

  static String PasswordEncode(const Array<uint8_t>& bytes);
  static String PasswordEncode(const String& text);
  // None when the checksum does not match; a text that is no Base64, or data that do not
  // expand, raise an error.
  static Array<uint8_t> PasswordDecodeToBytes(const String& text);
  static String PasswordDecodeToString(const String& text);

  String productID_;
  String receipt_;
  State state_ = State::None;
  int32_t productType_ = 0;
  bool paymentComplete_ = false;
  int64_t purchaseTime_ = 0;
  int32_t IsTicketProductTmp_ = -1;
  String verificationResultTmp_ = u"";
  String verificationJsonTmp_ = u"";
};

// The platform's view of the purchase log; confirming it clears the log.
class PurchaseLogView : public Object {
 public:
  explicit PurchaseLogView(const String& title) : title_(title) {}
  const char* TypeName() const override { return "PurchaseLogView"; }
  // "<br>" in `text` becomes a line break.
  void SetLog(int32_t num, const String& text, bool log);
  void Show();

  String title_;
  int32_t num_ = 0;
  String text_;
  bool log_ = false;
};

}  // namespace marrowtide::system::billing::ui
