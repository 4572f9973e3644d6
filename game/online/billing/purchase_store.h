#pragma once

#include <memory>
#include <vector>

#include "game/online/billing/purchase.h"
#include "library/core/object.h"
#include "library/core/string.h"

namespace marrowtide::system::billing::ui {

// The phone's store, as the store layer reaches it. Off the phone no store is there: the default
// connection answers an empty inventory, makes no purchase and restores at once. Tests put a
// scripted store in its place.
class PurchaseStore {
 public:
  // What a completed store purchase hands back: its receipt JSON and signature.
  struct StorePurchase {
    String json;
    String signature;
  };

  virtual ~PurchaseStore() = default;
  // The details of `skus` and the purchases owned; an error raises IOException.
  virtual Ref<util::Inventory> QueryInventory(const std::vector<String>& skus) = 0;
  // Runs the store's purchase of `productId`; false when nothing was bought.
  virtual bool LaunchPurchaseFlow(const String& productId, StorePurchase& bought) = 0;
  // Restores the owned purchases; 0 on success.
  virtual int32_t Restore() = 0;

  // The connection in use: "not there" until one is set.
  static PurchaseStore& Current();
  // `store` none puts "not there" back.
  static void SetCurrent(std::shared_ptr<PurchaseStore> store);
};

}  // namespace marrowtide::system::billing::ui
