// The sub-screens' small kit of controls: the pop-up command menu that grows open over three
// frames, command buttons, blue selection and sub-menu boxes, the window that widens open, and
// the wide button. Each control registers its touch area in the call that draws it, so a control
// that is not drawn cannot be touched.

#include <algorithm>

#include "game/data/cannon.h"
#include "game/ext/lib.h"
#include "game/form/form_manager.h"
#include "game/form/sub_form.h"
#include "game/ids/sheet_ids.h"
#include "game/state/app_data.h"
#include "game/state/field_screen.h"
#include "game/surface/game_view.h"
#include "library/input/canvas.h"
#include "library/io/resource_manager.h"
#include "library/media/seb.h"
#include "library/media/text/font.h"
#include "library/media/text/text_layout.h"
#include "library/render/graphics/graphics.h"
#include "library/util/graph.h"

namespace marrowtide::form {

using main::AppData;
using main::ResCom;
using main::Rgb;
using selka::tessel::graph::Graph;
using selka::tessel::ui::KeyBits;
using surface::GameView;

namespace {

// The sheets of the window set that the kit draws: the menu row and the wide button. The
// pointing fingers are the common set's: the one that points left stands right of its control.
constexpr int32_t RESWINDOW_SEB_MENU_ROW = 3;

// The menu opens over this many frames.
constexpr int32_t MENU_OPEN_FRAMES = 3;
// The menu keeps this far from the screen's edges.
constexpr int32_t MENU_EDGE = 3;
// The main menu's look.
constexpr int32_t MENU_TYPE_MAIN = 2;

constexpr int32_t MENU_TEXT = Rgb(39, 44, 44);
constexpr int32_t MENU_TEXT_FOCUSED = Rgb(248, 248, 248);

// The window's easing and the title plate's extra width.
constexpr int32_t MOVE_WINDOW_EDGING = 80;
// Padding for the title plate, shared by both sides: a title 60 wide gets a plate of 102, which
// leaves 21 on the left and 21 on the right.
constexpr int32_t TITLE_PLATE_EXTRA = 42;

// A half-transparent fill: source and destination ratios.
constexpr int32_t HALF_SRC = 128;
constexpr int32_t HALF_DST = 127;

// Key scroll easing.
constexpr int32_t KEY_SCROLL_EDGING = 100;

// DrawRect puts its far edge at x + w, so callers pass one less than the pixel size, while Fill
// takes the full size. Both helpers leave their colour set on the graphics.
void Outline(Ptr<SubForm::Graphics> g, int32_t r, int32_t gr, int32_t b, int32_t x, int32_t y,
             int32_t w, int32_t h) {
  g->SetColor(r, gr, b);
  g->DrawRect(static_cast<float>(x), static_cast<float>(y), static_cast<float>(w),
              static_cast<float>(h));
}

void Fill(Ptr<SubForm::Graphics> g, int32_t r, int32_t gr, int32_t b, int32_t x, int32_t y,
          int32_t w, int32_t h) {
  g->SetColor(r, gr, b);
  g->FillRect(static_cast<float>(x), static_cast<float>(y), static_cast<float>(w),
              static_cast<float>(h));
}

// Taking the triple as a reference to an array of exactly three lets a MOVE_COLOR entry be passed
// directly, and one of another length won't compile.
void Outline(Ptr<SubForm::Graphics> g, const int32_t (&c)[3], int32_t x, int32_t y, int32_t w,
             int32_t h) {
  Outline(g, c[0], c[1], c[2], x, y, w, h);
}

void Fill(Ptr<SubForm::Graphics> g, const int32_t (&c)[3], int32_t x, int32_t y, int32_t w,
          int32_t h) {
  Fill(g, c[0], c[1], c[2], x, y, w, h);
}

// Row `e`'s caption of a menu `w` wide at `a`: the main menu's left-aligned on its bar, the others'
// centred, the focused one on its highlight.
void DrawMenuCaption(Ptr<SubForm::Graphics> g, const String& caption, int32_t type, bool focused,
                     int32_t a, int32_t e, int32_t w) {
  using Graphics = SubForm::Graphics;
  if (type == MENU_TYPE_MAIN) {
    if (focused) {
      Fill(g, 251, 113, 15, a + 3, e - 9, 77, 16);
      g->DrawString(caption, static_cast<float>(a + 32), static_cast<float>(e - 7),
                    Graphics::ANCHOR_TOP_LEFT, MENU_TEXT_FOCUSED);
    } else if (AppData::GetInstance()->CheckQuality()) {
      // DrawStringBold takes its main colour from the graphics, so MENU_TEXT has to be set first;
      // the colour in the call is a second one.
      g->SetColor(MENU_TEXT);
      g->DrawStringBold(caption, static_cast<float>(a + 32), static_cast<float>(e - 7),
                        Rgb(244, 243, 239));
    } else {
      g->DrawString(caption, static_cast<float>(a + 32), static_cast<float>(e - 7),
                    Graphics::ANCHOR_TOP_LEFT, MENU_TEXT);
    }
    return;
  }
  const float cx = static_cast<float>(a + IntDiv(w, 2));
  if (focused) {
    // The bar is a fixed 65 from a + 10, so its middle is near a + 42, while the caption is
    // centred on w. The two line up for a row about 85 wide.
    Fill(g, 251, 41, 0, a + 10, e - 9, 65, 16);
    g->DrawString(caption, cx, static_cast<float>(e - 7), SubForm::ANCHOR_CENTER,
                  MENU_TEXT_FOCUSED);
  } else {
    g->SetColor(MENU_TEXT);
    g->DrawStringBold(caption, cx, static_cast<float>(e - 7), Rgb(234, 205, 132),
                      SubForm::ANCHOR_CENTER);
  }
}

// The finger at the focused row `e`: beside the menu's right edge, pointing left, while the menu
// stands in the screen's left half, else at its left edge.
void DrawMenuFinger(Ptr<SubForm::Graphics> g, int32_t type, int32_t a, int32_t e, int32_t w,
                    int32_t ox) {
  Ptr<AppData> app = AppData::GetInstance();
  // `a` is relative to the graphics origin, so `ox` is added to get the screen position. With a =
  // 3, ox = 0 and w = 80 the finger goes right of the menu, at 85, or at 88 for the main menu.
  if (a + ox < 120) {
    const int32_t fx = type == MENU_TYPE_MAIN ? a + w + 5 : a + w + 2;
    app->resCom_->DrawSeb(g, static_cast<float>(fx), static_cast<float>(e),
                          ResCom::RESCOM_SEB_FINGER_L);
  } else {
    app->resCom_->DrawSeb(g, static_cast<float>(a - 2), static_cast<float>(e),
                          ResCom::RESCOM_SEB_FINGER_R);
  }
}

}  // namespace

// The caller places the menu through the graphics origin; the offsets `a` and `c` then push it
// back inside the screen. Size and scale follow `frame_`, which FrameMenu advances and caps, so a
// larger value would draw the frame bigger than its rows.
void SubForm::DrawMenu(Ptr<Graphics> g, int32_t type, bool cursor, bool alpha) {
  Ptr<AppData> app = AppData::GetInstance();
  Ptr<GameView> view = view_.Get();
  const int32_t n = menus_ == nullptr ? 0 : menus_.Length();
  using main::FieldScreen;
  g->PushClip(static_cast<float>(FieldScreen::VIEW_X), static_cast<float>(FieldScreen::VIEW_Y),
              static_cast<float>(FieldScreen::VIEW_W), static_cast<float>(FieldScreen::VIEW_H));
  ScopeGuard unclip([&] { g->PopClip(); });
  // A negative origin is raised to 0 one axis at a time, keeping the other: (-10, 40) becomes (0,
  // 40). Without this the edge margin below would be measured from a point off the screen.
  if (g->GetOriginX() < 0) g->SetOrigin(0, static_cast<float>(g->GetOriginY()));
  if (g->GetOriginY() < 0) g->SetOrigin(static_cast<float>(g->GetOriginX()), 0);
  const int32_t ox = g->GetOriginX();
  const int32_t oy = g->GetOriginY();
  const selka::tessel::type::Rect row = app->resWindow_->seb[RESWINDOW_SEB_MENU_ROW]->GetBRect(0);
  const int32_t W = row.Width;
  const int32_t H = row.Height;
  const int32_t gameW = view->GetGameWidth();
  const int32_t gameH = view->GetGameHeight();
  int32_t a = MENU_EDGE;
  // The shift is relative to the origin and can be negative. With a game width of 240, W = 85 and
  // ox = 200, `a` becomes -48: the row starts at screen x 152 and ends at 237, 3 short of the
  // edge.
  if (gameW - MENU_EDGE < W + ox) a = gameW - W - ox - MENU_EDGE;
  // A single row takes just its own height, several take 3 more: three rows of 24 make 75. With no
  // rows L is 3 and a thin empty frame is drawn.
  const int32_t L = n == 1 ? H : H * n + 3;
  int32_t c = MENU_EDGE;
  if (gameH - MENU_EDGE < L + oy) c = gameH - L - oy - MENU_EDGE;

  // The frame grows with the menu's opening to its full size in MENU_OPEN_FRAMES frames.
  auto opened = [&](int32_t size) { return IntDiv(frame_ * size, MENU_OPEN_FRAMES); };
  // Three fills, each one pixel inside the one before, leave a two-tone border around the last.
  // All grow from their top left corner: a side of 90 is 30, 60, then 90 long as `frame_` goes
  // from 1 to 3.
  Fill(g, 147, 104, 67, a - 3, c - 2, opened(W + 5), opened(L + 5));
  Fill(g, 70, 43, 19, a - 2, c - 1, opened(W + 3), opened(L + 3));
  Fill(g, 233, 170, 100, a - 1, c, opened(W + 1), opened(L + 1));

  // The cast comes before the division; in integers the scale would stay 0 until the menu was
  // fully open.
  const float scale = static_cast<float>(frame_) / MENU_OPEN_FRAMES;
  for (int32_t i = 0; i < n; ++i) {
    // `e` is a reference line inside the row, 13 below the row picture's top; captions, bar,
    // finger and touch area are placed from it. With c = 3 and H = 24 the rows have e = 17, 41,
    // 65.
    const int32_t e = c + 14 + i * H;
    // Picture 0 is for the top row, 2 for the bottom and 1 for those between, so four rows use 0,
    // 1, 1, 2. The top is tested first, so a lone row gets 0.
    const int32_t rowFrame = i == 0 ? 0 : (i == n - 1 ? 2 : 1);
    ext::util::Lib::DrawScaleSeb(g, app->resWindow_, a, e - 13, RESWINDOW_SEB_MENU_ROW, rowFrame,
                                 scale);
    const bool focused = i == select_;
    DrawMenuCaption(g, LT(MENU_STR()[menus_[i][0]]), type, focused, a, e, W);
    if (type != MENU_TYPE_MAIN) {
      // The row number is packed into the low bits beside VALUE_SELECT, so it must not reach that
      // flag's bits. The main menu registers no area here.
      GameView::AddTouch(g, GameView::ID_SUBMENU, a, e - 12, W, H, GameView::VALUE_SELECT | i);
    }
    if (focused && cursor && app->IsTopForm(this)) DrawMenuFinger(g, type, a, e, W, ox);
  }
  // Drawn last so that the grey veil lies over rows, captions and finger alike; the render mode is
  // put back afterwards, or later drawing would blend too.
  if (alpha && Graphics::CheckAlphaRectEnable()) {
    g->SetRenderMode(Graphics::OP_ADD, HALF_SRC, HALF_DST);
    Fill(g, 128, 128, 128, a - 2, c - 1, W + 4, L + 4);
    g->SetRenderMode();
  }
}

// Runs one frame of the menu: open a step, draw, then read the keys. Returns the chosen row's
// {menuId, state} pair. Null means either that nothing was chosen or that the player went back, in
// which case `result_` holds `backResult`.
Array<int32_t> SubForm::FrameMenu(int32_t backResult) {
  const int32_t n = menus_ == nullptr ? 0 : menus_.Length();
  frame_ = std::min(frame_ + 1, MENU_OPEN_FRAMES);
  DrawAllForms();
  if (n > 0) {
    // Adding n - 1 rather than subtracting 1 keeps the remainder from going negative: with three
    // rows, up from 0 gives 2 rem 3 = 2, and down from 2 gives 0. The test for n > 0 also prevents
    // a division by zero.
    if (canvas_->CheckKeyRepeat(KeyBits::KEY_UP)) select_ = IntRem(select_ + n - 1, n);
    if (canvas_->CheckKeyRepeat(KeyBits::KEY_DOWN)) select_ = IntRem(select_ + 1, n);
  }
  const bool sideKeys = MenuSideKeys();
  if (n > 0 && (canvas_->CheckKeyPulse(KeyBits::KEY_SELECT) ||
                (sideKeys && canvas_->CheckKeyPulse(KeyBits::KEY_RIGHT)))) {
    // A choice can come while the menu is still opening, or in the frame in which the selection
    // moved. The second draw shows the menu at full size with the right row focused.
    frame_ = MENU_OPEN_FRAMES;
    DrawAllForms();
    return menus_[select_];
  }
  Ptr<AppData> app = AppData::GetInstance();
  if (app->IsPushSoftLabel(AppData::SOFT_MODORU) ||
      (sideKeys && canvas_->CheckKeyPulse(KeyBits::KEY_LEFT))) {
    result_ = backResult;
    Pop();
  }
  return nullptr;
}

// The menu of a screen whose row asks for the side keys, or of the screen just over it.
bool SubForm::MenuSideKeys() {
  const SubFormScreen* row = Row();
  if (row != nullptr && row->menuSideKeys) return true;
  Ptr<FormManager> manager = formMan_.Get();
  const int32_t index = manager == nullptr ? -1 : manager->GetFormIndex(this);
  // Covers both a form that is not found (-1) and the bottom form (0), which has nothing under it.
  // For index 2 just the form at 1 is asked, not those further down.
  if (index < 1) return false;
  Ptr<selka::tessel::form::FormBase> below = manager->GetForm(index - 1);
  // The form below may be of another class, and only a SubForm has a row to ask, so the type is
  // tested before the cast.
  if (!Is<SubForm>(below)) return false;
  const SubFormScreen* belowRow = Cast<SubForm>(below)->Row();
  return belowRow != nullptr && belowRow->menuSideKeys;
}

Array<int32_t> SubForm::DrawCommand(Ptr<Graphics> g, const String& str, int32_t x, int32_t y,
                                    int32_t anchor, bool active, int32_t margin, bool cursor,
                                    const Array<int32_t>& touch) {
  // The base call draws first, and the array it returns goes straight to AddTouch, so the touch
  // area comes from what was drawn and need not be worked out again here.
  return AddTouch(g, MyFormBase::DrawCommand(g, str, x, y, anchor, active, margin, cursor), touch);
}

Array<int32_t> SubForm::DrawCommand(Ptr<Graphics> g, const String& str, int32_t x, int32_t y,
                                    int32_t anchor, bool active, int32_t margin, bool cursor,
                                    int32_t color, const Array<int32_t>& touch) {
  return AddTouch(g, MyFormBase::DrawCommand(g, str, x, y, anchor, active, margin, cursor, color),
                  touch);
}

Array<int32_t> SubForm::DrawCommand(Ptr<Graphics> g, const String& str, int32_t x, int32_t y,
                                    int32_t w, int32_t anchor, bool active, bool cursor,
                                    const Array<int32_t>& touch) {
  return AddTouch(g, MyFormBase::DrawCommand(g, str, x, y, w, anchor, active, cursor), touch);
}

// The box has a fixed size of 102 by 22, borders included; callers choose just its top left
// corner.
void SubForm::_drawSelectBox(Ptr<Graphics> g, const String& s, int32_t x, int32_t y, bool select,
                             const Array<int32_t>& touchValue) {
  Outline(g, 56, 115, 227, x, y, 101, 21);
  Outline(g, 129, 166, 237, x + 1, y + 1, 99, 19);
  if (select) {
    Fill(g, 225, 244, 254, x + 2, y + 2, 98, 18);
  } else {
    Fill(g, 64, 83, 153, x + 2, y + 2, 98, 18);
  }
  FillCommandArea(g, select, x + 4, y + 3, 94, 16, touchValue);
  const int32_t color = select ? Rgb(9, 48, 96) : Rgb(255, 255, 255);
  if (Jp()) {
    g->DrawString(s, static_cast<float>(x + 51), static_cast<float>(y + 5), ANCHOR_CENTER, color);
    return;
  }
  // The caption is laid out when it is set, so the centring comes first.
  Ref<selka::tessel::ui::TextLayout> layout = CreateTextLayout(92, 18, 0, color, 0);
  layout->SetAnchor(ANCHOR_CENTER_MIDDLE);
  if (!s.IsNull()) layout->SetText(s);
  layout->Flush();
  // The layout is 92 by 18 at (5, 2), so its centre is at (51, 11), the middle of the box and the
  // same x that the direct drawing above uses.
  layout->Draw(g, static_cast<float>(x + 5), static_cast<float>(y + 2));
}

void SubForm::DrawSubMenuBox(Ptr<Graphics> g, const String& text, int32_t x, int32_t y, int32_t w,
                             int32_t h, bool focus, int32_t type,
                             const Array<int32_t>& touchValue) {
  if (type == 0) {
    Outline(g, 56, 115, 227, x, y, w - 1, h - 1);
    Outline(g, 129, 166, 227, x + 1, y + 1, w - 3, h - 3);
    Fill(g, 64, 83, 153, x + 2, y + 2, w - 4, h - 4);
  } else {
    Outline(g, 20, 207, 255, x, y, w - 1, h - 1);
    Outline(g, 100, 220, 245, x + 1, y + 1, w - 3, h - 3);
    Fill(g, 40, 128, 171, x + 2, y + 2, w - 4, h - 4);
  }
  // Without a touch value the command area is left out altogether. Its height of 16 is centred, so
  // h = 30 puts it at y + 7, but its width of 155 doesn't follow w.
  if (touchValue != nullptr)
    FillCommandArea(g, focus, x + 12, y + IntDiv(h, 2) - 8, 155, 16, touchValue);
  // The wider captions of English and Korean crowd the prisoner list's icon.
  const int32_t shift =
      ((En() || AppData::GetInstance()->isKO()) && text == LT(u"確保者ﾘｽﾄ")) ? 16 : 0;
  DrawCommandString(g, focus, text, x + IntDiv(w, 2) + shift, y + IntDiv(h, 2),
                    ANCHOR_CENTER_MIDDLE);
}

// Widens the window from the screen's centre at full height; `ofY` moves it off the vertical
// middle. The returned {x, y} is one static array that the next call overwrites, so read it before
// drawing another window.
Array<int32_t> SubForm::DrawMoveWindow(Ptr<Graphics> g, const String& title, int32_t ofY,
                                       int32_t width, int32_t height, int32_t frame,
                                       int32_t maxFrame, bool alpha, int32_t color) {
  Ptr<GameView> view = GameView::GetInstance();
  const int32_t gameW = view->GetGameWidth();
  const int32_t gameH = view->GetGameHeight();
  const int32_t t = std::min(frame, maxFrame);
  const int32_t w = Graph::Easing(0, width, maxFrame, t, MOVE_WINDOW_EDGING);
  const int32_t x = IntDiv(gameW, 2) - IntDiv(w, 2);
  const int32_t y = ofY + IntDiv(gameH, 2) - IntDiv(height, 2);
  // Stored ahead of the early return, so the caller gets this frame's position even while the
  // width is still 0.
  drawMoveWindowPos_[0] = x;
  drawMoveWindowPos_[1] = y;
  if (w <= 0) return drawMoveWindowPos_;
  // `color` is an index into MOVE_COLOR here, not an Rgb value. Triples 0 to 2 are the window's
  // outer line, inner line and fill; 3 to 5 are the same for the title plate.
  const auto& k = MOVE_COLOR[color];
  const bool translucent = alpha && AppData::GetInstance()->CheckQuality();
  if (translucent) g->SetRenderMode(Graphics::OP_ADD, HALF_SRC, HALF_DST);
  Outline(g, k[0], x, y, w - 1, height - 1);
  Outline(g, k[1], x + 1, y + 1, w - 3, height - 3);
  Fill(g, k[2], x + 2, y + 2, w - 4, height - 4);
  // Reset before the title plate, which is therefore drawn without the blend.
  if (translucent) g->SetRenderMode();
  // Measured in the graphics' current font, so the caller must have set the title's font
  // beforehand.
  const int32_t titleW = g->GetFont()->StringWidth(title);
  const int32_t tw = Graph::Easing(0, titleW + TITLE_PLATE_EXTRA, maxFrame, t, MOVE_WINDOW_EDGING);
  if (tw > 0) {
    const int32_t bx = IntDiv(gameW, 2) - IntDiv(tw, 2);
    Outline(g, k[3], bx, y - 8, tw - 1, 22);
    Outline(g, k[4], bx + 1, y - 7, tw - 3, 20);
    Fill(g, k[5], bx + 2, y - 6, tw - 4, 19);
    // The title waits until the plate has its full width; before that it would stick out at the
    // sides.
    if (frame >= maxFrame) {
      g->DrawString(title, static_cast<float>(IntDiv(gameW, 2)), static_cast<float>(y - 2),
                    ANCHOR_CENTER, AppData::COLOR_FONT_WHITE);
    }
  }
  return drawMoveWindowPos_;
}

void SubForm::DrawExButton(Ptr<Graphics> g, const String& text, int32_t color, int32_t x, int32_t y,
                           int32_t anchor, bool, int32_t keyID, bool finger) {
  Ptr<AppData> app = AppData::GetInstance();
  const selka::tessel::type::Rect size =
      app->resWindow_->seb[main::ResWindow::RESWINDOW_SEB_WIDE_BUTTON]->GetBRect(0);
  const int32_t bw = size.Width;
  const int32_t bh = size.Height;
  // The anchor is resolved into the top left corner once, and the picture, caption, finger and
  // touch area all use the adjusted x and y. A button 100 wide centred on 120 starts at 70.
  if ((anchor & Graphics::ANCHOR_CENTER) != 0) x -= IntDiv(bw, 2);
  if ((anchor & Graphics::ANCHOR_RIGHT) != 0) x -= bw;
  if ((anchor & Graphics::ANCHOR_MIDDLE) != 0) y -= IntDiv(bh, 2);
  if ((anchor & Graphics::ANCHOR_BOTTOM) != 0) y -= bh;
  app->resWindow_->DrawSeb(g, static_cast<float>(x), static_cast<float>(y),
                           main::ResWindow::RESWINDOW_SEB_WIDE_BUTTON);
  // The caption is laid out when it is set, so the centring comes first.
  Ref<selka::tessel::ui::TextLayout> layout = CreateTextLayout(bw, bh - 4, 0, color, 1);
  layout->SetAnchor(ANCHOR_CENTER_MIDDLE);
  if (!text.IsNull()) layout->SetText(text);
  layout->Flush();
  layout->Draw(g, static_cast<float>(x), static_cast<float>(y + 2));
  if (finger) {
    app->resCom_->DrawSeb(g, static_cast<float>(x + bw + 5),
                          static_cast<float>(y + IntDiv(bh, 2) + 2), ResCom::RESCOM_SEB_FINGER_L);
  }
  // A keyID of -1 gives a button that is drawn but cannot be touched.
  if (keyID != -1) GameView::AddTouch(g, GameView::ID_KEYCLICK, x, y, bw, bh, keyID);
}

void SubForm::SetColor(Ptr<Graphics> g, bool b, int32_t r1, int32_t g1, int32_t b1, int32_t r2,
                       int32_t g2, int32_t b2) {
  if (b) {
    g->SetColor(r1, g1, b1);
  } else {
    g->SetColor(r2, g2, b2);
  }
}

// The scroll state is static, so one scroll exists for all sub-screens and a new start replaces a
// running one.
void SubForm::SetKeyScroll(int32_t start, int32_t end, int32_t speed) {
  startScroll_ = start;
  endScroll_ = end;
  frameScroll_ = 0;
  speedScroll_ = speed;
  activeScroll_ = true;
}

// Call once a frame, since each call advances the scroll. The easing uses the `speed` given here
// while EndKeyScroll tests the one stored by SetKeyScroll, so pass the same value to both.
int32_t SubForm::UpdateKeyScroll(int32_t speed) {
  ++frameScroll_;
  return Graph::Easing(startScroll_, endScroll_, speed, frameScroll_, KEY_SCROLL_EDGING);
}

bool SubForm::EndKeyScroll() {
  // The test is strictly greater: with a speed of 5 the scroll ends after the sixth update. The
  // result is also true when no scroll was ever started.
  if (frameScroll_ > speedScroll_) activeScroll_ = false;
  return !activeScroll_;
}

}  // namespace marrowtide::form
