#pragma once

#include <cstdint>

namespace marrowtide::game {

// The player's net and local battles against the uploaded crews of other players.
class NetBattleManager {
 public:
  // The player's total wins and losses of net and local battles.
  static int32_t GetTotalWin();
  static int32_t GetTotalLose();
};

}  // namespace marrowtide::game
