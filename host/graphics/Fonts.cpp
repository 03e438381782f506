// Logical fonts realised as platform faces: CreateFontIndirect, GetObject, the family
// substitution and the toolkit's size rules. A realised font keeps its metrics so that
// the text units measure without asking the platform again.
#include <algorithm>
#include <cstdlib>
#include <map>
#include <mutex>
#include <tuple>

#include "host/classes/StringUtils.h"
#include "host/graphics/FontPrivate.h"
#include "host/platform/Application.h"

namespace {

// Em height of a font with height 0: the toolkit's default font of 8 points at 96 dpi.
constexpr int kDefaultPixelSize = 11;
constexpr int kMaxPixelSize = 2048;

// Faces of the desktop the components were made for and the installed families with
// the same metrics.
const std::map<String, String>& Substitutes() {
  static const std::map<String, String> table = {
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
// Folds a family name for the comparisons of InstalledFamily.
std::u32string Folded(const String& name) {
  std::u32string out = Utf8ToCodePoints(name);
  for (char32_t& c : out) c = LowerCodePoint(UpperCodePoint(c));
  return out;
}

String InstalledFamily(const String& name) {
  static std::map<String, String> resolved;
  static std::mutex mutex;
  std::lock_guard lock(mutex);
  auto it = resolved.find(name);
  if (it != resolved.end()) return it->second;
  const std::vector<String> families = platform::FontFamilies();
  const std::u32string wanted = Folded(name);
  String result = name;
  bool found = false;
  for (const String& f : families) {
    if (Folded(f) == wanted) {
      result = f;
      found = true;
      break;
    }
  }
  if (!found) {
    for (const String& f : families) {
      if (Folded(f).starts_with(wanted)) {
        result = f;
        break;
      }
    }
  }
  resolved.emplace(name, result);
  return result;
}

platform::TFontRequest RequestOf(const TLogFont& lf) {
  platform::TFontRequest r;
  r.Family = MapFontFamily(lf.lfFaceName);
  r.Weight = lf.lfWeight <= 0 ? FW_NORMAL : std::clamp(lf.lfWeight, 1, 1000);
  r.Italic = lf.lfItalic != 0;
  r.Underline = lf.lfUnderline != 0;
  r.StrikeOut = lf.lfStrikeOut != 0;
  r.Monospace = (lf.lfPitchAndFamily & 3) == 1;
  r.Antialiased = lf.lfQuality == ANTIALIASED_QUALITY;
  return r;
}

// The em size whose cell height (ascent + descent) is `cell`: the largest size that
// gives exactly that cell, else the largest whose cell is smaller, else the smallest.
int PixelSizeForCell(const platform::TFontRequest& font, int cell) {
  constexpr int kReference = 100;
  const int refCell = std::max(1, platform::CellHeight(font, kReference));
  const int estimate = std::clamp((cell * kReference + refCell / 2) / refCell, 1, kMaxPixelSize);
  int exact = 0, below = 0, smallest = 0;
  for (int p = std::max(1, estimate - 3); p <= std::min(kMaxPixelSize, estimate + 3); ++p) {
    const int c = platform::CellHeight(font, p);
    if (c == cell) exact = p;
    if (c < cell) below = p;
    if (smallest == 0) smallest = p;
  }
  return exact ? exact : below ? below : smallest;
}

std::shared_ptr<TFontObject> Realise(const TLogFont& lf) {
  const platform::TFontRequest font = RequestOf(lf);
  int pixelSize;
  if (lf.lfHeight < 0)
    pixelSize = std::min(-(long long)lf.lfHeight, (long long)kMaxPixelSize);
  else if (lf.lfHeight > 0)
    pixelSize = PixelSizeForCell(font, std::min(lf.lfHeight, kMaxPixelSize));
  else
    pixelSize = kDefaultPixelSize;
  return std::make_shared<TFontObject>(lf, platform::CreateFontFace(font, pixelSize));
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
  static auto* cache = new TFontCache;  // fonts live as long as the platform's application
  return *cache;
}

// The average character width as the platform's font tables define it: the advances
// of the lower-case letters and the space, weighted by how often they occur in text.
// (Tables of newer fonts average over all glyphs instead, which makes wide symbols
// count; the metric-compatible substitutes would then disagree with the faces they
// stand for.)
int WeightedAverageCharWidth(const platform::TFontFace& font) {
  static constexpr int kWeights[26] = {64, 14, 27, 35, 100, 20, 14, 42, 63, 3, 6, 35, 20,
                                       56, 56, 17, 4,  49, 56, 71,  31, 10, 18, 3, 18, 2};
  double sum = 166 * font.CharAdvance(u' ');
  for (int i = 0; i < 26; ++i) sum += kWeights[i] * font.CharAdvance(char16_t(u'a' + i));
  return int(sum / 1000 + 0.5);
}

}  // namespace

TFontObject::TFontObject(const TLogFont& log, std::unique_ptr<platform::TFontFace> face)
    : Log(log), Face(std::move(face)) {
  const platform::TFaceMetrics& m = Face->Metrics();
  PixelSize = m.PixelSize;
  Ascent = m.Ascent;
  Descent = m.Descent;
  Height = Ascent + Descent;
  InternalLeading = std::max(0, Height - PixelSize);
  ExternalLeading = std::max(0, m.Leading);
  AveCharWidth = std::max(1, WeightedAverageCharWidth(*Face));
  MaxCharWidth = std::max(AveCharWidth, m.MaxWidth);
  Antialiased = log.lfQuality == ANTIALIASED_QUALITY;
  UnderlineWidth = std::max(1, m.LineWidth);
  UnderlinePos = std::clamp(m.UnderlinePos, 1, std::max(1, Descent - UnderlineWidth));
}

String MapFontFamily(const String& faceName) {
  const auto& table = Substitutes();
  auto it = table.find(LowerCase(faceName));
  if (it != table.end()) return InstalledFamily(it->second);
  return faceName;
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
  platform::EnsureApplication();
  return Cache().Get(logFont);
}

bool GetObject(const HFONT& font, TLogFont& logFont) {
  if (!font) return false;
  logFont = font->Log;
  return true;
}

int TFontObject::Advance(const std::u16string& text) const {
  if (text.empty()) return 0;
  const auto found = FAdvances.find(text);
  if (found != FAdvances.end()) return found->second;
  if (FAdvances.size() >= 512) FAdvances.clear();
  const int width = Face->Advance(text);
  FAdvances.emplace(text, width);
  return width;
}

const platform::TFontFace* PlatformFontFace(TFont* font) {
  return font != nullptr ? font->Handle()->Face.get() : nullptr;
}
