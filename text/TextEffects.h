// Three-dimensional text: the styled text pass that draws a text several times with
// small offsets (drop shadow, raised, sunken), and the text blocks of the panel and the
// label built on it. Everything here draws through the host canvas.
#pragma once

#include <vector>

#include "host/graphics/Canvas.h"

enum TTextStyle : Byte { taNone, taShadow, taOuter, taInner };
inline const TEnumNames kTextStyleNames = {"taNone", "taShadow", "taOuter", "taInner"};
enum TAlignmentVert : Byte { taTopJustify, taBottomJustify, taMiddleJustify };
inline const TEnumNames kAlignmentVertNames = {"taTopJustify", "taBottomJustify", "taMiddleJustify"};

// How one text is drawn by the styled text pass.
struct TTextEffect {
  TTextStyle Style = taNone;
  TColor MainColor = clBlack;     // the text itself
  TColor ShadowColor = clGray;    // taShadow
  Byte ShadowWidth = 0;           // taShadow: offset of the shadow in pixels
  bool ShadowFill = false;        // taShadow: a solid extrusion at 1..w, else one copy at w
};

// The light and dark colours of the raised and sunken looks.
constexpr TColor kTextLight = clWhite;
constexpr TColor kTextDark = clBlack;

// Draws `text` into `r` with DrawText and `flags`, in the canvas font, with the effect:
// the copies first, the text itself (in the main colour) last. The canvas font colour
// is left at the main colour; `r` is where it was when the pass ends.
void DrawStyledText(TCanvas* canvas, const String& text, TRect& r, UINT flags,
                    const TTextEffect& effect);

// Replaces the canvas font by the same font with antialiased quality (when
// `antialiased`) or the default quality.
void SetCanvasFontQuality(TCanvas* canvas, bool antialiased);

// DrawText alignment flag for a horizontal alignment.
UINT AlignmentFlags(TAlignment alignment);

// The multi-line text block of a panel: one DrawText per line, each line one cell height
// below the previous one.
struct TPanelTextBlock {
  std::vector<String> Text;  // the lines
  TFont* Font = nullptr;     // the panel's font; never changed here
  TAlignment AlignmentHorz = taCenter;
  TAlignmentVert AlignmentVert = taMiddleJustify;
  int TextAbstand = 0;       // inset of the text on all four sides
  bool TextScale = false;    // fit the font to the rectangle
  TTextStyle TextStyle = taShadow;
  TColor TextShadowColor = clGray;
  Byte TextShadowWidth = 2;
  bool TextAntialiased = false;
  bool TextOutline = false;  // stroke the glyph outlines instead of filling them
  TColor TextOutlineColor = clBlack;
  int TextOutlineWidth = 1;
  TPenMode TextOutlineMode = pmCopy;
  TPenStyle TextOutlineStyle = psSolid;
  int BorderSize = 0;        // the panel's bevels and border, m
  int Width = 0;             // the panel's outer size
  int Height = 0;
};

// Paints the panel text block on `canvas` (the panel's canvas, client coordinates).
void PaintText(TCanvas* canvas, const TPanelTextBlock& block);

// The text of a label. DrawFont is the label's private drawing font, a copy of Font
// whose size the fitting may change.
struct TLabelTextBlock {
  std::vector<String> Text;  // when not empty, drawn instead of the caption
  String Caption;
  TFont* Font = nullptr;
  TFont* DrawFont = nullptr;
  bool ShowAccelChar = true;
  bool TextAntialiased = false;
  TTextStyle TextStyle = taNone;
  TColor TextShadowColor = clGray;
  Byte TextShadowWidth = 2;
  bool TextShadowFill = true;
  bool Enabled = true;
  bool UseRightToLeftAlignment = false;  // the label's reading direction
  bool UseRightToLeftReading = false;
};

// The flags a label draws with: word break when wrapping, tab expansion, external
// leading and the horizontal alignment.
UINT LabelTextFlags(bool wordWrap, TAlignment alignment);

// The text a label draws or measures for `flags` (Text lines joined with line breaks or
// the caption, trailing line breaks removed).
String LabelText(const TLabelTextBlock& label, UINT flags);

// Draws the label's text into `r` with `flags`, or with DT_CALCRECT in `flags` measures
// it: r.Right and r.Bottom become the text's extent from r.Left and r.Top.
void DoDrawText(TCanvas* canvas, TRect& r, UINT flags, const TLabelTextBlock& label);

// Places and draws the label's text in its text rectangle `r`: the fitting of the
// drawing font's size (`textScale`), then the vertical layout, then DoDrawText.
// A layout other than tlTop leaves the canvas clipped to `r`.
void PaintLabelText(TCanvas* canvas, TRect r, UINT flags, const TLabelTextBlock& label,
                    bool textScale, TTextLayout layout);
