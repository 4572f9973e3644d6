// The quest team before a quest of a new game, with the free line-up and cheer battles bought:
// the sortie teams chosen, the battle options switched and the line-up rearranged, by touch and
// by keys, in English and in Japanese; the choices survive a save and a load.

#include <gtest/gtest.h>

#include <cstdlib>
#include <string>

#include "game/data/cannon.h"
#include "game/data/job.h"
#include "game/data/medal_item.h"
#include "game/form/form_manager.h"
#include "game/form/sub_form.h"
#include "game/ids/save_ids.h"
#include "game/model/actors/character.h"
#include "game/model/actors/crew.h"
#include "game/model/actors/human.h"
#include "game/model/battle/force_edit_data.h"
#include "game/model/player/player.h"
#include "game/model/world/ship.h"
#include "game/subscreens/crew/crew_screens.h"
#include "library/core/java/util/vector.h"
#include "library/io/property.h"
#include "tests/game/subscreens/crew/crew_stage.h"
#include "tests/support/fresh_game.h"
#include "tests/support/in_locale.h"

namespace {

using marrowtide::data::MedalItem;
using marrowtide::form::FormManager;
using marrowtide::form::SubForm;
using marrowtide::game::ForceEditData;
using marrowtide::game::Human;
using marrowtide::main::AppData;
namespace form = marrowtide::form;

Ptr<SubForm> Top() { return Cast<SubForm>(FormManager::GetInstance()->GetTopForm()); }

void Buy(int32_t type) {
  const Array<Ref<MedalItem>>& medals = AppData::GetInstance()->medalList_;
  for (int32_t i = 0; i < medals.Length(); ++i) {
    if (medals[i] != nullptr && medals[i]->type_ == type) {
      medals[i]->buyCount_ = 1;
      return;
    }
  }
}

std::string Ints(const Array<int32_t>& a) {
  std::string out;
  for (int32_t i = 0; a != nullptr && i < a.Length(); ++i) {
    if (i > 0) out += ",";
    out += std::to_string(a[i]);
  }
  return out;
}

class QuestTeam : public ::testing::Test {
 protected:
  void SetUp() override {
    stage_.Value("crew", [] {
      crew_test::SkipTutorials();
      Ref<Human> jack = crew_test::AddPerson("Jack", 9, 2, -1);
      Ref<Human> ned = crew_test::AddPerson("Ned", 3, 1, -1);
      jack->forceID_ = -1;
      AppData::GetInstance()->player_->AddForce(0, jack);
      AppData::GetInstance()->player_->AddForce(0, ned);
      Buy(MedalItem::TYPE_FREE_FORCE);
      Buy(MedalItem::TYPE_CHEER_BATTLE);
      return std::string("aboard");
    });
    stage_.Open("quest-team", [this] {
      opened_ = form::CreateEditQuestForce(u"Driftwood Cove", SubForm::LT(u"出発"), true, true);
      return opened_;
    });
    // The team of a match against a crew of free-battle rank 7.
    stage_.Open("net-team", [this] {
      opened_ = form::CreateEditQuestForce(u"Salt Dogs", SubForm::LT(u"対決開始!"), false, false);
      opened_->value4_ = 7;
      return opened_;
    });
    // A net battle's line-up: Jack has turned gunner and the ship carries a working cannon.
    stage_.Open("net-line-up", [] {
      Ptr<AppData> app = AppData::GetInstance();
      Ptr<marrowtide::game::Character> jack = Cast<marrowtide::game::Character>(
          app->humans_[0]->ElementAt(app->humans_[0]->Size() - 2)->GetCrew());
      for (int32_t i = 0; i < app->jobList_.Length(); ++i) {
        if (app->jobList_[i] != nullptr && app->jobList_[i]->IsCannon()) {
          jack->jobID_ = i;
          jack->birthJobID_ = i;
          break;
        }
      }
      if (app->player_->currentShip_ == nullptr) voyage_test::GiveShip();
      for (int32_t i = 0; i < app->cannonList_.Length(); ++i) {
        if (app->cannonList_[i] != nullptr && app->cannonList_[i]->effect_ != 0) {
          app->player_->currentShip_->cannonID_ = i;
          break;
        }
      }
      ForceEditData::GetInstance()->Clear(false);
      return form::CreateFreeEditForce(false);
    });
    stage_.Value("gunners", [] {
      const Array<Array<int32_t>> lines = ForceEditData::GetInstance()->pirateForce_;
      return lines == nullptr || lines.Length() < 2 ? std::string("-") : Ints(lines[1]);
    });
    // The first team's levels, left to right, set to ones the new game cannot reach yet; its
    // third member, Ned, gives his place to a great snapper.
    stage_.Value("levels", [] {
      Ptr<marrowtide::game::Player> player = AppData::GetInstance()->player_;
      Ptr<java::util::Vector<Human>> team = player->GetForce()->ElementAt(0);
      if (team->Size() == 3) {
        player->RemoveForce(team->ElementAt(2));
        // Out of the battles' monster ranks, so that a line takes it.
        Ref<Human> snapper = crew_test::AddMonster(1, 45);
        snapper->isExtForce_ = 1;
        player->AddForce(0, snapper);
      }
      const int32_t levels[] = {7, 120, 45};
      std::string out;
      for (int32_t i = 0; team != nullptr && i < team->Size() && i < 3; ++i) {
        team->ElementAt(i)->GetCrew()->lv_ = levels[i];
        out += (i > 0 ? "," : "") + std::to_string(team->ElementAt(i)->GetCrew()->GetLv());
      }
      return out;
    });
    stage_.Value("result", [this] { return std::to_string(opened_->result_); });
    stage_.Value("options", [] {
      Ptr<SubForm> top = Top();
      std::string out;
      for (int32_t i = 0; top->battleOption_ != nullptr && i < top->battleOption_->Size(); ++i) {
        if (i > 0) out += ",";
        out += std::to_string(
            Cast<java::lang::JInteger>(top->battleOption_->ElementAt(i))->IntValue());
      }
      return out;
    });
    stage_.Value("cheer", [] {
      return std::to_string(AppData::GetInstance()->save_->ints[AppData::SAVEI_CHEER_BATTLE]);
    });
    // The first two places of the quest order: the two fighters the scenario swaps.
    stage_.Value("order", [] {
      const Array<int32_t> order = ForceEditData::GetInstance()->questForce_;
      return order == nullptr || order.Length() < 2
                 ? std::string()
                 : Ints(Array<int32_t>::Of({order[0], order[1]}));
    });
    stage_.Value("focus", [] { return std::to_string(Top()->focus_); });
    stage_.Value("save-load", crew_test::SaveAndLoad);
    stage_.Value("sortie", [] {
      Ref<java::util::Vector<Human>> sortie =
          AppData::GetInstance()->player_->GetSearceForce(false);
      std::string out;
      for (int32_t i = 0; sortie != nullptr && i < sortie->Size(); ++i) {
        if (i > 0) out += ",";
        out += sortie->ElementAt(i)->GetCrew()->name_.ToUtf8();
      }
      return out;
    });
  }

  // The quest team, read after it has closed as its opener would.
  Ref<SubForm> opened_;
  test_support::FreshGame fresh_;
  voyage_test::Stage stage_;
};

// While a fighter is picked, the line-up offers its details and the monster list by touch.
TEST_F(QuestTeam, ChoosesTheTeamSwitchesTheOptionsAndRearrangesTheLineUp) {
  crew_test::KeptShots shots(stage_);
  const scenario::Result result = shots.Play("quest_team", voyage_test::Start::NewGame);
  ASSERT_TRUE(result.passed) << result.Report();
  const crew_test::Shot line_up = shots.Read("line_up.png");
  if (!shots.Measured(line_up)) GTEST_SKIP() << "the icons' places are measured at 240 x 280";
  // The icons' pale paper at the deck's lower corners.
  auto paper = [](int r, int g, int b) { return r == 254 && g == 251 && b == 234; };
  EXPECT_GT(line_up.Count(6, 128, 28, 28, paper), 200) << "the details' icon" << shots.Where();
  EXPECT_GT(line_up.Count(206, 128, 28, 28, paper), 200)
      << "the monster list's icon" << shots.Where();
  shots.Done(HasFailure());
}

// A net battle's line-up shows the gunner beside the ship's cannon, on a ring of its own, and a
// tap on the gunner shows its details.
TEST_F(QuestTeam, TheNetBattlesLineUpShowsTheGunnersAtTheCannon) {
  crew_test::KeptShots shots(stage_);
  const scenario::Result result = shots.Play("net_line_up", voyage_test::Start::NewGame);
  ASSERT_TRUE(result.passed) << result.Report();
  const crew_test::Shot line_up = shots.Read("net_line_up.png");
  if (!shots.Measured(line_up)) GTEST_SKIP() << "the gunner's place is measured at 240 x 280";
  // The gunner's pale blue ring, up on the right, apart from the fighters' red ones.
  EXPECT_GT(line_up.Count(164, 56, 32, 14,
                          [](int r, int g, int b) { return r == 194 && g == 234 && b == 255; }),
            25)
      << "the gunner's ring" << shots.Where();
  shots.Done(HasFailure());
}

// A level of three digits stands right of its own "Lv" mark, as the shorter ones do, and a
// monster in a team keeps walking however long the editor stays open.
TEST_F(QuestTeam, ALevelOfThreeDigitsStandsRightOfItsLvMark) {
  crew_test::KeptShots shots(stage_);
  const scenario::Result result = shots.Play("quest_team_levels", voyage_test::Start::NewGame);
  ASSERT_TRUE(result.passed) << result.Report();
  const crew_test::Shot levels = shots.Read("levels.png");
  if (!shots.Measured(levels)) GTEST_SKIP() << "the labels' places are measured at 240 x 280";
  // The second member's label: "Lv" from x 71, then "120" from x 81, with clear columns between
  // them below the figure's feet.
  auto white = [](int r, int g, int b) { return r > 230 && g > 230 && b > 230; };
  EXPECT_EQ(levels.Count(78, 98, 3, 4, white), 0) << "the gap after Lv" << shots.Where();
  EXPECT_GT(levels.Count(81, 96, 14, 5, white), 20) << "the digits of 120" << shots.Where();
  // The monster in the third place walks on after its sheet's last frame.
  auto shell = [](int r, int g, int b) { return r > 180 && g < 120 && b < 120; };
  EXPECT_GT(levels.Count(95, 70, 26, 34, shell), 60) << "the great snapper" << shots.Where();
  shots.Done(HasFailure());
}

// Before a match the header names the opponent's free-battle rank by its badge, and the members
// stand waiting for the order, as before a quest.
TEST_F(QuestTeam, AMatchsTeamShowsTheOpponentsRank) {
  crew_test::KeptShots shots(stage_);
  const scenario::Result result = shots.Play("net_team", voyage_test::Start::NewGame);
  ASSERT_TRUE(result.passed) << result.Report();
  const crew_test::Shot team = shots.Read("net_team.png");
  if (!shots.Measured(team)) GTEST_SKIP() << "the badge's place is measured at 240 x 280";
  // The rank badge's dark red ring, left of the match's name, where rank 7 moves it.
  EXPECT_GT(team.Count(94, 10, 20, 22,
                       [](int r, int g, int b) { return r == 160 && g == 36 && b == 56; }),
            10)
      << "the rank badge" << shots.Where();
  shots.Done(HasFailure());
}

TEST_F(QuestTeam, ShowsTheQuestTeamInJapanese) {
  const test_support::InLocale inLocale("ja_JP.UTF-8");
  const scenario::Result result = stage_.Play("quest_team_ja", voyage_test::Start::NewGame);
  EXPECT_TRUE(result.passed) << result.Report();
}

}  // namespace
