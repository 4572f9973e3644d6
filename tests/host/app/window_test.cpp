// A real window under Xvfb, driven by xdotool: the pointer becomes GUI events at game-area
// positions and keys reach the game by their engine codes.
//
// The window runs in a second copy of this test program (the child case below), so that the X
// display is its own from the start.

#include <gtest/gtest.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <thread>

#include "host/app/app.h"
#include "host/input/input.h"

namespace host {
namespace {

constexpr const char* kTitle = "marrowtide-window-test";

bool OnPath(const char* program) {
  const std::string command = std::string("command -v ") + program + " > /dev/null 2>&1";
  return std::system(command.c_str()) == 0;
}

std::string Capture(const std::string& command) {
  std::string out;
  if (FILE* p = popen(command.c_str(), "r")) {
    char buffer[256];
    while (fgets(buffer, sizeof buffer, p)) out += buffer;
    pclose(p);
  }
  return out;
}

// What the window sees, printed for the parent when it quits.
struct WindowApp : AppCallbacks {
  void OnGui(const GuiEvent& e) override {
    if (e.type == GuiEventType::kPointerDown) {
      std::printf("down %d %d\n", static_cast<int>(e.x), static_cast<int>(e.y));
    }
  }
  void OnResize(int width, int height) override { std::printf("resize %d %d\n", width, height); }
  void OnFrame() override {
    if (input::GetKeyDown('a')) std::printf("key a\n");
    if (input::GetKeyDown(input::kUp)) std::printf("key up\n");
    if (input::GetKeyDown('q')) RequestQuit();
    std::fflush(stdout);
  }
};

TEST(WindowChild, RunsTheWindow) {
  if (std::getenv("MT_WINDOW_CHILD") == nullptr) GTEST_SKIP() << "runs inside WindowTest";
  WindowApp app;
  AppConfig config;
  config.title = kTitle;
  config.windowWidth = 240;
  config.windowHeight = 280;
  config.maxFrames = 900;  // a bound, should the parent fail to end it
  const int status = host::Run(app, config);
  std::printf("status %d headless %d\n", status, IsHeadless() ? 1 : 0);
}

TEST(WindowTest, XdotoolDrivesARealWindow) {
  if (!OnPath("Xvfb") || !OnPath("xdotool")) GTEST_SKIP() << "needs Xvfb and xdotool";
  // A display number that no other server uses.
  int display = 90 + static_cast<int>(getpid() % 100);
  while (access(("/tmp/.X11-unix/X" + std::to_string(display)).c_str(), F_OK) == 0) ++display;
  const std::string name = ":" + std::to_string(display);
  const pid_t server = fork();
  if (server == 0) {
    execlp("Xvfb", "Xvfb", name.c_str(), "-screen", "0", "640x480x24", "-nolisten", "tcp",
           static_cast<char*>(nullptr));
    _exit(127);
  }
  ASSERT_GT(server, 0);
  const std::string socket = "/tmp/.X11-unix/X" + std::to_string(display);
  for (int i = 0; i < 100 && access(socket.c_str(), F_OK) != 0; ++i) {
    std::this_thread::sleep_for(std::chrono::milliseconds(50));
  }
  const std::string env = "DISPLAY=" + name + " ";
  const std::string child = env +
                            "MT_WINDOW_CHILD=1 SDL_VIDEODRIVER=x11 ALSOFT_DRIVERS=null "
                            "/proc/" +
                            std::to_string(getpid()) +
                            "/exe --gtest_filter=WindowChild.* 2>/dev/null";
  FILE* window = popen(child.c_str(), "r");
  ASSERT_NE(window, nullptr);
  const std::string id =
      Capture(env + "timeout 20 xdotool search --sync --name " + kTitle + " | head -1");
  ASSERT_FALSE(id.empty()) << "the window did not appear";
  const std::string w = id.substr(0, id.find('\n'));
  Capture(env + "xdotool windowfocus --sync " + w + " mousemove --window " + w +
          " 50 60 sleep 0.2 click 1 sleep 0.2 key a sleep 0.2 key Up sleep 0.2");
  // Made taller the game fills the window; made wider than tall it keeps its shape between bars:
  // 400 × 240 / 280 = 343 wide, with a bar of 228 on the left.
  Capture(env + "xdotool windowsize " + w + " 400 600 sleep 0.5 windowsize " + w +
          " 800 400 sleep 0.5 mousemove --window " + w +
          " 400 200 sleep 0.2 click 1 sleep 0.2 key q");
  std::string out;
  char buffer[256];
  while (fgets(buffer, sizeof buffer, window)) out += buffer;
  pclose(window);
  kill(server, SIGTERM);
  waitpid(server, nullptr, 0);
  EXPECT_NE(out.find("down 50 60"), std::string::npos) << out;
  EXPECT_NE(out.find("key a"), std::string::npos) << out;
  EXPECT_NE(out.find("key up"), std::string::npos) << out;
  EXPECT_NE(out.find("resize 400 600"), std::string::npos) << out;
  EXPECT_NE(out.find("resize 343 400"), std::string::npos) << out;
  EXPECT_NE(out.find("down 172 200"), std::string::npos) << out;
  EXPECT_NE(out.find("status 0 headless 0"), std::string::npos) << out;
}

}  // namespace
}  // namespace host
