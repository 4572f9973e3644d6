#pragma once

// The HTTP client of the calling thread's connection.

#include "library/core/core.h"

namespace selka::tessel::system {

class Http {
 public:
  Http() = delete;
  // One exchange (POST with a body, GET without); the first reply block. Errors are raised.
  static Array<int8_t> Connect(const String& url, const Array<int8_t>& send, bool check);
  // Whether posted bodies get the post mark appended; on for every request but a few.
  static void SetPostMark(bool on);
  static bool GetPostMark();
};

}  // namespace selka::tessel::system
