/*
 * Carries a treasure through its levels: DataLoad builds the level table, and lv_ picks the row
 * that the other methods read through GetInfo. GetGetEvent hands out the current level and clears
 * isGet_, while StartLvUp turns a fully paid cost into a countdown in seconds. Paying into
 * subCost_, counting lvupTime_ down and raising lv_ happen outside these methods. Save and Load
 * carry only the progress, since the table comes from the game data.
 */
#include "game/data/treasure.h"

#include "game/data/game_tables.h"
#include "game/data/player_facts.h"
#include "game/data/record_hooks.h"
#include "game/data/ship_in_chip_model.h"
#include "game/data/string_array_stream.h"
#include "library/app/form/form_base.h"
#include "library/core/java/io/data_input_stream.h"
#include "library/core/java/io/data_output_stream.h"
#include "library/core/java/util/vector.h"

namespace marrowtide::data {

namespace {

// The talk window of a treasure has no speaker of its own.
constexpr int32_t TALK_NO_CHARACTER = -99;
constexpr int32_t TALK_NO_SPEAKER = -1;

}  // namespace

// One two-element array, created on the first call and returned by every later one.
const Array<int32_t>& Treasure::drawCost_tmp() {
  static const Array<int32_t> box(2);
  return box;
}

Treasure::Treasure() = default;

void Treasure::DataLoad(Ptr<ext::util::StringArrayStream> sa) {
  id_ = sa->GetInt();
  sortID_ = sa->GetInt();
  name_ = sa->GetString();
  iconU_ = sa->GetInt();
  iconV_ = sa->GetInt();
  // The level count comes first and sets how many groups of six fields are read after it.
  const int32_t levels = sa->GetInt();
  info_ = Array<Ref<TreasureInfo>>(levels);
  for (Ref<TreasureInfo>& level : info_) {
    level = New<TreasureInfo>();
    level->getInfo_ = sa->GetIntArray();
    level->script_ = sa->GetDoubleArray();
    level->clearPoint_ = sa->GetInt();
    level->lvupTime_ = sa->GetInt();
    level->costInfo_ = sa->GetIntArray();
    level->explain_ = sa->GetString();
  }
}

void Treasure::NewGame() {
  // The flags find_, isGet_ and lvupStart_ are inverted: 1 means not found, not obtained and not
  // running.
  lv_ = 0;
  subCost_ = 0;
  new_ = 0;
  find_ = 1;
  isGet_ = 1;
  lvupStart_ = 1;
  lvupTime_ = 0;
}

void Treasure::Save(Ptr<java::io::DataOutputStream> os) {
  os->WriteByte(new_);
  os->WriteByte(find_);
  os->WriteByte(isGet_);
  os->WriteInt(lv_);
  os->WriteInt(subCost_);
  os->WriteByte(lvupStart_);
  os->WriteInt(lvupTime_);
}

void Treasure::Load(Ptr<java::io::DataInputStream> is) {
  // The stream has no field tags, so order and widths must match Save or every later value shifts.
  new_ = is->ReadByte();
  find_ = is->ReadByte();
  isGet_ = is->ReadByte();
  lv_ = is->ReadInt();
  subCost_ = is->ReadInt();
  lvupStart_ = is->ReadByte();
  lvupTime_ = is->ReadInt();
}

Ptr<Treasure::TreasureInfo> Treasure::GetInfo() {
  // The corrected level is written back: lv_ 5 with three levels becomes 2.
  if (lv_ > info_.Length() - 1) lv_ = info_.Length() - 1;
  return info_[lv_];
}

// Standing on the last level is not enough; its reward must have been obtained too.
bool Treasure::IsLvMax() { return isGet_ == 0 && lv_ >= info_.Length() - 1; }

int64_t Treasure::GetCostMax() {
  const Array<int32_t>& cost = GetInfo()->costInfo_;
  int64_t amount = 0;
  switch (cost[0]) {
    case COST_TYPE_MONEY:
    case COST_TYPE_RESOURCES:
    case COST_TYPE_MEDAL:
      amount = cost[1];
      break;
    case COST_TYPE_FOOD:
      // Food rows hold the item at index 1, so the count sits at index 2.
      amount = cost[2];
      break;
    default:
      break;
  }
  // A money cost [0, 500] with 200 already paid leaves 300.
  return amount - subCost_;
}

bool Treasure::StartLvUp() {
  // Zero or a negative rest, after overpaying, lets the level-up start.
  if (GetCostMax() >= 1) return false;
  lvupStart_ = 0;
  lvupTime_ = GetInfo()->lvupTime_ * SECONDS_PER_MINUTE;
  return true;
}

Ref<java::util::Vector<selka::tessel::form::FormBase>> Treasure::GetGetEvent() {
  Ref<java::util::Vector<selka::tessel::form::FormBase>> screens =
      New<java::util::Vector<selka::tessel::form::FormBase>>();
  Ptr<TreasureInfo> level = GetInfo();
  const RecordHooks& makers = RecordHooks::Get();
  if (!level->script_.IsNull()) {
    for (const Array<int32_t>& row : level->script_) {
      // Rows run in script order, which is also the order of the returned screens.
      if (row[0] == SCR_TALK) {
        screens->AddElement(RecordHooks::Call(makers.talk, "RecordHooks::talk", row[1],
                                              TALK_NO_CHARACTER, TALK_NO_SPEAKER));
      } else if (row[0] == SCR_GET_EVENT) {
        switch (level->getInfo_[0]) {
          case GET_TYPE_NONE:
            break;
          case GET_TYPE_BASE_SIZE_UP:
            // This reward and the rebuild below add no screen; they only raise a reserve on the
            // player.
            apdat_->GetPlayer()->AddBaseSizeUpReserve();
            break;
          case GET_TYPE_REBUILD:
            apdat_->GetPlayer()->AddShipExtensionReserve();
            break;
          default:
            screens->AddElement(RecordHooks::Call(makers.treasurePrize,
                                                  "RecordHooks::treasurePrize", Ptr<Treasure>(this),
                                                  level->getInfo_));
            break;
        }
      }
    }
  }
  // Runs even for a level without a script, which is then marked obtained with no screens.
  find_ = 0;
  isGet_ = 0;
  return screens;
}

String Treasure::GetReplaceParam() {
  const Array<int32_t>& reward = GetInfo()->getInfo_;
  switch (reward[0]) {
    case GET_TYPE_CHIP:
      // A tab separates the name from the count, giving the notice two values; kinds with nothing
      // to insert return an empty text.
      return apdat_->shipInChipModel_[reward[1]]->name_ + u"\t" + String::FromInt(reward[2]);
    case GET_TYPE_STAMINA:
    case GET_TYPE_RESOURCES:
      return String::FromInt(reward[1]);
    case GET_TYPE_ALL_STATE:
      return GameTables::PARAM_LIST()[reward[1]] + u"\t" + String::FromInt(reward[2]);
    default:
      return u"";
  }
}

}  // namespace marrowtide::data
