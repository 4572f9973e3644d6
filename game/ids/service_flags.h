#pragma once

#include <cstdint>

namespace marrowtide::main {

// The bits of the service client's flag word: its low half travels in the service's state
// record, its high half in the game save. They are the game's service session's (SelkaService
// derives from this), and live here so that the shop screens and the install bonus, which rank
// below the session, set and test the same bits.
struct ServiceFlags {
  static constexpr int32_t FLAG_INSTALL_BONUS_SYSTEM_SAVE_DATA = 0x1;
  static constexpr int32_t FLAG_MIGRATION_SYSTEM_SAVE_DATA = 0x2;
  static constexpr int32_t FLAG_BILLING_LIST_ERR = 0x10000;
  static constexpr int32_t FLAG_BILLING_IN = 0x20000;
  static constexpr int32_t FLAG_BILLING_OUT = 0x40000;
  static constexpr int32_t FLAG_BILLING_NOTES = 0x80000;
  static constexpr int32_t FLAG_BILLING_CONFIRM = 0x100000;
  static constexpr int32_t FLAG_INSTALL_BONUS_GAME_SAVE_DATA = 0x200000;
};

}  // namespace marrowtide::main
