// The font-image screen in a scenario: queued in the editor over a plain game screen, it draws its
// text in colour codes, writes the image and closes with its message.

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <limits>
#include <string>
#include <vector>

#include "host/gpu/gpu.h"
#include "library/app/form/form_manager_base.h"
#include "library/app/form/graphics_font_form.h"
#include "library/app/graphics_font.h"
#include "library/app/i_application.h"
#include "library/input/canvas.h"
#include "library/input/surface_manager_base.h"
#include "library/input/touch/surface_base.h"
#include "library/render/graphics/graphics.h"
#include "library/util/config.h"
#include "tests/library/app/library_set_folder.h"
#include "tests/support/scenario.h"

namespace app_test {
namespace {

namespace fs = std::filesystem;
using selka::common::cfg::Config;
using selka::tessel::form::FormBase;
using selka::tessel::form::FormManagerBase;
using selka::tessel::ui::Graphics;
using selka::tessel::ui::IApplication;
using selka::tessel::util::GraphicsFont;

class Harbour : public FormBase {
 public:
  Harbour() : FormBase(1) {}
  void Draw(Ptr<Graphics> g) override {
    g->FillRect(0, 0, 240, 280, Graphics::GetColorOfRGB(40, 90, 140));
  }
};

class HarbourView : public selka::tessel::surface::SurfaceBase {
 public:
  explicit HarbourView(Ptr<FormManagerBase> manager) : manager_(manager) {}
  void Draw(Ptr<Graphics> g) override { manager_->Draw(g); }
  void OnTouchEvent(Ptr<selka::tessel::surface::TouchEvent>) override {}
  bool IsGameSurface() override { return true; }
  void RotateClear() override {}
  Weak<FormManagerBase> manager_;
};

// The editor, asked at twice the design size to queue one text once the harbour is up.
class FontToolApp : public IApplication {
 public:
  FontToolApp() { Init(this); }
  void OnCreate() override {
    Ptr<selka::tessel::ui::Canvas> canvas = selka::tessel::ui::Canvas::GetInstance();
    canvas->surfaceManager_ = New<selka::tessel::surface::SurfaceManagerBase>();
    Ref<HarbourView> view = New<HarbourView>(manager_);
    view->SetSize(240, 280);
    canvas->surfaceManager_->surfaceList_.push_back(view);
    manager_->ChangeCurrentForm(New<Harbour>());
    SetScaleRatio(GraphicsFont::RENDER_SCALE_RATIO);
    GraphicsFont::Create(
        New<GraphicsFont::Data>(u"banner.png", u"Yo ho!", 24, 1, u"255,255,255|255,190,40", u"100",
                                u"0,0,0,150", u"60,30,10|255,250,230"),
        false);
    // The test's window is the game's own size: the text is drawn and captured at that scale.
    SetScaleRatio(std::numeric_limits<float>::quiet_NaN());
  }
  void OnUpdate() override { manager_->Execute(); }
  void OnDraw() override { manager_->OnDraw(); }
  Ptr<FormManagerBase> GetFormManager() override { return manager_; }

  Ref<FormManagerBase> manager_ = New<FormManagerBase>();
};

TEST(GraphicsFontScreen, TheToolMakesItsImageAndClosesWithItsMessage) {
  const LibrarySetFolder folder("mt-gfont-screen-");
  const fs::path& output = folder.Output();
  const fs::path previous = fs::current_path();
  fs::current_path(output);
  const bool editor = Config::TESSEL_EDITOR;
  Config::TESSEL_EDITOR = true;
  // The editor's own dialog program is not on the desktop: its message comes as an in-game dialog.
  const bool guiDialog = Config::GUI_DIALOG;
  Config::GUI_DIALOG = true;
  scenario::Driver driver = scenario::Driver::ForApplication(
      [] { return Ref<IApplication>(New<FontToolApp>()); }, output);
  const scenario::Result result = driver.Run(R"(
    screen GraphicsFontForm 30
    screenshot tool.png
    screen DialogForm 30
    frames 10
    screenshot made.png
    press return
    screen Harbour 30
  )");
  Config::TESSEL_EDITOR = editor;
  Config::GUI_DIALOG = guiDialog;
  EXPECT_TRUE(result.passed) << result.Report();
  const fs::path image =
      output / "Assets/Resources/Data" / (GraphicsFont::GetFolder().ToUtf8() + "/banner.png.bytes");
  std::ifstream in(image, std::ios::binary);
  const std::vector<uint8_t> png((std::istreambuf_iterator<char>(in)),
                                 std::istreambuf_iterator<char>());
  std::vector<uint8_t> rgba;
  int w = 0, h = 0;
  EXPECT_TRUE(host::gpu::DecodeImage(png, rgba, w, h)) << image;
  EXPECT_GT(w, h);
  EXPECT_TRUE(fs::exists(output / "tool.png"));
  GraphicsFont::renderData_.clear();
  GraphicsFont::taskList_.clear();
  fs::current_path(previous);
}

}  // namespace
}  // namespace app_test
