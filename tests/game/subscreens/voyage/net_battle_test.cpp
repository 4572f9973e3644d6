// The net battle view over the play-through: a challenge against an opponent of the free-battle
// archive runs to its end under the view, the cursor coming up on the first key, and an item taken
// in it is paid once; and a pirate ship's battle, which the player cannot cheer, shows both crews'
// names and closes with its outcome for the ship's script.

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <string>

#include "game/data/item_data.h"
#include "game/ext/lib.h"
#include "game/form/sub_form.h"
#include "game/model/battle/net_battle.h"
#include "game/state/app_data.h"
#include "game/subscreens/net_battle/net_battle_screens.h"
#include "library/core/java/util/j_random.h"
#include "library/core/object.h"
#include "tests/game/model/battle/search_fighter_content.h"
#include "tests/game/subscreens/voyage/voyage_stage.h"
#include "tests/support/fresh_game.h"
#include "tests/support/in_locale.h"
#include "tests/support/shot_check.h"

namespace {

using marrowtide::form::FormManager;
using marrowtide::form::SubForm;
using marrowtide::game::NetBattle;
using marrowtide::main::AppData;

std::string TopValue1() {
  Ptr<selka::tessel::form::FormBase> top = FormManager::GetInstance()->GetTopForm();
  return Is<SubForm>(top) ? std::to_string(Cast<SubForm>(top)->value1_) : std::string();
}

class NetBattleView : public ::testing::Test {
 protected:
  void SetUp() override {
    stage_.Open("challenge", [this] {
      // The same seed fights the same battle.
      marrowtide::ext::util::Lib::random().SetSeed(5);
      AppData::random().SetSeed(5);
      Ref<SubForm> view = marrowtide::form::CreateChallengeBattle(field_content::Opponent(0));
      view_ = view;
      return view;
    });
    stage_.Open("pirate", [this] {
      marrowtide::ext::util::Lib::random().SetSeed(5);
      AppData::random().SetSeed(5);
      Ref<NetBattle> battle = New<NetBattle>(AppData::GetInstance()->shipList_[1]);
      battle->Init();
      Ref<SubForm> view = New<SubForm>(SubForm::TYPE_NET_BATTLE);
      view->netBattle_ = battle;
      view->mode_ = marrowtide::form::NET_BATTLE_MODE_PIRATE_SHIP;
      view_ = view;
      return view;
    });
    stage_.Value("cursor", [] { return TopValue1(); });
    stage_.Value("battle", [this] {
      if (view_ == nullptr || view_->netBattle_ == nullptr) return std::string("none");
      return std::string(
          view_->netBattle_->battleEndState_ == NetBattle::BATTLE_END_STATE_NONE ? "on" : "over");
    });
    // The ship's script reads 0 for a win and 1 for anything else.
    stage_.Value("pirate-answered", [this] {
      return view_ != nullptr && (view_->result_ == 0 || view_->result_ == 1) ? std::string("yes")
                                                                              : std::string("no");
    });
    // Full command points, an empty gauge towards the next, and one tonic owned.
    stage_.Value("points-and-tonic", [this] {
      view_->netBattle_->commandPoint_ = 9;
      view_->netBattle_->commandGauge_ = 0;
      for (Ptr<marrowtide::data::ItemData> item : AppData::GetInstance()->itemList_) {
        if (item->type_ != marrowtide::data::ItemData::TYPE_DRUG) continue;
        item->find_ = 0;
        item->Add(1 - item->GetNum());
        tonic_ = item;
        break;
      }
      return std::string("set");
    });
    stage_.Value("points", [this] {
      return std::to_string(view_->netBattle_->commandPoint_) + " tonics " +
             std::to_string(tonic_ == nullptr ? -1 : tonic_->GetNum());
    });
    // Whether the first cheer command runs, and whether the points paid for it.
    stage_.Value("first-fired", [this] {
      Ptr<NetBattle> battle = view_->netBattle_;
      return std::string(battle->battleCommandEffect_[0] > 0 ? "fired" : "idle") +
             (battle->commandPoint_ < 9 ? " paid" : " unpaid");
    });
    stage_.Value("cheer-slots", [this] {
      return view_ == nullptr || view_->netBattle_->battleCommandEffect_.IsNull()
                 ? std::string("none")
                 : std::to_string(view_->netBattle_->battleCommandEffect_.Length());
    });
  }

  test_support::FreshGame fresh_;
  voyage_test::Stage stage_;
  Ref<SubForm> view_;
  Ref<marrowtide::data::ItemData> tonic_;
};

TEST_F(NetBattleView, AChallengeRunsToItsEndAndAPirateShipAnswersItsOutcome) {
  const scenario::Result result = stage_.Play("net_battle");
  EXPECT_TRUE(result.passed) << result.Report();
}

// The item command, chosen with the cursor, opens the battle's item list over the battle; the
// tonic taken there costs the command's 2 points once, and one tonic.
TEST_F(NetBattleView, AnItemTakenInBattleCostsTheItemCommandsPointsOnce) {
  const scenario::Result result = stage_.Run(
      "screen TitleForm 2000\nexpect player some\nexpect open-challenge opened\nframes 43\n"
      "expect points-and-tonic set\npress right\nframes 3\npress right\nframes 3\n"
      "press right\nframes 3\nexpect cursor 2\nexpect points 9 tonics 1\npress return\n"
      "frames 3\nexpect subscreen 110,0\nexpect points 9 tonics 1\npress return\nframes 3\n"
      "expect subscreen 91,0\nexpect points 7 tonics 0\n");
  EXPECT_TRUE(result.passed) << result.Report();
  tonic_ = nullptr;
}

// The battle's first select key both shows the cheer cursor on the first command and fires it.
TEST_F(NetBattleView, TheFirstSelectShowsTheCursorAndFiresTheFirstCommand) {
  const scenario::Result result = stage_.Run(
      "screen TitleForm 2000\nexpect player some\nexpect open-challenge opened\nframes 43\n"
      "expect points-and-tonic set\nexpect cursor -1\nexpect first-fired idle unpaid\n"
      "press return\nframes 2\nexpect cursor 0\nexpect first-fired fired paid\n");
  EXPECT_TRUE(result.passed) << result.Report();
  tonic_ = nullptr;
}

// In Japanese the opponent's name under the battle reads "<name>海賊団" once, in the box's full
// size: the crew's display name, which already ends in 海賊団, was put in the same words again
// and shrunk to fit.
TEST_F(NetBattleView, InJapanese) {
  const bool keep = std::getenv("MT_KEEP_SCREENSHOTS") != nullptr;
  setenv("MT_KEEP_SCREENSHOTS", "1", 1);
  const test_support::InLocale inLocale("ja_JP.UTF-8");
  const scenario::Result result = stage_.Play("net_battle");
  if (!keep) unsetenv("MT_KEEP_SCREENSHOTS");
  ASSERT_TRUE(result.passed) << result.Report();
  EXPECT_TRUE(test_support::ShotsHold(
      stage_.Output(),
      {{"challenge_mid.png", "the top of the opponent's name in its full size", 134, 163, 238, 167,
        [](int r, int g, int b) { return r >= 230 && g >= 230 && b >= 230; }, 12, 200}}))
      << "screenshots in " << stage_.Output().string();
  if (!keep) std::filesystem::remove_all(stage_.Output());
}

}  // namespace
