#pragma once

#include "game/system/coin/coin_manager.h"

namespace marrowtide::system::coin {

// The game's medal wallet, with its limits and its log kinds.
class MyCoin : public ui::CoinManager {
 public:
  // Makes the wallet on first use.
  static Ptr<MyCoin> GetInstance();
};

}  // namespace marrowtide::system::coin
