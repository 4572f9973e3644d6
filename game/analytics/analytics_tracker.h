#pragma once

#include <cstdint>
#include <string_view>

#include "library/core/array.h"
#include "library/core/string.h"

namespace marrowtide::analytics {

// The game's page views, queued with the library's analytics tracker under the game's own
// property id.
class AnalyticsTracker {
 public:
  // The setting that holds the game's analytics property id; empty by default.
  static constexpr std::string_view KEY_PROPERTY_ID = "analytics_property_id";

  static String PROPERTY_ID();

  // Counts the page whose path parts are `p`; packageName 1 puts it under the application's
  // package name.
  static void TrackPageView(int32_t packageName, const Array<String>& p) {
    TrackPageViewId(packageName, PROPERTY_ID(), p);
  }
  static void TrackPageViewId(int32_t packageName, const String& id, const Array<String>& p);
};

}  // namespace marrowtide::analytics
