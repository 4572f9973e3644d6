/*
 * Runs defeat campaigns: the table row gives targets, prize and start pattern, and a campaign is
 * on when a matching start day lies within its length before the date. GetStartTime turns the row
 * into a pattern, GetEndTime walks back through the days with it, and IsActive and the remaining
 * time rest on that result. Progress is summed from the target models' own defeat counts, while
 * get_ and clearPopup_ remember whether the prize is still open and the popup still due.
 * GetStartTime and GetTargetModel hand out shared buffers that their next call overwrites.
 */
#include "game/data/campaign.h"

#include <algorithm>

#include "game/data/enemy_model.h"
#include "game/data/equip_data.h"
#include "game/data/game_tables.h"
#include "game/data/item_data.h"
#include "game/data/string_array_stream.h"
#include "game/ext/lib.h"
#include "library/core/java/io/data_input_stream.h"
#include "library/core/java/io/data_output_stream.h"
#include "library/core/java/util/calendar.h"
#include "library/lang/language.h"

namespace marrowtide::data {

using ext::util::Lib;
using java::util::JCalendar;
using selka::tessel::util::Language;

namespace {

// The player's clock and the results here count seconds, the calendar milliseconds.
constexpr int64_t MILLIS_PER_SECOND = 1000;

// The year, month, day and weekday of a calendar.
struct Day {
  int32_t year, month, date, week;
};

Day Read(Ptr<JCalendar> cal) {
  return {cal->Get(JCalendar::YEAR), cal->Get(JCalendar::MONTH), cal->Get(JCalendar::DATE),
          cal->Get(JCalendar::DAY_OF_WEEK)};
}

// Midnight at the start of a day; a day below 1 rolls back into earlier months.
void SetMidnight(Ptr<JCalendar> cal, int32_t year, int32_t month, int32_t date) {
  cal->Set(year, month, date, 0, 0, 0);
  // The six-field Set leaves the milliseconds as they were, so they need clearing separately for
  // an exact midnight.
  cal->Set(JCalendar::MILLISECOND, 0);
}

// A pattern field of -1 accepts every value.
bool Matches(int32_t pattern, int32_t value) { return pattern == -1 || pattern == value; }

}  // namespace

Campaign::Campaign() : num_(New<ext::util::ExInt>()) {}

void Campaign::DataLoad(Ptr<ext::util::StringArrayStream> sa) {
  id_ = sa->GetInt();
  name_ = sa->GetString();
  sortID_ = sa->GetInt();
  startYear_ = sa->GetInt();
  startMonth_ = sa->GetInt();
  // The first entry is the kind of pattern, the second its day, last digit or weekday.
  startDay_ = sa->GetIntArray();
  periodOfTime_ = sa->GetInt();
  // The first entry is the prize kind. The second is a table place, or the amount for medals;
  // equipment and items have their count in the third.
  bonus_ = sa->GetIntArray();
  target1_ = sa->GetInt();
  target2_ = sa->GetInt();
  targetNum_ = sa->GetInt();
}

void Campaign::NewGame() {
  new_ = 0;
  num_->Set(0);
  get_ = 1;
  clearPopup_ = 1;
}

void Campaign::Save(Ptr<java::io::DataOutputStream> os) {
  os->WriteByte(new_);
  os->WriteInt(num_->Get());
  os->WriteByte(get_);
  os->WriteByte(clearPopup_);
}

// The order and widths must mirror Save, or whatever follows in the stream is read from the wrong
// byte.
void Campaign::Load(Ptr<java::io::DataInputStream> is) {
  new_ = is->ReadByte();
  num_->Set(is->ReadInt());
  get_ = is->ReadByte();
  clearPopup_ = is->ReadByte();
}

Ptr<EnemyModel> Campaign::Target(int32_t index) {
  if (!Lib::CheckLength(apdat_->enemyModelList_, index)) return nullptr;
  return apdat_->enemyModelList_[index];
}

int32_t Campaign::GetTotalNum() {
  int32_t total = 0;
  for (int32_t target : {target1_, target2_}) {
    if (Ptr<EnemyModel> model = Target(target)) total += model->downNum_;
  }
  return total;
}

void Campaign::AddNum(int32_t add) {
  num_->Add(add);
  // Once the total reaches the target, the counter is pinned to it: with a target of 50 and a
  // total of 52 it becomes 50. After the prize is received this branch is skipped and the counter
  // is only kept from going below 0.
  if (get_ != 0 && GetTotalNum() >= targetNum_) {
    if (clearPopup_ == 1) {
      // Cleared with the first announcement and saved, so further defeats do not repeat the popup.
      clearPopup_ = 0;
      apdat_->AddPopup(Language::TranslateText(u"達成した討伐ﾐｯｼｮﾝがあります", true));
    }
    num_->Set(targetNum_);
  } else if (num_->Get() < 0) {
    num_->Set(0);
  }
}

int32_t Campaign::IsGetState() {
  // Tested first, because the total still meets the target after the prize was taken.
  if (get_ == 0) return STATE_RECEIVED;
  return GetTotalNum() < targetNum_ ? STATE_RUNNING : STATE_REACHED;
}

bool Campaign::IsTargetModel(Ptr<EnemyModel> model) {
  if (!model) return false;
  for (int32_t target : {target1_, target2_}) {
    Ptr<EnemyModel> t = Target(target);
    // Compares ids, so another object for the same monster matches too.
    if (t && t->id_ == model->id_) return true;
  }
  return false;
}

Array<Ref<EnemyModel>> Campaign::GetTargetModel() {
  getTargetModelTmp_[0] = Target(target1_);
  getTargetModelTmp_[1] = Target(target2_);
  return getTargetModelTmp_;
}

// The names are translated here: the joined text matches no row of the translation table, so the
// drawing that translates a whole text cannot translate them.
String Campaign::GetPrizeName() {
  const bool japanese = Language::Japanese();
  auto translate = [](const String& text) { return Language::TranslateText(text, true); };
  switch (bonus_[0]) {
    case BONUS_MONSTER:
      return translate(apdat_->enemyModelList_[bonus_[1]]->name_);
    case BONUS_MEDAL:
      return PlayerFacts::GetPointName(1) + u" " + String::FromInt(bonus_[1]) + translate(u"枚");
    case BONUS_EQUIP: {
      const String name = apdat_->equipList_[bonus_[1]]->GetName();
      const String count = String::FromInt(bonus_[2]);
      if (japanese) return String(u"装備 ") + name + u" " + count + u"個";
      return translate(name) + u" x" + count + u" [" + translate(u"装備 ") + u"]";
    }
    case BONUS_ITEM: {
      Ptr<ItemData> item = apdat_->itemList_[bonus_[1]];
      const String count = String::FromInt(bonus_[2]);
      if (japanese) return item->GetTypeName() + u" " + item->GetName() + u" " + count + u"個";
      return translate(item->GetName()) + u" x" + count + u" [" + item->GetTypeName() + u"]";
    }
    default:
      return u"";
  }
}

Array<int32_t> Campaign::GetStartTime(int32_t year, int32_t month, int32_t date, int32_t week) {
  Array<int32_t>& t = getStartTimeTmp_;
  t[YEAR] = startYear_ == -1 ? year : startYear_;
  // The table counts months from 1, the calendar from 0: 3 for March becomes 2.
  t[MONTH] = startMonth_ == -1 ? month : startMonth_ - 1;
  t[DATE] = -1;
  t[WEEK] = -1;
  t[END_DAY] = -1;
  switch (startDay_[0]) {
    case TIME_DAY:
      t[DATE] = startDay_[1];
      break;
    case TIME_END_DAY:
      // Compared with the last digit of the date, so 5 starts a campaign on the 5th, 15th and
      // 25th.
      t[END_DAY] = startDay_[1];
      break;
    case TIME_WEEK:
      // The table counts weekdays from 0 for Sunday, the calendar from 1.
      t[WEEK] = startDay_[1] + 1;
      break;
    default:
      // Any other kind takes the fields of the date itself, so the day always matches on the first
      // step of the search.
      t[DATE] = date;
      t[WEEK] = week;
      t[END_DAY] = date % 10;
      break;
  }
  return t;
}

int64_t Campaign::GetEndTime(int32_t year, int32_t month, int32_t date, int32_t week) {
  // The walk below changes the pattern, so it works on a copy of the shared buffer.
  const Array<int32_t> pattern = GetStartTime(year, month, date, week).Clone();
  Ref<JCalendar> cal = JCalendar::GetInstance();
  int32_t previousYear = year;
  int32_t previousMonth = month;
  for (int32_t i = 0; i < periodOfTime_; ++i) {
    // Counted from the original date each time; on the 1st, a step of 1 gives day 0, which the
    // calendar turns into the last day of the month before.
    SetMidnight(cal, year, month, date - i);
    const Day day = Read(cal);
    // A pattern whose year or month comes from the date follows the walk back into earlier
    // months and years; a fixed one stays where the table put it.
    if (day.year != previousYear && startYear_ == -1) pattern[YEAR] -= 1;
    // Adding 11 modulo 12 steps back one month without going negative: January, 0, becomes 11,
    // December.
    if (day.month != previousMonth && startMonth_ == -1)
      pattern[MONTH] = (pattern[MONTH] + 11) % 12;
    previousYear = day.year;
    previousMonth = day.month;
    if (day.year != pattern[YEAR] || day.month != pattern[MONTH]) continue;
    if (!Matches(pattern[DATE], day.date) || !Matches(pattern[WEEK], day.week) ||
        !Matches(pattern[END_DAY], day.date % 10)) {
      continue;
    }
    // A start on the 10th with a length of 3 covers the 10th to the 12th and ends at midnight
    // opening the 13th.
    SetMidnight(cal, day.year, day.month, day.date + periodOfTime_);
    return cal->GetTimeInMillis() / MILLIS_PER_SECOND;
  }
  return -1;
}

int64_t Campaign::_getStartDateSec(int32_t year, int32_t month, int32_t date, int32_t week) {
  const int64_t end = GetEndTime(year, month, date, week);
  // Must come before the clamp, which would turn the -1 for no campaign into 0 seconds left.
  if (end == -1) return -1;
  return std::max<int64_t>(0, end - apdat_->GetPlayer()->GetTime());
}

int64_t Campaign::GetStartDateSec() {
  Ref<JCalendar> cal = apdat_->GetCalendar(apdat_->GetPlayer()->GetTime() * MILLIS_PER_SECOND);
  const Day day = Read(cal);
  return _getStartDateSec(day.year, day.month, day.date, day.week);
}

bool Campaign::IsActive(int32_t year, int32_t month, int32_t date, int32_t week) {
  if (GetEndTime(year, month, date, week) != -1) return true;
  // Asking about a day without a campaign clears the previous round, so a recurring campaign
  // offers its prize and popup again.
  num_->Set(0);
  get_ = 1;
  clearPopup_ = 1;
  return false;
}

}  // namespace marrowtide::data
