// "HG": the light beige paper texture that tiles the backgrounds of the showcase's
// pages. Every ingredient is periodic in the picture's width and height, so that tiles
// meet without a seam.
#include <algorithm>
#include <cmath>
#include <numbers>
#include <vector>

#include "tools/artwork/Artwork.h"
#include "tools/artwork/Drawing.h"

namespace {

constexpr int kWidth = 256;
constexpr int kHeight = 77;

// A field of values over the picture, indexed with wrap-around.
class TField {
 public:
  TField() : FValues(std::size_t(kWidth) * kHeight, 0.0) {}
  double& At(int x, int y) {
    x = ((x % kWidth) + kWidth) % kWidth;
    y = ((y % kHeight) + kHeight) % kHeight;
    return FValues[std::size_t(y) * kWidth + std::size_t(x)];
  }
  std::vector<double>& Values() { return FValues; }

 private:
  std::vector<double> FValues;
};

double Smooth(double t) { return t * t * (3.0 - 2.0 * t); }

// Value noise on a lattice of `cellsX` x `cellsY` cells spread over the whole picture,
// the lattice wrapping around, in [0, 1).
double PeriodicNoise(int x, int y, int cellsX, int cellsY, std::uint32_t seed) {
  const double u = (x + 0.5) * cellsX / kWidth;
  const double v = (y + 0.5) * cellsY / kHeight;
  const int i = int(std::floor(u)), j = int(std::floor(v));
  const double fu = Smooth(u - i), fv = Smooth(v - j);
  auto lattice = [&](int a, int b) { return HashUnit(a % cellsX, b % cellsY, seed); };
  const double top = lattice(i, j) + (lattice(i + 1, j) - lattice(i, j)) * fu;
  const double bottom = lattice(i, j + 1) + (lattice(i + 1, j + 1) - lattice(i, j + 1)) * fu;
  return top + (bottom - top) * fv;
}

// Soft mottling of the pulp: a few octaves of periodic noise.
void AddClouds(TField& field) {
  struct TOctave {
    int CellsX, CellsY;
    double Weight;
  };
  const TOctave octaves[] = {{8, 3, 0.22}, {16, 5, 0.18}, {32, 10, 0.14}, {64, 19, 0.10}};
  std::uint32_t seed = 11;
  for (const TOctave& octave : octaves) {
    for (int y = 0; y < kHeight; ++y)
      for (int x = 0; x < kWidth; ++x)
        field.At(x, y) += octave.Weight * (PeriodicNoise(x, y, octave.CellsX, octave.CellsY, seed) - 0.5);
    ++seed;
  }
}

// Fine grain: white noise, softened by its neighbours (with wrap-around).
void AddGrain(TField& field, double weight) {
  TField grain;
  for (int y = 0; y < kHeight; ++y)
    for (int x = 0; x < kWidth; ++x) grain.At(x, y) = HashUnit(x, y, 97) - 0.5;
  for (int y = 0; y < kHeight; ++y)
    for (int x = 0; x < kWidth; ++x) {
      const double soft = 0.5 * grain.At(x, y) +
                          0.125 * (grain.At(x - 1, y) + grain.At(x + 1, y) + grain.At(x, y - 1) +
                                   grain.At(x, y + 1));
      field.At(x, y) += weight * soft;
    }
}

// Fibres: thin, gently curving strands, most a little darker than the pulp, some
// lighter, fading in and out along their length. They wrap around the edges.
void AddFibres(TField& field) {
  TRandom random(20260101);
  constexpr int kFibres = 260;
  for (int n = 0; n < kFibres; ++n) {
    double x = random.Range(0, kWidth), y = random.Range(0, kHeight);
    double angle = random.Range(0, std::numbers::pi);
    const double bend = random.Range(-0.06, 0.06);
    const double length = random.Range(5, 28);
    const double strength = random.Uniform() < 0.7 ? -random.Range(0.04, 0.12) : random.Range(0.04, 0.09);
    int lastX = -1, lastY = -1;
    constexpr double kStep = 0.4;
    for (double t = 0; t < length; t += kStep) {
      const int px = int(std::floor(x)), py = int(std::floor(y));
      if (px != lastX || py != lastY) {
        field.At(px, py) += strength * std::sin(std::numbers::pi * t / length);
        lastX = px;
        lastY = py;
      }
      x += kStep * std::cos(angle);
      y += kStep * std::sin(angle);
      angle += bend * kStep;
    }
  }
}

// Darker to lighter beiges.
std::vector<TRGBQuad> BeigeRamp() {
  const double dark[3] = {196, 176, 138};
  const double light[3] = {254, 251, 241};
  std::vector<TRGBQuad> colors(256);
  for (int i = 0; i < 256; ++i) {
    const double t = std::pow(i / 255.0, 0.8);
    auto mix = [&](int c) { return Byte(std::lround(dark[c] + (light[c] - dark[c]) * t)); };
    colors[std::size_t(i)].rgbRed = mix(0);
    colors[std::size_t(i)].rgbGreen = mix(1);
    colors[std::size_t(i)].rgbBlue = mix(2);
  }
  return colors;
}

std::unique_ptr<TBitmap> DrawPaper() {
  TField field;
  AddClouds(field);
  AddGrain(field, 0.30);
  AddFibres(field);

  // Spread the values over the ramp: the mean sits in its lighter part.
  const std::vector<double>& values = field.Values();
  double mean = 0, square = 0;
  for (double v : values) mean += v;
  mean /= double(values.size());
  for (double v : values) square += (v - mean) * (v - mean);
  const double deviation = std::sqrt(square / double(values.size()));

  auto bitmap = std::make_unique<TBitmap>(kWidth, kHeight, pf8bit);
  bitmap->SetColors(BeigeRamp());
  for (int y = 0; y < kHeight; ++y) {
    Byte* row = static_cast<Byte*>(bitmap->ScanLine(y));
    for (int x = 0; x < kWidth; ++x) {
      const double index = 170 + 38 * (field.At(x, y) - mean) / deviation;
      row[x] = Byte(std::clamp(std::lround(index), 0L, 255L));
    }
  }
  return bitmap;
}

}  // namespace

void AddTextureArtwork(std::vector<TArtwork>& list) { list.push_back({"HG.bmp", DrawPaper}); }
