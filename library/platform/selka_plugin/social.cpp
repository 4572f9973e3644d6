// The game-service entry points that do something even without a service.

#include "library/platform/game_service.h"
#include "library/platform/selka_plugin.h"
#include "library/render/image/image.h"
#include "library/util/log.h"

namespace selka::tessel::native {

// Score, ranking and achievement requests go straight to GameService::Current(), which is looked
// up again for each call, so no service is held here. Starting a ranking load, asking whether it
// has ended and fetching its result are separate calls, and whatever links them is kept by the
// service. The user image has no source here and is null.
Ref<ui::Image> SelkaPlugin::GetAuthenticateNativeUserImage() { return nullptr; }

bool SelkaPlugin::IsAuthenticateNativeUser() { return GameService::Current().IsSignedIn(); }
void SelkaPlugin::ShowScores() { GameService::Current().ShowScores(); }
void SelkaPlugin::SendScore(const String& scoreID, int64_t score) {
  GameService::Current().SendScore(scoreID, score);
}
void SelkaPlugin::StartRankingLoad(const String& scoreIDs) {
  GameService::Current().StartRankingLoad(scoreIDs);
}
int32_t SelkaPlugin::IsEndRankingLoad() { return GameService::Current().IsEndRankingLoad(); }
String SelkaPlugin::GetResultRankingLoad() { return GameService::Current().GetResultRankingLoad(); }
void SelkaPlugin::AchievementShow() { GameService::Current().ShowAchievements(); }
void SelkaPlugin::AchievementSend(const String& achievementID, int32_t progress) {
  GameService::Current().SendAchievement(achievementID, progress);
}
void SelkaPlugin::AchievementLoad() { GameService::Current().LoadAchievements(); }

void SelkaPlugin::AchievementResetAll() {
  // The outcome reaches only the log, as the method returns nothing. The End line follows success
  // and failure alike.
  const bool reset = GameService::Current().ResetAchievements();
  util::Log::Info(reset ? String(u"AchievementResetAll success")
                        : String(u"AchievementResetAll failed"));
  util::Log::Info(u"[AchievementResetAll]End");
}

}  // namespace selka::tessel::native
