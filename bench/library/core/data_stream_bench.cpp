// The sprite-sheet reader takes its records from a sheet's bytes two bytes at a time through the
// typed reader. "bytes_per_second" is how fast a sheet-sized array of 16-bit values reads back.

#include <benchmark/benchmark.h>

#include "library/core/java/io/data_input_stream.h"
#include "library/core/java/io/input_stream.h"

namespace {

constexpr int32_t kValues = 4096;

void ReadShortsFromBytes(benchmark::State& state) {
  Array<int8_t> bytes(kValues * 2);
  for (int32_t i = 0; i < bytes.Length(); ++i) bytes[i] = static_cast<int8_t>(i * 7);
  int64_t sum = 0;
  for (auto _ : state) {
    Ref<java::io::DataInputStream> in =
        New<java::io::DataInputStream>(New<java::io::ByteArrayInputStream>(bytes));
    for (int32_t i = 0; i < kValues; ++i) sum += in->ReadShort();
  }
  benchmark::DoNotOptimize(sum);
  state.SetBytesProcessed(state.iterations() * kValues * 2);
}
BENCHMARK(ReadShortsFromBytes);

}  // namespace
