#include "library/input/touch/touch_component.h"

#include <utility>

#include "library/input/touch/surface_base.h"
#include "library/render/ui_component.h"

namespace selka::tessel::surface {

namespace {

constexpr int32_t PRIORITY_NORMAL = 1;
constexpr int32_t PRIORITY_MIN = 0;
constexpr int32_t PRIORITY_MAX = 2;
constexpr int32_t PRIORITY_TOP = 3;

Array<int32_t> CloneOrNull(const Array<int32_t>& a) { return a.IsNull() ? a : a.Clone(); }

}  // namespace

// ---- TouchOption ----

TouchOption::TouchOption() = default;

TouchOption::TouchOption(Ptr<TouchOption> copy)
    : flag(copy->flag),
      denyFlag(copy->denyFlag),
      dragGridW(copy->dragGridW),
      dragGridH(copy->dragGridH),
      dragTop(copy->dragTop),
      dragBottom(copy->dragBottom),
      dragLeft(copy->dragLeft),
      dragRight(copy->dragRight),
      dragCell(CloneOrNull(copy->dragCell)),
      args(CloneOrNull(copy->args)),
      margin(CloneOrNull(copy->margin)),
      collisionBits(copy->collisionBits),
      extendValues(CloneOrNull(copy->extendValues)),
      keys(CloneOrNull(copy->keys)),
      button(copy->button),
      Lock(true),
      onTouchEvent(copy->onTouchEvent) {}

void TouchOption::Init() {
  flag = 0;
  denyFlag = 0;
  dragGridW = 0;
  dragGridH = 0;
  dragTop = dragBottom = dragLeft = dragRight = UNSET;
  dragCell = nullptr;
  args = nullptr;
  margin = nullptr;
  collisionBits = 0;
  extendValues = nullptr;
  keys = nullptr;
  button = nullptr;
  hasCount = 0;
  onTouchEvent = nullptr;
}

Ptr<TouchOption> TouchOption::Create() {
  for (const Ref<TouchOption>& option : buffer) {
    if (option->Lock) continue;
    option->Init();
    option->Lock = true;
    return option;
  }
  Ref<TouchOption> option = New<TouchOption>();
  option->Lock = true;
  buffer.push_back(option);
  return option;
}

Ptr<TouchOption> TouchOption::Create(Array<int32_t> values) { return Create()->Arg(values); }
Ptr<TouchOption> TouchOption::Create(Array<int32_t> values, int32_t bits) {
  return Create()->Arg(values)->Flag(bits);
}
Ptr<TouchOption> TouchOption::Create(int32_t bits) { return Create()->Flag(bits); }
Ptr<TouchOption> TouchOption::Drag(float gridX, float gridY) { return Drag(gridX, gridY, 0); }
Ptr<TouchOption> TouchOption::Drag(float gridX, float gridY, int32_t bits) {
  Ptr<TouchOption> option = Create();
  option->dragGridW = gridX;
  option->dragGridH = gridY;
  option->flag = bits;
  return option;
}
Ptr<TouchOption> TouchOption::Drag(int32_t x, int32_t y, int32_t w, int32_t h, int32_t xcells,
                                   int32_t ycells) {
  return Drag(x, y, w, h, xcells, ycells, 0);
}
Ptr<TouchOption> TouchOption::Drag(int32_t x, int32_t y, int32_t w, int32_t h, int32_t xcells,
                                   int32_t ycells, int32_t bits) {
  Ptr<TouchOption> option = Create();
  option->dragCell = Array<int32_t>::Of({x, y, w, h, xcells, ycells});
  option->flag = bits;
  return option;
}

void TouchOption::ReleaseBuffer() {
  for (const Ref<TouchOption>& option : buffer) {
    if (option->hasCount < 1) option->Lock = false;
  }
}

Ptr<TouchOption> TouchOption::Arg(Array<int32_t> values) {
  args = std::move(values);
  return this;
}
Ptr<TouchOption> TouchOption::Flag(int32_t bits) {
  flag = bits;
  return this;
}
Ptr<TouchOption> TouchOption::DenyFlag(int32_t bits) {
  denyFlag = bits;
  return this;
}
Ptr<TouchOption> TouchOption::Margin(int32_t left, int32_t right, int32_t top, int32_t bottom) {
  margin = Array<int32_t>::Of({left, right, top, bottom});
  return this;
}
Ptr<TouchOption> TouchOption::Collision(int32_t bits) {
  collisionBits |= bits;
  return this;
}
Ptr<TouchOption> TouchOption::ExtendValues(Array<int32_t> values) {
  extendValues = std::move(values);
  return this;
}
Ptr<TouchOption> TouchOption::ExtendValues(int32_t value) {
  return ExtendValues(Array<int32_t>::Of({value}));
}
Ptr<TouchOption> TouchOption::Keys(Array<int32_t> values) {
  keys = std::move(values);
  return this;
}
Ptr<TouchOption> TouchOption::Keys(int32_t key) {
  keysBuf_[0] = key;
  keys = keysBuf_;
  return this;
}
Ptr<TouchOption> TouchOption::OnTouchEvent(OnTouchEventMethod method) {
  onTouchEvent = std::move(method);
  return this;
}
Ptr<TouchOption> TouchOption::Button(int32_t btn, int32_t bx, int32_t by, int32_t anchor,
                                     int32_t scale) {
  constexpr int32_t NO_BUTTON = -1;
  button = btn == NO_BUTTON ? Array<int32_t>() : Array<int32_t>::Of({btn, bx, by, anchor, scale});
  return this;
}

void TouchOption::Dispose() {
  onTouchEvent = nullptr;
  args = nullptr;
  margin = nullptr;
  dragCell = nullptr;
  button = nullptr;
  dragTop = dragBottom = dragLeft = dragRight = UNSET;
}

// ---- TouchComponent ----

TouchComponent::TouchComponent(Ptr<TouchComponent> copy)
    : surface_(copy->surface_),
      id(copy->id),
      x(copy->x),
      y(copy->y),
      width(copy->width),
      height(copy->height),
      value(copy->value),
      option(copy->option ? New<TouchOption>(copy->option) : nullptr),
      paintX(copy->paintX),
      paintY(copy->paintY),
      paintFrame(copy->paintFrame),
      isLock(true),
      hasCount(0),
      component(copy->component) {}

// The priority flags are read as set: denied bits leave the priority alone.
int32_t TouchComponent::GetPriority() const {
  const int32_t flag = option ? option->flag : 0;
  if ((flag & TouchOption::FLAG_TOP_PRIORITY) != 0) return PRIORITY_TOP;
  if ((flag & TouchOption::FLAG_MAX_PRIORITY) != 0) return PRIORITY_MAX;
  if ((flag & TouchOption::FLAG_MIN_PRIORITY) != 0) return PRIORITY_MIN;
  return hasCount >= 1 ? PRIORITY_HELD_BY_IMAGE : PRIORITY_NORMAL;
}

void TouchComponent::Init() {
  surface_ = nullptr;
  id = -1;
  x = y = width = height = value = 0;
  option = nullptr;
  paintX = paintY = PAINT_UNSET;
  paintFrame = 0;
  isLock = false;
  hasCount = 0;
  component = nullptr;
}

// ---- TouchEvent ----

void TouchEvent::Init() {
  type = 0;
  x = y = dx = dy = 0;
  speedX = speedY = 0;
  pinch = 0;
  for (Array<Array<int32_t>>* pairs : {&pinchPointBegin_, &pinchPointNow_}) {
    if (pairs->IsNull()) continue;
    for (const Array<int32_t>& point : *pairs) point[0] = point[1] = 0;
  }
  component = nullptr;
}

bool TouchEvent::IsPositive(int32_t type) {
  switch (type) {
    case TYPE_DOWN:
    case TYPE_ENTER:
    case TYPE_MOVE:
    case TYPE_DRAG:
    case TYPE_GRID_DRAG:
    case TYPE_CELL_DRAG:
      return true;
    default:
      return false;
  }
}

int32_t TouchEvent::GetHashCode() const { return Object::GetHashCode(); }

String TouchEvent::ToString() const {
  static const char16_t* const NAMES[] = {u"TYPE_DOWN",      u"TYPE_UP",    u"TYPE_ENTER",
                                          u"TYPE_LEAVE",     u"TYPE_MOVE",  u"TYPE_CLICK",
                                          u"TYPE_LOST",      u"TYPE_DRAG",  u"TYPE_GRID_DRAG",
                                          u"TYPE_CELL_DRAG", u"TYPE_CANCEL"};
  constexpr int32_t NAMED = 11;
  String name;
  if (type >= 0 && type < NAMED) {
    name = String::FromUtf16(NAMES[type]);
  } else if (type == TYPE_ON) {
    name = u"TYPE_ON";
  } else {
    name = String(u"NONE[") + String::FromInt(type) + u"]";
  }
  String text = String(u"TouchEvent:") + name;
  if (!component) return text + u":component=";
  return text + u" (" + String::FromInt(component->id) + u"," + String::FromInt(component->value) +
         u")";
}

String TouchValue::ToString() const { return String::FromInt(Value); }

}  // namespace selka::tessel::surface
