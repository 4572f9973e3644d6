#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

// The phone that the desktop presents to the game: the maker's plug-in classes
// ("selka.android.plugin.Utility", "selka.android.plugin.Config") and the few
// platform classes that the platform layer asks (build and version, locale,
// time zone, run time, display metrics, the user manager, the GL extension
// text), registered with the Java bridge. Their answers come from the data
// folder, the device, the dialogs and the window.
//
// It carries no advertising classes, no browser tab support and no in-app web
// view: binding those fails, so no banner or interstitial is ever made and no
// web view is created over the game.
namespace host::phone {

// The package name under which the game presents itself.
constexpr const char* PACKAGE_NAME = "com.marrowtide.qv";
// The engine's player class, whose static field "currentActivity" holds the
// running activity.
constexpr const char* ENGINE_PLAYER_CLASS = "marrowtide.engine.Player";

// The window's drawable size in pixels and its density, which the window keeps
// up to date.
struct Display {
  int32_t width = 1080;
  int32_t height = 1260;
  float density = 1.0f;  // 1.0 = 160 dpi
  bool fullscreen = false;
};
void SetDisplay(const Display& display);
Display CurrentDisplay();
// The window's answer to the game's full-screen switch.
void SetFullscreenHandler(std::function<void(bool)> handler);

// Opens an http or https link in the desktop's browser, without a shell; false
// for any other scheme or when no browser could be started. Tests replace the
// opener.
bool OpenLink(const std::string& url);
void SetLinkOpener(std::function<bool(const std::string&)> opener);
// Shows an existing local folder, given by its absolute path, in the desktop's file browser
// through the same opener; false for anything else or when no browser could be started.
bool OpenFolder(const std::string& path);

// A local notification that the game scheduled: the desktop has no notification
// centre that outlives the game, so they are kept for as long as it runs and
// then lapse.
struct Notification {
  int64_t time;
  std::string text;
  std::string option;
};
std::vector<Notification> PendingNotifications();

// Registers the classes and makes the window's overlay present the dialogs. Called once at start,
// and by tests after they cleared the bridge.
void Install();

}  // namespace host::phone
