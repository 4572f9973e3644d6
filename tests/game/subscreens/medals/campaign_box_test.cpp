// The hunting status keeps one mission a target species, in the species' order, and none whose
// first target is missing, also when only one mission runs.

#include <gtest/gtest.h>

#include <vector>

#include "game/data/campaign.h"
#include "game/data/enemy_model.h"
#include "game/state/app_data.h"
#include "game/subscreens/medals/campaign_box.h"
#include "library/core/java/util/vector.h"
#include "tests/support/fresh_game.h"

namespace marrowtide::form {
namespace {

using data::Campaign;

class CampaignBoxTest : public ::testing::Test {
 protected:
  void SetUp() override {
    Ptr<main::AppData> app = main::AppData::CreateForTools();
    // Three species whose order is 5, 3 and 3.
    app->enemyModelList_ = Array<Ref<data::EnemyModel>>(3);
    const int32_t order[] = {5, 3, 3};
    for (int32_t i = 0; i < 3; ++i) {
      app->enemyModelList_[i] = New<data::EnemyModel>();
      app->enemyModelList_[i]->sortID_ = order[i];
    }
  }
  static Ref<Campaign> Mission(int32_t target1, int32_t target2 = -1) {
    Ref<Campaign> c = New<Campaign>();
    c->target1_ = target1;
    c->target2_ = target2;
    return c;
  }
  static std::vector<Ptr<Campaign>> Rows(Ptr<java::util::Vector<Campaign>> list) {
    std::vector<Ptr<Campaign>> rows;
    for (int32_t i = 0; i < list->Size(); ++i) rows.push_back(list->ElementAt(i));
    return rows;
  }

  test_support::FreshGame fresh_;
};

TEST_F(CampaignBoxTest, OneRowASpeciesInTheSpeciesOrder) {
  Ref<Campaign> a = Mission(0), b = Mission(1), none = Mission(-1, 1), d = Mission(2);
  auto list = New<java::util::Vector<Campaign>>();
  for (const Ref<Campaign>& c : {a, b, none, d}) list->AddElement(c);
  // The exchange sort brings the last of the two order-3 missions to the front, and only the
  // first of each order is kept.
  EXPECT_EQ(Rows(SortActiveCampaign(list)), (std::vector<Ptr<Campaign>>{d, a}));
}

TEST_F(CampaignBoxTest, ALoneMissionWithoutAFirstTargetIsLeftOut) {
  for (const int32_t target : {-1, 3}) {
    auto list = New<java::util::Vector<Campaign>>();
    list->AddElement(Mission(target, 0));
    EXPECT_EQ(SortActiveCampaign(list)->Size(), 0) << target;
  }
  auto list = New<java::util::Vector<Campaign>>();
  Ref<Campaign> only = Mission(1);
  list->AddElement(only);
  EXPECT_EQ(Rows(SortActiveCampaign(list)), (std::vector<Ptr<Campaign>>{only}));
}

}  // namespace
}  // namespace marrowtide::form
