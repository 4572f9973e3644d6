// A ship's deck: its swell, the steps between plain and raised cells and through buildings, its
// buildings' cells and animations, and the places battles ask for.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "game/data/deck_chip_model.h"
#include "game/data/deck_obj_model.h"
#include "game/data/string_array_stream.h"
#include "game/model/world/map/deck_build.h"
#include "game/model/world/map/deck_chip.h"
#include "game/model/world/map/deck_map.h"
#include "game/state/app_data.h"
#include "library/core/java/util/vector.h"
#include "library/io/resource_manager.h"
#include "library/media/seb.h"
#include "tests/library/media/sheet_bytes.h"

using marrowtide::data::DeckChipModel;
using marrowtide::data::DeckObjModel;
using marrowtide::ext::util::StringArrayStream;
using marrowtide::game::map::ChipBase;
using marrowtide::game::map::DeckBuild;
using marrowtide::game::map::DeckChip;
using marrowtide::game::map::DeckMap;
using marrowtide::main::AppData;
using selka::tessel::ui::ResourceManager;
using selka::tessel::ui::Seb;

namespace {

enum Object : int32_t { CANNON, DOOR, STAIRS, CRATE, OBJECTS };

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
         MakeObject(DeckObjModel::TYPE_STAIRWAY_RIGHT, 1, 1, 1), MakeObject(20, 2, 2, 1)});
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
  // door, 'S' a stairway (plain); enemies listed in `enemies` as "count m c r ...".
  static Ref<DeckMap> Deck(const std::vector<std::string>& rows, const std::string& enemies = "0") {
    std::string text = std::to_string(rows[0].size()) + "\t" + std::to_string(rows.size()) +
                       "\n0\t0\t1\t0\n1\t1\n";
    for (char& c : std::string(enemies)) text += c == ' ' ? '\t' : c;
    for (const std::string& row : rows) {
      for (char c : row) {
        const int32_t model = c == '#' ? 1 : 0;
        const int32_t raised = c == '^' ? 0 : 1;
        const int32_t object = c == 'C' ? CANNON : c == 'D' ? DOOR : c == 'S' ? STAIRS : -1;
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

}  // namespace
