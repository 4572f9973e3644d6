#pragma once

#include <cstdint>

namespace marrowtide::main {

// The kinds of entry in the medal wallet's log. They are the wallet's (MyCoin derives from this),
// and live here so that the game object, which books its medals by kind, and the medal history
// read the same numbers without reaching up to the wallet.
struct CoinLogTypes {
  static constexpr int32_t LOGTYPE_ETC = 0;
  static constexpr int32_t LOGTYPE_GAME = 1;
  static constexpr int32_t LOGTYPE_BOOT = 2;
  static constexpr int32_t LOGTYPE_SHOP = 3;
  static constexpr int32_t LOGTYPE_NET = 4;
  static constexpr int32_t LOGTYPE_DEBUG = 5;
  static constexpr int32_t LOGTYPE_TAKE = 6;
  static constexpr int32_t LOGTYPE_INSTALL = 7;
  static constexpr int32_t LOGTYPE_TAPJOY = 8;
  static constexpr int32_t LOGTYPE_EXPIRED = 9;
  // Medals lost when a lot expired long ago: the history lists these apart.
  static constexpr int32_t LOGTYPE_PAST_EXPIRATION = 10;
};

}  // namespace marrowtide::main
