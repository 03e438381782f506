// Peers: a memcpy of as many bytes as the uncompressed files hold, into a buffer that
// is already there ("memcpy": the floor that reading such a file into a bitmap can
// approach), and the same into a buffer allocated for it and freed again
// ("alloc+memcpy": what a reader that hands back a new picture each time cannot go
// below, the first touch of fresh pages included).
#include <benchmark/benchmark.h>

#include <cstring>
#include <memory>
#include <vector>

#include "DecodeWork.h"

namespace {

void BM_MemcpyFile(benchmark::State& state, TBenchFormat format) {
  const std::vector<std::uint8_t>& file = BenchFile(format);
  std::vector<std::uint8_t> target(file.size(), 1);
  for (auto _ : state) {
    std::memcpy(target.data(), file.data(), file.size());
    benchmark::ClobberMemory();
  }
  benchmark::DoNotOptimize(target[target.size() / 2]);
  state.SetBytesProcessed(std::int64_t(state.iterations()) * std::int64_t(file.size()));
}
void BM_AllocMemcpyFile(benchmark::State& state, TBenchFormat format) {
  const std::vector<std::uint8_t>& file = BenchFile(format);
  for (auto _ : state) {
    std::unique_ptr<std::uint8_t[]> target(new std::uint8_t[file.size()]);
    std::memcpy(target.get(), file.data(), file.size());
    benchmark::DoNotOptimize(target.get());
    benchmark::ClobberMemory();
  }
  state.SetBytesProcessed(std::int64_t(state.iterations()) * std::int64_t(file.size()));
}

BENCHMARK_CAPTURE(BM_MemcpyFile, TGA, TBenchFormat::Targa)
    ->Name("Decode/TGA4000x3000/memcpy")
    ->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_MemcpyFile, BMP, TBenchFormat::Bmp)
    ->Name("Decode/BMP4000x3000/memcpy")
    ->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_AllocMemcpyFile, TGA, TBenchFormat::Targa)
    ->Name("Decode/TGA4000x3000/alloc+memcpy")
    ->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_AllocMemcpyFile, BMP, TBenchFormat::Bmp)
    ->Name("Decode/BMP4000x3000/alloc+memcpy")
    ->Unit(benchmark::kMillisecond);

}  // namespace
