// Scroll lists. A slip-scroll list scrolls by a pixel offset (`camY_`, or `camX_` across) that
// the finger drags like a camera and a flick carries on; the keys move a cursor and the offset
// follows just far enough to keep it in view. A plain list has a cursor, a first shown row and a
// classic bar; a table list turns pages of a fixed number of rows.

#include <algorithm>

#include "game/ext/lib.h"
#include "game/form/sub_form.h"
#include "game/state/app_data.h"
#include "game/surface/game_view.h"
#include "library/input/canvas.h"
#include "library/input/touch/touch_component.h"
#include "library/util/vector3d.h"

namespace marrowtide::form {

using main::AppData;
using selka::tessel::surface::TouchOption;
using selka::tessel::ui::KeyBits;
using surface::GameView;

namespace {

// The axis argument of the shared workers.
constexpr int32_t HORIZONTAL = 0;
// The workers only compare against VERTICAL, so every other value is handled as horizontal.
constexpr int32_t VERTICAL = 1;

// While a drag runs, the drag area covers all of this so that the finger may leave the list.
constexpr int32_t DRAG_AREA_OUTSIDE = -1000;
// Together with the outside start this spans -1000 to 1000 on both axes, in the coordinates of the
// current drawing.
constexpr int32_t DRAG_AREA_SIZE = 2000;

// The sliders' thickness.
constexpr int32_t SLIDER_V_WIDTH = 4;
constexpr int32_t SLIDER_H_HEIGHT = 5;
constexpr int32_t CLASSIC_BAR_WIDTH = 3;

// A list's length rounded up to whole rows of `div`.
int32_t Padded(int32_t listSize, int32_t div) { return IntDiv(listSize + div - 1, div) * div; }

// A row that is partly scrolled away still counts as the first one: with a step of 20, offset 39
// gives row 1 and offset 40 gives row 2. The step must not be zero.
int32_t Truncated(float pos, int32_t step) { return FloatToInt(pos / static_cast<float>(step)); }

}  // namespace

// ---- slip-scroll lists ----

void SubForm::AddTouchSlipScroll(Ptr<Graphics> g, int32_t x, int32_t y, int32_t w, int32_t h,
                                 int32_t step, int32_t num, int32_t showMax, int32_t div) {
  // The maximum is in pixels and never negative. It is kept in the form because DrawSlipScroll and
  // DrawHorizontallScroll hand it on to their bars.
  scrollMax_ = std::max(0, IntDiv(num - showMax + div, div)) * step;
  Ptr<TouchOption> opt = TouchOption::Drag(1.0f, 1.0f);
  // Widening the area only once the camera touch is running keeps a first touch outside the list
  // from starting a drag.
  if (view_.Get()->CheckFirstTouch(GameView::ID_CAMERA)) {
    opt->Flag(TouchOption::FLAG_CANCEL_SCREEN_LIMIT);
    GameView::AddTouch(g, GameView::ID_CAMERA, DRAG_AREA_OUTSIDE, DRAG_AREA_OUTSIDE, DRAG_AREA_SIZE,
                       DRAG_AREA_SIZE, scrollMax_, opt);
    return;
  }
  GameView::AddTouch(g, GameView::ID_CAMERA, x, y, w, h, scrollMax_, opt);
}

void SubForm::DrawSlipScroll(Ptr<Graphics> g, int32_t x, int32_t y, int32_t h, int32_t listSize,
                             int32_t showMax, int32_t focus, int32_t scroll, int32_t div) {
  Ptr<GameView> view = view_.Get();
  // The bar also counts as touched on the draw in which the focus differs from the previous draw,
  // so moving by key has the same effect as a finger. The comparison must come before the field is
  // overwritten below.
  const bool isTouch = view->CheckFirstTouch(GameView::ID_SCROLL_SUB) ||
                       view->CheckFirstTouch(GameView::ID_CAMERA) || focus != drawSlipScrollTmp_;
  drawSlipScrollTmp_ = focus;
  // The bar works in rows, not entries, and an incomplete last row counts as one: 10 entries in 4
  // columns give 2 rows, and the remainder makes it 3.
  int32_t rows = IntDiv(listSize, div);
  if (div > 1 && IntRem(listSize, div) != 0) ++rows;
  AppData::GetInstance()->DrawSlipScroll(g, x, y, SLIDER_V_WIDTH, h, IntDiv(scroll, div), rows,
                                         IntDiv(showMax, div), isTouch, scrollMax_);
}

void SubForm::DrawHorizontallScroll(Ptr<Graphics> g, int32_t x, int32_t y, int32_t w,
                                    int32_t listSize, int32_t showMax, int32_t focus,
                                    int32_t scroll, int32_t div) {
  Ptr<GameView> view = view_.Get();
  const bool isTouch = view->CheckFirstTouch(GameView::ID_HSCROLLBAR) ||
                       view->CheckFirstTouch(GameView::ID_CAMERA) ||
                       focus != drawHorizontallScrollTmp_;
  drawHorizontallScrollTmp_ = focus;
  // Here a "row" is a column of `div` entries that scrolls sideways; an incomplete one is counted
  // as in DrawSlipScroll.
  int32_t rows = IntDiv(listSize, div);
  if (div > 1 && IntRem(listSize, div) != 0) ++rows;
  AppData::GetInstance()->DrawHorizontallScroll(g, x, y, w, SLIDER_H_HEIGHT, IntDiv(scroll, div),
                                                rows, IntDiv(showMax, div), isTouch, scrollMax_);
}

// A row under a finger that is dragging the list does not take the tap.
void SubForm::AddTouchSlipClick(Ptr<Graphics> g, int32_t x, int32_t y, int32_t w, int32_t h,
                                int32_t value, bool isMark, const Array<int32_t>& margin) {
  if (touchCommandCnacel_) return;
  Array<int32_t> area = ext::util::Lib::ClipArea(g, x, y, w, h);
  if (area == nullptr) return;
  const int32_t flag =
      isMark ? TouchOption::FLAG_THROUGH | TouchOption::FLAG_MARKER : TouchOption::FLAG_THROUGH;
  // A margin array whose length is not four is ignored, and the touch area then gets no extra
  // margin.
  Ptr<TouchOption> opt = TouchOption::Create(flag);
  // The margin comes as left, top, right, bottom.
  if (margin != nullptr && margin.Length() == 4)
    opt->Margin(margin[0], margin[2], margin[1], margin[3]);
  GameView::AddTouch(g, GameView::ID_DRUG_CLICK, area[0], area[1], area[2], area[3], value, opt);
}

// Moves the cursor by keys alone and leaves the offset to _slipScrollUpdate. VH swaps the arrow
// pairs: one pair steps along the scroll axis by `div`, the other moves across within a row. The
// result can be an empty cell of the last row: with 10 entries in 4 columns, going across from 9
// gives 10. Callers have to check it against the list's size before using it as an index.
int32_t SubForm::_slipScrollControl(int32_t listSize, int32_t, int32_t, int32_t value, int32_t div,
                                    int32_t VH) {
  const bool vertical = VH == VERTICAL;
  const bool rowBack = canvas_->CheckKeyRepeat(vertical ? KeyBits::KEY_UP : KeyBits::KEY_LEFT);
  const bool rowForward =
      canvas_->CheckKeyRepeat(vertical ? KeyBits::KEY_DOWN : KeyBits::KEY_RIGHT);
  const bool colBack = canvas_->CheckKeyRepeat(vertical ? KeyBits::KEY_LEFT : KeyBits::KEY_UP);
  const bool colForward =
      canvas_->CheckKeyRepeat(vertical ? KeyBits::KEY_RIGHT : KeyBits::KEY_DOWN);
  const int32_t padded = Padded(listSize, div);
  // Moving across wraps inside the row and takes precedence over moving along the list. With a
  // single column these keys do nothing.
  if (div >= 2 && (colBack || colForward)) {
    const int32_t row = IntDiv(value, div);
    int32_t col = IntRem(value, div);
    // Adding `div` before the remainder keeps the column from going negative: from column 0 of 4
    // it becomes 3.
    if (colBack) col = IntRem(col - 1 + div, div);
    if (colForward) col = IntRem(col + 1, div);
    value = row * div + col;
  } else if (rowBack) {
    value -= div;
    // Wrapping by the padded length keeps the column. With 10 entries in 4 columns the padded
    // length is 12, so going back from 1 gives -3 and then 9; going forward from 9 gives 13 and
    // then 1.
    if (value < 0) value += padded;
  } else if (rowForward) {
    value += div;
    if (value > padded - 1) value = IntRem(value, div);
  }
  // An empty list has a padded length of 0, so going back would leave a negative cursor without
  // this.
  return std::max(value, 0);
}

// Nothing moves while neither the cursor's row nor the list's size changed, so a list that the
// finger dragged away from the cursor stays where it was dragged.
void SubForm::_slipScrollUpdate(int32_t value, int32_t listSize, int32_t showMax, int32_t step,
                                int32_t div, int32_t VH) {
  // This is a reference, so every write to `pos` moves the camera itself. The remembered row and
  // size, and scrollValue_, are single fields shared by both axes: two lists of different sizes
  // run in turn on one form would each see a changed size and jump back to the start.
  float& pos = VH == VERTICAL ? camY_ : camX_;
  const int32_t row = IntDiv(value, div);
  if (row == _slipScrollUpdateValueTmp_ && listSize == _slipScrollUpdateSizeTmp_) {
    // A drag changes the offset without passing through here, so the first shown entry is still
    // derived anew. With 4 columns and a step of 20, offset 45 is row 2 and the first entry is 8.
    scrollValue_ = div * Truncated(pos, step);
    return;
  }
  int32_t first = scrollValue_;
  if (listSize != _slipScrollUpdateSizeTmp_) {
    // A new list starts at the top.
    first = 0;
    pos = 0;
  }
  _slipScrollUpdateValueTmp_ = row;
  _slipScrollUpdateSizeTmp_ = listSize;
  // Distance in rows from the first shown row to the cursor. When it lies within the view, the
  // offset is left as it is, even in the middle of a row.
  const int32_t d = row - IntDiv(first, div);
  if (d < 0) {
    pos = static_cast<float>(row * step);
  } else if (d >= IntDiv(showMax, div)) {
    // Puts the cursor's row last in view. With one column, 4 shown rows and a step of 20, cursor 9
    // gives (9 - 4 + 1) * 20 = 120, so rows 6 to 9 show.
    pos = static_cast<float>(IntDiv(value - showMax + div, div) * step);
  }
  pos = std::max(pos, 0.0f);
  scrollValue_ = div * Truncated(pos, step);
}

// The keys move the cursor first, because the offset has to follow the new position. This overload
// returns the cursor and leaves select_ alone; the one without a value reads and stores select_.
int32_t SubForm::SlipScrollControl(int32_t listSize, int32_t showMax, int32_t stepH, int32_t div,
                                   int32_t value) {
  const int32_t moved = _slipScrollControl(listSize, showMax, stepH, value, div, VERTICAL);
  _slipScrollUpdate(moved, listSize, showMax, stepH, div, VERTICAL);
  return moved;
}

int32_t SubForm::SlipScrollControl(int32_t listSize, int32_t showMax, int32_t stepH, int32_t div) {
  select_ = SlipScrollControl(listSize, showMax, stepH, div, select_);
  return select_;
}

// For a cursor that was changed by something other than the keys: only the offset is brought after
// it.
void SubForm::SlipScrollUpdate(int32_t value, int32_t listSize, int32_t showMax, int32_t stepH,
                               int32_t div) {
  _slipScrollUpdate(value, listSize, showMax, stepH, div, VERTICAL);
}

// As SlipScrollControl, but left and right step along the list, up and down move across it, and
// camX_ is the offset that follows.
int32_t SubForm::SlipHorizontallScrollControl(int32_t listSize, int32_t showMax, int32_t stepW,
                                              int32_t div, int32_t value) {
  const int32_t moved = _slipScrollControl(listSize, showMax, stepW, value, div, HORIZONTAL);
  _slipScrollUpdate(moved, listSize, showMax, stepW, div, HORIZONTAL);
  return moved;
}

int32_t SubForm::SlipHorizontallScrollControl(int32_t listSize, int32_t showMax, int32_t stepW,
                                              int32_t div) {
  select_ = SlipHorizontallScrollControl(listSize, showMax, stepW, div, select_);
  return select_;
}

// Unlike SlipScrollUpdate, this takes no cursor and follows select_.
void SubForm::SlipHorizontallScrollUpdate(int32_t listSize, int32_t showMax, int32_t stepW,
                                          int32_t div) {
  _slipScrollUpdate(select_, listSize, showMax, stepW, div, HORIZONTAL);
}

// Scrolls without a cursor: the keys move the offset itself by one step. The limit does not
// involve `div`, so listSize and showMax count steps here; 10 and 4 with a step of 20 give a limit
// of 120.
void SubForm::SlipScrollControlDirect(int32_t listSize, int32_t showMax, int32_t step, int32_t div,
                                      bool loop) {
  const float limit = static_cast<float>(std::max(0, (listSize - showMax) * step));
  float pos = camY_;
  if (canvas_->CheckKeyRepeat(KeyBits::KEY_UP)) {
    pos -= static_cast<float>(step);
  } else if (canvas_->CheckKeyRepeat(KeyBits::KEY_DOWN)) {
    pos += static_cast<float>(step);
  }
  // This runs even when no key is held, so an offset left beyond the end of a list that became
  // shorter is brought back too. With `loop`, one step down from 120 under a limit of 120 goes to
  // 0; without it the offset stays at 120.
  if (pos < 0) {
    pos = loop ? limit : 0;
  } else if (pos > limit) {
    pos = loop ? 0 : limit;
  }
  camY_ = pos;
  scrollValue_ = div * Truncated(pos, step);
}

// Returns a row number, whereas scrollValue_ holds the index of that row's first entry, which is
// `div` times as large.
int32_t SubForm::_getSlipScrollValue(int32_t step, int32_t VH) const {
  return Truncated(VH == VERTICAL ? camY_ : camX_, step);
}

// ---- slider drags ----

void SubForm::OnTouchScroll(int32_t type, int32_t scrollMax, Ptr<TouchEvent> e) {
  OnTouchSlider(type, scrollMax, e, VERTICAL);
}

void SubForm::OnTouchHorizontalScroll(int32_t type, int32_t scrollMax, Ptr<TouchEvent> e) {
  OnTouchSlider(type, scrollMax, e, HORIZONTAL);
}

// The slider's thumb follows the finger's centre; a finger held on the track beside the thumb
// makes the list jump there. A slider carries no fling.
void SubForm::OnTouchSlider(int32_t type, int32_t scrollMax, Ptr<TouchEvent> e, int32_t VH) {
  // The touch option must carry at least three values: the track's length, its start and the
  // thumb's length. They are read for every event type, and on a horizontal slider `top` is the
  // left edge.
  const Array<int32_t> ext = e->component->option->extendValues;
  const int32_t track = ext[0];
  const int32_t top = ext[1];
  const int32_t thumb = ext[2];
  // The distance the thumb can travel. It is 0 when the thumb fills the track, and both users of
  // `jump` check for that because `jump` divides by it.
  const int32_t span = track - thumb;
  const bool vertical = VH == VERTICAL;
  const int32_t at = vertical ? e->y : e->x;
  // Turns a thumb position into a list offset: with a scrollMax of 120 and a span of 60, position
  // 30 gives 60. Nothing is clamped here, so a finger before the track yields a negative offset
  // (-10 gives -20), which goes to SetCamera as it is. The other axis keeps its value.
  auto jump = [&](int32_t to) {
    const float value = static_cast<float>(IntDiv(scrollMax * to, span));
    if (vertical) {
      SetCamera(camX_, value, scrollMax);
    } else {
      SetCamera(value, camY_, scrollMax);
    }
  };
  switch (type) {
    case TouchEvent::TYPE_DOWN:
      BeginDrag(e);
      break;
    case TouchEvent::TYPE_UP:
      EndDrag();
      break;
    case TouchEvent::TYPE_GRID_DRAG:
      if (touchDragCamera_ && span != 0) {
        jump(at - IntDiv(thumb, 2) - top);
        RecordDragStep(e);
      }
      break;
    case TouchEvent::TYPE_ON: {
      // As soon as a drag point is recorded, holding no longer makes the list jump.
      if (touchCameraPoint_->Size() != 0 || span == 0) break;
      const float cam = menuCurrent_ != nullptr
                            ? (vertical ? menuCurrent_->camY_ : menuCurrent_->camX_)
                            : (vertical ? camY_ : camX_);
      // The thumb's current start on the track, the reverse of `jump`: offset 60 with span 60 and
      // scrollMax 120 gives 30. Multiplying before dividing keeps the precision. A thumb 20 long
      // then leaves the list alone for finger positions 31 to 49 and jumps for 30 or less and 50
      // or more.
      int32_t c = FloatToInt(cam) * span;
      if (scrollMax != 0) c = IntDiv(c, scrollMax);
      if (at - top <= c || at - top >= c + thumb) jump(at - top - IntDiv(thumb, 2));
      break;
    }
    default:
      break;
  }
}

// Forgets the drag but not the position: camX_, camY_ and scrollMax_ stay. Clearing the flag makes
// slider drags do nothing until it is set again, and the empty point list lets a held finger jump
// once more.
void SubForm::ResetSlipCameraValue() {
  touchCameraSpeed_ = New<Vector3D>();
  touchCameraDecimal_ = New<Vector3D>();
  touchCameraPoint_ = New<java::util::Vector<Array<int32_t>>>();
  touchDragCamera_ = false;
  touchDrugStart_ = nullptr;
}

// Makes the next _slipScrollUpdate treat its list as a new one: the offset returns to 0 and then
// moves only as far as the cursor needs.
void SubForm::ForceUpdateSlipScroll() {
  _slipScrollUpdateValueTmp_ = SCROLL_TMP_NONE;
  _slipScrollUpdateSizeTmp_ = SCROLL_TMP_NONE;
}

// ---- plain lists ----

int32_t SubForm::ScrollControl(int32_t num, int32_t showMax, int32_t value) {
  // An empty list yields 0 and leaves scrollValue_ as it was; it also keeps the remainders below
  // from dividing by zero.
  if (num < 1) return 0;
  if (canvas_->CheckKeyRepeat(KeyBits::KEY_UP)) {
    value = IntRem(value + num - 1, num);
  } else if (canvas_->CheckKeyRepeat(KeyBits::KEY_DOWN)) {
    value = IntRem(value + 1, num);
  }
  ScrollUpdate(num, showMax, value);
  return value;
}

// Computes the first shown row from its arguments and returns it without touching the form, unlike
// the overload that works on scrollValue_.
int32_t SubForm::ScrollUpdate(int32_t num, int32_t showMax, int32_t value, int32_t scrollValue) {
  if (num < 1) return 0;
  int32_t s = value < scrollValue + showMax ? scrollValue : value - showMax + 1;
  s = std::min(s, value);
  // Pulls the list back so that no blank rows show after its end: first row 8 with 4 shown of 10
  // overshoots by 2 and becomes 6. The inner minimum limits the pull to `s` itself, so a list
  // shorter than the view starts at 0.
  s -= std::min(std::max(s, 0), std::max(0, s + showMax - num));
  return s;
}

void SubForm::ScrollUpdate(int32_t num, int32_t showMax, int32_t value) {
  if (num < 1) return;
  int32_t s = scrollValue_;
  if (value >= s + showMax) s = value - showMax + 1;
  if (value < s) s = value;
  scrollValue_ = s;
  // The same correction at the end of the list. A first row of 0 needs none, since a short list
  // simply starts at the top.
  if (s >= 1 && s + showMax > num) scrollValue_ = std::max(0, num - showMax);
}

void SubForm::DrawScroll(Ptr<Graphics> g, const Array<int32_t>& wnd, int32_t num, int32_t showMax,
                         int32_t expand, int32_t value) {
  // The bar stands 2 pixels right of the box and keeps 1 pixel free at both ends: a box from 20 to
  // 120 gives a bar from 21 with length 98. `expand` lengthens it downwards.
  AppData::GetInstance()->DrawVerticalScroll(
      g, wnd[WNDRET_BOX_RIGHT] + 2, wnd[WNDRET_BOX_TOP] + 1, CLASSIC_BAR_WIDTH,
      wnd[WNDRET_BOX_BOTTOM] - wnd[WNDRET_BOX_TOP] - 2 + expand, value, num - 1, showMax);
}

// Draws nothing itself: it registers the bar as a touch area whose option carries the row counts
// and the value type.
void SubForm::DrawScroll(Ptr<Graphics> g, int32_t x, int32_t y, int32_t height, int32_t num,
                         int32_t showMax, int32_t valueType) {
  Ptr<TouchOption> opt = TouchOption::Create(Array<int32_t>::Of({num, showMax, valueType}));
  if (showMax >= num) opt->Flag(TouchOption::FLAG_SCROLL_BAR_ADD_MARGIN);
  GameView::AddTouch(g, GameView::ID_VSCROLLBAR, x, y, CLASSIC_BAR_WIDTH, height,
                     GameView::VALUE_SCROLL, opt);
}

void SubForm::DrawScroll(Ptr<Graphics> g, int32_t x, int32_t y, int32_t height, int32_t num,
                         int32_t showMax) {
  DrawScroll(g, x, y, height, num, showMax, GameView::VALUE_SELECT);
}

// ---- table lists ----

void SubForm::ScrollControlTable(int32_t num, int32_t showMax) {
  if (num < 1) {
    select_ = 0;
    page_ = 0;
    return;
  }
  // The cursor is split into its page and its row on that page. Up and down wrap within the page,
  // left and right turn pages and keep the row. showMax must not be zero.
  int32_t pos = IntRem(select_, showMax);
  if (canvas_->CheckKeyRepeat(KeyBits::KEY_UP)) {
    pos = IntRem(pos + showMax - 1, showMax);
  } else if (canvas_->CheckKeyRepeat(KeyBits::KEY_DOWN)) {
    pos = IntRem(pos + 1, showMax);
  } else {
    // Counting whole pages lets the wrap keep the row: 10 entries at 4 a page make 12, so left
    // from 1 gives 9 and right from 9 gives 1. As the last page counts in full, select_ can land
    // on a row past the last entry.
    const int32_t total = Padded(num, showMax);
    if (canvas_->CheckKeyRepeat(KeyBits::KEY_LEFT)) {
      select_ = IntRem(select_ + total - showMax, total);
    } else if (canvas_->CheckKeyRepeat(KeyBits::KEY_RIGHT)) {
      select_ = IntRem(select_ + showMax, total);
    }
  }
  // Joins page and row again: from 6 with 4 a page, up gives row 1 and so entry 5. After a page
  // turn the row is unchanged and this alters nothing.
  select_ = IntDiv(select_, showMax) * showMax + pos;
  page_ = IntDiv(select_, showMax);
}

// Brings page_ in line after select_ was changed elsewhere; select_ itself is not corrected, not
// even for an empty list.
void SubForm::ScrollUpdateTable(int32_t num, int32_t showMax) {
  page_ = num < 1 ? 0 : IntDiv(select_, showMax);
}

void SubForm::DrawScrollTable(Ptr<Graphics> g, const Array<int32_t>& wnd, int32_t, int32_t showMax,
                              int32_t expand) {
  // The position shown is scrollValue_, which the two table methods above do not write; they keep
  // select_ and page_.
  AppData::GetInstance()->DrawVerticalScroll(
      g, wnd[WNDRET_BOX_RIGHT] + 2, wnd[WNDRET_BOX_TOP] + 1, CLASSIC_BAR_WIDTH,
      wnd[WNDRET_BOX_BOTTOM] - wnd[WNDRET_BOX_TOP] - 2 + expand, scrollValue_, showMax - 1,
      showMax);
}

}  // namespace marrowtide::form
