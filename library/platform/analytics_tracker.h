#pragma once

// Page views sent to the analytics service.

#include "library/core/array.h"
#include "library/core/string.h"

namespace selka::tessel::native {

class AnalyticsTracker {
 public:
  // Sets analytics up once, reloading the queued hits.
  static void Setup();
  // Starts sending the queued hits.
  static void DispatchPageView();
  // Queues a page view of `path` under the package name and tracking id.
  static void TrackPageView(const String& packageName, const String& trackingId,
                            const Array<String>& path);
};

}  // namespace selka::tessel::native
