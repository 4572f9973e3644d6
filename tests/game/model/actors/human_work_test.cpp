// A walker's work commands: picking up and opening drops, building, the expedition's gathering
// and the call to a deck battle.

#include <gtest/gtest.h>

#include <vector>

#include "game/data/drop_item.h"
#include "game/data/ship_in_chip_model.h"
#include "game/data/skill.h"
#include "game/data/string_array_stream.h"
#include "game/data/wharf_area.h"
#include "game/ext/cache_array.h"
#include "game/ext/ex_long.h"
#include "game/ext/lib.h"
#include "game/model/actors/character.h"
#include "game/model/actors/human.h"
#include "game/model/actors/monster.h"
#include "game/model/battle/deck_fighter.h"
#include "game/model/battle/survey_course.h"
#include "game/model/player/player.h"
#include "game/model/world/map/deck_map.h"
#include "game/model/world/map/ship_in_build.h"
#include "game/model/world/map/ship_in_chip.h"
#include "game/model/world/map/ship_in_map.h"
#include "game/model/world/ship.h"
#include "game/state/app_data.h"
#include "game/subscreens/port/port_screens.h"
#include "library/core/java/util/j_random.h"
#include "library/core/java/util/vector.h"
#include "library/io/property.h"
#include "tests/support/blank_play.h"

using marrowtide::data::ShipInChipModel;
using marrowtide::ext::util::Lib;
using marrowtide::game::Crew;
using marrowtide::game::DeckFighter;
using marrowtide::game::Human;
using marrowtide::game::Monster;
using marrowtide::game::Player;
using marrowtide::game::Ship;
using marrowtide::game::map::ShipInChip;
using marrowtide::game::map::ShipInMap;
using marrowtide::main::AppData;

namespace {

// A monster of fixed strength whose only skill is the one a test gives it.
class Worker : public Monster {
 public:
  Ptr<marrowtide::data::Skill> GetSetSkill(int32_t type) override {
    return type == skillType_ ? Ptr<marrowtide::data::Skill>(skill_) : nullptr;
  }
  int32_t GetWorkPowMax() override { return 100; }
  int32_t GetParam(int32_t) override { return 50; }
  void Save(Ptr<java::io::DataOutputStream>) override {}
  void Load(Ptr<java::io::DataInputStream>, Ptr<Human>) override {}

  int32_t skillType_ = -1;
  Ref<marrowtide::data::Skill> skill_;
};

constexpr int32_t SITE_MODEL = 10;
constexpr int32_t SX = 3, SY = 3;

class HumanWorkTest : public ::testing::Test {
 protected:
  void SetUp() override {
    app_ = play_.App();
    savedModels_ = app_->shipInChipModel_;
    savedDrops_ = app_->dropItemList_;
    Array<Ref<ShipInChipModel>> models(12);
    for (int32_t id = 0; id < models.Length(); ++id) {
      models[id] = New<ShipInChipModel>();
      models[id]->id_ = id;
      models[id]->type_ = id == 1 ? ShipInChipModel::TYPE_STAIRWAY : ShipInChipModel::TYPE_FLOOR;
    }
    models[SITE_MODEL]->type_ = ShipInChipModel::TYPE_TRAINING_ROOM;
    app_->shipInChipModel_ = models;
    std::u16string text = u"6\t6";
    for (int32_t cell = 0; cell < 36; ++cell) text += u"\n0\t0";
    storey_ = New<ShipInMap>(
        New<marrowtide::ext::util::StringArrayStream>(String::FromUtf16(text), u"\n"), 0);
    storey_->UpdataMapInfo();
    ship_ = New<Ship>();
    ship_->inMap_ = Array<Ref<ShipInMap>>::Of({storey_});
    ship_->deck_ = New<marrowtide::game::map::DeckMap>();
    // Drop table 0: line 0 gives 40 to 40 money.
    Ref<marrowtide::data::DropItem> drops = New<marrowtide::data::DropItem>();
    drops->script_ = Array<Array<int32_t>>::Of(
        {Array<int32_t>::Of({100, marrowtide::data::DropItem::SCR_MONEY, 40, 40})});
    app_->dropItemList_ = Array<Ref<marrowtide::data::DropItem>>::Of({drops});
    Lib::random().SetSeed(5);
  }
  void TearDown() override {
    app_->shipInChipModel_ = savedModels_;
    app_->dropItemList_ = savedDrops_;
  }

  Ref<Human> Walker(int32_t ax = 0, int32_t ay = 0) {
    Ref<Worker> crew = New<Worker>();
    crew->workPow_ = 100;
    Ref<Human> h = New<Human>(crew);
    h->isExtForce_ = 1;
    h->map_ = storey_;
    const auto centre = storey_->GetCellCenter(ax, ay);
    h->SetPosition(Array<int32_t>::Of({centre.x, centre.y}), Human::DIR_DOWN);
    app_->humans_[0]->AddElement(h);
    return h;
  }
  // Runs the walker's queue tick by tick until its head is no longer `id`; the ticks, or -1.
  static int32_t RunWhile(Ptr<Human> h, int32_t id, int32_t limit = 2000) {
    for (int32_t tick = 1; tick <= limit; ++tick) {
      h->Update(0);
      if (h->GetFirstScriptID() != id) return tick;
    }
    return -1;
  }

  test_support::BlankPlay play_;
  Ref<AppData> app_;
  Array<Ref<ShipInChipModel>> savedModels_;
  Array<Ref<marrowtide::data::DropItem>> savedDrops_;
  Ref<ShipInMap> storey_;
  Ref<Ship> ship_;
};

TEST_F(HumanWorkTest, APickUpTakesOnlyTheItemTheWalkerClaimed) {
  Ref<Human> h = Walker();
  Ptr<DeckFighter::ItemList> items = app_->player_->dropItems_;
  DeckFighter::CreateAnalyzeItem(items, 4, 2, 10, 10);
  DeckFighter::CreateAnalyzeItem(items, 7, 1, 20, 10);
  ASSERT_EQ(items->Size(), 2);
  Ref<DeckFighter> other = items->ElementAt(0);
  other->itemCatchHumanID_ = h->id_ + 1;
  items->ElementAt(1)->itemCatchHumanID_ = h->id_;
  h->AddCommandCatchItem();
  h->Update(0);
  EXPECT_EQ(h->itemElementType_, DeckFighter::ITEM_TYPE_ANALYZE);
  EXPECT_EQ(h->itemElementID_, 7);
  EXPECT_EQ(h->itemElementLv_, 1);
  ASSERT_EQ(items->Size(), 1);
  EXPECT_EQ(items->ElementAt(0), Ptr<DeckFighter>(other));
  EXPECT_EQ(h->script_->Size(), 0);
}

// The money of a drop is rolled on the 16th tick after the pose's marker, raised by the crew's
// money skill and doubled by nothing here, and paid 21 ticks later.
TEST_F(HumanWorkTest, ADroppedRewardIsRolledThenPaidWithTheMoneySkill) {
  Ref<Human> h = Walker();
  Ref<Worker> crew = Cast<Worker>(Ptr<Crew>(h->GetCrew()));
  crew->skillType_ = 22;
  crew->skill_ = New<marrowtide::data::Skill>();
  crew->skill_->value_ = 50;
  h->itemElementType_ = DeckFighter::ITEM_TYPE_DROP;
  h->itemElementID_ = 0;
  h->itemElementLv_ = 0;
  h->AddCommandGetDropItem();
  const int64_t before = app_->player_->GetMoney();
  const Array<int32_t> command = h->GetFirstScript();
  for (int32_t tick = 1; tick <= 15; ++tick) h->Update(0);
  EXPECT_EQ(command[1], 0) << "still flying";
  h->Update(0);
  EXPECT_EQ(command[1], 1);
  EXPECT_EQ(command[7], 60);
  for (int32_t tick = 1; tick <= 20; ++tick) h->Update(0);
  EXPECT_EQ(app_->player_->GetMoney(), before);
  h->Update(0);
  EXPECT_EQ(app_->player_->GetMoney(), before + 60);
  EXPECT_EQ(h->itemElementType_, -1);
  EXPECT_EQ(h->script_->Size(), 0);
}

TEST_F(HumanWorkTest, AShortDropCommandIsDroppedAtOnce) {
  Ref<Human> h = Walker();
  h->AddCommand(Array<int32_t>::Of({Human::SCR_GET_DROP_ITEM, 0, 0, 1}));
  h->Update(0);
  EXPECT_EQ(h->script_->Size(), 0);
}

// The ship's tick frees every waiting site that nobody builds, on each of its storeys, and keeps
// those that walkers are at work on, whichever storey they stand on.
TEST_F(HumanWorkTest, TheShipsTickFreesTheSitesThatNobodyBuildsOnEveryStorey) {
  std::u16string text = u"6\t6";
  for (int32_t cell = 0; cell < 36; ++cell) text += u"\n0\t0";
  Ref<ShipInMap> lower = New<ShipInMap>(
      New<marrowtide::ext::util::StringArrayStream>(String::FromUtf16(text), u"\n"), 1);
  lower->UpdataMapInfo();
  ship_->inMap_ = Array<Ref<ShipInMap>>::Of({storey_, lower});
  app_->player_->currentShip_ = ship_;
  // Two sites a storey; a walker on the upper storey builds the lower storey's first site, and
  // another on the lower storey builds the upper storey's second.
  std::vector<Ptr<ShipInChip>> sites;
  for (Ptr<ShipInMap> storey : {Ptr<ShipInMap>(storey_), Ptr<ShipInMap>(lower)}) {
    for (int32_t x : {1, 4}) {
      storey->GetAryChip(x, SY)->Build(storey, SITE_MODEL, 0);
      storey->GetAryChip(x, SY)->building_->buildWorker_ = 0;
      sites.push_back(storey->GetAryChip(x, SY));
    }
    storey->UpdataMapInfo();
  }
  auto builder = [&](Ptr<ShipInMap> on, int32_t level, int32_t x) {
    Ref<Human> h = Walker();
    h->map_ = on;
    h->workMode_ = Human::WORK_MODE_BUILD;
    h->workX_ = static_cast<int16_t>(x);
    h->workY_ = SY;
    h->workLevel_ = static_cast<int16_t>(level);
    h->workChipModelID_ = SITE_MODEL;
    return h;
  };
  Ref<Human> upper = builder(storey_, 1, 1);
  builder(lower, 0, 4);
  // The sites that wait for a builder after a tick, every site taken before it.
  auto tick = [&] {
    for (Ptr<ShipInChip> site : sites) site->building_->buildWorker_ = 0;
    ship_->Update(0);
    std::vector<int32_t> waiting;
    for (Ptr<ShipInChip> site : sites) waiting.push_back(site->building_->buildWorker_);
    return waiting;
  };
  EXPECT_EQ(tick(), (std::vector<int32_t>{1, 0, 0, 1}));
  // Every site built, tick after tick; then the builder of the lower storey's first site leaves
  // it and a walker further down the list takes it up, and then that one leaves it too.
  builder(storey_, 0, 1);
  builder(lower, 1, 4);
  EXPECT_EQ(tick(), (std::vector<int32_t>{0, 0, 0, 0}));
  EXPECT_EQ(tick(), (std::vector<int32_t>{0, 0, 0, 0}));
  upper->workChipModelID_ = -1;
  Ref<Human> later = builder(storey_, 1, 1);
  EXPECT_EQ(tick(), (std::vector<int32_t>{0, 0, 0, 0}));
  later->workChipModelID_ = -1;
  EXPECT_EQ(tick(), (std::vector<int32_t>{0, 0, 1, 0}));
}

// A builder hammers until the site's building time is full, jumps for joy and hands the
// finished facility over; a carpenter would add 25 a tick, anyone else adds 5.
TEST_F(HumanWorkTest, ABuilderFinishesTheSiteAndGoesOffWork) {
  app_->player_->currentShip_ = ship_;
  // The finished facility refreshes the play-through's map information, the port's shops too.
  app_->player_->wharfShopLv_ = Array<int32_t>(4);
  const Array<Ref<marrowtide::data::WharfArea>> areas = app_->wharfAreaList_;
  app_->wharfAreaList_ = Array<Ref<marrowtide::data::WharfArea>>(0);
  storey_->GetAryChip(SX, SY)->Build(storey_, SITE_MODEL, 0);
  Ref<ShipInChip> site = storey_->GetAryChip(SX, SY);
  ASSERT_NE(site->building_, nullptr);
  site->building_->buildWorker_ = 0;
  Ref<Human> h = Walker(SX, SY);
  h->workMode_ = Human::WORK_MODE_BUILD;
  h->workX_ = SX;
  h->workY_ = SY;
  h->workLevel_ = 0;
  h->workChipModelID_ = SITE_MODEL;
  h->AddCommandBuild();
  const Array<int32_t> command = h->GetFirstScript();
  for (int32_t tick = 0; tick < 200 && command[1] == 0; ++tick) h->Update(0);
  ASSERT_EQ(command[1], 1);
  const int32_t start = site->building_->buildTime_;
  h->Update(0);
  EXPECT_EQ(site->building_->buildTime_ - start, 5);
  ASSERT_GT(RunWhile(h, Human::SCR_BUILD), 0);
  EXPECT_EQ(site->building_->build_, 1);
  EXPECT_EQ(site->building_->buildWorker_, 1);
  EXPECT_EQ(site->building_->reBuild_, 1);
  EXPECT_EQ(site->building_->buildTime_, site->building_->GetBuildTimeMax());
  EXPECT_EQ(h->workMode_, Human::WORK_MODE_NORMAL);
  EXPECT_EQ(h->workX_, -1);
  EXPECT_EQ(h->GetCrew()->workPow_, 0);
  app_->wharfAreaList_ = areas;
}

TEST_F(HumanWorkTest, ABuildWithoutItsSiteDropsTheWork) {
  app_->player_->currentShip_ = ship_;
  Ref<Human> h = Walker();
  h->workMode_ = Human::WORK_MODE_BUILD;
  h->workX_ = SX;
  h->workY_ = SY;
  h->workLevel_ = 0;
  h->workChipModelID_ = SITE_MODEL;
  h->AddCommandBuild();
  h->Update(0);
  EXPECT_EQ(h->script_->Size(), 0);
  EXPECT_EQ(h->workMode_, Human::WORK_MODE_NORMAL);
}

// A force member asleep in its house is waited for, unless a survey is under way, when it is
// called to the deck at once.
TEST_F(HumanWorkTest, TheDeckBattleWaitsForASleeperUnlessASurveyRuns) {
  Ref<Human> leader = Walker();
  Ref<Human> sleeper = Walker(1, 0);
  leader->GetCrew()->SetType(Crew::TYPE_HUMAN);
  leader->ChangeState(Human::STATE_DECK_BATTLE);
  leader->AddCommandGoDeckBattle();
  leader->forceID_ = 0;
  sleeper->AddCommandRestHouse();
  Ptr<java::util::Vector<java::util::Vector<Human>>> forces = app_->player_->GetForce();
  forces->ElementAt(0)->AddElement(leader);
  forces->ElementAt(0)->AddElement(sleeper);
  leader->Update(0);
  EXPECT_EQ(sleeper->GetFirstScriptID(), Human::SCR_REST_HOUSE);
  EXPECT_EQ(leader->GetFirstScriptID(), Human::SCR_GO_DECK_BATTLE);
  app_->player_->surveyCourse_ = New<marrowtide::game::SurveyCourse>();
  leader->Update(0);
  EXPECT_EQ(sleeper->state_, Human::STATE_DECK_BATTLE);
  EXPECT_EQ(sleeper->script_->ElementAt(sleeper->script_->Size() - 1)[0],
            Human::SCR_GO_DECK_BATTLE);
  app_->player_->surveyCourse_ = nullptr;
}

// Starts a visit of the facility at the site's cell. The ship is not among the player's ships, so
// the walk to the facility's front is left out: the walker is put there.
void JoinLine(Ptr<Human> h) {
  h->SetVistQueue(0, SX, SY);
  ASSERT_EQ(h->GetFirstScriptID(), Human::SCR_CHANGE_MAP_ROUTE);
  h->script_->RemoveElementAt(0);
  const auto front = Ptr<marrowtide::game::map::MapBase>(h->map_.Get())->GetCellCenter(SX, SY);
  h->SetPosition(Array<int32_t>::Of({front.x, front.y}), Human::DIR_DOWN);
}

// A finished facility of one visitor place at the site's cell, of the given cost.
Ref<ShipInChip> BuildFacility(Ptr<ShipInMap> storey, int32_t costType, int32_t cost) {
  Ptr<ShipInChipModel> model = AppData::GetInstance()->shipInChipModel_[SITE_MODEL];
  model->costType_ = costType;
  model->costValue_ = cost;
  storey->GetAryChip(SX, SY)->Build(storey, SITE_MODEL, 1);
  storey->UpdataMapInfo();
  return storey->GetAryChip(SX, SY);
}

// A facility has one waiting place in front of it: while one walker is inside a facility of one
// visitor place (and keeps place 0), a second one that arrives gives up at once, with balloon 0
// and 30 work power spent, and the first keeps its place.
TEST_F(HumanWorkTest, ASecondVisitorOfAOnePlaceFacilityGivesUpAtOnce) {
  app_->player_->currentShip_ = ship_;
  Ref<ShipInChip> facility = BuildFacility(storey_, -1, 0);
  ASSERT_EQ(facility->building_->visitHuman_.Length(), 1);
  Ref<Human> first = Walker(0, 0);
  JoinLine(first);
  ASSERT_GT(RunWhile(first, Human::SCR_VISIT_QUEUE_WAIT), 0);
  ASSERT_EQ(facility->building_->visitHuman_[0].Get(), Ptr<Human>(first));
  EXPECT_EQ(first->visitQueueIndex_, 0);
  Ref<Human> second = Walker(5, 5);
  JoinLine(second);
  second->Update(0);
  EXPECT_EQ(second->fukidashiNo_, 0);
  EXPECT_EQ(second->GetCrew()->workPow_, 70);
  EXPECT_EQ(second->visitLevel_, -1);
  EXPECT_EQ(second->visitQueueIndex_, -1);
  EXPECT_EQ(facility->building_->visitHuman_[0].Get(), Ptr<Human>(first));
  EXPECT_EQ(first->visitQueueIndex_, 0);
}

// The use of a facility is paid as the walker enters; a walker that cannot pay shows balloon 38
// (money) or 39 (resources) for 20 ticks, leaves its place free and ends the visit; a free
// facility never asks.
TEST_F(HumanWorkTest, AVisitIsPaidOnEntryOrEndsWithTheBalloonOfWhatIsShort) {
  struct Case {
    int32_t costType, cost;
    int64_t money;
    int32_t resources, balloon;
    int64_t moneyAfter;
    int32_t resourcesAfter;
  };
  const std::vector<Case> cases = {
      {ShipInChipModel::COST_TYPE_MONEY, 30, 100, 0, -1, 70, 0},
      {ShipInChipModel::COST_TYPE_MONEY, 30, 30, 0, -1, 0, 0},
      {ShipInChipModel::COST_TYPE_MONEY, 30, 29, 0, 38, 29, 0},
      {ShipInChipModel::COST_TYPE_RESOURCES, 30, 0, 40, -1, 0, 10},
      {ShipInChipModel::COST_TYPE_RESOURCES, 30, 0, 30, -1, 0, 0},
      {ShipInChipModel::COST_TYPE_RESOURCES, 30, 0, 29, 39, 0, 29},
      {7, 30, 0, 0, -1, 0, 0},
  };
  app_->player_->currentShip_ = ship_;
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << "cost type " << c.costType << ", money " << c.money
                                    << ", resources " << c.resources);
    Ref<ShipInChip> facility = BuildFacility(storey_, c.costType, c.cost);
    Ptr<Player> player = app_->player_;
    player->AddMoney(Player::MONEY_TYPE_OTHER, c.money - player->GetMoney());
    player->AddResearchPoint(0, 0, c.resources - player->GetResearchPoint(0));
    Ref<Human> h = Walker(0, 0);
    JoinLine(h);
    // The visit starts in the tick in which the walker takes its place.
    ASSERT_GT(RunWhile(h, Human::SCR_VISIT_QUEUE_WAIT), 0);
    EXPECT_EQ(player->GetMoney(), c.moneyAfter);
    EXPECT_EQ(player->GetResearchPoint(0), c.resourcesAfter);
    EXPECT_EQ(h->fukidashiNo_, c.balloon);
    if (c.balloon != -1) {
      EXPECT_EQ(h->fukidashiTimeMax_, 20);
      EXPECT_EQ(facility->building_->visitHuman_[0].Get(), nullptr);
      EXPECT_EQ(h->visitLevel_, -1);
      EXPECT_NE(h->GetFirstScriptID(), Human::SCR_VISIT_ACTION);
    } else {
      EXPECT_EQ(h->GetFirstScriptID(), Human::SCR_VISIT_ACTION);
      EXPECT_EQ(facility->building_->visitHuman_[0].Get(), Ptr<Human>(h));
    }
    h->Clear();
    app_->humans_[0]->RemoveAllElements();
  }
}

// A whole visit of a free training room without walkway or motion script: the walker trains
// until the progress passes the facility's need, is handed the knowledge it teaches, exactly,
// spends the visit's work power, gives the facility its experience and walks out, leaving its
// place free.
TEST_F(HumanWorkTest, AVisitTeachesItsWholeKnowledgeAndIsSettledOnTheWayOut) {
  app_->player_->currentShip_ = ship_;
  Ptr<ShipInChipModel> model = app_->shipInChipModel_[SITE_MODEL];
  model->getKnow_ = Array<int32_t>::Of({2, 20});
  model->getKnowTime_ = 12;
  model->workPow_ = 15;
  model->healWorkPowFlag_ = 1;
  Ref<ShipInChip> facility = BuildFacility(storey_, -1, 0);
  const Array<int32_t> know = facility->building_->GetKnowValue();
  ASSERT_FALSE(know.IsNull());
  // Base 20 at level 1, a wisdom of 50 adds 5, and the whole is raised by a fifth.
  ASSERT_EQ(know[1] + know[2], 20);
  const int32_t taught = (20 + 50 / 10) * 120 / 100;
  const int32_t facilityExp = model->exp_->Get();
  Ref<Human> h = Walker(0, 0);
  const int32_t knowBefore = h->GetCrew()->knowExp_[2];
  JoinLine(h);
  ASSERT_GT(RunWhile(h, Human::SCR_VISIT_QUEUE_WAIT), 0);
  ASSERT_EQ(h->GetFirstScriptID(), Human::SCR_VISIT_ACTION);
  int32_t ticks = 0;
  while (h->visitLevel_ != -1 && ticks < 500) {
    h->Update(0);
    ++ticks;
  }
  ASSERT_LT(ticks, 500);
  EXPECT_EQ(h->GetCrew()->knowExp_[2] - knowBefore, taught);
  EXPECT_EQ(h->GetCrew()->workPow_, 100 - 15);
  EXPECT_EQ(model->exp_->Get() - facilityExp, 1);
  EXPECT_EQ(facility->building_->visitHuman_[0].Get(), nullptr);
  EXPECT_EQ(h->oldVisitAx_, SX);
  EXPECT_EQ(h->oldVisitAy_, SY);
}

// At a farm whose crop is ripe the visit ends with the harvest: the yield rises for 16 ticks
// (273 a tick until past 4096), shows for 21 more, and then goes to the resources, and the crop
// starts again.
TEST_F(HumanWorkTest, ARipeCropIsHarvestedAfterItsRiseAndItsShowing) {
  app_->player_->currentShip_ = ship_;
  Ptr<ShipInChipModel> model = app_->shipInChipModel_[SITE_MODEL];
  model->type_ = ShipInChipModel::TYPE_FARM;
  model->getKnowTime_ = 4;
  model->harvestTime_ = 100;
  model->harvestNum_ = Array<int32_t>::Of({7, 7});
  Ref<ShipInChip> facility = BuildFacility(storey_, -1, 0);
  facility->building_->harvestWorkTime_ = 100;
  Ptr<Player> player = app_->player_;
  // Room in the stock for the yield.
  player->AddResearchPoint(0, 0, 50 - player->GetResearchPoint(0));
  const int32_t resources = player->GetResearchPoint(0);
  Ref<Human> h = Walker(0, 0);
  JoinLine(h);
  ASSERT_GT(RunWhile(h, Human::SCR_VISIT_QUEUE_WAIT), 0);
  const Array<int32_t> visit = h->GetFirstScript();
  int32_t ticks = 0;
  for (; ticks < 200 && visit[Human::VISIT_IN_CHIP_STEP] != 2; ++ticks) h->Update(0);
  ASSERT_LT(ticks, 200);
  int32_t harvest = 0;
  while (player->GetResearchPoint(0) == resources && harvest < 200) {
    h->Update(0);
    ++harvest;
  }
  EXPECT_EQ(harvest, 16 + 21);
  EXPECT_EQ(player->GetResearchPoint(0) - resources, 7);
  EXPECT_EQ(facility->building_->harvestWorkTime_, 0);
  h->Clear();
}

// A walker resting in no house heals one hundredth of a percent a tick; one already full wakes
// on the first tick of its sleep, with its values set to their maxima.
TEST_F(HumanWorkTest, TheRestHealsToFullAtTheHealingOfNoHouse) {
  Ref<Human> h = Walker();
  h->GetCrew()->battleHP_ = 50;
  h->GetCrew()->battleSP_ = 50;
  h->AddCommandRestHouse();
  EXPECT_EQ(RunWhile(h, Human::SCR_REST_HOUSE), 2);
  EXPECT_EQ(h->GetCrew()->workPow_, 100);
  h->GetCrew()->workPow_ = 99;
  h->AddCommandRestHouse();
  // 99 of 100 is 9,900 hundredths: 100 ticks of sleep after the first.
  EXPECT_EQ(RunWhile(h, Human::SCR_REST_HOUSE), 101);
  EXPECT_EQ(h->GetCrew()->workPow_, 100);
}

TEST_F(HumanWorkTest, AWalkerOfNoForceLeavesTheDeckBattle) {
  Ref<Human> h = Walker();
  h->GetCrew()->SetType(Crew::TYPE_HUMAN);
  h->forceID_ = 7;
  h->ChangeState(Human::STATE_DECK_BATTLE);
  h->AddCommandGoDeckBattle();
  h->AddCommandWait(50);
  h->Update(0);
  EXPECT_EQ(h->state_, Human::STATE_NORMAL);
  EXPECT_EQ(h->script_->Size(), 0);
}

}  // namespace

// The shoppers of the port's walkers are counted once and then kept as walkers come into or leave
// the shop's state and the list; every step compares with a count made by hand.
TEST_F(HumanWorkTest, TheShopperCountFollowsTheStatesAndTheList) {
  const auto byHand = [](Ptr<java::util::Vector<Human>> list) {
    int32_t shoppers = 0;
    for (int32_t i = 0; i < list->Size(); ++i) {
      if (list->ElementAt(i)->state_ == Human::STATE_WHARF_SHOP) ++shoppers;
    }
    return shoppers;
  };
  Ptr<java::util::Vector<Human>> port = app_->humans_[0];
  Ref<Human> a = Walker();
  Ref<Human> b = Walker(1, 0);
  Ref<Human> c = Walker(2, 0);
  const auto expectCount = [&](Ptr<java::util::Vector<Human>> list, int32_t want,
                               const char* what) {
    EXPECT_EQ(byHand(list), want) << what;
    EXPECT_EQ(Human::CountShoppers(list), want) << what;
  };
  expectCount(port, 0, "nobody shops");
  a->ChangeState(Human::STATE_WHARF_SHOP);
  expectCount(port, 1, "ChangeState into the shop");
  b->AddCommandState(Human::STATE_WHARF_SHOP, 0);
  b->Script(0);
  expectCount(port, 2, "the state command writing the state itself");
  c->AddCommandState(Human::STATE_WHARF_SHOP, 1);
  c->Script(0);
  expectCount(port, 3, "the state command changing the state");
  a->ChangeState(Human::STATE_WHARF_SHOP);
  expectCount(port, 3, "the same state again");
  a->ChangeState(Human::STATE_NORMAL);
  expectCount(port, 2, "leaving the shop");

  // A walker that leaves the list counts no more, whatever it does after.
  port->RemoveElement(b);
  expectCount(port, 1, "a shopper leaving the list");
  b->ChangeState(Human::STATE_NORMAL);
  b->ChangeState(Human::STATE_WHARF_SHOP);
  c->ChangeState(Human::STATE_NORMAL);
  expectCount(port, 0, "a departed walker's changes");
  port->AddElement(b);
  expectCount(port, 1, "a shopper joining the list");

  // Another list is counted for itself, and the first is counted again when it comes back.
  Ref<java::util::Vector<Human>> other = New<java::util::Vector<Human>>();
  Ref<Human> d = Walker(3, 0);
  port->RemoveElement(d);
  d->SetState(Human::STATE_WHARF_SHOP);
  other->AddElement(d);
  other->AddElement(a);
  expectCount(other, 1, "another list");
  a->ChangeState(Human::STATE_WHARF_SHOP);
  expectCount(other, 2, "a walker of both lists, counted in the other");
  expectCount(port, 2, "the first list again");
}

// The ship's enlargement sends every walker ashore at its normal work; a walker that was shopping
// in the port leaves the shop's state then, and the kept count of shoppers follows it.
TEST_F(HumanWorkTest, TheShopperCountFollowsTheWalkersSentAshoreByTheShipsEnlargement) {
  app_->player_->currentShip_ = ship_;
  // The refresh after the growth reads the port's shops too: there are none.
  app_->player_->wharfShopLv_ = Array<int32_t>(4);
  const Array<Ref<marrowtide::data::WharfArea>> areas = app_->wharfAreaList_;
  app_->wharfAreaList_ = Array<Ref<marrowtide::data::WharfArea>>(0);
  Ptr<java::util::Vector<Human>> port = app_->humans_[0];
  Ref<Human> shopper = Walker();
  Ref<Human> worker = Walker(1, 0);
  shopper->ChangeState(Human::STATE_WHARF_SHOP);
  ASSERT_EQ(Human::CountShoppers(port), 1);
  marrowtide::form::AddShipInMap();
  EXPECT_EQ(shopper->state_, Human::STATE_NORMAL);
  EXPECT_EQ(Human::CountShoppers(port), 0);
  app_->wharfAreaList_ = areas;
}
