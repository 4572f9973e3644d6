// The rules behind the monster book and the awakening: which species the book lists, which
// segments of an egg colour's gauge a range lights, and how the farm stands for each material of
// an awakening, the last monster of a species in farm order saying why none will do.

#include <gtest/gtest.h>

#include <vector>

#include "game/data/enemy_model.h"
#include "game/form/sub_form.h"
#include "game/model/actors/human.h"
#include "game/model/actors/monster.h"
#include "game/model/player/player.h"
#include "game/state/app_data.h"
#include "game/subscreens/eggs/eggs_screens.h"
#include "game/subscreens/eggs/final_evo.h"
#include "game/subscreens/eggs/monster_book.h"
#include "library/core/java/util/vector.h"
#include "tests/support/fresh_game.h"

namespace {

using marrowtide::data::EnemyModel;
using marrowtide::form::MaterialState;
using marrowtide::form::SubForm;
using marrowtide::form::SubFormScreens;
using marrowtide::game::Human;
using marrowtide::game::Monster;
using marrowtide::game::Player;
using marrowtide::main::AppData;
namespace form = marrowtide::form;

class MonsterBookTest : public ::testing::Test {
 protected:
  void SetUp() override {
    app_ = AppData::CreateForTools();
    app_->InitSystemSaveData();
    app_->humans_ = Array<Ref<java::util::Vector<Human>>>::Of({New<java::util::Vector<Human>>()});
    app_->player_ = New<Player>();
    SubFormScreens::Reset();
    form::RegisterEggScreens();
  }
  void TearDown() override { SubFormScreens::Reset(); }

  // `count` species numbered in the book as they stand in the table, all hatching from eggs.
  void MakeModels(int32_t count) {
    app_->enemyModelList_ = Array<Ref<EnemyModel>>(count);
    for (int32_t i = 0; i < count; i++) {
      Ref<EnemyModel> model = New<EnemyModel>();
      model->id_ = i;
      model->sortID_ = i;
      model->name_ = String::FromInt(i);
      model->egg_ = Array<Array<int32_t>>::Of({Array<int32_t>::Of({0, 100})});
      app_->enemyModelList_[i] = model;
    }
  }

  Ptr<EnemyModel> Model(int32_t i) { return app_->enemyModelList_[i]; }

  Ref<Monster> OnFarm(int32_t model, int32_t lv, int32_t slot) {
    Ref<Monster> m = New<Monster>();
    m->modelID_ = model;
    m->lv_ = lv;
    app_->player_->AddFarmMonster(m, slot);
    return m;
  }

  test_support::FreshGame fresh_;
  Ref<AppData> app_;
};

std::vector<int32_t> BookNumbers(Ptr<SubForm> book) {
  std::vector<int32_t> numbers;
  for (int32_t i = 0; i < book->ary1_->Size(); ++i) {
    numbers.push_back(Cast<EnemyModel>(book->ary1_->ElementAt(i))->sortID_ + 1);
  }
  return numbers;
}

// The book runs from the first species to one past the highest found, in book order, whatever
// the order of the table.
TEST_F(MonsterBookTest, TheBookListsTheSpeciesUpToOnePastTheHighestFound) {
  MakeModels(7);
  std::swap(app_->enemyModelList_[0], app_->enemyModelList_[5]);
  Ref<SubForm> book = New<SubForm>(SubForm::TYPE_PICTURE_BOOK);
  SubFormScreens::Find(SubForm::TYPE_PICTURE_BOOK)->init(book);
  EXPECT_EQ(BookNumbers(book), std::vector<int32_t>{1}) << "nothing found";
  for (int32_t i = 0; i < 7; ++i) {
    const int32_t number = Model(i)->sortID_ + 1;
    if (number == 1 || number == 2 || number == 5) Model(i)->newFind_ = 1;
  }
  SubFormScreens::Find(SubForm::TYPE_PICTURE_BOOK)->init(book);
  EXPECT_EQ(BookNumbers(book), (std::vector<int32_t>{1, 2, 3, 4, 5, 6}));
}

TEST_F(MonsterBookTest, AColourRangeLightsTheSegmentsOfItsHundreds) {
  struct Case {
    int32_t low, high, first, last;
  };
  for (const Case& c : std::vector<Case>{{150, 300, 1, 2},
                                         {0, 100, 0, 0},
                                         {450, 600, 4, 4},
                                         {-150, 50, 0, 0},
                                         {40, 500, 0, 4},
                                         {0, 0, 0, -1}}) {
    const form::GaugeSegments lit = form::ColorGaugeSegments(Array<int32_t>::Of({c.low, c.high}));
    EXPECT_EQ(lit.first, c.first) << c.low << " " << c.high;
    EXPECT_EQ(lit.last, c.last) << c.low << " " << c.high;
  }
}

// A large monster needs its materials at level 50; the farm's monsters of the material's
// species are looked at in farm order, the first usable one settles it, and otherwise the last
// one seen gives the reason.
TEST_F(MonsterBookTest, TheLastMonsterOfASpeciesInFarmOrderSaysWhyNoneWillDo) {
  struct Candidate {
    int32_t lv;
    bool aboard;
    bool awakened;
  };
  struct Case {
    std::vector<Candidate> farm;
    MaterialState state;
  };
  const std::vector<Case> cases = {
      {{}, MaterialState::None},
      {{{49, false, false}}, MaterialState::Level},
      {{{60, true, false}, {20, false, false}}, MaterialState::Level},
      {{{20, false, false}, {60, true, false}}, MaterialState::Aboard},
      {{{60, true, false}, {50, false, false}, {20, false, false}}, MaterialState::Usable},
      {{{60, false, true}}, MaterialState::None},
  };
  for (size_t k = 0; k < cases.size(); ++k) {
    MakeModels(2);
    Model(0)->newFind_ = 1;
    Model(1)->size_ = EnemyModel::SIZE_L;
    app_->player_ = New<Player>();
    Ref<Monster> monster = OnFarm(1, 50, 0);
    std::vector<Ref<Human>> figures;
    Ref<Monster> aboard;
    for (size_t i = 0; i < cases[k].farm.size(); ++i) {
      const Candidate& c = cases[k].farm[i];
      Ref<Monster> m = OnFarm(0, c.lv, static_cast<int32_t>(i) + 1);
      if (c.awakened) m->finalEvoFlag_ = 0;
      if (c.aboard) {
        figures.push_back(New<Human>());
        m->human_ = figures.back();
        aboard = m;
      }
    }
    const form::MaterialCheck check = form::CheckMaterial(monster, Model(0));
    EXPECT_EQ(check.state, cases[k].state) << "case " << k;
    if (check.state == MaterialState::Aboard) {
      EXPECT_EQ(check.aboard, Ptr<Monster>(aboard));
    }
  }
  Model(0)->newFind_ = 0;
  EXPECT_EQ(form::CheckMaterial(OnFarm(1, 50, 9), Model(0)).state, MaterialState::NotFound);
}

// The reason given is that of the first material in the species' order that will not do.
TEST_F(MonsterBookTest, TheCheckNamesTheFirstMaterialThatWillNotDo) {
  MakeModels(4);
  Ptr<EnemyModel> awakening = Model(3);
  awakening->evoRank_ = EnemyModel::EVO_RANK_HARD;
  awakening->SetFinalEvoMonsters(Array<int32_t>::Of({1, 0, 2}));
  Model(0)->newFind_ = 1;
  Model(1)->newFind_ = 1;
  Ref<Monster> monster = OnFarm(3, 50, 0);
  OnFarm(1, 10, 1);
  EXPECT_EQ(form::GetFinalEvoCheckText(monster),
            SubForm::LT(u"<0>は<br>牧場にいません", Model(0)->name_));
  OnFarm(0, 10, 2);
  EXPECT_EQ(form::GetFinalEvoCheckText(monster),
            SubForm::LT(u"No.<0>が<br>発見されていません", int64_t{3}));
  Model(2)->newFind_ = 1;
  OnFarm(2, 10, 3);
  EXPECT_TRUE(form::GetFinalEvoCheckText(monster).IsEmpty());
}

// A fortune paid for whose saved eggs name no species of the table (a save of another table)
// lays out five new eggs and goes on from the curtain, so that what was paid is not lost.
TEST_F(MonsterBookTest, APaidFortuneWhoseEggsNameNoSpeciesIsDrawnAgain) {
  MakeModels(8);
  Ptr<Player> player = app_->player_;
  player->lotteryList_ = Array<int32_t>::Of({1, 2, 99, 3, 4});
  player->lotteryStep_ = 2;
  player->lotteryIndex_ = 2;
  Ref<SubForm> fortune = form::CreateMonsterLottery();
  EXPECT_EQ(fortune->processStep_, 1) << "from the curtain";
  EXPECT_EQ(player->lotteryStep_, 1) << "still paid for";
  ASSERT_EQ(player->lotteryList_.Length(), 5);
  for (int32_t i = 0; i < 5; ++i) {
    EXPECT_GE(player->lotteryList_[i], 1);
    EXPECT_LT(player->lotteryList_[i], 8);
  }
  player->lotteryStep_ = 2;
  player->lotteryIndex_ = 3;
  fortune = form::CreateMonsterLottery();
  EXPECT_EQ(fortune->processStep_, 5) << "a usable draw goes on at the birth";
  EXPECT_EQ(fortune->select_, 3);
}

}  // namespace
