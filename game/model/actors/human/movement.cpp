// How a walker walks: a walk to a point becomes moves along the grid's diagonals, a tick of
// walking, and the walker's speed.

#include <cmath>
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <optional>
#include <type_traits>
#include <typeinfo>
#include <vector>

#include "game/data/job.h"
#include "game/data/skill.h"
#include "game/ext/cache_array.h"
#include "game/ext/lib.h"
#include "game/model/actors/character.h"
#include "game/model/actors/crew.h"
#include "game/model/actors/human.h"
#include "game/model/actors/walk_commands.h"
#include "game/model/player/player.h"
#include "game/model/world/map/deck_map.h"
#include "game/model/world/map/ship_in_build.h"
#include "game/model/world/map/ship_in_chip.h"
#include "game/model/world/map/ship_in_map.h"
#include "game/model/world/map/wharf_chip.h"
#include "game/model/world/map/wharf_map.h"
#include "game/state/app_data.h"
#include "library/core/exception.h"
#include "library/core/numbers.h"

namespace marrowtide::game {

using ext::util::Lib;

namespace {

// A route leg whose run along x is twice its run along y, give or take this, lies on a diagonal
// of the grid and is walked straight.
constexpr int32_t DIAGONAL_SLACK = 5;

// Storey floors that speed walkers up, and by how much of the base speed.
constexpr int32_t MODEL_FAST_FLOOR = 3;
constexpr int32_t MODEL_FASTER_FLOOR = 58;
constexpr float FAST_FLOOR_BONUS = 0.25f;
constexpr float FASTER_FLOOR_BONUS = 0.75f;

// Which of the floors a storey's cell of model `modelID` is, as the speed tells them apart: 0 for
// a plain one, 1 and 2 for the two fast ones.
int32_t FloorPace(int32_t modelID) {
  if (modelID == MODEL_FAST_FLOOR) return 1;
  return modelID == MODEL_FASTER_FLOOR ? 2 : 0;
}

// Whether `object` is exactly a T, told by the identity of its type's record alone. Comparing the
// records themselves also compares the types' names letter by letter whenever the records
// differ, which is every time the answer is no. One type has one record, so a yes is always
// right; every test below has the full answer behind it, so a no that a second record of the same
// type gave would only take the longer way to the same answer.
template <class T, class U>
bool IsExactly(const U& object) {
  return &typeid(object) == &typeid(T);
}

// `p` as a T, or null: an object of exactly that type is told at once, without the search
// through the classes that a checked cast makes.
template <class T, class U>
T* AsExactly(U* p) {
  if (p == nullptr) return nullptr;
  if (IsExactly<T>(*p)) return static_cast<T*>(p);
  return dynamic_cast<T*>(p);
}

// Whether `chip` is a port's cell; a storey's cell, the commonest under a walker, and a port's
// own are told at once by their exact type.
bool IsWharfChip(Ptr<map::ChipBase> chip) {
  if (chip == nullptr) return false;
  const map::ChipBase& cell = *chip.Get();
  if (IsExactly<map::ShipInChip>(cell)) return false;
  if (IsExactly<map::WharfChip>(cell)) return true;
  return Is<map::WharfChip>(chip);
}

// A glide's cell test in whole numbers. On a storey's steps CellLocation finds a cell's column from
// the sum x + 2y alone, ((x + 2y + 99 * 30) / 30 - 100) / 2, and its row from y - x / 2 alone,
// ((y - x / 2 + 101 * 15) / 15 - 100) / 2, since (30 * y) / 15 is 2y and (15 * x) / 30 is x / 2
// while neither product overflows. Neither function ever falls as its sum grows, so the sums of one
// cell form a run, and a point lies in the cell exactly when both of its sums lie in the cell's
// runs.
constexpr int32_t CellOfSum(int32_t sum, int32_t step, int32_t offset) {
  return ((sum + offset) / step - 100) / 2;
}
constexpr int32_t COLUMN_STEP = map::ShipInMap::STEP_X;
constexpr int32_t COLUMN_OFFSET = 99 * map::ShipInMap::STEP_X;
constexpr int32_t ROW_STEP = map::ShipInMap::STEP_Y;
constexpr int32_t ROW_OFFSET = 101 * map::ShipInMap::STEP_Y;
static_assert(map::ShipInMap::STEP_X == 2 * map::ShipInMap::STEP_Y);

// Points this near the origin are truncated to whole numbers well inside their range, where the
// truncation is FloatToInt's, and their sums above cannot overflow.
constexpr float NEAR_ORIGIN = 1 << 19;

// The cell of a storey under (x, y), as MapBase::GetCellLocation finds it with a storey's steps. A
// point near the origin, as every walker's is, goes by its sums, without FloatToInt's checks for a
// value beyond the whole numbers and without the divisions of the products.
map::GridPoint StoreyCell(float x, float y) {
  if (std::fabs(x) < NEAR_ORIGIN && std::fabs(y) < NEAR_ORIGIN) {
    const int32_t ix = static_cast<int32_t>(x);
    const int32_t iy = static_cast<int32_t>(y);
    return {CellOfSum(ix + 2 * iy, COLUMN_STEP, COLUMN_OFFSET),
            CellOfSum(iy - ix / 2, ROW_STEP, ROW_OFFSET)};
  }
  return map::MapBase::CellLocation(FloatToInt(x), FloatToInt(y), map::ShipInMap::STEP_X,
                                    map::ShipInMap::STEP_Y);
}

struct SumRun {
  int32_t first = 0, last = -1;
};

// The run of sums that CellOfSum maps to `cell`: the quotients (sum + offset) / step of a cell are
// two, and three for cell 0, where the halving truncates toward zero.
constexpr SumRun RunOfCell(int32_t cell, int32_t step, int32_t offset) {
  const int32_t low = 100 + (cell > 0 ? 2 * cell : cell == 0 ? -1 : 2 * cell - 1);
  const int32_t high = 100 + (cell > 0 ? 2 * cell + 1 : cell == 0 ? 1 : 2 * cell);
  return {low * step - offset, (high + 1) * step - 1 - offset};
}

// The cells whose runs are known: every cell of a storey and a wide margin around it. Further out,
// where the sum plus the offset turns negative, the runs would not hold.
constexpr int32_t FIRST_RUN_CELL = -40;
constexpr int32_t LAST_RUN_CELL = 1000;

// Whether the run of every known cell holds: since CellOfSum never falls as its sum grows, a run
// whose ends map to the cell and whose neighbours beyond them do not is exactly the cell's.
constexpr bool RunsHold(int32_t step, int32_t offset) {
  for (int32_t cell = FIRST_RUN_CELL; cell <= LAST_RUN_CELL; ++cell) {
    const SumRun run = RunOfCell(cell, step, offset);
    if (CellOfSum(run.first, step, offset) != cell ||
        CellOfSum(run.first - 1, step, offset) == cell ||
        CellOfSum(run.last, step, offset) != cell ||
        CellOfSum(run.last + 1, step, offset) == cell) {
      return false;
    }
  }
  return true;
}
static_assert(RunsHold(COLUMN_STEP, COLUMN_OFFSET) && RunsHold(ROW_STEP, ROW_OFFSET));

// The run of `cell`, proved above; an empty run for a cell beyond the known ones.
SumRun SumsOfCell(int32_t cell, int32_t step, int32_t offset) {
  if (cell < FIRST_RUN_CELL || cell > LAST_RUN_CELL) return {};
  return RunOfCell(cell, step, offset);
}

// Whether a walker on `on`, a map outside the ship, can glide across its cells. A deck's and a
// port's speed does not depend on the cell under the walker, only on there being one; both maps
// fill every cell of their grid when they are built or loaded and never change it afterwards, so
// a walker that stays in the cell it stood on at the start of a step keeps standing on a cell.
// Their cells lie on a storey's steps, which StoreyCell uses.
bool GlidesOffStorey(const map::MapBase& on) {
  if (!IsExactly<map::DeckMap>(on) && !IsExactly<map::WharfMap>(on)) return false;
  return on.STEP_X == map::ShipInMap::STEP_X && on.STEP_Y == map::ShipInMap::STEP_Y;
}

// A tick's walk of a stairs or gangway command at the head of the queue: the point it walks the
// walker toward, and, on a flight of stairs, the centre of the stairs' cell, from which the command
// sets the walker's drawn height before the step.
struct StairsLeg {
  int32_t goalX = 0;
  int32_t goalY = 0;
  std::optional<int32_t> stairsX;
};

// The walk that the stairs or gangway command `head` (the queue's copy of it) takes at this tick,
// worked out into `leg` as the command works it out from the same elements: its phase and its
// stairway's cell or its goal. False for any other command, for a walker off the map `glideMap` of
// its glide, and for the phases that do more than walk toward a point (finding the stairs, changing
// storey, leaving the queue) or that wait for a storey the walker is not on; those run the command
// itself. Kept out of line: a glide's tick is mostly a move's, which needs none of this.
[[gnu::noinline]] bool StairsLegOf(const Human& h, const CommandQueue::Kept& head,
                                   const map::MapBase* glideMap, StairsLeg& leg) {
  // The glide's map is the walker's own whenever the glide holds; asked first, so that only the
  // map the walker stands on is read.
  if (h.map_.Get().Get() != glideMap) return false;
  const map::MapBase& on = *glideMap;
  const int32_t phase = head.items[walk::STEP];
  // The phases that run on the storey the command starts on take the walker's map as a storey;
  // any other map, or a map of a type derived from it, is left to the command.
  const bool storey = IsExactly<map::ShipInMap>(on);
  const auto centre = [&] { return on.GetCellCenter(head.items[2], head.items[3]); };
  switch (head.items[0]) {
    case WalkingFigure::SCR_CHANGE_MAP_UPPER_ROOM: {
      if (phase <= 0 || (phase <= 2 && !storey)) return false;
      const map::GridPoint c = centre();
      if (phase == 1) {
        leg = {c.x + 2 - on.STEP_X / 2, c.y + on.STEP_Y / 2, {}};
      } else if (phase == 2) {
        leg = {c.x + 2 + on.STEP_X / 2, c.y - on.STEP_Y / 2, c.x};
      } else if (phase == 3) {
        leg = {c.x + on.STEP_X / 2, c.y + on.STEP_Y / 2, {}};
      } else {
        leg = {c.x, c.y + walk::STAND_OFFSET, {}};
      }
      return true;
    }
    case WalkingFigure::SCR_CHANGE_MAP_DOWN_ROOM: {
      if (phase == 3 || !storey || phase == 0) return false;
      const map::GridPoint c = centre();
      leg = phase == 1 ? StairsLeg{c.x + on.STEP_X / 2, c.y + on.STEP_Y / 2, {}}
                       : StairsLeg{c.x, c.y, {}};
      return true;
    }
    case WalkingFigure::SCR_STAIRWAY_FRONT_DOWN: {
      if (phase == 0) return false;
      const map::GridPoint c = centre();
      leg = phase == 1 ? StairsLeg{c.x + 2 - on.STEP_X / 2, c.y + on.STEP_Y / 2, c.x}
                       : StairsLeg{c.x + 2, c.y + walk::STAND_OFFSET, {}};
      return true;
    }
    case WalkingFigure::SCR_CHANGE_MAP_DECK_TO_WHARF:
    case WalkingFigure::SCR_CHANGE_MAP_WHARF_TO_DECK:
      // Across the gangway: past its first two phases the command walks to the point it wrote
      // into itself, (c[2], c[3]) on the map the walker is still on, and changes map only on its
      // arrival, which a glide's tick never is.
      if (phase == 0 || phase == 1) return false;
      leg = {head.items[2], head.items[3], {}};
      return true;
    default:
      return false;
  }
}

// The drawn height on the flight of stairs of the cell centred at `stairsX`, as the stairs
// commands set it; out of line for the same reason.
[[gnu::noinline]] void SetStairHeight(Human& h, int32_t stairsX) {
  h.drawH_ = walk::StairHeight(h, h.map_.Get(), stairsX);
}

// The debug line of a speed that could not be worked out: the walker's map and the cell under it.
[[gnu::noinline, gnu::cold]] void LogSpeedFailure(Human& h) {
  const auto text = [](const Object* o) { return o != nullptr ? o->ToString() : String(u"null"); };
  Ptr<map::ChipBase> under;
  try {
    under = h.GetUnderChip();
  } catch (const Exception&) {
    under = nullptr;
  }
  Lib::Log(String(u"----- getMoveSpeed err map=") + text(h.map_.Get().Get()) + u" underchip=" +
           text(under.Get()) + u" ------");
}

}  // namespace

Array<int32_t> Human::MoveStart(int32_t x, int32_t y, int32_t rapid, int32_t offset) {
  Ptr<map::MapBase> map = map_.Get();
  const int32_t sx = FloatToInt(x_);
  const int32_t sy = FloatToInt(y_);
  // On a storey a walker stands below the centre of its cell, and a route aims there too.
  const int32_t chipOfY =
      map != nullptr && map->baseType_ == map::MapBase::TYPE_IN_SHIP ? humanMoveOffset_ : 0;
  if (x == sx && (y == sy || y + chipOfY == sy)) {
    moveStart_tmp[0] = x;
    moveStart_tmp[1] = y + humanMoveOffset_;
    return moveStart_tmp.Clone();
  }
  if (map == nullptr) return moveStart_tmp.Clone();
  // The waypoints are only read in turn, so one list serves every walk laid out on this thread.
  static thread_local std::vector<map::GridPoint> points;
  map::MapBase::MoveStartPoints(map, moveState_, sx, sy, x, y, dir_, offset, 0, chipOfY, points);
  if (points.empty()) return moveStart_tmp.Clone();
  // The route's commands are queued together, as AddCommandMove and AddCommandMoveStep would queue
  // them one by one, so that those behind the running command move back once, not once a move.
  static thread_local std::vector<QueuedCommand> route;
  route.clear();
  int32_t px = sx;
  int32_t py = sy;
  for (const map::GridPoint& w : points) {
    const int32_t run = std::abs((w.x - px) / 2);
    if (std::abs(run - std::abs(w.y - py)) < DIAGONAL_SLACK) {
      if (selka::common::cfg::Config::DEBUG && moveLineCheck_ != nullptr) {
        moveLineCheck_->AddElement(Array<int32_t>::Of({w.x, w.y}));
      }
      route.push_back(CommandQueue::Plain(SCR_MOVE, w.x, w.y, rapid));
    } else {
      route.emplace_back(walk::MoveStepCommand(w.x, w.y, rapid, -1));
    }
    px = w.x;
    py = w.y;
  }
  AddCommands(route.data(), static_cast<int32_t>(route.size()));
  // The queue holds the commands now; the list keeps no handle of its own to them.
  route.clear();
  moveStart_tmp[0] = px;
  moveStart_tmp[1] = py;
  return moveStart_tmp.Clone();
}

void Human::AddMoveCommand(int32_t x1, int32_t y1, int32_t x2, int32_t y2, int32_t rapid,
                           int32_t side) {
  const Array<int32_t> corner = apdat_->GetCrossPoint(x1, y1, x2, y2, side != 0);
  const int32_t cx = corner[0];
  const int32_t cy = corner[1];
  if (cx != x1 || cy != y1) AddCommandMove(cx, cy, rapid);
  if (cx != x2 || cy != y2) AddCommandMove(x2, y2, rapid);
}

// Inline, as GlideHolds, which asks it at every tick of a glide.
[[gnu::always_inline]] inline uint64_t Human::GearAndCells(const map::MapBase& on) {
  // A storey's glide reads its cells, through the speed and PaceKeptOn; a deck's or a port's reads
  // none of any storey (their speed asks only for a cell under the walker, and their grids are
  // laid only when they are made or loaded), and their stamp moves only with a change that names
  // no storey.
  return gear::Count() + on.CellsStamp();
}

// Inline: every tick of a glide asks it, and a call with its saved registers is a share of
// that short tick.
template <class Goal>
[[gnu::always_inline]] inline bool Human::GlideHolds(Goal goalX, Goal goalY) {
  // What a glide's tick reads of the walker lies on the third to the fifth line, from the queue's
  // count to the glide's end (see the fields): nothing may come in between without a line more.
#pragma GCC diagnostic push
#pragma GCC diagnostic ignored "-Winvalid-offsetof"
  static_assert(offsetof(Human, glide_) + sizeof(Glide) <= 5 * 64,
                "a gliding walker's tick reads one line more");
#pragma GCC diagnostic pop
  // The crew member is the one of the glide's first tick, since SetCrew ends a glide when it puts
  // in another; its kind is the walker's copy, which spares the tick the member's own line. It is
  // asked only of a glide under way, which PlanGlide gave its map.
  const Glide& glide = glide_;
  return x_ == glide.x && y_ == glide.y && glide.Toward(goalX, goalY) &&
         map_.Get().Get() == glide.map && oldRapid_ == glide.speed &&
         GearAndCells(*glide.map) == glide.stamps && KeptCrewKind() == CrewKind::PERSON;
}

void Human::TakeFacing(int32_t dir) {
  // A facing kept is one that GetDir gave at this glide. For the glide's velocity, speed and map
  // GetDir answers either one facing whatever it is handed, or the facing it is handed; a facing
  // too wide for the byte is of the second sort (the first answers a facing of the table), so a
  // walker facing anything then keeps it, and keeping none, which asks GetDir again, is exact.
  glide_.facing = dir >= INT8_MIN && dir <= INT8_MAX ? static_cast<int8_t>(dir) : -1;
}

// Inline, as GlideHolds: it is the whole of a glide's step.
[[gnu::always_inline]] inline void Human::TakeGlideStep() {
  // The same speed on the same cell toward the same goal: MoveBase would take the kept velocity
  // again.
  Glide& glide = glide_;
  --glide.ticks;
  // The glide's last tick: the next may arrive and take the head off the queue.
  if (glide.ticks == 0) script_.ReadAhead();
  vx_ = oldVx_;
  vy_ = oldVy_;
  glide.x = x_ + vx_;
  glide.y = y_ + vy_;
}

Human::GlideTick Human::GlideOn() {
  // Most walkers glide at most ticks, and each of those ticks would run the queue only to come to
  // the move at its head, step it by the kept velocity and wait. Here the tick does just that,
  // from the queue's copy of the head, exactly as Script's move loop does for a copy: the move
  // opens and closes the insertion point and takes up the glide's velocity. What Update then asks
  // of the walker for its animation is answered on the way: the deck battle by the test that the
  // boost needs anyway (nothing between the two can change it), and the map by its exact type,
  // which the glide told when it was planned (Glide::onShip).
  //
  // A walker on the stairs or the gangway glides too, toward the point of its command's phase, and
  // the command would run only to walk it there and wait. Its tick does the same here: the goal is
  // worked out from the copy of the command as the command works it out, a flight of stairs sets
  // the drawn height as the command does before its step, and a glide tick never arrives, so the
  // command would neither change its phase nor leave the queue.
  if (glide_.ticks <= 0 || script_.IsNull() || script_.Size() == 0) return {};
  const CommandQueue::Kept& head = script_.KeptHead();
  if (head.length < CommandQueue::KEPT_ELEMENTS) return {};
  // The step toward (goalX, goalY), the same for a move and for the stairs; written once and
  // taken on both ways, so that a move's tick, the common one, carries nothing of the stairs.
  // It answers whether the walker glided and leaves the deck battle's test in `deckBattle`.
  bool deckBattle = false;
  // Taken inline at both places: a call of it, with its saved registers, is a share of the tick.
  // The goal is the command's own whole numbers.
  const auto glideToward = [ this, &deckBattle ](
      int32_t goalX, int32_t goalY, const StairsLeg* stairs) __attribute__((always_inline)) {
    if (!GlideHolds(goalX, goalY)) return false;
    // A person is in a deck battle only as a member of a force; PaceBoosted adds the
    // expedition's boost for the walkers it names.
    deckBattle = forceID_ != -1 && IsDeckBattle();
    const bool boosted = IsSearchState() || isSearchFlag_ ? PaceBoosted() : deckBattle;
    if (boosted != glide_.boosted) return false;
    // The command would open the insertion point and close it again; nothing in between queues a
    // command or asks where one would go, so all that is left of the two is the point closed.
    if (stairs != nullptr && stairs->stairsX) SetStairHeight(*this, *stairs->stairsX);
    TakeGlideStep();
    insertScriptIndex_ = -1;
    return true;
  };
  bool glided = false;
  if (head.items[0] == SCR_MOVE) {
    glided = glideToward(head.items[1], head.items[2], nullptr);
  } else {
    StairsLeg leg;
    glided = StairsLegOf(*this, head, glide_.map, leg) && glideToward(leg.goalX, leg.goalY, &leg);
  }
  if (!glided) return {};
  return {static_cast<uint8_t>(GlideTick::GLIDED | (deckBattle ? GlideTick::DECK_BATTLE : 0) |
                               (glide_.onShip ? GlideTick::ON_SHIP : 0))};
}

bool Human::Move(float x, float y, float /*rapid*/) {
  if (glide_.ticks > 0) {
    if (GlideHolds(x, y) && PaceBoosted() == glide_.boosted) {
      const float atX = x_;
      const float atY = y_;
      TakeGlideStep();
      stepKind_ = StepKind::GLIDED;
      stepSpeed_ = {.speed = glide_.speed, .x = atX, .y = atY};
      return false;
    }
    glide_.ticks = 0;
  }
  // Within half a pixel of its goal the walker arrives, and MoveBase tells that before it looks at
  // the speed, which is never negative: an arrival on a cell needs no speed worked out.
  const float dx = x - x_;
  const float dy = y - y_;
  if (dx * dx + dy * dy < 0.25f && StandsOnACell()) {
    stepKind_ = StepKind::NONE;
    return MoveBase(x, y, DEFAULT_SPEED);
  }
  const float speed = GetMoveSpeed();
  if (StandsOnACell()) {
    const bool arrived = MoveBase(x, y, speed);
    // A step under way leaves the walker where it stood, and every command that walks waits for
    // the next tick then, so nothing the speed depends on changes before Update faces it.
    stepKind_ = arrived ? StepKind::NONE : StepKind::WORKED_OUT;
    if (!arrived) stepSpeed_ = {.speed = speed, .x = x_, .y = y_};
    if (!arrived && oldRapid_ == speed && speed >= DEFAULT_SPEED_LIMIT) {
      // A straight step at the walker's own speed: MoveBase kept its velocity.
      map::MapBase* on = map_.Get().Get();
      // Only a person glides. The speed has just kept its pace for a person member (crewPace_,
      // forgotten when another member or kind comes in), which tells it without reading the member.
      const Crew* member = crew_.Get();
      const bool person =
          member != nullptr &&
          (crewPace_.crew == member ||
           (KeptCrewKind() == CrewKind::PERSON && AsExactly<Character>(crew_.Get()) != nullptr));
      if (on != nullptr && person) {
        if (on->baseType_ == map::MapBase::TYPE_IN_SHIP) {
          // The speed was worked out on this spot, so the kept cell is the one under the walker.
          const FloorUnder& under = floorUnder_;
          if (under.storey == on) {
            PlanGlide(*on, {under.x, under.y},
                      under.building ? std::optional<int32_t>(under.drawX + 30) : std::nullopt, x,
                      y, speed);
          }
        } else if (GlidesOffStorey(*on)) {
          PlanGlide(*on, StoreyCell(x_, y_), std::nullopt, x, y, speed);
        }
      }
    }
    return arrived;
  }
  // Off the grid there is nothing to walk on: the walker is put on its goal.
  x_ = x;
  y_ = y;
  vx_ = 0;
  vy_ = 0;
  positionListNum_ = 0;
  RecordPosition();
  return true;
}

void Human::PlanGlide(map::MapBase& on, map::GridPoint cell, const std::optional<int32_t>& splitX,
                      float goalX, float goalY, float speed) {
  // Ticks counted ahead at most: a step across a cell takes far fewer.
  constexpr int32_t GLIDE_LIMIT = 64;
  static_assert(GLIDE_LIMIT <= INT8_MAX, "the glide keeps its ticks in a byte");
  // A goal that is not a whole number of two bytes is walked in full (Glide::goalX).
  const auto whole = [](float v) {
    return v >= INT16_MIN && v <= INT16_MAX && v == static_cast<float>(static_cast<int16_t>(v));
  };
  if (!whole(goalX) || !whole(goalY)) {
    glide_.ticks = 0;
    glide_.facing = -1;
    return;
  }
  // Positions and steps this small keep every point of the count near the origin.
  constexpr float NEAR = NEAR_ORIGIN;
  constexpr float SHORT = 1 << 12;
  const bool right = splitX && x_ > static_cast<float>(*splitX);
  // MoveBase goes on straight while the squared distance to the goal is a quarter or more (half a
  // pixel) and more than the square of a step. For a step of half a pixel or more the second bound
  // holds the first; for a shorter one the first holds the second, and a float of a quarter or more
  // is exactly one past the float just below a quarter. So the count goes on exactly while the
  // squared distance is past `beyond`; a speed that is not a number gives a `beyond` that nothing
  // is past, which ends every count at once, as both bounds did.
  const float rapid2 = speed * speed;
  const float beyond = rapid2 < 0.25f ? std::nextafter(0.25f, 0.0f) : rapid2;
  const float vx = vx_;
  const float vy = vy_;
  SumRun columns = SumsOfCell(cell.x, COLUMN_STEP, COLUMN_OFFSET);
  SumRun rows = SumsOfCell(cell.y, ROW_STEP, ROW_OFFSET);
  const bool bySums = columns.first <= columns.last && rows.first <= rows.last &&
                      std::fabs(x_) < NEAR && std::fabs(y_) < NEAR && std::fabs(vx) < SHORT &&
                      std::fabs(vy) < SHORT;
  float px = x_;
  float py = y_;
  int32_t ticks = 0;
  // Whether the step that starts at (px, py) goes on straight toward the goal.
  const auto goesOn = [&] {
    const float dx = goalX - px;
    const float dy = goalY - py;
    return dx * dx + dy * dy > beyond;
  };
  if (bySums) {
    // The count on a storey's steps, written once for a walker whose speed a facility splits and
    // once for the others, so that a tick of the common count, about fifteen to a plan, is the
    // two steps, the cell's sums against their runs and the distance, with everything else in
    // registers. Nothing in the count writes the walker, so its velocity is read once.
    const auto count = [&](auto split) {
      constexpr bool SPLIT = decltype(split)::value;
      // Whether `sum` lies in `run`: one unsigned compare, a run's sums being first..last.
      const auto inRun = [](int32_t sum, const SumRun& run) {
        return static_cast<uint32_t>(sum - run.first) <=
               static_cast<uint32_t>(run.last - run.first);
      };
      const float splitAt = SPLIT ? static_cast<float>(*splitX) : 0.0f;
      while (ticks < GLIDE_LIMIT) {
        // Where the next tick's step starts, as Update moves the walker.
        px += vx;
        py += vy;
        const int32_t ix = static_cast<int32_t>(px);
        const int32_t iy = static_cast<int32_t>(py);
        const int32_t column = ix + 2 * iy;
        const int32_t row = iy - ix / 2;
        if (!inRun(column, columns) || !inRun(row, rows)) [[unlikely]] {
          // The walker enters another cell at this tick, and its full step there would work the
          // speed out again from the same figures but that cell. Where it comes out the same,
          // MoveBase takes up the same velocity and the walker faces the same way: the glide goes
          // on into that cell, whose runs the count goes by from here. A split speed is worked
          // out from the cell's facility, so its glide ends at the cell's edge.
          if constexpr (SPLIT) return;
          const map::GridPoint next = {CellOfSum(column, COLUMN_STEP, COLUMN_OFFSET),
                                       CellOfSum(row, ROW_STEP, ROW_OFFSET)};
          if (!PaceKeptOn(on, next)) return;
          columns = SumsOfCell(next.x, COLUMN_STEP, COLUMN_OFFSET);
          rows = SumsOfCell(next.y, ROW_STEP, ROW_OFFSET);
          if (columns.first > columns.last || rows.first > rows.last) return;
        }
        if constexpr (SPLIT) {
          if ((px > splitAt) != right) return;
        }
        if (!goesOn()) return;
        ++ticks;
      }
    };
    if (splitX) {
      count(std::true_type{});
    } else {
      count(std::false_type{});
    }
  } else {
    while (ticks < GLIDE_LIMIT) {
      px += vx;
      py += vy;
      const map::GridPoint at = StoreyCell(px, py);
      if (at.x != cell.x || at.y != cell.y) break;
      if (splitX && (px > static_cast<float>(*splitX)) != right) break;
      if (!goesOn()) break;
      ++ticks;
    }
  }
  glide_.ticks = static_cast<int8_t>(ticks);
  glide_.facing = -1;
  if (ticks == 0) return;
  glide_.boosted = PaceBoosted();
  glide_.x = x_ + vx_;
  glide_.y = y_ + vy_;
  glide_.goalX = static_cast<int16_t>(goalX);
  glide_.goalY = static_cast<int16_t>(goalY);
  glide_.speed = speed;
  glide_.map = &on;
  glide_.onShip = IsExactly<map::ShipInMap>(on) || IsExactly<map::DeckMap>(on);
  glide_.stamps = GearAndCells(on);
}

bool Human::PaceKeptOn(map::MapBase& on, map::GridPoint next) {
  if (on.baseType_ != map::MapBase::TYPE_IN_SHIP) {
    // A deck's or a port's speed asks only for a cell under the walker.
    return on.GetAryBaseChip(next.x, next.y) != nullptr;
  }
  // On a storey a cell adds its floor's bonus, and a facility on it may halve the speed: a cell
  // without a facility whose floor gives the bonus of the one the step was worked out on, itself
  // without a facility, gives the same speed.
  map::ShipInMap* storey = AsExactly<map::ShipInMap>(&on);
  const FloorUnder& under = floorUnder_;
  if (storey == nullptr || under.storey != storey || !under.cell || under.building) return false;
  int32_t model = 0;
  return storey->BareModelAt(next.x, next.y, model) && FloorPace(model) == FloorPace(under.modelID);
}

bool Human::PaceBoosted() {
  // IsSearch holds only for a walker that the expedition names, by its state or by its flag: the
  // others need not read the player for it.
  if (IsSearchState() || isSearchFlag_) {
    Ptr<Player> player = apdat_->player_;
    if (player != nullptr && player->searchState_ != Player::SEARCH_STATE_NONE && IsSearch()) {
      return true;
    }
  }
  return IsDeckBattle();
}

bool Human::IsOnOpenWater() {
  // A storey and a deck are made of their own cells alone, which are never a port's: their
  // walkers need not read the chip under them.
  Ptr<map::MapBase> map = map_.Get();
  if (map != nullptr) {
    const map::MapBase& on = *map.Get();
    if (IsExactly<map::ShipInMap>(on) || IsExactly<map::DeckMap>(on)) return false;
  }
  Ptr<map::ChipBase> under = GetUnderChip();
  return IsWharfChip(under) && under->IsNullModel();
}

bool Human::StandsOnACell() {
  // The speed has just looked at the storey's cell under the walker, unless it had nothing to
  // look for; the cell kept for the same spot, storey and cells is the one GetUnderChip finds.
  const FloorUnder& under = floorUnder_;
  map::MapBase* on = map_.Get().Get();
  if (under.storey != nullptr && on == under.storey && under.askedX == x_ && under.askedY == y_ &&
      under.stamp == under.storey->CellsStamp()) {
    return under.cell;
  }
  // Elsewhere on a storey the cell is looked for as the speed looks for it, and kept: a walker
  // that arrives on a cell here asks for its speed on the same spot next, as its next move
  // starts, and finds the cell kept instead of reading the storey's grid twice. A cell whose
  // floor cannot be told is left to GetUnderChip, which does not read the floor.
  if (on != nullptr && on->baseType_ == map::MapBase::TYPE_IN_SHIP) {
    if (map::ShipInMap* storey = AsExactly<map::ShipInMap>(on)) {
      try {
        return FloorUnderOn(*storey).cell;
      } catch (const Exception&) {
      }
    }
  }
  return GetUnderChip() != nullptr;
}

float Human::FacingSpeed() {
  if (stepKind_ != StepKind::NONE && stepSpeed_.x == x_ && stepSpeed_.y == y_) {
    return stepSpeed_.speed;
  }
  return GetMoveSpeed();
}

const Human::FloorUnder& Human::FloorUnderOn(map::ShipInMap& storey) {
  const uint64_t stamp = storey.CellsStamp();
  FloorUnder& under = floorUnder_;
  // Asked again on the spot it was kept for, as the speed of a walk that starts where the last
  // one arrived is, the walker stands on the kept cell.
  if (under.stamp == stamp && under.storey == &storey && under.askedX == x_ && under.askedY == y_) {
    return under;
  }
  const map::GridPoint at = StoreyCell(x_, y_);
  if (under.stamp == stamp && under.storey == &storey && under.x == at.x && under.y == at.y) {
    under.askedX = x_;
    under.askedY = y_;
    return under;
  }
  under = FloorUnder{};
  // A bare cell, the common one, is told by the storey's table of its cells, without its chip.
  int32_t bare = 0;
  const bool isBare = storey.BareModelAt(at.x, at.y, bare);
  Ptr<map::ShipInChip> chip = isBare ? nullptr : storey.GetAryChip(at.x, at.y);
  if (isBare) {
    under.modelID = bare;
    under.cell = true;
  } else if (chip != nullptr) {
    // The model's id is read first: a facility whose model is gone throws before anything is
    // kept.
    under.modelID = chip->GetModelID();
    under.cell = true;
    if (chip->building_ != nullptr) {
      under.building = true;
      under.drawX = chip->GetDrawX();
      Ptr<map::ShipInChip> right = storey.GetAryChip(chip->GetAX() + 1, chip->GetAY());
      Ptr<map::ShipInChip> below = storey.GetAryChip(chip->GetAX(), chip->GetAY() + 1);
      under.buildingRight = right != nullptr && right->building_ != nullptr;
      under.buildingBelow = below != nullptr && below->building_ != nullptr;
    }
  }
  under.stamp = stamp;
  under.storey = &storey;
  under.x = at.x;
  under.y = at.y;
  under.askedX = x_;
  under.askedY = y_;
  return under;
}

float Human::GetMoveSpeed() {
  // The speed reads the crew member's skills and gear and the storey's cells; where one of them
  // is missing, the walker walks at the default speed rather than failing its tick.
  try {
    Ptr<Crew> crew = crew_;
    Ptr<map::MapBase> map = map_.Get();
    if (crew == nullptr) return DEFAULT_SPEED;
    // Only a storey is built as a map inside the ship.
    map::ShipInMap* storey = map != nullptr && map->baseType_ == map::MapBase::TYPE_IN_SHIP
                                 ? AsExactly<map::ShipInMap>(map.Get())
                                 : nullptr;
    // A person's skills and equipment are read in one pass, and kept (crewPace_); another member
    // is asked for its set skills. The member's kind is the walker's copy of it.
    CrewPace& kept = crewPace_;
    const uint64_t count = gear::Count();
    if (kept.crew != crew.Get() || kept.count != count) {
      Character* character =
          KeptCrewKind() == CrewKind::PERSON ? AsExactly<Character>(crew.Get()) : nullptr;
      kept = {};
      if (character != nullptr) {
        const Character::Pace pace = character->GetPace();
        kept = {.crew = crew.Get(),
                .count = count,
                .superDash = pace.superDash,
                .dash = pace.dash || pace.seaman,
                .heavyWeapon = pace.heavyWeapon,
                .heavyGuard = pace.heavyGuard};
      }
    }
    const bool person = kept.crew != nullptr;
    float a = 1.0f;
    if (person ? kept.superDash : crew->GetSetSkill(data::Skill::TYPE_SUPER_DASH) != nullptr) {
      a = 3.0f;
    } else if (person ? kept.dash : crew->GetSetSkill(data::Skill::TYPE_DASH) != nullptr) {
      a = 1.5f;
    }
    if ((storey == nullptr && Is<map::WharfMap>(map)) || PaceBoosted()) a += 1.0f;
    if (KeptCrewKind() == CrewKind::MONSTER) a -= 0.5f;
    if (storey != nullptr) {
      const FloorUnder& under = FloorUnderOn(*storey);
      if (!under.cell) return DEFAULT_SPEED;
      if (under.modelID == MODEL_FAST_FLOOR) a += FAST_FLOOR_BONUS;
      if (under.modelID == MODEL_FASTER_FLOOR) a += FASTER_FLOOR_BONUS;
      if (under.building) {
        // Between two buildings the walker squeezes through at half speed.
        const bool right = x_ > static_cast<float>(under.drawX + 30);
        if (right ? under.buildingRight : under.buildingBelow) a *= 0.5f;
      }
    }
    if (person && kept.heavyWeapon) a *= 0.5f;
    if (person && kept.heavyGuard) a *= 0.5f;
    return a * BASE_SPEED;
  } catch (const Exception&) {
    if (selka::common::cfg::Config::DEBUG) LogSpeedFailure(*this);
    return DEFAULT_SPEED;
  }
}

}  // namespace marrowtide::game
