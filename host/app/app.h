#pragma once

// The application loop: the window, the frame and the order of the engine's calls.
//
// The game was written for a phone engine that calls one application object at fixed points of
// every frame; `Run` is that engine. Each frame it polls the window, calls `OnFrame`, renders the
// enabled offscreen cameras in ascending depth (each camera's composition runs in its post-render
// callback), calls `OnPreRender`, then `OnGui` once for every pointer event of the frame and
// exactly once for the repaint, then `OnAfterFrame`, shows the picture and sleeps until the next
// frame is due, serving the UI task queue meanwhile.
//
// The game area is portrait. It fills the window, except that a window made wider than tall shows
// the game at its portrait shape between bars; every size and position that the host reports is
// in framebuffer pixels of the game area, bars excluded.

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

namespace host {

enum class GuiEventType { kLayout, kPointerDown, kPointerUp, kPointerDrag, kRepaint };

struct GuiEvent {
  GuiEventType type = GuiEventType::kRepaint;
  float x = 0, y = 0;  // game-area pixels from the top-left
  int button = 0;      // 0 primary, 1 secondary
};

// The engine-facing application object. Every call comes on the UI thread.
class AppCallbacks {
 public:
  virtual ~AppCallbacks() = default;
  virtual void OnCreate() {}
  virtual void OnFirstFrame() {}
  virtual void OnFrame() {}
  virtual void OnPreRender() {}
  virtual void OnGui(const GuiEvent& event) { (void)event; }
  virtual void OnAfterFrame() {}
  virtual void OnFocus(bool focused) { (void)focused; }
  virtual void OnPause(bool paused) { (void)paused; }
  // The engine is quitting: the last call.
  virtual void OnQuit() {}
  // The window's close button. Return true to quit now; false when the game asks the player first
  // (it then calls `RequestQuit` itself).
  virtual bool OnCloseRequest() { return true; }
  // The game area changed size; called before the next frame, or at once while a form holds it.
  virtual void OnResize(int width, int height) {
    (void)width;
    (void)height;
  }
};

struct AppConfig {
  std::string title = "Marrowtide QV";
  // The portrait shape of the game area (any units); the window is fitted to the desktop with it.
  int aspectWidth = 240;
  int aspectHeight = 280;
  // Icon pixels, RGBA rows from the top; none when empty.
  std::vector<uint8_t> iconRgba;
  int iconWidth = 0;
  int iconHeight = 0;
  // The window's size in screen coordinates; 0 fits a portrait window to the desktop.
  int windowWidth = 0;
  int windowHeight = 0;
  // Frames to run before quitting; 0 runs until asked to quit. For tests and tools.
  int64_t maxFrames = 0;
};

// Opens the window and runs the loop until the game quits. Returns the process's exit status: 0
// after a quit, non-zero after one line on the standard error stream when there is no display,
// no OpenGL 3.3 or no font. What the game throws goes on to the caller once the window, its
// context and the sound are closed.
int Run(AppCallbacks& app, const AppConfig& config);

// Ends the loop after the current frame; `OnQuit` is then called.
void RequestQuit();
bool IsQuitRequested();

// The frame rate that the loop keeps; 0 or less is the engine's default of 30.
void SetTargetFrameRate(int framesPerSecond);
int TargetFrameRate();

// How many display refreshes each frame waits for; 0 is none. The loop keeps its rate with its
// own clock, so the count is only kept to be read back.
void SetVSyncCount(int count);
int VSyncCount();

// Frames shown since start.
int64_t FrameCount();
// The time the loop has waited for its frames to be due since start, in nanoseconds: the part of
// their periods that the frames left over, in which the UI thread serves its task queue.
int64_t WaitedNanos();

// The game area in framebuffer pixels, bars excluded: the size at which the game renders, which
// `SetResolution` may make smaller than the window's.
int ScreenWidth();
int ScreenHeight();
// The game area at full resolution (the window's pixels).
int WindowAreaWidth();
int WindowAreaHeight();

// Renders the game at `width` × `height` and scales the picture to the window; 0, 0 returns to
// full resolution. The new size holds from the next frame, before which `OnResize` is called.
void SetResolution(int width, int height);

// Dots per inch of the display that shows the window (160 is density 1).
float ScreenDpi();

// True when there is no window that a person can see (the offscreen video driver).
bool IsHeadless();

bool HasFocus();

void SetTitle(const std::string& title);

// The screen's orientation. The window is a phone held upright: it reports portrait whatever is
// asked, and a request is only kept so that it can be read back.
enum class Orientation { kPortrait, kLandscapeLeft, kLandscapeRight, kPortraitUpsideDown, kAuto };
Orientation ScreenOrientation();
void RequestOrientation(Orientation orientation);
Orientation RequestedOrientation();

// Keeps the display awake while the game runs (the screen saver stays off), or lets it sleep.
void SetScreenNeverSleeps(bool on);

// Full screen: a stored flag, since the window already fills what the player gives it.
void SetFullscreen(bool on);
bool IsFullscreen();

// Drawing over the game: `draw` runs every frame after the game's repaint, before the picture is
// shown. The phone's own dialogs and toasts draw there.
void SetOverlay(std::function<void()> draw);

// Holds the UI thread for a form that must be answered before the caller goes on, keeping the
// window alive: each held frame reads the window's events into the input state without calling
// the game (a close request waits for the game's next frame; a resize is laid out at once, the
// game hearing `OnResize` there), shows the game area as it was when the hold began with `frame`
// drawing over it (stretched over a resized screen), and waits until the next frame is due. The
// hold ends when `frame` returns false, or when the process is told to end. It may begin inside the
// game's repaint or an offscreen's render: the picture drawn so far, the render target and the
// matrix are restored. Without a window `frame` is not called.
void HoldFrames(const std::function<bool()>& frame);

// The engine version reported to the game; above every version threshold the game tests.
const char* EngineVersion();

}  // namespace host
