// A walker's facility visits: the walkway search and the facility's motion script.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "game/data/ship_in_chip_model.h"
#include "game/data/string_array_stream.h"
#include "game/ext/cache_array.h"
#include "game/ext/lib.h"
#include "game/model/actors/human.h"
#include "game/model/actors/monster.h"
#include "game/model/player/player.h"
#include "game/model/world/map/ship_in_build.h"
#include "game/model/world/map/ship_in_chip.h"
#include "game/model/world/map/ship_in_map.h"
#include "game/state/app_data.h"
#include "library/core/java/util/j_random.h"
#include "library/core/java/util/vector.h"
#include "library/io/property.h"
#include "tests/support/blank_play.h"

using marrowtide::data::ShipInChipModel;
using marrowtide::ext::util::Lib;
using marrowtide::game::Human;
using marrowtide::game::Monster;
using marrowtide::game::Player;
using marrowtide::game::map::ShipInChip;
using marrowtide::game::map::ShipInMap;
using marrowtide::main::AppData;

namespace {

// A monster of fixed strength, without the monster tables.
class Visitor : public Monster {
 public:
  // A crew with no skill set returns null here, and the getters below return constants, so a
  // test's numbers depend on the fixture alone.
  Ptr<marrowtide::data::Skill> GetSetSkill(int32_t) override { return nullptr; }
  int32_t GetAnalyzePow() override { return 10; }
  int32_t GetAnalyzeNum() override { return 1; }
  int32_t GetWorkPowMax() override { return 100; }
  int32_t GetParam(int32_t) override { return 50; }
  int32_t GetLv() override { return 1; }
  void Save(Ptr<java::io::DataOutputStream>) override {}
  void Load(Ptr<java::io::DataInputStream>, Ptr<Human>) override {}
};

constexpr int32_t FACILITY = 10;
// The facility's cell. It lies inside the 6 by 6 storey and away from cell (0, 0), where Walker()
// puts its human by default.
constexpr int32_t FX = 3, FY = 3;

// Each test gets a model table of its own and one storey with a single facility. Tests write a
// script into model_, then drive a human from Walker() against Facility(). model_ is the same
// object as the table's entry, so a script assigned after the facility is built is still the one
// it runs.
class HumanVisitTest : public ::testing::Test {
 protected:
  void SetUp() override {
    app_ = play_.App();
    // Kept so that TearDown can put the app's own table back once the test is over.
    savedModels_ = app_->shipInChipModel_;
    Array<Ref<ShipInChipModel>> models(12);
    // Each id equals its index, and 12 entries make FACILITY (10) a valid index. Id 1 is the only
    // stairway; the rest start as floor.
    for (int32_t id = 0; id < models.Length(); ++id) {
      models[id] = New<ShipInChipModel>();
      models[id]->id_ = id;
      models[id]->type_ = id == 1 ? ShipInChipModel::TYPE_STAIRWAY : ShipInChipModel::TYPE_FLOOR;
    }
    model_ = models[FACILITY];
    model_->type_ = ShipInChipModel::TYPE_TRAINING_ROOM;
    model_->costType_ = ShipInChipModel::COST_TYPE_MONEY;
    model_->costValue_ = 10;
    model_->getKnowTime_ = 30;
    model_->getKnow_ = Array<int32_t>::Of({0, 20});
    model_->workPow_ = 7;
    model_->healWorkPowFlag_ = 1;
    model_->visitPoint_ = Array<Array<int32_t>>::Of({Array<int32_t>::Of({30, 20, 2, 0})});
    // The swap comes before the storey is made and built on, so that id 10 refers to the training
    // room set up above.
    app_->shipInChipModel_ = models;
    // The storey's text is a size row, "6\t6", then one "0\t0" row per cell. The loop count must
    // stay 6 * 6 = 36 to match the size row.
    std::u16string text = u"6\t6";
    for (int32_t cell = 0; cell < 36; ++cell) text += u"\n0\t0";
    storey_ = New<ShipInMap>(
        New<marrowtide::ext::util::StringArrayStream>(String::FromUtf16(text), u"\n"), 0);
    storey_->GetAryChip(FX, FY)->Build(storey_, FACILITY, 1);
    // Runs after Build, so the map's information is refreshed with the facility in place.
    storey_->UpdataMapInfo();
    // A fixed seed makes each test draw the same random sequence on every run.
    Lib::random().SetSeed(5);
  }
  void TearDown() override { app_->shipInChipModel_ = savedModels_; }

  Ref<Human> Walker(int32_t ax = 0, int32_t ay = 0) {
    Ref<Visitor> crew = New<Visitor>();
    crew->workPow_ = 50;
    crew->knowExp_ = Array<int32_t>(8);
    crew->knowLv_ = Array<int32_t>(8);
    Ref<Human> h = New<Human>(crew);
    h->isExtForce_ = 1;
    h->map_ = storey_;
    const auto centre = storey_->GetCellCenter(ax, ay);
    h->SetPosition(Array<int32_t>::Of({centre.x, centre.y + Human::humanMoveOffset_}),
                   Human::DIR_DOWN);
    // The human joins the app's first list as well as being returned, so the app holds a reference
    // too.
    app_->humans_[0]->AddElement(h);
    return h;
  }
  Ptr<ShipInChip> Facility() { return storey_->GetAryChip(FX, FY); }

  test_support::BlankPlay play_;
  Ref<AppData> app_;
  Array<Ref<ShipInChipModel>> savedModels_;
  Ref<ShipInChipModel> model_;
  Ref<ShipInMap> storey_;
};

TEST_F(HumanVisitTest, TheWalkwayFollowsLinksTowardTheGoalAndJumpsWhenStuck) {
  Ref<Human> h = Walker();
  // Replaces the start position from Walker(). With the node origin at (100, 0), node 0 sits at
  // (100, 0) and is nearest to (0, 0), so the walk begins there.
  h->SetPosition(Array<int32_t>::Of({0, 0}), Human::DIR_DOWN);
  // Node 0 at (0,0) links to 1 and 2; 1 leads on to 3; 2 is a dead end.
  const Array<Array<int32_t>> nodes = Array<Array<int32_t>>::Of({
      Array<int32_t>::Of({0, 0, 1, 2}),
      Array<int32_t>::Of({10, 0, 3, -1}),
      Array<int32_t>::Of({0, 10, 9, 9}),
      Array<int32_t>::Of({20, 0, 1, 1}),
  });
  // Copies the path into value pairs, which EXPECT_EQ can compare point by point.
  auto points = [](Ref<java::util::Vector<Array<int32_t>>> path) {
    std::vector<std::pair<int32_t, int32_t>> out;
    for (int32_t i = 0; i < path->Size(); ++i)
      out.emplace_back(path->ElementAt(i)[0], path->ElementAt(i)[1]);
    return out;
  };
  using P = std::vector<std::pair<int32_t, int32_t>>;
  // Node coordinates are shifted by the origin (100, 0), so node 3 at (20, 0) becomes (120, 0).
  // The goal itself is added as the last point, though it is not a node.
  EXPECT_EQ(points(h->GetChipNode(121, 1, nodes, 100, 0)),
            (P{{100, 0}, {110, 0}, {120, 0}, {121, 1}}));
  // At node 0 the link to node 2, at (100, 10), is nearer the goal than node 1 at (110, 0), so the
  // walk takes that branch.
  EXPECT_EQ(points(h->GetChipNode(101, 11, nodes, 100, 0)), (P{{100, 0}, {100, 10}, {101, 11}}));
  // From the dead end the walk jumps to the node nearest the goal.
  h->SetPosition(Array<int32_t>::Of({100, 10}), Human::DIR_DOWN);
  // Node 2's links are both 9, beyond the four nodes, so it has no way on. Node 3 at (120, 0) is
  // one unit from the goal and comes next without a link.
  EXPECT_EQ(points(h->GetChipNode(121, 0, nodes, 100, 0)), (P{{100, 10}, {120, 0}, {121, 0}}));
  // With no nodes the path is just the goal.
  EXPECT_EQ(points(h->GetChipNode(7, 8, Array<Array<int32_t>>(0), 0, 0)), (P{{7, 8}}));
  // Nodes 0 and 1 are both 5 away from (5, 0); the tie goes to the lower index. With no nodes the
  // result is -1.
  EXPECT_EQ(h->GetNearNodeIndex(5, 0, nodes, 0, 0), 0);
  EXPECT_EQ(h->GetNearNodeIndex(5, 0, Array<Array<int32_t>>(0), 0, 0), -1);
}

TEST_F(HumanVisitTest, TheMotionScriptWaitsJumpsWorksItsArrayAndEnds) {
  using M = ShipInChipModel;
  // The first number in each row is its own index, which the jumps refer to. Rows 1 to 5 form the
  // loop, and row 4 leaves it for row 6 once the array's first value reaches 3.
  model_->visitMotion_ = Array<Array<int32_t>>::Of({
      Array<int32_t>::Of({0, M::VISTT_SCR_CREATE_ARY, 2}),
      Array<int32_t>::Of({1, M::VISIT_SCR_SET_ARY, 0, 1, 1}),
      Array<int32_t>::Of({2, M::VISIT_SCR_CHIP_FRAME_ADD, 0, 4}),
      Array<int32_t>::Of({3, M::VISIT_SCR_WAIT, 2}),
      Array<int32_t>::Of({4, M::VISIT_SCR_COMP_ARY, 3, 4, 0, 6, 1}),
      Array<int32_t>::Of({5, M::VISIT_SCR_GOTO, 1}),
      Array<int32_t>::Of({6, M::VISIT_SCR_END_WAIT}),
  });
  Ref<Human> h = Walker();
  Array<int32_t> scr(Human::VISIT_VALUE_END);
  std::vector<int32_t> frames;
  int32_t calls = 0;
  // VisitMotion returns false while the script is still running and keeps its place in scr between
  // calls. The limit of 100 calls stops a script that fails to end from hanging the test.
  while (!h->VisitMotion(Facility(), scr, Human::VISIT_LINE_ID, Human::VISIT_WORK_ID,
                         Human::VISIT_FRAME) &&
         calls < 100) {
    frames.push_back(Facility()->frame_);
    ++calls;
  }
  // Each round adds 1 to the array and waits two calls; the third round reaches the end.
  EXPECT_EQ(frames, (std::vector<int32_t>{5, 5, 6, 6, 7, 7}));
  EXPECT_EQ(scr[Human::VISIT_LINE_ID], 6);
  // A finished script stays finished: another call at the end row returns true again.
  EXPECT_TRUE(h->VisitMotion(Facility(), scr, Human::VISIT_LINE_ID, Human::VISIT_WORK_ID,
                             Human::VISIT_FRAME));
}

TEST_F(HumanVisitTest, AMotionScriptThatNeverWaitsIsEndedAndAShortLineIsReported) {
  using M = ShipInChipModel;
  Ref<Human> h = Walker();
  // The two rows jump to each other without a wait, so VisitMotion has to break off within a
  // single call and report the visit as over.
  model_->visitMotion_ = Array<Array<int32_t>>::Of({
      Array<int32_t>::Of({0, M::VISIT_SCR_GOTO, 1}),
      Array<int32_t>::Of({1, M::VISIT_SCR_GOTO, 0}),
  });
  Array<int32_t> scr(Human::VISIT_VALUE_END);
  EXPECT_TRUE(h->VisitMotion(Facility(), scr, Human::VISIT_LINE_ID, Human::VISIT_WORK_ID,
                             Human::VISIT_FRAME));
  // This wait row lacks its operand. The call returns false and the script stays at row 0, instead
  // of ending or moving on.
  model_->visitMotion_ = Array<Array<int32_t>>::Of({Array<int32_t>::Of({0, M::VISIT_SCR_WAIT})});
  // New slots start the second script at row 0, not wherever the endless loop was cut off.
  scr = Array<int32_t>(Human::VISIT_VALUE_END);
  EXPECT_FALSE(h->VisitMotion(Facility(), scr, Human::VISIT_LINE_ID, Human::VISIT_WORK_ID,
                              Human::VISIT_FRAME));
  EXPECT_EQ(scr[Human::VISIT_LINE_ID], 0);
}

}  // namespace
