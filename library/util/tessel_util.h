#pragma once

// Questions about the engine.

#include "library/core/core.h"

namespace selka::tessel::util {

class TesselUtil {
 public:
  // The engine is at least that version ("2021.3.11").
  static bool CheckTesselVersion(const String& version);
};

}  // namespace selka::tessel::util
