/*
 * Turns colour values into plain RGB and into text and back. Two constant tables drive it: one
 * gives the RGB value at each system colour index, the other pairs colour values with their names.
 * Text conversion tries the names first and falls back to numbers, so a system colour is written
 * by name and keeps following the scheme instead of being frozen as RGB.
 */
#include "host/graphics/Colors.h"

#include "host/classes/StringUtils.h"

#include <array>
#include <cstdio>
#include <cstdlib>

namespace {

// The standard desktop colour scheme, by system colour index.
constexpr std::array<COLORREF, COLOR_ENDCOLORS + 1> kSystemColors = {
    RGB(200, 200, 200),  // scroll bar
    RGB(0, 0, 0),        // desktop
    RGB(153, 180, 209),  // active caption
    RGB(191, 205, 219),  // inactive caption
    RGB(240, 240, 240),  // menu
    RGB(255, 255, 255),  // window
    RGB(100, 100, 100),  // window frame
    RGB(0, 0, 0),        // menu text
    RGB(0, 0, 0),        // window text
    RGB(0, 0, 0),        // caption text
    RGB(180, 180, 180),  // active border
    RGB(244, 247, 252),  // inactive border
    RGB(171, 171, 171),  // application work space
    RGB(0, 120, 215),    // highlight
    RGB(255, 255, 255),  // highlight text
    RGB(240, 240, 240),  // button face
    RGB(160, 160, 160),  // button shadow
    RGB(109, 109, 109),  // grey text
    RGB(0, 0, 0),        // button text
    RGB(0, 0, 0),        // inactive caption text
    RGB(255, 255, 255),  // button highlight
    RGB(105, 105, 105),  // 3D dark shadow
    RGB(227, 227, 227),  // 3D light
    RGB(0, 0, 0),        // info text
    RGB(255, 255, 225),  // info background
    RGB(0, 0, 0),        // (unused)
    RGB(0, 102, 204),    // hot light
    RGB(185, 209, 234),  // gradient active caption
    RGB(215, 228, 242),  // gradient inactive caption
    RGB(0, 120, 215),    // menu highlight
    RGB(240, 240, 240),  // menu bar
};

// Holds the unresolved value: clHighlight and clMenuHighlight share one RGB value in the scheme
// yet remain separate entries.
struct TColorName {
  TColor Color;
  const char* Name;
};

// Both lookups scan this list from the start. A colour missing here can still be written and read,
// but only as a number.
constexpr TColorName kColorNames[] = {
    {clBlack, "clBlack"}, {clMaroon, "clMaroon"}, {clGreen, "clGreen"},
    {clOlive, "clOlive"}, {clNavy, "clNavy"}, {clPurple, "clPurple"},
    {clTeal, "clTeal"}, {clGray, "clGray"}, {clSilver, "clSilver"},
    {clRed, "clRed"}, {clLime, "clLime"}, {clYellow, "clYellow"},
    {clBlue, "clBlue"}, {clFuchsia, "clFuchsia"}, {clAqua, "clAqua"},
    {clWhite, "clWhite"}, {clMoneyGreen, "clMoneyGreen"}, {clSkyBlue, "clSkyBlue"},
    {clCream, "clCream"}, {clMedGray, "clMedGray"},
    {clActiveBorder, "clActiveBorder"}, {clActiveCaption, "clActiveCaption"},
    {clAppWorkSpace, "clAppWorkSpace"}, {clBackground, "clBackground"},
    {clBtnFace, "clBtnFace"}, {clBtnHighlight, "clBtnHighlight"},
    {clBtnShadow, "clBtnShadow"}, {clBtnText, "clBtnText"},
    {clCaptionText, "clCaptionText"}, {clDefault, "clDefault"},
    {clGradientActiveCaption, "clGradientActiveCaption"},
    {clGradientInactiveCaption, "clGradientInactiveCaption"},
    {clGrayText, "clGrayText"}, {clHighlight, "clHighlight"},
    {clHighlightText, "clHighlightText"}, {clHotLight, "clHotLight"},
    {clInactiveBorder, "clInactiveBorder"}, {clInactiveCaption, "clInactiveCaption"},
    {clInactiveCaptionText, "clInactiveCaptionText"}, {clInfoBk, "clInfoBk"},
    {clInfoText, "clInfoText"}, {clMenu, "clMenu"}, {clMenuBar, "clMenuBar"},
    {clMenuHighlight, "clMenuHighlight"}, {clMenuText, "clMenuText"},
    {clNone, "clNone"}, {clScrollBar, "clScrollBar"}, {cl3DDkShadow, "cl3DDkShadow"},
    {cl3DLight, "cl3DLight"}, {clWindow, "clWindow"}, {clWindowFrame, "clWindowFrame"},
    {clWindowText, "clWindowText"},
};

}  // namespace

COLORREF GetSysColor(int index) {
  // COLOR_ENDCOLORS is itself a valid index, hence the > test. Anything outside the table yields
  // 0, which is black.
  if (index < 0 || index > COLOR_ENDCOLORS) return 0;
  return kSystemColors[std::size_t(index)];
}

TColor ColorToRGB(TColor color) {
  // System colours have the top bit set and are therefore negative. clBtnFace is 0xFF00000F, so
  // the mask leaves 15 and the table gives 0x00F0F0F0.
  if (color < 0) return TColor(GetSysColor(color & 0xFF));
  return color & 0x00FFFFFF;  // palette-relative and index flags dropped
}

// On failure `color` is left untouched, so callers must test the result before reading it.
bool IdentToColor(const String& ident, TColor& color) {
  for (const auto& entry : kColorNames) {
    if (SameText(ident, entry.Name)) {
      color = entry.Color;
      return true;
    }
  }
  return false;
}

// Compares the raw value, without resolving it: RGB(240, 240, 240) does not become "clBtnFace",
// though both look the same on screen.
bool ColorToIdent(TColor color, String& ident) {
  for (const auto& entry : kColorNames) {
    if (entry.Color == color) {
      ident = entry.Name;
      return true;
    }
  }
  return false;
}

String ColorToString(TColor color) {
  String ident;
  if (ColorToIdent(color, ident)) return ident;
  char text[16];
  // The cast prints the 32 bits unsigned in eight digits, so RGB(1, 2, 3) becomes "$00030201",
  // blue first. With the dollar sign and terminator that takes 10 of the 16 characters.
  std::snprintf(text, sizeof text, "$%.8X", unsigned(color));
  return text;
}

// Reads what ColorToString writes, and also plain decimal and 0x numbers: "255", "$FF" and "0xFF"
// all give clRed.
TColor StringToColor(const String& text) {
  TColor color;
  if (IdentToColor(text, color)) return color;
  const char* digits = text.c_str();
  int base = 10;
  if (!text.empty() && text[0] == '$') {
    ++digits;
    base = 16;
  } else if (text.size() > 2 && text[0] == '0' && (text[1] == 'x' || text[1] == 'X')) {
    digits += 2;
    base = 16;
  }
  char* end = nullptr;
  // A 64-bit parse is needed because "$FF00000F" exceeds the positive range of a signed 32-bit
  // value.
  const long long value = std::strtoll(digits, &end, base);
  // Rejects text without digits, such as "$", and text with anything left after the number, such
  // as "12px".
  if (end == digits || *end != '\0') throw EConvertError("'" + text + "' is not a valid colour");
  // Narrowing through 32 unsigned bits restores the sign: 0xFF00000F and -16777201 both arrive at
  // clBtnFace.
  return TColor(std::uint32_t(value));
}
