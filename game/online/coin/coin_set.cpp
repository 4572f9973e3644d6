/*
 * Builds a coin set from the purchase behind its billing item, and defines the byte layout of sets
 * and log records in the wallet's save block. The fields have no tags or lengths of their own, so
 * each Deserialize must read the same types in the same order as its Serialize.
 */
#include "game/online/coin/coin_set.h"

#include "game/online/billing/billing_manager.h"
#include "game/online/billing/consume_info.h"
#include "game/online/coin/coin_log_record.h"
#include "game/online/coin/coin_manager.h"
#include "library/io/stream_util.h"
#include "library/util/clock_time.h"

namespace marrowtide::system::coin::ui {

using billing::ui::BillingItem;
using billing::ui::BillingManager;
using selka::tessel::util::ClockTime;
using selka::tessel::util::StreamUtil;

namespace {

Ptr<BillingItem> FindItem(int32_t itemId) {
  Ref<BillingManager> manager = BillingManager::GetInstance();
  return manager ? manager->GetItem(itemId) : nullptr;
}

}  // namespace

// Without a known item the set keeps the current time and the default order id and days left.
CoinSet::CoinSet(int32_t itemId, int32_t num)
    : ItemId(itemId), Num(num), PurchaseTime(ClockTime::GetTime()) {
  Ptr<BillingItem> item = FindItem(itemId);
  if (!item) return;
  if (Ptr<billing::util::Purchase> purchase = item->GetPurchase()) {
    OrderId = purchase->GetOrderId();
    // The store's time wins over the clock when it is positive, so expiry counts from the actual
    // purchase.
    if (purchase->GetPurchaseTime() > 0) PurchaseTime = purchase->GetPurchaseTime();
  }
  if (CoinManager::ExpireDays() != NEVER_EXPIRES) RemainDays = CoinManager::ExpireDays();
}

int32_t CoinSet::GetBonusValue() const {
  Ptr<BillingItem> item = FindItem(ItemId);
  if (!item) return 0;
  Ptr<billing::util::Purchase> purchase = item->GetPurchase();
  if (!purchase || purchase->GetPurchaseTime() == 0) return 0;
  // The ratio is a percentage and the result is cut to a whole number: a value of 250 at a ratio
  // of 15 would give 37.
  return item->GetProvisionValue() * ext::util::ConsumeInfo::BONUS_RATIO / 100;
}

void CoinSet::Serialize(Ptr<java::io::OutputStream> stream) {
  StreamUtil::WriteInt(stream, ItemId);
  StreamUtil::WriteInt(stream, Num);
  StreamUtil::WriteLong(stream, PurchaseTime);
  StreamUtil::WriteLong(stream, RemainDays);
  StreamUtil::WriteBoolean(stream, Expiration);
  StreamUtil::WriteString(stream, OrderId);
}

void CoinSet::Deserialize(Ptr<java::io::InputStream> stream) {
  ItemId = StreamUtil::ReadInt(stream);
  Num = StreamUtil::ReadInt(stream);
  PurchaseTime = StreamUtil::ReadLong(stream);
  RemainDays = StreamUtil::ReadLong(stream);
  Expiration = StreamUtil::ReadBoolean(stream);
  OrderId = StreamUtil::ReadString(stream);
}

void CoinLogRecord::Serialize(Ptr<java::io::OutputStream> stream) {
  StreamUtil::WriteInt(stream, Type);
  StreamUtil::WriteInt(stream, Before);
  StreamUtil::WriteInt(stream, After);
  StreamUtil::WriteLong(stream, Time);
  if (Params.IsNull()) {
    // A count of -1 stands for null, while an empty array is written as 0.
    StreamUtil::WriteInt(stream, -1);
    return;
  }
  StreamUtil::WriteInt(stream, Params.Length());
  for (int32_t value : Params) StreamUtil::WriteInt(stream, value);
}

void CoinLogRecord::Deserialize(Ptr<java::io::InputStream> stream) {
  Type = StreamUtil::ReadInt(stream);
  Before = StreamUtil::ReadInt(stream);
  After = StreamUtil::ReadInt(stream);
  Time = StreamUtil::ReadLong(stream);
  const int32_t count = StreamUtil::ReadInt(stream);
  // Stops here because no values follow a negative count.
  if (count < 0) {
    Params = nullptr;
    return;
  }
  Params = Array<int32_t>(count);
  for (int32_t i = 0; i < count; i++) Params[i] = StreamUtil::ReadInt(stream);
}

}  // namespace marrowtide::system::coin::ui
