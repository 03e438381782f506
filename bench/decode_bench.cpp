// Decode throughput of our picture readers on one 4000 x 3000 photo-like picture.
// Each measurement reads the file from memory into the final bitmap and frees it
// again; the peers (stb_image, Magick++, memcpy) do the same with the same bytes in
// peers/stb_decode.cpp, peers/magick_decode.cpp and peers/memcpy_decode.cpp.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <cmath>
#include <cstring>
#include <map>
#include <memory>
#include <mutex>
#include <string>

#include "DecodeWork.h"
#include "RatioReporter.h"
#include "host/codecs/Gif.h"
#include "host/codecs/Jpeg.h"
#include "host/codecs/Png.h"
#include "host/graphics/Bitmap.h"
#include "imaging/kvpcx.h"
#include "imaging/kvtarga.h"

namespace {

constexpr int W = kDecodeWidth;
constexpr int H = kDecodeHeight;

// Scatters the bits so that neighbouring inputs give unrelated results. Each step can be undone
// (xor with a shift, multiplication by an odd number), so different inputs never give the same
// result.
std::uint32_t Mix(std::uint32_t h) {
  h ^= h >> 16;
  h *= 0x7feb352dU;
  h ^= h >> 15;
  h *= 0x846ca68bU;
  h ^= h >> 16;
  return h;
}

// Without the limit a sum of 260 would wrap round to 4 and leave dark specks in bright areas.
std::uint8_t Clamp(int v) { return std::uint8_t(std::clamp(v, 0, 255)); }

// Smooth gradients over the whole picture, flat-ish shapes with hard edges laid on
// them (discs, boxes, thin bars), then sensor-like noise of a few levels on every
// sample: compressors see what they see in a photograph.
std::vector<std::uint8_t> MakePicture() {
  std::vector<std::uint8_t> rgb(std::size_t(W) * H * 3);
  // A gradient is the sum of a column part and a row part, so the sines are worked out for 21,000
  // table entries instead of for 36,000,000 samples.
  std::vector<float> col[3], row[3];
  for (int c = 0; c < 3; ++c) {
    col[c].resize(W);
    row[c].resize(H);
    for (int x = 0; x < W; ++x)
      col[c][x] = 55.f * std::sin(float(x) * (0.0011f + 0.0004f * c) + float(c)) +
                  20.f * std::cos(float(x) * 0.0073f * (c + 1));
    for (int y = 0; y < H; ++y)
      row[c][y] = 45.f * std::cos(float(y) * (0.0009f + 0.0003f * c) + 2.f * c) +
                  15.f * std::sin(float(y) * 0.0051f * (c + 2));
  }
  // The column part reaches 75 either way and the row part 60, so a sum can lie between -7 and 263
  // and needs the clamp.
  for (int y = 0; y < H; ++y) {
    std::uint8_t* p = rgb.data() + std::size_t(y) * W * 3;
    for (int x = 0; x < W; ++x)
      for (int c = 0; c < 3; ++c) p[3 * x + c] = Clamp(int(128.f + col[c][x] + row[c][y]));
  }

  // A fixed seed makes the same shapes in each run, which keeps the files comparable between runs.
  // The order of the calls to next is part of the picture: moving one changes the shapes that
  // follow.
  std::uint32_t seed = 20240601;
  auto next = [&seed](int range) {
    seed = seed * 1664525u + 1013904223u;
    // Drops the lowest bits, which repeat after short periods in a generator of this kind.
    return int((seed >> 8) % std::uint32_t(range));
  };
  // For red (c = 0), 194 columns to the right add 2 and 131 rows down take off 3; blue climbs
  // faster across and falls more slowly.
  auto shade = [](int base, int x, int y, int c) {
    return base + (x * (c + 1)) / 97 - (y * (3 - c)) / 131;  // a gentle slope inside
  };
  // Twenty each of discs (0), boxes (1) and bars (2), in turn; later ones cover earlier ones.
  for (int i = 0; i < 60; ++i) {
    const int kind = i % 3;
    const int cx = next(W), cy = next(H);
    // Discs and boxes reach 40 to 419 pixels from the centre, bars 40 to 99.
    const int r = 40 + next(kind == 2 ? 60 : 380);
    const int base[3] = {next(256), next(256), next(256)};
    int x0 = cx - r, x1 = cx + r, y0 = cy - r, y1 = cy + r;
    if (kind == 2) {  // a thin bar, upright or flat
      // An odd i stands the bar upright, 7 pixels wide; an even one lays it flat, 7 high.
      if (i & 1) x0 = cx - 3, x1 = cx + 3;
      else y0 = cy - 3, y1 = cy + 3;
    }
    // A centre may lie near the border, so the shape is cut to the picture. Both ends are
    // inclusive, hence W - 1 and H - 1.
    x0 = std::max(x0, 0), y0 = std::max(y0, 0), x1 = std::min(x1, W - 1), y1 = std::min(y1, H - 1);
    for (int y = y0; y <= y1; ++y)
      for (int x = x0; x <= x1; ++x) {
        // Measured from the uncut centre, so a disc cut by the border keeps its round edge.
        if (kind == 0 && (x - cx) * (x - cx) + (y - cy) * (y - cy) > r * r) continue;
        std::uint8_t* p = rgb.data() + (std::size_t(y) * W + std::size_t(x)) * 3;
        for (int c = 0; c < 3; ++c) p[c] = Clamp(shade(base[c], x - x0, y - y0, c));
      }
  }

  for (int y = 0; y < H; ++y) {
    std::uint8_t* p = rgb.data() + std::size_t(y) * W * 3;
    for (int x = 0; x < W; ++x) {
      // Hashes the position instead of drawing from a sequence, so the noise of a pixel doesn't
      // depend on the order in which pixels are visited.
      const std::uint32_t h = Mix(std::uint32_t(y) * 0x9E3779B1u + std::uint32_t(x));
      // The remainder 0 to 10 becomes -5 to +5. It is made an int before the 5 comes off, because
      // an unsigned result would wrap below zero.
      for (int c = 0; c < 3; ++c) p[3 * x + c] = Clamp(p[3 * x + c] + int((h >> (8 * c)) % 11) - 5);
    }
  }
  return rgb;
}

// Copies the contents from the first byte, whatever the stream's position, so the result outlives
// the stream.
std::vector<std::uint8_t> StreamBytes(TMemoryStream& stream) {
  return std::vector<std::uint8_t>(stream.Memory(), stream.Memory() + stream.Size());
}

// Low byte first: 4000 (0x0FA0) becomes A0 0F.
void PutWord(std::vector<std::uint8_t>& out, unsigned v) {
  out.push_back(std::uint8_t(v & 0xFF));
  out.push_back(std::uint8_t(v >> 8));
}

std::unique_ptr<TBitmap> MakeBitmap24(const std::vector<std::uint8_t>& rgb) {
  auto bitmap = std::make_unique<TBitmap>(W, H, pf24bit);
  // Goes through ScanLine for each row, so neither the order of the rows in memory nor their
  // padding matters. Red and blue change places, because the bitmap stores blue first.
  for (int y = 0; y < H; ++y) {
    auto* dst = static_cast<std::uint8_t*>(bitmap->ScanLine(y));
    const std::uint8_t* src = rgb.data() + std::size_t(y) * W * 3;
    for (int x = 0; x < W; ++x) {
      dst[3 * x] = src[3 * x + 2];
      dst[3 * x + 1] = src[3 * x + 1];
      dst[3 * x + 2] = src[3 * x];
    }
  }
  return bitmap;
}

// The picture reduced to 3-3-2 colours in an 8-bit bitmap.
std::unique_ptr<TBitmap> MakeBitmap8(const std::vector<std::uint8_t>& rgb) {
  auto bitmap = std::make_unique<TBitmap>(W, H, pf8bit);
  std::vector<TRGBQuad> colors(256);
  // The index holds red in its top three bits, green in the next three and blue in the last two.
  // Each part is stretched to 0..255, so entry 204 (red 6, green 3, blue 0) is 218, 109, 0.
  for (int i = 0; i < 256; ++i)
    colors[i] = TRGBQuad{Byte(((i & 3) * 255) / 3), Byte((((i >> 2) & 7) * 255) / 7),
                         Byte(((i >> 5) * 255) / 7), 0};
  bitmap->SetColors(colors);
  for (int y = 0; y < H; ++y) {
    auto* dst = static_cast<std::uint8_t*>(bitmap->ScanLine(y));
    const std::uint8_t* src = rgb.data() + std::size_t(y) * W * 3;
    // Keeps the top bits of each sample, matching the palette's layout: 200, 100, 50 gives 6, 3, 0
    // and so index 204.
    for (int x = 0; x < W; ++x)
      dst[x] = std::uint8_t((src[3 * x] >> 5) << 5 | (src[3 * x + 1] >> 5) << 2 | src[3 * x + 2] >> 6);
  }
  return bitmap;
}

// Uncompressed true colour, 24 bits, bottom row first (the usual origin).
std::vector<std::uint8_t> WriteTarga(const std::vector<std::uint8_t>& rgb) {
  std::vector<std::uint8_t> out;
  // The header takes 18 bytes.
  out.reserve(18 + rgb.size());
  out.push_back(0);  // no identification
  out.push_back(0);  // no colour map
  out.push_back(2);  // true colour
  for (int i = 0; i < 5; ++i) out.push_back(0);  // colour map fields: none
  PutWord(out, 0);
  PutWord(out, 0);
  PutWord(out, W);
  PutWord(out, H);
  out.push_back(24);
  out.push_back(0);  // origin bottom left
  for (int y = H - 1; y >= 0; --y) {
    const std::uint8_t* src = rgb.data() + std::size_t(y) * W * 3;
    for (int x = 0; x < W; ++x) {
      out.push_back(src[3 * x + 2]);
      out.push_back(src[3 * x + 1]);
      out.push_back(src[3 * x]);
    }
  }
  return out;
}

// Version 5, run-length encoded, three 8-bit planes (red, green, blue rows); runs
// stop at the end of each plane's row.
std::vector<std::uint8_t> WritePcx(const std::vector<std::uint8_t>& rgb) {
  std::vector<std::uint8_t> out(128, 0);
  out[0] = 10;
  out[1] = 5;
  out[2] = 1;
  out[3] = 8;
  auto setWord = [&out](int at, unsigned v) {
    out[at] = std::uint8_t(v & 0xFF);
    out[at + 1] = std::uint8_t(v >> 8);
  };
  // The header stores the last column and row, not the size: with the first ones left at 0, 3999
  // stands for a width of 4000.
  setWord(8, W - 1);
  setWord(10, H - 1);
  setWord(12, 72);
  setWord(14, 72);
  out[65] = 3;
  setWord(66, W);  // even, as the format wants
  setWord(68, 1);
  std::vector<std::uint8_t> plane(W);
  for (int y = 0; y < H; ++y) {
    const std::uint8_t* src = rgb.data() + std::size_t(y) * W * 3;
    for (int c = 0; c < 3; ++c) {
      for (int x = 0; x < W; ++x) plane[x] = src[3 * x + c];
      for (int x = 0; x < W;) {
        // A count shares its byte with the two marker bits, which leaves six bits and a limit of
        // 63. A run of 100 is written as 63 and 37: FF and E5, each followed by the value.
        int n = 1;
        while (x + n < W && n < 63 && plane[x + n] == plane[x]) ++n;
        // A single value from 0xC0 up would be read as a count, so it gets a count of 1: C8 is
        // written as C1 C8, while a single 10 stays one byte.
        if (n > 1 || plane[x] >= 0xC0) out.push_back(std::uint8_t(0xC0 | n));
        out.push_back(plane[x]);
        x += n;
      }
    }
  }
  return out;
}

std::map<TBenchFormat, std::vector<std::uint8_t>> MakeFiles() {
  const std::vector<std::uint8_t>& rgb = BenchPicture();
  std::map<TBenchFormat, std::vector<std::uint8_t>> files;
  const std::unique_ptr<TBitmap> bitmap = MakeBitmap24(rgb);
  {
    TMemoryStream s;
    bitmap->SaveToStream(&s);
    files[TBenchFormat::Bmp] = StreamBytes(s);
  }
  {
    TPNGImage png;
    png.Assign(bitmap.get());
    TMemoryStream s;
    png.SaveToStream(&s);
    files[TBenchFormat::Png] = StreamBytes(s);
  }
  {
    TJPEGImage jpeg;
    jpeg.Assign(bitmap.get());
    TMemoryStream s;
    jpeg.SaveToStream(&s);
    files[TBenchFormat::Jpeg] = StreamBytes(s);
  }
  {
    // GIF holds at most 256 colours, so it gets the indexed version and not the 24-bit bitmap.
    const std::unique_ptr<TBitmap> indexed = MakeBitmap8(rgb);
    TGIFImage gif;
    gif.Assign(indexed.get());
    TMemoryStream s;
    gif.SaveToStream(&s);
    files[TBenchFormat::Gif] = StreamBytes(s);
  }
  files[TBenchFormat::Targa] = WriteTarga(rgb);
  files[TBenchFormat::Pcx] = WritePcx(rgb);
  return files;
}

// Whether a decoded bitmap is the picture: size always, pixels where the format keeps them.
std::string CheckBitmap(const TBitmap* bitmap, bool lossless) {
  if (bitmap == nullptr) return "no bitmap";
  if (bitmap->Width() != W || bitmap->Height() != H)
    return "decoded " + std::to_string(bitmap->Width()) + " x " + std::to_string(bitmap->Height());
  if (!lossless) return {};
  for (const auto& [x, y] : BenchProbePoints()) {
    std::uint8_t r, g, b;
    BenchPixel(x, y, r, g, b);
    if (bitmap->PixelColor(x, y) != RGB(r, g, b))
      return "pixel (" + std::to_string(x) + ", " + std::to_string(y) + ") differs";
  }
  return {};
}

// One name for the bitmap of each picture class lets BM_Decode work as a template; a new class
// needs an overload here.
const TBitmap* BitmapOf(TBitmap& p) { return &p; }
const TBitmap* BitmapOf(TPNGImage& p) { return p.Bitmap(); }
const TBitmap* BitmapOf(TJPEGImage& p) { return p.Bitmap(); }
const TBitmap* BitmapOf(TGIFImage& p) { return p.Bitmap(); }
// The readers of the suite keep a lazily rebuilt bitmap: GetBitmap makes sure it is there.
const TBitmap* BitmapOf(TPCXImage& p) { return p.GetBitmap(); }
const TBitmap* BitmapOf(TTargaImage& p) { return p.GetBitmap(); }

template <class TPictureClass>
void BM_Decode(benchmark::State& state, TBenchFormat format, bool lossless) {
  // The first call makes the files for all the formats, so it must stay outside the timed loop.
  const std::vector<std::uint8_t>& file = BenchFile(format);
  {
    // Decodes once untimed, so that a refused file or a wrong picture is reported as an error and
    // ReportRuns takes no time from it.
    TReadOnlyMemoryStream stream(file.data(), Int64(file.size()));
    TPictureClass picture;
    try {
      picture.LoadFromStream(&stream);
    } catch (const Exception& e) {
      state.SkipWithError(("our reader refused the file: " + e.Message()).c_str());
      return;
    }
    const std::string problem = CheckBitmap(BitmapOf(picture), lossless);
    if (!problem.empty()) {
      state.SkipWithError(problem.c_str());
      return;
    }
  }
  // The picture is created and destroyed inside the loop, so allocation and release are part of
  // the time. Fetching the bitmap is timed too, which makes the readers that rebuild it lazily pay
  // for that work.
  for (auto _ : state) {
    TReadOnlyMemoryStream stream(file.data(), Int64(file.size()));
    TPictureClass picture;
    picture.LoadFromStream(&stream);
    const TBitmap* bitmap = BitmapOf(picture);
    benchmark::DoNotOptimize(bitmap->ScanLine(H - 1));
  }
  // Counts the bytes of the stored file, not of the decoded picture, so the throughput of a well
  // compressed format looks low beside that of BMP.
  state.SetBytesProcessed(Int64(state.iterations()) * Int64(file.size()));
}

// No MinTime here: it would become part of the name that the ratio table pairs the
// cases by. bench/run.sh sets the measuring time for all with --benchmark_min_time.
template <class TPictureClass>
void RegisterDecode(const char* name, TBenchFormat format, bool lossless) {
  // Captures by value, because the benchmark runs long after this function has returned.
  benchmark::RegisterBenchmark(name, [format, lossless](benchmark::State& state) {
    BM_Decode<TPictureClass>(state, format, lossless);
  })
      ->Unit(benchmark::kMillisecond);
}

// Registers before main runs, so the names exist when RunInterleaved lists them. No picture is
// made yet; that waits for the first BenchFile call.
const bool kRegistered = [] {
  RegisterDecode<TPCXImage>("Decode/PCX4000x3000/tolvex", TBenchFormat::Pcx, true);
  RegisterDecode<TTargaImage>("Decode/TGA4000x3000/tolvex", TBenchFormat::Targa, true);
  RegisterDecode<TBitmap>("Decode/BMP4000x3000/tolvex", TBenchFormat::Bmp, true);
  RegisterDecode<TJPEGImage>("Decode/JPEG4000x3000/tolvex", TBenchFormat::Jpeg, false);
  RegisterDecode<TPNGImage>("Decode/PNG4000x3000/tolvex", TBenchFormat::Png, true);
  RegisterDecode<TGIFImage>("Decode/GIF4000x3000/tolvex", TBenchFormat::Gif, false);
  return true;
}();

// A case with two peers gets a row and a target for each: Targa should take at most half the time
// of stb and at most twice that of memcpy. GIF has no target.
const bool kTargets = [] {
  TRatioReporter::SetTarget("Decode/PCX4000x3000", "magick", 0.1);
  TRatioReporter::SetTarget("Decode/TGA4000x3000", "stb", 0.5);
  TRatioReporter::SetTarget("Decode/TGA4000x3000", "memcpy", 2.0);
  TRatioReporter::SetTarget("Decode/BMP4000x3000", "stb", 0.5);
  TRatioReporter::SetTarget("Decode/BMP4000x3000", "memcpy", 2.0);
  TRatioReporter::SetTarget("Decode/JPEG4000x3000", "stb", 0.5);
  TRatioReporter::SetTarget("Decode/PNG4000x3000", "stb", 1.0);
  return true;
}();

}  // namespace

// Built once on the first call and kept until the program ends, so callers may hold the reference.
const std::vector<std::uint8_t>& BenchPicture() {
  static const std::vector<std::uint8_t> picture = MakePicture();
  return picture;
}

// MakeFiles fills in each value of TBenchFormat. A format added to the enum but not there would
// make at() throw.
const std::vector<std::uint8_t>& BenchFile(TBenchFormat format) {
  static const std::map<TBenchFormat, std::vector<std::uint8_t>> files = MakeFiles();
  return files.at(format);
}
