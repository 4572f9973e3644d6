// What device and screen the game runs on: platform level, model, bars, sizes, the scale ratio,
// the safe area and a few per-model switches.

#include <mutex>

#include "host/app/app.h"
#include "host/phone/phone.h"
#include "library/app/form/form_manager_base.h"
#include "library/app/i_application.h"
#include "library/core/types/alignment.h"
#include "library/core/types/size.h"
#include "library/platform/fep_panel.h"
#include "library/platform/java_handle.h"
#include "library/platform/platform_call.h"
#include "library/platform/selka_plugin.h"

namespace selka::tessel::native {

using Cfg = common::cfg::Config;
using type::Alignment;
using ui::IApplication;

namespace {

constexpr int32_t NOT_ASKED = 2147483647;
constexpr int32_t EDITOR_SDK = 21;
constexpr int32_t SDK_NO_STATUS_BAR = 25;
constexpr int32_t SDK_FULL_APP_HEIGHT = 26;
constexpr int32_t SDK_USER_SERIAL = 17;
constexpr int32_t ENGINE_WITHOUT_STATUS_BAR = 529;
// The editor's stand-in for a bezel-less phone: a 1125 × 2436 window.
constexpr int64_t BEZELLESS_EDITOR_PIXELS = 2740500;
constexpr int32_t STEAM_WIDTH_LIMIT_PERCENT = 250;
constexpr int32_t STEAM_ASPECT_PERCENT = 75;

// The models whose sound stops when the game resumes, tested in this order.
constexpr const char16_t* SOUND_STOP_MODELS[] = {u"SC-56B", u"SM-A226B", u"SM-A225F", u"SM-A225M",
                                                 u"SCV48",  u"SC-41A",   u"SM-A415x"};

float ResolutionRatio() {
  Ptr<IApplication> app = IApplication::GetCurrentApp();
  return app ? app->GetResolutionScaleRatio() : 100.0f;
}

// A length of the plug-in, in native pixels, at the current rendering resolution.
int32_t Scaled(int32_t native) {
  return static_cast<int32_t>(ResolutionRatio() * static_cast<float>(native) / 100.0f + 0.01f);
}

bool Contains(const String& text, std::u16string_view part) {
  return !text.IsNull() && text.View().find(part) != std::u16string_view::npos;
}

bool IsPanelOpen() { return static_cast<bool>(panel::FepPanel::Current()); }

std::mutex& ScaleRatioLock() {
  static auto* lock = new std::mutex();
  return *lock;
}

}  // namespace

int32_t SelkaPlugin::GetSDK() {
  if (sdk_ != -1) return sdk_;
  sdk_ = OnUiThread([] {
    if (!IsPhonePlatform()) return EDITOR_SDK;
    return FromJava<int32_t>(VERSION->Get("SDK_INT"));
  });
  return sdk_;
}

String SelkaPlugin::GetRelease() {
  if (!release_.IsNull()) return release_;
  release_ = OnUiThread([]() -> String {
    if (!IsPhonePlatform()) return u"5.0";
    return TextFromJava(VERSION->Get("RELEASE"));
  });
  return release_;
}

String SelkaPlugin::GetReleaseNumber() {
  std::u16string kept(GetRelease().IsNull() ? std::u16string_view() : GetRelease().View());
  std::erase_if(kept, [](char16_t c) { return !(c == u'.' || (c >= u'0' && c <= u'9')); });
  if (kept.empty()) return u"7.0";
  return String::FromUtf16(kept);
}

bool SelkaPlugin::IsTablet() {
  if (isTablet_ != -1) return isTablet_ == 1;
  isTablet_ = OnUiThread([] {
    if (!IsPhonePlatform()) return 0;
    return FromJava<bool>(Utility->Call("isTablet")) ? 1 : 0;
  });
  return isTablet_ == 1;
}

int32_t SelkaPlugin::GetSystemBarHeight() {
  if (systemBarHeight_ != NOT_ASKED) return systemBarHeight_;
  systemBarHeight_ = OnUiThread([] {
    if (!IsPhonePlatform()) return 0;
    return Scaled(FromJava<int32_t>(Utility->Call("getSystemBarHeight")));
  });
  return systemBarHeight_;
}

int32_t SelkaPlugin::GetStatusBarHeight() {
  if (Cfg::APPLI_TYPE == Cfg::APPLITYPE_STEAM) return 0;
  if (IsPhonePlatform() && GetSDK() > SDK_NO_STATUS_BAR) return 0;
  if (GetTesselVarsion() <= ENGINE_WITHOUT_STATUS_BAR) return 0;
  return OnUiThread([] {
    if (!IsPhonePlatform()) return 0;
    return std::max(0, Scaled(FromJava<int32_t>(Utility->Call("getStatusBarHeight"))));
  });
}

int32_t SelkaPlugin::GetStatusBarPosition() {
  if (Cfg::APPLI_TYPE == Cfg::APPLITYPE_STEAM) return 0;
  if (IsPhonePlatform() && GetSDK() > SDK_NO_STATUS_BAR) return 0;
  if (statusBarPosition_ != NOT_ASKED) return statusBarPosition_;
  statusBarPosition_ = OnUiThread([] {
    if (!IsPhonePlatform()) return 0;
    return FromJava<int32_t>(Utility->Call("getStatusBarPosition"));
  });
  return statusBarPosition_;
}

int32_t SelkaPlugin::GetTesselVarsion() {
  if (tesselVarsion_ != NOT_ASKED) return tesselVarsion_;
  int32_t number = 0;
  for (const char* c = host::EngineVersion(); *c != '\0'; ++c) {
    if (*c == '.') continue;
    if (*c < '0' || *c > '9') break;
    number = number * 10 + (*c - '0');
  }
  tesselVarsion_ = number;
  return tesselVarsion_;
}

void SelkaPlugin::Fullscreen(bool enable) {
  if (Cfg::FULLSCREEN) return;
  // A caller on another thread hands the argument over in the shared field.
  _fullscreen_param1 = enable;
  OnUiThread([] {
    const bool on = _fullscreen_param1;
    host::SetFullscreen(on);
    if (IsPhonePlatform()) Utility->Call("fullscreen", {on});
  });
}

bool SelkaPlugin::IsFullscreen() {
  return OnUiThread([] { return host::IsFullscreen(); });
}

int32_t SelkaPlugin::GetWidth() {
  return OnUiThread([] {
    if (IsPanelOpen()) return lastCanvasWidth_;
    lastCanvasWidth_ = host::ScreenWidth();
    return lastCanvasWidth_;
  });
}

int32_t SelkaPlugin::GetHeight() {
  return OnUiThread([] {
    if (IsPanelOpen()) return lastCanvasHeight_;
    lastCanvasHeight_ = host::ScreenHeight();
    return lastCanvasHeight_;
  });
}

int32_t SelkaPlugin::GetAppWidth() {
  if (!IsEditor() && appWidth_ != -1) return appWidth_;
  const int32_t width = OnUiThread([] {
    if (!IsPhonePlatform()) return GetWidth();
    return Scaled(FromJava<int32_t>(Utility->Call("getAppWidth")));
  });
  if (!IsEditor()) appWidth_ = width;
  return width;
}

int32_t SelkaPlugin::GetAppHeight() {
  if (!IsEditor() && appHeight_ != -1) return appHeight_;
  const int32_t height = OnUiThread([] {
    if (!IsPhonePlatform()) return GetHeight();
    if (GetSDK() >= SDK_FULL_APP_HEIGHT && Cfg::BUILD_TYPE == Cfg::BUILDTYPE_SUGO) {
      return GetHeight();
    }
    return Scaled(FromJava<int32_t>(Utility->Call("getAppHeight")));
  });
  if (!IsEditor()) appHeight_ = height;
  return height;
}

void SelkaPlugin::UpdateAppSize() {
  if (appWidth_ == -1 || appHeight_ == -1) return;
  const bool screenPortrait = host::ScreenWidth() < host::ScreenHeight();
  if (screenPortrait != (appWidth_ < appHeight_)) std::swap(appWidth_, appHeight_);
}

void SelkaPlugin::ResetAppSize() {
  ResetResolution();
  GetAppWidth();
  GetAppHeight();
}

void SelkaPlugin::ResetResolution() {
  appWidth_ = -1;
  appHeight_ = -1;
}

type::Size SelkaPlugin::GetSteamScreenSize() {
  const int32_t w = host::ScreenWidth();
  const int32_t h = host::ScreenHeight();
  const int32_t limit = h * STEAM_WIDTH_LIMIT_PERCENT / 100;
  if (w > limit && IApplication::GetScreenLimit()) return {limit, h};
  const bool narrow = w < h * 100 / STEAM_ASPECT_PERCENT;
  return {w, narrow ? w * STEAM_ASPECT_PERCENT / 100 : h};
}

float SelkaPlugin::GetScaleRatio(int32_t width, int32_t height) {
  const int32_t frame = IApplication::TotalFrames();
  const int32_t appWidth = GetAppWidth();
  const int32_t appHeight = GetAppHeight();
  const float design = static_cast<float>(Cfg::LANDSCAPE_GAME ? height : width);
  {
    // The kept ratio is read and written under its lock, which is never held while the UI thread
    // is asked: screens made on workers (the friends' error boxes) measure their texts too.
    std::lock_guard hold(ScaleRatioLock());
    if (width == scaleRatioReqWidth_ && height == scaleRatioReqHeight_ &&
        appWidth == scaleRatioAppWidth_ && appHeight == scaleRatioAppHeight_ &&
        frame == scaleRatioFrame_) {
      return scaleRatio_;
    }
    scaleRatioFrame_ = frame;
    // While the keyboard is up the canvas keeps the size it had before.
    if (IsPanelOpen() && scaleRatioBase_ > 0) return design * 100.0f / scaleRatioBase_;
    scaleRatioReqWidth_ = width;
    scaleRatioReqHeight_ = height;
    scaleRatioAppWidth_ = appWidth;
    scaleRatioAppHeight_ = appHeight;
  }
  const float ratio = OnUiThread([width, height] {
    if (!IsPhonePlatform()) {
      const float byWidth = static_cast<float>(GetAppWidth()) * 100.0f / static_cast<float>(width);
      const float byHeight =
          static_cast<float>(GetAppHeight()) * 100.0f / static_cast<float>(height);
      return std::min(byWidth, byHeight);
    }
    // No banner advertising runs in this game, so the banner takes no height.
    const int32_t adHeight = 0;
    const float native =
        FromJava<float>(Utility->Call("getScaleRatio", {width, height, int32_t{0}, -adHeight}));
    return native * ResolutionRatio() / 100.0f;
  });
  std::lock_guard hold(ScaleRatioLock());
  scaleRatio_ = ratio;
  scaleRatioBase_ = design * 100.0f / ratio;
  return ratio;
}

String SelkaPlugin::GetPackageName() {
  if (!packageName_.IsNull()) return packageName_;
  packageName_ = OnUiThread([]() -> String {
    if (IsPhonePlatform()) return TextFromJava(Utility->Call("getPackageName"));
    // The editor's project settings are not there to ask on this platform.
    return u"";
  });
  return packageName_;
}

String SelkaPlugin::GetModel() {
  return OnUiThread([]() -> String {
    if (IsEditor()) return u"Editor";
    if (!IsPhonePlatform()) return u"Android";
    Ref<JavaClass> build = JavaClass::Bind("android.os.Build");
    return TextFromJava(build->Get("MODEL"));
  });
}

bool SelkaPlugin::IsOwner() { return GetSerialNumberForUser() == 0; }

int64_t SelkaPlugin::GetSerialNumberForUser() {
  if (!IsPhonePlatform() || GetSDK() < SDK_USER_SERIAL) return 0;
  return OnUiThread([] {
    Ref<JavaClass> player = JavaClass::Bind(host::phone::ENGINE_PLAYER_CLASS);
    Ref<JavaObject> activity = ObjectFromJava(player->Get("currentActivity"));
    Ref<JavaObject> context = ObjectFromJava(activity->Call("getApplicationContext"));
    Ref<JavaClass> contextClass = JavaClass::Bind("android.content.Context");
    Ref<JavaObject> users =
        ObjectFromJava(context->Call("getSystemService", {contextClass->Get("USER_SERVICE")}));
    Ref<JavaClass> process = JavaClass::Bind("android.os.Process");
    Ref<JavaObject> handle = ObjectFromJava(process->Call("myUserHandle"));
    const int64_t serial =
        FromJava<int64_t>(users->Call("getSerialNumberForUser", {ToJava(Ptr<JavaObject>(handle))}));
    for (Ptr<JavaObject> taken : {Ptr<JavaObject>(activity), Ptr<JavaObject>(context),
                                  Ptr<JavaObject>(users), Ptr<JavaObject>(handle)}) {
      taken->Release();
    }
    return serial;
  });
}

bool SelkaPlugin::SupportsDepth24() {
  return OnUiThread([] {
    if (!IsPhonePlatform()) return true;
    Ref<JavaClass> gles = JavaClass::Bind("android.opengl.GLES20");
    const String extensions = TextFromJava(gles->Call("glGetString", {gles->Get("GL_EXTENSIONS")}));
    if (extensions.IsNull()) return false;
    std::u16string lower(extensions.View());
    for (char16_t& c : lower) {
      if (c >= u'A' && c <= u'Z') c = static_cast<char16_t>(c - u'A' + u'a');
    }
    return lower.find(u"gl_oes_depth24") != std::u16string::npos;
  });
}

bool SelkaPlugin::IsBezelless() {
  if (GetModel() == String(u"CPH1851")) return true;
  if (!IsEditor()) return false;
  const int64_t pixels = static_cast<int64_t>(host::ScreenWidth()) * host::ScreenHeight();
  Ptr<form::FormManagerBase> manager = form::FormManagerBase::GetInstance();
  const bool capturing = manager && manager->IsCapturing();
  return pixels == BEZELLESS_EDITOR_PIXELS && !capturing;
}

Array<int32_t> SelkaPlugin::GetSafeArea(bool /*asymmetrical*/) {
  if (!IsBezelless()) return nullptr;
  if (host::ScreenWidth() < host::ScreenHeight()) return Array<int32_t>::Of({0, 44, 0, 34});
  return Array<int32_t>::Of({44, 0, 44, 21});
}

type::Alignment SelkaPlugin::GetSensorHousing() {
  if (!IsBezelless()) return Alignment::None;
  if (host::ScreenHeight() >= host::ScreenWidth()) return Alignment::Top;
  if (IsEditor()) return sensorHousingAlignment_;
  return host::ScreenOrientation() == host::Orientation::kLandscapeLeft ? Alignment::Left
                                                                        : Alignment::Right;
}

bool SelkaPlugin::IsDeviceSoundStopOnResume() {
  const String model = Cfg::GetPlatform();
  for (const char16_t* listed : SOUND_STOP_MODELS) {
    if (Contains(model, listed)) return true;
  }
  return false;
}

bool SelkaPlugin::IsWeakDrawDevice() { return false; }
bool SelkaPlugin::IsWeakDrawDevice(bool /*devNG*/) { return false; }
bool SelkaPlugin::IsPB() { return false; }
float SelkaPlugin::Get_iOSVersionF() { return 0; }
String SelkaPlugin::Get_iOSVersionS() { return u"Unknown"; }
int32_t SelkaPlugin::GetRegionIndex() { return 0; }
String SelkaPlugin::GetRegionName() { return REGION_NAMES[0]; }
Array<String> SelkaPlugin::GetLanguageCode(bool /*reCheck*/) {
  return Array<String>::Of({u"ja", u"JP"});
}

}  // namespace selka::tessel::native
