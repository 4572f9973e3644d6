#pragma once

#include <cstdint>

#include "library/core/array.h"
#include "library/core/object.h"

namespace marrowtide::system::billing::ui {
class BillingItem;
}

namespace marrowtide::system::coin::ui {

// The medal wallet: the player's medals as coin sets, free ones and purchased ones, with the log
// of every change.
class CoinManager : public Object {
 public:
  // The wallet, once the game's wallet has been made; none before.
  static Ptr<CoinManager> GetInstance();

  // Adds `num` medals, from the purchase of `item` when given, and logs the change under
  // `logType` with `logParams`.
  void AddCoin(int32_t num, Ptr<billing::ui::BillingItem> item, int32_t logType,
               const Array<int32_t>& logParams);
  // Spends `num` medals and logs the change.
  void UseCoin(int32_t num, int32_t logType, const Array<int32_t>& logParams);
  // The balance of the coin sets that have not expired.
  int32_t GetCoin();
};

}  // namespace marrowtide::system::coin::ui
