/*
 * Gates one purchase's unit counter by a time window that starts at the parent's purchase time.
 * Reading and using units both go through GetValidityPeriod, which asks the parent again on each
 * call, so a parent that leaves the purchased state blocks the units without erasing them. The
 * parent is not serialized, so it has to be given at construction, before Deserialize restores the
 * counters.
 */
#include "game/online/billing/consume_info.h"

#include <cstdlib>

#include "game/form/my_form_base.h"
#include "game/online/billing/billing_item.h"
#include "library/io/stream_util.h"
#include "library/lang/language.h"
#include "library/util/clock_time.h"
#include "library/util/string_util.h"

namespace marrowtide::ext::util {

using form::MyFormBase;
using selka::tessel::util::ClockTime;
using selka::tessel::util::Language;
using selka::tessel::util::StreamUtil;
using selka::tessel::util::StringUtil;
using system::billing::ui::BillingItem;

namespace {

constexpr int64_t MILLIS = 1000;
constexpr int64_t SECONDS_PER_DAY = 86'400;
constexpr int64_t SECONDS_PER_HOUR = 3'600;
constexpr int64_t SECONDS_PER_MINUTE = 60;
// Within the last second of the 180 days the count already reads 0.
constexpr int64_t VALIDITY_END_MILLIS = ConsumeInfo::VALIDITY_SECONDS * MILLIS + MILLIS;
constexpr char16_t MEDAL[] = u"medal";

}  // namespace

// The bonus is counted in units and stays outside the maximum: a provision value of 100 with a
// bonus of 25 gives a maximum of 100 and 125 units left.
ConsumeInfo::ConsumeInfo(Ptr<BillingItem> parent, int32_t bonus) : parent_(parent) {
  if (parent_ && parent_->GetProvisionType() == String(MEDAL)) {
    bonusValue_->Set(bonus);
    consumeLifeMax_->Set(parent_->GetProvisionValue());
    consumeLifeNow_->Set(bonus + consumeLifeMax_->Get());
  }
}

int64_t ConsumeInfo::getPurchaseTime() const {
  if (!parent_ || parent_->GetState() != BillingItem::STATE_PURCHASED) return 0;
  Ptr<system::billing::util::Purchase> purchase = parent_->GetPurchase();
  return purchase ? purchase->mPurchaseTime : 0;
}

int64_t ConsumeInfo::GetValidityPeriod() const {
  const int64_t time = getPurchaseTime();
  if (time < 1) return 0;
  // This 1 is no countdown, it just keeps the above-zero tests true; the purchase check before it
  // still applies.
  if (Language::English()) return 1;
  const int64_t elapsed = ClockTime::GetTime() - time;
  if (elapsed < VALIDITY_END_MILLIS) {
    return VALIDITY_SECONDS - elapsed / MILLIS;
  }
  return 0;
}

String ConsumeInfo::GetValidityPeriodStr() const {
  if (Language::English()) return u"";
  const int64_t r = GetValidityPeriod();
  if (r < 1) return MyFormBase::LT(u"有効期間です");
  if (r >= SECONDS_PER_DAY) return MyFormBase::LT(u"有効期間 <0>日", r / SECONDS_PER_DAY + 1);
  const String time = String::FromInt(r / SECONDS_PER_HOUR) + u"\t" +
                      StringUtil::FormatString(r % SECONDS_PER_HOUR / SECONDS_PER_MINUTE, 2, u'0') +
                      u"\t" + StringUtil::FormatString(r % SECONDS_PER_MINUTE, 2, u'0');
  return MyFormBase::LT(u"有効期間 <0>:<1>:<2>", time);
}

int32_t ConsumeInfo::GetConsumeLife() const {
  return IsValidityPeriod() ? consumeLifeNow_->Get() : 0;
}

// With 30 units left and 50 asked, the counter drops to -20, is reset to 0, and 20 is returned.
// Outside the validity all of `sub` comes back and the counter stays untouched.
int32_t ConsumeInfo::SubConsumeLife(int32_t sub) {
  if (GetValidityPeriod() < 1) return sub;
  consumeLifeNow_->Add(-sub);
  if (consumeLifeNow_->Get() > 0) return 0;
  const int32_t left = consumeLifeNow_->Get();
  consumeLifeNow_->Set(0);
  return std::abs(left);
}

void ConsumeInfo::AddConsumeBonus(int32_t value) {
  bonusValue_->Set(value);
  consumeLifeNow_->Add(value);
}

void ConsumeInfo::Serialize(Ptr<java::io::OutputStream> os) {
  StreamUtil::WriteInt(os, consumeLifeNow_->Get());
  StreamUtil::WriteInt(os, consumeLifeMax_->Get());
  StreamUtil::WriteInt(os, bonusValue_->Get());
}

// Has to read in the order Serialize writes: all three are ints, so a swap would mix up the
// counters without an error.
void ConsumeInfo::Deserialize(Ptr<java::io::InputStream> ism) {
  consumeLifeNow_->Set(StreamUtil::ReadInt(ism));
  consumeLifeMax_->Set(StreamUtil::ReadInt(ism));
  bonusValue_->Set(StreamUtil::ReadInt(ism));
}

}  // namespace marrowtide::ext::util
