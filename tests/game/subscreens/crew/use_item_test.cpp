// A power-up item used on a member from the crew detail: the count is chosen, the experience of
// every use is given as it counts up, and the stock goes down by the count as the detail closes.

#include <gtest/gtest.h>

#include <string>

#include "game/data/item_data.h"
#include "game/form/sub_form.h"
#include "game/model/actors/character.h"
#include "game/model/actors/human.h"
#include "game/model/actors/monster.h"
#include "game/subscreens/crew/crew_screens.h"
#include "library/core/java/util/vector.h"
#include "tests/game/subscreens/crew/crew_stage.h"
#include "tests/support/fresh_game.h"

namespace {

using marrowtide::data::ItemData;
using marrowtide::form::SubForm;
using marrowtide::game::Character;
using marrowtide::game::Human;
using marrowtide::game::Monster;
using marrowtide::main::AppData;
namespace form = marrowtide::form;

Ptr<Human> Figure(int32_t index) { return AppData::GetInstance()->humans_[0]->ElementAt(index); }

// The first power-up item of the table.
Ptr<ItemData> PowerUp() {
  Ptr<AppData> app = AppData::GetInstance();
  for (int32_t i = 0; i < app->itemList_.Length(); ++i) {
    if (app->itemList_[i]->type_ == ItemData::TYPE_POWER_UP) return app->itemList_[i];
  }
  return nullptr;
}

class UseItem : public ::testing::Test {
 protected:
  void SetUp() override {
    stage_.Open("use-item", [this] {
      crew_test::MakeCrew();
      Ptr<ItemData> item = PowerUp();
      item->SetNum(3);
      Ref<java::util::Vector<Human>> one = New<java::util::Vector<Human>>();
      one->AddElement(Figure(4));
      Ptr<Character> ned = Cast<Character>(Figure(4)->GetCrew());
      exp_ = ned->exp_;
      lv_ = ned->lv_;
      // As the crew list opens it: at the count, with the whole stock.
      detail_ = form::CreateFriendParamDetail(form::FRIEND_PARAM_DETAIL_MODE_USE_ITEM, one, 0);
      detail_->object_ = item;
      detail_->processStep_ = -1;
      detail_->selectX_ = item->GetNum();
      return detail_;
    });
    stage_.Open("gains", [this] {
      crew_test::MakeCrew();
      Ptr<ItemData> item = PowerUp();
      item->SetNum(6);
      item->effectLimit_ = 0;
      item->addParam_ = Array<Array<int32_t>>::Of(
          {Array<int32_t>::Of({2, 4}), Array<int32_t>::Of({0, 0}), Array<int32_t>::Of({3, 3}),
           Array<int32_t>::Of({0, 0}), Array<int32_t>::Of({0, 0}), Array<int32_t>::Of({0, 0})});
      Ptr<Character> ned = Cast<Character>(Figure(4)->GetCrew());
      ned->addParam_ = Array<int32_t>::Of({8, 0, 10, 0, 0, 0});
      Ref<java::util::Vector<Human>> one = New<java::util::Vector<Human>>();
      one->AddElement(Figure(4));
      detail_ = form::CreateFriendParamDetail(form::FRIEND_PARAM_DETAIL_MODE_USE_ITEM, one, 0);
      detail_->object_ = item;
      detail_->processStep_ = -1;
      detail_->selectX_ = 3;
      return detail_;
    });
    // A snapper crab at the start of the level before its evolution, given the experience of
    // two levels.
    stage_.Open("evolve", [this] {
      crew_test::MakeCrew();
      Ref<Human> crab = crew_test::AddMonster(0, Monster::EVOLUTION_LV_FIRST - 1);
      crab_ = Cast<Monster>(crab->GetCrew());
      crab_->exp_ = crab_->GetLvExp(crab_->lv_);
      exp_ = crab_->exp_;
      gain_ = crab_->GetLvExp(crab_->lv_ + 2) - exp_ - 1;
      return form::CreateFriendAddExp(crab, gain_, 0, 1);
    });
    // Ned given the experience of two levels and a little more, as the team's quest experience
    // gives it.
    stage_.Open("levels", [this] {
      crew_test::MakeCrew();
      Ptr<Character> ned = Cast<Character>(Figure(4)->GetCrew());
      ned->exp_ = ned->GetLvExp(ned->lv_);
      lv_ = ned->lv_;
      return form::CreateFriendAddExp(Figure(4), ned->GetLvExp(ned->lv_ + 2) - ned->exp_ + 1, 0, 1);
    });
    stage_.Value("levels-gained", [this] {
      return std::to_string(Cast<Character>(Figure(4)->GetCrew())->lv_ - lv_);
    });
    stage_.Value("evolutions", [this] { return std::to_string(crab_->evolutionCount_); });
    stage_.Value("crab-experience", [this] {
      return crab_->exp_ - exp_ == gain_
                 ? std::string("all given")
                 : std::to_string(crab_->exp_ - exp_) + " of " + std::to_string(gain_);
    });
    stage_.Value("gains", [this] {
      std::string out;
      for (int32_t i = 0; i < detail_->list1_.Length(); ++i) {
        out += (i > 0 ? "," : "") + std::to_string(detail_->list1_[i]);
      }
      return out;
    });
    stage_.Value("added-hp", [] {
      return std::to_string(Cast<Character>(Figure(4)->GetCrew())->GetAddParam(0));
    });
    stage_.Value("stock", [] { return std::to_string(PowerUp()->GetNum()); });
    stage_.Value("experience", [this] {
      Ptr<Character> ned = Cast<Character>(Figure(4)->GetCrew());
      const bool all = ned->lv_ > lv_ || ned->exp_ - exp_ == detail_->value5_;
      return all && detail_->value5_ > 0 ? std::string("all given") : std::string("not all");
    });
  }

  test_support::FreshGame fresh_;
  voyage_test::Stage stage_;
  Ref<SubForm> detail_;
  int32_t exp_ = 0;
  int32_t gain_ = 0;
  Ref<Monster> crab_;
  int32_t lv_ = 0;
};

// Once the count has run, the marker at the lower right asks for a press to go on.
TEST_F(UseItem, GivesTheExperienceOfEveryUseAndSpendsTheCount) {
  crew_test::KeptShots shots(stage_);
  const scenario::Result result = shots.Play("use_item");
  ASSERT_TRUE(result.passed) << result.Report();
  const crew_test::Shot counting = shots.Read("experience.png");
  const crew_test::Shot counted = shots.Read("counted.png");
  if (!shots.Measured(counted)) GTEST_SKIP() << "the marker's place is measured at 240 x 280";
  auto marker = [](int r, int g, int b) { return r == 42 && g == 27 && b == 61; };
  EXPECT_LT(counting.Count(180, 165, 50, 30, marker), 40)
      << "no marker while counting" << shots.Where();
  EXPECT_GT(counted.Count(180, 165, 50, 30, marker), 60)
      << "the marker once counted" << shots.Where();
  shots.Done(HasFailure());
}

// An evolution on the way holds the count up, and the count gives the rest after it.
TEST_F(UseItem, AMonsterEvolvesOnTheWayAndIsGivenTheWholeGain) {
  crew_test::KeptShots shots(stage_);
  const scenario::Result result = shots.Play("use_item_evolve");
  EXPECT_TRUE(result.passed) << result.Report();
  shots.Done(HasFailure());
}

// The gains of a use are capped at the item's limit, appear in their cells while the window
// pauses, and come whole however early the player presses on; a use that gains nothing counts
// its experience at once.
TEST_F(UseItem, CapsTheGainsAndShowsThemBeforeTheyRise) {
  crew_test::KeptShots shots(stage_);
  const scenario::Result result = shots.Play("use_item_gains");
  ASSERT_TRUE(result.passed) << result.Report();
  const crew_test::Shot coming = shots.Read("coming.png");
  const crew_test::Shot rising = shots.Read("rising.png");
  if (!shots.Measured(coming)) GTEST_SKIP() << "the HP cell is measured at 240 x 280";
  // The yellow "+2" stands in place of the HP maximum, and gives way to it as HP rises.
  auto gain = [](int r, int g, int b) { return r > 200 && g > 150 && b < 100; };
  EXPECT_GT(coming.Count(58, 70, 40, 14, gain), 10) << "the gain to come" << shots.Where();
  EXPECT_LT(rising.Count(58, 70, 40, 14, gain), 3) << "the maximum rising" << shots.Where();
  shots.Done(HasFailure());
}

// Levels gained show as the yellow sheet's sign and the count of levels above the experience
// row; the sign, passed as a "+" through the digit text, was no frame of the sheet and left a gap.
TEST_F(UseItem, TheLevelsGainedShowTheirSign) {
  crew_test::KeptShots shots(stage_);
  const scenario::Result result = shots.Play("use_item_levels");
  ASSERT_TRUE(result.passed) << result.Report();
  const crew_test::Shot gained = shots.Read("levels.png");
  if (!shots.Measured(gained)) GTEST_SKIP() << "the sign's place is measured at 240 x 280";
  // Above Ned's 197 experience to go: the yellow sign, then the 2, inside the screen.
  auto yellow = [](int r, int g, int b) { return r > 200 && g > 150 && b < 100; };
  EXPECT_GT(gained.Count(213, 115, 8, 18, yellow), 10) << "the sign" << shots.Where();
  EXPECT_GT(gained.Count(221, 115, 8, 18, yellow), 10) << "the levels gained" << shots.Where();
  shots.Done(HasFailure());
}

}  // namespace
