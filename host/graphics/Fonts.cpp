// Logical fonts realised as Qt fonts: CreateFontIndirect, GetObject and the family
// substitution. A realised font keeps its metrics so that the text units measure
// without asking Qt again.
#include <QFontDatabase>
#include <QStringList>
#include <algorithm>
#include <cctype>
#include <cstdlib>
#include <map>
#include <mutex>
#include <tuple>

#include "host/graphics/FontPrivate.h"
#include "host/graphics/HostApplication.h"

namespace {

// Em height of a font with height 0: the toolkit's default font of 8 points at 96 dpi.
constexpr int kDefaultPixelSize = 11;
constexpr int kMaxPixelSize = 2048;

String Lower(const String& s) {
  String r = s;
  for (char& c : r) c = char(std::tolower(static_cast<unsigned char>(c)));
  return r;
}

// Faces of the desktop the components were made for and the installed families with
// the same metrics.
const std::map<String, QString>& Substitutes() {
  static const std::map<String, QString> table = {
      {"", "Liberation Sans"},
      {"default", "Liberation Sans"},
      {"arial", "Liberation Sans"},
      {"ms sans serif", "Liberation Sans"},
      {"ms shell dlg", "Liberation Sans"},
      {"ms shell dlg 2", "Liberation Sans"},
      {"tahoma", "Liberation Sans"},
      {"arial narrow", "Liberation Sans Narrow"},
      {"times new roman", "Liberation Serif"},
      {"courier new", "Liberation Mono"},
      {"comic sans ms", "Comic Neue"},
      {"old english text mt", "Blankenburg"},
  };
  return table;
}

// The installed family of that name, or the first whose name begins with it (font
// packages sometimes add a suffix to the family name); the name itself when neither.
QString InstalledFamily(const QString& name) {
  static std::map<QString, QString> resolved;
  static std::mutex mutex;
  std::lock_guard lock(mutex);
  auto it = resolved.find(name);
  if (it != resolved.end()) return it->second;
  const QStringList families = QFontDatabase::families();
  QString result = name;
  bool found = false;
  for (const QString& f : families) {
    if (f.compare(name, Qt::CaseInsensitive) == 0) {
      result = f;
      found = true;
      break;
    }
  }
  if (!found) {
    for (const QString& f : families) {
      if (f.startsWith(name, Qt::CaseInsensitive)) {
        result = f;
        break;
      }
    }
  }
  resolved.emplace(name, result);
  return result;
}

QFont BaseFont(const TLogFont& lf) {
  QFont font;
  font.setFamilies({MapFontFamily(lf.lfFaceName)});
  const int weight = lf.lfWeight <= 0 ? FW_NORMAL : std::clamp(lf.lfWeight, 1, 1000);
  font.setWeight(QFont::Weight(weight));
  font.setItalic(lf.lfItalic != 0);
  font.setUnderline(lf.lfUnderline != 0);
  font.setStrikeOut(lf.lfStrikeOut != 0);
  // The platform lays text out glyph by glyph, without pair kerning.
  font.setKerning(false);
  if ((lf.lfPitchAndFamily & 3) == 1) font.setStyleHint(QFont::Monospace);
  if (lf.lfQuality == ANTIALIASED_QUALITY)
    font.setStyleStrategy(
        QFont::StyleStrategy(QFont::PreferAntialias | QFont::NoSubpixelAntialias));
  else
    font.setStyleStrategy(QFont::NoAntialias);
  return font;
}

int CellHeight(QFont font, int pixelSize) {
  font.setPixelSize(pixelSize);
  const QFontMetrics m(font);
  return m.ascent() + m.descent();
}

// The em size whose cell height (ascent + descent) is `cell`: the largest size that
// gives exactly that cell, else the largest whose cell is smaller, else the smallest.
int PixelSizeForCell(const QFont& font, int cell) {
  constexpr int kReference = 100;
  const int refCell = std::max(1, CellHeight(font, kReference));
  const int estimate = std::clamp((cell * kReference + refCell / 2) / refCell, 1, kMaxPixelSize);
  int exact = 0, below = 0, smallest = 0;
  for (int p = std::max(1, estimate - 3); p <= std::min(kMaxPixelSize, estimate + 3); ++p) {
    const int c = CellHeight(font, p);
    if (c == cell) exact = p;
    if (c < cell) below = p;
    if (smallest == 0) smallest = p;
  }
  return exact ? exact : below ? below : smallest;
}

std::shared_ptr<TFontObject> Realise(const TLogFont& lf) {
  QFont font = BaseFont(lf);
  int pixelSize;
  if (lf.lfHeight < 0)
    pixelSize = std::min(-(long long)lf.lfHeight, (long long)kMaxPixelSize);
  else if (lf.lfHeight > 0)
    pixelSize = PixelSizeForCell(font, std::min(lf.lfHeight, kMaxPixelSize));
  else
    pixelSize = kDefaultPixelSize;
  font.setPixelSize(pixelSize);
  return std::make_shared<TFontObject>(lf, font);
}

struct TLogFontLess {
  bool operator()(const TLogFont& a, const TLogFont& b) const {
    auto key = [](const TLogFont& f) {
      return std::tie(f.lfHeight, f.lfWidth, f.lfEscapement, f.lfOrientation, f.lfWeight,
                      f.lfItalic, f.lfUnderline, f.lfStrikeOut, f.lfCharSet, f.lfOutPrecision,
                      f.lfClipPrecision, f.lfQuality, f.lfPitchAndFamily, f.lfFaceName);
    };
    return key(a) < key(b);
  }
};

// Components create their fonts on every paint; the cache keeps the realised ones.
// When it grows past its bound, the fonts that no handle holds any more leave it.
class TFontCache {
 public:
  HFONT Get(const TLogFont& lf) {
    std::lock_guard lock(FMutex);
    auto it = FFonts.find(lf);
    if (it != FFonts.end()) return it->second;
    if (FFonts.size() >= kBound) {
      for (auto i = FFonts.begin(); i != FFonts.end();) {
        if (i->second.use_count() == 1)
          i = FFonts.erase(i);
        else
          ++i;
      }
    }
    auto font = Realise(lf);
    FFonts.emplace(lf, font);
    return font;
  }

 private:
  static constexpr std::size_t kBound = 128;
  std::mutex FMutex;
  std::map<TLogFont, std::shared_ptr<TFontObject>, TLogFontLess> FFonts;
};

TFontCache& Cache() {
  static auto* cache = new TFontCache;  // fonts live as long as the Qt application
  return *cache;
}

// The average character width as the platform's font tables define it: the advances
// of the lower-case letters and the space, weighted by how often they occur in text.
// (Tables of newer fonts average over all glyphs instead, which makes wide symbols
// count; the metric-compatible substitutes would then disagree with the faces they
// stand for.)
int WeightedAverageCharWidth(const QFont& font) {
  static constexpr int kWeights[26] = {64, 14, 27, 35, 100, 20, 14, 42, 63, 3, 6, 35, 20,
                                       56, 56, 17, 4,  49, 56, 71,  31, 10, 18, 3, 18, 2};
  const QFontMetricsF m(font);
  qreal sum = 166 * m.horizontalAdvance(QChar(u' '));
  for (int i = 0; i < 26; ++i) sum += kWeights[i] * m.horizontalAdvance(QChar(u'a' + i));
  return int(sum / 1000 + 0.5);
}

}  // namespace

TFontObject::TFontObject(const TLogFont& log, const QFont& font)
    : Log(log), Font(font), Metrics(font) {
  PixelSize = font.pixelSize();
  Ascent = Metrics.ascent();
  Descent = Metrics.descent();
  Height = Ascent + Descent;
  InternalLeading = std::max(0, Height - PixelSize);
  ExternalLeading = std::max(0, Metrics.leading());
  AveCharWidth = std::max(1, WeightedAverageCharWidth(font));
  MaxCharWidth = std::max(AveCharWidth, Metrics.maxWidth());
  Antialiased = log.lfQuality == ANTIALIASED_QUALITY;
  UnderlineWidth = std::max(1, Metrics.lineWidth());
  UnderlinePos = std::clamp(Metrics.underlinePos(), 1, std::max(1, Descent - UnderlineWidth));
}

QString MapFontFamily(const String& faceName) {
  const auto& table = Substitutes();
  auto it = table.find(Lower(faceName));
  if (it != table.end()) return InstalledFamily(it->second);
  return QString::fromStdString(faceName);
}

void FillTextMetrics(const TFontObject& font, TTextMetric& tm) {
  tm = TTextMetric{};
  tm.tmHeight = font.Height;
  tm.tmAscent = font.Ascent;
  tm.tmDescent = font.Descent;
  tm.tmInternalLeading = font.InternalLeading;
  tm.tmExternalLeading = font.ExternalLeading;
  tm.tmAveCharWidth = font.AveCharWidth;
  tm.tmMaxCharWidth = font.MaxCharWidth;
  tm.tmWeight = font.Log.lfWeight <= 0 ? FW_NORMAL : font.Log.lfWeight;
  tm.tmItalic = font.Log.lfItalic ? 1 : 0;
  tm.tmUnderlined = font.Log.lfUnderline ? 1 : 0;
  tm.tmStruckOut = font.Log.lfStrikeOut ? 1 : 0;
}

HFONT CreateFontIndirect(const TLogFont& logFont) {
  EnsureQtApplication();
  return Cache().Get(logFont);
}

bool GetObject(const HFONT& font, TLogFont& logFont) {
  if (!font) return false;
  logFont = font->Log;
  return true;
}

int TFontObject::Advance(const QString& text) const {
  if (text.isEmpty()) return 0;
  const auto found = FAdvances.constFind(text);
  if (found != FAdvances.constEnd()) return *found;
  if (FAdvances.size() >= 512) FAdvances.clear();
  const int width = Metrics.horizontalAdvance(text);
  FAdvances.insert(text, width);
  return width;
}
