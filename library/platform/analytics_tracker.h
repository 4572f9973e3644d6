#pragma once

// Page views recorded with the web-analytics service. Each page view becomes one complete hit
// address; the hits wait in a queue that is kept in the preferences after every change, and a
// worker sends them one by one, removing each one sent. A hit that cannot be sent stays for the
// next dispatch, also after a restart. The first start of an installation records one install
// page view with the install referrer.
//
// The collection host and the tracking ids are settings. Without a collection host nothing is
// queued, kept or sent.

#include <cstdint>
#include <mutex>
#include <string_view>
#include <vector>

#include "library/core/core.h"

namespace java::lang {
class JThread;
}

namespace selka::tessel::analytics {

class AnalyticsTracker {
 public:
  AnalyticsTracker() = delete;

  enum class HitType : int32_t {
    PageView = 0,
    ScreenView = 1,
    Event = 2,
    Transaction = 3,
    Item = 4,
    Social = 5,
    Exception = 6,
    Timing = 7
  };
  static constexpr const char16_t* HIT_TYPES[] = {u"pageview",    u"screenview", u"event",
                                                  u"transaction", u"item",       u"social",
                                                  u"exception",   u"timing"};
  // The preference of the queue.
  static constexpr char16_t ANALYTICS_KEY[] = u"_AnalyticsTracker";
  // The settings: the collection host, and the library's own tracking id (the install view).
  static constexpr std::string_view KEY_ANALYTICS_HOST = "analytics_host";
  static constexpr std::string_view KEY_LIBRARY_TRACKING_ID = "analytics_library_id";

  // One queued hit.
  struct AnalyticsData {
    String Url;
    // Failed attempts to send it.
    int32_t Retry = 0;
    // When it was queued (ms).
    int64_t Date = 0;
  };

  // Once a process: loads the queue, or records the install page view, then dispatches.
  static void Setup();
  // Queues one page view of the parts of `p` joined by "/", after "/" + the package name when
  // `packageName`.
  static void TrackPageView(bool packageName, const String& id, const Array<String>& p);
  // Starts the worker when there is something to send and none runs.
  static void DispatchPageView();
  // Keeps the queue in the preferences (on the UI thread).
  static void Save();
  // The worker: sends the hits oldest first, stopping at the first failure.
  static void Run();
  static String MakeClientId();
  // Percent-encodes all but A-Z, a-z, 0-9 and "-_.~".
  static String Encode(const String& url);
  // The package name after its last ".".
  static String GetApplicationName();

  static inline std::vector<AnalyticsData> analyticsBuffer_;
  static inline std::recursive_mutex lock_;
  static inline Ref<java::lang::JThread> thread_;
  static inline bool isSetup_ = false;
};

}  // namespace selka::tessel::analytics
