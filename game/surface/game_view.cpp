// The game surface's rules: where each kind of touch area lies and how far it reaches, how
// neighbouring areas share the ground between them, the rows and buttons that a scroll list adds
// at the end of the frame, and what a touch on each kind of area does to the keys and to the top
// screen's touch values. What the surface draws for its areas is in game_view_decorations.cpp.

#include "game/surface/game_view.h"

#include <algorithm>
#include <limits>

#include "game/state/sub_screen.h"
#include "game/state/touch_screen.h"
#include "game/surface/game_pad.h"
#include "game/surface/surface_manager.h"
#include "game/surface/touch_effect.h"
#include "library/app/form/form_manager_base.h"
#include "library/app/i_application.h"
#include "library/core/java/util/vector.h"
#include "library/core/numbers.h"
#include "library/core/scope_guard.h"
#include "library/input/canvas.h"
#include "library/input/touch/touch_component.h"
#include "library/io/jar_inflater.h"
#include "library/media/seb.h"
#include "library/media/text/font.h"
#include "library/render/graphics/graphics.h"
#include "library/render/image/image.h"
#include "library/util/log.h"

namespace marrowtide::surface {

using selka::tessel::form::FormBase;
using selka::tessel::form::FormManagerBase;
using selka::tessel::surface::TouchComponent;
using selka::tessel::surface::TouchEvent;
using selka::tessel::surface::TouchOption;
using selka::tessel::surface::TouchValueAccessor;
using selka::tessel::ui::Canvas;
using selka::tessel::ui::Graphics;

namespace {

using marrowtide::main::SubScreen;
using marrowtide::main::TouchScreen;

// A touch value is packed: the kind in the upper half, a 16-bit number in the lower.
constexpr int32_t LOW_MASK = 0xFFFF;
// The largest int: the frame counter starts again after it, and a drag reports it for "no
// position".
constexpr int32_t INT_MAX_VALUE = std::numeric_limits<int32_t>::max();
// How much further a scroll bar reaches up and down than it is drawn, and the list rows toward it.
constexpr int32_t SCROLL_BAR_SLACK = 20;
// How far past their right edge the rows of a list with a wide scroll bar take touches.
constexpr int32_t SCROLL_ROW_MARGIN = 120;
// Arrow pictures fly off at this many logical pixels a second.
constexpr float EFFECT_SPEED = 10;

// Null until GetInstance is first called; the static marker methods have to allow for that.
Ref<GameView> instance;

// Takes the lower half with its sign, so 0xFFFF reads as -1 and a packed value can carry negative
// numbers.
int32_t Low16(int32_t v) { return static_cast<int16_t>(v & LOW_MASK); }
// The kind stays in its upper bits, unshifted; stored values are keyed by it in that form.
int32_t Kind(int32_t v) { return v & GameView::VALUE_KIND_MASK; }
bool IsScrollBar(int32_t id) {
  return id == GameView::ID_VSCROLLBAR || id == GameView::ID_VSCROLLBAR2 ||
         id == GameView::ID_VSCROLLBAR3;
}
// Returns `missing` when there is no area, no option, no argument list or too short a list, so the
// handlers need no checks of their own.
int32_t Arg(Ptr<TouchComponent> c, int32_t index, int32_t missing) {
  if (!c || !c->option || c->option->args.IsNull() || c->option->args.Length() <= index) {
    return missing;
  }
  return c->option->args[index];
}
// Null when there is no form manager yet; Get and Set accept that.
Ptr<FormBase> TopForm() {
  const Ptr<FormManagerBase> manager = FormManagerBase::GetInstance();
  return manager ? manager->GetTopForm() : nullptr;
}
Ptr<Canvas> Keys() { return Canvas::GetInstance(); }
// The area's own key when its option names one, else `key`.
int32_t FirstKey(Ptr<TouchComponent> c, int32_t key) {
  if (!c || !c->option || c->option->keys.IsNull() || c->option->keys.Length() == 0) return key;
  return c->option->keys[0];
}

}  // namespace

// One row for each area id, in id order, so a new id needs its row at the same position. A row
// holds four margins, where a negative one pulls the edge inward, and two flags: whether the area
// is cut at the screen's edge and whether its kind collides with itself in SplitOverlaps.
const int32_t GameView::TOUCHPARAMS[ID_COUNT][6] = {
    {10, 10, 10, 10, 1, 1}, {120, 120, 120, 20, 1, 1}, {31, 31, 18, 18, 1, 1},
    {16, 16, 8, 8, 1, 1},   {0, 0, 0, 0, 0, 1},        {0, 0, 0, 0, 1, 1},
    {0, 0, 0, 0, 1, 1},     {0, 0, 0, 0, 1, 1},        {40, 40, 10, 10, 1, 1},
    {40, 40, 10, 10, 1, 1}, {240, 240, 10, 10, 1, 1},  {80, -10, 3, 3, 1, 1},
    {20, 40, 0, 0, 0, 1},   {0, 0, 0, 0, 0, 0},        {20, 40, 0, 0, 0, 1},
    {20, 40, 0, 0, 0, 1},   {0, 0, 0, 0, 0, 1},        {0, 0, 0, 0, 0, 1},
    {0, 0, 0, 0, 1, 1},     {0, 0, 0, 0, 0, 0},        {0, 0, 0, 0, 1, 1},
    {0, 0, 0, 0, 1, 1},     {0, 0, 0, 0, 1, 1},        {0, 0, 0, 0, 1, 1},
    {0, 0, 0, 0, 1, 1},     {0, 0, 0, 0, 1, 1},        {0, 0, 0, 0, 1, 1},
    {0, 0, 0, 0, 1, 1},     {0, 0, 0, 0, 1, 1},        {0, 0, 0, 0, 1, 0},
    {0, 0, 0, 0, 1, 0},     {10, 10, 10, 10, 1, 0},    {5, 5, 5, 5, 1, 0},
    {10, 10, 5, 5, 1, 1},   {0, 0, 0, 0, 1, 1},        {0, 0, 0, 0, 1, 1},
    {0, 20, 0, 0, 1, 1},    {0, 0, 20, 0, 1, 1},       {0, 0, 0, 0, 1, 1},
};

GameView::GameView()
    : font_(New<selka::tessel::ui::Font>()),
      delayPaintBuffer_(New<java::util::Vector<Array<int32_t>>>()) {
  scaleRatio_ = selka::tessel::ui::IApplication::GetScaleRatio(false);
}

void GameView::Load(Ptr<selka::tessel::util::JarInflater> jar) {
  for (int32_t i = 0; i < images_.Length(); ++i) {
    // The try block is inside the loop, so a picture that fails to load is logged and the others
    // still get their turn.
    try {
      const String name = String::FromUtf16(FILENAMES[i]);
      if (jar->Exist(name)) images_[i] = selka::tessel::ui::Image::Load(jar->GetData(name));
    } catch (const Exception& e) {
      selka::tessel::util::Log::Info(&e);
    }
  }
}

Ptr<GameView> GameView::GetInstance() {
  if (!instance) instance = New<GameView>();
  return instance;
}

int32_t GameView::GetGameWidth() {
  // The scale is a percentage: 480 surface pixels at 200 are 240 game units. The small addition
  // keeps a quotient that lands just under a whole number from losing a unit.
  return FloatToInt(static_cast<float>(width_) * 100 / scaleRatio_ + 0.01F);
}
int32_t GameView::GetGameHeight() {
  return FloatToInt(static_cast<float>(height_) * 100 / scaleRatio_ + 0.01F);
}

bool GameView::IsSideMode() {
  const Ptr<GamePad> pad = SurfaceManager::gpad_;
  return pad && pad->mode_ == GamePad::MODE_OVERLAP;
}

int32_t GameView::GetSideSoftWidth(bool force) {
  const Ptr<GamePad> pad = SurfaceManager::gpad_;
  // The column takes no width in the other modes unless `force` asks how wide it would be.
  if (!pad || (!force && pad->mode_ != GamePad::MODE_OVERLAP)) return 0;
  // As wide as the pad draws the column, narrowed with its side view on a narrow game.
  return FloatToInt(pad->GetScaleRatio() * static_cast<float>(pad->GetSideSize()) / scaleRatio_ +
                    0.01F);
}

// ---- touch values ----

int32_t GameView::Join(int32_t type, int32_t v) {
  // `type` may be a bare kind or an already packed value: one that fits in 16 bits is used as it
  // is, a larger one gives its upper half. So Join(3, 5) and Join(0x00030000, 5) both give
  // 0x00030005.
  int32_t k = type == static_cast<int16_t>(type) ? type : type >> 16;
  return (k << 16) | (v & LOW_MASK);
}

int32_t GameView::Get(int32_t type) { return Get(TopForm(), type); }
// Only the kind of `type` counts, so callers can pass a whole packed value. Without an accessor
// the answer is 0.
int32_t GameView::Get(Ptr<TouchValueAccessor> va, int32_t type) {
  return va ? va->GetTouchValue(Kind(type), 0) : 0;
}

void GameView::Set(Ptr<TouchValueAccessor> va, int32_t type, int32_t value, Ptr<TouchComponent> c) {
  if (!va) return;
  // A sub-screen's open menu keeps the same values as the screen.
  const Ptr<SubScreen> sub = SubScreen::Of(va);
  // Null when the accessor is not a sub-screen or has no open menu; then only the accessor itself
  // is written.
  const Ptr<TouchValueAccessor> menu = sub != nullptr ? sub->GetOpenMenu() : nullptr;
  const auto store = [&](int32_t kind, int32_t v) {
    va->SetTouchValue(kind, v);
    if (menu) menu->SetTouchValue(kind, v);
  };
  // A value without a kind is not stored, but the option's extra values below still are.
  if (Kind(type) != 0) store(Kind(type), value);
  if (c && c->option && !c->option->extendValues.IsNull()) {
    // Each extra value is packed with its own kind: 0x00030005 stores 5 under kind 0x00030000.
    for (int32_t e : c->option->extendValues) store(Kind(e), Low16(e));
  }
}
// A packed value names both the kind to write and the number to write there.
void GameView::Set(int32_t value, Ptr<TouchComponent> c) { Set(TopForm(), value, Low16(value), c); }
void GameView::Set(int32_t type, int32_t value, Ptr<TouchComponent> c) {
  Set(TopForm(), type, value, c);
}

bool GameView::CheckHitRect(int32_t x1, int32_t y1, int32_t w1, int32_t h1, int32_t x2, int32_t y2,
                            int32_t w2, int32_t h2) {
  // Rectangles that merely share an edge count as hitting: one from 0 to 10 hits one that starts
  // at 10.
  return x1 + w1 >= x2 && x2 + w2 >= x1 && y2 + h2 >= y1 && y1 + h1 >= y2;
}

// ---- the marker ----

void GameView::ClearMarker() {
  // Works on the existing view only, so clearing the marker never creates one.
  if (!instance) return;
  instance->markComponentKey_ = -1;
  instance->markComponentFrame_ = 0;
}
bool GameView::CheckMarker(int32_t id, int32_t value) {
  return CheckMarker(TouchComponent::GetKey(id, value));
}
// Without a view nothing is marked.
bool GameView::CheckMarker(int64_t key) { return instance && instance->markComponentKey_ == key; }

void GameView::RotateClear() { ClearMarker(); }
// A hardware key moves the cursor by other means, so a mark left by touch is dropped.
void GameView::OnKeyDown(int32_t) { ClearMarker(); }

// Returns true only when the mark moves to this area. False covers both an area already marked and
// one that takes no marks, so callers click on false: the first tap on a marked row returns true,
// the second false.
bool GameView::TakeMarker(Ptr<TouchComponent> c) {
  if (!c->Check(TouchOption::FLAG_MARKER) || markComponentKey_ == c->GetKey()) return false;
  markComponentKey_ = c->GetKey();
  return true;
}

// ---- registration ----

Ptr<TouchComponent> GameView::AddTouch(int32_t id, int32_t value) {
  // Covers the whole game surface. No graphics are passed, so nothing is drawn for it.
  const Ptr<GameView> view = GetInstance();
  return view->AddTouchArea(nullptr, id, 0, 0, view->GetGameWidth(), view->GetGameHeight(), value,
                            nullptr);
}

Ptr<TouchComponent> GameView::AddTouch(Ptr<Graphics> g, int32_t id, int32_t x, int32_t y, int32_t w,
                                       int32_t h, int32_t value, Ptr<TouchOption> opt) {
  return GetInstance()->AddTouchArea(g, id, x, y, w, h, value, opt);
}

Ptr<TouchComponent> GameView::AddTouch(Ptr<Graphics> g, int32_t id, int32_t x, int32_t y,
                                       Ptr<selka::tessel::ui::Seb> seb, int32_t frame,
                                       int32_t value, Ptr<TouchOption> opt) {
  // The box holds the frame's offset from (x, y), then its width and height.
  const auto box = seb->GetBoundingRect(frame);
  const Ptr<GameView> view = GetInstance();
  int32_t ax = x + box[0];
  int32_t ay = y + box[1];
  int32_t aw = box[2];
  int32_t ah = box[3];
  if (g) view->DrawArrowArea(g, id, frame, value, x, y, ax, ay, aw, ah);
  const Ptr<TouchComponent> area = view->AddTouchArea(g, id, ax, ay, aw, ah, value, opt);
  if (area) {
    const int32_t ox = g ? g->GetOriginX() : 0;
    const int32_t oy = g ? g->GetOriginY() : 0;
    // Replaces the paint position set by AddTouchArea, which is the box's corner, with the
    // picture's own origin and frame; the arrow effects draw from these. The graphics origin is
    // added here because AddTouchArea has put it back by now.
    area->SetPaint(x + ox, y + oy, frame);
  }
  return area;
}

namespace {

// While a screen draws under the top one, only a menu under a menu takes touches.
bool DrawingScreenTakesTouches() {
  const Ptr<FormManagerBase> manager = FormManagerBase::GetInstance();
  // With no manager, or without both forms to compare, touches are accepted.
  if (!manager) return true;
  const Ptr<FormBase> current = manager->GetCurrentForm();
  const Ptr<FormBase> top = manager->GetTopForm();
  if (!current || !top || current == top) return true;
  const auto isMenu = [](Ptr<FormBase> form) {
    const Ptr<SubScreen> sub = SubScreen::Of(form);
    return sub != nullptr && sub->IsMenu();
  };
  return isMenu(current) && isMenu(top);
}

}  // namespace

Ptr<TouchComponent> GameView::AddTouchArea(Ptr<Graphics> g, int32_t id, int32_t x, int32_t y,
                                           int32_t w, int32_t h, int32_t value,
                                           Ptr<TouchOption> opt) {
  // The flags are set before DrawAreaKind so that the drawing sees them too. An option passed in
  // by the caller is changed itself, not a copy.
  if (id == ID_DLGCMD) {
    if (!opt) opt = TouchOption::Create();
    opt->Flag(TouchOption::FLAG_SAME_ID | TouchOption::FLAG_TOUCH_LIGHT);
  }
  // Drawing comes before the refusals below: an area that takes no touches still gets its looks,
  // and the caller gets null.
  if (g) DrawAreaKind(g, id, x, y, w, h, value, opt);
  if (!DrawingScreenTakesTouches()) return nullptr;
  if (opt && opt->Check(TouchOption::FLAG_CANCEL_COMPONENT)) return nullptr;
  if (RejectValue(value)) return nullptr;

  const float ox = g ? g->GetOriginFX() : 0;
  const float oy = g ? g->GetOriginFY() : 0;
  // From here on coordinates are absolute, so the origin is zeroed and added to x and y by hand.
  // The guard puts it back on each of the returns that follow.
  if (g) g->SetOrigin(0, 0);
  ScopeGuard restoreOrigin([&] {
    if (g) g->SetOrigin(ox, oy);
  });
  x += FloatToInt(ox);
  y += FloatToInt(oy);
  if (g) DrawHighlights(g, id, x, y, w, h, value, opt, FloatToInt(ox), FloatToInt(oy));
  // Highlights are drawn even while registration is off; only the area itself is left out.
  if (!registTouch_) return nullptr;

  // The area reaches past what is drawn by its kind's margins, or by the option's own.
  const int32_t* row = TOUCHPARAMS[std::clamp(id, 0, ID_COUNT - 1)];
  // The option's margins replace the kind's as a set of four: left, right, top, bottom. A shorter
  // list is ignored. An area at 100 with width 50 and side margins of 10 reaches from 90 to 160.
  const bool hasMargin = opt && !opt->margin.IsNull() && opt->margin.Length() >= 4;
  int32_t l = x - (hasMargin ? opt->margin[0] : row[TPARAM_LEFT]);
  int32_t r = x + w + (hasMargin ? opt->margin[1] : row[TPARAM_RIGHT]);
  int32_t t = y - (hasMargin ? opt->margin[2] : row[TPARAM_TOP]);
  int32_t b = y + h + (hasMargin ? opt->margin[3] : row[TPARAM_BOTTOM]);
  // Runs after the margins and before the screen limit, so whatever it widens is still cut at the
  // edge.
  ShapeByKind(id, x, w, value, opt, l, t, r, b);
  if (row[TPARAM_SCREEN] == 1 && !(opt && opt->Check(TouchOption::FLAG_CANCEL_SCREEN_LIMIT))) {
    // The limit is worked out in the units being drawn in: a surface 480 wide drawn at 200 ends at
    // 240.
    const float scale = g ? g->GetScale() : scaleRatio_;
    l = std::max(l, 0);
    t = std::max(t, 0);
    r = std::min(r, FloatToInt(static_cast<float>(width_) * 100 / scale));
    b = std::min(b, FloatToInt(static_cast<float>(height_) * 100 / scale));
  }
  int32_t cw = r - l;
  int32_t ch = b - t;
  // Drawn at another scale than the surface's: the area grows or shrinks around the origin.
  if (g && g->GetScale() != scaleRatio_) {
    // Drawn at 50 on a surface at 100, the factor is 0.5: with the origin at 20, a left edge of 60
    // moves to 40 and a width of 40 becomes 20.
    const float m = g->GetScale() / scaleRatio_;
    l = FloatToInt(ox + (static_cast<float>(l) - ox) * m);
    t = FloatToInt(oy + (static_cast<float>(t) - oy) * m);
    cw = FloatToInt(static_cast<float>(cw) * m);
    ch = FloatToInt(static_cast<float>(ch) * m);
  }
  const Ptr<TouchComponent> area = AddTouchComponent(id, l, t, cw, ch, value, opt);
  if (!area) return nullptr;
  // The corner as drawn, before margins and shaping, so effects line up with the picture.
  area->SetPaint(x, y);
  // Compares the new area with those already registered, so each pair is settled when its later
  // member arrives.
  SplitOverlaps(area);
  return area;
}

void GameView::ShapeByKind(int32_t id, int32_t x, int32_t w, int32_t value, Ptr<TouchOption>& opt,
                           int32_t& l, int32_t& t, int32_t& r, int32_t& b) {
  // Drops the right margin while another form lies on top. Together with the next case, which
  // drops the sub-menu's left margin, this keeps the two menus from reaching into each other.
  if (id == ID_MAINMENU) {
    const Ptr<FormManagerBase> manager = FormManagerBase::GetInstance();
    if (manager && manager->GetCurrentForm() != manager->GetTopForm()) r = x + w;
  } else if (id == ID_SUBMENU) {
    if (GetComponentId(ID_MAINMENU)) l = x;
  } else if (id == ID_SLIST) {
    // The flag is the one left by the latest scroll bar, so a bar has to be registered before the
    // rows that it should widen.
    if (addScrollMargin_) r += SCROLL_ROW_MARGIN;
  } else if (IsScrollBar(id)) {
    addScrollMargin_ = opt && opt->Check(TouchOption::FLAG_SCROLL_BAR_ADD_MARGIN);
    // A held bar gets priority over its neighbours in place of extra reach. The option is passed
    // by reference, so one created here gets back to AddTouchArea.
    if (CheckFirstTouch(id, value)) {
      if (!opt) opt = TouchOption::Create();
      opt->Flag(TouchOption::FLAG_TOP_PRIORITY);
    } else {
      t -= SCROLL_BAR_SLACK;
      b += SCROLL_BAR_SLACK;
    }
  } else if (id == ID_TRACKBAR) {
    // A held slider follows the finger anywhere on the screen, not only over its knob.
    if (CheckFirstTouch(id, value)) {
      if (!opt) opt = TouchOption::Create();
      opt->Flag(TouchOption::FLAG_TOP_PRIORITY);
      l = 0;
      t = 0;
      r = GetGameWidth();
      b = GetGameHeight();
    }
  } else if (id == ID_VSCROLLBTN) {
    // A scroll button stops where a dialog's rows begin or end.
    for (const Ref<TouchComponent>& other : components_) {
      // Only rows registered before the button are seen here.
      if (other->id != ID_DLGCMD && other->id != ID_DLGSEL) continue;
      if (!CheckHitRect(l, t, r - l, b - t, other->x, other->y, other->width, other->height)) {
        continue;
      }
      // A low half of 1 is the button that moves the cursor on, so it ends where the row begins:
      // reaching from 100 to 200 over a row at 180, it is cut to end at 180. The other button
      // starts at the row's lower edge.
      if (Low16(value) == 1) {
        b = other->y;
      } else {
        t = other->y + other->height;
      }
    }
  }
}

// Two areas of the same priority whose kinds collide share the ground where they overlap: side by
// side they split it across, one above the other they split it down.
void GameView::SplitOverlaps(Ptr<TouchComponent> added) {
  // A mask of the kinds that an area collides with: its own kind if the table says so, plus those
  // that its option names. Bits are taken modulo 32, so ids 32 apart share one.
  const auto bits = [](Ptr<TouchComponent> c) {
    const int32_t own = TOUCHPARAMS[std::clamp(c->id, 0, ID_COUNT - 1)][TPARAM_COLLISION] == 1
                            ? 1 << (c->id % 32)
                            : 0;
    return own | (c->option ? c->option->collisionBits : 0);
  };
  const int32_t addedBits = bits(added);
  for (const Ref<TouchComponent>& entry : components_) {
    const Ptr<TouchComponent> other = entry;
    if (other == added) continue;
    // It is enough that one of the two names the other's kind.
    const bool collide =
        ((addedBits >> (other->id % 32)) & 1) != 0 || ((bits(other) >> (added->id % 32)) & 1) != 0;
    if (!collide || other->GetPriority() != added->GetPriority()) continue;
    if (!CheckHitRect(added->x, added->y, added->width, added->height, other->x, other->y,
                      other->width, other->height)) {
      continue;
    }
    const Ptr<TouchComponent> left = added->x <= other->x ? added : other;
    const Ptr<TouchComponent> right = left == added ? other : added;
    // The width of the shared ground. Left 0 to 60 and right 40 to 100 share 20: the left area
    // ends at 50 and the right one starts there.
    const int32_t dx = left->x + left->width - right->x;
    const Ptr<TouchComponent> upper = added->y <= other->y ? added : other;
    const Ptr<TouchComponent> lower = upper == added ? other : added;
    const int32_t dy = upper->y + upper->height - lower->y;
    // Areas of the same top and height are split across. Otherwise the smaller overlap decides,
    // but areas of the same x and width are split down, as are ties.
    const bool sideBySide = (added->y == other->y && added->height == other->height) ||
                            ((added->x != other->x || added->width != other->width) && dx < dy);
    if (sideBySide) {
      left->width -= dx / 2;
      // The right area gives up the remainder, so an odd overlap of 21 is shared as 10 and 11 and
      // leaves no gap.
      right->x += dx - dx / 2;
      right->width -= dx - dx / 2;
    } else {
      upper->height -= dy / 2;
      lower->y += dy - dy / 2;
      lower->height -= dy - dy / 2;
    }
  }
}

// A scroll list's first and last rows reach ten pixels further out, and when the rows at either
// end are touched a scroll button over the rest of that side moves the cursor on.
void GameView::EndTouchRegist(Ptr<Graphics> g) {
  Ptr<TouchComponent> topRow, bottomRow, scrollBar;
  bool marker = false;
  for (const Ref<TouchComponent>& c : components_) {
    if (c->id == ID_SLIST) {
      // First and last go by the row number in the value, not by order of registration.
      if (!topRow || Low16(c->value) < Low16(topRow->value)) topRow = c;
      if (!bottomRow || Low16(c->value) > Low16(bottomRow->value)) bottomRow = c;
    } else if (c->id == ID_VSCROLLBAR || c->id == ID_VSCROLLBAR3) {
      scrollBar = c;
    }
    if (c->Check(TouchOption::FLAG_MARKER)) marker = true;
  }
  if (topRow) {
    // Both edges are read before the rows grow, because the loops below move them.
    const int32_t topY = topRow->y;
    const int32_t bottomY = bottomRow->y + bottomRow->height;
    std::vector<Ref<TouchComponent>> topLine, bottomLine;
    // The outermost left and right of the two end lines; a line may hold several rows side by
    // side.
    int32_t spanL = INT_MAX_VALUE, spanR = -INT_MAX_VALUE;
    for (const Ref<TouchComponent>& c : components_) {
      if (c->id != ID_SLIST) continue;
      const bool onTop = c->y == topY;
      const bool onBottom = c->y + c->height == bottomY;
      if (onTop) topLine.push_back(c);
      if (onBottom) bottomLine.push_back(c);
      if (onTop || onBottom) {
        spanL = std::min(spanL, c->x);
        spanR = std::max(spanR, c->x + c->width);
      }
    }
    // When the whole list is one line, its rows are in both lists and grow at both ends, by 20 in
    // all.
    for (const Ref<TouchComponent>& c : topLine) {
      c->y -= 10;
      c->height += 10;
    }
    for (const Ref<TouchComponent>& c : bottomLine) c->height += 10;
    if (scrollBar && scrollBar->option) {
      const auto touched = [&](const std::vector<Ref<TouchComponent>>& line, int32_t buttonValue) {
        // The button counts as touched too, so it is registered again once the finger has slid
        // from the row onto it.
        if (CheckTouch(ID_VSCROLLBTN, buttonValue)) return true;
        for (const Ref<TouchComponent>& c : line) {
          if (CheckTouch(c->id, c->value)) return true;
        }
        return false;
      };
      // The lower button takes the bar's value plus one. OnTouchVScrollButton reads a low half of
      // 1 as moving on, so the bar's own low half has to be 0.
      const int32_t sv = scrollBar->value;
      if (touched(topLine, sv)) {
        // The rows have grown by now, so this button ends at the widened row's top. It gets the
        // bar's arguments, from which its handler reads the counts and the cursor kind.
        AddTouchComponent(ID_VSCROLLBTN, spanL, 0, spanR - spanL, topRow->y, sv,
                          TouchOption::Create(scrollBar->option->args));
      }
      if (touched(bottomLine, sv + 1)) {
        AddTouchComponent(ID_VSCROLLBTN, spanL, bottomRow->y + bottomRow->height, spanR - spanL,
                          240, sv + 1, TouchOption::Create(scrollBar->option->args));
      }
    }
  }
  // The list fits its window, with 5 rows where 8 can show for instance, so the bar has nothing to
  // scroll: it yields priority and moves aside while the rows widen by the same amount. A bar
  // without arguments compares 0 with 0 and is treated the same way.
  if (scrollBar && scrollBar->option && Arg(scrollBar, 1, 0) >= Arg(scrollBar, 0, 0)) {
    scrollBar->option->Flag(TouchOption::FLAG_MIN_PRIORITY);
    scrollBar->x += SCROLL_BAR_SLACK;
    for (const Ref<TouchComponent>& c : components_) {
      if (c->id == ID_SLIST) c->width += SCROLL_BAR_SLACK;
    }
  }
  // Covers the whole game, so OnTouchUnMarker also hears of touches that miss the marked area.
  if (marker) {
    AddTouchComponent(ID_UNMARKER, 0, 0, GetGameWidth(), GetGameHeight(), 0,
                      TouchOption::Create(TouchOption::FLAG_THROUGH));
  }
  if (g) {
    DrawDelayPaint(g);
  } else {
    // Without graphics the delayed pictures cannot be drawn; left in the buffer, they would turn
    // up in a later frame.
    delayPaintBuffer_->RemoveAllElements();
  }
  loopFrame_ = loopFrame_ == INT_MAX_VALUE ? 0 : loopFrame_ + 1;
  // Comes last, when the split, widened and added areas are all in place.
  SurfaceBase::EndTouchRegist(g);
}

// ---- dispatch ----

void GameView::Press(Ptr<TouchComponent> c, int32_t key) {
  // Press and Release choose the key by the same rule, so the key that goes down is the one that
  // comes up.
  Keys()->KeyDown(FirstKey(c, key), true);
}
void GameView::Release(Ptr<TouchComponent> c, int32_t key) { Keys()->KeyUp(FirstKey(c, key)); }
void GameView::Click(Ptr<TouchComponent> c, int32_t key) { Keys()->KeyClick(FirstKey(c, key)); }

void GameView::OnTouchEvent(Ptr<TouchEvent> e) {
  const Ptr<FormBase> top = TopForm();
  const Ptr<TouchScreen> screen = TouchScreen::Of(top);
  // The top screen sees the event first and can end it here by returning false; that includes
  // events that belong to no area.
  if (screen != nullptr && !screen->OnTouchEvent(e)) return;
  const Ptr<TouchComponent> c = e->component;
  if (!c) return;
  const int32_t type = e->type;
  const int32_t v = c->value;
  switch (c->id) {
    case ID_TITLEMENU:
      OnTouchTitleMenu(type, v, e);
      break;
    case ID_DLGPAGE:
    case ID_ARROW:
      OnTouchDlgPage(type, v, e);
      break;
    case ID_DLGCMD:
      OnTouchDlgCmd(type, v, e);
      break;
    case ID_SUBMENU:
      OnTouchSubMenu(type, v, e);
      break;
    case ID_DLGSEL:
      OnTouchDlgSel(type, v, e);
      break;
    case ID_LIST:
      OnTouchList(type, v, e);
      break;
    case ID_SLIST:
      OnTouchScrollList(type, v, e);
      break;
    case ID_DRUG_SEL:
      OnTouchDrugSel(type, v, e);
      break;
    case ID_MAINMENU:
      OnTouchMainMenu(type, v, e);
      break;
    case ID_KEYCLICK:
    case ID_PLUS:
    case ID_MINUS:
      OnTouchKeyClick(type, v, e);
      break;
    case ID_KEYPRESS:
      OnTouchKeyPress(type, v, e);
      break;
    case ID_KEYDOWN:
      OnTouchKeyDown(type, v, e);
      break;
    case ID_KEYUP:
      OnTouchKeyUp(type, v, e);
      break;
    case ID_ARROWPRESS:
    case ID_ARROWPRESS_L:
    case ID_ARROWPRESS_R:
      OnTouchArrowPress(type, v, e);
      break;
    case ID_ARROW_UD:
    case ID_ARROW_UD_PRESS:
      OnTouchUpDownArrow(type, v, e);
      break;
    case ID_VSCROLLBAR:
    case ID_VSCROLLBAR2:
    case ID_VSCROLLBAR3:
      OnTouchVScrollBar(type, v, e);
      break;
    case ID_VSCROLLBTN:
      OnTouchVScrollButton(type, v, c);
      break;
    case ID_UNMARKER:
      OnTouchUnMarker(type);
      break;
    case ID_TRACKBAR:
      OnTouchTrackBar(type, v, e);
      break;
    case ID_OVER:
      OnTouchOver(type, v, e);
      break;
    case ID_ENTER:
      OnTouchEnter(type, v, e);
      break;
    case ID_EXT_BUTTON:
      OnTouchExtButton(type, v, e);
      break;
    case ID_DRUG_CLICK:
      OnTouchDrugClick(type, v, e);
      break;
    case ID_UP:
      OnTouchUp(type, v, e);
      break;
    case ID_DRUG_SEL2:
      OnTouchDrugSel2(type, v, e);
      break;
    default:
      break;
  }
}

// ---- the handlers by area kind ----

void GameView::OnTouchTitleMenu(int32_t type, int32_t v, Ptr<TouchEvent> e) {
  if (type == TouchEvent::TYPE_UP) Click(e->component, 1 << KEYID_SELECT);
  // Here the area's value is the bare item number, stored whole under a fixed kind, not a packed
  // value.
  if (type == TouchEvent::TYPE_ENTER) Set(VALUE_SELMENU, v, e->component);
}

// A page arrow flies off the way it points as it is pressed.
void GameView::OnTouchDlgPage(int32_t type, int32_t v, Ptr<TouchEvent> e) {
  Ptr<TouchComponent> c = e->component;
  if (type == TouchEvent::TYPE_DOWN) {
    // The value is a key number; the mask keeps the shift within 0 to 31.
    Press(c, 1 << (v & 31));
    StartArrowEffect(c, v == KEYID_LEFT ? -EFFECT_SPEED : EFFECT_SPEED);
  }
  // Cancel has to release as well, or the key would stay down when the touch is taken away.
  if (type == TouchEvent::TYPE_LOST || type == TouchEvent::TYPE_CANCEL) Release(c, 1 << (v & 31));
}

// Dialog commands and menu items store their value on entry and click the select key on release.
void GameView::OnTouchDlgCmd(int32_t type, int32_t v, Ptr<TouchEvent> e) {
  // The value is stored again on release, before the click, so that the select key acts on the
  // item under the finger.
  if (type == TouchEvent::TYPE_UP || type == TouchEvent::TYPE_ENTER) Set(v, e->component);
  if (type == TouchEvent::TYPE_UP) Click(e->component, 1 << KEYID_SELECT);
}

void GameView::OnTouchSubMenu(int32_t type, int32_t v, Ptr<TouchEvent> e) {
  OnTouchDlgCmd(type, v, e);
}

// Rows store their value on entry; on release a marker-enabled row is marked first and clicks
// the select key only when it is tapped again.
void GameView::OnTouchDlgSel(int32_t type, int32_t v, Ptr<TouchEvent> e) {
  Ptr<TouchComponent> c = e->component;
  if (type == TouchEvent::TYPE_UP || type == TouchEvent::TYPE_ENTER) Set(v, c);
  // TakeMarker is false for rows without markers, so those click on their first release.
  if (type == TouchEvent::TYPE_UP && !TakeMarker(c)) Click(c, 1 << KEYID_SELECT);
}

void GameView::OnTouchList(int32_t type, int32_t v, Ptr<TouchEvent> e) {
  OnTouchDlgSel(type, v, e);
}

void GameView::OnTouchScrollList(int32_t type, int32_t v, Ptr<TouchEvent> e) {
  OnTouchDlgSel(type, v, e);
}

void GameView::OnTouchDrugSel(int32_t type, int32_t v, Ptr<TouchEvent> e) {
  OnTouchDlgSel(type, v, e);
}

void GameView::OnTouchKeyClick(int32_t type, int32_t v, Ptr<TouchEvent> e) {
  // Passes the area's own id, since plus and minus areas come through here as well.
  OnTouchKey(e->component->id, type, v, e->component);
}

void GameView::OnTouchKeyPress(int32_t type, int32_t v, Ptr<TouchEvent> e) {
  OnTouchKey(ID_KEYPRESS, type, v, e->component);
}

void GameView::OnTouchKeyDown(int32_t type, int32_t v, Ptr<TouchEvent> e) {
  OnTouchKey(ID_KEYDOWN, type, v, e->component);
}

void GameView::OnTouchKeyUp(int32_t type, int32_t v, Ptr<TouchEvent> e) {
  OnTouchKey(ID_KEYUP, type, v, e->component);
}

// A held arrow acts as its key; a tap sends its picture off the way it points.
void GameView::OnTouchArrowPress(int32_t type, int32_t v, Ptr<TouchEvent> e) {
  Ptr<TouchComponent> c = e->component;
  OnTouchKey(c->id, type, v, c);
  if (type != TouchEvent::TYPE_CLICK) return;
  // An area without a value stands for the select key, as in OnTouchKey, and its picture then
  // flies to the right unless the area is the left-hand kind.
  const int32_t key = v == 0 ? KEYID_SELECT : v;
  const bool left = key == KEYID_LEFT || c->id == ID_ARROWPRESS_L;
  StartArrowEffect(c, left ? -EFFECT_SPEED : EFFECT_SPEED);
}

// Up and down arrows: a click, or a held press; their picture flies up or down afterwards.
void GameView::OnTouchUpDownArrow(int32_t type, int32_t v, Ptr<TouchEvent> e) {
  Ptr<TouchComponent> c = e->component;
  bool effect = false;
  // This kind clicks on its own, without OnTouchKey, and so ignores any key that the option names.
  if (c->id == ID_ARROW_UD) {
    if (type != TouchEvent::TYPE_CLICK) return;
    Keys()->KeyClick(1 << (v & 31));
    effect = true;
  } else {
    OnTouchKey(ID_ARROW_UD_PRESS, type, v, c);
    effect = type == TouchEvent::TYPE_LOST || type == TouchEvent::TYPE_CANCEL;
  }
  // Without a paint position there is no place to start the picture from.
  if (!effect || c->paintX == TouchComponent::PAINT_UNSET) return;
  const int32_t key = c->id == ID_ARROW_UD_PRESS && v == 0 ? KEYID_SELECT : v;
  // Frame 2 is the upward picture. The picture is chosen by frame but the direction by key, and
  // any key other than up flies down.
  Ptr<TouchEffect> flash = AddEffect(TouchEffect::ID_BUTTON, c->paintX, c->paintY,
                                     c->paintFrame == 2 ? TEX_UP_ARW_L : TEX_DOWN_ARW_L, c);
  if (flash) flash->vy_ = key == KEYID_UP ? -EFFECT_SPEED : EFFECT_SPEED;
}

// The arrow's pressed picture at the area's paint position, moving across.
void GameView::StartArrowEffect(Ptr<TouchComponent> c, float vx) {
  if (c->paintX == TouchComponent::PAINT_UNSET) return;
  // Frames 0 and 3 show the left arrow. The direction comes from the caller, so it does not depend
  // on the frame.
  const bool left = c->paintFrame == 0 || c->paintFrame == 3;
  Ptr<TouchEffect> flash = AddEffect(TouchEffect::ID_BUTTON, c->paintX, c->paintY,
                                     left ? TEX_LEFT_ARW_L : TEX_RIGHT_ARW_L, c);
  if (flash) flash->vx_ = vx;
}

void GameView::OnTouchTrackBar(int32_t type, int32_t v, Ptr<TouchEvent> e) {
  // In a cell drag the offset is the new position itself; the area's value supplies only the kind
  // to store it under.
  if (type == TouchEvent::TYPE_CELL_DRAG) Set(v, e->dx, e->component);
}

void GameView::OnTouchOver(int32_t type, int32_t v, Ptr<TouchEvent> e) {
  if (type == TouchEvent::TYPE_ON) Set(v, e->component);
}

void GameView::OnTouchEnter(int32_t type, int32_t v, Ptr<TouchEvent> e) {
  if (type == TouchEvent::TYPE_UP || type == TouchEvent::TYPE_ENTER) Set(v, e->component);
}

void GameView::OnTouchExtButton(int32_t type, int32_t v, Ptr<TouchEvent> /*e*/) {
  if (type != TouchEvent::TYPE_CLICK) return;
  // The state is recorded before the key click, so a screen that reacts to the key can already
  // find it with IsClickExtButton.
  ClickExtButtonState(v);
  Keys()->KeyClick(1 << (v & 31));
}

void GameView::OnTouchDrugClick(int32_t type, int32_t v, Ptr<TouchEvent> e) {
  Ptr<TouchComponent> c = e->component;
  // Stored at once on touch, so the cursor moves before the click decides between marking and
  // selecting.
  if (type == TouchEvent::TYPE_DOWN) Set(v, c);
  if (type == TouchEvent::TYPE_CLICK) {
    Set(v, c);
    if (!TakeMarker(c)) Keys()->KeyClick(1 << KEYID_SELECT);
  }
}

// A marker-enabled button is marked by its first release and clicks key 1 by its second.
void GameView::OnTouchUp(int32_t type, int32_t v, Ptr<TouchEvent> e) {
  Ptr<TouchComponent> c = e->component;
  if (type != TouchEvent::TYPE_UP) return;
  Set(v, c);
  // The flag is tested first because TakeMarker also returns false for areas without markers, and
  // those are not meant to click here.
  if (c->Check(TouchOption::FLAG_MARKER) && !TakeMarker(c)) Keys()->KeyClick(1 << KEYID_1);
}

void GameView::OnTouchDrugSel2(int32_t type, int32_t v, Ptr<TouchEvent> e) {
  Ptr<TouchComponent> c = e->component;
  if (type == TouchEvent::TYPE_ON) Set(v, c);
  if (type == TouchEvent::TYPE_CLICK && !TakeMarker(c)) Keys()->KeyClick(1 << KEYID_SELECT);
}

void GameView::OnTouchKey(int32_t id, int32_t type, int32_t v, Ptr<TouchComponent> c) {
  if (v == 0) v = KEYID_SELECT;
  // A value with a kind is something to store, not a key number, so such an area writes it instead
  // of pressing that key.
  const bool kind = Kind(v) != 0;
  const int32_t key = 1 << (v & 31);
  const bool lost = type == TouchEvent::TYPE_LOST || type == TouchEvent::TYPE_CANCEL;
  const bool sided = id == ID_ARROWPRESS_L || id == ID_ARROWPRESS_R;
  const int32_t sideKey = id == ID_ARROWPRESS_L ? 1 << KEYID_LEFT : 1 << KEYID_RIGHT;
  // The area's id decides which event makes it act: click areas on the click, the key-up area on
  // release, the rest on touch.
  int32_t trigger = TouchEvent::TYPE_DOWN;
  if (id == ID_KEYCLICK || id == ID_PLUS || id == ID_MINUS) trigger = TouchEvent::TYPE_CLICK;
  if (id == ID_KEYUP) trigger = TouchEvent::TYPE_UP;
  if (type == trigger) {
    if (kind) {
      Set(v, c);
      // A sided arrow that stores a value also holds its left or right key, which is released
      // below when the touch ends.
      if (sided) Press(c, sideKey);
    } else if (trigger == TouchEvent::TYPE_CLICK) {
      Click(c, key);
    } else if (id == ID_ARROW_UD_PRESS) {
      // This kind bypasses the option's key, both here and when it releases.
      Keys()->KeyDown(key, true);
    } else {
      Press(c, key);
    }
  }
  // Kinds that hold a key for as long as the touch lasts. ID_KEYDOWN is not among them: it presses
  // here and this method does not release it.
  const bool releases =
      id == ID_KEYPRESS || id == ID_ARROW_UD_PRESS || id == ID_ARROWPRESS || sided;
  if (lost && releases) {
    if (!kind) {
      if (id == ID_ARROW_UD_PRESS) {
        Keys()->KeyUp(key);
      } else {
        Release(c, key);
      }
    } else if (sided) {
      Release(c, sideKey);
    }
  }
}

void GameView::OnTouchMainMenu(int32_t type, int32_t v, Ptr<TouchEvent> e) {
  if (type != TouchEvent::TYPE_UP && type != TouchEvent::TYPE_ENTER) return;
  const Ptr<TouchComponent> c = e->component;
  // With no sub-menu on screen the item behaves like any menu item.
  if (!GetComponentId(ID_SUBMENU)) {
    Set(v, c);
    if (type == TouchEvent::TYPE_UP) Keys()->KeyClick(1 << KEYID_SELECT);
    return;
  }
  // With a sub-menu open, another main-menu item closes it and moves the main menu there.
  const Ptr<FormManagerBase> manager = FormManagerBase::GetInstance();
  if (!manager) return;
  Ptr<FormBase> mainMenu;
  for (int32_t i = 0; i < manager->GetFormsNum() && !mainMenu; ++i) {
    const Ptr<FormBase> form = manager->GetForm(i);
    const Ptr<SubScreen> sub = SubScreen::Of(form);
    if (sub != nullptr && sub->IsMainMenu()) mainMenu = form;
  }
  // The item already chosen leaves the sub-menu open. Otherwise the value goes to the main menu
  // found above, not to whichever form is on top.
  if (!mainMenu || Get(mainMenu, v) == Low16(v)) return;
  manager->Pop();
  Set(mainMenu, v, Low16(v), c);
}

// A scroll bar's arguments are the row count, the rows shown and the touch-value kind of the
// cursor that moves with the list (-1 for none).
void GameView::OnTouchVScrollBar(int32_t type, int32_t v, Ptr<TouchEvent> e) {
  const Ptr<TouchComponent> c = e->component;
  const int32_t count = Arg(c, 0, 0);
  const int32_t visible = Arg(c, 1, 0);
  const int32_t cursorKind = Arg(c, 2, -1);
  const int32_t old = Get(v);
  int32_t target;
  // A grid drag reports a step from the present position, a cell drag the position itself.
  if (type == TouchEvent::TYPE_GRID_DRAG) {
    target = old + e->dy;
  } else if (type == TouchEvent::TYPE_CELL_DRAG) {
    target = e->dy;
  } else {
    return;
  }
  if (target == INT_MAX_VALUE) return;
  // The lower bound is applied last, so a list shorter than its window stays at 0: with 5 rows and
  // 8 shown the upper limit is -3, which then becomes 0.
  const int32_t pos = std::max(std::min(target, count - visible), 0);
  if (pos == old) return;
  Set(v, pos, c);
  if (cursorKind == -1) return;
  int32_t cursor = Get(cursorKind);
  if (c->id == ID_VSCROLLBAR2) {
    // Behind this bar each scrolled row moves the cursor by two: scrolling from 3 to 5 takes it
    // from 4 to 8. Only the lower end is limited here.
    cursor = std::max(cursor + 2 * (pos - old), 0);
  } else {
    // The cursor moves with the list and so keeps its place in the window: scrolling from 3 to 5
    // takes it from 4 to 6. The inner maximum keeps the range valid for an empty list.
    cursor = std::clamp(cursor + (pos - old), 0, std::max(count - 1, 0));
  }
  Set(cursorKind, cursor, c);
}

void GameView::OnTouchVScrollButton(int32_t type, int32_t v, Ptr<TouchComponent> c) {
  const int32_t cursorKind = Arg(c, 2, -1);
  // Each such event moves the cursor one row, so resting a finger on the button keeps the list
  // going.
  if (type != TouchEvent::TYPE_ON || cursorKind == -1) return;
  const int32_t count = Arg(c, 0, 0);
  const int32_t visible = Arg(c, 1, 0);
  int32_t cursor = Get(cursorKind);
  if (Low16(v) == 1) {
    if (cursor < count - 1) ++cursor;
  } else if (cursor > 0) {
    --cursor;
  }
  Set(cursorKind, cursor, c);
  // The window follows the cursor just far enough to show it: with 5 rows visible from 0, cursor 5
  // moves the window to 1. It is then drawn back while it reaches past the last row, but not below
  // 0.
  int32_t pos = Get(v);
  if (cursor >= pos + visible) pos = cursor - visible + 1;
  if (cursor < pos) pos = cursor;
  while (pos > 0 && pos + visible > count) --pos;
  Set(v, pos, c);
}

void GameView::OnTouchUnMarker(int32_t type) {
  // Whether one of the scroll bars got this kind of event. A touch or release there keeps the
  // mark, so the list can be scrolled without losing it.
  const auto barGot = [&](int32_t t) {
    return GetTouchEventId(ID_VSCROLLBAR, t) || GetTouchEventId(ID_VSCROLLBAR2, t) ||
           GetTouchEventId(ID_VSCROLLBAR3, t);
  };
  if (type == TouchEvent::TYPE_DOWN) {
    markComponentFrame_ = 0;
    if (barGot(type)) return;
    // The mark survives only if the marked area got the same event.
    if (markComponentKey_ == -1 || !GetTouchEventKey(markComponentKey_, type)) ClearMarker();
  } else if (type == TouchEvent::TYPE_UP) {
    if (markComponentKey_ == -1 || barGot(type)) return;
    if (!GetTouchEventKey(markComponentKey_, type)) ClearMarker();
  } else if (type == TouchEvent::TYPE_DRAG) {
    // A drag has no exception for the scroll bars: the marked area has to be part of it.
    if (markComponentKey_ == -1) return;
    if (!GetTouchEventKey(markComponentKey_, type)) ClearMarker();
  }
}

// ---- extra buttons ----

void GameView::ClickExtButtonState(int32_t keyID) {
  // An existing entry is reused, so the list keeps one entry for each key however often it is
  // clicked.
  for (auto& [id, clicked] : extButtonState_) {
    if (id == keyID) {
      clicked = true;
      return;
    }
  }
  extButtonState_.emplace_back(keyID, true);
}

bool GameView::IsClickExtButton(int32_t keyID) {
  for (auto& [id, clicked] : extButtonState_) {
    // Reading the state clears it, so each click is reported once; clicks that come before the
    // reading count as one.
    if (id == keyID) return std::exchange(clicked, false);
  }
  return false;
}

// ---- drawing ----

// The screens draw in the surface's rectangle, at its scale and with its font; whatever they
// do, the graphics are put back before the debug overlays.
void GameView::Draw(Ptr<Graphics> g) {
  const Ptr<FormManagerBase> manager = FormManagerBase::GetInstance();
  g->SetRenderRect(x_, y_, width_, height_);
  g->Scale(scaleRatio_);
  g->PushFont(font_);
  {
    // The guard also runs when a screen's drawing throws, so the font, scale and rectangle do not
    // leak into what is drawn next. Scale 100 is one to one.
    ScopeGuard restore([&] {
      g->PopFont();
      g->Scale(100);
      g->ClearRenderRect();
    });
    if (manager) manager->Draw(g);
  }
  if (manager && manager->IsPause()) return;
  DrawDebugOverlays(g);
}

}  // namespace marrowtide::surface
