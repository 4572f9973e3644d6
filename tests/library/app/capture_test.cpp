// Screenshots: the run's steps on its worker, the sizes and names of the saved pictures, and the
// settings put back however the run ends. The engine's side (the screenshot file, the storage,
// the frame count) is played by the manager's hooks.

#include <gtest/gtest.h>

#include <atomic>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include <unistd.h>

#include "host/gpu/gpu.h"
#include "library/input/touch/surface_base.h"
#include "library/util/config.h"
#include "tests/library/app/stack_fixture.h"

namespace app_test {
namespace {

namespace fs = std::filesystem;
using selka::common::cfg::Config;

class View : public selka::tessel::surface::SurfaceBase {
 public:
  void OnTouchEvent(Ptr<selka::tessel::surface::TouchEvent>) override {}
  void Draw(Ptr<selka::tessel::ui::Graphics>) override {}
  bool IsGameSurface() override { return true; }
  void RotateClear() override {}
};

// The engine as the run sees it: frames that count up, a screen of a set size whose pictures are
// written as asked, and a storage that keeps what it is given.
class CaptureManager : public TestManager {
 public:
  int32_t frames_ = 0;
  int32_t screenWidth_ = 1280, screenHeight_ = 720;
  // The size of the next pictures the engine writes; 0 writes none.
  int32_t pictureWidth_ = 1280, pictureHeight_ = 720;
  // Pictures written this small before the size above is used.
  int32_t smallPictures_ = 0;
  bool granted_ = true;
  bool fullscreen_ = false;
  std::vector<std::string> aspects_, shots_, saved_;
  std::vector<std::vector<uint8_t>> savedPng_;

 protected:
  void RequestStoragePermission(std::function<void(bool)> answered) override { answered(granted_); }
  int32_t AppFrames() override { return frames_; }
  void GetScreenSize(int32_t& w, int32_t& h) override {
    w = screenWidth_;
    h = screenHeight_;
  }
  bool IsCanvasFullscreen() override { return fullscreen_; }
  void SetCanvasFullscreen(bool on) override { fullscreen_ = on; }
  void SetCanvasAspectRatio(int32_t w, int32_t h) override {
    aspects_.push_back(std::to_string(w) + ":" + std::to_string(h));
  }
  void TakeScreenshot(const String& path) override {
    shots_.push_back(path.ToUtf8());
    if (pictureWidth_ == 0) return;
    const bool small = smallPictures_ > 0;
    if (small) --smallPictures_;
    const int w = small ? 50 : pictureWidth_, h = small ? 50 : pictureHeight_;
    // White above, red in the last row.
    std::vector<uint8_t> rgba(static_cast<size_t>(w) * h * 4, 255);
    for (int x = 0; x < w; ++x) {
      uint8_t* p = &rgba[(static_cast<size_t>(h - 1) * w + x) * 4];
      p[1] = p[2] = 0;
    }
    const std::vector<uint8_t> png = host::gpu::EncodePng(rgba, w, h);
    std::ofstream(path.ToUtf8(), std::ios::binary)
        .write(reinterpret_cast<const char*>(png.data()), static_cast<std::streamsize>(png.size()));
  }
  String SaveScreenshot(const String& name, const Array<int8_t>& png, bool) override {
    saved_.push_back(name.ToUtf8());
    std::vector<uint8_t> bytes(static_cast<size_t>(png.Length()));
    for (int32_t i = 0; i < png.Length(); ++i) bytes[static_cast<size_t>(i)] = png[i];
    savedPng_.push_back(bytes);
    return u"saved/" + name;
  }
};

class CaptureTest : public StackTest {
 protected:
  void SetUp() override {
    StackTest::SetUp();
    // The application has no data folder yet, so the engine's pictures go to the working folder:
    // one of this program's own, apart from every other test program running at the same time.
    folder_ = fs::temp_directory_path() / ("capture_test_" + std::to_string(::getpid()));
    fs::create_directories(folder_);
    previous_ = fs::current_path();
    fs::current_path(folder_);
    capture_ = New<CaptureManager>();
    Ptr<IApplication> app = app_;
    host::SetUiTaskHook([app] { app->ExecuteUIMethods(); });
    view_ = New<View>();
  }
  void TearDown() override {
    fs::current_path(previous_);
    fs::remove_all(folder_);
    capture_ = nullptr;
    view_ = nullptr;
    StackTest::TearDown();
  }
  // One engine frame under the virtual clock: the frame count goes up, and the UI thread serves
  // the run's steps until the worker waits again (for later frames, for its file or for a step)
  // and only then lets the frame's time pass. So the run takes the same steps in the same frames
  // however busy the machine is.
  void Frame() {
    ++capture_->frames_;
    host::ServeUiUntil(host::MonotonicNanos() + FRAME_MILLIS * NANOS_PER_MILLI);
  }
  // Frames until the run has ended, a bounded number of them, and one more, in which the worker
  // leaves its last wait and ends, so that no run outlives its case.
  bool RunUntilDone() {
    for (int i = 0; i < MAX_FRAMES && capture_->IsCapturing(); ++i) Frame();
    if (capture_->IsCapturing()) return false;
    Frame();
    return true;
  }
  // The saved picture's size and the colour of its pixel at (x, y) from the top.
  static std::array<int, 3> PixelOf(const std::vector<uint8_t>& png, int x, int y, int& w, int& h) {
    std::vector<uint8_t> rgba;
    EXPECT_TRUE(host::gpu::DecodeImage(png, rgba, w, h));
    const uint8_t* p = &rgba[(static_cast<size_t>(y) * w + x) * 4];
    return {p[0], p[1], p[2]};
  }

  static constexpr int MAX_FRAMES = 2000;
  fs::path folder_, previous_;
  Ref<CaptureManager> capture_;
  Ref<View> view_;
  Array<String> delivered_;
  std::atomic<int> deliveries_{0};
};

TEST_F(CaptureTest, WithoutATableTheScreensOwnSizeIsTakenPausedAndSettingsComeBack) {
  capture_->Capture(
      view_, nullptr,
      [this](Array<String> files) {
        delivered_ = files;
        ++deliveries_;
      },
      true, true);
  EXPECT_TRUE(capture_->IsCapturing());
  EXPECT_TRUE(capture_->IsPause());
  EXPECT_TRUE(capture_->fullscreen_);
  ASSERT_TRUE(RunUntilDone());
  EXPECT_EQ(capture_->saved_, (std::vector<std::string>{"{date}_gm025_1280_720_switch.png"}));
  ASSERT_EQ(deliveries_, 1);
  ASSERT_EQ(delivered_.Length(), 1);
  EXPECT_EQ(delivered_[0], String(u"saved/{date}_gm025_1280_720_switch.png"));
  int w = 0, h = 0;
  PixelOf(capture_->savedPng_[0], 0, 0, w, h);
  EXPECT_EQ(w, 1280);
  EXPECT_EQ(h, 720);
  EXPECT_EQ(capture_->aspects_, (std::vector<std::string>{"1280:720", "0:0"}));
  EXPECT_FALSE(capture_->IsPause());
  EXPECT_FALSE(capture_->fullscreen_);
  EXPECT_EQ(capture_->toasts_, 0);
  // Taken in the working folder while the application has no data folder, never at the root,
  // and deleted once read.
  EXPECT_EQ(capture_->shots_, (std::vector<std::string>{"temporary_screenshot0.png"}));
  EXPECT_FALSE(fs::exists(folder_ / "temporary_screenshot0.png"));
}

TEST_F(CaptureTest, EntriesAreTrimmedShortPicturesPaddedAndTooSmallOnesTakenAgain) {
  capture_->pictureWidth_ = 200;
  capture_->pictureHeight_ = 100;
  capture_->smallPictures_ = 1;
  capture_->SetPause(true);
  capture_->Capture2(view_, Array<String>::Of({u" 100 : 100 , _square "}), nullptr, false, false);
  ASSERT_TRUE(RunUntilDone());
  // The first picture was too small: deleted, and the size taken again under the next number.
  ASSERT_EQ(capture_->shots_.size(), 2u);
  EXPECT_NE(capture_->shots_[0], capture_->shots_[1]);
  EXPECT_EQ(capture_->saved_, (std::vector<std::string>{"{date}_gm025_square.png"}));
  // 200 × 100 is too short for a square: padded with black below, then scaled to 100 × 100.
  int w = 0, h = 0;
  EXPECT_EQ(PixelOf(capture_->savedPng_[0], 50, 10, w, h), (std::array<int, 3>{255, 255, 255}));
  EXPECT_EQ(w, 100);
  EXPECT_EQ(h, 100);
  EXPECT_EQ(PixelOf(capture_->savedPng_[0], 50, 90, w, h), (std::array<int, 3>{0, 0, 0}));
  EXPECT_TRUE(capture_->IsPause()) << "a manager paused before the run stays paused";
  EXPECT_FALSE(capture_->fullscreen_);
}

TEST_F(CaptureTest, FailuresEndTheRunWithAToastAndTheSettingsBack) {
  struct Case {
    const char16_t* entry;
    int32_t pictureWidth;  // 0: the engine never writes the file
    int32_t smallPictures;
  };
  for (const Case& c : {Case{u"wide:100,_x", 1280, 0}, Case{u"1280:720,_x", 0, 0},
                        Case{u"1280:720,_x", 1280, 100}}) {
    capture_ = New<CaptureManager>();
    capture_->pictureWidth_ = c.pictureWidth;
    capture_->smallPictures_ = c.smallPictures;
    bool called = false;
    capture_->Capture2(
        view_, Array<String>::Of({String::FromUtf16(c.entry)}),
        [&](Array<String>) { called = true; }, false, true);
    ASSERT_TRUE(RunUntilDone()) << String::FromUtf16(c.entry).ToUtf8();
    EXPECT_EQ(capture_->toasts_, 1);
    EXPECT_FALSE(called);
    EXPECT_TRUE(capture_->saved_.empty());
    EXPECT_FALSE(capture_->IsPause());
    EXPECT_FALSE(capture_->fullscreen_);
  }
}

TEST_F(CaptureTest, ARefusedPermissionTakesNothing) {
  capture_->granted_ = false;
  capture_->Capture(view_, nullptr, nullptr, false, true);
  EXPECT_FALSE(capture_->IsCapturing());
  EXPECT_FALSE(capture_->IsPause());
  EXPECT_FALSE(capture_->fullscreen_);
}

}  // namespace
}  // namespace app_test
