// What the player may see before the game starts, played through the application: the desktop
// build's splash, whose logo fades in and out over its own background for three seconds before
// the game draws, and a console build's start-up failure, which waits for its dialog.

#include <gtest/gtest.h>

#include <array>
#include <atomic>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include "host/app/app.h"
#include "host/clock/thread.h"
#include "host/gpu/gpu.h"
#include "library/app/form/dialog_form.h"
#include "library/app/form/form_manager_base.h"
#include "library/app/i_application.h"
#include "library/app/xbox_manager.h"
#include "library/input/canvas.h"
#include "library/input/surface_manager_base.h"
#include "library/input/touch/surface_base.h"
#include "library/lang/language.h"
#include "library/render/graphics/graphics.h"
#include "library/util/config.h"
#include "tests/library/app/library_set_folder.h"
#include "tests/support/scenario.h"

namespace app_test {
namespace {

namespace fs = std::filesystem;
using selka::common::cfg::Config;
using selka::tessel::form::DialogForm;
using selka::tessel::form::FormBase;
using selka::tessel::form::FormManagerBase;
using selka::tessel::ui::Graphics;
using selka::tessel::ui::IApplication;

// A red game screen, which shows once the splash is over.
class RedScreen : public FormBase {
 public:
  RedScreen() : FormBase(1) {}
  // The colour is opaque with red 0xC0, green 0x20 and blue 0x20, the three values the splash test
  // looks for in its last picture.
  void Draw(Ptr<Graphics> g) override { g->FillRect(0, 0, 240, 280, 0xFFC02020); }
};

// Joins the canvas to the screen stack: the canvas draws its surfaces, and this one passes the
// drawing on to the manager, which draws the forms. Touches are dropped, since the tests play by
// key or only watch.
class StackView : public selka::tessel::surface::SurfaceBase {
 public:
  explicit StackView(Ptr<FormManagerBase> manager) : manager_(manager) {}
  void Draw(Ptr<Graphics> g) override { manager_->Draw(g); }
  void OnTouchEvent(Ptr<selka::tessel::surface::TouchEvent>) override {}
  bool IsGameSurface() override { return true; }
  void RotateClear() override {}
  Weak<FormManagerBase> manager_;
};

// The driver makes the application itself, so a test has no object to set up or ask. What a test
// hands in or reads back is therefore static: the function to run after creation and the frame
// settings found at that time.
class SplashApp : public IApplication {
 public:
  SplashApp() { Init(this); }
  void OnCreate() override {
    Ptr<selka::tessel::ui::Canvas> canvas = selka::tessel::ui::Canvas::GetInstance();
    canvas->surfaceManager_ = New<selka::tessel::surface::SurfaceManagerBase>();
    Ref<StackView> view = New<StackView>(manager_);
    view->SetSize(240, 280);
    canvas->surfaceManager_->surfaceList_.push_back(view);
    manager_->ChangeCurrentForm(New<RedScreen>());
    // The splash starts after the application's creation and must give these back.
    rateBefore_ = host::TargetFrameRate();
    vsyncBefore_ = host::VSyncCount();
    // Runs last, so a thread started here finds the surface and the red screen already handed
    // over. It is empty in the splash test, and calling an empty std::function would throw.
    if (started_) started_();
  }
  // Run once the application has been created.
  static inline std::function<void()> started_;
  static inline int32_t rateBefore_ = 0;
  static inline int32_t vsyncBefore_ = 0;
  void OnUpdate() override { manager_->Execute(); }
  void OnDraw() override { manager_->OnDraw(); }
  Ptr<FormManagerBase> GetFormManager() override { return manager_; }

  Ref<FormManagerBase> manager_ = New<FormManagerBase>();
};

struct Picture {
  std::vector<uint8_t> rgba;
  int width = 0, height = 0;
  // Four bytes a pixel, row after row: in a picture 240 wide, (120, 140) starts at byte (140 * 240
  // + 120) * 4 = 134880. Alpha is left out. The point must lie inside the picture.
  std::array<int, 3> At(int x, int y) const {
    const uint8_t* p = &rgba[static_cast<size_t>((y * width + x) * 4)];
    return {p[0], p[1], p[2]};
  }
};

Picture Pixels(const fs::path& file) {
  std::ifstream in(file, std::ios::binary);
  const std::vector<uint8_t> png((std::istreambuf_iterator<char>(in)), {});
  Picture picture;
  EXPECT_TRUE(host::gpu::DecodeImage(png, picture.rgba, picture.width, picture.height)) << file;
  return picture;
}

// How many pixels differ from the corner's colour.
int Marked(const Picture& picture) {
  // A count of 0 means the whole picture has one colour, so the splash checks need to know neither
  // the logo's shape nor the background's colour.
  const std::array<int, 3> corner = picture.At(0, 0);
  int marked = 0;
  for (int y = 0; y < picture.height; ++y) {
    for (int x = 0; x < picture.width; ++x) marked += picture.At(x, y) != corner;
  }
  return marked;
}

TEST(SplashScreenTest, TheLogoFadesInAndOutThenTheGameDrawsAndTheFrameSettingsComeBack) {
  const LibrarySetFolder folder("mt-splash-");
  const fs::path& output = folder.Output();
  // These settings are shared by the whole test program, so both are kept here and put back as
  // soon as the run is over.
  const int32_t splash = Config::SPLASH;
  const int32_t type = Config::APPLI_TYPE;
  Config::SPLASH = 1;
  Config::APPLI_TYPE = Config::APPLITYPE_STEAM;

  scenario::Driver driver =
      scenario::Driver::ForApplication([] { return Ref<IApplication>(New<SplashApp>()); }, output);
  driver.AddValue("rate", [] { return std::to_string(host::TargetFrameRate()); });
  driver.AddValue("vsync", [] { return std::to_string(host::VSyncCount()); });
  // Compares with what OnCreate noted before the splash set its own rate of 60 and turned vsync
  // off.
  driver.AddValue("settings-back", [] {
    const bool back = host::TargetFrameRate() == SplashApp::rateBefore_ &&
                      host::VSyncCount() == SplashApp::vsyncBefore_;
    return std::string(back ? "yes" : "no");
  });
  // The splash runs at 60 frames a second: a frame is about 17 ms of its time.
  const scenario::Result result = driver.Run(R"(
    frames 2
    screenshot splash_dark.png
    expect rate 60
    expect vsync 0
    frames 70
    screenshot splash_logo.png
    frames 90
    screenshot splash_out.png
    frames 30
    expect settings-back yes
    screenshot splash_over.png
  )");
  Config::SPLASH = splash;
  Config::APPLI_TYPE = type;
  EXPECT_TRUE(result.passed) << result.Report();

  // By frame count the pictures fall at about 33 ms (2 frames), 1200 ms (72), 2700 ms (162) and
  // 3200 ms (192). Each keeps well clear of the splash's turning points at 300, 2500 and 3000 ms,
  // so a few frames more or less do not matter.
  const Picture dark = Pixels(output / "splash_dark.png");
  const Picture logo = Pixels(output / "splash_logo.png");
  const Picture out = Pixels(output / "splash_out.png");
  const Picture over = Pixels(output / "splash_over.png");
  EXPECT_EQ(Marked(dark), 0) << "before 300 ms only the background";
  EXPECT_GT(Marked(logo), 100) << "the logo at full strength";
  EXPECT_EQ(Marked(out), 0) << "faded out again after 2500 ms";
  EXPECT_EQ(dark.At(0, 0), logo.At(0, 0)) << "the background is the logo's own corner colour";
  EXPECT_EQ(over.At(120, 140), (std::array<int, 3>{0xC0, 0x20, 0x20})) << "the game draws";
}

// The start-up thread of a console build shows its failure and goes on only once the player has
// closed the dialog and another second has passed.
TEST(XboxManagerTest, AStartUpFailureWaitsForItsDialogAndASecondMore) {
  const LibrarySetFolder folder("mt-console-");
  const fs::path& output = folder.Output();
  // Written by the start-up thread while the driver's thread reads it, hence atomic.
  std::atomic<bool> returned = false;
  // ShowErrorDialog holds its caller until the wait is over, so it gets a thread of its own while
  // the driver goes on playing the frames in which the dialog is drawn and closed.
  host::Thread startup([&returned] {
    // The code is shown in hexadecimal after the title: 255 gives "Xbox ff".
    selka::tessel::ui::XboxManager::ShowErrorDialog(u"Xbox", 255);
    returned = true;
  });
  SplashApp::started_ = [&startup] { startup.Start(); };
  scenario::Driver driver =
      scenario::Driver::ForApplication([] { return Ref<IApplication>(New<SplashApp>()); }, output);
  // Gives null while another form is on top, so the values below can be read at any point of the
  // script, also before the dialog opens and after it closes.
  auto dialog = [] {
    Ptr<FormBase> top = IApplication::GetCurrentApp()->GetFormManager()->GetTopForm();
    return Is<DialogForm>(top) ? Ptr<DialogForm>(Cast<DialogForm>(top)) : nullptr;
  };
  driver.AddValue("title", [dialog] {
    Ptr<DialogForm> d = dialog();
    return d ? d->title_.ToUtf8() : std::string();
  });
  driver.AddValue("words", [dialog] {
    Ptr<DialogForm> d = dialog();
    // The count is checked before the first button is read, and the answer differs from "wrong",
    // so a failed report tells a missing dialog from wrong words.
    if (!d || d->buttonTexts_.Length() != 1) return std::string("no dialog of one button");
    // The expected words follow the language in force, so the test holds in Japanese and in
    // English.
    const bool japanese = selka::tessel::util::Language::Japanese();
    const bool right =
        d->message_.ToUtf8() == (japanese ? "起動に失敗しました" : "Startup failed.") &&
        d->buttonTexts_[0].ToUtf8() == (japanese ? "再試行" : "Retry");
    return std::string(right ? "right" : "wrong");
  });
  driver.AddValue("returned", [&returned] { return std::string(returned ? "yes" : "no"); });
  // Once the dialog has closed and the red screen is back, the thread must still be waiting. The
  // 1500 ms that follow cover its further second with 500 ms to spare.
  const scenario::Result result = driver.Run(R"(
    screen DialogForm
    frames 10
    expect title Xbox ff
    expect words right
    screenshot console_error.png
    press return
    screen RedScreen
    expect returned no
    wait 1500
    expect returned yes
  )");
  // The function refers to the local thread object, so it is emptied before that object goes;
  // otherwise the next SplashApp would call it.
  SplashApp::started_ = nullptr;
  // The thread uses the local flag, so it must have ended before this test returns.
  startup.Join();
  EXPECT_TRUE(result.passed) << result.Report();
}

}  // namespace
}  // namespace app_test
