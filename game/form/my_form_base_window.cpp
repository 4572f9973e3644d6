// The framed windows, boxes, buttons and arrows that every screen draws, with the touch areas
// that come with them.

#include "game/ext/lib.h"
#include "game/form/my_form_base.h"
#include "game/ids/sheet_ids.h"
#include "game/state/app_data.h"
#include "game/surface/game_view.h"
#include "game/surface/touch_effect.h"
#include "library/core/scope_guard.h"
#include "library/io/resource_manager.h"
#include "library/media/seb.h"
#include "library/media/text/text_layout.h"
#include "library/platform/selka_plugin.h"
#include "library/render/graphics/graphics.h"

namespace marrowtide::form {

using Graphics = selka::tessel::ui::Graphics;
using ext::util::Lib;
using main::AppData;
using main::ResCom;
using main::ResWindow;
using main::Rgb;
using selka::tessel::surface::TouchOption;
using selka::tessel::ui::ResourceManager;
using selka::tessel::ui::Seb;
using surface::GameView;
using surface::TouchEffect;

namespace {

// The sprite sheets the helpers draw.
constexpr int32_t RESGAME_SEB_MAP_CHANGE_CURSOR = 94;
// The width of the modal command box, and its rows.
constexpr int32_t COMMAND_BOX_WIDTH = 132;
// With a step of 30 the rows stand 34 apart. In a box of n commands the last command area ends at
// 34n + 16 and the box at 30n + 40, so six rows just fit (220 and 220). Check both formulas before
// changing either number or showing longer lists.
constexpr int32_t COMMAND_ROW_SPACING = MyFormBase::SELECT_BOX_STEP + 4;
// The width a command's text may take on its button.
constexpr int32_t COMMAND_TEXT_WIDTH = 94;
// The darkening of the modal command box.
constexpr int32_t FULL_ALPHA = 128;
// The map-change button pulses over 30 frames.
constexpr int32_t PULSE_FRAMES = 30;
// 30 frames of 12 degrees make one full turn, so the pulse starts again without a jump. Change the
// two constants together.
constexpr int32_t PULSE_DEGREES = 12;

Ptr<Seb> Sheet(Ptr<ResourceManager> res, int32_t seb) { return res->seb[seb]; }

// The first sprite of a frame of a sheet: image, cell and offset.
Array<int32_t> FirstSprite(Ptr<ResourceManager> res, int32_t seb, int32_t frame) {
  // Takes sprite 0 of the frame, so the frame must hold at least one sprite. Where a frame is made
  // of several, the callers' sizes and touch areas follow the first.
  return Sheet(res, seb)->GetSprites(frame)[0];
}

// The counter joins the title once it is translated: a name from a table, such as a port's, has a
// translation of its own, which the name and its counter together would not find.
String PagedTitle(const String& title, int32_t page, int32_t pageMax) {
  // A single page gets its title back untranslated and without a counter.
  if (pageMax <= 1) return title;
  // `page` counts from zero: page 0 of 3 adds " 1/3" to the translated title.
  return MyFormBase::LT(title) + u" " + String::FromInt(page + 1) + u"/" + String::FromInt(pageMax);
}

// Shows the pressed picture of a button once more, growing and fading, where it was released.
void StartButtonEffect(Ptr<Graphics> g, Ptr<ResourceManager> res, int32_t seb, int32_t frame,
                       int32_t x, int32_t y, int32_t u, int32_t v) {
  // Image, size and offset come from the sheet, but the cell `u`, `v` comes from the caller,
  // because AddTouchShortcut works out its cell from a table instead of from the frame.
  Array<int32_t> r = FirstSprite(res, seb, frame);
  const float w = static_cast<float>(r[Seb::SP_W]);
  const float h = static_cast<float>(r[Seb::SP_H]);
  // The caller's position is relative to the current origin; adding the origin and the sprite's
  // offset turns it into a screen position, so the effect does not depend on where the origin
  // moves next.
  Ptr<TouchEffect> effect = GameView::GetInstance()->AddEffect(
      TouchEffect::ID_BUTTON, x + r[Seb::SP_TRANS_X] + g->GetOriginX(),
      y + r[Seb::SP_TRANS_Y] + g->GetOriginY(), -1, nullptr);
  // Without an effect object the picture is simply left out; the button's own handling does not
  // depend on it.
  if (!effect) return;
  effect->arg_ = New<TouchEffect::ButtonPicture>(
      Ref<selka::tessel::ui::Image>(res->GetImage(r[Seb::SP_TEX_ID])),
      Array<float>::Of({w, h, static_cast<float>(u), static_cast<float>(v), w, h}));
}

}  // namespace

// ---- windows ----

Array<int32_t> MyFormBase::DrawWindow(Ptr<Graphics> g, int32_t width, int32_t height,
                                      const String& title, int32_t sideSpace, int32_t topSpace,
                                      int32_t bottomSpace, int32_t flag, int32_t page,
                                      int32_t pageMax) {
  // The 0 fills the parameter that the longer overload leaves unnamed and ignores, so both calls
  // give the same window.
  return DrawWindow(g, width, height, title, sideSpace, topSpace, bottomSpace, 0, flag, page,
                    pageMax);
}

// Draws the window, then works out the frame and inner box that the caller lays its content into,
// as WNDRET_ entries.
Array<int32_t> MyFormBase::DrawWindow(Ptr<Graphics> g, int32_t width, int32_t height,
                                      const String& title, int32_t sideSpace, int32_t topSpace,
                                      int32_t bottomSpace, int32_t, int32_t flag, int32_t page,
                                      int32_t pageMax) {
  // Allocated on the first call and reused afterwards, so take the values you need before drawing
  // another window. An entry added below must have an index under WNDRET_BOX_END, the array's
  // length.
  if (drawWindow_tmp.IsNull()) drawWindow_tmp = Array<int32_t>(WNDRET_BOX_END);
  Ptr<AppData> app = AppData::GetInstance();
  // The window is drawn two pixels wider than asked, while the entries below are worked out from
  // the plain `width`.
  Array<int32_t> bar =
      app->DrawWindow(g, width + 2, height, 0, 0, PagedTitle(title, page, pageMax), true, true);
  // Page arrows depend here on the page count alone; there is no test for the active or front
  // screen as in the overload with `front`. The arrows bob in opposite directions and carry the
  // left and right key ids.
  if (pageMax > 1) {
    Ptr<Seb> arrows = Sheet(app->resCom_, ResCom::RESCOM_SEB_SCROLL_ARROW);
    GameView::AddTouch(g, GameView::ID_DLGPAGE, 18 + Bob2(), bar[1] + 13, arrows, 0, KEYID_LEFT);
    GameView::AddTouch(g, GameView::ID_DLGPAGE, width - 19 - Bob2(), bar[1] + 13, arrows, 1,
                       KEYID_RIGHT);
  }
  Array<int32_t> r = drawWindow_tmp;
  // Later entries are computed from earlier ones, so the order matters: top and left first, then
  // right and bottom, then the sizes and the inner box.
  r[WNDRET_TOP] = 18;
  r[WNDRET_LEFT] = 0;
  r[WNDRET_RIGHT] = r[WNDRET_LEFT] + width;
  r[WNDRET_BOTTOM] = r[WNDRET_TOP] + height - TITLE_HEIGHT;
  // Edges are inclusive, hence the + 1: a `width` of 200 gives left 0, right 200 and a stored
  // width of 201.
  r[WNDRET_WIDTH] = r[WNDRET_RIGHT] - r[WNDRET_LEFT] + 1;
  r[WNDRET_HEIGHT] = r[WNDRET_BOTTOM] - r[WNDRET_TOP] + 1;
  // The box is the frame moved in by the margins. With `width` 200 and `sideSpace` 8 it runs from
  // 8 to 192, which is 185 pixels wide.
  r[WNDRET_BOX_LEFT] = r[WNDRET_LEFT] + sideSpace;
  r[WNDRET_BOX_RIGHT] = r[WNDRET_RIGHT] - sideSpace;
  r[WNDRET_BOX_TOP] = r[WNDRET_TOP] + topSpace;
  r[WNDRET_BOX_BOTTOM] = r[WNDRET_BOTTOM] - bottomSpace;
  r[WNDRET_BOX_WIDTH] = r[WNDRET_BOX_RIGHT] - r[WNDRET_BOX_LEFT] + 1;
  r[WNDRET_BOX_HEIGHT] = r[WNDRET_BOX_BOTTOM] - r[WNDRET_BOX_TOP] + 1;
  // The flag decides only whether the box is painted; its entries are filled either way, so a
  // caller can place content without a visible box.
  if (Check(flag, WNDFLAG_BOX)) {
    app->DrawBoxOrignal(g, r[WNDRET_BOX_LEFT], r[WNDRET_BOX_TOP], r[WNDRET_BOX_RIGHT],
                        r[WNDRET_BOX_BOTTOM]);
  }
  return r;
}

void MyFormBase::DrawWindow(Ptr<Graphics> g, int32_t width, int32_t height, int32_t addX,
                            int32_t addY, const String& title, int32_t page, int32_t pageMax,
                            bool origin, bool front) {
  // Two bools stand side by side here: `titleBarUp` is the fixed false and comes before `front`.
  DrawWindow(g, width, height, addX, addY, title, page, pageMax, origin, false, front);
}

// Only the screen on top, drawing in front, offers page arrows: a window behind a dialog does
// not turn its pages.
void MyFormBase::DrawWindow(Ptr<Graphics> g, int32_t width, int32_t height, int32_t addX,
                            int32_t addY, const String& title, int32_t page, int32_t pageMax,
                            bool origin, bool titleBarUp, bool front) {
  Ptr<AppData> app = AppData::GetInstance();
  // `windowAddX_` and `windowAddY_` shift the window on top of the caller's own offset, so a
  // screen can move its windows without changing each call.
  Array<int32_t> bar = app->DrawWindow(g, width, height, addX + windowAddX_, addY + windowAddY_,
                                       PagedTitle(title, page, pageMax), origin, titleBarUp, front);
  // The window is already drawn at this point; the tests hold back nothing but the arrows.
  if (!Active() || !front || pageMax <= 1) return;
  Ptr<Seb> arrows = Sheet(app->resCom_, ResCom::RESCOM_SEB_SCROLL_ARROW);
  GameView::AddTouch(g, GameView::ID_DLGPAGE, 15 + Bob2(), bar[1] + 13, arrows, 0, KEYID_LEFT);
  GameView::AddTouch(g, GameView::ID_DLGPAGE, width - 13 - Bob2(), bar[1] + 13, arrows, 1,
                     KEYID_RIGHT);
}

// Applies the same screen offset as DrawWindow but passes the title on as it is, with no page
// counter and no arrows.
void MyFormBase::DrawWindowBase(Ptr<Graphics> g, int32_t width, int32_t height, int32_t addX,
                                int32_t addY, const String& title, int32_t titleBarOffY,
                                bool front) {
  AppData::GetInstance()->DrawWindowBase(g, width, height, addX + windowAddX_, addY + windowAddY_,
                                         title, titleBarOffY, front);
}

// ---- boxes ----

void MyFormBase::DrawMiniBox(Ptr<Graphics> g, int32_t x, int32_t y, int32_t width) {
  Lib::DrawWide(g, AppData::GetInstance()->resWindow_, ResWindow::RESWINDOW_SEB_MINI_BOX, x, y,
                width);
}

void MyFormBase::DrawMiniBox(Ptr<Graphics> g, int32_t x, int32_t y, int32_t width,
                             const String& title, int32_t color) {
  // The strip goes first because the title is drawn over it.
  DrawMiniBox(g, x, y, width);
  // Thai glyphs sit lower; the title moves up to stay in the strip.
  const int32_t top = AppData::GetInstance()->isTH() ? y - 2 : y;
  // The text is centred in an area 3 pixels in from each side, so a strip 100 wide leaves 94 for
  // the title.
  selka::tessel::ui::TextLayout::Draw(g, title, x + 3, top + 4, width - 6, 12, color, 0,
                                      ANCHOR_CENTER_MIDDLE, false);
}

void MyFormBase::DrawSelectBox(Ptr<Graphics> g, int32_t width, int32_t height) {
  DrawSelectBox(g, width, height, WINDOW_OFFSET_Y);
}

// Leaves the origin at the box's top left corner so that the caller can draw in box coordinates. A
// caller that needs the old origin must save it first, as DrawSubCommandBox does.
void MyFormBase::DrawSelectBox(Ptr<Graphics> g, int32_t width, int32_t height, int32_t offY) {
  Ptr<GameView> view = GameView::GetInstance();
  // Centres the box in the game area, then moves it down by `offY`: in a view 320 wide, a box of
  // 132 starts at x 94.
  g->SetOrigin((view->GetGameWidth() - width) / 2, offY + (view->GetGameHeight() - height) / 2);
  g->DrawRect(0, 0, width - 1, height - 1, Rgb(206, 233, 255));
  g->DrawRect(1, 1, width - 3, height - 3, Rgb(93, 152, 214));
  if (selka::tessel::native::SelkaPlugin::IsWeakDrawDevice()) {
    // A weak device gets one flat fill instead of a gradient; the colour equals the gradient's
    // first one, 0x485EFF.
    g->FillRect(2, 2, width - 4, 18, Rgb(72, 94, 255));
  } else {
    Lib::FillGradationRectV(g, 2, 2, width - 4, 18, 0x485EFF, 0x909CFF, 1);
  }
  // The body starts at 20, right under the title strip that covers 2 to 19, and the paler panel is
  // laid on top of it.
  g->FillRect(2, 20, width - 4, height - 22, Rgb(206, 233, 255));
  g->FillRect(16, 21, width - 32, height - 25, Rgb(246, 247, 243));
}

void MyFormBase::FillFullAlpha(Ptr<Graphics> g) {
  const float x = g->GetOriginFX();
  const float y = g->GetOriginFY();
  // The origin is put back on every way out of the method, with its fractional part, which the
  // integer getters could lose.
  ScopeGuard restore([&] { g->SetOrigin(x, y); });
  // The darkening must cover the whole game area, so it is measured from the screen corner and not
  // from the window being drawn.
  g->SetOrigin(0, 0);
  Ptr<GameView> view = GameView::GetInstance();
  Lib::FillAlpha(g, 0x000000, 0, 0, view->GetGameWidth() + 1, view->GetGameHeight() + 1,
                 FULL_ALPHA);
}

Array<int32_t> MyFormBase::DrawSubCommandBox(Ptr<Graphics> g, const String& title,
                                             const Array<String>& command, int32_t focus,
                                             int32_t valueID, const Array<int32_t>& ext) {
  // No check boxes, and touch values from `Drug`, are the defaults of the short form.
  return DrawSubCommandBox(g, title, command, focus, valueID, nullptr, ext, false);
}

// The rows are 34 pixels apart while the box grows by 30 a row; a row is either a finger row
// or, with an `ext` entry, an arrow row.
Array<int32_t> MyFormBase::DrawSubCommandBox(Ptr<Graphics> g, const String& title,
                                             const Array<String>& command, int32_t focus,
                                             int32_t valueID, const Array<int8_t>& checkBox,
                                             const Array<int32_t>& ext, bool touchType) {
  const float originX = g->GetOriginFX();
  const float originY = g->GetOriginFY();
  // Both the reset below and DrawSelectBox move the origin; the guard gives the caller its own
  // back when the method ends.
  ScopeGuard restore([&] { g->SetOrigin(originX, originY); });
  g->SetOrigin(0, 0);
  FillFullAlpha(g);
  // Three commands give 3 × 30 + 40 = 130 pixels.
  const int32_t height = command.Length() * SELECT_BOX_STEP + 40;
  DrawSelectBox(g, COMMAND_BOX_WIDTH, height);
  Array<int32_t>& box = drawSubCommandBoxTmp();
  // Read after DrawSelectBox, which has just moved the origin to the box's corner; earlier it
  // would still be 0, 0.
  box[0] = g->GetOriginX();
  box[1] = g->GetOriginY();
  box[2] = COMMAND_BOX_WIDTH;
  box[3] = height;
  g->DrawString(title, 66, 5, ANCHOR_CENTER, Graphics::WHITE);
  Ptr<AppData> app = AppData::GetInstance();
  for (int32_t i = 0; i < command.Length(); ++i) {
    // Row 2 has `d` = 68, which puts its button at y 97, its command area at 102 and its text at
    // 104.
    const int32_t d = COMMAND_ROW_SPACING * i;
    app->resWindow_->DrawSeb(g, 66, d + 29, ResWindow::RESWINDOW_SEB_MINI_BUTTON, 0);
    // A null `ext`, a list shorter than the commands or a zero entry all leave the row a finger
    // row.
    const bool arrowRow = !ext.IsNull() && i < ext.Length() && ext[i] != 0;
    // The row number is merged in with a bitwise or, so the low bits of `valueID` must be clear:
    // 0x100 with row 2 gives 0x102, but 0x101 with row 1 would stay 0x101 and clash with row 0.
    const Array<int32_t> touch = touchType ? Drug_sel(valueID | i, false) : Drug(valueID | i, true);
    // Called for unfocused rows too, since this is what registers their touch area. Arrow rows go
    // without the finger because their right arrow stands at that edge.
    FillCommandArea(g, i == focus, 17, d + 34, 97, 16, !arrowRow, touch);
    // A command wider than its button, as a translation can be, is set smaller to fit.
    if (!Jp() && g->StringWidth(command[i]) > COMMAND_TEXT_WIDTH) {
      DrawCommandStringE(LF(u"10,,+1", g, command[i], COMMAND_TEXT_WIDTH), g, i == focus,
                         command[i], 66, d + 36, ANCHOR_CENTER, AppData::COLOR_FONT_BLACK);
    } else {
      DrawCommandString(g, i == focus, command[i], 66, d + 36, ANCHOR_CENTER,
                        AppData::COLOR_FONT_BLACK);
    }
    // A check box takes precedence over arrows when a row has both. A zero entry shows frame 1,
    // any other value frame 0.
    if (!checkBox.IsNull() && i < checkBox.Length()) {
      app->resWindow_->DrawSeb(g, 15, d + 34, ResWindow::RESWINDOW_SEB_CHECK_BOX,
                               checkBox[i] == 0 ? 1 : 0);
    } else if (arrowRow) {
      DrawLRArrow(g, 17, d + 42, 97, true, nullptr);
    }
  }
  // Holds the box's x, y, width and height. The guard restores the origin on return, so the caller
  // needs these values to place anything inside the box.
  return box;
}

// ---- commands ----

void MyFormBase::FillCommandArea(Ptr<Graphics> g, bool focus, int32_t x, int32_t y, int32_t w,
                                 int32_t h, const Array<int32_t>& touch,
                                 const Array<int32_t>& margin) {
  FillCommandArea(g, focus, x, y, w, h, true, touch, margin);
}

void MyFormBase::FillCommandArea(Ptr<Graphics> g, bool focus, int32_t x, int32_t y, int32_t w,
                                 int32_t h, bool finger, const Array<int32_t>& touch,
                                 const Array<int32_t>& margin) {
  // Touch is limited to the part of the area inside the clip. A row scrolled fully out gives null
  // and registers nothing, so hidden rows cannot be touched.
  Array<int32_t> visible = Lib::ClipArea(g, x, y, w, h);
  if (!visible.IsNull()) {
    AddTouch(g, visible[0], visible[1], visible[2], visible[3], touch, margin);
  }
  // The touch area is registered before this return, so a list has to call this for unfocused rows
  // as well.
  if (!focus) return;
  g->FillRect(x, y, w, h, AppData::COLOR_COMMAND_BG);
  if (finger) {
    Ptr<ResourceManager> com = AppData::GetInstance()->resCom_;
    int32_t fingerX = Jp() ? x + w + 3 : x + w + 6;
    // An area that reaches the right edge of the game keeps its finger on the screen: the
    // finger is drawn against that edge rather than cut by it.
    Ptr<GameView> view = view_.Get();
    if (view != nullptr) {
      // X plus Width is how far the hand reaches to the right of the point it is drawn at.
      const selka::tessel::type::Rect hand = com->seb[ResCom::RESCOM_SEB_FINGER_L]->GetBRect();
      // The game's right edge, expressed in the coordinates of the current origin.
      const int32_t right = view->GetGameWidth() - g->GetOriginX();
      // With a game width of 240, an origin at 100 and a reach of 20, the finger may stand at 120
      // at most; a wanted position of 130 is pulled back to 120.
      fingerX = std::min(fingerX, right - (hand.X + hand.Width));
    }
    com->DrawSeb(g, fingerX, y + h / 2, ResCom::RESCOM_SEB_FINGER_L, 0);
  }
}

Array<int32_t> MyFormBase::DrawCommand(Ptr<Graphics> g, const String& str, int32_t x, int32_t y,
                                       int32_t anchor, bool active, int32_t margin, bool cursor) {
  // This and the next two overloads leave the drawing to AppData and add just this screen and its
  // loop counter.
  return AppData::GetInstance()->DrawCommand(g, str, x, y, anchor, active, margin, cursor, this,
                                             loopCounter_);
}

Array<int32_t> MyFormBase::DrawCommand(Ptr<Graphics> g, const String& str, int32_t x, int32_t y,
                                       int32_t anchor, bool active, int32_t margin, bool cursor,
                                       int32_t color) {
  return AppData::GetInstance()->DrawCommand(g, str, x, y, anchor, active, margin, cursor, this,
                                             loopCounter_, color);
}

Array<int32_t> MyFormBase::DrawCommand(Ptr<Graphics> g, const String& str, int32_t x, int32_t y,
                                       int32_t w, int32_t anchor, bool active, bool cursor) {
  return AppData::GetInstance()->DrawCommand(g, str, x, y, w, anchor, active, cursor, this,
                                             loopCounter_);
}

void MyFormBase::DrawCommandString(Ptr<Graphics> g, bool focus, const String& text, int32_t x,
                                   int32_t y, int32_t anchor) {
  DrawCommandString(g, focus, text, x, y, anchor, AppData::COLOR_FONT_WHITE);
}

// The focused command is drawn bold and orange with a white outline, without its mark-up.
void MyFormBase::DrawCommandString(Ptr<Graphics> g, bool focus, const String& text, int32_t x,
                                   int32_t y, int32_t anchor, int32_t color) {
  // Thai text is raised by one pixel, focused or not.
  const int32_t lift = AppData::GetInstance()->isTH() ? 1 : 0;
  // The `color` argument matters for the unfocused text only.
  if (focus) {
    // Must come before DrawStringBold, whose colour argument is the outline; the letters take the
    // current colour. That colour stays set afterwards.
    g->SetColor(Rgb(200, 119, 41));
    g->DrawStringBold(Lib::GetEraseTagStr(text, u""), x, y - lift, Graphics::WHITE, anchor);
  } else {
    g->DrawString2(text, x, y - lift, anchor, color);
  }
}

// The counterpart of DrawCommandString for a given text format. It draws at `y` exactly, without
// the raise for Thai.
void MyFormBase::DrawCommandStringE(Ptr<selka::tessel::ui::TextFormat> lf, Ptr<Graphics> g,
                                    bool focus, const String& text, int32_t x, int32_t y,
                                    int32_t anchor, int32_t color) {
  if (focus) {
    g->SetColor(Rgb(200, 119, 41));
    g->DrawStringBold(lf, Lib::GetEraseTagStr(text, u""), x, y, Graphics::WHITE, anchor);
  } else {
    g->DrawString2(lf, text, x, y, anchor, color);
  }
}

// ---- buttons and icons ----

void MyFormBase::DrawTouchButton(Ptr<Graphics> g, const String& text, int32_t x, int32_t y,
                                 int32_t seb, int32_t keyID) {
  Ptr<AppData> app = AppData::GetInstance();
  Ptr<GameView> view = GameView::GetInstance();
  Ptr<ResourceManager> res = app->resCom_;
  // Asked before this frame's area is added below, so the answer rests on touches against areas
  // registered earlier.
  const bool pressed = view->CheckFirstTouch(GameView::ID_EXT_BUTTON, keyID);
  res->DrawSeb(g, x, y, seb, pressed ? 1 : 0);
  // Measured from frame 0 even while frame 1 is shown, so the caption and touch area stay put when
  // the button is pressed.
  Array<int32_t> r = FirstSprite(res, seb, 0);
  // A null or empty caption leaves the picture alone, for buttons whose sheet says enough.
  if (!text.IsNull() && !text.IsEmpty()) {
    g->SetColor(Graphics::WHITE);
    g->DrawStringBold(text, x + r[Seb::SP_W] / 2, y + r[Seb::SP_H] / 2, Rgb(66, 144, 215),
                      ANCHOR_CENTER_MIDDLE);
  }
  GameView::AddTouch(g, GameView::ID_EXT_BUTTON, x + r[Seb::SP_TRANS_X], y + r[Seb::SP_TRANS_Y],
                     r[Seb::SP_W], r[Seb::SP_H], keyID);
  // A completed click starts the growing copy, taken from the pressed frame 1.
  if (view->IsClickExtButton(keyID)) {
    Array<int32_t> pressedSprite = FirstSprite(res, seb, 1);
    StartButtonEffect(g, res, seb, 1, x, y, pressedSprite[Seb::SP_U], pressedSprite[Seb::SP_V]);
  }
}

// Registers no touch area itself: the caller has to add the one for `keyID` if the button is to
// respond. With `effect` false touches are ignored, and with `alpha` also false nothing is drawn.
void MyFormBase::DrawMapChangeButton(Ptr<Graphics> g, int32_t x, int32_t y, int32_t frame,
                                     int32_t keyID, bool alpha, int32_t alphaFrame, bool effect) {
  Ptr<AppData> app = AppData::GetInstance();
  Ptr<GameView> view = GameView::GetInstance();
  Ptr<ResourceManager> res = app->resGame_;
  if (effect && view->CheckFirstTouch(GameView::ID_EXT_BUTTON, keyID)) {
    res->DrawSeb(g, x, y, RESGAME_SEB_MAP_CHANGE_CURSOR, frame);
  } else if (alpha) {
    // The sine swings by 80 around 80. Frame 0 gives 80, frames 7 and 8 give about 159, which is
    // cut to 140, and around frames 22 and 23 it falls to about 1, the lower limit.
    const int32_t pulse =
        static_cast<int32_t>(Lib::Sin((alphaFrame % PULSE_FRAMES) * PULSE_DEGREES) * 80) + 80;
    Lib::SetAlpha(g, std::clamp(pulse, 1, 140));
    res->DrawSeb(g, x, y, RESGAME_SEB_MAP_CHANGE_CURSOR, frame);
    // Without this, whatever is drawn next would be faded too.
    Lib::ClearAlpha(g);
    if (!effect) return;
  }
  if (effect && view->IsClickExtButton(keyID)) {
    Array<int32_t> r = FirstSprite(res, RESGAME_SEB_MAP_CHANGE_CURSOR, frame);
    StartButtonEffect(g, res, RESGAME_SEB_MAP_CHANGE_CURSOR, frame, x, y, r[Seb::SP_U],
                      r[Seb::SP_V]);
  }
}

void MyFormBase::AddTouchShortcut(Ptr<Graphics> g, int32_t type, int32_t x, int32_t y,
                                  int32_t value) {
  AddTouchShortcut(g, GameView::ID_KEYCLICK, type, x, y, value);
}

// Releasing the icon shows it once more as an effect; an icon pressed meanwhile takes over.
void MyFormBase::AddTouchShortcut(Ptr<Graphics> g, int32_t touchID, int32_t type, int32_t x,
                                  int32_t y, int32_t value) {
  Ptr<AppData> app = AppData::GetInstance();
  const bool pressed = GameView::GetInstance()->CheckFirstTouch(touchID, value);
  // The drawer returns the icon's rectangle, which becomes the touch area as it is.
  Array<int32_t> rect = app->DrawShortcutIcon(g, type, x, y, pressed);
  GameView::AddTouch(g, touchID, rect[0], rect[1], rect[2], rect[3], value);
  if (pressed) {
    // One pair serves all shortcut icons of the screen and holds the last one seen pressed, as
    // touch id and value.
    isTouchUp_[0] = touchID;
    isTouchUp_[1] = value;
    return;
  }
  // Getting past here means that this icon was pressed at an earlier call and no longer is, which
  // counts as its release.
  if (isTouchUp_[0] != touchID || isTouchUp_[1] != value) return;
  // Cleared first so that the release shows a single effect; on the next frame the pair no longer
  // matches.
  isTouchUp_[0] = -1;
  isTouchUp_[1] = -1;
  Array<int32_t> r = FirstSprite(app->resCom_, ResCom::RESCOM_SEB_SHORTCUT_ICON, 1);
  const int32_t w = r[Seb::SP_W];
  const int32_t h = r[Seb::SP_H];
  // The table gives the icon's column and row in the picture, turned into pixels by the cell size:
  // column 3, row 1 with cells of 24 by 24 gives `u` 72 and `v` 24.
  StartButtonEffect(g, app->resCom_, ResCom::RESCOM_SEB_SHORTCUT_ICON, 1, x, y,
                    w * AppData::SHORTCUT_ICON[type][0], AppData::SHORTCUT_ICON[type][1] * h);
}

// ---- arrows ----

void MyFormBase::DrawLRArrow(Ptr<Graphics> g, int32_t x, int32_t y, int32_t w,
                             Ptr<TouchOption> opt) {
  DrawLRArrow(g, x, y, w, true, opt);
}

void MyFormBase::DrawLRArrow(Ptr<Graphics> g, int32_t x, int32_t y, int32_t w, bool addTouch,
                             Ptr<TouchOption> opt) {
  Ptr<ResourceManager> res = AppData::GetInstance()->resCom_;
  // Without touch the arrows are plain sprites; otherwise AddTouch gets the sheet and frame, and
  // the area moves with the bobbing arrow.
  if (!addTouch) {
    res->DrawSeb(g, x - Bob3(), y, ResCom::RESCOM_SEB_SCROLL_ARROW, 0);
    res->DrawSeb(g, x + w + Bob3(), y, ResCom::RESCOM_SEB_SCROLL_ARROW, 1);
    return;
  }
  Ptr<Seb> arrows = Sheet(res, ResCom::RESCOM_SEB_SCROLL_ARROW);
  GameView::AddTouch(g, GameView::ID_ARROWPRESS, x - Bob3(), y, arrows, 0, KEYID_LEFT, opt);
  GameView::AddTouch(g, GameView::ID_ARROWPRESS, x + w + Bob3() - 2, y, arrows, 1, KEYID_RIGHT,
                     opt);
}

// Same places as the touch arrows of DrawLRArrow, but registered under the page-turning id instead
// of the arrow-press id.
void MyFormBase::DrawLRTouchMaxArrow(Ptr<Graphics> g, int32_t x, int32_t y, int32_t w) {
  Ptr<Seb> arrows = Sheet(AppData::GetInstance()->resCom_, ResCom::RESCOM_SEB_SCROLL_ARROW);
  GameView::AddTouch(g, GameView::ID_DLGPAGE, x - Bob3(), y, arrows, 0, KEYID_LEFT);
  GameView::AddTouch(g, GameView::ID_DLGPAGE, x + w + Bob3() - 2, y, arrows, 1, KEYID_RIGHT);
}

// `y` is the upper arrow's place and `y` + `h` the lower one's; both bob away from the content
// between them.
void MyFormBase::DrawUDArrow(Ptr<Graphics> g, int32_t x, int32_t y, int32_t h, bool addTouch) {
  Ptr<ResourceManager> res = AppData::GetInstance()->resCom_;
  if (addTouch) {
    Ptr<Seb> arrows = Sheet(res, ResCom::RESCOM_SEB_SCROLL_ARROW);
    GameView::AddTouch(g, GameView::ID_ARROW_UD_PRESS, x + 2, y - Bob4(), arrows, 2, KEYID_UP);
    GameView::AddTouch(g, GameView::ID_ARROW_UD_PRESS, x + 2, y + h + Bob4(), arrows, 3,
                       KEYID_DOWN);
    return;
  }
  // In the arrow sheet, frames 2 and 3 are up and down, after 0 and 1 for left and right.
  res->DrawSeb(g, x, y - Bob3(), ResCom::RESCOM_SEB_SCROLL_ARROW, 2);
  res->DrawSeb(g, x, y + h + Bob3(), ResCom::RESCOM_SEB_SCROLL_ARROW, 3);
}

}  // namespace marrowtide::form
