#pragma once

#include <cstdint>
#include <deque>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

// The phone's own user interface, which the desktop draws over the game:
// message dialogs, text entry, the language panel and toasts. The phone
// stand-in asks for them here; a presenter (the window's overlay) shows them,
// and tests answer them by script instead.
namespace host::dialog {

// Button codes of a message dialog, as the game's dialog class reads them.
constexpr int32_t BUTTON_OK = 1;
constexpr int32_t BUTTON_CANCEL = 2;
constexpr int32_t BUTTON_YES = 4;
constexpr int32_t BUTTON_NO = 8;
// Dialog types: one OK button for the first three, Yes and No, Yes, No and
// Cancel.
constexpr int32_t DIALOG_INFO = 0;
constexpr int32_t DIALOG_WARNING = 1;
constexpr int32_t DIALOG_ERROR = 2;
constexpr int32_t DIALOG_YESNO = 3;
constexpr int32_t DIALOG_YESNOCANCEL = 4;

enum class Kind {
  Message,   // title, message, buttons (labels given by the game, else the type's
             // own)
  Text,      // a line of text: text
  Input,     // the text-entry panel: title, text, positive, negative, maxLength (0
             // no limit)
  Language,  // languages, index (the current entry), customPack
};

struct Form {
  Kind kind = Kind::Message;
  int32_t type = DIALOG_INFO;
  std::string title;
  std::string message;
  std::string text;
  std::string positive;
  std::string negative;
  std::string customPack;
  std::vector<std::string> buttons;
  std::vector<std::string> languages;
  int32_t index = 0;
  int32_t mode = 0;
  int32_t maxLength = 0;
};

// What the player answered. Message: `code` is the button code. Text and Input:
// `code` is BUTTON_OK or BUTTON_CANCEL and `text` the entered text. Language:
// `code` is the chosen entry's index (nothing when the panel was closed without
// a choice), or -1 with `text` a custom pack.
struct Answer {
  std::optional<int32_t> code;
  std::optional<std::string> text;
};

// The answer that closing a form without a choice gives: Cancel (or No, or OK
// where that is the only button) for a message, Cancel for text, no choice for
// the language panel.
Answer Dismissed(const Form& form);
// The buttons a message form shows, as codes in screen order.
std::vector<int32_t> ButtonCodes(int32_t type);

// Shows forms to the player. Run holds the caller until the form is answered,
// keeping the window alive meanwhile; Open shows a form and returns, and Poll
// tells its answer once given.
class Presenter {
 public:
  virtual ~Presenter() = default;
  virtual Answer Run(const Form& form) = 0;
  virtual void Open(const Form& form) = 0;
  virtual std::optional<Answer> Poll() = 0;
  virtual void Toast(const std::string& text, bool longDuration) = 0;
};

// The window installs its overlay here; without one (and without a script)
// every form is dismissed at once and toasts go to the log.
void SetPresenter(std::shared_ptr<Presenter> presenter);

// Answers forms in the order they are shown, for tests. While answers are
// queued, no form reaches the presenter; every form shown is kept for the test
// to read.
class Script {
 public:
  static void Push(Answer answer);
  // The answers queued and not yet given.
  static size_t Pending();
  static std::vector<Form> Shown();
  static std::vector<std::string> Toasts();
  static void Reset();
};

// The phone stand-in's calls.
Answer Run(const Form& form);
void Open(const Form& form);
std::optional<Answer> Poll();
bool IsOpen();
void Toast(const std::string& text, bool longDuration);

}  // namespace host::dialog
