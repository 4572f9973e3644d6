/*
 * Loads a job's row, saves the two bytes of it that belong to a play-through, and answers
 * questions about looks, growth, equipment and extra skills. The queries change nothing: they read
 * the row and, through apdat_, the shared lists in which skill_, bedRoom_ and goodChips_ are
 * positions. A position outside its list means there is none and gives null or the plain text.
 * Both weight checks share WeightLimit, and the extra-skill checks all read exFlag_, whose index
 * is the number of the skill.
 */
#include "game/data/job.h"

#include "game/data/crew_facts.h"
#include "game/data/equip_data.h"
#include "game/data/game_tables.h"
#include "game/data/ship_in_chip_model.h"
#include "game/data/skill.h"
#include "game/data/string_array_stream.h"
#include "library/core/java/io/data_input_stream.h"
#include "library/core/java/io/data_output_stream.h"
#include "library/io/resource_manager.h"
#include "library/io/stream_util.h"
#include "library/lang/language.h"
#include "library/util/string_util.h"

namespace marrowtide::data {

using selka::tessel::util::StreamUtil;

namespace {
// Columns of a parameter row and of a job-change requirement.
constexpr int32_t PARAM_AT_ZERO = 0;
constexpr int32_t PARAM_AT_MASTER = 1;
constexpr int32_t NEED_KIND = 0;
constexpr int32_t NEED_LEVEL = 1;
// Entries of `weight_`.
constexpr int32_t WEIGHT_OF_WEAPONS = 0;
constexpr int32_t WEIGHT_OF_OTHERS = 1;
// The flag of an extra skill the job has.
constexpr int8_t HAS_EX_SKILL = 0;

// Weapons have a limit of their own; all other classes of equipment share the second one.
int32_t WeightLimit(const Array<int8_t>& weight, Ptr<EquipData> equip) {
  return weight[equip->class_ == EquipData::CLASS_WEAPON ? WEIGHT_OF_WEAPONS : WEIGHT_OF_OTHERS];
}
}  // namespace

void Job::DataLoad(Ptr<ext::util::StringArrayStream> sa) {
  if (apdat_ == nullptr) apdat_ = GameTables::GetInstance();
  id_ = sa->GetInt();
  name_ = sa->GetString();
  rankGroup_ = sa->GetInt();
  firstFind_ = sa->GetByte();
  imgList_ = sa->GetDoubleArray();
  sampleWeapon_ = sa->GetInt();
  jobChange_ = sa->GetDoubleArray();
  masterNum_ = sa->GetInt();
  medalNum_ = sa->GetInt();
  class_ = sa->GetInt();
  actSpeed_ = sa->GetInt();
  getExp_ = sa->GetInt();
  dropItem_ = sa->GetDoubleArray();
  workCountMax_ = sa->GetInt();
  param_ = sa->GetDoubleArray();
  weight_ = sa->GetByteArray();
  weaponAffinity_ = sa->GetByteArray();
  skill_ = sa->GetInt();
  masterLv_ = sa->GetInt();
  masterBonus_ = sa->GetIntArray();
  explain_ = sa->GetString();
  bedRoom_ = sa->GetInt();
  exFlag_ = sa->GetByteArray();
  goodChips_ = sa->GetIntArray();
  // NewGame copies firstFind_ into find_, so it can run only after the row is read.
  NewGame();
}

void Job::NewGame() {
  find_ = firstFind_;
  new_ = 0;
}

void Job::Save(Ptr<java::io::DataOutputStream> os) {
  // Load reads these two bytes back in the same order; a change to one method needs the same
  // change in the other.
  StreamUtil::WriteByte(os, find_);
  StreamUtil::WriteByte(os, new_);
}

void Job::Load(Ptr<java::io::DataInputStream> is) {
  find_ = StreamUtil::ReadByte(is);
  new_ = StreamUtil::ReadByte(is);
}

Ptr<selka::tessel::ui::Image> Job::GetImg(int32_t gender, int32_t type) const {
  // The gender picks the row, while the type picks both the column and the resource set that the
  // number belongs to. An unknown type gives null.
  const Array<int32_t>& row = imgList_[gender];
  switch (type) {
    case IMG_HEAD:
      return apdat_->resHead_->GetImage(row[IMG_HEAD]);
    case IMG_BODY:
      return apdat_->resBody_->GetImage(row[IMG_BODY]);
    case IMG_ARM:
      return apdat_->resArm_->GetImage(row[IMG_ARM]);
    default:
      return nullptr;
  }
}

Ptr<Skill> Job::GetSkill() const {
  const auto& skills = apdat_->skillList_;
  // Callers have to expect null for a job without a valid skill; GetSkillName turns it into an
  // empty text.
  if (skills.IsNull() || skill_ < 0 || skill_ >= skills.Length()) return nullptr;
  return skills[skill_];
}

String Job::GetSkillName() const {
  auto skill = GetSkill();
  return skill != nullptr ? skill->name_ : String(u"");
}

int32_t Job::GetParam(int32_t type, int32_t lv) const {
  const int32_t p0 = param_[type][PARAM_AT_ZERO];
  const int32_t p1 = param_[type][PARAM_AT_MASTER];
  // With 100 at level 0, 200 at the master level and a master level of 10, level 5 gives 100 + 500
  // / 10 = 150. Multiplying first keeps the steps between levels. Nothing stops the line at the
  // master level: level 12 gives 220.
  return p0 + IntDiv((p1 - p0) * lv, masterLv_);
}

int32_t Job::GetLvExp(int32_t lv) const {
  // Need grows with the square of the level and with the master level. At level 3 the curve is 9 *
  // 150 / 10 = 135, and a master level of 20 makes it 120 * 135 / 100 = 162.
  const int32_t curve = lv * lv * 150 / 10;
  const int64_t need = static_cast<int64_t>(masterLv_ + 100) * curve;
  // The cap is tested in 64 bits, before the division and the narrowing, so a large need ends at
  // LV_EXP_MAX instead of wrapping.
  if (need >= static_cast<int64_t>(LV_EXP_MAX) * 100) return LV_EXP_MAX;
  return static_cast<int32_t>(need / 100);
}

bool Job::CheckWeight(Ptr<EquipData> equip, Ptr<CrewFacts> crew) const {
  // A crew member with the weight-cancel skill set may carry any weight. Without a crew member
  // only the job's own limit counts.
  if (crew != nullptr && crew->GetSetSkill(Skill::TYPE_WEIGHT_CANCEL) != nullptr) return true;
  return WeightLimit(weight_, equip) >= equip->weight_;
}

int32_t Job::GetCheckWeightSub(Ptr<EquipData> e) const {
  // The amount by which the equipment exceeds the limit: weight 5 against a limit of 3 gives 2,
  // and weight 3 gives 0. No crew member is passed, so the weight-cancel skill plays no part here.
  const int32_t over = e->weight_ - WeightLimit(weight_, e);
  return over > 0 ? over : 0;
}

int8_t Job::WeaponCompatibility(Ptr<EquipData> equip, Ptr<CrewFacts> crew) const {
  // This has to come first, because type_ is used below as an index into tables of weapon types.
  if (equip->class_ != EquipData::CLASS_WEAPON) return NONE;
  // The skill for this weapon type, or the one for all types, overrides even a BAD affinity of the
  // job.
  if (crew != nullptr && (crew->GetSetSkill(Skill::equipList()[equip->type_]) != nullptr ||
                          crew->GetSetSkill(Skill::TYPE_COM_ALL) != nullptr)) {
    return GOOD;
  }
  return weaponAffinity_[equip->type_];
}

bool Job::CheckJobChange(const Array<int32_t>& knowLv) const {
  // A job without a requirement list is open to everyone.
  if (jobChange_.IsNull()) return true;
  for (int32_t i = 0; i < jobChange_.Length(); ++i) {
    // A requirement {2, 5} asks for at least 5 in knowLv[2], so knowLv needs an entry for each
    // kind named in the list.
    if (knowLv[jobChange_[i][NEED_KIND]] < jobChange_[i][NEED_LEVEL]) return false;
  }
  return true;
}

String Job::GetExplain() const {
  const auto& chips = apdat_->shipInChipModel_;
  // The name is filled in only for a job with exactly one good chip that is in the list. In the
  // other cases the text goes back as loaded, not yet translated.
  if (goodChips_.IsNull() || goodChips_.Length() != 1 || chips.IsNull() || goodChips_[0] < 0 ||
      goodChips_[0] >= chips.Length()) {
    return explain_;
  }
  // The text table knows the description with its placeholder: translated first, then filled.
  return selka::tessel::util::StringUtil::Replace(
      selka::tessel::util::Language::TranslateText(explain_, false), chips[goodChips_[0]]->name_);
}

bool Job::CheckGoodChip(Ptr<ShipInChipModel> model) const {
  if (model == nullptr || goodChips_.IsNull()) return false;
  for (int32_t i = 0; i < goodChips_.Length(); ++i) {
    // Here the entries are compared with model ids, while GetExplain uses them as positions in the
    // model list, so the two numberings have to agree.
    if (goodChips_[i] == model->id_) return true;
  }
  return false;
}

bool Job::CheckExSkill(int32_t type) const {
  // The flags run against habit: 0 means that the job has the skill. A skill past the end of the
  // array counts as missing.
  return !exFlag_.IsNull() && type >= 0 && type < exFlag_.Length() && exFlag_[type] == HAS_EX_SKILL;
}

bool Job::HaveExSkill() const {
  if (exFlag_.IsNull()) return false;
  for (int32_t i = 0; i < exFlag_.Length(); ++i) {
    if (exFlag_[i] == HAS_EX_SKILL) return true;
  }
  return false;
}

bool Job::CheckMoveExSkill(int32_t type, Ptr<EquipData> e) const {
  if (e == nullptr || !CheckExSkill(type)) return false;
  const bool heavy = e->weight_ == EquipData::WEIGHT_HEAVY;
  switch (type) {
    case EX_WITCH:
      return e->type_ == EquipData::TYPE_WAND;
    case EX_HEAVY_SWORD:
    case EX_BREAVE:
      return e->type_ == EquipData::TYPE_SWORD && heavy;
    case EX_HEAVY_AX:
      return e->type_ == EquipData::TYPE_AX && heavy;
    case EX_GREAT_PIRATE:
      return e->type_ == EquipData::TYPE_FIST && heavy;
    case EX_SAMURAI:
      // The weight tells the sword skills apart: a light sword suits both EX_SAMURAI and EX_NINJA,
      // a normal one only EX_SAMURAI, and a heavy one EX_HEAVY_SWORD and EX_BREAVE.
      return e->type_ == EquipData::TYPE_SWORD &&
             (e->weight_ == EquipData::WEIGHT_LIGHT || e->weight_ == EquipData::WEIGHT_NORMAL);
    case EX_NINJA:
      return e->type_ == EquipData::TYPE_SWORD && e->weight_ == EquipData::WEIGHT_LIGHT;
    case EX_BRAWLER:
      return e->type_ == EquipData::TYPE_FIST;
    case EX_SPEAR_MAN:
      return e->type_ == EquipData::TYPE_SPEAR;
    case EX_ROWDY:
    case EX_HELL_WARRIOR:
      return e->type_ == EquipData::TYPE_AX;
    case EX_GUNNER:
      return e->type_ == EquipData::TYPE_GUN;
    case EX_ARCHER:
      return e->type_ == EquipData::TYPE_BOW;
    // Extra skills with no weapon of their own here, such as EX_CARPENTER, never start a motion.
    default:
      return false;
  }
}

bool Job::CheckMoveExSkill(Ptr<EquipData> e) const {
  if (exFlag_.IsNull()) return false;
  for (int32_t i = 0; i < exFlag_.Length(); ++i) {
    // The first skill held decides alone. A job with both EX_CARPENTER and EX_WITCH gets false
    // even for a wand, because EX_CARPENTER comes first, so the order of the flags matters.
    if (exFlag_[i] == HAS_EX_SKILL) return CheckMoveExSkill(i, e);
  }
  return false;
}

Ptr<ShipInChipModel> Job::GetBedRoomModel() const {
  const auto& chips = apdat_->shipInChipModel_;
  if (chips.IsNull() || bedRoom_ < 0 || bedRoom_ >= chips.Length()) return nullptr;
  return chips[bedRoom_];
}

}  // namespace marrowtide::data
