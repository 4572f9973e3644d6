#pragma once

// The advertising banner at the edge of the screen, through the platform plug-in.

#include <cstdint>

#include "library/core/object.h"
#include "library/core/string.h"

namespace selka::tessel::native {
class JavaObject;
}

namespace selka::tessel::platform {

class AdMobPlugin {
 public:
  // Interstitials: the plug-in's object for the unit (none when it cannot make one), its state
  // (-1 without an object or off the phone), and showing it.
  static Ref<native::JavaObject> LoadInterstitialAd(const String& adUnitId);
  static int32_t GetInterstitialAdState(Ptr<native::JavaObject> obj);
  static void ShowInterstitialAd(Ptr<native::JavaObject> obj);
  // The platform's banner view, or null when none could be made.
  static void* CreateAdMobView(int32_t size, const String& unitId, int32_t location);
};

class AdMobView : public Object {
 public:
  explicit AdMobView(void* view) : view_(view) {}
  void Dispose();

 private:
  void* view_;
};

}  // namespace selka::tessel::platform
