/*
 * Shows a message box either through the platform, which blocks until there is a result, or
 * through the in-game screen, which returns at once. In the second case Start stores the dialog in
 * current_, and Finish later picks up the button from DialogForm. Both ways pass the result to
 * OpenUrlFor, which acts only on OK or YES.
 */
#include "library/app/dialog.h"

#include "library/app/form/dialog_form.h"
#include "library/app/i_application.h"
#include "library/input/canvas.h"
#include "library/lang/language.h"
#include "library/platform/selka_plugin.h"
#include "library/util/config.h"
#include "library/util/string_util.h"

namespace selka::tessel::ui {

using common::cfg::Config;
using form::DialogForm;
using native::SelkaPlugin;
using util::Language;
using util::StringUtil;

Shared<Ref<Dialog>> Dialog::current_;

namespace {

// The schemes that the system's opener may be given: the web and the store.
constexpr const char16_t* OPENABLE_SCHEMES[] = {u"http://", u"https://", u"market://"};

char16_t Lower(char16_t c) { return c >= u'A' && c <= u'Z' ? static_cast<char16_t>(c + 32) : c; }

}  // namespace

Dialog::Dialog(int32_t type, const String& title)
    : title_(Language::TranslateText(title, true)), type_(type) {}

void Dialog::SetText(const String& msg) {
  Array<String> parts = StringUtil::Split(msg, u"\t");
  // Translation comes first, so the translator is given the text with its "<br>" still in place.
  msg_ = StringUtil::Replace(Language::TranslateText(parts[0], true), u"<br>", u"\n");
  url_ = parts.Length() >= 2 ? parts[1] : String();
}

bool Dialog::IsOpenableUrl(const String& url) {
  if (url.IsNull()) return false;
  const std::u16string_view text = url.View();
  for (const char16_t* scheme : OPENABLE_SCHEMES) {
    const std::u16string_view prefix(scheme);
    // An address must have something after the scheme; the scheme alone is refused.
    if (text.size() <= prefix.size()) continue;
    bool match = true;
    for (size_t i = 0; i < prefix.size() && match; ++i) match = Lower(text[i]) == prefix[i];
    if (match) return true;
  }
  return false;
}

String Dialog::Labels() const {
  // No array gives null, while an array without entries gives an empty string.
  if (cmds_.IsNull()) return nullptr;
  String labels = u"";
  for (int32_t i = 0; i < cmds_.Length(); ++i) {
    if (i > 0) labels += u",";
    labels += cmds_[i];
  }
  return labels;
}

// Messages carry exception and server texts, so only a web or store address is opened.
void Dialog::OpenUrlFor(int32_t result) const {
  if (url_.IsNull() || (result != BUTTON_YES && result != BUTTON_OK)) return;
  if (!IsOpenableUrl(url_)) return;
  Canvas::GetInstance()->OpenBrowser(url_);
}

int32_t Dialog::ShowSelection() {
  if (Config::GUI_DIALOG) {
    // Finish would otherwise call a method left over from an earlier Show.
    onFinishMethod_ = nullptr;
    Start();
    return -1;
  }
  const int32_t result = SelkaPlugin::ShowDialog(type_, title_, msg_, Labels());
  OpenUrlFor(result);
  Canvas::GetInstance()->ClearKeyBuffer();
  return result;
}

void Dialog::Show(OnFinishMethod onFinishMethod) {
  onFinishMethod_ = std::move(onFinishMethod);
  if (Config::GUI_DIALOG) {
    Start();
    return;
  }
  const int32_t result = SelkaPlugin::ShowDialog(type_, title_, msg_, Labels());
  OpenUrlFor(result);
  Canvas::GetInstance()->ClearKeyBuffer();
  // On the platform path the method runs before Show returns.
  if (onFinishMethod_) onFinishMethod_(result);
}

void Dialog::Start() {
  const String labels = Labels();
  current_.Set(Ref<Dialog>(this));
  result_ = -1;
  DialogForm::Start(type_, title_, msg_, labels);
}

void Dialog::Finish() {
  Ref<Dialog> self(this);  // the dialog may be held only as current
  result_ = DialogForm::dialogResult_;
  // Cleared before the method runs, because the method may show another dialog that sets current_
  // itself; clearing afterwards would drop that one.
  current_.Set(nullptr);
  if (onFinishMethod_) onFinishMethod_(result_);
  OpenUrlFor(result_);
}

}  // namespace selka::tessel::ui
