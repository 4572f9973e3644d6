// Which fighters of the opposing group each attack pattern of a deck fighter strikes, by the
// weight of the gun it counts as.

#include <gtest/gtest.h>

#include <string>

#include "game/ext/cache_array.h"
#include "game/ext/lib.h"
#include "game/model/battle/battle_group.h"
#include "game/model/battle/deck_fighter.h"
#include "library/core/java/util/j_random.h"
#include "tests/game/model/battle/deck_battle_fixture.h"

namespace deck_battle_test {
namespace {

using marrowtide::ext::util::Lib;

class DeckFighterPatternsTest : public DeckBattleTest {};

TEST_F(DeckFighterPatternsTest, EachPatternStrikesItsLinesByTheWeightOfItsGun) {
  enum Pattern { NORMAL, DOUBLE, FRONT, ALL };
  struct Case {
    Pattern pattern;
    int32_t gunWeight;
    // Strikes on the front line and on the back line.
    int32_t front, back;
  };
  const Case cases[] = {
      {NORMAL, -1, 1, 0}, {NORMAL, 0, 1, 0}, {NORMAL, 1, 1, 1}, {NORMAL, 2, 1, 1},
      {DOUBLE, -1, 2, 0}, {DOUBLE, 2, 2, 2}, {FRONT, -1, 3, 0}, {FRONT, 2, 3, 0},
      {ALL, -1, 3, 2},    {ALL, 2, 3, 2},
  };
  for (const Case& c : cases) {
    Lib::random().SetSeed(5);
    app_->player_->battleGroup_[0]->RemoveAllElements();
    app_->player_->battleGroup_[1]->RemoveAllElements();
    Ref<BattleGroup> own = MakeGroup(0, 3, 4, {New<TestCrew>(100)});
    Ref<BattleGroup> foes =
        MakeGroup(1, 3, 3, {New<TestCrew>(100000), New<TestCrew>(100000), New<TestCrew>(100000)});
    for (int32_t k = 0; k < 2; k++) {
      Ref<DeckFighter> f = New<DeckFighter>(1);
      f->crew_ = New<TestCrew>(100000);
      f->group_ = foes;
      foes->line_[1]->AddElement(f);
    }
    Ptr<DeckFighter> attacker = own->line_[0]->ElementAt(0);
    switch (c.pattern) {
      case NORMAL:
        attacker->DamageNormal(500, -1, 0, foes, false, c.gunWeight, -1);
        break;
      case DOUBLE:
        attacker->DamageDouble(500, -1, 0, foes, false, c.gunWeight, -1);
        break;
      case FRONT:
        attacker->DamageFront(500, -1, 0, foes, false, c.gunWeight, -1);
        break;
      case ALL:
        attacker->DamageAll(500, -1, 0, foes, false, c.gunWeight, -1);
        break;
    }
    // Every strike lands on a fighter that stands idle, and leaves its number over it.
    int32_t struck[2] = {0, 0};
    for (int32_t line = 0; line < 2; line++) {
      for (int32_t i = 0; i < foes->line_[line]->Size(); i++) {
        struck[line] +=
            foes->line_[line]->ElementAt(i)->GetEffectNum(DeckFighter::EFFECT_HIT_INFO_DAMAGE_NUM);
      }
    }
    const std::string what = std::to_string(c.pattern) + " gun " + std::to_string(c.gunWeight);
    EXPECT_EQ(struck[0], c.front) << what;
    EXPECT_EQ(struck[1], c.back) << what;
  }
}

}  // namespace
}  // namespace deck_battle_test
