// Peer: stb_image decodes the same files from memory into its own pixel buffer
// (what it hands back is the final picture), which is freed again.
#ifdef TOLVEX_HAVE_STB_IMAGE

#include <benchmark/benchmark.h>

#include <string>

#include "DecodeWork.h"

#pragma GCC diagnostic push
#pragma GCC diagnostic ignored "-Wall"
#pragma GCC diagnostic ignored "-Wextra"
#pragma GCC diagnostic ignored "-Wsign-compare"
#pragma GCC diagnostic ignored "-Wunused-function"
#pragma GCC diagnostic ignored "-Wunused-but-set-variable"
#pragma GCC diagnostic ignored "-Wimplicit-fallthrough"
#pragma GCC diagnostic ignored "-Wmissing-field-initializers"
#define STB_IMAGE_STATIC
#define STB_IMAGE_IMPLEMENTATION
#include <stb_image.h>
#pragma GCC diagnostic pop

namespace {

// Size, and the pixels of a lossless file, checked once before the measurement.
std::string Check(const std::vector<std::uint8_t>& file, bool lossless) {
  int w = 0, h = 0, n = 0;
  // The last argument 0 asks for no conversion: n receives the file's own channel count, and the
  // pixels are packed with n bytes each.
  stbi_uc* pixels = stbi_load_from_memory(file.data(), int(file.size()), &w, &h, &n, 0);
  if (pixels == nullptr) return std::string("stb_image refused the file: ") + stbi_failure_reason();
  std::string problem;
  // A wrong size ends the check here, since the probe points could lie outside a smaller picture.
  if (w != kDecodeWidth || h != kDecodeHeight) {
    problem = "decoded " + std::to_string(w) + " x " + std::to_string(h);
  } else if (lossless) {
    for (const auto& [x, y] : BenchProbePoints()) {
      std::uint8_t r, g, b;
      BenchPixel(x, y, r, g, b);
      // Rows follow each other without padding. With w = 4000 and n = 3, point (5, 2) starts at
      // byte (2 * 4000 + 5) * 3 = 24015.
      const stbi_uc* p = pixels + (std::size_t(y) * std::size_t(w) + std::size_t(x)) * std::size_t(n);
      // The test of n comes first, so a picture with fewer than three channels fails before p[1]
      // and p[2] are read. A fourth channel is not compared.
      if (n < 3 || p[0] != r || p[1] != g || p[2] != b) {
        problem = "pixel (" + std::to_string(x) + ", " + std::to_string(y) + ") differs";
        // Leaves the loop rather than the function, so the buffer is still freed below.
        break;
      }
    }
  }
  stbi_image_free(pixels);
  return problem;
}

void BM_StbDecode(benchmark::State& state, TBenchFormat format, bool lossless) {
  const std::vector<std::uint8_t>& file = BenchFile(format);
  const std::string problem = Check(file, lossless);
  // A failed check reports the benchmark as an error and returns before anything is timed.
  if (!problem.empty()) {
    state.SkipWithError(problem.c_str());
    return;
  }
  for (auto _ : state) {
    int w = 0, h = 0, n = 0;
    stbi_uc* pixels = stbi_load_from_memory(file.data(), int(file.size()), &w, &h, &n, 0);
    benchmark::DoNotOptimize(pixels);
    stbi_image_free(pixels);
  }
  // Counts the encoded bytes read, not the pixels produced, so a well-compressed file shows a
  // lower rate for the same picture.
  state.SetBytesProcessed(std::int64_t(state.iterations()) * std::int64_t(file.size()));
}

// The label is joined to the size as text: TGA becomes "Decode/TGA4000x3000/stb".
#define TOLVEX_STB_BENCH(Format, Lossless, Label)                             \
  BENCHMARK_CAPTURE(BM_StbDecode, Label, TBenchFormat::Format, Lossless)      \
      ->Name("Decode/" #Label "4000x3000/stb")                                \
      ->Unit(benchmark::kMillisecond)

TOLVEX_STB_BENCH(Targa, true, TGA);
TOLVEX_STB_BENCH(Bmp, true, BMP);
// Lossless is false for JPEG, which alters colour values, and for GIF, which is limited to a
// palette; both are checked for size alone.
TOLVEX_STB_BENCH(Jpeg, false, JPEG);
TOLVEX_STB_BENCH(Png, true, PNG);
TOLVEX_STB_BENCH(Gif, false, GIF);

}  // namespace

#endif  // TOLVEX_HAVE_STB_IMAGE
