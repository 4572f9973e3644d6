// The walker itself: its making and identity, its work-permission bits, and where it stands.

#include <array>
#include <climits>

#include "game/ext/cache_array.h"
#include "game/ext/lib.h"
#include "game/model/actors/crew.h"
#include "game/model/actors/human.h"
#include "game/model/battle/battle_group.h"
#include "game/model/player/player.h"
#include "game/model/world/map/deck_map.h"
#include "game/model/world/map/ship_in_build.h"
#include "game/model/world/map/ship_in_chip.h"
#include "game/model/world/map/ship_in_map.h"
#include "game/model/world/map/wharf_map.h"
#include "game/model/world/ship.h"
#include "game/model/world/wharf.h"
#include "game/state/app_data.h"
#include "library/core/java/util/vector.h"
#include "library/core/numbers.h"
#include "library/io/property.h"
#include "library/lang/language.h"

namespace marrowtide::game {

using ext::util::Lib;
using main::AppData;
using selka::tessel::util::Language;

namespace {

// Walker ids run below this and then start again at 0.
constexpr int32_t ID_LIMIT = INT_MAX;

bool IdTaken(Ptr<AppData> app, int32_t id) {
  if (app->humans_.IsNull()) return false;
  for (int32_t list = 0; list < app->humans_.Length(); ++list) {
    Ptr<java::util::Vector<Human>> walkers = app->humans_[list];
    for (int32_t i = 0; walkers != nullptr && i < walkers->Size(); ++i) {
      if (walkers->ElementAt(i)->id_ == id) return true;
    }
  }
  return false;
}

String Tr(const String& text) { return Language::TranslateText(text, false); }

}  // namespace

const Array<Human::WorkKind>& Human::CREW_WORK_LIST() {
  static const Array<WorkKind> list = Array<WorkKind>::Of({
      {Tr(u"物資補給"), CREW_WORK_SUPPLY, Tr(u"補給")},
      {Tr(u"甲板回収"), CREW_WORK_COLLECT, Tr(u"回収")},
      {Tr(u"解析"), CREW_WORK_ANALYZE, Tr(u"解析")},
      {Tr(u"船内活動"), CREW_WORK_IN_SHIP, Tr(u"船内")},
  });
  return list;
}

const Array<int32_t>& Human::TJumpTable() {
  static const Array<int32_t> table =
      Array<int32_t>::Of({2, 4, 6, 8, 10, 11, 10, 8, 6, 4, 2, 0, 0, 0, 0, 0, 0});
  return table;
}

Human::Human() : drawOfs_(2), moveStart_tmp(2) { SetUpDrawers(apdat_); }

Human::Human(Ptr<Crew> crew) : Human() { _init(crew); }

void Human::_init(Ptr<Crew> crew) {
  Ptr<AppData> app = apdat_;
  // The new walker takes the counter's value; the counter moves on to a value no walker holds.
  int32_t& counter = app->save_->ints[AppData::SAVEI_HUMAN_COUNT];
  id_ = counter;
  do {
    counter = static_cast<int32_t>((int64_t{counter} + 1) % ID_LIMIT);
  } while (IdTaken(app, counter));
  dir_ = DIR_DOWN;
  script_.Renew();
  SetCrew(crew);
  crew->human_ = Ptr<Human>(this);
  if (crew->Type() == Crew::TYPE_MONSTER) isExtForce_ = 0;
  ChangeState(STATE_NORMAL);
  positionIndex_ = 0;
  positionListNum_ = 0;
  RecordPosition();
}

namespace {

Human::CrewKind KindOf(const Crew* crew) {
  static_assert(static_cast<int32_t>(Human::CrewKind::PERSON) == Crew::TYPE_HUMAN);
  static_assert(static_cast<int32_t>(Human::CrewKind::MONSTER) == Crew::TYPE_MONSTER);
  if (crew == nullptr) return Human::CrewKind::NONE;
  if (crew->Type() == Crew::TYPE_HUMAN) return Human::CrewKind::PERSON;
  if (crew->Type() == Crew::TYPE_MONSTER) return Human::CrewKind::MONSTER;
  return Human::CrewKind::OTHER;
}

}  // namespace

// A glide goes on only with the member and the kind of its first tick (GlideHolds), so another
// member, or another kind of the same member, ends it here; the next tick works its step out in
// full. The game puts a member only into a walker just made or loaded, which has no glide.
void Human::SetCrew(Ptr<Crew> crew) {
  const CrewKind kind = KindOf(crew.Get());
  if (crew.Get() != crew_.Get() || kind != crewKind_) glide_.ticks = 0;
  crew_ = crew;
  crewKind_ = kind;
  crewPace_ = {};
}

void Human::CheckCrewKind() const {
  if (crewKind_ != KindOf(crew_.Get())) {
    throw IllegalStateException(u"a crew member's kind was written past Crew::SetType");
  }
}

bool Human::IsWharfBuilder() { return wharfBuildAreaID_ != -1; }

bool Human::CheckWork(int32_t flag, bool all) {
  Ptr<Player> player = apdat_->player_;
  const bool common = all && player != nullptr && player->allWorkEnable_ == 0;
  return Lib::BitCheck(common ? player->allWorkFlag_ : crewWorkType_, flag);
}

void Human::ChangeWorkFlag(int32_t flag) {
  if (CheckWork(flag, false)) {
    crewWorkType_ &= ~flag;
  } else {
    crewWorkType_ |= flag;
  }
}

void Human::SetPosition(const Array<int32_t>& pos, int32_t dir) {
  ScriptObjectBase::SetPosition(static_cast<float>(pos[0]), static_cast<float>(pos[1]), dir);
}

namespace {

// Where a map lies on the field: a deck moves with its ship, a wharf with its port. A map's type
// names its class, which spares a figure's every frame a cast.
std::array<int32_t, 2> MapOrigin(Ptr<map::MapBase> map) {
  const int32_t type = map != nullptr ? map->baseType_ : -1;
  if (type == map::MapBase::TYPE_DECK) {
    Ptr<Ship> ship = static_cast<map::DeckMap*>(map.Get())->GetParentShip();
    if (ship != nullptr) return {FloatToInt(ship->GetX()), FloatToInt(ship->GetY())};
  } else if (type == map::MapBase::TYPE_WHARF) {
    Ptr<Wharf> wharf = static_cast<map::WharfMap*>(map.Get())->GetParent();
    if (wharf != nullptr) return {FloatToInt(wharf->x_), FloatToInt(wharf->y_)};
  }
  return {0, 0};
}

}  // namespace

Array<int32_t> Human::GetDrawPos() {
  const std::array<int32_t, 2> origin = MapOrigin(map_.Get());
  return Array<int32_t>::Of({drawX_ + origin[0], drawY_ + origin[1]});
}

int32_t Human::GetDrawX() { return drawX_ + MapOrigin(map_.Get())[0]; }

Ptr<map::ChipBase> Human::GetUnderChip() {
  Ptr<map::MapBase> map = map_.Get();
  if (map == nullptr) return nullptr;
  // The storey's, the deck's and the port's grids have a storey's steps: with the steps as
  // constants the same formula divides by multiplying, which a walker asks for at most ticks.
  const int32_t x = FloatToInt(x_);
  const int32_t y = FloatToInt(y_);
  constexpr int32_t STOREY_STEP_X = map::ShipInMap::STEP_X;
  constexpr int32_t STOREY_STEP_Y = map::ShipInMap::STEP_Y;
  const map::GridPoint cell = map->STEP_X == STOREY_STEP_X && map->STEP_Y == STOREY_STEP_Y
                                  ? map::MapBase::CellLocation(x, y, STOREY_STEP_X, STOREY_STEP_Y)
                                  : map->GetCellLocation(x, y);
  return map->GetAryBaseChip(cell.x, cell.y);
}

Ptr<map::ShipInChip> Human::GetVisitChip() {
  Ptr<Player> player = apdat_->player_;
  if (player == nullptr) return nullptr;
  Ptr<map::ShipInChip> chip = player->GetShipInChip(visitLevel_, visitChipAx_, visitChipAy_);
  if (chip == nullptr || chip->GetModelID() != visitModelID_) return nullptr;
  Ptr<map::ShipInBuild> building = chip->building_;
  if (building != nullptr && building->IsBuild()) return nullptr;
  if (visitBuildIndex_ == -1) return chip;
  if (building == nullptr || building->visitHuman_.IsNull() || visitBuildIndex_ < 0 ||
      visitBuildIndex_ >= building->visitHuman_.Length()) {
    return nullptr;
  }
  return building->visitHuman_[visitBuildIndex_].Get() == Ptr<Human>(this) ? chip : nullptr;
}

Ptr<map::ShipInChip> Human::GetWorkBuildChip() {
  if (workChipModelID_ == -1 || workX_ == -1 || workY_ == -1 || workLevel_ == -1) return nullptr;
  Ptr<Player> player = apdat_->player_;
  if (player == nullptr || player->currentShip_ == nullptr) return nullptr;
  Ptr<Ship> ship = player->currentShip_;
  if (ship->inMap_.IsNull() || workLevel_ >= ship->inMap_.Length()) return nullptr;
  Ptr<map::ShipInChip> chip = ship->inMap_[workLevel_]->GetAryChip(workX_, workY_);
  if (chip == nullptr || chip->building_ == nullptr || chip->GetModelID() != workChipModelID_) {
    return nullptr;
  }
  return chip->building_->build_ != 1 ? chip : nullptr;
}

// Beside IsDeckBattle, which every walker's tick asks and which most walkers answer by this alone.
bool Human::IsForce() {
  return forceID_ != -1 || (KeptCrewKind() == CrewKind::MONSTER && isExtForce_ == 0);
}

bool Human::IsDeckBattle() {
  if (!IsForce()) return false;
  Ptr<Player> player = apdat_->player_;
  if (player == nullptr) return false;
  const auto& groups = player->battleGroup_;
  if (!groups.IsNull() && groups.Length() > 1 && groups[1] != nullptr && groups[1]->Size() > 0) {
    return true;
  }
  return player->IsEventBattle();
}

bool Human::Visible() { return hide_ != 0 && hideCount_ < 1 && wharfBuildAreaID_ == -1; }

}  // namespace marrowtide::game
