#pragma once

#include <cstdint>

#include "library/core/string.h"

namespace selka::tessel::system::appli {

// One entry of the maker's application list, as the service client loads it; the client keeps
// the entries released on the build's platform. A date of −1 means not released there.
struct GameAppli {
  int32_t Pid = 0;
  String Language;
  String Name;
  String AndPkg;
  int32_t AndPrice = 0;
  int32_t AndDate = 0;
  String IOSPkg;
  String IOSId;
  int32_t IOSPrice = 0;
  int32_t IOSDate = 0;

  bool IsReleaseAndroid() const { return AndDate != -1; }
  bool IsReleaseIOS() const { return IOSDate != -1; }
};

}  // namespace selka::tessel::system::appli
