// The boot loader's fix-ups: the fixed events re-indexed by id, and the records whose texts the
// game writes itself.

#include <algorithm>

#include "game/boot/boot_form.h"
#include "game/data/fix_event.h"
#include "game/data/information.h"
#include "game/data/medal_item.h"
#include "game/data/prize.h"
#include "game/data/weekly_bonus.h"
#include "game/state/app_data.h"

namespace marrowtide::form {

using main::AppData;

namespace {

// Sets a record's text when the table has that place.
template <typename T>
void SetText(const Array<Ref<T>>& table, int32_t place, String T::*field, const char16_t* text) {
  // A missing table, a table that is too short or an empty place is passed over without an error.
  // Only the upper end is checked, so a caller must pass a place of 0 or more.
  if (table.IsNull() || place >= table.Length() || !table[place]) return;
  (*table[place]).*field = MyFormBase::LT(String::FromUtf16(text));
}

}  // namespace

// Of two events with the same id the later one is kept.
Array<Ref<data::FixEvent>> BootForm::AdjustDataList(Ptr<data::BaseData>,
                                                    const Array<Ref<data::FixEvent>>& list) {
  // Starting at 0 gives a null or empty list an array of one empty place.
  int32_t maxId = 0;
  for (int32_t i = 0; !list.IsNull() && i < list.Length(); ++i) {
    if (list[i]) maxId = std::max(maxId, list[i]->id_);
  }
  Array<Ref<data::FixEvent>> byId(maxId + 1);
  for (int32_t i = 0; !list.IsNull() && i < list.Length(); ++i) {
    // Ids 0, 2 and 2 give three places: place 1 stays null and place 2 holds the second of the two
    // events. Readers must expect null at unused ids; negative ids are dropped.
    if (list[i] && list[i]->id_ >= 0) byId[list[i]->id_] = list[i];
  }
  return byId;
}

// LoadTables calls this once the last record of a table has been read, so these texts replace
// those from the archive.
void BootForm::FixUp(int32_t tableIndex) {
  Ptr<AppData> app = AppData::GetInstance();
  switch (tableIndex) {
    case 18:
      // From here on a place in the list is an event's id, no longer its line in the table. The
      // sample has no part in the result.
      app->eventList_ = AdjustDataList(Samples()[tableIndex], app->eventList_);
      break;
    case 29:
      for (int32_t place = 103; place <= 107; ++place) {
        SetText(app->prizeList_, place, &data::Prize::name_, u"Free対戦<0>勝");
      }
      SetText(app->prizeList_, 108, &data::Prize::name_, u"Free対戦<0>敗");
      break;
    case 32:
      SetText(app->informationList_, 16, &data::Information::text_,
              u"～こよりさんの金言～<br>スタミナは、実際の時間で<br>2分毎に1ずつ回復!<br>"
              u"ゲームをプレイして<br>いない時も回復してるよ。");
      SetText(app->informationList_, 19, &data::Information::text_,
              u"～こよりさんの金言～<br>船団ランクが20を<br>超えると・・・<br>Free対戦が可能に！");
      break;
    case 40:
      SetText(app->medalList_, 4, &data::MedalItem::explain_, u"+10分 船やｷｬﾗの移動の高速化");
      SetText(app->medalList_, 40, &data::MedalItem::explain_,
              u"クエストやFree対戦での戦闘配置を<br>自由に設定できるコマンドが増えます。");
      SetText(app->medalList_, 41, &data::MedalItem::explain_,
              u"Free対戦などの｢声援｣中に<br>CP回復速度を20%アップできます。");
      break;
    case 42:
      SetText(app->weeklyBonusList_, 15, &data::WeeklyBonus::name_,
              u"月火水はFree対戦のｽﾀﾐﾅがお得!");
      SetText(app->weeklyBonusList_, 15, &data::WeeklyBonus::informationText_,
              u"月火水ｲﾍﾞﾝﾄ!<br>Free対戦の<br>ｽﾀﾐﾅがお得!");
      break;
    default:
      break;
  }
}

}  // namespace marrowtide::form
