/*
 * Loads and shows one full-screen advertisement through a Java plug-in and draws the notices that
 * cover the wait. Load and Show block their thread, polling the plug-in's state every 10 ms, while
 * DrawLoading serves the frame from the shared static flags, which are atomic so that both threads
 * may touch them. Load fetches the handle; Show waits out an unfinished load, counts down, shows
 * the advertisement and disposes of it. The plug-in calls run on the UI thread and give none or -1
 * off the phone platform.
 */
#include "library/platform/interstitial_ad.h"

#include <regex>
#include <string>

#include "host/app/app.h"
#include "library/app/i_application.h"
#include "library/core/java/lang/j_system.h"
#include "library/core/java/lang/j_thread.h"
#include "library/input/canvas.h"
#include "library/input/surface_manager_base.h"
#include "library/lang/language.h"
#include "library/media/font.h"
#include "library/platform/ad_mob_view.h"
#include "library/platform/java_handle.h"
#include "library/platform/platform_call.h"
#include "library/render/graphics/graphics.h"

namespace selka::tessel::platform {

namespace {
constexpr char INTERSTITIAL_CLASS[] = "selka.android.plugin.ad.Interstitial";
}  // namespace

// A class that cannot be bound or a failed Java call gives none instead of an exception, so Load
// reports false.
Ref<native::JavaObject> AdMobPlugin::LoadInterstitialAd(const String& adUnitId) {
  return native::OnUiThread([&]() -> Ref<native::JavaObject> {
    if (!native::IsPhonePlatform()) return nullptr;
    try {
      Ref<native::JavaClass> interstitial = native::JavaClass::Bind(INTERSTITIAL_CLASS);
      return native::ObjectFromJava(native::Guarded(
          [&] { return interstitial->Call("startInterstitialAd", {native::ToJava(adUnitId)}); }));
    } catch (const Exception&) {
      return nullptr;
    }
  });
}

// The answer -1 equals State::None, so WaitWhile stops when there is nothing to ask.
int32_t AdMobPlugin::GetInterstitialAdState(Ptr<native::JavaObject> obj) {
  if (!obj || !native::IsPhonePlatform()) return -1;
  // This reference keeps the handle alive until the UI thread has run the call, even if the
  // advertisement drops its own meanwhile.
  Ref<native::JavaObject> held = obj;
  return native::OnUiThread([&] {
    return native::FromJava<int32_t>(native::Guarded([&] { return held->Call("getState"); }));
  });
}

void AdMobPlugin::ShowInterstitialAd(Ptr<native::JavaObject> obj) {
  if (!obj || !native::IsPhonePlatform()) return;
  Ref<native::JavaObject> held = obj;
  native::OnUiThread([&] { native::Guarded([&] { return held->Call("show"); }); });
}

}  // namespace selka::tessel::platform

namespace selka::tessel::ad {

using java::lang::JSystem;
using ui::Graphics;
using util::Language;

namespace {

constexpr int64_t WAIT_STEP_MILLIS = 10;
constexpr int64_t LOAD_LIMIT_MILLIS = 20'000;
// The count shows 3, 2, 1: it is taken a second ahead.
constexpr int64_t COUNT_AHEAD_MILLIS = 1000;
constexpr int64_t DOT_MILLIS = 200;
constexpr int32_t DOTS = 4;
constexpr int32_t COUNT_FONT = 9;
constexpr int32_t LOADING_FONT = 10;
constexpr int32_t DIM = 128;
constexpr char16_t COUNTDOWN_TEXT[] = u"広告まで <0>秒";
constexpr char16_t LOADING_TEXT[] = u"広告読み込み中";

int64_t Now() { return JSystem::CurrentTimeMillis(); }

// Text without an @ is the unit itself, null included. From "@ja unit1 @en unit2" the Japanese
// setting takes unit1 and any other unit2; a tagged text that lacks the wanted tag gives an empty
// unit, which Load refuses.
String UnitFor(const String& text) {
  if (text.IsNull() || text.View().find(u'@') == std::u16string_view::npos) return text;
  const std::string pattern = Language::Japanese() ? R"(@ja\s+([^\s@]+))" : R"(@en\s+([^\s@]+))";
  const std::string utf8 = text.ToUtf8();
  std::smatch match;
  if (!std::regex_search(utf8, match, std::regex(pattern))) return u"";
  return String::FromUtf8(match[1].str());
}

void DrawCountDown(Ptr<Graphics> g, float width) {
  g->PushFont(COUNT_FONT);
  // Pops the font even when drawing throws; DrawLoading swallows the exception, so a font left
  // pushed would leak into later drawing.
  ScopeGuard font([&] { g->PopFont(); });
  // At 500 ms into the count 3500 / 1000 gives 3, at 2500 ms 1500 / 1000 gives 1; a late frame
  // stops at 0.
  const int64_t n =
      std::max<int64_t>(0, (InterstitialAd::showCountBegin_ + InterstitialAd::COUNTDOWN_MILISECOND +
                            COUNT_AHEAD_MILLIS - Now()) /
                               1000);
  const String text = Language::LT(COUNTDOWN_TEXT, n);
  const int32_t w = g->StringWidth(text);
  const float ratio = ui::IApplication::GetScaleRatio(false);
  int32_t bottomPixels = host::ScreenHeight();
  Ptr<surface::SurfaceManagerBase> surfaces = ui::Canvas::GetInstance()->GetSurfaceManager();
  // The box sits above the lower edge of the first surface; without surfaces the screen height
  // stands in.
  if (surfaces && !surfaces->surfaceList_.empty()) {
    bottomPixels =
        surfaces->surfaceList_.front()->GetY() + surfaces->surfaceList_.front()->GetHeight();
  }
  const float bottom = static_cast<float>(bottomPixels) * 100 / ratio;
  const float x = width - static_cast<float>(w + 20) + 10;
  const float y = bottom - 17 - 5;
  g->FillRect(x, y, static_cast<float>(w + 20), 17, Graphics::GetColorOfRGB(0, 0, 0, DIM));
  g->DrawRect2(x, y, static_cast<float>(w + 20), 17, Graphics::GetColorOfRGB(255, 255, 255));
  g->DrawString(text, x + 5, y + 4, Graphics::ANCHOR_TOP_LEFT,
                Graphics::GetColorOfRGB(255, 255, 255));
}

void DrawLoadingNotice(Ptr<Graphics> g, float width, float height) {
  g->PushFont(LOADING_FONT);
  ScopeGuard font([&] { g->PopFont(); });
  const String loading = Language::TranslateText(LOADING_TEXT, true);
  // Measured with all three dots, so the box keeps its size and place while the dots come and go.
  const int32_t w = g->StringWidth(loading + u"...");
  const int32_t f = g->GetFont()->usedSize_;
  // Runs through 0 to 3 dots every 800 ms: 500 ms into a cycle gives 500 / 200 = 2.
  const int32_t dots = static_cast<int32_t>((Now() / DOT_MILLIS) % DOTS);
  const String text = loading + String::FromUtf16(std::u16string(static_cast<size_t>(dots), u'.'));
  const float x = width * 0.5f - static_cast<float>(w / 2);
  const float y = height * 0.5f - static_cast<float>(f / 2);
  g->FillRect(x - 12, y - 2, static_cast<float>(w + 24), static_cast<float>(f + 4),
              Graphics::GetColorOfRGB(0, 0, 0, DIM));
  g->DrawRect2(x - 13, y - 3, static_cast<float>(w + 26), static_cast<float>(f + 6),
               Graphics::GetColorOfRGB(255, 255, 255));
  g->DrawString(text, x, y, Graphics::ANCHOR_TOP_LEFT, Graphics::GetColorOfRGB(255, 255, 255));
}

}  // namespace

// The flag is shared by all instances, so constructing another advertisement turns the countdown
// on again; switching it off has to follow construction.
InterstitialAd::InterstitialAd() { isEnabledCountDown_ = true; }

void InterstitialAd::SetAdUnitId(const String& adUnitId) { adUnitId_ = UnitFor(adUnitId); }

void InterstitialAd::WaitWhile(State state, int64_t limitMillis) {
  const int64_t begin = Now();
  // The handle is tested on each pass, so a Dispose during the wait ends it.
  while (object_ && GetState() == static_cast<int32_t>(state) &&
         (limitMillis < 0 || Now() - begin <= limitMillis)) {
    java::lang::JThread::Sleep(WAIT_STEP_MILLIS);
  }
}

// True says only that a handle came back: the time limit may have passed with the load unfinished,
// and IsLoaded tells whether the advertisement is ready.
bool InterstitialAd::Load() {
  if (adUnitId_.IsNull() || adUnitId_.IsEmpty()) throw IllegalArgumentException(u"広告IDが未設定");
  showLoading_ = true;
  object_ = platform::AdMobPlugin::LoadInterstitialAd(adUnitId_);
  WaitWhile(State::Load, LOAD_LIMIT_MILLIS);
  showLoading_ = false;
  return static_cast<bool>(object_);
}

int32_t InterstitialAd::GetState() {
  return object_ ? platform::AdMobPlugin::GetInterstitialAdState(object_) : -1;
}

bool InterstitialAd::IsLoaded() {
  const int32_t state = GetState();
  return object_ && (state == static_cast<int32_t>(State::Loaded) ||
                     state == static_cast<int32_t>(State::Show));
}

void InterstitialAd::Show() {
  // A load that outlasted the limit in Load gets up to 20 s more here.
  if (object_ && GetState() == static_cast<int32_t>(State::Load)) {
    showLoading_ = true;
    WaitWhile(State::Load, LOAD_LIMIT_MILLIS);
  }
  showLoading_ = false;
  if (isEnabledCountDown_) {
    if (!object_) return;
    showCountBegin_ = Now();
    showCountDown_ = true;
    while (Now() - showCountBegin_ < COUNTDOWN_MILISECOND)
      java::lang::JThread::Sleep(WAIT_STEP_MILLIS);
    showCountDown_ = false;
  }
  // Tested again because Dispose may have run during the three seconds of the countdown.
  if (!object_) return;
  platform::AdMobPlugin::ShowInterstitialAd(object_);
  WaitWhile(State::Show, -1);
  Dispose();
}

// Clearing the handle makes GetState answer -1, which also releases a thread still in WaitWhile.
void InterstitialAd::Dispose() {
  showLoading_ = false;
  showCountDown_ = false;
  if (object_) object_->Release();
  object_ = nullptr;
}

void InterstitialAd::DrawLoading(Ptr<Graphics> g) {
  // The countdown wins when both flags are set.
  const bool countDown = isEnabledCountDown_ && showCountDown_;
  if (!countDown && !showLoading_) return;
  try {
    const float ratio = ui::IApplication::GetScaleRatio(false);
    const float width = static_cast<float>(host::ScreenWidth()) * 100 / ratio;
    const float height = static_cast<float>(host::ScreenHeight()) * 100 / ratio;
    g->Scale(ratio);
    if (countDown) {
      DrawCountDown(g, width);
    } else {
      DrawLoadingNotice(g, width, height);
    }
  } catch (const Exception&) {
    // The notice is left out of this frame.
  }
}

}  // namespace selka::tessel::ad
