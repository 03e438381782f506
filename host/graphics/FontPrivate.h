// Private to host/graphics: the realised font behind an HFONT and what the text units
// need of it. A logical font (TLogFont) is realised once as a platform face with its
// metrics; handles share realised fonts through a small cache.
#pragma once

#include <memory>
#include <string>
#include <unordered_map>

#include "host/graphics/Canvas.h"
#include "host/graphics/GraphicsObjects.h"
#include "host/platform/Fonts.h"

struct TFontObject {
  TFontObject(const TLogFont& log, std::unique_ptr<platform::TFontFace> face);

  TLogFont Log;  // the description as asked for
  std::unique_ptr<platform::TFontFace> Face;  // the installed font that renders it
  int PixelSize = 0;   // the em height in pixels
  int Ascent = 0;
  int Descent = 0;
  int Height = 0;      // Ascent + Descent: the cell height
  int InternalLeading = 0;
  int ExternalLeading = 0;
  int AveCharWidth = 0;
  int MaxCharWidth = 0;
  int UnderlinePos = 0;    // rows below the baseline where an underline starts
  int UnderlineWidth = 1;  // its thickness in rows
  bool Antialiased = false;

  // The width of a text in this font. Components draw the same captions and titles at
  // every paint, and measuring shapes the text, so widths are remembered (up to a few
  // hundred texts per font).
  int Advance(const std::u16string& text) const;

 private:
  mutable std::unordered_map<std::u16string, int> FAdvances;
};

// The installed family that a face name is drawn with: the metric-compatible
// substitutes of the common desktop faces, else the name itself (the platform's
// fallback then picks an installed family).
String MapFontFamily(const String& faceName);

// Fills the platform's text metrics from a realised font.
void FillTextMetrics(const TFontObject& font, TTextMetric& metrics);

// The platform face of a font, for native controls that show it.
const platform::TFontFace* PlatformFontFace(TFont* font);
