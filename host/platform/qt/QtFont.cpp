// Realised fonts on Qt: a face is a QFont at a pixel size with its metrics; glyphs are
// drawn by QPainter straight on the target's pixels.
#include <QFontMetrics>
#include <QFontMetricsF>
#include <QHash>
#include <QImage>
#include <QPainter>
#include <algorithm>

#include "host/platform/Application.h"
#include "host/platform/qt/QtFont.h"
#include "host/platform/qt/QtPlatform.h"

namespace platform {

namespace {

// Builds fonts from requests, measures them and paints their glyphs into memory the caller owns.
// This function sets all but the size, which CreateFontFace and CellHeight add, so both measure
// the same font. A face then keeps the font with its metrics, and TGlyphPainter takes the font
// back out through QtFontOf to draw.
QFont BaseFont(const TFontRequest& r) {
  QFont font;
  font.setFamilies({ToQString(r.Family)});
  // Qt accepts weights from 1 to 1000, so a request of 0 becomes 1 and 700 passes unchanged.
  font.setWeight(QFont::Weight(std::clamp(r.Weight, 1, 1000)));
  font.setItalic(r.Italic);
  font.setUnderline(r.Underline);
  font.setStrikeOut(r.StrikeOut);
  // Without kerning, a letter's advance does not depend on its neighbour.
  font.setKerning(false);
  if (r.Monospace) font.setStyleHint(QFont::Monospace);
  if (r.Antialiased)
    font.setStyleStrategy(QFont::StyleStrategy(QFont::PreferAntialias | QFont::NoSubpixelAntialias));
  else
    font.setStyleStrategy(QFont::NoAntialias);
  return font;
}

QString View(std::u16string_view text) { return QString(reinterpret_cast<const QChar*>(text.data()), qsizetype(text.size())); }

class TQtFontFace : public TFontFace {
 public:
  // The font must already have its pixel size: QFont reports -1 for a size not set in pixels.
  explicit TQtFontFace(const QFont& font) : FFont(font), FMetrics(font), FMetricsF(font) {
    FFace.PixelSize = font.pixelSize();
    FFace.Ascent = FMetrics.ascent();
    FFace.Descent = FMetrics.descent();
    FFace.Leading = FMetrics.leading();
    FFace.MaxWidth = FMetrics.maxWidth();
    FFace.LineWidth = FMetrics.lineWidth();
    FFace.UnderlinePos = FMetrics.underlinePos();
  }
  const TFaceMetrics& Metrics() const override { return FFace; }
  int Advance(std::u16string_view text) const override { return FMetrics.horizontalAdvance(View(text)); }
  // Gives a fractional width for one UTF-16 unit, where Advance gives a whole-pixel width for a
  // run of text.
  double CharAdvance(char16_t ch) const override { return FMetricsF.horizontalAdvance(QChar(ch)); }
  const QFont& Font() const { return FFont; }

 private:
  QFont FFont;
  QFontMetrics FMetrics;
  QFontMetricsF FMetricsF;
  TFaceMetrics FFace;
};

}  // namespace

std::unique_ptr<TFontFace> CreateFontFace(const TFontRequest& request, int pixelSize) {
  EnsureApplication();
  QFont font = BaseFont(request);
  font.setPixelSize(pixelSize);
  return std::make_unique<TQtFontFace>(font);
}

int CellHeight(const TFontRequest& request, int pixelSize) {
  EnsureApplication();
  QFont font = BaseFont(request);
  font.setPixelSize(pixelSize);
  const QFontMetrics m(font);
  // Leading is left out: an ascent of 12 and a descent of 3 make a cell of 15.
  return m.ascent() + m.descent();
}

// The cast is unchecked, so the face must be one made by CreateFontFace.
const QFont& QtFontOf(const TFontFace& face) { return static_cast<const TQtFontFace&>(face).Font(); }

// --- glyphs on pixels ---

struct TGlyphPainter::TImpl {
  // The image wraps the target's memory, so drawing changes it directly and it must outlive the
  // painter. Stride counts pixels: 100 gives rows of 400 bytes.
  TImpl(const TPixels& target, const TRect& clip, const TFontFace& face, bool antialiased, std::uint32_t color)
      : Image(reinterpret_cast<uchar*>(target.Bits), target.Width, target.Height, qsizetype(target.Stride) * 4,
              QImage::Format_RGB32),
        Painter(&Image),
        Color(QColor::fromRgb(color)) {
    Painter.setClipRect(ToQRect(clip));
    Painter.setRenderHint(QPainter::Antialiasing, false);
    Painter.setRenderHint(QPainter::TextAntialiasing, antialiased);
    Painter.setFont(QtFontOf(face));
    Painter.setPen(Color);
  }
  // Image stands before Painter because members are built in this order and destroyed in reverse:
  // the painter must end before its image goes.
  QImage Image;
  QPainter Painter;
  QColor Color;
};

TGlyphPainter::TGlyphPainter(const TPixels& target, const TRect& clip, const TFontFace& face, bool antialiased,
                             std::uint32_t color)
    : F(std::make_unique<TImpl>(target, clip, face, antialiased, color)) {}

// Defined here, where TImpl is complete, as unique_ptr needs for deleting it.
TGlyphPainter::~TGlyphPainter() = default;

// The y given to Qt is the baseline, not the top of the text.
void TGlyphPainter::Text(int x, int baseline, std::u16string_view text) {
  if (!text.empty()) F->Painter.drawText(QPoint(x, baseline), View(text));
}

void TGlyphPainter::Box(const TRect& r) { Box(r, F->Color.rgb()); }

void TGlyphPainter::Box(const TRect& r, std::uint32_t color) {
  if (!r.IsEmpty()) F->Painter.fillRect(ToQRect(r), QColor::fromRgb(color));
}

}  // namespace platform
