// The loop: the order of the engine's calls, the frame's pace, the bars of a wide window, and
// the clear line when the game cannot start.

#include "host/app/app.h"

#include <SDL2/SDL.h>
#include <gtest/gtest.h>

#include <unistd.h>

#include <algorithm>
#include <csignal>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <functional>
#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

#include "host/clock/clock.h"
#include "host/clock/thread.h"
#include "host/gpu/gpu.h"
#include "host/gpu/gui.h"

namespace host {
namespace {

struct RecordingApp : AppCallbacks {
  std::vector<std::string> calls;
  std::function<void()> frame;
  bool allowClose = true;
  void OnCreate() override { calls.push_back("create"); }
  void OnFirstFrame() override { calls.push_back("first"); }
  void OnFrame() override {
    calls.push_back("frame");
    if (frame) frame();
  }
  void OnPreRender() override { calls.push_back("prerender"); }
  void OnGui(const GuiEvent& e) override {
    switch (e.type) {
      case GuiEventType::kPointerDown:
        calls.push_back("down " + std::to_string(static_cast<int>(e.x)) + "," +
                        std::to_string(static_cast<int>(e.y)));
        break;
      case GuiEventType::kPointerUp:
        calls.push_back("up");
        break;
      case GuiEventType::kRepaint:
        calls.push_back("repaint");
        break;
      default:
        calls.push_back("gui");
    }
  }
  void OnAfterFrame() override { calls.push_back("after"); }
  void OnPause(bool paused) override { calls.push_back(paused ? "pause" : "resume"); }
  void OnQuit() override { calls.push_back("quit"); }
  bool OnCloseRequest() override {
    calls.push_back("close?");
    return allowClose;
  }
};

AppConfig Config(int frames, int width = 240, int height = 280) {
  AppConfig config;
  config.windowWidth = width;
  config.windowHeight = height;
  config.maxFrames = frames;
  return config;
}

void PushClick(int x, int y) {
  SDL_Event e{};
  e.type = SDL_MOUSEBUTTONDOWN;
  e.button.button = SDL_BUTTON_LEFT;
  e.button.x = x;
  e.button.y = y;
  SDL_PushEvent(&e);
  e.type = SDL_MOUSEBUTTONUP;
  SDL_PushEvent(&e);
}

TEST(AppTest, EachFrameCallsTheGameInTheEnginesOrder) {
  RecordingApp app;
  auto camera = std::shared_ptr<gpu::Camera>();
  app.frame = [&] {
    if (!camera) {
      camera = gpu::Camera::Create();
      camera->target = gpu::RenderTexture::Create(8, 8);
      camera->onPostRender = [&] { app.calls.push_back("offscreen"); };
      PushClick(10, 20);  // seen in the next frame
    }
  };
  ASSERT_EQ(host::Run(app, Config(2)), 0);
  const std::vector<std::string> expected = {
      "create",    "first",     "frame",      "offscreen", "prerender", "repaint", "after", "frame",
      "offscreen", "prerender", "down 10,20", "up",        "repaint",   "after",   "quit"};
  EXPECT_EQ(app.calls, expected);
}

TEST(AppTest, AWideWindowShowsThePortraitGameBetweenBars) {
  RecordingApp app;
  int frames = 0;
  int width = 0, height = 0;
  app.frame = [&] {
    if (frames++ == 0) PushClick(300, 140);
    width = ScreenWidth();
    height = ScreenHeight();
  };
  ASSERT_EQ(host::Run(app, Config(2, 600, 280)), 0);
  EXPECT_EQ(width, 240);
  EXPECT_EQ(height, 280);
  // The closed window leaves no game area behind for what measures after it.
  EXPECT_EQ(ScreenWidth(), 0);
  EXPECT_EQ(ScreenHeight(), 0);
  // The left bar is (600 − 240) / 2 = 180 wide.
  EXPECT_NE(std::find(app.calls.begin(), app.calls.end(), "down 120,140"), app.calls.end());
}

TEST(AppTest, UnderTheVirtualClockFramesKeepTheirPaceAndServeTheUiQueue) {
  UseVirtualClock(0);
  std::atomic<int> served{0};
  SetUiTaskHook([&] { ++served; });
  RecordingApp app;
  Thread poster([] {
    for (int i = 0; i < 5; ++i) {
      NotifyUiTask();
      Sleep(3);
    }
  });
  app.frame = [&] {
    if (poster.State() == ThreadState::kNotStarted) poster.Start();
  };
  SetTargetFrameRate(20);
  const int64_t start = TickMillis();
  ASSERT_EQ(host::Run(app, Config(10)), 0);
  // Ten frames, of which the last does not wait: nine waits of 50 ms.
  EXPECT_EQ(TickMillis() - start, 450);
  EXPECT_GE(served.load(), 5);
  poster.Join();
  SetUiTaskHook(nullptr);
  SetTargetFrameRate(0);
  UseRealClock();
}

// A frame that runs over is made up by the frames after it, so that the rate holds on average;
// a frame late by a whole period or more starts the count again. Frame 2 of each run takes the
// given time of the clock; the others take none, at 20 frames a second.
TEST(AppTest, FramesKeepToTheirPeriodsWhenOneRunsOver) {
  struct Case {
    int64_t slowFrameMillis;
    int64_t frameStarts[6];
  };
  const Case cases[] = {
      // Within its period: frame 3 starts at once and frame 4 is back on the 50 ms grid.
      {70, {0, 50, 100, 170, 200, 250}},
      {95, {0, 50, 100, 195, 200, 250}},
      // A whole period late: the grid starts again from the late frame.
      {130, {0, 50, 100, 230, 280, 330}},
  };
  for (const Case& c : cases) {
    UseVirtualClock(0);
    RecordingApp app;
    std::vector<int64_t> starts;
    const int64_t origin = TickMillis();
    app.frame = [&] {
      starts.push_back(TickMillis() - origin);
      if (starts.size() == 3) Sleep(c.slowFrameMillis);
    };
    SetTargetFrameRate(20);
    ASSERT_EQ(host::Run(app, Config(6)), 0);
    SetTargetFrameRate(0);
    UseRealClock();
    EXPECT_EQ(starts, std::vector<int64_t>(std::begin(c.frameStarts), std::end(c.frameStarts)))
        << "a slow frame of " << c.slowFrameMillis << " ms";
    // The loop waited out what the frames left of their periods, the slow frame's excepted.
    EXPECT_EQ(WaitedNanos(), (c.frameStarts[5] - c.slowFrameMillis) * 1'000'000)
        << "a slow frame of " << c.slowFrameMillis << " ms";
  }
}

TEST(AppTest, TheCloseButtonAsksTheGame) {
  RecordingApp app;
  app.allowClose = false;
  int frames = 0;
  app.frame = [&] {
    ++frames;
    if (frames == 1) {
      SDL_Event e{};
      e.type = SDL_QUIT;
      SDL_PushEvent(&e);
    }
    if (frames == 3) RequestQuit();  // the game's own dialog said yes
  };
  ASSERT_EQ(host::Run(app, Config(0)), 0);
  EXPECT_EQ(frames, 3);
  EXPECT_EQ(std::count(app.calls.begin(), app.calls.end(), "close?"), 1);
}

TEST(AppTest, ATerminationSignalPausesAndQuits) {
  RecordingApp app;
  app.frame = [] { std::raise(SIGTERM); };
  ASSERT_EQ(host::Run(app, Config(0)), 0);
  ASSERT_GE(app.calls.size(), 2u);
  EXPECT_EQ(app.calls[app.calls.size() - 2], "pause");
  EXPECT_EQ(app.calls.back(), "quit");
}

TEST(AppTest, ATerminationSignalEndsAHeldFormAndThenTheGame) {
  RecordingApp app;
  int held = 0;
  app.frame = [&] {
    host::HoldFrames([&] {
      if (++held == 2) std::raise(SIGTERM);
      return true;  // the form never answers
    });
  };
  ASSERT_EQ(host::Run(app, Config(0)), 0);
  EXPECT_EQ(held, 2);
  ASSERT_GE(app.calls.size(), 2u);
  EXPECT_EQ(app.calls[app.calls.size() - 2], "pause");
  EXPECT_EQ(app.calls.back(), "quit");
}

// A form held over the game shows the game's last picture the right way up behind it, and gives
// it back the same way: a red band along the top of the frame stays at the top.
TEST(AppTest, AHeldFormKeepsTheGamesPictureTheRightWayUp) {
  struct BandApp : AppCallbacks {
    std::function<void()> during;
    int frames = 0;
    void OnGui(const GuiEvent& e) override {
      if (e.type != GuiEventType::kRepaint) return;
      gpu::SetRenderTarget(nullptr);
      gpu::Clear(true, true, {0, 0, 1, 1});
      static std::shared_ptr<gpu::Texture> red = [] {
        auto t = gpu::Texture::Create(1, 1);
        t->SetPixel(0, 0, {1, 0, 0, 1});
        t->Apply();
        return t;
      }();
      gui::DrawTexture({0, 0, 240, 40}, *red, {0, 0, 1, 1});
      if (++frames == 2 && during) during();
    }
  };
  const auto redAt = [](const std::vector<uint8_t>& rgba, int width, int y) {
    const uint8_t* p = &rgba[(static_cast<size_t>(y) * width + width / 2) * 4];
    return p[0] > 200 && p[2] < 60;
  };
  BandApp app;
  int width = 0, height = 0;
  std::vector<uint8_t> held, given;
  app.during = [&] {
    host::HoldFrames([&] {
      held = gpu::ReadScreen(width, height);
      return false;
    });
    given = gpu::ReadScreen(width, height);
  };
  ASSERT_EQ(host::Run(app, Config(4)), 0);
  ASSERT_FALSE(held.empty());
  EXPECT_TRUE(redAt(held, width, 5)) << "the band is at the top behind the form";
  EXPECT_FALSE(redAt(held, width, height - 5));
  EXPECT_TRUE(redAt(given, width, 5)) << "and there when the form is gone";
  EXPECT_FALSE(redAt(given, width, height - 5));
}

int ThreadCount() {
  return static_cast<int>(std::distance(std::filesystem::directory_iterator("/proc/self/task"),
                                        std::filesystem::directory_iterator()));
}

// A frame that throws ends the loop, but the window, its context and the driver's threads go
// with it, and the next window opens as the first did.
TEST(AppTest, WhatAFrameThrowsGoesOnOnceTheWindowIsClosed) {
  RecordingApp clean;
  ASSERT_EQ(host::Run(clean, Config(2)), 0);  // what lives as long as the process is started
  const int threads = ThreadCount();
  RecordingApp app;
  app.frame = [] { throw std::runtime_error("the frame failed"); };
  EXPECT_THROW(host::Run(app, Config(5)), std::runtime_error);
  EXPECT_EQ(SDL_WasInit(0), 0u);
  EXPECT_EQ(ThreadCount(), threads);
  EXPECT_EQ(std::signal(SIGTERM, SIG_DFL), SIG_DFL);
  EXPECT_EQ(std::count(app.calls.begin(), app.calls.end(), "quit"), 0);
  RecordingApp next;
  EXPECT_EQ(host::Run(next, Config(1)), 0);
  EXPECT_EQ(next.calls.back(), "quit");
  EXPECT_EQ(ThreadCount(), threads);
}

TEST(AppTest, WithoutADisplayTheGameSaysSoAndFails) {
  const char* old = std::getenv("SDL_VIDEODRIVER");
  const std::string saved = old ? old : "";
  setenv("SDL_VIDEODRIVER", "no-such-display", 1);
  RecordingApp app;
  testing::internal::CaptureStderr();
  const int status = host::Run(app, Config(1));
  const std::string err = testing::internal::GetCapturedStderr();
  if (old) {
    setenv("SDL_VIDEODRIVER", saved.c_str(), 1);
  } else {
    unsetenv("SDL_VIDEODRIVER");
  }
  EXPECT_NE(status, 0);
  EXPECT_NE(err.find("cannot start: no display"), std::string::npos) << err;
  EXPECT_EQ(std::count(err.begin(), err.end(), '\n'), 1) << err;
  EXPECT_TRUE(app.calls.empty());
}

}  // namespace
}  // namespace host

namespace host {
namespace {

// Run in a copy of this program, in the environment that the test below gives it.
TEST(StartChild, RunsTheGameAndPrintsItsStatusForTheTestBelow) {
  if (std::getenv("MT_START_CHILD") == nullptr) GTEST_SKIP() << "runs inside AppTest";
  RecordingApp app;
  std::printf("status %d calls %zu\n", host::Run(app, Config(1)), app.calls.size());
}

// Run in a copy of this program: the software rasteriser's setting and the threads it drew on.
TEST(DrawingThreadsChild, PrintsTheRasterisersSettingAndThreadsForTheTestBelow) {
  if (std::getenv("MT_DRAWING_CHILD") == nullptr) GTEST_SKIP() << "runs inside AppTest";
  RecordingApp app;
  app.frame = [] {
    int threads = 0;
    for (const auto& task : std::filesystem::directory_iterator("/proc/self/task")) {
      std::ifstream comm(task.path() / "comm");
      std::string name;
      std::getline(comm, name);
      if (name.rfind("llvmpipe", 0) == 0) ++threads;
    }
    const char* setting = std::getenv("LP_NUM_THREADS");
    std::printf("setting %s threads %d\n", setting ? setting : "unset", threads);
  };
  host::Run(app, Config(1));
}

// The software rasteriser draws on the thread that flushes unless the environment sets its threads:
// on threads of its own it can unlock a finished scene's fence after the fence was freed.
TEST(AppTest, TheSoftwareRasteriserDrawsOnTheFlushingThreadUnlessTheEnvironmentSetsItsThreads) {
  const std::pair<std::string, std::string> cases[] = {
      {"env -u LP_NUM_THREADS", "setting 0 threads 0"},
      {"env LP_NUM_THREADS=2", "setting 2 "},
  };
  for (const auto& [environment, line] : cases) {
    const std::string command = environment + " MT_DRAWING_CHILD=1 /proc/" +
                                std::to_string(getpid()) +
                                "/exe --gtest_filter=DrawingThreadsChild.* 2>&1";
    std::string out;
    if (FILE* p = popen(command.c_str(), "r")) {
      char buffer[512];
      while (fgets(buffer, sizeof buffer, p)) out += buffer;
      pclose(p);
    }
    EXPECT_NE(out.find(line), std::string::npos) << environment << "\n" << out;
  }
}

// What the game needs of the machine: without it, one clear line and a failing status.
TEST(AppTest, WithoutOpenGl33OrAFontTheGameSaysSoAndFails) {
  const auto config =
      std::filesystem::temp_directory_path() / ("no-fonts-" + std::to_string(getpid()) + ".conf");
  std::ofstream(config) << "<?xml version=\"1.0\"?>\n<fontconfig></fontconfig>\n";
  const std::pair<std::string, std::string> cases[] = {
      {"FONTCONFIG_FILE=" + config.string(), "cannot start: no font found"},
      {"MESA_GL_VERSION_OVERRIDE=3.0", "cannot start: no OpenGL 3.3"},
  };
  for (const auto& [environment, message] : cases) {
    const std::string command = "MT_START_CHILD=1 " + environment + " /proc/" +
                                std::to_string(getpid()) + "/exe --gtest_filter=StartChild.* 2>&1";
    std::string out;
    if (FILE* p = popen(command.c_str(), "r")) {
      char buffer[512];
      while (fgets(buffer, sizeof buffer, p)) out += buffer;
      pclose(p);
    }
    EXPECT_NE(out.find(message), std::string::npos) << out;
    EXPECT_NE(out.find("status 1 calls 0"), std::string::npos) << out;
  }
  std::filesystem::remove(config);
}

}  // namespace
}  // namespace host
