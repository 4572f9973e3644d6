// Drawing a person: the figure from its job's images with its weapon and shield, what it holds,
// the captive it carries and its meal, and the first sprite of the attack its weapon makes.

#include "game/data/char_model.h"
#include "game/data/equip_data.h"
#include "game/data/job.h"
#include "game/model/actors/character.h"

namespace marrowtide::game {

using data::EquipData;
using data::Job;
using selka::tessel::ui::Graphics;

namespace {

// Attack motions by weight class, heavy first: front and side view, single and double attack.
struct AttackSheets {
  int32_t front[3];
  int32_t side[3];
  int32_t frontDouble[3];
  int32_t sideDouble[3];
};

constexpr AttackSheets HAND_WEAPON{
    {108, 104, 100}, {109, 105, 101}, {120, 116, 112}, {121, 117, 113}};
constexpr AttackSheets SPEAR{{132, 128, 124}, {210, 208, 206}, {144, 140, 136}, {216, 214, 212}};
// Guns and bows repeat their single-attack rows in the double ones, so a double attack starts from
// the same sprite.
constexpr AttackSheets GUN{{168, 164, 160}, {222, 220, 218}, {168, 164, 160}, {222, 220, 218}};
constexpr AttackSheets BOW{{156, 152, 148}, {204, 202, 200}, {156, 152, 148}, {204, 202, 200}};

constexpr int32_t BARE_FRONT = 100;
constexpr int32_t BARE_SIDE = 101;
// Added to either bare-handed sprite for a double attack: 100 becomes 112 and 101 becomes 113, the
// light entries of HAND_WEAPON's double rows.
constexpr int32_t DOUBLE_STEP = 12;

}  // namespace

int32_t Character::GetHeightOff() { return 0; }

void Character::Draw(Ptr<Graphics> g, float x, float y, float h, int32_t seb, int32_t frame,
                     int32_t itemElementID) {
  DrawFull(g, x, y, h, seb, frame, itemElementID, nullptr, 0);
}

void Character::DrawMeal(Ptr<Graphics> g, float x, float y, float h, int32_t seb, int32_t frame,
                         int32_t itemElementID, int32_t meal) {
  DrawFull(g, x, y, h, seb, frame, itemElementID, nullptr, meal);
}

void Character::DrawCapture(Ptr<Graphics> g, float x, float y, float h, int32_t seb, int32_t frame,
                            int32_t itemElementID, Ptr<Character> itemCapture, int32_t meal) {
  DrawFull(g, x, y, h, seb, frame, itemElementID, itemCapture, meal);
}

void Character::DrawFull(Ptr<Graphics> g, float x, float y, float h, int32_t seb, int32_t frame,
                         int32_t itemElementID, Ptr<Character> itemCapture, int32_t meal) {
  // A missing or too short slot array counts as nothing worn, so a person without equipment can
  // still be drawn.
  const int32_t weapon = equip_.IsNull() || equip_.Length() < 1 ? -1 : equip_[0];
  const int32_t shield = equip_.IsNull() || equip_.Length() < 2 ? -1 : equip_[1];
  data::CharModel::Draw(g, seb, frame, gender_, weapon, shield, GetJob(), itemElementID, x, y + h,
                        itemCapture, meal);
}

// The weapon's type picks the sheet and its weight, lowered by weightSub, picks the column. A
// heavy spear in a double side attack gives 216; with a weightSub of 1 it moves one column on and
// gives 214.
int32_t Character::GetMotionSebHead(bool doubleAttack, bool side, int32_t weightSub) {
  Ptr<EquipData> weapon = GetEquipWeapon();
  if (weapon == nullptr) return (side ? BARE_SIDE : BARE_FRONT) + (doubleAttack ? DOUBLE_STEP : 0);
  if (weapon->type_ > EquipData::TYPE_BOW || weapon->type_ < 0) return -1;
  int32_t w = std::max(0, weapon->weight_ - weightSub);
  // Types without a sheet of their own, fists among them, keep this one.
  const AttackSheets* sheets = &HAND_WEAPON;
  switch (weapon->type_) {
    case EquipData::TYPE_SPEAR:
      sheets = &SPEAR;
      break;
    case EquipData::TYPE_GUN:
      sheets = &GUN;
      // Replaces the weight outright, so neither the gun's own weight nor weightSub matters for
      // this ex-skill.
      if (CheckExSkill(Job::EX_GUNNER)) w = EquipData::WEIGHT_LIGHT;
      break;
    case EquipData::TYPE_BOW:
      sheets = &BOW;
      break;
    case EquipData::TYPE_FIST:
      // Takes one more class off before the clamp, so the result cannot drop below 0.
      if (CheckExSkill(Job::EX_BRAWLER)) w = std::max(0, weapon->weight_ - weightSub - 1);
      break;
    default:
      break;
  }
  // Keeps the column inside the three entries of a row.
  if (w < EquipData::WEIGHT_LIGHT || w > EquipData::WEIGHT_HEAVY) return -1;
  // The tables run heavy, normal, light.
  const int32_t column = EquipData::WEIGHT_HEAVY - w;
  if (doubleAttack) return side ? sheets->sideDouble[column] : sheets->frontDouble[column];
  return side ? sheets->side[column] : sheets->front[column];
}

}  // namespace marrowtide::game
