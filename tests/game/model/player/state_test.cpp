// A new play-through, its progress flags and play modes, its money book and the stamina bounds.

#include <gtest/gtest.h>

#include "game/data/ship_data.h"
#include "game/model/player/player.h"
#include "game/model/world/ship.h"
#include "game/state/app_data.h"
#include "library/core/java/util/vector.h"
#include "library/io/property.h"

using marrowtide::game::Player;
using marrowtide::main::AppData;

namespace {

// Checks a play-through's starting values, flags, money and limits against fresh system save data,
// which some of them share with later games: the high-speed flag and the money high score live
// there and not in the player. The fixture keeps the previous system data and player before it
// initialises its own, and puts them back afterwards. Flags and switches held in the player's
// boxes count 0 as on, while the high-speed entry in the system data counts 1 as open.
class PlayerStateTest : public ::testing::Test {
 protected:
  void SetUp() override {
    app_ = AppData::CreateForTools();
    savedSys_ = app_->sysSave_;
    savedPlayer_ = app_->player_;
    app_->InitSystemSaveData();
  }
  void TearDown() override {
    app_->sysSave_ = savedSys_;
    app_->player_ = savedPlayer_;
  }
  // Returned by reference, so a test can both read the entry and assign to it. It must be set
  // before the player is made if the new game is to start with it.
  int32_t& HighSpeedOpen() { return app_->sysSave_->ints[AppData::SYSSAVEI_OPEN_HIGHSPEED]; }

  Ref<AppData> app_;
  Ref<selka::tessel::util::Property> savedSys_;
  Ref<Player> savedPlayer_;
};

TEST_F(PlayerStateTest, ANewPlayThroughStartsPoorWithFullStaminaAndEveryFlagOff) {
  // Needed for the loop over the flags below: an open high speed would carry over into the new
  // game and make that one flag read as on.
  HighSpeedOpen() = 0;
  Ref<Player> p = New<Player>();
  EXPECT_EQ(p->GetMoney(), 500);
  EXPECT_EQ(p->researchPoint_[Player::POINT_RESOURCES]->Get(), 100);
  EXPECT_EQ(p->GetTakeMedal(), 5);
  EXPECT_EQ(p->stamina_[Player::STAMINA_RANK]->Get(), 1);
  EXPECT_EQ(p->stamina_[Player::STAMINA_NOW]->Get(), 10);
  EXPECT_EQ(p->GetStaminaMax(), 10);
  EXPECT_EQ(p->shipStorey_, Player::STOREY_DECK_MAP);
  EXPECT_EQ(p->countryIndex_, -1);
  EXPECT_EQ(p->shipAddSpeed_->Get(), 4);
  EXPECT_EQ(p->saveName_, u"しおさい王国");
  EXPECT_EQ(p->humanName_, u"帆村たいが");
  ASSERT_EQ(p->searchForceIndex_->Size(), 1);
  EXPECT_EQ(p->searchForceIndex_->ElementAt(0)[0], 0);
  for (int32_t flag = 0; flag < Player::FLAG_END; flag++) {
    EXPECT_FALSE(p->CheckEventFlag(flag)) << flag;
  }
  // The money a new game starts with already counts as the best so far, under the default name.
  EXPECT_EQ(app_->sysSave_->lngs[AppData::SYSSAVEL_MONEY_HIGHSCORE], 500);
  EXPECT_EQ(app_->sysSave_->strs[AppData::SYSSAVES_MONEY_HIGHSCORE_NAME], u"しおさい王国");
  // Nothing is booked while the book does not exist yet.
  for (int32_t type = 0; type < Player::MONEY_TYPE_END; type++) {
    for (int32_t row = 0; row < 2; row++) {
      EXPECT_EQ(p->moneyTable_[type][row][0], 0);
      EXPECT_EQ(p->moneyTable_[type][row][1], 0);
    }
  }
}

TEST_F(PlayerStateTest, HighSpeedOnceOpenStaysOpenInLaterGames) {
  HighSpeedOpen() = 1;
  Ref<Player> p = New<Player>();
  EXPECT_TRUE(p->CheckEventFlag(Player::FLAG_HIGH_SPEED));
  // The flag's own box agrees with the system entry: 0 is the stored value for on.
  EXPECT_EQ(p->eventFlag_[Player::FLAG_HIGH_SPEED]->Get(), 0);
  // Switching the flag off in one game closes it for later ones as well, because the system entry
  // is written along with the box. The next lines show this with a new player, then the way back.
  p->EventFlagOff(Player::FLAG_HIGH_SPEED);
  EXPECT_EQ(HighSpeedOpen(), 0);
  EXPECT_FALSE(New<Player>()->CheckEventFlag(Player::FLAG_HIGH_SPEED));
  p->EventFlagOn(Player::FLAG_HIGH_SPEED);
  EXPECT_EQ(HighSpeedOpen(), 1);
  EXPECT_TRUE(New<Player>()->CheckEventFlag(Player::FLAG_HIGH_SPEED));
}

TEST_F(PlayerStateTest, FlagsOutsideTheTableAreOffAndCannotBeSet) {
  Ref<Player> p = New<Player>();
  // FLAG_END is the first id past the table and −1 the last before it. Both calls are ignored
  // without an exception, and reading either id gives off.
  p->EventFlagOn(Player::FLAG_END);
  p->EventFlagOn(-1);
  EXPECT_FALSE(p->CheckEventFlag(Player::FLAG_END));
  EXPECT_FALSE(p->CheckEventFlag(-1));
  p->EventFlagOn(Player::FLAG_GET_SHIP);
  EXPECT_TRUE(p->CheckEventFlag(Player::FLAG_GET_SHIP));
  EXPECT_EQ(p->eventFlag_[Player::FLAG_GET_SHIP]->Get(), 0);
  p->EventFlagOff(Player::FLAG_GET_SHIP);
  EXPECT_FALSE(p->CheckEventFlag(Player::FLAG_GET_SHIP));
}

TEST_F(PlayerStateTest, PlayModesSetTheEnemyLevelAndTheNightmareCourses) {
  struct Case {
    bool hard;
    bool nightmare;
    int32_t ratio;
    int32_t at198;
    int32_t at199;
  };
  // Nightmare mode outranks hard mode and does not combine with it: with both on, the ratio is 5,
  // neither 2 nor 10. The nightmare count is still 0 at 198 and becomes 1 at 199, so the two
  // columns sit on either side of that step.
  for (const Case& c : {Case{false, false, 1, 0, 0}, Case{true, false, 2, 0, 0},
                        Case{false, true, 5, 0, 1}, Case{true, true, 5, 0, 1}}) {
    // Flags stay on in the player that set them, so each case starts from a new one.
    Ref<Player> p = New<Player>();
    if (c.hard) p->EventFlagOn(Player::FLAG_HARD_MODE);
    if (c.nightmare) p->EventFlagOn(Player::FLAG_NIGHTMARE_MODE);
    EXPECT_EQ(p->IsHardMode(), c.hard);
    EXPECT_EQ(p->IsNightmareMode(), c.nightmare);
    EXPECT_EQ(p->GetEnemyLvRatio(), c.ratio);
    EXPECT_EQ(p->GetNightmareCount(198), c.at198);
    EXPECT_EQ(p->GetNightmareCount(199), c.at199);
  }
}

TEST_F(PlayerStateTest, MoneyIsBookedInBothRowsOfItsKind) {
  Ref<Player> p = New<Player>();
  // Spending is booked as a positive amount in its own column: 500 − 300 leaves 200, and 300 goes
  // to index 1 while the income at index 0 stays 0.
  p->AddMoney(Player::MONEY_TYPE_OTHER, -300);
  EXPECT_EQ(p->GetMoney(), 200);
  for (int32_t row = 0; row < 2; row++) {
    EXPECT_EQ(p->moneyTable_[Player::MONEY_TYPE_OTHER][row][0], 0);
    EXPECT_EQ(p->moneyTable_[Player::MONEY_TYPE_OTHER][row][1], 300);
  }
  // A different kind changes the balance but leaves the book of MONEY_TYPE_OTHER alone.
  p->AddMoney(5, 100);
  EXPECT_EQ(p->GetMoney(), 300);
  EXPECT_EQ(p->moneyTable_[Player::MONEY_TYPE_OTHER][0][0], 0);
  p->AddMoney(Player::MONEY_TYPE_OTHER, 400);
  EXPECT_EQ(p->moneyTable_[Player::MONEY_TYPE_OTHER][1][0], 400);
}

TEST_F(PlayerStateTest, TheMoneyHighScoreFollowsTheRichestGameUntilTheEnding) {
  Ref<Player> p = New<Player>();
  // The name was recorded with the starting 500, before this change; the new one reaches the
  // system data only when the next record is set.
  p->saveName_ = u"Saltmarsh";
  p->AddMoney(Player::MONEY_TYPE_OTHER, 1000);
  EXPECT_EQ(app_->sysSave_->lngs[AppData::SYSSAVEL_MONEY_HIGHSCORE], 1500);
  EXPECT_EQ(app_->sysSave_->strs[AppData::SYSSAVES_MONEY_HIGHSCORE_NAME], u"Saltmarsh");
  // The balance falls to 1400, but the record keeps the highest value reached.
  p->AddMoney(Player::MONEY_TYPE_OTHER, -100);
  EXPECT_EQ(app_->sysSave_->lngs[AppData::SYSSAVEL_MONEY_HIGHSCORE], 1500);
  // Storing 0 turns the ending flag on. From then on even a balance of 101,400 leaves the record
  // at 1500.
  p->eventFlag_[Player::FLAG_ENDING]->Set(0);
  p->AddMoney(Player::MONEY_TYPE_OTHER, 100000);
  EXPECT_EQ(app_->sysSave_->lngs[AppData::SYSSAVEL_MONEY_HIGHSCORE], 1500);
}

TEST_F(PlayerStateTest, StaminaBounds) {
  Ref<Player> p = New<Player>();
  // Such a high rank brings the maximum to its limit of 76. The extra points come on top of that
  // limit and are not held down by it: 76 + 4 = 80.
  p->stamina_[Player::STAMINA_RANK]->Set(200);
  EXPECT_EQ(p->GetStaminaMax(), 76);
  p->stamina_[Player::STAMINA_EX_ADD]->Set(4);
  EXPECT_EQ(p->GetStaminaMax(), 80);
  struct Case {
    int32_t lv;
    int64_t exp;
  };
  // The cases sit at the edges of the formula's bands, where a wrong comparison would show. Ranks
  // 1 to 10 fit 400 + 100 per rank, and 11 to 20 climb by 400 a rank from 2000. The need does not
  // always rise: rank 22 asks for 223,608 and rank 23 for only 120,000. Rank 200 comes to
  // 800,000,000.
  for (const Case& c : {Case{1, 500}, Case{5, 900}, Case{10, 1400}, Case{11, 2000}, Case{12, 2400},
                        Case{20, 5600}, Case{21, 21 * 7 * 220 * 6}, Case{22, 22 * 7 * 242 * 6},
                        Case{23, 120000}, Case{27, 240000}, Case{28, 250000}, Case{30, 250000},
                        Case{31, 31 * 480 * 30 * 4}, Case{200, int64_t{200} * 20000 * 50 * 4}}) {
    // The function is static and goes by the rank passed in, so the rank 200 set on the player
    // above has no effect here.
    EXPECT_EQ(Player::GetStaminaLvExp(c.lv), c.exp) << c.lv;
  }
}

TEST_F(PlayerStateTest, TheWhistleBlowsWhileItHasTimeAndIsSwitchedOn) {
  Ref<Player> p = New<Player>();
  app_->player_ = p;
  EXPECT_FALSE(p->IsWhistleMode()) << "a new game has no whistle time";
  p->whistleTime_->Set(Player::WHISTLE_TIME);
  EXPECT_FALSE(p->IsWhistleMode()) << "switched off";
  // 0 switches the whistle on, as with the flags. Time and switch are both required, so the test
  // changes one at a time and ends with the time used up while the switch is still on.
  p->whistleEnable_->Set(0);
  EXPECT_TRUE(p->IsWhistleMode());
  p->whistleTime_->Set(0);
  EXPECT_FALSE(p->IsWhistleMode());
}

// The berths: five without a ship, else the own ship's limit for the extensions made, and never
// fewer than five.
TEST_F(PlayerStateTest, TheShipsBerthsFollowItsExtensions) {
  Ref<Player> p = New<Player>();
  EXPECT_EQ(p->GetCrewMax(), 5);
  // The fixture does not keep the ship list, so this test restores it itself at the end. The
  // checks in between are EXPECTs, which carry on after a failure; an ASSERT would leave the test
  // before the list is put back.
  const Array<Ref<marrowtide::data::ShipData>> kept = app_->shipList_;
  Ref<marrowtide::data::ShipData> own = New<marrowtide::data::ShipData>();
  own->maxCrew_ = Array<int32_t>::Of({5, 8, 12});
  app_->shipList_ = Array<Ref<marrowtide::data::ShipData>>::Of({own});
  p->currentShip_ = New<marrowtide::game::Ship>(marrowtide::game::Ship::TYPE_PLAYER);
  // The number of extensions is the index into the limits, so it must stay below their length,
  // here three.
  for (const int32_t extension : {0, 1, 2}) {
    p->shipExtensionNum_->Set(extension);
    EXPECT_EQ(p->GetCrewMax(), own->maxCrew_[extension]) << extension;
  }
  // The list holds a reference to this same ship data, so the new limits take effect without
  // installing it again.
  own->maxCrew_ = Array<int32_t>::Of({3, 8});
  p->shipExtensionNum_->Set(0);
  EXPECT_EQ(p->GetCrewMax(), 5) << "a stage below six holds five";
  app_->shipList_ = kept;
}

}  // namespace
