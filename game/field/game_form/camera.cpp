// The field's camera: the zoom of each kind of map, the visible field in map units that follows
// from it, the camera's limits, and the main screen's own handling of touches on the field:
// dragging the view with a glide after release, pinching or turning the wheel to zoom, tapping
// to move the cursor, selecting and following a walker, and dragging the build cursor.

#include <cmath>

#include "game/field/field_links.h"
#include "game/field/game_form.h"
#include "game/form/sub_form.h"
#include "game/model/actors/human.h"
#include "game/model/player/player.h"
#include "game/model/world/map/land_map.h"
#include "game/model/world/map/map_base.h"
#include "game/state/app_data.h"
#include "game/surface/game_view.h"
#include "game/surface/touch_effect.h"
#include "host/input/input.h"
#include "library/core/java/lang/j_system.h"
#include "library/core/java/util/vector.h"
#include "library/input/canvas.h"
#include "library/input/k_input.h"
#include "library/input/keys.h"
#include "library/input/touch/touch_component.h"
#include "library/util/selka_math.h"
#include "library/util/vector3d.h"

namespace marrowtide::form {

using game::Human;
using game::Player;
using game::map::ChipBase;
using game::map::GridPoint;
using game::map::MapBase;
using java::lang::JSystem;
using main::AppData;
using selka::tessel::math::SelkaMath;
using selka::tessel::surface::TouchEvent;
using selka::tessel::ui::Canvas;
using selka::tessel::ui::KeyBits;
using surface::GameView;

namespace {

// Keeps the cursor this far inside the right and bottom edges of the map's view area in
// SetCameraPosition.
constexpr int32_t CURSOR_MARGIN = 6;
// A finger must move farther than this from where it went down before the view follows it.
constexpr int32_t DRAG_LOCK = 3;
// The last drag steps kept for the glide after release.
constexpr size_t DRAG_STEPS = 5;
// A released point stays marked this many frames.
constexpr int32_t RELEASE_MARK_FRAMES = 40;
// Pinch events further apart than this begin a new gesture.
constexpr int64_t PINCH_GESTURE_MS = 150;
// The pinch value's range and the dead band that holds the zoom at 100 %.
constexpr int32_t PINCH_MIN = 60;
constexpr int32_t PINCH_MAX = 240;
constexpr int32_t DEAD_BAND_LOW = 100;
// PinchZoom turns every pinch value from DEAD_BAND_LOW up to here into 100 %, so the pinch value
// runs ahead of the zoom by the padding once it is past the band.
constexpr int32_t DEAD_BAND_HIGH = DEAD_BAND_LOW + GameForm::PINCH_SACLE_PADDING;
// The camera glides to a tapped chip in a build state over this many frames.
constexpr int32_t GLIDE_TO_CHIP_FRAMES = 20;
// A walker is touched within this box around its head.
constexpr int32_t TOUCH_LEFT = 13;
constexpr int32_t TOUCH_RIGHT = 14;
constexpr int32_t TOUCH_H = 31;
// Touch-value kinds of the map selector's rows and of the film that restores stamina.
constexpr int32_t VALUE_MAP_SELECT = 28;
constexpr int32_t VALUE_MOVIE_STAMINA = 39;
constexpr int32_t FIXED_POINT = 4096;

Ptr<Player> ThePlayer() {
  Ptr<AppData> app = AppData::GetInstance();
  return app ? app->player_ : nullptr;
}

bool IsBuild(int32_t state) {
  return state == GameForm::STATE_BUILD || state == GameForm::STATE_DESTRUCT ||
         state == GameForm::STATE_BUILD_ROAD || state == GameForm::STATE_REPLACE ||
         state == GameForm::STATE_AREA_DESTRUCT;
}

// Taps act by clicking the select key, so touch and keypad share one path for confirming.
void ClickSelect() { Canvas::GetInstance()->KeyClick(KeyBits::KEY_SELECT); }

}  // namespace

// Each kind of map keeps its own zoom. The land map is tested first, so the ship's storey matters
// only when another map is current; storeys other than the upper and lower one use scale_.
int32_t GameForm::GetScale() {
  Ptr<Player> player = ThePlayer();
  if (!player) return scale_;
  Ptr<MapBase> map = player->GetCurrentMap();
  if (map && map->baseType_ == MapBase::TYPE_LAND) return scale2_;
  if (player->shipStorey_ == Player::STOREY_IN_UP_MAP) return scaleShipInMapU_;
  if (player->shipStorey_ == Player::STOREY_IN_DOWN_MAP) return scaleShipInMapD_;
  return scale_;
}

// Changes the current map's zoom while keeping the middle of the view in place. The visible size
// must be measured before the new zoom is stored and again after it. Going from 100 to 200 with a
// view 480 pixels wide, the width falls from 480 to 240 units, so camX_ moves right by 120.
// SetCameraPosition then applies the map's limits, which can shift the middle near an edge.
void GameForm::SetScale(int32_t scale) {
  scale = AppData::Clamp(scale, SCALE_MIN, SCALE_MAX);
  if (scale == GetScale()) return;
  const int32_t w0 = GetGameWidth();
  const int32_t h0 = GetGameHeight();
  Ptr<Player> player = ThePlayer();
  Ptr<MapBase> map = player ? player->GetCurrentMap() : nullptr;
  if (map && map->baseType_ == MapBase::TYPE_LAND) {
    scale2_ = scale;
  } else if (player && player->shipStorey_ == Player::STOREY_IN_UP_MAP) {
    scaleShipInMapU_ = scale;
  } else if (player && player->shipStorey_ == Player::STOREY_IN_DOWN_MAP) {
    scaleShipInMapD_ = scale;
  } else {
    scale_ = scale;
  }
  const int32_t w1 = GetGameWidth();
  const int32_t h1 = GetGameHeight();
  SetCameraPosition(camX_ - (w1 - w0) / 2, camY_ - (h1 - h0) / 2);
  ResetOffscreen(true);
  if (map && map->baseType_ == MapBase::TYPE_LAND) map->UpdateMapChipView();
}

Array<int32_t> GameForm::GetScaleRange() { return getScaleRange_tmp; }

int32_t GameForm::GetGameWidth() {
  if (scale_ == 0) return 0;
  Ptr<GameView> view = GameView::GetInstance();
  // Screen pixels become map units here: 480 pixels at a zoom of 200 show 240 units.
  return (view->GetGameWidth() - VIEW_X) * 100 / GetScale();
}

int32_t GameForm::GetGameHeight() {
  if (scale_ == 0) return 0;
  Ptr<AppData> app = AppData::GetInstance();
  Ptr<GameView> view = GameView::GetInstance();
  int32_t battle = 0;
  // The battle strip takes height from the field only on the main screen while this form is on
  // top, or while resetOffscreenSubFormFinish_ is set.
  if ((state_ == STATE_MAIN && app->IsTopForm(this)) || resetOffscreenSubFormFinish_) {
    battle = app->player_ ? app->player_->GetBattleHeight() : 0;
  }
  return (view->GetGameHeight() - battle - VIEW_Y) * 100 / GetScale();
}

// These sizes stay in screen pixels and take no account of the zoom, unlike GetGameWidth and
// GetGameHeight.
void GameForm::SetView() {
  Ptr<AppData> app = AppData::GetInstance();
  Ptr<GameView> view = GameView::GetInstance();
  VIEW_X = 0;
  VIEW_Y = MAIN_VIEW_Y;
  VIEW_W = view->GetGameWidth() - VIEW_X;
  VIEW_H = view->GetGameHeight() - VIEW_Y;
  if (state_ == STATE_MAIN && app->IsTopForm(this) && app->player_) {
    VIEW_H -= app->player_->GetBattleHeight();
  }
}

// Places the view's top left corner, within the map's view area. The cursor is first put at the
// requested point and at the end moved to the middle of the view, using the camera position after
// clamping.
void GameForm::SetCameraPosition(int32_t x, int32_t y) {
  Ptr<Player> player = ThePlayer();
  Ptr<MapBase> map = player->GetCurrentMap();
  const int32_t vx = map->viewX_;
  const int32_t vy = map->viewY_;
  const int32_t vw = map->viewW_;
  const int32_t vh = map->viewH_;
  player->SetCursor(AppData::Clamp(x, vx, vx + vw - CURSOR_MARGIN),
                    AppData::Clamp(y, vy, vy + vh - CURSOR_MARGIN));
  const int32_t w = GetGameWidth();
  const int32_t h = GetGameHeight();
  camX_ = AppData::Clamp(x, vx, vx + vw - w);
  // The lower limit is applied last, so when the visible field is taller than the view area, its
  // bottom edge wins and camY_ ends above viewY_.
  camY_ = std::min(std::max(y, vy), vy + vh - h);
  SetCursor(camX_ + w / 2, camY_ + h / 2, true);
}

bool GameForm::IsCameraNoneState() {
  return state_ == STATE_MAP_SELECT || state_ == STATE_LOG_PAGE;
}

bool GameForm::OnTouchEvent(Ptr<TouchEvent> e) {
  // A touch without a component gets −1 and falls through to the default branch.
  const int32_t id = e->component ? e->component->id : -1;
  const int32_t value = e->component ? e->component->value : 0;
  switch (id) {
    case GameView::ID_SCROLL_SUB:
      if (logPage_) logPage_->OnTouchScroll(e->type, value, e);
      return false;
    case GameView::ID_EXT_BUTTON:
      touchScreenPos_ = Array<int32_t>::Of({e->x, e->y});
      // The details button opens the chosen walker's details on its first tap. The confirm key
      // that it clicks only starts the camera following a walker that the cursor came to rest
      // on, as a keypad's first confirm does; a tap on the walker itself has already done that.
      if (e->type == TouchEvent::TYPE_CLICK && value == KeyBits::KEYID_SELECT &&
          state_ == STATE_MAIN && focus_.Get()) {
        cameraMode_ = CAMERA_MODE_PURSUIT;
      }
      return true;
    case GameView::ID_CAMERA:
      // While the log page is open it takes the camera's touches, and the field below stays still.
      if (logPage_) {
        logPage_->OnTouchCamera(e->type, value, e);
      } else {
        OnTouchCamera(e->type, 0, e);
      }
      return false;
    default:
      return true;
  }
}

// Converts the touch from screen pixels to map units before passing it on. With camX_ at 50 and a
// zoom of 200, a touch at x 80 is map x 90. Drag distances are only scaled, since the view's
// offset cancels out in a difference; integer division drops fractions, so one pixel at 200 counts
// as 0.
void GameForm::OnTouchCamera(int32_t type, int32_t /*value*/, Ptr<TouchEvent> e) {
  const int32_t zoom = GetScale();
  const int32_t tx = camX_ + e->x * 100 / zoom;
  const int32_t ty = camY_ + (e->y - VIEW_Y) * 100 / zoom;
  const int32_t sx = e->dx * 100 / zoom;
  const int32_t sy = e->dy * 100 / zoom;
  switch (type) {
    case TouchEvent::TYPE_DOWN:
      TouchDown(e, tx, ty);
      break;
    case TouchEvent::TYPE_GRID_DRAG:
      TouchDrag(e, tx, ty, sx, sy);
      break;
    case TouchEvent::TYPE_UP:
      // The newest step is at the front and becomes the glide's speed, negated because the camera
      // moves against the finger. This has to run before touchDragCamera_ is cleared below. The
      // step list itself is kept, so that TouchClick can still tell a drag from a tap.
      if (!touchCameraPoint_.empty() && touchDragCamera_) {
        const std::array<int32_t, 2>& last = touchCameraPoint_.front();
        touchCameraSpeed_->Set(static_cast<float>(-last[0]), 0, static_cast<float>(-last[1]));
        touchCameraDecimal_->Set(0, 0, 0);
      }
      if (!drugPos_.IsNull()) {
        // The third number is the count of frames the mark has left.
        drugEndPos_ = Array<int32_t>::Of({drugPos_[0], drugPos_[1], RELEASE_MARK_FRAMES});
      }
      touchDragCamera_ = false;
      drugPos_ = nullptr;
      break;
    case TouchEvent::TYPE_CLICK:
      TouchClick(tx, ty);
      break;
    case TouchEvent::TYPE_PINCH:
      TouchPinch(e);
      break;
    default:
      break;
  }
}

// Decides what the rest of the gesture will do. In a build state, a touch on the cursor's own
// cell, or at the end of the floor line being laid, picks up the build cursor in place of the
// view. On the main screen it looks for a walker under the finger, and the map screen only moves
// its cursor.
void GameForm::TouchDown(Ptr<TouchEvent> e, int32_t tx, int32_t ty) {
  InitTouchInfo(e->x, e->y);
  Ptr<Player> player = ThePlayer();
  if (IsBuild(state_)) {
    touchBuildDrag_ = false;
    Ptr<ChipBase> chip = ChipAt(tx, ty);
    GridPoint cell;
    if (chip) {
      cell = {chip->GetAX(), chip->GetAY()};
    } else {
      cell = player->GetCurrentMap()->GetCellLocation(tx, ty);
    }
    Array<int32_t> anchor = GetBuildRoadLastLocation();
    const int32_t ax = anchor[0];
    const int32_t ay = anchor[1];
    // CheckTouchCell accepts a wider area than the exact cell, so a small target can still be
    // grabbed by a finger.
    if ((cell.x == ax && cell.y == ay) || CheckTouchCell(ax, ay, tx, ty)) {
      touchDragCamera_ = false;
      touchBuildDrag_ = true;
      if (state_ == STATE_BUILD_ROAD && buildRoadStartX_ == -1) {
        // The road's start is fixed where the drag begins; the step keeps the tap from acting.
        touchCameraPoint_.insert(touchCameraPoint_.begin(), {0, 0});
        ClickSelect();
      }
    }
  }
  if (state_ == STATE_MAIN || state_ == STATE_MAP) {
    if (mode_ == MODE_MAP) {
      mapCursorX_ = tx;
      mapCursorY_ = ty;
    } else {
      player->SetCursor(tx, ty);
    }
    // The cursor now sits under the finger instead of in the middle of the view; this flag makes
    // TouchDrag centre it again before the view starts to move.
    touchCursorRevision_ = true;
    drugPos_ = Array<int32_t>::Of({tx, ty});
    if (state_ != STATE_MAIN) return;
    Ptr<Human> walker = GetTouchHuman();
    if (!walker) {
      focus_ = nullptr;
      cameraMode_ = CAMERA_MODE_NORMAL;
      return;
    }
    drugPos_ = nullptr;
    // Touching the walker already chosen leaves the camera mode alone. That is what lets a second
    // tap arrive in TouchClick with pursuit still on and act as a confirm.
    if (walker == focus_.Get()) return;
    Ptr<surface::TouchEffect> effect =
        GameView::GetInstance()->AddEffect(surface::TouchEffect::ID_HUMAN, 0, 0, -1, nullptr);
    if (effect) effect->arg_ = walker;
    focus_ = walker;
    cameraMode_ = CAMERA_MODE_NORMAL;
  }
}

void GameForm::TouchDrag(Ptr<TouchEvent> e, int32_t tx, int32_t ty, int32_t sx, int32_t sy) {
  // With several fingers down the movement belongs to the pinch.
  if (host::input::TouchCount() > 1) return;
  const bool moved =
      std::abs(e->x - buildDownX_) > DRAG_LOCK || std::abs(e->y - buildDownY_) > DRAG_LOCK;
  // Small wobbles return before any step is recorded, so the touch still counts as a tap. From a
  // start at x 100, 103 is ignored and 104 releases the lock, which then stays off for the rest of
  // the drag.
  if (buildLock_ && !moved) return;
  buildLock_ = false;
  drugEndPos_ = nullptr;
  Ptr<Player> player = ThePlayer();
  if (touchDragCamera_) {
    if (touchCursorRevision_) {
      SetCursor(camX_ + GetGameWidth() / 2, camY_ + GetGameHeight() / 2, true);
      touchCursorRevision_ = false;
    }
    if (IsBuild(state_)) {
      // The content follows the finger: the cursor moves against the drag, kept in the box.
      Ptr<MapBase> map = player->GetCurrentMap();
      Array<int32_t> cursor = player->GetCursor();
      int32_t x = cursor[0] - sx;
      int32_t y = cursor[1] - sy;
      // A cursor pushed over the edge is put back one unit inside it: with a box from 0 to 400,
      // 410 becomes 399 and −8 becomes 1.
      if (x > map->bboxX_ + map->bboxW_) x = map->bboxX_ + map->bboxW_ - 1;
      if (x < map->bboxX_) x = map->bboxX_ + 1;
      if (y > map->bboxY_ + map->bboxH_) y = map->bboxY_ + map->bboxH_ - 1;
      if (y < map->bboxY_) y = map->bboxY_ + 1;
      SetCursor(x, y, true);
    } else {
      SetCameraPosition(camX_ - sx, camY_ - sy);
    }
  }
  if (touchBuildDrag_) {
    player->SetCursor(tx, ty);
    touchCursorRevision_ = true;
  }
  if (IsBuild(state_)) cursorHideWait_ = CURSOR_HIDE_WAIT;
  // The newest step goes in front and the oldest falls off the back. A list that is not empty also
  // marks the touch as a drag for TouchClick.
  if (touchCameraPoint_.size() >= DRAG_STEPS) touchCameraPoint_.pop_back();
  touchCameraPoint_.insert(touchCameraPoint_.begin(), {sx, sy});
}

void GameForm::TouchClick(int32_t tx, int32_t ty) {
  // A touch that dragged, or fixed a road's start as it began, is no tap.
  if (!touchCameraPoint_.empty()) return;
  Ptr<Human> focus = focus_.Get();
  if (state_ == STATE_MAP) {
    ClickSelect();
  } else if (state_ == STATE_MAIN) {
    // With no walker chosen the tap confirms at the cursor. The first tap on a walker starts the
    // pursuit, and a further tap on the same figure confirms.
    if (!focus) {
      ClickSelect();
    } else if (cameraMode_ == CAMERA_MODE_PURSUIT) {
      if (IsOnFigure(focus, GetDrugPos())) ClickSelect();
    } else {
      SetCursor(camX_ + GetGameWidth() / 2, camY_ + GetGameHeight() / 2, true);
      cameraMode_ = CAMERA_MODE_PURSUIT;
    }
  }
  if (touchBuildDrag_) {
    ClickSelect();
    if (state_ == STATE_BUILD) {
      Array<int32_t> cell = GetCurCellLocation();
      Ptr<surface::TouchEffect> effect =
          GameView::GetInstance()->AddEffect(surface::TouchEffect::ID_MAPCHIP, 0, 0, -1, nullptr);
      if (effect) effect->arg_ = New<surface::TouchEffect::MapChip>(cell[0], cell[1], buildNo_);
    }
  } else if (IsBuild(state_)) {
    // A tap away from the build cursor builds nothing; it glides the camera to the tapped chip,
    // and empty ground is ignored.
    Ptr<ChipBase> chip = ChipAt(tx, ty);
    if (chip) {
      Ptr<MapBase> map = ThePlayer()->GetCurrentMap();
      FormBase::Push(FieldLinks::Need(FieldLinks::Get().moveCamera, "moveCamera")(
          chip->GetDrawX() + map->STEP_X, chip->GetDrawY() + map->STEP_Y, GLIDE_TO_CHIP_FRAMES));
    }
  }
}

// pinchScaleValue_ is kept between events separately from the zoom, because positions inside the
// dead band all show as 100 % and could not be recovered from the zoom.
void GameForm::TouchPinch(Ptr<TouchEvent> e) {
  const int64_t now = JSystem::CurrentTimeMillis();
  // Every notch of the wheel is a gesture of its own.
  const bool newGesture =
      selka::tessel::ui::KInput::IsMouseWheelMove() || now - lastPinchTime_ > PINCH_GESTURE_MS;
  pinchScaleValue_ = StepPinch(pinchScaleValue_, e->pinch, newGesture);
  lastPinchTime_ = now;
  // Both drags are dropped, so a finger still down after the pinch moves neither the build cursor
  // nor the view, and its release starts no glide.
  touchBuildDrag_ = false;
  SetScale(PinchZoom(pinchScaleValue_));
  touchDragCamera_ = false;
}

// With a value halfway through the band, a new gesture of −5 starts from 100 and gives 95, which
// zooms out at once. Inside a running gesture the value has to cross the whole band first.
int32_t GameForm::StepPinch(int32_t value, int32_t pinch, bool newGesture) {
  if (newGesture && value >= DEAD_BAND_LOW && value <= DEAD_BAND_HIGH) {
    // A gesture starts from the dead band's edge in its own direction, so the band is felt once.
    if (pinch < 0) value = DEAD_BAND_LOW;
    if (pinch > 0) value = DEAD_BAND_HIGH;
  }
  return AppData::Clamp(value + pinch, PINCH_MIN, PINCH_MAX);
}

// Continuous at both edges of the band: 95 stays 95, DEAD_BAND_HIGH gives 100, and 5 above it
// gives 105.
int32_t GameForm::PinchZoom(int32_t value) {
  return value <= DEAD_BAND_LOW ? value : std::max(value - PINCH_SACLE_PADDING, DEAD_BAND_LOW);
}

// GetCursorChip takes no point, so the touch is lent to it through drugPos_, with the release mark
// out of the way. Both must be restored before returning, or the lookup would leave a false drag
// point behind.
Ptr<ChipBase> GameForm::ChipAt(int32_t tx, int32_t ty) {
  Array<int32_t> saved = drugPos_;
  drugPos_ = Array<int32_t>::Of({tx, ty});
  Array<int32_t> savedEnd = drugEndPos_;
  drugEndPos_ = nullptr;
  Ptr<ChipBase> chip = GetCursorChip();
  drugPos_ = saved;
  drugEndPos_ = savedEnd;
  return chip;
}

bool GameForm::IsOnFigure(Ptr<Human> h, const Array<int32_t>& p) {
  Ptr<Player> player = ThePlayer();
  // On the deck, members of the battle group can be touched even when Visible() is false.
  const bool shown = h->Visible() || (player->shipStorey_ == Player::STOREY_DECK_MAP &&
                                      player->IsHumanBattleGroup(h));
  if (!shown) return false;
  // drawH_ is held in 4096ths of a unit, so 8192 raises the box by 2.
  const int32_t top = h->drawY_ - h->drawH_ / FIXED_POINT;
  return h->drawX_ - TOUCH_LEFT < p[0] && p[0] < h->drawX_ + TOUCH_RIGHT && top - TOUCH_H < p[1] &&
         p[1] < top;
}

// Searches the groups in order and returns the first match, so where figures overlap, the earlier
// one in the lists wins. The point comes from GetDrugPos, so TouchDown has to set drugPos_ before
// calling this.
Ptr<Human> GameForm::GetTouchHuman() {
  Ptr<AppData> app = AppData::GetInstance();
  Ptr<MapBase> current = ThePlayer()->GetCurrentMap();
  Array<int32_t> p = GetDrugPos();
  for (int32_t g = 0; g < app->humans_.Length(); g++) {
    Ptr<java::util::Vector<Human>> list = app->humans_[g];
    for (int32_t i = 0; list && i < list->Size(); i++) {
      Ptr<Human> h = list->Get(i);
      if (h && h->map_.Get() == current && IsOnFigure(h, p)) return h;
    }
  }
  return nullptr;
}

// Tests a touch against the cell's outline as drawn: a diamond for the top face and a rectangle
// for the chip's body below it, both widened by a margin.
bool GameForm::CheckTouchCell(int32_t xi, int32_t yi, int32_t tx, int32_t ty) {
  Ptr<MapBase> map = ThePlayer()->GetCurrentMap();
  // The margin is about 10 screen pixels at any zoom: 10 units at 100, 5 units at 200.
  const int32_t d = 1000 / GetScale();
  Ptr<ChipBase> chip = map->GetAryBaseChip(xi, yi);
  int32_t x0 = 0;
  int32_t y0 = 0;
  int32_t height = 0;
  if (chip) {
    x0 = chip->GetDrawX();
    y0 = chip->GetDrawY() - chip->GetHeight();
    height = chip->GetHeight();
  } else {
    // A cell without a chip has no drawing position, so it is computed from the grid: cell (3,1)
    // lies at 2 * STEP_X, 4 * STEP_Y, with no height.
    x0 = map->STEP_X * (xi - yi);
    y0 = map->STEP_Y * (xi + yi);
  }
  y0 -= 2;
  using selka::tessel::m3d4::util3d::Vector3D;
  auto point = [](int32_t x, int32_t y) {
    return New<Vector3D>(static_cast<float>(x), 0.0f, static_cast<float>(y));
  };
  Ref<Vector3D> p = point(tx, ty);
  Ref<Vector3D> left = point(x0 - d, y0 + map->STEP_Y);
  Ref<Vector3D> right = point(x0 + d + map->CHIP_W, y0 + map->STEP_Y);
  // This triangle is the upper half of the diamond and the next one the lower half; they share the
  // base from left to right.
  if (SelkaMath::CheckHitPointTriangle(p, left, point(x0 + map->CHIP_W / 2, y0 - d / 2), right)) {
    return true;
  }
  if (SelkaMath::CheckHitPointTriangle(
          p, left, point(x0 + map->CHIP_W / 2, y0 + d / 2 + 2 * map->STEP_Y), right)) {
    return true;
  }
  return SelkaMath::CheckHitPointRect(tx, ty, x0 - d, y0 + map->CHIP_H / 2 - d, map->CHIP_W + 2 * d,
                                      height + 2 * d);
}

// Gives the far end of the floor line, where a drag can take hold of it again. With the start at
// (5,3) and the cursor at (2,3), the list runs from (2,3) to (5,3); its last entry is the start,
// so the first is returned. Without a line, and always in area demolition, the cursor's cell is
// used.
Array<int32_t> GameForm::GetBuildRoadLastLocation() {
  if (state_ != STATE_AREA_DESTRUCT) {
    std::vector<Array<int32_t>> road = GetBuildRoadList();
    if (!road.empty()) {
      Array<int32_t> last = road.back();
      if (last[0] == buildRoadStartX_ && last[1] == buildRoadStartY_) last = road.front();
      return Array<int32_t>::Of({last[0], last[1]});
    }
  }
  return GetCurCellLocation();
}

Ptr<ChipBase> GameForm::GetBuildRoadLast() {
  Array<int32_t> cell = GetBuildRoadLastLocation();
  return ThePlayer()->GetCurrentMap()->GetAryBaseChip(cell[0], cell[1]);
}

int32_t GameForm::GetTouchValue(int32_t type, int32_t index) {
  if (logPage_) return logPage_->GetTouchValue(type, index);
  return MyFormBase::GetTouchValue(type & ~0xFFFF, index);
}

void GameForm::SetTouchValue(int32_t type, int32_t value) {
  if (logPage_) {
    logPage_->SetTouchValue(type, value);
    return;
  }
  // The kind is in the upper 16 bits; the lower ones are masked off so that they cannot spoil the
  // comparisons. The log page above receives the type unmasked.
  const int32_t kind = type & ~0xFFFF;
  if (kind == (VALUE_MAP_SELECT << 16)) {
    Array<int32_t> list = GetMapChangeList();
    // An index outside the current list is dropped before it can change the focus or the storey.
    if (value < 0 || value >= list.Length()) return;
    oldMapSelectFocus_ = mapSelectFocus_;
    mapSelectFocus_ = value;
    // An entry of −1 in the list stands for the deck; other entries are storey numbers themselves.
    // The storey is set before MapChanged so that it runs with the new one in place.
    ThePlayer()->SetShipStorey(list[value] == -1 ? Player::STOREY_DECK_MAP : list[value]);
    MapChanged();
    return;
  }
  if (kind == (VALUE_MOVIE_STAMINA << 16)) {
    FormBase::Push(New<SubForm>(SubForm::TYPE_MOVIE_STAMINA));
    return;
  }
  MyFormBase::SetTouchValue(kind, value);
}

}  // namespace marrowtide::form
