// The framed windows, title bars, message boxes and rounded panels that every screen draws.
//
// Windows are centred on a view and shifted by the caller's offsets; the title bar sits across
// the window's top edge. Several helpers answer through arrays owned by the game object, which
// the next call of the same helper overwrites.

#include <algorithm>

#include "game/ext/game_surface.h"
#include "game/ext/lib.h"
#include "game/ids/sheet_ids.h"
#include "game/state/app_data.h"
#include "library/io/resource_manager.h"
#include "library/lang/language.h"
#include "library/media/seb.h"
#include "library/media/text/text_layout.h"
#include "library/platform/selka_plugin.h"
#include "library/render/graphics/graphics.h"
#include "library/render/image/image.h"
#include "library/util/config.h"

namespace marrowtide::main {

using ext::util::GameSurface;
using ext::util::Lib;
using selka::common::cfg::Config;
using selka::tessel::ui::Graphics;
using selka::tessel::ui::ResourceManager;
using selka::tessel::ui::Seb;
using selka::tessel::ui::TextLayout;
using selka::tessel::util::Language;

namespace {

// The corner frames of a box, in the order they are drawn.
constexpr int32_t CORNER_TOP_LEFT = 0;
constexpr int32_t CORNER_TOP_RIGHT = 1;
constexpr int32_t CORNER_BOTTOM_LEFT = 2;
constexpr int32_t CORNER_BOTTOM_RIGHT = 3;

// The title bar: inset from the window's sides, its height and how far it rises above the top.
constexpr int32_t BAR_INSET = 8;
// DrawSubBox draws nothing below twice the height of a corner piece, so this must stay at least
// that large or the title bars disappear.
constexpr int32_t BAR_HEIGHT = 26;
constexpr int32_t BAR_RISE = 8;
// The two rises differ by 6, and so do the two title rises below. A change to one pair needs the
// same change in the other, or the title moves within its bar.
constexpr int32_t BAR_RISE_UP = 14;
constexpr int32_t BASE_BAR_RISE = 14;
// Where the title sits relative to the window's top, and the margin of a fitted title.
constexpr int32_t TITLE_RISE = 1;
constexpr int32_t TITLE_RISE_UP = 7;
// This one is counted from the bar's top, not the window's. It gives the same place as the two
// rises above: 8 - 1 and 14 - 7 are both 7.
constexpr int32_t BASE_TITLE_DROP = 7;
// The margin is taken from both sides, so a window 200 wide leaves 152 for the title.
constexpr int32_t TITLE_FIT_MARGIN = 24;
constexpr int32_t TITLE_FIT_HEIGHT = 12;
constexpr int32_t ANCHOR_CENTER_MIDDLE = Graphics::ANCHOR_CENTER | Graphics::ANCHOR_MIDDLE;
// The vertical gradient of the title bar advances in bands of this many pixels.
constexpr int32_t BAR_GRADIENT_STEP = 2;

const int32_t WINDOW_OUTER = Rgb(35, 96, 101);
const int32_t WINDOW_INNER = Rgb(115, 217, 230);
const int32_t BAR_EDGE = Rgb(179, 201, 251);
const int32_t BAR_INNER = Rgb(52, 110, 244);
const int32_t BAR_TOP = Rgb(92, 161, 230);
const int32_t BAR_BOTTOM = Rgb(12, 78, 230);
const int32_t TITLE_COLOR = Rgb(255, 255, 255);
const int32_t BOX_OUTER = Rgb(191, 172, 147);
const int32_t BOX_INNER = Rgb(241, 232, 216);
const int32_t BOX_FILL = Rgb(246, 247, 243);

// The first sprite of frame 0 of a sheet: its image, cell and size.
Array<int32_t> FirstSprite(Ptr<ResourceManager> res, int32_t seb) {
  return res->seb[seb]->GetSprites(0)[0];
}

// Draws the four corner pieces of a box from one sheet.
void DrawCorners(Ptr<Graphics> g, Ptr<ResourceManager> res, int32_t seb, int32_t x, int32_t y,
                 int32_t w, int32_t h, int32_t cw, int32_t ch) {
  // The right and lower pieces are set back by the piece's own size so that they end on the box's
  // last pixel: with x = 10, w = 100 and cw = 6 the right pieces start at 104 and cover 104 to
  // 109. All four frames are placed with the one size given.
  res->DrawSeb(g, x, y, seb, CORNER_TOP_LEFT);
  res->DrawSeb(g, x + w - cw, y, seb, CORNER_TOP_RIGHT);
  res->DrawSeb(g, x, y + h - ch, seb, CORNER_BOTTOM_LEFT);
  res->DrawSeb(g, x + w - cw, y + h - ch, seb, CORNER_BOTTOM_RIGHT);
}

// The two-line frame of a window.
void DrawWindowFrame(Ptr<Graphics> g, int32_t left, int32_t top, int32_t width, int32_t height) {
  g->SetColor(WINDOW_OUTER);
  // The outline runs from left to left + width - 1, hence the size one smaller than the window.
  g->DrawRect(left, top, width - 1, height - 1);
  g->SetColor(WINDOW_INNER);
  // The second line lies one pixel further in. Together the two lines take 2 pixels on each side,
  // which is why the background starts at +2 and its clip is 4 smaller than the window.
  g->DrawRect(left + 1, top + 1, width - 3, height - 3);
}

// The background tile repeated across the window from its top; the caller clips it. A window
// narrower than the tile still gets one clipped copy.
void TileWindowBack(Ptr<Graphics> g, Ptr<ResourceManager> res, int32_t left, int32_t top,
                    int32_t width) {
  Array<int32_t> r = FirstSprite(res, ResWindow::RESWINDOW_SEB_WNDBACK);
  Ptr<selka::tessel::ui::Image> image = res->GetImage(r[Seb::SP_TEX_ID]);
  // Without an image the window keeps its frame and simply has no background.
  if (!image) return;
  const int32_t iw = image->GetWidth();
  // The extra copy covers the remainder: width 300 and a tile of 64 give 296 / 64 + 1 = 5 copies,
  // 320 pixels for an inside of 296. A tile of width 0 takes the other branch, which avoids a
  // division by zero.
  const int32_t copies = iw == 0 ? 1 : (width - 4) / iw + 1;
  // Only the horizontal position changes, so the tile forms a single row.
  for (int32_t k = 0; k < copies; ++k) g->DrawImage(image, left + k * iw, top + 2);
}

// The frame and clipped background of a window whose top-left corner is (left, top).
void DrawFramedBack(Ptr<Graphics> g, Ptr<ResourceManager> res, int32_t left, int32_t top,
                    int32_t width, int32_t height) {
  DrawWindowFrame(g, left, top, width, height);
  // The copies of the tile may run past the right side, and this clip keeps them off the frame.
  // PopClip takes it away again, so the two calls must stay paired on every path between them.
  g->ClipRect(left + 2, top + 2, width - 4, height - 4, true);
  TileWindowBack(g, res, left, top, width);
  g->PopClip();
}

// The size of a corner piece of a sheet.
std::array<int32_t, 2> CornerSize(Ptr<ResourceManager> res, int32_t seb) {
  // Frame 0, the top left piece, is measured and its size then serves for all four corners.
  Array<int32_t> r = FirstSprite(res, seb);
  return {r[Seb::SP_W], r[Seb::SP_H]};
}

void LogTooSmall(const String& text) {
  // With PRINT off a box that is too small is left out without any message.
  if (Config::PRINT) Lib::Log(text);
}

}  // namespace

// ---- windows with a title bar ----

Array<int32_t> AppData::GetWindowOrigin(int32_t width, int32_t height, int32_t top) {
  Ptr<GameSurface> view = GameSurface::Get();
  // A view 480 wide and a window of 300 give x = 90. A window larger than the view gets a negative
  // position and overhangs on both sides.
  getWindowOrigin_tmp[0] = (view->GetGameWidth() - width) / 2;
  // The offset shifts the window down from the centred position; there is no such shift for x.
  getWindowOrigin_tmp[1] = top + (view->GetGameHeight() - height) / 2;
  return getWindowOrigin_tmp;
}

Array<int32_t> AppData::DrawWindow(Ptr<Graphics> g, int32_t width, int32_t height, int32_t addX,
                                   int32_t addY, const String& title, bool origin) {
  return DrawWindow(g, width, height, addX, addY, title, origin, false, false);
}

// The last flag here is passed on as the ninth argument, not as titleBarUp. A raised title bar
// needs the overload with nine arguments.
Array<int32_t> AppData::DrawWindow(Ptr<Graphics> g, int32_t width, int32_t height, int32_t addX,
                                   int32_t addY, const String& title, bool origin, bool front) {
  return DrawWindow(g, width, height, addX, addY, title, origin, false, front);
}

Array<int32_t> AppData::DrawWindow(Ptr<Graphics> g, int32_t width, int32_t height, int32_t addX,
                                   int32_t addY, const String& title, bool origin, bool titleBarUp,
                                   bool) {
  // An empty window reports a bar of three zeros, and since the method returns before SetOrigin,
  // the canvas origin stays where it was even when the caller asked to move it.
  windowBarPos_[0] = windowBarPos_[1] = windowBarPos_[2] = 0;
  if (width < 1 || height < 1) return windowBarPos_;
  Ptr<GameSurface> view = GameSurface::Get();
  // The same centring as GetWindowOrigin, here with an offset on both axes.
  const int32_t left = addX + (view->GetGameWidth() - width) / 2;
  const int32_t top = addY + (view->GetGameHeight() - height) / 2;
  DrawFramedBack(g, resWindow_, left, top, width, height);

  // With the window's top at 100 the bar starts at 92, or at 86 when raised.
  const int32_t barY = top - (titleBarUp ? BAR_RISE_UP : BAR_RISE);
  DrawSubBox(g, left + BAR_INSET, barY, width - 2 * BAR_INSET, BAR_HEIGHT);
  // The answer is the bar's left, top and width relative to the window's corner, so it can be used
  // directly once the origin has moved there. A window 200 wide with a normal bar gives 8, -8 and
  // 184.
  windowBarPos_[0] = BAR_INSET;
  windowBarPos_[1] = barY - top;
  windowBarPos_[2] = width - 2 * BAR_INSET;

  // The frame and the bar have left their own colours on the canvas, so the title's colour has to
  // be set after them. The fitted title below is given its colour as an argument.
  g->SetColor(TITLE_COLOR);
  const int32_t ty = top - (titleBarUp ? TITLE_RISE_UP : TITLE_RISE);
  // A Japanese title is drawn centred at its natural size. Other languages pass through TextLayout
  // with a box of fixed height inside the margins, since their titles vary more in length.
  if (Language::Japanese()) {
    g->DrawString(title, left + width / 2, ty, Graphics::ANCHOR_CENTER);
  } else {
    TextLayout::Draw(g, title, left + TITLE_FIT_MARGIN, ty, width - 2 * TITLE_FIT_MARGIN,
                     TITLE_FIT_HEIGHT, COLOR_FONT_WHITE, 0, ANCHOR_CENTER_MIDDLE, false);
  }
  // This has to come last, as everything above is placed in view coordinates. The moved origin
  // stays in force after the return, so the caller must put it back.
  if (origin) g->SetOrigin(left, top);
  return windowBarPos_;
}

Array<int32_t> AppData::DrawWindowBase(Ptr<Graphics> g, int32_t width, int32_t height, int32_t top,
                                       const String& title, bool origin) {
  // This short form has no horizontal offset and passes 0 for the bar, which selects the default
  // rise.
  Ptr<GameSurface> view = GameSurface::Get();
  return DrawWindowBase(g, width, height, 0, top, title, 0, false, view->GetGameWidth(),
                        view->GetGameHeight(), origin);
}

Array<int32_t> AppData::DrawWindowBase(Ptr<Graphics> g, int32_t width, int32_t height, int32_t addX,
                                       int32_t addY, const String& title, int32_t titleBarOffY,
                                       bool front) {
  Ptr<GameSurface> view = GameSurface::Get();
  // The final true means that this overload moves the origin to the window's corner, unlike the
  // one above, where the caller chooses.
  return DrawWindowBase(g, width, height, addX, addY, title, titleBarOffY, front,
                        view->GetGameWidth(), view->GetGameHeight(), true);
}

Array<int32_t> AppData::DrawWindowBase(Ptr<Graphics> g, int32_t width, int32_t height, int32_t addX,
                                       int32_t addY, const String& title, int32_t titleBarOffY,
                                       bool, int32_t viewW, int32_t viewH, bool origin) {
  windowBarPos_[0] = windowBarPos_[1] = windowBarPos_[2] = 0;
  if (width < 1 || height < 1) return windowBarPos_;
  // The view's size comes from the caller here, so a window can be centred in an area other than
  // the game view.
  const int32_t left = addX + (viewW - width) / 2;
  const int32_t top = addY + (viewH - height) / 2;
  DrawFramedBack(g, resWindow_, left, top, width, height);

  // Zero stands for the default rise of 14, so it cannot ask for a bar level with the window's
  // top. A negative value puts the bar below the top.
  const int32_t off = titleBarOffY == 0 ? BASE_BAR_RISE : titleBarOffY;
  DrawSubBox(g, left + BAR_INSET, top - off, width - 2 * BAR_INSET, BAR_HEIGHT);
  windowBarPos_[0] = BAR_INSET;
  windowBarPos_[1] = -off;
  windowBarPos_[2] = width - 2 * BAR_INSET;
  // A null or empty title leaves a blank bar. The null test comes first so that IsEmpty is not
  // asked of a null text.
  if (!title.IsNull() && !title.IsEmpty()) {
    g->SetColor(TITLE_COLOR);
    g->DrawString(title, left + width / 2, top - off + BASE_TITLE_DROP, Graphics::ANCHOR_CENTER);
  }
  if (origin) g->SetOrigin(left, top);
  return windowBarPos_;
}

void AppData::DrawWindowBack(Ptr<Graphics> g, int32_t x, int32_t y, int32_t width, int32_t height) {
  // The position is used as given, with no centring, and neither a bar nor a title is drawn.
  DrawWindowFrame(g, x, y, width, height);
  // The clip is set and cleared here, not pushed and popped as in DrawFramedBack, so a caller that
  // works under its own clip should not count on it afterwards.
  g->SetClip(x + 2, y + 2, width - 4, height - 4);
  TileWindowBack(g, resWindow_, x, y, width);
  g->ClearClip();
}

// The small window has no look in this game: no screen shows one.
void AppData::DrawMiniWindow(Ptr<Graphics>, int32_t, int32_t, int32_t, int32_t) {}

// ---- boxes ----

void AppData::DrawSubBox(Ptr<Graphics> g, int32_t x, int32_t y, int32_t w, int32_t h) {
  const auto [cw, ch] = CornerSize(resWindow_, ResWindow::RESWINDOW_SEB_BOX_CORNER);
  // Smaller than this the corner pieces would overlap, so nothing at all is drawn. With pieces of
  // 6 by 6 the smallest box is 12 by 12.
  if (w < 2 * cw || h < 2 * ch) {
    LogTooSmall(u"drawSubBox() サイズが小さすぎます");
    return;
  }
  g->SetColor(BAR_EDGE);
  // The four edge strips stop 2 pixels short of each end, which leaves the corner pixels to the
  // corner pieces.
  g->FillRect(x, y + 2, 1, h - 4);
  g->FillRect(x + w - 1, y + 2, 1, h - 4);
  g->FillRect(x + 2, y, w - 4, 1);
  g->FillRect(x + 2, y + h - 1, w - 4, 1);
  g->SetColor(BAR_INNER);
  g->DrawRect(x + 1, y + 1, w - 3, h - 3);
  // A weak device gets one flat fill in the lower colour of the gradient instead of the many
  // bands.
  if (selka::tessel::native::SelkaPlugin::IsWeakDrawDevice()) {
    g->SetColor(BAR_BOTTOM);
    g->FillRect(x + 2, y + 2, w - 4, h - 4);
  } else {
    Lib::FillGradationRectV(g, x + 2, y + 2, w - 4, h - 4, BAR_TOP, BAR_BOTTOM, BAR_GRADIENT_STEP);
  }
  // The corners come last because they must cover the square ends of the inner line and the fill.
  DrawCorners(g, resWindow_, ResWindow::RESWINDOW_SEB_BOX_CORNER, x, y, w, h, cw, ch);
}

void AppData::DrawBoxOrignal(Ptr<Graphics> g, int32_t x1, int32_t y1, int32_t x2, int32_t y2,
                             bool) {
  DrawBoxOrignal(g, x1, y1, x2, y2);
}

void AppData::DrawBoxOrignal(Ptr<Graphics> g, int32_t x1, int32_t y1, int32_t x2, int32_t y2) {
  // The second point lies just outside the box: x1 = 10 and x2 = 110 give w = 100, with 109 as the
  // last column.
  const int32_t w = x2 - x1;
  const int32_t h = y2 - y1;
  const auto [cw, ch] = CornerSize(resWindow_, ResWindow::RESWINDOW_SEB_WNDCORNER);
  if (w < 2 * cw || h < 2 * ch) {
    LogTooSmall(u"drawBoxOrignal() サイズが小さすぎます");
    return;
  }
  g->SetColor(BOX_OUTER);
  g->DrawRect(x1, y1, w - 1, h - 1);
  g->SetColor(BOX_INNER);
  g->DrawRect(x1 + 1, y1 + 1, w - 3, h - 3);
  g->SetColor(BOX_FILL);
  g->FillRect(x1 + 2, y1 + 2, w - 4, h - 4);
  DrawBoxCorner(g, x1, y1, w, h);
}

// No size is checked here. DrawBoxOrignal has done so before it calls; other callers must keep the
// box at least two pieces wide and high, or the pieces overlap.
void AppData::DrawBoxCorner(Ptr<Graphics> g, int32_t x, int32_t y, int32_t w, int32_t h) {
  const auto [cw, ch] = CornerSize(resWindow_, ResWindow::RESWINDOW_SEB_WNDCORNER);
  DrawCorners(g, resWindow_, ResWindow::RESWINDOW_SEB_WNDCORNER, x, y, w, h, cw, ch);
}

// ---- rounded and bevelled boxes ----

void AppData::DrawArcRect(Ptr<Graphics> g, int32_t x, int32_t y, int32_t w, int32_t h, int32_t r) {
  // The outline reaches x + w and y + h, one pixel more than a fill of the same size. The radius
  // should be at most half the shorter side, or the straight lines run backwards.
  g->DrawLine(x, y + r, x, y + h - r, 1);
  g->DrawLine(x + w, y + r, x + w, y + h - r, 1);
  g->DrawLine(x + r, y, x + w - r, y, 1);
  g->DrawLine(x + r, y + h, x + w - r, y + h, 1);
  const int32_t d = 2 * r;
  // Angles start at three o'clock and run counterclockwise, so 90 to 180 is the top left quarter.
  // Each arc lies in a square of side 2r: with x = 0, w = 100 and r = 8 the right arcs span 84 to
  // 100.
  g->DrawArc(x, y, d, d, 90, 90, 1);
  g->DrawArc(x, y + h - d, d, d, 180, 90, 1);
  g->DrawArc(x + w - d, y, d, d, 0, 90, 1);
  g->DrawArc(x + w - d, y + h - d, d, d, 270, 90, 1);
}

void AppData::FillArcRect(Ptr<Graphics> g, int32_t x, int32_t y, int32_t w, int32_t h, int32_t r) {
  // Five rectangles and four quarter discs make up the shape, and the rectangles do not overlap.
  // For w = 100, h = 40 and r = 8 the sides are 8 by 24, the top and bottom 84 by 8 and the centre
  // 84 by 24.
  g->FillRect(x, y + r, r, h - 2 * r);
  g->FillRect(x + w - r, y + r, r, h - 2 * r);
  g->FillRect(x + r, y, w - 2 * r, r);
  g->FillRect(x + r, y + h - r, w - 2 * r, r);
  g->FillRect(x + r, y + r, w - 2 * r, h - 2 * r);
  const int32_t d = 2 * r;
  g->FillArc(x, y, d, d, 90, 90);
  g->FillArc(x, y + h - d, d, d, 180, 90);
  g->FillArc(x + w - d, y, d, d, 0, 90);
  g->FillArc(x + w - d, y + h - d, d, d, 270, 90);
}

void AppData::DrawFillArcRect(Ptr<Graphics> g, int32_t x, int32_t y, int32_t w, int32_t h,
                              int32_t r, int32_t r0, int32_t g0, int32_t b0, int32_t r1, int32_t g1,
                              int32_t b1) {
  // The first three components make the fill and the last three the outline.
  DrawFillArcRect(g, x, y, w, h, r, Rgb(r0, g0, b0), Rgb(r1, g1, b1));
}

void AppData::DrawFillArcRect(Ptr<Graphics> g, int32_t x, int32_t y, int32_t w, int32_t h,
                              int32_t r, int32_t color1, int32_t color2) {
  g->SetColor(color1);
  // The fill is one pixel smaller on each side, and the outline drawn after it covers its rim.
  FillArcRect(g, x + 1, y + 1, w - 2, h - 2, r);
  g->SetColor(color2);
  // One less than the size, because DrawArcRect reaches the pixel at x + w.
  DrawArcRect(g, x, y, w - 1, h - 1, r);
}

void AppData::Draw3DBox(Ptr<Graphics> g, int32_t ox, int32_t oy, int32_t w, int32_t h,
                        const Array<int32_t>& colors) {
  // The caller's array needs at least four colours in this order.
  constexpr int32_t EDGE = 0, FACE = 1, LIGHT = 2, SHADOW = 3;
  g->SetColor(colors[EDGE]);
  g->DrawRect(ox, oy, w - 1, h - 1);
  g->SetColor(colors[LIGHT]);
  g->DrawLine(ox + 1, oy + 1, ox + w - 2, oy + 1, 1);
  // The vertical lines start and end one pixel inside the horizontal ones, so the light line owns
  // both upper corners and the shadow line both lower ones.
  g->DrawLine(ox + 1, oy + 2, ox + 1, oy + h - 3, 1);
  g->SetColor(colors[SHADOW]);
  g->DrawLine(ox + 1, oy + h - 2, ox + w - 2, oy + h - 2, 1);
  g->DrawLine(ox + w - 2, oy + 2, ox + w - 2, oy + h - 3, 1);
  g->SetColor(colors[FACE]);
  g->FillRect(ox + 2, oy + 2, w - 4, h - 4);
}

Array<int32_t> AppData::GetContainRect(int32_t x1, int32_t y1, int32_t w1, int32_t h1, int32_t x2,
                                       int32_t y2, int32_t w2, int32_t h2) {
  const int32_t x = std::max(x1, x2);
  const int32_t y = std::max(y1, y2);
  getContainRect_tmp[0] = x;
  getContainRect_tmp[1] = y;
  // Spans 0 to 10 and 6 to 16 give x = 6 and a width of 10 - 6 = 4. Rectangles that do not meet
  // give 0 instead of a negative size, while x and y are still filled in, so test the size and not
  // the position.
  getContainRect_tmp[2] = std::max(0, std::min(x1 + w1, x2 + w2) - x);
  getContainRect_tmp[3] = std::max(0, std::min(y1 + h1, y2 + h2) - y);
  return getContainRect_tmp;
}

}  // namespace marrowtide::main
