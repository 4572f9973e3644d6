/*
 * Holds one store receipt with its texts scrambled and gives access to the purchase inside it. The
 * static encode and decode methods are mirror images, and the getters decode on every call rather
 * than keep the plain text in a field. From the decoded receipt GetJson builds the normalised
 * JSON, and the order id, the Purchase object and the service's verification are all derived from
 * that. PurchaseLogView, at the end, passes the purchase log to the platform and clears it once
 * confirmed.
 */
#include "game/online/billing/receipt.h"

#include "game/native/app_plugin.h"
#include "game/online/billing/billing_manager.h"
#include "game/online/billing/purchase.h"
#include "library/core/java/lang/j_string.h"
#include "library/core/java/lang/string_ex.h"
#include "library/core/scope_guard.h"
#include "library/core/settings.h"
#include "library/io/base64.h"
#include "library/io/byte_cast.h"
#include "library/io/compressor.h"
#include "library/io/crc64.h"
#include "library/io/encrypter.h"
#include "library/io/stream_util.h"
#include "library/service/selka_base.h"
#include "library/util/config.h"
#include "library/util/string_util.h"

namespace marrowtide::system::billing::ui {

using selka::common::cfg::Config;
using selka::tessel::io::ToSigned;
using selka::tessel::io::ToUnsigned;
using selka::tessel::system::SelkaBase;
using selka::tessel::util::Base64;
using selka::tessel::util::Compressor;
using selka::tessel::util::CRC64;
using selka::tessel::util::Encrypter;
using selka::tessel::util::StreamUtil;
using selka::tessel::util::StringUtil;

namespace {

// The checksum is 64 bits wide, hence eight bytes in front of the packed data.
constexpr int32_t CRC_BYTES = 8;

// The scrambler writes to the log; a receipt's text must not reach it.
class QuietLog {
 public:
  // The old setting is remembered and put back by the destructor, so it returns after an exception
  // too, and nested guards leave the outer one's silence in place.
  QuietLog() : print_(Config::PRINT) { Config::PRINT = false; }
  ~QuietLog() { Config::PRINT = print_; }

 private:
  bool print_;
};

}  // namespace

Array<uint8_t> Receipt::PASSKEY() {
  Array<int32_t> fallback(6);
  for (int32_t i = 0; i < 6; ++i) fallback[i] = DEFAULT_PASSKEY[i];
  // The key is read from the settings on each call and is as long as the list found there. Texts
  // encoded under one key need that same key to decode.
  const Array<int32_t> ints = ::Settings::Global().GetInts(KEY_PASSKEY, fallback);
  Array<uint8_t> key(ints.Length());
  for (int32_t i = 0; i < ints.Length(); ++i) key[i] = static_cast<uint8_t>(ints[i]);
  return key;
}

String Receipt::PasswordEncode(const Array<uint8_t>& bytes) {
  QuietLog quiet;
  const Array<uint8_t> packed = Compressor::Compress(bytes);
  Array<uint8_t> buffer(CRC_BYTES + packed.Length());
  const uint64_t crc = static_cast<uint64_t>(CRC64::GetValue(packed));
  // Lowest byte first: a checksum of 0x0102030405060708 puts 0x08 in buffer[0] and 0x01 in
  // buffer[7]. PasswordDecodeToBytes rebuilds it in the same order.
  for (int32_t i = 0; i < CRC_BYTES; ++i) buffer[i] = static_cast<uint8_t>(crc >> (8 * i));
  for (int32_t i = 0; i < packed.Length(); ++i) buffer[CRC_BYTES + i] = packed[i];
  // Scrambles the buffer in place, checksum included, so it has to run after both parts are filled
  // and before the Base64 step.
  Encrypter::Encode(buffer, PASSKEY());
  return Base64::Encode(buffer);
}

String Receipt::PasswordEncode(const String& text) {
  return PasswordEncode(ToUnsigned(java::lang::StringEx::GetBytes(text)));
}

Array<uint8_t> Receipt::PasswordDecodeToBytes(const String& text) {
  QuietLog quiet;
  const Array<uint8_t> buffer = Base64::Decode(text);
  if (buffer.IsNull()) throw IllegalArgumentException(u"not Base64");
  // Too short to hold a checksum, so it is treated like a mismatch and gives null. Exactly eight
  // bytes pass on as empty packed data.
  if (buffer.Length() < CRC_BYTES) return nullptr;
  Encrypter::Decode(buffer, PASSKEY());
  uint64_t crc = 0;
  for (int32_t i = 0; i < CRC_BYTES; ++i) crc |= uint64_t{buffer[i]} << (8 * i);
  Array<uint8_t> packed(buffer.Length() - CRC_BYTES);
  for (int32_t i = 0; i < packed.Length(); ++i) packed[i] = buffer[CRC_BYTES + i];
  // Compared before expanding, so data damaged or decoded under another key normally end here as
  // null instead of reaching the expander.
  if (static_cast<uint64_t>(CRC64::GetValue(packed)) != crc) return nullptr;
  return Compressor::Expand(packed);
}

String Receipt::PasswordDecodeToString(const String& text) {
  const Array<uint8_t> bytes = PasswordDecodeToBytes(text);
  // Keeps the null of a failed checksum apart from a receipt whose text is empty.
  if (bytes.IsNull()) return nullptr;
  return java::lang::JString::New(ToSigned(bytes));
}

bool Receipt::Equals(Ptr<Object> o) const {
  if (o.Get() == this) return true;
  if (!Is<Receipt>(o)) return false;
  Ptr<Receipt> other = Cast<Receipt>(o);
  return other->productID_.Data() == productID_.Data() && other->receipt_.Data() == receipt_.Data();
}

// Reads the fields in the order Save writes them. There is no version inside a receipt, so a
// change of layout has to be handled by the version StoreBase writes ahead of the list. The cached
// answers are not stored and start afresh.
Ref<Receipt> Receipt::Load(Ptr<java::io::InputStream> stream) {
  Ref<Receipt> r = New<Receipt>();
  r->productID_ = StreamUtil::ReadString(stream);
  r->receipt_ = StreamUtil::ReadString(stream);
  r->state_ = static_cast<State>(StreamUtil::ReadInt(stream));
  r->productType_ = StreamUtil::ReadInt(stream);
  r->paymentComplete_ = StreamUtil::ReadBoolean(stream);
  r->purchaseTime_ = StreamUtil::ReadLong(stream);
  return r;
}

void Receipt::Save(Ptr<java::io::OutputStream> stream) const {
  StreamUtil::WriteString(stream, productID_);
  StreamUtil::WriteString(stream, receipt_);
  StreamUtil::WriteInt(stream, static_cast<int32_t>(state_));
  StreamUtil::WriteInt(stream, productType_);
  StreamUtil::WriteBoolean(stream, paymentComplete_);
  StreamUtil::WriteLong(stream, purchaseTime_);
}

void Receipt::Copy(Ptr<Receipt> r) {
  productID_ = r->productID_;
  receipt_ = r->receipt_;
  state_ = r->state_;
  productType_ = r->productType_;
}

String Receipt::GetProductID() const { return PasswordDecodeToString(productID_); }
String Receipt::GetReceipt() const { return PasswordDecodeToString(receipt_); }

String Receipt::GetJson() const {
  return util::Json::AdjustJson(GetReceipt(), GetProductID(), String::FromInt(purchaseTime_));
}

// Finds just the keys AdjustJson keeps; for others the result is null even if the raw receipt has
// them.
String Receipt::GetJsonParam(const String& tag) const {
  return util::Json::ReadJSon(GetJson(), tag);
}

String Receipt::GetOrderId() const { return GetJsonParam(util::Json::JsonParam::ORDER_ID); }

// Builds a new Purchase on each call. The constructor parses the time and state, so a receipt
// lacking either raises a format error here.
Ref<util::Purchase> Receipt::GetPurchase() const {
  return New<util::Purchase>(util::IabHelper::ITEM_TYPE_INAPP, GetJson(),
                             GetJsonParam(util::Json::JsonParam::SIGNATURE));
}

bool Receipt::IsTicketProduct() {
  // -1 means not asked yet, 0 no and 1 yes. The first answer stays, so the payment product words
  // must be set before this is called.
  if (IsTicketProductTmp_ == -1) {
    IsTicketProductTmp_ = StoreBase::IsPaymentProduct(GetProductID()) ? 1 : 0;
  }
  return IsTicketProductTmp_ == 1;
}

// Products of another type keep their state, and IsConsume is false for them.
void Receipt::Consume() {
  if (productType_ == StoreBase::TYPE_CONSUMABLE) state_ = State::Consume;
}

bool Receipt::IsConsume() const {
  return productType_ == StoreBase::TYPE_CONSUMABLE && state_ == State::Consume;
}

String Receipt::VerificationReceipt(bool sub) {
  const String json = GetJson();
  // The stored JSON starts empty while GetJson returns at least {}, so the first call goes to the
  // service.
  if (json == verificationJsonTmp_) return verificationResultTmp_;
  String token = util::Json::ReadJSon(json, util::Json::JsonParam::TOKEN);
  if (token.IsNull()) token = util::Json::ReadJSon(json, util::Json::JsonParam::PURCHASE_TOKEN);
  const String result =
      SelkaBase::GetInstance()->VerificationReceipt(GetProductID(), GetOrderId(), token, sub);
  // Stored after the service has answered; if the call throws, the earlier JSON and verdict stay
  // as a matching pair.
  verificationResultTmp_ = result;
  verificationJsonTmp_ = json;
  return result;
}

void PurchaseLogView::SetLog(int32_t num, const String& text, bool log) {
  num_ = num;
  text_ = StringUtil::Replace(text, u"<br>", u"\n");
  log_ = log;
}

void PurchaseLogView::Show() {
  // A result other than 1 leaves the log as it is.
  if (native::AppPlugin::ShowPurchaseLog(title_, num_, text_, log_) != 1) return;
  Ref<BillingManager> manager = BillingManager::GetInstance();
  if (manager) manager->ClearPurchaseLog();
  try {
    // Saves so that the cleared log is what gets stored. A failed save is swallowed and does not
    // disturb the caller.
    SelkaBase::GetInstance()->Save();
  } catch (const Exception&) {
  }
}

}  // namespace marrowtide::system::billing::ui
