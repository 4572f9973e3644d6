// The short-lived effects on the ship's deck: plain animations, slope pieces knocked loose by a
// cannon ball, enemy groups flying aboard, and items and crew members thrown overboard; and the
// markers over facilities whose parameters changed.

#include <algorithm>

#include "game/data/enemy_group.h"
#include "game/data/fix_event.h"
#include "game/data/item_element.h"
#include "game/ext/lib.h"
#include "game/ids/sheet_ids.h"
#include "game/model/battle/battle_group.h"
#include "game/model/player/player.h"
#include "game/model/player/player/hooks.h"
#include "game/model/player/player/internal.h"
#include "game/model/world/map/deck_chip.h"
#include "game/model/world/map/deck_map.h"
#include "game/model/world/map/ship_in_chip.h"
#include "game/model/world/map/ship_in_map.h"
#include "game/model/world/ship.h"
#include "game/state/app_data.h"
#include "library/core/java/lang/j_number.h"
#include "library/core/java/util/vector.h"
#include "library/io/resource_manager.h"
#include "library/media/seb.h"
#include "library/util/graph.h"

namespace marrowtide::game {

using ext::util::Lib;
using java::util::Vector;
using main::AppData;
using selka::tessel::graph::Graph;
using selka::tessel::ui::ResourceManager;

namespace {

// Element indexes of the effect kinds.
namespace normal {
// Element 0 of an effect array holds its kind, which UpdataEffect and RegistZsortEffect switch on,
// so the fields of each layout start at 1. The layouts overlap: index 4 is a frame here but a
// phase for a thrown item, so an array may only be read through the indexes of its own kind.
constexpr int32_t SEB = 1, X = 2, Y = 3, FRAME = 4, LENGTH = 5;
}
namespace slope {
// X and Y stay at the point where the piece broke loose. T alone moves it, and the position is
// worked out while drawing.
constexpr int32_t SEB = 1, FRAME = 2, X = 3, Y = 4, DIR = 6, T = 7, START_X = 8, START_Y = 9,
                  END_X = 10, END_Y = 11, FIRST = 12, LENGTH = 13;
}
namespace upper {
// X and Y are the group's present place, between START and LAND. HOLD and WAITING each stop the
// flight while nonzero, but not the warning, which counts in WARNING; FRAME counts only the flight
// itself.
constexpr int32_t KIND = 1, START_X = 2, START_Y = 3, LAND_X = 4, LAND_Y = 5, HEIGHT = 6, FRAME = 7,
                  HOLD = 8, LEADER_KIND = 9, LEADER_ID = 10, X = 11, Y = 12, CHIP_HEIGHT = 13,
                  WARNING = 14, WAITING = 15, LEVEL = 16, GROUP = 17;
}
namespace item {
// T has two uses: the curve parameter during the flight, then the frame of the splash.
constexpr int32_t ID = 1, X = 2, Y = 3, PHASE = 4, T = 5, START_X = 6, START_Y = 7, LENGTH = 8;
}
namespace crew {
// OFS_X and OFS_Y change meaning with PHASE: in flight they keep the start of the curve, in the
// water the distance swum from the point of the fall.
constexpr int32_t TYPE = 1, INDEX = 2, GENDER = 3, X = 4, Y = 5, PHASE = 6, T = 7, OFS_X = 8,
                  OFS_Y = 9, FRAME = 10, SPLASH_DONE = 11, SPLASH = 12, SWIM = 13, LENGTH = 14;
}

// Zero on purpose of the layouts: the functions that add thrown things leave PHASE unset and count
// on it starting as flight.
constexpr int32_t PHASE_FLIGHT = 0;
constexpr int32_t PHASE_WATER = 1;
// The end of a curve's parameter, which runs from 0 to 4096 in whole numbers.
constexpr int32_t FULL = 4096;
// A slope piece is seen for twelve updates.
constexpr int32_t SLOPE_STEP = 341;
// A thrown item or crew member flies for about twenty updates.
constexpr int32_t THROW_STEP = 204;
// The splash of anything that falls into the sea.
constexpr int32_t SPLASH_SEB = 26;
constexpr int32_t SMOKE_WARNING_SEB = 27;
constexpr int32_t SEA_WARNING_SEB = 25;
// The last frame of each flight. The group lands on the update after it, the 30th for smoke and
// the 80th for the sea, counted from when nothing holds it back.
constexpr int32_t SMOKE_FLIGHT = 29;
constexpr int32_t SEA_FLIGHT = 79;
// How far the height curve advances per flight frame. Smoke reaches 29 * 136 = 3944, almost the
// whole arc. The sea's 68 passes 4096 at frame 61, so its height curve is over while the group
// still travels across.
constexpr int32_t SMOKE_ARC_STEP = 136;
constexpr int32_t SEA_ARC_STEP = 68;
// The arc of a fly-in tops out at 120 pixels.
constexpr int32_t ARC_TOP = 240;
constexpr int8_t LANDING_DIR = 3;
constexpr int32_t SWIM_AWAY = 240;
constexpr int32_t BODY_FLYING_SEB = 50;
constexpr int32_t BODY_SWIMMING_SEB = 51;
constexpr int32_t LEADER_SEB = 4;
// The largest integer serves as the depth key, so no other object in the list can have a greater
// one.
constexpr int32_t TOPMOST = java::lang::JInteger::MAX_VALUE;

// Param-up markers: {level, x, y, parameter, change, phase, phase frames, age}.
constexpr int32_t MARK_AGE = 7, MARK_PHASE = 5, MARK_PHASE_FRAME = 6;
// A marker's life in updates: it enters phase 1 on the 21st, phase 2 on the 31st, and is removed
// on the 62nd.
constexpr int32_t MARK_HOLD_AGE = 20;
constexpr int32_t MARK_HOLD_FRAMES = 10;
constexpr int32_t MARK_LABEL_FRAMES = 30;

// The frame after `frame` of sheet `seb`: the animation wraps to 0 after its last frame.
int32_t NextFrame(Ptr<ResourceManager> res, int32_t seb, int32_t frame) {
  // Stays -1 when the sheet can't be found, which keeps a missing sheet apart from one that
  // reports 0 frames.
  int32_t count = -1;
  if (res != nullptr && !res->seb.IsNull() && seb >= 0 && seb < res->seb.Length() &&
      res->seb[seb] != nullptr) {
    count = res->seb[seb]->GetMaxFrame();
  }
  // A sheet with 0 frames counts on without wrapping, which also avoids a division by zero below.
  if (count == 0) return frame + 1;
  // Callers take a result of 0 as the end of the animation, so an effect whose sheet is missing
  // ends at its first update.
  if (count < 0) return 0;
  return (frame + 1) % count;
}

// Gives 0 for a missing sheet, so a test of the form "frame < count" fails and nothing is drawn.
int32_t FrameCount(Ptr<ResourceManager> res, int32_t seb) {
  if (res == nullptr || res->seb.IsNull() || seb < 0 || seb >= res->seb.Length() ||
      res->seb[seb] == nullptr) {
    return 0;
  }
  return res->seb[seb]->GetMaxFrame();
}

// The point of a thrown thing's curve: up and over the rail, then down into the sea.
Array<int32_t> ThrowCurve(int32_t sx, int32_t sy, int32_t t) {
  // For a start of (100, 200) the middle point is (160, 120) and the end (160, 250): 60 pixels to
  // the right and 50 below the start.
  return Graph::Bezier(sx, sy, sx + 60, sy - 80, sx + 60, sy + 50, t);
}

}  // namespace

// FRAME is left at its initial zero; the effect plays its sheet once and ends when the frame
// wraps.
void Player::AddEffect(int32_t seb, int32_t x, int32_t y) {
  Array<int32_t> e(normal::LENGTH);
  e[0] = EFFECT_NORMAL_EFFECT;
  e[normal::SEB] = seb;
  e[normal::X] = x;
  e[normal::Y] = y;
  effect_->AddElement(e);
}

// The end of the flight isn't chosen here. FIRST leaves that to the first update; a draw before
// then still shows the piece at its start, since T is 0.
void Player::AddEffectFlyingSlope(int32_t seb, int32_t slopeFrame, int32_t x, int32_t y,
                                  int32_t dir) {
  Array<int32_t> e(slope::LENGTH);
  e[0] = EFFECT_FLYING_SLOPE;
  e[slope::SEB] = seb;
  e[slope::FRAME] = slopeFrame;
  e[slope::X] = x;
  e[slope::Y] = y;
  e[slope::DIR] = static_cast<int8_t>(dir);
  e[slope::START_X] = x;
  e[slope::START_Y] = y;
  e[slope::FIRST] = 1;
  effect_->AddElement(e);
}

// The start is stored apart from X and Y because each flight update overwrites those, while the
// curve must always be reckoned from the same point.
void Player::AddEffectThrowAwayItem(int32_t itemID, int32_t x, int32_t y) {
  Array<int32_t> e(item::LENGTH);
  e[0] = EFFECT_THROW_AWAY_ITEM;
  e[item::ID] = itemID;
  e[item::X] = x;
  e[item::Y] = y;
  e[item::START_X] = x;
  e[item::START_Y] = y;
  effect_->AddElement(e);
}

void Player::AddEffectThrowAwayCrew(int32_t type, int32_t index, int32_t gender, int32_t x,
                                    int32_t y) {
  Array<int32_t> e(crew::LENGTH);
  e[0] = EFFECT_THROW_AWAY_CREW;
  e[crew::TYPE] = type;
  e[crew::INDEX] = index;
  e[crew::GENDER] = gender;
  e[crew::X] = x;
  e[crew::Y] = y;
  e[crew::OFS_X] = x;
  e[crew::OFS_Y] = y;
  // Marks the splash as done so that none plays in flight; UpdateThrownCrew clears it at the fall.
  e[crew::SPLASH_DONE] = 1;
  effect_->AddElement(e);
}

void Player::RemoveUpperEnemyEffect() {
  // Runs backwards so that a removal doesn't shift the entries still to be visited. Groups that
  // have already landed are battle groups by now and aren't touched.
  for (int32_t i = effect_->Size() - 1; i >= 0; i--) {
    if (effect_->ElementAt(i)[0] == EFFECT_UPPER_ENEMY) effect_->RemoveElementAt(i);
  }
}

namespace {

// One update of an effect; false when it has ended. `stop` is set when the tick's remaining
// effects must wait for the next tick.
bool UpdateNormal(const Array<int32_t>& e) {
  Ptr<AppData> apdat = AppData::GetInstance();
  e[normal::FRAME] = NextFrame(apdat->resEffect_, e[normal::SEB], e[normal::FRAME]);
  // Frame 0 can only come from the wrap or a missing sheet, so it means the animation is over.
  return e[normal::FRAME] != 0;
}

// Rolls the end point once, then only advances T; RegistSlope turns T into a position.
bool UpdateSlope(const Array<int32_t>& e) {
  if (e[slope::FIRST] == 1) {
    // Cleared at once, because rolling again on later updates would make the piece jump between
    // curves.
    e[slope::FIRST] = 0;
    if (e[slope::DIR] == Lib::DIR_LEFT) {
      const int32_t r1 = Lib::GetRand(40, 80);
      const int32_t r2 = Lib::GetRand(20, 100);
      // Half of each roll is used: 60 and 40 put the end 30 pixels to the left and 20 up.
      e[slope::END_X] = e[slope::X] - r1 / 2;
      e[slope::END_Y] = e[slope::Y] - r2 / 2;
    }
  }
  e[slope::T] += SLOPE_STEP;
  // The twelfth update gives 12 * 341 = 4092 and still counts; the thirteenth gives 4433 and ends
  // the effect.
  return e[slope::T] <= FULL;
}

bool UpdateThrownItem(const Array<int32_t>& e) {
  if (e[item::PHASE] == PHASE_FLIGHT) {
    e[item::T] += THROW_STEP;
    // The twentieth update reaches 20 * 204 = 4080 and the twenty-first 4284, which is past the
    // curve. X and Y keep the last point in the air, and the splash plays there.
    if (e[item::T] > FULL - 1) {
      e[item::PHASE] = PHASE_WATER;
      // T becomes the splash frame from here on, so it must restart at 0.
      e[item::T] = 0;
      return true;
    }
    const Array<int32_t> p = ThrowCurve(e[item::START_X], e[item::START_Y], e[item::T]);
    e[item::X] = p[0];
    e[item::Y] = p[1];
    return true;
  }
  e[item::T] = NextFrame(AppData::GetInstance()->resEffect_, SPLASH_SEB, e[item::T]);
  return e[item::T] != 0;
}

// Runs the fall, the swim and the splash side by side: the splash has its own frame and may end
// long before the swimmer is gone. For a TYPE other than 0 no body is animated or drawn, only the
// splash.
bool UpdateThrownCrew(const Array<int32_t>& e) {
  Ptr<AppData> apdat = AppData::GetInstance();
  const bool person = e[crew::TYPE] == 0;
  if (e[crew::PHASE] == PHASE_FLIGHT) {
    e[crew::T] += THROW_STEP;
    if (e[crew::T] > FULL - 1) {
      // The start of the curve is no longer needed, and the swim offset has to begin at zero.
      e[crew::OFS_X] = 0;
      e[crew::OFS_Y] = 0;
      e[crew::PHASE] = PHASE_WATER;
      e[crew::SPLASH_DONE] = 0;
    } else {
      const Array<int32_t> p = ThrowCurve(e[crew::OFS_X], e[crew::OFS_Y], e[crew::T]);
      e[crew::X] = p[0];
      e[crew::Y] = p[1];
    }
    if (person) e[crew::FRAME] = NextFrame(apdat->resBody_, BODY_FLYING_SEB, e[crew::FRAME]);
  } else {
    // Two pixels right and one up per update. X and Y stay where the fall ended, which keeps the
    // splash in place.
    e[crew::OFS_X] += 2;
    e[crew::OFS_Y] -= 1;
    e[crew::SWIM]++;
    if (person) e[crew::FRAME] = NextFrame(apdat->resBody_, BODY_SWIMMING_SEB, e[crew::FRAME]);
  }
  if (e[crew::SPLASH_DONE] == 0) {
    e[crew::SPLASH] = NextFrame(apdat->resEffect_, SPLASH_SEB, e[crew::SPLASH]);
    if (e[crew::SPLASH] == 0) e[crew::SPLASH_DONE] = 1;
  }
  // In flight OFS_X is a map coordinate that may well exceed 240, hence the test of the phase. In
  // the water the limit is passed on the 121st swim update, when the offset is 242.
  return e[crew::OFS_X] <= SWIM_AWAY || e[crew::PHASE] == PHASE_FLIGHT;
}

// The fly-in lands: the group joins the deck where it came down.
void LandUpperEnemy(Ptr<Player> player, const Array<int32_t>& e, bool& stop) {
  // Without a ship no group is made, but the caller still ends the effect.
  if (player->currentShip_ == nullptr) return;
  Ref<BattleGroup> group =
      BattleGroup::CreateEnemyGroup(player->currentShip_->deck_, 1, e[upper::GROUP], e[upper::X],
                                    e[upper::Y], e[upper::LEVEL], LANDING_DIR);
  player->AddBattleForce(BattleGroup::TYPE_ENEMY, group);
  // The first boarders ever are shown to the player with the event that explains deck battles.
  Ptr<AppData> apdat = AppData::GetInstance();
  // The length check skips the event if the event list is too short to hold it.
  const int32_t event = data::FixEvent::EV_FIRST_FIRST_DECK_ENEMY;
  if (event < apdat->eventList_.Length() && !apdat->eventList_[event]->CheckEvent()) {
    PlayerHooks& screens = PlayerHooks::Get();
    Ref<form::SubForm> camera =
        PlayerHooks::Call(screens.cameraMoveToEvent, "PlayerHooks::cameraMoveToEvent", event,
                          Ptr<map::MapBase>(player->currentShip_->deck_),
                          static_cast<float>(e[upper::X]), static_cast<float>(e[upper::Y] - 64));
    PlayerHooks::Call(screens.push, "PlayerHooks::push", camera);
    // Ends this tick's run through the effects, so that no other effect advances after the event
    // has been opened.
    stop = true;
  }
}

// A fly-in of enemies: the warning shows, then the group arcs aboard and becomes a battle group
// where it lands. False once it has landed; `stop` when the first landing ever opens its event.
bool UpdateUpperEnemy(Ptr<Player> player, const Array<int32_t>& e, bool& stop) {
  Ptr<AppData> apdat = AppData::GetInstance();
  Ptr<map::DeckMap> deck = player->currentShip_ == nullptr ? nullptr : player->currentShip_->deck_;
  // Measured anew on each update, since the group passes over different cells; it stays 0 without
  // a deck or outside its cells.
  e[upper::CHIP_HEIGHT] = 0;
  if (deck != nullptr) {
    const map::GridPoint cell = deck->GetCellLocation(e[upper::X], e[upper::Y]);
    Ptr<map::DeckChip> chip = deck->GetAryChip(cell.x, cell.y);
    if (chip != nullptr) e[upper::CHIP_HEIGHT] = chip->GetHeight();
  }
  int32_t warning = 0;
  int32_t flight = 0;
  int32_t arcStep = 0;
  switch (e[upper::KIND]) {
    case data::EnemyGroup::UPPER_TYPE_SMOKE:
      warning = SMOKE_WARNING_SEB;
      flight = SMOKE_FLIGHT;
      arcStep = SMOKE_ARC_STEP;
      break;
    case data::EnemyGroup::UPPER_TYPE_SEA:
      warning = SEA_WARNING_SEB;
      flight = SEA_FLIGHT;
      arcStep = SEA_ARC_STEP;
      break;
    default:
      // Any other kind stays in the list without moving.
      return true;
  }
  e[upper::WARNING]++;
  // The warning runs ahead of the flight: the group waits until the warning animation reaches its
  // hit frame. WAITING isn't set again here, so the flight then goes on by itself.
  if (apdat->CheckEffectHit(warning, e[upper::WARNING])) e[upper::WAITING] = 0;
  if (e[upper::HOLD] != 0 || e[upper::WAITING] != 0) return true;
  e[upper::FRAME]++;
  if (e[upper::FRAME] > flight) {
    LandUpperEnemy(player, e, stop);
    return false;
  }
  // Only groups from the sea travel across the map; a smoke group keeps its X and Y and just rises
  // and falls.
  if (e[upper::KIND] == data::EnemyGroup::UPPER_TYPE_SEA) {
    const int32_t length = SEA_FLIGHT + 1;
    e[upper::X] = Graph::Easing(e[upper::START_X], e[upper::LAND_X], length, e[upper::FRAME], 80);
    e[upper::Y] = Graph::Easing(e[upper::START_Y], e[upper::LAND_Y], length, e[upper::FRAME], 80);
  }
  // The clamp holds the sea's curve at its end, height 0, from frame 61 on. With the control point
  // at 240 the top is half of that, 120.
  const int32_t arc = std::clamp(e[upper::FRAME] * arcStep, 0, FULL);
  e[upper::HEIGHT] = Lib::Bezier(0, ARC_TOP, 0, arc);
  // Keeps the group from sinking below the surface of a raised cell.
  if (e[upper::CHIP_HEIGHT] > 0 && e[upper::HEIGHT] < e[upper::CHIP_HEIGHT]) {
    e[upper::HEIGHT] = e[upper::CHIP_HEIGHT];
  }
  return true;
}

// The z-sorted drawing of each kind of effect, `ofx` and `ofy` from the map's origin.

// A slope piece flies along its curve from where it broke loose.
void RegistSlope(Ptr<AppData> apdat, const Array<int32_t>& e, int32_t ofx, int32_t ofy) {
  int32_t x = e[slope::X];
  int32_t y = e[slope::Y];
  if (e[slope::T] >= 0) {
    // The middle point lies halfway between start and end, lifted 50 pixels to make the piece arc.
    const int32_t midX = (e[slope::X] + e[slope::END_X]) / 2;
    const int32_t midY = (e[slope::Y] + e[slope::END_Y]) / 2 - 50;
    const Array<int32_t> p = Graph::Bezier(e[slope::X], e[slope::Y], midX, midY, e[slope::END_X],
                                           e[slope::END_Y], e[slope::T]);
    x = p[0];
    y = p[1];
  }
  apdat->InsertGameObject(AppData::ZLIST_NORMAL, AppData::GOBJTYPE_DECK_BASE, 0, TOPMOST,
                          e[slope::SEB], e[slope::FRAME], x + ofx, y + ofy);
}

// A group flying aboard: its leader once it is on its way, and the warning where it comes from.
void RegistUpperEnemy(Ptr<AppData> apdat, const Array<int32_t>& e, int32_t ofx, int32_t ofy) {
  const int32_t list = AppData::ZLIST_NORMAL;
  // A leader of another kind isn't drawn in flight, though the group still lands.
  if (e[upper::LEADER_KIND] == 0 && e[upper::WAITING] == 0) {
    apdat->InsertGameObject(list, AppData::GOBJYUPE_ENEMY_MODEL, e[upper::LEADER_ID], TOPMOST,
                            LEADER_SEB, 0, e[upper::X] + ofx, e[upper::Y] + ofy,
                            e[upper::CHIP_HEIGHT] + 10000 * e[upper::HEIGHT]);
  }
  const bool smoke = e[upper::KIND] == data::EnemyGroup::UPPER_TYPE_SMOKE;
  const int32_t warning = smoke ? SMOKE_WARNING_SEB : SEA_WARNING_SEB;
  // WARNING goes on counting after the last frame, so the warning is seen once and doesn't repeat.
  if (e[upper::WARNING] < FrameCount(apdat->resEffect_, warning)) {
    // Smoke is raised to the surface of its cell; the sea's warning stays at its starting point.
    const int32_t rise = smoke ? e[upper::CHIP_HEIGHT] : 0;
    apdat->InsertGameObject(list, AppData::GOBJTYPE_EFFECT, 0, TOPMOST, warning, e[upper::WARNING],
                            e[upper::START_X] + ofx, e[upper::START_Y] - rise + ofy);
  }
}

// A thrown item flies, then splashes.
void RegistThrownItem(Ptr<AppData> apdat, const Array<int32_t>& e, int32_t ofx, int32_t ofy) {
  const int32_t list = AppData::ZLIST_NORMAL;
  // The phase decides how T is read: here the position is already in X and Y, while in the water T
  // is the splash frame.
  if (e[item::PHASE] == PHASE_FLIGHT) {
    apdat->InsertGameObject(list, AppData::GOBJTYPE_ITEM_ELEMENT, TOPMOST, e[item::X] + ofx,
                            e[item::Y] + ofy, apdat->itemElementList_[e[item::ID]]);
  } else {
    apdat->InsertGameObject(list, AppData::GOBJTYPE_EFFECT, 0, TOPMOST, SPLASH_SEB, e[item::T],
                            e[item::X] + ofx, e[item::Y] + ofy);
  }
}

// A thrown person flies, then swims away bobbing, with the splash of the fall.
void RegistThrownCrew(Ptr<AppData> apdat, const Array<int32_t>& e, int32_t ofx, int32_t ofy) {
  const int32_t list = AppData::ZLIST_NORMAL;
  if (e[crew::TYPE] == 0) {
    const bool flying = e[crew::PHASE] == PHASE_FLIGHT;
    // In flight the offsets hold the start of the curve, which is already part of X and Y; adding
    // them would count it twice.
    const int32_t dx = flying ? 0 : e[crew::OFS_X];
    const int32_t dy = flying ? 0 : e[crew::OFS_Y];
    // Starts the swimmer 5 pixels lower on falling in and eases that away as SWIM counts up.
    const int32_t bob = flying ? 0 : Graph::Easing(5, 0, 5, e[crew::SWIM], 100);
    apdat->InsertGameObject(list, AppData::GOBJTYPE_JOB, e[crew::INDEX], TOPMOST,
                            flying ? BODY_FLYING_SEB : BODY_SWIMMING_SEB, e[crew::FRAME],
                            e[crew::X] + dx + ofx, e[crew::Y] + dy + bob + ofy, 0, e[crew::GENDER]);
  }
  // Drawn without the swim offset, so the splash stays where the body fell.
  if (e[crew::SPLASH_DONE] == 0) {
    apdat->InsertGameObject(list, AppData::GOBJTYPE_EFFECT, 0, TOPMOST, SPLASH_SEB, e[crew::SPLASH],
                            e[crew::X] + ofx, e[crew::Y] + ofy);
  }
}

}  // namespace

// Advances each effect by one update, newest first, and drops those that have ended. The update
// functions write straight into the array, so `e` has to share its storage with the list's
// element.
void Player::UpdataEffect() {
  bool stop = false;
  for (int32_t i = effect_->Size() - 1; i >= 0 && !stop; i--) {
    const Array<int32_t> e = effect_->ElementAt(i);
    bool goesOn = true;
    switch (e[0]) {
      case EFFECT_NORMAL_EFFECT:
        goesOn = UpdateNormal(e);
        break;
      case EFFECT_FLYING_SLOPE:
        goesOn = UpdateSlope(e);
        break;
      case EFFECT_UPPER_ENEMY:
        goesOn = UpdateUpperEnemy(this, e, stop);
        break;
      case EFFECT_THROW_AWAY_ITEM:
        goesOn = UpdateThrownItem(e);
        break;
      case EFFECT_THROW_AWAY_CREW:
        goesOn = UpdateThrownCrew(e);
        break;
      default:
        break;
    }
    // Comes before the loop looks at `stop`, so a group that opened the event is removed in the
    // same tick and can't land twice.
    if (!goesOn) effect_->RemoveElement(e);
  }
}

// Only reads the effects and hands them to the draw list; all movement belongs to UpdataEffect, so
// drawing more or less often doesn't change their speed.
void Player::RegistZsortEffect(int32_t ofx, int32_t ofy, Ptr<map::MapBase>) {
  Ptr<AppData> apdat = AppData::GetInstance();
  for (int32_t i = 0; i < effect_->Size(); i++) {
    const Array<int32_t> e = effect_->ElementAt(i);
    switch (e[0]) {
      case EFFECT_NORMAL_EFFECT:
        apdat->InsertGameObject(AppData::ZLIST_NORMAL, AppData::GOBJTYPE_EFFECT, 0, TOPMOST,
                                e[normal::SEB], e[normal::FRAME], e[normal::X] + ofx,
                                e[normal::Y] + ofy);
        break;
      case EFFECT_FLYING_SLOPE:
        RegistSlope(apdat, e, ofx, ofy);
        break;
      case EFFECT_UPPER_ENEMY:
        RegistUpperEnemy(apdat, e, ofx, ofy);
        break;
      case EFFECT_THROW_AWAY_ITEM:
        RegistThrownItem(apdat, e, ofx, ofy);
        break;
      case EFFECT_THROW_AWAY_CREW:
        RegistThrownCrew(apdat, e, ofx, ofy);
        break;
      default:
        break;
    }
  }
}

// Replaces the markers of an earlier change. A null list leaves them standing, while an empty one
// clears them. Each entry pairs a facility with a boxed array of {parameter, change}.
void Player::AddEffectChipParamUp(Ptr<map::ShipInMap> map, Ptr<Vector<Vector<Object>>> v) {
  if (v == nullptr) return;
  paramUpEffect_->RemoveAllElements();
  for (int32_t i = 0; i < v->Size(); i++) {
    Ptr<Vector<Object>> pair = v->ElementAt(i);
    Ptr<map::ShipInChip> chip = Cast<map::ShipInChip>(pair->ElementAt(0));
    const Array<int32_t> change =
        Cast<java::util::ValueBox<Array<int32_t>>>(pair->ElementAt(1))->Value();
    AddEffectChipParamUp(map->level_, chip->GetDrawX(), chip->GetDrawY(), change[0], change[1]);
  }
}

// Adds a single marker and keeps the others; phase, phase frames and age start at 0.
void Player::AddEffectChipParamUp(int32_t level, int32_t x, int32_t y, int32_t paramType,
                                  int32_t paramValue) {
  paramUpEffect_->AddElement(Array<int32_t>::Of({level, x, y, paramType, paramValue, 0, 0, 0}));
}

void Player::UpdateParamUpEffect() {
  for (int32_t i = paramUpEffect_->Size() - 1; i >= 0; i--) {
    const Array<int32_t> mark = paramUpEffect_->ElementAt(i);
    // The age before the increment is tested, so the value 20 comes on the 21st update. It matches
    // just once, so a marker in a later phase is never sent back to phase 1.
    const int32_t age = mark[MARK_AGE]++;
    if (age == MARK_HOLD_AGE) mark[MARK_PHASE] = 1;
    if (mark[MARK_PHASE] == 1) {
      if (++mark[MARK_PHASE_FRAME] > MARK_HOLD_FRAMES) {
        mark[MARK_PHASE] = 2;
        // The counter is shared by both phases and must restart for the second.
        mark[MARK_PHASE_FRAME] = 0;
      }
    } else if (mark[MARK_PHASE] == 2) {
      // The loop runs backwards, so removing this marker doesn't make it skip another.
      if (++mark[MARK_PHASE_FRAME] > MARK_LABEL_FRAMES) paramUpEffect_->RemoveElementAt(i);
    }
  }
}

}  // namespace marrowtide::game
