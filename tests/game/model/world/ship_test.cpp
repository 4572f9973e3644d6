// A ship: its shake, its small queue, its ladders, the outline of its deck and its record.

#include "game/model/world/ship.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "game/data/deck_chip_model.h"
#include "game/ext/cache_array.h"
#include "game/ext/lib.h"
#include "game/model/world/map/deck_chip.h"
#include "game/model/world/map/deck_map.h"
#include "game/state/app_data.h"
#include "library/core/java/io/data_input_stream.h"
#include "library/core/java/io/data_output_stream.h"
#include "library/core/java/io/input_stream.h"
#include "library/core/java/io/output_stream.h"
#include "tests/support/plain_deck.h"

using marrowtide::data::DeckChipModel;
using marrowtide::ext::util::Lib;
using marrowtide::game::Ship;
using marrowtide::game::map::DeckMap;
using marrowtide::game::map::GridPoint;
using marrowtide::main::AppData;

namespace {

// Saves the ship through a data stream into memory and hands the bytes back as a vector, so that
// two records compare by value with ==. The flush comes before ToByteArray, so that nothing still
// held in the stream is missing from the result.
std::vector<int8_t> Record(Ptr<Ship> ship) {
  Ref<java::io::ByteArrayOutputStream> bytes = New<java::io::ByteArrayOutputStream>();
  Ref<java::io::DataOutputStream> os = New<java::io::DataOutputStream>(bytes);
  ship->Save(os);
  os->Flush();
  const Array<int8_t> data = bytes->ToByteArray();
  return {data.Data(), data.Data() + data.Length()};
}

// Copies the record into a managed array and loads a new ship from it, sharing no state with the
// ship that was saved.
Ref<Ship> Read(const std::vector<int8_t>& record) {
  Array<int8_t> data(static_cast<int32_t>(record.size()));
  std::copy(record.begin(), record.end(), data.Data());
  return Ship::Load(New<java::io::DataInputStream>(New<java::io::ByteArrayInputStream>(data)),
                    nullptr);
}

// Runs each test with a chip model table of one default model. The table belongs to the app data,
// so it is saved before the swap and put back afterwards; a test that replaces it must keep that
// order.
class ShipTest : public ::testing::Test {
 protected:
  void SetUp() override {
    app_ = AppData::CreateForTools();
    savedChips_ = app_->deckChipModel_;
    app_->deckChipModel_ = Array<Ref<DeckChipModel>>::Of({New<DeckChipModel>()});
  }
  void TearDown() override {
    app_->deckChipModel_ = savedChips_;
    // Collects only after the table is restored, when the app data no longer refers to the test's
    // own model.
    Collect();
  }
  // An enemy ship at (x, y) on a plain deck of `w` by `h` cells, its left connect point at (0, 0)
  // and its right one at (1, 0).
  static Ref<Ship> MakeShip(int32_t w, int32_t h, float x = 0, float y = 0) {
    Ref<Ship> ship = test_support::PlainDeckShip(Ship::TYPE_ENEMY, w, h);
    ship->SetPosition(x, y, Ship::DIR_UP);
    return ship;
  }
  Ref<AppData> app_;
  Array<Ref<DeckChipModel>> savedChips_;
};

// The shake's power is kept in hundredths of a pixel and its amplitude is the whole pixels of
// that. SetShakeX(3) gives 300; one tick leaves 300 * 98 / 100 = 294, an amplitude of 2.
TEST_F(ShipTest, AShakeLosesTwoPercentATickAndItsAmplitudeOnePixelAtATime) {
  Ref<Ship> ship = MakeShip(2, 2, 100, 50);
  ship->SetShakeX(3);
  EXPECT_FLOAT_EQ(ship->GetX(), 100);  // at 0°
  ship->Update(0);
  EXPECT_EQ(ship->shakePowX_, 294);
  // The angle has gone from 0° to 18° in the tick, and the sine is scaled by 294 / 100 = 2, not by
  // 2.94.
  EXPECT_FLOAT_EQ(ship->GetX(), 100 + Lib::Sin(18) * 2);
  // A power of one decays to nothing and the shake stops.
  ship->shakePowX_ = 1;
  ship->Update(0);
  EXPECT_EQ(ship->shakePowX_, 0);
  EXPECT_FLOAT_EQ(ship->GetX(), 100);

  struct Case {
    int32_t pow, angle;
  };
  // The sign picks the starting angle: a positive power begins at 90°, zero or a negative one at
  // 270°. The power keeps its sign, so -2 is stored as -200.
  for (const Case c : {Case{0, 270}, Case{-2, 270}, Case{1, 90}, Case{4, 90}}) {
    ship->SetShakeY(c.pow);
    EXPECT_EQ(ship->shakeAngleY_, c.angle) << c.pow;
    EXPECT_EQ(ship->shakePowY_, c.pow * 100) << c.pow;
  }
}

TEST_F(ShipTest, AWaitHoldsTheQueueItsTicksAndAZeroWaitNone) {
  Ref<Ship> ship = MakeShip(2, 2);
  ship->AddCommandWait(0);
  ship->AddCommandLadder(Ship::DIR_RIGHT);
  // One tick is enough for both commands: the zero wait gives way at once and the ladder runs in
  // the same update.
  ship->Update(0);
  EXPECT_EQ(ship->ladderR_, 0);
  EXPECT_EQ(ship->GetFirstScriptID(), -1);

  ship->AddCommandWait(2);
  // The speed is in hundredths of a pixel a tick, so 1000 covers the whole 10 pixels in one step.
  ship->AddCommandMove(10, 0, 1000);
  ship->Update(0);
  ship->Update(0);
  EXPECT_EQ(ship->GetFirstScriptID(), Ship::SCR_WAIT);
  ship->Update(0);  // the third tick ends the wait and starts the move
  EXPECT_FLOAT_EQ(ship->x_, 10);
  // The ship is already at its goal, but the move leaves the queue only in the next tick, which
  // finds it there.
  EXPECT_EQ(ship->GetFirstScriptID(), Ship::SCR_MOVE);
  ship->Update(0);
  EXPECT_EQ(ship->GetFirstScriptID(), -1);
}

TEST_F(ShipTest, TheLeftLadderOpensTheGangwayAndOtherSidesLowerNothing) {
  Ref<Ship> ship = MakeShip(2, 2);
  // A ladder flag is 1 while the ladder is up and 0 once it is lowered. Side 0 changes neither
  // flag and does not hold up the queue.
  ship->AddCommandLadder(0);
  ship->Update(0);
  EXPECT_EQ(ship->ladderL_, 1);
  EXPECT_EQ(ship->ladderR_, 1);
  ship->AddCommandLadder(Ship::DIR_LEFT);
  ship->Update(0);
  EXPECT_EQ(ship->ladderL_, 0);
  EXPECT_EQ(ship->ladderR_, 1);
  // The gangway shows on the left connect point's cell, (0, 0); the right one's cell, (1, 0),
  // stays as it was.
  EXPECT_EQ(ship->deck_->GetAryChip(0, 0)->showSlope_, 1);
  EXPECT_EQ(ship->deck_->GetAryChip(1, 0)->showSlope_, 0);
}

TEST_F(ShipTest, AShipWithoutStoreysHasOnlyItsDeck) {
  Ref<Ship> ship = MakeShip(2, 2);
  EXPECT_EQ(ship->IndexOf(ship->deck_), 0);
  EXPECT_EQ(ship->IndexOf(nullptr), -1);
  // Decks are matched by identity: another ship's deck of the same size is not found.
  EXPECT_EQ(ship->IndexOf(MakeShip(2, 2)->deck_), -1);
  EXPECT_EQ(ship->GetMap(0), ship->deck_);
  EXPECT_EQ(ship->GetMap(1), nullptr);
  EXPECT_EQ(ship->GetMap(-1), nullptr);
}

TEST_F(ShipTest, TheConnectPointIsItsCellsCentreBesideTheShip) {
  Ref<Ship> ship = MakeShip(3, 2, 40.7f, -20.2f);
  const GridPoint centre = ship->deck_->GetCellCenter(1, 0);
  const Array<int32_t> point = ship->GetConnectPoint(DeckMap::CONNECT_RIGHT);
  // The ship's position is cut toward zero before it is added: 40.7 gives 40 and -20.2 gives -20,
  // where rounding down would give -21.
  EXPECT_EQ(point[0], centre.x + 40);
  EXPECT_EQ(point[1], centre.y - 20);
}

TEST_F(ShipTest, TheDeckOutlineHoldsItsEdgesAndTheMarginWidensIt) {
  Ref<Ship> ship = MakeShip(3, 2, 500, 300);
  Ptr<DeckMap> deck = ship->deck_;
  // Gives a cell's drawing position in world coordinates, the ship standing at (500, 300). The
  // corners below are offsets from it within a cell 60 wide and 30 high.
  auto anchor = [&](int32_t c, int32_t r) {
    return GridPoint{deck->GetAryChip(c, r)->GetDrawX() + 500,
                     deck->GetAryChip(c, r)->GetDrawY() + 300};
  };
  const GridPoint top = anchor(0, 0);
  const GridPoint left = anchor(0, 1);
  const GridPoint right = anchor(2, 0);
  // The corners themselves lie on the outline.
  EXPECT_TRUE(ship->HitCheckRough(top.x + 30, top.y));
  EXPECT_TRUE(ship->HitCheckRough(left.x, left.y + 15));
  EXPECT_TRUE(ship->HitCheckRough(right.x + 60, right.y + 15));
  EXPECT_EQ(ship->HitCheckRough(top.x + 30, top.y), ship->HitCheckRough(top.x + 30, top.y, false));
  // Just outside the top and the left end: only the margin takes them in.
  EXPECT_FALSE(ship->HitCheckRough(top.x + 30, top.y - 20));
  EXPECT_TRUE(ship->HitCheckRough(top.x + 30, top.y - 20, true));
  EXPECT_FALSE(ship->HitCheckRough(left.x - 40, left.y + 15));
  EXPECT_TRUE(ship->HitCheckRough(left.x - 40, left.y + 15, true));
  // The margin is limited: a point far from the deck stays outside even with it.
  EXPECT_FALSE(ship->HitCheckRough(0, 0, true));
}

// The fields get values unlike a new ship's, so one that is written but not read back would change
// the second record.
TEST_F(ShipTest, TheRecordSurvivesALoadWithTheSameBytes) {
  Ref<Ship> ship = MakeShip(3, 2, 12.5f, 7.25f);
  ship->SetShakeX(2);
  ship->SetShakeY(-1);
  ship->ladderL_ = 0;
  ship->surfaceFrame_ = 4321;
  ship->cannonID_ = 3;
  ship->AddCommandWait(5);
  ship->AddCommandMove(1, 2, 70);
  const std::vector<int8_t> first = Record(ship);
  Ref<Ship> loaded = Read(first);
  EXPECT_EQ(loaded->deck_->GetParentShip(), loaded);
  EXPECT_EQ(loaded->GetFirstScriptID(), Ship::SCR_WAIT);
  EXPECT_EQ(loaded->script_->Size(), 2);
  // The surface frame is the counter's whole hundreds: 4321 / 100 = 43.
  EXPECT_EQ(loaded->GetSurfaceFrame(), 43);
  EXPECT_EQ(Record(loaded), first);
}

}  // namespace
