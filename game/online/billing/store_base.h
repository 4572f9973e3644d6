#pragma once

#include <cstdint>
#include <mutex>
#include <vector>

#include "game/online/billing/receipt.h"
#include "library/core/array.h"
#include "library/core/object.h"
#include "library/core/shared.h"
#include "library/core/string.h"

namespace java::io {
class InputStream;
class OutputStream;
}  // namespace java::io
namespace marrowtide::system::billing::util {
class Inventory;
class Purchase;
}  // namespace marrowtide::system::billing::util

namespace marrowtide::system::billing::ui {

class BillingItem;

// The purchase manager's link to the phone's store: it keeps the receipts of paid-currency
// purchases until the service has accepted each payment, decides which products are paid
// currency, reports and completes payments, and carries the request to restore purchases.
// Without a store (see PurchaseStore) receipts only come from a stored block.
class StoreBase : public Object {
 public:
  static constexpr int32_t VERSION = 103;
  static constexpr int32_t VERSION_NO_RESTORE = 100;
  static constexpr int32_t VERSION_RESTORE_FLAG = 101;
  static constexpr char16_t RESTORE_KEY[] = u"_restore_transactions";
  static constexpr int32_t TYPE_CONSUMABLE = 0;
  static constexpr int32_t TYPE_NON_CONSUMABLE = 1;
  // The restore request in the preferences.
  static constexpr int32_t RESTORE_NONE = -1;
  static constexpr int32_t RESTORE_DONE = 0;
  static constexpr int32_t RESTORE_PENDING = 1;
  enum class RestoreResult : int32_t { Complete = 0, Faild = 1 };

  const char* TypeName() const override { return "StoreBase"; }

  // Takes the words that mark paid-currency products, comma-separated.
  virtual void Init(const Array<Array<String>>& data, const String& paymentProduct,
                    const Array<Array<String>>& subscription);
  // True for a product type other than consumable whose id holds the payment word.
  virtual bool CheckPaymentProduct_NonConsumable(int32_t productType, const String& productID,
                                                 const String& paymentProduct);
  virtual const Array<Ref<BillingItem>>& GetItems() const = 0;

  // ---- the store's calls ----
  void InitializePurchasing() {}
  void WaitForInitialized() {}
  bool IsInitialized() const { return true; }
  Ref<util::Inventory> QueryInventory(bool querySkuDetails, const std::vector<String>& moreItemSkus,
                                      bool checkSubscription);
  // Runs the store's purchase; a completed one is kept as a receipt and its payment processed.
  bool LaunchPurchaseFlow(const String& productId);
  void SetTime(Ptr<Receipt>) {}
  // No product of a store is known here: raises an error.
  int32_t GetProductType(const String& productID);
  int32_t Restore();

  // ---- paid currency and payments ----
  // Whether a word of the payment list is a whole "_"-separated part of `productId`.
  static bool IsPaymentProduct(const String& productId);
  static void SetPaymentProducts(const Array<String>& words);
  // False when the payment service answers; otherwise shows the failure and raises it.
  bool CheckPaymentMaintenance();
  bool HasIncompletePayments();
  std::vector<Ref<Receipt>> GetIncompletePayments();
  void ProcessIncompletePayments();
  void ProcessIncompletePayment(Ptr<BillingItem> item, Ptr<util::Purchase> purchase);
  // Marks the receipts of the purchase's order complete; a purchase without a time raises.
  Ref<util::Purchase> CompletePayment(Ptr<util::Purchase> purchase);
  bool IsCompletePayment(Ptr<util::Purchase> purchase);
  void IllegalPayment(Ptr<util::Purchase> purchase);
  bool ConsumeItem(Ptr<util::Purchase> purchase);
  Ptr<Receipt> SearchReceipt(const String& json);
  const std::vector<Ref<Receipt>>& GetReceipts() const { return receipts_; }
  const std::vector<Ref<Receipt>>& GetIllegalReceipts() const { return illegalReceipts_; }

  // ---- restore ----
  static int32_t GetRestoreRequest();
  static void SetRestoreRequest(bool request);
  // 1 on success, 0 on failure, with the message to show.
  int32_t CallRestoreFlow(String& message);

  // ---- texts ----
  static String GetRealTimeStr(int64_t timeMillis);
  static std::vector<String> GetSplitReceipt(const String& json, const String& key);
  static String GetTesselJson(const String& json, const String& orderId, const String& key);

  // ---- the store block ----
  void Save(Ptr<java::io::OutputStream> stream);
  void Load(Ptr<java::io::InputStream> stream);

  // The manager's operations that the payment steps call.
  virtual void Purchase(Ptr<BillingItem> item) = 0;
  virtual void UpdateApplyTask(bool notice) = 0;
  virtual void UpdateBillingItems(bool detail) = 0;

  RestoreResult restoreResult_ = RestoreResult::Complete;
  bool isRestoreProcessed_ = false;
  bool isPurchaseProcessed_ = false;
  int32_t processPurchaseResult_ = 0;

 protected:
  std::vector<Ref<Receipt>> receipts_;
  std::vector<Ref<Receipt>> illegalReceipts_;
  // The receipt lists are reached from the shop's and the session's workers.
  std::recursive_mutex receiptLock_;

 private:
  static inline Shared<Array<String>> PAYMENT_PRODUCTS_;
};

}  // namespace marrowtide::system::billing::ui
