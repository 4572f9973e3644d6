// Balloons drawn on the screen: the spaces handed to the owner's drawing sit beside the text, a
// mask over the whole balloon hides it for that draw, the draw count goes on either way, and the
// template is reported missing until it has been made.

#include <gtest/gtest.h>

#include <optional>
#include <string>

#include "host/app/app.h"
#include "library/core/exception.h"
#include "library/core/object.h"
#include "library/media/text/balloon.h"
#include "library/platform/display_metrics.h"
#include "library/render/geometry/rectangle.h"
#include "library/render/graphics/graphics.h"

namespace selka::tessel::ui {
namespace {

struct Seen {
  int calls = 0;
  float left = 0, right = 0, y = 0;
  int32_t frame = -1;
};

class BalloonApp : public host::AppCallbacks {
 public:
  void OnGui(const host::GuiEvent& e) override {
    if (e.type != host::GuiEventType::kRepaint || drawn_) return;
    drawn_ = true;
    try {
      util::DisplayMetrics::WidthPixels = 200;
      util::DisplayMetrics::HeightPixels = 100;
      Graphics::InitGUIGroup();
      Ref<Graphics> g = New<Graphics>();
      g->ResetRender();
      Ref<Balloon> b = New<Balloon>();
      b->SetText(u"Ahoy there");
      b->TextColor = Graphics::BLACK;
      b->SetSpace(
          7, 3, 0, 0,
          Balloon::BalloonRender2([this](Ptr<Graphics>, float y, Ptr<graphics::RectangleF> l,
                                         Ptr<graphics::RectangleF> r, int32_t frame) {
            ++seen_.calls;
            seen_.left = l->left;
            seen_.right = r->left;
            seen_.y = y;
            seen_.frame = frame;
            widthLeft_ = l->Width();
            widthRight_ = r->Width();
          }));
      b->Draw(g, 100, 60);
      g->PushFont(9);
      textWidth_ = g->StringWidth(u"Ahoy there");
      g->PopFont();
      b->AddMask(0, 0, 200, 100);
      b->Draw(g, 100, 60);
      frames_ = b->Frame;
      Graphics::EndGUIGroup();
    } catch (const NotBuiltException& ex) {
      missing_ = ex.what();
    }
  }
  std::optional<std::string> missing_;
  Seen seen_;
  float widthLeft_ = 0, widthRight_ = 0;
  int32_t textWidth_ = 0;
  int32_t frames_ = 0;

 private:
  bool drawn_ = false;
};

TEST(Balloon, SpacesSitBesideTheTextAndAMaskHidesTheBalloon) {
  BalloonApp app;
  host::AppConfig config;
  config.windowWidth = 200;
  config.windowHeight = 100;
  config.maxFrames = 2;
  ASSERT_EQ(host::Run(app, config), 0);
  Collect();
  if (app.missing_) GTEST_SKIP() << "needs " << *app.missing_;
  // Without a sheet the corners are empty: the left space starts half the text's overhang left of
  // the box, and the right one the text's width and the left space further on.
  EXPECT_EQ(app.seen_.calls, 1);
  EXPECT_EQ(app.seen_.frame, 0);
  EXPECT_FLOAT_EQ(app.widthLeft_, 7);
  EXPECT_FLOAT_EQ(app.widthRight_, 3);
  EXPECT_FLOAT_EQ(app.seen_.right - app.seen_.left, static_cast<float>(app.textWidth_ + 7));
  // The box is centred on the anchor: its width is the even inner width and both spaces.
  const int32_t iw = std::max(0, ((app.textWidth_ - 3) / 2) * 2);
  const float w = static_cast<float>(iw + 10);
  const float h = static_cast<float>(app.textWidth_ - iw) / 2;
  EXPECT_FLOAT_EQ(app.seen_.left, static_cast<float>(-(static_cast<int32_t>(w) / 2) - 1) - h);
  // The masked draw called nothing but still counted.
  EXPECT_EQ(app.frames_, 2);
}

TEST(Balloon, TemplateIsMissingUntilMade) { EXPECT_FALSE(Balloon::HasTemplate()); }

}  // namespace
}  // namespace selka::tessel::ui
