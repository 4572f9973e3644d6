// The battle group's commands: its routes over the deck, its facings and states, the cannon it
// mans, the start of a battle, the change of lines and the escape.

#include "game/data/deck_obj_model.h"
#include "game/ext/cache_array.h"
#include "game/ext/lib.h"
#include "game/model/actors/crew.h"
#include "game/model/battle/battle_group.h"
#include "game/model/battle/bullet.h"
#include "game/model/battle/deck_fighter.h"
#include "game/model/player/player.h"
#include "game/model/world/map/deck_build.h"
#include "game/model/world/map/deck_chip.h"
#include "game/model/world/map/deck_map.h"
#include "game/model/world/ship.h"
#include "game/model/world/world_vehicle.h"
#include "game/state/app_data.h"
#include "library/core/java/util/vector.h"

namespace marrowtide::game {

using ext::util::Lib;
using java::util::Vector;
using main::AppData;

namespace {

// The signal circle the fighters of a starting battle show.
constexpr int32_t START_SIGNAL_TICKS = 80;
// One fighter leaves an escaping group every this many ticks.
constexpr int32_t ESCAPE_INTERVAL = 6;
// The smoke a leaving fighter vanishes in.
constexpr int32_t ESCAPE_EFFECT = 21;
// A leg of a route runs along a deck diagonal when it strays this little from one.
constexpr int32_t DIAGONAL_SLACK = 4;

// Looks for this very command by its handle, so another command with the same numbers is not what
// is being asked for.
bool Holds(CommandQueue& queue, const Array<int32_t>& command) {
  for (int32_t i = 0; i < queue->Size(); i++) {
    if (queue->ElementAt(i) == command) return true;
  }
  return false;
}

// Every fighter of every line, in line order.
template <typename F>
void ForEachFighter(Ptr<BattleGroup> group, F f) {
  for (int32_t line = 0; line < group->line_.Length(); line++) {
    Ptr<BattleGroup::FighterList> fighters = group->line_[line];
    for (int32_t i = 0; i < fighters->Size(); i++) f(fighters->ElementAt(i));
  }
}

// A fighter is busy while any command is left in its script, not only while it walks.
bool AnyFighterBusy(Ptr<BattleGroup> group) {
  bool busy = false;
  ForEachFighter(group, [&](Ptr<DeckFighter> f) { busy = busy || f->script_->Size() != 0; });
  return busy;
}

}  // namespace

// ---- the interpreter ----

bool BattleGroup::Script(int32_t thisIndex) { return RunScript(thisIndex); }

ScriptStep BattleGroup::RunCommand(const Array<int32_t>& command, int32_t) {
  // The step is judged only after the command has run, since running it may add, insert or clear
  // commands. While the command is still at the head, the answer goes back unchanged. Otherwise it
  // is taken out here by its handle, so that the new head is not removed in its place.
  const ScriptStep step = RunGroupCommand(command);
  // Settled by its own handle: a command may have gone from the head meanwhile.
  if (script_->Size() > 0 && script_->ElementAt(0) == command) return step;
  switch (step) {
    case ScriptStep::REMOVE:
    case ScriptStep::REMOVE_WAIT:
      script_->RemoveElement(command);
      return step == ScriptStep::REMOVE ? ScriptStep::CONTINUE : ScriptStep::WAIT;
    case ScriptStep::WAIT:
      // A command that has dropped out while others remain gives CONTINUE, so the queue goes on
      // with them. If the queue is empty there is nothing to go on with, and it waits.
      return Holds(script_, command) || script_->Size() == 0 ? ScriptStep::WAIT
                                                             : ScriptStep::CONTINUE;
    default:
      return step;
  }
}

// command[0] picks the case and the rest are its operands, in the order the AddCommand methods
// write them. The array shares its storage with the queued one, so a command that lasts several
// ticks keeps its progress in its own operands.
ScriptStep BattleGroup::RunGroupCommand(const Array<int32_t>& command) {
  switch (command[0]) {
    case SCR_DELAY_MOVE:
      ScrDelayMove(command);
      return ScriptStep::REMOVE;
    case SCR_DELAY_MOVE_STEP:
      // The leg starts where the group stands now, not where it stood when the route was planned.
      // The facing decides which way round the corner is taken.
      AddMoveCommand(FloatToInt(x_), FloatToInt(y_), command[2], command[3], command[1],
                     dir_ == DIR_RIGHT || dir_ == DIR_LEFT);
      return ScriptStep::REMOVE;
    case SCR_MOVE_ROUTE:
      MoveStart(command[1], command[2], 0, 0, command[3] != 0);
      return ScriptStep::REMOVE;
    case SCR_MOVE_END:
      return ScrMoveEnd(command);
    case SCR_SET_DIR:
      dir_ = command[1];
      SetFormation(command[1], true);
      return ScriptStep::REMOVE;
    case SCR_STATE:
      ChangeState(command[1]);
      return ScriptStep::REMOVE;
    case SCR_WAIT:
      // Counts down in the queued command itself. A wait of 2 goes to 1, 0 and -1, so it holds the
      // queue for two runs and leaves on the third; a wait of 0 leaves at once.
      command[1]--;
      return command[1] >= 0 ? ScriptStep::WAIT : ScriptStep::REMOVE;
    case SCR_CHANGE_MAP:
      ScrChangeMap(command);
      return ScriptStep::REMOVE;
    case SCR_MOVE:
      // Runs again on each tick until Move reports that the group has arrived.
      return Move(static_cast<float>(command[1]), static_cast<float>(command[2]), 0)
                 ? ScriptStep::REMOVE
                 : ScriptStep::WAIT;
    case SCR_GO_POST:
      ScrGoPost(command);
      return ScriptStep::REMOVE;
    case SCR_SET_TARGET_DIR: {
      Ref<BattleGroup> target = targetGroup_.Lock();
      if (target != nullptr) target->AddCommandSetDir(command[1]);
      return ScriptStep::REMOVE;
    }
    case SCR_FIRE_CANNON:
      return ScrFireCannon(command);
    case SCR_START_BATTLE:
      return ScrStartBattle(command);
    case SCR_LINE_CHANGE:
      ScrLineChange();
      return ScriptStep::REMOVE;
    case SCR_MOVE_STOP_CHECK:
      // ax_ and ay_ already name the goal cell, as MoveStart sets them before the walk. If the
      // cell is taken, the whole script is dropped along with this command.
      if (!IsCellTaken(ax_, ay_, nullptr)) return ScriptStep::REMOVE;
      ClearScript();
      return ScriptStep::WAIT;
    case SCR_ESCAPE:
      return ScrEscape(command);
    case SCR_BATTLE_SETUP_WAIT:
      return BattleSettingUp() ? ScriptStep::WAIT : ScriptStep::REMOVE;
    default:
      // An unknown command holds the queue instead of being skipped.
      return ScriptStep::WAIT;
  }
}

// Each fighter sets off a step later than the one before it, toward where the group goes.
void BattleGroup::ScrDelayMove(const Array<int32_t>& command) {
  // The count runs on across the lines. With a delay of 5 the fighters set off after 0, 5, 10 and
  // so on, and the first of the back line follows the last of the front. The group's own position
  // moves by the command added at the end.
  int32_t k = 0;
  ForEachFighter(Ptr<BattleGroup>(this), [&](Ptr<DeckFighter> f) {
    f->AddCommandDelayMove(k * command[1], command[2], command[3]);
    k++;
  });
  AddCommandMove(command[2], command[3]);
}

// The move ends once no fighter still walks; then, unless the command says otherwise, the group
// forms up again facing its way.
ScriptStep BattleGroup::ScrMoveEnd(const Array<int32_t>& command) {
  // ForEachFighter has no early exit, so the answer is gathered in a flag.
  bool moving = false;
  ForEachFighter(Ptr<BattleGroup>(this),
                 [&](Ptr<DeckFighter> f) { moving = moving || f->IsMove(); });
  if (moving) return ScriptStep::WAIT;
  if (command[1] == 0) AddCommandSetDir(dir_);
  return ScriptStep::REMOVE;
}

// The group walks to one of the deck's enemy posts, the command's number taken round their count,
// and faces right.
void BattleGroup::ScrGoPost(const Array<int32_t>& command) {
  const Array<Array<int32_t>>& posts = map_->enemyPos_;
  if (posts.IsNull() || posts.Length() == 0) return;
  // The remainder keeps the sign of the number, so a negative one is lifted by the count. With
  // three posts, 4 leads to post 1 and -1 leads to post 2.
  int32_t index = IntRem(command[1], posts.Length());
  if (index < 0) index += posts.Length();
  const map::GridPoint centre = map_->GetCellCenter(posts[index][0], posts[index][1]);
  AddCommandMoveRoute(centre.x, centre.y, false);
  AddCommandSetDir(DIR_RIGHT);
}

// A group whose front line has fallen moves its back line forward.
void BattleGroup::ScrLineChange() {
  Ptr<FighterList> front = line_[LINE_FRONT];
  Ptr<FighterList> back = line_[LINE_BACK];
  if (front->Size() != 0 || back->Size() == 0) return;
  // Walking from the end keeps the indices valid during removal and reverses the order: A, B, C in
  // the back become C, B, A in front. Each script is cleared because its orders were for the old
  // line; the set-dir command below then lays out the new front and corrects each fighter's line_.
  for (int32_t i = back->Size() - 1; i >= 0; i--) {
    Ref<DeckFighter> f = back->ElementAt(i);
    f->ClearScript();
    front->AddElement(f);
    back->RemoveElementAt(i);
  }
  AddCommandSetDir(dir_);
}

// No current ship, or a ship without a vehicle, counts as not setting up, so a group waiting on
// this is not held for good.
bool BattleGroup::BattleSettingUp() {
  Ptr<Ship> ship = AppData::GetInstance()->player_->currentShip_;
  Ref<WorldVehicle> vehicle = ship == nullptr ? nullptr : ship->parent_.Lock();
  return vehicle != nullptr && vehicle->state_ == WorldVehicle::SHIP_STATE_PIRATE_BATTLE_SETUP;
}

void BattleGroup::ScrChangeMap(const Array<int32_t>& command) {
  Ptr<map::MapBase> map =
      AppData::GetInstance()->player_->GetMap(command[1], command[2], command[3]);
  // A map that is no deck leaves the group where it is. A deck without a ship has no connect point
  // to go to, so the group then changes deck but keeps its position and cell.
  if (!Is<map::DeckMap>(map)) return;
  map_ = Cast<map::DeckMap>(map);
  Ptr<Ship> ship = map_->GetParentShip();
  if (ship == nullptr) return;
  const Array<int32_t> p = GetConnectPos(ship);
  const auto px = static_cast<float>(p[0]);
  const auto py = static_cast<float>(p[1]);
  ForEachFighter(Ptr<BattleGroup>(this), [&](Ptr<DeckFighter> f) {
    f->AddCommandMove(p[0], p[1]);
    f->SetPosition(px, py, f->dir_);
  });
  // Position and cell are moved together, so ax_ and ay_ name a cell of the new deck from here on.
  SetPosition(px, py, dir_);
  const map::GridPoint cell = map_->GetCellLocation(p[0], p[1]);
  ax_ = cell.x;
  ay_ = cell.y;
}

// Runs in two phases kept in command[1]. It ends at once if the work cell is not the parent chip
// of a cannon, for instance when the cannon has been removed since the order was given.
ScriptStep BattleGroup::ScrFireCannon(const Array<int32_t>& command) {
  Ptr<map::DeckChip> chip = map_->GetAryChip(workX_, workY_);
  if (chip == nullptr || !chip->IsBuildParentChip()) return ScriptStep::REMOVE;
  Ptr<map::DeckBuild> cannon = chip->building_;
  if (cannon == nullptr || cannon->GetModel() == nullptr || !cannon->GetModel()->IsCannnon()) {
    return ScriptStep::REMOVE;
  }
  switch (command[1]) {
    case 0:
      // Cleared before the wait, so that a 1 left by an earlier shot does not end this command
      // before its own.
      cannon->isFire_ = 0;
      command[1] = 1;
      return ScriptStep::WAIT;
    case 1: {
      const Array<int32_t> muzzle = cannon->GetCannonFirePos();
      // A muzzle position is the sign that a ball leaves on this tick; without one the command
      // just goes on waiting. The ball is added before isFire_ is tested, so a shot on the last
      // tick is not lost.
      if (!muzzle.IsNull()) {
        Ptr<Ship> ship = map_->GetParentShip();
        const int32_t sx = ship == nullptr ? 0 : FloatToInt(ship->GetX());
        const int32_t sy = ship == nullptr ? 0 : FloatToInt(ship->GetY());
        Ref<Bullet> ball = Bullet::CreateCannon(
            static_cast<float>(chip->GetDrawX() + muzzle[0] + sx),
            static_cast<float>(chip->GetDrawY() + muzzle[1] + sy), static_cast<int8_t>(workDir_));
        AppData::GetInstance()->player_->bullet_->AddElement(ball);
      }
      return cannon->isFire_ == 1 ? ScriptStep::REMOVE : ScriptStep::WAIT;
    }
    default:
      return ScriptStep::WAIT;
  }
}

// Phase 0 shows the signal over both groups, and phase 1 holds the battle back until the scripts
// of the fighters have run out.
ScriptStep BattleGroup::ScrStartBattle(const Array<int32_t>& command) {
  Ref<BattleGroup> target = targetGroup_.Lock();
  switch (command[1]) {
    case 0: {
      auto signal = [](Ptr<DeckFighter> f) { f->showSignalTime_ = START_SIGNAL_TICKS; };
      ForEachFighter(Ptr<BattleGroup>(this), signal);
      if (target != nullptr) ForEachFighter(target, signal);
      command[1] = 1;
      return ScriptStep::WAIT;
    }
    case 1: {
      const bool mutual = target != nullptr && target->targetGroup_.Get() == Ptr<BattleGroup>(this);
      // If the target does not aim back at this group, only this group has to be idle and only its
      // state changes. If each targets the other, both must be idle and both enter the battle on
      // the same tick, so neither fights an opponent that is still walking.
      if (!mutual) {
        if (AnyFighterBusy(Ptr<BattleGroup>(this))) return ScriptStep::WAIT;
        state_ = STATE_BATTLE;
        return ScriptStep::REMOVE;
      }
      if (AnyFighterBusy(Ptr<BattleGroup>(this)) || AnyFighterBusy(target)) return ScriptStep::WAIT;
      state_ = STATE_BATTLE;
      target->state_ = STATE_BATTLE;
      return ScriptStep::REMOVE;
    }
    default:
      return ScriptStep::WAIT;
  }
}

ScriptStep BattleGroup::ScrEscape(const Array<int32_t>& command) {
  showRare_ = 0;
  // Counts ticks in the command. Fighters leave one at a time from the head of the first line that
  // still has any, on ticks 6, 12, 18 and so on. With three fighters the last goes on tick 18, and
  // LEAVE comes on tick 24, when the lines are found empty.
  command[1]++;
  if (command[1] < ESCAPE_INTERVAL) return ScriptStep::WAIT;
  command[1] = 0;
  for (int32_t line = 0; line < line_.Length(); line++) {
    Ptr<FighterList> fighters = line_[line];
    if (fighters->Size() == 0) continue;
    Ref<DeckFighter> f = fighters->ElementAt(0);
    Ptr<Player> player = AppData::GetInstance()->player_;
    player->AddBattleLog(f->crew_, Player::BATTLE_LOG_ESCAPE);
    const DeckFighter::DrawPos pos = f->GetDrawPos();
    Ptr<map::DeckChip> chip = f->GetUnderChip();
    player->AddEffect(ESCAPE_EFFECT, pos.x_, pos.y_ - (chip == nullptr ? 0 : chip->GetHeight()));
    // Taken out last, since the log entry and the smoke both read from the fighter while it is
    // still in its line.
    fighters->RemoveElementAt(0);
    return ScriptStep::WAIT;
  }
  return ScriptStep::LEAVE;
}

// ---- routes ----

Array<int32_t> BattleGroup::MoveStart(int32_t x, int32_t y, float, int32_t offset, bool stop) {
  // The goal cell is claimed before the first step, so ax_ and ay_ name where the group is going,
  // not where it is. The route is then found, smoothed and queued leg by leg.
  const map::GridPoint cell = map_->GetCellLocation(x, y);
  ax_ = cell.x;
  ay_ = cell.y;
  int32_t px = FloatToInt(x_);
  int32_t py = FloatToInt(y_);
  Ref<map::MapBase::Lines> route =
      map::MapBase::MoveStart(map_, 1, px, py, x, y, dir_, offset, 0, 0);
  map::MapBase::Smooth(map_, route, x_, y_);
  if (moveLine_ != nullptr) moveLine_->RemoveAllElements();
  for (int32_t i = 0; i < route->Size(); i++) {
    const Array<int32_t> w = route->ElementAt(i);
    // Only the first leg carries the delay; the later ones follow on without a pause between
    // fighters.
    const int32_t delay = i == 0 ? DELAY_FRAME : 0;
    // The x distance is halved because a deck diagonal runs two across for one down. From (100,
    // 100) to (140, 121) gives 20 and 21, close enough for a straight move. To (140, 100) gives 20
    // and 0, so that leg is split at a corner.
    const int32_t dx = std::abs((w[0] - px) / 2);
    const int32_t dy = std::abs(w[1] - py);
    if (std::abs(dx - dy) <= DIAGONAL_SLACK) {
      AddCommandDelayMove(delay, w[0], w[1]);
    } else {
      AddCommandDelayMoveStep(delay, w[0], w[1]);
    }
    moveStartTmp_[0] = w[0];
    moveStartTmp_[1] = w[1];
    px = w[0];
    py = w[1];
  }
  // With `stop` set no move end is queued, so the group does not form up again on arrival.
  if (!stop) AddCommandMoveEnd(false);
  // A copy, because the field is overwritten by the next route.
  return moveStartTmp_.Clone();
}

// Splits a leg in two at the cross point. A half of no length is left out, so a corner on the
// start or on the goal gives a single move.
void BattleGroup::AddMoveCommand(int32_t x1, int32_t y1, int32_t x2, int32_t y2, int32_t delay,
                                 bool side) {
  const Array<int32_t> c = AppData::GetInstance()->GetCrossPoint(x1, y1, x2, y2, side);
  if (c[0] != x1 || c[1] != y1) AddCommandDelayMove(delay, c[0], c[1]);
  if (x2 != c[0] || y2 != c[1]) AddCommandDelayMove(delay, x2, y2);
}

// ---- commands ----

void BattleGroup::AddCommandDelayMove(int32_t delay, int32_t x, int32_t y) {
  // Each call makes a new array. The queue tells commands apart by handle and writes into their
  // operands, so an array must not be queued twice.
  AddCommand(Array<int32_t>::Of({SCR_DELAY_MOVE, delay, x, y}));
}
void BattleGroup::AddCommandDelayMoveStep(int32_t delay, int32_t x, int32_t y) {
  AddCommand(Array<int32_t>::Of({SCR_DELAY_MOVE_STEP, delay, x, y}));
}
void BattleGroup::AddCommandMoveRoute(int32_t ix, int32_t iy, bool stop) {
  AddCommand(Array<int32_t>::Of({SCR_MOVE_ROUTE, ix, iy, stop ? 1 : 0}));
}
void BattleGroup::AddCommandMoveRoute(const Array<int32_t>& pos, bool stop) {
  AddCommandMoveRoute(pos[0], pos[1], stop);
}
// 1 tells ScrMoveEnd to leave the formation as it is; 0 makes the group form up again.
void BattleGroup::AddCommandMoveEnd(bool setForce) {
  AddCommand(Array<int32_t>::Of({SCR_MOVE_END, setForce ? 1 : 0}));
}
void BattleGroup::AddCommandSetDir(int32_t dir) {
  AddCommand(Array<int32_t>::Of({SCR_SET_DIR, dir}));
}
void BattleGroup::AddCommandState(int32_t state) {
  AddCommand(Array<int32_t>::Of({SCR_STATE, state}));
}
void BattleGroup::AddCommandWait(int32_t wait) { AddCommand(Array<int32_t>::Of({SCR_WAIT, wait})); }
void BattleGroup::AddCommandChangeMap(int32_t type, int32_t groupID, int32_t index) {
  AddCommand(Array<int32_t>::Of({SCR_CHANGE_MAP, type, groupID, index}));
}
void BattleGroup::AddCommandChangeMap(const Array<int32_t>& info) {
  AddCommandChangeMap(info[0], info[1], info[2]);
}
void BattleGroup::AddCommandMove(int32_t x, int32_t y) {
  AddCommand(Array<int32_t>::Of({SCR_MOVE, x, y}));
}
void BattleGroup::AddCommandGoPost(int32_t postID) {
  AddCommand(Array<int32_t>::Of({SCR_GO_POST, postID}));
}
void BattleGroup::AddCommandSetTargetDir(int32_t dir) {
  AddCommand(Array<int32_t>::Of({SCR_SET_TARGET_DIR, dir}));
}
// The trailing 0 is the phase that ScrFireCannon moves on; the start of a battle uses its own in
// the same way.
void BattleGroup::AddCommandFireCannon() { AddCommand(Array<int32_t>::Of({SCR_FIRE_CANNON, 0})); }
void BattleGroup::AddCommandStartBattle() { AddCommand(Array<int32_t>::Of({SCR_START_BATTLE, 0})); }
void BattleGroup::AddCommandLineChange() { AddCommand(Array<int32_t>::Of({SCR_LINE_CHANGE})); }
void BattleGroup::AddCommandMoveStopCheck() {
  AddCommand(Array<int32_t>::Of({SCR_MOVE_STOP_CHECK}));
}
// The 0 is the tick count that ScrEscape keeps.
void BattleGroup::AddCommandEscape() { AddCommand(Array<int32_t>::Of({SCR_ESCAPE, 0})); }
void BattleGroup::InsertCommanEscape() {
  script_->InsertElementAt(Array<int32_t>::Of({SCR_ESCAPE, 0}), 0);
  // The new head pushes every queued command back by one, so a pending insert position has to move
  // with them; -1 means there is none.
  if (insertScriptIndex_ != -1) ++insertScriptIndex_;
}
void BattleGroup::AddCommandSetupWait() { AddCommand(Array<int32_t>::Of({SCR_BATTLE_SETUP_WAIT})); }

}  // namespace marrowtide::game
