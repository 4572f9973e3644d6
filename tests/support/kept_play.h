#pragma once

// The game's play-through and walkers as they were at the holder's making, put back when it
// ends: around a check that makes a play-through of its own on the booted game, so that the
// screens and checks after it find the game as they left it.

#include "game/model/player/player.h"
#include "game/state/app_data.h"
#include "library/core/object.h"

namespace test_support {

class KeptPlay {
 public:
  KeptPlay()
      : app_(marrowtide::main::AppData::GetInstance()),
        player_(app_->player_),
        walkers_(app_->humans_) {}
  KeptPlay(const KeptPlay&) = delete;
  KeptPlay& operator=(const KeptPlay&) = delete;
  ~KeptPlay() {
    app_->player_ = player_;
    app_->humans_ = walkers_;
  }

 private:
  Ref<marrowtide::main::AppData> app_;
  Ref<marrowtide::game::Player> player_;
  decltype(marrowtide::main::AppData::humans_) walkers_;
};

}  // namespace test_support
