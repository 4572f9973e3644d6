/*
 * Loads skill records and works out what a skill costs in SP, with a special rate for monsters
 * that have a walker.
 */
#include "game/data/skill.h"

#include <algorithm>

#include "game/data/crew_facts.h"
#include "game/data/game_tables.h"
#include "game/data/string_array_stream.h"

namespace marrowtide::data {

// The position in the list stands for the parameter, so the order matters.
const Array<int32_t>& Skill::paramUpList() {
  static const Array<int32_t> list =
      Array<int32_t>::Of({TYPE_PARAM_HP, TYPE_PARAM_SP, TYPE_PARAM_ATK, TYPE_PARAM_DEF,
                          TYPE_PARAM_SPD, TYPE_PARAM_WZE});
  return list;
}

const Array<int32_t>& Skill::equipList() {
  static const Array<int32_t> list =
      Array<int32_t>::Of({TYPE_COM_SWORD, TYPE_COM_WAND, TYPE_COM_AX, TYPE_COM_SPEAR, TYPE_COM_FIST,
                          TYPE_COM_GUN, TYPE_COM_BOW});
  return list;
}

void Skill::DataLoad(Ptr<ext::util::StringArrayStream> sa) {
  id_ = sa->GetInt();
  name_ = sa->GetString();
  type_ = sa->GetInt();
  useSP_ = sa->GetInt();
  cost_ = sa->GetInt();
  moveRatio_ = sa->GetInt();
  value_ = sa->GetInt();
  iconU_ = sa->GetInt();
  iconV_ = sa->GetInt();
  explain_ = sa->GetString();
}

String Skill::GetEquipShieldName() {
  const auto& skills = GameTables::GetInstance()->skillList_;
  for (int32_t i = 0; !skills.IsNull() && i < skills.Length(); ++i) {
    if (skills[i]->type_ == TYPE_EQUIP_SHIELD) return skills[i]->name_;
  }
  return u"";
}

// Zero or less means free; any other cost is raised to at least USE_SP_MIN, so 3 becomes 5.
int32_t Skill::GetUseSP() const {
  if (useSP_ < 1) return 0;
  return std::max(useSP_, USE_SP_MIN);
}

int32_t Skill::GetUseSP(Ptr<CrewFacts> crew) const {
  if (useSP_ < 1) return 0;
  int32_t cost = useSP_;
  if (crew != nullptr && crew->HasWalker() && crew->IsMonster()) {
    const int32_t sp = crew->GetParam(GameTables::PARAM_SP);
    // A monster pays a fifth of the cost plus 5 for each full 100 SP, up to the normal cost. For a
    // skill of 100, a monster with 250 SP pays 20 + 10 = 30, and from 1600 SP on it pays the full
    // 100.
    cost = std::min(useSP_, useSP_ / 5 + sp / 100 * 5);
  }
  return std::max(cost, USE_SP_MIN);
}

}  // namespace marrowtide::data
