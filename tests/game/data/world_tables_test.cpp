/*
 * Reads world records from tab-separated rows and checks their columns, the values worked out from
 * them and the part that a save keeps. The usual path is Read for the fixed columns, NewGame for
 * the per-game state, then Saved and LoadInto to carry that state into another object. Language,
 * the random generator and the record hooks are shared state, which the tests set before the calls
 * that depend on them.
 */
#include <vector>

#include "game/data/install.h"
#include "game/data/land.h"
#include "game/data/land_area.h"
#include "game/data/land_chip_model.h"
#include "game/data/net_bonus.h"
#include "game/data/record_hooks.h"
#include "game/data/search_event.h"
#include "game/ext/ex_long.h"
#include "game/ext/lib.h"
#include "game/main/entry.h"
#include "game/model/player/egg.h"
#include "library/core/java/util/j_random.h"
#include "library/core/scope_guard.h"
#include "tests/game/data/table_fixture.h"

using namespace marrowtide::data;
using marrowtide::ext::util::Lib;
using table_test::InLanguage;
using table_test::LoadInto;
using table_test::Read;
using table_test::Saved;

namespace {

class WorldTablesTest : public table_test::TableTest {};

// A null array becomes an empty vector, so a comparison through this helper can't tell the two
// apart; where null matters the tests ask IsNull.
template <typename T>
std::vector<T> Values(const Array<T>& a) {
  return a.IsNull() ? std::vector<T>{} : std::vector<T>(a.begin(), a.end());
}

TEST_F(WorldTablesTest, ATileModelReadsItsColumns) {
  auto chip = Read<LandChipModel>(u"4\t浅瀬\t12\t1\t0");
  EXPECT_EQ(chip->id_, 4);
  EXPECT_EQ(chip->name_, String(u"浅瀬"));
  EXPECT_EQ(chip->seb_, 12);
  EXPECT_EQ(chip->sea_, 1);
  EXPECT_EQ(chip->port_, 0);
}

TEST_F(WorldTablesTest, ALandFillsItsNeededPowerIntoEveryLine) {
  auto land =
      Read<Land>(u"1\t北の国\t2\t5\t2\t0\t3\t1\t7\t0\t必要な力は<0><br>力<0>で渡れる\t1234567\t20");
  EXPECT_EQ(land->kingIndex_, 2);
  EXPECT_EQ(land->mapIndex_, 5);
  // List columns are a count followed by that many numbers: 2, 0, 3 gives the cities 0 and 3; 1, 7
  // gives the area 7; a lone 0 gives no pirates.
  EXPECT_EQ(Values(land->citys_), (std::vector<int32_t>{0, 3}));
  EXPECT_EQ(Values(land->area_), (std::vector<int32_t>{7}));
  EXPECT_TRUE(land->pirate_.Length() == 0);
  // The break mark splits the text into two lines, and the placeholder in each takes the needed
  // power, grouped by thousands.
  const Array<String> lines = land->GetExplainLines();
  ASSERT_EQ(lines.Length(), 2);
  EXPECT_EQ(lines[0], String(u"必要な力は1,234,567"));
  EXPECT_EQ(lines[1], String(u"力1,234,567で渡れる"));
  EXPECT_EQ(land->needPow_->Get(), 1234567);
  EXPECT_EQ(land->useStamina_, 20);

  // Only the first land is known from the start; its part is one byte.
  land->NewGame();
  EXPECT_EQ(land->new_, 0);
  auto first = Read<Land>(u"0\t始まりの国\t0\t0\t0\t0\t0\t\t0\t0");
  first->NewGame();
  EXPECT_EQ(first->new_, 1);
  const Array<int8_t> bytes = Saved<Land>(first);
  ASSERT_EQ(bytes.Length(), 1);
  // The byte comes from the first land, so loading it turns this land's new_ from 0 to 1.
  LoadInto<Land>(land, bytes);
  EXPECT_EQ(land->new_, 1);
}

TEST_F(WorldTablesTest, AnAreaKeepsItsProgressAndNamesItsEnemies) {
  auto area = Read<LandArea>(u"6\t霧の森\t3\t4\t0\t15\t300\t12\t5\t2\t1\t3\t8\t40\t41\t42");
  EXPECT_EQ(area->defShow_, 0);
  EXPECT_EQ(area->enemyLv_, 12);
  EXPECT_EQ(Values(area->enemyAppearNum_), (std::vector<int32_t>{1, 3}));
  EXPECT_EQ(area->enemyListID_, 8);
  EXPECT_EQ(area->clearEvent_, 42);
  EXPECT_EQ(area->GetEnemyInterval(), LandArea::INTERVAL_MANY);
  // 0 and 1 have waits of their own; the other values tried, 2 and -1, share the 400 frames.
  for (auto [frequency, frames] :
       std::vector<std::pair<int32_t, int32_t>>{{0, 1200}, {1, 900}, {2, 400}, {-1, 400}}) {
    area->enemyInterval_ = frequency;
    EXPECT_EQ(area->GetEnemyInterval(), frames) << frequency;
  }
  // Back to the longest wait, 1200 frames, which the Japanese text below words as few enemies.
  area->enemyInterval_ = 0;

  area->NewGame();
  EXPECT_EQ(area->show_, 0);
  EXPECT_EQ(area->open_, 1);
  area->clear_ = 0;
  area->questScore_->Set(900);
  area->new_ = 1;
  const Array<int8_t> bytes = Saved<LandArea>(area);
  ASSERT_EQ(bytes.Length(), 8);
  // A bare object without a row, so that the score of 900 can only come from the saved bytes.
  auto loaded = New<LandArea>();
  LoadInto<LandArea>(loaded, bytes);
  EXPECT_EQ(loaded->open_, 1);
  EXPECT_EQ(loaded->clear_, 0);
  EXPECT_EQ(loaded->show_, 0);
  EXPECT_EQ(loaded->questScore_->Get(), 900);
  EXPECT_EQ(loaded->new_, 1);

  {
    InLanguage japanese(0);
    EXPECT_EQ(area->GetNameA(false), String(u"Lv.12霧の森"));
    EXPECT_EQ(area->GetEnemyIntervalStr(), String(u"すくなめ"));
  }
  InLanguage english(1);
  // In English, false leaves the level out, while the Japanese name above keeps it.
  EXPECT_EQ(area->GetNameA(false), String(u"霧の森"));
  EXPECT_EQ(area->GetNameA(), String(u"Lv. 12 霧の森"));
}

TEST_F(WorldTablesTest, EventObjectsArePlacedByTheirType) {
  auto event =
      Read<SearchEvent>(u"2\t0\t4\t1\t1\t3\t2\t5\t-4\t2\t3\t9\t2\t4\t3\t2\t2\t3\t11\t1\t0");
  // After two leading numbers come 4 objects and then 2 scripts, each a length and its numbers: 3,
  // 2, 5, -4 is the object 2, 5, -4.
  ASSERT_EQ(event->showObj_.Length(), 4);
  ASSERT_EQ(event->script_.Length(), 2);
  EXPECT_EQ(Values(event->script_[0]), (std::vector<int32_t>{3, 11}));
  const Array<Array<int32_t>> objects = event->GetEventObj(100, 50);
  ASSERT_EQ(objects.Length(), 4);
  // A chest row of type alone stands at the offset itself.
  EXPECT_EQ(Values(objects[0]), (std::vector<int32_t>{1, 100, 50, 0, 0, 0, 0, 1}));
  // Type 2 carries an offset: 100 + 5 = 105 and 50 - 4 = 46. For types 3 and 4 the second number
  // is no offset and goes to the fifth place of the result.
  EXPECT_EQ(Values(objects[1]), (std::vector<int32_t>{2, 105, 46, 0, 0, 0, 0, 1}));
  EXPECT_EQ(Values(objects[2]), (std::vector<int32_t>{3, 100, 50, 0, 9, 0, 0, 1}));
  EXPECT_EQ(Values(objects[3]), (std::vector<int32_t>{4, 100, 50, 0, 3, 0, 0, 1}));
  EXPECT_EQ(SearchEvent::GetCasketType(1), 0);
  EXPECT_EQ(SearchEvent::GetCasketType(2), 2);
  EXPECT_EQ(SearchEvent::GetCasketType(3), -1);

  // Once per game: open until it has run.
  event->NewGame();
  EXPECT_TRUE(event->Check());
  event->exeNum_ = 1;
  EXPECT_FALSE(event->Check());
  // With oneLimit_ at 1 the run count no longer closes the event, even at 5.
  event->oneLimit_ = 1;
  event->exeNum_ = 5;
  EXPECT_TRUE(event->Check());
  const Array<int8_t> bytes = Saved<SearchEvent>(event);
  ASSERT_EQ(bytes.Length(), 4);
  auto loaded = New<SearchEvent>();
  LoadInto<SearchEvent>(loaded, bytes);
  EXPECT_EQ(loaded->exeNum_, 5);
}

TEST_F(WorldTablesTest, AnInstallRecordDropsItsMarksAndKeepsItsTime) {
  auto app = Read<Install>(u"9\t3\t112\t1\t2\t海の|王\tSea |King\t2\tjp.gm|112\tgm|112");
  EXPECT_EQ(app->getNum_->Get(), 3);
  EXPECT_EQ(app->gid_, 112);
  EXPECT_EQ(app->appName_[0], String(u"海の王"));
  EXPECT_EQ(app->appName_[1], String(u"Sea King"));
  EXPECT_EQ(app->appID_[0], String(u"jp.gm112"));
  EXPECT_EQ(app->appID_[1], String(u"gm112"));
  {
    InLanguage japanese(0);
    EXPECT_EQ(app->GetAppName(), String(u"海の王"));
    EXPECT_TRUE(app->IsCurrentLanguageApp());
  }
  app->appID_[1] = u"";
  {
    InLanguage english(1);
    EXPECT_EQ(app->GetAppID(), String(u""));
    EXPECT_FALSE(app->IsCurrentLanguageApp());
  }

  app->NewGame();
  EXPECT_FALSE(app->IsGet());
  // Setting the time is enough to mark the record as received: IsGet is false before it and true
  // on the loaded copy.
  app->getTime_->Set(int64_t{1800000000});
  const Array<int8_t> bytes = Saved<Install>(app);
  ASSERT_EQ(bytes.Length(), 9);
  auto loaded = New<Install>();
  LoadInto<Install>(loaded, bytes);
  EXPECT_TRUE(loaded->IsGet());
  EXPECT_EQ(loaded->getTime_->Get(), 1800000000);
  // A received bonus is no longer new.
  EXPECT_EQ(loaded->new_, 1);
}

TEST_F(WorldTablesTest, NetBonusesDrawTheirAmountsFromTheScript) {
  Lib::random().SetSeed(11);
  // Type 3 draws a single amount between the two script numbers, and the checks allow both ends.
  auto money = Read<NetBonus>(u"4\t賞金\t3\t2\t100\t200");
  for (int i = 0; i < 50; ++i) {
    Ref<NetBonus::Bonus> bonus = money->CreateBonus();
    EXPECT_EQ(bonus->id_[0], 4);
    ASSERT_EQ(bonus->reward_.Length(), 1);
    EXPECT_GE(bonus->reward_[0], 100);
    EXPECT_LE(bonus->reward_[0], 200);
  }
  // Type 0 hands its script on unchanged.
  auto item = Read<NetBonus>(u"5\t薬\t0\t2\t7\t3");
  EXPECT_EQ(Values(item->CreateBonus()->reward_), (std::vector<int32_t>{7, 3}));
  // A type without a rule of its own gives neither reward nor egg, and doesn't throw.
  auto unknown = Read<NetBonus>(u"6\t謎\t9\t-1");
  Ref<NetBonus::Bonus> none = unknown->CreateBonus();
  EXPECT_TRUE(none->reward_.IsNull());
  EXPECT_FALSE(none->egg_);
}

TEST_F(WorldTablesTest, AnEggBonusIsMadeByTheMakerThatTheGameHandsOver) {
  RecordHooks& hooks = RecordHooks::Get();
  const RecordHooks saved = hooks;
  // The hooks outlive the test, so the copy is put back on every way out, including a failed
  // ASSERT, which returns early.
  ScopeGuard restore([&] { hooks = saved; });
  auto eggs = Read<NetBonus>(u"7\t卵\t1\t-1");

  hooks.makeEgg = nullptr;
  EXPECT_THROW(eggs->CreateBonus(), MissingHookException);

  std::vector<int32_t> ranks;
  hooks.makeEgg = [&ranks](int32_t rank) {
    ranks.push_back(rank);
    return New<marrowtide::game::Egg>();
  };
  Lib::random().SetSeed(5);
  for (int i = 0; i < 30; ++i) {
    Ref<NetBonus::Bonus> bonus = eggs->CreateBonus();
    EXPECT_EQ(bonus->id_[0], 7);
    EXPECT_TRUE(bonus->egg_);
    EXPECT_TRUE(bonus->reward_.IsNull());
  }
  ASSERT_EQ(ranks.size(), 30u);
  for (int32_t rank : ranks) {
    EXPECT_GE(rank, NetBonus::EGG_RANK_MIN);
    EXPECT_LE(rank, NetBonus::EGG_RANK_MAX);
  }

  // The game's start-up hands over the real maker.
  marrowtide::main::RegisterRecordHooks();
  EXPECT_TRUE(eggs->CreateBonus()->egg_);
}

}  // namespace
