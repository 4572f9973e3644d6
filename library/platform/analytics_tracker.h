#pragma once

// Page views sent to the analytics service.

namespace selka::tessel::native {

class AnalyticsTracker {
 public:
  // Sets analytics up once, reloading the queued hits.
  static void Setup();
  // Starts sending the queued hits.
  static void DispatchPageView();
};

}  // namespace selka::tessel::native
