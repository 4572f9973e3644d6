#pragma once

#include <cstdint>

#include "game/online/billing/purchase.h"
#include "library/core/object.h"
#include "library/core/string.h"
#include "library/io/i_serializable.h"

namespace marrowtide::system::billing::ui {

// One product of the catalogue: its catalogue id, its store product id, display texts and
// behaviour flags, its purchase state and whether its benefit has been granted. What it provides
// is read from the product id, whose first part names the kind of benefit and whose second part
// is its value ("medal_100"); a fourth part places it in a series of products that share the
// first three.
class BillingItem : public Object, public selka::tessel::util::ISerializable {
 public:
  static constexpr int32_t TYPE_INAPP = 0;
  static constexpr int32_t STATE_SALE = 0;
  static constexpr int32_t STATE_PURCHASED = 1;
  static constexpr int32_t FLAG_CONSUME = 1;
  static constexpr int32_t FLAG_GAMEONLY = 2;
  static constexpr int32_t FLAG_NOTSALE = 4;
  static constexpr int32_t FLAG_NEW = 8;

  BillingItem() = default;
  const char* TypeName() const override { return "BillingItem"; }

  // Sets the item up on sale and parses its product id; a series number that is no decimal
  // raises a format error.
  virtual void Init(int32_t id, int32_t flag, const String& productId, const String& name = u"",
                    const String& price = u"", int32_t type = TYPE_INAPP,
                    const String& explain = u"");
  // The item record: state, flags, provision and consuming flags. Reading takes only the NEW
  // bit of the stored flags; the others stay as the catalogue table gave them.
  void Serialize(Ptr<java::io::OutputStream> os) override;
  void Deserialize(Ptr<java::io::InputStream> stream) override;

  int32_t GetId() const { return id_; }
  String GetProductId() const { return productId_; }
  String GetName() const { return name_; }
  int32_t GetItemType() const { return type_; }
  String GetPrice() const { return price_; }
  String GetExplain() const { return explain_; }
  int32_t GetState() const { return state_; }
  String GetProvisionType() const { return provisionType_; }
  String GetProvisionValueText() const { return provisionValueS_; }
  int32_t GetProvisionValue() const { return provisionValueI_; }
  String GetSeriesName() const { return seriesName_; }
  int32_t GetSeriesNumber() const { return seriesNumber_; }
  bool CheckTestProduct() const { return testProduct_; }
  Ptr<util::Purchase> GetPurchase() const { return purchase_; }
  void SetPurchase(Ptr<util::Purchase> purchase) { purchase_ = purchase; }
  void SetProvision(bool provision) { provision_ = provision; }
  void ChangeState(int32_t state) { state_ = state; }
  // Whether any of the given flag bits is set.
  bool Check(int32_t bit) const { return (flag_ & bit) != 0; }
  void On(int32_t bit) { flag_ |= bit; }
  void Off(int32_t bit) { flag_ &= ~bit; }
  // Whether the benefit is granted; without `force`, a play-through item counts as granted only
  // while a game is played.
  bool CheckProvision(bool force) const;
  // The store's id for a product id.
  static String GetPlatformProductID(const String& productID) { return productID; }

  // Shown by the shop with the store's details.
  String name_;
  int32_t type_ = TYPE_INAPP;
  String price_;
  String explain_;
  int32_t flag_ = 0;
  int32_t state_ = STATE_SALE;
  bool provision_ = false;
  Ref<util::Purchase> purchase_;
  bool purchaseNow_ = false;
  bool consuming_ = false;
  bool recovery_ = false;

 private:
  void ParseProductId();

  int32_t id_ = 0;
  String productId_;
  String provisionType_;
  String provisionValueS_;
  int32_t provisionValueI_ = 0;
  bool testProduct_ = false;
  String seriesName_;
  int32_t seriesNumber_ = -1;
};

}  // namespace marrowtide::system::billing::ui
