// Text on a canvas: TextOut, TextRect, TextExtent, GetTextMetrics and DrawText with
// the platform's layout rules (mnemonic prefixes, line breaks, word breaks, tab stops,
// alignment, clipping, opaque backgrounds). Glyphs are rendered by the platform into
// the canvas surface; inside a path bracket their outlines are collected instead.
// Text is laid out in UTF-16, the unit of the platform's text functions.
#include <algorithm>
#include <optional>
#include <vector>

#include "host/classes/StringUtils.h"
#include "host/graphics/CanvasPrivate.h"
#include "host/graphics/FontPrivate.h"

namespace {

// One laid-out line: the characters drawn (prefixes and control characters removed)
// and the positions of the mnemonic characters in it.
struct TTextLine {
  std::u16string Text;
  std::vector<int> Mnemonics;
  int Width = 0;
};

constexpr int kTabColumns = 8;  // tab stops every 8 average character widths

bool IsBlank(char16_t c) { return c == u' ' || c == u'\t'; }

bool HasTab(const std::u16string& text) { return text.find(u'\t') != std::u16string::npos; }

std::u16string Mid(const std::u16string& s, int start, int count) {
  return s.substr(std::size_t(start), std::size_t(count));
}

int TabWidth(const TFontObject& font) { return kTabColumns * font.AveCharWidth; }

// The advance of `text` from the line start, tabs moving to the next tab stop.
int Advance(const TFontObject& font, const std::u16string& text, bool expandTabs) {
  if (!expandTabs || !HasTab(text)) return font.Advance(text);
  const int tab = std::max(1, TabWidth(font));
  const int n = int(text.size());
  int x = 0, start = 0;
  for (int i = 0; i <= n; ++i) {
    if (i < n && text[std::size_t(i)] != u'\t') continue;
    x += font.Advance(Mid(text, start, i - start));
    if (i < n) x = (x / tab + 1) * tab;
    start = i + 1;
  }
  return x;
}

// The first `count` bytes of a UTF-8 string (all for a negative count), never cutting a
// character in two.
std::u16string Prefix(const String& text, int count) {
  std::size_t n = text.size();
  if (count >= 0 && std::size_t(count) < n) {
    n = std::size_t(count);
    while (n > 0 && (static_cast<unsigned char>(text[n]) & 0xC0) == 0x80) --n;
  }
  return Utf8ToUtf16(text.substr(0, n));
}

// Removes the mnemonic prefixes ("&x" marks x, "&&" is one "&", a trailing "&" is
// dropped) unless `noPrefix`, and the control characters that draw nothing (tabs stay
// when they are expanded).
TTextLine Visible(const std::u16string& raw, bool noPrefix, bool keepTabs) {
  TTextLine line;
  line.Text.reserve(raw.size());
  const std::size_t n = raw.size();
  for (std::size_t i = 0; i < n; ++i) {
    const char16_t c = raw[i];
    if (c == u'&' && !noPrefix) {
      if (i + 1 >= n) break;
      if (raw[i + 1] == u'&') {
        line.Text += u'&';
        ++i;
        continue;
      }
      const char16_t next = raw[i + 1];
      if (next >= 0x20 || (next == u'\t' && keepTabs))
        line.Mnemonics.push_back(int(line.Text.size()));
      continue;
    }
    if (c < 0x20 && !(c == u'\t' && keepTabs)) continue;
    line.Text += c;
  }
  return line;
}

// Splits a line at blanks so that each piece fits `width`; a word wider than the width
// stands on a line of its own. The blanks at a break are dropped.
std::vector<TTextLine> WrapLine(const TFontObject& font, const TTextLine& line, int width,
                                bool expandTabs) {
  const std::u16string& s = line.Text;
  const int n = int(s.size());
  auto at = [&s](int i) { return s[std::size_t(i)]; };
  std::vector<std::pair<int, int>> pieces;
  int start = 0;
  while (true) {
    int end = start, i = start;
    bool any = false;
    while (true) {
      int j = i;
      while (j < n && IsBlank(at(j))) ++j;
      int k = j;
      while (k < n && !IsBlank(at(k))) ++k;
      if (k == j) {  // only blanks are left
        if (!any) end = n;
        break;
      }
      if (any && Advance(font, Mid(s, start, k - start), expandTabs) > width) break;
      end = k;
      any = true;
      i = k;
    }
    pieces.emplace_back(start, end);
    int next = end;
    while (next < n && IsBlank(at(next))) ++next;
    if (next >= n) break;
    start = next;
  }
  std::vector<TTextLine> out;
  for (auto [a, b] : pieces) {
    TTextLine piece;
    piece.Text = Mid(s, a, b - a);
    for (int m : line.Mnemonics)
      if (m >= a && m < b) piece.Mnemonics.push_back(m - a);
    out.push_back(std::move(piece));
  }
  return out;
}

std::vector<TTextLine> LayoutText(const TFontObject& font, const std::u16string& text, int width,
                                  UINT format) {
  std::vector<TTextLine> lines;
  if (text.empty()) return lines;
  const bool noPrefix = format & DT_NOPREFIX;
  const bool expandTabs = format & DT_EXPANDTABS;
  std::vector<std::u16string> raw;
  if (format & DT_SINGLELINE) {
    raw.push_back(text);
  } else {
    std::size_t start = 0;
    for (std::size_t i = 0; i < text.size(); ++i) {
      if (text[i] != u'\r' && text[i] != u'\n') continue;
      raw.push_back(text.substr(start, i - start));
      if (text[i] == u'\r' && i + 1 < text.size() && text[i + 1] == u'\n') ++i;
      start = i + 1;
    }
    raw.push_back(text.substr(start));
  }
  const bool wrap = (format & DT_WORDBREAK) && !(format & DT_SINGLELINE);
  for (const std::u16string& r : raw) {
    TTextLine line = Visible(r, noPrefix, expandTabs);
    if (wrap) {
      for (TTextLine& piece : WrapLine(font, line, width, expandTabs))
        lines.push_back(std::move(piece));
    } else {
      lines.push_back(std::move(line));
    }
  }
  for (TTextLine& line : lines) line.Width = Advance(font, line.Text, expandTabs);
  return lines;
}

// Where the pieces of a line go: painted on the surface, or added to the open path.
class TTextSink {
 public:
  TTextSink(TDrawScope& scope, const TFontObject& font, const TRect& clip, TColor color)
      : FFont(font), FClip(clip), FPath(scope.Recording() ? &scope.State().Path : nullptr) {
    if (!FPath && scope.Ok() && !clip.IsEmpty()) {
      const TSurface& surface = scope.Surface();
      FPainter.emplace(platform::TPixels{surface.Bits, surface.Width, surface.Height, surface.Stride}, clip,
                       *font.Face, font.Antialiased, ColorToPixel(color));
    }
  }
  bool Active() const { return FPath != nullptr || FPainter.has_value(); }

  // Fills the background box of a line (painting only: a path takes no background).
  void Background(const TRect& box, TColor color) {
    if (FPainter) FPainter->Box(box, ColorToPixel(color));
  }

  // Draws a line whose cell starts at (x, top), in surface coordinates.
  void Line(int x, int top, const TTextLine& line, bool expandTabs, bool glyphs,
            bool mnemonics) {
    if (FPath) {
      // A line wholly outside the clip adds nothing to the path.
      TRect cell{x, top, x + line.Width, top + FFont.Height}, visible;
      if (!IntersectRect(visible, cell, FClip)) return;
    }
    const int baseline = top + FFont.Ascent;
    if (glyphs) {
      if (!expandTabs || !HasTab(line.Text)) {
        Glyphs(x, baseline, line.Text);
      } else {
        const int n = int(line.Text.size());
        int start = 0;
        for (int i = 0; i <= n; ++i) {
          if (i < n && line.Text[std::size_t(i)] != u'\t') continue;
          const std::u16string before = line.Text.substr(0, std::size_t(start));
          Glyphs(x + Advance(FFont, before, true), baseline, Mid(line.Text, start, i - start));
          start = i + 1;
        }
      }
    }
    if (!mnemonics) return;
    for (int m : line.Mnemonics) {
      const bool high = (line.Text[std::size_t(m)] & 0xFC00) == 0xD800;
      const int len = high && m + 1 < int(line.Text.size()) ? 2 : 1;
      const int x0 = x + Advance(FFont, line.Text.substr(0, std::size_t(m)), expandTabs);
      const int x1 = x + Advance(FFont, line.Text.substr(0, std::size_t(m + len)), expandTabs);
      const int y0 = baseline + FFont.UnderlinePos;
      Underline({x0, y0, std::max(x1, x0 + 1), y0 + FFont.UnderlineWidth});
    }
  }

 private:
  void Glyphs(int x, int baseline, const std::u16string& text) {
    if (text.empty()) return;
    if (FPath)
      FPath->AddText(x, baseline, *FFont.Face, text);
    else if (FPainter)
      FPainter->Text(x, baseline, text);
  }
  void Underline(const TRect& r) {
    if (FPath)
      FPath->AddRect(r.Left, r.Top, r.Width(), r.Height());
    else if (FPainter)
      FPainter->Box(r);
  }

  const TFontObject& FFont;
  TRect FClip;
  platform::TPath* FPath;
  std::optional<platform::TGlyphPainter> FPainter;
};

}  // namespace

void TCanvas::TextOut(int x, int y, const String& text) {
  TDrawScope scope(*this, TDrawScope::kFont | TDrawScope::kBrush);
  const HFONT font = FFont->Handle();
  TTextLine line = Visible(Utf8ToUtf16(text), true, false);
  line.Width = font->Advance(line.Text);
  const TPoint at{x + FOrigin.X, y + FOrigin.Y};
  {
    TTextSink sink(scope, *font, scope.Clip(), scope.State().TextColor);
    if (sink.Active()) {
      if (FBkMode == OPAQUE)
        sink.Background({at.X, at.Y, at.X + line.Width, at.Y + font->Height},
                        scope.State().BkColor);
      sink.Line(at.X, at.Y, line, false, true, false);
    }
  }
  FPenPos = {x + line.Width, y};
}

void TCanvas::TextRect(const TRect& r, int x, int y, const String& text) {
  TDrawScope scope(*this, TDrawScope::kFont | TDrawScope::kBrush);
  const HFONT font = FFont->Handle();
  TTextLine line = Visible(Utf8ToUtf16(text), true, false);
  line.Width = font->Advance(line.Text);
  TRect box = r;
  OffsetRect(box, FOrigin.X, FOrigin.Y);
  TRect clip;
  IntersectRect(clip, scope.Clip(), box);
  const TPoint at{x + FOrigin.X, y + FOrigin.Y};
  TTextSink sink(scope, *font, clip, scope.State().TextColor);
  if (!sink.Active()) return;
  // A brush that is not clear fills the whole rectangle behind the text.
  if (FBrush->Style() != bsClear) sink.Background(box, scope.State().BkColor);
  if (FBkMode == OPAQUE)
    sink.Background({at.X, at.Y, at.X + line.Width, at.Y + font->Height},
                    scope.State().BkColor);
  sink.Line(at.X, at.Y, line, false, true, false);
}

TSize TCanvas::TextExtent(const String& text) {
  const HFONT font = FFont->Handle();
  const TTextLine line = Visible(Utf8ToUtf16(text), true, false);
  return {font->Advance(line.Text), font->Height};
}

bool GetTextMetrics(HDC dc, TTextMetric& metrics) {
  if (dc == nullptr) return false;
  FillTextMetrics(*dc->Font()->Handle(), metrics);
  return true;
}

int DrawText(HDC dc, const String& text, int count, TRect& r, UINT format) {
  if (dc == nullptr) return 0;
  const HFONT font = dc->Font()->Handle();
  const std::vector<TTextLine> lines =
      LayoutText(*font, Prefix(text, count), r.Width(), format);
  const int lineHeight =
      font->Height + ((format & DT_EXTERNALLEADING) ? font->ExternalLeading : 0);
  const int height = int(lines.size()) * lineHeight;

  if (format & DT_CALCRECT) {
    int width = 0;
    for (const TTextLine& line : lines) width = std::max(width, line.Width);
    r.Right = r.Left + width;
    r.Bottom = r.Top + height;
    return height;
  }

  int top = r.Top;
  if (format & DT_SINGLELINE) {
    if (format & DT_VCENTER)
      top = r.Top + (r.Height() - lineHeight) / 2;
    else if (format & DT_BOTTOM)
      top = r.Bottom - lineHeight;
  }
  const int result = (format & DT_SINGLELINE) && (format & (DT_VCENTER | DT_BOTTOM))
                         ? top - r.Top + height
                         : height;
  if (lines.empty()) return result;

  TDrawScope scope(*dc, TDrawScope::kFont);
  const TPoint origin = dc->Origin();
  TRect box = r;
  OffsetRect(box, origin.X, origin.Y);
  TRect clip = scope.Clip();
  if (!(format & DT_NOCLIP)) IntersectRect(clip, clip, box);
  TTextSink sink(scope, *font, clip, scope.State().TextColor);
  if (!sink.Active()) return result;

  const bool opaque = dc->BkMode() == OPAQUE;
  const bool expandTabs = format & DT_EXPANDTABS;
  const bool glyphs = !(format & DT_PREFIXONLY);
  const bool mnemonics = !(format & DT_HIDEPREFIX);
  int y = top + origin.Y;
  for (const TTextLine& line : lines) {
    int x = box.Left;
    if (format & DT_RIGHT)
      x = box.Right - line.Width;
    else if (format & DT_CENTER)
      x = box.Left + (box.Width() - line.Width) / 2;
    if (opaque && glyphs)
      sink.Background({x, y, x + line.Width, y + font->Height}, scope.State().BkColor);
    sink.Line(x, y, line, expandTabs, glyphs, mnemonics);
    y += lineHeight;
  }
  return result;
}
