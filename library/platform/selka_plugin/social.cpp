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

}  // namespace selka::tessel::native
