/*
 * Holds the king's achievements: the condition in script_, the reward in prize_ and the progress
 * flags of the current game. Check tests whether a reward is due, using Reached to compare the
 * player's figures with the target; neither changes a flag. GetName and GetPrizeName build the
 * texts by putting values into translated templates, with tabs between values when a template
 * takes several.
 */
#include "game/data/prize.h"

#include <string_view>

#include "game/data/city.h"
#include "game/data/course_data.h"
#include "game/data/enemy_model.h"
#include "game/data/equip_data.h"
#include "game/data/game_tables.h"
#include "game/data/item_data.h"
#include "game/data/job.h"
#include "game/data/player_facts.h"
#include "game/data/ship_data.h"
#include "game/data/string_array_stream.h"
#include "game/data/treasure.h"
#include "game/ext/lib.h"
#include "library/core/java/io/data_input_stream.h"
#include "library/core/java/io/data_output_stream.h"
#include "library/lang/language.h"
#include "library/util/string_util.h"

namespace marrowtide::data {

using ext::util::Lib;
using selka::tessel::util::Language;
using selka::tessel::util::StringUtil;

namespace {

String Translate(const String& text) { return Language::TranslateText(text, true); }

String Comma(int64_t value) { return GameTables::CommaSeparate(value); }

// How many records of a table pass a test.
template <typename T, typename Test>
int64_t CountOf(const Array<Ref<T>>& table, Test test) {
  int64_t count = 0;
  // A null table counts as zero records, so a target above zero is not reached.
  if (table.IsNull()) return 0;
  for (const Ref<T>& record : table) {
    if (test(Ptr<T>(record))) ++count;
  }
  return count;
}

}  // namespace

const Array<String>& Prize::PRIZE_LIST_J() {
  static const Array<String> list = [] {
    const String medal = Translate(u"メダル");
    const String resources = Translate(u"物資");
    // GetPrizeName indexes this list with prize_[0], so the rows must stand in the order of the
    // PRIZE_ constants. The list is built once, at the first call, and serves Japanese only.
    return Array<String>::Of({
        Translate(u"お金｢<0>G｣"),
        Translate(u"<0>｢<1> <2>個｣"),
        Translate(u"装備｢<0> <1>個｣"),
        medal + Translate(u"｢<0>枚｣"),
        resources + Translate(u"｢<0>個｣"),
        Translate(u"秘宝｢<0>｣"),
    });
  }();
  return list;
}

String Prize::PRIZE_LIST_E(int32_t index) {
  // Unlike the Japanese list, these texts are looked up on each call and so follow the language in
  // use. GetPrizeName uses them for Chinese as well as English.
  switch (index) {
    case PRIZE_MONEY:
      return Translate(u"お金｢<0>G｣");
    case PRIZE_FOOD:
      return Translate(u"<0>｢<1> <2>個｣");
    case PRIZE_EQUIP:
      return Translate(u"装備｢<0> <1>個｣");
    case PRIZE_MEDAL:
      // The count leads and the name comes last, which MedalCountText relies on when it looks at
      // the final letter.
      return String(u"<0> ") + PlayerFacts::GetPointName(1);
    case PRIZE_RESOURCES:
      // The name and the quoted count stand apart, as "Money" and its sum do in their row.
      return PlayerFacts::GetPointName(0) + u" " + Translate(u"｢<0>個｣");
    case PRIZE_TREASURE:
      return Translate(u"秘宝｢<0>｣");
    default:
      return u"";
  }
}

Prize::Prize() = default;

void Prize::DataLoad(Ptr<ext::util::StringArrayStream> sa) {
  id_ = sa->GetInt();
  sortID_ = sa->GetInt();
  take_ = sa->GetByte();
  name_ = sa->GetString();
  script_ = sa->GetIntArray();
  firstFind_ = sa->GetByte();
  prize_ = sa->GetIntArray();
  groupID_ = sa->GetInt();
}

// In these flags 0 means yes: found, reward taken, group open. An achievement starts out hidden
// unless firstFind_ is 0, and NewGame reads that column, so the table must be loaded first.
void Prize::NewGame() {
  new_ = 0;
  find_ = 1;
  isGet_ = 1;
  groupOpen_ = 1;
  if (firstFind_ == 0) {
    find_ = 0;
    groupOpen_ = 0;
  }
  // Group -1 means the record belongs to no group, so nothing has to open it: Check can test it
  // from the start even while find_ is still 1.
  if (groupID_ == -1) groupOpen_ = 0;
}

// Four bytes, which Load must read back in this same order.
void Prize::Save(Ptr<java::io::DataOutputStream> os) {
  os->WriteByte(new_);
  os->WriteByte(find_);
  os->WriteByte(isGet_);
  os->WriteByte(groupOpen_);
}

void Prize::Load(Ptr<java::io::DataInputStream> is) {
  new_ = is->ReadByte();
  find_ = is->ReadByte();
  isGet_ = is->ReadByte();
  groupOpen_ = is->ReadByte();
}

bool Prize::Check() {
  if (isGet_ == 0) return false;
  // Either flag is enough: a record is tested once it is found or its group is open, and is held
  // back only while both are nonzero.
  if (find_ != 0 && groupOpen_ != 0) return false;
  return Reached();
}

bool Prize::Reached() {
  Ptr<PlayerFacts> player = apdat_->GetPlayer();
  const int32_t target = script_[1];
  // Held in 64 bits because the player's money is a 64-bit value; the smaller counts widen without
  // loss.
  int64_t measured = 0;
  switch (script_[0]) {
    case SCR_MONEY:
      measured = player->GetMoney();
      break;
    case SCR_ENEMY_DOWN_NUM:
      measured = player->GetEnemyDownAllNum();
      break;
    case SCR_MONSTER_DOWN:
      // Here script_[1] is the enemy's place in the model list, not an amount; the number to
      // defeat is in script_[2]. With {kind, 7, 50}, model 7 must have been defeated at least 50
      // times.
      return apdat_->enemyModelList_[target]->downNum_ >= script_[2];
    case SCR_MEDAL:
      measured = player->GetResearchPoint(PlayerFacts::POINT_MEDAL);
      break;
    case SCR_RANK:
      measured = player->GetStaminaRank();
      break;
    case SCR_ARRIVE_ISLAND:
      measured = CountOf(apdat_->cityList_,
                         [](Ptr<City> city) { return city->id_ != 0 && city->isArraive_ == 0; });
      break;
    case SCR_WORLD_POW:
      measured = player->GetWorldPow();
      break;
    case SCR_COURSE_CLEAR:
      measured = CountOf(apdat_->courseDataList_, [](Ptr<CourseData> c) { return c->IsClear(); });
      break;
    case SCR_FIND_JOB:
      measured = CountOf(apdat_->jobList_, [](Ptr<Job> job) { return job->find_ == 0; });
      break;
    case SCR_SHIP_IN_BUILD:
      // Nothing is built without a ship.
      measured = player->GetShipInBuildNum();
      if (measured < 0) return false;
      break;
    case SCR_FRIEND:
      measured = player->GetFriendNum();
      break;
    case SCR_JOB_MASTER:
      measured = player->GetJobMasterNum();
      break;
    case SCR_LOGIN:
      measured = player->GetLoginDays();
      break;
    case SCR_NET_BATTLE_WIN:
      measured = player->GetNetBattleTotalWin();
      break;
    case SCR_NET_BATTLE_LOSE:
      measured = player->GetNetBattleTotalLose();
      break;
    case SCR_SELKA_POINT:
      measured = player->GetSelkaPoint();
      break;
    case SCR_MONSTER_BOOK:
      measured =
          CountOf(apdat_->enemyModelList_, [](Ptr<EnemyModel> model) { return model->IsFind(); });
      break;
    case SCR_PIRATE_SHIP:
      measured = CountOf(apdat_->shipList_, [](Ptr<ShipData> ship) { return ship->destroy_ == 0; });
      break;
    default:
      // An unknown condition is never met, so its reward cannot fall due.
      return false;
  }
  // Meeting the target exactly is enough.
  return measured >= target;
}

// The text table knows a name with its placeholders, so a name that takes a value is translated
// before the value goes in; one without is translated where it is drawn.
String Prize::GetName() {
  const int32_t kind = script_[0];
  const auto fill = [this](const String& values) {
    return StringUtil::Replace(Language::TranslateText(name_, false), values);
  };
  switch (kind) {
    case SCR_MONEY:
    case SCR_ENEMY_DOWN_NUM:
    case SCR_WORLD_POW:
      return fill(Comma(script_[1]));
    case SCR_MONSTER_DOWN:
      // Two values go in, split by a tab: the enemy's name and the number to defeat, so the
      // template can place them separately.
      return fill(apdat_->enemyModelList_[script_[1]]->name_ + u"\t" + Comma(script_[2]));
    default:
      // This range takes in the remaining kinds, whose target goes in without thousands
      // separators. A new kind numbered outside it needs its own case if its name has a
      // placeholder.
      if (kind >= SCR_MEDAL && kind <= SCR_PIRATE_SHIP) return fill(String::FromInt(script_[1]));
      return name_;
  }
}

// The number and order of the values must match the placeholders of the same reward in both
// template lists: type, name and count for food, name and count for equipment, a single value for
// the others.
String Prize::PrizeValueText() {
  switch (prize_[0]) {
    case PRIZE_MONEY:
      return Comma(prize_[1]);
    case PRIZE_FOOD: {
      Ptr<ItemData> item = apdat_->itemList_[prize_[1]];
      // prize_[1] is the item's place in the item list and prize_[2] the count.
      return item->GetTypeName() + u"\t" + item->GetName() + u"\t" + String::FromInt(prize_[2]);
    }
    case PRIZE_EQUIP:
      return apdat_->equipList_[prize_[1]]->GetName() + u"\t" + String::FromInt(prize_[2]);
    case PRIZE_MEDAL:
    case PRIZE_RESOURCES:
      return String::FromInt(prize_[1]);
    case PRIZE_TREASURE:
      return apdat_->treasureList_[prize_[1]]->name_;
    default:
      return u"";
  }
}

namespace {

// An English count of medals takes the plural for more than one and the singular for one,
// whichever form the text table gives the medals' name in ("Medals", or "Medal").
String MedalCountText(const String& text, int32_t count) {
  const std::u16string_view view = text.View();
  const bool plural = !view.empty() && view.back() == u's';
  // With "3 Medal" the letter is added and with "1 Medals" it is removed. A count of 0 or less
  // leaves the text as it came.
  if (count > 1 && !plural) return text + u"s";
  if (count == 1 && plural) return String::FromUtf16(view.substr(0, view.size() - 1));
  return text;
}

}  // namespace

String Prize::GetPrizeName(bool get) {
  const String value = PrizeValueText();
  const String suffix = get ? String(u"をもらった") : String(u"が貰える");
  if (Language::Japanese()) return StringUtil::Replace(PRIZE_LIST_J()[prize_[0]], value) + suffix;
  String text = StringUtil::Replace(PRIZE_LIST_E(prize_[0]), value);
  // This has to happen before the suffix is joined on, while the medals' name still ends the text.
  if (prize_[0] == PRIZE_MEDAL && apdat_->isEN()) text = MedalCountText(text, prize_[1]);
  // Chinese puts the verb phrase before the reward, whereas the other languages put it after.
  if (apdat_->isSC() || apdat_->isTC()) return Translate(suffix) + u" " + text;
  return text + u" " + Translate(suffix);
}

}  // namespace marrowtide::data
