/*
 * Connects the banner's view object to the Java plug-in. AdMobView keeps one shared handle and
 * passes it to the static AdMobPlugin methods, which do their Java calls inside OnUiThread and
 * skip them off the phone. GetAdHeight turns the banner's native height into canvas units for the
 * layout.
 */
#include "library/platform/ad_mob_view.h"

#include <string>

#include "host/app/app.h"
#include "library/app/i_application.h"
#include "library/input/canvas.h"
#include "library/platform/display_metrics.h"
#include "library/platform/java_handle.h"
#include "library/platform/platform_call.h"
#include "library/platform/selka_plugin.h"
#include "library/util/log.h"

namespace selka::tessel::platform {

using common::cfg::Config;
using native::SelkaPlugin;

namespace {

constexpr char BANNER_CLASS[] = "selka.android.plugin.ad.AdMobView";
constexpr char16_t SCREEN_HEIGHT_PARAM[] = u"ADMOB_SCREEN_HEIGHT";
constexpr char16_t POSITION_PREFERENCE[] = u"ADMOB_POSITION";
constexpr float PERCENT = 100.0f;
// Keeps a height that is a whole number in exact arithmetic from truncating one short.
constexpr float ROUNDING_GUARD = 0.01f;

bool AskBanner(Ptr<native::JavaObject> obj, const char* method) {
  if (!obj || !native::IsPhonePlatform()) return false;
  // The owning reference keeps the object alive until the UI thread has run the call.
  Ref<native::JavaObject> held = obj;
  return native::OnUiThread([&] { return native::FromJava<bool>(held->Call(method)); });
}

}  // namespace

Ref<native::JavaObject> AdMobPlugin::CreateAdMobView(int32_t adSize, const String& adUnitId,
                                                     int32_t location) {
  if (Config::PRINT) util::Log::Info(u"AdMobPlugin CreateAdMobView(" + adUnitId + u")");
  if (!native::IsPhonePlatform()) return nullptr;
  return native::OnUiThread([&]() -> Ref<native::JavaObject> {
    // Set before the plug-in is called, so that the height is in place when the banner is made.
    SelkaPlugin::SetParam(SCREEN_HEIGHT_PARAM, String::FromInt(host::ScreenHeight()));
    Ref<native::JavaClass> banner = native::JavaClass::Bind(BANNER_CLASS);
    return native::ObjectFromJava(native::Guarded([&] {
      return banner->Call("createAdMobView",
                          {adSize, native::ToJava(adUnitId), Config::FULLSCREEN.load(), location});
    }));
  });
}

// Removal goes through the class and not the object, so it also runs when `obj` is null; only the
// release of the handle needs an object.
void AdMobPlugin::RemoveAdMobView(Ptr<native::JavaObject> obj) {
  if (!native::IsPhonePlatform()) return;
  Ref<native::JavaObject> held = obj;
  native::OnUiThread([&] {
    Ref<native::JavaClass> banner = native::JavaClass::Bind(BANNER_CLASS);
    native::Guarded([&] { return banner->Call("removeAdMobView"); });
    if (held) held->Release();
  });
}

void AdMobPlugin::Start(Ptr<native::JavaObject> obj) {
  if (!obj || !native::IsPhonePlatform()) return;
  Ref<native::JavaObject> held = obj;
  native::OnUiThread([&] { native::Guarded([&] { return held->Call("start"); }); });
}

bool AdMobPlugin::IsStart(Ptr<native::JavaObject> obj) { return AskBanner(obj, "isStart"); }

bool AdMobPlugin::IsLoad(Ptr<native::JavaObject> obj) { return AskBanner(obj, "isLoad"); }

// The member is static, so building a view replaces the banner for every view.
AdMobView::AdMobView(Ref<native::JavaObject> admob) { admob_ = std::move(admob); }

void AdMobView::Start() { AdMobPlugin::Start(admob_.Get()); }

bool AdMobView::IsStart() { return AdMobPlugin::IsStart(admob_.Get()); }

bool AdMobView::IsLoad() { return AdMobPlugin::IsLoad(admob_.Get()); }

void AdMobView::Dispose() {
  // The handle is cleared last because the removal still needs it.
  AdMobPlugin::RemoveAdMobView(admob_.Get());
  admob_ = nullptr;
}

int32_t AdMobView::GetAdHeight() {
  if (Config::AD_SIZE == AD_SIZE_ADAPTIVE) {
    // The adaptive banner's height follows the screen, so it is asked every time.
    Ref<native::JavaObject> banner = admob_.Get();
    // Without a banner, or off the phone, the adaptive height is 0 and the layout keeps no space
    // free.
    int32_t height = 0;
    if (banner && native::IsPhonePlatform()) {
      height = native::OnUiThread(
          [&] { return native::FromJava<int32_t>(banner->Call("getAdHeight")); });
    }
    adHeight_ = height;
  } else if (adHeight_ == -1) {
    // Worked out only while the value is -1: a density of 1.6 gives 1.6 * 50 = 80.
    adHeight_ = static_cast<int32_t>(util::DisplayMetrics::Density * FIXED_HEIGHT_DP);
  }
  Ptr<ui::IApplication> app = ui::IApplication::GetCurrentApp();
  const float ratio = app ? app->GetResolutionScaleRatio() : PERCENT;
  // The ratio is a percentage: a height of 80 at ratio 75 gives 60.01, cut to 60. Without an
  // application the ratio is 100 and the height stays as it is.
  return static_cast<int32_t>(ratio * static_cast<float>(adHeight_.load()) / PERCENT +
                              ROUNDING_GUARD);
}

void AdMobView::SetAdmobPosition(int32_t pos) {
  const std::string text = std::to_string(pos);
  // The number is passed as its decimal characters, one byte each: 12 becomes the bytes 49 and 50.
  Array<int8_t> bytes(static_cast<int32_t>(text.size()));
  for (size_t i = 0; i < text.size(); ++i)
    bytes[static_cast<int32_t>(i)] = static_cast<int8_t>(text[i]);
  // The position is handed over before the canvas drops its banner, so the old banner goes only
  // after the new position is given.
  SelkaPlugin::PutPreference(POSITION_PREFERENCE, bytes);
  if (Ptr<ui::Canvas> canvas = ui::Canvas::GetInstance(false)) canvas->RemoveAdMobView();
}

}  // namespace selka::tessel::platform
