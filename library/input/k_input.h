#pragma once

// The engine's keys, polled once a frame.

namespace selka::tessel::input {

class KInput {
 public:
  static void Update();
};

}  // namespace selka::tessel::input
