// A real window under Xvfb, driven by xdotool: the pointer becomes GUI events at game-area
// positions and keys reach the game by their engine codes.
//
// The window runs in a second copy of this test program (the child case below), so that the X
// display is its own from the start.

#include <fcntl.h>
#include <gtest/gtest.h>
#include <poll.h>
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

// The window's report, read as it comes. Each step of the test waits for the line that shows its
// effect, so a loaded machine makes the test slower, never wrong.
class Report {
 public:
  explicit Report(FILE* pipe) : pipe_(pipe) {}

  // Whether `line` has appeared within `seconds`.
  bool WaitFor(const std::string& line, int seconds = 30) {
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(seconds);
    while (seen_.find(line) == std::string::npos) {
      const auto left = std::chrono::duration_cast<std::chrono::milliseconds>(
          deadline - std::chrono::steady_clock::now());
      if (left.count() <= 0 || !ReadSome(static_cast<int>(left.count()))) return false;
    }
    return true;
  }
  // Everything until the window closes its end.
  void ReadToEnd() {
    while (ReadSome(30000)) {
    }
  }
  const std::string& Seen() const { return seen_; }

 private:
  bool ReadSome(int timeoutMs) {
    pollfd fd{fileno(pipe_), POLLIN, 0};
    if (poll(&fd, 1, timeoutMs) <= 0) return false;
    char buffer[256];
    const ssize_t n = read(fd.fd, buffer, sizeof buffer);
    if (n <= 0) return false;
    seen_.append(buffer, static_cast<size_t>(n));
    return true;
  }

  FILE* pipe_;
  std::string seen_;
};

// What the window sees, printed for the parent as it happens.
struct WindowApp : AppCallbacks {
  void OnGui(const GuiEvent& e) override {
    if (e.type == GuiEventType::kPointerDown) {
      std::printf("down %d %d\n", static_cast<int>(e.x), static_cast<int>(e.y));
    }
  }
  void OnResize(int width, int height) override { std::printf("resize %d %d\n", width, height); }
  void OnFrame() override {
    if (!started_) std::printf("ready\n");
    started_ = true;
    if (input::GetKeyDown('a')) std::printf("key a\n");
    if (input::GetKeyDown(input::kUp)) std::printf("key up\n");
    if (input::GetKeyDown('q')) RequestQuit();
    std::fflush(stdout);
  }
  bool started_ = false;
};

TEST(WindowChild, RunsTheWindow) {
  if (std::getenv("MT_WINDOW_CHILD") == nullptr) GTEST_SKIP() << "runs inside WindowTest";
  WindowApp app;
  AppConfig config;
  config.title = kTitle;
  config.windowWidth = 240;
  config.windowHeight = 280;
  config.maxFrames = 60 * 300;  // a bound, should the parent fail to end it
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
  Report report(window);
  const std::string id =
      Capture(env + "timeout 60 xdotool search --sync --name " + kTitle + " | head -1");
  const std::string w = id.substr(0, id.find('\n'));
  const auto xdotool = [&](const std::string& args) { Capture(env + "xdotool " + args); };
  // Each step waits for what the last one did; a failed step ends the window at once.
  const bool ok = [&] {
    if (w.empty() || !report.WaitFor("ready")) return false;
    xdotool("windowfocus --sync " + w + " mousemove --window " + w + " 50 60 click 1");
    if (!report.WaitFor("down 50 60")) return false;
    xdotool("key a");
    if (!report.WaitFor("key a")) return false;
    xdotool("key Up");
    if (!report.WaitFor("key up")) return false;
    // Made taller the game fills the window; made wider than tall it keeps its shape between
    // bars: 400 × 240 / 280 = 343 wide, with a bar of 228 on the left.
    xdotool("windowsize " + w + " 400 600");
    if (!report.WaitFor("resize 400 600")) return false;
    xdotool("windowsize " + w + " 800 400");
    if (!report.WaitFor("resize 343 400")) return false;
    xdotool("mousemove --window " + w + " 400 200 click 1");
    if (!report.WaitFor("down 172 200")) return false;
    xdotool("key q");
    return report.WaitFor("status 0 headless 0");
  }();
  // Ending the display ends a window that is still open, however it got stuck.
  if (!ok) kill(server, SIGTERM);
  report.ReadToEnd();
  pclose(window);
  kill(server, SIGTERM);
  waitpid(server, nullptr, 0);
  EXPECT_TRUE(ok) << "the window reported:\n" << report.Seen();
}

}  // namespace
}  // namespace host
