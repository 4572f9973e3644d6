// The game's list against the plain form: walking a Vector of 10,000 objects and reading a field
// of each, by index (Size and ElementAt, the game's usual loop) and by range-for. Compare with
// WalkPlainPointers of the object model's benchmarks, over the same size and field; the vector
// should cost at most three times as much.

#include <benchmark/benchmark.h>

#include "library/core/java/util/vector.h"

namespace {

constexpr int kObjects = 10000;

class Item : public Object {
 public:
  explicit Item(int value) : value_(value) {}
  int value_;
};

Ref<java::util::Vector<Item>> MakeItems() {
  Ref<java::util::Vector<Item>> items = New<java::util::Vector<Item>>();
  for (int i = 0; i < kObjects; ++i) items->AddElement(New<Item>(i));
  return items;
}

void WalkVector(benchmark::State& state) {
  Ref<java::util::Vector<Item>> items = MakeItems();
  Ptr<java::util::Vector<Item>> list = items;
  for (auto _ : state) {
    int64_t sum = 0;
    for (int i = 0; i < list->Size(); ++i) sum += list->ElementAt(i)->value_;
    benchmark::DoNotOptimize(sum);
  }
  state.SetItemsProcessed(state.iterations() * kObjects);
}
BENCHMARK(WalkVector);

void WalkVectorRange(benchmark::State& state) {
  Ref<java::util::Vector<Item>> items = MakeItems();
  for (auto _ : state) {
    int64_t sum = 0;
    for (Ptr<Item> item : *items) sum += item->value_;
    benchmark::DoNotOptimize(sum);
  }
  state.SetItemsProcessed(state.iterations() * kObjects);
}
BENCHMARK(WalkVectorRange);

}  // namespace
