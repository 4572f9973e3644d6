#pragma once

// The pad surface: the soft keys and the optional direction pad, beside or over the game. A touch
// on a pad button acts on the canvas key state exactly as a hardware key would, so the screens
// need not know the pad.

#include <array>
#include <cstdint>
#include <functional>
#include <optional>
#include <string_view>

#include "library/core/object.h"
#include "library/input/touch/surface_base.h"

namespace selka::tessel::ui {
class Graphics;
class Image;
class Font;
}  // namespace selka::tessel::ui
namespace selka::tessel::util {
class JarInflater;
}
namespace selka::tessel::form {
class FormBase;
}

namespace marrowtide::surface {

class TouchEffectManager;

class GamePad : public selka::tessel::surface::SurfaceBase {
 public:
  // The support screen that a long press of the web button on the title opens. The service-facing
  // code, which knows the screen, sets it at start-up.
  static inline std::function<Ref<selka::tessel::form::FormBase>()> supportScreen_;

  // Where the pad sits: below the game, a plain bar, or over the game's sides.
  static constexpr int32_t MODE_FULL = 0;
  static constexpr int32_t MODE_PLAIN = 1;
  static constexpr int32_t MODE_OVERLAP = 2;

  // The side soft-key column's width and the strip heights, in pad units.
  static constexpr int32_t SOFT_W = 82;
  static inline int32_t SIZE_PLAIN = 90;
  static constexpr int32_t SIZE_PLAIN_MIN = 40;
  static int32_t SIZE_FULL();

  // Pad buttons.
  static constexpr int32_t ID_SOFT1 = 0;
  static constexpr int32_t ID_SOFT2 = 1;
  static constexpr int32_t ID_SOFT3 = 2;
  static constexpr int32_t ID_SOFT4 = 3;
  static constexpr int32_t ID_SOFTM = 4;
  static constexpr int32_t ID_WEB = 5;
  static constexpr int32_t ID_UP = 6;
  static constexpr int32_t ID_DOWN = 7;
  static constexpr int32_t ID_LEFT = 8;
  static constexpr int32_t ID_RIGHT = 9;
  static constexpr int32_t ID_SELECT = 10;
  // The debug row of development builds.
  static constexpr int32_t ID_DEBUG = 11;
  static constexpr int32_t ID_SKIP = 12;
  static constexpr int32_t ID_DIALOG = 13;
  static constexpr int32_t ID_HITTEST = 14;
  static constexpr int32_t ID_SLOW = 15;
  static constexpr int32_t ID_OPTION = 16;
  static constexpr int32_t ID_LAYOUT = 17;
  static constexpr int32_t ID_PAUSE = 18;
  static constexpr int32_t ID_CAPTCHA = 19;
  static constexpr int32_t ID_HIDE = 20;
  static constexpr int32_t ID_PAD_ON = 21;
  static constexpr int32_t ID_PAD_OFF = 22;
  static constexpr int32_t ID_COUNT = 23;

  // Textures: image index, drawing offset and source rectangle in the image's nominal pixels.
  static constexpr int32_t T_IMG = 0;
  static constexpr int32_t T_X = 1;
  static constexpr int32_t T_Y = 2;
  static constexpr int32_t T_U = 3;
  static constexpr int32_t T_V = 4;
  static constexpr int32_t T_W = 5;
  static constexpr int32_t T_H = 6;
  static constexpr int32_t TEX_BG_SHOW = 0;
  static constexpr int32_t TEX_BG_HIDE1 = 1;
  static constexpr int32_t TEX_BG_HIDE2_TOP = 2;
  static constexpr int32_t TEX_BG_HIDE2_BOTTOM = 3;
  static constexpr int32_t TEX_BUTTON = 4;
  static constexpr int32_t TEX_BUTTON_L = 5;
  static constexpr int32_t TEX_BUTTON_H = 6;
  static constexpr int32_t TEX_SBUTTON = 7;
  static constexpr int32_t TEX_SBUTTON_L = 8;
  static constexpr int32_t TEX_SBUTTON_H = 9;
  static constexpr int32_t TEX_UP_L = 10;
  static constexpr int32_t TEX_DOWN_L = 11;
  static constexpr int32_t TEX_LEFT_L = 12;
  static constexpr int32_t TEX_RIGHT_L = 13;
  static constexpr int32_t TEX_SELECT_L = 14;
  static constexpr int32_t TEX_SELKA1 = 15;
  static constexpr int32_t TEX_SELKA2 = 16;
  static constexpr int32_t TEX_COPYLIGHT = 17;
  static constexpr int32_t TEX_COPYLIGHT_EN = 18;
  static constexpr int32_t TEX_PAD_ON = 19;
  static constexpr int32_t TEX_PAD_OFF = 20;
  static constexpr int32_t TEX_SOFT1_FRAME = 21;
  static constexpr int32_t TEX_SOFT2_FRAME = 22;
  static constexpr int32_t TEX_AM = 23;
  static constexpr int32_t TEX_PM = 24;
  static constexpr int32_t TEX_0 = 25;
  static constexpr int32_t TEX_9 = 34;
  static constexpr int32_t TEX_COLON = 35;
  static constexpr int32_t TEX_BATTERY0 = 36;
  static constexpr int32_t TEX_BATTERY13 = 49;
  static constexpr int32_t TEX_BATTERY_CHARGE = 50;
  static constexpr int32_t TEX_COUNT = 51;

  // Button rows: touch margins and the normal, pressed and disabled textures.
  static constexpr int32_t C_L = 0;
  static constexpr int32_t C_R = 1;
  static constexpr int32_t C_T = 2;
  static constexpr int32_t C_B = 3;
  static constexpr int32_t C_TEX = 4;
  static constexpr int32_t C_TEX_ON = 5;
  static constexpr int32_t C_TEX_HIDE = 6;

  GamePad();

  static Ptr<GamePad> GetInstance();
  // Takes the pad's pictures from the application archive; a missing one stays empty.
  static void Load(Ptr<selka::tessel::util::JarInflater> jar);

  int32_t GetMode() const { return mode_; }
  void SetMode(int32_t mode) { mode_ = mode; }
  // The shrink of the side soft keys on a narrow overlap layout; 0 for full size.
  float GetSideViewRatio();
  bool IsSmallSideView() { return GetSideViewRatio() > 0; }
  int32_t GetSideSize();
  static bool IsSoftLabelID(int32_t id);
  // 0 or 1: whether the layout limits the game surface to the application's viewport.
  int32_t GetLayoutMode() const { return layoutMode_; }
  // 1 limits the game surface to the viewport; 0 lifts the limit and the fixed scale.
  void SetLayoutMode(int32_t mode);
  int32_t GetOptionPage() const { return optionPage_; }
  void SetOptionPage(int32_t page) { optionPage_ = page; }
  // The debug buttons show in development builds while they are not hidden or capturing.
  bool ShowDebug();
  // Splits left..right into `max` cells with `padding` gaps: {left, right, centre} of `index`.
  Array<float> GetDivisionArea(float left, float right, float padding, int32_t index, int32_t max);

  // Draws pad button `id` at (x, y) and registers its area with `value`.
  void AddTouch(Ptr<selka::tessel::ui::Graphics> g, float x, float y, int32_t id, int32_t value = 0,
                bool enable = true);

  // Draws and registers a side soft key shrunk by the side view ratio; false when the key is
  // not one (the ratio is 0, or it has no label), and the plain drawing is left to the caller.
  bool DrawSoftLabel(Ptr<selka::tessel::ui::Graphics> g, float x, float y, int32_t id,
                     int32_t value, bool enable);
  // Texture `imgId` at (x, y) at its size × the side view ratio.
  void DrawSoftLabelImage(Ptr<selka::tessel::ui::Graphics> g, float x, float y, int32_t imgId);
  // Starts the press flash of button `id` with its pressed picture at (x, y).
  void AddEffect(int32_t id, float x, float y, Ptr<selka::tessel::surface::TouchComponent> c);
  // The pad shows no currency notice.
  void DrawCurrencyPolicy(Ptr<selka::tessel::ui::Graphics> /*g*/, int32_t /*x*/, int32_t /*y*/,
                          int32_t /*style*/, int32_t /*anchor*/) {}

  void OnTouchEvent(Ptr<selka::tessel::surface::TouchEvent> evt) override;
  void Draw(Ptr<selka::tessel::ui::Graphics> g) override;
  bool IsGameSurface() override { return false; }
  void RotateClear() override;

  void DrawImage(Ptr<selka::tessel::ui::Graphics> g, float x, float y, int32_t imgId);
  void DrawScaledImage(Ptr<selka::tessel::ui::Graphics> g, float x, float y, float w, float h,
                       int32_t imgId);
  void DrawWatch(Ptr<selka::tessel::ui::Graphics> g, int32_t x, int32_t y);
  void DrawBattery(Ptr<selka::tessel::ui::Graphics> g, int32_t x, int32_t y);
  void DrawVersion(Ptr<selka::tessel::ui::Graphics> g);

  static constexpr std::array<std::u16string_view, 3> FILENAMES = {u"keypad01.png", u"keypad02.png",
                                                                   u"battery.png"};
  // Left soft labels that turn the left soft key into the web button.
  static constexpr std::array<std::u16string_view, 3> WEB_NAMES = {u"ｻｲﾄ", u"site", u"web"};
  static const int32_t TEXTURES[TEX_COUNT][7];
  static const int32_t COMPONENTS[ID_COUNT][7];
  static inline Array<Ref<selka::tessel::ui::Image>> images_ =
      Array<Ref<selka::tessel::ui::Image>>(3);
  static inline Array<int32_t> IMAGE_WIDTH = Array<int32_t>::Of({512, 512, 128});
  // Shown through boot and title.
  static inline bool versionVisible_ = true;

  int32_t mode_ = MODE_PLAIN;
  Ref<TouchEffectManager> effMan_;
  bool visibleTouchRange_ = false;
  int64_t webTouchBegin_ = 0;
  bool hideDebugButton_ = false;
  int64_t padTouchBegin_ = 0;
  int32_t optionPage_ = 0;
  int32_t optionPageMax_ = 2;
  int32_t layoutMode_ = 0;

 private:
  // The top screen's soft label `index` (0 to 3), empty when none.
  static String SoftLabel(int32_t index);
  void DrawLabel(Ptr<selka::tessel::ui::Graphics> g, float x, float y, int32_t id);
  void DrawFull(Ptr<selka::tessel::ui::Graphics> g, int32_t W, int32_t H, int32_t Lu, bool fits,
                bool web);
  void DrawPlain(Ptr<selka::tessel::ui::Graphics> g, int32_t W, int32_t H, int32_t Lu, bool fits,
                 bool web);
  void DrawOverlap(Ptr<selka::tessel::ui::Graphics> g, int32_t W, int32_t H, bool web);
  void AddPressEffect(Ptr<selka::tessel::surface::TouchComponent> c);
  // The label of button `id` centred on (cx, cy) in a box `box` wide.
  std::optional<String> ButtonLabel(int32_t id) const;
  void DrawLabelAt(Ptr<selka::tessel::ui::Graphics> g, float cx, float cy, int32_t id, float box);
  // What the debug row's buttons do; true when the event was theirs.
  bool OnTouchDebug(int32_t id, int32_t type, int32_t key,
                    Ptr<selka::tessel::surface::TouchComponent> c);
  // The debug row of the plain strip and the debug buttons of the full pad and the overlap.
  void DrawDebugRow(Ptr<selka::tessel::ui::Graphics> g, int32_t W, int32_t Lu);
  void DrawDebugFull(Ptr<selka::tessel::ui::Graphics> g);
  void DrawDebugOverlap(Ptr<selka::tessel::ui::Graphics> g, int32_t W, int32_t H);
  // Holding the pad switch for a second hides or shows the debug buttons in development builds.
  void OnTouchPadHold(int32_t type);

  Ref<selka::tessel::ui::Font> font_;
  int64_t watchRangeMin_ = 0;
  int64_t watchRangeMax_ = 0;
  int32_t watchHour_ = 0;
  int32_t watchMinute_ = 0;
  Array<float> divisionArea_ = Array<float>(3);
};

}  // namespace marrowtide::surface
