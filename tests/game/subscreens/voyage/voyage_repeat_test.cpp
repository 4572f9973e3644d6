// Each voyage screen opened and closed twenty times over the play-through: nothing that a round
// makes outlives it.

#include <gtest/gtest.h>

#include <sstream>
#include <string>
#include <vector>

#include "game/data/land_area.h"
#include "game/data/wharf_area.h"
#include "game/form/sub_form.h"
#include "game/model/player/player.h"
#include "game/model/world/map/land_map.h"
#include "game/state/app_data.h"
#include "game/subscreens/system/system_screens.h"
#include "game/subscreens/voyage/voyage_screens.h"
#include "library/core/java/util/vector.h"
#include "library/core/object.h"
#include "tests/game/subscreens/voyage/voyage_stage.h"
#include "tests/support/fresh_game.h"

namespace {

using marrowtide::form::SubForm;
using marrowtide::game::Player;
using marrowtide::main::AppData;

constexpr int kRounds = 20;

// A screen: how it opens and the commands that close it again.
struct Round {
  std::string name;
  std::function<Ref<SubForm>()> open;
  std::string close;
};

Ptr<marrowtide::data::WharfArea> Board() {
  Ptr<AppData> app = AppData::GetInstance();
  for (int32_t i = 0; i < app->wharfAreaList_.Length(); ++i) {
    if (!app->wharfAreaList_[i]->course_.IsNull() && app->wharfAreaList_[i]->course_.Length() > 0) {
      return app->wharfAreaList_[i];
    }
  }
  return nullptr;
}

std::vector<Round> Rounds() {
  return {
      {"reward",
       [] {
         return SubForm::CretateGetEvent(Array<int32_t>::Of({17, 10}), false, 0);
       },
       "frames 25\npress return\n"},
      {"parade", [] { return marrowtide::form::CreateDepartureEvent(u"Gull Rock"); },
       "frames 5\ntap 120 140\n"},
      {"sail", [] { return New<SubForm>(SubForm::TYPE_SAIL); }, ""},
      {"notice", [] { return marrowtide::form::CreateBuyedMedalReceive(); },
       "hold return\nframes 40\nrelease return\n"},
      {"rank-up", [] { return New<SubForm>(SubForm::TYPE_RANK_UP); }, "frames 30\ntap 120 140\n"},
      {"no-medals",
       [] {
         Ref<SubForm> form = New<SubForm>(SubForm::TYPE_LOW_COST_DIALOG);
         form->mode_ = Player::LOW_COST_MEDAL;
         return form;
       },
       "frames 5\npress right\nframes 2\npress return\n"},
      {"pirate",
       [] {
         return marrowtide::form::CreatePirateBattleStart(AppData::GetInstance()->shipList_[1]);
       },
       "frames 30\npress return\n"},
      {"board", [] { return marrowtide::form::CreateWharfQuest(Board()); },
       "frames 5\ntap-on touch SOFT2\n"},
      {"survey-start",
       [] {
         Ptr<AppData> app = AppData::GetInstance();
         return marrowtide::form::CreateLandSearchArea(
             app->player_->landMap_->GetSearchParent(app->landAreaList_[0]));
       },
       "frames 10\ntap-on touch SOFT2\n"},
      {"fog",
       [] { return marrowtide::form::CreateOpenLandMap(AppData::GetInstance()->landAreaList_[0]); },
       "frames 5\n"},
      {"fighters",
       [] { return marrowtide::form::CreateQuestBattleList(New<java::util::Vector<Object>>()); },
       "frames 5\ntap-on touch SOFT2\n"},
  };
}

TEST(VoyageRepeat, OpeningAndClosingEachScreenTwentyTimesLeavesNoObjectsBehind) {
  test_support::FreshGame fresh;
  voyage_test::Stage stage;
  int64_t before = 0;
  std::string growth;
  stage.Value("mark", [&] {
    Collect();
    before = LiveObjects();
    return std::string("read");
  });
  for (const Round& round : Rounds()) {
    // A screen that left anything behind would leave it every round: a few objects that the
    // game keeps once (its logs and caches) stay below one a round.
    stage.Value("measure-" + round.name, [&] {
      Collect();
      const int64_t grown = LiveObjects() - before;
      return grown < kRounds ? std::string("flat") : std::to_string(grown);
    });
  }
  std::ostringstream script;
  script << "screen TitleForm 2000\nexpect player some\n";
  for (const Round& round : Rounds()) {
    stage.Open(round.name, round.open);
    const std::string once = "expect open-" + round.name + " opened\n" + round.close +
                             "until screen TitleForm\nframes 3\n";
    // The first twenty rounds warm the screen's sheets and texts and the game's short logs; the
    // count starts after them.
    for (int i = 0; i < kRounds; ++i) script << once;
    script << "expect mark read\n";
    for (int i = 0; i < kRounds; ++i) script << once;
    script << "expect measure-" << round.name << " flat\n";
  }
  const scenario::Result result = stage.Run(script.str());
  EXPECT_TRUE(result.passed) << result.Report();
}

}  // namespace
