/*
 * Paints the touch pad round the game view and turns touches on it into canvas key presses. Draw
 * measures the space above and below the game, fills it, then hands over to one of three layouts
 * chosen by mode_. The layouts place buttons with AddTouch, which paints a button and registers
 * its touch area in the same call, so where a button can be touched follows from how it was last
 * drawn. OnTouchEvent later reads the id and key bits from the touched component. Layout numbers
 * are pad units, 320 to the pad's width, and scaleRatio_ (a percentage) relates them to pixels.
 */
#include "game/surface/game_pad.h"

#include <algorithm>
#include <cmath>

#include "game/config/my_config.h"
#include "game/ids/save_ids.h"
#include "game/state/app_data.h"
#include "game/state/sub_screen.h"
#include "game/surface/game_view.h"
#include "game/surface/surface_manager.h"
#include "game/surface/touch_effect.h"
#include "library/app/form/form_manager_base.h"
#include "library/app/i_application.h"
#include "library/core/java/lang/j_system.h"
#include "library/core/java/lang/string_ex.h"
#include "library/core/java/util/calendar.h"
#include "library/input/canvas.h"
#include "library/input/touch/touch_component.h"
#include "library/io/jar_inflater.h"
#include "library/io/property.h"
#include "library/lang/language.h"
#include "library/media/text/font.h"
#include "library/render/graphics/graphics.h"
#include "library/render/image/image.h"
#include "library/util/config.h"
#include "library/util/log.h"

namespace marrowtide::surface {

using java::lang::JSystem;
using selka::tessel::form::FormManagerBase;
using selka::tessel::surface::TouchComponent;
using selka::tessel::surface::TouchEvent;
using selka::tessel::surface::TouchOption;
using selka::tessel::ui::Canvas;
using selka::tessel::ui::Graphics;
using selka::tessel::ui::IApplication;
using selka::tessel::ui::Image;
using selka::tessel::util::Language;

namespace {

// Keys the buttons act on: canvas key bits.
constexpr int32_t KEY_LEFT = 1 << 16;
constexpr int32_t KEY_UP = 1 << 17;
constexpr int32_t KEY_RIGHT = 1 << 18;
constexpr int32_t KEY_DOWN = 1 << 19;
constexpr int32_t KEY_SELECT = 1 << 20;
constexpr int32_t KEY_SOFT1 = 1 << 21;
constexpr int32_t KEY_SOFT2 = 1 << 22;
constexpr int32_t KEY_SOFT3 = 1 << 23;
constexpr int32_t KEY_SOFT4 = 1 << 24;
// The pad is laid out on a canvas this many units wide.
constexpr int32_t kPadUnits = 320;
constexpr int32_t kPadAdOffH = marrowtide::config::MyConfig::PAD_AD_OFF_H;
// How long the web button is held on the title before the support screen opens.
constexpr int64_t kSupportHoldMillis = 5000;
constexpr int64_t kLogoFrameMillis = 400;
constexpr int32_t kLabelBox = 60;
// Taken off a column's centre to get the left edge that AddTouch wants.
constexpr int32_t kButtonHalfWidth = 36;
constexpr int32_t kPadFontSize = 14;
// The tops of the plain bar's version line and credit plate, below the soft keys.
constexpr int32_t kPlainVersionY = 45;
constexpr int32_t kCreditPlateY = 48;
constexpr int32_t kNarrowGame = 164;
constexpr float kSmallSideLimit = 0.9F;
constexpr int32_t kSmallFontSize = 8;
// Widths of the first sheet for which Load leaves IMAGE_WIDTH as it was declared.
const int32_t kKnownWidths[] = {384, 512, 576, 768};

Ref<GamePad> instance;

Ptr<Canvas> Keys() { return Canvas::GetInstance(); }
Ptr<selka::tessel::form::FormBase> TopForm() {
  auto man = FormManagerBase::GetInstance();
  return man ? man->GetTopForm() : nullptr;
}
bool IsMenuSubForm() {
  auto top = TopForm();
  const Ptr<marrowtide::main::SubScreen> sub = marrowtide::main::SubScreen::Of(top);
  return sub != nullptr && sub->IsMenu();
}
// Returns -1 when there is no manager or no form, so callers can compare the result with a form id
// without a null check.
int32_t TopFormId() {
  auto top = TopForm();
  return top ? top->GetId() : -1;
}

}  // namespace

// Each row is a sheet index, an offset from the drawing point, the cell's corner in the sheet, and
// its width and height, in nominal sheet units. A negative offset lets a larger picture, such as a
// glow, stay aligned with the button it covers. Rows are found by position: DrawWatch adds a digit
// to TEX_0 and DrawBattery a level to TEX_BATTERY0, so those runs must stay unbroken and in order.
const int32_t GamePad::TEXTURES[TEX_COUNT][7] = {
    {0, 0, 0, 0, 0, 320, 160},
    {1, 0, 0, 0, 0, 320, 65},
    {1, 0, 0, 0, 67, 320, 50},
    {1, 0, 0, 0, 118, 320, 90},
    {0, 0, 0, 1, 161, 73, 37},
    {0, -5, -7, 75, 161, 81, 47},
    {0, -1, 1, 237, 161, 73, 34},
    {0, 0, 0, 0, 198, 75, 20},
    {0, -5, -2, 320, 230, 82, 22},
    {0, -1, 0, 237, 196, 73, 17},
    {0, 0, 0, 322, 1, 109, 57},
    {0, 0, 0, 322, 59, 109, 57},
    {0, 0, 0, 322, 117, 56, 109},
    {0, 0, 0, 379, 117, 56, 109},
    {0, 0, 0, 157, 161, 78, 78},
    {0, 0, 0, 432, 13, 21, 19},
    {0, 0, 0, 454, 13, 20, 19},
    {0, 0, 0, 432, 0, 52, 12},
    {0, 0, 0, 432, 53, 52, 12},
    {0, 0, 0, 432, 65, 22, 12},
    {0, 0, 0, 453, 65, 22, 12},
    {1, -1, 0, 320, 0, 85, 46},
    {1, 1, 0, 320, 46, 85, 46},
    {2, 0, 0, 106, 1, 10, 5},
    {2, 0, 0, 106, 7, 10, 5},
    // the clock digits
    {2, 0, 0, 2, 1, 8, 10},
    {2, 0, 0, 12, 1, 8, 10},
    {2, 0, 0, 22, 1, 8, 10},
    {2, 0, 0, 32, 1, 8, 10},
    {2, 0, 0, 42, 1, 8, 10},
    {2, 0, 0, 52, 1, 8, 10},
    {2, 0, 0, 62, 1, 8, 10},
    {2, 0, 0, 72, 1, 8, 10},
    {2, 0, 0, 82, 1, 8, 10},
    {2, 0, 0, 92, 1, 8, 10},
    {2, 0, 0, 102, 1, 3, 10},
    // the battery levels and charging
    {2, 0, 0, 0, 15, 21, 11},
    {2, 0, 0, 21, 15, 21, 11},
    {2, 0, 0, 42, 15, 21, 11},
    {2, 0, 0, 63, 15, 21, 11},
    {2, 0, 0, 84, 15, 21, 11},
    {2, 0, 0, 0, 27, 21, 11},
    {2, 0, 0, 21, 27, 21, 11},
    {2, 0, 0, 42, 27, 21, 11},
    {2, 0, 0, 63, 27, 21, 11},
    {2, 0, 0, 84, 27, 21, 11},
    {2, 0, 0, 0, 39, 21, 11},
    {2, 0, 0, 21, 39, 21, 11},
    {2, 0, 0, 42, 39, 21, 11},
    {2, 0, 0, 63, 39, 21, 11},
    {2, 0, 0, 84, 39, 21, 11},
};

// One row per button id, in id order, because AddTouch indexes it by id. The first four numbers
// are margins added round the pressed picture to make the touch area; a negative one pulls that
// side in. Then come the plain, pressed and disabled pictures, where -1 means there is none.
const int32_t GamePad::COMPONENTS[ID_COUNT][7] = {
    {10, -7, 10, 10, TEX_BUTTON, TEX_BUTTON_L, TEX_BUTTON_H},
    {-6, 10, 10, 10, TEX_BUTTON, TEX_BUTTON_L, TEX_BUTTON_H},
    {10, -7, 10, 10, TEX_BUTTON, TEX_BUTTON_L, TEX_BUTTON_H},
    {-6, 10, 10, 10, TEX_BUTTON, TEX_BUTTON_L, TEX_BUTTON_H},
    {10, 10, 10, 10, TEX_BUTTON, TEX_BUTTON_L, TEX_BUTTON_H},
    {10, -7, 10, 10, TEX_BUTTON, TEX_BUTTON_L, TEX_BUTTON_H},
    {25, 29, 0, -9, TEX_UP_L, TEX_UP_L, -1},
    {27, 27, -5, 20, TEX_DOWN_L, TEX_DOWN_L, -1},
    {30, -8, 27, 27, TEX_LEFT_L, TEX_LEFT_L, -1},
    {-7, 30, 25, 26, TEX_RIGHT_L, TEX_RIGHT_L, -1},
    {-16, -15, -16, -15, TEX_SELECT_L, TEX_SELECT_L, -1},
    {1, 1, 0, 0, TEX_SBUTTON, TEX_SBUTTON_L, TEX_SBUTTON_H},
    {1, 1, 0, 0, TEX_SBUTTON, TEX_SBUTTON_L, TEX_SBUTTON_H},
    {1, 1, 0, 0, TEX_SBUTTON, TEX_SBUTTON_L, TEX_SBUTTON_H},
    {1, 1, 0, 0, TEX_SBUTTON, TEX_SBUTTON_L, TEX_SBUTTON_H},
    {1, 1, 0, 0, TEX_SBUTTON, TEX_SBUTTON_L, TEX_SBUTTON_H},
    {1, 1, 0, 0, TEX_SBUTTON, TEX_SBUTTON_L, TEX_SBUTTON_H},
    {1, 1, 0, 0, TEX_SBUTTON, TEX_SBUTTON_L, TEX_SBUTTON_H},
    {1, 1, 0, 0, TEX_SBUTTON, TEX_SBUTTON_L, TEX_SBUTTON_H},
    {1, 1, 0, 0, TEX_SBUTTON, TEX_SBUTTON_L, TEX_SBUTTON_H},
    {1, 1, 0, 0, TEX_SBUTTON, TEX_SBUTTON_L, TEX_SBUTTON_H},
    {1, 1, 0, 0, TEX_SBUTTON, TEX_SBUTTON_L, TEX_SBUTTON_H},
    {1, 1, 0, 0, TEX_SBUTTON, TEX_SBUTTON_L, TEX_SBUTTON_H},
};

int32_t GamePad::SIZE_FULL() { return 160 + kPadAdOffH; }

GamePad::GamePad() : effMan_(TouchEffectManager::GetInstance()) {
  // Percentage of pixels per pad unit, making 320 pad units as wide as 240 canvas units. With an
  // app ratio of 400: 400 * 240 / 100 = 960, and 960 * 100 / 320 = 300, so one pad unit is three
  // pixels.
  scaleRatio_ = IApplication::GetScaleRatio(true) * 240 / 100 * 100 / kPadUnits;
  font_ = New<selka::tessel::ui::Font>();
  font_->SetSize(kPadFontSize, false);
}

Ptr<GamePad> GamePad::GetInstance() {
  if (!instance) instance = New<GamePad>();
  return instance;
}

void GamePad::Load(Ptr<selka::tessel::util::JarInflater> jar) {
  for (int32_t i = 0; i < images_.Length(); ++i) {
    // Each sheet has its own try, so one that fails to load does not stop the others. Its slot is
    // then not filled, and the drawing methods skip a null sheet while the buttons go on taking
    // touches.
    try {
      const String name = String::FromUtf16(FILENAMES[static_cast<size_t>(i)]);
      if (jar->Exist(name)) images_[i] = Image::Load(jar->GetData(name));
    } catch (const Exception& e) {
      selka::tessel::util::Log::Info(&e);
    }
  }
  if (images_[0]) {
    int32_t w = images_[0]->GetWidth();
    // IMAGE_WIDTH is the sheet width that the TEXTURES numbers assume, and the drawing code scales
    // by real width over it. For any other width the nominal sizes become the right edge of the
    // furthest cell in each sheet: 432 + 52 = 484 and 320 + 85 = 405.
    if (std::find(std::begin(kKnownWidths), std::end(kKnownWidths), w) == std::end(kKnownWidths)) {
      IMAGE_WIDTH[0] = 484;
      IMAGE_WIDTH[1] = 405;
    }
  }
}

// How far the side keys shrink beside a narrow game in the overlap layout; 0 means full size. A
// game width of 344 gives (344 - 164) / 240 = 0.75, while 380 gives 0.9, which is not below the
// limit and so returns 0. A width under 164 gives a negative number, so GetSideSize and
// DrawOverlap test the sign rather than compare with 0.
float GamePad::GetSideViewRatio() {
  if (mode_ != MODE_OVERLAP) return 0;
  float r = static_cast<float>(GameView::GetInstance()->GetGameWidth() - kNarrowGame) / 240;
  return r < kSmallSideLimit ? r : 0;
}

int32_t GamePad::GetSideSize() {
  float r = GetSideViewRatio();
  return r > 0 ? static_cast<int32_t>(r * SOFT_W) : SOFT_W;
}

bool GamePad::IsSoftLabelID(int32_t id) {
  return id == ID_SOFT1 || id == ID_SOFT2 || id == ID_SOFT3 || id == ID_SOFT4 || id == ID_WEB;
}

// Splits left..right into max equal cells with padding between them and gives the start, end and
// middle of cell index. The result sits in divisionArea_, which the next call overwrites, so take
// the value out at once. For 5..315, no padding, index 1 of 4: the cell is 77.5, the start 5 + 77
// = 82, the end 5 + 155 = 160 and the middle 121.
Array<float> GamePad::GetDivisionArea(float left, float right, float padding, int32_t index,
                                      int32_t max) {
  // An index past the end means the last cell.
  index = std::min(index, max - 1);
  if (max <= 1) {
    divisionArea_[0] = left;
    divisionArea_[1] = right;
  } else {
    float cell = (right - left - static_cast<float>(max - 1) * padding) / static_cast<float>(max);
    // The 0.1 is added before truncation so that a float a hair under a whole number does not lose
    // a full unit.
    divisionArea_[0] = left + static_cast<int32_t>((cell + padding) * index + 0.1F);
    divisionArea_[1] = left + static_cast<int32_t>(cell + (cell + padding) * index + 0.1F);
  }
  divisionArea_[2] = (divisionArea_[0] + divisionArea_[1]) / 2;
  return divisionArea_;
}

// The pad keeps no marker, so a turn of the screen leaves nothing of it to clear.
void GamePad::RotateClear() {}

// ---- the soft labels ----

String GamePad::SoftLabel(int32_t index) {
  // A null label becomes an empty one, so callers can test Length() alone to learn whether a soft
  // key is in use.
  String label = Keys()->GetSoftLabel(index);
  return label.IsNull() ? String(u"") : label;
}

void GamePad::DrawLabel(Ptr<Graphics> g, float x, float y, int32_t id) {
  const int32_t* t = TEXTURES[COMPONENTS[id][C_TEX]];
  // The pad switch carries a picture instead of text, drawn 4 units below the button's own y.
  // DrawPlain allows for the same 4 units when it checks for an overlap.
  if (id == ID_PAD_ON || id == ID_PAD_OFF) {
    const float shift = selka::common::cfg::Config::DEBUG ? 0 : 17;
    DrawImage(g, x + 10 + shift, y + 4, id == ID_PAD_ON ? TEX_PAD_ON : TEX_PAD_OFF);
    return;
  }
  DrawLabelAt(g, x + static_cast<float>(t[T_X] + t[T_W]) / 2 - 1,
              y + static_cast<float>(t[T_Y] + t[T_H]) / 2 - 1, id, kLabelBox);
}

// What button `id` reads before its translation; none for a button without a label.
std::optional<String> GamePad::ButtonLabel(int32_t id) const {
  switch (id) {
    case ID_SOFT1:
    case ID_SOFT2:
    case ID_SOFT3:
    case ID_SOFT4:
      // The soft key ids double as soft label indices, so ID_SOFT1 to ID_SOFT4 must keep matching
      // labels 0 to 3.
      return SoftLabel(id);
    case ID_SOFTM:
      // The merged key prefers the third label to the fourth, the same choice DrawPlain makes for
      // its key bits; the two must agree or the button would send a key other than the one it
      // names.
      return SoftLabel(2).Length() > 0 ? SoftLabel(2) : SoftLabel(3);
    case ID_WEB:
      return u"ｻｲﾄ";
    case ID_DEBUG:
      return u"debug";
    case ID_SKIP:
      return u"skip";
    case ID_DIALOG:
      return u"dialog";
    case ID_HITTEST:
      return u"hittest";
    case ID_SLOW:
      return u"slow";
    case ID_OPTION:
      return String::FromInt(optionPage_ + 1) + u" / " + String::FromInt(optionPageMax_);
    case ID_LAYOUT:
      return u"layout";
    case ID_PAUSE: {
      auto man = FormManagerBase::GetInstance();
      return man != nullptr && man->IsPause() ? String(u"play") : String(u"pause");
    }
    case ID_CAPTCHA:
      return u"captcha";
    case ID_HIDE:
      return u"hide";
    default:
      return std::nullopt;
  }
}

// The label of a soft key, the web button or a debug button; the web button adds the logo.
void GamePad::DrawLabelAt(Ptr<Graphics> g, float cx, float cy, int32_t id, float box) {
  const std::optional<String> label = ButtonLabel(id);
  if (!label) return;
  const float ratio = id <= ID_WEB && IsSmallSideView() ? GetSideViewRatio() : 1.0F;
  if (Language::GetLanguageCode() == u"th") cy -= 4;
  if (id == ID_WEB) {
    // The two logo pictures alternate every 400 ms: the first for 0 to 399, the second for 400 to
    // 799, and so on. The button has to be redrawn for this to show.
    int32_t frame =
        (JSystem::CurrentTimeMillis() / kLogoFrameMillis) % 2 == 0 ? TEX_SELKA1 : TEX_SELKA2;
    bool filter = g->IsLinearFilter();
    g->LinearFilter(true);
    DrawImage(g, cx - 27 * ratio, cy - 10 * ratio, frame);
    g->LinearFilter(filter);
    // Moved only after the logo is drawn, so the text makes room to its right.
    cx += 12 * ratio;
  }
  // Small buttons use a small font; shrunk side keys shrink theirs; a label wider than its box
  // shrinks to fit it.
  const int32_t size = font_->GetSize();
  int32_t shownSize = COMPONENTS[id][C_TEX] == TEX_SBUTTON ? kSmallFontSize : size;
  if (ratio < 1) shownSize = FloatToInt(static_cast<float>(shownSize) * ratio);
  auto useSize = [&](int32_t fontSize) {
    font_->SetSize(fontSize, false);
    g->SetFont(font_);
  };
  useSize(shownSize);
  const String shown = Language::TranslateSoftLabel(*label);
  const float width = g->StringWidthF(shown);
  if (width > box && width > 0) {
    // A label 80 wide at size 14 in a box of 60 gets 14 * 60 / 80 = 10.5, made whole by
    // FloatToInt. The floor of 1 keeps a very long label from asking for size 0.
    useSize(std::max(1, FloatToInt(static_cast<float>(shownSize) * box / width)));
  }
  // (cx, cy) is the button's middle, which the web button's logo also stands on.
  g->SetColor(255, 255, 255);
  g->DrawString(shown, cx, cy, Graphics::ANCHOR_CENTER | Graphics::ANCHOR_MIDDLE);
  // font_ is shared with the rest of the pad's drawing, and DrawVersion sets no font of its own,
  // so a shrunken size must not be left behind.
  if (font_->GetSize() != size) useSize(size);
}

// ---- buttons ----

void GamePad::AddTouch(Ptr<Graphics> g, float x, float y, int32_t id, int32_t value, bool enable) {
  // The origin is folded into x and y and set to zero, so the same absolute numbers serve for the
  // pictures and the touch area. Restore puts the origin back on each of the early returns below,
  // which the layouts rely on as they place one button after another.
  float ox = g->GetOriginFX();
  float oy = g->GetOriginFY();
  g->SetOrigin(0, 0);
  struct Restore {
    Ptr<Graphics> g;
    float x, y;
    ~Restore() { g->SetOrigin(x, y); }
  } restore{g, ox, oy};
  x += ox;
  y += oy;
  if (DrawSoftLabel(g, x, y, id, value, enable)) return;
  const int32_t* row = COMPONENTS[id];
  bool pressed = CheckFirstTouch(id, value);
  bool arrow = id >= ID_UP && id <= ID_SELECT;
  if (arrow) {
    // The arrows get no plain picture here, only the pressed one, and a disabled arrow leaves
    // neither a picture nor a touch area.
    if (!enable) return;
    if (pressed) DrawImage(g, x, y, row[C_TEX_ON]);
  } else if (!enable) {
    bool show = row[C_TEX_HIDE] >= 0;
    if (id == ID_SOFT3) show = SoftLabel(2).Length() > 0;
    if (id == ID_SOFT4) show = SoftLabel(3).Length() > 0;
    if (id == ID_SOFTM) {
      show = (SoftLabel(2).Length() > 0 || SoftLabel(3).Length() > 0) && mode_ != MODE_FULL;
    }
    if (show) DrawImage(g, x, y, row[C_TEX_HIDE]);
    // Leaving here means a disabled button may show its dimmed picture but registers no touch
    // area.
    return;
  } else if (!(hideDebugButton_ && id >= ID_DEBUG && id <= ID_HIDE && id != ID_LAYOUT &&
               id != ID_PAUSE)) {
    // Hidden debug buttons still take their touches.
    DrawImage(g, x, y, row[C_TEX]);
    if (pressed) DrawImage(g, x, y, row[C_TEX_ON]);
    DrawLabel(g, x, y, id);
  }
  // The touch area is measured from the pressed picture, so a button without one cannot be
  // touched.
  if (row[C_TEX_ON] < 0) return;
  const bool through =
      (arrow && id != ID_SELECT) || id == ID_DIALOG || (id == ID_SKIP && mode_ == MODE_FULL);
  int32_t flag = through ? TouchOption::FLAG_THROUGH : 0;
  if (mode_ != MODE_OVERLAP) flag |= TouchOption::FLAG_MIN_PRIORITY;
  auto opt = TouchOption::Create(flag);
  const int32_t* t = TEXTURES[row[C_TEX_ON]];
  // The area is the pressed picture's box plus the row's margins. Taking T_X off the width as well
  // puts the right edge at x + T_W + C_R whatever the offset. With x 5, T_X -5, T_W 81, C_L 10 and
  // C_R -7: left is -10, the width 81 + 10 - 7 + 5 = 89, and the right edge 79. The vertical sums
  // work the same way.
  int32_t left = static_cast<int32_t>(x) + t[T_X] - row[C_L];
  int32_t top = static_cast<int32_t>(y) + t[T_Y] - row[C_T];
  int32_t w = t[T_W] + row[C_L] + row[C_R] - t[T_X];
  int32_t h = t[T_H] + row[C_T] + row[C_B] - t[T_Y];
  if (id == ID_SOFT2 && SoftLabel(1) == u"戻る") {
    int32_t form = TopFormId();
    // A back key over these forms reaches 10 units further left and 30 further up. Corner and size
    // change by the same amount, so the right and bottom edges stay put; the debug form below
    // instead gives up 30 units on the left.
    if (mode_ == MODE_OVERLAP && (form == 3 || form == marrowtide::main::AppData::FORMID_SUB)) {
      left -= 10;
      w += 10;
      top -= 30;
      h += 30;
    }
    if (form == marrowtide::main::AppData::FORMID_DEBUG) {
      left += 30;
      w -= 30;
    }
  }
  // KEY_SOFT4 marks the extra web button of a menu, as opposed to the one that replaces the first
  // soft key. Its area starts 10 units lower and ends 15 higher than the margins alone would give.
  if (id == ID_WEB && value == KEY_SOFT4) {
    h -= 25;
    top = static_cast<int32_t>(y) - row[C_T] + t[T_Y] + 10;
  }
  // Areas are kept in the pad's own units; the surface scales touches by its ratio.
  auto c = AddTouchComponent(id, left, top, w, h, value, opt);
  // The drawn position is kept on the component because its area includes margins, and
  // AddPressEffect needs the point where the picture stands.
  if (c) c->SetPaint(static_cast<int32_t>(x), static_cast<int32_t>(y));
}

void GamePad::AddPressEffect(Ptr<TouchComponent> c) {
  if (c->paintX == TouchComponent::PAINT_UNSET || c->id == ID_PAD_ON || c->id == ID_PAD_OFF) return;
  // The range check has to come before the COMPONENTS lookup, which would otherwise read outside
  // the table.
  if (c->id < 0 || c->id >= ID_COUNT || COMPONENTS[c->id][C_TEX_ON] < 0) return;
  AddEffect(c->id, static_cast<float>(c->paintX), static_cast<float>(c->paintY), c);
}

// Side keys shrunk by the side view ratio flash at their shrunk size.
void GamePad::AddEffect(int32_t id, float x, float y, Ptr<TouchComponent> c) {
  const int32_t* t = TEXTURES[COMPONENTS[id][C_TEX_ON]];
  Ptr<Image> image = images_[t[T_IMG]];
  if (image == nullptr) return;
  // Converts nominal sheet units to real pixels: a sheet 968 wide with a nominal 484 gives 2. Only
  // the source rectangle uses it; the size on screen depends on r.
  const float s = static_cast<float>(image->GetWidth()) / static_cast<float>(IMAGE_WIDTH[t[T_IMG]]);
  const float r = IsSoftLabelID(id) && IsSmallSideView() ? GetSideViewRatio() : 1.0F;
  auto f = [](int32_t v) { return static_cast<float>(v); };
  Ref<Object> arg = New<TouchEffect::ButtonPicture>(
      Ref<Image>(image), Array<float>::Of({f(t[T_W]) * r, f(t[T_H]) * r, s * f(t[T_U]),
                                           s * f(t[T_V]), s * f(t[T_W]), s * f(t[T_H])}));
  effMan_->AddEffect(this, TouchEffect::ID_BUTTON, x + f(t[T_X]) * r, y + f(t[T_Y]) * r, c, arg);
}

// Arrows hold their key from touch down until the touch is lost or cancelled, so the game sees a
// held direction. Soft keys send one click on release. The web button does that too and also times
// a long hold, and the pad switch changes the layout without sending a key.
void GamePad::OnTouchEvent(Ptr<TouchEvent> evt) {
  auto c = evt->component;
  if (!c) return;
  int32_t type = evt->type;
  int32_t key = c->value;
  bool lost = type == TouchEvent::TYPE_LOST || type == TouchEvent::TYPE_CANCEL;
  bool click = type == TouchEvent::TYPE_CLICK;
  int32_t id = c->id;
  bool asArrow = id == ID_UP || id == ID_DOWN || id == ID_LEFT || id == ID_RIGHT;
  if (id == ID_SELECT) {
    auto top = TopForm();
    const Ptr<marrowtide::main::SubScreen> sub = marrowtide::main::SubScreen::Of(top);
    // While the quest clear screen is up the select button is held like an arrow; at other times
    // it clicks.
    asArrow = sub != nullptr && sub->IsQuestClear();
  }
  if (asArrow) {
    if (type == TouchEvent::TYPE_DOWN) Keys()->KeyDown(key, true);
    if (lost) Keys()->KeyUp(key);
  } else if (id == ID_WEB) {
    if (click) Keys()->KeyClick(key);
    if (type == TouchEvent::TYPE_DOWN) webTouchBegin_ = JSystem::CurrentTimeMillis();
    if (lost) webTouchBegin_ = 0;
    // A webTouchBegin_ of 0 means no hold is being timed. It is cleared before the push, so a
    // finger that stays down opens the screen once. The hold must last more than 5000 ms, with the
    // title still on top.
    if (type == TouchEvent::TYPE_ON && webTouchBegin_ != 0 &&
        JSystem::CurrentTimeMillis() - webTouchBegin_ > kSupportHoldMillis &&
        TopFormId() == marrowtide::main::AppData::FORMID_TITLE) {
      webTouchBegin_ = 0;
      if (!supportScreen_) MissingHook("GamePad::supportScreen_");
      FormManagerBase::GetInstance()->Push(supportScreen_());
    }
  } else if (OnTouchDebug(id, type, key, c)) {
  } else if (id == ID_PAD_ON || id == ID_PAD_OFF) {
    OnTouchPadHold(type);
    if (click) {
      mode_ = id == ID_PAD_ON ? MODE_FULL : MODE_PLAIN;
      auto app = marrowtide::main::AppData::GetInstance();
      // The mode has already changed by now; storing it is extra. With no system save, or one too
      // short for this slot, nothing is written, and a failed save is only logged, so the new
      // layout holds for this run either way.
      if (app && app->sysSave_ &&
          app->sysSave_->ints.Length() > marrowtide::main::SaveIds::SYSSAVEI_PADMODE) {
        app->sysSave_->ints[marrowtide::main::SaveIds::SYSSAVEI_PADMODE] = mode_;
        try {
          app->SaveSystem();
        } catch (const Exception& e) {
          selka::tessel::util::Log::Info(&e);
        }
      }
    }
    return;
  } else if (click && (id <= ID_SOFTM || id == ID_SELECT || id == ID_DEBUG)) {
    // The soft keys and, outside the quest's clear, the round select button act on release.
    Keys()->KeyClick(key);
  }
  if (click) AddPressEffect(c);
}

// ---- drawing ----

void GamePad::DrawScaledImage(Ptr<Graphics> g, float x, float y, float w, float h, int32_t imgId) {
  const int32_t* t = TEXTURES[imgId];
  Ptr<Image> image = images_[t[T_IMG]];
  if (!image) return;
  // Source corner and size are rounded to whole sheet pixels: at a scale of 1.5 a cell 73 wide
  // reads 109.5 + 0.5 = 110 pixels. The caller's w and h are used as they are, and the table's
  // offset is added unscaled.
  float s = static_cast<float>(image->GetWidth()) / static_cast<float>(IMAGE_WIDTH[t[T_IMG]]);
  g->DrawScaledImage(image, x + t[T_X], y + t[T_Y], w, h, static_cast<int32_t>(s * t[T_U] + 0.5F),
                     static_cast<int32_t>(s * t[T_V] + 0.5F),
                     static_cast<float>(static_cast<int32_t>(s * t[T_W] + 0.5F)),
                     static_cast<float>(static_cast<int32_t>(s * t[T_H] + 0.5F)));
}

void GamePad::DrawImage(Ptr<Graphics> g, float x, float y, int32_t imgId) {
  DrawScaledImage(g, x, y, static_cast<float>(TEXTURES[imgId][T_W]),
                  static_cast<float>(TEXTURES[imgId][T_H]), imgId);
}

void GamePad::DrawWatch(Ptr<Graphics> g, int32_t x, int32_t y) {
  int64_t now = JSystem::CurrentTimeMillis();
  // Hour and minute are cached for the clock minute they belong to, so the calendar is asked about
  // once a minute. The lower bound also catches a clock that was set back. At 56.789 seconds past,
  // the range starts 56789 ms before now and runs 60000 ms.
  if (now < watchRangeMin_ || now >= watchRangeMax_) {
    auto cal = java::util::JCalendar::GetInstance();
    cal->SetTimeInMillis(now);
    watchHour_ = cal->Get(java::util::JCalendar::HOUR_OF_DAY);
    watchMinute_ = cal->Get(java::util::JCalendar::MINUTE);
    watchRangeMin_ = now - cal->Get(java::util::JCalendar::SECOND) * 1000LL -
                     cal->Get(java::util::JCalendar::MILLISECOND);
    watchRangeMax_ = watchRangeMin_ + 60000;
  }
  // x is a right-hand reference, with the digits laid out to its left; the last one, 8 wide at x -
  // 38, ends at x - 30. An hour below ten has no leading digit but minutes do, as in 9:05.
  DrawImage(g, x - 61, y, TEX_0 + watchHour_ % 10);
  if (watchHour_ >= 10) DrawImage(g, x - 70, y, TEX_0 + watchHour_ / 10);
  DrawImage(g, x - 52, y, TEX_COLON);
  DrawImage(g, x - 38, y, TEX_0 + watchMinute_ % 10);
  DrawImage(g, x - 47, y, TEX_0 + watchMinute_ / 10);
}

void GamePad::DrawBattery(Ptr<Graphics> g, int32_t x, int32_t y) {
  auto app = IApplication::GetCurrentApp();
  if (!app) return;
  // The level is clamped first so a reading outside 0 to 100 cannot pick a picture beyond the run.
  // Integer division makes the steps: 7 percent gives 0, 8 gives 1 and 50 gives 7.
  int32_t tex = app->IsBatteryCharging()
                    ? TEX_BATTERY_CHARGE
                    : TEX_BATTERY0 + std::clamp(app->GetBattery(), 0, 100) * 14 / 100;
  DrawImage(g, x, y, tex);
}

void GamePad::DrawVersion(Ptr<Graphics> g) {
  if (!versionVisible_) return;
  auto forms = FormManagerBase::GetInstance();
  if (selka::common::cfg::Config::DEBUG && forms != nullptr && forms->IsCapturing()) return;
  // The first digit of the version number goes before the dot and the rest after it: 123 reads
  // "ver 1.23".
  std::u16string number(String::FromInt(marrowtide::config::MyConfig::APPLI_VERSION).View());
  String text = String::FromUtf16(u"ver " + number.substr(0, 1) + u"." + number.substr(1));
  g->SetColor(255, 255, 255);
  if (mode_ == MODE_OVERLAP) {
    int32_t w = static_cast<int32_t>(static_cast<float>(width_) * 100 / scaleRatio_);
    int32_t h = static_cast<int32_t>(static_cast<float>(height_) * 100 / scaleRatio_);
    g->DrawStringBold(text, static_cast<float>(w - 40), static_cast<float>(h - 60),
                      Graphics::GetColorOfRGB(44, 46, 91), Graphics::ANCHOR_CENTER);
  } else {
    g->DrawString(text, 277, kPlainVersionY, Graphics::ANCHOR_CENTER);
  }
}

void GamePad::DrawFull(Ptr<Graphics> g, int32_t W, int32_t H, int32_t Lu, bool fits, bool web) {
  (void)W;
  // The origin moves to the top of the strip below the game, Lu units high, so the key positions
  // here count down from the game's edge. Those written with Lu - A count up from the strip's
  // foot, clear of the space A left there.
  g->SetOrigin(0, static_cast<float>(H - Lu));
  const int32_t A = 2 * kPadAdOffH;
  AddTouch(g, 104, 0, ID_UP, KEY_UP);
  AddTouch(g, 106, 107, ID_DOWN, KEY_DOWN);
  AddTouch(g, 79, 27, ID_LEFT, KEY_LEFT);
  AddTouch(g, 186, 25, ID_RIGHT, KEY_RIGHT);
  AddTouch(g, 121, 41, ID_SELECT, KEY_SELECT);
  if (web) {
    AddTouch(g, 5, 7, ID_WEB, KEY_SOFT1);
    DrawImage(g, 15, 48, Language::Japanese() ? TEX_COPYLIGHT : TEX_COPYLIGHT_EN);
  } else {
    AddTouch(g, 5, 7, ID_SOFT1, KEY_SOFT1, SoftLabel(0).Length() > 0);
    if (IsMenuSubForm()) AddTouch(g, 5, 50, ID_WEB, KEY_SOFT4);
  }
  AddTouch(g, 243, 7, ID_SOFT2, KEY_SOFT2, SoftLabel(1).Length() > 0);
  DrawWatch(g, kPadUnits, Lu - A - 17);
  DrawBattery(g, 292, Lu - A - 18);
  // The switch to the plain layout is offered only when adverts are off, which is what fits stands
  // for.
  if (fits) AddTouch(g, 5, static_cast<float>(Lu - A - 28), ID_PAD_OFF, 0);
  DrawDebugFull(g);
  DrawVersion(g);
}

void GamePad::DrawPlain(Ptr<Graphics> g, int32_t W, int32_t H, int32_t Lu, bool fits, bool web) {
  g->SetOrigin(0, static_cast<float>(H - Lu));
  const int32_t A = 2 * kPadAdOffH;
  const float y0 = selka::common::cfg::Config::DEBUG ? 4 : 7;
  // A bar lower than the phone's (the smallest window's) has no room under its keys: the credit
  // plate and the version line are left out there rather than cut off at the window's foot.
  const int32_t plate = Language::Japanese() ? TEX_COPYLIGHT : TEX_COPYLIGHT_EN;
  const bool plateFits = kCreditPlateY + TEXTURES[plate][T_Y] + TEXTURES[plate][T_H] <= Lu;
  // With the version line at 45 and a font size of 14, a bar of 59 units is the lowest that shows
  // it.
  const bool versionFits = kPlainVersionY + kPadFontSize <= Lu;
  if (web) {
    AddTouch(g, 5, y0, ID_WEB, KEY_SOFT1);
    if (plateFits) DrawImage(g, 15, kCreditPlateY, plate);
  } else {
    AddTouch(g, 5, y0, ID_SOFT1, KEY_SOFT1, SoftLabel(0).Length() > 0);
    if (IsMenuSubForm()) AddTouch(g, 123.5F, y0 - 4, ID_WEB, KEY_SOFT4);
  }
  AddTouch(g, 243, y0, ID_SOFT2, KEY_SOFT2, SoftLabel(1).Length() > 0);
  bool third = SoftLabel(2).Length() > 0;
  bool fourth = SoftLabel(3).Length() > 0;
  if (third && fourth) {
    // The bar is cut into four columns; the outer two belong to the first and second soft keys, so
    // these take columns 1 and 2. With W 320 the third key's column centre is 121 and its left
    // edge 85.
    float x3 = GetDivisionArea(5, static_cast<float>(W - 5), 0, 1, 4)[2] - kButtonHalfWidth;
    float x4 = GetDivisionArea(5, static_cast<float>(W - 5), 0, 2, 4)[2] - kButtonHalfWidth;
    AddTouch(g, x3, y0, ID_SOFT3, KEY_SOFT3);
    AddTouch(g, x4, y0, ID_SOFT4, KEY_SOFT4);
  } else if (third || fourth) {
    AddTouch(g, static_cast<float>(W / 2 - kButtonHalfWidth), y0, ID_SOFTM,
             third ? KEY_SOFT3 : KEY_SOFT4);
  }
  // A menu's web button stands where the pad switch would; in a bar too low for both, the switch
  // waits for the screens without it.
  const float padOnY = static_cast<float>(Lu - A / 2 - 28);
  const int32_t* button = TEXTURES[TEX_BUTTON];
  // Compares the top of the switch's picture with the foot of the menu's web button, which was
  // placed at y0 - 4 above. Moving either button means changing this sum too.
  const bool webInTheWay = !web && IsMenuSubForm() &&
                           padOnY + 4 < y0 - 4 + static_cast<float>(button[T_Y] + button[T_H]);
  if (ShowDebug()) {
    DrawDebugRow(g, W, Lu);
  } else if (fits && !selka::common::cfg::Config::DEBUG && !webInTheWay) {
    AddTouch(g, 122, padOnY, ID_PAD_ON, 0);
  }
  if (versionFits) DrawVersion(g);
}

void GamePad::DrawOverlap(Ptr<Graphics> g, int32_t W, int32_t H, bool web) {
  const int32_t xr = W - 75;
  const int32_t yk = H - 39;
  float r = GetSideViewRatio();
  // The frames fit only full-size side keys, so they are left out when the keys shrink.
  if (r <= 0) {
    if (SoftLabel(0).Length() > 0) DrawImage(g, 0, static_cast<float>(H - 46), TEX_SOFT1_FRAME);
    if (SoftLabel(1).Length() > 0) {
      DrawImage(g, static_cast<float>(W - 84), static_cast<float>(H - 46), TEX_SOFT2_FRAME);
    }
  }
  if (web) {
    AddTouch(g, 3, static_cast<float>(yk), ID_WEB, KEY_SOFT1);
    DrawImage(g, 13, static_cast<float>(H - 59),
              Language::Japanese() ? TEX_COPYLIGHT : TEX_COPYLIGHT_EN);
  } else {
    AddTouch(g, 3, static_cast<float>(yk), ID_SOFT1, KEY_SOFT1, SoftLabel(0).Length() > 0);
    if (IsMenuSubForm()) {
      AddTouch(g, static_cast<float>(xr), static_cast<float>(H - 129), ID_WEB, KEY_SOFT4);
    }
  }
  AddTouch(g, static_cast<float>(xr), static_cast<float>(yk), ID_SOFT2, KEY_SOFT2,
           SoftLabel(1).Length() > 0);
  if (IsMenuSubForm()) {
    // Normally the clock ends at W - 28, just left of the battery. With shrunken side keys it
    // moves 22 right and 15 down, to H - 43, which puts it under the battery, whose foot is at H -
    // 48.
    DrawWatch(g, W + 2 + (r > 0 ? 22 : 0), yk - 19 + (r > 0 ? 15 : 0));
    DrawBattery(g, W - 26, H - 59);
  }
  DrawDebugOverlap(g, W, H);
}

void GamePad::Draw(Ptr<Graphics> g) {
  auto view = GameView::GetInstance();
  // K and L are the pixel heights left above and below the game view. L decides how much strip the
  // full and plain layouts have to work with.
  const int32_t K = view->GetY() - y_;
  const int32_t L = y_ + height_ - view->GetY() - view->GetHeight();
  auto toPad = [&](int32_t px) {
    return static_cast<int32_t>(static_cast<float>(px) * 100 / scaleRatio_);
  };
  const int32_t W = toPad(width_);
  const int32_t H = toPad(height_);
  const int32_t Lu = toPad(L);
  Ref<selka::tessel::ui::Font> font = g->GetFont();
  selka::tessel::ui::Font::PushLocalizeSetting(false);
  g->SetRenderRect(x_, y_, width_, height_ + 2);
  g->Scale(100);
  g->SetFont(font_);
  float ox = g->GetOriginFX();
  float oy = g->GetOriginFY();
  // Undoes the scale, origin, clip, font and localize setting however Draw is left. The localize
  // setting is a push that needs its pop, so a return added below stays balanced.
  struct Restore {
    Ptr<Graphics> g;
    Ref<selka::tessel::ui::Font> font;
    float x, y;
    ~Restore() {
      g->SetOrigin(x, y);
      g->Scale(100);
      g->ClearRenderRect();
      selka::tessel::ui::Font::PopLocalizeSetting();
      g->SetFont(font);
    }
  } restore{g, font, ox, oy};
  g->SetOrigin(static_cast<float>(x_), static_cast<float>(y_));

  const bool fits = !selka::common::cfg::Config::ADMOB_ENABLE.load();
  String left = SoftLabel(0);
  bool web = false;
  for (std::u16string_view name : WEB_NAMES) {
    // When the left soft label is one of the web names, whatever its case, the layouts draw the
    // web button in place of the first soft key, with the same key bits.
    web = web || java::lang::StringEx::EqualsIgnoreCase(left, String::FromUtf16(name));
  }

  const float pw = static_cast<float>(width_);
  const float ph = static_cast<float>(height_);
  if (K >= 1) {
    if (K >= 50) {
      DrawScaledImage(g, 0, 0, pw, static_cast<float>(K), TEX_BG_HIDE2_TOP);
    } else {
      // The picture keeps its height of 50 and slides up, so just its lower part shows: with K 20
      // it starts at -30 and ends at 20, the game's top edge.
      DrawScaledImage(g, 0, static_cast<float>(K - 50), pw, 50, TEX_BG_HIDE2_TOP);
    }
  }
  const int32_t adOff = kPadAdOffH;
  if (mode_ == MODE_FULL || mode_ == MODE_PLAIN) {
    g->SetColor(0, 0, 0);
    g->FillRect(0, ph - static_cast<float>(L) - 0.5F, pw, static_cast<float>(L + adOff + 2));
  }
  if (mode_ == MODE_FULL) {
    // The background stops 2 * adOff short of the strip's height, leaving the black fill from
    // above showing at the foot.
    DrawScaledImage(g, 0, ph - static_cast<float>(L) - 0.5F, pw, static_cast<float>(L - 2 * adOff),
                    TEX_BG_SHOW);
  } else if (mode_ == MODE_PLAIN && L >= 1) {
    // The picture is never squeezed below 91 pixels: for L 40 it is still drawn 91 high, and what
    // passes the render rectangle is cut off.
    DrawScaledImage(g, 0, ph - static_cast<float>(L) - 1, pw,
                    static_cast<float>(std::max(L + 1, 91)), TEX_BG_HIDE2_BOTTOM);
  }
  // Backgrounds were drawn in pixels; from here on drawing is in pad units. The origin is divided
  // by the same ratio so it stays on the same pixel: x_ 30 at ratio 300 becomes 10 units, which is
  // 30 pixels again.
  g->Scale(scaleRatio_);
  g->SetOrigin(static_cast<float>(x_) * 100 / scaleRatio_,
               static_cast<float>(y_) * 100 / scaleRatio_);
  if (mode_ == MODE_FULL) {
    DrawFull(g, W, H, Lu, fits, web);
  } else if (mode_ == MODE_PLAIN) {
    DrawPlain(g, W, H, Lu, fits, web);
  } else {
    DrawOverlap(g, W, H, web);
  }
}

}  // namespace marrowtide::surface
