// A ship's deck: its swell, the steps between plain and raised cells and through buildings, its
// buildings' cells and animations, and the places battles ask for.

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <climits>
#include <string>
#include <vector>

#include "game/data/cannon.h"
#include "game/data/deck_chip_model.h"
#include "game/data/deck_obj_model.h"
#include "game/data/fix_event.h"
#include "game/data/string_array_stream.h"
#include "game/ids/sheet_ids.h"
#include "game/model/player/player.h"
#include "game/model/world/map/deck_build.h"
#include "game/model/world/map/deck_chip.h"
#include "game/model/world/map/deck_map.h"
#include "game/model/world/ship.h"
#include "game/state/app_data.h"
#include "library/core/java/util/vector.h"
#include "library/io/resource_manager.h"
#include "library/media/seb.h"
#include "tests/library/media/sheet_bytes.h"

using marrowtide::data::DeckChipModel;
using marrowtide::data::DeckObjModel;
using marrowtide::ext::util::StringArrayStream;
using marrowtide::game::Player;
using marrowtide::game::Ship;
using marrowtide::game::map::ChipBase;
using marrowtide::game::map::DeckBuild;
using marrowtide::game::map::DeckChip;
using marrowtide::game::map::DeckMap;
using marrowtide::main::AppData;
using selka::tessel::ui::ResourceManager;
using selka::tessel::ui::Seb;

namespace {

enum Object : int32_t { CANNON, DOOR, STAIRS, CRATE, STEER, OBJECTS };

Ref<DeckObjModel> MakeObject(int32_t type, int32_t w, int32_t h, int32_t seb) {
  Ref<DeckObjModel> m = New<DeckObjModel>();
  m->type_ = type;
  m->sizeW_ = w;
  m->sizeH_ = h;
  m->seb_ = seb;
  // Every side of every covered cell stays open unless a test shuts it.
  m->walkMap_ = Array<Array<int8_t>>(w * h);
  for (int32_t i = 0; i < w * h; ++i) m->walkMap_[i] = Array<int8_t>(4);
  return m;
}

// Sheet 0: a cannon of six frames whose second line is a hidden muzzle marker on frame 2.
// Sheet 1: a one-frame picture.
Ref<Seb> CannonSheet(Ptr<ResourceManager> res) {
  media_test::SheetBytes b;
  b.Version1(2, 6).S16(6);
  for (int32_t f = 0; f < 6; ++f) b.Textured(f, 0, 0, 0, 0, 0, 60, 40);
  b.S16(6);
  for (int32_t f = 0; f < 6; ++f) {
    if (f == 2) {
      b.Point(f, 7, -9, 1, 1);
    } else {
      b.Textured(f, 0, 0, 0, 0, 0, 4, 4);
    }
  }
  Ref<Seb> seb = New<Seb>(b.Signed());
  seb->SetResource(res);
  return seb;
}

Ref<Seb> StillSheet(Ptr<ResourceManager> res) {
  media_test::SheetBytes b;
  b.Version1(1, 1).S16(1);
  b.Textured(0, 0, 0, 0, 0, 0, 60, 40);
  Ref<Seb> seb = New<Seb>(b.Signed());
  seb->SetResource(res);
  return seb;
}

class DeckTest : public ::testing::Test {
 protected:
  void SetUp() override {
    app_ = AppData::CreateForTools();
    savedChips_ = app_->deckChipModel_;
    savedObjects_ = app_->deckObjModel_;
    savedRes_ = app_->resDeckObj_;
    // Model 0 plain planks, 1 a rail that nobody enters.
    Ref<DeckChipModel> planks = New<DeckChipModel>();
    Ref<DeckChipModel> rail = New<DeckChipModel>();
    rail->walk_ = 1;
    app_->deckChipModel_ = Array<Ref<DeckChipModel>>::Of({planks, rail});
    app_->deckObjModel_ = Array<Ref<DeckObjModel>>::Of(
        {MakeObject(DeckObjModel::TYPE_CANNON_LEFT, 1, 1, 0),
         MakeObject(DeckObjModel::TYPE_DOOR, 1, 1, 1),
         MakeObject(DeckObjModel::TYPE_STAIRWAY_RIGHT, 1, 1, 1), MakeObject(20, 2, 2, 1),
         MakeObject(DeckObjModel::TYPE_STEERING_GEAR, 1, 1, 0)});
    app_->resDeckObj_ = New<ResourceManager>();
    app_->resDeckObj_->seb =
        Array<Ref<Seb>>::Of({CannonSheet(app_->resDeckObj_), StillSheet(app_->resDeckObj_)});
  }
  void TearDown() override {
    app_->deckChipModel_ = savedChips_;
    app_->deckObjModel_ = savedObjects_;
    app_->resDeckObj_ = savedRes_;
    Collect();
  }
  // A deck of `rows`, one character a cell: '.' plain, '^' raised, '#' rail, 'C' a cannon, 'D' a
  // door, 'S' a stairway (plain), 'G' the steering gear; enemies listed in `enemies` as "count m c
  // r ...".
  static Ref<DeckMap> Deck(const std::vector<std::string>& rows, const std::string& enemies = "0") {
    std::string text = std::to_string(rows[0].size()) + "\t" + std::to_string(rows.size()) +
                       "\n0\t0\t1\t0\n1\t1\n";
    for (char& c : std::string(enemies)) text += c == ' ' ? '\t' : c;
    for (const std::string& row : rows) {
      for (char c : row) {
        const int32_t model = c == '#' ? 1 : 0;
        const int32_t raised = c == '^' ? 0 : 1;
        const int32_t object = c == 'C'   ? CANNON
                               : c == 'D' ? DOOR
                               : c == 'S' ? STAIRS
                               : c == 'G' ? STEER
                                          : -1;
        text += "\n" + std::to_string(model) + "\t0\t0\t0\t" + std::to_string(raised) + "\t" +
                std::to_string(object);
      }
    }
    Ref<DeckMap> deck = New<DeckMap>(New<StringArrayStream>(String::FromUtf8(text), u"\n"), 0, 0);
    deck->UpdataMapInfo();
    return deck;
  }
  Ref<AppData> app_;
  Array<Ref<DeckChipModel>> savedChips_;
  Array<Ref<DeckObjModel>> savedObjects_;
  Ref<ResourceManager> savedRes_;
};

int32_t Step(Ptr<DeckMap> deck, int32_t x, int32_t y, int32_t d) {
  return deck->GetAryChip(x, y)->neighborRouteCost_[ChipBase::NROUTE_DFS][d];
}

TEST_F(DeckTest, PlainAndRaisedCellsMeetOnlyAtAStairway) {
  Ref<DeckMap> deck = Deck({"..^#", ".S^."});
  EXPECT_EQ(Step(deck, 0, 0, 1), 10);
  // From plain to raised is shut, unless one of the two carries a stairway.
  EXPECT_EQ(Step(deck, 1, 0, 1), ChipBase::ROUTE_CLOSED);
  EXPECT_EQ(Step(deck, 1, 1, 1), 10);
  // A rail is never entered, and the grid's edge leads nowhere.
  EXPECT_EQ(Step(deck, 2, 0, 1), ChipBase::ROUTE_NONE);
  EXPECT_EQ(Step(deck, 0, 0, 0), ChipBase::ROUTE_NONE);
  // A building's walk table shuts a side of its cell.
  app_->deckObjModel_[STAIRS]->walkMap_[0][0] = DeckObjModel::WALK_NO;
  deck->UpdataMapInfo();
  EXPECT_EQ(Step(deck, 1, 1, 0), ChipBase::ROUTE_CLOSED);
  EXPECT_EQ(Step(deck, 1, 0, 2), ChipBase::ROUTE_CLOSED);
}

TEST_F(DeckTest, ABuildingCoversTheCellsBehindItsAnchorUntilItIsDisposed) {
  Ref<DeckMap> deck = Deck({"......", "......", "......", "......", "......", "......"});
  Ptr<DeckChip> anchor = deck->GetAryChip(5, 4);
  anchor->Build(deck, CRATE);
  Ref<DeckBuild> crate = anchor->building_;
  for (const auto& [x, y] : std::vector<std::pair<int, int>>{{4, 3}, {5, 3}, {4, 4}, {5, 4}}) {
    EXPECT_EQ(deck->GetAryChip(x, y)->building_, crate) << x << "," << y;
  }
  EXPECT_TRUE(anchor->IsBuildParentChip());
  EXPECT_FALSE(deck->GetAryChip(4, 3)->IsBuildParentChip());
  EXPECT_EQ(deck->GetAryChip(3, 3)->building_, nullptr);
  // A point on any of its cells sorts with the anchor.
  const auto c = deck->GetCellCenter(4, 3);
  const auto a = deck->GetCellCenter(5, 4);
  EXPECT_EQ(deck->GetDepth(c.x, c.y) - c.y, deck->GetDepth(a.x, a.y) - a.y);
  // Shut every side, then dispose: the cells are free again.
  for (int32_t k = 0; k < 4; ++k) {
    for (int32_t d = 0; d < 4; ++d) app_->deckObjModel_[CRATE]->walkMap_[k][d] = 3;
  }
  deck->UpdataMapInfo();
  EXPECT_EQ(Step(deck, 3, 3, 1), ChipBase::ROUTE_CLOSED);
  crate->Dispose();
  deck->UpdataMapInfo();
  EXPECT_EQ(Step(deck, 3, 3, 1), 10);
  EXPECT_EQ(deck->GetAryChip(4, 4)->building_, nullptr);
  EXPECT_EQ(crate->modelID_, -1);
}

TEST_F(DeckTest, CannonsFireThroughTheirFramesAndDoorsStayOpenForThirtyTicks) {
  Ref<DeckMap> deck = Deck({"C.D"});
  Ptr<DeckBuild> cannon = deck->GetAryChip(0, 0)->building_;
  Ptr<DeckBuild> door = deck->GetAryChip(2, 0)->building_;
  EXPECT_EQ(cannon->GetCannonFirePos(), nullptr);
  cannon->isFire_ = 0;
  std::vector<int32_t> frames;
  for (int32_t tick = 0; tick < 6; ++tick) {
    cannon->Updata();
    frames.push_back(cannon->frame_);
    if (cannon->frame_ == 2) {
      const Array<int32_t> muzzle = cannon->GetCannonFirePos();
      ASSERT_FALSE(muzzle.IsNull());
      EXPECT_EQ(muzzle[0], 7);
      EXPECT_EQ(muzzle[1], -9);
    }
  }
  EXPECT_EQ(frames, (std::vector<int32_t>{1, 2, 3, 4, 5, 0}));
  EXPECT_EQ(cannon->isFire_, 1);
  door->OpenDoor();
  for (int32_t tick = 0; tick < 29; ++tick) door->Updata();
  EXPECT_EQ(door->workFrame_, 1);
  door->Updata();
  door->Updata();
  EXPECT_EQ(door->workFrame_, 0);
  EXPECT_EQ(door->GetCannonFirePos(), nullptr);
}

TEST_F(DeckTest, TheSwellStepsEveryTwelveCountsAndBattlesFindTheirPlaces) {
  Ref<DeckMap> deck = Deck({"C..", "..D"});
  deck->frame_ = 1;
  std::vector<int32_t> heights;
  for (int32_t i = 0; i < 200; ++i) {
    deck->Frame();
    if (heights.empty() || heights.back() != deck->waveHeight_)
      heights.push_back(deck->waveHeight_);
  }
  ASSERT_GE(heights.size(), 6u);
  EXPECT_EQ(std::vector<int32_t>(heights.begin(), heights.begin() + 6),
            (std::vector<int32_t>{0, 1, 2, 1, 0, -1}));
  // Without a game running the lists of buildings wait for one; the content's decks show them
  // filled. No direction but left and right has cannons.
  EXPECT_TRUE(deck->GetCannonChip(3)->IsEmpty());
  EXPECT_TRUE(deck->GetCannonChip(0)->IsEmpty());
  EXPECT_TRUE(deck->GetCannonChip(2)->IsEmpty());
  const Array<Array<int32_t>> posts = deck->GetEnemyPos();
  ASSERT_EQ(posts.Length(), 1);
  EXPECT_EQ(posts[0][0], DeckMap::ENEMY_POS_BOSS);
  EXPECT_EQ(deck->GetEmptyChip()->Size(), 4);
}

// A sheet of `frames` frames whose layer k has one sprite `h` pixels tall, lifted by lifts[k].
Ref<Seb> LayeredSheet(Ptr<ResourceManager> res, const std::vector<int32_t>& lifts, int32_t frames,
                      int32_t h) {
  media_test::SheetBytes b;
  b.Version1(static_cast<int32_t>(lifts.size()), frames);
  for (int32_t lift : lifts) {
    b.S16(frames);
    for (int32_t f = 0; f < frames; ++f) b.Textured(f, 0, 0, lift, 0, 0, 60, h);
  }
  Ref<Seb> seb = New<Seb>(b.Signed());
  seb->SetResource(res);
  return seb;
}

// A deck inside a running game, on a ship of either side, with the deck's base sheets: 0 a floor,
// 1 a wall of seven frames 20 pixels tall, 2 a railing of three posts lifted 3, 0 and 6.
class DeckGameTest : public DeckTest {
 protected:
  void SetUp() override {
    DeckTest::SetUp();
    savedPlayer_ = app_->player_;
    savedSys_ = app_->sysSave_;
    savedBase_ = app_->resDeckBase_;
    savedGame_ = app_->resGame_;
    savedCannons_ = app_->cannonList_;
    savedEvents_ = app_->eventList_;
    app_->InitSystemSaveData();
    app_->player_ = New<Player>();
    app_->resDeckBase_ = New<ResourceManager>();
    app_->resDeckBase_->seb = Array<Ref<Seb>>::Of(
        {LayeredSheet(app_->resDeckBase_, {0}, 1, 29), LayeredSheet(app_->resDeckBase_, {0}, 7, 20),
         LayeredSheet(app_->resDeckBase_, {3, 0, 6}, 1, 10)});
    Ref<DeckChipModel> boards = New<DeckChipModel>();
    boards->floorSeb_ = 0;
    boards->heightSeb_ = 1;
    boards->slopeSeb_ = 2;
    app_->deckChipModel_ =
        Array<Ref<DeckChipModel>>::Of({app_->deckChipModel_[0], app_->deckChipModel_[1], boards});
    app_->resGame_ = New<ResourceManager>();
    app_->resGame_->seb = Array<Ref<Seb>>(62);
    app_->resGame_->seb[marrowtide::main::ResGame::RESGAME_SEB_WHARF_CURSOR] =
        LayeredSheet(app_->resGame_, {0}, 4, 10);
    Ref<marrowtide::data::Cannon> cannon = New<marrowtide::data::Cannon>();
    cannon->deckLSeb_ = 1;
    app_->cannonList_ = Array<Ref<marrowtide::data::Cannon>>::Of({cannon});
    app_->eventList_ = Array<Ref<marrowtide::data::FixEvent>>(21);
    for (int32_t i = 0; i < 21; ++i) app_->eventList_[i] = New<marrowtide::data::FixEvent>();
  }
  void TearDown() override {
    app_->player_ = savedPlayer_;
    app_->sysSave_ = savedSys_;
    app_->resDeckBase_ = savedBase_;
    app_->resGame_ = savedGame_;
    app_->cannonList_ = savedCannons_;
    app_->eventList_ = savedEvents_;
    app_->ClearZSortObjects();
    DeckTest::TearDown();
  }
  // A ship of `type` at the field's origin carrying `deck`.
  static Ref<Ship> Carrying(Ref<DeckMap> deck, int32_t type) {
    Ref<Ship> ship = New<Ship>(type);
    ship->deck_ = deck;
    ship->inMap_ = Array<Ref<marrowtide::game::map::ShipInMap>>(0);
    deck->parentShip_ = Weak<Ship>(ship);
    deck->UpdataMapInfo();
    return ship;
  }
  decltype(AppData::player_) savedPlayer_;
  decltype(AppData::sysSave_) savedSys_;
  Ref<ResourceManager> savedBase_;
  Ref<ResourceManager> savedGame_;
  decltype(AppData::cannonList_) savedCannons_;
  decltype(AppData::eventList_) savedEvents_;
};

// What one registration of the deck put on the normal list.
struct Entry {
  int32_t type, depth, seb, frame, x, y, layer;
};

std::vector<Entry> Registered(Ptr<Ship> ship) {
  Ptr<AppData> app = AppData::GetInstance();
  app->ClearZSortObjects();
  ship->deck_->SetDrawArea(-500, -500, 1000, 1000, 0, 0);
  ship->deck_->RegistZSort(0, 0);
  std::vector<Entry> out;
  const int32_t L = AppData::ZLIST_NORMAL;
  for (int32_t i = 0; i < app->gameObjectSize_[L]; ++i) {
    const Array<int32_t>& e = app->gameObjects_[L][i];
    out.push_back({e[AppData::GOBJP_TYPE], e[AppData::GOBJP_DEPTH], e[AppData::GOBJP_SEB],
                   e[AppData::GOBJP_FRAME], e[AppData::GOBJP_X], e[AppData::GOBJP_Y],
                   e[AppData::GOBJP_LAYER]});
  }
  return out;
}

std::vector<Entry> OfType(const std::vector<Entry>& all, int32_t type, int32_t seb = -100) {
  std::vector<Entry> out;
  for (const Entry& e : all) {
    if (e.type == type && (seb == -100 || e.seb == seb)) out.push_back(e);
  }
  return out;
}

// Where chip (c, r) puts its pieces: its draw position raised by its height.
std::pair<int32_t, int32_t> Spot(Ptr<DeckMap> deck, int32_t c, int32_t r) {
  Ptr<DeckChip> chip = deck->GetAryChip(c, r);
  return {chip->GetDrawX(), chip->GetDrawY() - chip->GetHeight()};
}

// A deck of floors, walls, railings, a 2 x 2 crate that keeps its anchor's floor away and a cannon
// whose hint shows only on the player's ship until its event has run.
TEST_F(DeckGameTest, ChipsRegisterTheirFloorWallRailingAndBuildingAsTheirShipAllows) {
  app_->deckObjModel_[CRATE]->useFloor_ = 1;
  Ref<DeckMap> deck = Deck({"..C", "...", "..."});
  for (int32_t r = 0; r < 3; ++r) {
    for (int32_t c = 0; c < 3; ++c) deck->GetAryChip(c, r)->modelID_ = 2;
  }
  deck->GetAryChip(1, 1)->Build(deck, CRATE);
  // Three raised cells: (1, 2)'s front wall hides behind (2, 2) beside it, (2, 1)'s side wall
  // behind (2, 2) in front of it; only (2, 2)'s wall shows.
  for (const auto& [c, r, frame] :
       std::vector<std::array<int32_t, 3>>{{1, 2, 0}, {2, 1, 3}, {2, 2, 0}}) {
    deck->GetAryChip(c, r)->height_ = 0;
    deck->GetAryChip(c, r)->heightFrame_ = frame;
  }
  Ref<Ship> ship = Carrying(deck, Ship::TYPE_ENEMY);
  const std::vector<Entry> all = Registered(ship);

  std::vector<std::pair<int32_t, int32_t>> floors;
  for (const Entry& e : OfType(all, AppData::GOBJTYPE_DECK_BASE, 0)) floors.emplace_back(e.x, e.y);
  std::vector<std::pair<int32_t, int32_t>> expected;
  for (int32_t r = 0; r < 3; ++r) {
    for (int32_t c = 0; c < 3; ++c) {
      if (c != 1 || r != 1) expected.push_back(Spot(deck, c, r));
    }
  }
  std::sort(floors.begin(), floors.end());
  std::sort(expected.begin(), expected.end());
  EXPECT_EQ(floors, expected) << "every floor but the crate's anchor";

  const std::vector<Entry> walls = OfType(all, AppData::GOBJTYPE_DECK_BASE, 1);
  ASSERT_EQ(walls.size(), 1u);
  EXPECT_EQ(std::make_pair(walls[0].x, walls[0].y), Spot(deck, 2, 2));
  EXPECT_EQ(deck->GetAryChip(2, 2)->GetHeight(), 84);

  // Posts 0 and 2 of each railing sort in front of their cell by their lift and 31; the cannon's
  // cell, which the file gives an object, has none.
  EXPECT_EQ(OfType(all, AppData::GOBJTYPE_DECK_SLOPE).size(), 16u);
  std::vector<Entry> first;
  for (const Entry& e : all) {
    if (std::make_pair(e.x, e.y) == Spot(deck, 0, 0)) first.push_back(e);
  }
  ASSERT_EQ(first.size(), 3u);
  EXPECT_EQ(first[0].type, AppData::GOBJTYPE_DECK_BASE);
  EXPECT_EQ(first[1].type, AppData::GOBJTYPE_DECK_SLOPE);
  EXPECT_EQ(first[1].depth - first[0].depth, 34);
  EXPECT_EQ(first[1].layer, 1);
  EXPECT_EQ(first[2].depth - first[0].depth, 37);
  EXPECT_EQ(first[2].layer, 3);

  // The crate is drawn by its building with the hide-marker flag, the cannon by its barrel sheet.
  const std::vector<Entry> builds = OfType(all, AppData::GOBJTYPE_DECK_BUILD);
  ASSERT_EQ(builds.size(), 1u);
  EXPECT_EQ(builds[0].seb, 1);
  EXPECT_EQ(std::make_pair(builds[0].x, builds[0].y), Spot(deck, 1, 1));
  const std::vector<Entry> barrels = OfType(all, AppData::GOBJTYPE_DECK_BUILD_LAYER);
  ASSERT_EQ(barrels.size(), 1u);
  EXPECT_EQ(barrels[0].seb, 1);
  EXPECT_TRUE(OfType(all, AppData::GOBJTYPE_GAME).empty()) << "no hint on an enemy's cannon";

  ship->type_ = Ship::TYPE_PLAYER;
  const std::vector<Entry> own = Registered(ship);
  EXPECT_EQ(OfType(own, AppData::GOBJTYPE_DECK_BUILD)[0].seb, 0);
  const std::vector<Entry> hints = OfType(own, AppData::GOBJTYPE_GAME);
  ASSERT_EQ(hints.size(), 1u);
  EXPECT_EQ(hints[0].depth, INT_MAX);
  EXPECT_EQ(hints[0].seb, marrowtide::main::ResGame::RESGAME_SEB_WHARF_CURSOR);
  EXPECT_EQ(std::make_pair(hints[0].x - 30, hints[0].y), Spot(deck, 2, 0));
  app_->eventList_[20]->SetExeNum(1);
  EXPECT_TRUE(OfType(Registered(ship), AppData::GOBJTYPE_GAME).empty());
}

// The deck turns the steering gear of the player's ship each tick and runs its sail call down; an
// enemy's gear stands still.
TEST_F(DeckGameTest, OnlyThePlayersSteeringGearTurnsAndCountsDownItsSailCall) {
  for (int32_t type : {Ship::TYPE_PLAYER, Ship::TYPE_ENEMY}) {
    Ref<Ship> ship = Carrying(Deck({"G."}), type);
    Ptr<DeckBuild> gear = ship->deck_->GetAryChip(0, 0)->building_;
    gear->SailCall();
    for (int32_t tick = 0; tick < 7; ++tick) ship->deck_->Frame();
    const bool own = type == Ship::TYPE_PLAYER;
    EXPECT_EQ(gear->frame_, own ? 1 : 0) << type;
    EXPECT_EQ(gear->workFrame_, own ? 13 : 20) << type;
    for (int32_t tick = 0; tick < 30; ++tick) ship->deck_->Frame();
    EXPECT_EQ(gear->workFrame_, own ? 0 : 20) << type;
  }
}

// A point on a raised cell sorts as far in front as its wall is tall; on planks with no wall
// sheet the raised cell sorts as a plain one.
TEST_F(DeckGameTest, APointOnARaisedCellSortsInFrontByItsWallsHeight) {
  for (const auto& [model, lift] : std::vector<std::pair<int32_t, int32_t>>{{2, 20}, {0, 0}}) {
    Ref<DeckMap> deck = Deck({"...", "..."});
    Ref<Ship> ship = Carrying(deck, Ship::TYPE_PLAYER);
    ship->SetPosition(40, 25, Ship::DIR_UP);
    Ptr<DeckChip> chip = deck->GetAryChip(1, 1);
    chip->modelID_ = model;
    const auto c = deck->GetCellCenter(1, 1);
    const int32_t plain = deck->GetDepth(c.x + 40, c.y + 25);
    chip->height_ = 0;
    EXPECT_EQ(deck->GetDepth(c.x + 40, c.y + 25) - plain, lift) << model;
  }
}

}  // namespace
