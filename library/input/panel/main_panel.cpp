/*
 * Runs one text entry from opening to result. Init builds the controls and the limits, one of the
 * two Show forms saves the canvas's soft labels and opens the dialog, and each button press comes
 * back through ComponentAction. There OK sends the text through EnteredText and Judge to either
 * Accept or Refuse, while Back ends the entry with a null result. end_ decides what follows: End
 * reports the result and restores the labels, otherwise the dialog opens again. Init has to come
 * before either Show, because the default constructor creates no controls.
 */
#include "library/input/panel/main_panel.h"

#include <string>
#include <string_view>

#include "library/app/dialog.h"
#include "library/app/i_application.h"
#include "library/input/canvas.h"
#include "library/lang/language.h"
#include "library/media/text/font.h"
#include "library/util/config.h"
#include "library/util/log.h"
#include "library/util/string_util.h"

namespace vxl::panel {

using selka::common::cfg::Config;
using selka::common::cfg::Platforms;
using selka::tessel::ui::Dialog;
using selka::tessel::ui::Font;
using selka::tessel::ui::IApplication;
using selka::tessel::util::Language;
using selka::tessel::util::Log;
using selka::tessel::util::StringUtil;

namespace {

constexpr char16_t OK_TEXT[] = u"決定";
constexpr char16_t BACK_TEXT[] = u"戻る";
constexpr char16_t MESSAGE_TITLE[] = u"ﾒｯｾｰｼﾞ";
// Only the two characters side by side are refused: "a';b" fails, "a'b;" passes.
constexpr char16_t FORBIDDEN_PAIR[] = u"';";
constexpr int32_t BOX_COLUMNS = 20;
constexpr int32_t BOX_ROWS = 1;
// The limit in pixels is this many times the width of as many letters "w" as the length allows.
constexpr double WIDTH_ALLOWANCE = 1.3;
// Up to this length a limit counts characters, in every language.
constexpr int32_t COUNTED_LENGTH = 3;
// Key input rests this long after Back, so that the key that closed the dialog does nothing more.
constexpr int64_t BACK_INPUT_GUARD_MS = 100;

// Java's trim: everything up to the space, the end mark included, is white space.
std::u16string_view Trim(std::u16string_view s) {
  while (!s.empty() && s.front() <= u' ') s.remove_prefix(1);
  while (!s.empty() && s.back() <= u' ') s.remove_suffix(1);
  // The result is a view into the caller's characters, so those must outlive it. A full-width
  // space lies above u' ' and stays.
  return s;
}

// Looks at the first two letters only, so "th", "TH" and "th-TH" all match; null or a single
// letter does not.
bool IsThai(const String& code) {
  return !code.IsNull() && code.Length() >= 2 && (code[0] == u't' || code[0] == u'T') &&
         (code[1] == u'h' || code[1] == u'H');
}

// A null language code counts here as well, whereas IsSupportsLanguage answers true for it.
bool OnSwitchWithoutThaiLetters() {
  if (Config::Platform() != Platforms::NSwitch) return false;
  const String code = Language::GetLanguageCode();
  return code.IsNull() || IsThai(code);
}

}  // namespace

MainPanel::MainPanel() = default;

MainPanel::MainPanel(const String& label, const String& defaultText, int32_t maxLength,
                     int32_t inputMode, const String& itemName) {
  Init(label, defaultText, maxLength, inputMode, itemName);
}

void MainPanel::Init(const String& label, const String& defaultText, int32_t maxLength,
                     int32_t inputMode, const String& itemName) {
  // Kept as passed in, because the box may start with a shortened copy; Accept returns this one
  // when the player changes nothing.
  originalText_ = defaultText;
  maxLength_ = maxLength;
  inputMode_ = inputMode;
  if (!itemName.IsNull()) itemName_ = itemName;
  // Overrides earlier SetEndMark and SetTrim calls for these modes, so call those setters after
  // Init. In KANA mode both flags stay as they were.
  if (inputMode != TextBox::KANA) {
    endMark_ = false;
    trim_ = true;
  }
  // If ten letters "w" measure 125 pixels, a length of 10 allows 162, the fraction being dropped.
  // A negative length is measured as an empty text.
  maxWidth_ = static_cast<int32_t>(
      GetStringWidth(String::FromUtf16(std::u16string(std::max(maxLength, 0), u'w'))) *
      WIDTH_ALLOWANCE);

  String start = defaultText.IsNull() ? String(u"") : defaultText;
  if (!Language::Japanese()) {
    // The longest beginning that fits the width.
    int32_t fits = 0;
    // Every pass measures the whole beginning again, one character longer, and the first one that
    // is too wide ends the search.
    while (fits < start.Length() &&
           GetStringWidth(String::FromUtf16(start.View().substr(0, fits + 1))) <= maxWidth_) {
      ++fits;
    }
    start = String::FromUtf16(start.View().substr(0, fits));
  }
  const String title = OnSwitchWithoutThaiLetters() ? String(u"Change Name") : label;

  lbl1 = New<Label>(title);
  txtBox = New<TextBox>(start, BOX_COLUMNS, BOX_ROWS, TextBox::DISPLAY_ANY);
  txtBox->SetInputMode(inputMode);
  txtBox->SetMaxLength(maxLength);
  btn = New<Button>(OK_TEXT);
  btn2 = New<Button>(BACK_TEXT);
  // Read back from the box rather than taken from start, so that whatever the box did to the text
  // still counts as unchanged in Accept.
  defaultText_ = txtBox->GetText();
  Add(lbl1);
  Add(txtBox);
  Add(btn);
  Add(btn2);
}

// Each call creates and disposes a font of its own, which adds up when called in a loop.
int32_t MainPanel::GetStringWidth(const String& str) {
  Ref<Font> font = New<Font>();
  const int32_t width = font->StringWidth(str);
  font->Dispose();
  return width;
}

// Has to run before the labels are blanked, or End would put blank ones back.
void MainPanel::SaveSoftLabels(Ptr<Canvas> canvas) {
  bkCanvas_ = canvas;
  for (int32_t id = 0; id < 4; ++id) bkSoftLabels_[id] = canvas->GetSoftLabel(id);
}

void MainPanel::Show(Ptr<Canvas> canvas, OnFinishMethod onFinishMethod) {
  SaveSoftLabels(canvas);
  canvas->SetSoftLabel(u"", u"", String(), String());
  canvas->UpdateSoftLabel();
  end_ = false;
  blocking_ = false;
  onFinishMethod_ = std::move(onFinishMethod);
  Start();
}

// A refusal leaves end_ false, so the next pass of the loop opens the dialog again; only Accept or
// Back lets it finish.
String MainPanel::Show(Ptr<Canvas> canvas) {
  SaveSoftLabels(canvas);
  end_ = false;
  blocking_ = true;
  while (!end_) {
    FepPanel::Show();
    IApplication::Sleep(1);
  }
  blocking_ = false;
  return result_;
}

void MainPanel::ComponentAction(Ptr<Component> c, int32_t type, int32_t) {
  if (type == BUTTON_PRESSED) {
    // Any pressed control other than OK is taken as Back.
    if (c.Get() != btn.Get()) {
      result_ = String();
      end_ = true;
      Canvas::GetInstance()->SetInputGuard(BACK_INPUT_GUARD_MS);
    } else {
      const String str = EnteredText();
      const Verdict verdict = Judge(str);
      if (verdict == Verdict::Accepted) {
        Accept(str);
      } else {
        Refuse(verdict);
        // The message box is still open here and its callback reopens the entry; going on would
        // call Start underneath it.
        if (Config::GUI_DIALOG) return;
      }
    }
  }
  if (end_) {
    End();
  } else if (!blocking_) {
    Start();
  }
}

// A line break inside the text becomes a space: "ab\ncd\n" gives "ab cd" with trimming and "ab cd
// " without.
String MainPanel::EnteredText() {
  std::u16string text(txtBox->GetText().View());
  for (char16_t& ch : text) {
    if (ch == u'\n') ch = u' ';
  }
  std::u16string_view view = text;
  if (trim_) view = Trim(view);
  return String::FromUtf16(view);
}

// Chooses one of three measures: plain characters for limits up to 3, pixel width outside
// Japanese, and GetStringLength for Japanese.
bool MainPanel::TooLong(const String& str) {
  if (maxLength_ <= COUNTED_LENGTH) return str.Length() > maxLength_;
  if (!Language::Japanese()) return GetStringWidth(str) > maxWidth_;
  return GetStringLength(str) > maxLength_;
}

// The order sets which reason the player sees: a text that is both too long and holds a prohibited
// character is reported as prohibited.
MainPanel::Verdict MainPanel::Judge(const String& str) {
  bool tooLong = TooLong(str);
  if (tooLong && Config::DEBUG && inputMode_ == TextBox::NUMBER) {
    Log::Info(u"文字数を超えましたが無視します　※デバッグ版");
    tooLong = false;
  }
  const std::u16string_view text = str.View();
  if (text.find(FORBIDDEN_PAIR) != std::u16string_view::npos) return Verdict::ForbiddenPair;
  std::u16string unmarked;
  for (char16_t ch : text) {
    if (ch != END_MARK) unmarked += ch;
  }
  // Blank text is refused even when trim_ is off, so two spaces and an end mark count as empty.
  if (Trim(unmarked).empty()) return Verdict::Empty;
  for (char16_t ch : prohibition_) {
    if (text.find(ch) != std::u16string_view::npos) return Verdict::Prohibited;
  }
  return tooLong ? Verdict::TooLong : Verdict::Accepted;
}

void MainPanel::Accept(const String& str) {
  // The joined text is a temporary; it is copied into result within this same statement, before
  // its view becomes invalid.
  std::u16string result(str == defaultText_ ? originalText_.View() : (str + String(u"\b")).View());
  if (!endMark_) {
    while (!result.empty() && result.back() == END_MARK) result.pop_back();
  }
  result_ = String::FromUtf16(result);
  end_ = true;
}

void MainPanel::Refuse(Verdict verdict) {
  String message;
  String argument;
  switch (verdict) {
    case Verdict::TooLong:
      if (!Language::Japanese()) {
        message = u"内容を短くして下さい";
      } else if (inputMode_ == TextBox::KANA && maxLength_ > COUNTED_LENGTH) {
        // GetStringLength's limit is halved for the message: 10 is shown as 5 full-width letters.
        message = u"全角<0>文字以内にして下さい";
        argument = String::FromInt(maxLength_ / 2);
      } else {
        message = u"<0>文字以内にして下さい";
        argument = String::FromInt(maxLength_);
      }
      break;
    case Verdict::Prohibited: {
      message = u"システムの都合上 <0> は使えません";
      std::u16string list;
      for (char16_t ch : prohibition_) {
        if (!list.empty()) list += u' ';
        list += ch;
      }
      argument = String::FromUtf16(list);
      break;
    }
    case Verdict::Empty:
      message = u"<0>を入力して下さい";
      argument = itemName_;
      break;
    case Verdict::ForbiddenPair:
      message = u"システムの都合上 <0> は使えません";
      argument = FORBIDDEN_PAIR;
      break;
    case Verdict::Accepted:
      return;
  }
  // Translation comes first, while the message still holds its <0>, and the argument is then
  // filled in untranslated.
  String text = Language::TranslateText(message, true);
  if (!argument.IsNull()) text = StringUtil::Replace(text, argument);
  Ref<Dialog> box = New<Dialog>(Dialog::DIALOG_WARNING, MESSAGE_TITLE);
  box->SetText(text);
  if (Config::GUI_DIALOG) {
    // In the blocking form the waiting loop reopens the entry itself.
    Ref<MainPanel> self(this);
    // The captured reference keeps the panel alive until the box is closed.
    box->Show([self](int32_t) {
      if (!self->blocking_) self->Start();
    });
  } else {
    box->Show();
  }
}

void MainPanel::End() {
  // The callback runs before the labels are restored, so soft labels it sets on the same canvas
  // are overwritten.
  if (onFinishMethod_) onFinishMethod_(result_);
  if (bkCanvas_) {
    bkCanvas_->SetSoftLabel(bkSoftLabels_[0], bkSoftLabels_[1], bkSoftLabels_[2], bkSoftLabels_[3]);
  }
}

void MainPanel::SetProhibition(const Array<char16_t>& words) {
  // The copy keeps later changes to the caller's array out, and null becomes an empty array, so
  // Judge can loop over it without a test.
  prohibition_ = words.IsNull() ? Array<char16_t>(0) : words.Clone();
}

bool MainPanel::IsSupportsLanguage() {
  if (Config::Platform() != Platforms::NSwitch) return true;
  return !IsThai(Language::GetLanguageCode());
}

}  // namespace vxl::panel
