// The platform's own user interface (message dialogs, blocking text input, toasts, the language
// panel, the text-entry panel) and a few device services (the server clock, the battery, the
// vibrator).

#include "library/app/form/form_manager_base.h"
#include "library/app/form/language_select_form.h"
#include "library/app/i_application.h"
#include "library/core/java/lang/j_system.h"
#include "library/lang/language.h"
#include "library/platform/java_handle.h"
#include "library/platform/native_dialog.h"
#include "library/platform/native_string_util.h"
#include "library/platform/platform_call.h"
#include "library/platform/selka_plugin.h"
#include "library/util/log.h"

namespace selka::tessel::native {

using Cfg = common::cfg::Config;
using java::lang::JSystem;
using ui::IApplication;
using DesktopDialog = util::Dialog;
using tessel::util::Language;
using tessel::util::Log;

namespace {

constexpr int32_t BUTTON_CANCEL = 2;
// The dialog types that ask a question (ui::Dialog's), whose buttons are "Yes" and "No", and the
// one with "Cancel" beside them.
constexpr int32_t DIALOG_YESNO = 3;
constexpr int32_t DIALOG_YESNOCANCEL = 4;

// Time spent in the platform's interface is not made up by extra updates afterwards.
void ResetCatchUp() {
  Ptr<IApplication> app = IApplication::GetCurrentApp();
  if (app) app->Deactivate();
}

String FirstText(const Array<String>& answer) {
  if (answer.IsNull() || answer.Length() == 0) return nullptr;
  return answer[0];
}

// A decimal answer of the desktop dialog; none when it gave no usable number.
std::optional<int32_t> ButtonOf(const Array<String>& answer) {
  const String text = FirstText(answer);
  if (text.IsNull() || text.IsEmpty()) return std::nullopt;
  int64_t value = 0;
  int32_t i = 0;
  const bool negative = text[0] == u'-';
  if (negative) i = 1;
  if (i == text.Length()) return std::nullopt;
  for (; i < text.Length(); ++i) {
    const char16_t c = text[i];
    if (c < u'0' || c > u'9') return std::nullopt;
    value = value * 10 + (c - u'0');
    if (value > INT32_MAX) return std::nullopt;
  }
  return static_cast<int32_t>(negative ? -value : value);
}

// The entry names joined with ",", as the desktop dialog takes them.
String Joined(const Array<String>& items) {
  String out = u"";
  if (items.IsNull()) return out;
  for (int32_t i = 0; i < items.Length(); ++i) {
    if (i > 0) out += u",";
    if (!items[i].IsNull()) out += items[i];
  }
  return out;
}

// The labels of the buttons of a dialog of `type`, in the game's language: a dialog that names
// none showed the host's own, in English whatever the game's language, so that the Japanese game
// asked whether to quit with "Yes" and "No". A message's one "OK" reads alike in both.
String ButtonsInTheGamesLanguage(int32_t type) {
  const String yesNo =
      Language::TranslateText(u"はい", false) + u"," + Language::TranslateText(u"いいえ", false);
  if (type == DIALOG_YESNO) return yesNo;
  if (type == DIALOG_YESNOCANCEL)
    return yesNo + u"," + Language::TranslateText(u"キャンセル", false);
  return nullptr;
}

}  // namespace

// A dialog that gives no usable answer counts as cancelled, whatever showed it.
int32_t SelkaPlugin::ShowDialog(int32_t type, const String& title, const String& msg,
                                const String& buttons) {
  return OnUiThread([&] {
    ResetCatchUp();
    if (Cfg::GUI_DIALOG) return -1;
    const String labels =
        buttons.IsNull() || buttons.IsEmpty() ? ButtonsInTheGamesLanguage(type) : buttons;
    if (IsPhonePlatform()) {
      return FromJava<int32_t>(
          Utility->Call("showDialog", {type, ToJava(title), ToJava(msg), ToJava(labels)}));
    }
    Array<String> answer = DesktopDialog::ShowTesselDialog({u"dialog", type, title, msg, labels});
    if (answer.IsNull()) answer = DesktopDialog::ShowTesselDialog({u"dialog", type, title, msg});
    return ButtonOf(answer).value_or(BUTTON_CANCEL);
  });
}

// Without a usable answer the text stays as it was.
String SelkaPlugin::ImeOnBlock(const String& text, int32_t displayMode, int32_t inputMode) {
  return OnUiThread([&]() -> String {
    ResetCatchUp();
    if (IsPhonePlatform()) {
      return TextFromJava(Utility->Call("imeOnBlock", {ToJava(text), displayMode, inputMode}));
    }
    if (IsIphoneOutsideEditor()) return text;
    const String entered = FirstText(DesktopDialog::ShowTesselDialog({u"ime", text}));
    return entered.IsNull() ? text : entered;
  });
}

void SelkaPlugin::ShowToast(const String& text, int32_t duration) {
  OnUiThread([&] {
    if (IsPhonePlatform()) {
      Utility->Call("showToast", {ToJava(text), duration});
    } else {
      Log::Info(text);
    }
  });
}

void SelkaPlugin::StartLanguagePanel(const Array<String>& languages, int32_t index,
                                     const String& customPackLocation, int32_t mode) {
  OnUiThread([&] {
    ResetCatchUp();
    if (Cfg::FORM_LANGUAGESELECT) {
      languageDialog_ = New<form::LanguageSelectForm>(languages, index, customPackLocation);
      languageResults_ = nullptr;
      form::FormManagerBase::GetInstance()->Push(Ptr<form::FormBase>(languageDialog_));
    } else if (!IsPhonePlatform()) {
      langPanelResult_ = DesktopDialog::ShowTesselDialog(
          {u"lang", Joined(languages), index, customPackLocation, mode});
    } else {
      Utility->Call("startLanguagePanel",
                    {ToJava(languages), index, ToJava(customPackLocation), mode});
    }
  });
  Language::SaveNewLanguage();
}

bool SelkaPlugin::IsLanguagePanelFinish() {
  return OnUiThread([] {
    if (Cfg::FORM_LANGUAGESELECT) return true;
    if (Cfg::BUILD_TYPE == Cfg::BUILDTYPE_HATCH) return true;
    if (IsPhonePlatform()) return FromJava<bool>(Utility->Call("isLanguagePanelFinish"));
    return true;
  });
}

Array<String> SelkaPlugin::GetLanguagePanelResult() {
  return OnUiThread([]() -> Array<String> {
    if (Cfg::FORM_LANGUAGESELECT) {
      if (!languageDialog_) return Array<String>(2);
      languageResults_ = languageDialog_->results_;
      languageDialog_ = nullptr;
      return languageResults_;
    }
    if (!IsPhonePlatform()) return langPanelResult_;
    return util::StringUtil::GetStrArray(TextFromJava(Utility->Call("getLanguagePanelResult")));
  });
}

void SelkaPlugin::startInputPanel(const String& /*title*/, const String& /*text*/,
                                  int32_t /*maxLength*/) {}
bool SelkaPlugin::isEndInputPanel() { return true; }
String SelkaPlugin::getResultInputPanel() { return nullptr; }

bool SelkaPlugin::SetClockTime(int64_t time, int32_t precision) {
  LogAndroidOnly(u"[SelkaPlugin.SetClockTime] 1");
  const bool kept = OnUiThread([&] {
    LogAndroidOnly(u"[SelkaPlugin.SetClockTime] [RunOnUiThread] 1-1");
    if (!IsPhonePlatform()) return false;
    LogAndroidOnly(u"[SelkaPlugin.SetClockTime] [RunOnUiThread] 1-2");
    Utility->Call("setClockTime", {time, precision});
    LogAndroidOnly(u"[SelkaPlugin.SetClockTime] [RunOnUiThread] 1-3");
    return true;
  });
  LogAndroidOnly(u"[SelkaPlugin.SetClockTime] 2");
  return kept;
}

int64_t SelkaPlugin::GetClockTime() {
  return OnUiThread([] {
    if (!IsPhonePlatform()) return JSystem::CurrentTimeMillis();
    return FromJava<int64_t>(Utility->Call("getClockTime"));
  });
}

Array<int32_t> SelkaPlugin::GetBatteryInfo() {
  return OnUiThread([]() -> Array<int32_t> {
    if (!IsPhonePlatform()) return Array<int32_t>(2);
    return IntsFromJava(Utility->Call("getBatteryInfo"));
  });
}

void SelkaPlugin::Vibrator(const Array<int64_t>& pattern) {
  OnUiThread([&] {
    if (IsPhonePlatform()) Utility->Call("vibrator", {ToJava(pattern)});
  });
}

// ---- the text-entry panel ----

Array<String> SelkaPlugin::ShowFepPanel(const String& title, const String& text, int32_t mode,
                                        const String& positive, const String& negative,
                                        int32_t maxLength) {
  return OnUiThread([&]() -> Array<String> {
    ResetCatchUp();
    if (Cfg::GUI_INPUTPANEL) {
      throw IllegalStateException(u"\t\t<<< DA ME DEATH >>>\tCustom Keyboard Change! [A]\t\t");
    }
    if (IsPhonePlatform()) {
      return util::StringUtil::GetStrArray(TextFromJava(Utility->Call(
          "showInputPanel",
          {ToJava(title), ToJava(text), mode, ToJava(positive), ToJava(negative), maxLength})));
    }
    if (IsIphoneOutsideEditor()) return Array<String>::Of({text, text});
    return DesktopDialog::ShowTesselDialog({u"input", title, text, positive, negative});
  });
}

void SelkaPlugin::StartFepPanel(const String& title, const String& text, int32_t mode,
                                const String& positive, const String& negative, int32_t maxLength) {
  fepTitle_ = title;
  fepText_ = text;
  fepMode_ = mode;
  fepPositive_ = positive;
  fepNegative_ = negative;
  fepMaxLength_ = maxLength;
  OnUiThread([&] {
    if (Cfg::GUI_INPUTPANEL) {
      IApplication::GetCurrentApp()->StartGUI_Input(title, text, mode, positive, negative);
    } else if (IsPhonePlatform()) {
      Utility->Call("startInputPanel", {ToJava(title), ToJava(text), mode, ToJava(positive),
                                        ToJava(negative), maxLength});
    }
  });
}

bool SelkaPlugin::IsFepPanelFinish() {
  return OnUiThread([] {
    if (Cfg::GUI_INPUTPANEL) return IApplication::GetCurrentApp()->IsEndGUI();
    if (IsPhonePlatform()) return FromJava<bool>(Utility->Call("isInputPanelFinish"));
    return true;
  });
}

Array<String> SelkaPlugin::GetFepPanelResult() {
  return OnUiThread([]() -> Array<String> {
    if (Cfg::GUI_INPUTPANEL) {
      Ptr<IApplication> app = IApplication::GetCurrentApp();
      if (app->GetGUI_Result() != INPUT_IDOK) return Array<String>(2);
      const String entered = app->GetGUI_InputText();
      return Array<String>::Of({entered, entered});
    }
    if (IsPhonePlatform()) {
      return util::StringUtil::GetStrArray(TextFromJava(Utility->Call("getInputPanelResult")));
    }
    return DesktopDialog::ShowTesselDialog(
        {u"input", fepTitle_, fepText_, fepPositive_, fepNegative_});
  });
}

}  // namespace selka::tessel::native
