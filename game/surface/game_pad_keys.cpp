// The pad's shrunk side soft keys of narrow overlap layouts, and the debug buttons of
// development builds: where they sit in each layout and what they do.

#include <cmath>
#include <limits>

#include "game/surface/game_pad.h"
#include "game/surface/game_view.h"
#include "game/surface/surface_manager.h"
#include "game/surface/touch_effect.h"
#include "library/app/form/form_manager_base.h"
#include "library/app/i_application.h"
#include "library/core/java/lang/j_system.h"
#include "library/input/canvas.h"
#include "library/input/touch/touch_component.h"
#include "library/lang/language.h"
#include "library/render/graphics/graphics.h"
#include "library/util/config.h"

namespace marrowtide::surface {

using java::lang::JSystem;
using selka::common::cfg::Config;
using selka::tessel::form::FormManagerBase;
using selka::tessel::surface::TouchComponent;
using selka::tessel::surface::TouchEvent;
using selka::tessel::ui::Canvas;
using selka::tessel::ui::Graphics;

namespace {

// The web key carries this bit as its value in one case, which DrawSoftLabel tells apart to give
// it a shorter touch area.
constexpr int32_t KEY_SOFT4 = 1 << 24;
// Debug key values: the debug screen, skipping, dialogs and the slow motion.
constexpr int32_t KEY_DEBUG = 1;
constexpr int32_t KEY_SKIP = 16;
constexpr int32_t KEY_DIALOG = 64;
constexpr int32_t KEY_SLOW = 1024;
// Holding the pad switch this long hides or shows the debug buttons.
constexpr int64_t kHideHoldMillis = 1000;
// Both the length of a page in DEBUG_ROW and the number of cells that DrawDebugRow asks for, so
// the two stay in step.
constexpr int32_t kDebugSlots = 7;
// An empty slot: its cell stays blank and the buttons after it keep their places.
constexpr int32_t kNone = -1;
// The debug row's buttons by page and slot.
constexpr int32_t DEBUG_ROW[2][kDebugSlots] = {
    {GamePad::ID_OPTION, GamePad::ID_HITTEST, GamePad::ID_LAYOUT, GamePad::ID_DEBUG,
     GamePad::ID_SKIP, GamePad::ID_SLOW, GamePad::ID_HIDE},
    {GamePad::ID_OPTION, GamePad::ID_CAPTCHA, GamePad::ID_PAUSE, kNone, GamePad::ID_SKIP, kNone,
     GamePad::ID_PAD_ON}};

Ptr<FormManagerBase> Forms() { return FormManagerBase::GetInstance(); }
bool Capturing() { return Forms() != nullptr && Forms()->IsCapturing(); }
// Buttons that get 0 here act by their id in OnTouchDebug and send no key.
int32_t DebugValue(int32_t id) {
  switch (id) {
    case GamePad::ID_DEBUG:
      return KEY_DEBUG;
    case GamePad::ID_SKIP:
      return KEY_SKIP;
    case GamePad::ID_SLOW:
      return KEY_SLOW;
    default:
      return 0;
  }
}

}  // namespace

void GamePad::SetLayoutMode(int32_t mode) {
  layoutMode_ = mode;
  Ptr<SurfaceManager> manager = SurfaceManager::GetInstance();
  // The mode is stored even when no manager exists yet; only the passing on is skipped.
  if (manager != nullptr) manager->SetLayoutMode(mode == 1);
  if (mode == 1) return;
  if (auto app = selka::tessel::ui::IApplication::GetCurrentApp()) {
    // NaN stands for no fixed scale. It compares unequal to everything, itself included, so a
    // reader has to test for it with isnan and not with ==.
    app->SetScaleRatio(std::numeric_limits<float>::quiet_NaN());
  }
}

bool GamePad::ShowDebug() { return Config::DEBUG && !hideDebugButton_ && !Capturing(); }

// ---- shrunk side soft keys ----

void GamePad::DrawSoftLabelImage(Ptr<Graphics> g, float x, float y, int32_t imgId) {
  // Width and height are scaled and made whole with the same arithmetic as in DrawSoftLabel's
  // `place`, so the picture ends exactly at the edge that `place` computed for it.
  const float r = GetSideViewRatio();
  const int32_t* t = TEXTURES[imgId];
  DrawScaledImage(g, x, y, static_cast<float>(FloatToInt(static_cast<float>(t[T_W]) * r)),
                  static_cast<float>(FloatToInt(static_cast<float>(t[T_H]) * r)), imgId);
}

// A shrunk key hugs the screen's lower corner; its area keeps the full height of a key, so that a
// thumb still finds it.
bool GamePad::DrawSoftLabel(Ptr<Graphics> g, float x, float y, int32_t id, int32_t value,
                            bool enable) {
  const float r = GetSideViewRatio();
  if (r <= 0 || !IsSoftLabelID(id)) return false;
  // A key the screen gives no label at all (the third and fourth keys of most screens) is left to
  // the plain drawing; an empty label is a key shown disabled, shrunk into its corner as well.
  if (id != ID_WEB && Canvas::GetInstance()->GetSoftLabel(id).IsNull()) return false;
  const int32_t* row = COMPONENTS[id];
  // A key that starts at or past the game's right edge stands in the right column and has to
  // shrink toward the right instead of the left.
  const bool right = x >= static_cast<float>(GameView::GetInstance()->GetGameWidth());
  // Moves a picture by the size it loses, so that its outer lower corner stays put. A picture 80
  // wide at ratio 0.75 is drawn 60 wide, so on the right it moves by 20. Each picture uses its own
  // size, as the normal and pressed ones may differ.
  auto place = [&](int32_t tex, float& px, float& py) {
    const int32_t* t = TEXTURES[tex];
    px = right ? x + static_cast<float>(t[T_W] - FloatToInt(r * static_cast<float>(t[T_W]))) : x;
    py = y + static_cast<float>(t[T_H] - FloatToInt(r * static_cast<float>(t[T_H])));
  };
  float dx = 0;
  float dy = 0;
  place(row[C_TEX], dx, dy);
  // A disabled key registers no area, yet returns true so that the caller does not draw the
  // full-size key over it. A negative texture index means it has no disabled picture.
  if (!enable) {
    if (row[C_TEX_HIDE] >= 0) DrawSoftLabelImage(g, dx, dy, row[C_TEX_HIDE]);
    return true;
  }
  DrawSoftLabelImage(g, dx, dy, row[C_TEX]);
  float onX = 0;
  float onY = 0;
  place(row[C_TEX_ON], onX, onY);
  if (CheckFirstTouch(id, value)) DrawSoftLabelImage(g, onX, onY, row[C_TEX_ON]);
  const int32_t* t = TEXTURES[row[C_TEX]];
  const bool thai = selka::tessel::util::Language::GetLanguageCode() == u"th";
  DrawLabelAt(g, dx + r * static_cast<float>(t[T_X] + t[T_W]) / 2 - 1,
              dy + r * static_cast<float>(t[T_Y] + t[T_H]) / 2 - 1, id, thai ? 56.0F : 60.0F);
  const int32_t* on = TEXTURES[row[C_TEX_ON]];
  const auto onH = static_cast<float>(on[T_H]);
  // Half the height lost by shrinking. Leaving margins and offsets aside, a pressed picture 40
  // high at ratio 0.5 gives a rise of 10: the area starts 10 above the shrunk picture and is 50
  // high.
  const float rise = (1 - r) * onH / 2;
  const int32_t left = FloatToInt(dx) - row[C_L] + on[T_X];
  // Only the width follows the ratio; the height below is built from the unshrunk picture.
  const int32_t width = FloatToInt(r * static_cast<float>(on[T_W] + row[C_L] + row[C_R] - on[T_X]));
  int32_t height = FloatToInt(onH + static_cast<float>(row[C_T] + row[C_B] - on[T_Y]) + rise);
  int32_t top = FloatToInt(dy - static_cast<float>(row[C_T] - on[T_Y]) - rise);
  // This web key drops the rise and starts 10 below the picture's top. In the example above its
  // area is 25 high instead of 50.
  if (id == ID_WEB && value == KEY_SOFT4) {
    height -= 25;
    top = FloatToInt(dy) - row[C_T] + on[T_Y] + 10;
  }
  auto c = AddTouchComponent(id, left, top, width, height, value, nullptr);
  // The paint position is the shrunk picture's corner, not the area's, which the margins and the
  // rise have moved away from it.
  if (c) c->SetPaint(FloatToInt(dx), FloatToInt(dy));
  return true;
}

// ---- debug buttons ----

bool GamePad::OnTouchDebug(int32_t id, int32_t type, int32_t key, Ptr<TouchComponent> c) {
  // The result tells whose button it is, not whether anything happened: a known button returns
  // true for event types it ignores too. Other ids, such as ID_DEBUG and ID_PAD_ON, fall through
  // to false.
  const bool click = type == TouchEvent::TYPE_CLICK;
  Ptr<Canvas> keys = Canvas::GetInstance();
  switch (id) {
    case ID_SKIP:
    case ID_DIALOG:
    case ID_SLOW:
      if (type == TouchEvent::TYPE_DOWN) keys->KeyDown(key, true);
      // Presses the key again while the finger rests on the button, in case the key state was lost
      // or the down event went elsewhere.
      if (type == TouchEvent::TYPE_ON && !keys->CheckKeyState(key) &&
          CheckFirstTouch(id, c->value)) {
        keys->KeyDown(key, true);
      }
      if (type == TouchEvent::TYPE_LOST || type == TouchEvent::TYPE_CANCEL) keys->KeyUp(key);
      return true;
    case ID_HITTEST:
      if (click) visibleTouchRange_ = !visibleTouchRange_;
      return true;
    case ID_OPTION:
      if (click) optionPage_ = (optionPage_ + 1) % optionPageMax_;
      return true;
    case ID_LAYOUT:
      if (click) {
        // SetLayoutMode would store the mode by itself, but it is also what passes the change on
        // to the surface manager and the scale.
        layoutMode_ = (layoutMode_ + 1) % 2;
        SetLayoutMode(layoutMode_);
      }
      return true;
    case ID_PAUSE:
      if (type == TouchEvent::TYPE_DOWN && Forms() != nullptr) {
        Forms()->SetPause(!Forms()->IsPause());
        // Effects already running are dropped in both directions, on pausing and on resuming.
        effMan_->Clear();
      }
      return true;
    case ID_CAPTCHA:
      if (click && Forms() != nullptr) {
        Forms()->Capture(GameView::GetInstance(), nullptr, nullptr, false, false);
      }
      return true;
    case ID_HIDE:
      // Hiding removes this very button from the row, since ShowDebug then fails; OnTouchPadHold
      // is the way back.
      if (click) hideDebugButton_ = !hideDebugButton_;
      return true;
    default:
      return false;
  }
}

void GamePad::OnTouchPadHold(int32_t type) {
  if (!Config::DEBUG || Config::PTW) return;
  // A start time of 0 means that no hold is being timed.
  if (type == TouchEvent::TYPE_DOWN) padTouchBegin_ = JSystem::CurrentTimeMillis();
  if (type == TouchEvent::TYPE_LOST || type == TouchEvent::TYPE_CANCEL) padTouchBegin_ = 0;
  if (type == TouchEvent::TYPE_ON && padTouchBegin_ != 0 &&
      JSystem::CurrentTimeMillis() - padTouchBegin_ > kHideHoldMillis) {
    // Zeroing the start makes one hold switch once, however long the finger stays; the next switch
    // needs a new press.
    padTouchBegin_ = 0;
    hideDebugButton_ = !hideDebugButton_;
    // The registered areas still describe the buttons as they were before the switch.
    ClearTouchComponent();
  }
}

void GamePad::DrawDebugFull(Ptr<Graphics> g) {
  if (!ShowDebug()) return;
  AddTouch(g, 5, 80, ID_DEBUG, KEY_DEBUG);
  AddTouch(g, 243, 110, ID_SKIP, KEY_SKIP);
  if (Config::PTW) return;
  AddTouch(g, 243, 90, ID_DIALOG, KEY_DIALOG);
  AddTouch(g, 243, 64, ID_HITTEST, 0);
}

// The first slot sits at its cell's left edge and the fourth at its right edge; the others are
// centred in their cells.
void GamePad::DrawDebugRow(Ptr<Graphics> g, int32_t W, int32_t Lu) {
  if (!ShowDebug()) return;
  const auto width = static_cast<float>(TEXTURES[TEX_SBUTTON][T_W]);
  for (int32_t k = 0; k < kDebugSlots; ++k) {
    // The remainder keeps the index inside the two-page table even if SetOptionPage stored a
    // higher page.
    const int32_t id = DEBUG_ROW[optionPage_ % 2][k];
    if (id == kNone) continue;
    // With W = 216 the seven cells share 210 units, 30 each, so slot 1 runs from 33 to 63 and its
    // button is centred on 48.
    const Array<float> cell = GetDivisionArea(3, static_cast<float>(W - 3), 0, k, kDebugSlots);
    float x = cell[2] - width / 2;
    if (k == 0) x = cell[0];
    if (k == 3) x = cell[1] - width;
    AddTouch(g, x, static_cast<float>(Lu - 21), id, DebugValue(id));
  }
}

void GamePad::DrawDebugOverlap(Ptr<Graphics> g, int32_t W, int32_t H) {
  // Unlike the other two layouts this one does not consult hideDebugButton_, and it also leaves
  // the buttons out while the game is paused.
  if (!Config::DEBUG || Forms() == nullptr || Forms()->IsPause() || Capturing()) return;
  const auto xr = static_cast<float>(W - 75);
  AddTouch(g, xr, static_cast<float>(H - 69), ID_SKIP, KEY_SKIP);
  AddTouch(g, xr, static_cast<float>(H - 99), ID_HITTEST, 0);
}

}  // namespace marrowtide::surface
