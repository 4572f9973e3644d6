#pragma once

// The base of the library's built-in screens.
//
// It binds a screen to the application, the canvas and the game's main touch surface when it
// starts, counts its updates and draws, offers the translation shortcuts, registers touch areas
// on the surface that is drawing, and implements the library's touch-value protocol: a touch
// area's value carries a kind in its upper 16 bits and either stores a selection in the top
// screen (kind 2) or clicks a key (kind 1).

#include <array>
#include <cstdint>

#include "library/app/form/form_base.h"
#include "library/core/core.h"

namespace selka::tessel::ui {
class Canvas;
class IApplication;
}  // namespace selka::tessel::ui

namespace selka::tessel::surface {
class SurfaceBase;
class TouchComponent;
class TouchEvent;
class TouchOption;
}  // namespace selka::tessel::surface

namespace selka::tessel::form {

class LibraryFormBase : public FormBase {
 public:
  static constexpr int32_t ID_DLGCMD = 2;
  static constexpr int32_t ID_ARROW = 18;
  static constexpr int32_t ID_SWITCH = 31;
  static constexpr int32_t VALUE_KEY = 0x10000;
  static constexpr int32_t VALUE_SELECT = 0x20000;
  static constexpr int32_t VALUE_SELMENU = 0x30000;
  static constexpr int32_t VALUE_BOOL = 0x50000;
  // The soft-key labels that the library's screens share.
  static constexpr char16_t SOFT_BACK[] = u"戻る";
  static constexpr char16_t SOFT_CANCEL[] = u"ｷｬﾝｾﾙ";

  explicit LibraryFormBase(int32_t id) : FormBase(id) {}

  bool Init() override;
  bool Update() override;
  void Draw(Ptr<ui::Graphics> g) override;
  bool Resume() override { return true; }
  bool Finish() override;
  int32_t GetTouchValue(int32_t type, int32_t index) override;
  void SetTouchValue(int32_t type, int32_t value) override;
  // The main surface's hook while this screen is on top: false when the event was consumed.
  virtual bool OnTouchEvent(Ptr<surface::TouchEvent> e);

  void OnTouchArrow(int32_t type, int32_t v, Ptr<surface::TouchEvent> e);
  void OnTouchDlgCmd(int32_t type, int32_t v, Ptr<surface::TouchEvent> e);

  // ---- touch values ----
  static int32_t Tv(int32_t type, int32_t value) { return type | (value & 0xFFFF); }
  static int32_t Join(int32_t type, int32_t v);
  static void Set(surface::TouchValueAccessor& va, int32_t type, int32_t value,
                  Ptr<surface::TouchComponent> c);
  static void Set(surface::TouchValueAccessor& va, int32_t value, Ptr<surface::TouchComponent> c);
  static void Set(int32_t value, Ptr<surface::TouchComponent> c);
  static void Set(int32_t type, int32_t value, Ptr<surface::TouchComponent> c);
  static int32_t Get(surface::TouchValueAccessor& va, int32_t type);
  static int32_t Get(int32_t type);
  // The top screen of the manager.
  static Ptr<FormBase> GetTouchValueAccessor();
  static int32_t GetKey(Ptr<surface::TouchComponent> c, int32_t defaultKey);
  static bool IsPushSoftLabel(const String& softlabel, int32_t key);

  // ---- touch areas on the surface that is drawing, only while the top screen draws ----
  static void AddTouch(int32_t id, int32_t x, int32_t y, int32_t w, int32_t h, int32_t value,
                       Ptr<surface::TouchOption> option);
  static void AddTouch(int32_t id, int32_t x, int32_t y, int32_t w, int32_t h,
                       Ptr<surface::TouchOption> option) {
    AddTouch(id, x, y, w, h, 0, option);
  }
  static void AddTouch(Ptr<ui::Graphics> g, int32_t id, int32_t x, int32_t y, int32_t w, int32_t h,
                       int32_t value, Ptr<surface::TouchOption> option);
  // The whole application area.
  static void AddTouch(int32_t id, Ptr<surface::TouchOption> option);
  // The application area's width and height in the units the forms draw in, the display's scale
  // taken out; the application must be running.
  static std::array<int32_t, 2> ScreenSize();

  // ---- texts ----
  static String LT(const String& text);
  static String LT(const String& text, const Array<String>& arg);
  static String LT(const String& text, int64_t arg);
  static String Replace(const String& text, const Array<String>& arg);
  static String Replace(const String& text, const String& oldStr, const String& newStr);

  int32_t GetSelect() const { return select_; }
  int32_t GetUpdateCount() const { return update_; }
  int32_t GetDrawCount() const { return draw_; }

 protected:
  static constexpr int32_t COUNTER_WRAP = 2147483647;
  // The select key, clicked by a dialog command button.
  static constexpr int32_t KEY_SELECT = 1 << 20;
  static constexpr int32_t KEY_SOFT1 = 1 << 21;
  static constexpr int32_t KEY_SOFT2 = 1 << 22;
  static constexpr int32_t KEY_SOFT3 = 1 << 23;

  Weak<ui::IApplication> app_;
  Weak<ui::Canvas> canvas_;
  Ref<surface::SurfaceBase> view_;
  int32_t update_ = 0;
  int32_t draw_ = 0;
  int32_t select_ = 0;
};

}  // namespace selka::tessel::form
