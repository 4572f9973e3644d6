#pragma once

#include <cstdint>

#include "library/core/array.h"
#include "library/core/object.h"
#include "library/core/string.h"

namespace marrowtide::game {

// The record of a net-battle opponent as the server hands it out: who uploaded it, under which
// record number, at which rank, and the packed team.
class NetBattleData : public Object {
 public:
  int32_t rank_ = 0;

  // The record as the slot save keeps it; UnPackData reads it back.
  Array<int8_t> PackData();
  void UnPackData(const Array<int8_t>& dat);
  // The uploader's display name.
  String GetName();

 protected:
  int32_t friendId_ = 0;
  int32_t recordNumber_ = 0;
};

}  // namespace marrowtide::game
