/*
 * Draws a family name in its own face and turns a signed font height into a positive row height.
 */
#include "components/FontBox/FontItems.h"

#include <cstdlib>

void DrawFontItem(TCanvas* Canvas, TRect Rect, const String& FamilyName) {
  Canvas->FillRect(Rect);
  Canvas->Font()->SetName(FamilyName);
  Rect.Left += 4;
  DrawText(Canvas->Handle(), FamilyName, -1, Rect, DT_SINGLELINE | DT_VCENTER);
}

int FontListItemHeight(int FontHeight) { return std::abs(FontHeight); }
