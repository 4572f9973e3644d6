#pragma once

// The game's text-entry panels and the keyboard screen that wraps one.

#include <cstdint>

#include "game/form/my_form_base.h"
#include "library/input/panel/main_panel.h"

namespace marrowtide::panel {

// The panel of the screens that name things or take a password: kana input, no item name, and
// 14 characters unless told otherwise.
class MainPanel : public vxl::panel::MainPanel {
 public:
  static constexpr int32_t INPUT_MODE = 2;
  static constexpr int32_t DEFAULT_MAX_LENGTH = 14;

  MainPanel() = default;
  MainPanel(const String& label, const String& defaultText, int32_t maxLength = DEFAULT_MAX_LENGTH)
      : vxl::panel::MainPanel(label, defaultText, maxLength, INPUT_MODE, nullptr) {}
  const char* TypeName() const override { return "panel.MainPanel"; }
};

}  // namespace marrowtide::panel

namespace marrowtide::system::panel {

// The panel of the support and friend screens, which pass every value themselves.
class InputPanel : public vxl::panel::MainPanel {
 public:
  InputPanel() = default;
  InputPanel(const String& label, const String& defaultText, int32_t maxLength, int32_t inputMode,
             const String& itemName)
      : vxl::panel::MainPanel(label, defaultText, maxLength, inputMode, itemName) {}
  const char* TypeName() const override { return "InputPanel"; }
};

}  // namespace marrowtide::system::panel

namespace marrowtide::system::form {

// A screen that only asks for one text through the panel and closes; the opener reads the text
// and whether the player confirmed one.
class KeyboardForm : public marrowtide::form::MyFormBase {
 public:
  static constexpr int32_t FORMID_KEYBOARD = 910;

  KeyboardForm() : MyFormBase(FORMID_KEYBOARD) {}
  const char* TypeName() const override { return "KeyboardForm"; }
  static Ref<KeyboardForm> MakeKeyboardForm(int32_t inputID, const String& title,
                                            const String& text, int32_t maxLength);

  bool Init() override;
  bool Update() override;

  int32_t inputID_ = -1;
  String title_;
  String text_;
  int32_t maxLength_ = 0;
  String resultText_;
  bool isChange_ = false;
  int32_t frame_ = 0;
};

}  // namespace marrowtide::system::form
