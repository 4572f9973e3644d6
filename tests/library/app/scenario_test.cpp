// The scenario driver on a small application of the host's and on the library's application
// object.

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "host/app/app.h"
#include "host/clock/clock.h"
#include "host/dialog/dialogs.h"
#include "host/input/input.h"
#include "library/app/form/form_manager_base.h"
#include "library/app/i_application.h"
#include "library/core/core.h"
#include "tests/support/scenario.h"
#include "tests/support/temp_folder.h"

namespace app_test {
namespace {

using scenario::Driver;

// Counts taps and frames; Return asks a yes/no question; Space raises a null error that the
// application itself catches, as the game would.
class Harbour : public host::AppCallbacks {
 public:
  explicit Harbour(int& taps, std::string& answer) : taps_(taps), answer_(answer) {}
  void OnFrame() override {
    if (host::input::GetMouseButtonDown(0)) ++taps_;
    if (host::input::GetKeyDown(host::input::kReturn)) {
      host::dialog::Form form;
      form.type = host::dialog::DIALOG_YESNO;
      form.title = "確認";
      form.message = "ゲームを終了します";
      const host::dialog::Answer a = host::dialog::Run(form);
      answer_ = a.code == host::dialog::BUTTON_YES ? "yes" : "no";
    }
    if (host::input::GetKeyDown(host::input::kSpace)) {
      try {
        Ptr<Object> none;
        none->ToString();
      } catch (const NullPointerException&) {
      }
    }
  }

 private:
  int& taps_;
  std::string& answer_;
};

class ScenarioTest : public ::testing::Test {
 protected:
  void SetUp() override {
    output_ = test_support::MakeTempFolder(
        std::string("mt-scenario-") +
        ::testing::UnitTest::GetInstance()->current_test_info()->name() + "-");
  }
  void TearDown() override {
    if (!std::getenv("MT_KEEP_SCENARIO")) std::filesystem::remove_all(output_);
  }

  Driver HarbourDriver() {
    Driver driver([this] { return std::make_unique<Harbour>(taps_, answer_); }, output_);
    driver.AddValue("taps", [this] { return std::to_string(taps_); });
    driver.AddValue("answer", [this] { return answer_; });
    return driver;
  }

  std::filesystem::path output_;
  int taps_ = 0;
  std::string answer_;
};

TEST_F(ScenarioTest, TapsKeysDialogsValuesAndAScreenshot) {
  const scenario::Result result = HarbourDriver().Run(R"(
    # two taps, then the question answered yes; the second goes down once the first has come
    # up, a frame on
    frames 2
    tap 120 140
    tap 10 10
    frames 2
    expect taps 2
    answer yes
    press return
    frames 1
    expect answer yes
    expect-text ゲームを終了します
    wait 500
    screenshot harbour.png
  )");
  EXPECT_TRUE(result.passed) << result.Report();
  EXPECT_TRUE(std::filesystem::exists(output_ / "harbour.png"));
  EXPECT_GE(result.frames, 15);
}

// `until` waits for a value 600 frames unless its leading number gives another bound, and its
// text may hold spaces.
TEST_F(ScenarioTest, UntilWaitsForItsBoundInFrames) {
  int64_t frames = 0;
  Driver driver = HarbourDriver();
  driver.AddValue("tide", [&] { return ++frames >= 1000 ? std::string("high water") : "low"; });

  scenario::Result result = driver.Run("until tide high water\n");
  EXPECT_FALSE(result.passed);
  EXPECT_NE(result.Report().find("tide is 'low', not 'high water', after 600 frames"),
            std::string::npos)
      << result.Report();

  frames = 0;
  result = driver.Run("until 2000 tide high water\nexpect tide high water\n");
  EXPECT_TRUE(result.passed) << result.Report();

  frames = 0;
  result = driver.Run("until 700 tide high water\n");
  EXPECT_NE(result.Report().find("after 700 frames"), std::string::npos) << result.Report();
}

// `tap-until` taps its target every 30 frames until the value is reached, only while the
// target is on show, and fails past its bound; the frame hook runs before every step; a failed
// run leaves its last frame as failed.png.
TEST_F(ScenarioTest, TapUntilTapsWhatIsOnShowUntilTheValueComes) {
  int64_t frames = 0;
  Driver driver = HarbourDriver();
  driver.OnFrameStart([&] { ++frames; });
  // The button shows from the 40th frame on.
  driver.AddTarget("button", [&](const std::string& name) -> std::optional<Driver::Point> {
    if (name != "Hoist" || frames < 40) return std::nullopt;
    return Driver::Point{120, 140};
  });
  scenario::Result result = driver.Run("show taps\ntap-until taps 3 on button Hoist\n");
  EXPECT_TRUE(result.passed) << result.Report();
  EXPECT_EQ(taps_, 3);
  EXPECT_GE(frames, 40 + 2 * 30);

  taps_ = 0;
  result = driver.Run("tap-until 100 taps 9 on button Hoist\n");
  EXPECT_FALSE(result.passed);
  EXPECT_NE(result.Report().find("taps is '"), std::string::npos) << result.Report();
  EXPECT_NE(result.Report().find("after 100 frames of tapping button Hoist"), std::string::npos)
      << result.Report();
  EXPECT_TRUE(std::filesystem::exists(output_ / "failed.png"));
}

// `repeat` plays its lines until its value comes, checked before each round, nests, and fails
// once its rounds are spent.
TEST_F(ScenarioTest, RepeatPlaysItsLinesUntilTheValueComes) {
  Driver driver = HarbourDriver();
  driver.AddValue("half", [this] { return std::string(taps_ % 2 == 0 ? "even" : "odd"); });
  scenario::Result result = driver.Run(
      "repeat 5 until taps 4\n"
      "tap 10 10\nframes 1\n"
      "repeat 3 until half even\ntap 10 10\nframes 1\nend-repeat\n"
      "end-repeat\n"
      "expect taps 4\n"
      "repeat 2 until taps 1\ntap 10 10\nend-repeat\n"
      "expect taps 4\n");
  EXPECT_TRUE(result.passed) << result.Report();
  EXPECT_EQ(taps_, 4);

  taps_ = 0;
  result = driver.Run("repeat 2 until taps 9\ntap 10 10\nframes 1\nend-repeat\n");
  EXPECT_FALSE(result.passed);
  EXPECT_EQ(taps_, 2);
  EXPECT_NE(result.Report().find("line 1 (repeat): taps is '2', not '9', after 2 rounds"),
            std::string::npos)
      << result.Report();
}

// `away` moves the virtual clock on at once: the next frame comes that much later.
TEST_F(ScenarioTest, AwayLetsTheTimeGoByAtOnce) {
  std::vector<int64_t> clock;
  Driver driver = HarbourDriver();
  driver.OnFrameStart([&] { clock.push_back(host::NowMillis()); });
  const scenario::Result result = driver.Run("frames 2\naway 600\nframes 2\n");
  EXPECT_TRUE(result.passed) << result.Report();
  ASSERT_GE(clock.size(), 4u);
  EXPECT_GE(clock.back() - clock.front(), 600'000);
  EXPECT_LT(clock.back() - clock.front(), 601'000);
}

// A null error fails the scenario even though the application caught it.
TEST_F(ScenarioTest, ACaughtNullErrorFailsUnlessAllowed) {
  scenario::Result result = HarbourDriver().Run("press space\nframes 2\n");
  EXPECT_FALSE(result.passed);
  EXPECT_NE(result.Report().find("raised NullPointerException"), std::string::npos)
      << result.Report();

  result = HarbourDriver().Run("expect-error NullPointerException\npress space\nframes 2\n");
  EXPECT_TRUE(result.passed) << result.Report();

  result = HarbourDriver().Run("expect-error NullPointerException\nframes 2\n");
  EXPECT_FALSE(result.passed);
  EXPECT_NE(result.Report().find("no NullPointerException was raised"), std::string::npos);
}

// A watched value fails the run only while it keeps growing: a pile that grows by one at every
// reading fails, one that levels off passes. `every` reads a value while `random` plays, and
// `random ... until` stops once a value is reached.
TEST_F(ScenarioTest, AWatchedValueMayLevelOffButNotKeepGrowing) {
  int64_t readings = 0;
  int64_t reloads = 0;
  Driver driver = HarbourDriver();
  driver.AddValue("growing", [&] { return std::to_string(++readings); });
  driver.AddValue("levelling", [&] { return std::to_string(std::min<int64_t>(++readings, 20)); });
  driver.AddValue("reload", [&] { return std::to_string(++reloads); });

  scenario::Result result = driver.Run("watch growing 2\nframes 80\n");
  EXPECT_FALSE(result.passed);
  EXPECT_NE(result.Report().find("growing keeps growing"), std::string::npos) << result.Report();

  readings = 0;
  result = driver.Run("watch levelling 2\nframes 80\n");
  EXPECT_TRUE(result.passed) << result.Report();
  ASSERT_FALSE(result.figures.empty());
  EXPECT_NE(result.figures[0].find("levelling: 41 readings"), std::string::npos)
      << result.figures[0];

  result = driver.Run("every 10 reload\nrandom 3 1000 until reload 5\nexpect reload 6\n");
  EXPECT_TRUE(result.passed) << result.Report();
  EXPECT_LT(result.frames, 60);
}

// The window setting sizes the window of every driver made while it is set, a driver's own size
// wins over it, and a setting that names no size fails each run rather than playing at another.
TEST_F(ScenarioTest, TheWindowSettingSizesEveryWindow) {
  const auto window = [] {
    return std::to_string(host::WindowAreaWidth()) + "x" + std::to_string(host::WindowAreaHeight());
  };
  const char* kept = std::getenv(scenario::WINDOW_SETTING);
  const std::string before = kept != nullptr ? kept : "";
  setenv(scenario::WINDOW_SETTING, "320x500", 1);
  Driver tall = HarbourDriver();
  tall.AddValue("window", window);
  scenario::Result result = tall.Run("frames 1\nexpect window 320x500\n");
  EXPECT_TRUE(result.passed) << result.Report();
  tall.SetWindowSize(480, 640);
  result = tall.Run("frames 1\nexpect window 480x640\n");
  EXPECT_TRUE(result.passed) << result.Report();

  setenv(scenario::WINDOW_SETTING, "tall", 1);
  result = HarbourDriver().Run("frames 1\n");
  EXPECT_FALSE(result.passed);
  EXPECT_NE(result.Report().find("MT_SCENARIO_WINDOW takes a size such as 480x640, not tall"),
            std::string::npos)
      << result.Report();
  if (kept != nullptr) {
    setenv(scenario::WINDOW_SETTING, before.c_str(), 1);
  } else {
    unsetenv(scenario::WINDOW_SETTING);
  }
}

// A wide window shows the game area at its portrait shape between bars: the host's own shape
// unless the driver was handed the application's, as its program hands it to the host.
TEST_F(ScenarioTest, AWideWindowShowsTheAreaShapeThatTheDriverWasHanded) {
  const host::AppConfig host;
  Driver wide = HarbourDriver();
  wide.SetWindowSize(640, 360);
  wide.AddValue("area", [] {
    return std::to_string(host::WindowAreaWidth()) + "x" + std::to_string(host::WindowAreaHeight());
  });
  scenario::Result result = wide.Run("frames 1\nexpect area 309x360\n");
  EXPECT_TRUE(result.passed) << result.Report();
  Driver::SetAreaShape(240, 320);
  result = wide.Run("frames 1\nexpect area 270x360\n");
  EXPECT_TRUE(result.passed) << result.Report();
  wide.SetWindowSize(480, 640);
  result = wide.Run("frames 1\nexpect area 480x640\n");
  EXPECT_TRUE(result.passed) << result.Report();
  Driver::SetAreaShape(host.aspectWidth, host.aspectHeight);
}

TEST(WindowSizeTest, ReadsWidthByHeight) {
  struct Case {
    const char* text;
    int width;  // 0: no size
    int height;
  };
  for (const Case& c :
       {Case{"480x640", 480, 640}, Case{"640x360", 640, 360}, Case{"8192x1", 8192, 1},
        Case{"8193x10", 0, 0}, Case{"0x10", 0, 0}, Case{"480", 0, 0}, Case{"480x", 0, 0},
        Case{"x640", 0, 0}, Case{"480x640x2", 0, 0}, Case{"480X640", 0, 0}, Case{"", 0, 0}}) {
    const std::optional<scenario::WindowSize> size = scenario::ParseWindowSize(c.text);
    EXPECT_EQ(size.has_value(), c.width > 0) << c.text;
    if (size && c.width > 0) {
      EXPECT_EQ(size->width, c.width) << c.text;
      EXPECT_EQ(size->height, c.height) << c.text;
    }
  }
}

struct BadScript {
  const char* script;
  const char* failure;
};

class BadScriptTest : public ScenarioTest, public ::testing::WithParamInterface<BadScript> {};

TEST_P(BadScriptTest, FailsWithTheLineAndTheReason) {
  const scenario::Result result = HarbourDriver().Run(GetParam().script);
  EXPECT_FALSE(result.passed);
  EXPECT_NE(result.Report().find(GetParam().failure), std::string::npos) << result.Report();
}

INSTANTIATE_TEST_SUITE_P(
    Scripts, BadScriptTest,
    ::testing::Values(BadScript{"frames 1\nsail away\n", "line 2: unknown command 'sail'"},
                      BadScript{"expect taps 3\n", "line 1 (expect): taps is '0', not '3'"},
                      BadScript{"expect wind 3\n", "no value named 'wind'"},
                      BadScript{"press nokey\n", "no key named 'nokey'"},
                      BadScript{"answer maybe\n", "no button named 'maybe'"},
                      BadScript{"expect-text 出航\n", "no dialog or toast showed '出航'"},
                      BadScript{"watch wind 10\n", "no value named 'wind'"},
                      BadScript{"random 3 10 until\n", "a seed and a number of frames expected"},
                      BadScript{"frame-limit\n", "a number of milliseconds expected"},
                      BadScript{"tap-until taps 3 button\n", "then: on KIND TEXT expected"},
                      BadScript{"tap-until taps 3 on mast top\n", "nothing to find of kind 'mast'"},
                      BadScript{"show\n", "a value name expected"},
                      BadScript{"frames 1\nend-repeat\n", "line 2: 'end-repeat' without 'repeat'"},
                      BadScript{"repeat 3 until taps 1\n", "line 1: 'repeat' without 'end-repeat'"},
                      BadScript{"repeat many until taps 1\nend-repeat\n",
                                "a number of rounds, then: until NAME VALUE expected"},
                      BadScript{"away soon\n", "a number of seconds expected"}));

// The library's application object runs under the driver too: it starts without unbuilt code,
// and with no screen on its stack it quits.
class Bare : public selka::tessel::ui::IApplication {
 public:
  void OnUpdate() override {}
  void OnDraw() override {}
  // A stack of its own: the manager made last by an earlier test may still hold screens.
  Ptr<selka::tessel::form::FormManagerBase> GetFormManager() override { return manager_; }

  Ref<selka::tessel::form::FormManagerBase> manager_ = New<selka::tessel::form::FormManagerBase>();
};

TEST_F(ScenarioTest, TheApplicationObjectStartsAndQuitsWithoutAScreen) {
  Driver driver = Driver::ForApplication(
      [] { return Ref<selka::tessel::ui::IApplication>(New<Bare>()); }, output_);
  const scenario::Result result = driver.Run("frames 3\nexpect forms 0\n");
  EXPECT_FALSE(result.passed);
  EXPECT_NE(result.Report().find("the application quit before the end"), std::string::npos)
      << result.Report();
  EXPECT_EQ(result.Report().find("raised"), std::string::npos) << result.Report();
}

}  // namespace
}  // namespace app_test
