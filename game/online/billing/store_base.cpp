/*
 * Drives purchases from the store to the player and keeps their receipts until the service has
 * accepted the payment. LaunchPurchaseFlow files a receipt for what the store sold, then
 * ProcessIncompletePayments pairs each open receipt with its billing item, reports it and grants
 * the goods. Receipts move from receipts_ to illegalReceipts_ when the service refuses them, and
 * both lists are guarded by receiptLock_ and written by Save. The store connection sits in a
 * shared slot behind its own lock, which SetCurrent can swap at run time. The remaining methods
 * handle restoring purchases and reading receipt texts.
 */
#include "game/online/billing/store_base.h"

#include <regex>

#include "game/online/billing/billing_item.h"
#include "game/online/billing/purchase.h"
#include "game/online/billing/purchase_store.h"
#include "library/app/dialog.h"
#include "library/app/i_application.h"
#include "library/core/java/io/input_stream.h"
#include "library/core/java/io/output_stream.h"
#include "library/core/java/util/calendar.h"
#include "library/io/player_prefs.h"
#include "library/io/stream_util.h"
#include "library/lang/language.h"
#include "library/service/http.h"
#include "library/service/payment_data_record.h"
#include "library/service/selka_base.h"
#include "library/util/config.h"
#include "library/util/log.h"
#include "library/util/string_util.h"

namespace marrowtide::system::billing::ui {

using java::util::JCalendar;
using selka::common::cfg::Config;
using selka::tessel::io::Http;
using selka::tessel::io::PlayerPrefs;
using selka::tessel::system::SelkaBase;
using selka::tessel::system::payment::IllegalPurchaseException;
using selka::tessel::ui::Dialog;
using selka::tessel::ui::IApplication;
using selka::tessel::util::Language;
using selka::tessel::util::Log;
using selka::tessel::util::StreamUtil;
using selka::tessel::util::StringUtil;

namespace {

constexpr int32_t PAYMENT_UNKNOWN = -1;
constexpr int32_t ACTION_BUY = 1;
constexpr char16_t ERROR_TITLE[] = u"ｴﾗｰ";
constexpr char16_t CONNECTION_FAILED[] = u"通信に失敗しました";
constexpr char16_t RESTORE_ERROR_JA[] = u"復元エラー";
constexpr char16_t RESTORE_ERROR_EN[] = u"Error";
constexpr char16_t RESTORED_JA[] = u"課金情報の復元が完了しました。";
constexpr char16_t RESTORED_EN[] = u"Purchase info restored.";
constexpr char16_t IN_APP_KEY[] = u"in_app";
constexpr char16_t TRANSACTION_ID[] = u"transaction_id";

String Two(int32_t value) { return StringUtil::FormatString(value, 2, u'0'); }

// The store that answers "not there": no products, no purchase, a restore done at once.
class NoStore : public PurchaseStore {
 public:
  Ref<util::Inventory> QueryInventory(const std::vector<String>&) override {
    return New<util::Inventory>();
  }
  bool LaunchPurchaseFlow(const String&, StorePurchase&) override { return false; }
  int32_t Restore() override { return 0; }
};

// Allocated once and not destroyed, so the lock stays usable while other static objects are being
// torn down.
std::mutex& StoreLock() {
  static std::mutex* lock = new std::mutex();
  return *lock;
}

// Callers must hold StoreLock while they touch the slot. It starts with a NoStore and SetCurrent
// refills it when given none, so it is never empty.
std::shared_ptr<PurchaseStore>& StoreSlot() {
  static auto* slot = new std::shared_ptr<PurchaseStore>(std::make_shared<NoStore>());
  return *slot;
}

// Hands out a copy of the shared pointer. A call already running keeps its store alive even if
// SetCurrent replaces it meanwhile, and the lock is not held during that call.
std::shared_ptr<PurchaseStore> CurrentStore() {
  std::lock_guard guard(StoreLock());
  return StoreSlot();
}

}  // namespace

PurchaseStore& PurchaseStore::Current() { return *CurrentStore(); }

void PurchaseStore::SetCurrent(std::shared_ptr<PurchaseStore> store) {
  std::lock_guard guard(StoreLock());
  StoreSlot() = store ? std::move(store) : std::make_shared<NoStore>();
}

void StoreBase::Init(const Array<Array<String>>&, const String& paymentProduct,
                     const Array<Array<String>>&) {
  // An unset list becomes an empty array, with which IsPaymentProduct is false for every id.
  // Otherwise "coin,gem" gives the two words coin and gem. The two tables passed around it are not
  // read.
  if (paymentProduct.IsNull() || paymentProduct.IsEmpty()) {
    SetPaymentProducts(Array<String>(0));
  } else {
    SetPaymentProducts(StringUtil::Split(paymentProduct, u","));
  }
}

void StoreBase::SetPaymentProducts(const Array<String>& words) { PAYMENT_PRODUCTS_.Set(words); }

bool StoreBase::CheckPaymentProduct_NonConsumable(int32_t productType, const String& productID,
                                                  const String& paymentProduct) {
  // A plain substring test, looser than IsPaymentProduct: "coin" is found in "coins_100" here but
  // not there.
  return productType != TYPE_CONSUMABLE && !productID.IsNull() &&
         productID.View().find(paymentProduct.View()) != std::u16string_view::npos;
}

Ref<util::Inventory> StoreBase::QueryInventory(bool, const std::vector<String>& moreItemSkus,
                                               bool) {
  // Just the product ids reach the store; both flags are ignored.
  return CurrentStore()->QueryInventory(moreItemSkus);
}

bool StoreBase::LaunchPurchaseFlow(const String& productId) {
  PurchaseStore::StorePurchase bought;
  if (!CurrentStore()->LaunchPurchaseFlow(productId, bought)) return false;
  // Parsed before a receipt is filed, because the constructor raises an error when the purchase
  // time or state is missing or not a number.
  const Ref<util::Purchase> purchase =
      New<util::Purchase>(util::IabHelper::ITEM_TYPE_INAPP, bought.json, bought.signature);
  {
    std::lock_guard guard(receiptLock_);
    // The same purchase handed back twice normalises to the same JSON and is filed once.
    // SearchReceipt takes receiptLock_ again on this thread, so that lock must be re-entrant.
    if (!SearchReceipt(util::Json::AdjustJson(bought.json))) {
      Ref<Receipt> receipt = New<Receipt>();
      receipt->productID_ = Receipt::PasswordEncode(productId);
      receipt->receipt_ = Receipt::PasswordEncode(bought.json);
      receipt->purchaseTime_ = purchase->mPurchaseTime;
      receipt->productType_ = TYPE_CONSUMABLE;
      receipts_.push_back(receipt);
    }
  }
  // Runs after the block above has released the lock, so other threads can reach the receipts
  // while the service is being called. An error from here passes to the caller with the receipt
  // already filed.
  if (HasIncompletePayments()) ProcessIncompletePayments();
  return true;
}

// Knows no products of its own: each call raises an error naming the id.
int32_t StoreBase::GetProductType(const String& productID) {
  throw IllegalStateException(
      StringUtil::Replace(String(u"[ 存在しないproductID : <0> ]"), u"<0>", productID));
}

int32_t StoreBase::Restore() {
  // If the store throws, restoreResult_ keeps its earlier value; CallRestoreFlow turns the
  // exception into a message.
  const int32_t result = CurrentStore()->Restore();
  restoreResult_ = result == 0 ? RestoreResult::Complete : RestoreResult::Faild;
  return result;
}

bool StoreBase::IsPaymentProduct(const String& productId) {
  const Array<String> words = PAYMENT_PRODUCTS_.Get();
  if (words.IsNull() || productId.IsNull()) return false;
  const std::string id = productId.ToUtf8();
  for (const String& word : words) {
    // The word must be bounded by underscores or the ends of the id: "coin" matches "app_coin_100"
    // and "coin" but not "coins_100". Words go into the pattern unescaped, so characters special
    // to regular expressions act as such.
    const std::regex pattern("(_|^)" + word.ToUtf8() + "(_|$)");
    if (std::regex_search(id, pattern)) return true;
  }
  return false;
}

// Returns false when the amount is known and otherwise throws after showing the error dialog, so
// it never returns true.
bool StoreBase::CheckPaymentMaintenance() {
  if (SelkaBase::GetInstance()->GetPaymentMoney() != PAYMENT_UNKNOWN) return false;
  // The text of the last HTTP error is preferred; the general message serves when no error code is
  // set.
  const String text = Http::GetErrorCode() != 0 ? Http::GetErrorText()
                                                : Language::TranslateText(CONNECTION_FAILED, false);
  Ref<Dialog> dialog = New<Dialog>(Dialog::DIALOG_ERROR, ERROR_TITLE);
  dialog->SetText(text);
  dialog->Show();
  throw IOException(text);
}

bool StoreBase::HasIncompletePayments() {
  // Once isRestoreProcessed_ is set, nothing is reported as pending, whatever the receipts say.
  if (isRestoreProcessed_) return false;
  return !GetIncompletePayments().empty();
}

// Returns its own list of references, so ProcessIncompletePayments can walk it without the lock
// while IllegalPayment removes entries from receipts_.
std::vector<Ref<Receipt>> StoreBase::GetIncompletePayments() {
  std::lock_guard guard(receiptLock_);
  std::vector<Ref<Receipt>> incomplete;
  for (const Ref<Receipt>& receipt : receipts_) {
    // The completion flag is tested first because the product test may have to decode the
    // scrambled id.
    if (!receipt->paymentComplete_ && receipt->IsTicketProduct()) incomplete.push_back(receipt);
  }
  return incomplete;
}

void StoreBase::ProcessIncompletePayments() {
  for (const Ref<Receipt>& receipt : GetIncompletePayments()) {
    const String productId = receipt->GetProductID();
    Ptr<BillingItem> found;
    for (const Ref<BillingItem>& item : GetItems()) {
      if (item && item->GetProductId() == productId) {
        found = item;
        break;
      }
    }
    // A receipt whose product has no item in the current list is passed over and stays incomplete
    // for a later run. An exception from one payment ends the loop, and the receipts after it stay
    // open too.
    if (found) ProcessIncompletePayment(found, receipt->GetPurchase());
  }
}

// The service hears of the payment before the medals are granted; a payment it refuses keeps
// its receipts among the rejected ones and grants nothing.
void StoreBase::ProcessIncompletePayment(Ptr<BillingItem> item, Ptr<util::Purchase> purchase) {
  if (!IsPaymentProduct(item->GetProvisionType())) return;
  Ptr<SelkaBase> client = SelkaBase::GetInstance();
  // Reserved saving is off while the payment is in progress, and every exit below the try block
  // goes through restore, which saves once and turns it on again.
  client->SetReserveSaveEnable(false);
  item->SetProvision(false);
  auto restore = [&] {
    try {
      // The failure is swallowed so that the next step still runs; otherwise reserved saving would
      // stay off, and an error being rethrown would be replaced by this one.
      client->Save();
    } catch (const Exception&) {
    }
    client->SetReserveSaveEnable(true);
  };
  try {
    client->AddPaymentMoney(item->GetProductId(), purchase->mOrderId, purchase->mToken,
                            item->GetProvisionValue(), ACTION_BUY, false);
    // Marked as soon as the service has accepted, so an error in the later steps does not make the
    // next run report the same payment again.
    CompletePayment(purchase);
    client->AccessCounter(SelkaBase::ACCESSCOUNT_COMMON, u"purchase");
    item->SetPurchase(purchase);
    Purchase(item);
    UpdateApplyTask(true);
  } catch (const IllegalPurchaseException&) {
    IllegalPayment(purchase);
  } catch (const Exception&) {
    // When the report itself fails, for instance on a lost connection, the receipt is still
    // incomplete and will be picked up again.
    restore();
    throw;
  }
  restore();
}

Ref<util::Purchase> StoreBase::CompletePayment(Ptr<util::Purchase> purchase) {
  // A time of 0 is the default of an unfilled Purchase, and such a record is refused before a
  // receipt is touched.
  if (purchase->mPurchaseTime == 0) {
    throw IllegalStateException(u"purchase without a time: " + purchase->mOrderId);
  }
  std::lock_guard guard(receiptLock_);
  for (const Ref<Receipt>& receipt : receipts_) {
    // There is no break: all receipts with this order id are marked, so a duplicate does not
    // remain open.
    if (receipt->GetOrderId() == purchase->mOrderId) receipt->paymentComplete_ = true;
  }
  return purchase;
}

bool StoreBase::IsCompletePayment(Ptr<util::Purchase> purchase) {
  if (!purchase) return false;
  std::lock_guard guard(receiptLock_);
  for (const Ref<Receipt>& receipt : receipts_) {
    // The first paid-currency receipt with the order id decides. An unknown order falls out of the
    // loop and counts as not complete.
    if (receipt->IsTicketProduct() && receipt->GetOrderId() == purchase->mOrderId) {
      return receipt->paymentComplete_;
    }
  }
  return false;
}

void StoreBase::IllegalPayment(Ptr<util::Purchase> purchase) {
  std::lock_guard guard(receiptLock_);
  // Walks from the end because erase shifts the later elements, which have been visited already.
  // With three receipts i takes 2, 1, 0; with none the body does not run.
  for (size_t i = receipts_.size(); i-- > 0;) {
    Ref<Receipt> receipt = receipts_[i];
    if (receipt->GetOrderId() != purchase->mOrderId) continue;
    if (Config::DEBUG) {
      Log::Info(String(u"IllegalPayment[") + receipt->GetProductID() + u"][" +
                receipt->GetOrderId() + u"]");
    }
    // The local reference taken above keeps the receipt alive between leaving one list and joining
    // the other.
    receipts_.erase(receipts_.begin() + static_cast<std::ptrdiff_t>(i));
    illegalReceipts_.push_back(receipt);
  }
}

bool StoreBase::ConsumeItem(Ptr<util::Purchase> purchase) {
  // Held across the search and the state change, so of two callers consuming the same purchase
  // just one gets true.
  std::lock_guard guard(receiptLock_);
  Ptr<Receipt> receipt = SearchReceipt(util::Json::AdjustJson(purchase->mOriginalJson));
  if (!receipt) return false;
  // For a consumable, true means it was consumed by this very call and a second call gives false.
  // Other product types give true each time and are not changed.
  if (receipt->productType_ != TYPE_CONSUMABLE) return true;
  if (receipt->state_ == Receipt::State::Consume) return false;
  receipt->Consume();
  return true;
}

// The argument must already have passed through AdjustJson, since it is compared with the
// receipts' normalised text. Each comparison decodes a receipt, so the cost grows with the list.
Ptr<Receipt> StoreBase::SearchReceipt(const String& json) {
  std::lock_guard guard(receiptLock_);
  for (const Ref<Receipt>& receipt : receipts_) {
    if (receipt->GetJson() == json) return receipt;
  }
  return nullptr;
}

int32_t StoreBase::GetRestoreRequest() {
  return IApplication::RunOnUiThread([] { return PlayerPrefs::GetInt(RESTORE_KEY, RESTORE_NONE); },
                                     true);
}

// Stores pending or done, never RESTORE_NONE. After the first call Load therefore no longer takes
// a request from an older block.
void StoreBase::SetRestoreRequest(bool request) {
  IApplication::RunOnUiThread(
      [request] {
        PlayerPrefs::SetInt(RESTORE_KEY, request ? RESTORE_PENDING : RESTORE_DONE);
        PlayerPrefs::Save();
      },
      true);
}

int32_t StoreBase::CallRestoreFlow(String& message) {
  const bool japanese = Language::Japanese();
  try {
    if (Restore() != 0) {
      message = japanese ? String(RESTORE_ERROR_JA) : String(RESTORE_ERROR_EN);
      return 0;
    }
    // The items and tasks are refreshed once the store reports success; an error in either counts
    // as a failed restore as well.
    UpdateBillingItems(false);
    UpdateApplyTask(false);
    message = japanese ? String(RESTORED_JA) : String(RESTORED_EN);
    return 1;
  } catch (const Exception& e) {
    Log::Info(&e);
    message = Http::GetErrorText();
    return 0;
  }
}

String StoreBase::GetRealTimeStr(int64_t timeMillis) {
  Ref<JCalendar> c = JCalendar::GetInstance();
  c->SetTimeInMillis(timeMillis);
  // The month is not padded but the day and times are, as in 2024年1月05日09時03分07秒. MONTH counts
  // from 0, hence the added 1.
  return String::FromInt(c->Get(JCalendar::YEAR)) + u"年" +
         String::FromInt(c->Get(JCalendar::MONTH) + 1) + u"月" + Two(c->Get(JCalendar::DATE)) +
         u"日" + Two(c->Get(JCalendar::HOUR_OF_DAY)) + u"時" + Two(c->Get(JCalendar::MINUTE)) +
         u"分" + Two(c->Get(JCalendar::SECOND)) + u"秒";
}

// Cuts the objects out of the array after the first occurrence of the key. With key in_app,
// {"in_app":[{"a":"1"},{"a":"2"}]} gives the entries "a":"1" and "a":"2", without braces. Entries
// are expected to be flat, as each ends at its first closing brace.
std::vector<String> StoreBase::GetSplitReceipt(const String& json, const String& key) {
  std::vector<String> entries;
  if (json.IsNull() || key.IsNull()) return entries;
  const std::u16string_view text = json.View();
  const size_t at = text.find(key.View());
  if (at == std::u16string_view::npos) return entries;
  const size_t open = text.find(u'[', at);
  if (open == std::u16string_view::npos) return entries;
  const size_t close = text.find(u']', open);
  // If the bracket is never closed, the rest of the text is searched.
  const std::u16string_view inside = text.substr(
      open + 1, close == std::u16string_view::npos ? std::u16string_view::npos : close - open - 1);
  for (size_t start = inside.find(u'{'); start != std::u16string_view::npos;
       start = inside.find(u'{', start + 1)) {
    const size_t end = inside.find(u'}', start);
    // An entry cut off before its closing brace is dropped, while the entries before it are kept.
    if (end == std::u16string_view::npos) break;
    std::u16string_view entry = inside.substr(start + 1, end - start - 1);
    if (!entry.empty() && entry.front() == u',') entry.remove_prefix(1);
    entries.push_back(String::FromUtf16(entry));
    start = end;
  }
  return entries;
}

String StoreBase::GetTesselJson(const String& json, const String& orderId, const String& key) {
  for (const String& entry : GetSplitReceipt(json, IN_APP_KEY)) {
    // The entries have lost their braces, which does not matter to ReadJSon because it searches
    // for quoted keys. No matching transaction gives null.
    if (util::Json::ReadJSon(entry, TRANSACTION_ID) == orderId) {
      return util::Json::ReadJSon(entry, key);
    }
  }
  return nullptr;
}

// Layout: version, number of receipts, the receipts, number of rejected ones, the rejected ones.
// Load depends on this order.
void StoreBase::Save(Ptr<java::io::OutputStream> stream) {
  std::lock_guard guard(receiptLock_);
  StreamUtil::WriteInt(stream, VERSION);
  StreamUtil::WriteInt(stream, static_cast<int32_t>(receipts_.size()));
  for (const Ref<Receipt>& receipt : receipts_) receipt->Save(stream);
  StreamUtil::WriteInt(stream, static_cast<int32_t>(illegalReceipts_.size()));
  for (const Ref<Receipt>& receipt : illegalReceipts_) receipt->Save(stream);
}

// Older blocks carried the restore request themselves; a request already stored wins.
void StoreBase::Load(Ptr<java::io::InputStream> stream) {
  // An empty stream leaves the receipts and the restore request untouched.
  if (stream->Available() <= 0) return;
  const int32_t version = StreamUtil::ReadInt(stream);
  if (version == VERSION_NO_RESTORE && GetRestoreRequest() == RESTORE_NONE) {
    SetRestoreRequest(true);
  }
  // Read into a local list first, so an error in the middle of the stream leaves receipts_ as it
  // was.
  std::vector<Ref<Receipt>> receipts;
  const int32_t count = StreamUtil::ReadInt(stream);
  for (int32_t i = 0; i < count; ++i) receipts.push_back(Receipt::Load(stream));
  std::lock_guard guard(receiptLock_);
  receipts_ = std::move(receipts);
  if (version == VERSION_RESTORE_FLAG) {
    // Read before the test, because the stream has to move past the flag even when a stored
    // request makes its value unneeded.
    const int32_t flag = StreamUtil::ReadInt(stream);
    if (GetRestoreRequest() == RESTORE_NONE) SetRestoreRequest(flag == 1);
  }
  // A block may end after the accepted receipts; in that case the rejected list in memory is kept
  // as it is.
  if (stream->Available() > 0) {
    std::vector<Ref<Receipt>> illegal;
    const int32_t rejected = StreamUtil::ReadInt(stream);
    for (int32_t i = 0; i < rejected; ++i) illegal.push_back(Receipt::Load(stream));
    illegalReceipts_ = std::move(illegal);
  }
  if (Config::DEBUG) {
    Log::Info(String(u"--- illegalReceipts_.Count(") +
              String::FromInt(static_cast<int64_t>(illegalReceipts_.size())) + u") ---");
    for (const Ref<Receipt>& receipt : illegalReceipts_) Log::Info(receipt->GetProductID());
  }
}

}  // namespace marrowtide::system::billing::ui
