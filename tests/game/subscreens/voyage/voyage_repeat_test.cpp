// Each voyage screen opened and closed twenty times over the play-through: nothing that a round
// makes outlives it.

#include <gtest/gtest.h>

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

// Scans the wharf areas in table order and returns the first whose course list has an entry, so
// the "board" round gets an office with quests to list. Gives null when no area has one.
Ptr<marrowtide::data::WharfArea> Board() {
  Ptr<AppData> app = AppData::GetInstance();
  for (int32_t i = 0; i < app->wharfAreaList_.Length(); ++i) {
    // The null test must come first, since a course list may be null and the length is read only
    // when it is not.
    if (!app->wharfAreaList_[i]->course_.IsNull() && app->wharfAreaList_[i]->course_.Length() > 0) {
      return app->wharfAreaList_[i];
    }
  }
  return nullptr;
}

// Each round is a name, a function that makes the screen, and the input script played to it. The
// functions capture nothing and look up the game data only when called, so the table itself keeps
// no form or game object alive between openings.
std::vector<voyage_test::RepeatRound> Rounds() {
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
         // The constructor takes only the screen type, so the medal variant is chosen here, before
         // the form is handed over.
         form->mode_ = Player::LOW_COST_MEDAL;
         return form;
       },
       "frames 5\npress right\nframes 2\npress return\n"},
      {"pirate",
       [] {
         // Index 1 is the second ship model, so the ship table needs at least two entries.
         return marrowtide::form::CreatePirateBattleStart(AppData::GetInstance()->shipList_[1]);
       },
       "frames 30\npress return\n"},
      {"board", [] { return marrowtide::form::CreateWharfQuest(Board()); },
       "frames 5\ntap-on touch SOFT2\n"},
      {"survey-start",
       [] {
         Ptr<AppData> app = AppData::GetInstance();
         // The screen is given the search parent that the player's land map finds for the first
         // area, not the area itself.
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
  // Declared first so that it outlives the rounds, whose functions read the game's data.
  test_support::FreshGame fresh;
  const scenario::Result result = voyage_test::PlayRepeatRounds(Rounds());
  // The report is built only when the check fails.
  EXPECT_TRUE(result.passed) << result.Report();
}

}  // namespace
