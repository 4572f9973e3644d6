#pragma once

// What a desktop player holding a controller or a keyboard sees of them: glyph buttons for the
// controller and the keyboard, and a request to review the game in the desktop store, which is
// asked until the player has followed it once. There is no controller back-end here: the
// controller queries answer "none", and updating, the binding panel and vibration do nothing.
// The glyphs are drawn only on the desktop platform.

#include <cstdint>
#include <functional>
#include <string_view>
#include <utility>
#include <vector>

#include "library/core/core.h"

namespace selka::tessel::ui {
class Graphics;
class Image;
}  // namespace selka::tessel::ui

namespace selka::tessel::surface {
class TouchOption;
}

namespace selka::tessel::input {

class SteamInputManager {
 public:
  SteamInputManager() = delete;

  // A named button of the controller layout.
  class Button : public Object {
   public:
    explicit Button(const String& name) : name_(name) {}
    String Name() const { return name_; }
    float X = 0;
    float Y = 0;
    bool State = false;
    // Reading the pulse clears it.
    bool Pulse() {
      const bool pulse = pulse_;
      pulse_ = false;
      return pulse;
    }
    void SetPulse(bool pulse) { pulse_ = pulse; }
    virtual void Update();
    virtual Ptr<ui::Image> GetImage() { return nullptr; }
    explicit operator bool() const { return State; }
    bool operator!() const { return !State; }

    // Inverts the colours of a glyph that is white all over, so that it shows on a light
    // background; a glyph with a darker visible pixel stays as it is.
    static void CreateVisibility(Ptr<ui::Image> img);

   protected:
    bool pulse_ = false;
    Ref<ui::Image> image_;
    String file_;

   private:
    String name_;
  };
  class DigialButton : public Button {
   public:
    using Button::Button;
    Ptr<ui::Image> GetImage() override { return image_; }
    bool Check() { return false; }
  };
  class AnalogButton : public Button {
   public:
    using Button::Button;
    Ptr<ui::Image> GetImage() override { return image_; }
    bool Check() { return false; }
  };
  // The named buttons of the layout.
  struct Buttons {
    Ref<DigialButton> Up, Down, Left, Right, SoftL, SoftR, TriggerL, TriggerR, Start, Option,
        Select, Back, X, Y;
    Ref<AnalogButton> StickL, StickR;
    static Buttons& Get();
  };

  // Registers a glyph button's touch area: (g, id, x, y, w, h, value, option). Callers pass
  // their own touch registration.
  using AddTouchDelegate = std::function<void(Ptr<ui::Graphics>, int32_t, int32_t, int32_t, int32_t,
                                              int32_t, int32_t, Ptr<surface::TouchOption>)>;

  static constexpr char16_t PREF_STEAM_REVIEW[] = u"@STEAM_THANKS";
  // The touch values of the three glyph buttons.
  static constexpr int32_t TOUCH_VALUE_CONTROLLER = 20211130;
  static constexpr int32_t TOUCH_VALUE_KEYBOARD = 20220329;
  static constexpr int32_t TOUCH_VALUE_REVIEW = 20220418;
  // Holding a glyph button this long opens the trophy screen of debug builds.
  static constexpr int64_t LONG_PRESS_MS = 3000;
  // The controller-map page and the store's product page; empty when not configured, and then
  // nothing is opened.
  static constexpr std::string_view KEY_CONTROLLER_MAP_PAGE = "controller_map_page";
  static constexpr std::string_view KEY_STORE_PRODUCT_PAGE = "store_product_page";

  static void Update() {}
  static void ShowBindingPanel() {}
  static bool HasController() { return false; }
  static bool IsSteamDeck() { return false; }
  static void Vibrator(int64_t /*ms*/) {}
  static void StartVibration() {}
  static void StopVibration() {}
  static void Dipose() {}
  static Ptr<ui::Image> GetDPadImage() { return dpadImage_; }
  // The right-click hint of the library's own set, whatever the button.
  static Ptr<ui::Image> GetMouseButtonImage(int32_t button);

  static void DrawButton(Ptr<ui::Graphics> g, int32_t x, int32_t y, int32_t id,
                         AddTouchDelegate method);
  static void DrawKeyboardButton(Ptr<ui::Graphics> g, int32_t x, int32_t y, int32_t id,
                                 AddTouchDelegate method);
  // Nothing once the player has reviewed. `anchor` places the glyph (LEFT, RIGHT, TOP, BOTTOM
  // bits); `button` is a controller hint shown at its right edge, -1 for none.
  static void DrawReviewButton(Ptr<ui::Graphics> g, int32_t x, int32_t y, float scale,
                               int32_t anchor, int32_t id, AddTouchDelegate method,
                               int32_t button = -1);
  static void DrawReviewButton(Ptr<ui::Graphics> g, int32_t x, int32_t y, int32_t anchor,
                               int32_t id, AddTouchDelegate method, int32_t button = -1) {
    DrawReviewButton(g, x, y, 1.0f, anchor, id, std::move(method), button);
  }

  static inline Ref<ui::Image> dpadImage_;
  // -1 until read from the preferences; 1 once the player has followed the review request.
  static inline int32_t steamThanksState_ = -1;
  // When a glyph button was last entered (ms).
  static inline int64_t downButtonTime_ = 0;
  static inline bool initialized_ = false;
  static inline int64_t vibrationStopTime_ = 0;
  static inline int32_t isSteamDeck_ = -1;
  static inline std::vector<Ref<Button>> buttons_;
};

}  // namespace selka::tessel::input
