/*
 * Keeps the state of one store order together with the second at which it last entered each state.
 * ChangeState is the one method that moves the state; it also counts the revision and raises the
 * send mark when a stamp really changes. The text methods format those stamps through the calendar
 * helpers, and Serialize and Deserialize carry the entry through a stream in one fixed field
 * order.
 */
#include "game/online/billing/purchase_record.h"

#include "game/online/billing/purchase.h"
#include "library/core/java/util/calendar.h"
#include "library/io/stream_util.h"
#include "library/util/clock_time.h"
#include "library/util/string_util.h"

namespace marrowtide::system::billing::ui {

using java::util::JCalendar;
using selka::tessel::util::ClockTime;
using selka::tessel::util::StreamUtil;
using selka::tessel::util::StringUtil;

namespace {

constexpr int32_t UNSET = -1;
constexpr int64_t MILLIS = 1000;

String Two(int32_t value) { return StringUtil::FormatString(value, 2, u'0'); }

Ref<JCalendar> LocalTime(int32_t seconds) {
  Ref<JCalendar> calendar = JCalendar::GetInstance();
  // Widened before multiplying: 1700000000 seconds times 1000 does not fit in 32 bits.
  calendar->SetTimeInMillis(int64_t{seconds} * MILLIS);
  return calendar;
}

String DatePart(Ptr<JCalendar> c) {
  // The calendar counts months from 0, so January needs the added 1 to print as 01.
  return String::FromInt(c->Get(JCalendar::YEAR)) + u"-" + Two(c->Get(JCalendar::MONTH) + 1) +
         u"-" + Two(c->Get(JCalendar::DATE));
}

}  // namespace

PurchaseRecord::PurchaseRecord(const String& productId, const String& orderId)
    : productId_(productId), orderId_(orderId) {
  for (int32_t i = 0; i < STATES; ++i) timestamp_[i] = UNSET;
}

void PurchaseRecord::ChangeState(int32_t state, Ptr<util::Purchase> purchase) {
  // Setting the current state again changes nothing, not even the revision.
  if (state == state_) return;
  int64_t time = ClockTime::GetTime();
  if (state == PURCHASE && purchase) time = purchase->mPurchaseTime;
  state_ = state;
  revision_++;
  // A state without a stamp slot, such as NONE, is still stored and counted, but has no time to
  // record and raises no send mark.
  if (state < 0 || state >= STATES) return;
  const int32_t seconds = static_cast<int32_t>(time / MILLIS);
  // Going from PURCHASE to CONSUME and back with the same purchase gives the same purchase second,
  // so the return is not marked. 1500999 ms is kept as second 1500.
  if (timestamp_[state] != seconds) {
    send_ = true;
    timestamp_[state] = seconds;
  }
}

String PurchaseRecord::GetTimeStamp(int32_t state) const {
  // Covers UNSET as well as a zero stamp. The state must be 0 to 2, since it is used directly as
  // an index.
  if (timestamp_[state] < 1) return u"";
  Ref<JCalendar> c = LocalTime(timestamp_[state]);
  return DatePart(c) + u" " + Two(c->Get(JCalendar::HOUR_OF_DAY)) + u":" +
         Two(c->Get(JCalendar::MINUTE)) + u":" + Two(c->Get(JCalendar::SECOND));
}

String PurchaseRecord::GetTimeStampNengappi(int32_t state) const {
  if (timestamp_[state] < 1) return u"";
  return DatePart(LocalTime(timestamp_[state]));
}

String PurchaseRecord::ToString() const {
  return productId_ + u" (" + String::FromInt(state_) + u") [" + GetTimeStamp(PURCHASE) + u"][" +
         GetTimeStamp(CONSUME) + u"][" + GetTimeStamp(PROVISION) + u"]\n" + orderId_;
}

// The order and widths here are the stored format, and Deserialize must mirror them. The number of
// stamps is STATES, so changing that constant changes the layout. The revision is not stored.
void PurchaseRecord::Serialize(Ptr<java::io::OutputStream> os) {
  StreamUtil::WriteString(os, productId_);
  StreamUtil::WriteString(os, orderId_);
  for (int32_t i = 0; i < STATES; ++i) StreamUtil::WriteInt(os, timestamp_[i]);
  StreamUtil::WriteByte(os, state_);
  StreamUtil::WriteBoolean(os, send_);
}

void PurchaseRecord::Deserialize(Ptr<java::io::InputStream> stream) {
  productId_ = StreamUtil::ReadString(stream);
  orderId_ = StreamUtil::ReadString(stream);
  for (int32_t i = 0; i < STATES; ++i) timestamp_[i] = StreamUtil::ReadInt(stream);
  state_ = StreamUtil::ReadByte(stream);
  send_ = StreamUtil::ReadBoolean(stream);
}

}  // namespace marrowtide::system::billing::ui
