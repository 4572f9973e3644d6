// The field shared by exploration and net battles: its queue, the battle-command gauge and
// costs, the item chosen in battle, the spacing of its lines and the small items its fallen drop.

#include <gtest/gtest.h>

#include <vector>

#include "game/data/cheer.h"
#include "game/data/drop_item.h"
#include "game/ext/cache_array.h"
#include "game/model/battle/field_base.h"
#include "game/model/battle/search_fighter.h"
#include "game/model/player/player.h"
#include "game/state/app_data.h"
#include "library/core/java/util/vector.h"
#include "tests/support/fresh_game.h"

using marrowtide::data::Cheer;
using marrowtide::data::DropItem;
using marrowtide::game::FieldBase;
using marrowtide::main::AppData;

namespace {

// The least field: no flow of its own.
class Field : public FieldBase {
 public:
  bool IsBattleState() override { return true; }
  bool IsTripleLine() override { return false; }
  void AddCommandBattleCommand(int32_t) override {}
  void AddCommandCheerReserveClear() override {}
  void AddCommandBattleItem(int32_t itemID) override { items_.push_back(itemID); }
  std::vector<int32_t> items_;
};

constexpr int32_t GAUGE_UP = 2;

}  // namespace

TEST(FieldBaseTest, CommandsQueuedByARunningCommandFollowItInOrder) {
  Ref<Field> field = New<Field>();
  field->AddCommand(Array<int32_t>::Of({1}));
  field->AddCommand(Array<int32_t>::Of({4}));
  field->insertScriptIndex_ = 1;
  field->AddCommand(Array<int32_t>::Of({2}));
  field->AddCommand(Array<int32_t>::Of({3}));
  ASSERT_EQ(field->script_->Size(), 4);
  for (int32_t i = 0; i < 4; ++i) EXPECT_EQ(field->script_->ElementAt(i)[0], i + 1);
}

TEST(FieldBaseTest, GaugeFillsToNinePointsAndStandsStillThere) {
  test_support::FreshGame fresh;
  AppData::CreateForTools();
  Ref<Field> field = New<Field>();
  field->battleCommandEffect_ = Array<int32_t>(0);
  // While the line-closing command runs, only the gauge moves.
  field->AddCommand(Array<int32_t>::Of({GAUGE_UP}));
  field->commandPoint_ = 8;
  field->commandGauge_ = FieldBase::COMMAND_GAUGE_MAX - field->GetGaugeAdd();
  field->BattleCommandUpdate(GAUGE_UP);
  EXPECT_EQ(field->commandPoint_, 9);
  EXPECT_EQ(field->commandGauge_, 0);
  field->BattleCommandUpdate(GAUGE_UP);
  EXPECT_EQ(field->commandGauge_, 0) << "nine points hold the gauge";
  // Spending a point lets it fill again from where it stood.
  field->commandPoint_ = 8;
  field->BattleCommandUpdate(GAUGE_UP);
  EXPECT_EQ(field->commandGauge_, field->GetGaugeAdd());
  // Another command at the head stops the gauge.
  field->script_->SetElementAt(Array<int32_t>::Of({GAUGE_UP + 1}), 0);
  field->BattleCommandUpdate(GAUGE_UP);
  EXPECT_EQ(field->commandGauge_, field->GetGaugeAdd());
}

TEST(FieldBaseTest, CheerUpCostsMoreWithEachUseUpToTen) {
  test_support::FreshGame fresh;
  AppData::CreateForTools();
  Ref<Field> field = New<Field>();
  Ref<Cheer> cheerUp = New<Cheer>();
  cheerUp->type_ = Cheer::TYPE_CHEER_UP;
  Ref<Cheer> attack = New<Cheer>();
  attack->type_ = Cheer::TYPE_ATTACK_UP;
  const int32_t base = cheerUp->GetCost();
  field->cheerUpNum_ = 2;
  EXPECT_EQ(field->GetCommandPoint(cheerUp), std::min(base + 2, 10));
  EXPECT_EQ(field->GetCommandPoint(attack), std::min(attack->GetCost(), 10));
  field->cheerUpNum_ = 8;
  EXPECT_LE(field->GetCommandPoint(cheerUp), 10);
  field->cheerUpNum_ = 30;
  EXPECT_EQ(field->GetCommandPoint(cheerUp), 10);

  for (int32_t type = 0; type <= Cheer::TYPE_MONEY; ++type) {
    const bool weakens = type == Cheer::TYPE_HIT_DOWN || type == Cheer::TYPE_ATTACK_DOWN ||
                         type == Cheer::TYPE_DEFENCE_DOWN;
    EXPECT_EQ(field->CheckCommandEffectType(type), !weakens) << type;
  }
}

// The item chosen from the battle's list is paid for with the item command's points; a player
// without the item command uses nothing.
TEST(FieldBaseTest, AChosenItemCostsTheItemCommandsPointsAndIsQueued) {
  test_support::FreshGame fresh;
  Ptr<AppData> app = AppData::CreateForTools();
  app->InitSystemSaveData();
  app->player_ = New<marrowtide::game::Player>();
  Ref<Cheer> attack = New<Cheer>();
  attack->type_ = Cheer::TYPE_ATTACK_UP;
  Ref<Cheer> item = New<Cheer>();
  item->type_ = Cheer::TYPE_USE_ITEM;
  app->player_->cheerCommand_ = New<java::util::Vector<Cheer>>();
  app->player_->cheerCommand_->AddElement(attack);
  Ref<Field> field = New<Field>();
  field->commandPoint_ = 9;
  field->UseChosenItem(7);
  EXPECT_TRUE(field->items_.empty()) << "no item command, no item";
  EXPECT_EQ(field->commandPoint_, 9);
  app->player_->cheerCommand_->AddElement(item);
  field->UseChosenItem(7);
  EXPECT_EQ(field->items_, std::vector<int32_t>{7});
  EXPECT_EQ(field->commandPoint_, 9 - std::min(item->GetCost(), 10));
}

TEST(FieldBaseTest, SevenFightersStandCloserThanSix) {
  EXPECT_EQ(FieldBase::GetLineSpace(6), 36);
  EXPECT_EQ(FieldBase::GetLineSpace(7), 26);
}

// A line-up places the fighters it names in its order and the rest behind them in theirs; a place
// outside the force, or one named again, moves no one.
TEST(FieldBaseTest, ALineUpPlacesItsFightersFirstAndTheRestInTheirOrder) {
  Ref<FieldBase::FighterList> force = New<FieldBase::FighterList>();
  for (int32_t i = 0; i < 5; ++i) {
    Ref<marrowtide::game::SearchFighter> f = New<marrowtide::game::SearchFighter>();
    f->sortID_ = 9;
    force->AddElement(f);
  }
  struct Case {
    Array<int32_t> order;
    std::vector<int32_t> places;  // the new force, by each fighter's place in the old one
    int32_t named;                // how many of them the order placed
  };
  const Case cases[] = {
      {Array<int32_t>(), {0, 1, 2, 3, 4}, 0},
      {Array<int32_t>::Of({3, 1}), {3, 1, 0, 2, 4}, 2},
      {Array<int32_t>::Of({4, -1, 5, 4, 2}), {4, 2, 0, 1, 3}, 2},
  };
  for (const Case& c : cases) {
    Ref<FieldBase::FighterList> ordered = FieldBase::InLineUpOrder(force, c.order);
    ASSERT_EQ(ordered->Size(), 5);
    for (int32_t i = 0; i < 5; ++i) {
      const int32_t place = c.places[static_cast<size_t>(i)];
      Ptr<marrowtide::game::SearchFighter> f = ordered->ElementAt(i);
      EXPECT_EQ(f.Get(), force->ElementAt(place).Get()) << i;
      // The named keep their place as their sort id; the others sort as 0.
      EXPECT_EQ(f->sortID_, f->delete_ ? place : 0) << i;
      EXPECT_EQ(f->delete_, i < c.named) << i;
    }
  }
}

TEST(FieldBaseTest, ASmallItemDropsFromTheFirstRowThatComesUp) {
  test_support::FreshGame fresh;
  Ptr<AppData> app = AppData::CreateForTools();
  Ref<DropItem> never = New<DropItem>();
  never->script_ = Array<Array<int32_t>>::Of({Array<int32_t>::Of({0}), Array<int32_t>::Of({0})});
  Ref<DropItem> second = New<DropItem>();
  second->script_ = Array<Array<int32_t>>::Of({Array<int32_t>::Of({0}), Array<int32_t>::Of({101})});
  app->dropItemList_ = Array<Ref<DropItem>>::Of({never, second});

  Ref<Field> field = New<Field>();
  field->AddMiniItem(0, 5, 6);
  field->AddMiniItem(7, 5, 6);
  EXPECT_EQ(field->dropItem_->Size(), 0) << "no row came up, or no such table";
  field->AddMiniItem(1, 5, 6);
  ASSERT_EQ(field->dropItem_->Size(), 1);
  const Array<int32_t>& info = field->dropItem_->ElementAt(0)->info_;
  EXPECT_EQ(info[0], FieldBase::ITEM_TYPE_DROP);
  EXPECT_EQ(info[1], 1);
  EXPECT_EQ(info[2], 1);
  EXPECT_EQ(info[3], 5);
  EXPECT_EQ(info[4], 6);

  field->AddAnalyzeItem(12, 3, 0, 0);
  field->AddDropCrew(nullptr, 1, 2);
  EXPECT_EQ(field->dropItem_->ElementAt(1)->info_[0], FieldBase::ITEM_TYPE_ANALYZE);
  EXPECT_EQ(field->dropItem_->ElementAt(2)->info_[0], FieldBase::ITEM_TYPE_CAPTURE);
  EXPECT_EQ(field->dropItem_->ElementAt(2)->info_[1], -1);
}

TEST(FieldBaseTest, ASmokeWithoutItsEnemyEndsAndDustLastsOnePlay) {
  test_support::FreshGame fresh;
  AppData::CreateForTools();
  Ref<Field> field = New<Field>();
  field->force_ = Array<Ref<FieldBase::FighterList>>::Of(
      {New<FieldBase::FighterList>(), New<FieldBase::FighterList>()});
  field->AddEffectUpperSmoke(0, 3);
  field->AddEffectRunSmoke(10, 20);
  ASSERT_EQ(field->effect_->Size(), 2);
  EXPECT_EQ(field->effect_->ElementAt(0)[0], FieldBase::EFFECT_UPPER_SMOKE);
  EXPECT_EQ(field->effect_->ElementAt(0)[3], 3);
  EXPECT_EQ(field->effect_->ElementAt(1)[1], 10);
  // No enemy 0 on the field, and no dust sheet loaded: both are done.
  field->UpdateEffect();
  EXPECT_EQ(field->effect_->Size(), 0);
}
