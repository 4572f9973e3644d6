// The purchase manager's catalogue, purchase states, purchase log and saved blocks. The apply
// tasks are in apply_tasks.cpp.

#include "game/online/billing/billing_manager.h"

#include <algorithm>

#include "game/online/billing/purchase.h"
#include "game/online/billing/purchase_store.h"
#include "library/app/i_application.h"
#include "library/core/java/io/input_stream.h"
#include "library/core/java/io/output_stream.h"
#include "library/core/java/lang/j_number.h"
#include "library/core/java/lang/j_string.h"
#include "library/core/java/lang/j_thread.h"
#include "library/core/java/lang/string_ex.h"
#include "library/io/stream_util.h"
#include "library/lang/language.h"
#include "library/service/selka_base.h"
#include "library/util/config.h"
#include "library/util/log.h"
#include "library/util/string_util.h"

namespace marrowtide::system::billing::ui {

using java::io::ByteArrayInputStream;
using java::io::ByteArrayOutputStream;
using java::lang::JInteger;
using selka::common::cfg::Config;
using selka::tessel::system::SelkaBase;
using selka::tessel::ui::IApplication;
using selka::tessel::util::Language;
using selka::tessel::util::Log;
using selka::tessel::util::StreamUtil;
using selka::tessel::util::StringUtil;

namespace {

// A catalogue row: id, flag bits as "0"/"1" characters, product id, name, price, store type,
// explanation and an optional platform filter.
constexpr int32_t ROW_ID = 0;
constexpr int32_t ROW_FLAGS = 1;
constexpr int32_t ROW_PRODUCT = 2;
constexpr int32_t ROW_NAME = 3;
constexpr int32_t ROW_PRICE = 4;
constexpr int32_t ROW_TYPE = 5;
constexpr int32_t ROW_EXPLAIN = 6;
constexpr int32_t ROW_PLATFORM = 7;
// The platform filter is optional, so a row may stop right before ROW_PLATFORM.
constexpr int32_t ROW_MIN = 7;
constexpr char16_t PLATFORM_ANDROID[] = u"and";
constexpr char16_t PLATFORM_IOS[] = u"ios";
// Store details are asked for this many series at a time, fewer after a failure.
constexpr int32_t DETAIL_CHUNK = 20;
constexpr char16_t STORE_TYPE_INAPP[] = u"inapp";
constexpr char16_t NOT_FOUND[] = u"404 Not Found";
constexpr char16_t UNKNOWN_SERVICE_ID[] = u"存在しないサービスID:<0>";
constexpr int32_t MARKET_ROW_PRODUCT = 0;
constexpr int32_t MARKET_ROW_ORDER = 1;
constexpr char16_t DAMAGED_MARKET_LIST[] = u"the market purchase list came damaged";

bool StartsWith(const String& text, std::u16string_view prefix) {
  return !text.IsNull() && text.View().starts_with(prefix);
}

int32_t ParseFlags(const String& bits) {
  // The leftmost character is bit 0: 0101 gives 2 + 8 = 10, which is FLAG_GAMEONLY with FLAG_NEW.
  // A character other than 1 leaves its bit clear.
  int32_t flags = 0;
  for (int32_t i = 0; i < bits.Length(); ++i) {
    if (bits.CharAt(i) == u'1') flags |= 1 << i;
  }
  return flags;
}

bool OfferedOnThisPlatform(const String& filter) {
  // One matching word is enough, so and|ios passes on both platforms; an unknown word matches
  // nothing.
  for (const String& word : StringUtil::Split(filter, u"|")) {
    if (word == String(PLATFORM_ANDROID) && Config::APPLI_TYPE == Config::APPLITYPE_ANDROID) {
      return true;
    }
    if (word == String(PLATFORM_IOS) && Config::APPLI_TYPE == Config::APPLITYPE_IPHONE) {
      return true;
    }
  }
  return false;
}

String Text(const Array<int8_t>& bytes) {
  if (bytes.IsNull()) return u"";
  return java::lang::JString::New(bytes);
}

}  // namespace

// ---- the catalogue ----

void BillingManager::Init(const Array<Array<String>>& data, const String& paymentProduct,
                          const Array<Array<String>>& subscription) {
  StoreBase::Init(data, paymentProduct, subscription);
  {
    std::lock_guard guard(taskLock_);
    applyTaskList_.clear();
  }
  {
    std::lock_guard guard(logLock_);
    purchaseLog_.clear();
  }
  // The slots find a product by its id, while itemList_ keeps the order of the table. Load looks
  // products up in the slots, so it has to come after this.
  items_ = Array<Ref<BillingItem>>(ITEM_SLOTS);
  itemList_.clear();
  const int32_t rows = data.IsNull() ? 0 : data.Length();
  for (int32_t r = 0; r < rows; ++r) {
    const Array<String>& row = data[r];
    if (row.IsNull() || row.Length() < ROW_MIN) {
      throw IllegalArgumentException(u"catalogue row " + String::FromInt(r) + u" is short");
    }
    const int32_t id = JInteger::ParseInt(row[ROW_ID]);
    int32_t flags = ParseFlags(row[ROW_FLAGS]);
    // A product for another platform stays in the catalogue and is only kept from sale, so its
    // saved record still finds its item.
    if (row.Length() > ROW_PLATFORM && !row[ROW_PLATFORM].IsEmpty() &&
        !OfferedOnThisPlatform(row[ROW_PLATFORM])) {
      flags |= BillingItem::FLAG_NOTSALE;
    }
    if (id < 0 || id >= ITEM_SLOTS) {
      throw IndexOutOfBoundsException(u"catalogue id " + String::FromInt(id));
    }
    Ref<BillingItem> item = New<BillingItem>();
    item->Init(id, flags, row[ROW_PRODUCT], row[ROW_NAME], row[ROW_PRICE],
               JInteger::ParseInt(row[ROW_TYPE]), row[ROW_EXPLAIN]);
    PutItem(item);
  }
  BuildGroups();
}

void BillingManager::PutItem(Ref<BillingItem> item) {
  // Init has checked the range of the id. A repeated id takes over the slot, while both items stay
  // in itemList_.
  items_[item->GetId()] = item;
  itemList_.push_back(item);
}

// A series is ordered by its numbers; equal numbers keep their table order.
void BillingManager::BuildGroups() {
  // Each item ends up in exactly one group, alone when it has no series, and a group takes the
  // place of its first member in the table. Members numbered 3, 1, 2 are sorted to 1, 2, 3, and
  // FetchDetails relies on the front one to speak for the rest.
  itemGroup_.clear();
  std::vector<bool> grouped(itemList_.size(), false);
  for (size_t i = 0; i < itemList_.size(); ++i) {
    if (grouped[i]) continue;
    std::vector<Ref<BillingItem>> group{itemList_[i]};
    grouped[i] = true;
    const String series = itemList_[i]->GetSeriesName();
    if (!series.IsNull()) {
      for (size_t j = i + 1; j < itemList_.size(); ++j) {
        if (!grouped[j] && itemList_[j]->GetSeriesName() == series) {
          group.push_back(itemList_[j]);
          grouped[j] = true;
        }
      }
      std::stable_sort(group.begin(), group.end(), [](const auto& a, const auto& b) {
        return a->GetSeriesNumber() < b->GetSeriesNumber();
      });
    }
    itemGroup_.push_back(std::move(group));
  }
}

Ptr<BillingItem> BillingManager::GetItem(const String& productId) const {
  // Takes the first match in table order, and gives null for an unknown id.
  for (const Ref<BillingItem>& item : itemList_) {
    if (item->GetProductId() == productId) return item;
  }
  return nullptr;
}

std::vector<Ref<BillingItem>> BillingManager::GetItemList(bool game) const {
  std::vector<Ref<BillingItem>> list;
  for (const Ref<BillingItem>& item : itemList_) {
    if (item->Check(BillingItem::FLAG_GAMEONLY) == game) list.push_back(item);
  }
  return list;
}

std::vector<Ref<BillingItem>> BillingManager::GetSales() {
  std::vector<Ref<BillingItem>> sales;
  const bool playing = CheckPlayingGame();
  for (const Ref<BillingItem>& item : itemList_) {
    if (item->Check(BillingItem::FLAG_NOTSALE)) continue;
    if (item->Check(BillingItem::FLAG_GAMEONLY) && !playing) continue;
    if (item->CheckTestProduct() && !Config::DEBUG) continue;
    sales.push_back(item);
  }
  return sales;
}

// ---- blocks ----

Array<int8_t> BillingManager::Write() {
  // The order of the parts is the format: items with their ids, tasks, log, then the base class's
  // own data. Load reads them in just this order, so a change here needs the same change there.
  // The log is written from a copy, so logLock_ is not held meanwhile.
  Ref<ByteArrayOutputStream> os = New<ByteArrayOutputStream>();
  StreamUtil::WriteShort(os, static_cast<int32_t>(itemList_.size()));
  for (const Ref<BillingItem>& item : itemList_) {
    StreamUtil::WriteShort(os, item->GetId());
    item->Serialize(os);
  }
  const std::vector<Ref<ApplyTask>> tasks = GetApplyTaskList(false);
  StreamUtil::WriteShort(os, static_cast<int32_t>(tasks.size()));
  for (const Ref<ApplyTask>& task : tasks) task->Serialize(os);
  const std::vector<Ref<PurchaseRecord>> log = GetPurchaseLog();
  StreamUtil::WriteShort(os, static_cast<int32_t>(log.size()));
  for (const Ref<PurchaseRecord>& record : log) record->Serialize(os);
  StoreBase::Save(os);
  return os->ToByteArray();
}

void BillingManager::Load(const Array<int8_t>& data) {
  Ref<ByteArrayInputStream> stream = New<ByteArrayInputStream>(data);
  try {
    const int32_t items = StreamUtil::ReadShort(stream);
    for (int32_t i = 0; i < items; ++i) {
      const int32_t id = StreamUtil::ReadShort(stream);
      if (id < 0 || id >= ITEM_SLOTS) {
        throw IndexOutOfBoundsException(u"catalogue id " + String::FromInt(id));
      }
      Ref<BillingItem> item = items_[id];
      // An entry for an empty slot is read into a scratch item and dropped.
      if (!item) item = New<BillingItem>();
      item->Deserialize(stream);
    }
    // Tasks and log are collected apart and put in place only when both were read whole. A block
    // that breaks off earlier leaves both lists untouched, though items read up to then keep their
    // new state.
    std::vector<Ref<ApplyTask>> tasks;
    const int32_t taskCount = StreamUtil::ReadShort(stream);
    for (int32_t i = 0; i < taskCount; ++i) {
      Ref<ApplyTask> task = New<ApplyTask>();
      task->Deserialize(stream);
      if (task->Enable()) tasks.push_back(task);
    }
    std::vector<Ref<PurchaseRecord>> log;
    const int32_t records = StreamUtil::ReadShort(stream);
    for (int32_t i = 0; i < records; ++i) {
      Ref<PurchaseRecord> record = New<PurchaseRecord>();
      record->Deserialize(stream);
      log.push_back(record);
    }
    {
      std::lock_guard guard(taskLock_);
      applyTaskList_ = std::move(tasks);
    }
    {
      std::lock_guard guard(logLock_);
      purchaseLog_ = std::move(log);
    }
    StoreBase::Load(stream);
    stream->Close();
  } catch (const Exception&) {
    stream->Close();
    throw;
  }
}

void BillingManager::DropGameTasks() {
  // Both NewGame and LoadGame call this before they bring in tasks of their own; otherwise those
  // of the last play-through would stay beside them.
  std::lock_guard guard(taskLock_);
  std::erase_if(applyTaskList_, [](const Ref<ApplyTask>& task) { return task->IsGameApply(); });
}

void BillingManager::NewGame(bool take) {
  confirm_ = false;
  // Raised while the grants are set and UpdateApplyTask runs, and lowered on both ways out, so an
  // exception there cannot leave it up.
  prepareGame_ = true;
  try {
    DropGameTasks();
    for (const Ref<BillingItem>& item : itemList_) {
      if (!item->Check(BillingItem::FLAG_GAMEONLY)) continue;
      // Each play-through item loses its grant first; with take, the purchased ones get it back
      // and the others stay without.
      item->SetProvision(false);
      TakePurchaseItem(item, take);
    }
    UpdateApplyTask(false);
  } catch (const Exception&) {
    prepareGame_ = false;
    throw;
  }
  prepareGame_ = false;
}

void BillingManager::TakePurchaseItem(Ptr<BillingItem> item, bool take) {
  if (take && item->GetState() == BillingItem::STATE_PURCHASED) item->SetProvision(true);
}

void BillingManager::LoadGame(const Array<int8_t>& data) {
  Ref<ByteArrayInputStream> stream = New<ByteArrayInputStream>(data);
  try {
    // Mirrors WriteGame, which stores the item count and ids as ints where Write uses shorts, so
    // the two blocks cannot stand in for each other.
    confirm_ = StreamUtil::ReadBoolean(stream);
    DropGameTasks();
    const int32_t items = StreamUtil::ReadInt(stream);
    for (int32_t i = 0; i < items; ++i) {
      const int32_t id = StreamUtil::ReadInt(stream);
      const bool provision = StreamUtil::ReadBoolean(stream);
      // The flag is read before the lookup, so an id the catalogue does not know is passed over
      // without losing the place in the stream.
      if (Ptr<BillingItem> item = GetItem(id)) item->SetProvision(provision);
    }
    const int32_t tasks = StreamUtil::ReadShort(stream);
    for (int32_t i = 0; i < tasks; ++i) {
      Ref<ApplyTask> task = New<ApplyTask>();
      task->Deserialize(stream);
      if (!task->Enable()) continue;
      std::lock_guard guard(taskLock_);
      applyTaskList_.push_back(task);
    }
    stream->Close();
  } catch (const Exception&) {
    stream->Close();
    throw;
  }
}

Array<int8_t> BillingManager::WriteGame() {
  Ref<ByteArrayOutputStream> os = New<ByteArrayOutputStream>();
  StreamUtil::WriteBoolean(os, confirm_);
  const std::vector<Ref<BillingItem>> items = GetItemList(true);
  StreamUtil::WriteInt(os, static_cast<int32_t>(items.size()));
  for (const Ref<BillingItem>& item : items) {
    StreamUtil::WriteInt(os, item->GetId());
    // The stored grant is written, not the answer of CheckProvision, which depends on whether a
    // game is being played.
    StreamUtil::WriteBoolean(os, item->provision_);
  }
  const std::vector<Ref<ApplyTask>> tasks = GetApplyTaskList(true);
  StreamUtil::WriteShort(os, static_cast<int32_t>(tasks.size()));
  for (const Ref<ApplyTask>& task : tasks) task->Serialize(os);
  return os->ToByteArray();
}

// ---- purchase states ----

void BillingManager::UpdateBillingItems(bool detail, bool marketPHP) {
  if (!bootCheckRestore_) {
    // Set before Restore runs, so a restore that throws is not tried again from here.
    bootCheckRestore_ = true;
    if (GetRestoreRequest() == RESTORE_PENDING) Restore();
  }
  const bool incomplete = HasIncompletePayments();
  std::vector<String> skus;
  for (const Ref<BillingItem>& item : itemList_) {
    if (!item->Check(BillingItem::FLAG_NOTSALE)) skus.push_back(item->GetProductId());
  }
  const Ref<util::Inventory> inventory = QueryInventory(true, skus, false);
  std::vector<Array<String>> list;
  bool hasList = false;
  // The service's list is asked for until one update gets as far as setting recoveryCheck_. A 404
  // counts as no list; any other IO error leaves here, before ApplyInventory has changed an item.
  if (marketPHP && !recoveryCheck_) {
    try {
      list = ConnectGetMarketPurchase();
      hasList = !list.empty();
    } catch (const IOException& e) {
      if (!StartsWith(e.Message(), NOT_FOUND)) throw;
    }
  }
  const bool changed = ApplyInventory(inventory, hasList ? &list : nullptr);
  if (incomplete || detail) FetchDetails();
  recoveryCheck_ = true;
  if (changed) {
    try {
      SelkaBase::GetInstance()->Save();
    } catch (const Exception&) {
    }
  }
  if (HasIncompletePayments()) ProcessIncompletePayments();
}

// A purchase that the store still lists stays purchased; a consumable that only the service's
// list knows is recovered from it; a granted item that neither knows is taken back.
bool BillingManager::ApplyInventory(Ptr<util::Inventory> inventory,
                                    const std::vector<Array<String>>* list) {
  bool changed = false;
  for (const Ref<BillingItem>& item : itemList_) {
    const String productId = item->GetProductId();
    if (inventory->HasPurchase(productId)) {
      item->recovery_ = false;
      item->SetPurchase(inventory->GetPurchase(productId));
      // Only the step into the purchased state drops a waiting cancel task, which would take the
      // benefit away, and makes a log entry. A product already known as purchased just gets the
      // store's newer purchase object.
      if (item->GetState() != BillingItem::STATE_PURCHASED) {
        item->ChangeState(BillingItem::STATE_PURCHASED);
        RemoveApplyTask(item, ApplyTask::TYPE_CANCEL);
        AddPurchaseLog(productId, PurchaseRecord::PURCHASE, item->GetPurchase());
        changed = true;
      }
      continue;
    }
    if (list != nullptr && item->Check(BillingItem::FLAG_CONSUME)) {
      for (const Array<String>& row : *list) {
        if (row.Length() <= MARKET_ROW_ORDER || row[MARKET_ROW_PRODUCT] != productId) continue;
        // Of the service's row only the order id is used, so the purchase is built from that
        // alone; with several rows for the product the last one stays.
        Ref<util::Purchase> purchase = New<util::Purchase>();
        purchase->mOrderId = row[MARKET_ROW_ORDER];
        item->ChangeState(BillingItem::STATE_PURCHASED);
        item->SetPurchase(purchase);
        item->recovery_ = true;
        changed = true;
      }
    }
    // An item with recovery_ set stays purchased although the store does not list it. Later
    // updates run without the service's list and would otherwise put it back on sale. The flag
    // falls once the store lists the product.
    if (item->GetState() == BillingItem::STATE_PURCHASED && !item->recovery_) {
      item->ChangeState(BillingItem::STATE_SALE);
      RemoveApplyTask(item, ApplyTask::TYPE_PROVISION);
    }
    // Has to follow the step above: a granted item that neither source knows turns to STATE_SALE
    // there, loses its provision task, and gets its cancel task here in the same pass.
    if (item->GetState() == BillingItem::STATE_SALE && item->provision_) {
      AddApplyTask(New<ApplyTask>(item, ApplyTask::TYPE_CANCEL, false), false);
    }
  }
  return changed;
}

// Details are asked for each series's first item and shared by the whole series.
void BillingManager::FetchDetails() {
  std::vector<Ref<BillingItem>> firsts;
  for (const auto& group : itemGroup_) firsts.push_back(group.front());
  // A backslash followed by n in the store's text becomes a real line break, and a store type
  // other than inapp is stored as 1.
  auto apply = [](Ptr<BillingItem> item, Ptr<util::SkuDetails> details) {
    item->price_ = details->GetPrice();
    item->type_ = details->GetTypeA() == String(STORE_TYPE_INAPP) ? 0 : 1;
    item->explain_ = StringUtil::Replace(details->GetDescription(), u"\\n", u"\n");
  };
  std::vector<Ref<BillingItem>> missing;
  int32_t chunk = DETAIL_CHUNK;
  size_t index = 0;
  while (index < firsts.size()) {
    const size_t end = std::min(firsts.size(), index + static_cast<size_t>(chunk));
    std::vector<String> skus;
    for (size_t i = index; i < end; ++i) skus.push_back(firsts[i]->GetProductId());
    Ref<util::Inventory> inventory;
    try {
      inventory = QueryInventory(true, skus, false);
    } catch (const Exception&) {
      // The same stretch is asked for again at half the size: 20, 10, 5, 2, 1. The size does not
      // grow back, and a failure at 1 ends the loop with the remaining series unasked.
      if (chunk == 1) break;
      chunk /= 2;
      continue;
    }
    for (size_t i = index; i < end; ++i) {
      if (Ptr<util::SkuDetails> details = inventory->GetSkuDetails(skus[i - index])) {
        apply(firsts[i], details);
      } else if (!firsts[i]->Check(BillingItem::FLAG_NOTSALE)) {
        missing.push_back(firsts[i]);
      }
    }
    index = end;
  }
  String unknown;
  for (const Ref<BillingItem>& item : missing) {
    try {
      // Each missing product is asked for once more on its own. Only an answer without details
      // makes it unknown; a query that throws says nothing about the product and is passed over.
      Ref<util::Inventory> inventory = QueryInventory(true, {item->GetProductId()}, false);
      if (Ptr<util::SkuDetails> details = inventory->GetSkuDetails(item->GetProductId())) {
        apply(item, details);
        continue;
      }
    } catch (const Exception&) {
      continue;
    }
    if (unknown.IsNull()) unknown = item->GetProductId();
  }
  // Runs before the throw below, so one unknown product does not keep the details that were found
  // from reaching their series.
  for (const auto& group : itemGroup_) {
    for (size_t i = 1; i < group.size(); ++i) {
      group[i]->price_ = group.front()->price_;
      group[i]->type_ = group.front()->type_;
      group[i]->explain_ = group.front()->explain_;
    }
  }
  if (!unknown.IsNull()) throw IOException(Language::LT(UNKNOWN_SERVICE_ID, unknown));
}

std::vector<Array<String>> BillingManager::ConnectGetMarketPurchase() {
  Ptr<SelkaBase> client = SelkaBase::GetInstance();
  // Without a user id the result is empty, which UpdateBillingItems treats as having no list.
  if (!client->CheckUserId()) return {};
  try {
    // Local purchases are registered first, so that the list asked for next can include them; if
    // that fails, the list is not fetched.
    ConnectRegistMarketPurchase();
    const String url =
        client->MakeUrl(String(MARKET_LIST_CGI) + SelkaBase::MakeQuery(u"state", u"0")) +
        GetMarketPurchaseFooterParam();
    const String reply = Text(client->HttpConnect(url, nullptr, true));
    std::vector<Array<String>> rows;
    if (reply.IsEmpty()) return rows;
    // Every row names a product and an order; any other row means the reply came damaged, and
    // the list is not trusted.
    for (const String& line : StringUtil::Split(reply, u"\n", true)) {
      if (line.IsEmpty()) continue;
      Array<String> row = StringUtil::Split(line, u",");
      // A row such as medal_100,A1 passes, and further columns are kept; medal_100 alone or with
      // an empty order rejects the whole reply.
      if (row.Length() <= MARKET_ROW_ORDER || row[MARKET_ROW_PRODUCT].IsEmpty() ||
          row[MARKET_ROW_ORDER].IsEmpty()) {
        throw IOException(DAMAGED_MARKET_LIST);
      }
      rows.push_back(row);
    }
    return rows;
  } catch (const Exception& e) {
    if (Config::DEBUG) Log::Info(&e);
    throw;
  }
}

String BillingManager::RegistBody(const std::vector<Ref<PurchaseRecord>>& records) {
  String body = u"";
  for (const Ref<PurchaseRecord>& record : records) {
    // Tabs part the records and commas the fields: product, order, state, then one timestamp for
    // each of the STATES.
    if (!body.IsEmpty()) body += u"\t";
    body += record->GetProductId() + u"," + record->GetOrderId() + u"," +
            String::FromInt(record->GetState());
    for (int32_t i = 0; i < PurchaseRecord::STATES; ++i) {
      body += u"," + String::FromInt(record->timestamp_[i]);
    }
  }
  return body;
}

// Only records that no one changed while the body was on its way count as registered: a change
// made meanwhile is sent with the next registration.
void BillingManager::ConnectRegistMarketPurchase() {
  Ptr<SelkaBase> client = SelkaBase::GetInstance();
  if (!client->CheckUserId()) return;
  std::vector<Ref<PurchaseRecord>> sent;
  std::vector<int32_t> revisions;
  {
    // The lock covers only the gathering; the connection runs without it, so purchases can be
    // logged meanwhile. The entries of revisions run parallel to those of sent.
    std::lock_guard guard(logLock_);
    for (const Ref<PurchaseRecord>& record : purchaseLog_) {
      if (!record->send_) continue;
      sent.push_back(record);
      revisions.push_back(record->revision_);
    }
  }
  if (sent.empty()) return;
  try {
    const Array<int8_t> body = java::lang::StringEx::GetBytes(RegistBody(sent));
    const String url = client->MakeUrl(MARKET_REGIST_CGI, body) + GetMarketPurchaseFooterParam();
    client->HttpConnect(url, body, true);
  } catch (const Exception& e) {
    if (Config::DEBUG) Log::Info(&e);
    throw;
  }
  std::lock_guard guard(logLock_);
  for (size_t i = 0; i < sent.size(); ++i) {
    // A record gathered at revision 4 and now at 5 stays marked. When the connection throws, this
    // loop is not reached and all records stay marked.
    if (sent[i]->revision_ == revisions[i]) sent[i]->send_ = false;
  }
}

void BillingManager::SendPurchaseLogQuietly() {
  try {
    ConnectRegistMarketPurchase();
  } catch (const Exception&) {
  }
}

bool BillingManager::LaunchPurchaseFlow(Ptr<BillingItem> item) {
  bool paid = false;
  // One payment product among the goods on sale is enough for the maintenance check, whichever
  // item is being bought. The check comes before the grant is cleared or reserved saving is
  // switched off.
  for (const Ref<BillingItem>& entry : itemList_) {
    if (!entry->Check(BillingItem::FLAG_NOTSALE) && IsPaymentProduct(entry->GetProductId())) {
      paid = true;
    }
  }
  if (paid) CheckPaymentMaintenance();
  Ptr<SelkaBase> client = SelkaBase::GetInstance();
  // Switched off for the length of the flow; after it, with or without an exception, the state is
  // saved first and the switch goes on again.
  client->SetReserveSaveEnable(false);
  bool bought = false;
  try {
    client->AccessCounter(SelkaBase::ACCESSCOUNT_COMMON, u"shop");
    // The old grant goes before the purchase starts, so a product bought again counts as not yet
    // granted.
    item->SetProvision(false);
    bought = StoreBase::LaunchPurchaseFlow(item->GetProductId());
  } catch (const Exception&) {
    client->Save();
    client->SetReserveSaveEnable(true);
    throw;
  }
  client->Save();
  client->SetReserveSaveEnable(true);
  return bought;
}

void BillingManager::Purchase(Ptr<BillingItem> item) {
  item->ChangeState(BillingItem::STATE_PURCHASED);
  // Needs the item's purchase to be set: without an order id, AddPurchaseLog can change an
  // existing record but adds no new one. Sending may fail without keeping the purchase from being
  // marked below.
  AddPurchaseLog(item->GetProductId(), PurchaseRecord::PURCHASE, item->GetPurchase());
  SendPurchaseLogQuietly();
  item->purchaseNow_ = true;
}

void BillingManager::AddPurchaseLog(const String& productId, int32_t state,
                                    Ptr<util::Purchase> purchase) {
  const String orderId = purchase ? purchase->mOrderId : String(nullptr);
  const bool hasOrder = !orderId.IsNull() && !orderId.IsEmpty();
  std::lock_guard guard(logLock_);
  // Searched from the newest. With records of medal_100 for orders A1 and A2, a call without an
  // order changes A2, a call with A1 changes A1, and a call with A3 falls through and adds a
  // record.
  for (auto it = purchaseLog_.rbegin(); it != purchaseLog_.rend(); ++it) {
    if ((*it)->GetProductId() != productId) continue;
    if (hasOrder && (*it)->GetOrderId() != orderId) continue;
    (*it)->ChangeState(state, purchase);
    return;
  }
  if (!hasOrder) return;
  Ref<PurchaseRecord> record = New<PurchaseRecord>(productId, orderId);
  record->ChangeState(state, purchase);
  purchaseLog_.push_back(record);
}

std::vector<Ref<PurchaseRecord>> BillingManager::GetPurchaseLog() {
  std::lock_guard guard(logLock_);
  // The caller gets a copy of the list, but the records in it are the shared ones.
  return purchaseLog_;
}

void BillingManager::ClearPurchaseLog() {
  std::lock_guard guard(logLock_);
  purchaseLog_.clear();
}

}  // namespace marrowtide::system::billing::ui
