/*
 * Shows a message window with a row or column of buttons and records which one was chosen. The
 * constructor settles labels and results first, because the window's height and the button width
 * depend on the number of buttons. While the dialog is open, Update moves the cursor and turns
 * keys into Decide or Back; these store the result and set end_, and a later Update pops the form.
 * The result is also kept in the static dialogResult_, which outlives the form. DrawButtons
 * registers the touch areas along with the pictures, so both follow the same layout.
 */
#include "library/app/form/dialog_form.h"

#include <algorithm>

#include "library/app/dialog.h"
#include "library/app/form/form_manager_base.h"
#include "library/app/i_application.h"
#include "library/input/canvas.h"
#include "library/io/record_store.h"
#include "library/lang/language.h"
#include "library/media/seb.h"
#include "library/media/text_layout.h"
#include "library/media/zudovave.h"
#include "library/render/graphics/graphics.h"
#include "library/util/config.h"
#include "library/util/string_util.h"

namespace selka::tessel::form {

using common::cfg::Config;
using R::Library::Zudovave;
using ui::Canvas;
using ui::Dialog;
using ui::Graphics;
using util::Language;
using util::StringUtil;

namespace {

constexpr int32_t RESULT_OK = Dialog::BUTTON_OK;
constexpr int32_t RESULT_CANCEL = Dialog::BUTTON_CANCEL;
constexpr int32_t RESULT_YES = Dialog::BUTTON_YES;
constexpr int32_t RESULT_NO = Dialog::BUTTON_NO;
// The result of a button the type has no result for.
constexpr int32_t RESULT_NONE = 0;
constexpr int32_t VERTICAL_BUTTON_W = 192;
constexpr int32_t HORIZONTAL_SPAN = 198;
constexpr int32_t WINDOW_CHROME_H = 37;
constexpr int32_t HORIZONTAL_CHROME_H = 58;
constexpr int32_t LINE_H = 12;
// Shared out among the message's lines as extra spacing, so long messages are set more tightly.
constexpr int32_t LINE_SPACE_BUDGET = 24;
constexpr int32_t MAX_LINE_SPACE = 6;
constexpr int32_t LANDSCAPE_MARGIN = 20;
constexpr int32_t PORTRAIT_MARGIN = 60;
constexpr int32_t MESSAGE_INSET = 8;
constexpr int32_t MESSAGE_TOP = 31;
constexpr int32_t TITLE_TOP = 5;
constexpr int32_t FRAME_BORDER = 8;
constexpr int32_t TITLE_FRAME = 9;
constexpr int32_t BUTTON_FRAME = 1;
constexpr int32_t BUTTON_FRAME_CURSOR = 2;
constexpr int32_t LABEL_H = 16;
constexpr int32_t LABEL_LINE_SPACE = 6;
constexpr int32_t DIM_ALPHA = 192;
constexpr int32_t CENTRED = Graphics::ANCHOR_CENTER | Graphics::ANCHOR_MIDDLE;
const int32_t TITLE_COLOR = Graphics::GetColorOfRGB(250, 250, 225);
const int32_t TEXT_COLOR = Graphics::GetColorOfRGB(44, 21, 10);
const int32_t CURSOR_COLOR = Graphics::GetColorOfRGB(48, 181, 236);
// On the desktop build ten presses of "0" in a dialog wipe the saves.
constexpr int32_t REMOVE_WARN_FROM = 5;
constexpr int32_t REMOVE_AT = 10;

// The Japanese text itself is what is handed to Language::LT, once, when the dialog is built.
// Labels passed in by the caller do not go through here.
Array<String> Labels(std::initializer_list<const char16_t*> texts) {
  Array<String> labels(static_cast<int32_t>(texts.size()));
  int32_t i = 0;
  for (const char16_t* text : texts)
    labels[i++] = Language::LT(String::FromUtf16(text), String(u""));
  return labels;
}

// Counts explicit breaks only, both <br> and newline; lines that wrap are not included. An empty
// message counts as 1, so the result can be used as a divisor.
int32_t LineCount(const String& message) {
  const String text = StringUtil::Replace(message, u"<br>", u"\n");
  int32_t lines = 1;
  for (int32_t i = 0; i < text.Length(); i++) {
    if (text[i] == u'\n') ++lines;
  }
  return lines;
}

}  // namespace

// Shared by all dialogs: constructing one resets it to RESULT_OPEN, and the last decision
// overwrites it. It is -1 until the first dialog is built.
int32_t DialogForm::dialogResult_ = -1;

DialogForm::DialogForm(int32_t type, const String& title, const String& message, const String& cmds,
                       bool cmdsVertical)
    : LibraryFormBase(FORMID_DIALOG),
      cmdsVertical_(cmdsVertical),
      title_(title),
      message_(message) {
  // A null cmds selects the type's standard labels; otherwise the comma-separated labels replace
  // them, while the results of the known types stay the same.
  const bool listed = !cmds.IsNull();
  if (listed) buttonTexts_ = StringUtil::Split(cmds, u",", false, false, false);
  switch (type) {
    case Dialog::DIALOG_INFO:
    case Dialog::DIALOG_WARNING:
    case Dialog::DIALOG_ERROR:
      if (!listed) buttonTexts_ = Labels({u"了解"});
      buttonResults_ = Array<int32_t>::Of({RESULT_OK});
      break;
    case Dialog::DIALOG_YESNO:
      if (!listed) buttonTexts_ = Labels({u"はい", u"いいえ"});
      buttonResults_ = Array<int32_t>::Of({RESULT_YES, RESULT_NO});
      break;
    case Dialog::DIALOG_YESNOCANCEL:
      if (!listed) buttonTexts_ = Labels({u"はい", u"いいえ", u"中止"});
      buttonResults_ = Array<int32_t>::Of({RESULT_YES, RESULT_NO, RESULT_CANCEL});
      break;
    default:
      // For other types the result is the button's position: "A,B,C" yields 0, 1 and 2.
      if (listed) {
        buttonResults_ = Array<int32_t>(buttonTexts_.Length());
        for (int32_t i = 0; i < buttonResults_.Length(); i++) buttonResults_[i] = i;
      } else {
        buttonTexts_ = Labels({u"了解"});
        buttonResults_ = Array<int32_t>::Of({RESULT_OK});
      }
      break;
  }
  const int32_t n = ButtonCount();
  if (cmdsVertical_) {
    buttonWidth_ = VERTICAL_BUTTON_W;
  } else {
    buttonWidth_ = DEFAULT_WINDOW_W / 2;
    // The buttons share the span after each has given up one padding. With a padding of 6, three
    // buttons get (198 - 18) / 3 = 60 units each.
    if (n > 1) buttonWidth_ = std::min(buttonWidth_, (HORIZONTAL_SPAN - BUTTON_PADING * n) / n);
  }
  const int32_t lines = LineCount(message_);
  // Two lines get 24 / 2 = 12, cut to 6; eight get 3; thirty would get 0 and are raised to 1.
  const int32_t lineSpace = std::clamp(LINE_SPACE_BUDGET / lines, 1, MAX_LINE_SPACE);
  int32_t windowH = ChromeHeight() + lines * (lineSpace + LINE_H);
  // The height is limited only when an application exists to measure the screen by. A square
  // screen takes the portrait margin.
  if (ui::IApplication::GetCurrentApp()) {
    const auto [w, h] = ScreenSize();
    windowH = std::min(windowH, h < w ? h - LANDSCAPE_MARGIN : h - PORTRAIT_MARGIN);
  }
  ResizeWindow(DEFAULT_WINDOW_W, windowH, lineSpace);
  result_ = RESULT_OPEN;
  dialogResult_ = RESULT_OPEN;
}

int32_t DialogForm::ChromeHeight() const {
  return cmdsVertical_ ? ButtonCount() * BUTTON_H + WINDOW_CHROME_H : HORIZONTAL_CHROME_H;
}

void DialogForm::Start(int32_t type, const String& title, const String& msg, const String& cmds) {
  Ptr<FormManagerBase> manager = ui::IApplication::GetCurrentApp()->GetFormManager();
  manager->Push(New<DialogForm>(type, title, msg, cmds, false));
}

// Only the top form is looked at, so a dialog covered by a different form also counts as ended, as
// does having no application, manager or form.
bool DialogForm::IsEnd() {
  Ptr<ui::IApplication> app = ui::IApplication::GetCurrentApp();
  if (!app || !app->GetFormManager()) return true;
  Ptr<FormBase> top = app->GetFormManager()->GetTopForm();
  return !top || top->GetId() != FORMID_DIALOG;
}

void DialogForm::ResizeWindow(int32_t windowW, int32_t windowH, int32_t lineSpace) {
  windowSize_ = {windowW, windowH};
  messageSize_ = {windowW - 2 * MESSAGE_INSET, windowH - ChromeHeight()};
  // -1 asks for the spacing to be worked out from the current message_, as the constructor does.
  if (lineSpace == -1) {
    lineSpace = std::clamp(LINE_SPACE_BUDGET / LineCount(message_), 1, MAX_LINE_SPACE);
  }
  // The layout is given the text here, so whoever changes message_ has to call this again for the
  // change to show.
  textLay_ = New<ui::TextLayout>(true, true);
  textLay_->SetSize(static_cast<float>(messageSize_[0]), static_cast<float>(messageSize_[1]));
  textLay_->SetLineSpace(lineSpace);
  textLay_->SetColor(TEXT_COLOR);
  textLay_->SetText(message_);
  textLay_->Flush();
}

void DialogForm::Decide() {
  const int32_t n = buttonResults_.IsNull() ? 0 : buttonResults_.Length();
  // A caller's list may hold more labels than the type has results; choosing one of the surplus
  // buttons gives RESULT_NONE.
  result_ = select_ >= 0 && select_ < n ? buttonResults_[select_] : RESULT_NONE;
  dialogResult_ = result_;
  end_ = true;
}

void DialogForm::Decide(int32_t) { Decide(); }

void DialogForm::Back() {
  result_ = RESULT_BACK;
  dialogResult_ = RESULT_BACK;
  end_ = true;
}

bool DialogForm::Init() {
  LibraryFormBase::Init();
  select_ = 0;
  frame_ = 0;
  SetSoftLabel(u"", SOFT_BACK, nullptr, nullptr);
  return true;
}

bool DialogForm::Update() {
  LibraryFormBase::Update();
  // Checked before any key, so a decision already taken cannot be changed by input in the update
  // that closes the form.
  if (end_) {
    Pop();
    return true;
  }
  frame_ = (frame_ + 1) % FRAME_MAX;
  Ptr<Canvas> canvas = Canvas::GetInstance();
  if (ButtonCount() > 1) {
    const int32_t previous = cmdsVertical_ ? Canvas::KEY_UP : Canvas::KEY_LEFT;
    const int32_t next = cmdsVertical_ ? Canvas::KEY_DOWN : Canvas::KEY_RIGHT;
    if (canvas->CheckKeyRepeat(previous)) MoveCursor(-1);
    if (canvas->CheckKeyRepeat(next)) MoveCursor(1);
  }
  // Returning here lets select win when Back is pressed in the same update.
  if (canvas->CheckKeyPulse(Canvas::KEY_SELECT)) {
    Decide();
    return true;
  }
  if (Config::APPLI_TYPE == Config::APPLITYPE_STEAM && canvas->CheckKeyPulse(Canvas::KEY_0)) {
    CountRemoveKey();
  }
  if (IsPushSoftLabel(SOFT_BACK, 0)) Back();
  return true;
}

void DialogForm::MoveCursor(int32_t step) {
  const int32_t n = ButtonCount();
  // The remainder of a negative number is negative in C++, so n is added before the second one:
  // from button 0 of 3, step -1 gives -1, then 2. Needs n above 0, which Update ensures.
  select_ = ((select_ + step) % n + n) % n;
}

void DialogForm::CountRemoveKey() {
  ++removeCount_;
  // The first four presses show nothing; the fifth announces 5 more and the ninth 1 more. The
  // dialog's own message is replaced, and the window keeps its size.
  if (removeCount_ >= REMOVE_WARN_FROM && removeCount_ < REMOVE_AT) {
    message_ = String(u"セーブデータ削除まで\nあと ") + String::FromInt(REMOVE_AT - removeCount_) +
               String(u"回");
    // Tested for equality, so presses after the tenth do not wipe again.
    ResizeWindow(windowSize_[0], windowSize_[1], -1);
  } else if (removeCount_ == REMOVE_AT) {
    message_ = u"セーブデータを削除しました";
    ResizeWindow(windowSize_[0], windowSize_[1], -1);
    Ref<io::RecordStore> store = io::RecordStore::OpenRecordStore(io::RecordStore::SAVE_STORE);
    store->RemoveAllRecord();
    store->CloseRecordStore();
  }
}

bool DialogForm::Finish() {
  LibraryFormBase::Finish();
  textLay_ = nullptr;
  buttonTexts_ = nullptr;
  buttonResults_ = nullptr;
  if (Ptr<Dialog> dialog = Dialog::Current()) dialog->Finish();
  return true;
}

void DialogForm::Draw(Ptr<Graphics> g) {
  LibraryFormBase::Draw(g);
  // Once decided, the dialog neither paints itself nor adds touch areas while it waits to be
  // popped.
  if (end_) return;
  const float originX = g->GetOriginFX();
  const float originY = g->GetOriginFY();
  g->SetOrigin(0, 0);
  const float r = ui::IApplication::GetScaleRatio(false);
  const std::array<float, 4> rect = g->GetRenderRect();
  const int32_t screenW = static_cast<int32_t>(rect[2] * 100.0f / r);
  const int32_t screenH = static_cast<int32_t>(rect[3] * 100.0f / r);
  if (bgDraw_) {
    g->FillRect(0, 0, static_cast<float>(screenW), static_cast<float>(screenH),
                Graphics::GetColorOfRGB(0, 0, 0, DIM_ALPHA));
  }
  const int32_t x = screenW / 2 - windowSize_[0] / 2;
  const int32_t y = screenH / 2 - windowSize_[1] / 2;
  if (Ptr<ui::Seb> sheet = Zudovave::Window()) {
    sheet->DrawRectLayer(g, static_cast<float>(x - FRAME_BORDER),
                         static_cast<float>(y - FRAME_BORDER), windowSize_[0] + 2 * FRAME_BORDER,
                         windowSize_[1] + 2 * FRAME_BORDER, 0, 0);
    sheet->DrawHorizontalLayer(g, static_cast<float>(x), static_cast<float>(y), windowSize_[0], 0,
                               TITLE_FRAME);
  }
  g->DrawString(title_, static_cast<float>(screenW / 2), static_cast<float>(y + TITLE_TOP),
                Graphics::ANCHOR_CENTER, TITLE_COLOR);
  if (textLay_) {
    textLay_->Draw(g, static_cast<float>(x + MESSAGE_INSET), static_cast<float>(y + MESSAGE_TOP));
  }
  DrawButtons(g, x, y);
  g->SetOrigin(originX, originY);
}

void DialogForm::DrawButtons(Ptr<Graphics> g, int32_t x, int32_t y) {
  const int32_t n = ButtonCount();
  Ptr<ui::Seb> sheet = Zudovave::Window();
  for (int32_t i = 0; i < n; i++) {
    int32_t bx = x + (windowSize_[0] - buttonWidth_) / 2;
    int32_t by;
    if (cmdsVertical_) {
      by = y + TITLE_H + windowSize_[1] + 1 - (n * BUTTON_H + BUTTON_H) + BUTTON_H * i;
    } else {
      // Spreads the row evenly about the window's centre. With a 212 wide window, padding 6 and
      // two buttons of 93, the left edges are 10 and 109 units from the window's.
      bx += -(n - 1) * (buttonWidth_ + BUTTON_PADING) / 2 + (buttonWidth_ + BUTTON_PADING) * i;
      by = y + windowSize_[1] + 1 - BUTTON_H;
    }
    const bool cursor = i == select_;
    if (sheet) {
      sheet->DrawHorizontalLayer(g, static_cast<float>(bx), static_cast<float>(by), buttonWidth_,
                                 cursor ? BUTTON_FRAME_CURSOR : BUTTON_FRAME, 0);
    }
    ui::TextLayout::Draw(g, buttonTexts_[i], static_cast<float>(bx), static_cast<float>(by),
                         static_cast<float>(buttonWidth_), LABEL_H,
                         cursor ? CURSOR_COLOR : TEXT_COLOR, LABEL_LINE_SPACE, CENTRED, false);
    // A lone button gets no area of its own, since the one added after the loop serves it.
    if (n <= 1) continue;
    if (cmdsVertical_) {
      // The outer buttons of a column reach further outwards: the first area starts 14 above its
      // button and ends 19 below the button's top, the last runs from 2 above to 31 below.
      const bool edge = i == 0 || i == n - 1;
      const int32_t above = i == 0 ? 14 : 2;
      AddTouch(ID_DLGCMD, bx, by - above, buttonWidth_, edge ? 33 : BUTTON_H, VALUE_SELECT | i,
               nullptr);
    } else {
      // The value carries the button's index together with VALUE_SELECT, which tells the areas
      // apart although they share one id.
      AddTouch(ID_DLGCMD, bx, by - 12, buttonWidth_, 40, VALUE_SELECT | i, nullptr);
    }
  }
  // A single button takes a tap anywhere.
  if (n == 1) AddTouch(ID_DLGCMD, nullptr);
}

}  // namespace selka::tessel::form
