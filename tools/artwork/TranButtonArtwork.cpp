// The see-through button page: "KVTRAN_GLYPH", the 800 x 31 glyph strip with alpha of
// four 200 x 31 frames (normal, disabled, highlighted, pressed), and "KVTRAN_MASKE",
// the 200 x 31 mask of its hit area.
//
// Each frame holds a round glyph button at its left end; everything else is see-through
// (alpha 0). The see-through pixels are white as well, so the strip looks the same
// whether its alpha is combined with what lies below or the pixels are copied: the
// button draws a frame on white and shows it transparent with the frame's bottom-left
// pixel (white) as key. The glyph's own pixels are opaque and never pure white, and the
// mask is black exactly where the glyph is opaque.
//
// The host's BMP writer keeps no alpha (it writes the 40-byte header), so the strip is
// written here as a 32-bit BMP with a version 4 header whose bit fields include an alpha
// mask; the host's BMP reader reads such a file back with its alpha.
#include <algorithm>
#include <cmath>
#include <cstdint>
#include <vector>

#include "host/classes/Streams.h"
#include "tools/artwork/Artwork.h"
#include "tools/artwork/Drawing.h"

namespace {

constexpr int kFrameWidth = 200;
constexpr int kFrameHeight = 31;
constexpr int kFrames = 4;  // normal, disabled, highlighted, pressed

// The glyph: a disc at the left end of the frame.
constexpr double kCentreX = 16.5;
constexpr double kCentreY = 15.0;
constexpr double kRadius = 13.6;
constexpr double kRingWidth = 2.6;

bool InsideGlyph(int x, int y) {
  const double dx = x + 0.5 - kCentreX, dy = y + 0.5 - kCentreY;
  return dx * dx + dy * dy <= kRadius * kRadius;
}

struct TRgb {
  double R, G, B;
};

TRgb Scale(const TRgb& c, double f) { return {c.R * f, c.G * f, c.B * f}; }
TRgb Mix(const TRgb& a, const TRgb& b, double t) {
  return {a.R + (b.R - a.R) * t, a.G + (b.G - a.G) * t, a.B + (b.B - a.B) * t};
}

// The look of one frame.
struct TGlyphLook {
  TRgb Face;        // the disc
  TRgb Ring;        // its bevelled rim
  TRgb Arrow;       // the play arrow on the disc
  bool Sunken;      // light from the bottom right: the pressed look
  double Contrast;  // how much the lighting changes the colours
};

constexpr TGlyphLook kLooks[kFrames] = {
    {{46, 96, 176}, {170, 176, 188}, {236, 240, 246}, false, 1.0},   // normal
    {{138, 138, 138}, {172, 172, 172}, {196, 196, 196}, false, 0.4},  // disabled
    {{72, 142, 232}, {236, 196, 70}, {250, 246, 214}, false, 1.0},   // highlighted
    {{30, 64, 124}, {150, 156, 168}, {214, 220, 230}, true, 1.0},    // pressed
};

// Whether (x, y) of the frame lies on the play arrow, a triangle pointing right in the
// middle of the disc (moved by (dx, dy)).
bool OnArrow(int x, int y, int dx, int dy) {
  const double px = x + 0.5 - (kCentreX + 1.5 + dx), py = y + 0.5 - (kCentreY + dy);
  const double halfHeight = 6.0, left = -4.5, length = 10.5;
  if (px < left || px > left + length) return false;
  const double reach = halfHeight * (1.0 - (px - left) / length);
  return std::abs(py) <= reach;
}

std::uint32_t Pack(const TRgb& c) {
  // Never pure white: white is the see-through key of a drawn frame.
  auto channel = [](double v) { return std::uint32_t(std::clamp(int(std::lround(v)), 0, 250)); };
  return 0xFF000000u | (channel(c.R) << 16) | (channel(c.G) << 8) | channel(c.B);
}

std::uint32_t GlyphPixel(const TGlyphLook& look, int x, int y) {
  const double dx = x + 0.5 - kCentreX, dy = y + 0.5 - kCentreY;
  const double d = std::sqrt(dx * dx + dy * dy);
  // Light from the top left (raised) or the bottom right (sunken).
  const double light = (look.Sunken ? 1.0 : -1.0) * (dx + dy) / (std::sqrt(2.0) * kRadius);
  TRgb c;
  if (d > kRadius - kRingWidth) {
    // The rim: a bevel lit along its normal.
    const double normal = d > 0 ? (look.Sunken ? 1.0 : -1.0) * (dx + dy) / (std::sqrt(2.0) * d) : 0.0;
    c = Scale(look.Ring, 1.0 + 0.32 * look.Contrast * normal);
    if (d > kRadius - 0.9) c = Scale(c, 0.62);  // a dark outline keeps the edge crisp
  } else {
    // The face: a shaded dome with a soft highlight towards the light.
    c = Scale(look.Face, 1.0 + 0.28 * look.Contrast * light);
    const double hx = dx + (look.Sunken ? -1.0 : 1.0) * 4.0, hy = dy + (look.Sunken ? -1.0 : 1.0) * 4.5;
    const double spot = std::exp(-(hx * hx + hy * hy) / 18.0);
    c = Mix(c, TRgb{235, 240, 250}, 0.55 * look.Contrast * spot * (look.Sunken ? 0.5 : 1.0));
    const int shift = look.Sunken ? 1 : 0;
    if (OnArrow(x, y, shift + 1, shift + 1) && !OnArrow(x, y, shift, shift)) c = Scale(c, 0.55);
    if (OnArrow(x, y, shift, shift)) c = look.Arrow;
  }
  return Pack(c);
}

// A 32-bit bitmap that keeps its alpha when saved.
class TAlphaBitmap : public TBitmap {
 public:
  TAlphaBitmap(int width, int height) : TBitmap(width, height, pf32bit) {}

  void SaveToStream(TStream* stream) override {
    const std::uint32_t width = std::uint32_t(Width()), height = std::uint32_t(Height());
    const std::uint32_t headerSize = 108, offBits = 14 + headerSize, imageSize = 4 * width * height;
    std::vector<Byte> b;
    auto put16 = [&](std::uint32_t v) {
      b.push_back(Byte(v));
      b.push_back(Byte(v >> 8));
    };
    auto put32 = [&](std::uint32_t v) {
      put16(v & 0xFFFF);
      put16(v >> 16);
    };
    b.push_back('B');
    b.push_back('M');
    put32(offBits + imageSize);
    put32(0);
    put32(offBits);
    put32(headerSize);
    put32(width);
    put32(height);  // bottom row first
    put16(1);
    put16(32);
    put32(3);  // bit fields
    put32(imageSize);
    put32(2835);  // 72 dpi
    put32(2835);
    put32(0);
    put32(0);
    put32(0x00FF0000u);  // red
    put32(0x0000FF00u);  // green
    put32(0x000000FFu);  // blue
    put32(0xFF000000u);  // alpha
    put32(0x73524742u);  // 'sRGB'
    for (int i = 0; i < 12; ++i) put32(0);  // end points and gamma, unused with sRGB
    for (std::uint32_t i = 0; i < height; ++i) {
      const auto* row = static_cast<const Byte*>(ScanLine(int(height - 1 - i)));
      b.insert(b.end(), row, row + 4 * width);
    }
    stream->WriteBuffer(b.data(), Int64(b.size()));
  }
};

std::unique_ptr<TBitmap> DrawGlyphStrip() {
  auto strip = std::make_unique<TAlphaBitmap>(kFrames * kFrameWidth, kFrameHeight);
  for (int y = 0; y < kFrameHeight; ++y) {
    auto* row = static_cast<std::uint32_t*>(strip->ScanLine(y));
    for (int frame = 0; frame < kFrames; ++frame) {
      for (int x = 0; x < kFrameWidth; ++x) {
        // See-through: no alpha, white.
        std::uint32_t pixel = 0x00FFFFFFu;
        if (InsideGlyph(x, y)) pixel = GlyphPixel(kLooks[frame], x, y);
        row[frame * kFrameWidth + x] = pixel;
      }
    }
  }
  return strip;
}

std::unique_ptr<TBitmap> DrawGlyphMask() {
  auto mask = std::make_unique<TBitmap>(kFrameWidth, kFrameHeight, pf24bit);
  for (int y = 0; y < kFrameHeight; ++y) {
    auto* row = static_cast<Byte*>(mask->ScanLine(y));
    for (int x = 0; x < kFrameWidth; ++x) {
      const Byte v = InsideGlyph(x, y) ? 0 : 255;
      row[3 * x + 0] = row[3 * x + 1] = row[3 * x + 2] = v;
    }
  }
  return mask;
}

}  // namespace

void AddTranButtonArtwork(std::vector<TArtwork>& list) {
  list.push_back({"KVTRAN_GLYPH.bmp", DrawGlyphStrip});
  list.push_back({"KVTRAN_MASKE.bmp", DrawGlyphMask});
}
