// The work that the decode benchmarks and their peers share: one photo-like
// 4000 x 3000 picture, made once, stored in every format that is measured. Ours and
// each peer decode the very same bytes from memory.
#pragma once

#include <cstdint>
#include <utility>
#include <vector>

constexpr int kDecodeWidth = 4000;
constexpr int kDecodeHeight = 3000;

enum class TBenchFormat { Bmp, Png, Jpeg, Gif, Targa, Pcx };

// The picture as red, green, blue bytes, top row first.
const std::vector<std::uint8_t>& BenchPicture();

// The picture stored in `format` (made on first use, outside any measurement):
// BMP, PNG, JPEG and GIF by our own writers; 24-bit uncompressed Targa (bottom row
// first) and PCX version 5 (run-length encoded, three 8-bit planes) by the small
// writers of the benchmark; the GIF holds the picture reduced to 3-3-2 colours.
const std::vector<std::uint8_t>& BenchFile(TBenchFormat format);

// The red, green and blue of the picture at (x, y): what a lossless decode must give.
inline void BenchPixel(int x, int y, std::uint8_t& r, std::uint8_t& g, std::uint8_t& b) {
  const std::uint8_t* p = BenchPicture().data() + (std::size_t(y) * kDecodeWidth + std::size_t(x)) * 3;
  r = p[0];
  g = p[1];
  b = p[2];
}

// Points spread over the picture at which decoded pixels are compared.
inline std::vector<std::pair<int, int>> BenchProbePoints() {
  std::vector<std::pair<int, int>> points;
  for (int i = 0; i < 64; ++i)
    points.push_back({int((std::uint64_t(i) * 2654435761u) % kDecodeWidth),
                      int((std::uint64_t(i) * 40503u + 17) % kDecodeHeight)});
  points.push_back({0, 0});
  points.push_back({kDecodeWidth - 1, kDecodeHeight - 1});
  return points;
}
