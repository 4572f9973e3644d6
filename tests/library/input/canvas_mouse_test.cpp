// The desktop's stand-ins for fingers, played through the host's loop: the mouse as a one-finger
// touch, the right button on areas that take right clicks, and the zoom keys as a pinch.

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <iterator>
#include <memory>
#include <sstream>
#include <string>
#include <utility>
#include <vector>

#include "host/app/app.h"
#include "host/input/feed.h"
#include "library/app/form/form_manager_base.h"
#include "library/core/core.h"
#include "library/input/action_replay.h"
#include "library/input/canvas.h"
#include "library/input/k_input.h"
#include "library/input/touch/motion_event.h"
#include "library/input/touch/surface_base.h"
#include "library/input/touch/surface_manager_base.h"
#include "library/input/touch/touch_component.h"
#include "tests/support/scenario.h"
#include "tests/support/temp_folder.h"

namespace selka::tessel::ui {
namespace {

using surface::MotionEvent;
using surface::SurfaceBase;
using surface::SurfaceManagerBase;
using surface::TouchEvent;
using surface::TouchOption;

// Writes every motion it receives as "action:x,y" (one pair a pointer, "!" for a right click).
class Deck : public SurfaceBase {
 public:
  void OnReceiveTouchEvent(Ptr<MotionEvent> evt) override {
    std::string entry = std::to_string(evt->GetAction()) + (evt->isRightClick ? "!" : "") + ":";
    for (int32_t i = 0; i < evt->GetPointerCount(); ++i) {
      if (i > 0) entry += ";";
      entry += std::to_string(static_cast<int>(evt->GetX(i))) + "," +
               std::to_string(static_cast<int>(evt->GetY(i)));
    }
    log += (log.empty() ? "" : " ") + entry;
  }
  void OnTouchEvent(Ptr<TouchEvent>) override {}
  void Draw(Ptr<Graphics>) override {}
  bool IsGameSurface() override { return true; }
  void RotateClear() override {}
  int32_t GetMouseWheelMode() override { return wheelMode; }

  std::string log;
  int32_t wheelMode = 2;
};

// Each frame: the deck registers one area that takes right clicks, then the key step runs.
class DeckApp : public host::AppCallbacks {
 public:
  explicit DeckApp(Ref<Deck> deck) : deck_(std::move(deck)) {}
  void OnCreate() override {
    canvas_->surfaceManager_ = manager_;
    manager_->surfaceList_.push_back(deck_);
    canvas_->BuildKeyGroups();
  }
  void OnFrame() override {
    deck_->SetSize(host::ScreenWidth(), host::ScreenHeight());
    manager_->ClearTouchComponent();
    manager_->BeginTouchRegist(nullptr);
    deck_->AddTouchComponent(1, 200, 100, 50, 50, 0,
                             TouchOption::Create(TouchOption::FLAG_RIGHT_CLICK));
    manager_->EndTouchRegist(nullptr);
    KInput::Update();
    canvas_->DecideKeyState();
  }

 private:
  Ref<Deck> deck_;
  Ref<Canvas> canvas_ = New<Canvas>();
  Ref<SurfaceManagerBase> manager_ = New<SurfaceManagerBase>();
};

class CanvasMouseTest : public ::testing::Test {
 protected:
  // Nothing held over from an earlier run.
  void SetUp() override { host::input::detail::ReleaseAll(); }
  void TearDown() override { host::input::detail::ReleaseAll(); }

  scenario::Result Play(const std::string& script) {
    const std::filesystem::path output = test_support::MakeTempFolder(
        "mt-mouse-" + std::string(::testing::UnitTest::GetInstance()->current_test_info()->name()) +
        "-");
    scenario::Driver driver([this] { return std::make_unique<DeckApp>(deck_); }, output);
    // What the deck received since the last look.
    driver.AddValue("motions", [this] { return std::exchange(deck_->log, ""); });
    driver.AddValue("width", [] { return std::to_string(host::ScreenWidth()); });
    scenario::Result result = driver.Run(script);
    std::filesystem::remove_all(output);
    return result;
  }

  Ref<Deck> deck_ = New<Deck>();
};

TEST_F(CanvasMouseTest, TheLeftButtonIsOneFingerAndSmallMovesAreNone) {
  const scenario::Result result = Play(R"(
    frames 2
    expect motions
    down 40 60
    frames 1
    expect motions 0:40,60
    move 40 60
    frames 1
    expect motions
    move 52 60
    frames 1
    expect motions 2:52,60
    up 52 60
    frames 1
    expect motions 1:52,60
  )");
  EXPECT_TRUE(result.passed) << result.Report();
}

TEST_F(CanvasMouseTest, TheRightButtonTouchesOnlyAreasThatTakeRightClicks) {
  const scenario::Result result = Play(R"(
    frames 2
    right 20 20
    frames 2
    expect motions
    right 210 110
    frames 2
    # the release is no right click: the button is no longer held
    expect motions 0!:210,110 1:210,110
  )");
  EXPECT_TRUE(result.passed) << result.Report();
}

// Plus spreads two fingers from the middle of the screen, 20 pixels a step on a screen 1920 wide
// and proportionally on others; the pinch ends half a second after its last move.
TEST_F(CanvasMouseTest, HoldingPlusPinchesOutUntilHalfASecondAfterItsLastMove) {
  const char* script = R"(
    frames 2
    hold keypad +
    frames 3
    release keypad +
    frames 2
    expect width 240
    wait 600
  )";
  const scenario::Result result = Play(script);
  ASSERT_TRUE(result.passed) << result.Report();
  // On the 240 × 280 screen: the middle is (120, 140), the fingers start 240 × 500 / 1920 = 62
  // apart, and each step moves the second 240 × 20 / 1920 = 2.5 pixels.
  std::istringstream motions(deck_->log);
  std::vector<std::string> got{std::istream_iterator<std::string>(motions), {}};
  ASSERT_GE(got.size(), 5u) << deck_->log;
  EXPECT_EQ(got[0], "0:120,140");
  EXPECT_EQ(got[1], "261:120,140;182,140");
  const size_t moves = got.size() - 3;
  for (size_t k = 1; k <= moves; ++k) {
    EXPECT_EQ(got[1 + k], "2:120,140;" + std::to_string(static_cast<int>(182 + 2.5 * k)) + ",140");
  }
  EXPECT_EQ(got.back(),
            "262:120,140;" + std::to_string(static_cast<int>(182 + 2.5 * moves)) + ",140");

  deck_->log.clear();
  deck_->wheelMode = 1;  // a screen whose wheel scrolls does not zoom
  ASSERT_TRUE(Play(script).passed);
  EXPECT_EQ(deck_->log, "");
}

// The wheel pinches from the left of the screen, 20 pixels a notch: spreading, the second finger
// starts 200 pixels inside the right edge (or 500 from the first); closing, it starts as far out
// as the screen allows, so that a narrow screen closes by the whole turn too.
TEST_F(CanvasMouseTest, TheWheelPinchesByItsWholeTurnEitherWay) {
  const scenario::Result result = Play(R"(
    frames 2
    expect width 240
    wheel 3
    frames 1
    expect motions 0:0,140 261:0,140;39,140 2:0,140;99,140
    wait 600
    expect motions 262:0,140;99,140
    wheel -3
    frames 1
    expect motions 0:0,140 261:0,140;239,140 2:0,140;179,140
  )");
  EXPECT_TRUE(result.passed) << result.Report();
}

// A recorded run of the mouse, played back with no mouse at all, reaches the screen as the same
// touches in the same steps.
TEST_F(CanvasMouseTest, ARecordedMousePlaysBackAsTheSameTouches) {
  using Modes = ActionReplay::Modes;
  Ref<form::FormManagerBase> forms = New<form::FormManagerBase>();  // records only under a stack
  auto modes = [](Modes mode) { ActionReplay::Mode = ActionReplay::mode_ = mode; };
  modes(Modes::Record);
  ActionReplay::records_.clear();
  const scenario::Result recording = Play(R"(
    frames 2
    down 40 60
    frames 2
    move 52 70
    frames 1
    up 52 70
    frames 2
  )");
  ASSERT_TRUE(recording.passed) << recording.Report();
  const std::string live = std::exchange(deck_->log, "");
  EXPECT_EQ(live, "0:40,60 2:52,70 1:52,70");
  ASSERT_FALSE(ActionReplay::records_.empty());

  modes(Modes::Play);
  ActionReplay::replay_ = ActionReplay::records_;
  ActionReplay::records_.clear();
  const size_t steps = ActionReplay::replay_.size();
  const scenario::Result playback = Play("frames " + std::to_string(steps));
  modes(Modes::None);
  ActionReplay::replay_.clear();
  ASSERT_TRUE(playback.passed) << playback.Report();
  EXPECT_EQ(deck_->log, live);
  EXPECT_TRUE(ActionReplay::records_.empty()) << "a playback records nothing";
}

}  // namespace
}  // namespace selka::tessel::ui
