// The event pass of a touch surface: the motions recorded since the last pass become enter,
// down, move, drag, click, up, leave and pinch events for the areas under the pointer.

#include <algorithm>
#include <cmath>
#include <mutex>

#include "library/app/form/form_base.h"
#include "library/app/form/form_manager_base.h"
#include "library/input/touch/surface_base.h"

namespace selka::tessel::surface {

namespace {

// A cancel or outside motion drops both tracked fingers at once, whatever pointers the record
// still lists.
constexpr int32_t ACTION_CANCEL = MotionEvent::ACTION_CANCEL;
constexpr int32_t ACTION_OUTSIDE = MotionEvent::ACTION_OUTSIDE;
constexpr int32_t POINTER_UP_BITS = 6;
// 262 is 256 + 6, so this mask contains POINTER_UP_BITS. An action of 6 drops finger 0 alone,
// while 262 matches both tests; either way a two-finger distance can no longer be measured.
constexpr int32_t SECOND_POINTER_UP_BITS = 262;
constexpr int32_t TRACKED_POINTERS = 2;
// The base action of a motion, without the pointer bits above bit 7.
constexpr int32_t BASE_ACTION_MASK = 0xff;
constexpr int32_t NO_FINGER = -1;
// The pool numbers index touchEventBuffer_ and touchEventBufferNum_.
constexpr int32_t ORDINARY_POOL = 0;
constexpr int32_t PINCH_POOL = 1;
// A touch value carries a kind in its upper half and an index in its lower 16 bits: 0x00030002 is
// index 2 of kind 0x00030000.
constexpr int32_t VALUE_KIND_MASK = 0x7fff0000;
constexpr int32_t VALUE_INDEX_MASK = 0xffff;
// A dragCell array of this length carries two more entries, the merge pair that CellDragStep reads
// at 6 and 7.
constexpr int32_t CELL_MERGED_ENTRIES = 8;
constexpr float PERCENT = 100;

// The right and bottom edges lie outside, so touching neighbours never both match: x = 10 with
// width 20 covers 10 to 29. The point must already be in local coordinates.
bool Inside(Ptr<TouchComponent> c, int32_t x, int32_t y) {
  return SurfaceBase::CheckHitPointRect(
      static_cast<float>(x), static_cast<float>(y), static_cast<float>(c->x),
      static_cast<float>(c->y), static_cast<float>(c->width), static_cast<float>(c->height));
}

// Searches from the back because an area's latest event in the pass decides whether it is still
// held. Events without a component are skipped; -1 means the area had no event.
int32_t LastIndexOfKey(const std::vector<Ref<TouchEvent>>& events, int64_t key) {
  for (size_t i = events.size(); i-- > 0;) {
    if (events[i]->component && events[i]->component->GetKey() == key) {
      return static_cast<int32_t>(i);
    }
  }
  return -1;
}

// The index may run from 0 to the size of the list; the size itself appends.
template <typename T>
void InsertAt(std::vector<T>& list, int32_t index, T item) {
  list.insert(list.begin() + index, std::move(item));
}

// Lower priorities come first. The sort is stable, so areas of equal priority keep their order
// from one pass to the next.
void SortByPriority(std::vector<Ref<TouchComponent>>& list) {
  std::stable_sort(list.begin(), list.end(),
                   [](const Ref<TouchComponent>& a, const Ref<TouchComponent>& b) {
                     return a->GetPriority() < b->GetPriority();
                   });
}

// The touch value of a kind at index 0: the top screen's (UI components keep none here).
int32_t TouchValueOf(int32_t kind) {
  // Without a form manager or a top screen the value reads as 0, and StoreTouchValue drops what it
  // is given.
  Ptr<form::FormManagerBase> forms = form::FormManagerBase::GetInstance();
  Ptr<form::FormBase> top = forms ? forms->GetTopForm() : nullptr;
  return top ? top->GetTouchValue(kind, 0) : 0;
}

void StoreTouchValue(int32_t kind, int32_t value) {
  Ptr<form::FormManagerBase> forms = form::FormManagerBase::GetInstance();
  Ptr<form::FormBase> top = forms ? forms->GetTopForm() : nullptr;
  if (top) top->SetTouchValue(kind, value);
}

}  // namespace

// ---- recording ----

void SurfaceBase::OnReceiveTouchEvent(Ptr<MotionEventRecord> record) {
  std::lock_guard<std::recursive_mutex> guard(OnReceiveTouchEvent_lock2);
  // While a pass runs, start_, last_ and the pinch state must not change, so the motion is copied
  // into a queue that DoEnd replays. delayNum_ counts the queued records; those beyond it are kept
  // for reuse.
  if (lock_) {
    if (delayNum_ >= static_cast<int32_t>(delay_.size()))
      delay_.push_back(New<MotionEventRecord>());
    delay_[static_cast<size_t>(delayNum_++)]->Copy(this, record);
    return;
  }
  // start_ keeps the first motion since the last pass and last_ the newest. DoEvent sees only
  // these two, so it rebuilds what happened between them from the pair.
  if (start_->IsEmpty()) start_->Copy(this, record);
  last_->Copy(this, record);
  // A first finger down begins a touch; another finger down makes it a multi-finger touch.
  if (record->action == MotionEvent::ACTION_DOWN) {
    multiFingerTouch_ = false;
  } else if ((record->action & BASE_ACTION_MASK) == MotionEvent::ACTION_POINTER_DOWN) {
    multiFingerTouch_ = true;
  }
  if (!multiTouchEnable_) return;

  const int32_t action = record->action;
  if (action == ACTION_CANCEL || action == ACTION_OUTSIDE) {
    for (auto& finger : pinchPointer_) finger[2] = NO_FINGER;
    pinchDistance_ = 0;
    return;
  }
  // Returns -1 unless both fingers are tracked, which keeps "no pair" apart from a real distance
  // of 0.
  auto distance = [this]() -> int32_t {
    if (pinchPointer_[0][2] == NO_FINGER || pinchPointer_[1][2] == NO_FINGER) return -1;
    const double dx = pinchPointer_[0][0] - pinchPointer_[1][0];
    const double dy = pinchPointer_[0][1] - pinchPointer_[1][1];
    return static_cast<int32_t>(std::sqrt(dx * dx + dy * dy));
  };
  // The old distance has to be measured before the slots are wiped for the new positions.
  const int32_t before = distance();
  for (auto& finger : pinchPointer_) finger[2] = NO_FINGER;
  const int32_t offset = record->isMousePointer ? 0 : GetTouchOffset();
  const int32_t tracked = std::min(record->pointerCount, TRACKED_POINTERS);
  for (int32_t i = 0; i < tracked; ++i) {
    const int32_t id = record->pointerIds[i];
    // Only finger ids 0 and 1 can take part in a pinch. A skipped pointer leaves its slot at
    // NO_FINGER.
    if (id > 1) continue;
    if (id == 0 && (action & POINTER_UP_BITS) == POINTER_UP_BITS) continue;
    if (id == 1 && (action & SECOND_POINTER_UP_BITS) == SECOND_POINTER_UP_BITS) continue;
    pinchPointer_[static_cast<size_t>(i)] = {static_cast<int32_t>(record->GetX(i)),
                                             static_cast<int32_t>(record->GetY(i)) + offset, id};
  }
  const int32_t now = distance();
  // The pair has just formed: its positions become the pinch's start points and the distance
  // starts from 0. pinchStart_ stays set until CollectPassEvents clears it.
  if (now >= 0 && before < 0) {
    for (size_t i = 0; i < 2; ++i) pinchStartPoint_[i] = {pinchPointer_[i][0], pinchPointer_[i][1]};
    pinchStart_ = true;
    pinchDistance_ = 0;
  } else if (now >= 0 && before >= 0) {
    // Changes add up over all motions between passes: distances of 100, 130 and 120 leave 30 - 10
    // = 20. AddPinch resets the sum when an area takes it.
    pinchDistance_ += now - before;
  } else {
    pinchDistance_ = 0;
  }
}

// ---- pools ----

Ptr<TouchEvent> SurfaceBase::CreateTouchEvent(int32_t type, Ptr<TouchComponent> component) {
  // Pinch events have their own pool because they own nested point arrays, which are allocated
  // once when the event is first made and then reused.
  const size_t pool = type == TouchEvent::TYPE_PINCH_START || type == TouchEvent::TYPE_PINCH
                          ? PINCH_POOL
                          : ORDINARY_POOL;
  std::vector<Ref<TouchEvent>>& events = touchEventBuffer_[pool];
  int32_t& used = touchEventBufferNum_[pool];
  if (used >= static_cast<int32_t>(events.size())) {
    Ref<TouchEvent> e = New<TouchEvent>();
    if (pool == PINCH_POOL) {
      e->pinchPointBegin_ = Array<Array<int32_t>>::Of({Array<int32_t>(2), Array<int32_t>(2)});
      e->pinchPointNow_ = Array<Array<int32_t>>::Of({Array<int32_t>(2), Array<int32_t>(2)});
    }
    events.push_back(e);
  }
  // An event belongs to the current pass only. DoBegin resets the counters and the next pass fills
  // the same objects again, so a receiver must not keep one for later.
  Ptr<TouchEvent> e = events[static_cast<size_t>(used++)];
  e->Init();
  e->type = type;
  e->component = component;
  return e;
}

// Touch points outlive a pass, so they can't be handed out by a counter as events are. The first
// buffered point that neither touch list holds is reused. The caller must put the result into a
// list before asking for another, or it gets the same point again.
Ptr<SurfaceBase::TouchPoint> SurfaceBase::CreateTouchPoint(int64_t key, float x, float y,
                                                           Ptr<TouchComponent> component) {
  auto held = [this](Ptr<TouchPoint> p) {
    auto in = [p](const std::vector<Ref<TouchPoint>>& list) {
      return std::any_of(list.begin(), list.end(),
                         [p](const Ref<TouchPoint>& q) { return q.Get() == p.Get(); });
    };
    return in(startTouchList_) || in(lastTouchList_);
  };
  Ptr<TouchPoint> point;
  for (const Ref<TouchPoint>& candidate : touchListBuffer_) {
    if (!held(candidate)) {
      point = candidate;
      break;
    }
  }
  if (!point) {
    touchListBuffer_.push_back(New<TouchPoint>());
    point = touchListBuffer_.back();
  }
  point->key = key;
  point->id = TouchComponent::GetId(key);
  point->value = TouchComponent::GetValue(key);
  // x and y stay at the place where the point was made, while GridDragStep moves the drag base
  // along with the steps it reports.
  point->x = point->dragBaseX = x;
  point->y = point->dragBaseY = y;
  point->component = component;
  return point;
}

// Only notes a press, which ProcessTouchDown carries out later. A second call before then replaces
// the first, and an id that isn't registered changes nothing.
void SurfaceBase::TouchDown(int32_t componentId) {
  Ptr<TouchComponent> c = GetComponentId(componentId);
  if (c) touchDownComponent_ = New<TouchComponent>(c);
}

// ---- the pass ----

void SurfaceBase::DoBegin() {
  // From here until DoEnd clears the flag, incoming motions go to the delay queue.
  lock_ = true;
  touchEvents_.clear();
  // The counters must be reset before the cancel events below are created; resetting them
  // afterwards would hand the same event objects out twice.
  touchEventBufferNum_ = {0, 0};
  for (std::vector<Ref<TouchPoint>>* list : {&startTouchList_, &lastTouchList_}) {
    // A list is cancelled as a whole, and only when none of its areas is registered any more, as
    // after a change of screen. If one of three areas remains, all three entries stay. An area in
    // both lists can get two cancel events.
    const bool anyRegistered =
        std::any_of(list->begin(), list->end(), [this](const Ref<TouchPoint>& p) {
          return std::any_of(components_.begin(), components_.end(),
                             [&p](const Ref<TouchComponent>& c) { return c->GetKey() == p->key; });
        });
    if (anyRegistered) continue;
    for (size_t i = list->size(); i-- > 0;) {
      touchEvents_.push_back(CreateTouchEvent(TouchEvent::TYPE_CANCEL, (*list)[i]->component));
      list->erase(list->begin() + static_cast<ptrdiff_t>(i));
    }
  }
  SortByPriority(components_);
  // Without a new motion, lastTouchX and lastTouchY keep the previous position.
  if (!last_->IsEmpty()) {
    const auto p = LocalOf(last_);
    lastTouchX = p[0];
    lastTouchY = p[1];
  }
  taskBuffer_.clear();
}

// Presses the area noted by TouchDown although no finger went down on it, at the newest known
// position, or that of an earlier pass if no motion came. Must run after DoBegin, which empties
// taskBuffer_.
void SurfaceBase::ProcessTouchDown() {
  if (!touchDownComponent_) return;
  const auto p = !last_->IsEmpty() ? LocalOf(last_) : LocalOf(last2_);
  Ref<TouchComponent> c = touchDownComponent_;
  taskBuffer_.push_back(CreateTouchEvent(TouchEvent::TYPE_ENTER, c));
  taskBuffer_.push_back(CreateTouchEvent(TouchEvent::TYPE_DOWN, c));
  touchDownComponentId_ = c->id;
  startTouchList_.push_back(
      CreateTouchPoint(c->GetKey(), static_cast<float>(p[0]), static_cast<float>(p[1]), c));
  touchDownComponent_ = nullptr;
}

// Turns the pointer's first and newest motion into events for one area. lastTouchList_ tells
// whether the pointer was already over the area, startTouchList_ whether the press belongs to it.
// Returns true only when the pointer is on the area and the area does not let touches through.
bool SurfaceBase::DoEvent(Ptr<TouchComponent> c) {
  if (last_->IsEmpty()) return false;
  const auto p = LocalOf(last_);
  const auto s = LocalOf(start_);
  if (!Inside(c, p[0], p[1])) return false;
  const bool startInside = Inside(c, s[0], s[1]);
  const int64_t key = c->GetKey();
  const int32_t lastIdx = SearchTouchKey(lastTouchList_, key);
  const int32_t startIdx = SearchTouchKey(startTouchList_, key);
  // Events from this index on belong to this area; AddPinch needs the mark to find its place among
  // them.
  const auto mark = static_cast<int32_t>(taskBuffer_.size());
  const int32_t action = last_->action;
  // An area with this flag ignores a touch that went down on another id. A new press is exempt
  // because touchDownComponentId_ can still hold the id of the touch before it.
  if (c->Check(TouchOption::FLAG_SAME_ID) && action != MotionEvent::ACTION_DOWN &&
      touchDownComponentId_ != -1 && touchDownComponentId_ != c->id) {
    return false;
  }
  auto add = [this, c](int32_t type) {
    Ptr<TouchEvent> e = CreateTouchEvent(type, c);
    taskBuffer_.push_back(e);
    return e;
  };
  auto addStart = [this, c, key, &p]() {
    startTouchList_.push_back(
        CreateTouchPoint(key, static_cast<float>(p[0]), static_cast<float>(p[1]), c));
  };
  const bool startWasDown = start_->action == MotionEvent::ACTION_DOWN;
  switch (action) {
    case MotionEvent::ACTION_DOWN:
      if (lastIdx == -1) add(TouchEvent::TYPE_ENTER);
      if (startIdx == -1) {
        touchDownComponentId_ = c->id;
        add(TouchEvent::TYPE_DOWN);
        addStart();
      }
      break;
    case MotionEvent::ACTION_MOVE:
      if (lastIdx == -1) {
        add(TouchEvent::TYPE_ENTER);
        // The press and a move fell between two passes, so the press is made up here. Down at (10,
        // 10) and now at (30, 10) gives enter, down and a drag with dx = 20.
        if (startInside && startWasDown) {
          touchDownComponentId_ = c->id;
          add(TouchEvent::TYPE_DOWN);
          Ptr<TouchEvent> drag = add(TouchEvent::TYPE_DRAG);
          drag->dx = p[0] - s[0];
          drag->dy = p[1] - s[1];
          // Keeps one start entry per key.
          if (startIdx != -1) {
            startTouchList_.erase(startTouchList_.begin() + startIdx);
          }
          addStart();
        }
      } else if (startIdx == -1) {
        // The pointer is over the area but was not pressed there, so it moves without dragging.
        add(TouchEvent::TYPE_MOVE);
      } else {
        DragStep(c, startTouchList_[static_cast<size_t>(startIdx)], p);
      }
      break;
    case MotionEvent::ACTION_UP:
      if (lastIdx == -1) {
        // A whole tap fitted between two passes. Both ends lie in the area, which is enough for a
        // click here; no distance is checked.
        if (startInside && startWasDown) {
          touchDownComponentId_ = c->id;
          add(TouchEvent::TYPE_DOWN);
          if (!multiFingerTouch_) add(TouchEvent::TYPE_CLICK);
          for (int32_t type :
               {TouchEvent::TYPE_UP, TouchEvent::TYPE_LEAVE, TouchEvent::TYPE_LOST}) {
            add(type);
          }
        } else {
          // The finger slid in from elsewhere and lifted before the next pass, so there is no
          // press and no click.
          for (int32_t type :
               {TouchEvent::TYPE_ENTER, TouchEvent::TYPE_UP, TouchEvent::TYPE_LEAVE}) {
            add(type);
          }
        }
      } else if (startIdx == -1) {
        add(TouchEvent::TYPE_UP);
      } else {
        Ptr<TouchPoint> q = startTouchList_[static_cast<size_t>(startIdx)];
        const float qx = q->x - static_cast<float>(p[0]);
        const float qy = q->y - static_cast<float>(p[1]);
        // A click is a one-finger tap: a touch that a second finger joined (a pinch) ends
        // without one.
        if (qx * qx + qy * qy < CLICK_DISTANCE_SQUARED) {
          if (!multiFingerTouch_) add(TouchEvent::TYPE_CLICK);
        } else {
          DragStep(c, q, p);
        }
        add(TouchEvent::TYPE_UP);
      }
      break;
    default:
      break;
  }
  AddPinch(c, mark);
  return !c->Check(TouchOption::FLAG_THROUGH);
}

// Chooses one drag event for the area: grid steps first, then cells, then a plain drag. A grid
// area whose pointer has not moved a whole step falls through to the other two.
void SurfaceBase::DragStep(Ptr<TouchComponent> c, Ptr<TouchPoint> q,
                           const std::array<int32_t, 2>& p) {
  Ptr<TouchOption> o = c->option;
  auto plainDrag = [this, c, q, &p]() {
    Ptr<TouchEvent> e = CreateTouchEvent(TouchEvent::TYPE_DRAG, c);
    // A plain drag reports the whole way from the start point, not the change since the last pass.
    e->dx = static_cast<int32_t>(static_cast<float>(p[0]) - q->x);
    e->dy = static_cast<int32_t>(static_cast<float>(p[1]) - q->y);
    taskBuffer_.push_back(e);
  };
  if (!o) {
    plainDrag();
    return;
  }
  if (o->dragGridW > 0 || o->dragGridH > 0) {
    if (GridDragStep(c, o, q, p)) return;
  }
  if (!o->dragCell.IsNull()) {
    CellDragStep(c, o, p);
    return;
  }
  plainDrag();
}

bool SurfaceBase::GridDragStep(Ptr<TouchComponent> c, Ptr<TouchOption> o, Ptr<TouchPoint> q,
                               const std::array<int32_t, 2>& p) {
  // Derives the bounds of a scroll bar from its list: args[0] is the number of rows, args[1] how
  // many are visible and the touch value the first one shown. With base 200, step 40, 10 rows, 4
  // visible and value 3, the bounds are 79 and 321, three steps either way, plus a pixel so that
  // truncation does not lose the last step. They stay on the option, so later steps with it skip
  // this.
  if (!o->IsDragBoundSet(o->dragTop) && !o->IsDragBoundSet(o->dragLeft) && c->value != 0 &&
      c->value != -1 && !o->args.IsNull() && o->args.Length() >= 2) {
    const int32_t kind = c->value & VALUE_KIND_MASK & ~VALUE_INDEX_MASK;
    const auto at = static_cast<float>(TouchValueOf(kind));
    const auto count = static_cast<float>(o->args[0]);
    const auto visible = static_cast<float>(o->args[1]);
    if (o->dragGridH > 0) {
      o->dragTop = static_cast<float>(static_cast<int32_t>(q->dragBaseY - o->dragGridH * at - 1));
      o->dragBottom = static_cast<float>(
          static_cast<int32_t>(q->dragBaseY + o->dragGridH * (count - at - visible) + 1));
    } else {
      o->dragLeft = static_cast<float>(static_cast<int32_t>(q->dragBaseX - o->dragGridW * at - 1));
      o->dragRight = static_cast<float>(
          static_cast<int32_t>(q->dragBaseX + o->dragGridW * (count - at - visible) + 1));
    }
  }
  // A bound that is not set leaves its side open.
  auto clamp = [o](float v, float low, float high) {
    if (o->IsDragBoundSet(low)) v = std::max(v, static_cast<float>(static_cast<int32_t>(low)));
    if (o->IsDragBoundSet(high)) v = std::min(v, static_cast<float>(static_cast<int32_t>(high)));
    return v;
  };
  const float y = clamp(static_cast<float>(p[1]), o->dragTop, o->dragBottom);
  const float x = o->dragGridW > 0 ? clamp(static_cast<float>(p[0]), o->dragLeft, o->dragRight)
                                   : static_cast<float>(p[0]);
  // The cast cuts toward zero: with base 100 and a step of 40, 139 and 61 both give 0, while 60
  // gives -1.
  const int32_t gx = o->dragGridW > 0 ? static_cast<int32_t>((x - q->dragBaseX) / o->dragGridW) : 0;
  const int32_t gy = o->dragGridH > 0 ? static_cast<int32_t>((y - q->dragBaseY) / o->dragGridH) : 0;
  if (gx == 0 && gy == 0) return false;
  Ptr<TouchEvent> e = CreateTouchEvent(TouchEvent::TYPE_GRID_DRAG, c);
  e->dx = gx;
  e->dy = gy;
  // The base advances by whole steps only, so the rest carries over: from 100 to 190 with a step
  // of 40 reports 2, moves the base to 180 and leaves 10 for the next step.
  q->dragBaseX += o->dragGridW * static_cast<float>(gx);
  q->dragBaseY += o->dragGridH * static_cast<float>(gy);
  taskBuffer_.push_back(e);
  return true;
}

// Reports in dx and dy the column and row under the pointer, not a distance. dragCell holds x, y,
// width, height, columns and rows: 90 pixels into 5 columns over a width of 200 is 90 / 40, column
// 2.
void SurfaceBase::CellDragStep(Ptr<TouchComponent> c, Ptr<TouchOption> o,
                               const std::array<int32_t, 2>& p) {
  const Array<int32_t>& cell = o->dragCell;
  const auto cellX = static_cast<float>(cell[0]);
  const auto cellY = static_cast<float>(cell[1]);
  const auto cellW = static_cast<float>(cell[2]);
  const auto cellH = static_cast<float>(cell[3]);
  const int32_t columns = cell[4];
  const int32_t rows = cell[5];
  int32_t dx = columns >= 2 ? static_cast<int32_t>((static_cast<float>(p[0]) - cellX) /
                                                   (cellW / static_cast<float>(columns)))
                            : 0;
  int32_t dy = rows >= 2 ? static_cast<int32_t>((static_cast<float>(p[1]) - cellY) /
                                                (cellH / static_cast<float>(rows)))
                         : 0;
  if (cell.Length() == CELL_MERGED_ENTRIES) {
    const int32_t m = cell[6];
    const int32_t n = cell[7];
    // Treats n cells from m on as one and closes the gap behind them. With m = 2 and n = 3, cells
    // 2, 3 and 4 become 2, and 5 becomes 3. The same pair applies to columns and rows.
    auto merge = [m, n](int32_t v) {
      if (v > m && v < m + n) return m;
      if (v >= m + n) return v - (n - 1);
      return v;
    };
    dx = merge(dx);
    dy = merge(dy);
  }
  Ptr<TouchEvent> e = CreateTouchEvent(TouchEvent::TYPE_CELL_DRAG, c);
  // The pointer may lie beside the grid, so the result is held to existing cells; std::max keeps
  // the upper limit from falling below 0.
  e->dx = std::clamp(dx, 0, std::max(columns - 1, 0));
  e->dy = std::clamp(dy, 0, std::max(rows - 1, 0));
  taskBuffer_.push_back(e);
}

// Gives the collected pinch to this area if both fingers started inside it. Finger positions are
// in screen pixels, so the start points are converted to local ones before the test.
void SurfaceBase::AddPinch(Ptr<TouchComponent> c, int32_t mark) {
  const float s = scaleRatio_ / PERCENT;
  if (!multiTouchEnable_ || pinchDistance_ / s == 0) return;
  for (const auto& point : pinchStartPoint_) {
    const int32_t lx =
        static_cast<int32_t>((static_cast<float>(point[0]) - static_cast<float>(x_)) / s);
    const int32_t ly =
        static_cast<int32_t>((static_cast<float>(point[1]) - static_cast<float>(y_)) / s);
    if (!Inside(c, lx, ly)) return;
  }
  // The pinch goes behind the positive events that open this area's run and ahead of its first
  // other event.
  int32_t i = mark;
  while (i < static_cast<int32_t>(taskBuffer_.size()) &&
         taskBuffer_[static_cast<size_t>(i)]->IsPositive()) {
    ++i;
  }
  auto stamp = [this](Ptr<TouchEvent> e) {
    for (size_t f = 0; f < 2; ++f) {
      e->pinchPointBegin_[static_cast<int32_t>(f)][0] = pinchStartPoint_[f][0];
      e->pinchPointBegin_[static_cast<int32_t>(f)][1] = pinchStartPoint_[f][1];
      e->pinchPointNow_[static_cast<int32_t>(f)][0] = pinchPointer_[f][0];
      e->pinchPointNow_[static_cast<int32_t>(f)][1] = pinchPointer_[f][1];
    }
  };
  if (pinchStart_) {
    Ptr<TouchEvent> e = CreateTouchEvent(TouchEvent::TYPE_PINCH_START, c);
    stamp(e);
    InsertAt(taskBuffer_, i++, Ref<TouchEvent>(e));
  }
  Ptr<TouchEvent> e = CreateTouchEvent(TouchEvent::TYPE_PINCH, c);
  // At a scale of 200 percent, a screen distance of 30 becomes a pinch of 15.
  e->pinch = static_cast<int32_t>(static_cast<float>(pinchDistance_) / s);
  stamp(e);
  InsertAt(taskBuffer_, i, Ref<TouchEvent>(e));
  // The first area to take the pinch uses it up; areas handled later in the pass find 0 and get
  // none.
  pinchDistance_ = 0;
}

// Looks at each area held after the last pass. If its newest event is not positive, or it has
// none, a leave follows, and a lost as well if the press was its own. It reads both touch lists,
// so it must run before they are cleared. Areas no longer registered get nothing.
void SurfaceBase::ApplyLeaveRule() {
  for (size_t n = lastTouchList_.size(); n-- > 0;) {
    Ptr<TouchPoint> point = lastTouchList_[n];
    const int32_t found = LastIndexOfKey(taskBuffer_, point->key);
    if (found >= 0 && taskBuffer_[static_cast<size_t>(found)]->IsPositive()) continue;
    int32_t at = found >= 0 ? found + 1 : static_cast<int32_t>(taskBuffer_.size());
    Ptr<TouchComponent> area = GetComponent(point->id, point->value);
    if (!area) continue;
    InsertAt(taskBuffer_, at++, Ref<TouchEvent>(CreateTouchEvent(TouchEvent::TYPE_LEAVE, area)));
    if (CheckTouchKey(startTouchList_, point->key)) {
      InsertAt(taskBuffer_, at, Ref<TouchEvent>(CreateTouchEvent(TouchEvent::TYPE_LOST, area)));
    }
  }
}

void SurfaceBase::DoEnd() {
  // On a forced end, the held areas get their leave events before the lists are emptied. Replacing
  // touchEvents_ with taskBuffer_ also drops the cancel events that DoBegin put there.
  if (clearTouchEvent_) {
    ApplyLeaveRule();
    startTouchList_.clear();
    lastTouchList_.clear();
    touchEvents_.clear();
    touchEvents_.insert(touchEvents_.end(), taskBuffer_.begin(), taskBuffer_.end());
  }
  // An ignored pass loses its motion and its events, except for those the forced end has just
  // made.
  if (invalidTouchFrames_ > 0) {
    last_->Clear();
    if (!clearTouchEvent_) touchEvents_.clear();
    --invalidTouchFrames_;
  }
  // Events before this index, such as cancels from DoBegin, are not considered when AddHeldEvents
  // looks for its place.
  const auto mark = static_cast<int32_t>(touchEvents_.size());
  if (!last_->IsEmpty() && !clearTouchEvent_) CollectPassEvents();
  // Runs even without a new motion, so a finger at rest still produces an event in each pass.
  AddHeldEvents(mark);
  StampPositions();
  Deliver(ChooseHook());
  // Keeps the position for later passes without a motion; it must be copied before last_ is
  // cleared.
  if (!last_->IsEmpty()) last2_->Copy(this, last_);
  start_->Clear();
  last_->Clear();
  lock_ = false;
  clearTouchEvent_ = false;
  // The lock is already off and the count is taken and reset first, so the replayed motions are
  // recorded for the next pass instead of being queued again.
  const int32_t delayed = delayNum_;
  delayNum_ = 0;
  for (int32_t i = 0; i < delayed; ++i)
    OnReceiveTouchEvent(Ptr<MotionEventRecord>(delay_[static_cast<size_t>(i)]));
  // The pressed id outlives the touch by a pass: the first DoEnd without a touch only sets the
  // flag, and the next one erases the id.
  if (delayEraseTouchDownComponentId_) {
    touchDownComponentId_ = -1;
    delayEraseTouchDownComponentId_ = false;
  } else if (touchDownComponentId_ != -1 && !touch_) {
    delayEraseTouchDownComponentId_ = true;
  }
}

// Rebuilds the touch lists from this pass's events and moves the events on for delivery.
// ApplyLeaveRule comes first because it needs the list of the pass before.
void SurfaceBase::CollectPassEvents() {
  const auto p = LocalOf(last_);
  ApplyLeaveRule();
  lastTouchList_.clear();
  for (const Ref<TouchComponent>& c : components_) {
    const bool positive =
        std::any_of(taskBuffer_.begin(), taskBuffer_.end(), [&c](const Ref<TouchEvent>& e) {
          return e->component.Get() == c.Get() && e->IsPositive();
        });
    if (positive) {
      lastTouchList_.push_back(
          CreateTouchPoint(c->GetKey(), static_cast<float>(p[0]), static_cast<float>(p[1]), c));
    }
  }
  // An area that the pointer has left loses its press. A finger that slides out and back in gets
  // enter and then move events there, but no drag or click.
  for (size_t i = startTouchList_.size(); i-- > 0;) {
    if (!CheckTouchKey(lastTouchList_, startTouchList_[i]->key)) {
      startTouchList_.erase(startTouchList_.begin() + static_cast<ptrdiff_t>(i));
    }
  }
  // Every area has been offered the pinch start by now, so it is not repeated in the next pass.
  pinchStart_ = false;
  const bool pinched =
      std::any_of(taskBuffer_.begin(), taskBuffer_.end(), [](const Ref<TouchEvent>& e) {
        return e->type == TouchEvent::TYPE_PINCH_START || e->type == TouchEvent::TYPE_PINCH;
      });
  // A pinch displaces clicks, drags and other events of all areas in the pass. Leave, lost and
  // cancel still go through, so receivers can drop their pressed state.
  for (const Ref<TouchEvent>& e : taskBuffer_) {
    const bool keep = e->type == TouchEvent::TYPE_LEAVE || e->type == TouchEvent::TYPE_LOST ||
                      e->type == TouchEvent::TYPE_CANCEL ||
                      e->type == TouchEvent::TYPE_PINCH_START || e->type == TouchEvent::TYPE_PINCH;
    if (!pinched || keep) touchEvents_.push_back(e);
  }
  const int32_t action = last_->action;
  touch_ = action == MotionEvent::ACTION_DOWN || action == MotionEvent::ACTION_MOVE;
  // Any other last action ends the touch. The leave events are already in the list, so the entries
  // can go.
  if (!touch_) {
    startTouchList_.clear();
    lastTouchList_.clear();
  }
}

// Adds an "on" event for each held area, behind the pass's first positive event or at the end if
// there is none. An area that is no longer registered is represented by the component its touch
// point kept.
void SurfaceBase::AddHeldEvents(int32_t mark) {
  for (const Ref<TouchPoint>& point : lastTouchList_) {
    auto at = static_cast<int32_t>(touchEvents_.size());
    for (auto i = static_cast<size_t>(mark); i < touchEvents_.size(); ++i) {
      if (touchEvents_[i]->IsPositive()) {
        at = static_cast<int32_t>(i) + 1;
        break;
      }
    }
    Ptr<TouchComponent> area = GetComponent(point->id, point->value);
    InsertAt(touchEvents_, at,
             Ref<TouchEvent>(CreateTouchEvent(
                 TouchEvent::TYPE_ON, area ? area : Ptr<TouchComponent>(point->component))));
  }
}

// Gives every event of the pass but the cancels the same newest position, so a down made up in
// DoEvent also carries it instead of the press point. A delta time of 0 yields speed 0 instead of
// a division by zero.
void SurfaceBase::StampPositions() {
  Ptr<MotionEventRecord> r = !last_->IsEmpty() ? last_ : last2_;
  if (r->IsEmpty()) return;
  const auto p = LocalOf(r);
  const float speedX = r->deltaTime > 0 ? r->deltaX / r->deltaTime : 0;
  const float speedY = r->deltaTime > 0 ? r->deltaY / r->deltaTime : 0;
  for (const Ref<TouchEvent>& e : touchEvents_) {
    if (e->type == TouchEvent::TYPE_CANCEL) continue;
    e->x = p[0];
    e->y = p[1];
    e->speedX = speedX;
    e->speedY = speedY;
  }
}

// Removes hooks whose screen is gone or finished, then picks the newest hook of the top screen;
// hooks of covered screens stay but are not called. The result points into touchEventHooks_ and
// holds only until that list changes.
const SurfaceBase::TouchEventHook* SurfaceBase::ChooseHook() {
  for (size_t i = touchEventHooks_.size(); i-- > 0;) {
    const Ptr<form::FormBase> form = touchEventHooks_[i].form_.Get();
    if (!form || form->GetProcessMode() == form::FormManagerBase::MODE_FINISH) {
      touchEventHooks_.erase(touchEventHooks_.begin() + static_cast<ptrdiff_t>(i));
    }
  }
  Ptr<form::FormManagerBase> forms = form::FormManagerBase::GetInstance();
  Ptr<form::FormBase> top = forms ? forms->GetTopForm() : nullptr;
  if (!top) return nullptr;
  for (size_t i = touchEventHooks_.size(); i-- > 0;) {
    if (touchEventHooks_[i].form_.Get() == top) return &touchEventHooks_[i];
  }
  return nullptr;
}

// Offers each event to the area's own handler, then the hook, then the surface. The first two can
// end its way: a handler always does, a hook by returning false.
void SurfaceBase::Deliver(const TouchEventHook* hook) {
  // The hook is copied: a receiver may register or remove hooks while it handles an event.
  TouchEventMethod method = hook ? hook->method_ : TouchEventMethod();
  while (!touchEvents_.empty()) {
    Ref<TouchEvent> e = touchEvents_.front();
    // The event leaves the list before it is handled, so a receiver that searches touchEvents_
    // finds only those still to come.
    touchEvents_.erase(touchEvents_.begin());
    Ptr<TouchComponent> c = e->component;
    if (c && c->Check(TouchOption::FLAG_CANCEL_TOUCH)) continue;
    if (c && c->option && c->option->onTouchEvent) {
      c->option->onTouchEvent(e);
      continue;
    }
    if (method && !method(e)) continue;
    // Holds back events from the surface until a down, leave or cancel arrives. That event passes
    // and lifts the block.
    if (touchCancelOnce) {
      if (e->type != TouchEvent::TYPE_DOWN && e->type != TouchEvent::TYPE_LEAVE &&
          e->type != TouchEvent::TYPE_CANCEL) {
        continue;
      }
      touchCancelOnce = false;
    }
    if (c && c->id == scrollBgComponent_) {
      OnScrollBg(e);
    } else {
      OnTouchEvent(e);
    }
  }
}

// A press on the scroll background jumps to that place and hands the touch to the bar.
void SurfaceBase::OnScrollBg(Ptr<TouchEvent> e) {
  if (e->type != TouchEvent::TYPE_DOWN) return;
  Ptr<TouchComponent> bg = e->component;
  if (!bg || !bg->option || bg->option->args.IsNull() || bg->option->args.Length() < 2) return;
  const int32_t step = bg->option->args[0];
  const bool horizontal = bg->option->args[1] != 0;
  Ptr<TouchComponent> bar = GetScrollBarComponent();
  if (!bar || !bar->option || bar->option->args.IsNull() || bar->option->args.Length() < 3) return;
  const int32_t max = bar->option->args[0];
  const int32_t visible = bar->option->args[1];
  const int32_t kind = bar->option->args[2];
  // With everything visible there is nothing to scroll; the check also keeps the upper limit of
  // the clamp below from going negative.
  if (max <= visible) return;
  const int32_t pos = horizontal ? e->x : e->y;
  const int32_t origin = horizontal ? bg->x : bg->y;
  const int32_t extent = horizontal ? bg->width : bg->height;
  // Centres the visible part on the press: 100 into an extent of 200 with max 50 and 10 visible
  // gives 25 - 5 = 20, within 0 to 40.
  int32_t d = (extent == 0 ? 0 : (pos - origin) * max / extent) - visible / 2;
  d = std::clamp(d, 0, max - visible);
  if (kind != -1) {
    const int32_t kindValue = kind & ~VALUE_INDEX_MASK;
    const int32_t cur = TouchValueOf(kindValue);
    // The selection moves only if it would fall outside the new page. With step 3, d = 20 and 10
    // visible, the page covers 60 to 89, so a selection of 7 becomes 60 + 7 % 3 = 61.
    if (cur < d * step || cur >= (d + visible) * step) {
      // The selection keeps its place within the step on the new page.
      const int32_t last = max * step - 1;
      const int32_t page = d * step < max * step ? d * step : last;
      StoreTouchValue(kindValue, std::min(page + (step == 0 ? 0 : cur % step), last));
    }
  }
  StoreTouchValue(bar->value & ~VALUE_INDEX_MASK, d);
  // The finger is still on the background, so the bar is pressed in its place by the next
  // ProcessTouchDown.
  TouchDown(bar->id);
}

}  // namespace selka::tessel::surface
