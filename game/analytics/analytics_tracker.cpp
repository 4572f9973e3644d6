/*
 * Joins the parts of a page path with slashes and passes the result to the library's tracker as a
 * single string, under a property id read from the global settings.
 */
#include "game/analytics/analytics_tracker.h"

#include <string>

#include "library/core/settings.h"
#include "library/platform/analytics_tracker.h"
#include "library/platform/selka_plugin.h"

namespace marrowtide::analytics {

String AnalyticsTracker::PROPERTY_ID() {
  return Settings::Global().GetString(KEY_PROPERTY_ID, u"");
}

void AnalyticsTracker::TrackPageViewId(int32_t packageName, const String& id,
                                       const Array<String>& p) {
  std::u16string path;
  for (int32_t i = 0; i < p.Length(); ++i) {
    if (i > 0) path += u'/';
    // A null part still keeps its slash: "a", null, "b" becomes "a//b".
    if (!p[i].IsNull()) path += p[i].View();
  }
  selka::tessel::analytics::AnalyticsTracker::TrackPageView(
      packageName != 0, id, Array<String>::Of({String::FromUtf16(path)}));
}

}  // namespace marrowtide::analytics
