#pragma once

#include "library/platform/lineup_manager.h"

namespace marrowtide::system::lineup {

// The game's lineup of recommended applications: it shows one entry at a time.
class MyLineup : public selka::tessel::lineup::LineupManager {
 public:
  const char* TypeName() const override { return "MyLineup"; }
  // Makes the lineup on first use.
  static Ptr<MyLineup> GetInstance();
  // Picks the one entry that the recommendation screen shows.
  void Start() { LineupManager::Start(1); }

  // Use GetInstance(): the lineup is one per process.
  MyLineup() = default;
};

}  // namespace marrowtide::system::lineup
