// The built-in GUI dialog and text input: their opening, their keys and their results. The
// caller polls IsEndGUI and then reads the result and the text.

#include "library/app/dialog.h"
#include "library/app/i_application.h"
#include "library/input/canvas.h"
#include "library/lang/language.h"
#include "library/util/config.h"
#include "library/util/string_util.h"

namespace selka::tessel::ui {

using common::cfg::Config;
using util::Language;
using util::StringUtil;

namespace {

// These values live in guiSelect_ while text input is open. DrawGUIInput and EditGUIInput compare
// guiSelect_ with the bare numbers 0, 1 and 2, so a change here must be made there too. In a
// dialog guiSelect_ is a button index instead.
constexpr int32_t FOCUS_FIELD = 0;
constexpr int32_t FOCUS_NEGATIVE = 1;
constexpr int32_t FOCUS_POSITIVE = 2;
constexpr int32_t RESULT_OK = 1;
constexpr int32_t RESULT_CANCEL = 2;
constexpr int32_t FONT_SIZE = 20;
// A title of two lines gets a smaller label.
constexpr int32_t FONT_SIZE_TWO_LINE_LABEL = 15;
constexpr int64_t INPUT_GUARD_MS = 100;

String LT(const char16_t* text) { return Language::LT(String::FromUtf16(text), String(u"")); }

int32_t BackKey() { return Config::USE_FORMEDITOR ? Canvas::KEY_BACK : Canvas::KEY_B_BACK; }

bool Pressed(int32_t key) { return Canvas::GetInstance()->CheckKeyPulse(key); }

// Searches the title in place, without a copy. The match is exact, so "<BR>" does not count as a
// break.
bool HasLineBreak(const String& title) {
  const std::u16string_view text(title.Data(), static_cast<size_t>(title.Length()));
  return text.find(u'\n') != std::u16string_view::npos ||
         text.find(u"<br>") != std::u16string_view::npos;
}

}  // namespace

bool IApplication::IsGuiMode() { return guiMode_ != GUI_MODE_NONE; }

// The unnamed number is ignored. Typing edits inputText_ directly and cancelling does not put the
// initial text back, so the caller must check the result before using the text.
void IApplication::StartGUI_Input(const String& title, const String& text, int32_t,
                                  const String& positive, const String& negative) {
  inputTitle_ = title;
  inputText_ = text;
  inputPositive_ = positive;
  inputNegative_ = negative;
  inputButtonsText_ = nullptr;
  inputButtonsResult_ = nullptr;
  guiMode_ = GUI_MODE_INPUT;
  guiSelect_ = FOCUS_FIELD;
  guiResult_ = 0;
  guiResultTexts_ = nullptr;
  guiResetFocus_ = true;
  // Makes InitGUI apply the two font sizes below even when the scale has not changed. At scale 2 a
  // title with a line break is drawn at 2 * 15 = 30.
  guiResetFontSize_ = true;
  guiFontSizeButton_ = FONT_SIZE;
  guiFontSizeLabel_ = HasLineBreak(title) ? FONT_SIZE_TWO_LINE_LABEL : FONT_SIZE;
  Canvas::GetInstance()->ClearKeyBuffer();
}

void IApplication::StartGUI_Dialog(int32_t type, const String& title, const String& msg,
                                   const String& cmds) {
  inputTitle_ = title;
  inputText_ = msg;
  inputPositive_ = u"OK";
  inputNegative_ = u"";
  // Null selects the default captions; an empty string still counts as a list.
  const bool listed = !cmds.IsNull();
  Array<String> labels = listed ? StringUtil::Split(cmds, u",", false, false, false) : nullptr;
  switch (type) {
    case Dialog::DIALOG_INFO:
    case Dialog::DIALOG_WARNING:
    case Dialog::DIALOG_ERROR:
      // Only the first button is shown.
      inputButtonsText_ =
          Array<String>::Of({listed && labels.Length() > 0 ? labels[0] : LT(u"了解")});
      inputButtonsResult_ = Array<int32_t>::Of({Dialog::BUTTON_OK});
      break;
    case Dialog::DIALOG_YESNO:
      // A list replaces the captions only. The result array sets how many buttons are drawn, so
      // labels "A,B,C" here show just A and B, while a single label leaves the second button
      // blank.
      inputButtonsText_ = listed ? labels : Array<String>::Of({LT(u"はい"), LT(u"いいえ")});
      inputButtonsResult_ = Array<int32_t>::Of({Dialog::BUTTON_YES, Dialog::BUTTON_NO});
      break;
    case Dialog::DIALOG_YESNOCANCEL:
      inputButtonsText_ =
          listed ? labels : Array<String>::Of({LT(u"はい"), LT(u"いいえ"), LT(u"中止")});
      inputButtonsResult_ =
          Array<int32_t>::Of({Dialog::BUTTON_YES, Dialog::BUTTON_NO, Dialog::BUTTON_CANCEL});
      break;
    default:
      // For other types the result is the position in the list: choosing C from "A,B,C" gives 2.
      // The first button gives 0, which is also the starting value of guiResult_, so only IsEndGUI
      // tells that a choice was made.
      if (listed) {
        inputButtonsText_ = labels;
        inputButtonsResult_ = Array<int32_t>(labels.Length());
        for (int32_t i = 0; i < labels.Length(); i++) inputButtonsResult_[i] = i;
      } else {
        inputButtonsText_ = Array<String>::Of({LT(u"了解")});
        inputButtonsResult_ = Array<int32_t>::Of({Dialog::BUTTON_OK});
      }
      break;
  }
  guiMode_ = GUI_MODE_DIALOG;
  guiSelect_ = 0;
  guiScroll_ = 0;
  guiResult_ = 0;
  guiResultTexts_ = nullptr;
  guiResetFocus_ = true;
  guiResetFontSize_ = true;
  guiFontSizeButton_ = FONT_SIZE;
  guiFontSizeLabel_ = HasLineBreak(title) ? FONT_SIZE_TWO_LINE_LABEL : FONT_SIZE;
  Canvas::GetInstance()->ClearKeyBuffer();
}

// Keys, clicks and CancelGUI_Dialog all close through here. Clearing the mode is what IsEndGUI
// sees; the result stays readable until the next start.
void IApplication::EndGUI_DialogButton(int32_t result) {
  guiMode_ = GUI_MODE_NONE;
  guiResult_ = result;
  Canvas::GetInstance()->SetInputGuard(INPUT_GUARD_MS);
}

void IApplication::EndGUI_InputOK() { EndGUI_DialogButton(RESULT_OK); }

void IApplication::EndGUI_InputCancel() { EndGUI_DialogButton(RESULT_CANCEL); }

// A dialog closes with the code of the selected button, not a fixed cancel code. With nothing
// open, the last result is left alone.
void IApplication::CancelGUI_Dialog() {
  if (guiMode_ == GUI_MODE_DIALOG) {
    EndGUI_DialogButton(inputButtonsResult_[guiSelect_]);
  } else if (guiMode_ == GUI_MODE_INPUT) {
    EndGUI_InputCancel();
  }
}

// Polling also handles keys. DrawGUI calls UpdateGUI as well, so a dialog closed while drawing is
// noticed here through the mode.
bool IApplication::IsEndGUI() { return guiMode_ == GUI_MODE_NONE || UpdateGUI(); }

int32_t IApplication::GetGUI_Result() { return guiResult_; }

String IApplication::GetGUI_InputText() { return inputText_; }

Array<String> IApplication::GetGUI_ResultTexts() { return guiResultTexts_; }

// Returns true only in the call that closes the GUI, and acts on at most one key per call.
bool IApplication::UpdateGUI() {
  if (guiMode_ == GUI_MODE_DIALOG) {
    const int32_t n = inputButtonsResult_.IsNull() ? 0 : inputButtonsResult_.Length();
    if (Pressed(Canvas::KEY_RIGHT)) {
      // The selection stops at either end: with three buttons, index 2 stays at 2.
      if (guiSelect_ + 1 < n) ++guiSelect_;
      guiResetFocus_ = true;
      return false;
    }
    if (Pressed(Canvas::KEY_LEFT)) {
      if (guiSelect_ > 0) --guiSelect_;
      guiResetFocus_ = true;
      return false;
    }
    // Back chooses the selected button as select does.
    if (Pressed(Canvas::KEY_SELECT) || Pressed(BackKey())) {
      EndGUI_DialogButton(inputButtonsResult_[guiSelect_]);
      return true;
    }
    return false;
  }
  // During IME composition no key moves the focus or closes the input, Back included.
  if (guiMode_ != GUI_MODE_INPUT || ImeComposition()) return false;
  if (Pressed(Canvas::KEY_UP)) {
    guiSelect_ = FOCUS_FIELD;
  } else if (Pressed(Canvas::KEY_DOWN)) {
    guiSelect_ = FOCUS_NEGATIVE;
  } else if (Pressed(Canvas::KEY_RIGHT)) {
    if (guiSelect_ != FOCUS_FIELD) guiSelect_ = FOCUS_POSITIVE;
    return false;
  } else if (Pressed(Canvas::KEY_LEFT)) {
    if (guiSelect_ == FOCUS_FIELD) return false;
    guiSelect_ = FOCUS_NEGATIVE;
  } else if (Pressed(Canvas::KEY_SELECT)) {
    // Select in the text field confirms, just as it does on the positive button.
    if (guiSelect_ == FOCUS_NEGATIVE) {
      EndGUI_InputCancel();
    } else {
      EndGUI_InputOK();
    }
    return true;
  } else if (Pressed(BackKey())) {
    EndGUI_InputCancel();
    return true;
  } else {
    return false;
  }
  // Reached by up, by down, and by left from a button; the other paths have returned.
  guiResetFocus_ = true;
  return false;
}

}  // namespace selka::tessel::ui
