#pragma once

#include "game/ids/coin_log_types.h"
#include "game/online/coin/coin_manager.h"
#include "library/core/string.h"

namespace marrowtide::system::coin {

// The game's medal wallet, with its limits and its log kinds. Purchased medals last 180 days
// on the Android build in Japanese; the choice is made once, when the wallet is made.
class MyCoin : public ui::CoinManager, public main::CoinLogTypes {
 public:
  static constexpr int32_t LOCAL_EXPIRE_DAYS = 180;

  // The label of each log type in the medal history.
  static const Array<String>& MEDAL_ADD_LIST();

  const char* TypeName() const override { return "MyCoin"; }

  // Makes the wallet on first use.
  static Ptr<MyCoin> GetInstance();
  // True when the wallet holds no coin set at all.
  bool IsErr() const { return conList_.empty(); }
  void LoadGame(const Array<int8_t>& data) override { CoinManager::LoadGame(data); }

  // Use GetInstance(): the wallet is one per process.
  MyCoin();
};

}  // namespace marrowtide::system::coin
