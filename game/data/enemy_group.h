#pragma once

#include <cstdint>

#include "game/data/base_data.h"
#include "library/core/array.h"

namespace marrowtide::data {

class FighterFacts;

// An enemy group that a battle fields: its member tables, its leader, the talks around the
// battle, and the set from which courses and areas choose it.
class EnemyGroup : public BaseData {
 public:
  static constexpr int32_t UPPER_TYPE_SEA = 0;
  static constexpr int32_t UPPER_TYPE_SMOKE = 1;
  // Member kinds: monsters, or crew members made from crew models.
  static constexpr int32_t SCR_MONSTER = 0;
  static constexpr int32_t SCR_CHAR = 1;

  EnemyGroup();

  void DataLoad(Ptr<ext::util::StringArrayStream> sa) override;

  // [kind, model position] of the leader; the first member row when the group names none.
  Array<int32_t> GetGroupLeader() const;
  // Whether `target` is a crew member made from the leader's crew model.
  bool IsGroupLeaderCapture(Ptr<FighterFacts> target) const;

  int32_t upperType_ = 0;
  Array<Array<Array<int32_t>>> data_;
  Array<int32_t> groupLeader_;
  int32_t battleStartTalk_ = 0;
  int32_t battleEndTalk_ = 0;
  int32_t upperID_ = 0;
  int32_t upperRatio_ = 0;
  int8_t rare_ = 0;
  int32_t campaign_ = 0;
};

}  // namespace marrowtide::data
