#pragma once

// Speech balloons.

namespace selka::tessel::media {

class Balloon {
 public:
  static bool HasTemplate();
  // Makes the template that balloons are drawn from.
  static void MakeTemplate();
};

}  // namespace selka::tessel::media
