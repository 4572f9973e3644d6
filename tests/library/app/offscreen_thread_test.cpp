// An offscreen made, resized and disposed from a loader thread while the application runs: the
// work is handed to the UI thread, which holds the GPU, and the loader waits for it. And an
// offscreen's dynamic pass runs once every frame.

#include <gtest/gtest.h>

#include <atomic>
#include <cstdlib>
#include <filesystem>
#include <string>

#include "library/app/i_application.h"
#include "library/core/java/lang/j_thread.h"
#include "library/render/image/image.h"
#include "library/render/offscreen.h"
#include "tests/library/app/library_set_folder.h"
#include "tests/support/scenario.h"

namespace app_test {
namespace {

using java::lang::JThread;
using selka::tessel::ui::IApplication;
using selka::tessel::ui::Offscreen;

// On its first update starts a loader that makes an offscreen, resizes it and disposes of it.
class Loader : public IApplication {
 public:
  Loader() { Init(this); }
  std::atomic<bool> done{false};
  std::atomic<bool> resized{false};
  std::atomic<int> width{0}, height{0};
  std::string failure;

  void OnUpdate() override {
    if (worker_) return;
    Ref<Loader> self(this);
    worker_ = New<JThread>(std::function<void()>([self] { self->Load(); }));
    worker_->Start();
  }
  void OnDraw() override {}

 private:
  void Load() {
    try {
      // No layout: the end of every frame would take the offscreen back to its layout's size.
      Ref<Offscreen> offscreen = Offscreen::CreateOffscreen(nullptr, nullptr, nullptr, 0, 1);
      resized = offscreen->Resize(256, 128, -1, -1, false);
      width = offscreen->GetImage()->GetWidth();
      height = offscreen->GetImage()->GetHeight();
      offscreen->Dispose();
    } catch (const Exception& e) {
      failure = e.what();
    } catch (const std::exception& e) {
      failure = e.what();
    }
    done = true;
  }
  Ref<JThread> worker_;
};

TEST(OffscreenThreadTest, ALoaderThreadMakesAndResizesAnOffscreenThroughTheUiThread) {
  // Only the library's own set, which the application object loads at its start.
  const LibrarySetFolder folder("mt-offscreen-thread-");
  const std::filesystem::path& output = folder.Output();
  // The application would quit at once with no screen on its stack.
  IApplication::TerminateCheckEnable = false;
  Ref<Loader> loader;
  scenario::Driver driver = scenario::Driver::ForApplication(
      [&loader] {
        loader = New<Loader>();
        return Ref<IApplication>(loader);
      },
      output);
  driver.AddValue("loaded", [&loader] { return std::string(loader && loader->done ? "1" : "0"); });
  // The loader runs beside the frames: it is done when it is done, not after a count of them.
  const scenario::Result result = driver.Run("until loaded 1\n");
  IApplication::TerminateCheckEnable = true;
  EXPECT_TRUE(result.passed) << result.Report();
  ASSERT_TRUE(loader);
  EXPECT_EQ(loader->failure, "");
  EXPECT_TRUE(loader->resized);
  EXPECT_EQ(loader->width, 256);
  EXPECT_EQ(loader->height, 128);
  EXPECT_TRUE(Offscreen::GetOffscreenList().empty());
}

// On its first update makes an offscreen whose dynamic pass counts how often it runs.
class Painter : public IApplication {
 public:
  Painter() { Init(this); }
  int passes = 0;

  void OnUpdate() override {
    if (offscreen_) return;
    offscreen_ = Offscreen::CreateOffscreen(
        [this](Ptr<selka::tessel::ui::Graphics>, Ptr<Offscreen>) {
          ++passes;
          return true;
        },
        nullptr,
        [](int32_t& w, int32_t& h, int32_t& format, int32_t& filter) {
          w = h = 64;
          format = filter = -1;
        },
        0, 1);
  }
  void OnDraw() override {}
  void Close() {
    if (offscreen_) offscreen_->Dispose();
    offscreen_ = nullptr;
  }

 private:
  Ref<Offscreen> offscreen_;
};

// The end of each frame lets the next frame compose again: a picture that moves is painted anew
// every frame, not once.
TEST(OffscreenFrameTest, TheDynamicPassRunsEveryFrame) {
  const LibrarySetFolder folder("mt-offscreen-frames-");
  const std::filesystem::path& output = folder.Output();
  IApplication::TerminateCheckEnable = false;
  Ref<Painter> painter;
  scenario::Driver driver = scenario::Driver::ForApplication(
      [&painter] {
        painter = New<Painter>();
        return Ref<IApplication>(painter);
      },
      output);
  driver.AddValue("painted", [&painter] {
    return std::string(painter && painter->passes >= 10 ? "often" : "seldom");
  });
  const scenario::Result result = driver.Run("frames 20\nexpect painted often\n");
  IApplication::TerminateCheckEnable = true;
  if (painter) painter->Close();
  EXPECT_TRUE(result.passed) << result.Report();
}

}  // namespace
}  // namespace app_test
