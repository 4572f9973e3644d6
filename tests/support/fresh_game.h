#pragma once

// The single game object outlives the test that made or booted it, and a boot also leaves its
// language choice, the makers of the screens it opens, the line-up record of its play-through
// and, once its title has finished, the pad's version line hidden behind. A test that holds a
// FreshGame starts as a new process of the game would and leaves nothing of these to the tests
// after it in the same program.

#include <cstdint>

#include "game/model/battle/force_edit_data.h"
#include "game/state/app_data.h"
#include "game/surface/game_pad.h"
#include "library/core/core.h"
#include "library/lang/language.h"
#include "library/util/config.h"

namespace test_support {

class FreshGame {
 public:
  FreshGame()
      : language_(selka::common::cfg::Config::LANGUAGE),
        screens_(marrowtide::main::AppData::Screens()) {
    AsInANewProcess();
  }
  ~FreshGame() {
    AsInANewProcess();
    marrowtide::main::AppData::Screens() = screens_;
    selka::common::cfg::Config::LANGUAGE = language_;
    selka::tessel::util::Language::InitStaticFields();
    selka::tessel::util::Language::ClearCache();
    Collect();
  }
  FreshGame(const FreshGame&) = delete;
  FreshGame& operator=(const FreshGame&) = delete;

 private:
  // No game object and no line-up record yet, and the pad's version line shown.
  static void AsInANewProcess() {
    marrowtide::main::AppData::ResetInstance();
    marrowtide::game::ForceEditData::instance_ = nullptr;
    marrowtide::surface::GamePad::versionVisible_ = true;
  }

  int32_t language_;
  marrowtide::main::AppData::GameScreens screens_;
};

}  // namespace test_support
