// The one-shot text layout keeps the layouts of recently drawn strings: measuring or drawing an
// unchanged marked-up text again is a cache lookup, with no layout pass. "passes" counts layout
// passes per iteration; it stays 0 once the text is cached.

#include <benchmark/benchmark.h>

#include "library/core/exception.h"
#include "library/core/scope_guard.h"
#include "library/media/text/font.h"
#include "library/media/text/text_layout.h"
#include "library/util/config.h"

namespace {

using selka::tessel::ui::Font;
using selka::tessel::ui::TextLayout;

constexpr char16_t kText[] =
    u"<co=3366ff>Captain</co> Mara sails at <si=1>dawn</si><br>with 40 crew";

void MeasureCachedMarkUp(benchmark::State& state) {
  try {
    Ref<Font> font = New<Font>();
    TextLayout::StringWidthF(font, kText);
    const int64_t before = TextLayout::LayoutPassCount();
    for (auto _ : state) benchmark::DoNotOptimize(TextLayout::StringWidthF(font, kText));
    state.counters["passes"] =
        benchmark::Counter(static_cast<double>(TextLayout::LayoutPassCount() - before),
                           benchmark::Counter::kAvgIterations);
  } catch (const NotBuiltException& e) {
    state.SkipWithError(e.what());
  }
}
BENCHMARK(MeasureCachedMarkUp);

void LayOutMarkUp(benchmark::State& state) {
  try {
    Ref<TextLayout> lay = New<TextLayout>(false, true);
    lay->SetSize(120, -1);
    for (auto _ : state) lay->SetText(kText);
  } catch (const NotBuiltException& e) {
    state.SkipWithError(e.what());
  }
}
BENCHMARK(LayOutMarkUp);

// A long line laid out unwrapped: the layout measures the line again as each character joins
// it, so this shows what one measurement of a growing line costs. Without a data folder the
// device's locale cannot be read and every question of the layout about the language would
// raise, so the language is set as the game's settings would set it.
void LayOutLongLine(benchmark::State& state) {
  const int32_t language = selka::common::cfg::Config::LANGUAGE;
  selka::common::cfg::Config::LANGUAGE = 0;
  ScopeGuard restore([language] { selka::common::cfg::Config::LANGUAGE = language; });
  try {
    Ref<TextLayout> lay = New<TextLayout>(false, true);
    lay->SetSize(-1, -1);
    const String line =
        u"The Marrow Tide rises over the reef at dawn, and every captain who sails the Amber "
        u"Atolls counts her crew, her cannons and her gold before the whalers come. 1,234 G";
    for (auto _ : state) {
      lay->SetText(line);
      benchmark::DoNotOptimize(lay->GetTextBlocks());
    }
    state.counters["chars/s"] = benchmark::Counter(static_cast<double>(line.Length()),
                                                   benchmark::Counter::kIsIterationInvariantRate);
  } catch (const NotBuiltException& e) {
    state.SkipWithError(e.what());
  }
}
BENCHMARK(LayOutLongLine);

}  // namespace
