// The shop's lists. A list scrolls by a pixel offset (`camY_`) that the finger drags and a flick
// carries on; the keys move the selection, and the offset follows just far enough to keep it in
// view. The scroll bar's thumb follows the finger, and a touch on its track jumps there.

#include <algorithm>

#include "game/ext/lib.h"
#include "game/form/camera_drag.h"
#include "game/online/billing/billing_form.h"
#include "game/state/app_data.h"
#include "game/surface/game_view.h"
#include "library/core/java/util/vector.h"
#include "library/input/canvas.h"
#include "library/input/keys.h"
#include "library/input/touch/touch_component.h"
#include "library/util/vector3d.h"

namespace marrowtide::system::billing::ui {

namespace camera_drag = form::camera_drag;
using main::AppData;
using selka::tessel::surface::TouchOption;
using selka::tessel::ui::KeyBits;
using surface::GameView;

namespace {

// While a drag runs, the drag area covers all of this so that the finger may leave the list.
constexpr int32_t DRAG_AREA_OUTSIDE = -1000;
constexpr int32_t DRAG_AREA_SIZE = 2000;
constexpr int32_t SLIDER_WIDTH = 4;
constexpr int32_t DRAG_STEPS_KEPT = 5;

// Counts the whole steps in an offset: 50 pixels at 20 a step give 2, so a partly hidden line
// still counts as the first.
int32_t Truncated(float pos, int32_t step) { return FloatToInt(pos / static_cast<float>(step)); }

}  // namespace

// ---- keys ----

int32_t BillingForm::_slipScrollControl(int32_t listSize, int32_t value, int32_t div, bool VH) {
  // With VH set, up and down move by a whole line of div items and left and right move inside the
  // line; without it the pairs swap. The inside keys win when both pairs are pressed, and do
  // nothing with one item to a line.
  Ptr<selka::tessel::ui::Canvas> canvas = canvas_;
  const bool crossBack = canvas->CheckKeyRepeat(VH ? KeyBits::KEY_LEFT : KeyBits::KEY_UP);
  const bool crossForward = canvas->CheckKeyRepeat(VH ? KeyBits::KEY_RIGHT : KeyBits::KEY_DOWN);
  if (div <= 1 || !(crossBack || crossForward)) {
    // Running off an end lands on the last or the first item, whatever the column was: with 10
    // items in lines of 3, up from 1 gives -2 and so 9, and down from 8 gives 11 and so 0.
    if (canvas->CheckKeyRepeat(VH ? KeyBits::KEY_UP : KeyBits::KEY_LEFT)) {
      value -= div;
      if (value < 0) value = listSize - 1;
    } else if (canvas->CheckKeyRepeat(VH ? KeyBits::KEY_DOWN : KeyBits::KEY_RIGHT)) {
      value += div;
      if (value > listSize - 1) value = 0;
    }
    return value;
  }
  const int32_t line = IntDiv(value, div);
  int32_t column = IntRem(value, div * std::max(line, 1));
  column = IntRem(column + (crossBack ? div - 1 : 1), div);
  return column + div * line;
}

// Nothing moves while neither the selection's line nor the list's size changed, so a list that
// the finger dragged away from the selection stays where it was dragged.
void BillingForm::_slipScrollUpdate(int32_t value, int32_t listSize, int32_t showMax, int32_t step,
                                    int32_t div, bool VH) {
  float& pos = VH ? camY_ : camX_;
  const int32_t line = IntDiv(value, div);
  if (line == _slipScrollUpdateValueTmp_ && listSize == _slipScrollUpdateSizeTmp_) {
    // The offset may have been dragged since the last call, so the first visible item is still
    // taken from it afresh.
    scrollValue_ = div * Truncated(pos, step);
    return;
  }
  int32_t first = IntDiv(scrollValue_, div);
  if (listSize != _slipScrollUpdateSizeTmp_) {
    first = 0;
    pos = 0;
  }
  _slipScrollUpdateValueTmp_ = line;
  _slipScrollUpdateSizeTmp_ = listSize;
  const int32_t below = line - first;
  if (below < 0) {
    pos = static_cast<float>(step * line);
  } else if (below >= IntDiv(showMax, div)) {
    pos = static_cast<float>(step * IntDiv(value + div - showMax, div));
  }
  pos = std::max(pos, 0.0f);
  scrollValue_ = div * Truncated(pos, step);
}

int32_t BillingForm::SlipScrollControl(int32_t listSize, int32_t showMax, int32_t stepH,
                                       int32_t div, int32_t value) {
  const int32_t moved = _slipScrollControl(listSize, value, div, true);
  _slipScrollUpdate(moved, listSize, showMax, stepH, div, true);
  return moved;
}

int32_t BillingForm::SlipScrollControl(int32_t listSize, int32_t showMax, int32_t stepH,
                                       int32_t div) {
  select_ = SlipScrollControl(listSize, showMax, stepH, div, select_);
  return select_;
}

void BillingForm::SlipScrollUpdate(int32_t value, int32_t listSize, int32_t showMax, int32_t stepH,
                                   int32_t div) {
  _slipScrollUpdate(value, listSize, showMax, stepH, div, true);
}

void BillingForm::ForceUpdateSlipScroll() {
  // Makes the next _slipScrollUpdate see a changed size, so it drops the present offset and
  // scrolls from 0 only as far as the selection needs. SCROLL_TMP_NONE must therefore be no size
  // that a real list can have.
  _slipScrollUpdateValueTmp_ = SCROLL_TMP_NONE;
  _slipScrollUpdateSizeTmp_ = SCROLL_TMP_NONE;
}

void BillingForm::SlipScrollControlDirect(int32_t listSize, int32_t showMax, int32_t step,
                                          int32_t div, bool loop) {
  Ptr<selka::tessel::ui::Canvas> canvas = canvas_;
  if (canvas->CheckKeyRepeat(KeyBits::KEY_UP)) {
    camY_ -= static_cast<float>(step);
  } else if (canvas->CheckKeyRepeat(KeyBits::KEY_DOWN)) {
    camY_ += static_cast<float>(step);
  }
  // The keys move the offset itself here, not the selection. This is its furthest value, 0 when
  // the list fits: 12 entries with 5 shown at 20 pixels give 140. Past it, a looping list returns
  // to 0 and any other stops there.
  const float bound = static_cast<float>(std::max(0, step * (listSize - showMax)));
  if (camY_ < 0) {
    camY_ = loop ? bound : 0;
  } else if (camY_ > bound) {
    camY_ = loop ? 0 : bound;
  }
  scrollValue_ = div * Truncated(camY_, step);
}

int32_t BillingForm::_getSlipScrollValue(int32_t step, bool VH) const {
  return Truncated(VH ? camY_ : camX_, step);
}

void BillingForm::ScrollControl(int32_t num, int32_t showMax) {
  if (num <= 0) return;
  if (canvas_->CheckKeyRepeat(KeyBits::KEY_UP)) {
    select_ = IntRem(num + select_ - 1, num);
  } else if (canvas_->CheckKeyRepeat(KeyBits::KEY_DOWN)) {
    select_ = IntRem(select_ + 1, num);
  }
  ScrollUpdate(num, showMax, select_);
}

// Scrolls by entries instead of pixels, and only as far as value needs: with 5 shown from 0, entry
// 7 moves scrollValue_ to 3, which shows 3 to 7.
void BillingForm::ScrollUpdate(int32_t num, int32_t showMax, int32_t value) {
  if (num < 1) return;
  if (value < scrollValue_) {
    scrollValue_ = value;
  } else if (value >= scrollValue_ + showMax) {
    scrollValue_ = value - showMax + 1;
  }
  if (scrollValue_ > 0 && scrollValue_ + showMax > num) {
    scrollValue_ = num < showMax ? 0 : num - showMax;
  }
}

// ---- touch areas ----

void BillingForm::AddTouchSlipScroll(Ptr<Graphics> g, int32_t x, int32_t y, int32_t w, int32_t h,
                                     int32_t step, int32_t num, int32_t showMax, int32_t div) {
  const int32_t lines = IntDiv(num + div - showMax, div);
  scrollMax_ = std::max(0, lines) * step;
  Ptr<TouchOption> opt = TouchOption::Drag(1.0f, 1.0f);
  Ptr<GameView> view = view_.Get();
  if (view != nullptr && view->CheckFirstTouch(GameView::ID_CAMERA)) {
    opt->Flag(TouchOption::FLAG_CANCEL_SCREEN_LIMIT);
    GameView::AddTouch(g, GameView::ID_CAMERA, DRAG_AREA_OUTSIDE, DRAG_AREA_OUTSIDE, DRAG_AREA_SIZE,
                       DRAG_AREA_SIZE, scrollMax_, opt);
    return;
  }
  GameView::AddTouch(g, GameView::ID_CAMERA, x, y, w, h, scrollMax_, opt);
}

void BillingForm::AddTouchSlipClick(Ptr<Graphics> g, int32_t x, int32_t y, int32_t w, int32_t h,
                                    int32_t value, bool isMark) {
  if (touchCommandCnacel_) return;
  // Only the part of the row inside the clip takes touches, so a row scrolled half out of the list
  // cannot be hit beyond its edge.
  Array<int32_t> area = ext::util::Lib::ClipArea(g, x, y, w, h);
  if (area == nullptr) return;
  const int32_t flag =
      isMark ? TouchOption::FLAG_THROUGH | TouchOption::FLAG_MARKER : TouchOption::FLAG_THROUGH;
  GameView::AddTouch(g, GameView::ID_DRUG_CLICK, area[0], area[1], area[2], area[3], value,
                     TouchOption::Create(flag));
}

void BillingForm::DrawSlipScroll(Ptr<Graphics> g, int32_t x, int32_t y, int32_t h, int32_t listSize,
                                 int32_t showMax, int32_t focus, int32_t scroll, int32_t div) {
  Ptr<GameView> view = view_.Get();
  // The bar counts as touched for the one draw after the focus changed, and while a finger is on
  // the bar or the list. The old focus has to be compared before it is overwritten below.
  bool touched = focus != drawSlipScrollTmp_;
  if (view != nullptr) {
    touched = touched || view->CheckFirstTouch(GameView::ID_SCROLL_SUB) ||
              view->CheckFirstTouch(GameView::ID_CAMERA);
  }
  drawSlipScrollTmp_ = focus;
  // A last line that is not full still counts: 7 items in lines of 3 are 2 + 1 lines.
  const int32_t extra = div > 1 && IntRem(listSize, div) != 0 ? 1 : 0;
  AppData::GetInstance()->DrawSlipScroll(g, x, y, SLIDER_WIDTH, h, IntDiv(scroll, div),
                                         IntDiv(listSize, div) + extra, IntDiv(showMax, div),
                                         touched, scrollMax_);
}

// ---- touch events ----

bool BillingForm::OnTouchEvent(Ptr<TouchEvent> e) {
  Ptr<selka::tessel::surface::TouchComponent> c = e->component;
  if (c == nullptr) return true;
  if (c->id == GameView::ID_SCROLL_SUB) {
    OnTouchScroll(e->type, c->value, e);
    return true;
  }
  if (c->id == GameView::ID_CAMERA) {
    OnTouchCamera(e->type, c->value, e);
    return false;
  }
  return true;
}

void BillingForm::SetCamera(float x, float y) {
  // Both axes share the one limit. It is raised to 0 first because std::clamp needs a lower bound
  // no higher than the upper one.
  const float limit = static_cast<float>(std::max(setCameraTmp_, 0));
  camX_ = std::clamp(x, 0.0f, limit);
  camY_ = std::clamp(y, 0.0f, limit);
}

void BillingForm::SetCamera(float x, float y, int32_t value) {
  // The limit is stored before the clamp uses it, and stays for later calls without one, such as
  // that of RunCameraInertia.
  setCameraTmp_ = value;
  SetCamera(x, y);
}

void BillingForm::BeginDrag(Ptr<TouchEvent> e) { camera_drag::BeginDrag(*this, e); }

void BillingForm::EndDrag() { camera_drag::EndDrag(*this); }

void BillingForm::RecordDragStep(Ptr<TouchEvent> e) {
  camera_drag::RecordDragStep(*this, e, DRAG_STEPS_KEPT);
}

void BillingForm::OnTouchCamera(int32_t type, int32_t v, Ptr<TouchEvent> e) {
  camera_drag::FollowFinger(*this, type, v, e, DRAG_STEPS_KEPT);
}

// The thumb follows the finger's centre; a finger held on the track beside the thumb makes the
// list jump there. The bar carries no flick.
void BillingForm::OnTouchScroll(int32_t type, int32_t scrollMax, Ptr<TouchEvent> e) {
  const Array<int32_t> ext = e->component->option->extendValues;
  if (ext.IsNull() || ext.Length() < 3) return;
  const int32_t track = ext[0];
  const int32_t top = ext[1];
  const int32_t thumb = ext[2];
  // The way the thumb can travel: a track of 100 with a thumb of 20 leaves 80. For a scrollMax of
  // 400, thumb position 40 then means offset 400 * 40 / 80 = 200; SetCamera catches positions
  // beyond the track.
  const int32_t span = track - thumb;
  auto jump = [&](int32_t to) {
    setCameraTmp_ = scrollMax;
    SetCamera(camX_, static_cast<float>(IntDiv(scrollMax * to, span)));
  };
  switch (type) {
    case TouchEvent::TYPE_DOWN:
      BeginDrag(e);
      break;
    case TouchEvent::TYPE_GRID_DRAG:
      if (touchDragCamera_ && span != 0) {
        jump(e->y - IntDiv(thumb, 2) - top);
        RecordDragStep(e);
      }
      break;
    case TouchEvent::TYPE_UP:
      EndDrag();
      break;
    case TouchEvent::TYPE_ON: {
      // Held drag points rule a jump out, and so does a thumb that fills the track, for which jump
      // would divide by zero.
      if (touchCameraPoint_->Size() != 0 || span == 0) break;
      const int32_t at = e->y - top;
      // The reverse of jump: offset 200 puts the thumb at 40 to 60. A finger at 70 jumps to 70 -
      // 10 = 60 and so to offset 300, while one at 50 lies on the thumb and changes nothing.
      const int32_t thumbTop = IntDiv(FloatToInt(camY_) * span, scrollMax);
      if (at >= thumbTop + thumb || at <= thumbTop) jump(at - IntDiv(thumb, 2));
      break;
    }
    default:
      break;
  }
}

void BillingForm::RunCameraInertia() {
  const auto move = camera_drag::Coast(touchCameraSpeed_, touchCameraDecimal_);
  if (!move) return;
  SetCamera(camX_ + static_cast<float>((*move)[0]), camY_ + static_cast<float>((*move)[1]));
}

}  // namespace marrowtide::system::billing::ui
