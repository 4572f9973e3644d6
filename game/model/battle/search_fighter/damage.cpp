// Whom a field fighter's strike lands on: one front-line fighter, or one in each line a gun shot
// pierces; two strikes; the whole front line; or every fighter up to the fourth line. Each
// victim is resolved by the fighter base. And what a kill brings: the capture chance of the
// fallen enemy and the knowledge the own persons gain from it.

#include "game/data/enemy_model.h"
#include "game/data/equip_data.h"
#include "game/ext/lib.h"
#include "game/ids/sheet_ids.h"
#include "game/model/actors/character.h"
#include "game/model/actors/crew.h"
#include "game/model/actors/monster.h"
#include "game/model/battle/field_base.h"
#include "game/model/battle/search_fighter.h"
#include "game/state/app_data.h"
#include "library/core/java/util/vector.h"

namespace marrowtide::game {

using data::EquipData;
using ext::util::Lib;
using main::AppData;

namespace {

// An attack on all reaches the first four lines.
constexpr int32_t ALL_ATTACK_LINE_MAX = 3;
// Passed to ColDamage where a strike has no line to report.
constexpr int32_t NO_LINE = -1;
constexpr int32_t RANGE_SPEAR = 2;
constexpr int32_t RANGE_GUN = 4;

// Needs a list with at least one fighter, since the random index is taken below its size. Callers
// test for an empty line first.
Ptr<SearchFighter> PickOne(Ptr<FieldBase::FighterList> fighters) {
  return fighters->ElementAt(Lib::Random(fighters->Size()));
}

}  // namespace

// A gun shot: one random fighter of each line it reaches.
void SearchFighter::GunRound(Ptr<FieldBase> field, Ptr<FighterList> victims, int32_t damage,
                             int32_t effectSeb, int32_t weight, bool isDiv, int32_t gunWeight,
                             int32_t bowWeight) {
  for (int32_t line = 0; line <= gunWeight; ++line) {
    Ref<FighterList> fighters = field->GetLineFighter(victims, line);
    if (fighters->Size() == 0) continue;
    // The line just reached goes in as the gun argument, not the full gunWeight, so ColDamage
    // learns how deep this victim stands.
    ColDamage(PickOne(fighters), damage, effectSeb, weight, isDiv, line, bowWeight, NO_LINE);
  }
}

// Without a field or a list of opponents the blow is dropped silently, because the lines can only
// be asked of the field.
void SearchFighter::DamageNormal(int32_t damage, int32_t effectSeb, int32_t weight,
                                 Ptr<Object> target, bool isDiv, int32_t gunWeight,
                                 int32_t bowWeight) {
  Ref<FieldBase> field = field_.Lock();
  Ptr<FighterList> victims = Cast<FighterList>(target);
  if (field == nullptr || victims == nullptr) return;
  // Here -1 means the blow is no gun shot. A 0 is still a shot, one that reaches the front line
  // alone.
  if (gunWeight != -1) {
    GunRound(field, victims, damage, effectSeb, weight, isDiv, gunWeight, bowWeight);
    return;
  }
  Ref<FighterList> front = field->GetLineFighter(victims, 0);
  if (front->Size() == 0) return;
  // A monster prefers victims that CheckWeek accepts: if one of four front fighters passes, that
  // one is struck for certain. If none passes, the whole front line stays in the draw.
  if (Is<Monster>(crew_)) {
    Ref<FighterList> weak = New<FighterList>();
    for (Ptr<SearchFighter> f : *front) {
      if (CheckWeek(f)) weak->AddElement(f);
    }
    if (weak->Size() > 0) front = weak;
  }
  ColDamage(PickOne(front), damage, effectSeb, weight, isDiv, NO_LINE, bowWeight, NO_LINE);
}

// Both strikes draw their victim independently, so one fighter may take both. Unlike the single
// blow, a monster gets no preferred victims here.
void SearchFighter::DamageDouble(int32_t damage, int32_t effectSeb, int32_t weight,
                                 Ptr<Object> target, bool isDiv, int32_t gunWeight,
                                 int32_t bowWeight) {
  Ref<FieldBase> field = field_.Lock();
  Ptr<FighterList> victims = Cast<FighterList>(target);
  if (field == nullptr || victims == nullptr) return;
  if (gunWeight != -1) {
    // Each round walks all the lines again, so a gunWeight of 2 can land six hits, three a round.
    for (int32_t round = 0; round < 2; ++round) {
      GunRound(field, victims, damage, effectSeb, weight, isDiv, gunWeight, bowWeight);
    }
    return;
  }
  // The front line is fetched once for both strikes; the second draws from the same list as the
  // first.
  Ref<FighterList> front = field->GetLineFighter(victims, 0);
  if (front->Size() == 0) return;
  for (int32_t hit = 0; hit < 2; ++hit) {
    ColDamage(PickOne(front), damage, effectSeb, weight, isDiv, NO_LINE, bowWeight, NO_LINE);
  }
}

// Nobody is drawn by lot here, and an empty front line simply means no hits. The gunWeight is
// handed on unchanged and does not widen the reach beyond the front.
void SearchFighter::DamageFront(int32_t damage, int32_t effectSeb, int32_t weight,
                                Ptr<Object> target, bool isDiv, int32_t gunWeight,
                                int32_t bowWeight) {
  Ref<FieldBase> field = field_.Lock();
  Ptr<FighterList> victims = Cast<FighterList>(target);
  if (field == nullptr || victims == nullptr) return;
  Ref<FighterList> front = field->GetLineFighter(victims, 0);
  for (Ptr<SearchFighter> f : *front) {
    ColDamage(f, damage, effectSeb, weight, isDiv, gunWeight, bowWeight, NO_LINE);
  }
}

// The field is not needed, as each fighter carries its own line. The caller's effect may be
// replaced before the strikes, depending on who attacks.
void SearchFighter::DamageAll(int32_t damage, int32_t effectSeb, int32_t weight, Ptr<Object> target,
                              bool isDiv, int32_t gunWeight, int32_t bowWeight) {
  Ptr<FighterList> victims = Cast<FighterList>(target);
  if (victims == nullptr) return;
  if (Is<Monster>(crew_)) {
    static constexpr int32_t kByAttribute[] = {main::ResEffect::RESEFFECT_SEB_ATK_FIRE_ALL,
                                               main::ResEffect::RESEFFECT_SEB_ATK_WATER_ALL,
                                               main::ResEffect::RESEFFECT_SEB_ATK_ATTRIBUTE_2_ALL,
                                               main::ResEffect::RESEFFECT_SEB_ATK_THUNDER_ALL,
                                               main::ResEffect::RESEFFECT_SEB_ATK_DARK_ALL};
    const int32_t attribute = Cast<Monster>(crew_)->GetModel()->attribute_;
    // The range test guards the table of five entries. A monster with another attribute shows the
    // plain hit effect, so the caller's effectSeb is never kept for a monster.
    effectSeb = attribute >= 0 && attribute <= 4 ? kByAttribute[attribute]
                                                 : main::ResEffect::RESEFFECT_SEB_HIT;
  } else if (IsWitchFront()) {
    effectSeb = main::ResEffect::RESEFFECT_SEB_ATK_WIND_ALL;
  }
  // A copy: a strike may not change the force, but the list is the field's.
  Ref<FighterList> all = New<FighterList>();
  for (Ptr<SearchFighter> f : *victims) {
    if (f->lineX_ <= ALL_ATTACK_LINE_MAX) all->AddElement(f);
  }
  for (Ptr<SearchFighter> f : *all) {
    // Only this strike fills the last argument with the victim's line; the others pass NO_LINE.
    ColDamage(f, damage, effectSeb, weight, isDiv, gunWeight, bowWeight, f->lineX_);
  }
}

// The chance is worked out from the crews of the player's force, whichever side this fighter is
// on. Fallen members still in that force are counted too. A net battle gives 0, so nothing can be
// captured there.
int32_t SearchFighter::CaptureRatio(Ptr<FighterBase> target) {
  Ref<FieldBase> field = field_.Lock();
  if (field == nullptr || field->IsNetBattle()) return 0;
  Ref<java::util::Vector<Crew>> crews = New<java::util::Vector<Crew>>();
  for (Ptr<SearchFighter> f : *field->force_[FieldBase::FORCE_PLAYER]) {
    crews->AddElement(f->crew_);
  }
  return GetCaptureRatio(crews, target);
}

// Each living person of the player's force gains the full amount; it is not shared out among them.
// Monsters and the fallen gain nothing.
void SearchFighter::AddKonwExp(int32_t exp) {
  Ref<FieldBase> field = field_.Lock();
  if (field == nullptr) return;
  for (Ptr<SearchFighter> f : *field->force_[FieldBase::FORCE_PLAYER]) {
    if (!Is<Character>(f->crew_) || f->crew_->IsDead()) continue;
    Ptr<EquipData> weapon = Cast<Character>(f->crew_)->GetEquipWeapon();
    // Bare hands count as range 0 and so train near fighting.
    const int32_t range = weapon == nullptr ? 0 : weapon->GetAttackRange();
    if (range == 0) {
      f->crew_->AddKnowExp(AppData::KNOW_NEAR, exp);
    } else if (range == RANGE_SPEAR) {
      // Whole-number halves: 5 points give 2 and 2, and a single point gives nothing.
      f->crew_->AddKnowExp(AppData::KNOW_NEAR, exp / 2);
      f->crew_->AddKnowExp(AppData::KNOW_DISTANCE, exp / 2);
    } else if (range == RANGE_GUN) {
      f->crew_->AddKnowExp(AppData::KNOW_DISTANCE, exp);
    }
  }
}

}  // namespace marrowtide::game
