// Monster eggs: the caps on colours, rank and time, the price and picture, the choice of the
// monster that hatches, the making of a new egg, and its saved record.

#include <gtest/gtest.h>

#include <vector>

#include "game/data/enemy_model.h"
#include "game/data/item_data.h"
#include "game/ext/lib.h"
#include "game/model/player/egg.h"
#include "game/state/app_data.h"
#include "library/core/java/io/data_input_stream.h"
#include "library/core/java/io/data_output_stream.h"
#include "library/core/java/io/input_stream.h"
#include "library/core/java/io/output_stream.h"
#include "library/core/java/util/j_random.h"
#include "library/core/java/util/vector.h"

using marrowtide::data::BaseData;
using marrowtide::data::EnemyModel;
using marrowtide::data::ItemData;
using marrowtide::ext::util::Lib;
using marrowtide::game::Egg;
using marrowtide::main::AppData;

namespace {

// Needs one value per colour, since the vector is indexed without a check. Colours are stored as
// given, without the rank's cap, so a test can build an egg that is over it.
Ref<Egg> EggOf(int32_t rank, std::vector<int32_t> colors) {
  Ref<Egg> egg = New<Egg>();
  egg->rank_ = rank;
  egg->color_ = Array<int32_t>(Egg::COLOR_NUM);
  for (int32_t k = 0; k < Egg::COLOR_NUM; k++) egg->color_[k] = colors[k];
  return egg;
}

Ref<ItemData> StarUp() {
  Ref<ItemData> item = New<ItemData>();
  item->type_ = ItemData::TYPE_DRUG;
  item->allType_ = ItemData::DRUG_STAR_UP;
  return item;
}

// Has no item type set, so it adds colour but does not count as a star-up item.
Ref<ItemData> GrowItem(std::vector<int32_t> colors) {
  Ref<ItemData> item = New<ItemData>();
  item->eggColor_ = Array<int32_t>(Egg::COLOR_NUM);
  for (int32_t k = 0; k < Egg::COLOR_NUM; k++) item->eggColor_[k] = colors[k];
  return item;
}

Ref<java::util::Vector<BaseData>> Items(std::vector<Ref<ItemData>> items) {
  Ref<java::util::Vector<BaseData>> v = New<java::util::Vector<BaseData>>();
  for (const Ref<ItemData>& item : items) v->AddElement(item);
  return v;
}

// A monster model born from eggs whose colours lie in `ranges` ({0, 0}: any).
Ref<EnemyModel> Model(int32_t id, std::vector<std::vector<int32_t>> ranges, int8_t found = 0) {
  // Row k of the ranges belongs to colour k. A model with no rows at all does not match by colour
  // and turns up just as the fallback.
  Ref<EnemyModel> model = New<EnemyModel>();
  model->id_ = id;
  model->newFind_ = found;
  model->egg_ = Array<Array<int32_t>>(static_cast<int32_t>(ranges.size()));
  for (size_t k = 0; k < ranges.size(); k++) {
    model->egg_[static_cast<int32_t>(k)] = Array<int32_t>::Of({ranges[k][0], ranges[k][1]});
  }
  return model;
}

const std::vector<int32_t> ANY = {0, 0};

// Swaps in a table of four monsters and restores the old one afterwards. The ids equal the table
// positions, so ids and decided indexes can be compared with the same numbers.
class EggTest : public ::testing::Test {
 protected:
  void SetUp() override {
    app_ = AppData::CreateForTools();
    savedModels_ = app_->enemyModelList_;
    // 0 hatches from nothing; 1 from green eggs; 2 from red eggs; 3 from red eggs, but is in
    // the book already.
    app_->enemyModelList_ = Array<Ref<EnemyModel>>::Of({
        Model(0, {}),
        Model(1, {{150, 500}, ANY, ANY, ANY, ANY, ANY}),
        Model(2, {ANY, {200, 300}, ANY, ANY, ANY, ANY}),
        Model(3, {ANY, {250, 400}, ANY, ANY, ANY, ANY}, 1),
    });
  }
  void TearDown() override { app_->enemyModelList_ = savedModels_; }

  // Reduces the candidates to their ids, in the order GetBornMonster returns them.
  std::vector<int32_t> BornIds(Ptr<Egg> egg, Ptr<java::util::Vector<BaseData>> items = nullptr) {
    std::vector<int32_t> ids;
    Ref<java::util::Vector<EnemyModel>> born = egg->GetBornMonster(items);
    for (int32_t i = 0; i < born->Size(); i++) ids.push_back(born->ElementAt(i)->id_);
    return ids;
  }

  Ref<AppData> app_;
  Array<Ref<EnemyModel>> savedModels_;
};

// The cap is rank_ * 100 + 100, so rank 0 stops at 100 and rank 4 at 500. A change that goes too
// far is cut to the limit, not refused.
TEST(EggRules, ColoursStayBetweenZeroAndTheRanksCap) {
  Ref<Egg> egg = EggOf(0, {0, 0, 0, 0, 0, 0});
  egg->AddParam(Egg::COLOR_RED, 150);
  EXPECT_EQ(egg->color_[Egg::COLOR_RED], 100);
  egg->AddParam(Egg::COLOR_RED, -30);
  EXPECT_EQ(egg->color_[Egg::COLOR_RED], 70);
  egg->AddParam(Egg::COLOR_RED, -1000);
  EXPECT_EQ(egg->color_[Egg::COLOR_RED], 0);
  egg->rank_ = 4;
  egg->AddParam(Egg::COLOR_BLACK, 2000);
  EXPECT_EQ(egg->color_[Egg::COLOR_BLACK], 500);
}

TEST(EggRules, PriceIsHalfTheColoursButNeverBelowAHundred) {
  struct Case {
    std::vector<int32_t> colors;
    int32_t price;
  };
  // The halving drops the remainder: a sum of 201 gives 100. A sum of 199 would give 99 and is
  // lifted to 100, while 450 gives 225.
  for (const Case& c : std::vector<Case>{{{199, 0, 0, 0, 0, 0}, 100},
                                         {{100, 100, 0, 0, 0, 0}, 100},
                                         {{101, 100, 0, 0, 0, 0}, 100},
                                         {{100, 100, 100, 100, 50, 0}, 225}}) {
    EXPECT_EQ(EggOf(4, c.colors)->GetPrice(), c.price);
  }
}

TEST(EggRules, HatchingTimeNeverDropsBelowAMinuteWhenFedNorBelowZeroWhenItRuns) {
  Ref<Egg> egg = EggOf(0, {0, 0, 0, 0, 0, 0});
  egg->hatchingTime_ = 300;
  // 300 − 1000 would be −700, and feeding stops at 60. ProgressTime below has the lower floor of
  // 0, as time running out is what completes the wait.
  egg->AddHatchingTime(-1000);
  EXPECT_EQ(egg->GetHatchingTime(), 60);
  egg->AddHatchingTime(0);
  EXPECT_EQ(egg->GetHatchingTime(), 60);
  egg->hatchingTime_ = 300;
  egg->ProgressTime(500);
  EXPECT_EQ(egg->GetHatchingTime(), 0);
}

// The stored rank_ runs from 0 to 4 and GetRank returns it plus one, so "rank five" is a stored 4.
TEST_F(EggTest, StarUpItemsRaiseTheRankTheGrowItemsAndTheColourCapUpToRankFive) {
  Ref<Egg> egg = EggOf(3, {0, 0, 0, 0, 0, 0});
  egg->AddRank();
  EXPECT_EQ(egg->rank_, 4);
  egg->AddRank();
  EXPECT_EQ(egg->rank_, 4);
  EXPECT_EQ(egg->GetRank(), 5);

  egg->rank_ = 2;
  egg->AddRank(GrowItem({1, 1, 1, 1, 1, 1}), 3);
  EXPECT_EQ(egg->rank_, 2) << "only a star-up item raises the rank";
  // Three items on a stored rank of 2 would make 5; the result is held at 4.
  egg->AddRank(StarUp(), 3);
  EXPECT_EQ(egg->rank_, 4);

  egg->rank_ = 2;
  egg->growItemCount_ = 3;
  // The limit is five plus the stored rank, here 7. One planned star-up item makes it 8, and five
  // of them still make 9 because the rank stops at 4.
  EXPECT_EQ(egg->GetGrowItemMaxCount(), 7);
  EXPECT_EQ(egg->GetGrowItemMaxCount(StarUp(), 1), 8);
  EXPECT_EQ(egg->GetGrowItemMaxCount(StarUp(), 5), 9) << "two ranks are left to gain";
  EXPECT_EQ(egg->GetGrowItemMaxCount(Items({GrowItem({0, 0, 0, 0, 0, 0}), StarUp()})), 8);
  // The need is the limit less the items already given: 7 − 3 = 4, and with two star-up items 9 −
  // 3 = 6.
  EXPECT_EQ(egg->GetHatchingNeedNum(), 4);
  EXPECT_EQ(egg->GetHatchingNeedNum(Items({StarUp(), StarUp()})), 6);

  EXPECT_EQ(EggOf(0, {0, 0, 0, 0, 0, 0})->GetMaxColor(nullptr), 100);
  // Planned items count without being used up on the egg: rank 2 plus two gives 4, and so a cap of
  // 500, while rank_ itself stays 2.
  EXPECT_EQ(egg->GetMaxColor(Items({StarUp(), StarUp()})), 500);
  EXPECT_EQ(EggOf(4, {0, 0, 0, 0, 0, 0})->GetMaxColor(Items({StarUp()})), 500);
}

TEST(EggRules, ThePictureIsWhiteForPaleEggsRainbowForRichOnesElseTheLargestColour) {
  struct Case {
    std::vector<int32_t> colors;
    int32_t img;
  };
  // Six colours at exactly 100 are still white, while a single 101 already shows its own colour.
  // In the tie at 300 the colour with the lower index, green, wins over red.
  for (const Case& c : std::vector<Case>{
           {{100, 100, 100, 100, 100, 100}, Egg::IMG_WHITE},
           {{450, 450, 450, 450, 450, 450}, Egg::IMG_RAINBOW},
           {{300, 300, 0, 0, 0, 120}, Egg::IMG_GREEN},
           {{0, 101, 0, 0, 0, 0}, Egg::IMG_RED},
           {{10, 20, 30, 40, 50, 460}, Egg::IMG_BLACK},
       }) {
    EXPECT_EQ(EggOf(4, c.colors)->GetImgIndex(), c.img);
  }
}

// A new egg receives between 50 and 80 percent of its rank's starting power, handed out in random
// steps. Forty eggs per rank are drawn from a fixed seed, so a failure can be repeated.
TEST(EggRules, ANewEggSpendsItsRanksPowerOnItsColoursAndWaitsByItsRank) {
  Lib::random().SetSeed(7);
  for (int32_t rank = 0; rank <= 4; rank++) {
    const int32_t pow = Egg::EGG_START_POW()[rank];
    // For rank 1 the cap is 200 and the waiting time checked below is 600; for rank 4 they are 500
    // and 1500.
    const int32_t cap = rank * 100 + 100;
    for (int32_t n = 0; n < 40; n++) {
      Ref<Egg> egg = Egg::CreateEgg(rank);
      int32_t sum = 0;
      bool capped = false;
      for (int32_t k = 0; k < Egg::COLOR_NUM; k++) {
        EXPECT_GE(egg->color_[k], 0);
        EXPECT_LE(egg->color_[k], cap);
        sum += egg->color_[k];
        capped = capped || egg->color_[k] == cap;
      }
      // The last step may overshoot by up to one step; only a colour at its cap swallows any.
      EXPECT_LE(sum, pow * 80 / 100 + rank * 10 + 10) << rank;
      // Points that fall on a colour already at its cap are lost, so the lower bound can be asked
      // just of eggs where no colour reached it.
      if (!capped) {
        EXPECT_GE(sum, pow * 50 / 100) << rank;
      }
      EXPECT_EQ(egg->rank_, rank);
      EXPECT_EQ(egg->hatchingTime_, rank * 300 + 300);
      EXPECT_EQ(egg->hatchingStart_, 1);
      // −1 stands for a monster not yet decided, since 0 is a valid table index.
      EXPECT_EQ(egg->decideMonsterIndex_, -1);
      EXPECT_EQ(egg->growItemCount_, 0);
    }
  }
  // An egg of a rank outside the table starts from a hundred points.
  Ref<Egg> odd = Egg::CreateEgg(7);
  int32_t sum = 0;
  for (int32_t k = 0; k < Egg::COLOR_NUM; k++) sum += odd->color_[k];
  EXPECT_GE(sum, 50);
  // 80 percent of a hundred, plus one overshooting step of 7 * 10 + 10 = 80.
  EXPECT_LE(sum, 80 + 80);
  EXPECT_EQ(odd->hatchingTime_, 2400);
}

// A red of 310 is past model 2's upper end of 300 but inside model 3's 250 to 400, and 250 fits
// both, as the lower end belongs to the range. The rank's cap is applied before matching, so 290
// on a rank-1 egg is compared as 200.
TEST_F(EggTest, TheMonstersAreThoseWhoseRangesAllHoldTheColoursAtTheCap) {
  EXPECT_EQ(BornIds(EggOf(4, {200, 0, 0, 0, 0, 0})), (std::vector<int32_t>{1}));
  EXPECT_EQ(BornIds(EggOf(4, {0, 310, 0, 0, 0, 0})), (std::vector<int32_t>{3}));
  EXPECT_EQ(BornIds(EggOf(4, {0, 250, 0, 0, 0, 0})), (std::vector<int32_t>{2, 3}));
  // Nothing fits: the first model of the table.
  EXPECT_EQ(BornIds(EggOf(4, {0, 0, 0, 0, 0, 0})), (std::vector<int32_t>{0}));
  // A rank-1 egg matches at 200 however red it is.
  EXPECT_EQ(BornIds(EggOf(1, {0, 290, 0, 0, 0, 0})), (std::vector<int32_t>{2}));
  // Planned grow items count in, and a star-up item raises the cap.
  EXPECT_EQ(BornIds(EggOf(1, {0, 150, 0, 0, 0, 0}), Items({GrowItem({0, 60, 0, 0, 0, 0})})),
            (std::vector<int32_t>{2}));
  // The item lifts the cap from 200 to 300, so the red of 250 counts in full and reaches model 3
  // too. Without it the egg would match at 200, which fits model 2 alone.
  EXPECT_EQ(BornIds(EggOf(1, {0, 250, 0, 0, 0, 0}), Items({StarUp()})),
            (std::vector<int32_t>{2, 3}));
}

// Models 2 and 3 both fit a red of 250, but 3 is marked as found, so every draw must give 2. Once
// 2 is marked as well, no new monster is left to prefer and both must turn up.
TEST_F(EggTest, TheDecisionPrefersMonstersNotYetInTheBook) {
  Lib::random().SetSeed(3);
  Ref<Egg> egg = EggOf(4, {0, 250, 0, 0, 0, 0});
  for (int32_t n = 0; n < 20; n++) {
    egg->DecideMonster();
    EXPECT_EQ(egg->decideMonsterIndex_, 2);
  }
  app_->enemyModelList_[2]->newFind_ = 1;
  // One counter per model of the table, indexed by the decided monster.
  std::vector<int32_t> seen(4);
  for (int32_t n = 0; n < 200; n++) {
    egg->DecideMonster();
    seen[egg->decideMonsterIndex_]++;
  }
  EXPECT_GT(seen[2], 0);
  EXPECT_GT(seen[3], 0);
  // The two counts must make up all 200 draws, which shows that no model outside the matching pair
  // was chosen.
  EXPECT_EQ(seen[2] + seen[3], 200);
}

TEST(EggRecord, RoundTripsEveryFieldInItsByteLayout) {
  // The values differ from field to field so that a swapped pair would show. 300 does not fit in
  // one byte, and −1 checks that the sign survives.
  Ref<Egg> egg = EggOf(2, {1, 2, 3, 4, 5, 300});
  egg->hatchingTime_ = 777;
  egg->hatchingStart_ = 0;
  egg->decideMonsterIndex_ = -1;
  egg->growItemCount_ = 4;
  auto bytes = New<java::io::ByteArrayOutputStream>();
  egg->Save(New<java::io::DataOutputStream>(bytes));
  const Array<int8_t> record = bytes->ToByteArray();
  // rank, the colour array (marker, count, six ints), time, start byte, decided index, count.
  ASSERT_EQ(record.Length(), 4 + 1 + 4 + 24 + 4 + 1 + 4 + 4);
  // DataOutputStream writes the high byte first, so the rank's 2 sits in the last of its four
  // bytes. For the same reason the colour count, stored in bytes 5 to 8, shows its 6 at index 8.
  EXPECT_EQ(record[3], 2);
  EXPECT_EQ(record[4], 0);
  EXPECT_EQ(record[8], 6);

  // Loads into an egg with none of these fields set beforehand, so the values compared below come
  // from the record.
  Ref<Egg> back = New<Egg>();
  back->Load(New<java::io::DataInputStream>(New<java::io::ByteArrayInputStream>(record)));
  EXPECT_EQ(back->rank_, 2);
  for (int32_t k = 0; k < Egg::COLOR_NUM; k++) EXPECT_EQ(back->color_[k], egg->color_[k]);
  EXPECT_EQ(back->hatchingTime_, 777);
  EXPECT_EQ(back->hatchingStart_, 0);
  EXPECT_EQ(back->decideMonsterIndex_, -1);
  EXPECT_EQ(back->growItemCount_, 4);
}

}  // namespace
