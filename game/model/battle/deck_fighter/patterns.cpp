// Which fighters of the opposing group a deck fighter's attack strikes, and the capture chance
// its group gives a fallen enemy.

#include "game/data/enemy_model.h"
#include "game/data/equip_data.h"
#include "game/data/job.h"
#include "game/ext/cache_array.h"
#include "game/ext/lib.h"
#include "game/ids/sheet_ids.h"
#include "game/model/actors/character.h"
#include "game/model/actors/crew.h"
#include "game/model/actors/monster.h"
#include "game/model/battle/battle_group.h"
#include "game/model/battle/deck_fighter.h"
#include "library/core/java/util/vector.h"

namespace marrowtide::game {

using data::EquipData;
using ext::util::Lib;
using main::ResEffect;

namespace {

// A light weapon, or none that counts as a gun, strikes the front line alone.
bool FrontOnly(int32_t gunWeight) {
  return gunWeight == -1 || gunWeight == EquipData::WEIGHT_LIGHT;
}

Ptr<DeckFighter> RandomOf(Ptr<BattleGroup::FighterList> fighters) {
  // The list must not be empty, as there would be no index to draw; the callers test its size
  // first.
  return fighters->ElementAt(Lib::Random(fighters->Size()));
}

}  // namespace

// A light weapon makes one strike, on a random living fighter of the front line. A heavier one
// strikes a random living fighter in each line, so with two lines manned it lands two strikes.
void DeckFighter::DamageNormal(int32_t damage, int32_t effectSeb, int32_t weight,
                               Ptr<Object> target, bool isDiv, int32_t gunWeight,
                               int32_t bowWeight) {
  Ptr<BattleGroup> foes = Cast<BattleGroup>(target);
  if (FrontOnly(gunWeight)) {
    Ref<BattleGroup::FighterList> live = foes->GetLiveFrontLine();
    if (live->Size() == 0) return;
    ColDamage(RandomOf(live), damage, effectSeb, weight, isDiv, gunWeight, bowWeight, -1);
    return;
  }
  for (int32_t line = 0; line < BattleGroup::MAX_LINE; line++) {
    Ref<BattleGroup::FighterList> live = foes->GetLiveLine(line);
    // A line with nobody alive is passed over, and the other lines are still struck.
    if (live->Size() == 0) continue;
    ColDamage(RandomOf(live), damage, effectSeb, weight, isDiv, line, bowWeight, -1);
  }
}

void DeckFighter::DamageDouble(int32_t damage, int32_t effectSeb, int32_t weight,
                               Ptr<Object> target, bool isDiv, int32_t gunWeight,
                               int32_t bowWeight) {
  Ptr<BattleGroup> foes = Cast<BattleGroup>(target);
  if (FrontOnly(gunWeight)) {
    Ref<BattleGroup::FighterList> live = foes->GetLiveFrontLine();
    if (live->Size() == 0) return;
    // Both strikes draw from the list taken before the first, so they may fall on the same
    // fighter.
    for (int32_t strike = 0; strike < 2; strike++) {
      ColDamage(RandomOf(live), damage, effectSeb, weight, isDiv, gunWeight, bowWeight, -1);
    }
    return;
  }
  // The rounds are the outer loop: every line is struck once before any is struck twice. The
  // living are looked up again for each strike, so the second round works from a fresh list.
  for (int32_t strike = 0; strike < 2; strike++) {
    for (int32_t line = 0; line < BattleGroup::MAX_LINE; line++) {
      Ref<BattleGroup::FighterList> live = foes->GetLiveLine(line);
      if (live->Size() == 0) continue;
      ColDamage(RandomOf(live), damage, effectSeb, weight, isDiv, line, bowWeight, -1);
    }
  }
}

// Strikes each living fighter of the front line once. Unlike DamageNormal, a heavier gun does not
// carry the attack to the other lines.
void DeckFighter::DamageFront(int32_t damage, int32_t effectSeb, int32_t weight, Ptr<Object> target,
                              bool isDiv, int32_t gunWeight, int32_t bowWeight) {
  Ref<BattleGroup::FighterList> live = Cast<BattleGroup>(target)->GetLiveFrontLine();
  for (int32_t i = 0; i < live->Size(); i++) {
    ColDamage(live->ElementAt(i), damage, effectSeb, weight, isDiv, gunWeight, bowWeight, -1);
  }
}

void DeckFighter::DamageAll(int32_t damage, int32_t effectSeb, int32_t weight, Ptr<Object> target,
                            bool isDiv, int32_t gunWeight, int32_t bowWeight) {
  // The attacker can replace the caller's effect. A monster always does: its sheets lie two apart,
  // so attribute 3 takes the fire sheet plus 6, and an attribute outside 0 to 4 takes the plain
  // hit. A character does so only with the witch skill and a fitting weapon.
  if (Is<Monster>(crew_)) {
    const int32_t attribute = Cast<Monster>(crew_)->GetModel()->attribute_;
    effectSeb = attribute >= 0 && attribute <= 4
                    ? ResEffect::RESEFFECT_SEB_ATK_FIRE_ALL + 2 * attribute
                    : ResEffect::RESEFFECT_SEB_HIT;
  } else if (Is<Character>(crew_)) {
    Ptr<Character> person = Cast<Character>(crew_);
    if (person->CheckMoveExSkill(data::Job::EX_WITCH, person->GetEquipWeapon())) {
      effectSeb = ResEffect::RESEFFECT_SEB_ATK_WIND_ALL;
    }
  }
  Ptr<BattleGroup> foes = Cast<BattleGroup>(target);
  // This walks the full lines rather than the living ones, so ColDamage is called for fallen
  // fighters as well.
  for (int32_t line = 0; line < foes->line_.Length(); line++) {
    // The strikes may queue deaths, never change the lines: still, walk a copy.
    Ref<BattleGroup::FighterList> fighters = New<BattleGroup::FighterList>();
    for (int32_t i = 0; i < foes->line_[line]->Size(); i++) {
      fighters->AddElement(foes->line_[line]->ElementAt(i));
    }
    // The last argument is 1 for the back line and beyond and 0 for lines before it; the other
    // attack patterns pass -1.
    const int32_t allAttack = line >= BattleGroup::LINE_BACK ? 1 : 0;
    for (int32_t i = 0; i < fighters->Size(); i++) {
      ColDamage(fighters->ElementAt(i), damage, effectSeb, weight, isDiv, gunWeight, bowWeight,
                allAttack);
    }
  }
}

// Gathers the crew of every line of the fighter's own group, fallen members included, and leaves
// the sum to GetCaptureRatio. If the group is gone, the list is passed on empty.
int32_t DeckFighter::CaptureRatio(Ptr<FighterBase> target) {
  Ref<java::util::Vector<Crew>> crews = New<java::util::Vector<Crew>>();
  Ref<BattleGroup> group = group_.Lock();
  if (group != nullptr) {
    for (int32_t line = 0; line < group->line_.Length(); line++) {
      Ptr<BattleGroup::FighterList> fighters = group->line_[line];
      for (int32_t i = 0; i < fighters->Size(); i++)
        crews->AddElement(fighters->ElementAt(i)->crew_);
    }
  }
  return GetCaptureRatio(crews, target);
}

}  // namespace marrowtide::game
