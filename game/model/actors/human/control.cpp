// A walker's tick: Update runs its commands and walks it; Control decides, while its queue is
// empty, what it does next, by its state. Also its home, rest and battle, and the clearing of
// its jobs.

#include "game/data/city.h"
#include "game/data/course_data.h"
#include "game/data/ship_in_chip_model.h"
#include "game/data/wharf_area.h"
#include "game/data/wharf_block.h"
#include "game/ext/cache_array.h"
#include "game/ext/lib.h"
#include "game/ids/sheet_ids.h"
#include "game/model/actors/crew.h"
#include "game/model/actors/human.h"
#include "game/model/actors/sheet_frame.h"
#include "game/model/actors/walk_commands.h"
#include "game/model/battle/deck_fighter.h"
#include "game/model/player/player.h"
#include "game/model/world/map/deck_map.h"
#include "game/model/world/map/ship_in_build.h"
#include "game/model/world/map/ship_in_chip.h"
#include "game/model/world/map/ship_in_map.h"
#include "game/model/world/map/wharf_chip.h"
#include "game/model/world/map/wharf_map.h"
#include "game/model/world/ship.h"
#include "game/state/app_data.h"
#include "library/core/exception.h"
#include "library/core/java/util/vector.h"
#include "library/io/bit_util.h"
#include "library/lang/language.h"
#include "library/util/config.h"
#include "library/util/string_util.h"

namespace marrowtide::game {

using ext::util::Lib;
using main::AppData;
using main::ResBody;
using main::ResEnemy;
using selka::common::cfg::Config;
using selka::tessel::util::Language;

namespace {

// The tick counter wraps to 0 here.
constexpr int32_t LOOP_FRAME_LIMIT = 2147483647;
// A standing person idle longer than this shows the long-wait pose.
constexpr int32_t LONG_WAIT_TICKS = 100;
// The progress flag that lets the crew go about its work: 0 is on.
constexpr int32_t FLAG_CREW_WORKS = 4;
// Walkers coming back from the port leave one after another, this many ticks apart.
constexpr int32_t HOMEWARD_SPACING = 5;
// The balloons of a find that has nowhere to go, and how long they show.
constexpr int32_t BALLOON_NO_WAREHOUSE = 24;
constexpr int32_t BALLOON_NO_PRISON = 40;
constexpr int32_t BALLOON_NO_ROOM_TICKS = 200;
// A house's comfort per step of the rest gain, and the gain of a step.
constexpr int32_t COMFORT_STEP = 100;
constexpr int32_t HEAL_PER_STEP = 25;
// Expedition members gather within this many pixels of their leader.
constexpr int32_t GATHER_DISTANCE = 2;

Ptr<Player> ThePlayer() { return walk::ThePlayer(); }

// The place of `human` in the expedition force, or -1.
int32_t ForcePlace(Ptr<java::util::Vector<Human>> force, Ptr<Human> human) {
  for (int32_t i = 0; force != nullptr && i < force->Size(); ++i) {
    if (force->ElementAt(i) == human) return i;
  }
  return -1;
}

// The sheet whose frame count drives the walking animation this tick. A glide has told already
// whether the walker is in a deck battle and whether it walks on the ship, where no cell is open
// water; otherwise the walker is asked.
int32_t AnimationSheet(Human& h, bool person, const Human::GlideTick& glide) {
  const int32_t dir = h.dir_;
  auto deckBattle = [&] { return glide.Glided() ? glide.DeckBattle() : h.IsDeckBattle(); };
  auto onOpenWater = [&] { return !(glide.Glided() && glide.OnShip()) && h.IsOnOpenWater(); };
  if (!person) {
    const bool rowing = !h.drawInfoIsStop_ && onOpenWater();
    return (rowing ? ResEnemy::RESENEMY_SEB_BORT_UP : ResEnemy::RESENEMY_SEB_WALK_UP) + dir;
  }
  if (h.drawInfoIsStop_) {
    if (h.drawInfoLongWait_ > LONG_WAIT_TICKS) return ResBody::RESBODY_SEB_LONG_WAIT;
    if (deckBattle()) return ResBody::RESBODY_SEB_EQUIP_WAIT_UP + dir;
    return ResBody::RESBODY_SEB_WAIT_UP + dir;
  }
  if (onOpenWater()) return ResBody::RESBODY_SEB_BOAT_UP + dir;
  if (deckBattle()) return ResBody::RESBODY_SEB_EQUIP_WALK_UP + dir;
  return ResBody::RESBODY_SEB_WALK_UP + dir;
}

}  // namespace

// ---- the tick ----

bool Human::Update(int32_t thisIndex) {
  if (wharfBuildAreaID_ != -1 || map_ == nullptr) return true;
  loopFrame_ = loopFrame_ + 1 >= LOOP_FRAME_LIMIT ? 0 : loopFrame_ + 1;
  if (hideCount_ >= 1) --hideCount_;
  overwriteSeb_ = -1;
  if (fukidashiNo_ != -1 && ++fukidashiTime_ >= fukidashiTimeMax_) fukidashiNo_ = -1;
  // A glide's tick needs nothing of the queue but its kept head; every other tick runs it. An
  // empty queue has nothing to run and keeps the walker.
  const GlideTick glide = GlideOn();
  if (!glide.Glided()) {
    stepKind_ = StepKind::NONE;
    if (script_->Size() > 0 && !Script(thisIndex)) return false;
  }
  const CrewKind kind = KeptCrewKind();
  if ((kind == CrewKind::PERSON || kind == CrewKind::MONSTER) && overwriteSeb_ == -1) {
    drawInfoIsStop_ = !(std::fabs(vx_) * 1000 + std::fabs(vy_) * 1000 > 0);
    const bool person = kind == CrewKind::PERSON;
    const int32_t sheet = AnimationSheet(*this, person, glide);
    // Read once for every walker of every tick, so straight from the game object's own getter,
    // which the class's link only forwards to.
    Ptr<AppData> app = AppData::GetInstance();
    const int32_t frames = SheetFrames(person ? app->resBody_ : app->resEnemy_, sheet);
    frame_ = SheetFrame(frame_ + 1, frames);
  }
  if (vx_ != 0 && vy_ != 0) {
    // Every tick of a glide takes up the same velocity at the same speed on the same map, and for
    // those GetDir answers either one facing, whatever the walker faced, or the facing it is
    // given. A walker that faces what GetDir answered at an earlier tick of the glide keeps it.
    // A glide from the queue's copy leaves the step's speed alone: it stepped at the glide's own.
    const bool glided = glide.Glided() || stepKind_ == StepKind::GLIDED;
    if (!glided || glide_.facing != dir_) {
      dir_ = GetDir(dir_, vx_, vy_, glide.Glided() ? glide_.speed : FacingSpeed(), map_.Get());
      if (glided) TakeFacing(dir_);
    }
  }
  x_ += vx_;
  y_ += vy_;
  vx_ = 0;
  vy_ = 0;
  return true;
}

void Human::ChangeState(int32_t state) {
  frame_ = 0;
  SetState(state);
  processStep_ = 0;
  if (state == STATE_DECK_BATTLE) deckBattleCalled_ = true;
}

void Human::Control(int32_t thisIndex) {
  // Most walkers have commands under way, so the queue is read first, before the port work and
  // the map's weak link, which lie elsewhere in the walker: none of the tests has an effect, and
  // a walker that is busy returns here whatever its map. A dropped queue is left to the second
  // line, which raises as it always did once a map is set.
  if ((!script_.IsNull() && script_.Size() > 0) || wharfBuildAreaID_ != -1) return;
  if (map_ == nullptr || script_->Size() > 0) return;
  switch (state_) {
    case STATE_NORMAL:
      ControlNormal(thisIndex);
      return;
    case STATE_SEARCH_MEETING:
      ControlSearchMeeting();
      return;
    case STATE_SEARCH_PORT_MEETING:
      ControlPortMeeting();
      return;
    case STATE_SEARCH_WAREHOUSE:
      ControlCarryDrop();
      return;
    case STATE_SEARCH_PRISON:
      ControlCarryCaptive();
      return;
    default:
      // Visits, building, the expedition's walk, deck battles, calls and port shopping are run
      // by their own commands.
      return;
  }
}

void Human::ControlNormal(int32_t thisIndex) {
  ClearCatchHumanID();
  Ptr<Player> player = ThePlayer();
  if (!player->CheckEventFlag(FLAG_CREW_WORKS)) return;
  if (Is<map::WharfMap>(map_.Get())) {
    const int32_t place = ForcePlace(player->GetSearceForce(false), Ptr<Human>(this));
    AddCommandWait(HOMEWARD_SPACING * (place != -1 ? place : thisIndex), 1);
    GoHome(false);
    return;
  }
  const bool deckBattle = IsDeckBattle();
  if ((crew_->IsDead() && deckBattle) || (crew_->IsRequestRecovery() && !deckBattle)) {
    GoHome(false);
    AddCommandRestHouse();
    return;
  }
  if (deckBattle) {
    if (!crew_->IsDead()) GoDeckBattle();
    return;
  }
  if (IsForce() && player->IsEventBattle()) return;
  hide_ = 1;
  if (crew_->Type() != Crew::TYPE_HUMAN && crew_->Type() != Crew::TYPE_MONSTER) return;
  if (IsCatchItem()) {
    ChangeState(STATE_SEARCH_WAREHOUSE);
    return;
  }
  if (crew_->Type() == Crew::TYPE_HUMAN) {
    // Building comes before every other work.
    const BuildChoice site = GetBuildChip();
    if (site.chip != nullptr) {
      site.chip->building_->buildWorker_ = 0;
      workMode_ = WORK_MODE_BUILD;
      workX_ = static_cast<int16_t>(site.chip->GetAX());
      workY_ = static_cast<int16_t>(site.chip->GetAY());
      workLevel_ = static_cast<int16_t>(site.level);
      workChipModelID_ = site.chip->GetModelID();
      AddCommandChangeMapRoute(walk::Storey(workLevel_), workX_, workY_, 1);
      AddCommandBuild();
      return;
    }
  }
  if (GetHouseChip() != nullptr) {
    ChoiceVisitChip();
  } else {
    AddCommandSearchHouse();
  }
}

// A walker in an expedition state that no longer belongs to the expedition force goes back to
// normal work.
bool Human::LeaveLostExpedition() {
  if (!IsSearch()) return false;
  if (ForcePlace(ThePlayer()->GetSearceForce(false), Ptr<Human>(this)) != -1) return false;
  if (Config::DEBUG) Lib::Log(String(u"remove force"));
  Clear();
  ChangeState(STATE_NORMAL);
  return true;
}

void Human::ControlSearchMeeting() {
  if (LeaveLostExpedition()) return;
  Ptr<Crew> leader = searchLeader_.Get();
  if (crew_ != leader) {
    Ptr<Human> leaderWalker = leader == nullptr ? nullptr : leader->human_.Get();
    if (leaderWalker == nullptr) return;
    AddCommandMoveRoute(FloatToInt(leaderWalker->x_), FloatToInt(leaderWalker->y_));
    AddCommandState(STATE_SEARCH_GO_AREA);
    return;
  }
  AddCommandSearchMeeting();
  Ptr<Player> player = ThePlayer();
  Ptr<data::CourseData> course = player->GetSearchCourse();
  Ptr<map::WharfMap> port = walk::PortMap();
  Ptr<data::WharfArea> area = course == nullptr ? nullptr : course->GetArea();
  Ptr<map::WharfChip> parent =
      port == nullptr || area == nullptr ? nullptr : port->GetAreaParentChip(area);
  if (parent == nullptr) return;
  Ptr<data::WharfBlock::BlockInfo> block = area->GetBlockInfo();
  const map::GridPoint gate =
      port->GetCellCenter(parent->GetAX() + block->arriveX_, parent->GetAY() + block->arriveY_);
  AddCommandMoveRoute(gate.x, gate.y);
  AddCommandState(STATE_SEARCH_GO_AREA);
  AddCommandSearchArraive();
}

void Human::ControlPortMeeting() {
  if (LeaveLostExpedition()) return;
  Ptr<map::WharfMap> port = walk::PortMap();
  if (port == nullptr) return;
  AddCommandChangeMapRoute(port, port->portPoint_.x, port->portPoint_.y, 1);
  if (crew_ == searchLeader_.Get()) AddCommandSearchPortMeeting();
}

// Carries the held find to where it belongs; with no room anywhere the walker throws it away at
// the deck's far corner.
void Human::ThrowAwayAtDeckCorner(int32_t balloon) {
  AddCommandFukidashi(balloon, BALLOON_NO_ROOM_TICKS);
  Ptr<map::DeckMap> deck = walk::CurrentDeck();
  AddCommandChangeMapRoute(deck, deck->GetWidthNum() - 1, 0, 1);
  AddCommandThrowAwayItem();
}

void Human::ControlCarryDrop() {
  if (itemCapture_ != nullptr) {
    ChangeState(STATE_SEARCH_PRISON);
    return;
  }
  if (itemElementType_ == -1 || itemElementID_ == -1 || itemElementLv_ == -1) {
    SetState(STATE_NORMAL);
    return;
  }
  if (itemElementType_ == DeckFighter::ITEM_TYPE_DROP) {
    AddCommandGetDropItem();
    return;
  }
  if (itemElementType_ != DeckFighter::ITEM_TYPE_ANALYZE) return;
  for (int32_t level = 0; Ptr<map::ShipInMap> storey = walk::Storey(level); ++level) {
    for (int32_t i = 0; storey->warehouseChips_ != nullptr && i < storey->warehouseChips_->Size();
         ++i) {
      Ptr<map::ShipInChip> chip = storey->warehouseChips_->ElementAt(i);
      if (chip->building_ != nullptr && chip->building_->IsWarehouseEmpty()) {
        AddCommandChangeMapRoute(storey, chip->GetAX(), chip->GetAY(), 1);
        AddCommandWarehouseAddItem(chip->GetAX(), chip->GetAY());
        return;
      }
    }
  }
  ThrowAwayAtDeckCorner(BALLOON_NO_WAREHOUSE);
}

void Human::ControlCarryCaptive() {
  if (itemCapture_ == nullptr) {
    SetState(STATE_NORMAL);
    return;
  }
  for (int32_t level = 0; Ptr<map::ShipInMap> storey = walk::Storey(level); ++level) {
    for (int32_t i = 0; storey->prisonChips_ != nullptr && i < storey->prisonChips_->Size(); ++i) {
      Ptr<map::ShipInChip> chip = storey->prisonChips_->ElementAt(i);
      if (chip->building_ != nullptr && chip->building_->IsPrizonEmpty()) {
        AddCommandChangeMapRoute(storey, chip->GetAX(), chip->GetAY(), 1);
        AddCommandPrizonAdd(chip->GetAX(), chip->GetAY());
        return;
      }
    }
  }
  ThrowAwayAtDeckCorner(BALLOON_NO_PRISON);
}

// ---- home, rest and battle ----

void Human::GoHome(bool force) {
  Ptr<map::ShipInMap> storey = walk::Storey(homeLevel_);
  if (storey == nullptr) return;
  if (!force) {
    AddCommandChangeMapRoute(storey, homeX_, homeY_, 1);
    return;
  }
  map_ = storey;
  const map::GridPoint centre = storey->GetCellCenter(homeX_, homeY_);
  SetPosition(Array<int32_t>::Of({centre.x, centre.y}), DIR_DOWN);
}

Ptr<map::ShipInChip> Human::GetHouseChip() {
  Ptr<map::ShipInMap> storey = walk::Storey(homeLevel_);
  if (storey == nullptr) return nullptr;
  Ptr<map::ShipInChip> chip = storey->GetAryChip(homeX_, homeY_);
  if (chip == nullptr || chip->building_ == nullptr) return nullptr;
  return chip->building_->humanHouseID_ == id_ ? chip : nullptr;
}

bool Human::IsNoHome() { return homeX_ == -1 || homeY_ == -1 || homeLevel_ == -1; }

int32_t Human::GetHealPow() {
  Ptr<map::ShipInChip> house = GetHouseChip();
  if (house == nullptr) return 1;
  const int32_t comfort =
      house->building_->GetParamValue(data::ShipInChipModel::PARAM_TYPE_COMFORTABLE);
  if (comfort < COMFORT_STEP) return HEAL_PER_STEP;
  return comfort / COMFORT_STEP * COMFORT_STEP / 4;
}

void Human::GoDeckBattle() {
  if (state_ == STATE_DECK_BATTLE) return;
  Clear();
  ChangeState(STATE_DECK_BATTLE);
  Ptr<map::DeckMap> deck = walk::CurrentDeck();
  Ptr<map::DeckChip> door = walk::DeckDoor(deck);
  if (door != nullptr) {
    const map::GridPoint centre = deck->GetCellCenter(door->GetAX(), door->GetAY());
    AddCommandMoveRoute(centre.x, centre.y);
  }
  AddCommandGoDeckBattle();
}

bool Human::IsSearch() {
  if (IsSearchState()) return true;
  Ptr<Player> player = ThePlayer();
  return player != nullptr && player->searchCourse_ != nullptr && isSearchFlag_;
}

bool Human::IsNoChange() { return IsSearch() || IsDeckBattle(); }

String Human::GetStateString() {
  if (IsDeckBattle()) return Language::TranslateText(u"戦闘中", false);
  if (IsSearch()) return Language::TranslateText(u"クエスト中", false);
  return u"";
}

bool Human::IsSearchForceMeeting() {
  Ref<java::util::Vector<Human>> force = ThePlayer()->GetSearceForce(false);
  for (int32_t i = 0; force != nullptr && i < force->Size(); ++i) {
    Ptr<Human> member = force->ElementAt(i);
    if (member == nullptr || member == Ptr<Human>(this)) continue;
    if (member->map_.Get() != map_.Get()) return false;
    if (std::abs(FloatToInt(member->x_ - x_)) > GATHER_DISTANCE ||
        std::abs(FloatToInt(member->y_ - y_)) > GATHER_DISTANCE) {
      return false;
    }
    if (member->searchLeader_.Get() != crew_ && member->script_->Size() > 0) return false;
  }
  return true;
}

// ---- clearing ----

void Human::Clear() {
  ClearCatchHumanID();
  ClearVisitQueue();
  ClearWork();
  ClearScript();
  ClearFukidashi();
}

void Human::ClearCatchHumanID() {
  Ptr<Player> player = ThePlayer();
  if (player == nullptr || player->dropItems_ == nullptr) return;
  for (int32_t i = 0; i < player->dropItems_->Size(); ++i) {
    Ptr<DeckFighter> drop = player->dropItems_->ElementAt(i);
    if (drop->itemCatchHumanID_ == id_) drop->itemCatchHumanID_ = -1;
  }
}

void Human::ClearWork() {
  if (Ptr<map::ShipInChip> site = GetWorkBuildChip()) site->building_->buildWorker_ = 1;
  workMode_ = WORK_MODE_NORMAL;
  workerSeb_ = -1;
  workerFrame_ = -1;
  workChipModelID_ = -1;
  workX_ = -1;
  workY_ = -1;
  workLevel_ = -1;
}

void Human::DisposeItem() {
  itemElementType_ = -1;
  itemElementID_ = -1;
  itemElementLv_ = -1;
  itemCapture_ = nullptr;
}

bool Human::IsCatchItem() {
  return itemElementType_ != -1 || itemElementID_ != -1 || itemElementLv_ != -1 ||
         itemCapture_ != nullptr;
}

void Human::ReturnVisitQueue() {
  ClearVisitQueue();
  ClearScript();
}

void Human::Dispose() {
  ClearScript();
  script_.Renew();
  positionListNum_ = 0;
}

// ---- the port builder ----

bool Human::PushWharfBuilderDialog(Ptr<form::SubForm> form) {
  if (wharfBuildAreaID_ == -1) return true;
  Ptr<AppData> app = apdat_;
  Ptr<data::WharfArea> area = app->wharfAreaList_[wharfBuildAreaID_];
  Ptr<data::City> city = area->GetCity();
  Ptr<data::WharfBlock> block = area->GetBlock();
  const String text = (city == nullptr ? String(u"") : city->GetName()) +
                      Language::LT(u"｢<0>｣建築中", block == nullptr ? String(u"") : block->name_);
  if (!pushDialog_) MissingHook("Human::pushDialog_");
  return pushDialog_(form, text);
}

// ---- small accessors ----

void Human::SetMap(Ptr<map::MapBase> map) { map_ = map; }
void Human::SetForceID(int32_t id) { forceID_ = id; }
int32_t Human::GetForceID() { return forceID_; }
int32_t Human::ConvMoveType() { return moveState_; }
bool Human::Check(int32_t bit) { return selka::tessel::util::BitUtil::Check(flag_, bit); }
int32_t Human::GetDirect(int32_t, int32_t, int32_t, int32_t) { return 0; }
Ptr<Character> Human::GetCharacter() { return nullptr; }

}  // namespace marrowtide::game
