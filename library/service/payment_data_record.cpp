/*
 * Keeps the data of one purchase, turns its time into text and moves the record to and from a
 * stream. Serialize and Deserialize form a pair that must handle the same fields in the same
 * order. The time is held in milliseconds, and values below 1 mean that none is set.
 */
#include "library/service/payment_data_record.h"

#include "library/core/java/util/calendar.h"
#include "library/io/stream_util.h"

namespace selka::tessel::system::payment {

using java::util::JCalendar;
using util::StreamUtil;

namespace {

String TwoDigits(int32_t value) {
  return value < 10 ? u"0" + String::FromInt(value) : String::FromInt(value);
}

}  // namespace

PaymentDataRecord::PaymentDataRecord() : productId_(u""), orderId_(u"") {}

PaymentDataRecord::PaymentDataRecord(const String& productId, const String& orderId, int32_t amount,
                                     int32_t actCode)
    : productId_(productId), orderId_(orderId), amount_(amount), actCode_(actCode) {}

String PaymentDataRecord::GetTimeStamp(bool dayling) const {
  // Without this test an unset time would be shown as a date at the start of the calendar's epoch.
  if (timestamp_ < 1) return u"";
  Ref<JCalendar> calendar = JCalendar::GetInstance();
  calendar->SetTimeInMillis(timestamp_);
  String date = String::FromInt(calendar->Get(JCalendar::YEAR)) + u"-" +
                TwoDigits(calendar->Get(JCalendar::MONTH) + 1) + u"-" +
                TwoDigits(calendar->Get(JCalendar::DATE));
  if (dayling) return date;
  return date + u" " + TwoDigits(calendar->Get(JCalendar::HOUR_OF_DAY)) + u":" +
         TwoDigits(calendar->Get(JCalendar::MINUTE)) + u":" +
         TwoDigits(calendar->Get(JCalendar::SECOND));
}

String PaymentDataRecord::ToString() const {
  return productId_ + u"[" + String::FromInt(timestamp_) + u"]\n" + orderId_;
}

// Writes neither field tags nor a version, so a field added, removed or moved here changes how
// everything after it is read.
void PaymentDataRecord::Serialize(Ptr<java::io::OutputStream> stream) {
  StreamUtil::WriteString(stream, productId_);
  StreamUtil::WriteString(stream, orderId_);
  StreamUtil::WriteString(stream, purchaseToken_);
  StreamUtil::WriteLong(stream, timestamp_);
  StreamUtil::WriteBoolean(stream, send_);
  StreamUtil::WriteInt(stream, amount_);
  StreamUtil::WriteInt(stream, actCode_);
}

// Fields are assigned one at a time, so a read that throws midway leaves the earlier ones new and
// the later ones as they were.
void PaymentDataRecord::Deserialize(Ptr<java::io::InputStream> stream) {
  productId_ = StreamUtil::ReadString(stream);
  orderId_ = StreamUtil::ReadString(stream);
  purchaseToken_ = StreamUtil::ReadString(stream);
  timestamp_ = StreamUtil::ReadLong(stream);
  send_ = StreamUtil::ReadBoolean(stream);
  amount_ = StreamUtil::ReadInt(stream);
  actCode_ = StreamUtil::ReadInt(stream);
}

}  // namespace selka::tessel::system::payment
