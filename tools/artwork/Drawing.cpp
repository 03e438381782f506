/*
 * Draws small pictures pixel by pixel on a canvas, from lines and bevels up to patterns and text,
 * and supplies repeatable noise values. The boxes are a solid fill overdrawn by two nested bevels,
 * and bevels are built from the two line helpers. Text takes two routes: a built-in glyph table
 * plotted dot by dot, or the canvas font, measured on a scratch bitmap before it is drawn. Filling
 * and centred text change the brush or font colour of the canvas and do not restore them.
 */
#include "tools/artwork/Drawing.h"

#include <algorithm>
#include <array>
#include <map>
#include <vector>

std::uint64_t TRandom::Next() {
  std::uint64_t z = (FState += 0x9E3779B97F4A7C15ull);
  z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9ull;
  z = (z ^ (z >> 27)) * 0x94D049BB133111EBull;
  return z ^ (z >> 31);
}

// Keeps the top 53 bits, as many as a double holds exactly, and scales by 2^-53, so the largest
// result is still below 1.
double TRandom::Uniform() { return double(Next() >> 11) * (1.0 / 9007199254740992.0); }

double HashUnit(int x, int y, std::uint32_t seed) {
  // The coordinates fill separate halves of the state. Casting to 32 bits first keeps a negative y
  // from spreading its sign bits over x. A new generator for each call makes the result
  // independent of call order.
  TRandom random((std::uint64_t(std::uint32_t(x)) << 32 | std::uint32_t(y)) ^
                 (std::uint64_t(seed) * 0xD6E8FEB86659FD93ull));
  return random.Uniform();
}

std::unique_ptr<TBitmap> NewIcon() {
  auto icon = std::make_unique<TBitmap>(kIconSize, kIconSize, pf24bit);
  // Pixels that later drawing does not cover stay see-through.
  Fill(icon->Canvas(), {0, 0, kIconSize, kIconSize}, kIconKey);
  return icon;
}

void Fill(TCanvas* canvas, const TRect& r, TColor color) {
  canvas->Brush()->SetStyle(bsSolid);
  canvas->Brush()->SetColor(color);
  canvas->FillRect(r);
}

void Frame(TCanvas* canvas, const TRect& r, TColor color) { Bevel(canvas, r, color, color); }

void HLine(TCanvas* canvas, int x1, int x2, int y, TColor color) {
  for (int x = x1; x < x2; ++x) canvas->SetPixels(x, y, color);
}

void VLine(TCanvas* canvas, int x, int y1, int y2, TColor color) {
  for (int y = y1; y < y2; ++y) canvas->SetPixels(x, y, color);
}

void Bevel(TCanvas* canvas, const TRect& r, TColor topLeft, TColor bottomRight) {
  HLine(canvas, r.Left, r.Right - 1, r.Top, topLeft);
  VLine(canvas, r.Left, r.Top, r.Bottom - 1, topLeft);
  // These two lines run the full length and so own the shared corners. For a 4 x 4 box at the
  // origin, the top line covers x 0 to 2 and the right line covers y 0 to 3 at x = 3.
  HLine(canvas, r.Left, r.Right, r.Bottom - 1, bottomRight);
  VLine(canvas, r.Right - 1, r.Top, r.Bottom, bottomRight);
}

void RaisedBox(TCanvas* canvas, const TRect& r, TColor face) {
  Fill(canvas, r, face);
  Bevel(canvas, r, clWhite, clBlack);
  // The inner top and left edges take the face colour, so only the grey shadow shows. The fill has
  // to come first, or it would erase both bevels.
  Bevel(canvas, {r.Left + 1, r.Top + 1, r.Right - 1, r.Bottom - 1}, face, clGray);
}

void LoweredBox(TCanvas* canvas, const TRect& r, TColor face) {
  Fill(canvas, r, face);
  Bevel(canvas, r, clBlack, clWhite);
  Bevel(canvas, {r.Left + 1, r.Top + 1, r.Right - 1, r.Bottom - 1}, clGray, face);
}

void SunkenField(TCanvas* canvas, const TRect& r, TColor fill) {
  Fill(canvas, r, fill);
  Bevel(canvas, r, clGray, clWhite);
  Bevel(canvas, {r.Left + 1, r.Top + 1, r.Right - 1, r.Bottom - 1}, clBlack, clSilver);
}

void DrawPattern(TCanvas* canvas, int x, int y, std::initializer_list<const char*> rows,
                 std::initializer_list<std::pair<char, TColor>> colors) {
  const std::map<char, TColor> map(colors.begin(), colors.end());
  int row = 0;
  for (const char* line : rows) {
    // Rows may differ in length; a short one leaves the pixels to its right alone.
    for (int column = 0; line[column] != '\0'; ++column) {
      const auto found = map.find(line[column]);
      if (found != map.end()) canvas->SetPixels(x + column, y + row, found->second);
    }
    ++row;
  }
}

namespace {

// Glyphs of the tiny font: rows from the top of a 7-row cell whose last row sits on the
// baseline; rows beyond the seventh hang below it.
struct TGlyph {
  char Char;
  // All rows of a glyph have the same width, because the advance is taken from the first row
  // alone.
  std::vector<const char*> Rows;
};

const std::vector<TGlyph>& TinyFont() {
  static const std::vector<TGlyph> font = {
      {'0', {".###.", "#...#", "#...#", "#...#", "#...#", "#...#", ".###."}},
      {'1', {"..#..", ".##..", "..#..", "..#..", "..#..", "..#..", ".###."}},
      {'a', {".....", ".....", ".###.", "....#", ".####", "#...#", ".####"}},
      {'b', {"#....", "#....", "####.", "#...#", "#...#", "#...#", "####."}},
      {',', {"..", "..", "..", "..", "..", "##", ".#", "#."}},
      {'.', {"..", "..", "..", "..", "..", "##", "##"}},
  };
  return font;
}

// The match is exact, so a capital 'A' is not found although 'a' is.
const TGlyph* FindGlyph(char c) {
  for (const TGlyph& glyph : TinyFont())
    if (glyph.Char == c) return &glyph;
  return nullptr;
}

}  // namespace

int TinyTextWidth(const std::string& text) {
  int width = 0;
  for (char c : text) {
    const TGlyph* glyph = FindGlyph(c);
    const int advance = glyph != nullptr ? int(std::string(glyph->Rows[0]).size()) : 3;
    // One blank column separates characters: "10" measures 5 + 1 + 5 = 11. Advances are never
    // zero, so a zero width means the first character. TinyText must keep the same spacing and the
    // same gap of 3 for unknown characters.
    width += (width > 0 ? 1 : 0) + advance;
  }
  return width;
}

int TinyText(TCanvas* canvas, int x, int baseline, const std::string& text, TColor color) {
  int pen = x;
  bool first = true;
  for (char c : text) {
    if (!first) ++pen;
    first = false;
    const TGlyph* glyph = FindGlyph(c);
    if (glyph == nullptr) {  // unknown characters leave a gap
      pen += 3;
      continue;
    }
    // With the baseline at 10, the seven rows cover y 4 to 10, and the eighth row of the comma
    // lands on 11.
    const int top = baseline - 6;
    for (std::size_t row = 0; row < glyph->Rows.size(); ++row)
      for (int column = 0; glyph->Rows[row][column] != '\0'; ++column)
        if (glyph->Rows[row][column] == '#') canvas->SetPixels(pen + column, top + int(row), color);
    pen += int(std::string(glyph->Rows[0]).size());
  }
  return pen - x;
}

void CentredText(TCanvas* canvas, const TRect& box, const std::string& text, TColor color,
                 int dx, int dy) {
  // Measure the inked pixels on a scratch bitmap.
  const TSize extent = canvas->TextExtent(text);
  // The two extra pixels leave a margin of one on each side of text drawn at (1, 1).
  TBitmap scratch(extent.cx + 2, extent.cy + 2, pf32bit);
  TCanvas* s = scratch.Canvas();
  Fill(s, {0, 0, scratch.Width(), scratch.Height()}, clWhite);
  s->SetFont(canvas->Font());
  s->Font()->SetColor(clBlack);
  s->Brush()->SetStyle(bsClear);
  s->TextOut(1, 1, text);
  // Starts inside out, so the first inked pixel sets all four sides, and blank text leaves Right
  // at 0.
  TRect ink{scratch.Width(), scratch.Height(), 0, 0};
  for (int y = 0; y < scratch.Height(); ++y)
    for (int x = 0; x < scratch.Width(); ++x)
      if (s->Pixels(x, y) != clWhite) {
        ink.Left = std::min(ink.Left, x);
        ink.Top = std::min(ink.Top, y);
        ink.Right = std::max(ink.Right, x + 1);
        ink.Bottom = std::max(ink.Bottom, y + 1);
      }
  if (ink.Right <= ink.Left) return;  // nothing visible
  // Subtracting ink.Left - 1 removes the gap between the text origin and its first ink. With a box
  // 20 wide and ink 8 wide starting at scratch column 3, the text goes to Left + 6 - 2 = Left + 4
  // and its ink begins at Left + 6.
  const int x = box.Left + (box.Width() - ink.Width() + 1) / 2 - (ink.Left - 1) + dx;
  const int y = box.Top + (box.Height() - ink.Height() + 1) / 2 - (ink.Top - 1) + dy;
  canvas->Font()->SetColor(color);
  canvas->Brush()->SetStyle(bsClear);
  canvas->TextOut(x, y, text);
}
