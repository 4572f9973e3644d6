/*
 * Fills the shared display figures in one pass. Off the phone it sets fixed densities and the
 * host's screen size. On the phone it reads Android's metrics, scales the pixel sizes to the
 * rendering resolution, then replaces them with the real display size in full screen or raises the
 * longer side to the engine's screen.
 */
#include "library/platform/display_metrics.h"

#include "host/app/app.h"
#include "host/phone/phone.h"
#include "library/app/i_application.h"
#include "library/platform/java_handle.h"
#include "library/platform/platform_call.h"
#include "library/platform/selka_plugin.h"

namespace selka::tessel::util {

using native::FromJava;
using native::JavaClass;
using native::JavaObject;
using native::ObjectFromJava;
using native::SelkaPlugin;

namespace {

// Android 4.4 and later can tell the real size of a full-screen display.
constexpr int32_t REAL_SIZE_RELEASE = 440;
constexpr float DESKTOP_DENSITY = 1.6f;
constexpr int32_t DESKTOP_DPI = 240;

int32_t Scaled(int32_t native) {
  Ptr<ui::IApplication> app = ui::IApplication::GetCurrentApp();
  const float ratio = app ? app->GetResolutionScaleRatio() : 100.0f;
  // The ratio is a percentage: 1080 at 75 gives 810. The added 0.01 keeps a whole result from
  // being cut to one less by float error.
  return static_cast<int32_t>(ratio * static_cast<float>(native) / 100.0f + 0.01f);
}

// The release as a number: "4.4.2" is 442; missing parts count 0.
int32_t ReleaseValue() {
  const String release = SelkaPlugin::GetReleaseNumber();
  constexpr int32_t WEIGHTS[] = {100, 10, 1};
  int32_t value = 0;
  int32_t part = 0;
  int32_t number = 0;
  bool any = false;
  // Runs one step past the end so that the last part is closed as if a dot followed it.
  for (int32_t i = 0; i <= release.Length() && part < 3; ++i) {
    if (i == release.Length() || release[i] == u'.') {
      if (any) value += number * WEIGHTS[part];
      ++part;
      number = 0;
      any = false;
    } else {
      // Expects only digits between the dots. A part may have several: "10" gives 10 * 100 = 1000,
      // which is above the 440 limit.
      number = number * 10 + (release[i] - u'0');
      any = true;
    }
  }
  return value;
}

// The canvas's full-screen mode is the facade's.
bool IsCanvasFullscreen() { return SelkaPlugin::IsFullscreen(); }

}  // namespace

// The engine runs on Android exactly where the phone's classes are bound.
void DisplayMetrics::Update() {
  if (!native::IsPhonePlatform()) {
    Density = DESKTOP_DENSITY;
    DensityDPI = DESKTOP_DPI;
    // The host's sizes are taken as they are, without Scaled.
    HeightPixels = host::ScreenHeight();
    WidthPixels = host::ScreenWidth();
    ScaledDensity = XDPI = YDPI = DESKTOP_DENSITY;
    return;
  }
  Ref<JavaObject> metrics = JavaClass::Bind("android.util.DisplayMetrics")->Construct();
  Ref<JavaClass> player = JavaClass::Bind(host::phone::ENGINE_PLAYER_CLASS);
  Ref<JavaObject> activity = ObjectFromJava(player->Get("currentActivity"));
  Ref<JavaObject> windowManager = ObjectFromJava(activity->Call("getWindowManager"));
  Ref<JavaObject> display = ObjectFromJava(windowManager->Call("getDefaultDisplay"));
  // Releases the Java handles on every way out, including the early return below and an exception
  // from a later call.
  struct Releaser {
    std::vector<Ref<JavaObject>> taken;
    ~Releaser() {
      for (const Ref<JavaObject>& object : taken) {
        if (object) object->Release();
      }
    }
  } releaser{{metrics, activity, windowManager, display}};
  // Android fills the object passed in, so this has to come before the fields are read.
  display->Call("getMetrics", {native::ToJava(Ptr<JavaObject>(metrics))});
  // Densities are stored as read; only the pixel sizes go through Scaled.
  Density = FromJava<float>(metrics->Get("density"));
  DensityDPI = FromJava<int32_t>(metrics->Get("densityDpi"));
  HeightPixels = Scaled(FromJava<int32_t>(metrics->Get("heightPixels")));
  WidthPixels = Scaled(FromJava<int32_t>(metrics->Get("widthPixels")));
  ScaledDensity = FromJava<float>(metrics->Get("scaledDensity"));
  XDPI = FromJava<float>(metrics->Get("xdpi"));
  YDPI = FromJava<float>(metrics->Get("ydpi"));
  if (ReleaseValue() >= REAL_SIZE_RELEASE && IsCanvasFullscreen()) {
    Ref<JavaObject> point = JavaClass::Bind("android.graphics.Point")->Construct();
    // Handed to the releaser at once, because this branch returns early.
    releaser.taken.push_back(point);
    // The real size includes the areas of the system bars, which the metrics above may leave out.
    display->Call("getRealSize", {native::ToJava(Ptr<JavaObject>(point))});
    WidthPixels = Scaled(FromJava<int32_t>(point->Get("x")));
    HeightPixels = Scaled(FromJava<int32_t>(point->Get("y")));
    return;
  }
  // The engine's screen is never larger than the display it lies on.
  if (HeightPixels < WidthPixels && WidthPixels < host::ScreenWidth()) {
    // Only the longer side is raised: a width of 1800 beside an engine screen of 1920 becomes
    // 1920, and the height stays. Equal sides match neither case.
    WidthPixels = host::ScreenWidth();
  } else if (WidthPixels < HeightPixels && HeightPixels < host::ScreenHeight()) {
    HeightPixels = host::ScreenHeight();
  }
}

}  // namespace selka::tessel::util
