// The visiting merchant: how long it stays, its walk on an open grid, and its save record.

#include "game/model/actors/merchant.h"

#include <gtest/gtest.h>

#include <string>

#include "game/data/deck_chip_model.h"
#include "game/data/ship_in_chip_model.h"
#include "game/data/string_array_stream.h"
#include "game/ext/cache_array.h"
#include "game/ext/lib.h"
#include "game/model/battle/battle_group.h"
#include "game/model/player/player.h"
#include "game/model/world/map/deck_map.h"
#include "game/model/world/map/map_base.h"
#include "game/model/world/map/ship_in_chip.h"
#include "game/model/world/map/ship_in_map.h"
#include "game/model/world/ship.h"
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

// Boarders on the deck send a merchant on its visit home with one of its three frightened
// balloons, and every merchant on the deck hurries at twice its pace while they are there.
TEST_F(MerchantTest, BoardersOnTheDeckSendAVisitingMerchantHomeInAHurry) {
  using marrowtide::data::DeckChipModel;
  using marrowtide::game::Ship;
  const auto savedChips = app_->deckChipModel_;
  app_->deckChipModel_ = Array<Ref<DeckChipModel>>::Of({New<DeckChipModel>()});
  std::string text = "2\t2\n0\t0\t1\t0\n1\t1\n0";
  for (int32_t i = 0; i < 4; ++i) text += "\n0\t0\t0\t0\t1\t-1";
  Ref<Ship> ship = New<Ship>(Ship::TYPE_PLAYER);
  ship->deck_ = New<marrowtide::game::map::DeckMap>(
      New<marrowtide::ext::util::StringArrayStream>(String::FromUtf8(text), u"\n"), 0, 0);
  ship->deck_->parentShip_ = Weak<Ship>(ship);
  ship->deck_->UpdataMapInfo();
  auto onDeck = [&](int8_t modeReturn) {
    Ref<Merchant> m = New<Merchant>();
    m->map_ = ship->deck_;
    m->SetPosition(Array<int32_t>::Of({100, 100}), Merchant::DIR_DOWN);
    m->modeReturn_ = modeReturn;
    m->AddCommandMove(400, 100);
    return m;
  };

  Ref<Merchant> calm = onDeck(1);
  EXPECT_TRUE(calm->Update(0));
  EXPECT_EQ(calm->modeReturn_, 1);
  EXPECT_NEAR(calm->x_, 100 + Merchant::BASE_SPEED, 1e-3);

  app_->player_->battleGroup_[1]->AddElement(New<marrowtide::game::BattleGroup>());
  Ref<Merchant> visiting = onDeck(1);
  // No shop to go on to and no home block: it is removed at once.
  EXPECT_FALSE(visiting->Update(0));
  EXPECT_EQ(visiting->modeReturn_, 0);
  EXPECT_GE(visiting->fukidashiNo_, 55);
  EXPECT_LE(visiting->fukidashiNo_, 57);
  EXPECT_EQ(visiting->fukidashiTimeMax_, 20);

  Ref<Merchant> homeward = onDeck(0);
  EXPECT_TRUE(homeward->Update(0));
  EXPECT_EQ(homeward->fukidashiNo_, -1) << "a merchant on its way home is not frightened again";
  EXPECT_NEAR(homeward->x_, 100 + 2 * Merchant::BASE_SPEED, 1e-3);

  app_->player_->battleGroup_[1]->RemoveAllElements();
  app_->deckChipModel_ = savedChips;
}

// On a storey a merchant walks faster on the fast floors, and at half its pace inside a facility
// that has another facility beside it: the one to the right when it walks the cell's right part,
// else the one below.
TEST_F(MerchantTest, OnAStoreyTheFloorAndTheFacilitiesBesideSetThePace) {
  using marrowtide::data::ShipInChipModel;
  using marrowtide::game::map::ShipInChip;
  using marrowtide::game::map::ShipInMap;
  const auto saved = app_->shipInChipModel_;
  Array<Ref<ShipInChipModel>> models(60);
  for (int32_t id = 0; id < models.Length(); ++id) {
    models[id] = New<ShipInChipModel>();
    models[id]->id_ = id;
    models[id]->type_ = id == 1 ? ShipInChipModel::TYPE_STAIRWAY : ShipInChipModel::TYPE_FLOOR;
    models[id]->sizeW_ = models[id]->sizeH_ = 1;
  }
  constexpr int32_t FACILITY = 10;
  models[FACILITY]->type_ = ShipInChipModel::TYPE_FACILITY;
  app_->shipInChipModel_ = models;
  std::u16string text = u"4\t3";
  for (int32_t cell = 0; cell < 12; ++cell) text += u"\n0\t0";
  Ref<ShipInMap> storey = New<ShipInMap>(
      New<marrowtide::ext::util::StringArrayStream>(String::FromUtf16(text), u"\n"), 0);
  storey->UpdataMapInfo();
  Ref<Merchant> m = New<Merchant>();
  m->map_ = storey;
  Ptr<ShipInChip> under = storey->GetAryChip(1, 1);
  const auto centre = storey->GetCellCenter(1, 1);
  auto standAt = [&](int32_t x) {
    m->SetPosition(Array<int32_t>::Of({x, centre.y + Merchant::humanMoveOffset_}),
                   Merchant::DIR_DOWN);
    const auto cell = storey->GetCellLocation(m->x_, m->y_);
    EXPECT_TRUE(cell.x == 1 && cell.y == 1) << "at x " << x;
  };
  standAt(centre.x);
  struct Floor {
    int32_t model;
    float factor;
  };
  for (const Floor f : {Floor{0, 1.0f}, Floor{3, 1.25f}, Floor{58, 1.75f}}) {
    under->SetModelID(f.model);
    EXPECT_FLOAT_EQ(m->GetMoveSpeed(), f.factor * Merchant::BASE_SPEED) << f.model;
  }
  under->SetModelID(0);
  under->Build(storey, FACILITY, 1);
  const int32_t leftPart = under->GetDrawX() + 30;
  standAt(leftPart);
  EXPECT_FLOAT_EQ(m->GetMoveSpeed(), Merchant::BASE_SPEED) << "a lone facility";
  storey->GetAryChip(2, 1)->Build(storey, FACILITY, 1);
  EXPECT_FLOAT_EQ(m->GetMoveSpeed(), Merchant::BASE_SPEED) << "the right one, seen from the left";
  standAt(leftPart + 1);
  EXPECT_FLOAT_EQ(m->GetMoveSpeed(), 0.5f * Merchant::BASE_SPEED) << "the right one";
  storey->GetAryChip(2, 1)->Destruct();
  storey->GetAryChip(1, 2)->Build(storey, FACILITY, 1);
  EXPECT_FLOAT_EQ(m->GetMoveSpeed(), Merchant::BASE_SPEED) << "the one below, seen from the right";
  standAt(leftPart);
  EXPECT_FLOAT_EQ(m->GetMoveSpeed(), 0.5f * Merchant::BASE_SPEED) << "the one below";
  m->SetPosition(Array<int32_t>::Of({-900, -900}), Merchant::DIR_DOWN);
  EXPECT_FLOAT_EQ(m->GetMoveSpeed(), Merchant::BASE_SPEED) << "off the grid";
  app_->shipInChipModel_ = saved;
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
