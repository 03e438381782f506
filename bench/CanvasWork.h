// The work that the canvas benchmarks and their peers share.
#pragma once

#include <string>
#include <vector>

constexpr int kSurfaceWidth = 432;
constexpr int kSurfaceHeight = 350;
constexpr int kLargeSide = 2000;
constexpr int kStretchSourceSide = 1000;

struct TBenchLine {
  int X0, Y0, X1, Y1;
};

// 1000 lines across the surface, the same every run.
inline std::vector<TBenchLine> BenchLines() {
  std::vector<TBenchLine> lines;
  unsigned seed = 12345;
  auto next = [&seed](int range) {
    seed = seed * 1103515245u + 12345u;
    return int((seed >> 16) % unsigned(range));
  };
  for (int i = 0; i < 1000; ++i)
    lines.push_back({next(kSurfaceWidth), next(kSurfaceHeight), next(kSurfaceWidth), next(kSurfaceHeight)});
  return lines;
}

// 200 boxes of 4 to 90 pixels a side across the surface, for ellipses and rounded
// rectangles, the same every run.
inline std::vector<TBenchLine> BenchBoxes() {
  std::vector<TBenchLine> boxes;
  unsigned seed = 777;
  auto next = [&seed](int range) {
    seed = seed * 1103515245u + 12345u;
    return int((seed >> 16) % unsigned(range));
  };
  for (int i = 0; i < 200; ++i) {
    const int w = 4 + next(87), h = 4 + next(87);
    const int x = next(kSurfaceWidth - w), y = next(kSurfaceHeight - h);
    boxes.push_back({x, y, x + w, y + h});
  }
  return boxes;
}

inline std::string BenchTextBlock() {
  std::string text;
  for (int i = 1; i <= 10; ++i) {
    text += "Line " + std::to_string(i) + ": The quick brown fox jumps over the lazy dog";
    if (i < 10) text += "\r\n";
  }
  return text;
}
