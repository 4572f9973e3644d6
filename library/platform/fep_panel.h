#pragma once

// The platform's own text-entry dialog for names, passwords and codes: one prompt, one text box
// and two buttons. A panel shows it blocking (`Show`) or without blocking (`Start`, then `Update`
// each frame until it has closed), and then tells its subclass which button was pressed, with
// the text box holding the entered text. The components keep the shape of a phone toolkit; the
// platform's dialog lays them out, so placement and listeners do nothing here.

#include <cstdint>

#include "library/core/core.h"

namespace selka::tessel::panel {

class Component : public Object {
 public:
  virtual int32_t GetWidth() = 0;
  virtual int32_t GetHeight() = 0;
  void SetLocation(int32_t x, int32_t y) {
    (void)x;
    (void)y;
  }
};

class Label : public Component {
 public:
  Label() : text_(u"") {}
  explicit Label(const String& text);
  int32_t GetWidth() override { return 240; }
  int32_t GetHeight() override { return 12; }
  void SetText(const String& text) { (void)text; }
  String text_;
};

class TextBox : public Component {
 public:
  static constexpr int32_t DISPLAY_ANY = 0;
  static constexpr int32_t DISPLAY_PASSWORD = 0;
  static constexpr int32_t NUMBER = 0;
  static constexpr int32_t ALPHA = 1;
  static constexpr int32_t KANA = 2;

  // Backspace characters, the end mark the library's panel may append, are dropped; the input
  // mode starts as KANA.
  TextBox(const String& text, int32_t columns, int32_t rows, int32_t mode);
  int32_t GetWidth() override { return 240; }
  int32_t GetHeight() override { return 12; }
  void SetInputMode(int32_t mode) { mode_ = mode; }
  void SetMaxLength(int32_t length) { maxLength_ = length; }
  String GetText() { return text_; }

  String text_;
  int32_t columns_ = 0;
  int32_t mode_ = KANA;
  int32_t maxLength_ = 0;
};

class Button : public Component {
 public:
  explicit Button(const String& text);
  int32_t GetWidth() override { return 60; }
  int32_t GetHeight() override { return 12; }
  void SetEnabled(bool enable) { (void)enable; }
  String label_;
};

class FepPanel : public Object {
 public:
  static constexpr int32_t SOFT_KEY_1 = 0;
  static constexpr int32_t SOFT_KEY_2 = 1;
  static constexpr int32_t BUTTON_PRESSED = 1;
  static constexpr int32_t SELECTION_CHANGED = 2;
  static constexpr int32_t TEXT_CHANGED = 3;

  FepPanel() = default;

  // The panel whose non-blocking dialog is open; none when no dialog is open.
  static Ptr<FepPanel> Current() { return current_; }

  // A label, a text box, or a button (the first is positive, any later one replaces the
  // negative one); none is ignored.
  void Add(Ptr<Component> component);
  // Blocks until the dialog closes, then reports the button.
  void Show();
  void Start();
  // True once the dialog has closed and its button has been reported. Called by the screen stack
  // once a pass while this panel is current.
  bool Update();
  virtual void ComponentAction(Ptr<Component> c, int32_t type, int32_t param) = 0;

  int32_t GetWidth() { return 240; }
  int32_t GetHeight() { return 240; }
  void SetLayoutManager(Ptr<Object> obj) { (void)obj; }
  void SetComponentListener(Ptr<Object> obj) { (void)obj; }
  void SetSoftLabel(int32_t key, const String& text) {
    (void)key;
    (void)text;
  }

  // The width of `s` in half-width units: printable ASCII and half-width kana count 1, every
  // other character 2.
  static int32_t GetStringLength(const String& s);
  static bool IsSimpleChara(char16_t c);

  // The display whose current item the subclass sets around the dialog: nothing to do here.
  class Display {
   public:
    static void SetCurrent(Ptr<Object> item) { (void)item; }
  };

  Ref<Label> label_;
  Ref<TextBox> text_;
  Ref<Button> btn1_;
  Ref<Button> btn2_;
  int32_t delay_ = 0;

 private:
  // Reports the button of an answer. An answer that is none or shorter than two items counts
  // as the negative button and leaves the text as it was.
  void Answer(const Array<String>& answer);
  String LabelText();

  static Ref<FepPanel> current_;
};

}  // namespace selka::tessel::panel
