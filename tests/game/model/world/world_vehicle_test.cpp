// A world vehicle: its destinations and states, the commands of its voyage that need no world
// map, and its record.

#include "game/model/world/world_vehicle.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <string>
#include <vector>

#include "game/data/city.h"
#include "game/data/deck_chip_model.h"
#include "game/data/fix_event.h"
#include "game/data/land.h"
#include "game/data/land_area.h"
#include "game/data/land_chip_model.h"
#include "game/data/string_array_stream.h"
#include "game/data/wharf_area.h"
#include "game/ext/cache_array.h"
#include "game/form/sub_form.h"
#include "game/model/actors/human.h"
#include "game/model/actors/monster.h"
#include "game/model/battle/battle_group.h"
#include "game/model/battle/net_battle_manager.h"
#include "game/model/player/delay_event.h"
#include "game/model/player/player.h"
#include "game/model/player/player/hooks.h"
#include "game/model/world/map/deck_map.h"
#include "game/model/world/map/land_chip.h"
#include "game/model/world/map/land_map.h"
#include "game/model/world/ship.h"
#include "game/model/world/world_vehicle/hooks.h"
#include "game/state/app_data.h"
#include "library/core/java/io/data_input_stream.h"
#include "library/core/java/io/data_output_stream.h"
#include "library/core/java/io/input_stream.h"
#include "library/core/java/io/output_stream.h"
#include "library/core/java/util/vector.h"
#include "library/io/property.h"
#include "tests/support/plain_deck.h"

using marrowtide::data::City;
using marrowtide::data::DeckChipModel;
using marrowtide::data::Land;
using marrowtide::data::LandArea;
using marrowtide::data::LandChipModel;
using marrowtide::ext::util::StringArrayStream;
using marrowtide::game::Player;
using marrowtide::game::Ship;
using marrowtide::game::WorldVehicle;
using marrowtide::game::map::DeckMap;
using marrowtide::game::map::GridPoint;
using marrowtide::game::map::LandChip;
using marrowtide::game::map::LandMap;
using marrowtide::main::AppData;

namespace {

// Saves a vehicle and hands back its bytes as a plain vector, so that two records can be compared
// whole with EXPECT_EQ. Read below is its counterpart.
std::vector<int8_t> Record(Ptr<WorldVehicle> vehicle) {
  Ref<java::io::ByteArrayOutputStream> bytes = New<java::io::ByteArrayOutputStream>();
  Ref<java::io::DataOutputStream> os = New<java::io::DataOutputStream>(bytes);
  vehicle->Save(os);
  // The bytes are taken from the inner stream, not from this one, so whatever the data stream may
  // still hold has to be pushed down first.
  os->Flush();
  const Array<int8_t> data = bytes->ToByteArray();
  // Two pointers cannot be int8_t elements, so these braces pick the vector's range constructor,
  // which copies the bytes out before the local array goes.
  return {data.Data(), data.Data() + data.Length()};
}

// Builds a new vehicle from the bytes of Record. The copy into an Array is needed because that is
// what the input stream reads from.
Ref<WorldVehicle> Read(const std::vector<int8_t>& record) {
  Array<int8_t> data(static_cast<int32_t>(record.size()));
  std::copy(record.begin(), record.end(), data.Data());
  return WorldVehicle::Load(
      New<java::io::DataInputStream>(New<java::io::ByteArrayInputStream>(data)));
}

// Base fixture: it keeps the deck chip models of the app data aside and puts one default model in
// their place while a test runs. Fixtures built on it extend SetUp after this one and TearDown
// before it.
class WorldVehicleTest : public ::testing::Test {
 protected:
  void SetUp() override {
    app_ = AppData::CreateForTools();
    // Kept before the next line overwrites it; TearDown has no other source for the old list.
    savedChips_ = app_->deckChipModel_;
    app_->deckChipModel_ = Array<Ref<DeckChipModel>>::Of({New<DeckChipModel>()});
  }
  void TearDown() override {
    app_->deckChipModel_ = savedChips_;
    // Runs after the restore, when the app data no longer refers to the test's models. Derived
    // fixtures therefore undo their own changes first and call this TearDown last.
    Collect();
  }
  // Every vehicle of these tests carries a ship of the player's type, even one that plays the
  // pirate. Which ship is the player's own is told by the player's currentShip_, not by this type.
  static Ref<WorldVehicle> MakeVehicle() {
    return New<WorldVehicle>(test_support::PlainDeckShip(Ship::TYPE_PLAYER, 2, 2));
  }
  Ref<AppData> app_;
  Array<Ref<DeckChipModel>> savedChips_;
};

// A city and an arrival cell use -1 for none, and Control leaves a vehicle without a destination
// in its idle state.
TEST_F(WorldVehicleTest, ANewVehicleHasNoDestinationAndItsShipPointsBack) {
  Ref<WorldVehicle> vehicle = MakeVehicle();
  EXPECT_EQ(vehicle->GetShip()->parent_.Get(), vehicle);
  EXPECT_EQ(vehicle->arriveCityIndex_, -1);
  EXPECT_EQ(vehicle->arriveAx_, -1);
  // The sense is reversed here: 1 means no net battle, and 0 makes it the destination.
  EXPECT_EQ(vehicle->arriveNetBattle_, 1);
  vehicle->Control(0);
  EXPECT_EQ(vehicle->state_, WorldVehicle::SHIP_STATE_NONE);
}

TEST_F(WorldVehicleTest, ANetBattleAloneIsADestinationAndAQueuedCommandHoldsControl) {
  Ref<WorldVehicle> vehicle = MakeVehicle();
  vehicle->arriveNetBattle_ = 0;
  // Update is never called in this test, so the wait stays queued. Control then starts no voyage,
  // although a destination is set.
  vehicle->AddCommandWait(3);
  vehicle->Control(0);
  EXPECT_EQ(vehicle->state_, WorldVehicle::SHIP_STATE_NONE);
  vehicle->ClearScript();
  // The same call as before, now with an empty queue, moves the state on; so it was the queued
  // command that held it back.
  vehicle->Control(0);
  EXPECT_EQ(vehicle->state_, WorldVehicle::SHIP_STATE_GO);
  // Gives StateClear a cell to leave alone. The net battle goes back to 1, its value for none,
  // while the 4 survives.
  vehicle->arriveAx_ = 4;
  vehicle->StateClear();
  EXPECT_EQ(vehicle->state_, WorldVehicle::SHIP_STATE_NONE);
  EXPECT_EQ(vehicle->arriveNetBattle_, 1);
  EXPECT_EQ(vehicle->arriveAx_, 4);  // the arrival cell stays
}

// Automatic sailing takes both the GO state and a sailing command at the front of the queue.
// Closing the slope and removing the wharf count as part of setting sail, while opening the slope
// does not.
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
    // The command is built by hand with its id first and zeros behind it, so nothing but the id
    // differs from case to case.
    vehicle->AddCommand(Array<int32_t>::Of({c.id, 0, 0, 0, 0, 0}));
    EXPECT_EQ(vehicle->IsAutoSail(), c.sailing) << c.id;
  }
  vehicle->ChangeState(WorldVehicle::SHIP_STATE_VISIT_CITY);
  EXPECT_FALSE(vehicle->IsAutoSail());
}

TEST_F(WorldVehicleTest, ThePirateBattleLastsFromTheSetUpToTheDeparture) {
  Ref<WorldVehicle> vehicle = MakeVehicle();
  // The bounds are plain numbers: states 0 to 5 answer no and 6 to 8 answer yes. A state added or
  // moved in that order shifts the limit and has to be followed here.
  for (int32_t state = 0; state <= 8; ++state) {
    vehicle->ChangeState(state);
    EXPECT_EQ(vehicle->IsPirateBattle(), state >= 6) << state;
  }
  vehicle->ChangeState(WorldVehicle::SHIP_STATE_PIRATE_BATTLE_SETUP);
  // Once the start is queued the answer turns to no, with no Update in between.
  vehicle->AddCommandPirateBattleStart();
  EXPECT_FALSE(vehicle->IsPirateBattle());
}

// A move command holds its id at index 0 and its goal at indexes 1 and 2. Running the step
// replaces it with two such moves, the first to the corner and the second to the goal, and the
// vehicle's facing decides which of the two possible corners is used.
TEST_F(WorldVehicleTest, AStepMoveTurnsOnceAtTheCrossingOfTheAxes) {
  Ref<WorldVehicle> vehicle = MakeVehicle();
  vehicle->SetPosition(0, 0, WorldVehicle::DIR_UP);
  vehicle->AddCommandMoveStep(80, 0, 0, -1);
  // The wait stands behind the step, so the two legs must take the step's place at the front; legs
  // added at the end would leave the wait first.
  vehicle->AddCommandWait(100);
  vehicle->Script(0);
  // The step became two legs along the grid, and the first of them started.
  ASSERT_EQ(vehicle->GetFirstScriptID(), WorldVehicle::SCR_MOVE);
  const Array<int32_t> corner = vehicle->GetFirstScript();
  // The last argument chooses the corner: false is the one taken when facing up, true the one
  // taken when facing left.
  const Array<int32_t> expected = app_->GetCrossPoint(0, 0, 80, 0, false);
  EXPECT_EQ(corner[1], expected[0]);
  EXPECT_EQ(corner[2], expected[1]);
  // The second leg ends at the step's own goal, x = 80.
  EXPECT_EQ(vehicle->script_->ElementAt(1)[1], 80);

  // Facing left, the other corner.
  Ref<WorldVehicle> other = MakeVehicle();
  // Start and goal are the same as above and only the facing differs, so a different corner can
  // come from nothing else.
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
  // The Add methods append to the queue, whereas this one goes before the wait that is already
  // there.
  vehicle->InsertCommandAutoSave();
  EXPECT_EQ(vehicle->GetFirstScriptID(), WorldVehicle::SCR_AUTO_SAVE);
  EXPECT_EQ(vehicle->script_->ElementAt(1)[0], WorldVehicle::SCR_WAIT);
}

// Comparing the bytes of a second save covers all that Save writes, without naming each field
// here. The separate field checks show that the values also reach the loaded object.
TEST_F(WorldVehicleTest, TheRecordSurvivesALoadWithTheSameBytes) {
  Ref<WorldVehicle> vehicle = MakeVehicle();
  // Both fractions are exact in binary floating point, so rounding cannot disturb the comparison.
  vehicle->SetPosition(310.5f, 122.25f, WorldVehicle::DIR_RIGHT);
  vehicle->arriveCityIndex_ = 3;
  vehicle->arriveAx_ = 7;
  vehicle->arriveAy_ = 9;
  vehicle->continueCount_ = 2;
  vehicle->ChangeState(WorldVehicle::SHIP_STATE_GO);
  vehicle->AddCommandStateChangeSailingWindow(1);
  // The ship has a queue of its own. With the command above, neither the vehicle's queue nor the
  // ship's is empty when the record is written.
  vehicle->GetShip()->AddCommandWait(4);
  const std::vector<int8_t> first = Record(vehicle);
  Ref<WorldVehicle> loaded = Read(first);
  ASSERT_NE(loaded->GetShip(), nullptr);
  // The link back must lead to the newly loaded vehicle, not to the one that was saved.
  EXPECT_EQ(loaded->GetShip()->parent_.Get(), loaded);
  EXPECT_EQ(loaded->pirateBattle_, nullptr);
  EXPECT_EQ(loaded->arriveCityIndex_, 3);
  EXPECT_EQ(loaded->continueCount_, 2);
  EXPECT_EQ(Record(loaded), first);
}

// The player's ship crosses open sea along its route, counting the distance it sails.
class VoyageTest : public WorldVehicleTest {
 protected:
  // Runs the base SetUp first, since that creates app_, then keeps each list before replacing it.
  // The world left for the tests is one country without areas, ports or pirates, and a 5 by 5 map
  // of open sea.
  void SetUp() override {
    WorldVehicleTest::SetUp();
    savedModels_ = app_->landChipModel_;
    savedLands_ = app_->landList_;
    savedAreas_ = app_->landAreaList_;
    savedCities_ = app_->cityList_;
    savedEvents_ = app_->eventList_;
    savedPlayer_ = app_->player_;
    savedSys_ = app_->sysSave_;
    // Comes after savedSys_ was taken, so that TearDown can put the former save data back.
    app_->InitSystemSaveData();
    // The first number of a cell's row in the map text is an index into this list. The default
    // model at index 0 is open sea; the port test makes land by setting sea_ to 1.
    app_->landChipModel_ = Array<Ref<LandChipModel>>::Of({New<LandChipModel>()});
    app_->landAreaList_ = Array<Ref<LandArea>>(0);
    Ref<Land> country = New<Land>();
    country->area_ = Array<int32_t>(0);
    country->citys_ = Array<int32_t>(0);
    country->pirate_ = Array<int32_t>(0);
    app_->landList_ = Array<Ref<Land>>::Of({country});
    savedHumans_ = app_->humans_;
    // One list of people per side. The player's side is index 0, where the battle fixture puts its
    // fighter.
    app_->humans_ = Array<Ref<java::util::Vector<marrowtide::game::Human>>>::Of(
        {New<java::util::Vector<marrowtide::game::Human>>(),
         New<java::util::Vector<marrowtide::game::Human>>()});
    app_->player_ = New<Player>();
    // Index 0 is the only entry of landList_.
    app_->player_->countryIndex_ = 0;
    // The second row gives the size, 5 by 5, and the third the home cell, here (0, 0). After the
    // header comes one row per cell, 25 in all, and a change of size has to change their number
    // too.
    std::string text = "0\n5\t5\n0\t0\n0";
    for (int32_t i = 0; i < 25; ++i) text += "\n0\t0\t-1\t-1\t1";
    Ref<LandMap> sea = New<LandMap>(New<StringArrayStream>(String::FromUtf8(text), u"\n"));
    sea->firstUpdata_ = true;
    sea->UpdataMapInfo();
    app_->player_->landMap_ = sea;
  }
  // The base TearDown comes last because it collects, and by then the app data must have let go of
  // the map, player and lists made here.
  void TearDown() override {
    app_->landChipModel_ = savedModels_;
    app_->landList_ = savedLands_;
    app_->landAreaList_ = savedAreas_;
    app_->cityList_ = savedCities_;
    app_->eventList_ = savedEvents_;
    app_->player_ = savedPlayer_;
    app_->sysSave_ = savedSys_;
    app_->humans_ = savedHumans_;
    WorldVehicleTest::TearDown();
  }
  Array<Ref<LandChipModel>> savedModels_;
  Array<Ref<Land>> savedLands_;
  Array<Ref<LandArea>> savedAreas_;
  Array<Ref<City>> savedCities_;
  Array<Ref<marrowtide::data::FixEvent>> savedEvents_;
  Ref<Player> savedPlayer_;
  Ref<selka::tessel::util::Property> savedSys_;
  Array<Ref<java::util::Vector<marrowtide::game::Human>>> savedHumans_;
};

TEST_F(VoyageTest, TheShipSailsItsRouteAndOpensTheFogWhereItPasses) {
  Ref<WorldVehicle> vehicle = MakeVehicle();
  Ptr<LandMap> sea = app_->player_->landMap_;
  // Makes this ship the player's own; without it the goal tile would stay in fog.
  app_->player_->currentShip_ = vehicle->GetShip();
  const GridPoint start = sea->GetCellCenter(0, 0);
  const GridPoint goal = sea->GetCellCenter(3, 4);
  vehicle->SetPosition(static_cast<float>(start.x), static_cast<float>(start.y), 1);
  // The goal starts closed, so finding it open at the end shows that the ship itself lifted the
  // fog there.
  sea->GetAryChip(3, 4)->openState_ = LandChip::OPEN_STATE_CLOSE;
  vehicle->AddCommandMoveRoute(goal.x, goal.y);
  // The first tick starts the route and sets the full length against which the sailed distance is
  // checked at the end.
  vehicle->Update(0);
  EXPECT_GT(app_->player_->sailingMoveLengthMax_, 0);
  int32_t ticks = 0;
  // The limit keeps a ship that never arrives from hanging the test. The check after the loop
  // tells arrival from running out of ticks.
  while (vehicle->GetFirstScriptID() != -1 && ticks < 200000) {
    // No destination is bound, so Control queues nothing new and the queue empties once the route
    // is done.
    vehicle->Control(0);
    vehicle->Update(0);
    ++ticks;
  }
  EXPECT_EQ(vehicle->GetFirstScriptID(), -1);
  EXPECT_NEAR(vehicle->x_, goal.x, 1);
  EXPECT_NEAR(vehicle->y_, goal.y, 1);
  EXPECT_EQ(vehicle->GetUnderChip(), sea->GetAryChip(3, 4));
  EXPECT_EQ(sea->GetAryChip(3, 4)->openState_, LandChip::OPEN_STATE_OPEN);
  // Each leg ends within half a pixel of its goal, so the sailed distance falls just short.
  EXPECT_NEAR(app_->player_->sailingMoveLengthNow_, app_->player_->sailingMoveLengthMax_, 1.0f);
}

// A port is reached from the water beside it: of the sides of its tile the one nearest to the
// ship, skipping land, and the one above when it lies inland; the home port from its home cell.
TEST_F(VoyageTest, AShipBoundForAPortMakesForTheNearestWaterBesideIt) {
  // The three models get the indexes used in the map text: 0 for sea, 1 for land and 2 for the
  // port.
  Ref<LandChipModel> land = New<LandChipModel>();
  land->sea_ = 1;
  Ref<LandChipModel> port = New<LandChipModel>();
  port->sea_ = 1;
  port->port_ = 0;
  app_->landChipModel_ = Array<Ref<LandChipModel>>::Of({New<LandChipModel>(), land, port});
  // The country's only port is city 3. City 0 is not in this list and is used below as the home
  // port.
  app_->landList_[0]->citys_ = Array<int32_t>::Of({3});
  app_->cityList_ = Array<Ref<City>>(4);
  for (int32_t id = 0; id < 4; ++id) {
    app_->cityList_[id] = New<City>();
    app_->cityList_[id]->id_ = id;
  }
  // Cell (2, 2) is the port; `lands` lists the cells of its sides that are land.
  auto voyage = [&](std::initializer_list<GridPoint> lands) {
    // The header's third row sets the home cell to (1, 4), which is what the last check of this
    // test expects.
    std::string text = "0\n5\t5\n1\t4\n0";
    for (int32_t y = 0; y < 5; ++y) {
      for (int32_t x = 0; x < 5; ++x) {
        bool isLand = false;
        for (const GridPoint& l : lands) isLand = isLand || (l.x == x && l.y == y);
        // The port's row takes model 2 and is the only one with 0 as its third number; land and
        // sea have -1 there and differ only in their model.
        text += x == 2 && y == 2 ? "\n2\t0\t0\t-1\t1"
                : isLand         ? "\n1\t0\t-1\t-1\t1"
                                 : "\n0\t0\t-1\t-1\t1";
      }
    }
    Ref<LandMap> sea = New<LandMap>(New<StringArrayStream>(String::FromUtf8(text), u"\n"));
    sea->firstUpdata_ = true;
    sea->UpdataMapInfo();
    app_->player_->landMap_ = sea;
    // A new vehicle for each call, so no arrival cell is carried over from the call before.
    Ref<WorldVehicle> vehicle = MakeVehicle();
    // The ship starts two cells from the port, on the side of (2, 3). That makes (2, 3) the
    // nearest side, and each later call turns the nearest remaining one into land.
    const GridPoint from = sea->GetCellCenter(2, 4);
    vehicle->SetPosition(static_cast<float>(from.x), static_cast<float>(from.y), 0);
    vehicle->GoCity(app_->cityList_[3]);
    EXPECT_EQ(vehicle->arriveCityIndex_, 3);
    // GoCity only binds the destination; the state changes later, when Control runs.
    EXPECT_EQ(vehicle->state_, WorldVehicle::SHIP_STATE_NONE);
    return std::to_string(vehicle->arriveAx_) + "," + std::to_string(vehicle->arriveAy_);
  };
  EXPECT_EQ(voyage({}), "2,3");
  EXPECT_EQ(voyage({{2, 3}}), "1,2");
  EXPECT_EQ(voyage({{2, 3}, {1, 2}}), "3,2");
  // All four sides are land, so the distance no longer decides and the cell above the port is
  // taken although it is land itself.
  EXPECT_EQ(voyage({{2, 1}, {3, 2}, {2, 3}, {1, 2}}), "2,1");
  // This vehicle gets no position, as the home cell comes from the map's header. The map in use is
  // the one left by the last call above.
  Ref<WorldVehicle> home = MakeVehicle();
  home->GoCity(app_->cityList_[0]);
  EXPECT_EQ(std::to_string(home->arriveAx_) + "," + std::to_string(home->arriveAy_), "1,4");
}

// Setting out, the ship opens the sailing window, sails its route and then does what its
// destination asks for, in this order; the window closes before a pirate's state is set and
// before a net battle starts.
TEST_F(VoyageTest, TheVoyageQueuesWhatItsDestinationAsksForInOrder) {
  using V = WorldVehicle;
  // One kind of destination: `bind` sets it on a new vehicle and `ids` is the whole queue
  // expected, front first.
  struct Case {
    const char* name;
    std::function<void(Ptr<WorldVehicle>)> bind;
    std::vector<int32_t> ids;
  };
  const Case cases[] = {
      {"port",
       [](Ptr<WorldVehicle> v) { v->arriveCityIndex_ = 1; },
       {V::SCR_STATE_CHANGE_SAILING_WINDOW, V::SCR_MOVE_ROUTE, V::SCR_STATE,
        V::SCR_STATE_CHANGE_SAILING_WINDOW}},
      {"area",
       [](Ptr<WorldVehicle> v) { v->arriveAreaIndex_ = 0; },
       {V::SCR_STATE_CHANGE_SAILING_WINDOW, V::SCR_MOVE_ROUTE, V::SCR_ARRIVE_CALL,
        V::SCR_ARRIVE_AREA_EVENT, V::SCR_START_SURVERY, V::SCR_STATE,
        V::SCR_STATE_CHANGE_SAILING_WINDOW}},
      {"pirate",
       [](Ptr<WorldVehicle> v) { v->arrivePirateIndex_ = 0; },
       {V::SCR_STATE_CHANGE_SAILING_WINDOW, V::SCR_MOVE_ROUTE, V::SCR_PIRATE_SHIP_POPUP,
        V::SCR_STATE_CHANGE_SAILING_WINDOW, V::SCR_STATE}},
      {"net battle",
       [](Ptr<WorldVehicle> v) { v->arriveNetBattle_ = 0; },
       {V::SCR_STATE_CHANGE_SAILING_WINDOW, V::SCR_MOVE_ROUTE, V::SCR_STATE_CHANGE_SAILING_WINDOW,
        V::SCR_NET_BATTLE}},
      {"nowhere",
       [](Ptr<WorldVehicle>) {},
       {V::SCR_STATE_CHANGE_SAILING_WINDOW, V::SCR_MOVE_ROUTE, V::SCR_STATE_CHANGE_SAILING_WINDOW}},
  };
  Ptr<LandMap> sea = app_->player_->landMap_;
  for (const Case& c : cases) {
    Ref<WorldVehicle> vehicle = MakeVehicle();
    c.bind(vehicle);
    vehicle->arriveAx_ = 3;
    vehicle->arriveAy_ = 4;
    // Set by hand, so that the case which binds no destination also sets out.
    vehicle->ChangeState(V::SHIP_STATE_GO);
    // A single call queues the whole voyage. Update is never called, so no command is taken off
    // before the ids are read.
    vehicle->Control(0);
    std::vector<int32_t> ids;
    for (int32_t i = 0; i < vehicle->script_->Size(); ++i) {
      ids.push_back(vehicle->script_->ElementAt(i)[0]);
    }
    EXPECT_EQ(ids, c.ids) << c.name;
    // The checks below read fixed places in the queue, so a case with a wrong queue stops here
    // instead of reading past its end.
    if (ids != c.ids) continue;
    // The window opens first and closes at the end of the voyage; the route leads to the centre
    // of the arrival cell; the state set is the destination's.
    EXPECT_EQ(vehicle->script_->ElementAt(0)[1], 0) << c.name;
    const GridPoint goal = sea->GetCellCenter(3, 4);
    EXPECT_EQ(vehicle->script_->ElementAt(1)[1], goal.x) << c.name;
    EXPECT_EQ(vehicle->script_->ElementAt(1)[2], goal.y) << c.name;
    // The first two commands are the opening of the window and the route, checked above. For the
    // window command 0 opens and 1 closes, so each one from here on must carry 1.
    for (int32_t i = 2; i < vehicle->script_->Size(); ++i) {
      const Array<int32_t> command = vehicle->script_->ElementAt(i);
      if (command[0] == V::SCR_STATE_CHANGE_SAILING_WINDOW) {
        EXPECT_EQ(command[1], 1) << c.name;
      }
      if (command[0] != V::SCR_STATE) continue;
      // Only the port, area and pirate cases queue a state command, so the last branch stands for
      // the pirate alone.
      const int32_t state = std::string(c.name) == "port"   ? V::SHIP_STATE_ARRIVE_CITY
                            : std::string(c.name) == "area" ? V::SHIP_STATE_ARRIVE_AREA
                                                            : V::SHIP_STATE_ARRIVE_PIRATE_SHIP;
      EXPECT_EQ(command[1], state) << c.name;
    }
    // The destination's state is only queued so far; it is set when that command runs.
    EXPECT_EQ(vehicle->state_, V::SHIP_STATE_GO) << c.name;
  }
}

// The fog lifts only round the player's own ship: the tile under it opens and its closed
// neighbours half open, while a half-open neighbour stays so; another ship lifts nothing.
TEST_F(VoyageTest, OnlyThePlayersShipLiftsTheFogRoundIt) {
  Ptr<LandMap> sea = app_->player_->landMap_;
  for (int32_t y = 0; y < 5; ++y) {
    for (int32_t x = 0; x < 5; ++x) sea->GetAryChip(x, y)->openState_ = LandChip::OPEN_STATE_CLOSE;
  }
  // One neighbour starts half open, to show that the ship's passing leaves it as it is.
  sea->GetAryChip(2, 1)->openState_ = LandChip::OPEN_STATE_HALF;
  const GridPoint centre = sea->GetCellCenter(2, 2);
  // Nothing in the vehicle itself marks it as a stranger; it is one because currentShip_ does not
  // point to its ship.
  Ref<WorldVehicle> pirate = MakeVehicle();
  pirate->SetPosition(static_cast<float>(centre.x), static_cast<float>(centre.y), 0);
  pirate->Update(0);
  EXPECT_EQ(sea->GetAryChip(2, 2)->openState_, LandChip::OPEN_STATE_CLOSE);

  Ref<WorldVehicle> own = MakeVehicle();
  app_->player_->currentShip_ = own->GetShip();
  own->SetPosition(static_cast<float>(centre.x), static_cast<float>(centre.y), 0);
  own->Update(0);
  EXPECT_EQ(sea->GetAryChip(2, 2)->openState_, LandChip::OPEN_STATE_OPEN);
  // Only the four cells that share a side with the ship's tile are touched. The diagonal (1, 1),
  // checked below, stays closed.
  for (const GridPoint side :
       {GridPoint{3, 2}, GridPoint{2, 3}, GridPoint{1, 2}, GridPoint{2, 1}}) {
    EXPECT_EQ(sea->GetAryChip(side.x, side.y)->openState_, LandChip::OPEN_STATE_HALF)
        << side.x << "," << side.y;
  }
  EXPECT_EQ(sea->GetAryChip(1, 1)->openState_, LandChip::OPEN_STATE_CLOSE);
  // A tile already open lifts nothing more.
  sea->GetAryChip(3, 2)->openState_ = LandChip::OPEN_STATE_CLOSE;
  // The ship has not moved and its tile is open already, so the neighbour that was closed again
  // stays closed. The fog is lifted on coming to a tile that is not yet open, not on every tick.
  own->Update(0);
  EXPECT_EQ(sea->GetAryChip(3, 2)->openState_, LandChip::OPEN_STATE_CLOSE);
}

// At a survey area the enemies still aboard are sent off first; once both sides have left the
// deck, the area's own arrival event starts and then the common one, and what follows waits for
// the next tick.
TEST_F(VoyageTest, AnAreaWelcomesTheShipOnceTheDeckIsClear) {
  // The common arrival event has index 100, so the list needs 101 entries.
  app_->eventList_ = Array<Ref<marrowtide::data::FixEvent>>(101);
  for (int32_t i = 0; i < app_->eventList_.Length(); ++i) {
    app_->eventList_[i] = New<marrowtide::data::FixEvent>();
    app_->eventList_[i]->id_ = i;
  }
  Ref<LandArea> area = New<LandArea>();
  area->arriveEvent_ = 7;
  area->enemyLv_ = 12;
  area->name_ = u"Kelp forest";
  app_->landAreaList_ = Array<Ref<LandArea>>::Of({area});
  Ref<marrowtide::game::BattleGroup> boarder = New<marrowtide::game::BattleGroup>();
  // Index 1 is the enemy side. One group there is enough to keep the deck from being clear.
  app_->player_->battleGroup_[1]->AddElement(boarder);
  Ref<WorldVehicle> vehicle = MakeVehicle();
  vehicle->arriveAreaIndex_ = 0;
  vehicle->AddArriveAreaEvent();
  // A wait of zero would be over as soon as it ran, so finding it still at the front later shows
  // that it was not started in the same tick.
  vehicle->AddCommandWait(0);
  vehicle->Update(0);
  vehicle->Update(0);
  EXPECT_EQ(vehicle->GetFirstScriptID(), WorldVehicle::SCR_ARRIVE_AREA_EVENT);
  // After two ticks the count is already past ESCAPE_TIME: the command drives the boarder off
  // instead of merely waiting for it to leave.
  EXPECT_EQ(boarder->escapeCount_, marrowtide::game::BattleGroup::ESCAPE_TIME + 1);
  // No event may start while an enemy is aboard.
  EXPECT_EQ(app_->player_->delayEventStock_->Size(), 0);

  // Takes the place of the boarder's departure. The next tick finds the deck clear, queues both
  // events and ends the command.
  app_->player_->battleGroup_[1]->RemoveAllElements();
  vehicle->Update(0);
  EXPECT_EQ(vehicle->GetFirstScriptID(), WorldVehicle::SCR_WAIT);
  // Newest first: the stock runs from its end, so the area's event comes before the common one.
  Ptr<java::util::Vector<marrowtide::game::DelayEvent>> stock = app_->player_->delayEventStock_;
  ASSERT_EQ(stock->Size(), 2);
  EXPECT_EQ(stock->ElementAt(1)->eventID_, 7);
  // The area's own event carries the area's name as its replacement text.
  EXPECT_EQ(stock->ElementAt(1)->repParam_, area->GetNameA());
  EXPECT_EQ(stock->ElementAt(1)->charType_, -99);
  EXPECT_EQ(stock->ElementAt(1)->charIndex_, -1);
  EXPECT_EQ(stock->ElementAt(0)->eventID_, 100);
  EXPECT_EQ(stock->ElementAt(0)->repParam_, String(u""));
}

// A fighter of fixed parameters: 40 of each.
class Sailor : public marrowtide::game::Monster {
 public:
  Ptr<marrowtide::data::Skill> GetSetSkill(int32_t) override { return nullptr; }
  // Also serves as the full value of health and spirit, which is why a healed fighter is expected
  // to have 40 of each.
  int32_t GetParam(int32_t) override { return 40; }
  void Save(Ptr<java::io::DataOutputStream>) override {}
  void Load(Ptr<java::io::DataInputStream>, Ptr<marrowtide::game::Human>) override {}
};

// The fights of a pirate battle, with its screens stood in for: each defeat dialog records the
// count it shows, and every closed screen answers `answer_`.
class PirateBattleTest : public VoyageTest {
 protected:
  // The base SetUp has to run first, as it makes the lists of people that the fighter joins. The
  // hooks are shared by the whole program, so copies are kept before they are replaced.
  void SetUp() override {
    VoyageTest::SetUp();
    savedHooks_ = marrowtide::game::PlayerHooks::Get();
    savedVoyage_ = marrowtide::game::VoyageHooks::Get();
    savedWharfAreas_ = app_->wharfAreaList_;
    app_->wharfAreaList_ = Array<Ref<marrowtide::data::WharfArea>>(0);
    // Screens handed over for display are dropped, so none opens during a test.
    marrowtide::game::PlayerHooks::Get().push = [](Ptr<marrowtide::form::SubForm>) {};
    // This hook holds a pointer to the fixture and must not outlive it; TearDown puts the saved
    // hooks back for that reason.
    marrowtide::game::VoyageHooks::Get().lose = [this](int32_t count,
                                                       Ptr<marrowtide::data::ShipData>) {
      losses_.push_back(count);
      // The vehicle keeps the returned form as its open dialog, so it has to be a real object and
      // not null.
      return New<marrowtide::form::SubForm>(0);
    };
    // Answers for any closed screen. No test changes `answer_` from 0, which the defeat dialog
    // takes as going on.
    marrowtide::game::VoyageHooks::Get().result = [this](Ptr<marrowtide::form::SubForm>) {
      return answer_;
    };
    crew_ = New<Sailor>();
    fighter_ = New<marrowtide::game::Human>();
    // Health and spirit are kept in the crew object, so the tests set them on crew_ and not on the
    // fighter.
    fighter_->SetCrew(crew_);
    fighter_->forceID_ = 0;
    app_->humans_[0]->AddElement(fighter_);
  }
  void TearDown() override {
    marrowtide::game::PlayerHooks::Get() = savedHooks_;
    marrowtide::game::VoyageHooks::Get() = savedVoyage_;
    app_->wharfAreaList_ = savedWharfAreas_;
    // Both references are dropped before the base TearDown collects.
    fighter_ = nullptr;
    crew_ = nullptr;
    VoyageTest::TearDown();
  }
  marrowtide::game::PlayerHooks savedHooks_;
  marrowtide::game::VoyageHooks savedVoyage_;
  Array<Ref<marrowtide::data::WharfArea>> savedWharfAreas_;
  Ref<Sailor> crew_;
  Ref<marrowtide::game::Human> fighter_;
  std::vector<int32_t> losses_;
  int32_t answer_ = 0;
};

// A boarding fight lost to the last fighter asks whether to go on, the count of the losses shown;
// going on heals the fighters and saves before the fight resumes, and the next loss counts one
// more.
TEST_F(PirateBattleTest, ALostBoardingFightCountsItsLossesAndGoesOnHealed) {
  Ref<WorldVehicle> vehicle = MakeVehicle();
  vehicle->ChangeState(WorldVehicle::SHIP_STATE_PIRATE_BATTLE);
  // The side's only fighter has fallen and no group of the crew is on deck, so the fight counts as
  // lost.
  crew_->battleHP_ = 0;
  // Any value below 40 will do; it shows that going on refills spirit as well as health.
  crew_->battleSP_ = 3;
  // This call only opens the dialog, with the count raised from 0 to 1. Nothing is queued until
  // the question is answered.
  vehicle->Control(0);
  EXPECT_EQ(losses_, (std::vector<int32_t>{1}));
  EXPECT_NE(vehicle->dialog_, nullptr);
  EXPECT_EQ(vehicle->GetFirstScriptID(), -1);
  // The answer is read on the next call: the dialog is dropped, health goes from 0 to 40 and
  // spirit from 3 to 40, and the save is queued. The state stays the same, so the fight can
  // resume.
  vehicle->Control(0);
  EXPECT_EQ(vehicle->dialog_, nullptr);
  EXPECT_EQ(crew_->battleHP_, 40);
  EXPECT_EQ(crew_->battleSP_, 40);
  EXPECT_EQ(vehicle->GetFirstScriptID(), WorldVehicle::SCR_AUTO_SAVE);
  EXPECT_EQ(vehicle->state_, WorldVehicle::SHIP_STATE_PIRATE_BATTLE);

  // The queued save would hold Control back, so it is removed before the fighter falls a second
  // time.
  vehicle->ClearScript();
  crew_->battleHP_ = 0;
  vehicle->Control(0);
  EXPECT_EQ(losses_, (std::vector<int32_t>{1, 2}));
  EXPECT_EQ(vehicle->continueCount_, 2);
}

// A living fighter keeps the boarding fight going, and so does a group of the crew still on deck.
TEST_F(PirateBattleTest, TheBoardingFightGoesOnWhileAFighterStands) {
  Ref<WorldVehicle> vehicle = MakeVehicle();
  vehicle->ChangeState(WorldVehicle::SHIP_STATE_PIRATE_BATTLE);
  app_->player_->battleGroup_[1]->AddElement(New<marrowtide::game::BattleGroup>());
  // An enemy leader must be standing; with none left Control would call out the captain and the
  // queue would not stay empty.
  app_->player_->battleGroup_[1]->ElementAt(0)->leader_ = 1;
  crew_->battleHP_ = 5;
  vehicle->Control(0);
  crew_->battleHP_ = 0;
  // Now no fighter has health left, and the group on the player's side, index 0, is all that keeps
  // the fight from being lost.
  app_->player_->battleGroup_[0]->AddElement(New<marrowtide::game::BattleGroup>());
  vehicle->Control(0);
  EXPECT_TRUE(losses_.empty());
  EXPECT_EQ(vehicle->GetFirstScriptID(), -1);
}

// The pirate's ship sails in to lie off the player's right side and lowers its left ladder; when
// it leaves, both ladders are stowed, it draws off and sails away by the height of the player's
// deck, and its vehicle goes from the list once it has stopped.
TEST_F(PirateBattleTest, ThePiratesShipComesAlongsideAndSailsOff) {
  Ref<WorldVehicle> own = MakeVehicle();
  Ref<WorldVehicle> enemy = MakeVehicle();
  Ptr<Ship> e = enemy->GetShip();
  app_->player_->currentShip_ = own->GetShip();
  app_->player_->ships_ = New<java::util::Vector<WorldVehicle>>();
  app_->player_->ships_->AddElement(own);
  // The pirate's vehicle is at index 1 of the list, the number given to the approach and leave
  // commands below.
  app_->player_->ships_->AddElement(enemy);
  Ptr<DeckMap> p = own->GetShip()->deck_;
  const Array<int32_t> right = p->connectPoint_[DeckMap::CONNECT_RIGHT];
  const Array<int32_t> left = e->deck_->connectPoint_[DeckMap::CONNECT_LEFT];
  // The shift, in cells, that would bring the enemy's left connecting point onto the player's
  // right one. The ship's goals are given relative to it, for example i + 3 for three cells
  // further off.
  const int32_t i = right[0] - left[0];
  const int32_t j = right[1] - left[1];
  // Copies the enemy ship's queue into plain vectors, so that ids, arguments and lengths are
  // compared together.
  auto queued = [&] {
    std::vector<std::vector<int32_t>> commands;
    for (int32_t k = 0; k < e->script_->Size(); ++k) {
      const Array<int32_t> c = e->script_->ElementAt(k);
      commands.emplace_back(c.Data(), c.Data() + c.Length());
    }
    return commands;
  };
  // Builds the move expected for a cell. The command holds pixels, so the cell is converted by the
  // enemy's own deck.
  auto move = [&](int32_t ci, int32_t cj, int32_t speed) {
    const GridPoint q = e->deck_->GetCellPos(ci, cj);
    return std::vector<int32_t>{Ship::SCR_MOVE, q.x, q.y, speed};
  };

  own->AddCommandEnemyShipApproach(1);
  // The player's vehicle runs the command, but the moves land in the queue of the pirate's ship.
  // It comes to three cells off at speed 125, then to two cells at 70, and only then lowers the
  // ladder.
  own->Update(0);
  EXPECT_EQ(queued(), (std::vector<std::vector<int32_t>>{move(i + 3, j, 125),
                                                         {Ship::SCR_WAIT, 20},
                                                         move(i + 2, j, 70),
                                                         {Ship::SCR_WAIT, 10},
                                                         {Ship::SCR_OPEN_LADDER, 3}}));
  // The command holds as long as the pirate's ship has anything queued. Clearing that queue below
  // stands for its having finished.
  own->Update(0);
  EXPECT_EQ(own->GetFirstScriptID(), WorldVehicle::SCR_ENEMY_SHIP_APPROACH);
  e->ClearScript();
  own->Update(0);
  EXPECT_EQ(own->GetFirstScriptID(), -1);

  // 0 is a lowered ladder and 1 a stowed one. Both start lowered, to show that leaving stows each
  // of them.
  e->ladderL_ = 0;
  e->ladderR_ = 0;
  own->AddCommandEnemyShipLeave(1);
  // The ladders are stowed in this same tick, while the moves are only queued: back to three cells
  // off, then away along j by the height of the player's deck.
  own->Update(0);
  EXPECT_EQ(e->ladderL_, 1);
  EXPECT_EQ(e->ladderR_, 1);
  EXPECT_EQ(queued(), (std::vector<std::vector<int32_t>>{move(i + 3, j, 100),
                                                         {Ship::SCR_WAIT, 20},
                                                         move(i + 3, j - p->GetHeightNum(), 350)}));
  own->Update(0);
  // The vehicle must stay in the list while its ship still has moves to make, and goes only once
  // that queue is empty.
  EXPECT_EQ(app_->player_->ships_->Size(), 2);
  e->ClearScript();
  own->Update(0);
  EXPECT_EQ(own->GetFirstScriptID(), -1);
  ASSERT_EQ(app_->player_->ships_->Size(), 1);
  EXPECT_EQ(app_->player_->ships_->ElementAt(0), own);
}

// With the last enemy leader fallen the captain's men are called out; after the battle the enemy
// side is emptied, the game saved, the right slope closed, the pirate's ship (the last vehicle)
// sent off and the voyage cleared, in that order.
TEST_F(PirateBattleTest, TheLastLeadersFallBringsTheCaptainAndTheBattlesEndSendsTheShipOff) {
  Ref<WorldVehicle> vehicle = MakeVehicle();
  vehicle->ChangeState(WorldVehicle::SHIP_STATE_PIRATE_BATTLE);
  // With a fighter standing, the fight cannot be taken as lost, which would open the defeat dialog
  // instead.
  crew_->battleHP_ = 5;
  Ptr<java::util::Vector<marrowtide::game::BattleGroup>> enemies = app_->player_->battleGroup_[1];
  enemies->AddElement(New<marrowtide::game::BattleGroup>());
  enemies->ElementAt(0)->leader_ = 1;
  vehicle->Control(0);
  EXPECT_EQ(vehicle->GetFirstScriptID(), -1);
  // The group itself stays in the list. It is the missing leader that calls out the captain, not
  // an empty enemy side.
  enemies->ElementAt(0)->leader_ = 0;
  vehicle->Control(0);
  EXPECT_EQ(vehicle->GetFirstScriptID(), WorldVehicle::SCR_SHIP_BATTLE_BOSS);
  EXPECT_TRUE(losses_.empty());

  // The captain's command would hold Control back from the departure that follows.
  vehicle->ClearScript();
  app_->player_->ships_ = New<java::util::Vector<WorldVehicle>>();
  app_->player_->ships_->AddElement(vehicle);
  // Added last, so it is the vehicle at index 1 that the leave command must name.
  app_->player_->ships_->AddElement(MakeVehicle());
  vehicle->ChangeState(WorldVehicle::SHIP_STATE_PIRATE_BATTLE_LEAVE);
  vehicle->Control(0);
  // The enemy side is emptied by Control itself, before any of the queued commands has run.
  EXPECT_TRUE(enemies->IsEmpty());
  std::vector<std::vector<int32_t>> queued;
  for (int32_t k = 0; k < vehicle->script_->Size(); ++k) {
    const Array<int32_t> c = vehicle->script_->ElementAt(k);
    // Only the id and the first argument are compared. The limit also guards commands without
    // arguments, such as the save, which have a single element.
    queued.emplace_back(c.Data(), c.Data() + std::min(c.Length(), 2));
  }
  EXPECT_EQ(queued, (std::vector<std::vector<int32_t>>{
                        {WorldVehicle::SCR_AUTO_SAVE},
                        {WorldVehicle::SCR_PLAYER_SHIP_CLOSE_SLOPE, WorldVehicle::SIDE_RIGHT},
                        {WorldVehicle::SCR_ENEMY_SHIP_LEAVE, 1},
                        {WorldVehicle::SCR_STATE_CLEAR}}));
  app_->player_->ships_ = nullptr;
}

// The start of the ship battle and the state it brings wait for the next tick; a net battle keeps
// the voyage's state until the battle has handed the game back.
TEST_F(PirateBattleTest, TheShipBattleStartsNextTickAndANetBattleHoldsTheVoyage) {
  Ref<WorldVehicle> pirate = MakeVehicle();
  pirate->ChangeState(WorldVehicle::SHIP_STATE_ARRIVE_PIRATE_SHIP);
  pirate->AddCommandStartShipBattle();
  // The first tick runs the start and leaves the state command at the front; the second one sets
  // the state.
  pirate->Update(0);
  EXPECT_EQ(pirate->GetFirstScriptID(), WorldVehicle::SCR_STATE);
  EXPECT_EQ(pirate->state_, WorldVehicle::SHIP_STATE_ARRIVE_PIRATE_SHIP);
  pirate->Update(0);
  EXPECT_EQ(pirate->state_, WorldVehicle::SHIP_STATE_PIRATE_BATTLE_SETUP);

  // A manager is made only if the player has none yet.
  if (app_->player_->netManager_ == nullptr) {
    app_->player_->netManager_ = New<marrowtide::game::NetBattleManager>();
  }
  Ptr<marrowtide::game::NetBattleManager> net = app_->player_->netManager_;
  Ref<WorldVehicle> vehicle = MakeVehicle();
  // 0 makes the net battle the destination, so its return to 1 at the end shows that the voyage
  // was cleared.
  vehicle->arriveNetBattle_ = 0;
  vehicle->ChangeState(WorldVehicle::SHIP_STATE_GO);
  vehicle->AddCommandNetBattle();
  vehicle->Update(0);
  EXPECT_EQ(net->netBattleStep_, 1);
  // Stands for a battle under way. The command waits while the step is not 0, and the voyage keeps
  // its state.
  net->netBattleStep_ = 4;
  vehicle->Update(0);
  EXPECT_EQ(vehicle->GetFirstScriptID(), WorldVehicle::SCR_NET_BATTLE);
  EXPECT_EQ(vehicle->state_, WorldVehicle::SHIP_STATE_GO);
  // Step 0 means that the battle is over. The next tick ends the command and clears the voyage at
  // the same time.
  net->netBattleStep_ = 0;
  vehicle->Update(0);
  EXPECT_EQ(vehicle->GetFirstScriptID(), -1);
  EXPECT_EQ(vehicle->state_, WorldVehicle::SHIP_STATE_NONE);
  EXPECT_EQ(vehicle->arriveNetBattle_, 1);
}

}  // namespace
