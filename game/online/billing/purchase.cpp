/*
 * Pulls single values out of store receipts by text scan and writes them back as a normalised JSON
 * object. Find does the scanning; ReadJSon and ReadColon differ just in the separators they let it
 * accept. AdjustJson reads the known keys one by one, turns the filled ones into members with
 * Record and joins them with MakeJson, so equal purchases end as equal texts that can be compared.
 * Purchase and SkuDetails fill their fields through ReadColon when constructed. A missing key
 * comes back as a null String, which is distinct from an empty value.
 */
#include "game/online/billing/purchase.h"

#include <string>
#include <string_view>

#include "library/core/exception.h"
#include "library/core/java/lang/j_number.h"
#include "library/util/log.h"
#include "library/util/string_util.h"

namespace marrowtide::system::billing::util {

namespace {

using java::lang::JInteger;
using java::lang::JLong;
using selka::tessel::util::Log;
using selka::tessel::util::StringUtil;

// Space, tab and the line and page breaks.
bool IsJsonSpace(char16_t c) {
  return c == u' ' || c == u'\t' || c == u'\n' || c == u'\v' || c == u'\f' || c == u'\r';
}

bool IsNumberUnit(char16_t c) { return (c >= u'0' && c <= u'9') || c == u'.'; }

// The value of the first `"key"`, then `separator` between optional white space: a quoted text
// without its quotes, else the run of digits and dots that follows (empty when there is none).
// A plain scan, not a regular expression: a long or hostile receipt costs time in proportion to
// its length and no memory beyond the value.
String Find(const String& json, const String& key, char16_t separator) {
  if (json.IsNull() || key.IsNull()) return nullptr;
  const std::u16string_view text = json.View();
  const std::u16string name = u"\"" + std::u16string(key.View()) + u"\"";
  // A hit not followed by the separator is a value or another word, so the scan moves on. In
  // {"type":"token","token":"A"} the first "token" is followed by a comma and skipped; the second
  // yields A.
  for (size_t at = text.find(name); at != std::u16string_view::npos; at = text.find(name, at + 1)) {
    size_t i = at + name.size();
    while (i < text.size() && IsJsonSpace(text[i])) ++i;
    if (i == text.size() || text[i] != separator) continue;
    ++i;
    while (i < text.size() && IsJsonSpace(text[i])) ++i;
    if (i < text.size() && text[i] == u'"') {
      const size_t close = text.find(u'"', i + 1);
      // With no closing quote the scan falls through to the digit run, which stops at once on the
      // quote and gives an empty text.
      if (close != std::u16string_view::npos) {
        return String::FromUtf16(text.substr(i + 1, close - i - 1));
      }
    }
    // For `"purchaseTime": 1500}` the run ends at the brace and gives 1500. A value such as true
    // or null has no digits and gives an empty text, not null, so the key still counts as found.
    size_t end = i;
    while (end < text.size() && IsNumberUnit(text[end])) ++end;
    return String::FromUtf16(text.substr(i, end - i));
  }
  return nullptr;
}

// True for an optional minus and at least one digit: "-12" passes, while "", "-" and "1.5" do not.
bool IsDecimal(const String& text) {
  const std::string s = text.ToUtf8();
  size_t i = (!s.empty() && s[0] == '-') ? 1 : 0;
  if (i == s.size()) return false;
  for (; i < s.size(); ++i) {
    if (s[i] < '0' || s[i] > '9') return false;
  }
  return true;
}

// The text as a JSON string's contents.
String EscapeJson(const String& text) {
  std::u16string out;
  for (char16_t c : text.View()) {
    switch (c) {
      case u'"':
        out += u"\\\"";
        break;
      case u'\\':
        out += u"\\\\";
        break;
      case u'\n':
        out += u"\\n";
        break;
      case u'\r':
        out += u"\\r";
        break;
      case u'\t':
        out += u"\\t";
        break;
      default:
        if (c < 0x20) {
          static constexpr char16_t HEX[] = u"0123456789abcdef";
          out += u"\\u00";
          out += HEX[c >> 4];
          out += HEX[c & 0xF];
        } else {
          out += c;
        }
    }
  }
  return String::FromUtf16(out);
}

}  // namespace

String Json::ReadJSon(const String& json, const String& key) {
  String value = Find(json, key, u':');
  // The second form is tried just for a null result; an empty value after ":" is already an
  // answer.
  if (value.IsNull()) value = Find(json, key, u'=');
  return value;
}

String Json::ReadColon(const String& json, const String& key) { return Find(json, key, u':'); }

// The tag appears in the log line for an unset value and nowhere in the result. An empty or null
// value is written as an empty quoted text.
String Json::Record(const String& type, const String& value, const String& tag) {
  String escaped;
  if (value.IsNull() || value.IsEmpty()) {
    if (!tag.IsNull() && !tag.IsEmpty()) {
      Log::Info(StringUtil::Replace(String(u"--- <0> に未設定の項目があります ---"), u"<0>", tag));
    }
    Log::Info(String(u"type:") + type);
    escaped = u"";
  } else {
    escaped = EscapeJson(value);
  }
  const String name = String(u"\"") + type + u"\":";
  // Numbers that do not fit a long stay texts, as a parser of the other side would keep them.
  if (IsDecimal(escaped)) {
    // "1500" is written bare as 1500. 9223372036854775808 is one above the largest long, so the
    // parse throws and the value falls through to the quoted form.
    try {
      return name + String::FromInt(JLong::ParseLong(escaped));
    } catch (const NumberFormatException&) {
    }
  }
  return name + u"\"" + escaped + u"\"";
}

// Joins members that are already formatted; an empty list gives {}.
String Json::MakeJson(const std::vector<String>& records) {
  String text = u"{";
  for (size_t i = 0; i < records.size(); ++i) {
    if (i > 0) text += u",";
    text += records[i];
  }
  return text + u"}";
}

String Json::AdjustJson(const String& receipt, const String&, const String&) {
  // Removing the backslashes first turns \"orderId\" into "orderId", the form Find looks for.
  // Members written with "=" come out with ":", so ReadColon can read the result.
  const String plain = StringUtil::Replace(receipt, u"\\", u"");
  static constexpr const char16_t* KEYS[] = {
      JsonParam::ORDER_ID,      JsonParam::PACKAGE_NAME,   JsonParam::PRODUCT_ID,
      JsonParam::PURCHASE_TIME, JsonParam::PURCHASE_STATE, JsonParam::DEVELOPER_PAYLOAD,
      JsonParam::TOKEN,         JsonParam::PURCHASE_TOKEN, JsonParam::SIGNATURE};
  std::vector<String> records;
  // The order of KEYS fixes the order of the output. StoreBase::SearchReceipt compares these texts
  // whole, so reordering or adding keys changes what counts as the same receipt.
  for (const char16_t* key : KEYS) {
    const String name = String::FromUtf16(key);
    const String value = ReadJSon(plain, name);
    if (!value.IsNull() && !value.IsEmpty()) records.push_back(Record(name, value, u""));
  }
  return MakeJson(records);
}

Purchase::Purchase(const String& itemType, const String& jsonPurchaseInfo, const String& signature)
    : mItemType(itemType), mOriginalJson(jsonPurchaseInfo), mSignature(signature) {
  mOrderId = Json::ReadColon(mOriginalJson, Json::JsonParam::ORDER_ID);
  mPackageName = Json::ReadColon(mOriginalJson, Json::JsonParam::PACKAGE_NAME);
  mSku = Json::ReadColon(mOriginalJson, Json::JsonParam::PRODUCT_ID);
  mPurchaseTime = JLong::ParseLong(Json::ReadColon(mOriginalJson, Json::JsonParam::PURCHASE_TIME));
  mPurchaseState =
      JInteger::ParseInt(Json::ReadColon(mOriginalJson, Json::JsonParam::PURCHASE_STATE));
  mDeveloperPayload = Json::ReadColon(mOriginalJson, Json::JsonParam::DEVELOPER_PAYLOAD);
  mToken = Json::ReadColon(mOriginalJson, Json::JsonParam::TOKEN);
  // The second key is used when "token" is absent; a token that is present but empty stays empty.
  if (mToken.IsNull()) mToken = Json::ReadColon(mOriginalJson, Json::JsonParam::PURCHASE_TOKEN);
}

String Purchase::ToString() const {
  return String(u"PurchaseInfo(type:") + mItemType + u"):" + mOriginalJson;
}

SkuDetails::SkuDetails(const String& json) : SkuDetails(IabHelper::ITEM_TYPE_INAPP, json) {}

SkuDetails::SkuDetails(const String& itemType, const String& json)
    : mItemType(itemType), mJson(json) {
  // A key missing from the document leaves its field null; nothing here raises an error for it.
  mSku = Json::ReadColon(json, u"productId");
  mType = Json::ReadColon(json, u"type");
  mPrice = Json::ReadColon(json, u"price");
  mTitle = Json::ReadColon(json, u"title");
  mDescription = Json::ReadColon(json, u"description");
}

String SkuDetails::ToString() const { return String(u"SkuDetails:") + mJson; }

Ptr<SkuDetails> Inventory::GetSkuDetails(const String& sku) const {
  // Uses find because operator[] would insert an empty entry for an unknown id; such an id gives a
  // null pointer.
  auto it = mSkuMap.find(sku);
  return it == mSkuMap.end() ? nullptr : Ptr<SkuDetails>(it->second);
}

Ptr<Purchase> Inventory::GetPurchase(const String& sku) const {
  auto it = mPurchaseMap.find(sku);
  return it == mPurchaseMap.end() ? nullptr : Ptr<Purchase>(it->second);
}

}  // namespace marrowtide::system::billing::util
