// Fonts as the window system realises them, their metrics and advances, and glyphs
// drawn on 32-bit pixels. Which face the toolkit asks for, and at which size, is the
// toolkit's business (host/graphics); the platform only renders it.
#pragma once

#include <cstdint>
#include <memory>
#include <string_view>

#include "host/classes/Types.h"
#include "host/platform/Window.h"

namespace platform {

struct TFontRequest {
  String Family;       // an installed family
  int Weight = 400;    // 1 .. 1000
  bool Italic = false;
  bool Underline = false;
  bool StrikeOut = false;
  bool Monospace = false;    // a fixed-pitch fallback where the family is missing
  bool Antialiased = false;  // greyscale antialiasing, never subpixel
};

struct TFaceMetrics {
  int PixelSize = 0;  // the em height
  int Ascent = 0;
  int Descent = 0;
  int Leading = 0;
  int MaxWidth = 0;
  int LineWidth = 1;     // of underlines
  int UnderlinePos = 0;  // rows below the baseline
};

// A realised font at one pixel size. Text is UTF-16, laid out glyph by glyph without
// pair kerning.
class TFontFace {
 public:
  virtual ~TFontFace() = default;
  virtual const TFaceMetrics& Metrics() const = 0;
  // The advance of a text in whole pixels.
  virtual int Advance(std::u16string_view text) const = 0;
  // The exact advance of one character.
  virtual double CharAdvance(char16_t ch) const = 0;
};

std::unique_ptr<TFontFace> CreateFontFace(const TFontRequest& request, int pixelSize);
// Ascent + descent of the request at a pixel size, without keeping the face.
int CellHeight(const TFontRequest& request, int pixelSize);

// Draws glyphs and boxes on pixels, clipped, in one colour (0xAARRGGBB).
class TGlyphPainter {
 public:
  TGlyphPainter(const TPixels& target, const TRect& clip, const TFontFace& face, bool antialiased,
                std::uint32_t color);
  ~TGlyphPainter();
  TGlyphPainter(const TGlyphPainter&) = delete;
  TGlyphPainter& operator=(const TGlyphPainter&) = delete;

  void Text(int x, int baseline, std::u16string_view text);
  void Box(const TRect& r);
  void Box(const TRect& r, std::uint32_t color);

 private:
  struct TImpl;
  std::unique_ptr<TImpl> F;
};

}  // namespace platform
