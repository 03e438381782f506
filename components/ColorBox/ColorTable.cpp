/*
 * Holds the seventeen colours of a colour box and paints one of its rows. The names are shared
 * constants, while each table has its own copy of the colours because Place rewrites entry 0. The
 * index that Place returns is the one Color and Name take; both accept an index out of range, so
 * -1 needs no test by the caller.
 */
#include "components/ColorBox/ColorTable.h"

namespace {

struct TStandardColor {
  const char* Name;
  TColor Color;
};

// "Rot", "Grün" and "Blau" are the dark variants, the "Hell..." ones the bright.
constexpr std::array<TStandardColor, TColorTable::Count> kStandardColors = {{
    {"Andere", clWhite},
    {"Schwarz", clBlack},
    {"Rot", clMaroon},
    {"Grün", clGreen},
    {"Ocker", clOlive},
    {"Blau", clNavy},
    {"Purple", clPurple},
    {"Teal", clTeal},
    {"Grau", clGray},
    {"Hellgrau", clSilver},
    {"Hellrot", clRed},
    {"Hellgrün", clLime},
    {"Gelb", clYellow},
    {"Hellblau", clBlue},
    {"Fuchsia", clFuchsia},
    {"Aqua", clAqua},
    {"Weiß", clWhite},
}};

}  // namespace

TColorTable::TColorTable() {
  for (int i = 0; i < Count; ++i) FColors[std::size_t(i)] = kStandardColors[std::size_t(i)].Color;
}

TColor TColorTable::Color(int Index) const {
  return Index >= 0 && Index < Count ? FColors[std::size_t(Index)] : clNone;
}

const char* TColorTable::Name(int Index) {
  return Index >= 0 && Index < Count ? kStandardColors[std::size_t(Index)].Name : "";
}

int TColorTable::Place(TColor Value) {
  // The search starts after entry 0, so white gives 16, "Weiß", although "Andere" starts out white
  // too.
  for (int i = Other + 1; i < Count; ++i)
    if (FColors[std::size_t(i)] == Value) return i;
  FColors[Other] = Value;
  return Other;
}

void DrawColorItem(TCanvas* Canvas, TRect Rect, const String& Text, const TColorItemLook& Look) {
  const TColor rowColor = Look.Highlighted ? clHighlight : Look.Background;
  Canvas->Brush()->SetColor(rowColor);
  Canvas->FillRect(Rect);

  // Rect is a copy, so shrinking it does not reach the caller. A row of 100 by 20 at the origin
  // becomes 2,2 to 98,18: h is 16, the swatch ends at 34, its corners measure 4 and the text
  // starts at 37.
  InflateRect(Rect, -2, -2);
  const int h = Rect.Height();
  Canvas->Pen()->SetColor(clBlack);
  Canvas->Brush()->SetColor(Look.Swatch);
  const int swatchRight = Look.ShowText ? Rect.Left + 2 * h : Rect.Right - 1;
  if (Look.RoundEck) {
    Canvas->RoundRect(Rect.Left, Rect.Top + 1, swatchRight, Rect.Bottom - 1, h / 4, h / 4);
  } else {
    Canvas->Rectangle(Rect.Left, Rect.Top + 1, swatchRight, Rect.Bottom - 1);
  }

  // The text's background matches the row.
  Canvas->Brush()->SetColor(rowColor);
  if (!Look.ShowText) return;
  TRect textRect{Rect.Left + 2 * h + 3, Rect.Top, Rect.Right, Rect.Bottom};
  DrawText(Canvas->Handle(), Text, -1, textRect, DT_SINGLELINE | DT_VCENTER);
}
