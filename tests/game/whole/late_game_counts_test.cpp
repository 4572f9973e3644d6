// The late game's big counts where the screens show them: a crew at the ship's largest berths and
// medals of four digits, in a window at the game's own size.

#include <gtest/gtest.h>

#include <cstdint>
#include <filesystem>
#include <string>
#include <vector>

#include "bench/game/support/late_game.h"
#include "game/model/player/player.h"
#include "game/state/app_data.h"
#include "tests/game/whole/grown_late_game.h"
#include "tests/game/whole/whole_game.h"
#include "tests/support/shot_check.h"
#include "tests/support/temp_folder.h"

namespace {

using marrowtide::game::Player;
using marrowtide::main::AppData;

constexpr int64_t SEED = 29;

// Sets the medals held to `count` and says how many the player holds.
std::string HoldMedals(int32_t count) {
  Ptr<Player> player = AppData::GetInstance()->player_;
  player->AddMedal(Player::RESEARCH_ADD_DEBUG, count - player->GetMedalNum());
  return std::to_string(player->GetMedalNum());
}

void AddCountValues(scenario::Driver& driver) {
  driver.AddValue("late-game", [] {
    return whole_test::GrowTheLateGameOnTheField(bench_game::kFullShip, SEED);
  });
  driver.AddValue("medals-28", [] { return HoldMedals(28); });
  driver.AddValue("medals-1028", [] { return HoldMedals(1028); });
  driver.AddValue("crew", [] {
    Ptr<Player> player = AppData::GetInstance()->player_;
    return std::to_string(player->GetCrewNum()) + "/" + std::to_string(player->GetCrewMax());
  });
}

// Continues the campaign's end, grows it to a full ship, shows the field under two and then four
// digits of medals, and opens the crew orders. A screenshot keeps the frame after it, so a frame
// runs before a value changes what the next one shows.
std::string Script(const std::filesystem::path& folder) {
  auto shot = [&](const char* name) {
    return "screenshot " + (folder / name).string() + "\nframes 1\n";
  };
  return std::string(whole_test::CONTINUE_BY_TOUCH) +
         "until 3000 late-game grown\n"
         "frames 60\n"
         "expect crew 12/12\n"
         "expect medals-28 28\n"
         "frames 2\n" +
         shot("medals_28.png") +
         "expect medals-1028 1028\n"
         "frames 2\n" +
         shot("medals_1028.png") +
         "tap-on touch SOFT2\n"
         "frames 20\n"
         "tap-on touch DLGSEL FOCUS:2\n"
         "frames 20\n" +
         shot("crew_orders.png");
}

// The pixels of the box [x0, x1) x [y0, y1) of two shots that differ.
int Differing(const std::vector<uint8_t>& a, const std::vector<uint8_t>& b, int width, int x0,
              int y0, int x1, int y1) {
  int count = 0;
  for (int y = y0; y < y1; ++y) {
    for (int x = x0; x < x1; ++x) {
      const size_t at = (static_cast<size_t>(y) * width + x) * 4;
      if (a[at] != b[at] || a[at + 1] != b[at + 1] || a[at + 2] != b[at + 2]) ++count;
    }
  }
  return count;
}

// The late game played once for the tests of the suite, its shots kept in one folder.
class LateGameCounts : public ::testing::Test {
 protected:
  static void SetUpTestSuite() {
    folder_ = test_support::MakeTempFolder("marrowtide-late-counts-");
    played_ = whole_test::InChild([] {
                const scenario::Result result = whole_test::Play(
                    "late-game-counts", Script(folder_),
                    std::filesystem::path(MT_FIXTURES_DIR) / "campaign" / "whale_graveyard",
                    AddCountValues);
                EXPECT_TRUE(result.passed) << result.Report();
                return result.passed;
              }) == 0;
  }
  static void TearDownTestSuite() { std::filesystem::remove_all(folder_); }
  void SetUp() override { ASSERT_TRUE(played_) << "the late game did not play to its shots"; }

  static std::vector<uint8_t> Shot(const char* name, int& width) {
    std::vector<uint8_t> rgba;
    int height = 0;
    EXPECT_TRUE(test_support::ReadShot(folder_ / name, rgba, width, height)) << name;
    return rgba;
  }

  static inline std::filesystem::path folder_;
  static inline bool played_ = false;
};

// The medals' counter on the status bar: its mark, 16 pixels from x 192, stays as it is drawn
// under two digits when the count has four, whose first digit covered its right edge.
TEST_F(LateGameCounts, FourDigitsOfMedalsLeaveTheMedalsMarkWhole) {
  int width = 0;
  const std::vector<uint8_t> few = Shot("medals_28.png", width);
  const std::vector<uint8_t> many = Shot("medals_1028.png", width);
  ASSERT_EQ(few.size(), many.size());
  ASSERT_FALSE(few.empty());
  if (width != 240) GTEST_SKIP() << "the mark's place is measured at 240 x 280";
  EXPECT_EQ(Differing(few, many, width, 192, 25, 208, 41), 0);
  // The count itself changed, right of the mark.
  EXPECT_GT(Differing(few, many, width, 208, 25, 236, 41), 20);
}

// The crew orders' "Crew list" row: the box of its count stands left of the count's digits, whose
// "12/12" ran out of the box's left edge, the edge drawn through their first digit.
TEST_F(LateGameCounts, TheCrewListsCountOfTwelveStandsInItsBox) {
  auto outline = [](int r, int g, int b) { return r == 132 && g == 140 && b == 156; };
  const std::vector<test_support::ShotCheck> shots = {
      {"crew_orders.png", "the box's left edge beside the count", 154, 88, 158, 101, outline, 13,
       13},
      {"crew_orders.png", "the box's left edge through the count", 158, 88, 170, 101, outline, 0,
       0},
  };
  EXPECT_TRUE(test_support::ShotsHold(folder_, shots));
}

}  // namespace
