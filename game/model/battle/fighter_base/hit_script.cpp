// One frame of an attack animation: the pose, the muzzle smoke, and on a hit frame the choice of
// the attack pattern that strikes the opposing side; and the hit animation of an attack frame.

#include "game/data/enemy_model.h"
#include "game/data/equip_data.h"
#include "game/data/job.h"
#include "game/data/skill.h"
#include "game/ext/cache_array.h"
#include "game/ext/lib.h"
#include "game/ids/sheet_ids.h"
#include "game/model/actors/character.h"
#include "game/model/actors/crew.h"
#include "game/model/actors/monster.h"
#include "game/model/battle/field_base.h"
#include "game/model/battle/fighter_base.h"
#include "game/model/battle/search_fighter.h"
#include "game/model/player/player.h"
#include "game/state/app_data.h"
#include "library/core/java/util/vector.h"
#include "library/io/resource_manager.h"
#include "library/media/seb.h"

namespace marrowtide::game {

using data::EquipData;
using data::Job;
using ext::util::Lib;
using main::AppData;
using main::ResEffect;
using selka::tessel::ui::Seb;

namespace {

// Element [1] of a sprite record that marks a hit frame.
constexpr int32_t HIT_MARK = -99;

// The effect sheets of the attack animations.
constexpr int32_t RESEFFECT_SEB_SLASH_DOWN = 1;
constexpr int32_t RESEFFECT_SEB_SLASH_UP = 2;
constexpr int32_t RESEFFECT_SEB_SLASH_POW_DOWN = 4;
constexpr int32_t RESEFFECT_SEB_POW_LEFT_SLASH = 5;
constexpr int32_t RESEFFECT_SEB_POW_RIGHT_SLASH = 6;
constexpr int32_t RESEFFECT_SEB_STAB_POW_LEFT = 7;
constexpr int32_t RESEFFECT_SEB_STAB_POW_RIGHT = 8;
constexpr int32_t RESEFFECT_SEB_SLASH_NORMAL_LEFT = 9;
constexpr int32_t RESEFFECT_SEB_SLASH_NORMAL_RIGHT = 10;
constexpr int32_t RESEFFECT_SEB_STAB_NORMAL_LEFT = 11;
constexpr int32_t RESEFFECT_SEB_STAB_NORMAL_RIGHT = 12;
// The arrows follow in the order of the facings: up, right, down, left.
constexpr int32_t RESEFFECT_SEB_ARROW_STAB_UP = 13;
constexpr int32_t RESEFFECT_SEB_ARROW_STAB_RIGHT = 14;
constexpr int32_t RESEFFECT_SEB_ARROW_STAB_DOWN = 15;
constexpr int32_t RESEFFECT_SEB_ARROW_STAB_LEFT = 16;
constexpr int32_t RESEFFECT_SEB_GUN_HIT_SMOKE = 18;
constexpr int32_t RESEFFECT_SEB_GUN_HIT_HEAVY_SMOKE = 19;
// A monster's single strike, by its attribute from fire to darkness, every other sheet.
constexpr int32_t RESEFFECT_SEB_ATK_WATER_SINGLE = 40;
constexpr int32_t RESEFFECT_SEB_ATK_ATTRIBUTE_2_SINGLE = 42;
constexpr int32_t RESEFFECT_SEB_ATK_THUNDER_SINGLE = 44;
constexpr int32_t RESEFFECT_SEB_ATK_DARK_SINGLE = 46;
constexpr int32_t RESEFFECT_SEB_ATK_WIND_SINGLE = 48;

// The strike of a light blade after its first hit, and of a spear, by facing.
constexpr int32_t LIGHT_SLASH[4] = {RESEFFECT_SEB_STAB_NORMAL_LEFT, RESEFFECT_SEB_SLASH_NORMAL_LEFT,
                                    RESEFFECT_SEB_SLASH_NORMAL_RIGHT,
                                    RESEFFECT_SEB_STAB_NORMAL_RIGHT};
constexpr int32_t HEAVY_STAB[4] = {RESEFFECT_SEB_STAB_POW_LEFT, RESEFFECT_SEB_POW_LEFT_SLASH,
                                   RESEFFECT_SEB_POW_RIGHT_SLASH, RESEFFECT_SEB_STAB_POW_RIGHT};
constexpr int32_t ARROW_STAB[4] = {RESEFFECT_SEB_ARROW_STAB_UP, RESEFFECT_SEB_ARROW_STAB_RIGHT,
                                   RESEFFECT_SEB_ARROW_STAB_DOWN, RESEFFECT_SEB_ARROW_STAB_LEFT};
constexpr int32_t ATTRIBUTE_SINGLE[5] = {
    ResEffect::RESEFFECT_SEB_ATK_FIRE_SINGLE, RESEFFECT_SEB_ATK_WATER_SINGLE,
    RESEFFECT_SEB_ATK_ATTRIBUTE_2_SINGLE, RESEFFECT_SEB_ATK_THUNDER_SINGLE,
    RESEFFECT_SEB_ATK_DARK_SINGLE};

// The pose sheet `index` of the crew member's kind, or null.
Ptr<Seb> PoseSheet(Ptr<Crew> crew, int32_t index) {
  Ptr<AppData> app = AppData::GetInstance();
  if (Is<Character>(crew)) return app->resBody_->seb[index];
  if (Is<Monster>(crew)) return app->resEnemy_->seb[index];
  return nullptr;
}

// Element [1] of a sheet's sprite on layer `layer` at `frame`; -1 where the layer shows nothing.
int32_t MarkAt(Ptr<Seb> sheet, int32_t frame, int32_t layer) {
  const Array<int32_t> sprite = sheet->GetSprite(frame, layer);
  return sprite.IsNull() ? -1 : sprite[1];
}

int32_t SizeWeight(int32_t size) { return size >= 0 && size <= 2 ? size : 0; }

// How far a blow reaches: the weight with which a gun's shot, or a blow that pierces the lines,
// carries through them (-1 for none), an arrow's weight (-1 for none), and whether it strikes the
// whole front line instead.
struct Reach {
  int32_t gunWeight = -1;
  int32_t bowWeight = -1;
  bool wholeFront = false;
};

// The reach of a person's weapon and of the moving ex skill it carries, which pierces the lines
// or, outside an attack on all, strikes the whole front; a monster's blow pierces the lines by
// its size when it has evolved to its last form, or always in a nightmare's enemy side.
Reach ReachOf(Ptr<FighterBase> striker, Ptr<Character> person, Ptr<Monster> monster,
              Ptr<EquipData> weapon, bool allAttack) {
  Reach reach;
  if (weapon != nullptr) {
    if (weapon->type_ == EquipData::TYPE_BOW) reach.bowWeight = weapon->weight_;
    if (weapon->type_ == EquipData::TYPE_GUN) reach.gunWeight = weapon->weight_;
    if (person->CheckMoveExSkill(Job::EX_HEAVY_SWORD, weapon) ||
        person->CheckMoveExSkill(Job::EX_HEAVY_AX, weapon)) {
      reach.gunWeight = weapon->weight_;
    } else if (person->CheckMoveExSkill(Job::EX_BREAVE, weapon)) {
      reach.wholeFront = !allAttack;
    } else if (person->CheckMoveExSkill(Job::EX_GREAT_PIRATE, weapon)) {
      reach.gunWeight = weapon->weight_;
    } else if (person->CheckMoveExSkill(Job::EX_SAMURAI, weapon)) {
      reach.wholeFront = !allAttack;
    } else if (person->CheckMoveExSkill(Job::EX_ARCHER, weapon)) {
      reach.gunWeight = weapon->weight_;
    }
  } else if (monster != nullptr) {
    const bool enemyNightmare = AppData::GetInstance()->player_->IsNightmareMode() &&
                                striker->groupType_ == FighterBase::GROUP_TYPE_ENEMY;
    if (monster->finalEvoFlag_ == 0 || enemyNightmare) {
      reach.gunWeight = monster->GetModel()->size_ + 1;
    }
  }
  return reach;
}

// After a nightmare monster's blow at the front, one fighter of each line behind it is struck,
// a weak one where the line has any; in a field battle only.
void StrikeLinesBehind(Ptr<FighterBase> striker, Ptr<Object> target, int32_t damage,
                       int32_t effectSeb, int32_t weight, bool isDiv, int32_t bowWeight) {
  if (!Is<SearchFighter>(striker)) return;
  Ptr<FieldBase> field = Cast<SearchFighter>(striker)->field_.Get();
  Ptr<FieldBase::FighterList> foes = Cast<FieldBase::FighterList>(target);
  for (int32_t line = 1; line <= 3; line++) {
    Ref<FieldBase::FighterList> inLine = field->GetLineFighter(foes, line);
    if (inLine == nullptr || inLine->Size() == 0) continue;
    Ref<FieldBase::FighterList> weak = New<FieldBase::FighterList>();
    for (int32_t i = 0; i < inLine->Size(); i++) {
      if (striker->CheckWeek(Ptr<FighterBase>(inLine->ElementAt(i))))
        weak->AddElement(inLine->ElementAt(i));
    }
    Ptr<FieldBase::FighterList> pool =
        weak->Size() > 0 ? Ptr<FieldBase::FighterList>(weak) : Ptr<FieldBase::FighterList>(inLine);
    Ptr<FighterBase> struck = pool->ElementAt(Lib::Random(pool->Size()));
    striker->ColDamage(struck, damage, effectSeb, weight, isDiv, line, bowWeight, -1);
  }
}

}  // namespace

int32_t FighterBase::GetConvertAttackSeb(int32_t frame, int32_t sebIndex) {
  Ptr<Seb> sheet = PoseSheet(crew_, sebIndex);
  if (sheet == nullptr) return -1;
  if (MarkAt(sheet, frame, 0) != HIT_MARK) return -1;
  if (Is<Monster>(crew_)) {
    const int32_t attribute = Cast<Monster>(crew_)->GetModel()->attribute_;
    return attribute >= 0 && attribute <= 4 ? ATTRIBUTE_SINGLE[attribute]
                                            : ResEffect::RESEFFECT_SEB_HIT;
  }
  Ptr<EquipData> weapon = Cast<Character>(crew_)->GetEquipWeapon();
  if (weapon == nullptr) return -1;
  int32_t n = 0;
  for (int32_t f = 0; f < frame; f++) {
    for (int32_t layer = 0; layer < sheet->GetLayersNum(); layer++) {
      if (MarkAt(sheet, f, layer) == HIT_MARK) n++;
    }
  }
  const bool heavy = weapon->weight_ == EquipData::WEIGHT_HEAVY;
  const int32_t dir = dir_ & 3;
  switch (weapon->type_) {
    case EquipData::TYPE_SWORD:
    case EquipData::TYPE_AX:
      if (heavy) {
        if (n > 0) return RESEFFECT_SEB_SLASH_POW_DOWN;
        return dir == 1 || dir == 3 ? RESEFFECT_SEB_POW_RIGHT_SLASH : RESEFFECT_SEB_POW_LEFT_SLASH;
      }
      if (weapon->weight_ == EquipData::WEIGHT_LIGHT && n > 0) return LIGHT_SLASH[dir];
      return n > 0 ? RESEFFECT_SEB_SLASH_UP : RESEFFECT_SEB_SLASH_DOWN;
    case EquipData::TYPE_WAND:
      return IsFrontLine() ? ResEffect::RESEFFECT_SEB_HIT : RESEFFECT_SEB_ATK_WIND_SINGLE;
    case EquipData::TYPE_SPEAR:
      return heavy ? HEAVY_STAB[dir] : LIGHT_SLASH[dir];
    case EquipData::TYPE_FIST:
      return ResEffect::RESEFFECT_SEB_HIT;
    case EquipData::TYPE_GUN:
      return heavy ? RESEFFECT_SEB_GUN_HIT_HEAVY_SMOKE : RESEFFECT_SEB_GUN_HIT_SMOKE;
    case EquipData::TYPE_BOW:
      return ARROW_STAB[dir];
    default:
      return -1;
  }
}

void FighterBase::HitScript(Ptr<data::Skill> skill, Array<int32_t> scr, int32_t SEB, int32_t FRAME,
                            Ptr<Object> target) {
  overwriteSeb_ = scr[SEB];
  Ptr<Character> person = Is<Character>(crew_) ? Cast<Character>(crew_) : Ptr<Character>(nullptr);
  Ptr<Monster> monster = Is<Monster>(crew_) ? Cast<Monster>(crew_) : Ptr<Monster>(nullptr);
  Ptr<EquipData> weapon = person == nullptr ? nullptr : person->GetEquipWeapon();
  Ptr<Seb> sheet = PoseSheet(crew_, scr[SEB]);
  if (sheet == nullptr) return;
  int32_t weight = 0;
  if (person != nullptr) {
    if (weapon != nullptr) {
      weight = weapon->weight_;
      const int32_t gunType = weapon->type_ == EquipData::TYPE_GUN ? weapon->GetGunType() : 0;
      if (gunType != 0) {
        const Array<int32_t> muzzle = sheet->GetSprite(scr[FRAME], gunType);
        if (!muzzle.IsNull() && muzzle[1] != -1) AddEffectGunSmoke(muzzle[6], muzzle[7], dir_);
      }
    }
  } else {
    weight = SizeWeight(monster->GetModel()->size_);
  }

  const int32_t marker = MarkAt(sheet, scr[FRAME], 0);
  const int32_t effectSeb = GetConvertAttackSeb(scr[FRAME], scr[SEB]);
  const int32_t frames = sheet->GetMaxFrame();
  scr[FRAME] = frames == 0 ? scr[FRAME] + 1 : (scr[FRAME] + 1) % frames;
  frame_ = scr[FRAME];
  if (marker != HIT_MARK) return;

  const int32_t damage = Lib::GetRatioValue(GetParam(AppData::PARAM_ATK), 80, 120);
  bool isDiv = false;
  if (IsBackLine() && weapon != nullptr) {
    isDiv = weapon->GetAttackRange() == EquipData::ATTACK_RANGE_MIDDLE || IsWitchFront();
  }
  const bool allAttackSkill = skill != nullptr && skill->type_ == data::Skill::TYPE_ALL_ATTACK;
  const Reach reach = ReachOf(Ptr<FighterBase>(this), person, monster, weapon, allAttackSkill);
  const int32_t gunWeight = reach.gunWeight;
  const int32_t bowWeight = reach.bowWeight;
  if (reach.wholeFront) {
    DamageFront(damage, effectSeb, weight, target, isDiv, gunWeight, bowWeight);
    return;
  }

  int32_t bonus = damage;
  if (person != nullptr) {
    if (person->CheckExSkill(Job::EX_MARTIAL_ARTS)) {
      bonus += GetParam(AppData::PARAM_SPD) / 2;
    } else if (person->CheckExSkill(Job::EX_PRIEST)) {
      bonus += GetParam(AppData::PARAM_WISE) / 2;
    } else if (person->CheckExSkill(Job::EX_NOBLE) && groupType_ == GROUP_TYPE_PLAYER) {
      AppData::GetInstance()->player_->AddMoney(Player::MONEY_TYPE_OTHER, crew_->lv_);
    }
  }

  const bool rangedWeapon = weapon != nullptr && (weapon->type_ == EquipData::TYPE_GUN ||
                                                  weapon->type_ == EquipData::TYPE_BOW);
  if (allAttackSkill) {
    DamageAll(bonus, effectSeb, weight, target, isDiv, gunWeight, bowWeight);
  } else if (skill != nullptr && skill->type_ == data::Skill::TYPE_FRONT_ATTAK) {
    DamageFront(bonus, effectSeb, weight, target, isDiv, gunWeight, bowWeight);
  } else if (skill != nullptr && skill->type_ == data::Skill::TYPE_DOUBLE_ATTACK && rangedWeapon) {
    DamageDouble(bonus, effectSeb, weight, target, isDiv, gunWeight, bowWeight);
  } else if (monster != nullptr && monster->nightmareFlag_ == 0) {
    DamageFront(bonus, effectSeb, weight, target, isDiv, gunWeight, bowWeight);
    StrikeLinesBehind(Ptr<FighterBase>(this), target, bonus, effectSeb, weight, isDiv, bowWeight);
  } else {
    DamageNormal(bonus, effectSeb, weight, target, isDiv, gunWeight, bowWeight);
  }
}

}  // namespace marrowtide::game
