// The walking figure: its id, its work bits, its command interpreter and walk on an open grid, and
// its save record.

#include "game/model/actors/human.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <functional>
#include <string>
#include <vector>

#include "game/data/enemy_model.h"
#include "game/data/equip_data.h"
#include "game/data/job.h"
#include "game/data/ship_in_chip_model.h"
#include "game/data/skill.h"
#include "game/data/string_array_stream.h"
#include "game/ext/cache_array.h"
#include "game/ext/lib.h"
#include "game/ids/sheet_ids.h"
#include "game/model/actors/character.h"
#include "game/model/actors/monster.h"
#include "game/model/actors/sheet_frame.h"
#include "game/model/actors/walk_commands.h"
#include "game/model/player/player.h"
#include "game/model/world/map/map_base.h"
#include "game/model/world/map/ship_in_map.h"
#include "game/model/world/map/wharf_chip.h"
#include "game/model/world/map/wharf_map.h"
#include "game/model/world/ship.h"
#include "game/model/world/wharf.h"
#include "game/state/app_data.h"
#include "library/core/java/io/data_input_stream.h"
#include "library/core/java/io/data_output_stream.h"
#include "library/core/java/io/input_stream.h"
#include "library/core/java/io/output_stream.h"
#include "library/core/java/util/j_random.h"
#include "library/core/java/util/vector.h"
#include "library/io/property.h"
#include "tests/support/blank_play.h"
#include "tests/support/kept.h"
#include "tests/support/open_grid.h"

using marrowtide::ext::util::Lib;
using marrowtide::game::Crew;
using marrowtide::game::Human;
using marrowtide::game::Monster;
using marrowtide::game::Player;
using marrowtide::game::map::ChipBase;
using marrowtide::game::map::MapBase;
using marrowtide::main::AppData;
using open_grid::Field;

namespace {

// A monster whose skills and record are its model id alone: enough for a walker to walk and to be
// saved without the monster tables.
class TestMonster : public Monster {
 public:
  Ptr<marrowtide::data::Skill> GetSetSkill(int32_t) override { return nullptr; }
  void Save(Ptr<java::io::DataOutputStream> os) override { os->WriteInt(modelID_); }
  void Load(Ptr<java::io::DataInputStream> in, Ptr<Human> human) override {
    modelID_ = in->ReadInt();
    human_ = human;
  }
};

class HumanTest : public ::testing::Test {
 protected:
  void SetUp() override {
    field_ = New<Field>(8, 8);
    field_->UpdataMapInfo();
    Lib::random().SetSeed(3);
  }

  // A monster's walker standing at the centre of cell (ax, ay) of the field; it stays out of the
  // fighting force, so that no battle is asked about.
  Ref<Human> Walker(int32_t ax = 1, int32_t ay = 1) {
    Ref<Human> h = New<Human>(New<TestMonster>());
    h->isExtForce_ = 1;
    h->map_ = field_;
    const auto centre = field_->GetCellCenter(ax, ay);
    h->SetPosition(Array<int32_t>::Of({centre.x, centre.y}), Human::DIR_DOWN);
    app_->humans_[0]->AddElement(h);
    return h;
  }
  static void Add(Ptr<Human> h, std::initializer_list<int32_t> command) {
    h->AddCommand(Array<int32_t>::Of(command));
  }
  static std::vector<int32_t> Ids(Ptr<Human> h) {
    std::vector<int32_t> ids;
    for (int32_t i = 0; i < h->script_->Size(); ++i) ids.push_back(h->script_->ElementAt(i)[0]);
    return ids;
  }
  // Ticks until the queue is empty; the number of ticks, or -1 after `limit`.
  static int32_t RunOut(Ptr<Human> h, int32_t limit = 1000) {
    for (int32_t tick = 1; tick <= limit; ++tick) {
      h->Update(0);
      if (h->script_->Size() == 0) return tick;
    }
    return -1;
  }
  int32_t& Counter() { return app_->save_->ints[AppData::SAVEI_HUMAN_COUNT]; }
  // The job table of two jobs: job 0 has no skill, job 1 dashes.
  void WalkingAndDashingJobs() {
    auto dash = New<marrowtide::data::Skill>();
    dash->type_ = marrowtide::data::Skill::TYPE_DASH;
    app_->skillList_ = Array<Ref<marrowtide::data::Skill>>::Of({dash});
    app_->jobList_ = Array<Ref<marrowtide::data::Job>>::Of(
        {New<marrowtide::data::Job>(), New<marrowtide::data::Job>()});
    app_->jobList_[0]->skill_ = -1;
    app_->jobList_[1]->skill_ = 0;
  }

  test_support::BlankPlay play_;
  Ref<AppData> app_ = play_.App();
  // The tables whose rows the tests of pace and of storeys plant, put back for the tests after.
  test_support::Kept<decltype(AppData::jobList_)> jobs_{app_->jobList_};
  test_support::Kept<decltype(AppData::skillList_)> skills_{app_->skillList_};
  test_support::Kept<decltype(AppData::shipInChipModel_)> interiors_{app_->shipInChipModel_};
  Ref<Field> field_;
};

TEST_F(HumanTest, ANewWalkerTakesTheCounterWhichSkipsHeldIdsAndWraps) {
  Counter() = 7;
  Ref<Human> first = Walker();
  EXPECT_EQ(first->id_, 7);
  EXPECT_EQ(first->GetCrew()->human_.Get(), Ptr<Human>(first));
  EXPECT_EQ(first->dir_, Human::DIR_DOWN);
  EXPECT_EQ(first->isExtForce_, 1);

  // A counter value that a living walker holds is passed over.
  Counter() = 2147483645;
  first->id_ = 2147483646;
  Ref<Human> second = Walker();
  EXPECT_EQ(second->id_, 2147483645);
  EXPECT_EQ(Counter(), 0);
  first->id_ = 1;
  Counter() = 0;
  second->id_ = 0;
  Walker();
  EXPECT_EQ(Counter(), 2);
}

TEST_F(HumanTest, TheCommonWorkOrderAnswersOnlyWhileInForce) {
  Ref<Human> h = Walker();
  h->crewWorkType_ = Human::CREW_WORK_SUPPLY;
  app_->player_->allWorkFlag_ = Human::CREW_WORK_ANALYZE;
  app_->player_->allWorkEnable_ = 0;
  EXPECT_FALSE(h->CheckWork(Human::CREW_WORK_SUPPLY));
  EXPECT_TRUE(h->CheckWork(Human::CREW_WORK_ANALYZE));
  EXPECT_TRUE(h->CheckWork(Human::CREW_WORK_SUPPLY, false));
  // The walker's own bits change even while the common order is in force.
  h->ChangeWorkFlag(Human::CREW_WORK_SUPPLY);
  h->ChangeWorkFlag(Human::CREW_WORK_COLLECT);
  EXPECT_EQ(h->crewWorkType_, Human::CREW_WORK_COLLECT);
  app_->player_->allWorkEnable_ = 1;
  EXPECT_TRUE(h->CheckWork(Human::CREW_WORK_COLLECT | Human::CREW_WORK_IN_SHIP));
  EXPECT_FALSE(h->CheckWork(Human::CREW_WORK_ANALYZE));
}

TEST_F(HumanTest, WaitsTurnsAndPosesTakeTheirTicks) {
  struct Case {
    const char* what;
    std::initializer_list<int32_t> command;
    int32_t startDir;
    int32_t ticks;
    int32_t endDir;
  };
  const Case cases[] = {
      {"a wait of 5 holds four ticks", {Human::SCR_WAIT, 5, 1}, 2, 5, 2},
      {"a wait of 0 is done at once", {Human::SCR_WAIT, 0, 1}, 2, 1, 2},
      {"a quarter turn is done at once", {Human::SCR_ROTATE, 3, 0}, 2, 1, 3},
      {"an about-turn takes three ticks", {Human::SCR_ROTATE, 0, 0}, 2, 3, 0},
      {"a delayed turn waits first", {Human::SCR_ROTATE, 1, 2}, 2, 3, 1},
      {"an animation of 3 shows three frames", {Human::SCR_ANIMATION, 45, 0, 3}, 2, 3, 2},
  };
  for (const Case& c : cases) {
    Ref<Human> h = Walker();
    h->dir_ = c.startDir;
    h->AddCommand(Array<int32_t>::Of(c.command));
    Add(h, {Human::SCR_HIDE, 0});
    int32_t ticks = 0;
    while (h->hide_ != 0 && ticks < 10) {
      h->Update(0);
      ++ticks;
    }
    EXPECT_EQ(ticks, c.ticks) << c.what;
    EXPECT_EQ(h->dir_, c.endDir) << c.what;
  }
  // The about-turn goes by the side: a quarter to the right from up or down, down from the sides.
  Ref<Human> h = Walker();
  h->dir_ = Human::DIR_LEFT;
  Add(h, {Human::SCR_ROTATE, Human::DIR_RIGHT, 0});
  h->Update(0);
  EXPECT_EQ(h->dir_, Human::DIR_DOWN);
}

TEST_F(HumanTest, AnAnimationForcesItsSheetFromTheNextFrameOn) {
  Ref<Human> h = Walker();
  Add(h, {Human::SCR_ANIMATION, 45, 4, 2});
  h->Update(0);
  EXPECT_EQ(h->overwriteSeb_, 45);
  EXPECT_EQ(h->frame_, 5);
  h->Update(0);
  EXPECT_EQ(h->frame_, 6);
  EXPECT_TRUE(h->script_->Size() == 0);
}

// A running counter shows the frame of its sheet: inside the sheet as it stands, past the end
// wrapped round, the last frame's step back to the first included.
TEST(SheetFrame, ARunningCounterWrapsOntoItsSheet) {
  struct Case {
    int32_t frame, frames, shown;
  };
  for (const Case& c : {Case{0, 4, 0}, Case{3, 4, 3}, Case{4, 4, 0}, Case{5, 4, 1}, Case{9, 4, 1},
                        Case{1, 1, 0}, Case{-5, 4, -1}, Case{7, 0, 7}, Case{3, -1, 0}}) {
    EXPECT_EQ(marrowtide::game::SheetFrame(c.frame, c.frames), c.shown)
        << c.frame << " of " << c.frames;
  }
}

TEST_F(HumanTest, TheRemoveCommandStaysAndEndsTheWalker) {
  Ref<Human> h = Walker();
  Add(h, {Human::SCR_STATE, Human::STATE_SEARCH, 0});
  Add(h, {Human::SCR_REMOVE});
  Add(h, {Human::SCR_HIDE, 0});
  EXPECT_FALSE(h->Update(0));
  EXPECT_EQ(h->state_, Human::STATE_SEARCH);
  EXPECT_EQ(Ids(h), (std::vector<int32_t>{Human::SCR_REMOVE, Human::SCR_HIDE}));
  EXPECT_EQ(h->hide_, 1);
}

TEST_F(HumanTest, CommandsWithoutARuleBlockTheQueue) {
  for (const int32_t id :
       {Human::SCR_MOVE_ACL, Human::SCR_GO_VISIT_POS, 204, Human::SCR_RECOVERY, 99}) {
    Ref<Human> h = Walker();
    Add(h, {id});
    Add(h, {Human::SCR_HIDE, 0});
    for (int32_t tick = 0; tick < 3; ++tick) EXPECT_TRUE(h->Update(0));
    EXPECT_EQ(h->hide_, 1) << id;
    EXPECT_EQ(h->script_->Size(), 2) << id;
  }
}

TEST_F(HumanTest, AStepOffTheDiagonalsTakesItsFirstDiagonalFromTheFacing) {
  for (const int32_t dir : {Human::DIR_UP, Human::DIR_RIGHT, Human::DIR_DOWN, Human::DIR_LEFT}) {
    Ref<Human> h = Walker(3, 3);
    h->dir_ = dir;
    const int32_t x = static_cast<int32_t>(h->x_);
    const int32_t y = static_cast<int32_t>(h->y_);
    Add(h, {Human::SCR_MOVE_STEP, x + 40, y, 0, -1});
    h->Update(0);
    // Up and down walk one diagonal first, right and left the other.
    const bool side = dir == Human::DIR_RIGHT || dir == Human::DIR_LEFT;
    const Array<int32_t> corner = app_->GetCrossPoint(x, y, x + 40, y, side);
    ASSERT_EQ(Ids(h), (std::vector<int32_t>{Human::SCR_MOVE, Human::SCR_MOVE})) << dir;
    EXPECT_EQ(h->script_->ElementAt(0)[1], corner[0]) << dir;
    EXPECT_EQ(h->script_->ElementAt(0)[2], corner[1]) << dir;
    EXPECT_EQ(h->script_->ElementAt(1)[1], x + 40) << dir;
  }
}

TEST_F(HumanTest, AWalkAcrossTheGridArrivesAtTheWalkersSpeed) {
  Ref<Human> h = Walker(0, 0);
  // A monster without skills off the ship walks at half the base speed.
  EXPECT_FLOAT_EQ(h->GetMoveSpeed(), 0.5f * Human::BASE_SPEED);
  const auto goal = field_->GetCellCenter(5, 2);
  h->AddCommandMoveRoute(goal.x, goal.y);
  const int32_t ticks = RunOut(h);
  ASSERT_GT(ticks, 0);
  EXPECT_NEAR(h->x_, goal.x, 0.5f);
  EXPECT_NEAR(h->y_, goal.y, 0.5f);
  // Each tick covers at most its speed.
  EXPECT_GE(static_cast<float>(ticks) * h->GetMoveSpeed(), 7 * 2 * 15.0f);
}

// A monster whose skills cannot be read, as when its model is missing from the tables.
class MonsterWithoutSkills : public TestMonster {
 public:
  Ptr<marrowtide::data::Skill> GetSetSkill(int32_t) override {
    throw NullPointerException(u"no skill table");
  }
};

// Where the speed cannot be worked out, the walker walks at the default speed: its walk goes on
// and its tick does not fail.
TEST_F(HumanTest, AWalkerWhoseSpeedCannotBeWorkedOutWalksAtTheDefaultSpeed) {
  Ref<Human> h = New<Human>(New<MonsterWithoutSkills>());
  h->isExtForce_ = 1;
  h->map_ = field_;
  const auto start = field_->GetCellCenter(0, 0);
  h->SetPosition(Array<int32_t>::Of({start.x, start.y}), Human::DIR_DOWN);
  EXPECT_FLOAT_EQ(h->GetMoveSpeed(), Human::DEFAULT_SPEED);
  const auto goal = field_->GetCellCenter(3, 0);
  h->AddCommandMove(goal.x, goal.y);
  int32_t ticks = 0;
  ASSERT_NO_THROW(ticks = RunOut(h));
  ASSERT_GT(ticks, 0);
  EXPECT_NEAR(h->x_, goal.x, 0.5f);
  EXPECT_NEAR(h->y_, goal.y, 0.5f);
  // Each tick covered the default speed at most.
  EXPECT_GE(static_cast<float>(ticks) * Human::DEFAULT_SPEED,
            std::hypot(static_cast<float>(goal.x - start.x), static_cast<float>(goal.y - start.y)));
}

TEST_F(HumanTest, AWalkUnderWayFollowsItsCommandWhenItIsRewrittenMidStep) {
  // The walk runs from the queue's copy of its command while nobody else can write it; a goal
  // moved by whoever holds the command must still be where the walker goes.
  enum class Writer { QUEUE, HELD_SINCE_QUEUED };
  for (const Writer writer : {Writer::QUEUE, Writer::HELD_SINCE_QUEUED}) {
    SCOPED_TRACE(writer == Writer::QUEUE ? "through the queue" : "by a handle held since queued");
    Ref<Human> h = Walker(0, 0);
    const auto first = field_->GetCellCenter(6, 0);
    const auto moved = field_->GetCellCenter(0, 6);
    Array<int32_t> held = Array<int32_t>::Of({Human::SCR_MOVE, first.x, first.y, 0});
    h->AddCommand(held);
    if (writer == Writer::QUEUE) held = nullptr;
    for (int32_t tick = 0; tick < 5; ++tick) h->Update(0);
    ASSERT_EQ(h->script_->Size(), 1);
    Array<int32_t> command = writer == Writer::QUEUE ? h->script_->ElementAt(0) : held;
    command[1] = moved.x;
    command[2] = moved.y;
    command = nullptr;
    held = nullptr;
    ASSERT_GT(RunOut(h), 0);
    EXPECT_NEAR(h->x_, moved.x, 0.5f);
    EXPECT_NEAR(h->y_, moved.y, 0.5f);
  }
}

TEST_F(HumanTest, OffTheGridAWalkerIsPutOnItsGoalAtOnce) {
  Ref<Human> h = Walker();
  h->SetPosition(Array<int32_t>::Of({-500, -500}), Human::DIR_UP);
  EXPECT_EQ(h->GetUnderChip(), nullptr);
  h->AddCommandMove(-300, -480);
  EXPECT_EQ(RunOut(h), 1);
  EXPECT_FLOAT_EQ(h->x_, -300);
  EXPECT_FLOAT_EQ(h->y_, -480);
}

TEST_F(HumanTest, AWalkToWhereTheWalkerStandsQueuesNothing) {
  Ref<Human> h = Walker(2, 2);
  const int32_t x = static_cast<int32_t>(h->x_);
  const int32_t y = static_cast<int32_t>(h->y_);
  const Array<int32_t> end = h->MoveStart(x, y, 0, 0);
  EXPECT_EQ(h->script_->Size(), 0);
  EXPECT_EQ(end[0], x);
  EXPECT_EQ(end[1], y + Human::humanMoveOffset_);
}

TEST_F(HumanTest, AMarginMoveWithinItsMarginStopsTheWalker) {
  Ref<Human> h = Walker(2, 2);
  const int32_t x = static_cast<int32_t>(h->x_);
  const int32_t y = static_cast<int32_t>(h->y_);
  // 250 hundredths: 2.5 pixels, so a goal 2 pixels off is reached where the walker stands.
  h->InsertCommandMoveMargin(x + 2, y, 250);
  h->vx_ = 1;
  h->Script(0);
  EXPECT_EQ(h->script_->Size(), 0);
  EXPECT_FLOAT_EQ(h->vx_, 0);
  EXPECT_FLOAT_EQ(h->x_, static_cast<float>(x));
  // Three pixels off, it walks.
  h->InsertCommandMoveMargin(x + 3, y, 250);
  h->Script(0);
  EXPECT_EQ(h->script_->Size(), 1);
  EXPECT_GT(h->vx_, 0);
}

std::vector<int8_t> Record(Ptr<Human> h) {
  Ref<java::io::ByteArrayOutputStream> bytes = New<java::io::ByteArrayOutputStream>(64);
  h->Save(New<java::io::DataOutputStream>(bytes));
  const Array<int8_t> record = bytes->ToByteArray();
  return std::vector<int8_t>(record.begin(), record.end());
}

Ref<Human> Read(const std::vector<int8_t>& record, int32_t reserve) {
  Array<int8_t> bytes(static_cast<int32_t>(record.size()));
  for (size_t i = 0; i < record.size(); ++i) bytes[static_cast<int32_t>(i)] = record[i];
  Ref<Human> h = New<Human>();
  h->Load(New<java::io::DataInputStream>(New<java::io::ByteArrayInputStream>(bytes)), reserve);
  return h;
}

// A monster of the farm, which the farm's record holds; the walker's record only names it.
Ref<Human> HumanTest_FarmWalker(Ptr<Player> player, Ref<Human> h) {
  Ref<Player::FarmEntry> entry = New<Player::FarmEntry>();
  entry->content = h->GetCrew();
  player->farmMonsters_ = New<java::util::Vector<Player::FarmEntry>>();
  player->farmMonsters_->AddElement(New<Player::FarmEntry>());
  player->farmMonsters_->AddElement(entry);
  return h;
}

TEST_F(HumanTest, AWalkerSavedMidWalkGoesOnWhereItStoodAfterTheLoad) {
  Ref<Human> leader = Walker(0, 0);
  Ref<Human> h = HumanTest_FarmWalker(app_->player_, Walker(1, 1));
  h->searchLeader_ = leader->GetCrew();
  h->homeX_ = 3;
  h->visitQueueDir_ = 2;
  h->itemElementType_ = 0;
  h->itemElementID_ = 12;
  h->shopGoods_ = Array<int32_t>(0);
  h->visitWorkAry_ = nullptr;
  h->crewWorkType_ = Human::CREW_WORK_ANALYZE;
  const auto goal = field_->GetCellCenter(6, 1);
  h->AddCommandMoveRoute(goal.x, goal.y);
  for (int32_t tick = 0; tick < 8; ++tick) h->Update(0);
  ASSERT_GT(h->script_->Size(), 0);

  // The walker stands on no ship or port map, so its record names none.
  h->map_ = nullptr;
  const std::vector<int8_t> record = Record(h);
  Ref<Human> loaded = Read(record, 2);
  EXPECT_EQ(loaded->loadFinalFarmIndex_, 1);
  EXPECT_EQ(loaded->loadFinalLeaderIndex_, 0);
  EXPECT_EQ(loaded->GetCrew(), nullptr);
  EXPECT_TRUE(loaded->shopGoods_.Length() == 0 && !loaded->shopGoods_.IsNull());
  EXPECT_TRUE(loaded->visitWorkAry_.IsNull());
  // What DeserializeFinal resolves from the farm and the walker list.
  loaded->SetCrew(h->GetCrew());
  loaded->searchLeader_ = leader->GetCrew();
  EXPECT_EQ(Record(loaded), record);

  // Put back on the field, both walkers finish the walk on the same tick at the same place.
  h->map_ = field_;
  loaded->map_ = field_;
  const int32_t left = RunOut(h);
  EXPECT_EQ(RunOut(loaded), left);
  EXPECT_FLOAT_EQ(loaded->x_, h->x_);
  EXPECT_FLOAT_EQ(loaded->y_, h->y_);
}

TEST_F(HumanTest, ALeaderIndexOutsideTheListIsReadAgainAsWhatFollows) {
  Ref<Human> leader = Walker(0, 0);
  Ref<Human> h = HumanTest_FarmWalker(app_->player_, Walker(1, 1));
  h->map_ = nullptr;
  h->searchLeader_ = leader->GetCrew();
  h->searchMeeting_ = 1;
  const std::vector<int8_t> record = Record(h);
  EXPECT_EQ(Read(record, 1)->loadFinalLeaderIndex_, 0);
  EXPECT_EQ(Read(record, 1)->searchMeeting_, 1);
  // Told there are no walkers, the reader takes the four bytes of index 0 for what follows, and
  // reads four bytes further into the block.
  std::vector<int8_t> longer = record;
  longer.insert(longer.end(), {0, 0, 0, 0});
  Ref<Human> misread = Read(longer, 0);
  EXPECT_EQ(misread->loadFinalLeaderIndex_, -1);
  EXPECT_EQ(misread->searchMeeting_, 0);
}

// After a load the farm's monster goes back into its walker and points to it again, the leader
// is found by its place in the walker list, and a monster too strong for the player's stamina
// rank stays out of the fighting force.
TEST_F(HumanTest, ALoadedWalkerTakesItsMonsterFromTheFarmAndItsLeaderFromTheList) {
  test_support::Kept monsters(app_->enemyModelList_);
  auto model = New<marrowtide::data::EnemyModel>();
  model->size_ = marrowtide::data::EnemyModel::SIZE_S;
  model->evoRank_ = marrowtide::data::EnemyModel::EVO_RANK_LIMIT;
  app_->enemyModelList_ = Array<Ref<marrowtide::data::EnemyModel>>::Of({model});
  Ref<Human> leader = Walker(0, 0);
  Ref<Human> h = HumanTest_FarmWalker(app_->player_, Walker(1, 1));
  h->map_ = nullptr;
  h->searchLeader_ = leader->GetCrew();
  h->isExtForce_ = 0;
  const std::vector<int8_t> record = Record(h);

  Ref<Human> loaded = Read(record, 2);
  loaded->DeserializeFinal();
  EXPECT_EQ(loaded->GetCrew(), h->GetCrew());
  EXPECT_EQ(h->GetCrew()->human_.Get(), loaded);
  EXPECT_EQ(loaded->searchLeader_.Get(), leader->GetCrew());
  EXPECT_EQ(loaded->map_, nullptr);
  EXPECT_TRUE(loaded->loadFinalMapInfo_.IsNull());
  EXPECT_EQ(loaded->isExtForce_, 1) << "a monster of sortie cost 70 at stamina rank 0";

  model->evoRank_ = marrowtide::data::EnemyModel::EVO_RANK_NORMAL;
  Ref<Human> free = Read(record, 2);
  free->DeserializeFinal();
  EXPECT_EQ(free->isExtForce_, 0) << "a monster that may go out keeps its place in the force";
}

TEST_F(HumanTest, AWalkerWithoutALeaderWritesOneByte) {
  Ref<Human> h = Walker();
  h->map_ = nullptr;
  const size_t without = Record(h).size();
  h->searchLeader_ = Walker()->GetCrew();
  EXPECT_EQ(Record(h).size(), without + 4);
}

TEST_F(HumanTest, AMemberDismissedWhileWalkingLeavesNothingBehind) {
  // The field keeps the nodes of its route search from the first search on.
  field_->GetRouteMap(MapBase::C3TYPE_DEFAULT, 0, 0, 7, 7);
  Collect();
  const int64_t before = LiveObjects();
  {
    Ref<Human> h = Walker(0, 0);
    const auto goal = field_->GetCellCenter(7, 7);
    h->AddCommandMoveRoute(goal.x, goal.y);
    for (int32_t tick = 0; tick < 5; ++tick) h->Update(0);
    ASSERT_GT(h->script_->Size(), 0);
    app_->humans_[0]->RemoveElement(h);
    h->Dispose();
  }
  Collect();
  EXPECT_EQ(LiveObjects(), before);
}

TEST_F(HumanTest, APersonCarriesVisiblyOnlyWhileWalkingAndAForcedSheetWinsOverEveryPose) {
  Ref<Human> h = New<Human>(New<marrowtide::game::Character>());
  h->map_ = field_;
  h->dir_ = Human::DIR_LEFT;
  h->itemCapture_ = New<TestMonster>();
  struct Case {
    bool still;
    int32_t forced;
    int32_t sheet;
  };
  for (const Case& c : {Case{true, -1, marrowtide::main::ResBody::RESBODY_SEB_WAIT_UP + 3},
                        Case{false, -1, marrowtide::main::ResBody::RESBODY_SEB_LIFT_WALK_UP + 3},
                        Case{false, 45, 45}, Case{true, 45, 45}}) {
    h->drawInfoIsStop_ = c.still;
    h->overwriteSeb_ = c.forced;
    EXPECT_EQ(h->GetDrawInfo()[0], c.sheet) << c.still << " " << c.forced;
  }
  h->itemCapture_ = nullptr;
  h->overwriteSeb_ = -1;
  h->drawInfoIsStop_ = false;
  EXPECT_EQ(h->GetDrawInfo()[0], marrowtide::main::ResBody::RESBODY_SEB_WALK_UP + 3);
}

// A storey of 4 × 3 plain cells whose inner cell (1, 1) has interior model `model`; every model
// of the table up to 60 is a floor but the stairway.
Ref<marrowtide::game::map::ShipInMap> StoreyWithFloor(Ptr<AppData> app, int32_t model) {
  using marrowtide::data::ShipInChipModel;
  Array<Ref<ShipInChipModel>> models(60);
  for (int32_t id = 0; id < models.Length(); ++id) {
    models[id] = New<ShipInChipModel>();
    models[id]->id_ = id;
    models[id]->type_ = id == 1 ? ShipInChipModel::TYPE_STAIRWAY : ShipInChipModel::TYPE_FLOOR;
    models[id]->sizeW_ = models[id]->sizeH_ = 1;
  }
  app->shipInChipModel_ = models;
  std::u16string text = u"4\t3";
  for (int32_t cell = 0; cell < 12; ++cell) {
    text += u"\n" + std::u16string(String::FromInt(cell == 5 ? model : 0).View()) + u"\t0";
  }
  Ref<marrowtide::game::map::ShipInMap> storey = New<marrowtide::game::map::ShipInMap>(
      New<marrowtide::ext::util::StringArrayStream>(String::FromUtf16(text), u"\n"), 0);
  storey->UpdataMapInfo();
  return storey;
}

TEST_F(HumanTest, OnAStoreyTheFloorSetsTheSpeedAndOffItTheDefaultHolds) {
  struct Case {
    int32_t model;
    float factor;
  };
  // A monster without skills walks at half the base speed; fast floors add to it.
  for (const Case& c : {Case{0, 0.5f}, Case{3, 0.75f}, Case{58, 1.25f}}) {
    Ref<marrowtide::game::map::ShipInMap> storey = StoreyWithFloor(app_, c.model);
    Ref<Human> h = Walker();
    h->map_ = storey;
    const auto centre = storey->GetCellCenter(1, 1);
    h->SetPosition(Array<int32_t>::Of({centre.x, centre.y + Human::humanMoveOffset_}),
                   Human::DIR_DOWN);
    EXPECT_FLOAT_EQ(h->GetMoveSpeed(), c.factor * Human::BASE_SPEED) << c.model;
    h->SetPosition(Array<int32_t>::Of({-900, -900}), Human::DIR_DOWN);
    EXPECT_FLOAT_EQ(h->GetMoveSpeed(), Human::DEFAULT_SPEED) << c.model;
  }
}

// Stairs between storeys come out at the corner of the other storey on the sides where the
// stairway lies; going down from the deepest storey lands on the deepest storey again.
TEST_F(HumanTest, StairsBetweenStoreysComeOutAtTheCornerOnTheStairwaysSides) {
  using marrowtide::game::map::ShipInMap;
  test_support::Kept currentShip(app_->player_->currentShip_);
  struct Case {
    const char* name;
    int32_t id;
    int32_t ax, ay;
    // The storey the walker comes out on and the cell it stands in at the end.
    int32_t level;
    int32_t endX, endY;
  };
  for (const Case& c :
       {Case{"up from (0, 2)", Human::SCR_CHANGE_MAP_UPPER_ROOM, 0, 2, 0, 0, 2},
        Case{"up from (3, 0)", Human::SCR_CHANGE_MAP_UPPER_ROOM, 3, 0, 0, 3, 0},
        Case{"down from the deepest", Human::SCR_CHANGE_MAP_DOWN_ROOM, 3, 2, 1, 3, 2}}) {
    SCOPED_TRACE(c.name);
    Ref<marrowtide::game::Ship> ship = New<marrowtide::game::Ship>();
    ship->inMap_ = Array<Ref<ShipInMap>>::Of({StoreyWithFloor(app_, 0), StoreyWithFloor(app_, 0)});
    ship->inMap_[1]->level_ = 1;
    app_->player_->currentShip_ = ship;
    Ptr<ShipInMap> from = ship->inMap_[1];
    Ref<Human> h = Walker();
    h->map_ = from;
    const auto centre = from->GetCellCenter(c.ax, c.ay);
    // At the stairway, its cell found: the walk from the foot of the stairs on.
    if (c.id == Human::SCR_CHANGE_MAP_UPPER_ROOM) {
      h->SetPosition(
          Array<int32_t>::Of({centre.x + 2 - from->STEP_X / 2, centre.y + from->STEP_Y / 2}),
          Human::DIR_DOWN);
      Add(h, {c.id, 1, c.ax, c.ay, 1});
    } else {
      h->SetPosition(Array<int32_t>::Of({centre.x, centre.y}), Human::DIR_DOWN);
      Add(h, {c.id, 1, c.ax, c.ay});
    }
    ASSERT_GT(RunOut(h), 0);
    Ptr<ShipInMap> to = ship->inMap_[c.level];
    EXPECT_EQ(h->map_.Get(), Ptr<MapBase>(to));
    const auto end = to->GetCellCenter(c.endX, c.endY);
    // Up, the walker steps off the stairs to stand below the cell's centre; down, the front
    // stairs leave it two pixels right of it.
    const int32_t endX = c.id == Human::SCR_CHANGE_MAP_UPPER_ROOM ? end.x : end.x + 2;
    EXPECT_NEAR(h->x_, endX, 0.5f);
    EXPECT_NEAR(h->y_, end.y + Human::humanMoveOffset_, 0.5f);
    EXPECT_EQ(h->drawH_, 0);
  }
}

// The walker keeps what its cell gives its pace between ticks; a road laid, a facility built
// beside it or torn down is taken up at the next read.
TEST_F(HumanTest, TheCellUnderAWalkerIsReadAgainOnceACellChanges) {
  using marrowtide::data::ShipInChipModel;
  Ref<marrowtide::game::map::ShipInMap> storey = StoreyWithFloor(app_, 0);
  constexpr int32_t FACILITY = 10;
  app_->shipInChipModel_[FACILITY]->type_ = ShipInChipModel::TYPE_FACILITY;
  Ref<Human> h = Walker();
  h->map_ = storey;
  const auto centre = storey->GetCellCenter(1, 1);
  h->SetPosition(Array<int32_t>::Of({centre.x, centre.y + Human::humanMoveOffset_}),
                 Human::DIR_DOWN);
  Ptr<marrowtide::game::map::ShipInChip> under = storey->GetAryChip(1, 1);
  Ptr<marrowtide::game::map::ShipInChip> below = storey->GetAryChip(1, 2);
  // A monster without skills walks at half the base speed.
  EXPECT_FLOAT_EQ(h->GetMoveSpeed(), 0.5f * Human::BASE_SPEED);
  under->SetModelID(3);
  EXPECT_FLOAT_EQ(h->GetMoveSpeed(), 0.75f * Human::BASE_SPEED) << "a fast road";
  under->SetModelID(0);
  under->Build(storey, FACILITY, 1);
  EXPECT_FLOAT_EQ(h->GetMoveSpeed(), 0.5f * Human::BASE_SPEED) << "inside a lone facility";
  below->Build(storey, FACILITY, 1);
  EXPECT_FLOAT_EQ(h->GetMoveSpeed(), 0.25f * Human::BASE_SPEED) << "between two facilities";
  below->Destruct();
  EXPECT_FLOAT_EQ(h->GetMoveSpeed(), 0.5f * Human::BASE_SPEED) << "the one beside torn down";
}

// A person walking straight across a storey takes, at every tick, the speed of the cell it stands
// on at that tick, whatever floors and facilities it crosses on the way.
TEST_F(HumanTest, APersonWalkingAcrossCellsTakesEachCellsSpeedAtEveryTick) {
  using marrowtide::data::ShipInChipModel;
  app_->jobList_ = Array<Ref<marrowtide::data::Job>>::Of({New<marrowtide::data::Job>()});
  app_->jobList_[0]->skill_ = -1;
  constexpr int32_t FACILITY = 10;
  struct Case {
    const char* name;
    // The floors of the walked row, cells (0, 1) to (3, 1).
    std::vector<int32_t> floors;
    // A facility on cell (2, 1) and one below it, between which the walker squeezes.
    bool facilities;
    // The different speeds the walk must show.
    size_t speeds;
  };
  for (const Case& c :
       {Case{"plain", {0, 0, 0, 0}, false, 1}, Case{"fast floors", {0, 3, 58, 0}, false, 3},
        Case{"between facilities", {0, 0, 0, 0}, true, 2}}) {
    SCOPED_TRACE(c.name);
    Ref<marrowtide::game::map::ShipInMap> storey = StoreyWithFloor(app_, 0);
    for (int32_t x = 0; x < 4; ++x) storey->GetAryChip(x, 1)->SetModelID(c.floors[x]);
    if (c.facilities) {
      app_->shipInChipModel_[FACILITY]->type_ = ShipInChipModel::TYPE_FACILITY;
      storey->GetAryChip(2, 1)->Build(storey, FACILITY, 1);
      storey->GetAryChip(2, 2)->Build(storey, FACILITY, 1);
    }
    // A person of a job without a skill, who wears nothing.
    Ref<Human> h = New<Human>(New<marrowtide::game::Character>());
    h->map_ = storey;
    const auto start = storey->GetCellCenter(0, 1);
    h->SetPosition(Array<int32_t>::Of({start.x, start.y + Human::humanMoveOffset_}),
                   Human::DIR_DOWN);
    const auto goal = storey->GetCellCenter(3, 1);
    const float goalX = static_cast<float>(goal.x);
    const float goalY = static_cast<float>(goal.y + Human::humanMoveOffset_);
    Add(h, {Human::SCR_MOVE, goal.x, goal.y + Human::humanMoveOffset_, 0});
    std::vector<float> speeds;
    for (int32_t tick = 0; tick < 200 && h->script_->Size() > 0; ++tick) {
      const float x = h->x_;
      const float y = h->y_;
      const float speed = h->GetMoveSpeed();
      h->Update(0);
      // Within a step of the goal the walker takes the rest of the way.
      if (std::hypot(goalX - x, goalY - y) <= speed) continue;
      // The step is read back from positions whose sums round: a hundredth tells the speeds apart.
      ASSERT_NEAR(std::hypot(h->x_ - x, h->y_ - y), speed, 0.01f) << "tick " << tick;
      if (std::find(speeds.begin(), speeds.end(), speed) == speeds.end()) speeds.push_back(speed);
    }
    EXPECT_EQ(h->script_->Size(), 0);
    EXPECT_NEAR(h->x_, goalX, 0.5f);
    EXPECT_NEAR(h->y_, goalY, 0.5f);
    EXPECT_EQ(speeds.size(), c.speeds);
  }
}

// A walker given another member halfway across a storey walks on at the new member's speed from
// the next tick, though the step it was taking would have gone on unchanged for the old one.
TEST_F(HumanTest, AWalkerGivenAnotherMemberMidWalkTakesItsSpeedAtTheNextTick) {
  WalkingAndDashingJobs();
  Ref<marrowtide::game::map::ShipInMap> storey = StoreyWithFloor(app_, 0);
  // Both members are made first: the making of a member moves the gear's stamp, which would end
  // the step anyway.
  auto dasher = New<marrowtide::game::Character>();
  dasher->jobID_ = 1;
  Ref<Human> h = New<Human>(New<marrowtide::game::Character>());
  h->map_ = storey;
  const auto start = storey->GetCellCenter(0, 1);
  h->SetPosition(Array<int32_t>::Of({start.x, start.y + Human::humanMoveOffset_}), Human::DIR_DOWN);
  const auto goal = storey->GetCellCenter(3, 1);
  Add(h, {Human::SCR_MOVE, goal.x, goal.y + Human::humanMoveOffset_, 0});
  const float slow = h->GetMoveSpeed();
  for (int32_t tick = 0; tick < 4; ++tick) h->Update(0);
  // The dasher takes the old member's place.
  h->SetCrew(dasher);
  const float fast = h->GetMoveSpeed();
  ASSERT_NEAR(fast, slow * 1.5f, 0.001f);
  for (int32_t tick = 0; tick < 4; ++tick) {
    const float x = h->x_;
    const float y = h->y_;
    h->Update(0);
    ASSERT_GT(h->script_->Size(), 0);
    EXPECT_NEAR(std::hypot(h->x_ - x, h->y_ - y), fast, 0.01f) << "tick " << tick;
  }
}

// A person gliding across a storey takes up a new speed at the tick after the cell under it is
// laid anew or its own job changes, whichever of the two kept stamps moved.
TEST_F(HumanTest, AGlideEndsWhenTheCellsOrThePersonsGearChange) {
  WalkingAndDashingJobs();
  struct Case {
    const char* name;
    std::function<void(marrowtide::game::map::ShipInMap&, Human&, marrowtide::game::Character&)>
        change;
  };
  const Case cases[] = {
      {"a fast road laid under the walker",
       [](marrowtide::game::map::ShipInMap& storey, Human& h, marrowtide::game::Character&) {
         const marrowtide::game::map::GridPoint at = storey.GetCellLocation(h.x_, h.y_);
         storey.GetAryChip(at.x, at.y)->SetModelID(3);
       }},
      {"a job that dashes", [](marrowtide::game::map::ShipInMap&, Human&,
                               marrowtide::game::Character& c) { c.jobID_ = 1; }},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    Ref<marrowtide::game::map::ShipInMap> storey = StoreyWithFloor(app_, 0);
    Ref<marrowtide::game::Character> person = New<marrowtide::game::Character>();
    person->jobID_ = 0;
    Ref<Human> h = New<Human>(person);
    h->map_ = storey;
    const auto start = storey->GetCellCenter(0, 1);
    h->SetPosition(Array<int32_t>::Of({start.x, start.y + Human::humanMoveOffset_}),
                   Human::DIR_DOWN);
    const auto goal = storey->GetCellCenter(3, 1);
    Add(h, {Human::SCR_MOVE, goal.x, goal.y + Human::humanMoveOffset_, 0});
    const float plain = h->GetMoveSpeed();
    float last = plain;
    for (int32_t tick = 0; tick < 8; ++tick) {
      if (tick == 4) c.change(*storey, *h, *person);
      const float x = h->x_;
      const float y = h->y_;
      last = h->GetMoveSpeed();
      h->Update(0);
      EXPECT_NEAR(std::hypot(h->x_ - x, h->y_ - y), last, 0.01f) << "tick " << tick;
    }
    EXPECT_GT(last, plain);
  }
}

// The pace a walker keeps for its person follows the member's kind, which Crew::SetType changes
// on the member itself: a person weighed down by a heavy helmet walks at half speed, and made a
// monster it walks at a monster's speed, which the helmet no longer halves, as a walker new to it
// does.
TEST_F(HumanTest, AWalkersSpeedFollowsItsMemberMadeAMonster) {
  using marrowtide::data::EquipData;
  WalkingAndDashingJobs();
  test_support::Kept<decltype(AppData::equipList_)> equips{app_->equipList_};
  auto helmet = New<EquipData>();
  helmet->class_ = EquipData::CLASS_HEAD;
  helmet->weight_ = 3;
  app_->equipList_ = Array<Ref<EquipData>>::Of({helmet});
  app_->jobList_[0]->weight_ = Array<int8_t>::Of({2, 2});
  Ref<marrowtide::game::map::ShipInMap> storey = StoreyWithFloor(app_, 0);
  const auto centre = storey->GetCellCenter(1, 1);
  const auto placed = [&](Ptr<marrowtide::game::Crew> member) {
    Ref<Human> h = New<Human>(member);
    h->map_ = storey;
    h->SetPosition(Array<int32_t>::Of({centre.x, centre.y + Human::humanMoveOffset_}),
                   Human::DIR_DOWN);
    return h;
  };
  Ref<marrowtide::game::Character> person = New<marrowtide::game::Character>();
  person->jobID_ = 0;
  person->equip_ = Array<int32_t>::Of({-1, -1, 0, -1, -1});
  static_assert(EquipData::CLASS_HEAD == 2 && EquipData::CLASS_END == 5);
  Ref<Human> h = placed(person);
  ASSERT_FLOAT_EQ(h->GetMoveSpeed(), 0.5f * Human::BASE_SPEED) << "the helmet weighs";
  person->SetType(marrowtide::game::Crew::TYPE_MONSTER);
  const float monster = h->GetMoveSpeed();
  EXPECT_FLOAT_EQ(monster, 0.5f * Human::BASE_SPEED) << "a monster's pace, the helmet not counted";
  EXPECT_FLOAT_EQ(monster, placed(person)->GetMoveSpeed());
}

// A person on a flight of stairs is drawn at the height of the spot it stood on at the start of
// each tick, whether the tick takes a full step or glides on.
TEST_F(HumanTest, APersonOnTheStairsTakesTheFlightsHeightAtEveryTick) {
  app_->jobList_ = Array<Ref<marrowtide::data::Job>>::Of({New<marrowtide::data::Job>()});
  app_->jobList_[0]->skill_ = -1;
  struct Case {
    const char* name;
    int32_t id;
    // The command's phase on the flight, and whether it walks down from the upper end.
    int32_t phase;
    bool down;
  };
  for (const Case& c : {Case{"down the front stairs", Human::SCR_STAIRWAY_FRONT_DOWN, 1, true},
                        Case{"up a stairway", Human::SCR_CHANGE_MAP_UPPER_ROOM, 2, false}}) {
    SCOPED_TRACE(c.name);
    Ref<marrowtide::game::map::ShipInMap> storey = StoreyWithFloor(app_, 0);
    Ref<Human> h = New<Human>(New<marrowtide::game::Character>());
    h->map_ = storey;
    // The flight of cell (1, 1) runs from its lower end, left and down, to its upper end.
    const auto centre = storey->GetCellCenter(1, 1);
    const int32_t upperX = centre.x + 2 + storey->STEP_X / 2;
    const int32_t upperY = centre.y - storey->STEP_Y / 2;
    const int32_t lowerX = centre.x + 2 - storey->STEP_X / 2;
    const int32_t lowerY = centre.y + storey->STEP_Y / 2;
    h->SetPosition(Array<int32_t>::Of({c.down ? upperX : lowerX, c.down ? upperY : lowerY}),
                   Human::DIR_DOWN);
    const float goalX = static_cast<float>(c.down ? lowerX : upperX);
    const float goalY = static_cast<float>(c.down ? lowerY : upperY);
    Add(h, {c.id, c.phase, 1, 1, 0});
    int32_t ticks = 0;
    for (; ticks < 200; ++ticks) {
      const float x = h->x_;
      // The arrival ends the flight: the command moves on to its next phase.
      if (std::hypot(goalX - x, goalY - h->y_) <= h->GetMoveSpeed()) break;
      h->Update(0);
      const int32_t off = std::abs(upperX - FloatToInt(x));
      const int32_t height = storey->CHIP_H * ((storey->STEP_X - off) * 100 / storey->STEP_X) /
                             100 * marrowtide::game::walk::HEIGHT_UNIT;
      ASSERT_EQ(h->drawH_, height) << "tick " << ticks;
    }
    EXPECT_GT(ticks, 10);
    EXPECT_LT(ticks, 200);
  }
}

// A person crossing the gangway, past the phases that find its ends, walks a full step a tick
// straight to the point its command holds, whether the tick takes the step or glides on, and the
// command stays at the head in its phase until the arrival.
TEST_F(HumanTest, APersonOnTheGangwayWalksToItsCommandsPoint) {
  app_->jobList_ = Array<Ref<marrowtide::data::Job>>::Of({New<marrowtide::data::Job>()});
  app_->jobList_[0]->skill_ = -1;
  for (const int32_t id :
       {Human::SCR_CHANGE_MAP_DECK_TO_WHARF, Human::SCR_CHANGE_MAP_WHARF_TO_DECK}) {
    SCOPED_TRACE(id);
    Ref<marrowtide::game::map::ShipInMap> storey = StoreyWithFloor(app_, 0);
    Ref<Human> h = New<Human>(New<marrowtide::game::Character>());
    h->map_ = storey;
    const auto start = storey->GetCellCenter(0, 1);
    h->SetPosition(Array<int32_t>::Of({start.x, start.y}), Human::DIR_DOWN);
    const auto goal = storey->GetCellCenter(3, 2);
    Add(h, {id, 2, goal.x, goal.y});
    const float speed = h->GetMoveSpeed();
    int32_t ticks = 0;
    for (; ticks < 200; ++ticks) {
      const float left = std::hypot(goal.x - h->x_, goal.y - h->y_);
      if (left <= speed) break;
      h->Update(0);
      ASSERT_NEAR(std::hypot(goal.x - h->x_, goal.y - h->y_), left - speed, 0.01f)
          << "tick " << ticks;
      ASSERT_EQ(h->script_.HeadID(), id);
      ASSERT_EQ(h->script_.HeadAt(1), 2);
    }
    EXPECT_GT(ticks, 10);
    EXPECT_LT(ticks, 200);
  }
}

// A port whose cells are planted by the test: 3 × 3 cells without a model, open water.
class OpenWaterPort : public marrowtide::game::map::WharfMap {
 public:
  OpenWaterPort() {
    mapchips_ = Array<Array<Ref<ChipBase>>>(3);
    for (int32_t i = 0; i < 3; ++i) {
      mapchips_[i] = Array<Ref<ChipBase>>(3);
      for (int32_t j = 0; j < 3; ++j) mapchips_[i][j] = New<marrowtide::game::map::WharfChip>(j, i);
    }
  }
};

// A walker rows on a port's cell without a model and walks on a storey's floor.
TEST_F(HumanTest, AWalkerRowsOnOpenWaterOnlyOnThePort) {
  test_support::Kept cells(app_->wharfChipModelList_);
  app_->wharfChipModelList_ = nullptr;
  Ref<OpenWaterPort> port = New<OpenWaterPort>();
  Ref<Human> h = Walker();
  h->map_ = port;
  const auto water = port->GetCellCenter(1, 1);
  h->SetPosition(Array<int32_t>::Of({water.x, water.y}), Human::DIR_DOWN);
  ASSERT_NE(h->GetUnderChip(), nullptr);
  EXPECT_TRUE(h->IsOnOpenWater());
  Ref<marrowtide::game::map::ShipInMap> storey = StoreyWithFloor(app_, 0);
  h->map_ = storey;
  const auto floor = storey->GetCellCenter(1, 1);
  h->SetPosition(Array<int32_t>::Of({floor.x, floor.y}), Human::DIR_DOWN);
  ASSERT_NE(h->GetUnderChip(), nullptr);
  EXPECT_FALSE(h->IsOnOpenWater());
}

TEST_F(HumanTest, AShownWalkerOfTheDrawnMapEntersTheDrawListOnceAtItsFeet) {
  Ref<Human> h = Walker(2, 3);
  h->dir_ = Human::DIR_LEFT;
  h->drawH_ = 5 * 4096;
  const Array<int32_t> feet = h->GetDrawPos();
  auto entries = [&]() { return app_->gameObjectSize_[AppData::ZLIST_NORMAL]; };
  app_->ClearZSortObjects(AppData::ZLIST_NORMAL);
  h->RegistZSort(field_, 7, 100, 50);
  ASSERT_EQ(entries(), 1);
  const Array<int32_t> entry = app_->gameObjects_[AppData::ZLIST_NORMAL][0];
  EXPECT_EQ(entry[AppData::GOBJP_TYPE], AppData::GOBJTYPE_CREW);
  EXPECT_EQ(entry[AppData::GOBJP_ID], 7);
  EXPECT_EQ(entry[AppData::GOBJP_SEB], Crew::TYPE_MONSTER);
  EXPECT_EQ(entry[AppData::GOBJP_FRAME], Human::DIR_LEFT);
  EXPECT_EQ(entry[AppData::GOBJP_X], 100 + feet[0]);
  EXPECT_EQ(entry[AppData::GOBJP_Y], 50 + feet[1] - 5);
  EXPECT_EQ(h->depth_, field_->GetDepth(feet[0], feet[1] + 5));
  EXPECT_EQ(h->drawOfs_[0], 100);
  EXPECT_EQ(h->drawOfs_[1], 50);

  // Hidden, counting down a hiding, building in the port or on another map: not entered.
  Ref<Field> other = New<Field>(2, 2);
  struct Case {
    const char* what;
    int8_t hide;
    int32_t hideCount;
    int32_t wharfArea;
    Ptr<MapBase> drawn;
  };
  for (const Case& c : {Case{"hidden", 0, 0, -1, field_}, Case{"hiding", 1, 3, -1, field_},
                        Case{"building", 1, 0, 2, field_}, Case{"elsewhere", 1, 0, -1, other}}) {
    h->hide_ = c.hide;
    h->hideCount_ = c.hideCount;
    h->wharfBuildAreaID_ = c.wharfArea;
    app_->ClearZSortObjects(AppData::ZLIST_NORMAL);
    h->RegistZSort(c.drawn, 7, 100, 50);
    EXPECT_EQ(entries(), 0) << c.what;
  }
}

TEST_F(HumanTest, ThePriorityRowsNameEachWorkAndWhetherTheMemberMayNotDoIt) {
  Ref<Human> h = Walker();
  h->crewWorkType_ = Human::CREW_WORK_SUPPLY | Human::CREW_WORK_IN_SHIP;
  const Array<Array<int32_t>> rows = h->InitPriorityTable();
  std::vector<std::vector<int32_t>> seen;
  for (const Array<int32_t>& row : rows) seen.push_back({row[0], row[1]});
  // Collect, supply, analyse, in-ship; 1 where the work is not allowed.
  EXPECT_EQ(seen, (std::vector<std::vector<int32_t>>{{0, 1}, {1, 0}, {2, 1}, {3, 0}}));
}

TEST_F(HumanTest, ChangingStateStartsItsFramesAndStepsAgain) {
  Ref<Human> h = Walker();
  h->frame_ = 9;
  h->processStep_ = 4;
  h->ChangeState(Human::STATE_SEARCH_MEETING);
  EXPECT_EQ(h->frame_, 0);
  EXPECT_EQ(h->processStep_, 0);
  EXPECT_TRUE(h->IsSearchState());
  EXPECT_TRUE(h->IsSearch());
  h->ChangeState(Human::STATE_WHARF_SHOP);
  EXPECT_FALSE(h->IsSearch());
}

TEST_F(HumanTest, AWalkToAMapThatIsNotThereWaitsAtTheHead) {
  Ref<Human> h = Walker();
  // Storey 0 of the first ship, when the player has no ship.
  Add(h, {Human::SCR_CHANGE_MAP_ROUTE, Player::MAP_TYPE_SHIP, 0, 1, 2, 2, 1});
  Add(h, {Human::SCR_HIDE, 0});
  for (int32_t tick = 0; tick < 3; ++tick) h->Update(0);
  EXPECT_EQ(Ids(h), (std::vector<int32_t>{Human::SCR_CHANGE_MAP_ROUTE, Human::SCR_HIDE}));
  EXPECT_EQ(h->hide_, 1);
}

TEST_F(HumanTest, WalkersBackFromThePortLeaveOneAfterAnotherByTheirPlace) {
  Ref<Human> h = Walker();
  h->map_ = New<marrowtide::game::map::WharfMap>();
  // Until the crew goes about its work, a walker with nothing to do decides nothing.
  h->Control(3);
  EXPECT_EQ(h->script_->Size(), 0);
  app_->player_->EventFlagOn(4);
  // Not in the expedition force, it waits five ticks for each place before it in the list; with
  // no ship it has no home to walk to yet.
  h->Control(3);
  ASSERT_EQ(h->script_->Size(), 1);
  EXPECT_EQ(h->script_->ElementAt(0)[0], Human::SCR_WAIT);
  EXPECT_EQ(h->script_->ElementAt(0)[1], 15);
  // While its queue holds anything, it decides nothing more.
  h->Control(3);
  EXPECT_EQ(h->script_->Size(), 1);
}

TEST_F(HumanTest, AWalkerOnThePortIsDrawnAtTheDocksPlaceAndSavedAsOnThePort) {
  Ref<marrowtide::game::Wharf> dock = New<marrowtide::game::Wharf>();
  Ref<marrowtide::game::map::WharfMap> port = New<marrowtide::game::map::WharfMap>();
  dock->wharfMap_ = port;
  port->parent_ = dock;
  dock->x_ = 40.7f;
  dock->y_ = -12.2f;
  app_->player_->wharf_ = dock;
  Ref<Human> h = HumanTest_FarmWalker(app_->player_, Walker());
  h->map_ = port;
  h->SetPosition(Array<int32_t>::Of({100, 60}), Human::DIR_UP);
  EXPECT_EQ(h->GetDrawPos()[0], 140);
  EXPECT_EQ(h->GetDrawPos()[1], 48);
  Ref<Human> loaded = Read(Record(h), 1);
  ASSERT_FALSE(loaded->loadFinalMapInfo_.IsNull());
  EXPECT_EQ(loaded->loadFinalMapInfo_[0], Player::MAP_TYPE_WHARF);
  EXPECT_EQ(loaded->loadFinalMapInfo_[1], -1);
  EXPECT_EQ(loaded->loadFinalMapInfo_[2], -1);
  EXPECT_EQ(app_->player_->GetMap(Player::MAP_TYPE_WHARF, -1, -1), Ptr<MapBase>(port));
}

}  // namespace
