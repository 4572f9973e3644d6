// Which fighters of the opposing group each attack pattern of a deck fighter strikes, by the
// weight of the gun it counts as, which pattern a hit frame chooses, and which hit animation each
// hit frame of an attack plays.

#include <gtest/gtest.h>

#include <array>
#include <string>

#include "game/data/enemy_model.h"
#include "game/data/job.h"
#include "game/data/skill.h"
#include "game/ext/cache_array.h"
#include "game/ext/lib.h"
#include "game/model/actors/monster.h"
#include "game/model/battle/battle_group.h"
#include "game/model/battle/deck_fighter.h"
#include "library/core/java/util/j_random.h"
#include "tests/game/model/battle/deck_battle_fixture.h"
#include "tests/library/media/sheet_bytes.h"
#include "tests/support/kept.h"

namespace deck_battle_test {
namespace {

using marrowtide::ext::util::Lib;

class DeckFighterPatternsTest : public DeckBattleTest {
 protected:
  // The enemy group at (3, 3): three fighters in its front line and two in its back, all too
  // tough to fall to a blow.
  Ref<BattleGroup> ToughFoes() {
    Ref<BattleGroup> foes =
        MakeGroup(1, 3, 3, {New<TestCrew>(100000), New<TestCrew>(100000), New<TestCrew>(100000)});
    for (int32_t k = 0; k < 2; k++) {
      Ref<DeckFighter> f = New<DeckFighter>(1);
      f->crew_ = New<TestCrew>(100000);
      f->group_ = foes;
      foes->line_[1]->AddElement(f);
    }
    return foes;
  }
};

// Pose 0 of a resource set: four frames, of which 1 and 3 mark a hit, and the two muzzle layers
// of a gun's motion, which show nothing.
void SetHitPoses(Ptr<selka::tessel::ui::ResourceManager> res) {
  media_test::SheetBytes b;
  b.Version1(3, 4).S16(4);
  for (int32_t f = 0; f < 4; ++f) {
    if (f % 2 == 0) {
      b.Textured(f, 0, 0, 0, 0, 0, 8, 8);
    } else {
      // A mark: frame, the mark's id, X, Y, blend 0, W and H.
      b.S16(f).S16(-99).S16(0).S16(0).U8(0).S16(8).S16(8);
    }
  }
  b.S16(0).S16(0);
  Ref<selka::tessel::ui::Seb> seb = New<selka::tessel::ui::Seb>(b.Signed());
  seb->SetResource(res);
  res->seb = Array<Ref<selka::tessel::ui::Seb>>::Of({seb});
}

// A person of fixed parameters whose birth job is job `job` of the table.
class JobPerson : public Character {
 public:
  JobPerson(int32_t job, int32_t weapon) {
    jobID_ = job;
    birthJobID_ = job;
    equip_ = Array<int32_t>::Of({weapon, -1, -1, -1, -1});
    battleHP_ = 100;
  }
  int32_t GetParam(int32_t type) override { return type == 4 ? 1 : 100; }
  int32_t GetStumbleGuard() override { return 0; }
  int32_t GetStumbleAttack() override { return 0; }
  int32_t GetAttackWeight() override { return 0; }
};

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
    Ref<BattleGroup> foes = ToughFoes();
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
  // Pose 0 of the persons' and of the monsters' sheets marks hits on frames 1 and 3.
  const test_support::Kept bodies(app_->resBody_);
  const test_support::Kept monsters(app_->resEnemy_);
  const test_support::Kept models(app_->enemyModelList_);
  app_->resBody_ = New<selka::tessel::ui::ResourceManager>();
  app_->resEnemy_ = New<selka::tessel::ui::ResourceManager>();
  SetHitPoses(app_->resBody_);
  SetHitPoses(app_->resEnemy_);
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

TEST_F(DeckFighterPatternsTest, AHitFrameStrikesByTheSkillTheWeaponAndTheBirthJob) {
  const test_support::Kept bodies(app_->resBody_);
  const test_support::Kept jobs(app_->jobList_);
  app_->resBody_ = New<selka::tessel::ui::ResourceManager>();
  SetHitPoses(app_->resBody_);
  // Job 0 has no ex skill; jobs 3, 5 and 8 have theirs.
  app_->jobList_ = Array<Ref<marrowtide::data::Job>>(9);
  for (int32_t j = 0; j < 9; j++) {
    Ref<marrowtide::data::Job> job = New<marrowtide::data::Job>();
    job->skill_ = -1;
    job->exFlag_ = Array<int8_t>(marrowtide::data::Job::EX_END);
    for (int32_t i = 0; i < marrowtide::data::Job::EX_END; i++) job->exFlag_[i] = 1;
    if (j > 0) job->exFlag_[j] = 0;
    app_->jobList_[j] = job;
  }
  // Pieces: 0 a light sword, 1 a heavy sword, 2 a gun of weight 1, 3 a light bow.
  auto piece = [](int32_t id, int32_t type, int32_t weight) {
    Ref<EquipData> e = MakeWeapon(id, type);
    e->weight_ = weight;
    return e;
  };
  app_->equipList_ = Array<Ref<EquipData>>::Of(
      {piece(0, EquipData::TYPE_SWORD, 0), piece(1, EquipData::TYPE_SWORD, 2),
       piece(2, EquipData::TYPE_GUN, 1), piece(3, EquipData::TYPE_BOW, 0)});
  auto skill = [](int32_t type) {
    Ref<marrowtide::data::Skill> s = New<marrowtide::data::Skill>();
    s->type_ = type;
    return s;
  };
  using marrowtide::data::Skill;
  struct Case {
    const char* what;
    int32_t job, weapon;
    Ref<Skill> skill;
    int32_t front, back;  // strikes on the foes' front line (of three) and back line (of two)
  };
  const Case cases[] = {
      {"a plain blow", 0, 0, nullptr, 1, 0},
      {"a heavy sword of its job counts as a gun", 3, 1, nullptr, 1, 1},
      {"a heavy sword of the brave strikes the front", 5, 1, nullptr, 3, 0},
      {"the samurai's light sword strikes the front", 8, 0, nullptr, 3, 0},
      {"an all-attack beats the samurai's front", 8, 0, skill(Skill::TYPE_ALL_ATTACK), 3, 2},
      {"a gun of weight 1 reaches both lines", 0, 2, nullptr, 1, 1},
      {"a light bow strikes the front", 0, 3, nullptr, 1, 0},
      {"a double attack with a gun", 0, 2, skill(Skill::TYPE_DOUBLE_ATTACK), 2, 2},
      {"a double attack with a sword is a plain blow", 0, 0, skill(Skill::TYPE_DOUBLE_ATTACK), 1,
       0},
      {"a front attack", 0, 0, skill(Skill::TYPE_FRONT_ATTAK), 3, 0},
  };
  for (const Case& c : cases) {
    app_->player_->battleGroup_[0]->RemoveAllElements();
    app_->player_->battleGroup_[1]->RemoveAllElements();
    Ref<BattleGroup> own = MakeGroup(0, 3, 4, {New<JobPerson>(c.job, c.weapon)});
    Ref<BattleGroup> foes = ToughFoes();
    Ptr<DeckFighter> attacker = own->line_[0]->ElementAt(0);
    // The attack at its first hit frame.
    const Array<int32_t> command = Array<int32_t>::Of({DeckFighter::SCR_ATTACK, 2, 0, 1, -1, 0});
    attacker->HitScript(c.skill, command, 2, 3, foes);
    EXPECT_EQ(command[3], 2) << c.what;
    int32_t struck[2] = {0, 0};
    for (int32_t line = 0; line < 2; line++) {
      for (int32_t i = 0; i < foes->line_[line]->Size(); i++) {
        Ptr<DeckFighter> foe = foes->line_[line]->ElementAt(i);
        struck[line] += foe->GetEffectNum(DeckFighter::EFFECT_HIT_INFO_DAMAGE_NUM) +
                        foe->GetEffectNum(DeckFighter::EFFECT_HIT_INFO);
      }
    }
    EXPECT_EQ(struck[0], c.front) << c.what;
    EXPECT_EQ(struck[1], c.back) << c.what;
  }
}

}  // namespace
}  // namespace deck_battle_test
