/*
 * Reads cannon and cheer records from tab-separated lines and checks how their levels turn into
 * values, prices and item demands. A record keeps its levels apart from the table's base values,
 * so tests set a level and then read the result. The fixture puts four items on the application
 * object because a cheer draws the items for its level-ups from that list. Saves are checked by
 * writing one record and loading the bytes into a second one read from the same line.
 */
#include <gtest/gtest.h>

#include "game/data/cannon.h"
#include "game/data/cheer.h"
#include "game/data/item_data.h"
#include "library/lang/language.h"
#include "tests/game/data/table_support.h"

using marrowtide::data::Cannon;
using marrowtide::data::Cheer;
using marrowtide::data::ItemData;
using table_support::Read;

namespace {

// id, name, four sheets, price, effect, the three parameter rows, description.
const String CANNON_LINE =
    u"2\tLong gun\t1\t2\t3\t4\t900\t1\t3\t3\t10\t15\t500\t3\t5\t9\t100\t3\t1\t3\t50\tFires far";

// id, first equip, name, effect name, colour, type, description, slots, then base, limit and
// multiplier of cost, speed and effect.
String CheerLine(int32_t firstEquip, int32_t slots, const String& values) {
  return u"1\t" + String::FromInt(firstEquip) + u"\tRally\tATK up\t1\t1\tRaise attack\t" +
         String::FromInt(slots) + u"\t" + values;
}

// An item line of difficulty `difficulty`.
String ItemLine(int32_t id, int32_t difficulty) {
  // The difficulty is the last column; the cheer tests choose their level-up items by it.
  return String::FromInt(id) +
         u"\tHerb\t0\t1\t0\t0\t-1\t0\t0\t0\t0\t0\t1\t100\t0\t-1\t-1\tHeals\t-1\t0\t-1\t" +
         String::FromInt(difficulty);
}

class CannonCheerTest : public ::testing::Test {
 protected:
  void SetUp() override {
    app_ = table_support::App();
    // Difficulties 1, 2, 2 and 3: one candidate for the first slot, two for the second and one for
    // the third. Ids equal list positions.
    app_->itemList_ =
        Array<Ref<ItemData>>::Of({Read<ItemData>(ItemLine(0, 1)), Read<ItemData>(ItemLine(1, 2)),
                                  Read<ItemData>(ItemLine(2, 2)), Read<ItemData>(ItemLine(3, 3))});
  }
  // Takes the items off the application object so that they do not stay there after the test.
  void TearDown() override { app_->itemList_ = nullptr; }
  Ref<marrowtide::main::AppData> app_;
};

TEST_F(CannonCheerTest, CannonLevelUpsRaiseThePlayersValuesUpToTheMaximum) {
  auto cannon = Read<Cannon>(CANNON_LINE);
  EXPECT_EQ(cannon->price_, 900);
  // The interval row runs from 10 to 15 at a price step of 500. Level 2 gives 10 + 2 = 12, the
  // next level costs 500 × 3 = 1500, and passing false reads the base value without the levels.
  cannon->stateLv_[Cannon::STATE_TYPE_INTERVAL] = 2;
  EXPECT_EQ(cannon->GetState(Cannon::STATE_TYPE_INTERVAL), 12);
  EXPECT_EQ(cannon->GetState(Cannon::STATE_TYPE_INTERVAL, false), 10);
  EXPECT_EQ(cannon->GetLvUpPrice(Cannon::STATE_TYPE_INTERVAL), 1500);
  EXPECT_EQ(cannon->GetActionSpeed(true), 33);
  EXPECT_FALSE(cannon->IsStateMax(Cannon::STATE_TYPE_INTERVAL));
  cannon->stateLv_[Cannon::STATE_TYPE_INTERVAL] = 5;
  EXPECT_EQ(cannon->GetState(Cannon::STATE_TYPE_INTERVAL), 15);
  EXPECT_TRUE(cannon->IsStateMax(Cannon::STATE_TYPE_INTERVAL));
}

TEST_F(CannonCheerTest, CannonPurchasesSurviveASaveAndResetForANewGame) {
  auto cannon = Read<Cannon>(CANNON_LINE);
  cannon->buy_ = Cannon::BOUGHT;
  cannon->stateLv_[Cannon::STATE_TYPE_NUM] = 4;
  const Array<int8_t> bytes = table_support::Saved<Cannon>(cannon);
  // buy, new, then the level array: a present flag, its count and three ints.
  EXPECT_EQ(bytes.Length(), 2 + 1 + 4 + 12);
  auto loaded = Read<Cannon>(CANNON_LINE);
  table_support::LoadInto<Cannon>(loaded, bytes);
  EXPECT_EQ(loaded->buy_, Cannon::BOUGHT);
  EXPECT_EQ(loaded->stateLv_[Cannon::STATE_TYPE_NUM], 4);
  // NewGame has to clear both the purchase and the levels, or a new game would start with an
  // upgraded cannon.
  loaded->NewGame();
  EXPECT_EQ(loaded->buy_, Cannon::NOT_BOUGHT);
  EXPECT_EQ(loaded->stateLv_[Cannon::STATE_TYPE_NUM], 0);
}

TEST_F(CannonCheerTest, CheerValuesMoveTowardTheirLimits) {
  // Cost runs from 3 down to 1, speed from 10 down to 5 and effect from 10 up to 20.
  auto cheer = Read<Cheer>(CheerLine(0, 2, u"3\t1\t4\t10\t5\t2\t10\t20\t3"));
  cheer->speedLv_ = 3;
  // Speed falls as its level rises, 10 - 3 = 7, while the figure shown to the player climbs by the
  // same amount, 10 + 3 = 13.
  EXPECT_EQ(cheer->GetSpeed(), 7);
  EXPECT_EQ(cheer->GetShowSpeed(), 13);
  EXPECT_FALSE(cheer->IsSpeedLvMax());
  cheer->speedLv_ = 5;
  EXPECT_EQ(cheer->GetSpeed(), 5);
  EXPECT_TRUE(cheer->IsSpeedLvMax());
  // Level 9 would take the cost to 3 - 9 = -6; the limit holds it at 1.
  cheer->costLv_ = 9;
  EXPECT_EQ(cheer->GetCost(), 1);
  EXPECT_TRUE(cheer->IsCostLvMax());
  cheer->Lvup(Cheer::STATE_EFFECT);
  EXPECT_EQ(cheer->GetShowParam(Cheer::STATE_EFFECT), 11);
  EXPECT_EQ(cheer->GetLv(Cheer::STATE_EFFECT), 1);
  // A state number outside the known parameters gives 0 and is not reported as being at its
  // maximum.
  EXPECT_EQ(cheer->GetShowParam(7), 0);
  EXPECT_FALSE(cheer->IsLvMax(7));
  EXPECT_TRUE(cheer->IsShowCost());
  EXPECT_TRUE(cheer->IsShowEffectRatio());
}

TEST_F(CannonCheerTest, LevelUpItemCountsShrinkBySlot) {
  auto cheer = Read<Cheer>(CheerLine(0, 3, u"3\t1\t4\t10\t5\t2\t10\t20\t3"));
  // The first slot asks for the multiplier times the next level, 4 × 3 = 12. The later ones take
  // 75 % and 56 % of that, 9 and 6.72, with the fraction dropped.
  cheer->costLv_ = 2;
  EXPECT_EQ(cheer->GetLvUpCostNum(Cheer::STATE_COST, 0), 12);
  EXPECT_EQ(cheer->GetLvUpCostNum(Cheer::STATE_COST, 1), 9);
  EXPECT_EQ(cheer->GetLvUpCostNum(Cheer::STATE_COST, 2), 6);
  // With a count of 100 the slot's percentage shows through: 100, 75, 56, 42 … 2, then 1.
  auto big = Read<Cheer>(CheerLine(0, 3, u"3\t1\t100\t10\t5\t2\t10\t20\t3"));
  // Each percentage is three quarters of the one before with the fraction dropped at that step: 56
  // gives 42, 42 gives 31, 31 gives 23. The last step would give 0, but the count stays at 1.
  const int32_t percents[] = {100, 75, 56, 42, 31, 23, 17, 12, 9, 6, 4, 3, 2, 1, 1};
  for (int32_t slot = 0; slot < 15; ++slot) {
    EXPECT_EQ(big->GetLvUpCostNum(Cheer::STATE_COST, slot), percents[slot]) << slot;
  }
  // An unknown state also falls back to a count of 1.
  EXPECT_EQ(big->GetLvUpCostNum(9, 0), 1);
}

TEST_F(CannonCheerTest, LevelUpItemsAreDrawnBySlotDifficulty) {
  auto cheer = Read<Cheer>(CheerLine(0, 3, u"3\t1\t4\t10\t5\t2\t10\t20\t3"));
  for (int32_t state = 0; state < Cheer::STATE_END; ++state) {
    const Array<int32_t> items = cheer->GetLvUpCost(state);
    ASSERT_EQ(items.Length(), 3);
    // The only item of difficulty 1 is asked for by every parameter.
    EXPECT_EQ(items[0], 0);
    EXPECT_TRUE(items[1] == 1 || items[1] == 2);
    EXPECT_EQ(items[2], 3);
  }
  // Two candidates for slot 1: the first parameters' picks are kept apart while they can be.
  EXPECT_NE(cheer->lvUpItems_[0][1], cheer->lvUpItems_[1][1]);
  // Asking again returns the list already drawn; a fresh draw would change the demand between two
  // looks at it.
  const Array<int32_t> kept = cheer->GetLvUpCost(0);
  EXPECT_EQ(kept, cheer->lvUpItems_[0]);

  // A first equip of -1 leaves new_ at 0 after NewGame, whereas the save test below gets 1 with a
  // first equip of 0. With no slots, the drawn list is empty.
  auto none = Read<Cheer>(CheerLine(-1, 0, u"3\t1\t4\t10\t5\t2\t10\t20\t3"));
  none->NewGame();
  EXPECT_EQ(none->new_, 0);
  EXPECT_EQ(none->GetLvUpCost(Cheer::STATE_SPEED).Length(), 0);
}

TEST_F(CannonCheerTest, CheerLevelsSurviveASave) {
  auto cheer = Read<Cheer>(CheerLine(0, 2, u"3\t1\t4\t10\t5\t2\t10\t20\t3"));
  cheer->NewGame();
  EXPECT_EQ(cheer->new_, 1);
  cheer->costLv_ = 1;
  cheer->speedLv_ = 2;
  cheer->effectLv_ = 3;
  // Draws the list for the effect alone, so that the save holds one drawn list and undrawn ones;
  // the cost list must still have length 0 after loading.
  cheer->GetLvUpCost(Cheer::STATE_EFFECT);
  auto loaded = Read<Cheer>(CheerLine(0, 2, u"3\t1\t4\t10\t5\t2\t10\t20\t3"));
  table_support::LoadInto<Cheer>(loaded, table_support::Saved<Cheer>(cheer));
  EXPECT_EQ(loaded->GetLv(Cheer::STATE_COST), 1);
  EXPECT_EQ(loaded->GetLv(Cheer::STATE_SPEED), 2);
  EXPECT_EQ(loaded->GetLv(Cheer::STATE_EFFECT), 3);
  ASSERT_EQ(loaded->lvUpItems_[Cheer::STATE_EFFECT].Length(), 2);
  EXPECT_EQ(loaded->lvUpItems_[Cheer::STATE_EFFECT][0], 0);
  EXPECT_EQ(loaded->lvUpItems_[Cheer::STATE_COST].Length(), 0);
}

TEST_F(CannonCheerTest, FullNameColoursTheEffectCaption) {
  auto cheer = Read<Cheer>(CheerLine(0, 2, u"3\t1\t4\t10\t5\t2\t10\t20\t3"));
  const String name = cheer->GetFullTagName();
  // The expected text depends on the language: Japanese joins the name and the effect directly,
  // other languages put a space between them.
  const bool japanese = selka::tessel::util::Language::Japanese();
  EXPECT_EQ(name, japanese ? String(u"Rally<co=52,96,236>ATK up</co>")
                           : String(u"Rally <co=52,96,236>ATK up</co>"));
}

}  // namespace
