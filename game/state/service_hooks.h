#pragma once

// What the game object asks of the medal wallet and of the maker's service: the balance and its
// changes, the wallet's part in starting, loading and carrying over a game, and the service's
// block of the slot save. Both live in the service-facing code above the game object, so the game
// hands them over once at start-up (`main::RegisterServiceHooks`). A hook that has not been
// handed over raises MissingHookException when it is called; tests hand over their own.

#include <cstdint>
#include <functional>
#include <optional>
#include <utility>

#include "library/core/array.h"
#include "library/core/exception.h"
#include "library/core/object.h"

namespace marrowtide::system::billing::ui {
class BillingItem;
}

namespace marrowtide::main {

struct ServiceHooks {
  // ---- the medal wallet ----

  // The medals held in the lots that have not expired.
  std::function<int64_t()> medals;
  // Adds `add` medals, from the purchase of `item` when given, logged under the wallet's kind
  // `logType` with `logParams`.
  std::function<void(int32_t add, Ptr<system::billing::ui::BillingItem> item, int32_t logType,
                     const Array<int32_t>& logParams)>
      addMedals;
  // Spends up to `sub` medals, logged under the wallet's kind `logType` with `logParams`.
  std::function<void(int32_t sub, int32_t logType, const Array<int32_t>& logParams)> spendMedals;
  // Counts down the days left of the bought lots and expires those whose time is up.
  std::function<void()> updateExpiration;
  // Logs at once the medals that expired before expiries were logged one by one.
  std::function<void()> logPastExpiration;
  // Whether the wallet read from the save holds no lot at all, and so cannot be used.
  std::function<bool()> walletBroken;
  // Starts the wallet anew; `take` 1 when the game carries over from a finished one.
  std::function<void(int32_t take)> newWallet;
  // Reads the wallet from its block of a save.
  std::function<void(const Array<int8_t>& block)> loadWallet;
  // The free medals, those of the first lot; none while the wallet has no lot.
  std::function<std::optional<int32_t>()> freeMedals;
  // Sets the free medals; nothing while the wallet has no lot.
  std::function<void(int32_t num)> setFreeMedals;

  // ---- the maker's service ----

  // The service's block of the slot save, and its reading.
  std::function<Array<int8_t>()> writeServiceGame;
  std::function<void(const Array<int8_t>& block)> loadServiceGame;

  static ServiceHooks& Get();

  // Calls `fn`, named `name` in the error when it has not been handed over.
  template <typename R, typename... P, typename... A>
  static R Call(const std::function<R(P...)>& fn, const char* name, A&&... args) {
    if (!fn) MissingHook(name);
    return fn(std::forward<A>(args)...);
  }
};

}  // namespace marrowtide::main
