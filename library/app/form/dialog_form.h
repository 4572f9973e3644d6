#pragma once

// The in-game dialog screen: the library's modal message box drawn inside the game, a window with
// a title, a laid-out message and one or more buttons over a dimmed screen. The player chooses
// with the cursor keys, the select key, a touch or Back; the choice is kept in the screen and in
// the last result, and the dialog pops itself at its next update.

#include <array>
#include <cstdint>

#include "library/app/form/library_form_base.h"

namespace selka::tessel::ui {
class TextLayout;
}

namespace selka::tessel::form {

class DialogForm : public LibraryFormBase {
 public:
  static constexpr int32_t TITLE_H = 21;
  static constexpr int32_t BUTTON_H = 21;
  static constexpr int32_t DEFAULT_WINDOW_W = 200;
  static constexpr int32_t BUTTON_PADING = 6;
  static constexpr int32_t FRAME_MAX = 24;
  // The result while a dialog is open, and the result of Back.
  static constexpr int32_t RESULT_OPEN = -99;
  static constexpr int32_t RESULT_BACK = -1;

  DialogForm(int32_t type, const String& title, const String& message, const String& cmds,
             bool cmdsVertical);

  // The result of the latest dialog; -99 while one is open.
  static int32_t dialogResult_;
  // Pushes a dialog with side-by-side buttons; `cmds` is the labels joined by ",", none for the
  // type's own.
  static void Start(int32_t type, const String& title, const String& msg, const String& cmds);
  // True unless a dialog is the top screen.
  static bool IsEnd();
  static int32_t GetResult() { return dialogResult_; }

  void ResizeWindow(int32_t windowW, int32_t windowH, int32_t lineSpace);
  void Decide();
  void Decide(int32_t select);
  void Back();
  void SetDrawBG(bool draw) { bgDraw_ = draw; }

  bool Init() override;
  bool Update() override;
  void Draw(Ptr<ui::Graphics> g) override;
  bool Resume() override { return LibraryFormBase::Resume(); }
  bool Finish() override;

  int32_t frame_ = 0;
  bool end_ = false;
  bool bgDraw_ = true;
  bool cmdsVertical_ = false;
  // Free for the opener.
  int32_t number_ = 0;
  int32_t result_ = RESULT_OPEN;
  String title_;
  String message_;
  Ref<ui::TextLayout> textLay_;
  int32_t buttonWidth_ = 0;
  Array<int32_t> buttonResults_;
  Array<String> buttonTexts_;
  std::array<int32_t, 2> windowSize_{};
  std::array<int32_t, 2> messageSize_{};
  int32_t removeCount_ = 0;

 private:
  int32_t ButtonCount() const { return buttonTexts_.IsNull() ? 0 : buttonTexts_.Length(); }
  // The height of the window's title and buttons, beside the message.
  int32_t ChromeHeight() const;
  void MoveCursor(int32_t step);
  void CountRemoveKey();
  void DrawButtons(Ptr<ui::Graphics> g, int32_t x, int32_t y);
};

}  // namespace selka::tessel::form
