/*
 * Runs a text-entry panel made of a label, a text box and two buttons. Show gets its answer
 * straight from the plug-in call, while Start opens the panel and Update has to be polled until it
 * returns true. Both ways end in Answer, which stores the text and reports one of the buttons to
 * ComponentAction.
 */
#include "library/platform/fep_panel.h"

#include "library/lang/language.h"
#include "library/platform/platform_call.h"
#include "library/platform/selka_plugin.h"
#include "library/util/log.h"

namespace selka::tessel::panel {

using native::SelkaPlugin;
using util::Language;

namespace {

constexpr char16_t END_MARK = u'\b';
// In the development environment the first poll after the start is skipped.
constexpr int32_t START_DELAY = 2;

}  // namespace

// Holds the started panel from Start until Update sees it finished.
Ref<FepPanel> FepPanel::current_;

Label::Label(const String& text) : text_(Language::TranslateText(text, true)) {}

TextBox::TextBox(const String& text, int32_t columns, int32_t /*rows*/, int32_t /*mode*/)
    : columns_(columns) {
  if (text.IsNull()) return;
  std::u16string kept(text.View());
  // Removes every end mark, not just a last one.
  std::erase(kept, END_MARK);
  text_ = String::FromUtf16(kept);
}

Button::Button(const String& text)
    : label_(Language::TranslateSoftLabel(Language::TranslateText(text, true))) {}

void FepPanel::Add(Ptr<Component> component) {
  if (!component) return;
  // The first button added becomes btn1_, the positive one; any later button goes to btn2_. A
  // second label or text box replaces the first.
  if (Is<Label>(component)) {
    label_ = Cast<Label>(component);
  } else if (Is<TextBox>(component)) {
    text_ = Cast<TextBox>(component);
  } else if (Is<Button>(component)) {
    (btn1_ ? btn2_ : btn1_) = Cast<Button>(component);
  }
}

String FepPanel::LabelText() { return label_ ? label_->text_ : String(); }

void FepPanel::Show() {
  if (common::cfg::Config::PRINT) {
    util::Log::Info(
        u"入力パネルはiPhone対応に向けて処理をブロックさせず、vxl.paenl.MainPanel.Show() "
        u"の第二引数にイベントハンドラを指定する方式に書き換えてください。");
  }
  // A text box and both buttons must have been added before this; only the label may be left out.
  Answer(SelkaPlugin::ShowFepPanel(LabelText(), text_->text_, text_->mode_, btn1_->label_,
                                   btn2_->label_, text_->maxLength_));
}

void FepPanel::Start() {
  current_ = Ref<FepPanel>(this);
  delay_ = START_DELAY;
  SelkaPlugin::StartFepPanel(LabelText(), text_->text_, text_->mode_, btn1_->label_, btn2_->label_,
                             text_->maxLength_);
}

bool FepPanel::Update() {
  // With a delay of 2 the first call leaves 1 and returns; the second reaches 0 and goes on.
  // Outside the editor the count is not touched.
  if (native::IsEditor() && --delay_ > 0) return false;
  if (!SelkaPlugin::IsFepPanelFinish()) return false;
  // This panel may be the last holder of itself: keep it alive until its action has run.
  Ref<FepPanel> self(this);
  // Cleared before the action runs, so that a panel started by the action is not dropped again.
  current_ = nullptr;
  Answer(SelkaPlugin::GetFepPanelResult());
  return true;
}

void FepPanel::Answer(const Array<String>& answer) {
  // Entry 0 is non-null when the first button was chosen, and entry 1 is the text. A null or
  // shorter answer counts as the second button and leaves the text alone.
  const bool usable = !answer.IsNull() && answer.Length() >= 2;
  // Stored before the action so that it can read the new text, also when the second button was
  // chosen.
  if (usable) text_->text_ = answer[1];
  const bool positive = usable && !answer[0].IsNull();
  ComponentAction(positive ? Ptr<Component>(btn1_) : Ptr<Component>(btn2_), BUTTON_PRESSED, 0);
}

bool FepPanel::IsSimpleChara(char16_t c) {
  // Printable ASCII and the half-width katakana block count as narrow.
  return (c >= u'\u0020' && c <= u'\u007E') || (c >= u'\uFF61' && c <= u'\uFF9F');
}

int32_t FepPanel::GetStringLength(const String& s) {
  int32_t length = 0;
  // Narrow characters count 1 and others 2, so "abあ" is 4. Counting goes by UTF-16 unit, so a
  // surrogate pair counts 4.
  for (int32_t i = 0; i < s.Length(); ++i) length += IsSimpleChara(s[i]) ? 1 : 2;
  return length;
}

}  // namespace selka::tessel::panel
