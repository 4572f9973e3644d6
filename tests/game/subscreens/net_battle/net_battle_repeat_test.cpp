// Each net-battle screen opened and closed twenty times over the play-through: nothing that a
// round makes outlives it.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "game/form/sub_form.h"
#include "game/model/actors/character.h"
#include "game/model/battle/net_battle_data.h"
#include "game/model/battle/net_battle_manager.h"
#include "game/model/player/player.h"
#include "game/state/app_data.h"
#include "game/subscreens/net_battle/net_battle_screens.h"
#include "game/subscreens/voyage/voyage_screens.h"
#include "library/core/java/util/vector.h"
#include "library/core/object.h"
#include "tests/game/subscreens/voyage/voyage_stage.h"
#include "tests/support/fresh_game.h"

namespace {

using marrowtide::form::SubForm;
using marrowtide::main::AppData;
namespace form = marrowtide::form;

// Makes a new one-entry list on each call, so every bounty round hands its screen a list of its
// own, while the character in it is the same one the play-through already holds.
Ref<java::util::Vector<marrowtide::game::Character>> Beaten() {
  Ref<java::util::Vector<marrowtide::game::Character>> crews =
      New<java::util::Vector<marrowtide::game::Character>>();
  // Index 0 needs at least one walker in the crew list, so a game must be loaded before this runs.
  Ptr<marrowtide::game::Human> walker =
      AppData::GetInstance()->humans_[AppData::HUMAN_CREW]->ElementAt(0);
  crews->AddElement(Cast<marrowtide::game::Character>(walker->GetCrew()));
  return crews;
}

// Each entry is a name, a function that makes the screen and the input played on it. The functions
// run only when a round opens its screen, so building this table touches no game state.
std::vector<voyage_test::RepeatRound> Rounds() {
  return {
      {"entrance", [] { return form::CreateNetBattleEntrance(nullptr); },
       "frames 5\ntap-on touch SOFT2\n"},
      {"search", [] { return form::CreateNetBattleData(form::NET_BATTLE_DATA_MODE_RECEIVE); },
       "frames 5\n"},
      {"start", [] { return New<SubForm>(SubForm::TYPE_NET_BATTLE_START); },
       "frames 30\npress return\n"},
      // One win so far: no medal bonus, whose history entries the game keeps.
      {"victory",
       [] {
         // Set, not incremented, so the count is the same at each of the twenty openings. A count
         // growing by one a round would stand at 20 in the last, and a total of 20 wins pays
         // medals.
         AppData::GetInstance()->player_->netManager_->localBattleWin_ = 1;
         return form::CreateNetBattleWin(AppData::GetInstance()->netBattleData_);
       },
       "frames 45\npress return\n"},
      {"result", [] { return form::CreateFriendBattleResult(false, nullptr); },
       "frames 5\npress return\n"},
      {"bounty", [] { return form::CreateNetBattleCrew(Beaten()); },
       "frames 5\npress return\nframes 3\npress down\nframes 2\npress return\n"},
      {"items", [] { return form::CreateNetBattleItemList(nullptr); },
       "frames 5\ntap-on touch SOFT2\n"},
      {"ranking", [] { return New<SubForm>(SubForm::TYPE_NET_BATTLE_RANK); },
       "frames 10\npress return\n"},
      {"bonus", [] { return New<SubForm>(SubForm::TYPE_NET_BATTLE_BONUS); },
       "frames 40\npress return\n"},
  };
}

TEST(NetBattleRepeat, OpeningAndClosingEachScreenTwentyTimesLeavesNoObjectsBehind) {
  // Declared before the rounds are played, because their functions read the player, crew and
  // battle data through AppData; it also outlives the result and its report.
  test_support::FreshGame fresh;
  const scenario::Result result = voyage_test::PlayRepeatRounds(Rounds());
  EXPECT_TRUE(result.passed) << result.Report();
}

}  // namespace
