// Which fighters of the opposing group each attack pattern of a deck fighter strikes, by the
// weight of the gun it counts as, and which hit animation each hit frame of an attack plays.

#include <gtest/gtest.h>

#include <array>
#include <string>

#include "game/data/enemy_model.h"
#include "game/ext/cache_array.h"
#include "game/ext/lib.h"
#include "game/model/actors/monster.h"
#include "game/model/battle/battle_group.h"
#include "game/model/battle/deck_fighter.h"
#include "library/core/java/util/j_random.h"
#include "library/core/scope_guard.h"
#include "tests/game/model/battle/deck_battle_fixture.h"
#include "tests/library/media/sheet_bytes.h"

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

TEST_F(DeckFighterPatternsTest, EachHitFrameOfAnAttackPlaysTheHitOfItsWeaponFacingAndLine) {
  // Pose 0 of the persons' and of the monsters' sheets: four frames, of which 1 and 3 mark a hit.
  auto poses = [](Ptr<selka::tessel::ui::ResourceManager> res) {
    media_test::SheetBytes b;
    b.Version1(1, 4).S16(4);
    for (int32_t f = 0; f < 4; ++f) {
      if (f % 2 == 0) {
        b.Textured(f, 0, 0, 0, 0, 0, 8, 8);
      } else {
        // A mark: frame, the mark's id, X, Y, blend 0, W and H.
        b.S16(f).S16(-99).S16(0).S16(0).U8(0).S16(8).S16(8);
      }
    }
    Ref<selka::tessel::ui::Seb> seb = New<selka::tessel::ui::Seb>(b.Signed());
    seb->SetResource(res);
    res->seb = Array<Ref<selka::tessel::ui::Seb>>::Of({seb});
  };
  const Ref<selka::tessel::ui::ResourceManager> savedBody = app_->resBody_;
  const Ref<selka::tessel::ui::ResourceManager> savedEnemy = app_->resEnemy_;
  const Array<Ref<marrowtide::data::EnemyModel>> savedModels = app_->enemyModelList_;
  ScopeGuard restore([&] {
    app_->resBody_ = savedBody;
    app_->resEnemy_ = savedEnemy;
    app_->enemyModelList_ = savedModels;
  });
  app_->resBody_ = New<selka::tessel::ui::ResourceManager>();
  app_->resEnemy_ = New<selka::tessel::ui::ResourceManager>();
  poses(app_->resBody_);
  poses(app_->resEnemy_);
  app_->enemyModelList_ = Array<Ref<marrowtide::data::EnemyModel>>(6);
  for (int32_t a = 0; a < 6; a++) {
    app_->enemyModelList_[a] = New<marrowtide::data::EnemyModel>();
    app_->enemyModelList_[a]->attribute_ = a;
  }
  // The armoury: every weapon type in every weight, piece 10 × type + weight.
  Array<Ref<EquipData>> pieces(70);
  for (int32_t type = 0; type < 7; type++) {
    for (int32_t weight = 0; weight < 3; weight++) {
      Ref<EquipData> e = MakeWeapon(10 * type + weight, type);
      e->weight_ = weight;
      pieces[10 * type + weight] = e;
    }
  }
  app_->equipList_ = pieces;

  struct Case {
    int32_t type, weight;
    bool front;
    // The hit of the first and of the second hit frame, by facing up, right, down and left.
    std::array<int32_t, 4> first, second;
  };
  const Case cases[] = {
      {EquipData::TYPE_SWORD, 2, true, {5, 6, 5, 6}, {4, 4, 4, 4}},
      {EquipData::TYPE_AX, 2, true, {5, 6, 5, 6}, {4, 4, 4, 4}},
      {EquipData::TYPE_SWORD, 0, true, {1, 1, 1, 1}, {11, 9, 10, 12}},
      {EquipData::TYPE_AX, 1, true, {1, 1, 1, 1}, {2, 2, 2, 2}},
      {EquipData::TYPE_WAND, 1, true, {3, 3, 3, 3}, {3, 3, 3, 3}},
      {EquipData::TYPE_WAND, 1, false, {48, 48, 48, 48}, {48, 48, 48, 48}},
      {EquipData::TYPE_SPEAR, 2, true, {7, 5, 6, 8}, {7, 5, 6, 8}},
      {EquipData::TYPE_SPEAR, 0, true, {11, 9, 10, 12}, {11, 9, 10, 12}},
      {EquipData::TYPE_FIST, 2, true, {3, 3, 3, 3}, {3, 3, 3, 3}},
      {EquipData::TYPE_GUN, 2, true, {19, 19, 19, 19}, {19, 19, 19, 19}},
      {EquipData::TYPE_GUN, 1, true, {18, 18, 18, 18}, {18, 18, 18, 18}},
      {EquipData::TYPE_BOW, 0, true, {13, 14, 15, 16}, {13, 14, 15, 16}},
  };
  Ref<BattleGroup> g = MakeGroup(0, 3, 3, {New<TestCrew>(100)});
  Ref<DeckFighter> f = New<DeckFighter>(0);
  f->group_ = g;
  for (const Case& c : cases) {
    g->line_[0]->RemoveAllElements();
    g->line_[1]->RemoveAllElements();
    g->line_[c.front ? 0 : 1]->AddElement(f);
    f->crew_ = MakePerson(10 * c.type + c.weight);
    for (int32_t dir = 0; dir < 4; dir++) {
      f->dir_ = dir;
      const std::string what = "type " + std::to_string(c.type) + " weight " +
                               std::to_string(c.weight) + " facing " + std::to_string(dir);
      EXPECT_EQ(f->GetConvertAttackSeb(0, 0), -1) << what;
      EXPECT_EQ(f->GetConvertAttackSeb(1, 0), c.first.at(dir)) << what;
      EXPECT_EQ(f->GetConvertAttackSeb(3, 0), c.second.at(dir)) << what;
    }
  }
  f->crew_ = MakePerson(NONE);
  EXPECT_EQ(f->GetConvertAttackSeb(1, 0), -1) << "bare hands";
  // A monster's hit is its attribute's, fire to darkness, and the plain hit without one.
  const int32_t byAttribute[] = {38, 40, 42, 44, 46, 3};
  for (int32_t a = 0; a < 6; a++) {
    Ref<marrowtide::game::Monster> m = New<marrowtide::game::Monster>();
    m->modelID_ = a;
    f->crew_ = m;
    EXPECT_EQ(f->GetConvertAttackSeb(1, 0), byAttribute[a]) << a;
    EXPECT_EQ(f->GetConvertAttackSeb(2, 0), -1) << a;
  }
}

}  // namespace
}  // namespace deck_battle_test
