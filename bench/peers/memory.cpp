// Peer: memset of the bytes that a large fill writes.
#include <benchmark/benchmark.h>

#include <cstdint>
#include <cstring>
#include <vector>

#include "CanvasWork.h"

namespace {

void BM_Memset(benchmark::State& state) {
  std::vector<std::uint32_t> pixels(std::size_t(kLargeSide) * kLargeSide);
  int i = 0;
  for (auto _ : state) {
    std::memset(pixels.data(), (i++ & 1) ? 0x40 : 0x80, pixels.size() * 4);
    benchmark::ClobberMemory();
  }
  benchmark::DoNotOptimize(pixels[20]);
}
BENCHMARK(BM_Memset)->Name("Canvas/FillRectLarge/memset");

}  // namespace
