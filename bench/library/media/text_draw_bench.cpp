// Drawing an unchanged text again takes its glyphs from the font's cache: "glyphs" counts the
// glyph bitmaps rasterised per frame, and stays 0 once the text has been drawn once.

#include <benchmark/benchmark.h>

#include "bench/library/gui_pass.h"
#include "host/text/font.h"
#include "library/render/graphics/graphics.h"

namespace selka::tessel::ui {
namespace {

using G = Graphics;

constexpr int kWidth = 480;
constexpr int kHeight = 320;

constexpr char16_t kPlain[] = u"Captain Mara sails at dawn with 40 crew";
constexpr char16_t kMarkUp[] = u"<co=3366ff>船長</co>マーラは<si=1>夜明け</si>に出航する";

void DrawFrame(Ptr<Graphics> g) {
  G::InitGUIGroup();
  g->ResetRender();
  g->DrawString(kPlain, 10, 10, G::ANCHOR_TOP_LEFT, G::WHITE);
  g->DrawString(kMarkUp, 10, 60, G::ANCHOR_TOP_LEFT, G::WHITE);
  g->DrawStringBold(kPlain, 10, 110, G::WHITE);
  G::EndGUIGroup();
}

void RedrawUnchangedText(benchmark::State& state) {
  bench::RunInGuiPass(state, kWidth, kHeight, [&] {
    Ref<Graphics> g = New<Graphics>();
    DrawFrame(g);
    const int64_t before = host::text::RasterisedGlyphCount();
    for (auto _ : state) DrawFrame(g);
    state.counters["glyphs"] =
        benchmark::Counter(static_cast<double>(host::text::RasterisedGlyphCount() - before),
                           benchmark::Counter::kAvgIterations);
  });
}
BENCHMARK(RedrawUnchangedText)->Unit(benchmark::kMicrosecond);

}  // namespace
}  // namespace selka::tessel::ui
