// A world vehicle: its destinations and states, the commands of its voyage that need no world
// map, and its record.

#include "game/model/world/world_vehicle.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "game/data/deck_chip_model.h"
#include "game/data/string_array_stream.h"
#include "game/ext/cache_array.h"
#include "game/model/world/map/deck_map.h"
#include "game/model/world/map/ship_in_map.h"
#include "game/model/world/ship.h"
#include "game/state/app_data.h"
#include "library/core/java/io/data_input_stream.h"
#include "library/core/java/io/data_output_stream.h"
#include "library/core/java/io/input_stream.h"
#include "library/core/java/io/output_stream.h"

using marrowtide::data::DeckChipModel;
using marrowtide::ext::util::StringArrayStream;
using marrowtide::game::Ship;
using marrowtide::game::WorldVehicle;
using marrowtide::game::map::DeckMap;
using marrowtide::game::map::ShipInMap;
using marrowtide::main::AppData;

namespace {

std::vector<int8_t> Record(Ptr<WorldVehicle> vehicle) {
  Ref<java::io::ByteArrayOutputStream> bytes = New<java::io::ByteArrayOutputStream>();
  Ref<java::io::DataOutputStream> os = New<java::io::DataOutputStream>(bytes);
  vehicle->Save(os);
  os->Flush();
  const Array<int8_t> data = bytes->ToByteArray();
  return {data.Data(), data.Data() + data.Length()};
}

Ref<WorldVehicle> Read(const std::vector<int8_t>& record) {
  Array<int8_t> data(static_cast<int32_t>(record.size()));
  std::copy(record.begin(), record.end(), data.Data());
  return WorldVehicle::Load(
      New<java::io::DataInputStream>(New<java::io::ByteArrayInputStream>(data)));
}

class WorldVehicleTest : public ::testing::Test {
 protected:
  void SetUp() override {
    app_ = AppData::CreateForTools();
    savedChips_ = app_->deckChipModel_;
    app_->deckChipModel_ = Array<Ref<DeckChipModel>>::Of({New<DeckChipModel>()});
  }
  void TearDown() override {
    app_->deckChipModel_ = savedChips_;
    Collect();
  }
  static Ref<WorldVehicle> MakeVehicle() {
    std::string text = "2\t2\n0\t0\t1\t0\n1\t1\n0";
    for (int32_t i = 0; i < 4; ++i) text += "\n0\t0\t0\t0\t1\t-1";
    Ref<Ship> ship = New<Ship>(Ship::TYPE_PLAYER);
    ship->deck_ = New<DeckMap>(New<StringArrayStream>(String::FromUtf8(text), u"\n"), 0, 0);
    ship->deck_->parentShip_ = Weak<Ship>(ship);
    ship->deck_->UpdataMapInfo();
    ship->inMap_ = Array<Ref<ShipInMap>>(0);
    return New<WorldVehicle>(ship);
  }
  Ptr<AppData> app_;
  Array<Ref<DeckChipModel>> savedChips_;
};

TEST_F(WorldVehicleTest, ANewVehicleHasNoDestinationAndItsShipPointsBack) {
  Ref<WorldVehicle> vehicle = MakeVehicle();
  EXPECT_EQ(vehicle->GetShip()->parent_.Get(), vehicle);
  EXPECT_EQ(vehicle->arriveCityIndex_, -1);
  EXPECT_EQ(vehicle->arriveAx_, -1);
  EXPECT_EQ(vehicle->arriveNetBattle_, 1);
  vehicle->Control(0);
  EXPECT_EQ(vehicle->state_, WorldVehicle::SHIP_STATE_NONE);
}

TEST_F(WorldVehicleTest, ANetBattleAloneIsADestinationAndAQueuedCommandHoldsControl) {
  Ref<WorldVehicle> vehicle = MakeVehicle();
  vehicle->arriveNetBattle_ = 0;
  vehicle->AddCommandWait(3);
  vehicle->Control(0);
  EXPECT_EQ(vehicle->state_, WorldVehicle::SHIP_STATE_NONE);
  vehicle->ClearScript();
  vehicle->Control(0);
  EXPECT_EQ(vehicle->state_, WorldVehicle::SHIP_STATE_GO);
  vehicle->arriveAx_ = 4;
  vehicle->StateClear();
  EXPECT_EQ(vehicle->state_, WorldVehicle::SHIP_STATE_NONE);
  EXPECT_EQ(vehicle->arriveNetBattle_, 1);
  EXPECT_EQ(vehicle->arriveAx_, 4);  // the arrival cell stays
}

TEST_F(WorldVehicleTest, OnlySailingCommandsCountAsAutomaticSailing) {
  Ref<WorldVehicle> vehicle = MakeVehicle();
  struct Case {
    int32_t id;
    bool sailing;
  };
  const Case cases[] = {{WorldVehicle::SCR_MOVE, true},
                        {WorldVehicle::SCR_MOVE_STEP, true},
                        {WorldVehicle::SCR_MOVE_ROUTE, true},
                        {WorldVehicle::SCR_STATE_CHANGE_SAILING_WINDOW, true},
                        {WorldVehicle::SCR_PLAYER_WHARF_MOVE, true},
                        {WorldVehicle::SCR_PLAYER_SHIP_CLOSE_SLOPE, true},
                        {WorldVehicle::SCR_PLAYER_WHARF_REMOVE, true},
                        {WorldVehicle::SCR_PLAYER_SHIP_OPEN_SLOPE, false},
                        {WorldVehicle::SCR_WAIT, false}};
  vehicle->ChangeState(WorldVehicle::SHIP_STATE_GO);
  EXPECT_FALSE(vehicle->IsAutoSail());  // nothing queued
  for (const Case& c : cases) {
    vehicle->ClearScript();
    vehicle->AddCommand(Array<int32_t>::Of({c.id, 0, 0, 0, 0, 0}));
    EXPECT_EQ(vehicle->IsAutoSail(), c.sailing) << c.id;
  }
  vehicle->ChangeState(WorldVehicle::SHIP_STATE_VISIT_CITY);
  EXPECT_FALSE(vehicle->IsAutoSail());
}

TEST_F(WorldVehicleTest, ThePirateBattleLastsFromTheSetUpToTheDeparture) {
  Ref<WorldVehicle> vehicle = MakeVehicle();
  for (int32_t state = 0; state <= 8; ++state) {
    vehicle->ChangeState(state);
    EXPECT_EQ(vehicle->IsPirateBattle(), state >= 6) << state;
  }
  vehicle->ChangeState(WorldVehicle::SHIP_STATE_PIRATE_BATTLE_SETUP);
  vehicle->AddCommandPirateBattleStart();
  EXPECT_FALSE(vehicle->IsPirateBattle());
}

TEST_F(WorldVehicleTest, AStepMoveTurnsOnceAtTheCrossingOfTheAxes) {
  Ref<WorldVehicle> vehicle = MakeVehicle();
  vehicle->SetPosition(0, 0, WorldVehicle::DIR_UP);
  vehicle->AddCommandMoveStep(80, 0, 0, -1);
  vehicle->AddCommandWait(100);
  vehicle->Script(0);
  // The step became two legs along the grid, and the first of them started.
  ASSERT_EQ(vehicle->GetFirstScriptID(), WorldVehicle::SCR_MOVE);
  const Array<int32_t> corner = vehicle->GetFirstScript();
  const Array<int32_t> expected = app_->GetCrossPoint(0, 0, 80, 0, false);
  EXPECT_EQ(corner[1], expected[0]);
  EXPECT_EQ(corner[2], expected[1]);
  EXPECT_EQ(vehicle->script_->ElementAt(1)[1], 80);

  // Facing left, the other corner.
  Ref<WorldVehicle> other = MakeVehicle();
  other->SetPosition(0, 0, WorldVehicle::DIR_LEFT);
  other->AddCommandMoveStep(80, 0, 0, -1);
  other->AddCommandWait(100);
  other->Script(0);
  const Array<int32_t> side = app_->GetCrossPoint(0, 0, 80, 0, true);
  EXPECT_EQ(other->GetFirstScript()[1], side[0]);
  EXPECT_EQ(other->GetFirstScript()[2], side[1]);
}

TEST_F(WorldVehicleTest, AnAutoSaveGoesInFrontOfEverything) {
  Ref<WorldVehicle> vehicle = MakeVehicle();
  vehicle->AddCommandWait(1);
  vehicle->InsertCommandAutoSave();
  EXPECT_EQ(vehicle->GetFirstScriptID(), WorldVehicle::SCR_AUTO_SAVE);
  EXPECT_EQ(vehicle->script_->ElementAt(1)[0], WorldVehicle::SCR_WAIT);
}

TEST_F(WorldVehicleTest, TheRecordSurvivesALoadWithTheSameBytes) {
  Ref<WorldVehicle> vehicle = MakeVehicle();
  vehicle->SetPosition(310.5f, 122.25f, WorldVehicle::DIR_RIGHT);
  vehicle->arriveCityIndex_ = 3;
  vehicle->arriveAx_ = 7;
  vehicle->arriveAy_ = 9;
  vehicle->continueCount_ = 2;
  vehicle->ChangeState(WorldVehicle::SHIP_STATE_GO);
  vehicle->AddCommandStateChangeSailingWindow(1);
  vehicle->GetShip()->AddCommandWait(4);
  const std::vector<int8_t> first = Record(vehicle);
  Ref<WorldVehicle> loaded = Read(first);
  ASSERT_NE(loaded->GetShip(), nullptr);
  EXPECT_EQ(loaded->GetShip()->parent_.Get(), loaded);
  EXPECT_EQ(loaded->pirateBattle_, nullptr);
  EXPECT_EQ(loaded->arriveCityIndex_, 3);
  EXPECT_EQ(loaded->continueCount_, 2);
  EXPECT_EQ(Record(loaded), first);
}

}  // namespace
