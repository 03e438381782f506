// The styled text pass and the panel and label text blocks, checked on a bitmap canvas
// by comparing each rendering with the plain text it is made of.
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <set>
#include <vector>

#include "host/graphics/Bitmap.h"
#include "text/TextEffects.h"

namespace {

// Renders text through DrawStyledText, PaintText, DoDrawText and PaintLabelText onto a bitmap,
// reads the pixels back into a TImage and compares them with a reference. A reference is either
// the same text drawn by plain DrawText, or a mask of plain glyphs shifted to where copies should
// land. The fixtures share one bitmap, and Reset replaces it before a rendering, so leftovers of
// an earlier drawing cannot leak into the next. A picture or canvas setting that a test wants to
// keep must therefore be read before the next helper that resets.
constexpr TColor kBack = RGB(200, 210, 220);

struct TImage {
  int Width = 0;
  int Height = 0;
  std::vector<TColor> Pixels;
  // Outside the image this gives clNone instead of reading a wrong place: x = -1 in row 1 would
  // otherwise index the last pixel of row 0.
  TColor At(int x, int y) const {
    if (x < 0 || y < 0 || x >= Width || y >= Height) return clNone;
    return Pixels[std::size_t(y) * Width + x];
  }
  // The sizes are compared along with the pixels, so images of different shape with the same pixel
  // sequence are unequal.
  friend bool operator==(const TImage&, const TImage&) = default;
};

// Which pixels of an image have a colour.
struct TMask {
  int Width = 0;
  int Height = 0;
  std::vector<bool> On;
  // False outside the image, so a test can ask for a shifted neighbour such as At(x - 4, y - 4) at
  // the edges without its own bounds check.
  bool At(int x, int y) const {
    if (x < 0 || y < 0 || x >= Width || y >= Height) return false;
    return On[std::size_t(y) * Width + x];
  }
  int Count() const { return int(std::count(On.begin(), On.end(), true)); }
};

// The colour must match exactly. That finds whole glyphs because the font is not antialiased;
// blended edge pixels would be missed.
TMask MaskOf(const TImage& img, TColor c) {
  TMask m{img.Width, img.Height, {}};
  for (TColor p : img.Pixels) m.On.push_back(p == c);
  return m;
}

// The smallest rectangle around the pixels that differ from the background, right and bottom
// exclusive: a single pixel at (3, 5) gives (3, 5, 4, 6). It starts inside out so that the first
// such pixel sets all four edges; if none is found it is still empty and becomes the zero
// rectangle.
TRect Extent(const TImage& img, TColor background) {
  TRect r{img.Width, img.Height, 0, 0};
  for (int y = 0; y < img.Height; ++y)
    for (int x = 0; x < img.Width; ++x)
      if (img.At(x, y) != background)
        r = {std::min(r.Left, x), std::min(r.Top, y), std::max(r.Right, x + 1),
             std::max(r.Bottom, y + 1)};
  return r.IsEmpty() ? TRect{} : r;
}

// Checks every pixel of `img` against the colour `expected` gives for it.
void ExpectPixels(const TImage& img, const std::function<TColor(int, int)>& expected) {
  // Counts every mismatch but describes just the first five, so a shifted picture does not flood
  // the log. The increment sits in the condition and runs for later mismatches too, which makes
  // the final check report the full number.
  int wrong = 0;
  for (int y = 0; y < img.Height; ++y)
    for (int x = 0; x < img.Width; ++x)
      if (img.At(x, y) != expected(x, y) && ++wrong <= 5)
        ADD_FAILURE() << "pixel " << x << "," << y << " is " << std::hex << img.At(x, y)
                      << ", expected " << expected(x, y);
  EXPECT_EQ(wrong, 0);
}

// A bitmap in a light background colour, its canvas in transparent mode with a
// non-antialiased 24-pixel font.
class TextEffects : public ::testing::Test {
 protected:
  static constexpr int kW = 220, kH = 90;

  void SetUp() override {
    Font.SetName("Arial");
    Font.SetHeight(-24);
    Font.SetColor(clNavy);
    Reset();
  }
  // A new bitmap brings a new canvas, with fresh pen, clip region and background mode. The canvas
  // belongs to the bitmap, so callers fetch it through Canvas() each time and do not keep it
  // across a call.
  void Reset() {
    Bmp = std::make_unique<TBitmap>(kW, kH, pf32bit);
    Canvas()->Brush()->SetColor(kBack);
    Canvas()->FillRect(Rect(0, 0, kW, kH));
    Canvas()->SetFont(&Font);
  }
  TCanvas* Canvas() { return Bmp->Canvas(); }
  // Pixels are stored row by row, the order TImage::At relies on.
  TImage Shot() {
    TImage img{kW, kH, {}};
    for (int y = 0; y < kH; ++y)
      for (int x = 0; x < kW; ++x) img.Pixels.push_back(Bmp->PixelColor(x, y));
    return img;
  }
  // The text drawn once, plainly, in `color`, with DrawText into `r`.
  TImage Plain(const String& text, TRect r, UINT flags, TColor color = clNavy) {
    Reset();
    SetBkMode(Canvas()->Handle(), TRANSPARENT);
    // Set after Reset, which puts the fixture's navy font on the canvas and would undo an earlier
    // colour.
    Canvas()->Font()->SetColor(color);
    DrawText(Canvas()->Handle(), text, -1, r, flags);
    return Shot();
  }
  TImage Styled(const String& text, const TTextEffect& effect, TRect r = Rect(10, 10, 200, 80)) {
    Reset();
    SetBkMode(Canvas()->Handle(), TRANSPARENT);
    const TRect start = r;
    // The rectangle is passed as a variable so that the next check can tell whether the offsets
    // used for the copies were taken back.
    DrawStyledText(Canvas(), text, r, DT_LEFT, effect);
    EXPECT_EQ(r, start);  // the pass leaves the rectangle where it was
    return Shot();
  }
  // Measures the font that is on the canvas now, so the answer changes after a Reset or a
  // SetHeight on the canvas font.
  int LineHeight() {
    TTextMetric tm;
    GetTextMetrics(Canvas()->Handle(), tm);
    return tm.tmHeight;
  }

  TFont Font;
  std::unique_ptr<TBitmap> Bmp;
};

// --- the styled text pass ---

TEST_F(TextEffects, ShadowCopyOrSolidExtrusion) {
  const TMask glyphs = MaskOf(Plain("Shade", Rect(10, 10, 200, 80), DT_LEFT), clNavy);
  ASSERT_GT(glyphs.Count(), 0);
  for (bool fill : {false, true}) {
    SCOPED_TRACE(fill);
    TTextEffect e{taShadow, clNavy, clGray, 4, fill};
    ExpectPixels(Styled("Shade", e), [&](int x, int y) {
      // The text is asked for first because it is drawn over its shadow, and pixels covered by
      // both stay navy.
      if (glyphs.At(x, y)) return clNavy;
      if (fill) {
        // A filled shadow joins the copies at offsets 1 to 4: a glyph pixel at (20, 20) greys (21,
        // 21) to (24, 24) wherever no text covers them. Without the fill only (24, 24) is grey.
        for (int k = 1; k <= 4; ++k)
          if (glyphs.At(x - k, y - k)) return clGray;
        return kBack;
      }
      return glyphs.At(x - 4, y - 4) ? clGray : kBack;
    });
  }
}

TEST_F(TextEffects, RaisedAndSunkenFringes) {
  const TMask glyphs = MaskOf(Plain("Relief", Rect(10, 10, 200, 80), DT_LEFT), clNavy);
  struct Case {
    TTextStyle Style;
    TColor UpperLeft;
    TColor LowerRight;
  };
  for (const Case& c : {Case{taOuter, clWhite, clBlack}, Case{taInner, clBlack, clWhite}}) {
    SCOPED_TRACE(int(c.Style));
    // A width of 3 and a grey shadow colour are passed, yet the fringes expected below are one
    // pixel wide in black and white, so both relief styles must ignore these values.
    TTextEffect e{c.Style, clNavy, clGray, 3, false};
    // The lower-right copy is drawn after the upper-left one, the text last.
    ExpectPixels(Styled("Relief", e), [&](int x, int y) {
      if (glyphs.At(x, y)) return clNavy;
      if (glyphs.At(x - 1, y - 1)) return c.LowerRight;
      if (glyphs.At(x + 1, y + 1)) return c.UpperLeft;
      return kBack;
    });
  }
}

TEST_F(TextEffects, NoneDrawsTheTextOnceInTheMainColour) {
  // Shadow colour, width and fill are set to show that they have no influence when the style is
  // taNone.
  TTextEffect e{taNone, clMaroon, clGray, 4, true};
  EXPECT_EQ(Styled("Plain", e), Plain("Plain", Rect(10, 10, 200, 80), DT_LEFT, clMaroon));
  EXPECT_EQ(Canvas()->Font()->Color(), clMaroon);
}

// --- the panel's text block ---

class PanelText : public TextEffects {
 protected:
  // A plain starting point: left, top, no effect, the whole bitmap as its area. Each test changes
  // just the properties it is about. The block points at the fixture's Font rather than holding
  // one of its own.
  TPanelTextBlock Block(std::vector<String> lines) {
    TPanelTextBlock b;
    b.Text = std::move(lines);
    b.Font = &Font;
    b.AlignmentHorz = taLeftJustify;
    b.AlignmentVert = taTopJustify;
    b.TextStyle = taNone;
    b.Width = kW;
    b.Height = kH;
    return b;
  }
  // Unlike Styled, this does not choose a background mode: PaintText has to draw transparently by
  // itself.
  TImage Paint(const TPanelTextBlock& b) {
    Reset();
    PaintText(Canvas(), b);
    return Shot();
  }
  // The lines drawn plainly with DrawText, the first with its cell at `top`.
  TImage Lines(const std::vector<String>& lines, TRect r, int top, UINT flags = DT_LEFT) {
    Reset();
    SetBkMode(Canvas()->Handle(), TRANSPARENT);
    const int h = LineHeight();
    // The caller's top replaces the one in the rectangle, and each further line moves it down one
    // cell. The bottom stays put.
    r.Top = top;
    for (const String& line : lines) {
      DrawText(Canvas()->Handle(), line, -1, r, flags | DT_EXPANDTABS);
      r.Top += h;
    }
    return Shot();
  }
};

TEST_F(PanelText, EmptyListDrawsNothingEvenOutlined) {
  TPanelTextBlock b = Block({});
  // Outline and shadow take separate drawing paths, so both are switched on to show that neither
  // touches the canvas without lines.
  b.TextOutline = true;
  b.TextStyle = taShadow;
  Reset();
  const TImage before = Shot();
  SetBkMode(Canvas()->Handle(), OPAQUE);
  PaintText(Canvas(), b);
  EXPECT_EQ(Shot(), before);
  EXPECT_EQ(GetBkMode(Canvas()->Handle()), OPAQUE);
}

TEST_F(PanelText, LinesOneCellApartInsideTheBorderAndTextAbstand) {
  TPanelTextBlock b = Block({"First", "Second"});
  b.BorderSize = 3;
  b.TextAbstand = 4;
  Reset();
  // Opaque mode is set on purpose: the picture must still match a transparent drawing, and the
  // mode must be back afterwards.
  SetBkMode(Canvas()->Handle(), OPAQUE);
  PaintText(Canvas(), b);
  EXPECT_EQ(GetBkMode(Canvas()->Handle()), OPAQUE);  // restored
  // Taken before Lines runs, because Lines resets the bitmap.
  const TImage painted = Shot();
  // Border 3 plus distance 4 moves the text area in by 7 on each side, and the first line starts
  // at 7 as well.
  EXPECT_EQ(painted, Lines(b.Text, Rect(7, 7, kW - 7, kH - 7), 7));
  EXPECT_EQ(Font.Color(), clNavy);
}

TEST_F(PanelText, VerticalAlignment) {
  Font.SetHeight(15);  // a cell height of 15 pixels
  Reset();
  // The offsets 34 and 30 in the table below hold only for a cell of 15 pixels, so the test stops
  // here if the font gives another height.
  ASSERT_EQ(LineHeight(), 15);
  const TRect r = Rect(2, 2, kW - 2, kH - 2);
  struct Case {
    TAlignmentVert Align;
    int Top;
  };
  // The area runs from 2 to 88, 86 pixels high. Bottom takes 2 * (15 + 2) = 34 and starts at 54;
  // middle takes 2 * 15 = 30 without the extra pixels and starts at 2 + 28 = 30. The lines
  // themselves stay 15 apart in all three cases.
  const Case cases[] = {
      {taTopJustify, r.Top},
      {taBottomJustify, r.Bottom - 34},  // 2 extra pixels per line
      {taMiddleJustify, r.Top + (r.Height() - 30) / 2},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(int(c.Align));
    TPanelTextBlock b = Block({"Upper", "Lower"});
    b.BorderSize = 2;
    b.AlignmentVert = c.Align;
    EXPECT_EQ(Paint(b), Lines(b.Text, r, c.Top));
  }
}

TEST_F(PanelText, HorizontalAlignment) {
  const TRect r = Rect(0, 0, kW, kH);
  struct Case {
    TAlignment Align;
    UINT Flags;
  };
  for (const Case& c : {Case{taLeftJustify, DT_LEFT}, Case{taRightJustify, DT_RIGHT},
                        Case{taCenter, DT_CENTER}}) {
    SCOPED_TRACE(int(c.Align));
    // Two lines of very different width show that each line is aligned by itself, not the block as
    // a whole.
    TPanelTextBlock b = Block({"wide line", "x"});
    b.AlignmentHorz = c.Align;
    const TImage img = Paint(b);
    EXPECT_EQ(img, Lines(b.Text, r, 0, c.Flags));
  }
}

TEST_F(PanelText, AmpersandsAreMnemonics) {
  const TRect r = Rect(0, 0, kW, kH);
  // The reference turns prefix handling off, so its single "&" is drawn literally and the doubled
  // one must come out the same.
  EXPECT_EQ(Paint(Block({"Salt && Pepper"})), Lines({"Salt & Pepper"}, r, 0, DT_NOPREFIX));
  // A marked letter: no "&" drawn, only an underline added under the S.
  const TImage marked = Paint(Block({"&Salt"}));
  const TImage plain = Paint(Block({"Salt"}));
  const int letter = Canvas()->TextWidth("S");
  int added = 0;
  for (int y = 0; y < kH; ++y)
    for (int x = 0; x < kW; ++x) {
      // What remains after skipping equal pixels is the underline alone. It may only turn
      // background into text colour, must stay within the width of the S, which starts at x = 0,
      // and must lie in the lower part of the line.
      if (marked.At(x, y) == plain.At(x, y)) continue;
      ++added;
      EXPECT_EQ(plain.At(x, y), kBack);
      EXPECT_EQ(marked.At(x, y), clNavy);
      EXPECT_LT(x, letter);
      EXPECT_GT(y, Extent(plain, kBack).Top + LineHeight() / 2);
    }
  // Requires an underline nearly as wide as the letter; without this a missing underline would
  // pass the loop unnoticed.
  EXPECT_GE(added, letter - 2);
}

TEST_F(PanelText, ShadowIsOneCopyAtTheShadowWidth) {
  TPanelTextBlock b = Block({"Panel"});
  // Taken while the style is still taNone, so the mask holds the text without its shadow.
  const TMask glyphs = MaskOf(Paint(b), clNavy);
  b.TextStyle = taShadow;
  b.TextShadowColor = clGray;
  b.TextShadowWidth = 4;
  ExpectPixels(Paint(b), [&](int x, int y) {
    if (glyphs.At(x, y)) return clNavy;
    return glyphs.At(x - 4, y - 4) ? clGray : kBack;
  });
}

// TextScale: the height starts at (R.Height - 4) div N and shrinks by 2 while the
// widest line is too wide, never below the -5..5 band.
TEST_F(PanelText, TextScaleFitsTheFont) {
  // Paints with scaling on and returns the height PaintText left on the canvas font. With two
  // lines the sequence starts at (60 - 4) div 2 = 28.
  auto finalHeight = [&](int width, const std::vector<String>& lines) {
    TPanelTextBlock b = Block(lines);
    b.TextScale = true;
    b.Width = width;
    b.Height = 60;  // the text rectangle is 60 pixels high
    Reset();
    PaintText(Canvas(), b);
    EXPECT_EQ(Font.Height(), -24);  // the panel's font is left alone
    return Canvas()->Font()->Height();
  };
  EXPECT_EQ(finalHeight(2000, {"Fit", "Text"}), 28);
  // At 4 pixels wide no height in the sequence fits, so it runs 28, 26, ... 6, 4 and stops at 4,
  // the first value inside the band.
  EXPECT_EQ(finalHeight(4, {"Far too wide", "x"}), 4);

  // In between, the first height of the sequence 26, 24, ... at which the widest line
  // fits.
  const std::vector<String> lines = {"short", "a much longer line"};
  Reset();
  Canvas()->Font()->SetHeight(17);
  // One pixel more than the long line needs at height 17, because a line exactly as wide as the
  // area counts as too wide.
  const int width = Canvas()->TextWidth(lines[1]) + 1;
  int expected = 28;
  Canvas()->Font()->SetHeight(expected);
  while (Canvas()->TextWidth(lines[1]) >= width) Canvas()->Font()->SetHeight(expected -= 2);
  // Makes sure the chosen width really forced several steps down from 28, so the comparison below
  // does not merely repeat the starting height.
  EXPECT_LE(expected, 18);
  EXPECT_EQ(finalHeight(width, lines), expected);
}

TEST_F(PanelText, TextScaleWithNegativeStartRaisesTowardTheBand) {
  // A text rectangle of 0 pixels: (0 - 4) div 1 = -4, inside the band: no shrinking.
  TPanelTextBlock b = Block({"tiny"});
  b.TextScale = true;
  b.Height = 0;
  PaintText(Canvas(), b);
  EXPECT_EQ(Canvas()->Font()->Height(), -4);
  // (−20 − 4) div 1 = −24 with a too wide line: −22, −20, ... −6, −4.
  b.Height = -20;
  // Too narrow for the text at these heights, so reaching the band is what ends the steps.
  b.Width = 1;
  Reset();
  PaintText(Canvas(), b);
  EXPECT_EQ(Canvas()->Font()->Height(), -4);
}

TEST_F(PanelText, OutlineStrokesGlyphsAndShadowCopyInThePen) {
  // Large glyphs, so that their strokes are thick enough to have an inside the outline does not
  // reach.
  Font.SetHeight(-60);
  TPanelTextBlock b = Block({"OB"});
  // Taken before the outline is switched on; it tells later which pixels a filled glyph would
  // cover.
  const TMask filled = MaskOf(Paint(b), clNavy);
  b.TextOutline = true;
  b.TextOutlineColor = clRed;
  const TImage outlined = Paint(b);
  const TMask stroke = MaskOf(outlined, clRed);
  ASSERT_GT(stroke.Count(), 0);
  std::set<TColor> colours(outlined.Pixels.begin(), outlined.Pixels.end());
  // Exactly two colours: the navy of the font must not appear, since an outlined glyph is not
  // filled.
  EXPECT_EQ(colours, (std::set<TColor>{kBack, clRed}));
  // Not filled: pixels deep inside the glyphs stay background.
  int deep = 0;
  for (int y = 0; y < kH; ++y)
    for (int x = 0; x < kW; ++x) {
      // A pixel counts as inside when the filled glyph also covers two pixels to its left, right,
      // top and bottom, far enough from the edge to miss a thin pen.
      bool inside = true;
      for (int d = -2; d <= 2 && inside; ++d)
        inside = filled.At(x + d, y) && filled.At(x, y + d);
      if (!inside) continue;
      ++deep;
      EXPECT_NE(outlined.At(x, y), clRed);
    }
  // Guards the loop above: with no inside pixels it would have checked nothing.
  EXPECT_GT(deep, 0);
  // The pen is the panel's own again afterwards.
  EXPECT_EQ(Canvas()->Pen()->Color(), clBlack);

  // With a shadow the copy is outlined too, in the same pen: the stroke of the text
  // and the same stroke moved by the shadow width.
  b.TextStyle = taShadow;
  b.TextShadowWidth = 5;
  const TMask both = MaskOf(Paint(b), clRed);
  ExpectPixels(Paint(b), [&](int x, int y) {
    // Text and shadow share the pen colour, so the result is the plain union of the stroke and the
    // stroke moved by (5, 5), whichever is drawn first.
    return stroke.At(x, y) || stroke.At(x - 5, y - 5) ? clRed : kBack;
  });
  EXPECT_GT(both.Count(), stroke.Count());
}

TEST_F(PanelText, OutlinePenModeWidthAndStyle) {
  Font.SetHeight(-60);
  TPanelTextBlock b = Block({"Xor"});
  b.TextOutline = true;
  b.TextOutlineMode = pmXor;
  b.TextOutlineColor = clWhite;
  const TImage xored = Paint(b);
  // Xor with white inverts the background: (200, 210, 220) becomes (55, 45, 35). Where strokes
  // cross twice the background returns, so these two colours are the possible ones.
  for (TColor c : xored.Pixels) EXPECT_TRUE(c == kBack || c == (kBack ^ clWhite));
  b.TextOutlineMode = pmCopy;
  b.TextOutlineColor = clBlack;
  const int thin = MaskOf(Paint(b), clBlack).Count();
  // A pen of width 0 still draws a line one pixel wide, so the count must not change.
  b.TextOutlineWidth = 0;
  EXPECT_EQ(MaskOf(Paint(b), clBlack).Count(), thin);
  b.TextOutlineWidth = 3;
  EXPECT_GT(MaskOf(Paint(b), clBlack).Count(), 2 * thin);
  b.TextOutlineWidth = 1;
  // The width goes back to 1 first, because dotted pens are a matter of thin lines; the gaps then
  // leave fewer pixels than the solid stroke.
  b.TextOutlineStyle = psDot;
  EXPECT_LT(MaskOf(Paint(b), clBlack).Count(), thin);
}

TEST_F(PanelText, AntialiasedQualityOnlyWhenAsked) {
  TPanelTextBlock b = Block({"Smooth curves"});
  const TImage sharp = Paint(b);
  EXPECT_EQ(std::set<TColor>(sharp.Pixels.begin(), sharp.Pixels.end()),
            (std::set<TColor>{kBack, clNavy}));
  EXPECT_EQ(Canvas()->Font()->Quality(), DEFAULT_QUALITY);
  b.TextAntialiased = true;
  const TImage smooth = Paint(b);
  // Smoothed edges blend text and background, so more than the two colours of the sharp picture
  // must appear.
  EXPECT_GT(std::set<TColor>(smooth.Pixels.begin(), smooth.Pixels.end()).size(), 4u);
  EXPECT_EQ(Canvas()->Font()->Quality(), ANTIALIASED_QUALITY);
  EXPECT_EQ(Font.Quality(), DEFAULT_QUALITY);
}

// --- the label's text ---

class LabelDrawing : public TextEffects {
 protected:
  // The base has to run first, since it fills in Font, which DrawFont then takes over. From there
  // a test can change DrawFont alone.
  void SetUp() override {
    TextEffects::SetUp();
    DrawFont.Assign(&Font);
  }
  TLabelTextBlock Label(std::vector<String> lines, String caption = "") {
    TLabelTextBlock l;
    l.Text = std::move(lines);
    l.Caption = std::move(caption);
    l.Font = &Font;
    l.DrawFont = &DrawFont;
    return l;
  }
  // The rectangle is a copy that DT_CALCRECT rewrites with the text's extent. The default starts
  // at (5, 7) rather than at zero, so that a lost origin shows up.
  TRect Measure(const TLabelTextBlock& l, TRect r = Rect(5, 7, 100, 50)) {
    DoDrawText(Canvas(), r, DT_CALCRECT | DT_WORDBREAK, l);
    return r;
  }
  // Sets transparent mode itself, as Plain does, so the two pictures can be compared pixel by
  // pixel.
  TImage Draw(const TLabelTextBlock& l, UINT flags = DT_LEFT, TRect r = Rect(10, 10, 200, 80)) {
    Reset();
    SetBkMode(Canvas()->Handle(), TRANSPARENT);
    DoDrawText(Canvas(), r, flags, l);
    return Shot();
  }
  // The font DoDrawText measures and draws with, and the one PaintLabelText resizes when scaling.
  TFont DrawFont;
};

TEST_F(LabelDrawing, MeasuringAnEmptyLabelGivesOneSpace) {
  const int h = LineHeight();
  const int space = Canvas()->TextWidth(" ");
  ASSERT_GT(space, 0);
  EXPECT_EQ(Measure(Label({}, "")), Rect(5, 7, 5 + space, 7 + h));
  TLabelTextBlock amp = Label({}, "&");
  EXPECT_EQ(Measure(amp), Rect(5, 7, 5 + space, 7 + h));  // "& ": a marked space
  amp.ShowAccelChar = false;
  EXPECT_EQ(Measure(amp), Rect(5, 7, 5, 7 + h));  // "&" alone is a dropped prefix
  // One empty line is a line break, removed: nothing to measure and nothing drawn.
  EXPECT_EQ(Measure(Label({""})), Rect(5, 7, 5, 7));
  Reset();
  const TImage blank = Shot();
  // A list holding one empty line still counts as text, so the caption must not appear in its
  // place.
  EXPECT_EQ(Draw(Label({""}, "Caption")), blank);
}

TEST_F(LabelDrawing, TextLinesReplaceTheCaption) {
  const int h = LineHeight();
  const TLabelTextBlock lines = Label({"one", "two", ""}, "Caption");
  // The empty last line leaves trailing breaks, which are cut off; the break between the lines
  // stays. The caption below loses mixed "\r\n" and "\n" endings in the same way.
  EXPECT_EQ(::LabelText(lines, 0), "one\r\ntwo");
  EXPECT_EQ(Measure(lines).Height(), 2 * h);
  EXPECT_EQ(Measure(lines).Width(), Canvas()->TextWidth("one"));
  EXPECT_EQ(::LabelText(Label({}, "Cap\r\n\n"), 0), "Cap");
  EXPECT_EQ(Draw(Label({}, "Cap")), Plain("Cap", Rect(10, 10, 200, 80), DT_LEFT));
}

TEST_F(LabelDrawing, MeasuringIgnoresWordBreakAndUsesTheDrawFont) {
  DrawFont.SetHeight(-40);
  const TLabelTextBlock l = Label({}, "alpha beta");
  // Ten pixels are far too narrow for both words, so a word break would show as a second line in
  // the height.
  const TRect m = Measure(l, Rect(0, 0, 10, 10));
  Canvas()->Font()->SetHeight(-40);
  EXPECT_EQ(m.Width(), Canvas()->TextWidth("alpha beta"));
  EXPECT_EQ(m.Height(), LineHeight());
}

TEST_F(LabelDrawing, ShowAccelCharOff) {
  TLabelTextBlock l = Label({}, "&Amp");
  l.ShowAccelChar = false;
  EXPECT_EQ(Draw(l), Plain("&Amp", Rect(10, 10, 200, 80), DT_NOPREFIX));
  l.ShowAccelChar = true;
  // With the marker active the "&" is consumed and the A underlined, so the picture must differ
  // from the literal one.
  EXPECT_NE(Draw(l), Plain("&Amp", Rect(10, 10, 200, 80), DT_NOPREFIX));
}

TEST_F(LabelDrawing, ShadowFillExtrudesAndWithoutFillCopies) {
  const TMask glyphs = MaskOf(Plain("Deep", Rect(10, 10, 200, 80), DT_LEFT), clNavy);
  for (bool fill : {true, false}) {
    SCOPED_TRACE(fill);
    TLabelTextBlock l = Label({}, "Deep");
    l.TextStyle = taShadow;
    l.TextShadowColor = clGray;
    l.TextShadowWidth = 4;
    l.TextShadowFill = fill;
    ExpectPixels(Draw(l), [&](int x, int y) {
      if (glyphs.At(x, y)) return clNavy;
      // One loop serves both cases: filled it looks back 1 to 4 pixels, unfilled it starts at 4
      // and tests just that offset.
      for (int k = fill ? 1 : 4; k <= 4; ++k)
        if (glyphs.At(x - k, y - k)) return clGray;
      return kBack;
    });
  }
}

TEST_F(LabelDrawing, DisabledIsEngravedWhateverTheStyle) {
  const TImage plain = Plain("Off", Rect(10, 10, 200, 80), DT_LEFT);
  const TMask glyphs = MaskOf(plain, clNavy);
  // These are system colour codes, while the pixels read back are RGB values, so they are resolved
  // before comparing.
  const TColor light = ColorToRGB(clBtnHighlight), dark = ColorToRGB(clBtnShadow);
  for (TTextStyle style : {taNone, taShadow, taOuter, taInner}) {
    SCOPED_TRACE(int(style));
    TLabelTextBlock l = Label({}, "Off");
    l.Enabled = false;
    l.TextStyle = style;
    ExpectPixels(Draw(l), [&](int x, int y) {
      // The dark text lies over a light copy one pixel down and to the right. Neither the navy of
      // the font nor the chosen style may show.
      if (glyphs.At(x, y)) return dark;
      return glyphs.At(x - 1, y - 1) ? light : kBack;
    });
  }
}

TEST_F(LabelDrawing, RightToLeftAlignmentFlipsTheFlags) {
  TLabelTextBlock l = Label({}, "Side");
  l.UseRightToLeftAlignment = true;
  const TRect r = Rect(10, 10, 200, 80);
  EXPECT_EQ(Draw(l, DT_LEFT, r), Plain("Side", r, DT_RIGHT));
  EXPECT_EQ(Draw(l, DT_RIGHT, r), Plain("Side", r, DT_LEFT));
  // Centring has no side to swap, so it stays as it is.
  EXPECT_EQ(Draw(l, DT_CENTER, r), Plain("Side", r, DT_CENTER));
}

// TextScale grows the drawing font from 1 point until the text no longer fits strictly.
TEST_F(LabelDrawing, TextScaleGrowsUntilAnEdgeIsReached) {
  const TRect r = Rect(4, 6, 150, 60);
  for (const char* caption : {"Grow", "A rather wide caption", "Two\r\nlines"}) {
    SCOPED_TRACE(caption);
    TLabelTextBlock l = Label({}, caption);
    Reset();
    PaintLabelText(Canvas(), r, DT_LEFT, l, true, tlTop);
    // PaintLabelText leaves the size it settled on in DrawFont. The next caption then starts with
    // whatever this pass left there, so the result must not depend on the earlier size.
    const int size = DrawFont.Size();
    ASSERT_GT(size, 1);
    TRect at = r, below = r;
    DoDrawText(Canvas(), at, DT_CALCRECT, l);
    // The final size is the first that reaches the right or bottom edge; one point less, checked
    // below, stays strictly inside both.
    EXPECT_TRUE(at.Right >= r.Right || at.Bottom >= r.Bottom);
    DrawFont.SetSize(size - 1);
    DoDrawText(Canvas(), below, DT_CALCRECT, l);
    EXPECT_TRUE(below.Right < r.Right && below.Bottom < r.Bottom);
  }
}

TEST_F(LabelDrawing, TextScaleOfAnEmptyTextEnds) {
  TLabelTextBlock l = Label({""});
  // This text measures as an empty rectangle at whatever size, so it never reaches an edge and
  // growing needs another end. The size may not exceed 30, the height of the area.
  PaintLabelText(Canvas(), Rect(0, 0, 50, 30), DT_LEFT, l, true, tlTop);
  EXPECT_LE(DrawFont.Size(), 30);
}

// Bottom and centre layouts measure the text's bottom edge B from R.Top and place the
// text with it; the canvas stays clipped to R.
TEST_F(LabelDrawing, Layout) {
  const TRect r = Rect(10, 12, 200, 86);
  const int h = LineHeight();
  // A coordinate, not a height: 12 + h. With h = 27 it is 39, which puts the bottom layout at 86 -
  // 39 = 47 and the centred one at 12 + 37 - 19 = 30.
  const int b = r.Top + h;
  struct Case {
    TTextLayout Layout;
    int Top;
  };
  const Case cases[] = {
      {tlTop, r.Top},
      {tlBottom, r.Bottom - b},
      {tlCenter, r.Top + r.Height() / 2 - b / 2},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(int(c.Layout));
    const TLabelTextBlock l = Label({}, "Layout");
    Reset();
    SetBkMode(Canvas()->Handle(), TRANSPARENT);
    PaintLabelText(Canvas(), r, DT_LEFT, l, false, c.Layout);
    const TImage img = Shot();
    // The same text drawn with its top at the expected place, clipped to r.
    Reset();
    SetBkMode(Canvas()->Handle(), TRANSPARENT);
    // PaintLabelText clips to r, so the reference needs the same clip for glyph parts that would
    // reach beyond it.
    IntersectClipRect(Canvas()->Handle(), r.Left, r.Top, r.Right, r.Bottom);
    TRect at = Rect(r.Left, c.Top, r.Right, r.Bottom);
    DrawText(Canvas()->Handle(), "Layout", -1, at, DT_LEFT);
    EXPECT_EQ(img, Shot());
  }
  // A layout other than top leaves the clip at r.
  Reset();
  PaintLabelText(Canvas(), r, DT_LEFT, Label({}, "Layout"), false, tlBottom);
  EXPECT_EQ(Canvas()->ClipRect(), r);
}

}  // namespace
