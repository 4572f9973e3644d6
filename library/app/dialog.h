#pragma once

// The library's message box: a type, a title, a message, optional button labels and an optional
// web address to open on OK or YES.
//
// It is shown either by the platform as a native, blocking dialog or, when the configuration asks
// for in-game dialogs (Config::GUI_DIALOG), by the in-game dialog screen, which runs inside the
// screen stack and reports back through `Finish`. Errors, permission messages, the termination
// question and the game's own messages use it. Messages carry exception and server texts, so the
// address after a tab is opened only when it is a web or store address.

#include <cstdint>
#include <functional>

#include "library/core/core.h"

namespace selka::tessel::ui {

class Font;

class Dialog : public Object {
 public:
  static constexpr int32_t DIALOG_INFO = 0;
  static constexpr int32_t DIALOG_WARNING = 1;
  static constexpr int32_t DIALOG_ERROR = 2;
  static constexpr int32_t DIALOG_YESNO = 3;
  static constexpr int32_t DIALOG_YESNOCANCEL = 4;
  static constexpr int32_t BUTTON_OK = 1;
  static constexpr int32_t BUTTON_CANCEL = 2;
  static constexpr int32_t BUTTON_YES = 4;
  static constexpr int32_t BUTTON_NO = 8;

  using OnFinishMethod = std::function<void(int32_t result)>;

  // `title` is translated.
  Dialog(int32_t type, const String& title);

  // The part before a tab is the message (translated, "<br>" a line break); the part after it,
  // when there is one, the address to open on OK or YES.
  void SetText(const String& msg);
  void SetButtons(Array<String> buttons) { cmds_ = std::move(buttons); }
  void SetBackground(int32_t c) { background_ = c; }
  void SetFont(Ref<Font> f) { font_ = std::move(f); }
  void SetSoftLabel(int32_t, const String&) {}

  // Shows the dialog: with the platform dialog, blocks and returns the button; with in-game
  // dialogs, starts the dialog screen and returns −1 at once (a finish method set earlier is
  // dropped).
  int32_t Show() { return ShowSelection(); }
  int32_t ShowSelection();
  // Shows the dialog and calls `onFinishMethod` with the result when it closes.
  void Show(OnFinishMethod onFinishMethod);
  // Pushes the in-game dialog screen.
  void Start();
  // Called by the in-game dialog screen when it closes.
  void Finish();

  static Ptr<Dialog> Current() { return current_.Get(); }

  int32_t GetType() const { return type_; }
  String GetTitle() const { return title_; }
  String GetMessage() const { return msg_; }
  String GetUrl() const { return url_; }
  Array<String> GetButtons() const { return cmds_; }
  int32_t GetResult() const { return result_; }
  int32_t GetBackground() const { return background_; }

  // Whether an address after a tab may be handed to the system's opener: http, https or the
  // store's own scheme.
  static bool IsOpenableUrl(const String& url);

 private:
  static constexpr int32_t OPAQUE_BLACK = static_cast<int32_t>(0xFF000000u);

  // The button labels joined by ",", null when none are set.
  String Labels() const;
  void OpenUrlFor(int32_t result) const;

  Ref<Font> font_;
  String title_;
  String msg_ = u"";
  Array<String> cmds_;
  int32_t background_ = OPAQUE_BLACK;
  int32_t type_ = DIALOG_INFO;
  String url_;
  int32_t result_ = -1;
  OnFinishMethod onFinishMethod_;

  static Shared<Ref<Dialog>> current_;
};

}  // namespace selka::tessel::ui
