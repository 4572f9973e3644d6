#pragma once

// The single game object outlives the test that made or booted it, and a boot also leaves its
// language choice behind. A test that holds a FreshGame starts as a new process of the game
// would and leaves nothing of either to the tests after it in the same program.

#include <cstdint>

#include "game/state/app_data.h"
#include "library/core/core.h"
#include "library/lang/language.h"
#include "library/util/config.h"

namespace test_support {

class FreshGame {
 public:
  FreshGame() : language_(selka::common::cfg::Config::LANGUAGE) {
    marrowtide::main::AppData::ResetInstance();
  }
  ~FreshGame() {
    marrowtide::main::AppData::ResetInstance();
    selka::common::cfg::Config::LANGUAGE = language_;
    selka::tessel::util::Language::InitStaticFields();
    selka::tessel::util::Language::ClearCache();
    Collect();
  }
  FreshGame(const FreshGame&) = delete;
  FreshGame& operator=(const FreshGame&) = delete;

 private:
  int32_t language_;
};

}  // namespace test_support
