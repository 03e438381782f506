// Peer: ImageMagick (Magick++) reads the same PCX file from memory into its pixel
// cache. The resource limits are raised so that the cache stays in memory, and it
// works on one thread, as our reader does.
#ifdef TOLVEX_HAVE_MAGICKXX

#include <Magick++.h>
#include <benchmark/benchmark.h>

#include <string>

#include "DecodeWork.h"

namespace {

// Times Magick++ decoding an in-memory file, once an untimed decode has matched the expected size
// and probe pixels. Library set-up comes first, then the check, and a mismatch or a refused file
// skips the timed loop with its reason.
void InitializeMagickOnce() {
  // The static's initialiser runs once per process, however often the benchmark function is
  // entered.
  static const bool done = [] {
    Magick::InitializeMagick(nullptr);
    Magick::ResourceLimits::thread(1);
    // The cast comes before the shift because 4 << 30 does not fit a 32-bit int.
    Magick::ResourceLimits::memory(Magick::MagickSizeType(4) << 30);
    Magick::ResourceLimits::map(Magick::MagickSizeType(4) << 30);
    Magick::ResourceLimits::area(Magick::MagickSizeType(1) << 30);
    return true;
  }();
  (void)done;
}

// Returns an empty string when the decode matches, otherwise the reason for the skip message.
std::string Check(const std::vector<std::uint8_t>& file) {
  try {
    Magick::Blob blob(file.data(), file.size());
    Magick::Image image;
    image.read(blob, "PCX");
    if (int(image.columns()) != kDecodeWidth || int(image.rows()) != kDecodeHeight)
      return "decoded " + std::to_string(image.columns()) + " x " + std::to_string(image.rows());
    for (const auto& [x, y] : BenchProbePoints()) {
      std::uint8_t r, g, b;
      BenchPixel(x, y, r, g, b);
      const Magick::ColorRGB c = image.pixelColor(std::size_t(x), std::size_t(y));
      // Channels are doubles from 0 to 1; adding 0.5 rounds, so 199.9999 gives 200 where
      // truncation would give 199.
      auto byte = [](double v) { return int(v * 255.0 + 0.5); };
      if (byte(c.red()) != r || byte(c.green()) != g || byte(c.blue()) != b)
        return "pixel (" + std::to_string(x) + ", " + std::to_string(y) + ") differs";
    }
  } catch (const Magick::Exception& e) {
    return std::string("Magick++ refused the file: ") + e.what();
  }
  return {};
}

void BM_MagickDecode(benchmark::State& state, TBenchFormat format, const char* magick) {
  InitializeMagickOnce();
  const std::vector<std::uint8_t>& file = BenchFile(format);
  const std::string problem = Check(file);
  if (!problem.empty()) {
    state.SkipWithError(problem.c_str());
    return;
  }
  for (auto _ : state) {
    // Blob copies the bytes, so that copy and the image's allocation and release are timed too.
    Magick::Blob blob(file.data(), file.size());
    Magick::Image image;
    image.read(blob, magick);
    benchmark::DoNotOptimize(image.columns());
  }
  // Throughput counts the encoded file's bytes, not the decoded pixels.
  state.SetBytesProcessed(std::int64_t(state.iterations()) * std::int64_t(file.size()));
}
BENCHMARK_CAPTURE(BM_MagickDecode, PCX, TBenchFormat::Pcx, "PCX")
    ->Name("Decode/PCX4000x3000/magick")
    ->Unit(benchmark::kMillisecond);

}  // namespace

#endif  // TOLVEX_HAVE_MAGICKXX
