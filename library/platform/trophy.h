#pragma once

// The game's records for a platform game service: console-style trophies with grades and points
// (`Trophy`), and a game centre's achievements and score boards (`Achievement`, `Leaderboard`).
// Each keeps a table read from tab-separated lines and answers the library's screens. This game
// loads none of them, trophies are off on the phone and nobody signs in to a service, so all three
// answer as not set or locked; a missing table or an id outside it is only logged.

#include <array>
#include <cstdint>

#include "library/core/core.h"

namespace selka::tessel::util {

class Trophy {
 public:
  Trophy() = delete;

  static constexpr int32_t TROPHY_GRADE_BRONZE = 0;
  static constexpr int32_t TROPHY_GRADE_SILVER = 1;
  static constexpr int32_t TROPHY_GRADE_GOLD = 2;
  static constexpr int32_t TROPHY_GRADE_PLATINUM = 3;
  static constexpr int32_t TROPHY_GRADE_MAX = 4;
  static constexpr int32_t PLATINUM_UNKNOWN = -1;
  static constexpr int32_t PLATINUM_DISABLE = 0;
  static constexpr int32_t PLATINUM_ENABLE = 1;
  static constexpr int32_t ACHIEVEMENT_ID_MAX = 100;

  class TrophyData : public Object {
   public:
    // One line: the id alone, or id, grade, hide (1 hidden), title and explanation.
    explicit TrophyData(const String& line);
    int32_t id_ = 0;
    int32_t grade_ = 0;
    bool hide_ = false;
    String title_ = u"";
    String explain_ = u"";
    // The unlock time (ms since 1970 UTC), -1 while locked.
    int64_t getDate_ = -1;
  };

  // Ids from this number on count as unlocked and are never stored.
  static int32_t LimitNum();
  static bool IsPlatinum(bool reCheck);
  static void Initialise();
  static void Terminate();
  // A table of `trophyMax` locked trophies numbered from 0.
  static void SetData(int32_t trophyMax);
  static Array<Ref<TrophyData>> GetData() { return trophyDatas_; }
  // Exactly four values, the points of each grade.
  static void SetPoints(const Array<int32_t>& points);
  // Trophies exist on the console and the desktop only.
  static bool IsEnable();
  static void Unlock(int32_t trophyId, bool checkOnetime);
  static bool shouldUnlock(int32_t trophyId) { return IsEnable() && !IsUnlock(trophyId); }
  static bool IsUnlock(int32_t trophyId);
  static int32_t GetGradePoint(int32_t grade);
  static int32_t GetUnlockPoint(int32_t trophyId);
  static int32_t GetUnlockPoint();
  static void StartAchievementSystem(const Array<String>& achievementIds);
  static String GetAchievementId(int32_t trophyId);
  static int32_t GetAchievementIndex(const String& id);
  static void Lock(int32_t /*trophyId*/) {}
  static void Clear() {}
  // Once a frame; there is nothing to do without a platform service.
  static void Update() {}

  static inline std::array<int32_t, TROPHY_GRADE_MAX> trophyPoints_{3, 6, 18, 36};
  static inline int32_t platinumState_ = PLATINUM_UNKNOWN;
  static inline Array<Ref<TrophyData>> trophyDatas_;
  static inline std::array<String, ACHIEVEMENT_ID_MAX> STEAM_ACHIEVEMENT_IDS{};
};

}  // namespace selka::tessel::util

namespace selka::tessel::system::social {

class Achievement {
 public:
  Achievement() = delete;

  static constexpr int32_t ACHIEVEMENT_GRADE_BRONZE = 0;
  static constexpr int32_t ACHIEVEMENT_GRADE_SILVER = 1;
  static constexpr int32_t ACHIEVEMENT_GRADE_GOLD = 2;
  static constexpr int32_t ACHIEVEMENT_GRADE_MAX = 3;

  class AchievementData : public Object {
   public:
    // One line: id and the service's key.
    explicit AchievementData(const String& line);
    int32_t id_ = 0;
    String key_ = u"";
    int64_t getDate_ = -1;
  };

  static void SetData(const Array<String>& achievements);
  static Array<Ref<AchievementData>> GetData() { return achievementDatas_; }
  static bool IsLogin();
  static void Show();
  static void LoadAll();
  static void ResetAll();
  // Sends the progress (0 to 100); 100 stamps the unlock time.
  static void Unlock(int32_t achievementId, int32_t progress, bool checkOnetime);
  static String GetKey(int32_t achievementId);
  static int32_t GetUnlockPoint();
  static int32_t GetUnlockPoint(int32_t achievementId);

  static inline Array<Ref<AchievementData>> achievementDatas_;
};

class Leaderboard {
 public:
  Leaderboard() = delete;

  static constexpr int32_t RESULT_CONNECTING = -1;
  static constexpr int32_t RESULT_ERROR = -2;
  static constexpr int32_t RESULT_ERROR_OS = -3;
  static constexpr int32_t RESULT_ERROR_NODATA = -4;
  static constexpr int32_t RESULT_ERROR_CLOSE = -5;

  class LeaderboardData : public Object {
   public:
    // One line: id, key, then optionally an enable number (0 disables) and a title.
    explicit LeaderboardData(const String& line);
    int32_t id_ = 0;
    String key_ = u"";
    String title_ = u"";
    int32_t score_ = 0;
    int32_t ranking_ = 0;
    int64_t date_ = -1;
    bool enable_ = true;
  };

  static void SetData(const Array<String>& leaderboards);
  static Array<Ref<LeaderboardData>> GetData() { return leaderboardDatas_; }
  static bool IsLogin();
  static void Show();
  // The keys of the enabled boards that have one, joined by "|".
  static String GetAllKey();
  static bool StartRankingLoad();
  static int32_t IsEndRankingLoad();
  static String GetResultRankingLoad();
  static String GetKey(int32_t leaderboardId);
  static void Send(int32_t leaderboardId, int64_t score);

  static inline Array<Ref<LeaderboardData>> leaderboardDatas_;
};

}  // namespace selka::tessel::system::social
