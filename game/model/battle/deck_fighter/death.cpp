// A fallen deck fighter: its body flies to a free cell, a crew member of the player lies there a
// while, an enemy vanishes in smoke leaving an item or its captured self; and the knowledge the
// living gain from a kill.

#include "game/data/equip_data.h"
#include "game/ext/cache_array.h"
#include "game/ext/lib.h"
#include "game/ids/resource_ids.h"
#include "game/ids/sheet_ids.h"
#include "game/model/actors/character.h"
#include "game/model/actors/crew.h"
#include "game/model/battle/battle_group.h"
#include "game/model/battle/deck_fighter.h"
#include "game/model/battle/deck_fighter/dead_effect.h"
#include "game/model/player/player.h"
#include "game/model/world/map/deck_chip.h"
#include "game/model/world/map/deck_map.h"
#include "game/model/world/ship.h"
#include "game/state/app_data.h"
#include "library/core/java/util/vector.h"
#include "library/core/scope_guard.h"
#include "library/io/resource_manager.h"
#include "library/media/seb.h"
#include "library/util/graph.h"

namespace marrowtide::game {

using data::EquipData;
using ext::util::Lib;
using main::AppData;
using main::ResBody;
using main::ResEffect;
using main::ResourceIds;

namespace {

// The steps of the death sequence, element 6 of its command.
constexpr int32_t STEP_FIND_CELL = 0;
constexpr int32_t STEP_FLY = 1;
constexpr int32_t STEP_LIE = 2;
constexpr int32_t STEP_SMOKE = 3;
// The flight takes twelve steps of the curve's 4096, and rises 60 pixels.
constexpr int32_t FLIGHT_STEP = 341;
constexpr int32_t FLIGHT_END = 4096;
constexpr int32_t FLIGHT_RISE = 60;
// A crew member of the player lies this long, under one of two balloons.
constexpr int32_t LIE_TICKS = 41;
constexpr int32_t LIE_BALLOON = 16;
constexpr int32_t LIE_BALLOON_TICKS = 20;
// The smoke frame on which the body goes.
constexpr int32_t SMOKE_VANISH_FRAME = 2;
// How far the search for a resting cell reaches.
constexpr int32_t REST_REACH = 99;

using Dead = deck_fighter_detail::DeadEffect;

bool SameCell(Ptr<map::DeckMap> map, float x, float y, int32_t ax, int32_t ay) {
  const map::GridPoint cell = map->GetCellLocation(x, y);
  return cell.x == ax && cell.y == ay;
}

// Whether a body may come to rest on cell (col, row) of the deck: no battle group that still
// fights stands there, no dropped item lies there, and no falling body of the own groups is
// there already.
bool RestsFree(Ptr<Player> player, int32_t col, int32_t row) {
  // Groups of every side block a cell, but a group whose fighters are all dead no longer does.
  for (int32_t list = 0; list < player->battleGroup_.Length(); list++) {
    Ptr<java::util::Vector<BattleGroup>> groups = player->battleGroup_[list];
    for (int32_t i = 0; i < groups->Size(); i++) {
      Ptr<BattleGroup> g = groups->ElementAt(i);
      if (g->ax_ == col && g->ay_ == row && !g->IsAllDead()) return false;
    }
  }
  // Dropped items are placed by the current ship's deck; with no current ship this test is
  // skipped.
  Ptr<map::DeckMap> deck =
      player->currentShip_ == nullptr ? nullptr : Ptr<map::DeckMap>(player->currentShip_->deck_);
  if (deck != nullptr) {
    for (int32_t i = 0; i < player->dropItems_->Size(); i++) {
      Ptr<DeckFighter> item = player->dropItems_->ElementAt(i);
      if (SameCell(deck, item->x_, item->y_, col, row)) return false;
    }
  }
  Ptr<java::util::Vector<BattleGroup>> own = player->battleGroup_[BattleGroup::TYPE_PLAYER];
  for (int32_t i = 0; i < own->Size(); i++) {
    Ptr<BattleGroup> g = own->ElementAt(i);
    for (int32_t k = 0; k < g->deadFighter_->Size(); k++) {
      Ptr<DeckFighter> dead = g->deadFighter_->ElementAt(k);
      const Array<int32_t> head = dead->GetFirstScript();
      if (head.IsNull() || head[0] != DeckFighter::SCR_DEAD_EFFECT) continue;
      // A body still in the air counts at the cell it is over now, not at the one it is heading
      // for.
      if (SameCell(g->map_, dead->x_ + static_cast<float>(head[Dead::CUR_X]),
                   dead->y_ + static_cast<float>(head[Dead::CUR_Y]), col, row)) {
        return false;
      }
    }
  }
  return true;
}

}  // namespace

bool DeckFighter::ShowsDownSmoke() {
  const Array<int32_t> head = GetFirstScript();
  return !head.IsNull() && head[0] == SCR_DEAD_EFFECT && head[Dead::STEP] == STEP_SMOKE;
}

// The command array is the memory of the sequence: each tick reads STEP, does one tick of that
// step and writes its counters back. An enemy goes from finding a cell to flight to smoke; a
// person of the player's side lies on the deck between flight and smoke. Only the end of the smoke
// returns LEAVE.
ScriptStep DeckFighter::ScrDeadEffect(const Array<int32_t>& command) {
  frame_ = 0;
  const bool person = crew_ != nullptr && crew_->Type() == Crew::TYPE_HUMAN;
  if (person) {
    if (command[Dead::LYING] != 0) {
      overwriteSeb_ = ResBody::RESBODY_SEB_DOWN_UP + dir_;
    } else {
      // The spin runs 0 to 7 and is halved, so each facing holds for two ticks and a full turn
      // takes eight. With `dir_` 3 and spin 2 the facing is (3 + 1) % 4 = 0.
      command[Dead::SPIN] = (command[Dead::SPIN] + 1) % 8;
      overwriteSeb_ = ResBody::RESBODY_SEB_EQUIP_SHOCK_UP + (dir_ + command[Dead::SPIN] / 2) % 4;
    }
  }
  Ptr<AppData> app = AppData::GetInstance();
  Ptr<Player> player = app->player_;
  switch (command[Dead::STEP]) {
    case STEP_FIND_CELL: {
      const Array<int32_t> rest = GetDeadPos();
      Ref<BattleGroup> group = group_.Lock();
      // With no free cell or no group, DEST keeps the values the command came with.
      if (!rest.IsNull() && group != nullptr) {
        const map::GridPoint centre = group->map_->GetCellCenter(rest[0], rest[1]);
        // Kept as an offset, because `x_` and `y_` stay where the fighter fell: from x 100 to a
        // cell centre at 132, DEST_X is 32.
        command[Dead::DEST_X] = centre.x - FloatToInt(x_);
        command[Dead::DEST_Y] = centre.y - FloatToInt(y_);
      }
      if (Is<map::DeckMap>(player->GetCurrentMap())) app->PlaySe(ResourceIds::RESSND_SE_DEATH);
      command[Dead::STEP] = STEP_FLY;
      return ScriptStep::WAIT;
    }
    case STEP_FLY:
      // Twelve ticks bring the counter to 4092 and draw the curve; the thirteenth makes it 4433,
      // which ends the flight with the body left at its last point.
      command[Dead::COUNTER] += FLIGHT_STEP;
      if (command[Dead::COUNTER] < FLIGHT_END) {
        // The middle point is lifted so that the body arcs: for a destination of (32, 16) it is
        // (16, -52).
        const Array<int32_t> p = selka::tessel::graph::Graph::Bezier(
            0, 0, command[Dead::DEST_X] / 2, command[Dead::DEST_Y] / 2 - FLIGHT_RISE,
            command[Dead::DEST_X], command[Dead::DEST_Y], command[Dead::COUNTER]);
        command[Dead::CUR_X] = p[0];
        command[Dead::CUR_Y] = p[1];
        return ScriptStep::WAIT;
      }
      if (person && groupType_ == GROUP_TYPE_PLAYER) {
        // The body lies in a random direction, which picks the lying sheet from the next tick on.
        dir_ = Lib::Random(4);
        command[Dead::LYING] = 1;
        const int32_t balloon = LIE_BALLOON + Lib::Random(2);
        SetFukidashi(balloon, LIE_BALLOON_TICKS);
        command[Dead::STEP] = STEP_LIE;
      } else {
        command[Dead::STEP] = STEP_SMOKE;
      }
      // The smoke reuses this counter as its frame, so it has to start from 0.
      command[Dead::COUNTER] = 0;
      return ScriptStep::WAIT;
    case STEP_LIE:
      command[Dead::LIE_TIME]++;
      if (command[Dead::LIE_TIME] >= LIE_TICKS) command[Dead::STEP] = STEP_SMOKE;
      return ScriptStep::WAIT;
    case STEP_SMOKE: {
      const int32_t frames =
          app->resEffect_->seb[ResEffect::RESEFFECT_SEB_DOWN_SMOKE]->GetMaxFrame();
      // The lower bound of 1 avoids a remainder by zero. With ten frames the counter runs 1 to 9
      // and returns to 0 on the tenth tick, which ends the death.
      command[Dead::COUNTER] = (command[Dead::COUNTER] + 1) % (frames < 1 ? 1 : frames);
      // The counter passes this frame once before it wraps, so the body leaves its drop or captive
      // once. A capture changes nothing in the steps that follow: the smoke still plays out.
      if (command[Dead::COUNTER] == SMOKE_VANISH_FRAME && LeaveBody(command))
        return ScriptStep::WAIT;
      if (command[Dead::COUNTER] != 0) return ScriptStep::WAIT;
      script_->RemoveElement(command);
      return ScriptStep::LEAVE;
    }
    default:
      return ScriptStep::WAIT;
  }
}

bool DeckFighter::LeaveBody(const Array<int32_t>& command) {
  Ptr<Player> player = AppData::GetInstance()->player_;
  // Hides the body of either side; the log, the capture and the drop below are for enemies alone.
  command[Dead::SHOWN] = 0;
  const bool enemy = groupType_ == GROUP_TYPE_ENEMY;
  if (enemy) player->AddBattleLog(crew_, Player::BATTLE_LOG_DOWN);
  const int32_t id = GetDropItemID(command[Dead::FISHERMAN]);
  // An `id` of -1 means no analysis item; a roll of 0 to 49 out of 100 then still allows a mini
  // item.
  const bool drop = id != -1 || Lib::Random(100) < 50;
  if (!enemy) return false;
  const int32_t x = FloatToInt(x_ + static_cast<float>(command[Dead::CUR_X]));
  const int32_t y = FloatToInt(y_ + static_cast<float>(command[Dead::CUR_Y]));
  // The roll is 0 to 100, so a ratio of 30 wins on 31 of 101 values and 100 wins every time. The
  // capture is tried before the drop, so a captured person leaves no item, even when `id` named
  // one.
  if (crew_->Type() == Crew::TYPE_HUMAN && Lib::Random(101) <= command[Dead::CAPTURE]) {
    Cast<Character>(crew_)->DivParam();
    CreateCaptureCrew(player->dropItems_, crew_, x, y);
    return true;
  }
  if (!drop) return false;
  if (id == -1) {
    // The race level picks the drop list here, while an analysis item takes its own level and is
    // also logged.
    CreateMiniItem(player->dropItems_, crew_->racialLv_, x, y);
  } else {
    CreateAnalyzeItem(player->dropItems_, id, dropAnalyzeItemLv_, x, y);
    player->AddBattleLog(crew_, Player::BATTLE_LOG_DROP_ITEM, id, crew_->racialLv_);
  }
  return false;
}

// Looks at squares of growing radius around the group's cell and returns a random free cell of the
// nearest ring that has one.
Array<int32_t> DeckFighter::GetDeadPos() {
  Ref<BattleGroup> group = group_.Lock();
  if (group == nullptr) return nullptr;
  Ptr<map::DeckMap> map = group->map_;
  Ptr<Player> player = AppData::GetInstance()->player_;
  map->ClearWorkFlag();
  // Resets the flags on every way out, including the return from inside the loop, so that the
  // marks do not reach the next search.
  ScopeGuard unvisit([&] { map->ClearWorkFlag(); });

  const int32_t width = map->GetWidthNum();
  const int32_t height = map->GetHeightNum();
  const int32_t ax = group->ax_;
  const int32_t ay = group->ay_;
  Ref<java::util::Vector<map::DeckChip>> candidates = New<java::util::Vector<map::DeckChip>>();
  for (int32_t r = 1; r <= REST_REACH; r++) {
    candidates->RemoveAllElements();
    // The bounds clip the square to the deck: with `ay` 1 and radius 3 the rows start at -1, which
    // is row 0.
    for (int32_t d = std::max(-r, -ay); d <= r && ay + d < height; d++) {
      for (int32_t c = std::max(-r, -ax); c <= r && ax + c < width; c++) {
        // The group's own cell is never a resting place.
        if (c == 0 && d == 0) continue;
        Ptr<map::DeckChip> chip = map->GetAryChip(ax + c, ay + d);
        if (chip == nullptr || chip->workFlag_ == 0) continue;
        // A flag of 0 marks a chip as seen. Each wider square covers the inner ones again, so this
        // leaves only the new ring as candidates.
        chip->workFlag_ = 0;
        // A cell needs a floor model and must carry no object.
        if (chip->GetModel() != nullptr && chip->GetObjModel() == nullptr) {
          candidates->AddElement(chip);
        }
      }
    }
    while (candidates->Size() > 0) {
      const int32_t pick = Lib::Random(candidates->Size());
      Ptr<map::DeckChip> chip = candidates->ElementAt(pick);
      // A drawn chip is taken out whether it suits or not, so the loop ends, and the free cells of
      // the ring all have the same chance.
      candidates->RemoveElementAt(pick);
      if (RestsFree(player, chip->GetAX(), chip->GetAY())) {
        return Array<int32_t>::Of({chip->GetAX(), chip->GetAY()});
      }
    }
    // Once the square covers the whole deck, no wider one finds another cell.
    if (ax - r <= 0 && ay - r <= 0 && ax + r >= width - 1 && ay + r >= height - 1) break;
  }
  return nullptr;
}

// Each living fighter in the group's lines gains the full `exp`, not a share of it, in the
// knowledge that fits its weapon's range.
void DeckFighter::AddKonwExp(int32_t exp) {
  Ref<BattleGroup> group = group_.Lock();
  if (group == nullptr) return;
  for (int32_t line = 0; line < BattleGroup::MAX_LINE && line < group->line_.Length(); line++) {
    Ptr<BattleGroup::FighterList> fighters = group->line_[line];
    for (int32_t i = 0; i < fighters->Size(); i++) {
      Ptr<DeckFighter> f = fighters->ElementAt(i);
      // Only a Character has a weapon to ask for, so other crew gain nothing, as do the fallen.
      if (f->crew_ == nullptr || f->crew_->battleHP_ < 1 || !Is<Character>(f->crew_)) continue;
      Ptr<EquipData> weapon = Cast<Character>(f->crew_)->GetEquipWeapon();
      const int32_t range =
          weapon == nullptr ? EquipData::ATTACK_RANGE_SHORT : weapon->GetAttackRange();
      switch (range) {
        case EquipData::ATTACK_RANGE_SHORT:
          f->crew_->AddKnowExp(main::AppData::KNOW_NEAR, exp);
          break;
        case EquipData::ATTACK_RANGE_MIDDLE:
          // Both halves round down: an `exp` of 5 gives 2 to each kind, and 1 gives nothing.
          f->crew_->AddKnowExp(main::AppData::KNOW_NEAR, exp / 2);
          f->crew_->AddKnowExp(main::AppData::KNOW_DISTANCE, exp / 2);
          break;
        case EquipData::ATTACK_RANGE_LONG:
          f->crew_->AddKnowExp(main::AppData::KNOW_DISTANCE, exp);
          break;
        default:
          break;
      }
    }
  }
}

}  // namespace marrowtide::game
