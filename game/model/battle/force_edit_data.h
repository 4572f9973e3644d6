#pragma once

#include <cstdint>

#include "library/core/array.h"
#include "library/core/object.h"

namespace marrowtide::game {

// The line-up the player fixed for the expedition team: the marching order of surveys and
// quests and the two lines of a pirate or net battle, kept as the fighters' sort ids. One record
// a run; the slot save keeps its packed form.
class ForceEditData : public Object {
 public:
  // The record; made and fitted to the current team on first use.
  static Ptr<ForceEditData> GetInstance();
  // The record's save form; UnPack passes over null or empty data.
  Array<int8_t> Pack();
  void UnPack(const Array<int8_t>& dat);
};

}  // namespace marrowtide::game
