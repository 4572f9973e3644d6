/*
 * Fills a quest course from the master-data stream, carries its progress through saves, and works
 * out its cost, lock, chest rewards and nightmare state on demand. DataLoad sets the fixed fields,
 * then NewGame or Load sets the progress. NewGame must come after DataLoad, because it copies
 * defHide_. Answers that depend on the player or on other tables go through apdat_ at each call,
 * so a course caches none of them.
 */
#include "game/data/course_data.h"

#include "game/data/enemy_group.h"
#include "game/data/game_tables.h"
#include "game/data/search_event.h"
#include "game/data/string_array_stream.h"
#include "game/data/wharf_area.h"
#include "game/ext/lib.h"
#include "game/ids/fleet_rank.h"
#include "game/ids/resource_ids.h"
#include "game/ids/save_ids.h"
#include "library/core/java/io/data_input_stream.h"
#include "library/core/java/io/data_output_stream.h"
#include "library/io/property.h"
#include "library/io/resource_manager.h"
#include "library/util/string_util.h"

namespace marrowtide::data {

using ext::util::Lib;

// Copies the constant table once, on the first call; later calls return that same object.
const Array<Array<int32_t>>& CourseData::RANK_LIST() {
  static const Array<Array<int32_t>> list = [] {
    Array<Array<int32_t>> groups(main::CourseRanks::GROUPS);
    for (int32_t g = 0; g < main::CourseRanks::GROUPS; ++g) {
      groups[g] = Array<int32_t>(main::CourseRanks::STEPS);
      for (int32_t s = 0; s < main::CourseRanks::STEPS; ++s)
        groups[g][s] = main::CourseRanks::LEVELS[g][s];
    }
    return groups;
  }();
  return list;
}

const Array<int32_t>& CourseData::EGG_RANK_LIST() {
  static const Array<int32_t> list = Array<int32_t>::Of({0, 0, 1, 2, 3, 4, 4});
  return list;
}

CourseData::CourseData() : questScore_(New<ext::util::ExInt>()) {}

// The reads follow the column order of the table, so moving one shifts every value after it.
void CourseData::DataLoad(Ptr<ext::util::StringArrayStream> sa) {
  id_ = sa->GetInt();
  name_ = sa->GetString();
  explain_ = sa->GetString();
  type_ = sa->GetInt();
  lv_ = sa->GetInt();
  infinity_ = sa->GetByte();
  defHide_ = sa->GetByte();
  imgID_ = sa->GetInt();
  costRank_ = sa->GetInt();
  costType_ = sa->GetInt();
  costValue_ = sa->GetInt();
  length_ = sa->GetInt();
  surpriseEnemy_ = sa->GetInt();
  eventNum_ = sa->GetIntArray();
  eventInterval_ = sa->GetIntArray();
  fixEvent_ = sa->GetDoubleArray();
  randomEvent_ = sa->GetDoubleArray();
  battleGroupID_ = sa->GetInt();
  getCasket_ = sa->GetDoubleArray();
}

void CourseData::NewGame() {
  clearNum_ = 0;
  new_ = 0;
  hide_ = defHide_;
  questScore_->Set(0);
}

void CourseData::Save(Ptr<java::io::DataOutputStream> os) {
  os->WriteByte(hide_);
  os->WriteInt(clearNum_);
  os->WriteByte(new_);
  os->WriteInt(questScore_->Get());
}

// Must read the fields in the order Save writes them, since the record carries no field marks.
void CourseData::Load(Ptr<java::io::DataInputStream> is) {
  hide_ = is->ReadByte();
  clearNum_ = is->ReadInt();
  new_ = is->ReadByte();
  questScore_->Set(is->ReadInt());
}

int32_t CourseData::GetCost() {
  // A resource cost is taken as it stands; every other cost type goes through the player, who may
  // turn the same costValue_ into a different stamina cost.
  if (costType_ == COST_TYPE_RESOURCES) return costValue_;
  return apdat_->GetPlayer()->GetSubQuestStamina(costValue_);
}

bool CourseData::IsRankLock() {
  if (costRank_ < 1) return false;
  return apdat_->GetPlayer()->GetStaminaRank() < costRank_;
}

// Needs the areaIndex_ set by the loader; its initial -1 names no area.
Ptr<WharfArea> CourseData::GetArea() { return apdat_->wharfAreaList_[areaIndex_]; }

int32_t CourseData::ChoiceEnemyGroupIndex() {
  return apdat_->GetPlayer()->GetChoiceEnemyGroup(battleGroupID_)->id_;
}

// Rejection sampling: a row is picked evenly, then kept with a chance set by its weight, otherwise
// both draws are repeated. With r from 0 to 100, a row of weight 100 always passes and one of
// weight 49 passes 50 times in 101, so the first comes up about twice as often.
Array<int32_t> CourseData::GetInfo(const Array<Array<int32_t>>& info) {
  if (info.IsNull() || info.Length() == 0) return nullptr;
  Array<int32_t> row;
  while (true) {
    row = info[Lib::Random(info.Length())];
    const int32_t r = Lib::Random(CHEST_WEIGHT_DRAW);
    if (r <= row[0]) break;
  }
  switch (row[1]) {
    case GET_EVENT_POINT: {
      const int32_t amount = Lib::GetRand(row[3], row[4]);
      return Array<int32_t>::Of({GET_EVENT_POINT, row[2], amount});
    }
    case GET_EVENT_EQUIP:
      return Array<int32_t>::Of({GET_EVENT_EQUIP, row[2]});
    case GET_EVENT_ITEM: {
      // A short item row has no bounds, so its descriptor carries no count and readers must check
      // the length. A row [50, 2, 17, 1, 3] gives {2, 17, n}, with n drawn between 1 and 3.
      if (row.Length() < 5) return Array<int32_t>::Of({GET_EVENT_ITEM, row[2]});
      const int32_t count = Lib::GetRand(row[3], row[4]);
      return Array<int32_t>::Of({GET_EVENT_ITEM, row[2], count});
    }
    case GET_EVENT_SHIP_IN_CHIP:
      return Array<int32_t>::Of({GET_EVENT_SHIP_IN_CHIP, row[2]});
    case GET_EVENT_MONEY: {
      // Money has no id, so its bounds sit one cell earlier than those of points and items.
      const int32_t amount = Lib::GetRand(row[2], row[3]);
      return Array<int32_t>::Of({GET_EVENT_MONEY, amount});
    }
    default:
      return nullptr;
  }
}

int32_t CourseData::GetRank(int32_t lv) { return main::CourseRanks::Of(lv); }

int32_t CourseData::GetEggRank(int32_t lv) {
  const Array<int32_t>& ranks = EGG_RANK_LIST();
  // Dividing by 10 drops the step within the group: rank 32 is group 3, which gives egg rank 2. A
  // group outside the list takes the last entry.
  const int32_t group = GetRank(lv) / 10;
  return Lib::CheckLength(ranks, group) ? ranks[group] : ranks[ranks.Length() - 1];
}

bool CourseData::IsNightmare() {
  if (infinity_ == 1 && IsClear()) return false;
  if (apdat_->GetPlayer()->GetNightmareCount(lv_) < 1) return false;
  const int32_t starts = apdat_->save_->ints[main::SaveIds::SAVEI_QUEST_START_COUNT];
  // One course id in four matches, and the match moves on with each quest start: after 10 starts
  // the remainder is 2, so courses 2, 6 and 10 qualify.
  if (IntRem(id_, 4) == IntRem(starts, 4)) return true;
  if (type_ != TYPE_NIGHTMARE_BOSS || fixEvent_.IsNull()) return false;
  // A boss that has not been fought yet and fights only once makes the course a nightmare.
  for (int32_t i = fixEvent_.Length() - 1; i >= 0; --i) {
    Ptr<SearchEvent> event = apdat_->searchEventList_[fixEvent_[i][1]];
    if (event->exeNum_ != 0 || event->oneLimit_ != 0 || event->script_.IsNull()) continue;
    for (const Array<int32_t>& command : event->script_) {
      if (command[0] == SearchEvent::SCR_SPECIFY_BATTLE) return true;
    }
  }
  return false;
}

Ref<selka::tessel::ui::ResourceManager> CourseData::LoadResource() {
  using selka::tessel::util::StringUtil;
  const String images =
      String(u"img") + StringUtil::FormatString(imgID_, 2, u'0') + String(u".inf");
  // The constructor only receives the names of the sets; the background is read by the Load call
  // below.
  Ref<selka::tessel::ui::ResourceManager> res =
      New<selka::tessel::ui::ResourceManager>(images, String(u"seb.inf"));
  res->Load(main::SaveIds::RS_RESOURCE, main::ResourceIds::RSRES_SEARCH_BACK, RESOURCE_MODE);
  return res;
}

}  // namespace marrowtide::data
