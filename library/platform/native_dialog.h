#pragma once

// The desktop dialog program of the engine's editor, through which the development environment
// would show message dialogs, text input, the text-entry panel, the language panel and web
// pages. This desktop build offers no development environment and ships no such program: a
// program found by name could be anyone's, and its answers would be taken as the player's. So
// every request answers none and nothing is started; the callers then take the answer that
// closing the dialog would give. Elsewhere (on the phone) it shows nothing either.

#include <functional>
#include <vector>

#include "library/core/core.h"

namespace selka::tessel::native::util {

class Dialog {
 public:
  Dialog() = delete;

  // One argument of a request: a text or a number (none arguments are left out).
  struct Argument {
    Argument(const String& value) : text(value) {}                       // NOLINT: a list of texts
    Argument(const char16_t* value) : text(String::FromUtf16(value)) {}  // NOLINT
    Argument(int32_t value) : text(String::FromInt(value)) {}            // NOLINT
    String text;
  };
  using OnClosed = std::function<void(const Array<String>& result)>;

  // The answer fields, or none when no dialog could be shown.
  static Array<String> ShowTesselDialog(const std::vector<Argument>& args);
  static Array<String> ShowTesselDialog(const OnClosed& onClosed,
                                        const std::vector<Argument>& args);

  // The dialog program started last: never one here.
  static Ptr<Object> LastProcess() { return nullptr; }
};

}  // namespace selka::tessel::native::util
