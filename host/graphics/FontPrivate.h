// Private to host/graphics: the realised font behind an HFONT and what the text units
// need of it. A logical font (TLogFont) is realised once as a QFont with its metrics;
// handles share realised fonts through a small cache.
#pragma once

#include <QFont>
#include <QHash>
#include <QFontMetrics>

#include "host/graphics/Canvas.h"
#include "host/graphics/GraphicsObjects.h"

struct TFontObject {
  TFontObject(const TLogFont& log, const QFont& font);

  TLogFont Log;        // the description as asked for
  QFont Font;          // the installed font that renders it
  QFontMetrics Metrics;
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
  int Advance(const QString& text) const;

 private:
  mutable QHash<QString, int> FAdvances;
};

// The installed family that a face name is drawn with: the metric-compatible
// substitutes of the common desktop faces, else the name itself (Qt's fallback then
// picks an installed family).
QString MapFontFamily(const String& faceName);

// Fills the platform's text metrics from a realised font.
void FillTextMetrics(const TFontObject& font, TTextMetric& metrics);
