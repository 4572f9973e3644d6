// What a fallen enemy leaves: its count in the records, its drop and the experience it gives.

#include <algorithm>

#include "game/data/course_data.h"
#include "game/data/enemy_model.h"
#include "game/data/item_element.h"
#include "game/data/job.h"
#include "game/ext/cache_array.h"
#include "game/ext/lib.h"
#include "game/ids/fleet_rank.h"
#include "game/model/actors/character.h"
#include "game/model/actors/crew.h"
#include "game/model/actors/monster.h"
#include "game/model/battle/fighter_base.h"
#include "game/model/player/player.h"
#include "game/state/app_data.h"

namespace marrowtide::game {

using ext::util::Lib;
using main::AppData;

namespace {

// A fisherman's last blow raises every drop chance by this much.
constexpr int32_t FISHERMAN_DROP_BONUS = 30;

// The experience a person's job or a monster's model gives; 0 for other crew.
int32_t ModelExp(Ptr<Crew> crew) {
  // Crew that is neither a person nor a monster falls through to 0, so callers need no type check
  // of their own.
  if (Is<Character>(crew)) return Cast<Character>(crew)->GetJob()->getExp_;
  if (Is<Monster>(crew)) return Cast<Monster>(crew)->GetModel()->getExp_;
  return 0;
}

}  // namespace

// An enemy that is a person adds to the player's total only; a monster also adds to its own
// model's count.
void FighterBase::DownCount() {
  if (groupType_ != GROUP_TYPE_ENEMY) return;
  AppData::GetInstance()->player_->enemyDownAllNum_->Add(1);
  if (Is<Monster>(crew_)) Cast<Monster>(crew_)->GetModel()->AddDownNum(1);
}

void FighterBase::SetDropAnalyzeItemLv(int32_t lv) {
  const int32_t r = data::CourseData::GetRank(lv);
  // The tens digit of the rank weighs four and the units digit one, then the sum is halved: rank
  // 23 gives (3 + 8) / 2 = 5, rank 10 gives 2.
  int32_t level = (r % 10 + (r / 10) * 4) / 2;
  // The random step may leave the range, so the level is floored at 0 here and capped at the last
  // index below.
  level = std::max(0, level + Lib::GetRand(-1, 1));
  const int32_t levels = AppData::GetInstance()->itemElementList_[0]->GetLength();
  dropAnalyzeItemLv_ = std::min(level, levels - 1);
}

int32_t FighterBase::GetDropItemID(int32_t fisherman) {
  if (groupType_ != GROUP_TYPE_ENEMY) return -1;
  Array<Array<int32_t>> table;
  if (Is<Monster>(crew_)) {
    table = Cast<Monster>(crew_)->GetModel()->dropItem_;
  } else if (Is<Character>(crew_)) {
    table = Cast<Character>(crew_)->GetJob()->dropItem_;
  }
  if (table.IsNull()) return -1;
  // Rows are tried in order with a fresh draw for each, and the first hit ends the search, so a
  // call yields at most one item and earlier rows take precedence.
  for (int32_t i = 0; i < table.Length(); i++) {
    // A value of 0 means the fisherman struck the last blow: a row of 20 then counts as 50.
    const int32_t chance = table[i][0] + (fisherman == 0 ? FISHERMAN_DROP_BONUS : 0);
    if (chance >= Lib::Random(101)) return table[i][1];
  }
  return -1;
}

int32_t FighterBase::GetStaminaExp() {
  const int32_t rank = AppData::GetInstance()->player_->GetStaminaRank();
  if (!Is<Character>(crew_) && !Is<Monster>(crew_)) return std::min(0, std::max(5000, rank * 400));
  return main::FleetRank::EnemyExp(crew_->lv_, ModelExp(crew_), crew_->racialLv_, rank);
}

int32_t FighterBase::GetDefExp() { return ModelExp(crew_); }

}  // namespace marrowtide::game
