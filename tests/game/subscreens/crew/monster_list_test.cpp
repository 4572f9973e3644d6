// The monster list: without monsters it closes with its message; with two monsters on a farm of
// six it shows them and four empty rows, and a monster's battle entry follows the sortie rules.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "game/form/form_manager.h"
#include "game/form/sub_form.h"
#include "game/model/actors/crew.h"
#include "game/model/actors/human.h"
#include "game/model/actors/monster.h"
#include "game/model/player/player.h"
#include "game/subscreens/crew/crew_screens.h"
#include "library/core/java/util/vector.h"
#include "tests/game/subscreens/crew/crew_stage.h"
#include "tests/support/fresh_game.h"

namespace {

using marrowtide::form::FormManager;
using marrowtide::form::SubForm;
using marrowtide::game::Crew;
using marrowtide::game::Human;
using marrowtide::game::Monster;
using marrowtide::game::Player;
using marrowtide::main::AppData;
namespace form = marrowtide::form;

Ptr<SubForm> Top() { return Cast<SubForm>(FormManager::GetInstance()->GetTopForm()); }

class MonsterList : public ::testing::Test {
 protected:
  void SetUp() override {
    stage_.Open("no-monsters", [] {
      crew_test::MakeCrew();
      return form::CreateMonsterList();
    });
    stage_.Open("monsters", [this] {
      Ptr<Player> player = AppData::GetInstance()->player_;
      // A flag is on at 0.
      player->eventFlag_[Player::FLAG_MONSTER_BOOK]->Set(0);
      first_ = crew_test::AddMonster(0, 5);
      crew_test::AddMonster(1, 4);
      return form::CreateMonsterList();
    });
    stage_.Open("entry", [this] {
      Ptr<Player> player = AppData::GetInstance()->player_;
      player->eventFlag_[Player::FLAG_MONSTER_BOOK]->Set(0);
      crew_test::MakeCrew();
      // As many fight as may; one more stays out.
      const int32_t fighting = player->GetBattleMonsterMax();
      for (int32_t i = 0; i <= fighting; ++i) monsters_.push_back(crew_test::AddMonster(0, 5));
      // The first has grown to its last form, which costs a rank the fleet has not reached.
      Cast<Monster>(monsters_[0]->GetCrew())->finalEvoFlag_ = 0;
      monsters_.back()->isExtForce_ = 1;
      return form::CreateMonsterList();
    });
    stage_.Value("entry", [this] {
      // The first and the last: 0 fights, 1 stays out.
      return std::to_string(monsters_.front()->isExtForce_) + "," +
             std::to_string(monsters_.back()->isExtForce_);
    });
    // The message shown, by its English text.
    stage_.Value("message", [] {
      Ptr<SubForm> top = Top();
      if (top == nullptr || top->type_ != SubForm::TYPE_DIALOG) return std::string("none");
      const std::string text = top->text_.ToUtf8();
      if (text.starts_with("No more monsters can fight")) return std::string("limit");
      if (text.starts_with("The fleet rank is too low")) return std::string("rank");
      return text;
    });
    stage_.Value("monster-page", [] {
      Ptr<SubForm> top = Top();
      if (top == nullptr || top->friendList_.Length() < 3) return std::string("none");
      Ptr<java::util::Vector<Object>> page = top->friendList_[2];
      int32_t shown = 0;
      for (int32_t i = 0; i < page->Size(); ++i) shown += page->ElementAt(i) == nullptr ? 0 : 1;
      const int32_t keep = AppData::GetInstance()->player_->GetKeepMonsterMax();
      const bool padded = page->Size() == std::max(shown, keep);
      return std::to_string(shown) + (padded ? " padded to the farm" : " not padded");
    });
    // A monster joins the battles as it comes aboard; the entry takes it out.
    stage_.Value("first-monster", [this] {
      return first_->isExtForce_ == 0 ? std::string("fights") : std::string("stays out");
    });
  }

  test_support::FreshGame fresh_;
  voyage_test::Stage stage_;
  Ref<Human> first_;
  std::vector<Ref<Human>> monsters_;
};

// The command menu's header and the focused row's portrait show the monster walking however long
// the list has been open: the walk loops through its frames.
TEST_F(MonsterList, ClosesWithoutMonstersAndShowsThemPaddedToTheFarm) {
  crew_test::KeptShots shots(stage_);
  const scenario::Result result = shots.Play("monster_list", voyage_test::Start::Title);
  ASSERT_TRUE(result.passed) << result.Report();
  const crew_test::Shot menu = shots.Read("second_commands.png");
  if (!shots.Measured(menu)) GTEST_SKIP() << "the header's place is measured at 240 x 280";
  auto shell = [](int r, int g, int b) { return r > 180 && g < 120 && b < 120; };
  EXPECT_GT(menu.Count(57, 64, 36, 16, shell), 200) << "the great snapper's shell" << shots.Where();
  // The focused row's portrait, a minute of frames on: the crab still walks in it.
  const crew_test::Shot later = shots.Read("monsters_later.png");
  EXPECT_GT(later.Count(12, 66, 36, 18, shell), 100) << "the snapper crab's shell" << shots.Where();
  shots.Done(HasFailure());
}

// A monster joins the battles only while the battling monsters are below their limit and the
// fleet's rank meets its cost; one whose cost is not met is set out.
TEST_F(MonsterList, AMonsterJoinsTheBattlesWithinTheRankAndTheLimit) {
  crew_test::KeptShots shots(stage_);
  const scenario::Result result = shots.Play("monster_entry", voyage_test::Start::Title);
  EXPECT_TRUE(result.passed) << result.Report();
  shots.Done(HasFailure());
}

}  // namespace
