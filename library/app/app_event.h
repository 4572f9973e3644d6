#pragma once

// What the application tells its screens: it was hidden, is going to sleep, opened a browser, is
// exiting or came back.

#include <cstdint>
#include <type_traits>

#include "library/core/core.h"

namespace selka::tessel::ui {

enum class AppEventType : int32_t { Hidden = 0, Sleep = 1, Browser = 2, Exit = 3, Resume = 4 };

class AppEvent : public Object {
 public:
  // `args` null gives an empty array.
  AppEvent(AppEventType type, Array<Ref<Object>> args)
      : Type(type), Args(args.IsNull() ? Array<Ref<Object>>(0) : std::move(args)) {}

  AppEventType Type;
  Array<Ref<Object>> Args;
};

// A library exception that the service client and the friend screens test for; the library does
// not raise it.
class UIException : public Exception {
 public:
  static constexpr int32_t UNDEFINED = 0;
  static constexpr int32_t ILLEGAL_STATE = 1;
  static constexpr int32_t NO_RESOURCES = 2;
  static constexpr int32_t BUSY_RESOURCE = 3;
  static constexpr int32_t UNSUPPORTED_FORMAT = 4;

  UIException() = default;
  const char* TypeName() const override { return "UIException"; }
  int32_t GetStatus() const { return -1; }
};

// The flag test of the boot flags.
struct BootFlagsExtension {
  // Every bit of `flag` is set in `source`. Flags of two different enumerations raise
  // IllegalArgumentException.
  template <typename E1, typename E2>
  static bool HasFlag(E1 source, E2 flag) {
    if constexpr (!std::is_same_v<E1, E2>) {
      throw IllegalArgumentException(u"flag は、現在のインスタンスとは異なる型です。");
    } else {
      using U = std::underlying_type_t<E1>;
      return (static_cast<U>(source) & static_cast<U>(flag)) == static_cast<U>(flag);
    }
  }
};

}  // namespace selka::tessel::ui
