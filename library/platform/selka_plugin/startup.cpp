// The facade's shared state, the start and stop of the plug-in and its named parameters.

#include "host/app/app.h"
#include "library/core/types/alignment.h"
#include "library/lang/language.h"
#include "library/platform/java_handle.h"
#include "library/platform/java_plugin.h"
#include "library/platform/platform_call.h"
#include "library/platform/selka_plugin.h"
#include "library/util/log.h"

namespace selka::tessel::native {

using Cfg = common::cfg::Config;

namespace {

// The facade's static state is defined here, and Init binds the Java classes through which the
// plug-in calls go. On the phone Init must therefore run before anything that uses Config or
// Utility. Fields that start at NOT_ASKED or -1 hold no real value yet. Finish tells the Java side
// to stop but leaves the bound classes and the other fields as they are.
constexpr int32_t NOT_ASKED = 2147483647;

}  // namespace

// These three stay unset off the phone, which is why their uses stand behind IsPhonePlatform().
Ref<JavaClass> SelkaPlugin::Config;
Ref<JavaClass> SelkaPlugin::Utility;
Ref<JavaClass> SelkaPlugin::VERSION;
Ref<form::LanguageSelectForm> SelkaPlugin::languageDialog_;
Array<String> SelkaPlugin::languageResults_;
Array<String> SelkaPlugin::langPanelResult_;
int32_t SelkaPlugin::sdk_ = -1;
String SelkaPlugin::release_;
int32_t SelkaPlugin::isTablet_ = -1;
int32_t SelkaPlugin::systemBarHeight_ = NOT_ASKED;
int32_t SelkaPlugin::tesselVarsion_ = NOT_ASKED;
int32_t SelkaPlugin::statusBarPosition_ = NOT_ASKED;
bool SelkaPlugin::_fullscreen_param1 = false;
int32_t SelkaPlugin::lastCanvasWidth_ = 0;
int32_t SelkaPlugin::lastCanvasHeight_ = 0;
int32_t SelkaPlugin::appWidth_ = -1;
int32_t SelkaPlugin::appHeight_ = -1;
float SelkaPlugin::scaleRatio_ = 0;
int32_t SelkaPlugin::scaleRatioReqWidth_ = 0;
int32_t SelkaPlugin::scaleRatioReqHeight_ = 0;
int32_t SelkaPlugin::scaleRatioAppWidth_ = 0;
int32_t SelkaPlugin::scaleRatioAppHeight_ = 0;
int32_t SelkaPlugin::scaleRatioFrame_ = 0;
float SelkaPlugin::scaleRatioBase_ = 0;
String SelkaPlugin::packageName_;
type::Alignment SelkaPlugin::sensorHousingAlignment_ = type::Alignment::Left;
String SelkaPlugin::fepTitle_;
String SelkaPlugin::fepText_;
int32_t SelkaPlugin::fepMode_ = 0;
String SelkaPlugin::fepPositive_;
String SelkaPlugin::fepNegative_;
int32_t SelkaPlugin::fepMaxLength_ = 0;
Array<String> SelkaPlugin::REGION_NAMES =
    Array<String>::Of({u"jp", u"us", u"eu", u"asia", u"hk", u"ko", u"tw"});

void SelkaPlugin::Init(int32_t language, bool log) {
  // Binding comes first because the task below already calls through Config, and SetParam through
  // Utility.
  if (IsPhonePlatform()) {
    Config = JavaClass::Bind("selka.android.plugin.Config");
    Utility = JavaClass::Bind("selka.android.plugin.Utility");
    VERSION = JavaClass::Bind("android.os.Build$VERSION");
  }
  java::native::JavaPlugin::Init();
  OnUiThread([language, log] {
    if (IsPhonePlatform()) {
      Config->Call("init", {language, log});
      // The clock receiver is a nicety: start-up goes on without it.
      try {
        // Only this setting is guarded: an Exception from it is logged and the version is still
        // passed on, while one from the init call above leaves Init.
        Config->Set("CLOCK_RECEIVER_ENABLE", Cfg::CLOCK_RECEIVER_ENABLE.load());
      } catch (const Exception& e) {
        tessel::util::Log::Info(&e);
      }
    }
    // SetParam calls OnUiThread again from inside this task, so OnUiThread has to accept nested
    // calls. It also tests the platform itself, so this line can stand outside the block above.
    SetParam(u"TESSEL_VERSION", String::FromUtf8(host::EngineVersion()));
  });
}

void SelkaPlugin::Finish() {
  OnUiThread([] {
    if (IsPhonePlatform()) Config->Call("finish");
  });
}

void SelkaPlugin::SetParam(const String& key, const String& value) {
  OnUiThread([&] {
    if (IsPhonePlatform()) Utility->Call("setParam", {ToJava(key), ToJava(value)});
  });
}

String SelkaPlugin::GetParam(const String& key) {
  return OnUiThread([&]() -> String {
    // Off the phone the answer is the empty text, not null, whatever the key, and values given to
    // SetParam there are not kept.
    if (!IsPhonePlatform()) return u"";
    return TextFromJava(Utility->Call("getParam", {ToJava(key)}));
  });
}

// Off the phone there is no plug-in whose error could be told: the empty text.
String SelkaPlugin::GetErrMsg() {
  return OnUiThread([]() -> String {
    if (!IsPhonePlatform()) return u"";
    return TextFromJava(Utility->Call("getErrMsg"));
  });
}

void SelkaPlugin::LogAndroidOnly(const String& text) {
  // The text is dropped unless both hold: the phone platform and the PRINT setting.
  if (IsPhonePlatform() && Cfg::PRINT) tessel::util::Log::Info(text, nullptr);
}

}  // namespace selka::tessel::native
