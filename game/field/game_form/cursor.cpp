// The cursor of the field: where it stands on the current map, how the direction keys, the edges
// of a build drag and the glide of a flick move it with the camera, and which chip lies under it
// on the isometric maps.

#include <cmath>
#include <cstdlib>

#include "game/data/city.h"
#include "game/data/land_area.h"
#include "game/field/game_form.h"
#include "game/ids/sheet_ids.h"
#include "game/model/player/player.h"
#include "game/model/world/map/deck_map.h"
#include "game/model/world/map/land_chip.h"
#include "game/model/world/map/land_map.h"
#include "game/model/world/map/map_base.h"
#include "game/model/world/map/wharf_chip.h"
#include "game/model/world/map/wharf_map.h"
#include "game/model/world/ship.h"
#include "game/model/world/wharf.h"
#include "game/state/app_data.h"
#include "game/surface/game_view.h"
#include "library/core/exception.h"
#include "library/input/canvas.h"
#include "library/input/keys.h"
#include "library/io/resource_manager.h"
#include "library/media/seb.h"
#include "library/util/log.h"
#include "library/util/selka_math.h"
#include "library/util/vector3d.h"

namespace marrowtide::form {

using game::Player;
using game::map::ChipBase;
using game::map::GridPoint;
using game::map::MapBase;
using main::AppData;
using selka::tessel::math::SelkaMath;
using selka::tessel::ui::Canvas;
using selka::tessel::ui::KeyBits;
using selka::tessel::util::Log;

namespace {

// The cursor keeps clear of the view rectangle's right and bottom edges by this much.
constexpr int32_t CURSOR_MARGIN = 6;
// The key steps, straight and diagonal, and the hold counts (at 20 frames a second) after which
// they grow.
constexpr int32_t STEP_SLOW = 3, DIAGONAL_SLOW = 4;
constexpr int32_t STEP_MID = 6, DIAGONAL_MID = 8;
constexpr int32_t STEP_FAST = 12, DIAGONAL_FAST = 10;
constexpr float HOLD_MID = 3.0f;
constexpr float HOLD_FAST = 20.0f;
// A frame time of 50 ms moves at the base steps; slower frames move farther, at most twice.
constexpr float FRAME_MS = 50.0f;
// A drag of the build cursor scrolls when the finger comes this close to the field's edges.
constexpr int32_t EDGE = 24;
constexpr int32_t EDGE_BOTTOM = 46;
// The flick's glide slows by this factor a frame and stops below half a unit.
constexpr float GLIDE_DECAY = 1.75f;
constexpr float GLIDE_STOP = 0.5f;
// The deck's cells are found half a chip lower than the point.
constexpr int32_t DECK_PICK_OFFSET = 64;

Ptr<Player> ThePlayer() { return AppData::GetInstance()->player_; }

// The land map's icons: the sheet and part of the picture that floats over a port or a survey,
// and how far above its tile a port's floats (the tile's icon lift and the port's own raise).
constexpr int32_t MAP_ICON_PART = 2;
constexpr int32_t PORT_ICON_LIFT = 8 + 10;

// The map cursor's brackets frame a diamond of this size round the cursor's point.
constexpr int32_t FRAME_W = 62;
constexpr int32_t FRAME_H = 31;

// The icons of the ports and of the surveys still to clear float above their tiles. A tap takes
// the icon under the finger: a point on one is a point on its tile, and of overlapping icons the
// one in front (the lower tile) is taken. The key cursor takes the icon its brackets frame: the
// one whose centre lies inside the brackets' diamond, the nearest to the point (of two as near,
// the one in front).
Ptr<ChipBase> PickLandIcon(Ptr<game::map::LandMap> map, int32_t px, int32_t py, bool framed) {
  using game::map::LandChip;
  Ptr<AppData> app = AppData::GetInstance();
  if (!app->resLandMap_ ||
      app->resLandMap_->seb.Length() <= main::ResLandMap::RESLANDMAP_SEB_MAP_ICON ||
      !app->resLandMap_->seb[main::ResLandMap::RESLANDMAP_SEB_MAP_ICON]) {
    return nullptr;
  }
  const Array<int32_t> sp =
      app->resLandMap_->seb[main::ResLandMap::RESLANDMAP_SEB_MAP_ICON]->GetSprite(0, MAP_ICON_PART);
  if (sp.IsNull()) return nullptr;
  using selka::tessel::ui::Seb;
  Ptr<LandChip> found;
  // How far the icon lies from the point, in the diamond's measure (at most FRAME_W * FRAME_H / 2
  // inside it); 0 for a tap on the icon.
  int32_t foundDistance = 0;
  auto test = [&](Ptr<LandChip> chip, int32_t lift) {
    const int32_t left = chip->GetDrawX() + sp[Seb::SP_TRANS_X];
    const int32_t top = chip->GetDrawY() - lift + sp[Seb::SP_TRANS_Y];
    int32_t distance = 0;
    if (framed) {
      const int32_t dx = std::abs(2 * left + sp[Seb::SP_W] - 2 * px);
      const int32_t dy = std::abs(2 * top + sp[Seb::SP_H] - 2 * py);
      distance = dx * FRAME_H + dy * FRAME_W;
      if (distance > FRAME_W * FRAME_H) return;
    } else if (px < left || px >= left + sp[Seb::SP_W] || py < top || py >= top + sp[Seb::SP_H]) {
      return;
    }
    if (found && (distance > foundDistance ||
                  (distance == foundDistance && chip->GetDrawY() <= found->GetDrawY()))) {
      return;
    }
    found = chip;
    foundDistance = distance;
  };
  if (map->portPoint_) {
    for (Ptr<LandChip> chip : *map->portPoint_) {
      if (chip && chip->GetCity() && chip->openState_ == LandChip::OPEN_STATE_OPEN) {
        test(chip, PORT_ICON_LIFT);
      }
    }
  }
  if (map->searchParentChips_) {
    for (Ptr<LandChip> chip : *map->searchParentChips_) {
      Ptr<data::LandArea> area = chip ? chip->GetArea() : nullptr;
      if (area && area->clear_ == 1 && area->show_ == 0) test(chip, 0);
    }
  }
  return found;
}

bool Held(int32_t key) { return Canvas::GetInstance()->CheckKeyState(key); }

bool InBox(Ptr<MapBase> map, int32_t x, int32_t y) {
  return SelkaMath::CheckHitPointRect(x, y, map->bboxX_, map->bboxY_, map->bboxW_, map->bboxH_);
}

}  // namespace

void GameForm::SetCursor(int32_t x, int32_t y, bool limit) {
  Ptr<Player> player = ThePlayer();
  Ptr<MapBase> map = player->GetCurrentMap();
  const int32_t w = GetGameWidth();
  const int32_t h = GetGameHeight();
  int32_t rx = 0, ry = 0, rw = 0, rh = 0;
  if (limit) {
    rx = map->viewX_;
    ry = map->viewY_;
    rw = map->viewW_;
    rh = map->viewH_;
  } else if (map->baseType_ == MapBase::TYPE_LAND) {
    rx = map->maxMaxViewX_;
    ry = map->maxMaxViewY_;
    rw = map->maxMaxViewW_;
    rh = map->maxMaxViewH_;
  } else {
    player->SetCursor(x, y);
    camX_ = x - w / 2;
    camY_ = y - h / 2;
    return;
  }
  const int32_t cx = AppData::Clamp(x, rx, rx + rw - CURSOR_MARGIN);
  const int32_t cy = AppData::Clamp(y, ry, ry + rh - CURSOR_MARGIN);
  player->SetCursor(cx, cy);
  camX_ = AppData::Clamp(cx - w / 2, rx, rx + rw - w);
  camY_ = AppData::Clamp(cy - h / 2, ry, ry + rh - h);
}

Array<int32_t> GameForm::GetDrugPos() {
  if (!drugEndPos_.IsNull()) return drugEndPos_;
  if (!drugPos_.IsNull()) return drugPos_;
  return ThePlayer()->GetCursor();
}

Array<int32_t> GameForm::GetCurCellLocation() {
  Array<int32_t> pos = GetDrugPos();
  const GridPoint cell = ThePlayer()->GetCurrentMap()->GetCellLocation(pos[0], pos[1]);
  getCurCellLocation_tmp[0] = cell.x;
  getCurCellLocation_tmp[1] = cell.y;
  return getCurCellLocation_tmp;
}

std::array<int32_t, 2> GameForm::CursorSteps(int32_t pressCount, int64_t frameMs) {
  const float accel = std::clamp(static_cast<float>(frameMs) / FRAME_MS, 1.0f, 2.0f);
  int32_t s = STEP_SLOW;
  int32_t d = DIAGONAL_SLOW;
  if (pressCount > static_cast<int32_t>(HOLD_MID / accel)) {
    s = STEP_MID;
    d = DIAGONAL_MID;
  }
  if (pressCount > static_cast<int32_t>(HOLD_FAST / accel)) {
    s = STEP_FAST;
    d = DIAGONAL_FAST;
  }
  return {static_cast<int32_t>(accel * static_cast<float>(s)),
          static_cast<int32_t>(accel * static_cast<float>(d))};
}

// Up wins over down, right over left, and the diagonals follow the isometric grid, two across
// for one down.
std::array<int32_t, 2> GameForm::KeyStep(bool up, bool down, bool left, bool right, int32_t s,
                                         int32_t d) {
  const bool vertical = up || down;
  const bool horizontal = left || right;
  if (vertical && horizontal) return {right ? d : -d, up ? -(d / 2) : d / 2};
  if (vertical) return {0, up ? -s : s};
  if (horizontal) return {right ? s : -s, 0};
  return {0, 0};
}

bool GameForm::MoveCursor() {
  Ptr<Player> player = ThePlayer();
  Ptr<MapBase> map = player->GetCurrentMap();
  const int32_t w = GetGameWidth();
  const int32_t h = GetGameHeight();

  cursorAccel_ = std::clamp(static_cast<float>(diffKeyTime_) / FRAME_MS, 1.0f, 2.0f);
  const std::array<int32_t, 2> steps = CursorSteps(cursorPressCnt_, diffKeyTime_);

  bool up = Held(KeyBits::KEY_UP);
  bool down = Held(KeyBits::KEY_DOWN);
  bool left = Held(KeyBits::KEY_LEFT);
  bool right = Held(KeyBits::KEY_RIGHT);
  bool edge = false;
  if (up || down || left || right) {
    drugEndPos_ = nullptr;
  } else if (IsBuildState() && !isBuildTrack_ && touchBuildDrag_) {
    Ptr<surface::GameView> view = surface::GameView::GetInstance();
    if (view && view->CheckFirstTouch(surface::GameView::ID_CAMERA)) {
      const int32_t tx = view->lastTouchX;
      const int32_t ty = view->lastTouchY;
      up = ty < VIEW_Y + EDGE;
      down = ty > VIEW_Y + VIEW_H - EDGE_BOTTOM;
      left = tx < VIEW_X + EDGE;
      right = tx > VIEW_X + VIEW_W - EDGE;
      edge = up || down || left || right;
    }
  }
  const std::array<int32_t, 2> step = KeyStep(up, down, left, right, steps[0], steps[1]);
  const int32_t dx = step[0];
  const int32_t dy = step[1];

  const bool mapMode = mode_ == MODE_MAP;
  const Array<int32_t> before = player->GetCursor();
  const int32_t oldX = mapMode ? mapCursorX_ : before[0];
  const int32_t oldY = mapMode ? mapCursorY_ : before[1];

  if (dx != 0 || dy != 0) {
    cursorPressCnt_++;
    if (edge) {
      player->SetCursor(AppData::Clamp(oldX + dx, map->bboxX_, map->bboxX_ + map->bboxW_),
                        AppData::Clamp(oldY + dy, map->bboxY_, map->bboxY_ + map->bboxH_));
      camX_ = AppData::Clamp(camX_ + dx, map->viewX_, map->bboxX_ + map->bboxW_ - w);
      camY_ = std::min(std::max(camY_ + dy, map->viewY_), map->bboxY_ + map->bboxH_ - h);
    } else if (touchCursorRevision_) {
      // A cursor that a touch left under the finger first comes back to the view's centre.
      SetCursor(camX_ + w / 2, camY_ + h / 2, true);
      touchCursorRevision_ = false;
      drugPos_ = nullptr;
    } else {
      SetCursor(oldX + dx, oldY + dy, true);
    }
    touchCameraSpeed_->Set(0, 0, 0);
  } else {
    cursorPressCnt_ = 0;
    if (touchCameraSpeed_->x_ != 0 || touchCameraSpeed_->z_ != 0) return Glide();
    const int32_t battleHeight = player->GetBattleHeight();
    if (battleHeight != oldBattleHeight_ && drugPos_.IsNull()) {
      if (touchCursorRevision_) {
        SetCursor(camX_ + w / 2, camY_ + h / 2, true);
        touchCursorRevision_ = false;
        cursorHideWait_ = 0;
      } else {
        Array<int32_t> cursor = player->GetCursor();
        player->SetCursor(cursor[0], AppData::Clamp(cursor[1], map->viewY_,
                                                    map->viewY_ + map->viewH_ - CURSOR_MARGIN));
      }
      camY_ = AppData::Clamp(player->GetCursor()[1] - h / 2, map->viewY_,
                             map->viewY_ + map->viewH_ - h);
      oldBattleHeight_ = battleHeight;
    }
  }

  const Array<int32_t> after = player->GetCursor();
  const int32_t newX = mapMode ? mapCursorX_ : after[0];
  const int32_t newY = mapMode ? mapCursorY_ : after[1];
  if (newX == oldX && newY == oldY) {
    cursorHideWait_ = std::max(cursorHideWait_ - 1, 0);
    return false;
  }
  cursorHideWait_ = CURSOR_HIDE_WAIT;
  return true;
}

bool GameForm::Glide() {
  Ptr<Player> player = ThePlayer();
  Ptr<Vector3D> speed = touchCameraSpeed_;
  Ptr<Vector3D> rest = touchCameraDecimal_;
  rest->Add(speed->x_, 0, speed->z_);
  speed->Set(speed->x_ / GLIDE_DECAY, 0, speed->z_ / GLIDE_DECAY);
  if (std::fabs(speed->x_) < GLIDE_STOP) speed->SetX(0);
  if (std::fabs(speed->z_) < GLIDE_STOP) speed->SetZ(0);
  const int32_t v = static_cast<int32_t>(rest->x_);
  const int32_t w = static_cast<int32_t>(rest->z_);
  rest->Set(rest->x_ - static_cast<float>(v), 0, rest->z_ - static_cast<float>(w));
  if (IsBuildState()) {
    Array<int32_t> cursor = player->GetCursor();
    const int32_t x = cursor[0];
    const int32_t y = cursor[1];
    Array<int32_t> step = AddBuildCursor(x, y, v, w);
    SetCursor(x + step[0], y + step[1], true);
  } else {
    SetCameraPosition(camX_ + v, camY_ + w);
  }
  return true;
}

Array<int32_t> GameForm::AddBuildCursor(int32_t x, int32_t y, int32_t addX, int32_t addY) {
  Ptr<MapBase> map = ThePlayer()->GetCurrentMap();
  if (InBox(map, x, y)) {
    if (InBox(map, x + addX, y + addY)) return Array<int32_t>::Of({addX, addY});
    return Array<int32_t>::Of({0, 0});
  }
  // Outside the box, the step leads straight back to its nearest edge.
  const int32_t right = map->bboxX_ + map->bboxW_;
  const int32_t bottom = map->bboxY_ + map->bboxH_;
  const int32_t backX = x > right ? right - x : x < map->bboxX_ ? map->bboxX_ - x : 0;
  const int32_t backY = y > bottom ? bottom - y : y < map->bboxY_ ? map->bboxY_ - y : 0;
  return Array<int32_t>::Of({backX, backY});
}

Ptr<ChipBase> GameForm::GetCursorChip() {
  int32_t step = 0;
  try {
    Ptr<Player> player = ThePlayer();
    Ptr<MapBase> map = player->GetCurrentMap();
    Array<int32_t> p = GetDrugPos();
    step = 1;
    if (map->baseType_ == MapBase::TYPE_LAND) {
      // The cursor frames what it picks when the keys moved it last, and points when a finger
      // holds it or left it.
      const bool framed = drugPos_.IsNull() && drugEndPos_.IsNull() && !touchCursorRevision_;
      if (Ptr<ChipBase> icon = PickLandIcon(Cast<game::map::LandMap>(map), p[0], p[1], framed)) {
        return icon;
      }
    }
    if (map->baseType_ == MapBase::TYPE_IN_SHIP || map->baseType_ == MapBase::TYPE_LAND) {
      const GridPoint cell = map->GetCellLocation(p[0], p[1]);
      return map->GetAryBaseChip(cell.x, cell.y);
    }
    step = 2;
    if (player->CheckEventFlag(Player::FLAG_GET_SHIP) && player->currentShip_) {
      Ptr<MapBase> deck = player->currentShip_->deck_;
      Ptr<ChipBase> hit = PickRaisedChip(deck, p[0], p[1]);
      if (hit) return hit;
    }
    step = 3;
    if (player->wharf_ && player->wharf_->wharfMap_) {
      return PickRaisedChip(player->wharf_->wharfMap_, p[0], p[1]);
    }
    return nullptr;
  } catch (const Exception& e) {
    Log::Info(String(u"err=") + String::FromInt(step));
    Log::Info(&e);
    return nullptr;
  }
}

Ptr<ChipBase> GameForm::PickRaisedChip(Ptr<MapBase> map, int32_t px, int32_t py) {
  if (!map) return nullptr;
  const bool wharf = map->baseType_ == MapBase::TYPE_WHARF;
  GridPoint cell;
  int32_t extraRows = 0;
  int32_t shiftX = 0;
  int32_t shiftY = 0;
  if (wharf) {
    Ptr<game::map::WharfMap> wharfMap = Cast<game::map::WharfMap>(map);
    cell = wharfMap->GetWharfOffsetCellLocation(px, py);
    Ptr<game::map::WharfChip> under = wharfMap->GetAryChip(cell.x, cell.y);
    constexpr int32_t top = game::map::WharfChip::HEIGHT_LEVELS - 1;
    // A cell on the highest ground may be covered by the rows in front of it.
    if (under && under->GetHeight() == game::map::WharfChip::heightList[top]) extraRows = 2;
    Ptr<game::Wharf> owner = wharfMap->GetParent();
    if (owner) {
      shiftX = static_cast<int32_t>(owner->x_);
      shiftY = static_cast<int32_t>(owner->y_);
    }
  } else {
    cell = Cast<game::map::DeckMap>(map)->GetShipOffsetCellLocation(px, py + DECK_PICK_OFFSET);
  }
  std::vector<Ptr<ChipBase>> candidates;
  for (int32_t y = cell.y; y <= cell.y + extraRows + 1; y++) {
    for (int32_t x = cell.x; x <= cell.x + 1; x++) {
      Ptr<ChipBase> chip = map->GetAryBaseChip(x, y);
      if (!chip) continue;
      if (wharf && !Cast<game::map::WharfChip>(chip)->GetArea()) continue;
      candidates.push_back(chip);
    }
  }
  if (checkTriangle_.IsNull()) {
    checkTriangle_ = Array<Ref<Vector3D>>::Of({New<Vector3D>(), New<Vector3D>(), New<Vector3D>()});
  }
  hitPoint_->Set(static_cast<float>(px), 0, static_cast<float>(py));
  for (auto it = candidates.rbegin(); it != candidates.rend(); ++it) {
    Ptr<ChipBase> chip = *it;
    const int32_t left = chip->GetDrawX() + shiftX;
    const int32_t top = chip->GetDrawY() - chip->GetHeight() + shiftY;
    const int32_t mid = top + map->CHIP_H / 2;
    const float l = static_cast<float>(left);
    const float c = static_cast<float>(left + map->CHIP_W / 2);
    const float r = static_cast<float>(left + map->CHIP_W);
    const float m = static_cast<float>(mid);
    checkTriangle_[0]->Set(l, 0, m);
    checkTriangle_[1]->Set(c, 0, static_cast<float>(mid - map->STEP_Y));
    checkTriangle_[2]->Set(r, 0, m);
    if (SelkaMath::CheckHitPointTriangle(hitPoint_, checkTriangle_[0], checkTriangle_[1],
                                         checkTriangle_[2])) {
      return chip;
    }
    checkTriangle_[1]->Set(c, 0, static_cast<float>(mid + map->STEP_Y));
    if (SelkaMath::CheckHitPointTriangle(hitPoint_, checkTriangle_[0], checkTriangle_[1],
                                         checkTriangle_[2])) {
      return chip;
    }
    if (SelkaMath::CheckHitPointRect(px, py, left, mid, map->CHIP_W, chip->GetHeight())) {
      return chip;
    }
  }
  return nullptr;
}

}  // namespace marrowtide::form
