// Colours of the host toolkit. A TColor is a signed 32-bit value: 0x00BBGGRR for an
// RGB colour, 0xFF0000nn for system colour nn, 0x02BBGGRR for a palette-relative one.
#pragma once

#include <cstdint>

#include "host/classes/Types.h"

using TColor = std::int32_t;
using COLORREF = std::uint32_t;

// Red takes the lowest byte, so RGB(255, 128, 0) is 0x000080FF, the reverse of the usual web
// notation. Each part is cut to eight bits rather than clamped: 256 becomes 0.
constexpr TColor RGB(int r, int g, int b) {
  return TColor((r & 0xFF) | ((g & 0xFF) << 8) | ((b & 0xFF) << 16));
}
// The three getters expect a resolved colour. On a system colour they read the index instead:
// GetRValue(clBtnFace) is 15, not 240, so pass the value through ColorToRGB first.
constexpr Byte GetRValue(std::uint32_t c) { return Byte(c & 0xFF); }
constexpr Byte GetGValue(std::uint32_t c) { return Byte((c >> 8) & 0xFF); }
constexpr Byte GetBValue(std::uint32_t c) { return Byte((c >> 16) & 0xFF); }
// The 2 in the top byte marks the value as palette-relative while keeping it positive; ColorToRGB
// strips it and returns the plain RGB part.
constexpr TColor PALETTERGB(int r, int g, int b) { return TColor(0x02000000 | RGB(r, g, b)); }
// The low 16 bits hold an index, not colour parts. ColorToRGB does not look the index up; it
// merely drops the flag, so index 5 would come out as a very dark red.
constexpr TColor PALETTEINDEX(int i) { return TColor(0x01000000 | (i & 0xFFFF)); }

// Named colours.
constexpr TColor clBlack = RGB(0, 0, 0);
// Fixed colours have a zero top byte, so ColorToRGB returns them unchanged. This one is
// 0x00000080, while clNavy, with the same 128 in blue, is 0x00800000.
constexpr TColor clMaroon = RGB(128, 0, 0);
constexpr TColor clGreen = RGB(0, 128, 0);
constexpr TColor clOlive = RGB(128, 128, 0);
constexpr TColor clNavy = RGB(0, 0, 128);
constexpr TColor clPurple = RGB(128, 0, 128);
constexpr TColor clTeal = RGB(0, 128, 128);
constexpr TColor clGray = RGB(128, 128, 128);
constexpr TColor clSilver = RGB(192, 192, 192);
constexpr TColor clRed = RGB(255, 0, 0);
constexpr TColor clLime = RGB(0, 255, 0);
constexpr TColor clYellow = RGB(255, 255, 0);
constexpr TColor clBlue = RGB(0, 0, 255);
constexpr TColor clFuchsia = RGB(255, 0, 255);
constexpr TColor clAqua = RGB(0, 255, 255);
constexpr TColor clWhite = RGB(255, 255, 255);
constexpr TColor clMoneyGreen = RGB(192, 220, 192);
constexpr TColor clSkyBlue = RGB(166, 202, 240);
constexpr TColor clCream = RGB(255, 251, 240);
// Blue is 164 here, so this differs from the 160, 160, 160 that the scheme uses for the button
// shadow.
constexpr TColor clMedGray = RGB(160, 160, 164);
// clNone and clDefault are markers, not colours. Both are positive, so ColorToRGB would turn them
// into white (0x00FFFFFF) and black (0); code that gives them a meaning must test for them before
// resolving.
constexpr TColor clNone = 0x1FFFFFFF;
constexpr TColor clDefault = 0x20000000;

// System colour indices of the platform.
enum : int {
  // The numbers are positions in the table behind GetSysColor, so the order there and the values
  // here must change together.
  COLOR_SCROLLBAR = 0, COLOR_BACKGROUND = 1, COLOR_ACTIVECAPTION = 2,
  COLOR_INACTIVECAPTION = 3, COLOR_MENU = 4, COLOR_WINDOW = 5, COLOR_WINDOWFRAME = 6,
  COLOR_MENUTEXT = 7, COLOR_WINDOWTEXT = 8, COLOR_CAPTIONTEXT = 9, COLOR_ACTIVEBORDER = 10,
  COLOR_INACTIVEBORDER = 11, COLOR_APPWORKSPACE = 12, COLOR_HIGHLIGHT = 13,
  COLOR_HIGHLIGHTTEXT = 14, COLOR_BTNFACE = 15, COLOR_BTNSHADOW = 16, COLOR_GRAYTEXT = 17,
  COLOR_BTNTEXT = 18, COLOR_INACTIVECAPTIONTEXT = 19, COLOR_BTNHIGHLIGHT = 20,
  COLOR_3DDKSHADOW = 21, COLOR_3DLIGHT = 22, COLOR_INFOTEXT = 23, COLOR_INFOBK = 24,
  // Index 25 has no name, but the table keeps a filler entry for it so that 26 and above line up.
  COLOR_HOTLIGHT = 26, COLOR_GRADIENTACTIVECAPTION = 27, COLOR_GRADIENTINACTIVECAPTION = 28,
  // The last valid index, not the count: the table has COLOR_ENDCOLORS + 1 entries, 31 in all.
  COLOR_MENUHILIGHT = 29, COLOR_MENUBAR = 30, COLOR_ENDCOLORS = 30
};

// The top byte of 0xFF makes the result negative, which is how ColorToRGB recognises it. Index 15
// gives 0xFF00000F. The OR is done unsigned because the constant does not fit a signed int.
constexpr TColor SystemColor(int index) { return TColor(0xFF000000u | unsigned(index)); }

// These constants carry just an index; the RGB value is found when ColorToRGB is called. Compare
// them with each other, not with resolved colours.
constexpr TColor clScrollBar = SystemColor(COLOR_SCROLLBAR);
constexpr TColor clBackground = SystemColor(COLOR_BACKGROUND);
constexpr TColor clActiveCaption = SystemColor(COLOR_ACTIVECAPTION);
constexpr TColor clInactiveCaption = SystemColor(COLOR_INACTIVECAPTION);
constexpr TColor clMenu = SystemColor(COLOR_MENU);
constexpr TColor clWindow = SystemColor(COLOR_WINDOW);
constexpr TColor clWindowFrame = SystemColor(COLOR_WINDOWFRAME);
constexpr TColor clMenuText = SystemColor(COLOR_MENUTEXT);
constexpr TColor clWindowText = SystemColor(COLOR_WINDOWTEXT);
constexpr TColor clCaptionText = SystemColor(COLOR_CAPTIONTEXT);
constexpr TColor clActiveBorder = SystemColor(COLOR_ACTIVEBORDER);
constexpr TColor clInactiveBorder = SystemColor(COLOR_INACTIVEBORDER);
constexpr TColor clAppWorkSpace = SystemColor(COLOR_APPWORKSPACE);
constexpr TColor clHighlight = SystemColor(COLOR_HIGHLIGHT);
constexpr TColor clHighlightText = SystemColor(COLOR_HIGHLIGHTTEXT);
constexpr TColor clBtnFace = SystemColor(COLOR_BTNFACE);
constexpr TColor clBtnShadow = SystemColor(COLOR_BTNSHADOW);
constexpr TColor clGrayText = SystemColor(COLOR_GRAYTEXT);
constexpr TColor clBtnText = SystemColor(COLOR_BTNTEXT);
constexpr TColor clInactiveCaptionText = SystemColor(COLOR_INACTIVECAPTIONTEXT);
constexpr TColor clBtnHighlight = SystemColor(COLOR_BTNHIGHLIGHT);
constexpr TColor cl3DDkShadow = SystemColor(COLOR_3DDKSHADOW);
constexpr TColor cl3DLight = SystemColor(COLOR_3DLIGHT);
constexpr TColor clInfoText = SystemColor(COLOR_INFOTEXT);
constexpr TColor clInfoBk = SystemColor(COLOR_INFOBK);
constexpr TColor clHotLight = SystemColor(COLOR_HOTLIGHT);
constexpr TColor clGradientActiveCaption = SystemColor(COLOR_GRADIENTACTIVECAPTION);
constexpr TColor clGradientInactiveCaption = SystemColor(COLOR_GRADIENTINACTIVECAPTION);
constexpr TColor clMenuHighlight = SystemColor(COLOR_MENUHILIGHT);
constexpr TColor clMenuBar = SystemColor(COLOR_MENUBAR);

// The RGB value of a system colour index in the standard desktop scheme.
COLORREF GetSysColor(int index);
// Resolves system and palette-relative colours to a plain 0x00BBGGRR value.
TColor ColorToRGB(TColor color);

// Names of colours as the stored form description spells them ("clBtnFace").
bool IdentToColor(const String& ident, TColor& color);
// Returns false and leaves `ident` alone when no listed name has exactly this value.
bool ColorToIdent(TColor color, String& ident);
String ColorToString(TColor color);  // the name, or "$00BBGGRR"
// Accepts a name, a "$" or "0x" hexadecimal number, or a decimal number.
TColor StringToColor(const String& text);  // throws EConvertError

#pragma pack(push, 1)
// Blue comes first in memory, unlike the red-first TPaletteEntry, so the two cannot be copied onto
// each other byte by byte. Equality includes rgbReserved: the same colour with a different
// reserved byte compares unequal.
struct TRGBQuad {
  Byte rgbBlue = 0;
  Byte rgbGreen = 0;
  Byte rgbRed = 0;
  Byte rgbReserved = 0;
  friend bool operator==(const TRGBQuad&, const TRGBQuad&) = default;
};
// Three bytes with no padding, so consecutive elements in an array lie 3 bytes apart.
struct TRGBTriple {
  Byte rgbtBlue = 0;
  Byte rgbtGreen = 0;
  Byte rgbtRed = 0;
};
// Its member order is also the byte order in which the clipboard code writes palettes. Equality
// takes peFlags into account as well as the colour.
struct TPaletteEntry {
  Byte peRed = 0;
  Byte peGreen = 0;
  Byte peBlue = 0;
  Byte peFlags = 0;
  friend bool operator==(const TPaletteEntry&, const TPaletteEntry&) = default;
};
#pragma pack(pop)
// Stops the build if a change to these structs alters their size, which code treating them as raw
// bytes would otherwise meet only at run time.
static_assert(sizeof(TRGBQuad) == 4 && sizeof(TRGBTriple) == 3 && sizeof(TPaletteEntry) == 4);
