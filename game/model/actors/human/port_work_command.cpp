// Work at a home-port area while the ship lies in port: the walker gathers supplies there, hands
// them in as research points and passes on to the area the experience of its work, until it is
// tired or no other area wants it.

#include "game/data/skill.h"
#include "game/data/wharf_area.h"
#include "game/data/wharf_block.h"
#include "game/ext/ex_int.h"
#include "game/ext/lib.h"
#include "game/model/actors/character.h"
#include "game/model/actors/crew.h"
#include "game/model/actors/human.h"
#include "game/model/actors/human/get_item_motion.h"
#include "game/model/actors/walk_commands.h"
#include "game/model/player/player.h"
#include "game/model/player/player/hooks.h"
#include "game/model/world/map/wharf_chip.h"
#include "game/model/world/map/wharf_map.h"
#include "game/model/world/ship.h"
#include "game/model/world/world_vehicle.h"
#include "library/util/graph.h"

namespace marrowtide::game {

using ext::util::Lib;
using selka::tessel::graph::Graph;

namespace {

// {501, area id, step, motion frame, progress, marker, research points, experience, counter}
constexpr int32_t WORK_STEP = 2;
constexpr int32_t WORK_FRAME = 3;
constexpr int32_t WORK_PROGRESS = 4;
constexpr int32_t WORK_MARKER = 5;
constexpr int32_t WORK_POINTS = 6;
constexpr int32_t WORK_EXP = 7;
constexpr int32_t WORK_COUNTER = 8;
constexpr int32_t STEP_GATHER = 0;
constexpr int32_t STEP_HAND_IN = 1;
constexpr int32_t STEP_PAUSE = 2;
constexpr int32_t STEP_TEACH = 3;
// The gathered supplies fly up in GOOD_FLYING_FRAME ticks of this many progress units, show a
// moment, and the experience passes to the area in slices.
constexpr int32_t FLIGHT_STEP = 273;
constexpr int32_t FLIGHT_END = 3824;
constexpr int32_t SHOW_TICKS = 20;
constexpr int32_t PAUSE_TICKS = 10;
constexpr int32_t EXP_SLICES = 20;
// The kind of port block the walkers work at.
constexpr int32_t BLOCK_TYPE_WORK = 1;
// A person's extra skill that brings more supplies, and the crew skill that raises the area's
// experience by its percentage.
constexpr int32_t EX_SKILL_SUPPLY_UP = 26;
constexpr int32_t SUPPLY_SKILL_POINTS = 10;
constexpr int32_t SKILL_PORT_EXP_UP = 25;

// The area the walker stands in, while it can be worked at: the walker is in the port, the ship
// lies there, and the area holds a finished block of the working kind.
Ptr<data::WharfArea> WorkArea(Human& h) {
  if (!Is<map::WharfMap>(h.map_.Get())) return nullptr;
  Ptr<Ship> ship = walk::CurrentShip();
  Ref<WorldVehicle> vehicle = ship == nullptr ? nullptr : ship->parent_.Lock();
  if (vehicle == nullptr || vehicle->state_ != WorldVehicle::SHIP_STATE_VISIT_CITY) return nullptr;
  Ptr<map::ChipBase> under = h.GetUnderChip();
  Ptr<data::WharfArea> area =
      Is<map::WharfChip>(under) ? Cast<map::WharfChip>(under)->GetArea() : nullptr;
  if (area == nullptr || area->IsBuilding()) return nullptr;
  Ptr<data::WharfBlock> block = area->GetBlock();
  return block != nullptr && block->type_ == BLOCK_TYPE_WORK ? area : nullptr;
}

// The experience the walker's work gives an area.
int32_t WorkExp(Ptr<Crew> crew) {
  const int32_t e = Lib::GetRatioValue(crew->GetParam(5), 80, 120);
  int32_t exp = e < 50 ? 5 : e / 10;
  Ptr<data::Skill> skill = crew->GetSetSkill(SKILL_PORT_EXP_UP);
  if (skill != nullptr) exp += exp * skill->value_ / 100;
  return exp < 25 ? 5 : exp / 5;
}

}  // namespace

ScriptStep Human::RunWharfShop(const Array<int32_t>& command) {
  Ptr<data::WharfArea> area = WorkArea(*this);
  if (area == nullptr) {
    ChangeState(STATE_NORMAL);
    GoHome(false);
    return ScriptStep::REMOVE;
  }
  if (!get_item::Play(*this, command, WORK_FRAME, WORK_MARKER)) return ScriptStep::WAIT;
  switch (command[WORK_STEP]) {
    case STEP_GATHER: {
      const int32_t before = command[WORK_PROGRESS];
      command[WORK_PROGRESS] += FLIGHT_STEP;
      if (before < FLIGHT_END) return ScriptStep::WAIT;
      const int32_t lv = area->lv_->Get();
      int32_t points = Lib::GetRand(2 * lv + 3, 2 * lv + 7);
      if (Is<Character>(Ptr<Crew>(crew_)) &&
          Cast<Character>(Ptr<Crew>(crew_))->CheckExSkill(EX_SKILL_SUPPLY_UP)) {
        points += SUPPLY_SKILL_POINTS;
      }
      command[WORK_POINTS] = points;
      command[WORK_PROGRESS] = 0;
      command[WORK_STEP] = STEP_HAND_IN;
      return ScriptStep::WAIT;
    }
    case STEP_HAND_IN:
      if (command[WORK_PROGRESS]++ < SHOW_TICKS) return ScriptStep::WAIT;
      command[WORK_EXP] = WorkExp(crew_);
      apdat_->player_->AddResearchPoint(0, 0, command[WORK_POINTS]);
      command[WORK_COUNTER] = 0;
      command[WORK_STEP] = STEP_PAUSE;
      return ScriptStep::WAIT;
    case STEP_PAUSE:
      if (command[WORK_COUNTER]++ < PAUSE_TICKS) return ScriptStep::WAIT;
      command[WORK_STEP] = STEP_TEACH;
      command[WORK_COUNTER] = 0;
      return ScriptStep::WAIT;
    case STEP_TEACH: {
      const int32_t f = command[WORK_COUNTER]++;
      if (f < EXP_SLICES) {
        const int32_t exp = command[WORK_EXP];
        const int32_t gained =
            Graph::Easing(0, exp, EXP_SLICES, f + 1, 0) - Graph::Easing(0, exp, EXP_SLICES, f, 0);
        if (gained >= 1 && area->AddExp(gained) > 0) {
          PlayerHooks& hooks = PlayerHooks::Get();
          PlayerHooks::Call(
              hooks.push, "PlayerHooks::push",
              PlayerHooks::Call(hooks.wharfBlockLvUp, "PlayerHooks::wharfBlockLvUp", area));
        }
        return ScriptStep::WAIT;
      }
      crew_->UseWorkPow(crew_->GetWorkPowMax() / 2);
      if (crew_->workPow_ < 1 || !ChoiceWharfBlock()) {
        ChangeState(STATE_NORMAL);
        GoHome(false);
      }
      return ScriptStep::REMOVE;
    }
    default:
      return ScriptStep::WAIT;
  }
}

}  // namespace marrowtide::game
