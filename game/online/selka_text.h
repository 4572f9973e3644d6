#pragma once

#include <cstdint>

#include "library/core/string.h"

namespace marrowtide::system {

// The translation of the service screens' texts, with a few built-in English texts for when no
// language pack has them.
class SelkaText {
 public:
  static String LT(const String& text);
};

}  // namespace marrowtide::system
