// Trophies, achievements and score boards, with no platform service and with a signed-in one.

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "library/platform/game_service.h"
#include "library/platform/trophy.h"
#include "library/util/config.h"

namespace {

using selka::common::cfg::Config;
using selka::common::cfg::Platforms;
using selka::tessel::system::social::Achievement;
using selka::tessel::system::social::Leaderboard;
using selka::tessel::util::Trophy;

// A signed-in service that keeps what it was sent.
class KeepingService : public selka::tessel::native::GameService {
 public:
  bool IsSignedIn() override { return true; }
  void SendAchievement(const String& key, int32_t progress) override {
    sent_.push_back(key.ToUtf8() + " " + std::to_string(progress));
  }
  void SendScore(const String& key, int64_t score) override {
    sent_.push_back(key.ToUtf8() + " " + std::to_string(score));
  }
  // Achievements and scores share one list, so a test can check the order across both kinds. An
  // entry is the key, a space and the number.
  std::vector<std::string> sent_;
};

class TrophyTest : public ::testing::Test {
 protected:
  // Trophy, Achievement, Leaderboard and Config keep their data in statics, which would leak into
  // the next test. The points and the platform go back to fixed values, and IsPlatinum is called
  // after the ids are emptied because its answer depends on them. Collect comes last, when the
  // statics no longer hold the old data.
  void TearDown() override {
    Config::editorPlatform_ = -1;
    Trophy::trophyDatas_ = nullptr;
    Trophy::trophyPoints_ = {3, 6, 18, 36};
    Trophy::STEAM_ACHIEVEMENT_IDS = {};
    Trophy::IsPlatinum(true);
    Achievement::achievementDatas_ = nullptr;
    Leaderboard::leaderboardDatas_ = nullptr;
    selka::tessel::native::GameService::Install(nullptr);
    Collect();
  }
  // Tests that expect an unlock to be stamped call this first, before they set the trophy data.
  static void OnDesktop() {
    Config::TESSEL_EDITOR = true;
    Config::editorPlatform_ = static_cast<int32_t>(Platforms::x86);
  }
};

TEST_F(TrophyTest, OnThePhoneTrophiesAreOffAndIdsAtTheLimitCountAsUnlocked) {
  // No data is set yet, and still id 6 reads as unlocked while id 3 does not. Callers therefore
  // can't take a true answer as proof that the player earned the trophy.
  EXPECT_FALSE(Trophy::IsEnable());
  EXPECT_FALSE(Trophy::IsUnlock(3));
  EXPECT_TRUE(Trophy::IsUnlock(6));
  Trophy::SetData(8);
  Trophy::Unlock(2, false);
  EXPECT_FALSE(Trophy::IsUnlock(2)) << "nothing is stamped while trophies are off";

  Trophy::SetData(19);
  EXPECT_EQ(Trophy::LimitNum(), 128) << "a set of 19 has a platinum trophy";
}

TEST_F(TrophyTest, UnlockedTrophiesAddUpTheirGradePoints) {
  // The desktop setting has to come before the unlocks, since they leave no stamp while trophies
  // are off.
  OnDesktop();
  Trophy::SetData(6);
  Trophy::trophyDatas_[0]->grade_ = Trophy::TROPHY_GRADE_BRONZE;
  Trophy::trophyDatas_[1]->grade_ = Trophy::TROPHY_GRADE_GOLD;
  Trophy::trophyDatas_[2]->grade_ = Trophy::TROPHY_GRADE_PLATINUM;
  Trophy::Unlock(0, false);
  Trophy::Unlock(1, true);
  // The time is kept so that the repeated unlock below can be shown not to overwrite it.
  const int64_t first = Trophy::trophyDatas_[1]->getDate_;
  Trophy::Unlock(1, false);
  EXPECT_EQ(Trophy::trophyDatas_[1]->getDate_, first) << "an earlier time stays";
  // Trophy 2 is due but never unlocked here, so its grade adds nothing to the sum: bronze 3 and
  // gold 18 make 21.
  EXPECT_TRUE(Trophy::shouldUnlock(2));
  EXPECT_EQ(Trophy::GetUnlockPoint(), 3 + 18);

  // A list of the wrong length is ignored as a whole, so index 2 keeps its 18. The list of four
  // replaces the points, and index 2 then gives 3.
  Trophy::SetPoints(Array<int32_t>::Of({1, 2, 3}));
  EXPECT_EQ(Trophy::GetGradePoint(2), 18) << "three points are not the four grades";
  Trophy::SetPoints(Array<int32_t>::Of({1, 2, 3, 4}));
  EXPECT_EQ(Trophy::GetGradePoint(2), 3);

  // The position in this array is the trophy's number, so "ACH_2" is found at 2. Both the null
  // entry and an index far past the end give a null id instead of an error.
  Trophy::StartAchievementSystem(Array<String>::Of({nullptr, u"ACH_1", u"ACH_2"}));
  EXPECT_TRUE(Trophy::IsPlatinum(false)) << "no id for trophy 0 and one for trophy 1";
  EXPECT_EQ(Trophy::GetAchievementIndex(u"ACH_2"), 2);
  EXPECT_TRUE(Trophy::GetAchievementId(0).IsNull());
  EXPECT_TRUE(Trophy::GetAchievementId(100).IsNull());
}

TEST_F(TrophyTest, AchievementProgressIsClampedAndACompleteOneIsStamped) {
  // A line holds the number and the key, separated by a tab.
  Achievement::SetData(Array<String>::Of({u"0\tfirst", u"1\tsecond"}));
  Achievement::Unlock(0, 150, false);
  // -1 marks an achievement without a date. Progress 150 counts as complete and sets one, -5 does
  // not, and ResetAll brings the -1 back.
  EXPECT_NE(Achievement::GetData()[0]->getDate_, -1);
  Achievement::Unlock(1, -5, false);
  EXPECT_EQ(Achievement::GetData()[1]->getDate_, -1);
  // A number with no entry gives an empty key, not an exception.
  EXPECT_EQ(Achievement::GetKey(5), String(u""));
  Achievement::ResetAll();
  EXPECT_EQ(Achievement::GetData()[0]->getDate_, -1);
  EXPECT_FALSE(Achievement::IsLogin());
}

// What reaches a signed-in service: the progress clamped, nothing for a finished achievement
// asked once, and scores only to enabled boards.
TEST_F(TrophyTest, ASignedInServiceIsSentClampedProgressAndScoresOfEnabledBoards) {
  // The test keeps its own share of the service so that it can read the list after the calls.
  auto service = std::make_shared<KeepingService>();
  selka::tessel::native::GameService::Install(service);
  EXPECT_TRUE(Achievement::IsLogin());
  Achievement::SetData(Array<String>::Of({u"0\tfirst", u"1\tsecond"}));
  // 150 is sent as 100 and -5 as 0. The later calls pass true: achievement 0 is already finished,
  // so its 40 is held back, while achievement 1 is not and sends "second 40". Number 9 has no
  // entry and sends nothing.
  Achievement::Unlock(0, 150, false);
  Achievement::Unlock(1, -5, false);
  Achievement::Unlock(0, 40, true);
  Achievement::Unlock(1, 40, true);
  Achievement::Unlock(9, 100, false);
  // The third field 0 switches board "a" off, and board "b" without that field is on. Of the three
  // scores one gets through, and 5000000000 shows that it is not cut to 32 bits. Board 2 does not
  // exist.
  Leaderboard::SetData(Array<String>::Of({u"0\ta\t0", u"1\tb"}));
  Leaderboard::Send(0, 10);
  Leaderboard::Send(1, 5'000'000'000);
  Leaderboard::Send(2, 1);
  EXPECT_EQ(service->sent_,
            (std::vector<std::string>{"first 100", "second 0", "second 40", "b 5000000000"}));
}

TEST_F(TrophyTest, OnlyEnabledBoardsWithAKeyAreLoadedAndSentTo) {
  // The fields are number, key, an optional switch and an optional title. Board 0 is off, so the
  // joined keys are "b|c".
  Leaderboard::SetData(Array<String>::Of({u"0\ta\t0", u"1\tb", u"2\tc\t1\tTitle"}));
  EXPECT_EQ(Leaderboard::GetAllKey(), String(u"b|c"));
  EXPECT_EQ(Leaderboard::GetData()[2]->title_, String(u"Title"));
  EXPECT_EQ(Leaderboard::GetKey(0), String(u"")) << "a disabled board has no key";
  // Board 1 is enabled but has an empty key, so it is left out of the joined keys and makes no
  // empty part between the bars.
  Leaderboard::SetData(Array<String>::Of({u"0\ta", u"1\t", u"2\tc"}));
  EXPECT_EQ(Leaderboard::GetAllKey(), String(u"a|c"));
  Leaderboard::SetData(Array<String>::Of({u"7\tboard7\t0"}));
  EXPECT_FALSE(Leaderboard::GetData()[0]->enable_);
  EXPECT_TRUE(Leaderboard::GetData()[0]->title_.IsEmpty());
  // With no enabled board and no service installed, the load does not start, and the state still
  // reads as connecting. A caller should look at the result of StartRankingLoad before it waits
  // for an end.
  EXPECT_FALSE(Leaderboard::StartRankingLoad());
  EXPECT_EQ(Leaderboard::IsEndRankingLoad(), Leaderboard::RESULT_CONNECTING);
}

}  // namespace
