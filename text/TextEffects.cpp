/*
 * Draws the text of a panel or a label through a canvas, with shadow, raised or sunken copies
 * beneath the main text. Both paths lead to one styled pass, except that a disabled label gets a
 * fixed engraved look. The panel path sets font, background mode and first line position, then
 * draws line by line; the label path joins its lines into one string and uses the same routine to
 * measure and to draw, chosen by DT_CALCRECT. The canvas font is shared state: each step draws or
 * measures with what the step before left in it, so order matters.
 */
#include "text/TextEffects.h"

#include <algorithm>

namespace {

// Leaves the canvas font in `color`, so the last copy drawn decides which colour remains.
void DrawCopy(TCanvas* canvas, const String& text, TRect& r, UINT flags, TColor color) {
  canvas->Font()->SetColor(color);
  DrawText(canvas->Handle(), text, -1, r, flags);
}

}  // namespace

void DrawStyledText(TCanvas* canvas, const String& text, TRect& r, UINT flags,
                    const TTextEffect& effect) {
  switch (effect.Style) {
    case taShadow: {
      const int w = effect.ShadowWidth;
      canvas->Font()->SetColor(effect.ShadowColor);
      if (effect.ShadowFill) {
        // The rectangle moves on by one pixel before each copy: a width of 3 gives copies at 1, 2
        // and 3, and the move by -3 below brings it back. A width of 0 draws no shadow copy.
        for (int i = 0; i < w; ++i) {
          OffsetRect(r, 1, 1);
          DrawText(canvas->Handle(), text, -1, r, flags);
        }
        OffsetRect(r, -w, -w);
      } else {
        OffsetRect(r, w, w);
        DrawText(canvas->Handle(), text, -1, r, flags);
        OffsetRect(r, -w, -w);
      }
      break;
    }
    case taOuter:
      // The offsets add up: -1 for the light copy, +2 puts the dark one at +1, and -1 returns to
      // 0. The main text then covers the middle and leaves a light upper left and a dark lower
      // right edge.
      OffsetRect(r, -1, -1);
      DrawCopy(canvas, text, r, flags, kTextLight);
      OffsetRect(r, 2, 2);
      DrawCopy(canvas, text, r, flags, kTextDark);
      OffsetRect(r, -1, -1);
      break;
    case taInner:
      // Same moves as for the raised look with the two colours exchanged.
      OffsetRect(r, -1, -1);
      DrawCopy(canvas, text, r, flags, kTextDark);
      OffsetRect(r, 2, 2);
      DrawCopy(canvas, text, r, flags, kTextLight);
      OffsetRect(r, -1, -1);
      break;
    case taNone:
      break;
  }
  // Has to come last, or the copies would cover it.
  DrawCopy(canvas, text, r, flags, effect.MainColor);
}

void SetCanvasFontQuality(TCanvas* canvas, bool antialiased) {
  TLogFont log;
  // When the font's description cannot be read, the canvas keeps the font it has.
  if (!GetObject(canvas->Font()->Handle(), log)) return;
  log.lfQuality = antialiased ? ANTIALIASED_QUALITY : DEFAULT_QUALITY;
  canvas->Font()->SetHandle(CreateFontIndirect(log));
}

UINT AlignmentFlags(TAlignment alignment) {
  switch (alignment) {
    case taRightJustify: return DT_RIGHT;
    case taCenter: return DT_CENTER;
    default: return DT_LEFT;
  }
}

// --- the panel's text block ---

namespace {

// Fits the canvas font to the panel's text rectangle: the height that gives every line
// an equal share, then smaller in steps of 2 while the widest line is too wide (the
// widest line is chosen once, at the starting height). Heights from -5 to 5 are the
// smallest the fitting goes.
void FitPanelFont(TCanvas* canvas, const std::vector<String>& lines, const TRect& r) {
  TFont* font = canvas->Font();
  // `lines` must not be empty, as its size is the divisor and lines[0] is read below; PaintText
  // returns early for an empty list. Example: a rectangle 64 high with 3 lines gives (64 - 4) / 3
  // = 20.
  int height = (r.Bottom - r.Top - 4) / int(lines.size());
  font->SetHeight(height);
  std::size_t widest = 0;
  int widestWidth = canvas->TextWidth(lines[0]);
  for (std::size_t i = 1; i < lines.size(); ++i) {
    const int w = canvas->TextWidth(lines[i]);
    if (w > widestWidth) {
      widest = i;
      widestWidth = w;
    }
  }
  const int available = r.Right - r.Left;
  // An exact fit is accepted here, while the loop below goes on until the line is strictly
  // narrower.
  if (widestWidth <= available) return;
  while (true) {
    if (height >= -5 && height <= 5) break;
    // Moves towards zero from either side, as a very low rectangle can make the starting height
    // negative. From 20 the steps are 18, 16 and so on down to 4, where the loop ends even if the
    // line is still too wide.
    height += height > 5 ? -2 : 2;
    font->SetHeight(height);
    if (canvas->TextWidth(lines[widest]) < available) break;
  }
}

}  // namespace

void PaintText(TCanvas* canvas, const TPanelTextBlock& block) {
  const int n = int(block.Text.size());
  // Lines without text draw nothing, not even an outline: the font need not be made
  // for them (a title panel starts with one empty line).
  if (std::all_of(block.Text.begin(), block.Text.end(), [](const String& line) { return line.empty(); })) return;
  if (block.Font) canvas->SetFont(block.Font);
  // With an opaque background each copy would wipe out parts of the copies drawn before it.
  const int savedBkMode = SetBkMode(canvas->Handle(), TRANSPARENT);

  const int inset = block.BorderSize + block.TextAbstand;
  TRect r{inset, inset, block.Width - inset, block.Height - inset};
  // Must come before the metrics are read, so that the line height belongs to the fitted font.
  if (block.TextScale) FitPanelFont(canvas, block.Text, r);

  TTextMetric tm;
  GetTextMetrics(canvas->Handle(), tm);
  const int lineHeight = tm.tmHeight;
  // With 3 lines of height 16, bottom layout starts 3 * 18 = 54 above the bottom; the lines
  // advance by 16 each, so 6 pixels stay free below them. Middle layout in a rectangle 100 high
  // starts at (100 - 48) / 2 = 26 below the top.
  switch (block.AlignmentVert) {
    case taBottomJustify: r.Top = r.Bottom - n * (lineHeight + 2); break;
    case taMiddleJustify: r.Top = r.Top + (r.Bottom - r.Top - n * lineHeight) / 2; break;
    case taTopJustify: break;
  }

  TTextEffect effect;
  effect.Style = block.TextStyle;
  // Read before the first line is drawn, because the copies change the font's colour.
  effect.MainColor = canvas->Font()->Color();
  effect.ShadowColor = block.TextShadowColor;
  effect.ShadowWidth = block.TextShadowWidth;
  effect.ShadowFill = false;

  // Until EndPath, text output is added to the path as outlines and does not fill pixels.
  if (block.TextOutline) BeginPath(canvas->Handle());
  SetCanvasFontQuality(canvas, block.TextAntialiased);
  const UINT flags = AlignmentFlags(block.AlignmentHorz) | DT_EXPANDTABS;
  for (const String& line : block.Text) {
    DrawStyledText(canvas, line, r, flags, effect);
    // Relies on DrawStyledText bringing `r` back to its place; otherwise the offsets would add up
    // from line to line.
    r.Top += lineHeight;
  }

  if (block.TextOutline) {
    EndPath(canvas->Handle());
    // StrokePath draws with the canvas pen, so the pen is changed for the outline and given back
    // its old settings afterwards.
    TPen saved;
    saved.Assign(canvas->Pen());
    TPen* pen = canvas->Pen();
    pen->SetColor(block.TextOutlineColor);
    pen->SetWidth(block.TextOutlineWidth);
    pen->SetMode(block.TextOutlineMode);
    pen->SetStyle(block.TextOutlineStyle);
    StrokePath(canvas->Handle());
    pen->Assign(&saved);
  }
  SetBkMode(canvas->Handle(), savedBkMode);
}

// --- the label's text ---

UINT LabelTextFlags(bool wordWrap, TAlignment alignment) {
  return (wordWrap ? UINT(DT_WORDBREAK) : 0u) | DT_EXPANDTABS | DT_EXTERNALLEADING |
         AlignmentFlags(alignment);
}

String LabelText(const TLabelTextBlock& label, UINT flags) {
  String text;
  if (!label.Text.empty()) {
    // The lines "a" and "b" become "a\r\nb\r\n"; the loop at the end takes off the last break.
    for (const String& line : label.Text) text += line + "\r\n";
  } else {
    text = label.Caption;
  }
  // An empty label still measures one line.
  if ((flags & DT_CALCRECT) && (text.empty() || (label.ShowAccelChar && text == "&")))
    text += ' ';
  while (!text.empty() && (text.back() == '\r' || text.back() == '\n')) text.pop_back();
  return text;
}

namespace {

// The platform's adjustment of DrawText flags for a right-to-left reading direction.
UINT BiDiFlags(const TLabelTextBlock& label, UINT flags) {
  // DT_LEFT is zero and cannot be tested as a bit, so left is recognised by the absence of right
  // and centre. Right turns into left, left into right, and centred text stays.
  if (label.UseRightToLeftAlignment) {
    if (flags & DT_RIGHT)
      flags &= ~UINT(DT_RIGHT);
    else if (!(flags & DT_CENTER))
      flags |= DT_RIGHT;
  }
  if (label.UseRightToLeftReading) flags |= DT_RTLREADING;
  return flags;
}

}  // namespace

void DoDrawText(TCanvas* canvas, TRect& r, UINT flags, const TLabelTextBlock& label) {
  TFont* drawFont = label.DrawFont ? label.DrawFont : label.Font;
  // The font goes in before the quality is set, since that step rebuilds whatever font the canvas
  // holds.
  if (drawFont) canvas->SetFont(drawFont);
  SetCanvasFontQuality(canvas, label.TextAntialiased);
  const String text = LabelText(label, flags);

  if (flags & DT_CALCRECT) {
    if (drawFont) {
      canvas->Font()->SetName(drawFont->Name());
      canvas->Font()->SetSize(drawFont->Size());
      canvas->Font()->SetStyle(drawFont->Style());
    }
    DrawText(canvas->Handle(), text, -1, r, DT_CALCRECT);
    return;
  }

  // Makes DrawText show `&` as a character instead of underlining the next one.
  if (!label.ShowAccelChar) flags |= DT_NOPREFIX;
  flags = BiDiFlags(label, flags);

  if (!label.Enabled) {  // engraved, whatever the style
    // The highlight copy lies one pixel to the lower right, and the shadow colour is drawn over it
    // at the true place.
    OffsetRect(r, 1, 1);
    DrawCopy(canvas, text, r, flags, clBtnHighlight);
    OffsetRect(r, -1, -1);
    DrawCopy(canvas, text, r, flags, clBtnShadow);
    return;
  }

  TTextEffect effect;
  effect.Style = label.TextStyle;
  // The colour comes from Font even when DrawFont supplies the glyphs.
  effect.MainColor = label.Font ? label.Font->Color() : canvas->Font()->Color();
  effect.ShadowColor = label.TextShadowColor;
  effect.ShadowWidth = label.TextShadowWidth;
  effect.ShadowFill = label.TextShadowFill;
  DrawStyledText(canvas, text, r, flags, effect);
}

void PaintLabelText(TCanvas* canvas, TRect r, UINT flags, const TLabelTextBlock& label,
                    bool textScale, TTextLayout layout) {
  if (textScale && label.DrawFont) {
    // Grow from 1 point while the text fits strictly inside r. An em of r's height in
    // points is taller than r, so the growth ends there even for a text that measures
    // nothing.
    const int limit = std::max(1, r.Height());
    int size = 1;
    label.DrawFont->SetSize(size);
    TRect measured = r;
    DoDrawText(canvas, measured, flags | DT_CALCRECT, label);
    // The loop ends at the first size that reaches the right or bottom edge of `r`, or at the
    // limit, and that size stays in DrawFont for the drawing below.
    while (measured.Right < r.Right && measured.Bottom < r.Bottom && size < limit) {
      label.DrawFont->SetSize(++size);
      // Measuring overwrites the rectangle, so each size starts again from `r`.
      measured = r;
      DoDrawText(canvas, measured, flags | DT_CALCRECT, label);
    }
  }
  if (layout != tlTop) {
    IntersectClipRect(canvas->Handle(), r.Left, r.Top, r.Right, r.Bottom);
    TRect measured = r;
    DoDrawText(canvas, measured, flags | DT_CALCRECT, label);
    const int b = measured.Bottom;
    if (layout == tlBottom)
      r.Top = r.Bottom - b;
    else
      r.Top = r.Top + (r.Bottom - r.Top) / 2 - b / 2;
  }
  // `r` is this function's own copy, so the moved top does not reach the caller.
  DoDrawText(canvas, r, flags, label);
}
