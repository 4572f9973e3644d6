#pragma once

// The game's own calls into its platform plug-in: start and finish, the purchase log and the mail
// composer. Every call runs on the UI thread; the last three carry themselves there and wait, so
// that workers may make them.

#include <cstdint>

#include "library/core/object.h"

namespace selka::tessel::native {
class JavaClass;
}

namespace marrowtide::native {

class AppPlugin {
 public:
  AppPlugin() = delete;

  // The plug-in's classes, bound at first use.
  static Ptr<selka::tessel::native::JavaClass> Config();
  static Ptr<selka::tessel::native::JavaClass> Utility();

  // On the UI thread, at the application's creation.
  static void Init(int32_t language, bool log);
  static void Finish();
  // The plug-in's answer to the purchase-log view.
  static int32_t ShowPurchaseLog(const String& title, int32_t num, const String& text, bool log);
  static void LaunchMailer(const String& subject, const String& text);
};

}  // namespace marrowtide::native
