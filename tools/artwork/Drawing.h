// Pixel-exact drawing helpers for small pictures. Rectangles are half-open like the
// canvas's: [Left, Right) x [Top, Bottom).
#pragma once

#include <cstdint>
#include <initializer_list>
#include <memory>
#include <string>
#include <utility>

#include "host/graphics/Bitmap.h"
#include "host/graphics/Canvas.h"

// A small deterministic random generator (splitmix64), the same on every machine.
class TRandom {
 public:
  explicit TRandom(std::uint64_t seed) : FState(seed) {}
  std::uint64_t Next();
  double Uniform();  // [0, 1)
  double Range(double low, double high) { return low + (high - low) * Uniform(); }

 private:
  std::uint64_t FState;
};

// A hash of integer coordinates to [0, 1), for lattice noise.
double HashUnit(int x, int y, std::uint32_t seed);

// Toolbar images are 24-bit bitmaps whose transparent parts hold kIconKey; the image
// list takes the key as mask colour (it is also the bottom-left pixel of every image).
constexpr int kIconSize = 24;
constexpr TColor kIconKey = clFuchsia;
std::unique_ptr<TBitmap> NewIcon();

void Fill(TCanvas* canvas, const TRect& r, TColor color);
void Frame(TCanvas* canvas, const TRect& r, TColor color);
// One-pixel border: top and left edge in `topLeft`, bottom and right edge in
// `bottomRight`; the two corners where they meet take `bottomRight`.
void Bevel(TCanvas* canvas, const TRect& r, TColor topLeft, TColor bottomRight);
void HLine(TCanvas* canvas, int x1, int x2, int y, TColor color);  // x1 .. x2 - 1
void VLine(TCanvas* canvas, int x, int y1, int y2, TColor color);  // y1 .. y2 - 1

// A raised button face: white and black outer border, grey inner shadow, filled.
void RaisedBox(TCanvas* canvas, const TRect& r, TColor face = clSilver);
// A lowered button face (a pressed button).
void LoweredBox(TCanvas* canvas, const TRect& r, TColor face = clSilver);
// A sunken field (edit, list): grey and black outer border, white and silver inner.
void SunkenField(TCanvas* canvas, const TRect& r, TColor fill = clWhite);

// Draws rows of characters at (x, y): each character names a colour in `colors`;
// characters not in the map (a space) leave the pixel as it is.
void DrawPattern(TCanvas* canvas, int x, int y, std::initializer_list<const char*> rows,
                 std::initializer_list<std::pair<char, TColor>> colors);

// Text in a built-in 5 x 7 pixel font (digits, a few letters and signs) with its
// baseline at `baseline`; returns the width drawn. TinyTextWidth measures.
int TinyText(TCanvas* canvas, int x, int baseline, const std::string& text, TColor color);
int TinyTextWidth(const std::string& text);

// Text in the canvas font, placed so that its inked pixels are centred in `box`
// (an odd pixel left over goes to the right and bottom), then moved by (dx, dy).
void CentredText(TCanvas* canvas, const TRect& box, const std::string& text, TColor color,
                 int dx = 0, int dy = 0);
