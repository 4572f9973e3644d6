#pragma once

// The benchmarks that make the game object without the game's start-up (AppData::CreateForTools)
// first hand it the makers of its lists, surfaces and screens, as the start-up does; otherwise the
// object's first list raises MissingHookException when a benchmark runs alone. Handed over once,
// when the first such benchmark runs rather than while the program's statics are made, since the
// makers are statics of other files themselves.

#include "game/main/entry.h"

namespace bench_game {

inline void StartUp() {
  [[maybe_unused]] static const bool started = [] {
    marrowtide::main::RegisterGameObjectScreens();
    return true;
  }();
}

}  // namespace bench_game
