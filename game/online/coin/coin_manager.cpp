/*
 * Keeps the medal balance as the sum of the sets that have not expired and routes additions,
 * spending and expiry through one list, one log and one queue of payment records. NewGame or
 * LoadGame has to fill the list first, because free medals can only go into an existing set 0.
 * Spending lowers the sets and queues records, which stay in the wallet, and in its save block,
 * until SendPaymentRecord hands them on. Expiry only flags a set; its amount stays for the log to
 * total.
 */
#include "game/online/coin/coin_manager.h"

#include <algorithm>

#include "game/online/billing/billing_manager.h"
#include "game/online/coin/my_coin.h"
#include "game/state/app_data.h"
#include "library/core/exception.h"
#include "library/core/java/io/input_stream.h"
#include "library/core/java/io/output_stream.h"
#include "library/core/java/lang/j_system.h"
#include "library/core/java/util/calendar.h"
#include "library/io/property.h"
#include "library/io/stream_util.h"
#include "library/service/payment_data_record.h"
#include "library/util/clock_time.h"
#include "library/util/config.h"
#include "library/util/log.h"

namespace marrowtide::system::coin::ui {

using billing::ui::BillingItem;
using billing::ui::BillingManager;
using java::io::ByteArrayInputStream;
using java::io::ByteArrayOutputStream;
using java::io::InputStream;
using java::io::OutputStream;
using java::util::JCalendar;
using selka::common::cfg::Config;
using selka::tessel::util::ClockTime;
using selka::tessel::util::StreamUtil;

namespace {

constexpr int32_t BLOCK_VERSION = 0;
constexpr int32_t PAYMENT_MODE_MEDAL_USE = 3;
constexpr int64_t MILLIS_PER_DAY = 86'400'000;
constexpr char16_t PURCHASE_TOKEN[] = u"ex";

// Each element of the block's arrays follows a presence byte; only 1 means present.
template <typename T>
void WriteArray(Ptr<OutputStream> os, const std::vector<Ref<T>>& list) {
  StreamUtil::WriteInt(os, static_cast<int32_t>(list.size()));
  for (const Ref<T>& element : list) {
    StreamUtil::WriteBoolean(os, true);
    element->Serialize(os);
  }
}

// Appends to the list, so the caller clears it first. An element marked absent has no body to read
// and is skipped, which can leave the list shorter than the stored count.
template <typename T>
void ReadArray(Ptr<InputStream> stream, std::vector<Ref<T>>& into) {
  const int32_t count = StreamUtil::ReadInt(stream);
  for (int32_t i = 0; i < count; i++) {
    if (!StreamUtil::ReadBoolean(stream)) continue;
    Ref<T> element = New<T>();
    element->Deserialize(stream);
    into.push_back(element);
  }
}

// Drops the time of day in the calendar's own time zone: 09:00 and 14:30 on one date both give
// that date's 00:00.
int64_t LocalMidnight(int64_t time) {
  Ref<JCalendar> calendar = JCalendar::GetInstance();
  calendar->SetTimeInMillis(time);
  calendar->Set(JCalendar::HOUR_OF_DAY, 0);
  calendar->Set(JCalendar::MINUTE, 0);
  calendar->Set(JCalendar::SECOND, 0);
  calendar->Set(JCalendar::MILLISECOND, 0);
  return calendar->GetTimeInMillis();
}

}  // namespace

// Answers false until the system save exists and is long enough to hold the flag.
bool CoinManager::LogsEachExpiry() {
  Ptr<main::AppData> app = main::AppData::GetInstance();
  if (!app || !app->sysSave_) return false;
  const Array<int32_t>& ints = app->sysSave_->ints;
  const int32_t flag = main::AppData::SYSSAVEI_MEDAL_PAST_EXPIRATION;
  return flag < ints.Length() && ints[flag] == 1;
}

namespace {

Ptr<BillingItem> FindItem(int32_t itemId) {
  Ref<BillingManager> manager = BillingManager::GetInstance();
  return manager ? manager->GetItem(itemId) : nullptr;
}

}  // namespace

Ptr<CoinManager> CoinManager::GetInstance() { return instance_.Get(); }

void CoinManager::NewGame(int32_t) {
  conList_.clear();
  // Set 0 must exist from the start: AddCoin puts free medals into conList_[0] and adds none while
  // the list is empty.
  conList_.push_back(New<CoinSet>(-1, 0));
  paymentBuffer_.clear();
  log_.clear();
}

// A null or empty block leaves the lists as they are and only refreshes the expiry.
void CoinManager::LoadGame(const Array<int8_t>& data) {
  if (!data.IsNull() && data.Length() > 0) {
    Ref<ByteArrayInputStream> stream = New<ByteArrayInputStream>(data);
    try {
      // The version is not checked, but it has to be read so that the arrays start at the right
      // byte.
      StreamUtil::ReadInt(stream);
      conList_.clear();
      paymentBuffer_.clear();
      log_.clear();
      // The three arrays carry no tags, so this order must match WriteGame.
      ReadArray(stream, conList_);
      ReadArray(stream, paymentBuffer_);
      ReadArray(stream, log_);
      stream->Close();
    } catch (const Exception& e) {
      stream->Close();
      // With DEBUG on, a broken block is logged and NewGame replaces whatever was half read.
      // Otherwise the error goes to the caller and the expiry update below is not reached.
      if (!Config::DEBUG) throw;
      selka::tessel::util::Log::Info(&e);
      NewGame(0);
    }
  }
  // The stored day counts date from the last save, so they are worked out again for today.
  UpdateExpiration();
}

Array<int8_t> CoinManager::WriteGame() {
  Ref<ByteArrayOutputStream> os = New<ByteArrayOutputStream>();
  try {
    StreamUtil::WriteInt(os, BLOCK_VERSION);
    WriteArray(os, conList_);
    WriteArray(os, paymentBuffer_);
    WriteArray(os, log_);
  } catch (const Exception&) {
    os->Close();
    throw;
  }
  os->Close();
  return os->ToByteArray();
}

void CoinManager::AddCoin(int32_t num, Ptr<BillingItem> item) {
  AddCoin(num, item, MyCoin::LOGTYPE_ETC, Array<int32_t>(0));
}

void CoinManager::AddCoin(int32_t num, int32_t logType, const Array<int32_t>& logParams) {
  AddCoin(num, nullptr, logType, logParams);
}

void CoinManager::AddCoin(int32_t num, Ptr<BillingItem> item, int32_t logType,
                          const Array<int32_t>& logParams) {
  if (num == 0) return;
  if (num < 0) {
    UseCoin(-num, logType, logParams);
    return;
  }
  const int32_t before = GetCoin();
  if (item) {
    // Purchases are not capped: the player paid for them.
    conList_.push_back(New<CoinSet>(item->GetId(), num));
  } else if (!conList_.empty()) {
    // The cap counts the whole balance, so free medals never lift it above the cap.
    if (COIN_MAX != -1) num = std::min(num, std::max(0, COIN_MAX - GetCoin()));
    // With a cap of 9999 and a balance of 9990, adding 50 gives min(50, 9) = 9. If purchases have
    // lifted the balance to 10500, the room is max(0, -501) = 0 and nothing is added.
    conList_[0]->Num += num;
  }
  if (logType != -1) AddLog(logType, before, GetCoin(), logParams);
}

// The purchased set closest to expiry goes first, ties to the earlier set; a set that never
// expires counts as later than any other, so medals about to lapse are spent before it. Free
// medals go last.
Ptr<CoinSet> CoinManager::ChooseSpendingSet() {
  // The scan starts at 1 to leave out the free medals. With 5, 3 and 3 days left, the first set
  // with 3 is chosen, since only a strictly smaller count replaces the choice.
  Ptr<CoinSet> choice;
  for (size_t i = 1; i < conList_.size(); i++) {
    Ptr<CoinSet> set = conList_[i];
    if (set->Expiration || set->Num <= 0) continue;
    if (!choice) {
      choice = set;
    } else if (set->RemainDays != CoinSet::NEVER_EXPIRES &&
               (choice->RemainDays == CoinSet::NEVER_EXPIRES ||
                set->RemainDays < choice->RemainDays)) {
      choice = set;
    }
  }
  // Set 0 is returned even when it is empty, so the caller has to check its amount.
  if (!choice && !conList_.empty()) choice = conList_[0];
  return choice;
}

void CoinManager::UseCoin(int32_t num, int32_t logType, const Array<int32_t>& logParams) {
  if (num == 0) return;
  if (num < 0) {
    AddCoin(-num, nullptr, logType, logParams);
    return;
  }
  const int32_t before = GetCoin();
  // Each pass empties a set or finishes the request. Spending 50 from purchased sets of 30 and 40,
  // the 30 expiring sooner, takes 30 and then 20, leaving 20 in the second.
  while (num > 0) {
    Ptr<CoinSet> set = ChooseSpendingSet();
    if (!set || set->Num < 1) break;
    const int32_t amount = std::min(set->Num, num);
    set->Num -= amount;
    // Queued per set, not per request, because each record names the order of the set it was taken
    // from.
    QueuePayment(set, amount);
    num -= amount;
  }
  if (logType != -1) AddLog(logType, before, GetCoin(), logParams);
}

void CoinManager::QueuePayment(Ptr<CoinSet> set, int32_t amount) {
  Ptr<BillingItem> item = FindItem(set->ItemId);
  // Sets whose item is unknown or lacks FLAG_CONSUME are spent without a record.
  if (!item || !item->Check(BillingItem::FLAG_CONSUME)) return;
  Ref<PaymentRecord> record =
      New<PaymentRecord>(item->GetProductId(), set->OrderId, amount, PaymentRecord::ACT_NORMAL_USE);
  int64_t now = ClockTime::GetTime();
  // ClockTime can answer -1, in which case the record is stamped from the system clock.
  if (now == -1) now = java::lang::JSystem::CurrentTimeMillis();
  record->SetTimeStamp(now);
  record->SetSendFlags(true);
  record->SetPurchaseToken(String(PURCHASE_TOKEN));
  paymentBuffer_.push_back(record);
}

int32_t CoinManager::GetCoin() {
  int32_t sum = 0;
  for (const Ref<CoinSet>& set : conList_) {
    if (!set->Expiration) sum += set->Num;
  }
  return sum;
}

int32_t CoinManager::GetFreeCoin() { return conList_.empty() ? 0 : conList_[0]->Num; }

int32_t CoinManager::GetPayCoin() {
  int32_t sum = 0;
  // Set 0 is skipped, so this and the free medals add up to GetCoin while set 0 is unexpired.
  for (size_t i = 1; i < conList_.size(); i++) {
    if (!conList_[i]->Expiration) sum += conList_[i]->Num;
  }
  return sum;
}

void CoinManager::UpdateExpiration() {
  if (EXPIRE_DAYS == -1) return;
  for (const Ref<CoinSet>& set : conList_) {
    // Sets already expired, used up or without a positive day count are left alone.
    if (set->Expiration || set->Num <= 0 || set->RemainDays <= 0) continue;
    const int32_t before = GetCoin();
    // Counts calendar days, not 24-hour spans: a purchase at 23:50 is one day old at 00:10. With a
    // lifetime of 30, a set has 1 day left on day 29 and expires on day 30. The min keeps a clock
    // set before the purchase from giving more than the full lifetime.
    const int64_t days =
        (LocalMidnight(ClockTime::GetTime()) - LocalMidnight(set->PurchaseTime)) / MILLIS_PER_DAY;
    set->RemainDays = std::min<int64_t>(EXPIRE_DAYS - days, EXPIRE_DAYS);
    if (set->RemainDays >= 1) continue;
    set->RemainDays = 0;
    set->Expiration = true;
    // GetCoin leaves out the set just flagged, so the difference is exactly what this set lost.
    const int32_t after = GetCoin();
    if (before != after && LogsEachExpiry()) {
      AddLog(MyCoin::LOGTYPE_EXPIRED, before, after, nullptr);
    }
  }
}

void CoinManager::AddLog(int32_t type, int32_t before, int32_t after, const Array<int32_t>& param) {
  Ref<CoinLogRecord> record = New<CoinLogRecord>();
  record->Type = type;
  record->Before = before;
  record->After = after;
  if (!param.IsNull()) {
    // The record takes its own copy, so later writes to the caller's array do not change the
    // history.
    record->Params = param.Clone();
    record->Time = ClockTime::GetTime();
  }
  log_.push_back(record);
}

// Logs the total as a drop from the sum to 0, not as real balances. Expired sets keep their
// amount, so a second call would log the same medals again.
void CoinManager::AddExpiredLog() {
  int32_t sum = 0;
  for (const Ref<CoinSet>& set : conList_) {
    if (set->RemainDays < 1 && set->Expiration && set->Num >= 1) sum += set->Num;
  }
  if (sum > 0) AddLog(MyCoin::LOGTYPE_PAST_EXPIRATION, sum, 0, nullptr);
}

void CoinManager::SendPaymentRecord(bool async) {
  if (paymentBuffer_.empty()) return;
  std::vector<Ref<PaymentRecord>> list;
  // Emptying the buffer before the hook runs means that a record queued during the send waits for
  // the next one.
  list.swap(paymentBuffer_);
  if (!sendPayments_) MissingHook("CoinManager::sendPayments_");
  sendPayments_(PAYMENT_MODE_MEDAL_USE, list, async);
}

}  // namespace marrowtide::system::coin::ui
