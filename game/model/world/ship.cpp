// The ship itself: how it is made from its model, its maps, its shake and sea counter, and the
// small command queue that the world vehicle and the battles give it.

#include "game/model/world/ship.h"

#include <climits>
#include <cstdlib>

#include "game/data/ship_data.h"
#include "game/ext/cache_array.h"
#include "game/ext/ex_int.h"
#include "game/ext/lib.h"
#include "game/model/actors/crew.h"
#include "game/model/actors/human.h"
#include "game/model/battle/battle_group.h"
#include "game/model/player/player.h"
#include "game/model/world/map/deck_chip.h"
#include "game/model/world/map/deck_map.h"
#include "game/model/world/map/ship_in_build.h"
#include "game/model/world/map/ship_in_chip.h"
#include "game/model/world/map/ship_in_map.h"
#include "game/model/world/world_vehicle.h"
#include "game/state/app_data.h"
#include "library/core/java/util/vector.h"
#include "library/core/numbers.h"

namespace marrowtide::game {

using ext::util::Lib;

namespace {

using Groups = java::util::Vector<BattleGroup>;

// The enemy side's battle groups; null while there is no player.
Ptr<Groups> EnemySide(Ptr<main::AppData> app) {
  if (app == nullptr || app->player_ == nullptr) return nullptr;
  // Side 1 is the one that CreateBattleGroup adds its groups to.
  return app->player_->battleGroup_[1];
}

// The deck chip at connect point `LR` of `deck`, or null.
Ptr<map::DeckChip> ConnectChip(Ptr<map::DeckMap> deck, int32_t LR) {
  if (deck == nullptr) return nullptr;
  const Array<int32_t> point = deck->connectPoint_[LR];
  return deck->GetAryChip(point[0], point[1]);
}

// The renderer draws a ship's entry as the hull of its deck.
void SetUpDrawer(Ptr<main::AppData> app) {
  static Weak<main::AppData> setFor;
  // The drawer is registered once for each AppData object in turn. The weak reference does not
  // keep the old one alive, and without an app nothing is noted, so the next ship tries again.
  if (app == nullptr || setFor.Get() == app) return;
  setFor = app;
  app->SetZSortDrawer(
      main::AppData::GOBJTYPE_SHIP,
      [](Ptr<selka::tessel::ui::Graphics> g, const Array<int32_t>& entry, Ptr<Object> obj) {
        Ptr<Ship> ship = Cast<Ship>(obj);
        if (ship->deck_ == nullptr) return;
        ship->deck_->DrawBody(g, entry[main::AppData::GOBJP_X], entry[main::AppData::GOBJP_Y]);
      });
}

}  // namespace

Ship::Ship() { SetUpDrawer(apdat_); }

Ship::Ship(int32_t type) : Ship() { type_ = type; }

Ref<Ship> Ship::Create(int32_t type, int32_t modelID, int32_t ofx, int32_t ofy) {
  Ref<Ship> ship = New<Ship>(type);
  ship->SetPosition(static_cast<float>(ofx), static_cast<float>(ofy), ship->dir_);
  ship->modelID_ = modelID;
  // GetModel looks the model up by modelID_, so the id has to be set first.
  Ptr<data::ShipData> model = ship->GetModel();
  ship->cannonID_ = model->cannonID_;
  ship->deck_ = map::DeckMap::Create(ship, model->deckMapID_[0], ofx, ofy);
  // A model without inner maps has a null list, which counts as no storeys.
  const int32_t storeys = model->shipInMap_.IsNull() ? 0 : model->shipInMap_.Length();
  ship->inMap_ = Array<Ref<map::ShipInMap>>(storeys);
  for (int32_t k = 0; k < storeys; ++k) {
    ship->inMap_[k] = map::ShipInMap::Create(model->shipInMap_[k], k);
  }
  // This comes last because it reads the positions from deck_.
  ship->CreateBattleGroup();
  return ship;
}

// The positions are walked from the last: the boss position comes first in the deck's list, so
// it is placed last, and the ordinary positions near the front are the ones left empty when the
// model runs out of groups.
void Ship::CreateBattleGroup() {
  if (type_ == TYPE_PLAYER) return;
  Ptr<data::ShipData> model = GetModel();
  const Array<Array<int32_t>> positions = deck_->GetEnemyPos();
  Ref<java::util::Vector<Array<int32_t>>> ids = model->GetGroups();
  for (int32_t i = positions.Length() - 1; i >= 0; --i) {
    const Array<int32_t> pos = positions[i];
    const map::GridPoint centre = deck_->GetCellCenter(pos[1], pos[2]);
    int32_t id = -1;
    int8_t leader = 0;
    // With ordinary positions A, B, C in list order and the ids 7 and 9, C takes 7, B takes 9 and
    // A stays empty. These positions pass the flag 1; the others pass 0 and use the model's
    // groupLeader_.
    if (pos[0] == map::DeckMap::ENEMY_POS_GROUP) {
      leader = 1;
      if (ids != nullptr && !ids->IsEmpty()) {
        id = ids->ElementAt(0)[0];
        ids->RemoveElementAt(0);
      }
    } else {
      id = model->groupLeader_;
    }
    // A negative id leaves the position empty, either because the ids have run out or because the
    // model's groupLeader_ is itself negative.
    if (id < 0) continue;
    Ref<BattleGroup> group =
        BattleGroup::CreateEnemyGroup(deck_, leader, id, centre.x, centre.y, model->enemyLv_);
    // The player is used without a check, so it must exist before a ship of another type gets its
    // groups.
    apdat_->player_->AddBattleForce(1, group);
  }
}

Ptr<data::ShipData> Ship::GetModel() { return apdat_->shipList_[modelID_]; }

int32_t Ship::IndexOf(Ptr<map::MapBase> map) {
  // Without this test a null map would match an absent deck and come back as index 0.
  if (map == nullptr) return -1;
  if (map == deck_) return 0;
  for (int32_t k = 0; k < inMap_.Length(); ++k) {
    // Inner maps count from 1 because 0 is the deck: inMap_[0] has index 1. GetMap reverses this
    // numbering, and the two must change together.
    if (map == inMap_[k]) return k + 1;
  }
  return -1;
}

Ptr<map::MapBase> Ship::GetMap(int32_t index) {
  if (index == 0) return deck_;
  if (index >= 1 && index <= inMap_.Length()) return inMap_[index - 1];
  return nullptr;
}

void Ship::UpdataMapInfo() {
  if (deck_ != nullptr) deck_->UpdataMapInfo();
  for (int32_t k = 0; k < inMap_.Length(); ++k) inMap_[k]->UpdataMapInfo();
}

void Ship::SetShakeX(int32_t pow) {
  shakeAngleX_ = 0;
  // The power is kept in hundredths so that the integer decay in Update has digits to work on: 5
  // becomes 500. The angle 0 makes this shake start from the resting place.
  shakePowX_ = pow * 100;
}

void Ship::SetShakeY(int32_t pow) {
  shakeAngleY_ = pow < 1 ? 270 : 90;
  shakePowY_ = pow * 100;
}

float Ship::GetX() {
  if (shakePowX_ == 0) return x_;
  // The integer division drops the hundredths: a power of 250 swings by 2, and one below 100 no
  // longer moves the ship although the shake is still running out.
  return x_ + Lib::Sin(shakeAngleX_) * static_cast<float>(shakePowX_ / 100);
}

float Ship::GetY() {
  if (shakePowY_ == 0) return y_;
  return y_ + Lib::Sin(shakeAngleY_) * static_cast<float>(shakePowY_ / 100);
}

// The counter is kept in hundredths of a frame, so 1250 gives frame 12.
int32_t Ship::GetSurfaceFrame() { return std::abs(surfaceFrame_) / 100; }

bool Ship::Update(int32_t thisIndex) {
  if (shakePowX_ != 0) {
    // The division drops the remainder, so with a percentage below 100 the power does reach 0,
    // which ends the shake and stops the angle.
    shakePowX_ = shakePowX_ * SHAKE_DECAY_PERCENT / 100;
    shakeAngleX_ += SHAKE_ANGLE_STEP;
  }
  if (shakePowY_ != 0) {
    shakePowY_ = shakePowY_ * SHAKE_DECAY_PERCENT / 100;
    shakeAngleY_ += SHAKE_ANGLE_STEP;
  }
  // The script runs before the velocity is added below, so a move takes effect in the same tick.
  // Its answer is not used: Update returns true even when the script asks to leave.
  Script(thisIndex);
  if (deck_ != nullptr) deck_->Frame();
  // One object is handed to the storeys in turn and made new each tick, so nothing in it carries
  // over to the next.
  map::ShipInMap::WorkedSites sites;
  for (int32_t k = 0; k < inMap_.Length(); ++k) inMap_[k]->Frame(sites);

  Ptr<Player> player = apdat_->player_;
  // The sea counter advances only on the ship the player is using now; the others keep theirs.
  if (player != nullptr && player->currentShip_ == Ptr<Ship>(this)) {
    int32_t step = 0;
    if (player->wharf_ != nullptr) {
      // In port the sea only scrolls while the dock slides along the hull.
      Ptr<WorldVehicle> vehicle = parent_.Get();
      const Array<int32_t> head = vehicle == nullptr ? Array<int32_t>() : vehicle->GetFirstScript();
      if (!head.IsNull() && head[0] == WorldVehicle::SCR_PLAYER_WHARF_MOVE && head[4] == 0) {
        step = std::abs(head[3]);
      }
    } else {
      step = static_cast<int32_t>(GetMoveSpeed());
    }
    // The counter wraps before it could reach the integer limit.
    const int64_t next = static_cast<int64_t>(surfaceFrame_) + step;
    // The sum is taken in 64 bits and the modulus leaves room for one more step of the same size.
    // With a step of 100 the modulus is 2147483547, so 2147483500 + 100 wraps to 53.
    surfaceFrame_ = static_cast<int32_t>(next % (static_cast<int64_t>(INT_MAX) - step));
  }

  x_ += vx_;
  y_ += vy_;
  // A velocity counts for one tick. Left standing, it would carry the ship on through later ticks
  // in which no move sets it.
  vx_ = 0;
  vy_ = 0;
  return true;
}

void Ship::Control(int32_t) {}

bool Ship::Script(int32_t thisIndex) { return RunScript(thisIndex); }

void Ship::ChangeState(int32_t state) { state_ = state; }

float Ship::GetMoveSpeed() { return MOVE_SPEED; }

int32_t Ship::GetForceMax() {
  Ptr<data::ShipData> model = GetModel();
  Ptr<Player> player = apdat_->player_;
  const bool current = player != nullptr && player->currentShip_ == Ptr<Ship>(this);
  // Extensions count only for the player's current ship; any other uses entry 0. The model's list
  // needs an entry for each extension number that can occur.
  return model->maxForceNum_[current ? player->shipExtensionNum_->Get() : 0];
}

Ship::EmptyRoom Ship::GetEmptyRoomOne(Ptr<Human> human) {
  // A null human, or one without crew data, is treated as no monster and gets an ordinary bedroom.
  const bool monster = human != nullptr && human->GetCrew() != nullptr &&
                       human->GetCrew()->Type() == Crew::TYPE_MONSTER;
  for (int32_t k = 0; k < inMap_.Length(); ++k) {
    Ptr<map::ShipInMap> storey = inMap_[k];
    Ptr<map::ShipInMap::Chips> rooms =
        monster ? storey->monsterBedRoomChips_ : storey->bedRoomChips_;
    if (rooms == nullptr) continue;
    for (int32_t i = 0; i < rooms->Size(); ++i) {
      Ptr<map::ShipInChip> chip = rooms->ElementAt(i);
      // The first empty room wins, by storey and then by list order. When none is free, the
      // default EmptyRoom is returned.
      if (chip->building_ != nullptr && chip->building_->IsEmptyHouse()) return {storey, chip};
    }
  }
  return {};
}

Array<int32_t> Ship::GetConnectPoint(int32_t LR) {
  const Array<int32_t> cell = deck_->connectPoint_[LR];
  const map::GridPoint centre = deck_->GetCellCenter(cell[0], cell[1]);
  // The point is built from x_ and y_, not GetX and GetY, so a shake does not move it. The deck
  // must exist here.
  return Array<int32_t>::Of({centre.x + FloatToInt(x_), centre.y + FloatToInt(y_)});
}

Ref<java::util::Vector<BattleGroup>> Ship::GetMyForce() {
  Ref<Groups> mine = New<Groups>();
  Ptr<Groups> enemies = EnemySide(apdat_);
  if (enemies == nullptr) return mine;
  for (int32_t i = 0; i < enemies->Size(); ++i) {
    Ptr<BattleGroup> group = enemies->ElementAt(i);
    // The list is new on each call and keeps the order of the enemy side, so a caller such as
    // FireCannon can take groups out of it without removing them from the battle.
    if (group->motherShip_ == Ptr<Ship>(this)) mine->AddElement(group);
  }
  return mine;
}

// Commands hold whole numbers, so the speed comes in hundredths: 250 means 2.5 pixels a tick.
// After the division 0 to 9 falls below DEFAULT_SPEED_LIMIT and selects the ship's own speed,
// while a negative value jumps.
bool Ship::Move(float x, float y, float rapid) { return MoveBase(x, y, rapid / 100); }

void Ship::AddCommandMove(int32_t x, int32_t y, int32_t speed) {
  AddCommand(Array<int32_t>::Of({SCR_MOVE, x, y, speed}));
}

void Ship::AddCommandWait(int32_t wait) { AddCommand(Array<int32_t>::Of({SCR_WAIT, wait})); }

void Ship::AddCommandLadder(int32_t dir) { AddCommand(Array<int32_t>::Of({SCR_OPEN_LADDER, dir})); }

void Ship::AddCommandBattleEndCheck() { AddCommand(Array<int32_t>::Of({SCR_BATTLE_END_CHECK})); }

void Ship::AddCommandGroupState(int32_t state) {
  AddCommand(Array<int32_t>::Of({SCR_GROUP_STATE, state}));
}

void Ship::AddCommandFireCannon(int32_t dir) {
  AddCommand(Array<int32_t>::Of({SCR_FIRE_CANNON, dir}));
}

ScriptStep Ship::RunCommand(const Array<int32_t>& command, int32_t) {
  switch (command[0]) {
    case SCR_MOVE:
      return Move(static_cast<float>(command[1]), static_cast<float>(command[2]),
                  static_cast<float>(command[3]))
                 ? ScriptStep::REMOVE
                 : ScriptStep::WAIT;
    case SCR_WAIT:
      // The count is kept in the queued command itself. A wait of 2 answers WAIT at 1 and at 0 and
      // is removed at -1, on the third run; a wait of 0 is removed at once, and the next command
      // follows in the same tick.
      return --command[1] >= 0 ? ScriptStep::WAIT : ScriptStep::REMOVE;
    case SCR_OPEN_LADDER:
      if (command[1] == DIR_RIGHT) {
        ladderR_ = 0;
      } else if (command[1] == DIR_LEFT) {
        ladderL_ = 0;
        // The gangway between the two decks: this ship's left side, the player's right.
        if (Ptr<map::DeckChip> chip = ConnectChip(deck_, map::DeckMap::CONNECT_LEFT)) {
          chip->showSlope_ = 1;
        }
        Ptr<Player> player = apdat_->player_;
        Ptr<Ship> own = player == nullptr ? nullptr : Ptr<Ship>(player->currentShip_);
        // Without a current player ship only this ship's side of the gangway is shown.
        if (own != nullptr) {
          if (Ptr<map::DeckChip> chip = ConnectChip(own->deck_, map::DeckMap::CONNECT_RIGHT)) {
            chip->showSlope_ = 1;
          }
        }
      }
      return ScriptStep::REMOVE;
    case SCR_BATTLE_END_CHECK: {
      Ptr<Groups> enemies = EnemySide(apdat_);
      // This waits for the whole enemy side to be empty, not just this ship's groups, and holds
      // back the commands behind it until then. With no player it is done at once.
      return enemies != nullptr && !enemies->IsEmpty() ? ScriptStep::WAIT : ScriptStep::REMOVE;
    }
    case SCR_GROUP_STATE: {
      Ref<Groups> mine = GetMyForce();
      for (int32_t k = 0; k < mine->Size(); ++k) {
        // The wait is queued before the state so that the groups start one after another: the
        // first waits 0, the second GROUP_START_INTERVAL, the third twice that.
        mine->ElementAt(k)->AddCommandWait(GROUP_START_INTERVAL * k);
        mine->ElementAt(k)->AddCommandState(command[1]);
      }
      return ScriptStep::REMOVE;
    }
    case SCR_FIRE_CANNON:
      FireCannon(command[1]);
      return ScriptStep::REMOVE;
    default:
      return ScriptStep::WAIT;
  }
}

// Each cannon of the side goes to the nearest free leader group. Of equally near groups the later
// one in the list wins.
void Ship::FireCannon(int32_t side) {
  Ref<java::util::Vector<map::DeckChip>> cannons = deck_->GetCannonChip(side);
  Ref<Groups> free = GetMyForce();
  // Cannons choose in list order, so an earlier one may take a group that is nearer to a later
  // one. Cannons left over when the groups run out stay without a crew.
  for (int32_t c = 0; c < cannons->Size() && !free->IsEmpty(); ++c) {
    Ptr<map::DeckChip> cannon = cannons->ElementAt(c);
    const int32_t cx = cannon->GetAX();
    const int32_t cy = cannon->GetAY();
    int32_t best = -1;
    int64_t bestLength = 0;
    for (int32_t i = free->Size() - 1; i >= 0; --i) {
      Ptr<BattleGroup> group = free->ElementAt(i);
      // Groups whose leader_ is 0 are passed over but stay in the list, so the list can still hold
      // entries when no cannon can be served.
      if (group->leader_ == 0) continue;
      const int64_t length = Lib::Length(group->ax_, group->ay_, cx, cy);
      if (best < 0 || length < bestLength) {
        best = i;
        bestLength = length;
      }
    }
    // No leader group is left, and further cannons would search the same list in vain.
    if (best < 0) break;
    Ptr<BattleGroup> group = free->ElementAt(best);
    group->SetWorkInfo(side, cx, cy);
    group->AddCommandState(BattleGroup::STATE_CANNON);
    // A group serves one cannon only, so it leaves the list before the next cannon chooses.
    free->RemoveElementAt(best);
  }
}

}  // namespace marrowtide::game
