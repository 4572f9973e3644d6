#include "game/online/billing/purchase.h"

#include <regex>
#include <string>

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

// The first group of `"key" SEP value`, its surrounding quotes trimmed.
String Find(const String& json, const String& key, const char* separator) {
  if (json.IsNull() || key.IsNull()) return nullptr;
  const std::regex pattern("\"" + key.ToUtf8() + "\"\\s*" + separator + "\\s*(\"[^\"]*\"|[0-9.]*)");
  const std::string text = json.ToUtf8();
  std::smatch match;
  if (!std::regex_search(text, match, pattern)) return nullptr;
  std::string value = match[1].str();
  if (value.size() >= 2 && value.front() == '"' && value.back() == '"') {
    value = value.substr(1, value.size() - 2);
  }
  return String::FromUtf8(value);
}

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
  String value = Find(json, key, ":");
  if (value.IsNull()) value = Find(json, key, "=");
  return value;
}

String Json::ReadColon(const String& json, const String& key) { return Find(json, key, ":"); }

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
    try {
      return name + String::FromInt(JLong::ParseLong(escaped));
    } catch (const NumberFormatException&) {
    }
  }
  return name + u"\"" + escaped + u"\"";
}

String Json::MakeJson(const std::vector<String>& records) {
  String text = u"{";
  for (size_t i = 0; i < records.size(); ++i) {
    if (i > 0) text += u",";
    text += records[i];
  }
  return text + u"}";
}

String Json::AdjustJson(const String& receipt, const String&, const String&) {
  const String plain = StringUtil::Replace(receipt, u"\\", u"");
  static constexpr const char16_t* KEYS[] = {
      JsonParam::ORDER_ID,      JsonParam::PACKAGE_NAME,   JsonParam::PRODUCT_ID,
      JsonParam::PURCHASE_TIME, JsonParam::PURCHASE_STATE, JsonParam::DEVELOPER_PAYLOAD,
      JsonParam::TOKEN,         JsonParam::PURCHASE_TOKEN, JsonParam::SIGNATURE};
  std::vector<String> records;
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
  if (mToken.IsNull()) mToken = Json::ReadColon(mOriginalJson, Json::JsonParam::PURCHASE_TOKEN);
}

String Purchase::ToString() const {
  return String(u"PurchaseInfo(type:") + mItemType + u"):" + mOriginalJson;
}

SkuDetails::SkuDetails(const String& json) : SkuDetails(IabHelper::ITEM_TYPE_INAPP, json) {}

SkuDetails::SkuDetails(const String& itemType, const String& json)
    : mItemType(itemType), mJson(json) {
  mSku = Json::ReadColon(json, u"productId");
  mType = Json::ReadColon(json, u"type");
  mPrice = Json::ReadColon(json, u"price");
  mTitle = Json::ReadColon(json, u"title");
  mDescription = Json::ReadColon(json, u"description");
}

String SkuDetails::ToString() const { return String(u"SkuDetails:") + mJson; }

Ptr<SkuDetails> Inventory::GetSkuDetails(const String& sku) const {
  auto it = mSkuMap.find(sku);
  return it == mSkuMap.end() ? nullptr : Ptr<SkuDetails>(it->second);
}

Ptr<Purchase> Inventory::GetPurchase(const String& sku) const {
  auto it = mPurchaseMap.find(sku);
  return it == mPurchaseMap.end() ? nullptr : Ptr<Purchase>(it->second);
}

}  // namespace marrowtide::system::billing::util
