// What the object model costs where the game spends its time: walking a list of objects and
// reading a field of each, and summing an array of numbers. Each figure stands beside the plain
// C++ form of the same work; the handles should cost at most a small factor of it.
//
// The game's own list, java::util::Vector, and its number holders (ExInt) are measured beside
// these in their modules' benchmark files, with the same list size and field, so that one run
// shows them side by side.

#include <benchmark/benchmark.h>

#include <vector>

#include "library/core/core.h"

namespace {

constexpr int kObjects = 10000;

class Item : public Object {
 public:
  explicit Item(int value) : value_(value) {}
  int value_;
};

// A list in the shape of the game's: it owns its elements and lends them out by Ptr.
class ItemList {
 public:
  void Add(Ref<Item> item) { items_.push_back(std::move(item)); }
  int Size() const { return static_cast<int>(items_.size()); }
  Ptr<Item> ElementAt(int index) const { return items_.at(static_cast<size_t>(index)); }
  // Counting access, for comparison: what a getter returning Ref would cost.
  Ref<Item> CountedAt(int index) const { return items_.at(static_cast<size_t>(index)); }

 private:
  std::vector<Ref<Item>> items_;
};

void WalkPlainPointers(benchmark::State& state) {
  std::vector<Item*> items;
  std::vector<Ref<Item>> keep;
  for (int i = 0; i < kObjects; ++i) {
    keep.push_back(New<Item>(i));
    items.push_back(keep.back().Get());
  }
  for (auto _ : state) {
    int64_t sum = 0;
    for (Item* item : items) sum += item->value_;
    benchmark::DoNotOptimize(sum);
  }
  state.SetItemsProcessed(state.iterations() * kObjects);
}
BENCHMARK(WalkPlainPointers);

void WalkBorrowed(benchmark::State& state) {
  ItemList list;
  for (int i = 0; i < kObjects; ++i) list.Add(New<Item>(i));
  for (auto _ : state) {
    int64_t sum = 0;
    for (int i = 0; i < list.Size(); ++i) {
      Ptr<Item> item = list.ElementAt(i);
      sum += item->value_;
    }
    benchmark::DoNotOptimize(sum);
  }
  state.SetItemsProcessed(state.iterations() * kObjects);
}
BENCHMARK(WalkBorrowed);

void WalkCounted(benchmark::State& state) {
  ItemList list;
  for (int i = 0; i < kObjects; ++i) list.Add(New<Item>(i));
  for (auto _ : state) {
    int64_t sum = 0;
    for (int i = 0; i < list.Size(); ++i) {
      Ref<Item> item = list.CountedAt(i);
      sum += item->value_;
    }
    benchmark::DoNotOptimize(sum);
  }
  state.SetItemsProcessed(state.iterations() * kObjects);
}
BENCHMARK(WalkCounted);

void SumPlainInts(benchmark::State& state) {
  std::vector<int> numbers(kObjects);
  for (int i = 0; i < kObjects; ++i) numbers[static_cast<size_t>(i)] = i;
  for (auto _ : state) {
    benchmark::DoNotOptimize(numbers);
    int sum = 0;
    for (size_t i = 0; i < numbers.size(); ++i) sum += numbers[i];
    benchmark::DoNotOptimize(sum);
  }
  state.SetItemsProcessed(state.iterations() * kObjects);
}
BENCHMARK(SumPlainInts);

void SumArrayInts(benchmark::State& state) {
  Array<int> numbers(kObjects);
  for (int i = 0; i < kObjects; ++i) numbers[i] = i;
  for (auto _ : state) {
    benchmark::DoNotOptimize(numbers);
    int sum = 0;
    for (int i = 0; i < numbers.Length(); ++i) sum += numbers[i];
    benchmark::DoNotOptimize(sum);
  }
  state.SetItemsProcessed(state.iterations() * kObjects);
}
BENCHMARK(SumArrayInts);

}  // namespace
