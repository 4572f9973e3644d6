/*
 * Loads an enemy group and answers who leads it and whether a given fighter is that leader.
 */
#include "game/data/enemy_group.h"

#include "game/data/crew_facts.h"
#include "game/data/fighter_facts.h"
#include "game/data/string_array_stream.h"

namespace marrowtide::data {

namespace {
constexpr int32_t MEMBER_TABLES = 2;
constexpr int32_t LEADER_KIND = 0;
constexpr int32_t LEADER_MODEL = 1;
}  // namespace

// Both member tables get their places here, because DataLoad assigns into them by index.
EnemyGroup::EnemyGroup() : data_(MEMBER_TABLES) {}

void EnemyGroup::DataLoad(Ptr<ext::util::StringArrayStream> sa) {
  id_ = sa->GetInt();
  upperType_ = sa->GetInt();
  data_[0] = sa->GetDoubleArray();
  data_[1] = sa->GetDoubleArray();
  groupLeader_ = sa->GetIntArray();
  battleStartTalk_ = sa->GetInt();
  battleEndTalk_ = sa->GetInt();
  upperID_ = sa->GetInt();
  upperRatio_ = sa->GetInt();
  rare_ = sa->GetByte();
  campaign_ = sa->GetInt();
}

Array<int32_t> EnemyGroup::GetGroupLeader() const {
  // Without a named leader, the first table must hold at least one row.
  return !groupLeader_.IsNull() ? groupLeader_ : data_[0][0];
}

bool EnemyGroup::IsGroupLeaderCapture(Ptr<FighterFacts> target) const {
  const Array<int32_t> leader = GetGroupLeader();
  if (leader[LEADER_KIND] != SCR_CHAR || target == nullptr) return false;
  Ptr<CrewFacts> crew = target->GetCrewFacts();
  // Monster models are numbered in a different table, so without this test monster model 5 would
  // pass for crew model 5.
  if (crew == nullptr || crew->IsMonster()) return false;
  return crew->GetModelID() == leader[LEADER_MODEL];
}

}  // namespace marrowtide::data
