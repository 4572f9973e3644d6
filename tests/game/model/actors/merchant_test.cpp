// The visiting merchant: how long it stays, its walk on an open grid, and its save record.

#include "game/model/actors/merchant.h"

#include <gtest/gtest.h>

#include "game/ext/cache_array.h"
#include "game/ext/lib.h"
#include "game/model/player/player.h"
#include "game/model/world/map/map_base.h"
#include "game/state/app_data.h"
#include "library/core/exception.h"
#include "library/core/java/io/data_input_stream.h"
#include "library/core/java/io/data_output_stream.h"
#include "library/core/java/io/input_stream.h"
#include "library/core/java/io/output_stream.h"
#include "library/core/java/util/j_random.h"
#include "library/core/java/util/vector.h"
#include "library/core/object.h"
#include "library/io/property.h"
#include "tests/support/blank_play.h"
#include "tests/support/open_grid.h"

using marrowtide::ext::util::Lib;
using marrowtide::game::Merchant;
using marrowtide::game::Player;
using marrowtide::game::map::ChipBase;
using marrowtide::game::map::MapBase;
using marrowtide::main::AppData;
using open_grid::Field;

namespace {

class MerchantTest : public ::testing::Test {
 protected:
  void SetUp() override {
    app_ = play_.App();
    field_ = New<Field>(8, 8);
    field_->UpdataMapInfo();
    Lib::random().SetSeed(3);
  }

  Ref<Merchant> OnField(int32_t ax, int32_t ay) {
    Ref<Merchant> m = New<Merchant>();
    m->map_ = field_;
    const auto centre = field_->GetCellCenter(ax, ay);
    m->SetPosition(Array<int32_t>::Of({centre.x, centre.y}), Merchant::DIR_DOWN);
    return m;
  }

  test_support::BlankPlay play_;
  Ref<AppData> app_;
  Ref<Field> field_;
};

TEST_F(MerchantTest, AMerchantLeavesWithAnEmptyQueueOrByItsRemoveCommand) {
  Ref<Merchant> idle = OnField(1, 1);
  EXPECT_FALSE(idle->Update(0));

  Ref<Merchant> leaving = OnField(1, 1);
  leaving->AddCommandWait(3);
  leaving->AddCommandRemove();
  int32_t ticks = 0;
  while (leaving->Update(0)) ASSERT_LT(++ticks, 10);
  // The wait of 3 holds two ticks; the third ends it and meets the remove.
  EXPECT_EQ(ticks, 2);
}

TEST_F(MerchantTest, AWalkAlongARouteArrivesAtItsCell) {
  Ref<Merchant> m = OnField(1, 1);
  const auto goal = field_->GetCellCenter(5, 4);
  m->AddCommandMoveRoute(goal.x, goal.y);
  m->AddCommandRemove();
  int32_t ticks = 0;
  while (m->Update(0)) ASSERT_LT(++ticks, 1000);
  const auto cell = field_->GetCellLocation(m->x_, m->y_);
  EXPECT_EQ(cell.x, 5);
  EXPECT_EQ(cell.y, 4);
  // Off the port, the deck and the storeys a merchant walks at its base pace.
  EXPECT_FLOAT_EQ(m->GetMoveSpeed(), Merchant::BASE_SPEED);
}

TEST_F(MerchantTest, TheRecordComesBackAsItWasWrittenAndRefusesAnImpossibleLog) {
  Ref<Merchant> m = OnField(2, 3);
  m->areaID_ = 4;
  m->modelID_ = 2;
  m->hideCount_ = 7;
  m->visitModelID_ = 31;
  m->visitChipAx_ = 5;
  m->visitChipAy_ = 6;
  m->visitLevel_ = 1;
  m->visitQueueIndex_ = 2;
  m->visitQueueDir_ = 3;
  m->modeReturn_ = 0;
  m->visitLog_->AddElement(Array<int32_t>::Of({1, 5, 6}));
  m->visitLog_->AddElement(Array<int32_t>::Of({0, 2, 2}));
  Ref<java::io::ByteArrayOutputStream> bytes = New<java::io::ByteArrayOutputStream>();
  m->Save(New<java::io::DataOutputStream>(bytes));
  const Array<int8_t> record = bytes->ToByteArray();

  Ref<Merchant> back = New<Merchant>();
  back->Load(New<java::io::DataInputStream>(New<java::io::ByteArrayInputStream>(record)));
  EXPECT_EQ(back->areaID_, 4);
  EXPECT_EQ(back->modelID_, 2);
  EXPECT_EQ(back->hideCount_, 7);
  EXPECT_EQ(back->visitModelID_, 31);
  EXPECT_EQ(back->visitChipAx_, 5);
  EXPECT_EQ(back->visitChipAy_, 6);
  EXPECT_EQ(back->visitLevel_, 1);
  EXPECT_EQ(back->visitQueueIndex_, 2);
  EXPECT_EQ(back->visitQueueDir_, 3);
  EXPECT_EQ(back->modeReturn_, 0);
  ASSERT_EQ(back->visitLog_->Size(), 2);
  EXPECT_EQ(back->visitLog_->ElementAt(1)[1], 2);
  EXPECT_FLOAT_EQ(back->x_, m->x_);
  EXPECT_FLOAT_EQ(back->y_, m->y_);

  // A log count that the bytes left cannot hold is a damaged record, not a huge allocation.
  Array<int8_t> damaged = record.Clone();
  const int32_t at = damaged.Length() - 2 * 3 * 4 - 4;
  damaged[at] = 0x7F;
  Ref<Merchant> broken = New<Merchant>();
  EXPECT_THROW(
      broken->Load(New<java::io::DataInputStream>(New<java::io::ByteArrayInputStream>(damaged))),
      IOException);
}

// A shop that is not there, or no shop to go on to, sends the merchant home: its queue ends in
// its remove command and it leaves the list.
TEST_F(MerchantTest, AVisitThatCannotStartOrGoOnEndsTheMerchantsStay) {
  Ref<Merchant> lost = OnField(1, 1);
  lost->AddCommandVisitQueue(0, 3, 3);
  lost->AddCommandWait(50);
  EXPECT_TRUE(lost->Update(0));
  EXPECT_EQ(lost->visitModelID_, -1);
  ASSERT_EQ(lost->script_->Size(), 1);
  EXPECT_EQ(lost->GetFirstScriptID(), Merchant::SCR_REMOVE);
  EXPECT_FALSE(lost->Update(0));

  Ref<Merchant> done = OnField(1, 1);
  done->visitLog_->AddElement(Array<int32_t>::Of({0, 3, 3}));
  done->AddCommandWait(50);
  EXPECT_EQ(done->ChoiceShopChip(), nullptr);
  done->ReturnVisitQueue();
  EXPECT_EQ(done->modeReturn_, 0);
  EXPECT_EQ(done->GetFirstScriptID(), Merchant::SCR_REMOVE);
  EXPECT_FALSE(done->Update(0));
}

// A merchant that leaves mid-visit and is dropped leaves nothing behind.
TEST_F(MerchantTest, AMerchantDroppedMidVisitLeavesNoObjects) {
  auto rounds = [&] {
    for (int i = 0; i < 20; ++i) {
      Ref<Merchant> m = OnField(1, 1);
      const auto goal = field_->GetCellCenter(4, 4);
      m->AddCommandMoveRoute(goal.x, goal.y);
      m->AddCommandVisitQueueWait();
      for (int tick = 0; tick < 5; ++tick) m->Update(0);
      m->Dispose();
    }
  };
  // The first rounds warm the route search's caches; what stays after that stays once.
  rounds();
  Collect();
  const int64_t before = LiveObjects();
  rounds();
  Collect();
  EXPECT_EQ(LiveObjects(), before);
}

}  // namespace
