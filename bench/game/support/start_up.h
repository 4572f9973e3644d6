#pragma once

// The benchmarks that make the game object without the game's start-up (AppData::CreateForTools)
// first hand it the makers of its lists, surfaces and screens, as the start-up does; otherwise the
// object's first list raises MissingHookException when a benchmark runs alone. Handed over once,
// when the first such benchmark runs rather than while the program's statics are made, since the
// makers are statics of other files themselves. Such a benchmark holds a ToolsGameObject while it
// runs, so that the game object it made is gone before a later benchmark boots the whole game:
// a boot that finds the tables-only object reads its empty lists.

#include "game/main/entry.h"
#include "game/state/app_data.h"
#include "library/core/core.h"

namespace bench_game {

inline void StartUp() {
  [[maybe_unused]] static const bool started = [] {
    marrowtide::main::RegisterGameObjectScreens();
    return true;
  }();
}

// The game object made by AppData::CreateForTools, forgotten and freed when the holder goes.
class ToolsGameObject {
 public:
  ToolsGameObject() = default;
  ~ToolsGameObject() {
    marrowtide::main::AppData::ResetInstance();
    Collect();
  }
  ToolsGameObject(const ToolsGameObject&) = delete;
  ToolsGameObject& operator=(const ToolsGameObject&) = delete;
};

}  // namespace bench_game
