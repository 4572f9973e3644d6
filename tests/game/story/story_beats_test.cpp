// The story's later beats, each played from the field of a play-through prepared just before it:
// the story so far counted as seen, then the one thing that sets the beat off, as the game's own
// tick or a port's arrival finds it. Each beat plays in English and in Japanese.

#include <gtest/gtest.h>

#include <stdlib.h>

#include <filesystem>
#include <string>

#include "game/data/course_data.h"
#include "game/data/fix_event.h"
#include "game/form/form_manager.h"
#include "game/form/sub_form.h"
#include "game/model/player/player.h"
#include "game/state/app_data.h"
#include "tests/game/story/voyage_to_port.h"
#include "tests/support/fresh_game.h"
#include "tests/support/game_play_through.h"
#include "tests/support/in_locale.h"

namespace {

using marrowtide::main::AppData;

// The places of the story's rows, which never move once a game has been saved with them.
constexpr int32_t EVENT_CORAL_EMPTY = 73, EVENT_CORAL_TEAR = 74, EVENT_BART_RACE = 75;
constexpr int32_t EVENT_SEA_WIDE = 76, EVENT_CELEBRATE_SEA_WIDE = 77;
constexpr int32_t COURSE_CORAL_THRONE = 20;
// The courses that the great ebb opens, one of each rank A and S.
constexpr int32_t COURSE_THUNDER_CRAG = 29, COURSE_LAST_FLOE = 36;
constexpr int32_t LAND_ICEWHALE = 3;

void Rearm(int32_t event) { AppData::GetInstance()->eventList_[event]->SetExeNum(0); }

std::string Hidden(int32_t course) {
  return AppData::GetInstance()->courseDataList_[course]->hide_ == 0 ? "hidden" : "open";
}

void AddStoryValues(scenario::Driver& driver) {
  story_test::AddVoyageValues(driver);
  // The fleet in the Amber Atolls with the Coral Palace under the world map's cursor, the beat
  // still to come: the ship sails there and puts in.
  driver.AddValue("reached-coral-palace", [] {
    Rearm(EVENT_CORAL_EMPTY);
    return story_test::ReachedLandOf("サンゴの宮殿島", EVENT_CORAL_EMPTY);
  });
  // The coral throne cleared: the tick finds the beat's condition met.
  driver.AddValue("clear-coral-throne", [] {
    Rearm(EVENT_CORAL_TEAR);
    AppData::GetInstance()->courseDataList_[COURSE_CORAL_THRONE]->clearNum_ = 1;
    return std::string("cleared");
  });
  // The fleet crosses into the Icewhale Reach as the world map sends it.
  driver.AddValue("sail-to-icewhale", [] {
    Rearm(EVENT_BART_RACE);
    AppData::GetInstance()->player_->ChangeCountry(LAND_ICEWHALE);
    return std::string("sailed");
  });
  // The Pearl was found a moment ago: what follows it has not run yet.
  driver.AddValue("after-the-pearl", [] {
    Rearm(EVENT_SEA_WIDE);
    Rearm(EVENT_CELEBRATE_SEA_WIDE);
    return std::string("ready");
  });
  // Whether the first A course and the last S course are offered yet.
  driver.AddValue("post-game-courses",
                  [] { return Hidden(COURSE_THUNDER_CRAG) + " " + Hidden(COURSE_LAST_FLOE); });
}

constexpr const char* ENGLISH = "en_US.UTF-8";
constexpr const char* JAPANESE = "ja_JP.UTF-8";

void Expect(const std::string& file, const char* locale) {
  const test_support::InLocale inLocale(locale);
  const scenario::Result result = test_support::PlayFromField(
      std::filesystem::path(MT_SCENARIO_DIR), file, "marrowtide-story", AddStoryValues);
  EXPECT_TRUE(result.passed) << result.Report();
}

class StoryBeats : public ::testing::Test {
 protected:
  test_support::FreshGame fresh_;
};

TEST_F(StoryBeats, TheCoralPalaceStandsEmptyOnArrival) { Expect("coral_court", ENGLISH); }

TEST_F(StoryBeats, TheCoralThroneGivesTheSecondNeedleAndTheReward) {
  Expect("coral_throne", ENGLISH);
}

TEST_F(StoryBeats, BartHailsTheMarrowInTheIcewhaleReach) { Expect("race_north", ENGLISH); }

TEST_F(StoryBeats, TheGreatEbbOpensThePostGameCoursesInEveryLand) { Expect("great_ebb", ENGLISH); }

TEST_F(StoryBeats, TheCoralPalaceInJapanese) { Expect("coral_court", JAPANESE); }

TEST_F(StoryBeats, TheCoralThroneInJapanese) { Expect("coral_throne", JAPANESE); }

TEST_F(StoryBeats, TheRaceNorthInJapanese) { Expect("race_north", JAPANESE); }

TEST_F(StoryBeats, TheGreatEbbInJapanese) { Expect("great_ebb", JAPANESE); }

}  // namespace
