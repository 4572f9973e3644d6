#pragma once

// What a record makes of the game above it: the screens a treasure opens when a level of it is
// obtained, and the egg a net-battle bonus brings. Those live above the master data, so the game
// hands the makers over once at start-up (`main::RegisterRecordHooks`). A maker that has not been
// handed over raises MissingHookException when it is called; tests hand over their own.

#include <cstdint>
#include <functional>
#include <utility>

#include "library/core/array.h"
#include "library/core/exception.h"
#include "library/core/object.h"

namespace selka::tessel::form {
class FormBase;
}  // namespace selka::tessel::form
namespace marrowtide::game {
class Egg;
}  // namespace marrowtide::game

namespace marrowtide::data {

class Treasure;

struct RecordHooks {
  // The talk window of message `msgID`, spoken by `talkChar` of speaker kind `charType`.
  std::function<Ref<selka::tessel::form::FormBase>(int32_t msgID, int32_t charType,
                                                   int32_t talkChar)>
      talk;
  // The reward notice of a treasure level: what `getInfo` gives.
  std::function<Ref<selka::tessel::form::FormBase>(Ptr<Treasure> treasure,
                                                   const Array<int32_t>& getInfo)>
      treasurePrize;
  // A new monster egg of rank `rank`.
  std::function<Ref<game::Egg>(int32_t rank)> makeEgg;

  static RecordHooks& Get();

  // Calls maker `fn`, named `name` in the error when it has not been handed over.
  template <typename R, typename... P, typename... A>
  static R Call(const std::function<R(P...)>& fn, const char* name, A&&... args) {
    if (!fn) MissingHook(name);
    return fn(std::forward<A>(args)...);
  }
};

}  // namespace marrowtide::data
