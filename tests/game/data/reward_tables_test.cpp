#include <vector>

#include "game/data/campaign.h"
#include "game/data/city.h"
#include "game/data/course_data.h"
#include "game/data/enemy_model.h"
#include "game/data/prize.h"
#include "game/data/record_hooks.h"
#include "game/data/treasure.h"
#include "game/model/player/player.h"
#include "library/app/form/form_base.h"
#include "library/core/java/util/calendar.h"
#include "library/core/java/util/vector.h"
#include "library/core/scope_guard.h"
#include "library/lang/language.h"
#include "tests/game/data/table_fixture.h"

using namespace marrowtide::data;
using marrowtide::game::Player;
using marrowtide::main::AppData;
using table_test::InLanguage;
using table_test::LoadInto;
using table_test::Read;
using table_test::Saved;

namespace {

template <typename T>
std::vector<T> Values(const Array<T>& a) {
  return a.IsNull() ? std::vector<T>{} : std::vector<T>(a.begin(), a.end());
}

class RewardTablesTest : public table_test::TableTest {
 protected:
  void SetUp() override {
    TableTest::SetUp();
    app_ = AppData::CreateForTools();
    saved_ = {app_->player_, app_->cityList_, app_->courseDataList_, app_->enemyModelList_};
    // A play-through reads the system save as it starts.
    if (app_->sysSave_ == nullptr) app_->InitSystemSaveData();
    app_->player_ = New<Player>();
  }
  void TearDown() override {
    app_->player_ = saved_.player;
    app_->cityList_ = saved_.cities;
    app_->courseDataList_ = saved_.courses;
    app_->enemyModelList_ = saved_.monsters;
  }

  Ref<AppData> app_;
  struct {
    Ref<Player> player;
    Array<Ref<City>> cities;
    Array<Ref<CourseData>> courses;
    Array<Ref<EnemyModel>> monsters;
  } saved_;
};

// A treasure of two levels: the first costs 300 of money and takes 2 minutes, the second 4 of
// item 5; the first enlarges the home port, the second talks twice and gives stamina.
constexpr char16_t kTreasure[] =
    u"3\t1\t海図\t2\t1\t2\t"
    u"1\t6\t1\t1\t0\t10\t2\t2\t0\t300\t一段目\t"
    u"3\t2\t40\t2\t3\t2\t1\t21\t1\t0\t2\t1\t22\t20\t0\t3\t3\t5\t4\t二段目";

TEST_F(RewardTablesTest, ATreasureLevelIsPaidStartedAndObtained) {
  auto treasure = Read<Treasure>(kTreasure);
  ASSERT_EQ(treasure->info_.Length(), 2);
  EXPECT_EQ(treasure->info_[1]->clearPoint_, 20);
  EXPECT_EQ(treasure->info_[1]->explain_, String(u"二段目"));
  treasure->NewGame();
  EXPECT_EQ(treasure->GetCostMax(), 300);
  treasure->subCost_ = 200;
  EXPECT_FALSE(treasure->StartLvUp());
  EXPECT_EQ(treasure->lvupStart_, 1);
  // Overpaid: the rest is negative and the level-up still starts.
  treasure->subCost_ = 350;
  EXPECT_EQ(treasure->GetCostMax(), -50);
  EXPECT_TRUE(treasure->StartLvUp());
  EXPECT_EQ(treasure->lvupStart_, 0);
  EXPECT_EQ(treasure->lvupTime_, 120);

  // An enlargement shows nothing and is counted each time.
  EXPECT_EQ(treasure->GetGetEvent()->Size(), 0);
  EXPECT_EQ(treasure->GetGetEvent()->Size(), 0);
  EXPECT_EQ(app_->player_->baseSizeUpReserveNum_->Get(), 2);
  EXPECT_EQ(treasure->find_, 0);
  EXPECT_EQ(treasure->isGet_, 0);
  EXPECT_FALSE(treasure->IsLvMax());

  treasure->lv_ = 1;
  treasure->subCost_ = 1;
  EXPECT_EQ(treasure->GetCostMax(), 3);
  EXPECT_EQ(treasure->GetReplaceParam(), String(u"40"));
  EXPECT_TRUE(treasure->IsLvMax());
  // A level past the last is set back to the last.
  treasure->lv_ = 5;
  EXPECT_EQ(treasure->GetInfo()->clearPoint_, 20);
  EXPECT_EQ(treasure->lv_, 1);

  treasure->lvupTime_ = 33;
  const Array<int8_t> bytes = Saved<Treasure>(treasure);
  ASSERT_EQ(bytes.Length(), 16);
  auto loaded = Read<Treasure>(kTreasure);
  LoadInto<Treasure>(loaded, bytes);
  EXPECT_EQ(loaded->lv_, 1);
  EXPECT_EQ(loaded->subCost_, 1);
  EXPECT_EQ(loaded->lvupStart_, 0);
  EXPECT_EQ(loaded->lvupTime_, 33);
  EXPECT_EQ(loaded->isGet_, 0);
}

TEST_F(RewardTablesTest, ATreasureLevelOpensTheScreensThatTheGameHandsOver) {
  RecordHooks& hooks = RecordHooks::Get();
  const RecordHooks saved = hooks;
  ScopeGuard restore([&] { hooks = saved; });
  auto treasure = Read<Treasure>(kTreasure);
  treasure->NewGame();
  treasure->lv_ = 1;

  hooks.talk = nullptr;
  EXPECT_THROW(treasure->GetGetEvent(), MissingHookException);

  std::vector<int32_t> talks;
  std::vector<int32_t> prizes;
  hooks.talk = [&talks](int32_t msgID, int32_t, int32_t) {
    talks.push_back(msgID);
    return Ref<selka::tessel::form::FormBase>();
  };
  hooks.treasurePrize = [&](Ptr<Treasure> shown, const Array<int32_t>& getInfo) {
    EXPECT_EQ(shown.Get(), treasure.Get());
    prizes.push_back(getInfo[0]);
    return Ref<selka::tessel::form::FormBase>();
  };
  EXPECT_EQ(treasure->GetGetEvent()->Size(), 3);
  EXPECT_EQ(talks, (std::vector<int32_t>{21, 22}));
  EXPECT_EQ(prizes, (std::vector<int32_t>{Treasure::GET_TYPE_STAMINA}));
  EXPECT_EQ(treasure->isGet_, 0);
}

TEST_F(RewardTablesTest, AchievementsAppearByTheirGroupAndHoldAtTheirValue) {
  auto open = Read<Prize>(u"1\t5\t0\t<0>島を開拓\t2\t5\t2\t0\t2\t0\t1000\t-1");
  auto grouped = Read<Prize>(u"2\t6\t1\t<0>コース\t2\t7\t1\t1\t2\t3\t20\t4");
  auto hidden = Read<Prize>(u"3\t7\t1\tかくし\t2\t7\t1\t1\t2\t3\t20\t-1");
  for (Ptr<Prize> p : {Ptr<Prize>(open), Ptr<Prize>(grouped), Ptr<Prize>(hidden)}) p->NewGame();
  EXPECT_EQ(open->find_, 0);
  EXPECT_EQ(open->groupOpen_, 0);
  EXPECT_EQ(grouped->find_, 1);
  EXPECT_EQ(grouped->groupOpen_, 1);
  // No group: tested from the start.
  EXPECT_EQ(hidden->find_, 1);
  EXPECT_EQ(hidden->groupOpen_, 0);

  // Two explored ports besides the home port, and one cleared course.
  app_->cityList_ = Array<Ref<City>>(4);
  for (int32_t i = 0; i < 4; ++i) {
    app_->cityList_[i] = New<City>();
    app_->cityList_[i]->id_ = i;
    app_->cityList_[i]->isArraive_ = i < 3 ? 0 : 1;
  }
  app_->courseDataList_ = Array<Ref<CourseData>>::Of({New<CourseData>(), New<CourseData>()});
  app_->courseDataList_[1]->clearNum_ = 2;
  EXPECT_TRUE(open->Check());  // at least 2
  app_->cityList_[2]->isArraive_ = 1;
  EXPECT_FALSE(open->Check());
  EXPECT_FALSE(grouped->Check());  // hidden until its group opens
  grouped->groupOpen_ = 0;
  EXPECT_TRUE(grouped->Check());
  EXPECT_TRUE(hidden->Check());
  hidden->isGet_ = 0;
  EXPECT_FALSE(hidden->Check());

  EXPECT_EQ(open->GetName(), String(u"2島を開拓"));
  grouped->new_ = 1;
  const Array<int8_t> bytes = Saved<Prize>(grouped);
  ASSERT_EQ(bytes.Length(), 4);
  auto loaded = New<Prize>();
  LoadInto<Prize>(loaded, bytes);
  EXPECT_EQ(loaded->new_, 1);
  EXPECT_EQ(loaded->find_, 1);
  EXPECT_EQ(loaded->isGet_, 1);
  EXPECT_EQ(loaded->groupOpen_, 0);
}

TEST_F(RewardTablesTest, PrizeNamesInJapanese) {
  InLanguage japanese(0);
  auto money = Read<Prize>(u"1\t1\t0\t<0>Gためる\t2\t0\t1234567\t0\t2\t0\t5000\t-1");
  EXPECT_EQ(money->GetName(), String(u"1,234,567Gためる"));
  EXPECT_EQ(money->GetPrizeName(true), String(u"お金｢5,000G｣をもらった"));
  EXPECT_EQ(money->GetPrizeName(false), String(u"お金｢5,000G｣が貰える"));
  auto login = Read<Prize>(u"2\t2\t0\t<0>日ログイン\t2\t12\t1500\t0\t2\t4\t30\t-1");
  EXPECT_EQ(login->GetName(), String(u"1500日ログイン"));
}

// In English a prize's condition is translated before its value goes in: the text table knows
// the name with its placeholders, not with the figures of one prize.
TEST_F(RewardTablesTest, APrizeNameIsTranslatedBeforeItsValueGoesIn) {
  using selka::tessel::util::Language;
  InLanguage english(1);
  Language::SetTextTable(
      Array<Language::Row>::Of({Language::Row::Of({u"所持金<0>Gを達成", u"Money on hand: <0> G"}),
                                Language::Row::Of({u"<0>を<1>体討伐", u"Defeat <1> <0>"}),
                                Language::Row::Of({u"<0>日ログイン", u"<0> days logged in"}),
                                Language::Row::Of({u"岩ガニ", u"rock crabs"})}));
  Language::ClearCache();
  ScopeGuard restore([] {
    Language::SetTextTable(Array<Language::Row>(0));
    Language::ClearCache();
  });
  app_->enemyModelList_ = Array<Ref<EnemyModel>>::Of({New<EnemyModel>()});
  app_->enemyModelList_[0]->name_ = u"岩ガニ";
  struct Case {
    const char16_t* row;
    const char16_t* name;
  };
  const Case cases[] = {
      {u"1\t1\t0\t所持金<0>Gを達成\t2\t0\t10000\t0\t2\t0\t500\t-1", u"Money on hand: 10,000 G"},
      {u"2\t2\t0\t<0>を<1>体討伐\t3\t2\t0\t30\t0\t2\t0\t500\t-1", u"Defeat 30 rock crabs"},
      {u"3\t3\t0\t<0>日ログイン\t2\t12\t7\t0\t2\t0\t500\t-1", u"7 days logged in"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(String::FromUtf16(c.row).ToUtf8());
    EXPECT_EQ(Read<Prize>(String::FromUtf16(c.row))->GetName(), String::FromUtf16(c.name));
  }
}

// In English a medal prize counts its medals in the singular for one and the plural for more, as
// the name of the medals stands in the text table in either form; it never doubles the "s".
TEST_F(RewardTablesTest, AMedalPrizeCountsItsMedalsInEnglish) {
  using selka::tessel::util::Language;
  InLanguage english(1);
  ScopeGuard restore([] {
    Language::SetTextTable(Array<Language::Row>(0));
    Language::ClearCache();
  });
  struct Case {
    const char16_t* name;
    const char16_t* row;
    const char16_t* text;
  };
  const Case cases[] = {
      {u"Medals", u"1\t1\t0\tx\t2\t0\t1\t0\t2\t3\t3\t-1", u"3 Medals to receive"},
      {u"Medals", u"2\t2\t0\tx\t2\t0\t1\t0\t2\t3\t1\t-1", u"1 Medal to receive"},
      {u"Medal", u"3\t3\t0\tx\t2\t0\t1\t0\t2\t3\t5\t-1", u"5 Medals to receive"},
      {u"Medal", u"4\t4\t0\tx\t2\t0\t1\t0\t2\t3\t1\t-1", u"1 Medal to receive"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(String::FromUtf16(c.text).ToUtf8());
    Language::SetTextTable(Array<Language::Row>::Of(
        {Language::Row::Of({String(u"メダル"), String::FromUtf16(c.name)}),
         Language::Row::Of({String(u"が貰える"), String(u"to receive")})}));
    Language::ClearCache();
    EXPECT_EQ(Read<Prize>(String::FromUtf16(c.row))->GetPrizeName(false),
              String::FromUtf16(c.text));
  }
  // Supplies take a space before their quoted count, as money does.
  Language::SetTextTable(
      Array<Language::Row>::Of({Language::Row::Of({String(u"物資"), String(u"Supplies")}),
                                Language::Row::Of({String(u"｢<0>個｣"), String(u"\"<0>\"")}),
                                Language::Row::Of({String(u"が貰える"), String(u"to receive")})}));
  Language::ClearCache();
  EXPECT_EQ(Read<Prize>(u"5\t5\t0\tx\t2\t0\t1\t0\t2\t4\t500\t-1")->GetPrizeName(false),
            String(u"Supplies \"500\" to receive"));
}

// A campaign of two target monsters and a target of 50 defeats.
Ref<Campaign> Hunt(Ptr<AppData> app, int32_t first, int32_t second) {
  app->enemyModelList_ = Array<Ref<EnemyModel>>::Of({New<EnemyModel>(), New<EnemyModel>()});
  app->enemyModelList_[0]->id_ = 0;
  app->enemyModelList_[1]->id_ = 1;
  app->enemyModelList_[0]->downNum_ = first;
  app->enemyModelList_[1]->downNum_ = second;
  return Read<Campaign>(u"1\t討伐\t4\t-1\t-1\t2\t0\t25\t10\t2\t1\t30\t0\t1\t50");
}

// A hunting mission's prize monster is named in the player's language, as its equipment and items
// are: the prize window of the missions showed the Japanese name in English.
TEST_F(RewardTablesTest, AHuntsPrizeMonsterIsNamedInEnglish) {
  using selka::tessel::util::Language;
  InLanguage english(1);
  ScopeGuard restore([] {
    Language::SetTextTable(Array<Language::Row>(0));
    Language::ClearCache();
  });
  Language::SetTextTable(
      Array<Language::Row>::Of({Language::Row::Of({String(u"岩ガニ"), String(u"Rock crab")})}));
  Language::ClearCache();
  Ref<Campaign> hunt = Hunt(app_, 0, 0);
  app_->enemyModelList_[1]->name_ = u"岩ガニ";
  hunt->bonus_ = Array<int32_t>::Of({Campaign::BONUS_MONSTER, 1, 1});
  EXPECT_EQ(hunt->GetPrizeName(), String(u"Rock crab"));
}

// The boot's conversion of the campaign table: fewer defeats, and the monster named in the title.
TEST_F(RewardTablesTest, TheCampaignConversionScalesTargetsAndNamesTheMonster) {
  InLanguage japanese(0);
  app_->enemyModelList_ = Array<Ref<EnemyModel>>::Of({New<EnemyModel>()});
  app_->enemyModelList_[0]->name_ = u"岩ガニ";
  struct Case {
    const char16_t* row;
    int32_t targetNum;
    const char16_t* name;
    int32_t prizeCount;  // entry 2 of the bonus, or -1 when it has none
  };
  const Case cases[] = {
      // Medal prizes: a tenth, and sort 20 always asks for 20.
      {u"0\t旧\t20\t-1\t-1\t0\t10\t2\t1\t30\t0\t-1\t999", 20, u"岩ガニを20体倒せ!", -1},
      {u"1\t旧\t3\t-1\t-1\t0\t10\t2\t1\t30\t0\t-1\t50", 5, u"岩ガニを5体倒せ!", -1},
      // Without a target monster nothing changes.
      {u"2\t旧\t20\t-1\t-1\t0\t10\t2\t1\t30\t-1\t-1\t50", 50, u"旧", -1},
      // Monster prizes: a 25th for sorts 0 to 5, a 5th for 6 to 11, and one monster or none.
      {u"3\t旧\t2\t-1\t-1\t0\t10\t3\t0\t4\t3\t0\t-1\t100", 4, u"岩ガニを4体倒せ!", 1},
      {u"4\t旧\t8\t-1\t-1\t0\t10\t3\t0\t4\t2\t0\t-1\t100", 20, u"岩ガニを20体倒せ!", 0},
      {u"5\t旧\t30\t-1\t-1\t0\t10\t3\t0\t4\t9\t0\t-1\t100", 100, u"旧", 1},
  };
  for (const Case& c : cases) {
    app_->campaignList_ = Array<Ref<Campaign>>::Of({Read<Campaign>(String::FromUtf16(c.row))});
    app_->ConvCampaignQV();
    Ptr<Campaign> campaign = app_->campaignList_[0];
    SCOPED_TRACE(String::FromUtf16(c.row).ToUtf8());
    EXPECT_EQ(campaign->targetNum_, c.targetNum);
    EXPECT_EQ(campaign->name_, String::FromUtf16(c.name));
    if (c.prizeCount >= 0) {
      EXPECT_EQ(campaign->bonus_[2], c.prizeCount);
    }
  }
  // One campaign is left out of the list, as received.
  app_->campaignList_ =
      Array<Ref<Campaign>>::Of({Read<Campaign>(u"6\t旧\t1510\t-1\t-1\t0\t10\t2\t2\t5\t-1\t-1\t1")});
  app_->ConvCampaignQV();
  EXPECT_EQ(app_->campaignList_[0]->omit_, 0);
  EXPECT_EQ(app_->campaignList_[0]->get_, 0);
  app_->campaignList_ = nullptr;
}

TEST_F(RewardTablesTest, ACampaignIsReachedOnceItsTargetsDefeatsAddUp) {
  auto hunt = Hunt(app_, 30, 19);
  hunt->NewGame();
  EXPECT_EQ(hunt->GetTotalNum(), 49);
  EXPECT_EQ(hunt->IsGetState(), Campaign::STATE_RUNNING);
  hunt->AddNum(-5);
  EXPECT_EQ(hunt->GetNum(), 0);
  app_->enemyModelList_[1]->downNum_ = 20;
  EXPECT_EQ(hunt->IsGetState(), Campaign::STATE_REACHED);
  // The popup is shown once, and the counter reaches the target.
  app_->RemoveAllPopup();
  hunt->AddNum(0);
  EXPECT_EQ(app_->popupBuff_->Size(), 1);
  EXPECT_EQ(hunt->clearPopup_, 0);
  hunt->AddNum(0);
  EXPECT_EQ(app_->popupBuff_->Size(), 1);
  app_->RemoveAllPopup();
  EXPECT_EQ(hunt->GetNum(), 50);
  EXPECT_TRUE(hunt->IsTargetModel(app_->enemyModelList_[1]));
  EXPECT_FALSE(hunt->IsTargetModel(nullptr));
  hunt->get_ = 0;
  EXPECT_EQ(hunt->IsGetState(), Campaign::STATE_RECEIVED);

  // A target outside the monster table counts as none.
  hunt->target2_ = 7;
  EXPECT_EQ(hunt->GetTotalNum(), 30);
  EXPECT_FALSE(hunt->GetTargetModel()[1]);

  const Array<int8_t> bytes = Saved<Campaign>(hunt);
  ASSERT_EQ(bytes.Length(), 7);
  auto loaded = New<Campaign>();
  LoadInto<Campaign>(loaded, bytes);
  EXPECT_EQ(loaded->GetNum(), 50);
  EXPECT_EQ(loaded->get_, 0);
  EXPECT_EQ(loaded->clearPopup_, 0);
}

// Midnight at the start of a day in the calendar's zone, in seconds.
int64_t Midnight(int32_t year, int32_t month, int32_t date) {
  Ref<java::util::JCalendar> cal = java::util::JCalendar::GetInstance();
  cal->Set(year, month, date, 0, 0, 0);
  cal->Set(java::util::JCalendar::MILLISECOND, 0);
  return cal->GetTimeInMillis() / 1000;
}

TEST_F(RewardTablesTest, ACampaignRunsFromItsStartDayForItsPeriod) {
  // Day 25 of every month, for ten days. Months here are 0 to 11.
  auto hunt = Hunt(app_, 0, 0);
  EXPECT_EQ(hunt->GetEndTime(2027, 0, 25, 2), Midnight(2027, 1, 4));
  // Found again on day 3 of the next month, which ends the run on the fourth.
  EXPECT_EQ(hunt->GetEndTime(2027, 1, 3, 4), Midnight(2027, 1, 4));
  // Across the year: from day 2 of January back to the 25th of December.
  EXPECT_EQ(hunt->GetEndTime(2027, 0, 2, 7), Midnight(2027, 0, 4));
  EXPECT_EQ(hunt->GetEndTime(2027, 0, 24, 1), -1);
  EXPECT_EQ(hunt->GetEndTime(2027, 1, 4, 5), -1);

  hunt->NewGame();
  hunt->get_ = 0;
  hunt->num_->Set(12);
  EXPECT_TRUE(hunt->IsActive(2027, 0, 30, 7));
  EXPECT_EQ(hunt->GetNum(), 12);
  EXPECT_FALSE(hunt->IsActive(2027, 0, 20, 4));
  EXPECT_EQ(hunt->GetNum(), 0);
  EXPECT_EQ(hunt->get_, 1);
  EXPECT_EQ(hunt->clearPopup_, 1);

  // Sundays, for two days: Saturday the 6th of February 2027 is not in a run; Monday the 8th is.
  auto sundays = Read<Campaign>(u"2\t週末\t5\t-1\t-1\t2\t2\t0\t2\t2\t1\t30\t0\t-1\t10");
  EXPECT_EQ(sundays->GetEndTime(2027, 1, 6, 7), -1);
  EXPECT_EQ(sundays->GetEndTime(2027, 1, 8, 2), Midnight(2027, 1, 9));
  // A fixed month stays where the table put it.
  auto december = Read<Campaign>(u"3\t師走\t6\t-1\t12\t2\t0\t30\t5\t2\t1\t30\t0\t-1\t10");
  EXPECT_EQ(december->GetEndTime(2027, 0, 2, 7), Midnight(2027, 0, 4));
  EXPECT_EQ(december->GetEndTime(2027, 10, 30, 3), -1);
}

TEST_F(RewardTablesTest, APortDrawsAPrizeWhenItsExperiencePassesTheThreshold) {
  // Kind 0 has three rows of chance 0 pointing outside the item table; kinds 1 to 3 are empty.
  auto port = Read<City>(
      u"2\t港町\t1\t3\t4\t50\t100\t3\t2\t0\t900\t2\t0\t901\t2\t0\t902\t0\t0\t-1\t港\t"
      u"2\t7\t8\t2\t2\t1\t2\t1\t3\t2\t1\t9\t1\t10");
  ASSERT_EQ(port->wharfInfo_.Length(), 2);
  EXPECT_EQ(port->GetWharfInfo(1)->mapIndex_, 8);
  EXPECT_EQ(Values(port->GetWharfInfo(0)->area_), (std::vector<int32_t>{1, 2}));
  EXPECT_TRUE(port->CheckHideArea(10));
  EXPECT_FALSE(port->CheckHideArea(11));
  port->NewGame();
  EXPECT_EQ(port->isArraive_, 1);
  EXPECT_EQ(port->merchantTime_->Get(), City::MERCHANT_TIME);
  port->AddPrizeExp(0, 100);
  EXPECT_EQ(port->prizeExp_[0]->Get(), 100);
  port->AddPrizeExp(0, 1);
  EXPECT_EQ(port->prizeExp_[0]->Get(), 0);
  // Kinds without a table and kinds outside 0 to 3 gain nothing.
  port->AddPrizeExp(1, 500);
  port->AddPrizeExp(4, 500);
  EXPECT_EQ(port->prizeExp_[1]->Get(), 0);

  EXPECT_TRUE(port->LvUp());
  EXPECT_FALSE(port->LvUp());
  EXPECT_EQ(port->GetLv(), 1);

  port->prizeExp_[0]->Set(42);
  port->prizeExp_[3]->Set(7);
  port->merchantTime_->Set(99);
  const Array<int8_t> bytes = Saved<City>(port);
  ASSERT_EQ(bytes.Length(), 31);
  auto loaded = New<City>();
  LoadInto<City>(loaded, bytes);
  EXPECT_EQ(loaded->GetLv(), 1);
  EXPECT_EQ(loaded->isArraive_, 1);
  EXPECT_EQ(loaded->prizeExp_[0]->Get(), 42);
  EXPECT_EQ(loaded->prizeExp_[3]->Get(), 7);
  EXPECT_EQ(loaded->merchantTime_->Get(), 99);
  // A home port is explored from the start.
  auto home = New<City>();
  home->id_ = 0;
  home->NewGame();
  EXPECT_EQ(home->isArraive_, 0);
  EXPECT_EQ(home->GetUseStamina(), 0);  // no land
}

}  // namespace
