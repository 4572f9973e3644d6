#pragma once

#include <cstdint>

#include "game/model/actors/crew.h"
#include "library/core/java/util/vector.h"

namespace marrowtide::data {
class Skill;
}  // namespace marrowtide::data
namespace java::io {
class DataOutputStream;
}  // namespace java::io

namespace marrowtide::game {

// A person of a crew, made from a crew model.
class Character : public Crew {
 public:
  // The skill of `skillType` that the member has set (its base skill or a learnt one), or null.
  Ptr<data::Skill> GetSetSkill(int32_t skillType);
  // The member works as a carpenter.
  bool IsCarpenter();
  // The position of the crew model the member was made from.
  int32_t GetModelID();
  // The member's record as the next game inherits it: the worn equipment stays behind.
  void SaveTake(Ptr<java::io::DataOutputStream> os);

  // The equipment worn, by equipment class: an index of the equipment table, -1 for none.
  Array<int32_t> equip_;

  // The jobs the member has mastered.
  Ref<java::util::Vector<int32_t>> masterJob_;
};

}  // namespace marrowtide::game
