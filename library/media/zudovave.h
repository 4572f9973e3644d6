/*
 * Gives the library's sheets fixed numbers and typed access, and declares the shared drawings that
 * go with them. Everything is static, so the whole program has one set and one run of animation
 * state. SetResource puts the set in place; after that a caller takes a sheet through a named
 * accessor, which passes its number to Sheet, or hands its Graphics to a Draw method. The
 * connecting and auto-save animations have their frame counters here, while the new-text and touch
 * drawings get their frame from the caller.
 */
#pragma once

// The library's own resource set, "zudovave", and the drawing that its built-in screens share.

#include <cstdint>

#include "library/core/core.h"

namespace selka::tessel::ui {
// Declarations are enough here because the signatures below only pass these types through Ptr, Ref
// and Array. Code that uses their members needs their own headers.
class Graphics;
class Image;
class ResourceManager;
class Seb;
class SoundBase;
}  // namespace selka::tessel::ui

namespace R::Library {

// The library ships a small set of pictures that its dialogs, buttons, controller glyphs, screen
// cursor, connecting and auto-save animations, notices and touch ripple need. This is the index
// of that set: its sheets by number and name, and a few drawings that combine them with time,
// touch areas and controller state. The application object loads the set at start-up.
class Zudovave {
 public:
  // Sheet numbers run from 0 to 30 without a gap, and the accessors below pass them to Sheet.
  // Renumbering one changes which sheet its accessor asks for.
  static constexpr int32_t BUTTON_LANGUAGE = 0;
  static constexpr int32_t CONNECTING_BG = 1;
  static constexpr int32_t CONNECTING_ANIM = 2;
  static constexpr int32_t BALLOON = 3;
  static constexpr int32_t BUTTON_CANCEL = 4;
  static constexpr int32_t RANKING = 5;
  static constexpr int32_t LINKED = 6;
  static constexpr int32_t UNLINKED = 7;
  static constexpr int32_t SAFEAREA_BG = 8;
  static constexpr int32_t IPHONEX = 9;
  static constexpr int32_t SCREEN_CURSOR = 10;
  static constexpr int32_t BUTTON_MIGRATION = 11;
  static constexpr int32_t DATA_TRANSFER = 12;
  static constexpr int32_t BUTTONS_SWITCH = 13;
  static constexpr int32_t WINDOW = 14;
  static constexpr int32_t PRIVACY_POLICY = 15;
  static constexpr int32_t CURRENCY_POLICY = 16;
  static constexpr int32_t AUTO_SAVE = 17;
  static constexpr int32_t VEDEVEVO = 18;
  static constexpr int32_t BUTTONS_PS4 = 19;
  static constexpr int32_t EMOJI = 20;
  static constexpr int32_t NEW = 21;
  static constexpr int32_t STEAM_BG = 22;
  static constexpr int32_t BUTTON_GAMEPAD = 23;
  static constexpr int32_t SPLASH = 24;
  static constexpr int32_t BUTTON_KEYBOARD = 25;
  static constexpr int32_t BUTTON_REVIEW = 26;
  static constexpr int32_t RIGHT_CLICK = 27;
  static constexpr int32_t BUTTON_STORAGE_DELETE = 28;
  static constexpr int32_t BUTTONS_XBOX = 29;
  static constexpr int32_t REVIEW = 30;
  // One past the last number, not a sheet itself. A sheet added after REVIEW (30) takes 31, and
  // this becomes 32.
  static constexpr int32_t SEB_COUNT = 31;

  // A second numbering that starts again at 0 and overlaps the sheet numbers: SCREEN_CURSOR_WINDOW
  // and BUTTON_LANGUAGE are both 0. Don't pass these to Sheet.
  static constexpr int32_t SCREEN_CURSOR_WINDOW = 0;
  static constexpr int32_t SCREEN_CURSOR_FINGER = 1;
  static constexpr int32_t SCREEN_CURSOR_VEDEVEVO = 2;
  static constexpr int32_t SCREEN_CURSOR_VEDEVEVO_PS4 = 3;

  // The touch ids and values of the two notice links.
  static constexpr int32_t DEFAULT_LINK_TOUCH_ID = 3;
  // The two values differ, so the links can be told apart even when both use the same touch id.
  static constexpr int32_t PRIVACY_POLICY_TOUCH_VALUE = 310;
  static constexpr int32_t CURRENCY_POLICY_TOUCH_VALUE = 561;

  // Each value is one bit, with the horizontal choices in 1 to 4 and the vertical ones in 16 to
  // 64, so one of each fits in a single number: Right with Bottom is 4 + 64 = 68. A scoped enum
  // has no built-in "|", so combining them takes casts to int32_t and back.
  enum class Anchor : int32_t {
    Left = 1,
    Center = 2,
    Right = 4,
    Top = 16,
    Middle = 32,
    Bottom = 64
  };

  // The loaded set, none before start-up has loaded it.
  static Ptr<selka::tessel::ui::ResourceManager> resource();
  static void SetResource(Ref<selka::tessel::ui::ResourceManager> set);
  static Array<Ref<selka::tessel::ui::Seb>> seb();
  static Array<Ref<selka::tessel::ui::Image>> img();
  static Array<Ref<selka::tessel::ui::SoundBase>> sound();

  // The accessors keep nothing themselves and ask Sheet again at each call. The result is a Ptr,
  // so it can be none.
  static Ptr<selka::tessel::ui::Seb> ButtonLanguage() { return Sheet(BUTTON_LANGUAGE); }
  static Ptr<selka::tessel::ui::Seb> ConnectingBg() { return Sheet(CONNECTING_BG); }
  static Ptr<selka::tessel::ui::Seb> ConnectingAnim() { return Sheet(CONNECTING_ANIM); }
  static Ptr<selka::tessel::ui::Seb> Balloon() { return Sheet(BALLOON); }
  static Ptr<selka::tessel::ui::Seb> ButtonCancel() { return Sheet(BUTTON_CANCEL); }
  static Ptr<selka::tessel::ui::Seb> Ranking() { return Sheet(RANKING); }
  static Ptr<selka::tessel::ui::Seb> Linked() { return Sheet(LINKED); }
  static Ptr<selka::tessel::ui::Seb> Unlinked() { return Sheet(UNLINKED); }
  static Ptr<selka::tessel::ui::Seb> SafeareaBg() { return Sheet(SAFEAREA_BG); }
  static Ptr<selka::tessel::ui::Seb> IPhoneX() { return Sheet(IPHONEX); }
  static Ptr<selka::tessel::ui::Seb> ScreenCursor() { return Sheet(SCREEN_CURSOR); }
  static Ptr<selka::tessel::ui::Seb> ButtonMigration() { return Sheet(BUTTON_MIGRATION); }
  static Ptr<selka::tessel::ui::Seb> DataTransfer() { return Sheet(DATA_TRANSFER); }
  static Ptr<selka::tessel::ui::Seb> Window() { return Sheet(WINDOW); }
  static Ptr<selka::tessel::ui::Seb> PrivacyPolicy() { return Sheet(PRIVACY_POLICY); }
  static Ptr<selka::tessel::ui::Seb> CurrencyPolicy() { return Sheet(CURRENCY_POLICY); }
  static Ptr<selka::tessel::ui::Seb> AutoSave() { return Sheet(AUTO_SAVE); }
  static Ptr<selka::tessel::ui::Seb> Vedevevo() { return Sheet(VEDEVEVO); }
  static Ptr<selka::tessel::ui::Seb> Emoji() { return Sheet(EMOJI); }
  static Ptr<selka::tessel::ui::Seb> NewText() { return Sheet(NEW); }
  static Ptr<selka::tessel::ui::Seb> SteamBg() { return Sheet(STEAM_BG); }
  static Ptr<selka::tessel::ui::Seb> ButtonGamePad() { return Sheet(BUTTON_GAMEPAD); }
  static Ptr<selka::tessel::ui::Seb> Splash() { return Sheet(SPLASH); }
  static Ptr<selka::tessel::ui::Seb> ButtonKeyboard() { return Sheet(BUTTON_KEYBOARD); }
  static Ptr<selka::tessel::ui::Seb> ButtonReview() { return Sheet(BUTTON_REVIEW); }
  static Ptr<selka::tessel::ui::Seb> RightClick() { return Sheet(RIGHT_CLICK); }
  static Ptr<selka::tessel::ui::Seb> ButtonStorageDelete() { return Sheet(BUTTON_STORAGE_DELETE); }
  static Ptr<selka::tessel::ui::Seb> Review() { return Sheet(REVIEW); }

  // Writable from anywhere and shared by the whole program, so a change lasts until something sets
  // it back.
  static bool AutoCancelJoystick;

  static void DrawConnectingAnim(Ptr<selka::tessel::ui::Graphics> g, bool bg);
  static void DrawConnectingAnim(Ptr<selka::tessel::ui::Graphics> g, int32_t x, int32_t y, bool bg);
  static void DrawPrivacyPolicy(Ptr<selka::tessel::ui::Graphics> g, int32_t x, int32_t y,
                                Anchor anchor);
  static void DrawPrivacyPolicy(Ptr<selka::tessel::ui::Graphics> g, int32_t x, int32_t y,
                                int32_t touchId, Anchor anchor);
  // Mind the fourth number when switching between the two notices: in a call with (g, x, y, 5,
  // anchor), 5 is the style here but the touch id in DrawPrivacyPolicy. Here a touch id needs the
  // six-argument overload.
  static void DrawCurrencyPolicy(Ptr<selka::tessel::ui::Graphics> g, int32_t x, int32_t y,
                                 int32_t style, Anchor anchor);
  static void DrawCurrencyPolicy(Ptr<selka::tessel::ui::Graphics> g, int32_t x, int32_t y,
                                 int32_t style, int32_t touchId, Anchor anchor);
  // DrawAutoSaveAnim takes no coordinates, so the place is set through this call beforehand.
  static void SetAutoSavePosition(int32_t x, int32_t y);
  static void DrawAutoSaveAnim(Ptr<selka::tessel::ui::Graphics> g, bool bg, bool scaling);
  // Only this public form has a default for force; _drawButtons must be given it explicitly.
  static void DrawButtons(Ptr<selka::tessel::ui::Graphics> g, int32_t x, int32_t y,
                          int32_t buttonFrame, int32_t layer, bool autoKeyReverse,
                          bool force = false);
  static void DrawNewText(Ptr<selka::tessel::ui::Graphics> g, float x, float y, int32_t frame,
                          float scale);
  // The caller counts the frames and passes both the current one and the limit, so several touches
  // can be drawn at different stages at once.
  static void DrawTouchEffect(Ptr<selka::tessel::ui::Graphics> g, float x, float y, int32_t frame,
                              int32_t maxFrame);

 private:
  // Not a sheet number, although 25 is also BUTTON_KEYBOARD.
  static constexpr int32_t IMG_TOUCH_EFFECT = 25;
  // The single way in for all the named accessors, public and private. They pass constants below
  // SEB_COUNT.
  static Ptr<selka::tessel::ui::Seb> Sheet(int32_t n);
  // The three controller sheets are private, so code outside the class goes through DrawButtons
  // rather than picking one itself.
  static Ptr<selka::tessel::ui::Seb> ButtonsSwitch() { return Sheet(BUTTONS_SWITCH); }
  static Ptr<selka::tessel::ui::Seb> ButtonsPs4() { return Sheet(BUTTONS_PS4); }
  static Ptr<selka::tessel::ui::Seb> ButtonsXbox() { return Sheet(BUTTONS_XBOX); }
  static void _drawButtons(Ptr<selka::tessel::ui::Graphics> g, int32_t x, int32_t y,
                           int32_t buttonFrame, int32_t layer, bool autoKeyReverse, bool force);

  // These are declarations only: each needs one definition in a source file, as does
  // AutoCancelJoystick. Being static, they are shared by everyone who draws the animations.
  static int64_t lastConnectingTime_;
  static int32_t connectingFrame_;
  static int32_t autosaveFrame_;
  static int32_t autosaveX_;
  static int32_t autosaveY_;
};

}  // namespace R::Library
