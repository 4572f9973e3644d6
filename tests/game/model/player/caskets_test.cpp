// Opening the reserve caskets that a quest or a battle wins: when each kind gives its content,
// what a full warehouse refuses, and a casket of a kind nobody knows.

#include <gtest/gtest.h>

#include <string>

#include "game/data/item_data.h"
#include "game/model/player/player.h"
#include "library/core/java/util/vector.h"
#include "tests/game/model/battle/deck_battle_fixture.h"

namespace {

using deck_battle_test::DeckBattleTest;
using marrowtide::data::ItemData;
using marrowtide::game::Player;

constexpr int32_t NO_END = 1000;

class CasketsTest : public DeckBattleTest {
 protected:
  // Two items in the store, none owned; effect sheets of four frames (the fixture's).
  void SetUp() override {
    DeckBattleTest::SetUp();
    savedItems_ = app_->itemList_;
    app_->itemList_ = Array<Ref<ItemData>>::Of({New<ItemData>(), New<ItemData>()});
    player_ = app_->player_;
  }
  void TearDown() override {
    app_->itemList_ = savedItems_;
    player_ = nullptr;
    DeckBattleTest::TearDown();
  }
  // Opens casket 0 tick by tick with `check` run after every tick that did not finish; the ticks
  // it took, or NO_END.
  template <typename F>
  int32_t Open(F check) {
    Array<int32_t> scr(3);
    for (int32_t tick = 1; tick < NO_END; tick++) {
      if (player_->ProReserveCasket(scr, 0, nullptr)) return tick;
      check();
    }
    return NO_END;
  }
  int32_t Open() {
    return Open([] {});
  }
  int32_t Pieces(int32_t item) { return app_->itemList_[item]->GetNum(); }

  Array<Ref<ItemData>> savedItems_;
  Ref<Player> player_;
};

TEST_F(CasketsTest, ANormalCasketGivesItsContentOnlyOnceItIsOpen) {
  struct Case {
    std::string what;
    Array<int32_t> info;
    int32_t pieces, money;
  };
  const Case cases[] = {
      {"an item without an amount", Array<int32_t>::Of({2, 1}), 1, 0},
      {"four of an item", Array<int32_t>::Of({2, 1, 4}), 4, 0},
      {"money", Array<int32_t>::Of({4, 250}), 0, 250},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    app_->itemList_[1]->num_->Set(0);
    player_->money_->Set(0);
    player_->AddReserveCasketNormal(c.info);
    const int32_t ticks = Open([&] {
      EXPECT_EQ(Pieces(1), 0);
      EXPECT_EQ(player_->GetMoney(), 0);
    });
    // Two waits of eleven ticks, then the opening plays twice through its four frames.
    EXPECT_EQ(ticks, 11 + 11 + 9);
    EXPECT_EQ(Pieces(1), c.pieces);
    EXPECT_EQ(player_->GetMoney(), c.money);
    player_->RemoveReserveCasket();
  }
}

TEST_F(CasketsTest, ADropCasketGivesTheAmountItWasOpenedWith) {
  Ref<java::util::ValueBox<Array<int32_t>>> result =
      New<java::util::ValueBox<Array<int32_t>>>(Array<int32_t>::Of({1, 0, 0}));
  player_->AddReserveCasketBattle(Array<Ref<Object>>::Of({result, Ref<Object>()}));
  // The result screen adds the drop: three pieces of item 0, counted once.
  player_->reserveCasket_->ElementAt(0)->info = Array<int32_t>::Of({1, 0, 0, 2, 0, 3, 1});
  EXPECT_LT(Open(), NO_END);
  EXPECT_EQ(Pieces(0), 3);
}

TEST_F(CasketsTest, AnAnalysisItemWithoutAWarehouseIsRefusedAndAnUnknownCasketNeverOpens) {
  Ref<java::util::ValueBox<Array<int32_t>>> analysis =
      New<java::util::ValueBox<Array<int32_t>>>(Array<int32_t>::Of({0, 1, 2}));
  player_->AddReserveCasketBattle(Array<Ref<Object>>::Of({analysis, Ref<Object>()}));
  // The first tick finds no room; the refusal then plays twice through its four frames.
  EXPECT_EQ(Open(), 1 + 9);
  EXPECT_EQ(player_->GetWarehouseAnalyzeNum(), 0);
  player_->RemoveReserveCasket();

  Ref<java::util::ValueBox<Array<int32_t>>> unknown =
      New<java::util::ValueBox<Array<int32_t>>>(Array<int32_t>::Of({3, 0, 0}));
  player_->AddReserveCasketBattle(Array<Ref<Object>>::Of({unknown, Ref<Object>()}));
  EXPECT_EQ(Open(), NO_END);
}

}  // namespace
