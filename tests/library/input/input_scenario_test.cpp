// A small test screen played from real host input through the scenario driver: a tap, a drag, a
// pinch, a key repeat and a typed name must arrive as the events that screens are written for.

#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <string>
#include <utility>

#include "host/app/app.h"
#include "host/input/feed.h"
#include "host/phone/phone.h"
#include "library/core/core.h"
#include "library/input/canvas.h"
#include "library/input/k_input.h"
#include "library/input/panel/main_panel.h"
#include "library/input/touch/surface_base.h"
#include "library/input/touch/surface_manager_base.h"
#include "library/input/touch/touch_component.h"
#include "library/platform/selka_plugin.h"
#include "library/util/config.h"
#include "tests/support/scenario.h"
#include "tests/support/temp_folder.h"

namespace selka::tessel::ui {
namespace {

using common::cfg::Config;
using surface::SurfaceBase;
using surface::SurfaceManagerBase;
using surface::TouchEvent;

// One touch area over the whole screen; it writes down the events that a screen acts on.
class TestScreen : public SurfaceBase {
 public:
  // Other types, such as the downs and ups around a click, are dropped, so a script can expect a
  // single word for a gesture.
  void OnTouchEvent(Ptr<TouchEvent> e) override {
    const char* name = nullptr;
    switch (e->type) {
      case TouchEvent::TYPE_CLICK:
        name = "click";
        break;
      case TouchEvent::TYPE_DRAG:
        name = "drag";
        break;
      case TouchEvent::TYPE_PINCH_START:
        name = "pinch-start";
        break;
      default:
        return;
    }
    // A name is kept once however often its event comes, as a drag may report on several frames.
    // The substring search is enough because none of the three names contains another.
    if (touches.find(name) == std::string::npos)
      touches += std::string(touches.empty() ? "" : " ") + name;
  }
  void Draw(Ptr<Graphics>) override {}
  bool IsGameSurface() override { return true; }
  void RotateClear() override {}
  // The zoom keys pinch under this mode, which the script's keypad + relies on.
  int32_t GetMouseWheelMode() override { return 2; }

  std::string touches;
};

// Runs the screen as a host application. The counters are references into the test's own
// variables, which must outlive the app; the screen is shared, so its log can still be read from
// the test.
class TestApp : public host::AppCallbacks {
 public:
  TestApp(Ref<TestScreen> screen, int& repeats, std::string& name)
      : screen_(std::move(screen)), repeats_(repeats), name_(name) {}
  void OnCreate() override {
    canvas_->surfaceManager_ = manager_;
    // The canvas passes motions to the manager and the manager to its surfaces, so both links have
    // to be in place before the first frame.
    manager_->surfaceList_.push_back(screen_);
    canvas_->BuildKeyGroups();
  }
  // The order matters: the area is registered first, at the current screen size, so that motions
  // brought in by the key step find it; DoEvents then turns them into the events that the screen
  // writes down.
  void OnFrame() override {
    screen_->SetSize(host::ScreenWidth(), host::ScreenHeight());
    manager_->ClearTouchComponent();
    manager_->BeginTouchRegist(nullptr);
    screen_->AddTouchComponent(1, 0, 0, host::ScreenWidth(), host::ScreenHeight(), 0, nullptr);
    manager_->EndTouchRegist(nullptr);
    KInput::Update();
    canvas_->DecideKeyState();
    manager_->DoEvents();
    // Counts the first press as well as the repeats, which is why the script expects 1 after one
    // frame of holding.
    if (canvas_->CheckKeyRepeat(Canvas::KEY_DOWN)) ++repeats_;
    if (canvas_->CheckKeyPulse(Canvas::KEY_SELECT)) {
      Ref<vxl::panel::MainPanel> panel =
          New<vxl::panel::MainPanel>(u"船長の名前", u"", 14, 2, nullptr);
      // This form of Show blocks: the frame goes no further until the entry has ended, and the
      // scenario's typing is taken inside it.
      const String typed = panel->Show(canvas_);
      // A null text means that the entry was left by Back; it gets a word of its own to tell it
      // from an empty name.
      name_ = typed.IsNull() ? "(none)" : typed.ToUtf8();
      // The end mark, as a scenario writes it.
      for (size_t at; (at = name_.find('\b')) != std::string::npos;) name_.replace(at, 1, "\\b");
    }
  }

 private:
  Ref<TestScreen> screen_;
  int& repeats_;
  std::string& name_;
  Ref<Canvas> canvas_ = New<Canvas>();
  Ref<SurfaceManagerBase> manager_ = New<SurfaceManagerBase>();
};

// The game's build: outside the editor, with the phone's text entry.
class InputScenario : public ::testing::Test {
 protected:
  // Input is released first, since held keys and buttons belong to the process and not to a test.
  // The phone's text entry is installed before the editor flag is cleared.
  void SetUp() override {
    host::input::detail::ReleaseAll();
    host::phone::Install();
    Config::TESSEL_EDITOR = false;
    selka::tessel::native::SelkaPlugin::Init(0, false);
  }
  void TearDown() override {
    // The flag is static and would otherwise stay false for the tests that run later in the
    // process.
    Config::TESSEL_EDITOR = true;
    host::input::detail::ReleaseAll();
  }
};

TEST_F(InputScenario, ATapADragAPinchAKeyRepeatAndATypedNameArriveAsTheirEvents) {
  Ref<TestScreen> screen = New<TestScreen>();
  int repeats = 0;
  std::string name;
  const std::filesystem::path output = test_support::MakeTempFolder("mt-input-scenario-");
  scenario::Driver driver([&] { return std::make_unique<TestApp>(screen, repeats, name); }, output);
  // Reading touches or repeats also empties them, so each expect in the script sees what came
  // since the last one. The name is only read and keeps its last value.
  driver.AddValue("touches", [&] { return std::exchange(screen->touches, ""); });
  driver.AddValue("repeats", [&] { return std::to_string(std::exchange(repeats, 0)); });
  driver.AddValue("name", [&] { return name; });
  // The drag covers 40 pixels, far beyond a tap's tolerance. The pinch is left 600 ms to end
  // before the next gesture. The name's six full-width letters take 12 of the 14 half widths
  // allowed, and it comes back with the end mark \b.
  const scenario::Result result = driver.Run(R"(
    frames 2
    tap 60 60
    frames 2
    expect touches click
    down 40 60
    frames 1
    move 80 60
    frames 1
    up 80 60
    frames 2
    expect touches drag
    hold keypad +
    frames 3
    release keypad +
    wait 600
    expect touches pinch-start
    hold down
    frames 1
    expect repeats 1
    frames 12
    release down
    frames 2
    # one press, then a repeat every step from the tenth held one
    expect repeats 4
    type アン・ボニー
    press return
    frames 2
    expect name アン・ボニー\b
  )");
  std::filesystem::remove_all(output);
  EXPECT_TRUE(result.passed) << result.Report();
}

}  // namespace
}  // namespace selka::tessel::ui
