/*
 * Computes what a piece of equipment is worth at its smithing level: parameters, shield effects,
 * prices, and the experience it gives as material. DataLoad fills the table values and resets the
 * per-game part, which Save and Load carry between sessions. Most figures run along a straight
 * line from a level 1 value to a top level value, drawn by OnLine. The player's mode raises the
 * level limit through GetLvMaxMul, and that limit feeds back into experience and prices. In
 * smithing, GetSmithExp rates the material and AddExp turns experience into levels.
 */
#include "game/data/equip_data.h"

#include <algorithm>

#include "game/data/crew_facts.h"
#include "game/data/game_tables.h"
#include "game/data/job.h"
#include "game/data/skill.h"
#include "game/data/string_array_stream.h"
#include "game/data/translated.h"
#include "game/data/weekly_bonus.h"
#include "game/ext/lib.h"
#include "library/core/java/io/data_input_stream.h"
#include "library/core/java/io/data_output_stream.h"
#include "library/io/resource_manager.h"
#include "library/io/stream_util.h"
#include "library/lang/language.h"
#include "library/render/image/image.h"
#include "library/util/string_util.h"

namespace marrowtide::data {

using ext::util::Lib;
using selka::tessel::util::Language;
using selka::tessel::util::StreamUtil;
using selka::tessel::util::StringUtil;

namespace {

// Columns of a param_ row: the value at level 1 and the value at the table's top level.
constexpr int32_t ROW_MIN = 0;
constexpr int32_t ROW_MAX = 1;
// Weapon affinity, in percent of the piece's value.
constexpr int32_t AFFINITY_GOOD = 125;
constexpr int32_t AFFINITY_NONE = 100;
constexpr int32_t AFFINITY_BAD = 20;
constexpr int32_t AFFINITY_BAD_WAND_WISDOM = 80;
// How alike a material is: same type and weight, one of them differs, both differ.
constexpr int32_t SMITH_ALIKE[] = {150, 100, 50};
constexpr int32_t PRICE_FLOOR = 5;
constexpr int32_t SALE_DIVISOR = 30;
constexpr int32_t SMITH_COST_FLOOR_BELOW = 10;
constexpr int32_t SMITH_COST_FLOOR = 5;
constexpr int32_t HARD_PRICE_FACTOR = 3;

// Gives null while there are no tables or no player; the callers here then fall back to the rules
// of a normal game.
Ptr<PlayerFacts> PlayerOrNull() {
  auto app = GameTables::GetInstance();
  return app != nullptr ? app->GetPlayer() : nullptr;
}

bool IsHarderMode() {
  auto player = PlayerOrNull();
  return player != nullptr && (player->IsHardMode() || player->IsNightmareMode());
}

bool BonusActive(int32_t type) {
  auto player = PlayerOrNull();
  return player != nullptr && player->CheckWeeklyBonus(type);
}

// A value on the line from `low` at level 1 to `high` at level `top`, in single precision as the
// shops show it; a line of one level stays at `low`.
int32_t OnLine(int32_t low, int32_t high, int32_t top, int32_t lv) {
  // Keeps the division below from dividing by zero. Otherwise, from 10 to 50 over 5 levels the
  // step is 10, and level 3 gives 10 + 2 * 10 = 30. Nothing is clamped here: a level above `top`
  // runs on past `high`, so callers that want a ceiling limit `lv` themselves.
  if (top - 1 == 0) return low;
  const float step = static_cast<float>(high - low) / static_cast<float>(top - 1);
  return low + FloatToInt(step * static_cast<float>(lv - 1));
}

}  // namespace

const Array<String>& EquipData::classList() {
  static const Array<String> list = Translated({u"武器", u"盾", u"頭部", u"防具", u"ｱｸｾ"});
  return list;
}

const Array<int32_t>& EquipData::WEAPON_TYPE() {
  static const Array<int32_t> list = Array<int32_t>::Of({0, 1, 2, 3, 4, 5, 6});
  return list;
}

const Array<String>& EquipData::typeNames() {
  // Indexed by type_, so the order must follow TYPE_SWORD to TYPE_BOW.
  static const Array<String> list = Translated({u"剣", u"杖", u"斧", u"槍", u"打", u"銃", u"弓"});
  return list;
}

const Array<String>& EquipData::weightNames() {
  static const Array<String> list = Translated({u"軽", u"普", u"重"});
  return list;
}

const Array<String>& EquipData::SHIELD_TYPE_STR() {
  // Indexed by shieldEffectType_, in the order of the SHIELD_TYPE_ constants; GetShieldExplain
  // puts the current value in place of <0>.
  static const Array<String> list =
      Array<String>::Of({u"<0>％分気絶しにくくなる", u"後列から受けるﾀﾞﾒｰｼﾞを<0>％軽減",
                         u"ダメージを受ける毎にSPを<0>回復", u"行動速度を<0>段階アップ",
                         u"ガード成功時<0>％のﾀﾞﾒｰｼﾞを反射"});
  return list;
}

void EquipData::DataLoad(Ptr<ext::util::StringArrayStream> sa) {
  // GetImg reaches the weapon pictures through this pointer.
  if (apdat_ == nullptr) apdat_ = GameTables::GetInstance();
  // The reads consume the row in sequence, so their order is the column order of the table; moving
  // one shifts the values of those after it.
  id_ = sa->GetInt();
  name_ = sa->GetString();
  sortID_ = sa->GetInt();
  class_ = sa->GetInt();
  shieldCutMin_ = sa->GetInt();
  shieldCutMax_ = sa->GetInt();
  shieldEffectType_ = sa->GetInt();
  shieldEffectMin_ = sa->GetInt();
  shieldEffectMax_ = sa->GetInt();
  iconU_ = sa->GetInt();
  iconV_ = sa->GetInt();
  type_ = sa->GetInt();
  weight_ = sa->GetInt();
  shopType_ = sa->GetInt();
  shopLv_ = sa->GetInt();
  shopPrice_->Set(sa->GetInt());
  weaponImg_ = sa->GetInt();
  smithLvMax_->Set(sa->GetInt());
  smithExpRate_ = sa->GetInt();
  param_ = sa->GetDoubleArray();
  critical_ = sa->GetInt();
  explain_ = sa->GetString();
  eggColor_ = sa->GetIntArray();
  eggHatchingTime_ = sa->GetInt();
  NewGame();
}

void EquipData::NewGame() {
  BaseDataExt::NewGame();
  // Level 1 needs no experience on the curve of GetLvExp, so 1 and 0 belong together.
  lv_->Set(1);
  exp_->Set(0);
}

void EquipData::Save(Ptr<java::io::DataOutputStream> os) {
  BaseDataExt::Save(os);
  // Load must read in this same order and with these widths: the base part, the level as an int,
  // the experience as a long.
  StreamUtil::WriteInt(os, lv_->Get());
  StreamUtil::WriteLong(os, exp_->Get());
}

void EquipData::Load(Ptr<java::io::DataInputStream> is) {
  BaseDataExt::Load(is);
  lv_->Set(StreamUtil::ReadInt(is));
  exp_->Set(StreamUtil::ReadLong(is));
}

int32_t EquipData::GetMaxNum() {
  auto player = PlayerOrNull();
  return player != nullptr ? player->GetEquipMaxNum() : DEFAULT_MAX_NUM;
}

String EquipData::GetTypeName() const {
  // Armour must not reach the lookup below: TYPE_PROTECTOR is 7, one past the last of the seven
  // weapon names.
  if (class_ != CLASS_WEAPON) return Language::TranslateText(u"防具", false);
  return typeNames()[type_];
}

String EquipData::GetWeightString() const { return weightNames()[weight_]; }

String EquipData::GetWeaponTypeExplain(int32_t type) {
  static const Array<String> texts = Array<String>::Of(
      {u"攻撃スキルが発動しやすい", u"補助スキルが発動しやすい", u"クリティカルが発生しやすい",
       u"後列からも攻撃できる近接武器", u"相手を気絶させやすい", u"重さに応じて後列まで貫通する",
       u"相手の動きを一瞬止める"});
  if (type < 0 || type >= WEAPON_TYPE_MAX) return u"";
  return Language::TranslateText(texts[type], false);
}

int32_t EquipData::GetShieldDamageCutRatio(bool isPlayer) const {
  return GetShieldDamageCutRatio(isPlayer, GetLv());
}

int32_t EquipData::GetShieldDamageCutRatio(bool isPlayer, int32_t lv) const {
  if (!IsShield()) return 0;
  // A piece not worn by the player stays at its level 1 value, whatever `lv` says.
  if (!isPlayer) return shieldCutMin_;
  const int32_t top = smithLvMax_->Get();
  // The level is held at the table's own limit, so levels gained through the hard or nightmare
  // multiple add nothing to the shield.
  return OnLine(shieldCutMin_, shieldCutMax_, top, std::min(lv, top));
}

int32_t EquipData::GetShieldEffectValue(bool isPlayer) const {
  return GetShieldEffectValue(isPlayer, GetLv());
}

int32_t EquipData::GetShieldEffectValue(bool isPlayer, int32_t lv) const {
  // A negative effect type means the shield has no effect beyond its guard.
  if (!IsShield() || shieldEffectType_ < 0) return 0;
  if (!isPlayer) return shieldEffectMin_;
  const int32_t top = smithLvMax_->Get();
  return OnLine(shieldEffectMin_, shieldEffectMax_, top, std::min(lv, top));
}

String EquipData::GetShieldDamageCutRatioText() const {
  return StringUtil::Replace(Language::TranslateText(u"<0>％の確率で完全防御", false),
                             String::FromInt(GetShieldDamageCutRatio(true)));
}

String EquipData::GetShieldExplain() const {
  if (shieldEffectType_ < 0 || shieldEffectType_ >= SHIELD_TYPE_STR().Length()) return u"";
  return StringUtil::Replace(Language::TranslateText(SHIELD_TYPE_STR()[shieldEffectType_], false),
                             String::FromInt(GetShieldEffectValue(true)));
}

int32_t EquipData::GetParam(int32_t paramType, Ptr<Job> job, Ptr<CrewFacts> crew) const {
  return GetParam(paramType, job, crew, GetLv());
}

int32_t EquipData::GetParam(int32_t paramType, Ptr<Job> job, Ptr<CrewFacts> crew,
                            int32_t lv) const {
  const int32_t p0 = param_[paramType][ROW_MIN];
  const int32_t p1 = param_[paramType][ROW_MAX];
  const int32_t top = smithLvMax_->Get();
  // Past the table's limit the line is redrawn to reach twice p1 at twice the limit. With p0 = 10,
  // p1 = 50 and a limit of 5, level 5 gives 50, level 6 gives 10 + 5 * 10 = 60 and level 10 gives
  // 100.
  const bool beyond = lv > top;
  int32_t value = OnLine(p0, beyond ? 2 * p1 : p1, beyond ? 2 * top : top, lv);

  // An enemy's piece follows its wearer's level once enemies break their level limit.
  if (crew != nullptr && !crew->HasWalker()) {
    if (crew->IsEnemyLvLimitBreak()) {
      const int32_t c = crew->GetLv();
      // The wearer's level counts half, plus 5 percent for each full 50 levels: 40 gives 20 and
      // 100 gives 60, held between 1 and the limit. With g = 20, a limit of 100, p0 = 10 and p1 =
      // 110 the value is 10 + 19 * 100 / 100 = 29.
      const int32_t g = std::max(std::min(c * (c / 50 * 5 + 50) / 100, top), 1);
      value = p0 + IntDiv((g - 1) * (p1 - p0), top);
    } else {
      // Without the limit break the piece counts as level 1; `lv` has no say for an enemy in
      // either case.
      value = p0;
    }
  }

  int32_t percent = AFFINITY_NONE;
  if (job != nullptr && class_ == CLASS_WEAPON) {
    // A set skill for this weapon type, or the one for all types, gives the good affinity
    // outright, even where the job is bad with the weapon.
    if (crew != nullptr && (crew->GetSetSkill(Skill::equipList()[type_]) != nullptr ||
                            crew->GetSetSkill(Skill::TYPE_COM_ALL) != nullptr)) {
      percent = AFFINITY_GOOD;
    } else {
      switch (job->weaponAffinity_[type_]) {
        case Job::GOOD:
          percent = AFFINITY_GOOD;
          break;
        case Job::BAD:
          percent = type_ == TYPE_WAND && paramType == GameTables::PARAM_WISE
                        ? AFFINITY_BAD_WAND_WISDOM
                        : AFFINITY_BAD;
          break;
        default:
          percent = AFFINITY_NONE;
          break;
      }
    }
  }

  // A penalty is returned as it stands, so affinity neither deepens nor softens it.
  if (value < 0) return value;
  const int32_t product = value * percent;
  // A positive contribution never drops to nothing.
  if (value > 0 && product < 100) return 1;
  return product / 100;
}

int32_t EquipData::GetAllAddParam(Ptr<Job> job, Ptr<CrewFacts> crew) const {
  int32_t sum = 0;
  // Affinity and rounding apply to each parameter before the sum, so the total can differ from
  // scaling the sum once.
  for (int32_t i = 0; i < param_.Length(); ++i) sum += GetParam(i, job, crew);
  return sum;
}

bool EquipData::IsBackAttackWeapon(bool wand) const {
  if (class_ != CLASS_WEAPON) return false;
  return type_ == TYPE_SPEAR || type_ == TYPE_GUN || type_ == TYPE_BOW ||
         (wand && type_ == TYPE_WAND);
}

int32_t EquipData::GetAttackRange(bool sort) const {
  if (class_ != CLASS_WEAPON) return ATTACK_RANGE_SHORT;
  switch (type_) {
    case TYPE_SPEAR:
      return ATTACK_RANGE_MIDDLE;
    case TYPE_GUN:
    case TYPE_BOW:
      return ATTACK_RANGE_LONG;
    case TYPE_WAND:
      // With `sort` a wand ranks between spear and gun; otherwise it counts as a short weapon.
      return sort ? ATTACK_RANGE_M_LONG : ATTACK_RANGE_SHORT;
    default:
      return ATTACK_RANGE_SHORT;
  }
}

int32_t EquipData::GetGunType() {
  // The result is kept after the first call, sparing later calls the search in the picture's name:
  // 0 is no gun, 1 a gun whose picture name contains "short", 2 any other gun.
  if (getGunTypeTmp_ != -1) return getGunTypeTmp_;
  if (class_ != CLASS_WEAPON || type_ != TYPE_GUN) {
    getGunTypeTmp_ = 0;
  } else {
    auto image = GetImg();
    const std::string name = image != nullptr ? image->GetName().ToUtf8() : std::string();
    getGunTypeTmp_ = name.find("short") != std::string::npos ? 1 : 2;
  }
  return getGunTypeTmp_;
}

Ptr<selka::tessel::ui::Image> EquipData::GetImg() const {
  auto weapons = apdat_->resWeapon_;
  // Gives null when the weapon pictures are not loaded or the index lies outside them, so callers
  // must test the result.
  if (weapons == nullptr || weapons->img.IsNull() || weaponImg_ < 0 ||
      weaponImg_ >= weapons->img.Length()) {
    return nullptr;
  }
  return weapons->GetImage(weaponImg_);
}

// Nightmare mode lets each kind of piece be smithed to its own multiple of the table's limit.
int32_t EquipData::GetLvMaxMul() const {
  auto player = PlayerOrNull();
  if (player == nullptr) return 1;
  if (player->IsHardMode()) return 2;
  if (!player->IsNightmareMode()) return 1;
  switch (type_) {
    case TYPE_SWORD:
      return weight_ == WEIGHT_LIGHT    ? 4
             : weight_ == WEIGHT_NORMAL ? 3
             : weight_ == WEIGHT_HEAVY  ? 8
                                        : 3;
    case TYPE_WAND:
      return 8;
    case TYPE_AX:
      return 6;
    case TYPE_SPEAR:
      return 3;
    case TYPE_FIST:
      return 8;
    case TYPE_GUN:
      return 5;
    case TYPE_BOW:
      return 6;
    case TYPE_PROTECTOR:
      if (class_ == CLASS_OPT) return 10;
      if (weight_ == WEIGHT_LIGHT || weight_ == WEIGHT_NORMAL) return 12;
      if (weight_ == WEIGHT_HEAVY) return 4;
      return 3;
    default:
      return 3;
  }
}

int64_t EquipData::GetLvExp(int32_t Lv) const {
  // Widened first so that the cube is worked out in 64 bits. The inner halving drops the
  // remainder: at a rate of 100, level 1 needs 0, level 2 needs 16, level 3 needs 3 * 4 * 4 = 48
  // and level 4 needs 128.
  const int64_t lv = Lv;
  return lv * (lv * lv / 2) * smithExpRate_ * 4 / 100;
}

// Counts the levels whose need the experience meets; a curve that stops rising (a rate of 0)
// counts no further, or the count would never end.
int32_t EquipData::GetExpLv() const {
  const int64_t exp = exp_->Get();
  // At a rate of 100, an experience of 50 meets 48 but not 128 and gives level 3. The smithing
  // limit is not applied here; AddExp does that.
  int32_t lv = 1;
  while (GetLvExp(lv + 1) <= exp && GetLvExp(lv + 1) > GetLvExp(lv)) ++lv;
  return lv;
}

int32_t EquipData::AddExp(int64_t exp) {
  const int32_t limit = GetSmithLvMax();
  const int32_t before = GetLv();
  // At the limit new experience is dropped and the stored amount is set to exactly what the limit
  // needs.
  if (before >= limit) {
    exp_->Set(GetLvExp(limit));
    lv_->Set(limit);
    return 0;
  }
  exp_->Add(exp);
  const int32_t reached = GetExpLv();
  // The experience is kept but the level never falls, even if it was set higher than the
  // experience alone would give.
  if (reached <= before) return 0;
  // One large gain can cross several levels. The surplus above the limit is cut off, and the
  // return value counts the levels really gained.
  if (reached >= limit) {
    lv_->Set(limit);
    exp_->Set(GetLvExp(limit));
  } else {
    lv_->Set(reached);
  }
  return GetLv() - before;
}

int32_t EquipData::GetNextExpRatio() const {
  if (GetLv() >= GetSmithLvMax()) return 100;
  // Progress is measured inside the current level: at a rate of 100, level 2 with 24 experience is
  // 8 out of 32.
  const int64_t from = GetLvExp(GetLv());
  return Lib::GetRatio(exp_->Get() - from, GetLvExp(GetLv() + 1) - from);
}

int64_t EquipData::GetNextExp() const { return GetLvExp(GetLv() + 1) - exp_->Get(); }

int32_t EquipData::PriceBase() const {
  const int32_t price = shopPrice_->Get();
  const bool harder = IsHarderMode();
  // In the harder modes the level is measured against the raised limit and the surcharge is
  // tripled. A price of 100 at a ratio of 50 becomes 150 in a normal game and 250 in a harder one;
  // at level 1 it stays 100.
  const int32_t limit = harder ? GetSmithLvMax() : smithLvMax_->Get();
  const int32_t ratio =
      Lib::GetRatio(static_cast<int64_t>(std::max(GetLv() - 1, 0)), static_cast<int64_t>(limit));
  return harder ? price + price * ratio * HARD_PRICE_FACTOR / 100 : price + price * ratio / 100;
}

int32_t EquipData::GetBuyPrice() const {
  int32_t price = PriceBase();
  if (BonusActive(WeeklyBonus::TYPE_ITEM_SALE)) price /= 2;
  // The floor comes after the sale, so a price of 8 halves to 4 and is sold at 5.
  return std::max(price, PRICE_FLOOR);
}

int32_t EquipData::GetSalePrice() const {
  // Starts from the base price, so the weekly sale does not lower what the player gets.
  const int32_t base = PriceBase();
  return base < SALE_DIVISOR ? 1 : base / SALE_DIVISOR;
}

int32_t EquipData::GetSmithCost() const {
  const int32_t base = PriceBase();
  return base < SMITH_COST_FLOOR_BELOW ? SMITH_COST_FLOOR : base / 2;
}

int32_t EquipData::GetSmithCompatiRatio(Ptr<EquipData> e) const {
  // Counts the differences, 0 to 2, which GetSmithExp uses as an index into SMITH_ALIKE.
  return (e->weight_ != weight_ ? 1 : 0) + (e->type_ != type_ ? 1 : 0);
}

int32_t EquipData::GetSmithExp(Ptr<EquipData> e) const {
  const int32_t mul = GetLvMaxMul();
  const int32_t top = e->GetSmithLvMax();
  int32_t sum = 0;
  for (int32_t i = 0; i < e->param_.Length(); ++i) {
    const int32_t p0 = e->param_[i][ROW_MIN];
    const int32_t p1 = e->param_[i][ROW_MAX];
    // `e` is the material: its parameters are taken at its own level, and a negative one counts as
    // 0 instead of reducing the sum.
    sum += std::max(0, OnLine(p0, mul * p1, top, e->GetLv()));
  }
  int32_t f = sum * smithExpRate_ / 100;
  f = f * SMITH_ALIKE[GetSmithCompatiRatio(e)] / 100;
  // A sum of 40 at a rate of 100 with a like material makes f = 60 and gains 180 / 4 = 45, doubled
  // to 90 or tripled to 135 under the bonus. Small values are held at 5 before that: f = 6 gives
  // 18, which is not above 19.
  const int32_t gained = 3 * f > 19 ? 3 * f / 4 : 5;
  return BonusActive(WeeklyBonus::TYPE_SMITH_EXP_UP) ? gained * 3 : gained * 2;
}

}  // namespace marrowtide::data
