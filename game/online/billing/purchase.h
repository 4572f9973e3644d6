#pragma once

#include <cstdint>
#include <map>
#include <vector>

#include "library/core/object.h"
#include "library/core/string.h"

namespace marrowtide::system::billing::util {

// The store's record of one purchase, read from its JSON document. A purchase known only from
// the service's list of market purchases carries nothing but its order id.
class Purchase : public Object {
 public:
  // Every field empty.
  Purchase() = default;
  // Reads the values of `jsonPurchaseInfo`; a missing or non-numeric purchase time or state
  // raises a format error.
  Purchase(const String& itemType, const String& jsonPurchaseInfo, const String& signature);
  const char* TypeName() const override { return "Purchase"; }
  String ToString() const override;

  String GetOrderId() const { return mOrderId; }
  int64_t GetPurchaseTime() const { return mPurchaseTime; }

  String mItemType;
  String mOrderId;
  String mPackageName;
  String mSku;
  int64_t mPurchaseTime = 0;
  int32_t mPurchaseState = 0;
  String mDeveloperPayload;
  String mToken;
  String mOriginalJson;
  String mSignature;
};

// A product's details as the store describes it.
class SkuDetails : public Object {
 public:
  SkuDetails() = default;
  explicit SkuDetails(const String& json);
  SkuDetails(const String& itemType, const String& json);
  const char* TypeName() const override { return "SkuDetails"; }
  String ToString() const override;

  String GetSku() const { return mSku; }
  String GetTypeA() const { return mType; }
  String GetPrice() const { return mPrice; }
  String GetTitle() const { return mTitle; }
  String GetDescription() const { return mDescription; }

  String mItemType;
  String mSku;
  String mType;
  String mPrice;
  String mTitle;
  String mDescription;
  String mJson;
};

// The store's answer to an inventory query: details and purchases by product id.
class Inventory : public Object {
 public:
  const char* TypeName() const override { return "Inventory"; }

  Ptr<SkuDetails> GetSkuDetails(const String& sku) const;
  Ptr<Purchase> GetPurchase(const String& sku) const;
  bool HasPurchase(const String& sku) const { return mPurchaseMap.count(sku) != 0; }

  std::map<String, Ref<SkuDetails>> mSkuMap;
  std::map<String, Ref<Purchase>> mPurchaseMap;
};

class IabHelper : public Object {
 public:
  static constexpr char16_t ITEM_TYPE_INAPP[] = u"inapp";
  const char* TypeName() const override { return "IabHelper"; }
};

// Reads flat values out of the store's JSON texts and builds the normalised purchase JSON. Only
// flat string and number members are understood: the store's documents need no more.
class Json {
 public:
  // The purchase JSON's keys.
  struct JsonParam {
    static constexpr char16_t ORDER_ID[] = u"orderId";
    static constexpr char16_t PACKAGE_NAME[] = u"packageName";
    static constexpr char16_t PRODUCT_ID[] = u"productId";
    static constexpr char16_t PURCHASE_TIME[] = u"purchaseTime";
    static constexpr char16_t PURCHASE_STATE[] = u"purchaseState";
    static constexpr char16_t DEVELOPER_PAYLOAD[] = u"developerPayload";
    static constexpr char16_t TOKEN[] = u"token";
    static constexpr char16_t PURCHASE_TOKEN[] = u"purchaseToken";
    static constexpr char16_t SIGNATURE[] = u"signature";
  };

  // The value of `key` (a plain word), written with ":" or, failing that, "="; none when
  // either argument is none or the key is missing.
  static String ReadJSon(const String& json, const String& key);
  // The same with ":" only, as the store's own documents are read.
  static String ReadColon(const String& json, const String& key);
  // One member: a decimal number bare, anything else quoted and escaped.
  static String Record(const String& type, const String& value, const String& tag);
  static String MakeJson(const std::vector<String>& records);
  // The purchase JSON with backslashes removed and only its known, non-empty members, in a
  // fixed order. The last two arguments serve the other store's format and are not used.
  static String AdjustJson(const String& receipt, const String& productID = nullptr,
                           const String& iOSPurchaseTime = nullptr);
  // Answers for a connected store's products: none here.
  static String GetDetailJson(const String&) { return nullptr; }
  static String GetSendTapJoy(const String&, const String&) { return nullptr; }
};

}  // namespace marrowtide::system::billing::util
