// Real pixels of wrapped text: English and Japanese paragraphs drawn into boxes through the
// one-shot layout stay inside their boxes, and drawing them again lays nothing out. The frame is
// written to MT_TEXT_SHOT (a PPM file) when that is set, for a look at the result.

#include <gtest/gtest.h>

#include <cstdlib>
#include <fstream>
#include <functional>
#include <optional>

#include "host/app/app.h"
#include "host/gpu/gpu.h"
#include "library/core/exception.h"
#include "library/media/text/text_layout.h"
#include "library/platform/display_metrics.h"
#include "library/render/graphics/graphics.h"

namespace selka::tessel::ui {
namespace {

constexpr int kWidth = 200;
constexpr int kHeight = 240;
struct Box {
  float x, y, w, h;
};
// The English box spans x from 4 to 100 and the Japanese one from 106 to 196, so a strip 6 wide
// stays white between them and text running over an edge shows up as dark pixels outside.
constexpr Box kEnglish{4, 10, 96, 200};
constexpr Box kJapanese{106, 10, 90, 200};
constexpr char16_t kEnglishText[] =
    u"The harbour master counts every ship that sails in, and writes the name of each captain "
    u"into a long book of tides.";
constexpr char16_t kJapaneseText[] =
    u"港の親方は入ってくる船をすべて数え、船長の名前を潮の長い帳面に書き込んでいく。";

// Draws once, on the first repaint, and reads the screen back after that frame. The results are
// public fields because the test looks at them after the host's run has ended.
class ShotApp : public host::AppCallbacks {
 public:
  void OnGui(const host::GuiEvent& e) override {
    if (e.type != host::GuiEventType::kRepaint || drawn_) return;
    // Set before drawing, so a drawing that throws is not tried again on the next repaint.
    drawn_ = true;
    try {
      util::DisplayMetrics::WidthPixels = kWidth;
      util::DisplayMetrics::HeightPixels = kHeight;
      Graphics::InitGUIGroup();
      Ref<Graphics> g = New<Graphics>();
      g->ResetRender();
      g->SetColor(Graphics::WHITE);
      g->FillRect(0, 0, kWidth, kHeight);
      // The first pass may lay the texts out; the counter is read between the passes, so the
      // difference at the end belongs to the second pass alone.
      for (int pass = 0; pass < 2; ++pass) {
        if (pass == 1) passesBefore_ = TextLayout::LayoutPassCount();
        for (const auto& [box, text] : {std::pair{kEnglish, String(kEnglishText)},
                                        std::pair{kJapanese, String(kJapaneseText)}}) {
          TextLayout::Draw(g, text, box.x, box.y, box.w, box.h, Graphics::GetColorOfRGB(0, 0, 0), 2,
                           Graphics::ANCHOR_TOP_LEFT, false);
        }
      }
      passesAfter_ = TextLayout::LayoutPassCount();
      Graphics::EndGUIGroup();
    } catch (const NotBuiltException& unbuilt) {
      // Kept as text instead of leaving the callback, so that the test can skip itself with the
      // reason.
      missing_ = unbuilt.what();
    }
  }
  void OnAfterFrame() override {
    if (drawn_ && rgba_.empty()) rgba_ = host::gpu::ReadScreen(width_, height_);
  }
  std::optional<std::string> missing_;
  std::vector<uint8_t> rgba_;
  int width_ = 0, height_ = 0;
  int64_t passesBefore_ = 0, passesAfter_ = 0;

 private:
  bool drawn_ = false;
};

TEST(TextPixels, WrappedEnglishAndJapaneseStayInTheirBoxes) {
  ShotApp app;
  host::AppConfig config;
  config.windowWidth = kWidth;
  config.windowHeight = kHeight;
  config.maxFrames = 2;
  ASSERT_EQ(host::Run(app, config), 0);
  Collect();
  if (app.missing_) GTEST_SKIP() << "needs " << *app.missing_;
  ASSERT_GT(app.width_, 0);
  // The window may come out smaller than asked; the game area is scaled to fit it.
  const float scale = static_cast<float>(app.width_) / kWidth;
  // P6 holds three bytes a pixel, so the fourth byte of each pixel read back is left out.
  if (const char* path = std::getenv("MT_TEXT_SHOT")) {
    std::ofstream out(path, std::ios::binary);
    out << "P6\n" << app.width_ << " " << app.height_ << "\n255\n";
    for (size_t i = 0; i < app.rgba_.size(); i += 4)
      out.write(reinterpret_cast<const char*>(&app.rgba_[i]), 3);
  }
  // The text is black on white, so the first colour byte is enough to tell; pale edge pixels of
  // 128 or more count as background.
  const auto dark = [&](int x, int y) {
    return app.rgba_[(static_cast<size_t>(y) * app.width_ + x) * 4] < 128;
  };
  int inside[2] = {0, 0};
  int outside = 0;
  for (int y = 0; y < app.height_; ++y) {
    for (int x = 0; x < app.width_; ++x) {
      if (!dark(x, y)) continue;
      bool counted = false;
      for (int i = 0; i < 2; ++i) {
        const Box& b = i == 0 ? kEnglish : kJapanese;
        // Box edges are scaled to window pixels, with one pixel of slack on the right and at the
        // bottom for rounding. In a window 100 wide the scale is 0.5, and the English box takes x
        // from 2 up to, but not including, 51.
        if (x >= b.x * scale && x < (b.x + b.w) * scale + 1 && y >= b.y * scale &&
            y < (b.y + b.h) * scale + 1) {
          ++inside[i];
          counted = true;
        }
      }
      if (!counted) ++outside;
    }
  }
  // Without a minimum of dark pixels in both boxes, a frame with no text at all would pass the
  // check for strays.
  EXPECT_GT(inside[0], 100);
  EXPECT_GT(inside[1], 100);
  EXPECT_EQ(outside, 0);
  EXPECT_EQ(app.passesAfter_, app.passesBefore_);
}

}  // namespace
}  // namespace selka::tessel::ui
