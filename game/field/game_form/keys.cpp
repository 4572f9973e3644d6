// The field's keys and soft labels, read once a frame on its first tick. Touches arrive here as
// key presses too, so this decides what every confirm, cancel and direction does on the field:
// in the main state it moves the cursor, follows walkers and opens what lies under the cursor; in
// the build states it places, demolishes, lays floor and moves facilities of the ship's
// interior; it also drives the map selector and the log page.

#include "library/input/keys.h"

#include <type_traits>

#include "game/data/city.h"
#include "game/data/deck_obj_model.h"
#include "game/data/fix_event.h"
#include "game/data/land_area.h"
#include "game/data/ship_in_chip_model.h"
#include "game/data/wharf_area.h"
#include "game/data/wharf_block.h"
#include "game/field/field_links.h"
#include "game/field/game_form.h"
#include "game/form/sub_form.h"
#include "game/ids/resource_ids.h"
#include "game/ids/save_ids.h"
#include "game/ids/soft_labels.h"
#include "game/model/actors/crew.h"
#include "game/model/actors/human.h"
#include "game/model/battle/battle_group.h"
#include "game/model/battle/deck_fighter.h"
#include "game/model/battle/net_battle_manager.h"
#include "game/model/player/player.h"
#include "game/model/world/map/deck_build.h"
#include "game/model/world/map/deck_chip.h"
#include "game/model/world/map/deck_map.h"
#include "game/model/world/map/land_chip.h"
#include "game/model/world/map/land_map.h"
#include "game/model/world/map/map_base.h"
#include "game/model/world/map/ship_in_build.h"
#include "game/model/world/map/ship_in_chip.h"
#include "game/model/world/map/ship_in_map.h"
#include "game/model/world/map/wharf_chip.h"
#include "game/model/world/ship.h"
#include "game/model/world/world_vehicle.h"
#include "game/state/app_data.h"
#include "game/surface/game_view.h"
#include "game/surface/touch_effect.h"
#include "library/core/java/lang/j_system.h"
#include "library/core/java/util/vector.h"
#include "library/input/canvas.h"
#include "library/io/property.h"

namespace marrowtide::form {

using data::ShipInChipModel;
using game::Human;
using game::Player;
using game::map::ChipBase;
using game::map::MapBase;
using game::map::ShipInBuild;
using game::map::ShipInChip;
using game::map::ShipInMap;
using java::lang::JSystem;
using main::AppData;
using main::SoftLabels;
using selka::tessel::ui::Canvas;
using selka::tessel::ui::KeyBits;

namespace {

// A build or demolish leaves its mark on the cell this many frames.
constexpr int32_t BUILD_EFFECT_FRAMES = 40;
// The hint that points at a facility no floor reaches.
constexpr int32_t EV_NO_ROAD_HINT = 124;
// The version check before the free-battle island.
constexpr int32_t EV_NET_BATTLE_ENTRANCE = 181;
// The demolish effect: kind 0 of the map effects, sheet 23, at the cell's centre.
constexpr int32_t DESTRUCT_EFFECT_SEB = 23;
constexpr int32_t HOUSE_HINT_FRAMES = 80;
constexpr int32_t MAX_KEY_GAP_MS = 1000;
// A walker is hit within this box around its head.
constexpr int32_t FOCUS_HALF_W = 10;
constexpr int32_t FOCUS_H = 30;
// The player's own battle groups among the player's two lists of them.
constexpr int32_t OWN_GROUPS = 0;
// The camera glides half the way to a followed walker until it is this close (squared).
constexpr int32_t PURSUIT_SNAP2 = 64;

Ptr<Player> ThePlayer() { return AppData::GetInstance()->player_; }

Ptr<ShipInMap> CurrentInterior() {
  Ptr<MapBase> map = ThePlayer()->GetCurrentMap();
  return map && map->baseType_ == MapBase::TYPE_IN_SHIP ? Cast<ShipInMap>(map) : nullptr;
}

Ptr<game::WorldVehicle> CurrentVehicle() {
  Ptr<game::Ship> ship = ThePlayer()->currentShip_;
  return ship ? ship->parent_.Get() : nullptr;
}

bool Pulse(int32_t key) { return Canvas::GetInstance()->CheckKeyPulse(key); }

void RunFixedEvent(int32_t index) {
  Array<Ref<data::FixEvent>> events = AppData::GetInstance()->eventList_;
  if (index < events.Length() && events[index]) events[index]->ExeEvent();
}

void ShowPopup(const String& text) {
  Ptr<AppData> app = AppData::GetInstance();
  app->RemoveAllPopup();
  app->AddPopup(text);
}

bool Near(int32_t ax, int32_t ay, int32_t bx, int32_t by) {
  return std::abs(ax - bx) <= 1 && std::abs(ay - by) <= 1;
}

// The walker's head in field coordinates: its fighter's on the deck in a battle, else its own.
bool HeadOf(Ptr<Human> h, bool deckBattle, int32_t& x, int32_t& y) {
  Ptr<Player> player = ThePlayer();
  if (deckBattle) {
    Ptr<game::DeckFighter> fighter = player->GetDeckFighterBattleGroup(h);
    if (!fighter) return false;
    x = fighter->GetDrawPos().x_;
    y = fighter->GetDrawPos().y_ - fighter->GetHeight().height_;
    return true;
  }
  Array<int32_t> pos = h->GetDrawPos();
  x = pos[0];
  y = pos[1] - h->GetHeight()[0];
  return true;
}

// The facilities of one kind that the ship holds over all its storeys.
int32_t CountOfKind(Ptr<ShipInBuild> build) {
  Ptr<game::Ship> ship = ThePlayer()->currentShip_;
  if (!ship) return 0;
  int32_t count = 0;
  for (int32_t i = 0; i < ship->inMap_.Length(); i++) {
    Ptr<ShipInMap> map = ship->inMap_[i];
    if (!map) continue;
    if (build->IsWarehouseModel()) {
      count += map->warehouseChips_ ? map->warehouseChips_->Size() : 0;
    } else if (build->IsPrizonModel()) {
      count += map->prisonChips_ ? map->prisonChips_->Size() : 0;
    } else {
      count += map->analyzeChips_ ? map->analyzeChips_->Size() : 0;
    }
  }
  return count;
}

// A warehouse, a prison or an analysis room may not go while it is the ship's last of its kind.
bool IsLastOfKind(Ptr<ShipInBuild> build) {
  if (!build) return false;
  const bool kept = build->IsWarehouseModel() || build->IsPrizonModel() ||
                    build->GetModel()->type_ == ShipInChipModel::TYPE_LABO;
  return kept && CountOfKind(build) <= 1;
}

String KindName(Ptr<ShipInBuild> build) {
  if (build->IsWarehouseModel()) return MyFormBase::LT(u"倉庫");
  if (build->IsPrizonModel()) return MyFormBase::LT(u"牢屋");
  return MyFormBase::LT(u"解析所");
}

void AddDestructEffects(Ptr<ShipInChip> chip) {
  Ptr<AppData> app = AppData::GetInstance();
  const int32_t mapType = MapBase::TYPE_IN_SHIP;
  Ptr<ShipInBuild> build = chip->building_;
  if (!build || build->areaChips_.IsNull()) {
    app->AddEffect(0, mapType, chip->GetDrawX() + 30, chip->GetDrawY() + 14, DESTRUCT_EFFECT_SEB);
    return;
  }
  for (int32_t y = 0; y < build->areaChips_.Length(); y++) {
    for (int32_t x = 0; x < build->areaChips_[y].Length(); x++) {
      Ptr<ShipInChip> area = build->areaChips_[y][x].Get();
      if (area) {
        app->AddEffect(0, mapType, area->GetDrawX() + 30, area->GetDrawY() + 14,
                       DESTRUCT_EFFECT_SEB);
      }
    }
  }
}

// The model's stock goes up by one when a counted facility that is no shop comes down.
void ReturnToStock(Ptr<ShipInChip> chip) {
  Ptr<ShipInChipModel> model = chip->GetModel();
  if (model && model->noNumLimit_ == 1 && !model->IsShop()) model->Add(1);
}

// Whether `walker` is in `list`. A walker equals only itself (Human is final and keeps the
// identity of Object::Equals), so this is the list's Contains, which would ask every walker in
// turn and so read a line of each, looking at the list's places alone.
bool Listed(Ptr<java::util::Vector<Human>> list, Ptr<Human> walker) {
  static_assert(std::is_final_v<Human>);
  for (int32_t i = 0; i < list->Size(); i++) {
    if (list->Get(i).Get() == walker.Get()) return true;
  }
  return false;
}

}  // namespace

bool GameForm::Key() {
  const int64_t now = JSystem::CurrentTimeMillis();
  diffKeyTime_ = std::clamp<int64_t>(now - lastKeyTime_, 0, MAX_KEY_GAP_MS);
  lastKeyTime_ = now;
  Ptr<Canvas> canvas = Canvas::GetInstance();
  bool up = false;
  bool down = false;
  if (state_ == STATE_MAP_SELECT) {
    up = canvas->CheckKeyRepeat(KeyBits::KEY_UP);
    down = canvas->CheckKeyRepeat(KeyBits::KEY_DOWN) ||
           AppData::GetInstance()->IsPushSoftLabel(SoftLabels::SOFT_SHITAHE);
  } else if (state_ == STATE_MAIN) {
    up = canvas->CheckKeyPulse(KeyBits::KEY_1);
    down = canvas->CheckKeyPulse(KeyBits::KEY_2);
  }
  switch (state_) {
    case STATE_MAIN:
      return KeyMain(up, down);
    case STATE_BUILD:
      return KeyBuild();
    case STATE_DESTRUCT:
      return KeyDestruct();
    case STATE_MAP_SELECT:
      return KeyMapSelect(up, down);
    case STATE_MAP:
      ChangeState(STATE_MAIN);
      return true;
    case STATE_BUILD_ROAD:
      return KeyBuildRoad();
    case STATE_REPLACE:
      return KeyReplace();
    case STATE_LOG_PAGE:
      if (logPage_) logPage_->Update();
      if (AppData::GetInstance()->IsPushSoftLabel(SoftLabels::SOFT_MODORU)) {
        ChangeState(STATE_MAIN);
      }
      return true;
    case STATE_AREA_DESTRUCT:
      return KeyAreaDestruct();
    default:
      return true;
  }
}

bool GameForm::CheckBuildBackButton() { return Pulse(KeyBits::KEY_ASTERISK); }

bool GameForm::LeaveBuildState() {
  Ptr<AppData> app = AppData::GetInstance();
  if (CheckBuildBackButton()) {
    ChangeState(STATE_MAIN);
    return FormBase::Push(New<SubForm>(SubForm::TYPE_BUILD));
  }
  if (app->IsPushSoftLabel(SoftLabels::SOFT_TOJIRU)) {
    if (state_ == STATE_BUILD_ROAD) ResetOffscreen(true);
    ChangeState(STATE_MAIN);
    return true;
  }
  const bool lower = app->IsPushSoftLabel(SoftLabels::SOFT_SHITAHE);
  const bool upper = !lower && app->IsPushSoftLabel(SoftLabels::SOFT_UEE);
  if (lower || upper) {
    ThePlayer()->SetShipStorey(lower ? Player::STOREY_IN_DOWN_MAP : Player::STOREY_IN_UP_MAP);
    mapChangeEffectFrame_ = 0;
    ResetOffscreen(true);
  }
  return true;
}

void GameForm::RefreshAfterBuild() {
  ResetOffscreen(true);
  Ptr<ShipInMap> map = CurrentInterior();
  if (map) {
    // Every facility whose neighbour bonus changed shows its rise.
    for (const ShipInMap::ParamRise& rise : map->ColParam(ShipInMap::UPDATE_PARAM)) {
      if (!rise.chip) continue;
      ThePlayer()->AddEffectChipParamUp(map->level_, rise.chip->GetAX(), rise.chip->GetAY(),
                                        rise.type, rise.change);
    }
  }
  ThePlayer()->UpdataMapInfo();
}

bool GameForm::NoRoadHint() {
  Ptr<AppData> app = AppData::GetInstance();
  Ptr<ShipInMap> map = CurrentInterior();
  if (!map || !map->noRoadChips_ || map->noRoadChips_->IsEmpty()) return true;
  if (app->CheckEvent(EV_NO_ROAD_HINT)) return true;
  Ptr<ShipInChip> chip = map->noRoadChips_->Get(0);
  return FormBase::Push(FieldLinks::Need(FieldLinks::Get().cameraMoveToEvent, "cameraMoveToEvent")(
      EV_NO_ROAD_HINT, map, static_cast<float>(chip->GetDrawX() + 30),
      static_cast<float>(chip->GetDrawY() + 15)));
}

void GameForm::SetBuildEffect(Ptr<ChipBase> chip) {
  buildEffectX_ = chip->GetAX();
  buildEffectY_ = chip->GetAY();
  buildEffectWait_ = BUILD_EFFECT_FRAMES;
}

void GameForm::HouseAssistHint(Ptr<ShipInChipModel> model, bool toggled) {
  Ptr<AppData> app = AppData::GetInstance();
  if (!toggled || !model || model->type_ != ShipInChipModel::TYPE_HOUSE) return;
  if (app->save_->ints[AppData::SAVEI_BUILD_ASSIST] != 0) return;
  app->RemoveAllPopup();
  app->AddPopup(MyFormBase::LT(u"<co=40,160,60>緑枠</co>は立寄りやすい範囲です"), -1,
                HOUSE_HINT_FRAMES);
  buildNoHouseHumanWait_ = 0;
}

// ---- the main state ----

bool GameForm::KeyMain(bool up, bool down) {
  Ptr<AppData> app = AppData::GetInstance();
  Ptr<Player> player = ThePlayer();
  app->UpdateHighSpeedButton();
  MapChangeShortcut(up, down);
  const bool moved = MoveCursor();
  Array<int32_t> pos = GetDrugPos();
  const int32_t x = pos[0];
  const int32_t y = pos[1];
  Ptr<MapBase> map = player->GetCurrentMap();
  if (map->baseType_ == MapBase::TYPE_LAND) {
    focus_ = nullptr;
    cameraMode_ = CAMERA_MODE_NORMAL;
    if (!Pulse(KeyBits::KEY_SELECT)) return true;
    Ptr<ChipBase> chip = GetCursorChip();
    return chip ? SelectLandChip(Cast<game::map::LandMap>(map), Cast<game::map::LandChip>(chip))
                : true;
  }

  KeepFocus();
  if (moved) {
    focus_ = nullptr;
    cameraMode_ = CAMERA_MODE_NORMAL;
  }
  if (drugPos_.IsNull() && drugEndPos_.IsNull()) FindAndFollowFocus(x, y);
  if (!Pulse(KeyBits::KEY_SELECT)) return true;

  Ptr<Human> focus = focus_.Get();
  if (focus) {
    if (cameraMode_ != CAMERA_MODE_PURSUIT) {
      cameraMode_ = CAMERA_MODE_PURSUIT;
      return true;
    }
    auto pursuit = FieldLinks::Need(FieldLinks::Get().friendParamPursuit, "friendParamPursuit");
    const bool deckBattle =
        player->shipStorey_ == Player::STOREY_DECK_MAP && player->IsHumanBattleGroup(focus);
    return FormBase::Push(pursuit(deckBattle ? player->GetBattleGroup(focus) : nullptr, focus));
  }
  Ptr<ChipBase> chip = GetCursorChip();
  return chip ? SelectFieldChip(chip) : true;
}

bool GameForm::SelectLandChip(Ptr<game::map::LandMap> map, Ptr<game::map::LandChip> chip) {
  Ptr<Player> player = ThePlayer();
  auto cityInfo = [](Ptr<data::City> city) {
    return FieldLinks::Need(FieldLinks::Get().cityInfo, "cityInfo")(city);
  };
  if (Near(chip->GetAX(), chip->GetAY(), map->basePos_.x, map->basePos_.y)) {
    return FormBase::Push(cityInfo(nullptr));
  }
  Ptr<data::LandArea> area = chip->GetArea();
  if (area) {
    // The flags read 0 for yes: an uncleared area that shows is searched, a cleared one that
    // shows names its port.
    if (area->clear_ == 1 && area->show_ == 0) {
      return FormBase::Push(FieldLinks::Need(FieldLinks::Get().landSearchArea,
                                             "landSearchArea")(map->GetSearchParent(area)));
    }
    if (area->clear_ == 0 && area->show_ == 0 && chip->GetCity()) {
      return FormBase::Push(cityInfo(chip->GetCity()));
    }
  } else if (chip->GetCity()) {
    return FormBase::Push(cityInfo(chip->GetCity()));
  }
  for (int32_t i = 0; !map->piratePos_.IsNull() && i < map->piratePos_.Length(); i++) {
    Array<int32_t> p = map->piratePos_[i];
    Ptr<game::map::LandChip> ship = map->GetAryChip(p[0], p[1]);
    if (ship && ship->GetEnemyPirate() && Near(p[0], p[1], chip->GetAX(), chip->GetAY())) {
      return FormBase::Push(FieldLinks::Need(FieldLinks::Get().pirateShip, "pirateShip")(ship));
    }
  }
  Array<int32_t> net = player->netManager_ ? player->netManager_->GetNetBattlePos() : nullptr;
  if (!net.IsNull() && map->CheckRange(net[0], net[1]) &&
      Near(net[0], net[1], chip->GetAX(), chip->GetAY())) {
    Ptr<game::map::LandChip> netChip = map->GetAryChip(net[0], net[1]);
    RunFixedEvent(EV_NET_BATTLE_ENTRANCE);
    Ref<SubForm> entrance =
        FieldLinks::Need(FieldLinks::Get().netBattleEntrance, "netBattleEntrance")(netChip);
    return FormBase::Push(
        FieldLinks::Need(FieldLinks::Get().checkVersion, "checkVersion")(entrance));
  }
  return true;
}

void GameForm::KeepFocus() {
  Ptr<Player> player = ThePlayer();
  Ptr<Human> focus = focus_.Get();
  if (!focus) return;
  Ptr<MapBase> current = player->GetCurrentMap();
  Ptr<MapBase> home = focus->map_.Get();
  if (home == current) {
    const bool deckBattle =
        player->shipStorey_ == Player::STOREY_DECK_MAP && player->IsHumanBattleGroup(focus);
    if (!focus->Visible() && !deckBattle) focus_ = nullptr;
    return;
  }
  if (cameraMode_ != CAMERA_MODE_PURSUIT || !home) {
    focus_ = nullptr;
    cameraMode_ = CAMERA_MODE_NORMAL;
    return;
  }
  // The camera follows the walker onto its own storey.
  if (home->baseType_ == MapBase::TYPE_IN_SHIP) {
    player->SetShipStorey(Cast<ShipInMap>(home)->level_ != 0 ? Player::STOREY_IN_DOWN_MAP
                                                             : Player::STOREY_IN_UP_MAP);
  } else if (home->baseType_ == MapBase::TYPE_DECK) {
    player->SetShipStorey(Player::STOREY_DECK_MAP);
  }
  Array<int32_t> pos = focus->GetDrawPos();
  player->SetCursor(pos[0], pos[1] - focus->GetHeight()[0]);
  Array<int32_t> cursor = player->GetCursor();
  SetCursor(cursor[0], cursor[1], true);
  ResetOffscreen(true);
}

void GameForm::FindAndFollowFocus(int32_t x, int32_t y) {
  Ptr<AppData> app = AppData::GetInstance();
  Ptr<Player> player = ThePlayer();
  const bool onDeck = player->shipStorey_ == Player::STOREY_DECK_MAP;
  Ptr<Human> focus = focus_.Get();
  if (focus) {
    bool listed = false;
    for (int32_t i = 0; !listed && i < app->humans_.Length(); i++) {
      listed = app->humans_[i] && Listed(app->humans_[i], focus);
    }
    const bool deckBattle = onDeck && player->IsHumanBattleGroup(focus);
    if (focus->Visible() && !listed) {
      focus_ = nullptr;
    } else if (!focus->Visible() && !deckBattle) {
      focus_ = nullptr;
      cameraMode_ = CAMERA_MODE_NORMAL;
    }
  }
  if (!focus_.Get()) focus_ = WalkerAt(x, y);

  focus = focus_.Get();
  if (cameraMode_ != CAMERA_MODE_PURSUIT) {
    focusFrame_ = 0;
    return;
  }
  if (!focus) {
    cameraMode_ = CAMERA_MODE_NORMAL;
    return;
  }
  int32_t hx = 0;
  int32_t hy = 0;
  if (!HeadOf(focus, onDeck && player->IsHumanBattleGroup(focus), hx, hy)) return;
  Array<int32_t> cursor = player->GetCursor();
  int32_t cx = cursor[0];
  int32_t cy = cursor[1];
  const int32_t dx = hx - cx;
  const int32_t dy = hy - cy;
  if (dx * dx + dy * dy > PURSUIT_SNAP2) {
    cx += dx / 2;
    cy += dy / 2;
  } else {
    cx = hx;
    cy = hy;
  }
  player->SetCursor(cx, cy);
  SetCursor(cx, cy, true);
  focusFrame_++;
}

Ptr<Human> GameForm::WalkerAt(int32_t x, int32_t y) {
  Ptr<AppData> app = AppData::GetInstance();
  Ptr<Player> player = ThePlayer();
  Ptr<MapBase> current = player->GetCurrentMap();
  // Only a walker in one of the player's battle groups is taken on the deck wherever it is;
  // without a group none is, and no walker's crew member need be looked at.
  const bool onDeck = player->shipStorey_ == Player::STOREY_DECK_MAP &&
                      !player->battleGroup_[OWN_GROUPS]->IsEmpty();
  const bool deckOrWharf = current && (current->baseType_ == MapBase::TYPE_DECK ||
                                       current->baseType_ == MapBase::TYPE_WHARF);
  // A figure's draw x is its own plus where its map lies on the field, which is looked up once
  // a map rather than once a figure: the figures of a crowded port share one map.
  const MapBase* originMap = nullptr;
  int32_t originX = 0;
  for (int32_t g = 0; g < app->humans_.Length(); g++) {
    Ptr<java::util::Vector<Human>> list = app->humans_[g];
    for (int32_t i = 0; list && i < list->Size(); i++) {
      Ptr<Human> h = list->Get(i);
      if (!h) continue;
      const bool deckBattle = onDeck && player->IsHumanBattleGroup(h);
      if (!deckBattle) {
        // The walkers of the map shown are told by the address their link holds; only the maps
        // of the others are looked at.
        const MapBase* home = current.Get();
        if (!h->map_.Holds(home)) {
          Ptr<MapBase> other = h->map_.Get();
          if (!deckOrWharf || !other ||
              (other->baseType_ != MapBase::TYPE_DECK && other->baseType_ != MapBase::TYPE_WHARF)) {
            continue;
          }
          home = other.Get();
        }
        // The point's column is asked before whether the figure shows, which reads a line of
        // the walker that nothing else here does; both are plain reads, so the order changes no
        // answer. A map's origin is the same whichever of its walkers it is read through.
        if (originMap == nullptr || home != originMap) {
          originMap = home;
          originX = h->GetDrawX() - h->drawX_;
        }
        const int32_t hx = h->drawX_ + originX;
        if (hx - FOCUS_HALF_W >= x || x >= hx + FOCUS_HALF_W) continue;
        // A figure's height costs a look at the chip under it: only those beside the point ask.
        if (!h->Visible()) continue;
      }
      int32_t hx = 0;
      int32_t top = 0;
      if (!HeadOf(h, deckBattle, hx, top)) continue;
      if (hx - FOCUS_HALF_W < x && x < hx + FOCUS_HALF_W && top - FOCUS_H < y && y < top) {
        return h;
      }
    }
  }
  return nullptr;
}

bool GameForm::SelectFieldChip(Ptr<ChipBase> chip) {
  Ptr<Player> player = ThePlayer();
  if (Is<game::map::WharfChip>(chip)) {
    Ptr<game::WorldVehicle> vehicle = CurrentVehicle();
    const bool ashore = !player->currentShip_ ||
                        (vehicle && vehicle->state_ == game::WorldVehicle::SHIP_STATE_VISIT_CITY);
    Ptr<game::map::WharfChip> wharf = Cast<game::map::WharfChip>(chip);
    Ptr<data::WharfArea> area = wharf->GetArea();
    if (!ashore || !area || !wharf->IsOpenArea()) return true;
    area->new_ = 1;
    Ptr<data::WharfBlock> block = area->GetBlock();
    switch (block ? block->type_ : -1) {
      case data::WharfBlock::TYPE_EMPTY:
        return FormBase::Push(
            FieldLinks::Need(FieldLinks::Get().buildWharfBlock, "buildWharfBlock")(area));
      case data::WharfBlock::TYPE_SHOP:
        return FormBase::Push(
            FieldLinks::Need(FieldLinks::Get().wharfShopSelect, "wharfShopSelect")(area));
      case data::WharfBlock::TYPE_SEARCH: {
        Ref<SubForm> event = player->CheckChangeEventArea();
        if (event) return FormBase::Push(event);
        return FormBase::Push(FieldLinks::Need(FieldLinks::Get().wharfQuest, "wharfQuest")(area));
      }
      case data::WharfBlock::TYPE_ROYAL_FAMILY:
        return FormBase::Push(New<SubForm>(SubForm::TYPE_ROYAL_FAMILY));
      default:
        return true;
    }
  }
  if (Is<ShipInChip>(chip)) {
    Ptr<ShipInChip> inChip = Cast<ShipInChip>(chip);
    if (!inChip->IsSelectOk()) return true;
    Ptr<ShipInBuild> build = inChip->building_;
    if (build && build->IsPrizonModel()) {
      return FormBase::Push(New<SubForm>(SubForm::TYPE_PRIZON_CREW_LIST));
    }
    return FormBase::Push(FieldLinks::Need(FieldLinks::Get().buildInfo, "buildInfo")(build));
  }
  if (Is<game::map::DeckChip>(chip)) {
    Ptr<game::map::DeckChip> deck = Cast<game::map::DeckChip>(chip);
    if (!deck->IsBuildParentChip() || !deck->building_) return true;
    Ptr<data::DeckObjModel> model = deck->building_->GetModel();
    if (model && (model->type_ == 0 || model->type_ == 1)) {
      return FormBase::Push(New<SubForm>(SubForm::TYPE_SELECT_CANNON));
    }
  }
  return true;
}

// ---- the build states ----

bool GameForm::KeyBuild() {
  Ptr<AppData> app = AppData::GetInstance();
  Ptr<Player> player = ThePlayer();
  Ptr<ShipInMap> map = CurrentInterior();
  if (!map) {
    ChangeState(STATE_MAIN);
    return true;
  }
  MoveCursor();
  Ptr<ShipInChipModel> model = app->shipInChipModel_[buildNo_];
  HouseAssistHint(model, app->UpdateBuildAssistButton());
  Ptr<ChipBase> cursor = GetCursorChip();
  Ptr<ShipInChip> chip = cursor && map->CheckBuild(model, cursor->GetAX(), cursor->GetAY())
                             ? Cast<ShipInChip>(cursor)
                             : nullptr;
  if (chip) {
    if (buildEffectX_ != chip->GetAX() || buildEffectY_ != chip->GetAY()) buildEffectWait_ = 0;
  } else {
    buildEffectWait_ = 0;
  }
  if (!chip || !Pulse(KeyBits::KEY_SELECT)) return LeaveBuildState();

  bool result = true;
  if (player->GetMoney() < model->buildCost_->Get()) {
    ShowPopup(Player::GetLowCostText(Player::LOW_COST_MONEY));
  } else if (model->noNumLimit_ == 1 && model->GetNum() < 1) {
    ShowPopup(MyFormBase::LT(u"<0>を持っていません ", model->name_));
  } else {
    app->PlaySe(AppData::RESSND_SE_SECCHI);
    chip->Build(map, buildNo_, 0);
    player->UpdataMapInfo();
    player->AddMoney(Player::MONEY_TYPE_OTHER, -static_cast<int64_t>(model->buildCost_->Get()));
    if (model->noNumLimit_ == 1) model->Add(-1);
    Ptr<java::util::Vector<Human>> walkers = app->humans_.Length() > 0 ? app->humans_[0] : nullptr;
    for (int32_t i = 0; walkers && i < walkers->Size(); i++) player->SetMyRoom(walkers->Get(i));
    result = NoRoadHint();
    buildNoHouseHumanWait_ = 0;
  }
  SetBuildEffect(chip);
  return result;
}

bool GameForm::KeyDestruct() {
  Ptr<AppData> app = AppData::GetInstance();
  MoveCursor();
  app->UpdateBuildAssistButton();
  Ptr<ChipBase> cursor = GetCursorChip();
  TrackBuildEffect(cursor);
  if (!cursor || !Pulse(KeyBits::KEY_SELECT)) return LeaveBuildState();
  if (buildEffectWait_ != 0) return true;
  Ptr<ShipInMap> map = CurrentInterior();
  if (!map || !Is<ShipInChip>(cursor)) return true;
  Ptr<ShipInChip> chip = Cast<ShipInChip>(cursor);

  if (buildRoadStartX_ != -1) {
    app->PlaySe(AppData::RESSND_SE_DESTRUCT);
    for (const Array<int32_t>& cell : GetBuildRoadList()) {
      Ptr<ShipInChip> floor = map->GetAryChip(cell[0], cell[1]);
      if (floor) floor->SetModelID(ShipInChip::MODEL_FLOOR);
    }
    buildRoadStartX_ = -1;
    buildRoadStartY_ = -1;
    ThePlayer()->UpdataMapInfo();
    ResetOffscreen(true);
    return true;
  }
  if (!chip->IsDestruct()) return true;
  if (chip->GetModel()->type_ == ShipInChipModel::TYPE_FLOOR) {
    buildRoadStartX_ = chip->GetAX();
    buildRoadStartY_ = chip->GetAY();
    SetStateSoftLabel();
    return true;
  }
  Ptr<ShipInBuild> build = chip->building_;
  if (IsLastOfKind(build)) {
    return FormBase::Push(SubForm::MakeDialog(MyFormBase::LT(u"<0>の最後の1つは", KindName(build)) +
                                              u"\n" + MyFormBase::LT(u"破壊できません")));
  }
  ReturnToStock(chip);
  AddDestructEffects(chip);
  chip->Destruct();
  app->PlaySe(AppData::RESSND_SE_DESTRUCT);
  RefreshAfterBuild();
  SetBuildEffect(chip);
  return true;
}

void GameForm::TrackBuildEffect(Ptr<ChipBase> cursor) {
  if (!cursor) {
    buildEffectWait_ = 0;
  } else if (buildEffectX_ != cursor->GetAX() || buildEffectY_ != cursor->GetAY()) {
    buildEffectWait_ = 0;
  }
}

bool GameForm::KeyBuildRoad() {
  Ptr<AppData> app = AppData::GetInstance();
  Ptr<Player> player = ThePlayer();
  MoveCursor();
  app->UpdateBuildAssistButton();
  if (!Pulse(KeyBits::KEY_SELECT)) return LeaveBuildState();
  Ptr<ShipInMap> map = CurrentInterior();
  if (buildRoadStartX_ != -1) {
    const int32_t price = GetBuildRoadPrice();
    if (player->GetMoney() < price) {
      app->AddPopup(Player::GetLowCostText(Player::LOW_COST_MONEY));
      return true;
    }
    app->PlaySe(AppData::RESSND_SE_SECCHI);
    player->AddMoney(Player::MONEY_TYPE_OTHER, -static_cast<int64_t>(price));
    for (const Array<int32_t>& cell : GetBuildRoadList()) {
      Ptr<ShipInChip> floor = map ? map->GetAryChip(cell[0], cell[1]) : nullptr;
      if (floor) floor->SetModelID(buildNo_);
    }
    buildRoadStartX_ = -1;
    buildRoadStartY_ = -1;
    player->UpdataMapInfo();
    ResetOffscreen(true);
    return true;
  }
  Ptr<ChipBase> chip = GetCursorChip();
  if (chip) {
    buildRoadStartX_ = chip->GetAX();
    buildRoadStartY_ = chip->GetAY();
  }
  return true;
}

bool GameForm::KeyReplace() {
  Ptr<AppData> app = AppData::GetInstance();
  Ptr<Player> player = ThePlayer();
  MoveCursor();
  Ptr<ShipInChipModel> carried =
      replaceModel_ >= 0 ? Ptr<ShipInChipModel>(app->shipInChipModel_[replaceModel_]) : nullptr;
  HouseAssistHint(carried, app->UpdateBuildAssistButton());
  if (!Pulse(KeyBits::KEY_SELECT)) return LeaveBuildState();
  Ptr<ShipInMap> map = CurrentInterior();
  Ptr<ChipBase> cursor = GetCursorChip();
  if (!map || !cursor || !Is<ShipInChip>(cursor)) return true;
  Ptr<ShipInChip> chip = Cast<ShipInChip>(cursor);
  if (carried && !map->CheckBuild(carried, chip->GetAX(), chip->GetAY())) return true;
  if (player->GetMoney() < ShipInChipModel::REPLACE_COST) {
    app->AddPopup(Player::GetLowCostText(Player::LOW_COST_MONEY));
    return true;
  }
  if (carried) {
    // The origin is the cell it was lifted from on the storey it was lifted from; the same cell
    // of the other storey is a place like any other.
    const bool origin =
        chip->GetAX() == replaceX_ && chip->GetAY() == replaceY_ && map->level_ == replaceLevel_;
    if (origin || !chip->CheckBuild(carried)) return true;
    return PutCarriedFacility(map, chip);
  }
  Ptr<ShipInChipModel> model = chip->GetModel();
  if (model && model->buildNone_ == 1 && model->type_ != ShipInChipModel::TYPE_FLOOR) {
    replaceX_ = chip->GetAX();
    replaceY_ = chip->GetAY();
    replaceLevel_ = map->level_;
    replaceModel_ = chip->GetModelID();
    app->PlaySe(AppData::RESSND_SE_01);
    Array<int32_t> cell = GetCurCellLocation();
    Ptr<surface::TouchEffect> effect = surface::GameView::GetInstance()->AddEffect(
        surface::TouchEffect::ID_MAPCHIP, 0, 0, -1, nullptr);
    if (effect) effect->arg_ = New<surface::TouchEffect::MapChip>(cell[0], cell[1], replaceModel_);
  }
  return true;
}

bool GameForm::PutCarriedFacility(Ptr<ShipInMap> map, Ptr<ShipInChip> target) {
  Ptr<AppData> app = AppData::GetInstance();
  Ptr<Player> player = ThePlayer();
  app->PlaySe(AppData::RESSND_SE_SECCHI);
  const int32_t targetModel = target->GetModelID();
  target->Build(map, replaceModel_, 0);
  Ptr<ShipInChip> origin = player->GetShipInChip(replaceLevel_, replaceX_, replaceY_);
  Ptr<ShipInBuild> old = origin ? Ptr<ShipInBuild>(origin->building_) : nullptr;
  Ptr<ShipInBuild> moved = target->building_;
  // What the facility holds moves with it: its stock, its prisoners, its goods, its resident.
  if (old && moved) {
    moved->warehouseItem_ = old->warehouseItem_;
    moved->captureCrew_ = old->captureCrew_;
    moved->shopGoods_ = old->shopGoods_;
    Ptr<Human> resident = old->GetHouseHuman();
    if (resident) {
      moved->humanHouseID_ = resident->id_;
      resident->homeX_ = static_cast<int16_t>(target->GetAX());
      resident->homeY_ = static_cast<int16_t>(target->GetAY());
      resident->homeLevel_ = static_cast<int16_t>(map->level_);
    }
  }
  if (origin) {
    Ptr<ShipInChipModel> was = app->shipInChipModel_[targetModel];
    if (was && was->type_ != ShipInChipModel::TYPE_FLOOR) {
      // The two would swap places; the checks before admit only bare floor as a target, so a
      // facility is never put here and nothing it holds is lost.
      origin->Build(old ? old->GetMap() : map, targetModel, 0);
    } else {
      AddDestructEffects(origin);
      origin->Destruct();
    }
  }
  SetBuildEffect(target);
  RefreshAfterBuild();
  player->AddMoney(Player::MONEY_TYPE_OTHER, -static_cast<int64_t>(ShipInChipModel::REPLACE_COST));
  replaceX_ = -1;
  replaceY_ = -1;
  replaceLevel_ = -1;
  replaceModel_ = -1;
  return NoRoadHint();
}

bool GameForm::KeyAreaDestruct() {
  Ptr<AppData> app = AppData::GetInstance();
  MoveCursor();
  app->UpdateBuildAssistButton();
  Ptr<ChipBase> cursor = GetCursorChip();
  TrackBuildEffect(cursor);
  if (!cursor || !Pulse(KeyBits::KEY_SELECT)) return LeaveBuildState();
  if (buildEffectWait_ != 0) return true;
  if (buildRoadStartX_ == -1) {
    buildRoadStartX_ = cursor->GetAX();
    buildRoadStartY_ = cursor->GetAY();
    SetStateSoftLabel();
    return true;
  }
  Ptr<ShipInMap> map = CurrentInterior();
  Array<int32_t> rect = GetDestructRect();
  for (int32_t y = rect[1]; map && y < rect[1] + rect[3]; y++) {
    for (int32_t x = rect[0]; x < rect[0] + rect[2]; x++) {
      if (!map->CheckRange(x, y)) continue;
      Ptr<ShipInChip> chip = map->GetAryChip(x, y);
      if (!chip || !chip->IsDestruct()) continue;
      // Counted again at each cell, so that the last one of a kind survives.
      if (IsLastOfKind(chip->building_)) continue;
      ReturnToStock(chip);
      AddDestructEffects(chip);
      chip->Destruct();
      map->UpdataMapInfo(0);
    }
  }
  app->PlaySe(AppData::RESSND_SE_DESTRUCT);
  RefreshAfterBuild();
  buildRoadStartX_ = -1;
  buildRoadStartY_ = -1;
  SetBuildEffect(cursor);
  return true;
}

// ---- the map selector ----

bool GameForm::KeyMapSelect(bool up, bool down) {
  if (mapSelectOneFrameSkip_) {
    mapSelectOneFrameSkip_ = false;
    return true;
  }
  ProcessMapChange(up, down);
  const bool confirm =
      Pulse(KeyBits::KEY_SELECT) || Pulse(KeyBits::KEY_RIGHT) || Pulse(KeyBits::KEY_LEFT);
  const bool back = !confirm && AppData::GetInstance()->IsPushSoftLabel(SoftLabels::SOFT_MODORU);
  if (!confirm && !back) return true;
  if (mapSelectDialog_) {
    mapSelectDialog_->Finish();
    mapSelectDialog_ = nullptr;
  }
  // Backing out of the port's entry leaves the island's destinations closed.
  Array<int32_t> list = GetMapChangeList();
  const bool destinations = confirm && mapSelectFocus_ >= 0 && mapSelectFocus_ < list.Length() &&
                            list[mapSelectFocus_] == -1;
  bool result = true;
  if (destinations) result = FormBase::Push(New<SubForm>(SubForm::TYPE_WHARH_DEST_SELECT));
  ChangeState(STATE_MAIN);
  return result;
}

}  // namespace marrowtide::form
