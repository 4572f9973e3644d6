#pragma once

#include <cstdint>

#include "library/core/object.h"

namespace marrowtide::game {

// The walk of an exploring party along a quest course. The course's events queue their commands
// on it: each appends one, or inserts it at the walk's insertion point when one is set.
class SearchCourse : public Object {
 public:
  void AddCommandBattle();
  void AddCommandCasket();
  void AddCommandOpenCasket(int32_t itemElement);
  // Starts that fixed event when reached.
  void AddCommandEvent(int32_t index);
  // A battle against that enemy group.
  void AddCommandSpecifyBattle(int32_t index);
  void AddCommandResidentTalk(int32_t index);
  void AddCommandEgg();
  void AddCommandHeal(bool full);
};

}  // namespace marrowtide::game
