// A text is translated each time it is drawn, so the repeated case must be one hash lookup: a
// cached translation against the uncached lookup of the same text through the tables.

#include <benchmark/benchmark.h>

#include "library/lang/language.h"

namespace {

using selka::tessel::util::Language;

void PrepareTable() {
  Language::Table rows(200);
  for (int32_t i = 0; i < rows.Length(); ++i) {
    rows[i] = Language::Row::Of({u"テキスト" + String::FromInt(i), u"Text " + String::FromInt(i)});
  }
  Language::SetTextTable(rows);
}

void CachedTranslation(benchmark::State& state) {
  PrepareTable();
  const String text = u"テキスト150";
  (void)Language::TranslateText(text, true);
  for (auto _ : state) benchmark::DoNotOptimize(Language::TranslateText(text, true));
}
BENCHMARK(CachedTranslation);

void UncachedLookup(benchmark::State& state) {
  PrepareTable();
  const String text = u"テキスト150";
  for (auto _ : state) benchmark::DoNotOptimize(Language::CallTranslateText(text, true));
}
BENCHMARK(UncachedLookup);

}  // namespace
