#pragma once

#include <cstdint>

#include "game/system/billing/purchase.h"
#include "library/core/object.h"
#include "library/core/string.h"

namespace marrowtide::system::billing::ui {

// One product of the catalogue: its catalogue id, its store product id and behaviour flags, and
// the store's record of the current purchase. What it provides is read from the product id,
// whose first part names the kind of benefit and whose second part is its value ("medal_100").
class BillingItem : public Object {
 public:
  static constexpr int32_t FLAG_CONSUME = 1;
  static constexpr int32_t FLAG_GAMEONLY = 2;
  static constexpr int32_t FLAG_NOTSALE = 4;
  static constexpr int32_t FLAG_NEW = 8;

  BillingItem() = default;
  const char* TypeName() const override { return "BillingItem"; }

  virtual void Init(int32_t id, int32_t flag, const String& productId);

  int32_t GetId() const { return id_; }
  String GetProductId() const { return productId_; }
  String GetProvisionType() const { return provisionType_; }
  int32_t GetProvisionValue() const { return provisionValueI_; }
  bool CheckTestProduct() const { return testProduct_; }
  Ptr<util::Purchase> GetPurchase() const { return purchase_; }
  void SetPurchase(Ptr<util::Purchase> purchase) { purchase_ = purchase; }
  // Whether any of the given flag bits is set.
  bool Check(int32_t bit) const { return (flag_ & bit) != 0; }

 private:
  void ParseProductId();

  int32_t id_ = 0;
  String productId_;
  int32_t flag_ = 0;
  Ref<util::Purchase> purchase_;
  String provisionType_;
  String provisionValueS_;
  int32_t provisionValueI_ = 0;
  bool testProduct_ = false;
};

}  // namespace marrowtide::system::billing::ui
