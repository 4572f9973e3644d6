// The field shared by exploration and net battles: its queue, the battle-command gauge and
// costs, the spacing of its lines and the small items its fallen drop.

#include <gtest/gtest.h>

#include "game/data/cheer.h"
#include "game/data/drop_item.h"
#include "game/ext/cache_array.h"
#include "game/model/battle/field_base.h"
#include "game/model/battle/search_fighter.h"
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

TEST(FieldBaseTest, SevenFightersStandCloserThanSix) {
  EXPECT_EQ(FieldBase::GetLineSpace(6), 36);
  EXPECT_EQ(FieldBase::GetLineSpace(7), 26);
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
