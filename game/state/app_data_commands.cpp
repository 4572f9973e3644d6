// The scroll bars of lists and the text command buttons of menus and dialogs.
//
// The sprite bar is a plain indicator. The two thin bars fade out after a touch and register a
// drag area on the game surface: the screen that drew them turns a drag along the track into a
// scroll value from the track's length and start and the thumb's length, which the area carries.

#include <algorithm>

#include "game/ext/game_surface.h"
#include "game/ext/lib.h"
#include "game/ids/sheet_ids.h"
#include "game/state/app_data.h"
#include "library/core/scope_guard.h"
#include "library/input/touch/touch_component.h"
#include "library/io/resource_manager.h"
#include "library/lang/language.h"
#include "library/media/seb.h"
#include "library/media/text/font.h"
#include "library/media/text/text_format.h"
#include "library/render/graphics/graphics.h"
#include "library/util/graph.h"

namespace marrowtide::main {

using ext::util::GameSurface;
using ext::util::Lib;
using selka::tessel::form::FormBase;
using selka::tessel::graph::Graph;
using selka::tessel::surface::TouchOption;
using selka::tessel::ui::Font;
using selka::tessel::ui::Graphics;
using selka::tessel::ui::ResourceManager;
using selka::tessel::ui::Seb;
using selka::tessel::ui::TextFormat;
using selka::tessel::util::Language;

namespace {

// The frames of the sprite bar: track top, bottom and body, then the thumb's, then the thumb's
// pressed.
constexpr int32_t SCROLL_TRACK_TOP = 0;
constexpr int32_t SCROLL_TRACK_BOTTOM = 1;
constexpr int32_t SCROLL_TRACK_BODY = 2;
// Each thumb set is three frames in the order top, bottom, body, so code adds 1 or 2 to the first:
// 3, 4, 5 at rest and 6, 7, 8 when touched.
constexpr int32_t SCROLL_THUMB = 3;
constexpr int32_t SCROLL_THUMB_TOUCHED = 6;
// The track's end pieces take 14 pixels at the bottom and 2 at the top.
constexpr int32_t TRACK_BOTTOM_HEIGHT = 14;
constexpr int32_t TRACK_TOP_HEIGHT = 2;
constexpr int32_t TRACK_ENDS = TRACK_TOP_HEIGHT + TRACK_BOTTOM_HEIGHT;
constexpr int32_t ARROW_RISE = 10;

// A thin bar shows at full strength while touched and fades to this over its fade draws.
constexpr int32_t FADE_DRAWS = 5;
constexpr int32_t ALPHA_FULL = 255;
constexpr int32_t ALPHA_FADED = 64;
constexpr int32_t EASING_EDGE = 100;
// While a drag that began on a bar goes on, its area covers the whole screen.
constexpr int32_t DRAG_ANYWHERE = -1000;
// Starting at -1000, this size makes the area run to 1000 on both axes.
constexpr int32_t DRAG_ANYWHERE_SIZE = 2000;
constexpr int32_t DRAG_SLACK = 5;

constexpr int32_t GREY = 0x808080;
constexpr int32_t THAI_RAISE = 2;
constexpr int32_t CURSOR_GAP_X = 7;
constexpr int32_t CURSOR_DROP_Y = 6;

const int32_t TRACK_LIGHT = Rgb(135, 99, 59);
const int32_t TRACK_DARK = Rgb(81, 68, 47);
const int32_t THUMB_EDGE = Rgb(122, 223, 75);
const int32_t THUMB_MID = Rgb(65, 199, 1);
const int32_t THUMB_SHINE = Rgb(98, 251, 1);
const int32_t THUMB_SHADE = Rgb(25, 106, 1);

// The mask drops the top byte, so 0xFF808080 and 0x808080 both count as grey.
bool IsGrey(int32_t color) { return (color & 0xFFFFFF) == GREY; }

// Tiles line 0 of a frame downward from py over `length` pixels at x, the last piece cut.
void TileDown(Ptr<Graphics> g, Ptr<ResourceManager> res, Ptr<Seb> seb, int32_t frame, int32_t x,
              int32_t py, int32_t length) {
  Array<int32_t> r = seb->GetSprites(frame)[0];
  const int32_t step = r[Seb::SP_H];
  // A step of zero would keep the loop below from ever advancing.
  if (step <= 0) return;
  Ptr<selka::tessel::ui::Image> image = res->GetImage(r[Seb::SP_TEX_ID]);
  for (int32_t done = 0; done < length; done += step) {
    // With length 50 and step 16 the pieces are 16, 16, 16 and 2. A zero or negative length draws
    // nothing.
    const int32_t piece = std::min(length - done, step);
    g->DrawImage(image, x + r[Seb::SP_TRANS_X], py + done + r[Seb::SP_TRANS_Y], r[Seb::SP_U],
                 r[Seb::SP_V], r[Seb::SP_W], piece);
  }
}

// The strength of a thin bar this draw; touching it restarts the fade.
int32_t FadeAlpha(int32_t& counter, bool isTouch) {
  // A touched draw passes step 0 to the easing; the draws after release pass 1, 2, 3, 4 and 5, and
  // it then stays at 5 because the counter stops at 0. The counter moves once per call, so each
  // bar needs its own and should be drawn once a frame.
  if (isTouch) counter = FADE_DRAWS;
  const int32_t alpha =
      Graph::Easing(ALPHA_FULL, ALPHA_FADED, FADE_DRAWS, FADE_DRAWS - counter, EASING_EDGE);
  counter = std::max(counter - 1, 0);
  return alpha;
}

// Registers a thin bar's drag area; `extend` is {track length, track start, thumb length}.
void AddScrollDrag(Ptr<Graphics> g, int32_t id, int32_t x, int32_t y, int32_t w, int32_t h,
                   int32_t scrollMax, const Array<int32_t>& extend) {
  Ptr<GameSurface> view = GameSurface::Get();
  Ref<TouchOption> opt;
  // Once the touch belongs to this bar, the finger may leave the thin track without losing the
  // drag. Both branches attach the same extend values, so the scroll is worked out alike in either
  // case.
  if (view->IsFirstTouched(id)) {
    opt = TouchOption::Drag(1.0f, 1.0f, TouchOption::FLAG_CANCEL_SCREEN_LIMIT);
    opt->ExtendValues(extend);
    view->AddTouchArea(g, id, DRAG_ANYWHERE, DRAG_ANYWHERE, DRAG_ANYWHERE_SIZE, DRAG_ANYWHERE_SIZE,
                       scrollMax, opt);
  } else {
    opt = TouchOption::Drag(1.0f, 1.0f);
    opt->ExtendValues(extend);
    view->AddTouchArea(g, id, x, y, w, h, scrollMax, opt);
  }
}

}  // namespace

bool AppData::isTH() const { return Language::GetLanguage() == Language::Languages::Thai; }

// ---- scroll bars ----

void AppData::DrawVerticalScroll(Ptr<Graphics> g, int32_t x, int32_t y, int32_t, int32_t h,
                                 int32_t value, int32_t maximum, int32_t largeChange, bool touch) {
  Ptr<Seb> seb = resCom_->seb[ResCom::RESCOM_SEB_SCROLL_UI];
  resCom_->DrawSeb(g, x, y, ResCom::RESCOM_SEB_SCROLL_UI, SCROLL_TRACK_TOP);
  resCom_->DrawSeb(g, x, y + h - TRACK_BOTTOM_HEIGHT, ResCom::RESCOM_SEB_SCROLL_UI,
                   SCROLL_TRACK_BOTTOM);
  // The room between the end pieces, in which the thumb travels: h 116 leaves 100. The unnamed
  // width parameter plays no part.
  const int32_t a = h - TRACK_ENDS;
  TileDown(g, resCom_, seb, SCROLL_TRACK_BODY, x, y + TRACK_TOP_HEIGHT, a);

  // Raising the maximum to at least largeChange - 1 keeps range from going negative; a list
  // shorter than one page gets a thumb that fills the track.
  const int32_t m = std::max(maximum, largeChange - 1);
  const int32_t total = m + 1;
  const int32_t range = total - largeChange;
  // With a 100, maximum 19 and largeChange 5, total is 20, range is 15 and the thumb is 25 long.
  // An empty list with no page gives total 0, which must not reach the division.
  const int32_t len = total == 0 ? a : std::min(a, largeChange * a / total);
  const int32_t l = std::max(len, 0);
  int32_t ty = y + TRACK_TOP_HEIGHT;
  // Here value runs from 0 to range, not to maximum. Continuing the example, value 15 moves the
  // thumb by 75 * 15 / 15 = 75, so it ends exactly at the track's end; larger values are held
  // there.
  if (range > 0 && m > 0) ty += (a - l) * std::min(range, value) / range;

  const int32_t thumb = touch ? SCROLL_THUMB_TOUCHED : SCROLL_THUMB;
  // The caps lie outside the body's length: the top one is drawn 2 pixels above ty, the bottom one
  // starts right after l. A track too short for its ends makes len negative, and l then keeps the
  // caps from crossing.
  resCom_->DrawSeb(g, x - 1, ty - TRACK_TOP_HEIGHT, ResCom::RESCOM_SEB_SCROLL_UI, thumb);
  resCom_->DrawSeb(g, x - 1, ty + l, ResCom::RESCOM_SEB_SCROLL_UI, thumb + 1);
  TileDown(g, resCom_, seb, thumb + 2, x - 1, ty, len);

  Ptr<Seb> arrow = resCom_->seb[ResCom::RESCOM_SEB_SCROLLBAR_ARROW];
  // The arrow's animation advances with each draw of this bar, so its speed follows how often the
  // bar is drawn.
  arrow->Frame();
  resCom_->DrawSeb(g, x - 2, y + h - ARROW_RISE, ResCom::RESCOM_SEB_SCROLLBAR_ARROW,
                   arrow->GetCurFrame());
}

void AppData::DrawHorizontallScroll(Ptr<Graphics> g, int32_t x, int32_t y, int32_t w, int32_t h,
                                    int32_t value, int32_t maximum, int32_t largeChange,
                                    bool isTouch, int32_t scrollMax) {
  Lib::SetAlpha(g, FadeAlpha(drawHorizontallScrollTmp_, isTouch));
  // The guard also covers the early return below; without it, later drawing would keep the bar's
  // alpha.
  ScopeGuard clearAlpha([&] { Lib::ClearAlpha(g); });
  g->SetColor(TRACK_LIGHT);
  g->FillRect(x, y + 1, w - 3, 1);
  g->SetColor(TRACK_DARK);
  g->FillRect(x, y + 2, w - 3, 1);
  g->FillRect(x, y, 1, 4);
  g->FillRect(x + w - 4, y, 1, 4);

  // At least 1, whatever the arguments, so the divisions below never divide by zero.
  const int32_t total = std::max(std::max(maximum, largeChange - 1), 0) + 1;
  // With w 200, maximum 99, largeChange 20 and value 40, total is 100, the thumb starts at x + 80
  // and is 40 wide.
  const int32_t tx = x + value * w / total;
  int32_t tw = largeChange * w / total;
  // A value beyond the last page shortens the thumb instead of pushing it out: value 90 starts at
  // x + 180 and leaves 20 of the 40 pixels.
  if (tx + tw > x + w) tw = x + w - tx;
  // Without a visible thumb no drag area is registered either, so the bar can't be dragged in that
  // draw.
  if (tw < 1) return;
  g->SetColor(THUMB_EDGE);
  g->FillRect(tx, y, tw, 2);
  g->SetColor(THUMB_MID);
  g->FillRect(tx + 1, y, tw - 2, 1);
  g->SetColor(THUMB_SHINE);
  g->FillRect(tx + 1, y + 1, tw - 2, 1);
  g->SetColor(THUMB_SHADE);
  g->FillRect(tx, y + 2, tw, 2);
  g->SetColor(THUMB_MID);
  g->FillRect(tx, y + 2, tw, 1);
  // The area is 5 pixels taller on both sides than the bar, to be easier to hit. The track start
  // in the extend values has the graphics origin added, while the area's own x does not.
  AddScrollDrag(g, GameSurface::ID_HSCROLLBAR, x, y - DRAG_SLACK, w, h + 2 * DRAG_SLACK, scrollMax,
                Array<int32_t>::Of({w, x + g->GetOriginX(), tw}));
}

void AppData::DrawSlipScroll(Ptr<Graphics> g, int32_t x, int32_t y, int32_t w, int32_t h,
                             int32_t value, int32_t maximum, int32_t largeChange, bool isTouch,
                             int32_t scrollMax) {
  // This bar has its own fade counter, so touching the horizontal one doesn't brighten it.
  Lib::SetAlpha(g, FadeAlpha(drawSlipScrollTmp_, isTouch));
  ScopeGuard clearAlpha([&] { Lib::ClearAlpha(g); });
  g->SetColor(TRACK_LIGHT);
  g->FillRect(x + 1, y, 1, h - 3);
  g->SetColor(TRACK_DARK);
  g->FillRect(x + 2, y, 1, h - 3);
  g->FillRect(x, y, 4, 1);
  g->FillRect(x, y + h - 4, 4, 1);

  const int32_t total = std::max(std::max(maximum, largeChange - 1), 0) + 1;
  // The thumb's track is 2 shorter than h, and the same length must go into the drag values below.
  // With h 102, maximum 49, largeChange 10 and value 20, the thumb starts at y + 40 and is 20
  // high.
  const int32_t a = h - 2;
  const int32_t ty = y + value * a / total;
  int32_t th = largeChange * a / total;
  if (ty + th > y + a) th = y + a - ty;
  if (th < 1) return;
  g->SetColor(THUMB_EDGE);
  g->FillRect(x, ty, 2, th);
  g->SetColor(THUMB_MID);
  g->FillRect(x, ty + 1, 1, th - 2);
  g->SetColor(THUMB_SHINE);
  g->FillRect(x + 1, ty + 1, 1, th - 2);
  g->SetColor(THUMB_SHADE);
  g->FillRect(x + 2, ty, 2, th);
  g->SetColor(THUMB_MID);
  g->FillRect(x + 2, ty, 1, th);
  AddScrollDrag(g, GameSurface::ID_SCROLL_SUB, x - DRAG_SLACK, y, w + 2 * DRAG_SLACK, h - 2,
                scrollMax, Array<int32_t>::Of({a, y + g->GetOriginY(), th}));
}

// ---- command buttons ----

Array<int32_t> AppData::DrawCommand(Ptr<Graphics> g, const String& str, int32_t x, int32_t y,
                                    int32_t anchor, bool active, int32_t margin, bool cursor,
                                    Ptr<FormBase> form, int32_t frame, int32_t selectTextColor) {
  // Of the DrawCommand overloads, this one alone raises the text in Thai.
  return DrawCommandText(g, str, x, y, anchor, active, margin, cursor, form, frame, selectTextColor,
                         isTH());
}

Array<int32_t> AppData::DrawCommand(Ptr<TextFormat> lf, Ptr<Graphics> g, const String& str,
                                    int32_t x, int32_t y, int32_t anchor, bool active,
                                    int32_t margin, bool cursor, Ptr<FormBase> form, int32_t frame,
                                    int32_t selectTextColor) {
  // Without a format, or in Japanese, the caller's position, anchor and font size are used
  // unchanged.
  if (!lf || Language::Japanese()) {
    return DrawCommandText(g, str, x, y, anchor, active, margin, cursor, form, frame,
                           selectTextColor, false);
  }
  Ref<Font> font = g->GetFont();
  const int32_t oldSize = font->GetSize();
  // A font_ of -1 means the format keeps the current size.
  const bool resize = lf->font_ != -1 && lf->font_ != oldSize;
  if (resize) {
    font->SetSize(lf->font_, true);
    g->SetFont(font);
  }
  // Runs after DrawCommandText has measured and drawn with the format's size, so the caller gets
  // its old size back.
  ScopeGuard restore([&] {
    if (!resize) return;
    font->SetSize(oldSize, true);
    g->SetFont(font);
  });
  return DrawCommandText(g, str, static_cast<int32_t>(lf->GetX(x)),
                         static_cast<int32_t>(lf->GetY(y)), lf->GetAnchor(anchor), active, margin,
                         cursor, form, frame, selectTextColor, false);
}

Array<int32_t> AppData::DrawCommandText(Ptr<Graphics> g, const String& str, int32_t x, int32_t y,
                                        int32_t anchor, bool active, int32_t margin, bool cursor,
                                        Ptr<FormBase> form, int32_t frame, int32_t selectTextColor,
                                        bool thaiShift) {
  Ref<Font> font = g->GetFont();
  const int32_t width = font->StringWidth(str);
  const int32_t height = font->GetHeight();
  auto [px, py] = Graphics::GetAnchorPosition(x, y, width, height, anchor);
  // Text 40 by 12 at (100, 50) with margin 3 gives {97, 49, 46, 14}. Array shares its storage when
  // assigned, so the area returned is overwritten by the next command drawn; read it before then.
  commandArea_[0] = px - margin;
  commandArea_[1] = py - 1;
  commandArea_[2] = width + 2 * margin;
  commandArea_[3] = height + 2;

  int32_t color = g->GetColor();
  const bool top = IsTopForm(form);
  if (active && top) {
    g->SetColor(COLOR_COMMAND_BG);
    g->FillRect(commandArea_[0], commandArea_[1], commandArea_[2], commandArea_[3]);
    // Grey text keeps its colour even when highlighted. The colour chosen here stays set on g
    // after the call.
    if (!IsGrey(color)) color = selectTextColor;
  }
  g->SetColor(color);
  // Raised only after the area was set and filled, so the background stays in place while text and
  // cursor move up.
  if (thaiShift) py -= THAI_RAISE;
  g->DrawString(str, px, py);
  if (cursor && top) {
    // At least 1, so the remainder below is defined; with 5 frames, frame 13 shows frame 3.
    const int32_t frames = std::max(resCom_->seb[ResCom::RESCOM_SEB_FINGER_L]->GetMaxFrame(), 1);
    resCom_->DrawSeb(g, px + width + margin + CURSOR_GAP_X, py + CURSOR_DROP_Y,
                     ResCom::RESCOM_SEB_FINGER_L, frame % frames);
  }
  return commandArea_;
}

Array<int32_t> AppData::DrawCommand(Ptr<Graphics> g, const String& str, int32_t x, int32_t y,
                                    int32_t w, int32_t anchor, bool active, bool, Ptr<FormBase>,
                                    int32_t) {
  const int32_t height = g->GetFont()->GetHeight();
  // The area spans the given width from x, y whatever the anchor, which only places the text
  // inside it. It uses the same shared array as the other overloads.
  commandArea_[0] = x;
  commandArea_[1] = y - 1;
  commandArea_[2] = w;
  commandArea_[3] = height + 2;
  // The highlight here depends on active alone; the form and cursor arguments are ignored.
  if (active) {
    const int32_t color = g->GetColor();
    g->SetColor(COLOR_COMMAND_BG);
    g->FillRect(commandArea_[0], commandArea_[1], commandArea_[2], commandArea_[3]);
    g->SetColor(IsGrey(color) ? color : COLOR_COMMAND_TEXT);
  }
  // DrawString gets the same anchor, so the point must be the matching one of the box: centred in
  // x 10, w 100 it is 60.
  int32_t tx = x;
  if (anchor & Graphics::ANCHOR_CENTER)
    tx = x + w / 2;
  else if (anchor & Graphics::ANCHOR_RIGHT)
    tx = x + w;
  int32_t ty = y;
  if (anchor & Graphics::ANCHOR_MIDDLE)
    ty = y + height / 2;
  else if (anchor & Graphics::ANCHOR_BOTTOM)
    ty = y + height;
  g->DrawString(str, tx, ty, anchor);
  return commandArea_;
}

}  // namespace marrowtide::main
