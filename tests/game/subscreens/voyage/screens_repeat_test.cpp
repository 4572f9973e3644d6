// The defeat screen, the quest clear, each notice mode, the found quests' list, the quest battle
// view and the friend removal, each opened and closed twenty times over the field of a
// play-through: nothing that a round makes outlives it.

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <functional>
#include <sstream>
#include <string>
#include <vector>

#include "game/data/course_data.h"
#include "game/data/land.h"
#include "game/data/ship_data.h"
#include "game/data/wharf_area.h"
#include "game/ext/lib.h"
#include "game/form/form_manager.h"
#include "game/form/sub_form.h"
#include "game/model/battle/search_battle.h"
#include "game/state/app_data.h"
#include "game/subscreens/system/system_screens.h"
#include "game/subscreens/voyage/voyage_screens.h"
#include "library/core/java/util/j_random.h"
#include "library/core/java/util/vector.h"
#include "library/core/object.h"
#include "tests/support/fresh_game.h"
#include "tests/support/game_live_objects.h"
#include "tests/support/game_play_through.h"
#include "tests/support/temp_folder.h"

namespace {

using marrowtide::form::SubForm;
using marrowtide::form::SubFormScreens;
using marrowtide::main::AppData;

constexpr int kRounds = 20;
// What the first rounds make once and keep: the screen's sheets, the glyphs and layouts of its
// texts and the game's short logs.
constexpr int kWarmRounds = 2;

// A screen: how it opens and the commands that close it again.
struct Round {
  std::string name;
  std::function<Ref<SubForm>()> open;
  std::string close;
  int warm = kWarmRounds;
};

// The first port area whose board lists courses.
Ptr<marrowtide::data::WharfArea> Board() {
  Ptr<AppData> app = AppData::GetInstance();
  for (int32_t i = 0; i < app->wharfAreaList_.Length(); ++i) {
    if (!app->wharfAreaList_[i]->course_.IsNull() && app->wharfAreaList_[i]->course_.Length() > 0) {
      return app->wharfAreaList_[i];
    }
  }
  return nullptr;
}

// The courses of that board, as the notice of quests found hands them over.
Ref<java::util::Vector<Object>> BoardCourses() {
  Ptr<AppData> app = AppData::GetInstance();
  Ref<java::util::Vector<Object>> courses = New<java::util::Vector<Object>>();
  const Array<int32_t>& list = Board()->course_;
  for (int32_t i = 0; i < list.Length(); ++i) {
    courses->AddElement(app->courseDataList_[list[i]]);
  }
  return courses;
}

// A notice of the arrival over the field: held down, the select key hurries it through.
const char* const kNoticeClose = "hold return\nframes 60\nrelease return\n";

std::vector<Round> Rounds() {
  return {
      // "Retreat", and "Yes" to the question; the guide's word on the retreat is read to its end.
      {"defeat",
       [] {
         Ptr<AppData> app = AppData::GetInstance();
         return marrowtide::form::CreateLose(
             1, Ptr<Object>(app->shipList_[app->shipList_.Length() - 1]));
       },
       "frames 10\npress down\nframes 3\npress return\nuntil subscreen 1,0\nframes 5\n"
       "press return\npress-until return field yes\n"},
      {"quest-clear",
       [] {
         return marrowtide::form::CreateQuestClear(AppData::GetInstance()->courseDataList_[0]);
       },
       "until subscreen 41,10\nframes 30\npress-until return field yes\n"},
      {"heal-stamina", [] { return marrowtide::form::CreateHealStamina(); }, kNoticeClose},
      {"add-quest-team", [] { return marrowtide::form::CreateAddQuestTeam(); }, kNoticeClose},
      {"arrive-land",
       [] { return marrowtide::form::CreateArriveNewLand(AppData::GetInstance()->landList_[1]); },
       kNoticeClose},
      {"high-speed", [] { return marrowtide::form::CreateHighSpeedMode(); }, kNoticeClose},
      {"medals-received", [] { return marrowtide::form::CreateBuyedMedalReceive(); }, kNoticeClose},
      {"free-edit", [] { return marrowtide::form::CreateFreeEditOpen(); }, kNoticeClose},
      {"cheer-up", [] { return marrowtide::form::CreateCheerUp(); }, kNoticeClose},
      {"cheer-battle", [] { return marrowtide::form::CreateCheerBattle(); }, kNoticeClose},
      {"add-monster", [] { return marrowtide::form::CreateAddMonsterEvent(); }, kNoticeClose},
      {"analysis-up", [] { return marrowtide::form::CreateAnalysisUp(); }, kNoticeClose},
      // The courses slide in one after another; select closes the list.
      {"quest-list", [] { return marrowtide::form::CreateOpenQuestList(Board(), BoardCourses()); },
       "frames 60\npress return\n"},
      // The battle of a walk with no crew to fight it: the view follows it to its end.
      {"quest-battle",
       [] {
         marrowtide::ext::util::Lib::random().SetSeed(7);
         AppData::random().SetSeed(7);
         return marrowtide::form::CreateQuestBattle(
             New<marrowtide::game::SearchBattle>(nullptr, 0, 1, false), nullptr);
       },
       ""},
      // No service answers here: the request fails and the screen closes all the same. Its first
      // rounds grow what the game keeps to a fixed size; after twenty it stays flat.
      {"friend-removal", [] { return New<SubForm>(SubForm::TYPE_FRIEND_DELETE); }, "", 20},
  };
}

class VoyageScreensRepeat : public ::testing::TestWithParam<size_t> {};

TEST_P(VoyageScreensRepeat, OpeningAndClosingTheScreenTwentyTimesLeavesNoObjectsBehind) {
  test_support::FreshGame fresh;
  const Round round = Rounds()[GetParam()];
  auto values = [](scenario::Driver& driver) {
    driver.AddValue("field", [] {
      return std::string(
          Is<SubForm>(marrowtide::form::FormManager::GetInstance()->GetTopForm()) ? "no" : "yes");
    });
  };
  const std::string opening =
      "screen GameForm 3000\nuntil subscreen 36,3\nframes 5\n"
      "press return\nuntil subscreen 36,4\nframes 5\npress return\nframes 30\n"
      "expect subscreen \n";
  // A round has ended once its screen is gone and what it set going has wound down.
  const std::string once = "expect open pushed\n" + round.close + "until subscreen \nframes 30\n";
  const scenario::Result result = test_support::PlayRoundsFromField(
      "voyage", round.name, opening, once, round.warm, kRounds,
      [&] { return test_support::PushOnTop(round.open()); }, values);
  EXPECT_TRUE(result.passed) << round.name << ": " << result.Report();
  SubFormScreens::Reset();
}

INSTANTIATE_TEST_SUITE_P(EveryScreen, VoyageScreensRepeat,
                         ::testing::Range<size_t>(0, Rounds().size()),
                         [](const ::testing::TestParamInfo<size_t>& param) {
                           std::string name = Rounds()[param.param].name;
                           std::erase(name, '-');
                           return name;
                         });

}  // namespace
