#include "host/app/app.h"

#include <SDL2/SDL.h>
#include <dlfcn.h>
#include <epoxy/gl.h>
#include <link.h>

#include <atomic>
#include <cmath>
#include <csignal>
#include <cstdio>
#include <cstring>
#include <string_view>
#include <thread>

#include "host/audio/audio.h"
#include "host/clock/clock.h"
#include "host/gpu/context.h"
#include "host/gpu/gpu.h"
#include "host/input/feed.h"
#include "host/text/font.h"

namespace host {

namespace {

constexpr int kDefaultFrameRate = 30;
constexpr float kDesktopShare = 0.85f;  // of the desktop's height that a new window takes
constexpr float kBaseDpi = 160;
// How often the loop serves the UI queue while it waits for the GPU to finish the frame.
constexpr int64_t kDrawingPollNanos = 1'000'000;

struct Loop {
  SDL_Window* window = nullptr;
  SDL_GLContext context = nullptr;
  bool headless = false;
  bool focused = true;
  bool fullscreen = false;
  Orientation requestedOrientation = Orientation::kPortrait;
  std::atomic<bool> quit{false};
  int frameRate = kDefaultFrameRate;
  int vSyncCount = 0;
  int64_t frames = 0;
  int64_t waited = 0;              // see `WaitedNanos`
  float aspect = 240.0f / 280.0f;  // portrait width over height
  // The game area in drawable (framebuffer) pixels of the window, from the bottom-left.
  gpu::Rect area;
  int requestedWidth = 0, requestedHeight = 0;  // SetResolution; 0 = full
  int screenWidth = 0, screenHeight = 0;
  bool sizeChanged = true;
  std::function<void()> overlay;
  // A close request that came while a form held the frame; the game hears it next frame.
  bool closePending = false;
  // The game that `Run` runs, which a form held inside its frame tells of a new window size.
  AppCallbacks* app = nullptr;
};

Loop& L() {
  static auto* loop = new Loop();
  return *loop;
}

std::atomic<int> gSignal{0};

void OnSignal(int signal) { gSignal = signal; }

void Fail(const char* what, const char* detail) {
  std::fprintf(stderr, "Marrowtide QV cannot start: %s%s%s\n", what, detail ? ": " : "",
               detail ? detail : "");
}

// Lays the game area into the window: all of it, but a window wider than tall shows the game at
// its portrait shape between bars.
void Layout(AppCallbacks& app, bool announce = true) {
  Loop& l = L();
  int dw = 0, dh = 0, ww = 0, wh = 0;
  SDL_GL_GetDrawableSize(l.window, &dw, &dh);
  SDL_GetWindowSize(l.window, &ww, &wh);
  dw = std::max(dw, 1);
  dh = std::max(dh, 1);
  float areaWidth = static_cast<float>(dw);
  if (dw > dh) areaWidth = std::round(dh * l.aspect);
  l.area = {std::floor((dw - areaWidth) / 2), 0, areaWidth, static_cast<float>(dh)};
  const int width = l.requestedWidth > 0 ? l.requestedWidth : static_cast<int>(areaWidth);
  const int height = l.requestedHeight > 0 ? l.requestedHeight : dh;
  const float perWindow = ww > 0 ? static_cast<float>(dw) / ww : 1;
  input::detail::Area inputArea;
  inputArea.x = l.area.x / perWindow;
  inputArea.y = 0;
  inputArea.width = l.area.width / perWindow;
  inputArea.height = l.area.height / perWindow;
  inputArea.scaleX = width / inputArea.width;
  inputArea.scaleY = height / inputArea.height;
  input::detail::SetArea(inputArea);
  if (width != l.screenWidth || height != l.screenHeight) {
    l.screenWidth = width;
    l.screenHeight = height;
    gpu::detail::SetScreenSize(width, height);
    if (announce) app.OnResize(width, height);
  }
  l.sizeChanged = false;
}

void SetFocus(AppCallbacks& app, bool focused) {
  Loop& l = L();
  if (l.headless || focused == l.focused) return;
  l.focused = focused;
  // As on a phone: focus goes before the pause, and comes back after the resume.
  if (!focused) {
    input::detail::ReleaseAll();
    app.OnFocus(false);
    app.OnPause(true);
    audio::SetPaused(true);
  } else {
    audio::SetPaused(false);
    app.OnPause(false);
    app.OnFocus(true);
  }
}

void PollEvents(AppCallbacks& app) {
  Loop& l = L();
  if (l.closePending) {
    l.closePending = false;
    if (app.OnCloseRequest()) l.quit = true;
  }
  SDL_Event e;
  while (SDL_PollEvent(&e)) {
    if (e.type == SDL_QUIT) {
      if (app.OnCloseRequest()) l.quit = true;
      continue;
    }
    if (e.type == SDL_WINDOWEVENT) {
      switch (e.window.event) {
        case SDL_WINDOWEVENT_SIZE_CHANGED:
        case SDL_WINDOWEVENT_RESIZED:
          l.sizeChanged = true;
          break;
        case SDL_WINDOWEVENT_FOCUS_LOST:
          SetFocus(app, false);
          break;
        case SDL_WINDOWEVENT_FOCUS_GAINED:
          SetFocus(app, true);
          break;
        case SDL_WINDOWEVENT_CLOSE:
          if (app.OnCloseRequest()) l.quit = true;
          break;
        default:
          break;
      }
      continue;
    }
    input::detail::Feed(e);
  }
}

void RunFrame(AppCallbacks& app) {
  Loop& l = L();
  PollEvents(app);
  if (l.sizeChanged) Layout(app);
  input::detail::NewFrame();
  gpu::detail::BeginFrame();
  app.OnFrame();
  // The screen's camera and the offscreens' in ascending depth; each composes after it renders.
  std::vector<std::shared_ptr<gpu::Camera>> cameras = gpu::Camera::OffscreenCameras();
  auto main = gpu::Camera::Main();
  cameras.insert(std::upper_bound(cameras.begin(), cameras.end(), main,
                                  [](const auto& a, const auto& b) { return a->depth < b->depth; }),
                 main);
  for (const auto& camera : cameras) {
    if (camera->enabled) camera->Render();
  }
  app.OnPreRender();
  for (const auto& p : input::detail::FramePointerEvents()) {
    GuiEvent event;
    event.type = p.kind == input::detail::PointerKind::kDown ? GuiEventType::kPointerDown
                 : p.kind == input::detail::PointerKind::kUp ? GuiEventType::kPointerUp
                                                             : GuiEventType::kPointerDrag;
    event.x = p.x;
    event.y = p.y;
    event.button = p.button;
    app.OnGui(event);
  }
  app.OnGui(GuiEvent{GuiEventType::kRepaint, 0, 0, 0});
  if (l.overlay) l.overlay();
  gpu::immediate::Flush();
  app.OnAfterFrame();
  // A rasteriser that fills the picture on threads of its own (a GPU, or the software one where
  // the environment gives it threads) works on; meanwhile the UI thread serves its queue, so that
  // a loader waiting for it does not wait for the frame's pixels as well. Under the virtual clock
  // the queue is served only where the clock's rules say.
  if (!IsVirtualClock()) {
    gpu::detail::WaitForDrawing(kDrawingPollNanos, [] { ServeUiUntil(MonotonicNanos()); });
  }
  int dw = 0, dh = 0;
  SDL_GL_GetDrawableSize(l.window, &dw, &dh);
  gpu::detail::Present(dw, dh, l.area);
  gpu::detail::TakePendingScreenshot();
  SDL_GL_SwapWindow(l.window);
  ++l.frames;
}

// The window's events while a form holds the frame: input only, nothing reaches the game.
void PollHeldEvents() {
  Loop& l = L();
  SDL_Event e;
  while (SDL_PollEvent(&e)) {
    if (e.type == SDL_QUIT) {
      l.closePending = true;
    } else if (e.type == SDL_WINDOWEVENT) {
      if (e.window.event == SDL_WINDOWEVENT_CLOSE) l.closePending = true;
      if (e.window.event == SDL_WINDOWEVENT_SIZE_CHANGED ||
          e.window.event == SDL_WINDOWEVENT_RESIZED) {
        l.sizeChanged = true;
      }
    } else {
      input::detail::Feed(e);
    }
  }
}

// The screen's picture, drawn over the whole screen framebuffer; a picture of the size that the
// screen had before the window was resized is stretched over the new one. Its rows were read back
// bottom first, so the top of the screen is at v = 1.
void DrawPicture(const gpu::Texture& picture) {
  const float w = static_cast<float>(gpu::detail::ScreenFramebufferWidth());
  const float h = static_cast<float>(gpu::detail::ScreenFramebufferHeight());
  const gpu::detail::GuiQuad quad{0, 0, w, h, 0, 0, 1, 1};
  gpu::detail::DrawGuiQuads(const_cast<gpu::Texture&>(picture).PrepareForDrawing(), false,
                            {1, 1, 1, 1}, &quad, 1, {0, 0, w, h});
}

void ApplyIcon(const AppConfig& config) {
  if (config.iconRgba.empty() || config.iconWidth <= 0 || config.iconHeight <= 0) return;
  SDL_Surface* icon = SDL_CreateRGBSurfaceWithFormatFrom(
      const_cast<uint8_t*>(config.iconRgba.data()), config.iconWidth, config.iconHeight, 32,
      config.iconWidth * 4, SDL_PIXELFORMAT_RGBA32);
  if (icon == nullptr) return;
  SDL_SetWindowIcon(L().window, icon);
  SDL_FreeSurface(icon);
}

// The start of the next frame: one period after the start of the last, whatever the last frame
// took, so that a frame that runs over is made up by a shorter wait after the next and the rate
// holds on average on a busy machine; a wait measured from the end of each frame would lose the
// overrun at every frame. A frame late by a whole period or more (a load, a stall) starts the
// count again from now rather than running the lost frames back to back.
int64_t NextFrameDeadline(int64_t deadline, int64_t period, int64_t now) {
  deadline += period;
  if (now - deadline >= period) deadline = now;
  return deadline;
}

// A portrait window of the game's shape, fitted to the desktop.
void FittedWindowSize(const AppConfig& config, int& width, int& height) {
  if (config.windowWidth > 0 && config.windowHeight > 0) {
    width = config.windowWidth;
    height = config.windowHeight;
    return;
  }
  SDL_Rect usable{0, 0, config.aspectWidth * 2, config.aspectHeight * 2};
  if (!L().headless) SDL_GetDisplayUsableBounds(0, &usable);
  height = static_cast<int>(usable.h * (L().headless ? 1.0f : kDesktopShare));
  width = static_cast<int>(std::round(height * L().aspect));
}

// Keeps the libraries of the OpenGL driver loaded until the process ends. SDL unloads them with
// the last window, and a later window (every scenario and test makes its own) would load them
// afresh; what the driver had allocated is then held by no one, which the leak checker reports
// as lost.
void KeepDriverLoaded() {
  dl_iterate_phdr(
      [](dl_phdr_info* info, size_t, void*) {
        const char* name = info->dlpi_name;
        if (name == nullptr || name[0] == '\0') return 0;
        const std::string_view path(name);
        if (path.find("_dri.so") != std::string_view::npos ||
            path.find("libGLX_mesa") != std::string_view::npos ||
            path.find("libgallium") != std::string_view::npos) {
          // A second reference that is never dropped; the library stays loaded.
          dlopen(name, RTLD_NOW | RTLD_NOLOAD | RTLD_NODELETE);
        }
        return 0;
      },
      nullptr);
}

// Has the software rasteriser draw on the thread that flushes, unless its threads were set in the
// environment. On threads of its own it can free a finished scene's fence while the last of them
// is still unlocking it: that late write lands in the freed block, and once the heap has sorted
// the block into a small bin, the next allocation of its size dies inside malloc, often hours
// of play later. Drawn on one thread, the fence is signalled before anyone can let it go; a
// frame of the grown late game still keeps its pace. Hardware drivers do not read the setting.
void DrawSoftwareOnTheFlushingThread() { setenv("LP_NUM_THREADS", "0", 0); }

void Shutdown() {
  Loop& l = L();
  audio::Close();
  gpu::detail::ShutdownContext();
  if (l.context != nullptr) SDL_GL_DeleteContext(l.context);
  if (l.window != nullptr) SDL_DestroyWindow(l.window);
  l.context = nullptr;
  l.window = nullptr;
  // With the window gone there is no game area: what measures after it measures as before the
  // first window did, not at the closed window's scale.
  l.screenWidth = l.screenHeight = 0;
  SDL_Quit();
}

// Opens the display, the window and its OpenGL 3.3 context, and checks the fonts. On a failure it
// says why, closes what it opened and returns false.
bool OpenWindow(const AppConfig& config) {
  Loop& l = L();
  DrawSoftwareOnTheFlushingThread();
  if (SDL_Init(SDL_INIT_VIDEO | SDL_INIT_EVENTS | SDL_INIT_GAMECONTROLLER) != 0) {
    Fail("no display", SDL_GetError());
    return false;
  }
  const char* driver = SDL_GetCurrentVideoDriver();
  l.headless = driver != nullptr &&
               (std::strcmp(driver, "offscreen") == 0 || std::strcmp(driver, "dummy") == 0);
  SDL_GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, 3);
  SDL_GL_SetAttribute(SDL_GL_CONTEXT_MINOR_VERSION, 3);
  SDL_GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK, SDL_GL_CONTEXT_PROFILE_CORE);
  SDL_GL_SetAttribute(SDL_GL_DOUBLEBUFFER, 1);
  int width = 0, height = 0;
  FittedWindowSize(config, width, height);
  l.window =
      SDL_CreateWindow(config.title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, width,
                       height, SDL_WINDOW_OPENGL | SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI);
  if (l.window == nullptr) {
    Fail("no window", SDL_GetError());
    Shutdown();
    return false;
  }
  l.context = SDL_GL_CreateContext(l.window);
  if (l.context == nullptr || epoxy_gl_version() < 33) {
    Fail("no OpenGL 3.3", l.context == nullptr ? SDL_GetError() : nullptr);
    Shutdown();
    return false;
  }
  SDL_GL_SetSwapInterval(0);  // the loop keeps the rate itself, with its clock
  KeepDriverLoaded();
  try {
    gpu::detail::InitContext();
    text::CheckFontsAvailable();
  } catch (const std::exception& e) {
    Fail(e.what(), nullptr);
    Shutdown();
    return false;
  }
  return true;
}

// Runs frames at the game's rate until it quits, a signal ends it or the frames the run was given
// are done.
void RunUntilQuit(AppCallbacks& app, const AppConfig& config) {
  Loop& l = L();
  int64_t period = 0;
  int64_t deadline = 0;
  while (!l.quit) {
    const int64_t frameStart = MonotonicNanos();
    RunFrame(app);
    if (gSignal != 0) {
      // Killed: pause first, as a phone does before it ends an application.
      gSignal = 0;
      app.OnPause(true);
      audio::SetPaused(true);
      l.quit = true;
    }
    if (config.maxFrames > 0 && l.frames >= config.maxFrames) l.quit = true;
    if (l.quit) break;
    // A new rate counts its periods from the start of the frame that set it.
    const int64_t framePeriod = 1'000'000'000LL / std::max(1, l.frameRate);
    if (framePeriod != period) {
      period = framePeriod;
      deadline = frameStart;
    }
    const int64_t workDone = MonotonicNanos();
    deadline = NextFrameDeadline(deadline, period, workDone);
    ServeUiUntil(deadline);
    l.waited += std::max<int64_t>(0, MonotonicNanos() - workDone);
  }
}

// Gives the signals back to the system and closes the sound, the context and the window.
void EndRun() {
  L().app = nullptr;
  std::signal(SIGTERM, SIG_DFL);
  std::signal(SIGINT, SIG_DFL);
  Shutdown();
}

}  // namespace

int Run(AppCallbacks& app, const AppConfig& config) {
  Loop& l = L();
  l.quit = false;
  l.frames = 0;
  l.waited = 0;
  l.aspect = static_cast<float>(config.aspectWidth) / std::max(1, config.aspectHeight);
  if (!OpenWindow(config)) return 1;
  ApplyIcon(config);
  BindUiThread();
  try {
    audio::Open(audio::Output::kDevice);
  } catch (const std::exception& e) {
    std::fprintf(stderr, "host: %s; the game runs silently\n", e.what());
  }
  std::signal(SIGTERM, OnSignal);
  std::signal(SIGINT, OnSignal);
  l.focused = true;
  l.sizeChanged = true;
  l.screenWidth = l.screenHeight = 0;
  l.app = &app;
  // What escapes the game still closes the sound, the context and the window before it goes on:
  // left open, they would keep the driver's threads running beside the next window or to the
  // process's end.
  try {
    Layout(app, false);  // the game reads the first size at its creation
    SDL_StartTextInput();
    app.OnCreate();
    app.OnFirstFrame();
    RunUntilQuit(app, config);
    app.OnQuit();
  } catch (...) {
    EndRun();
    throw;
  }
  EndRun();
  return 0;
}

void SetOverlay(std::function<void()> draw) { L().overlay = std::move(draw); }

void HoldFrames(const std::function<bool()>& frame) {
  Loop& l = L();
  if (l.window == nullptr || !gpu::detail::HasContext()) return;
  gpu::immediate::Flush();
  const std::shared_ptr<gpu::RenderTexture> target = gpu::RenderTarget();
  const gpu::Matrix4 matrix = gpu::immediate::CurrentMatrix();
  gpu::SetRenderTarget(nullptr);
  const int width = gpu::detail::ScreenFramebufferWidth();
  const int height = gpu::detail::ScreenFramebufferHeight();
  std::shared_ptr<gpu::Texture> picture = gpu::Texture::Create(width, height);
  picture->ReadPixels(0, 0, width, height, 0, 0);
  picture->Apply();
  const int64_t frameNanos = 1'000'000'000LL / std::max(1, l.frameRate);
  bool holding = true;
  int64_t deadline = MonotonicNanos();
  while (holding) {
    PollHeldEvents();
    // A window resized under the form is laid out at once, as between frames: the game hears
    // its new size, the screen takes it, and the form is drawn for it over the game's picture.
    if (l.sizeChanged && l.app != nullptr) Layout(*l.app);
    input::detail::NewFrame();
    gpu::SetRenderTarget(nullptr);
    gpu::Clear(false, true, {0, 0, 0, 1});
    DrawPicture(*picture);
    // A kill signal ends the hold unanswered; the loop then pauses and ends the game.
    holding = frame() && gSignal == 0;
    gpu::immediate::Flush();
    int dw = 0, dh = 0;
    SDL_GL_GetDrawableSize(l.window, &dw, &dh);
    gpu::detail::Present(dw, dh, l.area);
    gpu::detail::TakePendingScreenshot();
    SDL_GL_SwapWindow(l.window);
    const int64_t now = MonotonicNanos();
    deadline = NextFrameDeadline(deadline, frameNanos, now);
    if (holding && deadline > now)
      std::this_thread::sleep_for(std::chrono::nanoseconds(deadline - now));
  }
  // What the player pressed in the form is not the game's.
  input::detail::ReleaseAll();
  gpu::SetRenderTarget(nullptr);
  gpu::Clear(false, true, {0, 0, 0, 0});
  DrawPicture(*picture);
  gpu::immediate::Flush();
  gpu::SetRenderTarget(target);
  gpu::immediate::LoadMatrix(matrix);
}

void RequestQuit() { L().quit = true; }
bool IsQuitRequested() { return L().quit; }

void SetTargetFrameRate(int framesPerSecond) {
  L().frameRate = framesPerSecond > 0 ? framesPerSecond : kDefaultFrameRate;
}
int TargetFrameRate() { return L().frameRate; }

void SetVSyncCount(int count) { L().vSyncCount = count < 0 ? 0 : count; }
int VSyncCount() { return L().vSyncCount; }

int64_t FrameCount() { return L().frames; }
int64_t WaitedNanos() { return L().waited; }

int ScreenWidth() { return L().screenWidth; }
int ScreenHeight() { return L().screenHeight; }
int WindowAreaWidth() { return static_cast<int>(L().area.width); }
int WindowAreaHeight() { return static_cast<int>(L().area.height); }

void SetResolution(int width, int height) {
  Loop& l = L();
  l.requestedWidth = std::max(0, width);
  l.requestedHeight = std::max(0, height);
  l.sizeChanged = true;
}

float ScreenDpi() {
  float dpi = 0;
  Loop& l = L();
  const int display = l.window ? SDL_GetWindowDisplayIndex(l.window) : 0;
  if (!l.headless && SDL_GetDisplayDPI(std::max(display, 0), &dpi, nullptr, nullptr) == 0 &&
      dpi > 0) {
    return dpi;
  }
  // Without a figure, the density of the framebuffer against the window's coordinates.
  int dw = 0, ww = 0, h = 0;
  if (l.window) {
    SDL_GL_GetDrawableSize(l.window, &dw, &h);
    SDL_GetWindowSize(l.window, &ww, &h);
  }
  return ww > 0 ? kBaseDpi * dw / ww : kBaseDpi;
}

bool IsHeadless() { return L().headless; }

bool HasFocus() { return L().focused; }

void SetTitle(const std::string& title) {
  if (L().window) SDL_SetWindowTitle(L().window, title.c_str());
}

Orientation ScreenOrientation() { return Orientation::kPortrait; }
void RequestOrientation(Orientation orientation) { L().requestedOrientation = orientation; }
Orientation RequestedOrientation() { return L().requestedOrientation; }

void SetScreenNeverSleeps(bool on) {
  if (on) {
    SDL_DisableScreenSaver();
  } else {
    SDL_EnableScreenSaver();
  }
}

void SetFullscreen(bool on) { L().fullscreen = on; }
bool IsFullscreen() { return L().fullscreen; }

const char* EngineVersion() { return "2022.3.62"; }

}  // namespace host
