// Reading the game's number holders against plain ints, over 10,000 numbers the way the tables
// and the player state are read every tick. BoxedInt/ExIntRead compare a read through one pointer
// each, which is the holder's own cost; PlainIntField/ExIntField compare a record holding the
// number itself with one holding a shared holder, which adds the pointer that sharing needs.

#include <benchmark/benchmark.h>

#include <memory>
#include <vector>

#include "game/ext/ex_int.h"

namespace {

constexpr int RECORDS = 10000;

struct PlainRecord {
  int32_t value;
};

struct HeldRecord {
  Ref<marrowtide::ext::util::ExInt> value;
};

void PlainIntField(benchmark::State& state) {
  std::vector<std::unique_ptr<PlainRecord>> records;
  for (int i = 0; i < RECORDS; ++i)
    records.push_back(std::make_unique<PlainRecord>(PlainRecord{i}));
  for (auto _ : state) {
    int64_t sum = 0;
    for (const auto& r : records) sum += r->value;
    benchmark::DoNotOptimize(sum);
  }
}
BENCHMARK(PlainIntField);

void ExIntField(benchmark::State& state) {
  std::vector<std::unique_ptr<HeldRecord>> records;
  for (int i = 0; i < RECORDS; ++i) {
    records.push_back(
        std::make_unique<HeldRecord>(HeldRecord{New<marrowtide::ext::util::ExInt>(i)}));
  }
  for (auto _ : state) {
    int64_t sum = 0;
    for (const auto& r : records) sum += r->value->Get();
    benchmark::DoNotOptimize(sum);
  }
}
BENCHMARK(ExIntField);

void BoxedInt(benchmark::State& state) {
  std::vector<std::unique_ptr<int32_t>> numbers;
  for (int i = 0; i < RECORDS; ++i) numbers.push_back(std::make_unique<int32_t>(i));
  for (auto _ : state) {
    int64_t sum = 0;
    for (const auto& n : numbers) sum += *n;
    benchmark::DoNotOptimize(sum);
  }
}
BENCHMARK(BoxedInt);

void ExIntRead(benchmark::State& state) {
  std::vector<Ref<marrowtide::ext::util::ExInt>> numbers;
  for (int i = 0; i < RECORDS; ++i) numbers.push_back(New<marrowtide::ext::util::ExInt>(i));
  for (auto _ : state) {
    int64_t sum = 0;
    for (const auto& n : numbers) sum += n->Get();
    benchmark::DoNotOptimize(sum);
  }
}
BENCHMARK(ExIntRead);

}  // namespace
