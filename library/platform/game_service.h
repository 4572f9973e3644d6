#pragma once

// The platform's game service: whether a player is signed in, its score boards and its
// achievements. This desktop has none, and the service in place answers as one without a signed-in
// player: nothing is shown or sent and no ranking ever arrives. Tests put a scripted service in its
// place to drive the screens through success and failure.

#include <cstdint>
#include <memory>

#include "library/core/string.h"

namespace selka::tessel::native {

class GameService {
 public:
  virtual ~GameService() = default;

  virtual bool IsSignedIn() { return false; }
  virtual void ShowScores() {}
  virtual void SendScore(const String& /*key*/, int64_t /*score*/) {}
  virtual void StartRankingLoad(const String& /*keys*/) {}
  // -1 while the ranking loads; then a code above 0 when it arrived, else the failure's code.
  virtual int32_t IsEndRankingLoad() { return -1; }
  virtual String GetResultRankingLoad() { return u""; }
  virtual void ShowAchievements() {}
  virtual void SendAchievement(const String& /*key*/, int32_t /*progress*/) {}
  virtual void LoadAchievements() {}
  // Whether the service reset every achievement.
  virtual bool ResetAchievements() { return false; }

  // The service in place. Any thread may call it; `Install` is for start-up and tests, before the
  // screens run.
  static GameService& Current();
  // Puts `service` in place; none puts back the one without a signed-in player.
  static void Install(std::shared_ptr<GameService> service);
};

}  // namespace selka::tessel::native
