#pragma once

// The walking commands that crew walkers and merchants share, by the same numbers: moves, turns,
// waits, poses, balloons, and the changes between the port, the deck and the ship's storeys by
// the gangway, the deck door and the stairs, and the height at which such a figure is drawn. A
// figure type F that runs them is a WalkingFigure, whose numbers they are, and offers the fields
// and operations of a walker: its position and velocity, `map_`, `drawH_`, its own `state_`,
// ChangeState, Move, MoveStart, AddMoveCommand, GetUnderChip, the builders of the commands it
// puts in front of its own, and `moveLineCheck_`.
//
// Every handler gets the command that runs and answers the script loop. A handler that puts a
// command at the head of the queue answers WAIT: its own command stays behind the new one and
// goes on from the step it wrote into itself once the new one is done. Coordinates are always
// those of the figure's current map; a map change steps from one map's coordinates to the other's
// at the moment it happens.

#include <algorithm>
#include <cstdint>
#include <cstdlib>
#include <optional>

#include "game/data/deck_obj_model.h"
#include "game/data/wharf_chip_model.h"
#include "game/ext/lib.h"
#include "game/model/actors/walking_figure.h"
#include "game/model/player/player.h"
#include "game/model/world/map/deck_build.h"
#include "game/model/world/map/deck_chip.h"
#include "game/model/world/map/deck_map.h"
#include "game/model/world/map/ship_in_chip.h"
#include "game/model/world/map/ship_in_map.h"
#include "game/model/world/map/wharf_chip.h"
#include "game/model/world/map/wharf_map.h"
#include "game/model/world/script_object_base.h"
#include "game/model/world/ship.h"
#include "game/model/world/wharf.h"
#include "game/state/app_data.h"
#include "library/core/java/util/vector.h"
#include "library/core/numbers.h"
#include "library/util/config.h"

namespace marrowtide::game::walk {

using map::GridPoint;

// The element of a multi-tick command that holds its step.
inline constexpr int32_t STEP = 1;
// Heights are kept in 1/4096 pixel.
inline constexpr int32_t HEIGHT_UNIT = 4096;
// A figure standing in a cell stands this far below the cell's centre.
inline constexpr int32_t STAND_OFFSET = 10;

// ---- the builders' commands ----

inline Array<int32_t> Command(std::initializer_list<int32_t> elements) {
  return Array<int32_t>::Of(elements);
}

// A command of `length` elements, all 0 but its id.
inline Array<int32_t> Blank(int32_t id, int32_t length) {
  Array<int32_t> command(length);
  command[0] = id;
  return command;
}

inline Array<int32_t> MoveCommand(int32_t x, int32_t y, int32_t rapid) {
  return Array<int32_t>::Of({WalkingFigure::SCR_MOVE, x, y, rapid});
}
inline Array<int32_t> MoveStepCommand(int32_t x, int32_t y, int32_t rapid, int32_t side) {
  return Array<int32_t>::Of({WalkingFigure::SCR_MOVE_STEP, x, y, rapid, side});
}
inline Array<int32_t> MoveRouteCommand(int32_t x, int32_t y, int32_t rapid, int32_t offset) {
  return Array<int32_t>::Of({WalkingFigure::SCR_MOVE_ROUTE, x, y, rapid, offset});
}
// The three ints of a map address (Player::MapIndexOf), a cell and the door flag.
inline Array<int32_t> ChangeMapRouteCommand(const Array<int32_t>& address, int32_t ax, int32_t ay,
                                            int32_t openDoor) {
  return Array<int32_t>::Of({WalkingFigure::SCR_CHANGE_MAP_ROUTE, address[0], address[1],
                             address[2], ax, ay, static_cast<int8_t>(openDoor)});
}

// The head of the queue: in front of the running command.
template <class F>
void Insert(F& f, const Array<int32_t>& command) {
  f.script_->InsertElementAt(command, 0);
}

// Appends a move and, in debug builds that keep it, its point to the planned line.
template <class F>
void AddMove(F& f, int32_t x, int32_t y, int32_t rapid, bool record) {
  if (record && selka::common::cfg::Config::DEBUG && f.moveLineCheck_ != nullptr) {
    f.moveLineCheck_->AddElement(Array<int32_t>::Of({x, y}));
  }
  f.AddPlainCommand(WalkingFigure::SCR_MOVE, x, y, rapid);
}

// ---- places ----

inline Ptr<Player> ThePlayer() { return ScriptObjectBase::apdat_->player_; }

inline Ptr<Ship> CurrentShip() {
  Ptr<Player> player = ThePlayer();
  return player == nullptr ? nullptr : Ptr<Ship>(player->currentShip_);
}

inline Ptr<map::DeckMap> CurrentDeck() {
  Ptr<Ship> ship = CurrentShip();
  return ship == nullptr ? nullptr : Ptr<map::DeckMap>(ship->deck_);
}

inline Ptr<map::ShipInMap> Storey(int32_t level) {
  Ptr<Ship> ship = CurrentShip();
  if (ship == nullptr || ship->inMap_.IsNull() || level < 0 || level >= ship->inMap_.Length()) {
    return nullptr;
  }
  return ship->inMap_[level];
}

inline Ptr<Wharf> TheWharf() {
  Ptr<Player> player = ThePlayer();
  return player == nullptr ? nullptr : Ptr<Wharf>(player->wharf_);
}

inline Ptr<map::WharfMap> PortMap() {
  Ptr<Wharf> wharf = TheWharf();
  return wharf == nullptr ? nullptr : Ptr<map::WharfMap>(wharf->wharfMap_);
}

// The dock's position, truncated: what port coordinates differ from the deck's by.
inline GridPoint WharfOffset() {
  Ptr<Wharf> wharf = TheWharf();
  return {FloatToInt(wharf->x_), FloatToInt(wharf->y_)};
}

inline GridPoint Centre(Ptr<map::MapBase> map, int32_t ax, int32_t ay) {
  return map->GetCellCenter(ax, ay);
}

// The deck's boarding cell on the dock's side.
inline GridPoint GangwayCentre(Ptr<map::DeckMap> deck) {
  const Array<int32_t>& cell = deck->connectPoint_[map::DeckMap::CONNECT_LEFT];
  return Centre(deck, cell[0], cell[1]);
}

// The first door of the deck, which leads down to the top storey; null without one.
inline Ptr<map::DeckChip> DeckDoor(Ptr<map::DeckMap> deck) {
  if (deck == nullptr || deck->doorChips_ == nullptr || deck->doorChips_->Size() == 0) {
    return nullptr;
  }
  return deck->doorChips_->ElementAt(0);
}

// The stairway of `chips` nearest to (x, y) by its drawing point, the first of equal ones.
inline Ptr<map::ShipInChip> NearestStairway(Ptr<map::ShipInMap::Chips> chips, float x, float y) {
  Ptr<map::ShipInChip> best;
  float bestDistance = 0;
  for (int32_t i = 0; chips != nullptr && i < chips->Size(); ++i) {
    Ptr<map::ShipInChip> chip = chips->ElementAt(i);
    const float dx = x - static_cast<float>(chip->GetDrawX());
    const float dy = y - static_cast<float>(chip->GetDrawY());
    const float distance = dx * dx + dy * dy;
    if (best == nullptr || distance < bestDistance) {
      best = chip;
      bestDistance = distance;
    }
  }
  return best;
}

// The cell where stairs between neighbouring storeys come out: the corner of `to` on the sides
// where the stairway at (ax, ay) lies.
inline GridPoint StairCorner(Ptr<map::MapBase> to, int32_t ax, int32_t ay) {
  return {ax != 0 ? to->GetWidthNum() - 1 : 0, ay != 0 ? to->GetHeightNum() - 1 : 0};
}

// The drawn height of a figure on the stairs of cell centre (cx, cy): the full flight at the
// upper end, nothing one cell's width to the left of it.
template <class F>
int32_t StairHeight(F& f, Ptr<map::MapBase> map, int32_t cx) {
  const int32_t a = std::abs(cx + 2 + map->STEP_X / 2 - FloatToInt(f.x_));
  return map->CHIP_H * ((map->STEP_X - a) * 100 / map->STEP_X) / 100 * HEIGHT_UNIT;
}

template <class F>
void PlaceOn(F& f, Ptr<map::MapBase> map, float x, float y, int32_t dir) {
  f.map_ = map;
  f.SetPosition(Array<int32_t>::Of({FloatToInt(x), FloatToInt(y)}), dir);
}

// Arrival at (x, y) this tick.
template <class F>
bool Arrive(F& f, int32_t x, int32_t y) {
  return f.Move(static_cast<float>(x), static_cast<float>(y), 0);
}

// ---- the plain commands ----

// A move toward (x, y) at `rapid`, from the values of a move command. A walker under way runs it
// every tick, so it is written into the script loops that call it.
template <class F>
[[gnu::always_inline]] inline ScriptStep RunMoveTo(F& f, int32_t x, int32_t y, int32_t rapid) {
  if (!f.Move(static_cast<float>(x), static_cast<float>(y), static_cast<float>(rapid))) {
    return ScriptStep::WAIT;
  }
  if (selka::common::cfg::Config::DEBUG && f.moveLineCheck_ != nullptr &&
      f.moveLineCheck_->Size() > 0) {
    f.moveLineCheck_->RemoveElementAt(0);
  }
  return ScriptStep::REMOVE;
}

template <class F>
ScriptStep RunMove(F& f, const Array<int32_t>& c) {
  return RunMoveTo(f, c[1], c[2], c[3]);
}

// A step off the grid's diagonals becomes two moves along them; side -1 takes the side from the
// facing, up and down walking the first diagonal, right and left the other.
template <class F>
ScriptStep RunMoveStep(F& f, const Array<int32_t>& c) {
  const int32_t side = c[4] != -1 ? c[4] : (f.dir_ & ~2);
  f.AddMoveCommand(FloatToInt(f.x_), FloatToInt(f.y_), c[1], c[2], c[3], side == 1 ? 1 : 0);
  return ScriptStep::REMOVE;
}

template <class F>
ScriptStep RunMoveRoute(F& f, const Array<int32_t>& c) {
  f.MoveStart(c[1], c[2], c[3], c[4]);
  return ScriptStep::REMOVE;
}

// A figure never turns about on the spot: facing the other way it first turns a quarter, waits a
// tick, and then faces its goal.
template <class F>
ScriptStep RunRotate(F& f, const Array<int32_t>& c) {
  if (c[2] >= 1) {
    --c[2];
    return ScriptStep::WAIT;
  }
  const int32_t turn = c[1] - f.dir_;
  if (turn != 2 && turn != -2) {
    f.dir_ = c[1];
    return ScriptStep::REMOVE;
  }
  f.dir_ = (f.dir_ == ScriptObjectBase::DIR_UP || f.dir_ == ScriptObjectBase::DIR_DOWN)
               ? ScriptObjectBase::DIR_RIGHT
               : ScriptObjectBase::DIR_DOWN;
  c[2] = 1;
  return ScriptStep::WAIT;
}

template <class F>
ScriptStep RunState(F& f, const Array<int32_t>& c) {
  if (c[2] == 1) {
    f.ChangeState(c[1]);
  } else if constexpr (requires { f.SetState(c[1]); }) {
    f.SetState(c[1]);
  } else {
    f.state_ = c[1];
  }
  return ScriptStep::REMOVE;
}

// A wait of n holds the queue n - 1 ticks and is done on its n-th.
template <class F>
ScriptStep RunWait(F& f, const Array<int32_t>& c) {
  if (c[2] == 1) f.frame_ = 0;
  return --c[1] <= 0 ? ScriptStep::REMOVE : ScriptStep::WAIT;
}

template <class F>
ScriptStep RunAnimation(F& f, const Array<int32_t>& c) {
  f.overwriteSeb_ = c[1];
  f.frame_ = ++c[2];
  return --c[3] <= 0 ? ScriptStep::REMOVE : ScriptStep::WAIT;
}

template <class F>
ScriptStep RunFukidashi(F& f, const Array<int32_t>& c) {
  f.SetFukidashi(c[1], c[2]);
  return ScriptStep::REMOVE;
}

template <class F>
ScriptStep RunHide(F& f, const Array<int32_t>& c) {
  f.hide_ = static_cast<int8_t>(c[1]);
  return ScriptStep::REMOVE;
}

// A move that is done once the figure stands within the margin, given in hundredths of a pixel;
// the figure stops there.
template <class F>
ScriptStep RunMoveMargin(F& f, const Array<int32_t>& c) {
  const float margin = static_cast<float>(c[4] / 100) + static_cast<float>(c[4] % 100) / 100.0f;
  const float dx = static_cast<float>(c[1] - FloatToInt(f.x_));
  const float dy = static_cast<float>(c[2] - FloatToInt(f.y_));
  if (margin * margin < dx * dx + dy * dy &&
      !f.Move(static_cast<float>(c[1]), static_cast<float>(c[2]), 0)) {
    return ScriptStep::WAIT;
  }
  f.vx_ = 0;
  f.vy_ = 0;
  if (selka::common::cfg::Config::DEBUG && f.moveLineCheck_ != nullptr &&
      f.moveLineCheck_->Size() > 0) {
    f.moveLineCheck_->RemoveElementAt(0);
  }
  return ScriptStep::REMOVE;
}

// ---- changing maps ----

// Off the deck by the gangway onto the port.
template <class F>
ScriptStep RunDeckToWharf(F& f, const Array<int32_t>& c) {
  switch (c[STEP]) {
    case 0: {
      const GridPoint gangway = GangwayCentre(CurrentDeck());
      f.InsertCommandMoveRoute(gangway.x, gangway.y);
      c[STEP] = 1;
      return ScriptStep::WAIT;
    }
    case 1: {
      Ptr<map::WharfMap> port = PortMap();
      const GridPoint quay = Centre(port, port->portPoint_.x, port->portPoint_.y);
      const GridPoint offset = WharfOffset();
      c[2] = quay.x + offset.x;
      c[3] = quay.y + offset.y;
      c[STEP] = 2;
      return ScriptStep::WAIT;
    }
    default: {
      if (!Arrive(f, c[2], c[3])) return ScriptStep::WAIT;
      const GridPoint offset = WharfOffset();
      PlaceOn(f, PortMap(), static_cast<float>(c[2] - offset.x),
              static_cast<float>(c[3] - offset.y), f.dir_);
      return ScriptStep::REMOVE;
    }
  }
}

// From the port's quay up the gangway onto the deck.
template <class F>
ScriptStep RunWharfToDeck(F& f, const Array<int32_t>& c) {
  switch (c[STEP]) {
    case 0: {
      Ptr<map::WharfMap> port = PortMap();
      const GridPoint quay = Centre(port, port->portPoint_.x, port->portPoint_.y);
      f.InsertCommandMoveRoute(quay.x, quay.y);
      c[STEP] = 1;
      return ScriptStep::WAIT;
    }
    case 1: {
      const GridPoint gangway = GangwayCentre(CurrentDeck());
      const GridPoint offset = WharfOffset();
      c[2] = gangway.x - offset.x;
      c[3] = gangway.y - offset.y;
      c[STEP] = 2;
      return ScriptStep::WAIT;
    }
    default: {
      if (!Arrive(f, c[2], c[3])) return ScriptStep::WAIT;
      const GridPoint offset = WharfOffset();
      f.drawH_ = 0;
      PlaceOn(f, CurrentDeck(), static_cast<float>(c[2] + offset.x),
              static_cast<float>(c[3] + offset.y), f.dir_);
      return ScriptStep::REMOVE;
    }
  }
}

// Through the deck door and down the stairs into the top storey.
template <class F>
ScriptStep RunDeckToRoom(F& f, const Array<int32_t>& c) {
  if (c[STEP] >= 2) return ScriptStep::REMOVE;
  // A ship without a door or stairs cannot be entered this way: the command holds its queue
  // until someone clears it.
  Ptr<map::DeckChip> door = DeckDoor(CurrentDeck());
  if (door == nullptr) return ScriptStep::WAIT;
  if (c[STEP] == 0) {
    const GridPoint centre = Centre(CurrentDeck(), door->GetAX(), door->GetAY());
    f.InsertCommandMoveRoute(centre.x, centre.y);
    c[STEP] = 1;
    return ScriptStep::WAIT;
  }
  Ptr<map::ShipInMap> top = Storey(0);
  if (top == nullptr || top->stairwayUpChips_ == nullptr || top->stairwayUpChips_->Size() == 0) {
    return ScriptStep::WAIT;
  }
  if (door->building_ != nullptr) door->building_->OpenDoor();
  Ptr<map::ShipInChip> stairs =
      top->stairwayUpChips_->ElementAt(ext::util::Lib::Random(top->stairwayUpChips_->Size()));
  const GridPoint centre = Centre(top, stairs->GetAX(), stairs->GetAY());
  PlaceOn(f, top, static_cast<float>(centre.x + top->STEP_X / 2),
          static_cast<float>(centre.y - top->STEP_Y / 2), f.dir_);
  f.drawH_ = top->CHIP_H * HEIGHT_UNIT;
  f.InsertCommandStairwayFrontDown(stairs->GetAX(), stairs->GetAY());
  c[STEP] = 2;
  return ScriptStep::WAIT;
}

// The last flight of stairs down to the floor of cell (ax, ay).
template <class F>
ScriptStep RunStairwayFrontDown(F& f, const Array<int32_t>& c) {
  Ptr<map::MapBase> map = f.map_.Get();
  if (map == nullptr) return ScriptStep::WAIT;
  const GridPoint centre = Centre(map, c[2], c[3]);
  switch (c[STEP]) {
    case 0:
      f.drawH_ = map->CHIP_H * HEIGHT_UNIT;
      c[STEP] = 1;
      return ScriptStep::WAIT;
    case 1:
      f.drawH_ = StairHeight(f, map, centre.x);
      if (Arrive(f, centre.x + 2 - map->STEP_X / 2, centre.y + map->STEP_Y / 2)) c[STEP] = 2;
      return ScriptStep::WAIT;
    default:
      return Arrive(f, centre.x + 2, centre.y + STAND_OFFSET) ? ScriptStep::REMOVE
                                                              : ScriptStep::WAIT;
  }
}

// Up one storey by its up stairway, or from the top storey out of the deck door.
template <class F>
ScriptStep RunUpperRoom(F& f, const Array<int32_t>& c) {
  Ptr<map::MapBase> map = f.map_.Get();
  if (map == nullptr) return ScriptStep::WAIT;
  if (c[STEP] <= 2) {
    Ptr<map::ShipInMap> storey = Is<map::ShipInMap>(map) ? Cast<map::ShipInMap>(map) : nullptr;
    if (storey == nullptr) return ScriptStep::WAIT;
    if (c[STEP] == 0) {
      Ptr<map::ShipInChip> stairs = NearestStairway(storey->stairwayUpChips_, f.x_, f.y_);
      if (stairs == nullptr) return ScriptStep::WAIT;
      c[2] = stairs->GetAX();
      c[3] = stairs->GetAY();
      const GridPoint centre = Centre(storey, c[2], c[3]);
      f.InsertCommandMoveRoute(centre.x, centre.y);
      c[STEP] = 1;
      return ScriptStep::WAIT;
    }
    const GridPoint centre = Centre(storey, c[2], c[3]);
    if (c[STEP] == 1) {
      if (Arrive(f, centre.x + 2 - storey->STEP_X / 2, centre.y + storey->STEP_Y / 2)) c[STEP] = 2;
      return ScriptStep::WAIT;
    }
    f.drawH_ = StairHeight(f, storey, centre.x);
    if (!Arrive(f, centre.x + 2 + storey->STEP_X / 2, centre.y - storey->STEP_Y / 2)) {
      return ScriptStep::WAIT;
    }
    f.drawH_ = 0;
    if (storey->level_ == 0) {
      Ptr<map::DeckMap> deck = CurrentDeck();
      Ptr<map::DeckChip> door = DeckDoor(deck);
      if (door == nullptr) return ScriptStep::WAIT;
      if (c[4] == 0 && door->building_ != nullptr) door->building_->OpenDoor();
      const GridPoint out = Centre(deck, door->GetAX(), door->GetAY());
      PlaceOn(f, deck, static_cast<float>(out.x), static_cast<float>(out.y),
              ScriptObjectBase::DIR_DOWN);
      return ScriptStep::REMOVE;
    }
    Ptr<map::ShipInMap> upper = Storey(storey->level_ - 1);
    if (upper == nullptr) return ScriptStep::WAIT;
    const GridPoint corner = StairCorner(upper, c[2], c[3]);
    const GridPoint out = Centre(upper, corner.x, corner.y);
    PlaceOn(f, upper, static_cast<float>(out.x), static_cast<float>(out.y),
            ScriptObjectBase::DIR_UP);
    c[2] = corner.x;
    c[3] = corner.y;
    c[STEP] = 3;
    map = upper;
  }
  const GridPoint centre = Centre(map, c[2], c[3]);
  if (c[STEP] == 3) {
    if (Arrive(f, centre.x + map->STEP_X / 2, centre.y + map->STEP_Y / 2)) c[STEP] = 4;
    return ScriptStep::WAIT;
  }
  return Arrive(f, centre.x, centre.y + STAND_OFFSET) ? ScriptStep::REMOVE : ScriptStep::WAIT;
}

// Down one storey by its down stairway; from the deepest storey the figure comes out on the
// deepest storey again.
template <class F>
ScriptStep RunDownRoom(F& f, const Array<int32_t>& c) {
  Ptr<map::MapBase> map = f.map_.Get();
  if (c[STEP] == 3) return ScriptStep::REMOVE;
  if (map == nullptr || !Is<map::ShipInMap>(map)) return ScriptStep::WAIT;
  Ptr<map::ShipInMap> storey = Cast<map::ShipInMap>(map);
  if (c[STEP] == 0) {
    Ptr<map::ShipInChip> stairs = NearestStairway(storey->stairwayDownChips_, f.x_, f.y_);
    if (stairs == nullptr) return ScriptStep::WAIT;
    c[2] = stairs->GetAX();
    c[3] = stairs->GetAY();
    if (f.GetUnderChip() != Ptr<map::ChipBase>(stairs)) {
      const GridPoint centre = Centre(storey, c[2], c[3]);
      f.InsertCommandMoveRoute(centre.x, centre.y);
    }
    c[STEP] = 1;
    return ScriptStep::WAIT;
  }
  const GridPoint centre = Centre(storey, c[2], c[3]);
  if (c[STEP] == 1) {
    if (Arrive(f, centre.x + storey->STEP_X / 2, centre.y + storey->STEP_Y / 2)) c[STEP] = 2;
    return ScriptStep::WAIT;
  }
  if (!Arrive(f, centre.x, centre.y)) return ScriptStep::WAIT;
  Ptr<Ship> ship = CurrentShip();
  if (ship == nullptr || ship->inMap_.IsNull() || ship->inMap_.Length() == 0) {
    return ScriptStep::WAIT;
  }
  const int32_t deepest = ship->inMap_.Length() - 1;
  Ptr<map::ShipInMap> lower = Storey(std::min(storey->level_ + 1, deepest));
  const GridPoint corner = StairCorner(lower, c[2], c[3]);
  const GridPoint out = Centre(lower, corner.x, corner.y);
  PlaceOn(f, lower, static_cast<float>(out.x + lower->STEP_X / 2),
          static_cast<float>(out.y - lower->STEP_Y / 2), f.dir_);
  f.drawH_ = lower->CHIP_H * HEIGHT_UNIT;
  f.InsertCommandStairwayFrontDown(corner.x, corner.y);
  c[STEP] = 3;
  return ScriptStep::WAIT;
}

// The walk to cell (ax, ay) of any map: on the figure's own map a plain route; else the one map
// change that brings it a map nearer goes in front, and this command decides again after it.
template <class F>
ScriptStep RunChangeMapRoute(F& f, const Array<int32_t>& c) {
  Ptr<map::MapBase> target = ThePlayer()->GetMap(c[1], c[2], c[3]);
  Ptr<map::MapBase> current = f.map_.Get();
  if (target == nullptr) return ScriptStep::WAIT;
  if (target == current) {
    const GridPoint centre = Centre(target, c[4], c[5]);
    f.AddCommandMoveRoute(centre.x, centre.y);
    return ScriptStep::REMOVE;
  }
  if (current == nullptr) return ScriptStep::WAIT;
  const int32_t openDoor = c[6];
  const bool toPort = Is<map::WharfMap>(target);
  const bool toDeck = Is<map::DeckMap>(target);
  const bool toStorey = Is<map::ShipInMap>(target);
  const bool onPort = Is<map::WharfMap>(current);
  const bool onDeck = Is<map::DeckMap>(current);
  const bool onStorey = Is<map::ShipInMap>(current);
  if (toPort && onDeck) {
    f.InsertChangeMapDeckToWharf();
  } else if (toPort && onStorey) {
    f.InsertCommandChangeMapUpperRoom(0);
  } else if ((toStorey || toDeck) && onPort) {
    f.InsertCommandChangeMapWharfToDeck();
  } else if (toStorey && onDeck) {
    f.InsertCommandChangeMapDeckToRoom();
  } else if (toStorey && onStorey) {
    if (Cast<map::ShipInMap>(current)->level_ >= Cast<map::ShipInMap>(target)->level_) {
      f.InsertCommandChangeMapUpperRoom(openDoor);
    } else {
      f.InsertCommandChangeMapDownRoom();
    }
  } else if (toDeck && onStorey) {
    f.InsertCommandChangeMapUpperRoom(openDoor);
  }
  return ScriptStep::WAIT;
}

// The handler of a walking command, or nothing when `c` is not one.
template <class F>
std::optional<ScriptStep> RunWalkCommand(F& f, const Array<int32_t>& c) {
  switch (c[0]) {
    case WalkingFigure::SCR_MOVE:
      return RunMove(f, c);
    case WalkingFigure::SCR_MOVE_STEP:
      return RunMoveStep(f, c);
    case WalkingFigure::SCR_MOVE_ROUTE:
      return RunMoveRoute(f, c);
    case WalkingFigure::SCR_ROTATE:
      return RunRotate(f, c);
    case WalkingFigure::SCR_STATE:
      return RunState(f, c);
    case WalkingFigure::SCR_REMOVE:
      return ScriptStep::LEAVE;
    case WalkingFigure::SCR_WAIT:
      return RunWait(f, c);
    case WalkingFigure::SCR_ANIMATION:
      return RunAnimation(f, c);
    case WalkingFigure::SCR_FUKIDASHI:
      return RunFukidashi(f, c);
    case WalkingFigure::SCR_HIDE:
      return RunHide(f, c);
    case WalkingFigure::SCR_MOVE_MARGIN:
      return RunMoveMargin(f, c);
    case WalkingFigure::SCR_CHANGE_MAP_DECK_TO_WHARF:
      return RunDeckToWharf(f, c);
    case WalkingFigure::SCR_CHANGE_MAP_ROUTE:
      return RunChangeMapRoute(f, c);
    case WalkingFigure::SCR_CHANGE_MAP_UPPER_ROOM:
      return RunUpperRoom(f, c);
    case WalkingFigure::SCR_CHANGE_MAP_DOWN_ROOM:
      return RunDownRoom(f, c);
    case WalkingFigure::SCR_CHANGE_MAP_DECK_TO_ROOM:
      return RunDeckToRoom(f, c);
    case WalkingFigure::SCR_CHANGE_MAP_WHARF_TO_DECK:
      return RunWharfToDeck(f, c);
    case WalkingFigure::SCR_STAIRWAY_FRONT_DOWN:
      return RunStairwayFrontDown(f, c);
    default:
      return std::nullopt;
  }
}

// ---- drawing ----

// Depth biases of a figure on the stairs between storeys and on a deck stairway.
inline constexpr int32_t STAIRS_DEPTH_BIAS = -10;
inline constexpr int32_t STAIRWAY_DEPTH_BIAS = 2;

// The height at which figure `f` is drawn above its cell, in pixels, and the bias of its draw
// depth: a deck's cell and its stairways under the waves' rise, the port's cell and stairways,
// the stairs between storeys.
template <class F>
Array<int32_t> FigureHeight(F& f) {
  int32_t h = f.drawH_ / HEIGHT_UNIT;
  int32_t bias = 0;
  Ptr<map::MapBase> map = f.map_.Get();
  // What the head command is doing, read from the queue without asking for the head's handle:
  // a handle handed out would drop the queue's copy of the head, which the walker's next tick
  // runs from (and glides by), and a figure's height is asked for every tick it is in view.
  const int32_t headId = f.script_.HeadID();
  const int32_t headStep = f.script_.HeadAt(1);
  const int32_t type = map != nullptr ? map->baseType_ : -1;
  if (type == map::MapBase::TYPE_DECK) {
    Ptr<map::DeckMap> deck(static_cast<map::DeckMap*>(map.Get()));
    Ptr<map::ChipBase> under = f.GetUnderChip();
    if (under == nullptr) {
      h -= deck->waveHeight_;
    } else {
      Ptr<map::DeckChip> chip = Cast<map::DeckChip>(under);
      h += chip->GetHeight() - deck->waveHeight_;
      Ptr<data::DeckObjModel> model = chip->GetObjModel();
      if (model != nullptr && model->IsStairway()) {
        const int32_t drawX = f.GetDrawPos()[0];
        if (model->type_ == data::DeckObjModel::TYPE_STAIRWAY_LEFT ||
            model->type_ == data::DeckObjModel::TYPE_STAIRWAY_RIGHT) {
          const int32_t r = ext::util::Lib::GetRatio(drawX - chip->GetDrawX() - 20, 25);
          h += map->CHIP_H *
               (model->type_ == data::DeckObjModel::TYPE_STAIRWAY_LEFT ? 100 - r : r) / 100;
        } else if (model->type_ == data::DeckObjModel::TYPE_STAIRWAY_RIGHT_LONG &&
                   chip->building_ != nullptr) {
          Ptr<map::DeckChip> parent = chip->building_->parentChip_.Get();
          const int32_t r = ext::util::Lib::GetRatio(
              drawX - (parent != nullptr ? parent : chip)->GetDrawX() - 20, 50);
          h += r * map->CHIP_H / 100;
        }
        bias = STAIRWAY_DEPTH_BIAS;
      }
    }
  } else if (type == map::MapBase::TYPE_WHARF) {
    Ptr<map::ChipBase> under = f.GetUnderChip();
    if (under != nullptr) {
      Ptr<map::WharfChip> chip = Cast<map::WharfChip>(under);
      h += chip->GetHeight();
      Ptr<data::WharfChipModel> model = chip->GetModel();
      Ptr<Wharf> wharf = TheWharf();
      if (model != nullptr && model->type_ == data::WharfChipModel::TYPE_STAIRWAY) {
        const int32_t wharfX = wharf == nullptr ? 0 : FloatToInt(wharf->x_);
        const int32_t r =
            ext::util::Lib::GetRatio(f.GetDrawPos()[0] - chip->GetDrawX() - wharfX - 14, 30);
        h += (chip->GetStairwayDir() < 2 ? 100 - r : r) * 32 / 100;
      }
    }
    if (headId == WalkingFigure::SCR_CHANGE_MAP_WHARF_TO_DECK && headStep == 2) {
      h = map::WharfChip::heightList[map::WharfChip::HEIGHT_LEVELS - 1];
    }
  } else if (type == map::MapBase::TYPE_IN_SHIP) {
    const bool onStairs =
        (headId == WalkingFigure::SCR_CHANGE_MAP_DOWN_ROOM && (headStep == 1 || headStep == 2)) ||
        (headId == WalkingFigure::SCR_CHANGE_MAP_UPPER_ROOM && (headStep == 3 || headStep == 4));
    if (onStairs) bias = STAIRS_DEPTH_BIAS;
  }
  return Array<int32_t>::Of({h, bias});
}

}  // namespace marrowtide::game::walk
