#pragma once

#include <cstdint>
#include <mutex>
#include <vector>

#include "game/online/billing/apply_task.h"
#include "game/online/billing/billing_item.h"
#include "game/online/billing/purchase_record.h"
#include "game/online/billing/store_base.h"
#include "library/core/array.h"
#include "library/core/object.h"
#include "library/core/shared.h"

namespace marrowtide::system::billing::ui {

// The purchase manager: it keeps the catalogue in step with what the player owns, grants what
// was bought and remembers what still has to be granted. Purchase states come from the store and
// from the service's list of market purchases; whatever has to be granted or taken back, gifts
// included, waits as an apply task until the game can take it (a play-through task only while a
// game is played). It writes the purchase log that the service keeps, and stores its state in
// the service state record and in the game save.
class BillingManager : public StoreBase {
 public:
  static constexpr int32_t ITEM_SLOTS = 1000;
  static constexpr char16_t MARKET_LIST_CGI[] = u"get_market_purchase.php";
  static constexpr char16_t MARKET_REGIST_CGI[] = u"regist_market_purchase.php";

  const char* TypeName() const override { return "BillingManager"; }

  // The manager of the running game; none before one is made.
  static Ref<BillingManager> GetInstance() { return instance_.Get(); }
  static void SetInstance(Ref<BillingManager> manager) { instance_.Set(manager); }

  // ---- the catalogue ----
  // Builds the catalogue from table rows (see the row layout in billing_manager.cpp); a row
  // that cannot be read stops the build with an error.
  void Init(const Array<Array<String>>& data, const String& paymentProduct,
            const Array<Array<String>>& subscription) override;
  void Init(const Array<Array<String>>& data) { Init(data, u"payment", nullptr); }
  const Array<Ref<BillingItem>>& GetItems() const override { return items_; }
  // The item in slot `id`; nothing for an empty slot or an id outside the slots.
  Ptr<BillingItem> GetItem(int32_t id) const {
    if (id < 0 || id >= ITEM_SLOTS) return nullptr;
    return items_[id];
  }
  Ptr<BillingItem> GetItem(const String& productId) const;
  // Puts an item into its slot and the list, outside a table.
  void PutItem(Ref<BillingItem> item);
  std::vector<Ref<BillingItem>> GetItemList(bool game) const;
  const std::vector<Ref<BillingItem>>& GetItemListAll() const { return itemList_; }
  const std::vector<std::vector<Ref<BillingItem>>>& GetItemGroup() const { return itemGroup_; }
  // The items on offer now, in table order.
  std::vector<Ref<BillingItem>> GetSales();

  // ---- blocks ----
  Array<int8_t> Write();
  void Load(const Array<int8_t>& data);
  void NewGame(bool take);
  virtual void TakePurchaseItem(Ptr<BillingItem> item, bool take);
  void LoadGame(const Array<int8_t>& data);
  Array<int8_t> WriteGame();
  void Finish() {}

  // ---- purchase states ----
  void UpdateBillingItems(bool detail) override { UpdateBillingItems(detail, true); }
  virtual void UpdateBillingItems(bool detail, bool marketPHP);
  // The rows (product id, order id, ...) of the service's market-purchase list; none without
  // a logged-in session or for an empty reply.
  std::vector<Array<String>> ConnectGetMarketPurchase();
  // Registers the purchase-log records marked for sending.
  void ConnectRegistMarketPurchase();
  bool LaunchPurchaseFlow(Ptr<BillingItem> item);
  using StoreBase::LaunchPurchaseFlow;
  void Purchase(Ptr<BillingItem> item) override;
  void AddPurchaseLog(const String& productId, int32_t state, Ptr<util::Purchase> purchase);
  std::vector<Ref<PurchaseRecord>> GetPurchaseLog();
  void ClearPurchaseLog();
  virtual String GetMarketPurchaseFooterParam() { return u""; }
  // The registration body: one record per marked entry, TAB-separated (exposed for tests).
  static String RegistBody(const std::vector<Ref<PurchaseRecord>>& records);

  // ---- apply tasks ----
  bool AddApplyTask(Ref<ApplyTask> task, bool force);
  bool RemoveApplyTask(Ptr<BillingItem> item, int32_t type);
  bool RemoveApplyTask(Ptr<ApplyTask> task);
  int32_t SearchApplyTask(Ptr<BillingItem> item, int32_t type);
  int32_t SearchApplyTask(Ptr<ApplyTask> task);
  std::vector<Ref<ApplyTask>> GetApplyTaskList(bool game);
  bool CheckRegistApply(Ptr<BillingItem> item, int32_t type);
  bool CheckNextConsume();
  bool RegistApplyTask(bool notice);
  void UpdateApplyTask(bool notice) override;
  virtual bool ExecuteApplyTask(Ptr<ApplyTask> task);
  virtual void Provisioning(Ptr<ApplyTask> task);
  virtual void Cancel(Ptr<ApplyTask> task);
  bool Consume(Ptr<BillingItem> item);
  // Base: while a new game is being made.
  virtual bool CheckPlayingGame() { return prepareGame_; }

  bool confirm_ = false;
  std::atomic<bool> prepareGame_{false};
  bool recoveryCheck_ = false;
  bool bootCheckRestore_ = false;

 protected:
  // Sends the purchase log, ignoring a failure: the marked records go with the next send.
  void SendPurchaseLogQuietly();
  // Reserves the save that a granted or taken-back task needs.
  static void ReserveSave(Ptr<ApplyTask> task);
  void DropGameTasks();

  static inline Shared<Ref<BillingManager>> instance_;
  Array<Ref<BillingItem>> items_{ITEM_SLOTS};
  std::vector<Ref<BillingItem>> itemList_;
  std::vector<std::vector<Ref<BillingItem>>> itemGroup_;
  std::recursive_mutex taskLock_;
  std::vector<Ref<ApplyTask>> applyTaskList_;
  std::recursive_mutex logLock_;
  std::vector<Ref<PurchaseRecord>> purchaseLog_;
  std::recursive_mutex RegistApplyTask_lock;
  std::recursive_mutex UpdateApplyTask_lock;

 private:
  void BuildGroups();
  bool ApplyInventory(Ptr<util::Inventory> inventory, const std::vector<Array<String>>* list);
  void FetchDetails();
  bool ConsumeForNotice(Ptr<BillingItem> item, bool preSaveFailed);
};

}  // namespace marrowtide::system::billing::ui
