// The game-service entry points that do something even without a service.

#include "library/platform/selka_plugin.h"
#include "library/render/image/image.h"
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

}  // namespace selka::tessel::native
