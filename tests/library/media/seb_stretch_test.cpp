// Stretched drawing of records without area, which tiling could never cross, and the three-piece
// bars of whole frames, their caps inside the bar or hanging outside it.

#include <gtest/gtest.h>

#include <functional>
#include <optional>
#include <string>

#include "host/gpu/gpu.h"
#include "library/io/resource_manager.h"
#include "library/media/seb.h"
#include "library/render/graphics/graphics.h"
#include "tests/library/io/data_folder_fixture.h"
#include "tests/library/media/sheet_bytes.h"
#include "tests/support/pixel_frame.h"
#include "tests/support/target_graphics.h"

using media_test::SheetBytes;
using pixel_test::Rgb;
using selka::tessel::ui::Graphics;
using selka::tessel::ui::Seb;

namespace {

class SebStretch : public graphics_test::TargetGraphicsTest {};

TEST_F(SebStretch, RecordsOfNoWidthOrHeightDrawNothingWhenTiled) {
  SheetBytes b;
  b.Version1(3, 1);
  b.S16(1).Shape(0, -2, 0, 0, 0, 8, 0xFF00FF00);   // an empty edge piece
  b.S16(1).Shape(0, -2, 0, 0, 16, 0, 0xFF00FF00);  // and one of no height
  b.S16(1).Shape(0, -2, 0, 0, 16, 8, 0xFF00FF00);
  Ref<Seb> seb = New<Seb>(b.Signed());
  using W = Seb::WrapModes;
  for (int32_t layer = 0; layer < 3; ++layer) {
    seb->DrawRepeatLayer(g_, 0, 0, 50, 20, 0, layer);
    seb->DrawRepeatLayer(g_, 0, 0, -1, -1, 0, layer);
    seb->DrawRatioLayer(g_, 0, 0, 300, 300, 0, layer);
    seb->DrawRectLayer(g_, 0, 0, 40, 20, 0, layer, W::Repeat, W::Repeat);
    seb->DrawRectLayer(g_, 0, 0, 40, 20, 0, layer, W::Clamp, W::Magnify);
  }
  // The drawing leaves the context as it found it.
  EXPECT_EQ(g_->GetRenderModeOperator(), Graphics::OP_REPL);
  EXPECT_FALSE(g_->CheckLocalMatrix());
}

// A bar of three frames along x (or y): a red cap 4 long, a green middle 2 long and a blue cap 4
// long, all 6 thick. With `hanging` the first cap's box starts 4 before the bar and the last
// cap's at the bar's end, so that both hang outside the length asked for.
Ref<Seb> BarSheet(Ptr<selka::tessel::ui::ResourceManager> res, bool vertical, bool hanging) {
  const int32_t first = hanging ? -4 : 0;
  auto at = [&](int32_t along) {
    return vertical ? std::array<int32_t, 2>{0, along} : std::array<int32_t, 2>{along, 0};
  };
  auto size = [&](int32_t length) {
    return vertical ? std::array<int32_t, 2>{6, length} : std::array<int32_t, 2>{length, 6};
  };
  const std::array<int32_t, 3> places = {first, 0, 0};
  const std::array<int32_t, 3> lengths = {4, 2, 4};
  const std::array<uint32_t, 3> colours = {0xFFFF0000, 0xFF00FF00, 0xFF0000FF};
  SheetBytes b;
  b.Version1(1, 3).S16(3);
  for (int32_t f = 0; f < 3; ++f) {
    b.Shape(f, Seb::TEXID_FRECT, at(places[f])[0], at(places[f])[1], size(lengths[f])[0],
            size(lengths[f])[1], colours[f]);
  }
  b.S32(4 + 2 + 8 * 3).Tag("RECT").S16(3);
  for (int32_t f = 0; f < 3; ++f) {
    b.S16(at(places[f])[0]).S16(at(places[f])[1]).S16(size(lengths[f])[0]).S16(size(lengths[f])[1]);
  }
  Ref<Seb> seb = New<Seb>(b.Signed());
  seb->SetResource(res);
  return seb;
}

// The colours along the bar's axis through its middle, from 0 to 49: r, g, b or '.' for none.
std::string Along(const pixel_test::Frame& frame, bool vertical) {
  std::string out;
  for (int32_t i = 0; i < 50; ++i) {
    const Rgb c = vertical ? frame.At(23, i) : frame.At(i, 23);
    out += c == Rgb{255, 0, 0} ? 'r' : c == Rgb{0, 255, 0} ? 'g' : c == Rgb{0, 0, 255} ? 'b' : '.';
  }
  return out;
}

// The screen context reads the language, which is kept in the data folder.
class SebBars : public io_test::DataFolderTest {};

TEST_F(SebBars, ThePiecesOfAFramesBarLieInsideItOrHangOutsideAsTheirBoxesSay) {
  using Draw = std::function<void(Ptr<Seb>, Ptr<Graphics>, int32_t)>;
  struct Form {
    const char* name;
    bool vertical;
    Draw draw;
  };
  const Form forms[] = {
      {"horizontal", false,
       [](Ptr<Seb> s, Ptr<Graphics> g, int32_t length) {
         s->DrawHorizontal(g, 20, 20, length, 0);
       }},
      {"vertical", true,
       [](Ptr<Seb> s, Ptr<Graphics> g, int32_t length) { s->DrawVertical(g, 20, 20, length, 0); }},
      {"horizontal rect", false,
       [](Ptr<Seb> s, Ptr<Graphics> g, int32_t length) {
         s->DrawHorizontalRect(g, 20, 20, length, -1, 0);
       }},
      {"vertical rect", true,
       [](Ptr<Seb> s, Ptr<Graphics> g, int32_t length) {
         s->DrawVerticalRect(g, 20, 20, -1, length, 0);
       }},
  };
  struct Case {
    bool hanging;
    int32_t length;
    const char* expected;
  };
  // From 20: the caps inside a bar of 14; a bar too short for its caps grows to hold them; caps
  // that hang outside leave the whole length to the middle.
  const Case cases[] = {
      {false, 14, "....................rrrrggggggbbbb................"},
      {false, 5, "....................rrrrbbbb......................"},
      {true, 10, "................rrrrggggggggggbbbb................"},
  };
  Ref<selka::tessel::ui::ResourceManager> res = New<selka::tessel::ui::ResourceManager>();
  for (const Form& form : forms) {
    for (const Case& c : cases) {
      Ref<Seb> sheet = BarSheet(res, form.vertical, c.hanging);
      std::optional<std::string> missing;
      const pixel_test::Frame frame =
          pixel_test::Draw([&](Ptr<Graphics> g) { form.draw(sheet, g, c.length); }, missing);
      if (missing) GTEST_SKIP() << "needs " << *missing;
      EXPECT_EQ(Along(frame, form.vertical), c.expected)
          << form.name << (c.hanging ? ", hanging" : "") << ", length " << c.length;
    }
  }
}

}  // namespace
