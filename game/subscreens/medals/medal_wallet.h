#pragma once

// What the medal screens read of the medal wallet, the shop's catalogue and the purchase log.
// Those belong to the service-facing code above the screens, so the entry hands them over once
// at start-up (`main::RegisterMedalWallet`) as copies of what the screens show. A reading that
// has not been handed over raises MissingHookException; tests hand over their own.

#include <cstdint>
#include <functional>
#include <utility>
#include <vector>

#include "library/core/exception.h"
#include "library/core/object.h"
#include "library/core/string.h"

namespace java::util {
template <typename T>
class Vector;
}  // namespace java::util

namespace marrowtide::form {

// One lot of medals of the wallet, with what its catalogue item says of it.
struct MedalLot {
  // The catalogue item it was bought as; FREE_LOT for the free medals.
  static constexpr int32_t FREE_LOT = -1;
  int32_t itemId = FREE_LOT;
  int32_t num = 0;
  int32_t bonus = 0;
  int64_t purchaseTime = 0;
  int64_t remainDays = 0;
  bool expired = false;
  // Whether the catalogue holds the item; a lot of an item that left the catalogue has no name
  // and provides nothing.
  bool listed = false;
  String name;
  int32_t provision = 0;
};

// One change of the balance in the wallet's log.
struct MedalLogEntry {
  int32_t type = 0;
  int32_t before = 0;
  int32_t after = 0;
  int64_t time = 0;
};

struct MedalWallet {
  // The wallet's lots, in its order.
  std::function<std::vector<MedalLot>()> lots;
  // The wallet's log, oldest first.
  std::function<std::vector<MedalLogEntry>()> log;
  // The medals held that were bought, and those that were given.
  std::function<int32_t()> payCoin;
  std::function<int32_t()> freeCoin;
  // The label of log kind `type`; empty outside the kinds.
  std::function<String(int32_t type)> logLabel;
  // The purchase engine's log of purchases, oldest first.
  std::function<Ref<java::util::Vector<Object>>()> purchaseLog;

  static MedalWallet& Get();

  // Reads `fn`, named `name` in the error when it has not been handed over.
  template <typename R, typename... P, typename... A>
  static R Call(const std::function<R(P...)>& fn, const char* name, A&&... args) {
    if (!fn) MissingHook(name);
    return fn(std::forward<A>(args)...);
  }
};

}  // namespace marrowtide::form
