// The game-service entry points that do something even without a service.

#include "host/phone/phone.h"
#include "library/input/canvas.h"
#include "library/platform/java_handle.h"
#include "library/platform/platform_call.h"
#include "library/platform/selka_plugin.h"
#include "library/render/image/image.h"
#include "library/service/selka_club.h"
#include "library/util/log.h"

namespace selka::tessel::native {

Ref<ui::Image> SelkaPlugin::GetAuthenticateNativeUserImage() { return nullptr; }

// The engine has no game-centre service to ask, so the reset cannot succeed.
void SelkaPlugin::AchievementResetAll() {
  util::Log::Info(u"AchievementResetAll failed");
  util::Log::Info(u"[AchievementResetAll]End");
}

// The companion application exists only on the phone platforms.
bool SelkaPlugin::CloseSelkaClub() { return false; }

// The bonus activity of the sibling applications exists only on the phone platform.
Array<String> SelkaPlugin::LaunchBonusFlow(const String&, int32_t) {
  return Array<String>::Of({String(u"-2"), String(u""), String()});
}

// Where the companion application is missing, too old to answer the intent, or off the phone,
// its guide page stands in.
void SelkaPlugin::LaunchLobi(const String& data, int32_t type, int32_t number) {
  const bool started = OnUiThread([&] {
    if (!IsPhonePlatform()) return false;
    Ref<JavaObject> intent = CreateLobiIntent(data, type, number);
    Ref<JavaClass> player = JavaClass::Bind(host::phone::ENGINE_PLAYER_CLASS);
    Ref<JavaObject> activity = ObjectFromJava(player->Get("currentActivity"));
    Ref<JavaObject> packages = ObjectFromJava(activity->Call("getPackageManager"));
    Ref<JavaObject> answering = ObjectFromJava(
        packages->Call("queryIntentActivities", {ToJava(Ptr<JavaObject>(intent)), 0}));
    if (FromJava<bool>(answering->Call("isEmpty"))) return false;
    activity->Call("startActivity", {ToJava(Ptr<JavaObject>(intent))});
    return true;
  });
  if (!started) ui::Canvas::OpenBrowser(system::SelkaClub::SITE_URL());
}

}  // namespace selka::tessel::native
