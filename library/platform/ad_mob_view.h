#pragma once

// The advertising banner at the edge of the screen, through the platform plug-in.

#include <atomic>
#include <cstdint>

#include "library/core/object.h"
#include "library/core/shared.h"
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

  // Banners. The plug-in keeps one banner at a time: making one records the screen height it
  // was made for, so that a change of height can make it again. Off the phone there is no
  // banner: none is made, and one is neither started nor loaded.
  static Ref<native::JavaObject> CreateAdMobView(int32_t adSize, const String& adUnitId,
                                                 int32_t location);
  static void RemoveAdMobView(Ptr<native::JavaObject> obj);
  static void Start(Ptr<native::JavaObject> obj);
  static bool IsStart(Ptr<native::JavaObject> obj);
  static bool IsLoad(Ptr<native::JavaObject> obj);
};

// The banner that the canvas owns, and the height that the screen layout keeps free for it.
class AdMobView : public Object {
 public:
  // The plug-in's adaptive size, whose height only the banner itself knows.
  static constexpr int32_t AD_SIZE_ADAPTIVE = 4;
  // The height of the fixed sizes in density-independent units.
  static constexpr int32_t FIXED_HEIGHT_DP = 50;

  explicit AdMobView(Ref<native::JavaObject> admob);
  const char* TypeName() const override { return "AdMobView"; }

  void Start();
  bool IsStart();
  bool IsLoad();
  void Dispose();

  // The banner height in canvas units at the application's resolution scale.
  static int32_t GetAdHeight();
  // Keeps the banner position for the plug-in and has the canvas make the banner again there.
  static void SetAdmobPosition(int32_t pos);

 private:
  // The plug-in's one banner, shared by every view.
  static inline Shared<Ref<native::JavaObject>> admob_;
  // Density-independent units; -1 until measured.
  static inline std::atomic<int32_t> adHeight_{-1};
};

}  // namespace selka::tessel::platform
