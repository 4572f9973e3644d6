/*
 * Passes the game's requests to two Java classes, each bound once and reused. Init calls straight
 * through and so relies on its caller's thread, while the other requests are posted to the UI
 * thread.
 */
#include "game/native/app_plugin.h"

#include "library/app/i_application.h"
#include "library/platform/java_handle.h"

namespace marrowtide::native {

using selka::tessel::native::Guarded;
using selka::tessel::native::JavaClass;
using selka::tessel::native::ToJava;
using selka::tessel::ui::IApplication;

namespace {

// Both classes are looked up by these names at run time, so a renamed Java class must be changed
// here too.
constexpr const char* CONFIG_CLASS = "plugin.Config";
constexpr const char* UTILITY_CLASS = "plugin.Utility";

}  // namespace

Ptr<JavaClass> AppPlugin::Config() {
  static Ref<JavaClass> config = JavaClass::Bind(CONFIG_CLASS);
  return config;
}

Ptr<JavaClass> AppPlugin::Utility() {
  static Ref<JavaClass> utility = JavaClass::Bind(UTILITY_CLASS);
  return utility;
}

void AppPlugin::Init(int32_t language, bool log) { Config()->Call("init", {language, log}); }

void AppPlugin::Finish() {
  IApplication::RunOnUiThread([] { Config()->Call("finish"); }, true);
}

int32_t AppPlugin::ShowPurchaseLog(const String& title, int32_t num, const String& text, bool log) {
  // The lambda captures the arguments by reference. That holds only because the final `true` makes
  // the call wait until it has run.
  return IApplication::RunOnUiThread(
      [&] {
        return selka::tessel::native::FromJava<int32_t>(
            Utility()->Call("showPurchaseLog", {ToJava(title), num, ToJava(text), log}));
      },
      true);
}

void AppPlugin::LaunchMailer(const String& subject, const String& text) {
  IApplication::RunOnUiThread(
      [&] {
        Utility()->Call("launchMailer", {ToJava(subject), ToJava(text)});
      },
      true);
}

}  // namespace marrowtide::native
