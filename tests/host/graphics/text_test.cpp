// Text on a canvas: fonts and their metrics, DrawText's layout rules, TextOut and the
// background modes, and glyph outlines in paths.
#include <gtest/gtest.h>

#include <algorithm>
#include <set>
#include <vector>

#include "host/graphics/Bitmap.h"
#include "host/graphics/Canvas.h"

namespace {

// The pixels of a bitmap, for comparing renderings.
struct TImage {
  int Width = 0;
  int Height = 0;
  std::vector<TColor> Pixels;
  // Reads outside the image give clNone instead of touching the vector, so callers may probe past
  // an edge.
  TColor At(int x, int y) const {
    if (x < 0 || y < 0 || x >= Width || y >= Height) return clNone;
    // Rows lie one after another: in an image 240 wide, pixel (3, 2) is at 2 * 240 + 3 = 483. The
    // cast widens the product before it can overflow an int.
    return Pixels[std::size_t(y) * Width + x];
  }
  // Compares both dimensions as well as the pixels, so images of different shape differ even with
  // the same number of pixels.
  friend bool operator==(const TImage&, const TImage&) = default;
};

// Copies the pixels out, so the result stays valid after Reset replaces the bitmap.
TImage Capture(const TBitmap& b) {
  TImage img{b.Width(), b.Height(), {}};
  img.Pixels.reserve(std::size_t(b.Width()) * b.Height());
  for (int y = 0; y < b.Height(); ++y)
    for (int x = 0; x < b.Width(); ++x) img.Pixels.push_back(b.PixelColor(x, y));
  return img;
}

// The smallest rectangle holding every pixel that is not `background`; empty if none.
TRect Extent(const TImage& img, TColor background) {
  // Starts inside out, so the first pixel found sets all four sides. Right and Bottom are
  // exclusive: a single pixel at (3, 2) gives 3, 2, 4, 3. With no pixel found the rectangle is
  // still inside out and counts as empty.
  TRect r{img.Width, img.Height, 0, 0};
  for (int y = 0; y < img.Height; ++y)
    for (int x = 0; x < img.Width; ++x)
      if (img.At(x, y) != background) {
        r.Left = std::min(r.Left, x);
        r.Top = std::min(r.Top, y);
        r.Right = std::max(r.Right, x + 1);
        r.Bottom = std::max(r.Bottom, y + 1);
      }
  return r.IsEmpty() ? TRect{} : r;
}

// The distinct colours of an image. Two of them mean that no edge was blended.
std::set<TColor> Colours(const TImage& img) {
  return std::set<TColor>(img.Pixels.begin(), img.Pixels.end());
}

int Count(const TImage& img, TColor c) {
  return int(std::count(img.Pixels.begin(), img.Pixels.end(), c));
}

// A white 32-bit bitmap with a black 20-pixel "Arial" font on its canvas.
class TextCanvas : public ::testing::Test {
 protected:
  static constexpr int kW = 240, kH = 80;

  void SetUp() override { Reset(); }

  // Replaces the bitmap and with it the canvas, so font, brush, pen and context settings made
  // before are gone, and pointers to the old canvas are invalid. Tests must set what they need
  // after this call.
  void Reset(int w = kW, int h = kH) {
    Bmp = std::make_unique<TBitmap>(w, h, pf32bit);
    Canvas()->Brush()->SetColor(clWhite);
    Canvas()->FillRect(Rect(0, 0, w, h));
    Canvas()->Font()->SetName("Arial");
    Canvas()->Font()->SetHeight(-20);
    Canvas()->Font()->SetColor(clBlack);
    // DrawText then paints glyph pixels only. TextOut sets the mode from the brush itself, so this
    // line does not govern it.
    SetBkMode(Canvas()->Handle(), TRANSPARENT);
  }
  TCanvas* Canvas() { return Bmp->Canvas(); }
  TImage Shot() { return Capture(*Bmp); }
  TTextMetric Metrics() {
    TTextMetric tm;
    // EXPECT rather than ASSERT, because ASSERT returns without a value and so works only in
    // functions that return void.
    EXPECT_TRUE(GetTextMetrics(Canvas()->Handle(), tm));
    return tm;
  }
  // Draws with DrawText on a fresh bitmap and returns the pixels.
  TImage Draw(const String& text, TRect r, UINT format, int count = -1) {
    // Keeps the size of the bitmap but restores the 20-pixel Arial, so a font chosen by the test
    // does not reach this drawing. Text that needs another font or background mode must be drawn
    // with DrawText directly.
    Reset(Bmp->Width(), Bmp->Height());
    DrawText(Canvas()->Handle(), text, count, r, format);
    return Shot();
  }
  // Returns the rectangle DrawText computes, drawing nothing and keeping the canvas settings. The
  // default rectangle has no width, so a test of word breaking has to pass its own.
  TRect Measure(const String& text, UINT format, TRect r = Rect(10, 5, 10, 5)) {
    DrawText(Canvas()->Handle(), text, -1, r, format | DT_CALCRECT);
    return r;
  }

  std::unique_ptr<TBitmap> Bmp;
};

// --- fonts ---

TEST(Fonts, CreateFontIndirectKeepsTheDescriptionAndSharesRealisedFonts) {
  TLogFont lf;
  lf.lfFaceName = "Tahoma";
  lf.lfHeight = -13;
  lf.lfWeight = FW_BOLD;
  lf.lfItalic = 1;
  lf.lfQuality = ANTIALIASED_QUALITY;
  const HFONT a = CreateFontIndirect(lf);
  const HFONT b = CreateFontIndirect(lf);
  ASSERT_TRUE(a);
  EXPECT_EQ(a, b);  // the cache hands out one realised font per description
  TLogFont back;
  ASSERT_TRUE(GetObject(a, back));
  EXPECT_EQ(back, lf);
  // One pixel of height makes another description, so it must get a handle of its own.
  lf.lfHeight = -14;
  EXPECT_NE(CreateFontIndirect(lf), a);
  EXPECT_FALSE(GetObject(HFONT{}, back));
}

// Reads the description behind the handle, changes one field and sets a new handle. Style, height
// and name must survive the way through TLogFont and back.
TEST_F(TextCanvas, FontQualitySwapThroughTheHandleKeepsEverythingElse) {
  Canvas()->Font()->SetStyle(fsBold | fsUnderline);
  TLogFont lf;
  ASSERT_TRUE(GetObject(Canvas()->Font()->Handle(), lf));
  lf.lfQuality = ANTIALIASED_QUALITY;
  Canvas()->Font()->SetHandle(CreateFontIndirect(lf));
  EXPECT_EQ(Canvas()->Font()->Quality(), ANTIALIASED_QUALITY);
  EXPECT_EQ(Canvas()->Font()->Style(), TFontStyles(fsBold | fsUnderline));
  EXPECT_EQ(Canvas()->Font()->Height(), -20);
  EXPECT_EQ(Canvas()->Font()->Name(), "Arial");
}

// Negative heights give the em height, positive ones the cell height, 0 the default
// 8-point font; the metrics agree with one another and with the text measures.
TEST_F(TextCanvas, HeightsAndMetrics) {
  struct Case {
    int Height;
    int Em;    // expected em height in pixels, or 0
    int Cell;  // expected cell height, or 0
  };
  // A zero in Em or Cell means that this value is not checked for the row. For -20 the cell height
  // less the internal leading must be 20, while for 28 the cell height itself must be 28.
  const Case cases[] = {{-11, 11, 0}, {-20, 20, 0}, {-37, 37, 0}, {0, 11, 0},
                        {15, 0, 15},  {28, 0, 28},  {44, 0, 44}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.Height);
    Canvas()->Font()->SetHeight(c.Height);
    const TTextMetric tm = Metrics();
    // The cell is ascent plus descent, and the internal leading is the part of it beyond the em
    // height.
    EXPECT_EQ(tm.tmHeight, tm.tmAscent + tm.tmDescent);
    if (c.Em) {
      EXPECT_EQ(tm.tmHeight - tm.tmInternalLeading, c.Em);
    }
    if (c.Cell) {
      EXPECT_EQ(tm.tmHeight, c.Cell);
    }
    EXPECT_GE(tm.tmInternalLeading, 0);
    EXPECT_GT(tm.tmAveCharWidth, 0);
    EXPECT_GE(tm.tmMaxCharWidth, tm.tmAveCharWidth);
    EXPECT_EQ(Canvas()->TextHeight("Xg"), tm.tmHeight);
    EXPECT_EQ(Canvas()->TextExtent("").cx, 0);
    // Ties three sources together: the metrics, the canvas measures and DrawText must agree on the
    // size of the same text.
    EXPECT_EQ(Measure("Xg", DT_LEFT).Height(), tm.tmHeight);
    EXPECT_EQ(Measure("Xg", DT_LEFT).Width(), Canvas()->TextWidth("Xg"));
  }
}

// The average character width is the platform's weighted average of the lower-case
// letters and the space: for Arial (drawn as Liberation Sans) 904/2048 of the em.
TEST_F(TextCanvas, AverageCharacterWidthOfArial) {
  for (int em : {11, 13, 20, 40, 100}) {
    SCOPED_TRACE(em);
    Canvas()->Font()->SetHeight(-em);
    // Adding 1024, half of the divisor, rounds to the nearest pixel. For an em of 20 this is
    // (18080 + 1024) / 2048 = 9, for 100 it is 91424 / 2048 = 44.
    EXPECT_EQ(Metrics().tmAveCharWidth, (em * 904 + 1024) / 2048);
  }
}

// A cell height the font has no size for gives the largest size whose cell is smaller.
TEST_F(TextCanvas, PositiveHeightsNeverExceedTheCell) {
  int previousEm = 0;
  for (int h = 8; h <= 60; ++h) {
    SCOPED_TRACE(h);
    Canvas()->Font()->SetHeight(h);
    const TTextMetric tm = Metrics();
    EXPECT_LE(tm.tmHeight, h);
    // The cell may fall short by two pixels at most, so a request for 30 must give 28, 29 or 30.
    EXPECT_GE(tm.tmHeight, h - 2);
    const int em = tm.tmHeight - tm.tmInternalLeading;
    // A larger request must not lead to a smaller font, though neighbouring heights may share one
    // size.
    EXPECT_GE(em, previousEm);
    previousEm = em;
  }
}

TEST_F(TextCanvas, MetricsFollowTheStyle) {
  // Measured before the style changes, as the comparison at the end needs the plain width.
  const int normal = Canvas()->TextWidth("Heading");
  Canvas()->Font()->SetStyle(fsBold | fsItalic | fsStrikeOut);
  const TTextMetric tm = Metrics();
  EXPECT_EQ(tm.tmWeight, FW_BOLD);
  EXPECT_EQ(tm.tmItalic, 1);
  EXPECT_EQ(tm.tmStruckOut, 1);
  EXPECT_EQ(tm.tmUnderlined, 0);
  EXPECT_GT(Canvas()->TextWidth("Heading"), normal);
}

// The desktop faces are drawn with their metric-compatible substitutes.
TEST_F(TextCanvas, FamilySubstitution) {
  struct Case {
    const char* Face;
    const char* Substitute;
  };
  const Case cases[] = {{"Arial", "Liberation Sans"},
                        {"MS Sans Serif", "Liberation Sans"},
                        {"tahoma", "Liberation Sans"},
                        {"Arial Narrow", "Liberation Sans Narrow"},
                        {"Comic Sans MS", "Comic Neue"}};
  // Each face is drawn on a fresh bitmap with the same text and place, so two images are equal
  // only if the same glyphs were used.
  auto render = [&](const char* face) {
    Reset();
    Canvas()->Font()->SetName(face);
    Canvas()->TextOut(2, 2, "Quartz Wafting 129");
    return Shot();
  };
  // Serves as a control: if all names led to the same font, the equality checks below would pass
  // without proving a substitution.
  const TImage dejavu = render("DejaVu Serif");
  for (const Case& c : cases) {
    SCOPED_TRACE(c.Face);
    const TImage face = render(c.Face);
    EXPECT_EQ(face, render(c.Substitute));
    EXPECT_NE(face, dejavu);
  }
  // The narrow face must have a substitute of its own and not share the one for Arial.
  EXPECT_NE(render("Arial"), render("Arial Narrow"));
  // The black-letter substitute is installed under a longer family name; it is found
  // all the same, where Qt's fallback would pick a plain face.
  const TImage blackLetter = render("Old English Text MT");
  EXPECT_EQ(blackLetter, render("OLD ENGLISH TEXT MT"));
  EXPECT_NE(blackLetter, render("No Such Face Anywhere"));
  EXPECT_NE(blackLetter, render("Arial"));
}

// Text is the one thing drawn antialiased, and only with the antialiased quality.
TEST_F(TextCanvas, OnlyAntialiasedQualityBlendsEdges) {
  const Byte qualities[] = {DEFAULT_QUALITY, NONANTIALIASED_QUALITY, PROOF_QUALITY,
                            CLEARTYPE_QUALITY};
  for (Byte q : qualities) {
    // The cast makes the trace show a number, since a Byte would be printed as a character.
    SCOPED_TRACE(int(q));
    Reset();
    Canvas()->Font()->SetQuality(q);
    Canvas()->TextOut(3, 3, "Soft round glyphs @%");
    // The parentheses around the set are needed: without them the preprocessor would split the
    // macro's arguments at the comma between the colours.
    EXPECT_EQ(Colours(Shot()), (std::set<TColor>{clWhite, clBlack}));
  }
  Reset();
  Canvas()->Font()->SetQuality(ANTIALIASED_QUALITY);
  Canvas()->TextOut(3, 3, "Soft round glyphs @%");
  // Blended edges bring in shades between black and white, so more than the two pure colours must
  // appear.
  EXPECT_GT(Colours(Shot()).size(), 10u);
}

// --- TextOut, TextRect and the background mode ---

TEST_F(TextCanvas, TextOutFillsTheCellOnlyWhenOpaque) {
  const TTextMetric tm = Metrics();
  const int w = Canvas()->TextWidth("Mix");
  Canvas()->Brush()->SetColor(clYellow);  // selected by TextOut: opaque, yellow
  Canvas()->TextOut(20, 10, "Mix");
  const TImage opaque = Shot();
  // TextOut moves the pen to the right by the width of the text and leaves its height alone, so a
  // following text can continue there.
  EXPECT_EQ(Canvas()->PenPos(), Point(20 + w, 10));
  // The yellow fill makes the whole cell visible, so the extent is exactly text width by cell
  // height and not just the ink of the letters.
  EXPECT_EQ(Extent(opaque, clWhite), Rect(20, 10, 20 + w, 10 + tm.tmHeight));
  int glyph = 0;
  for (int y = 10; y < 10 + tm.tmHeight; ++y)
    for (int x = 20; x < 20 + w; ++x) {
      const TColor c = opaque.At(x, y);
      EXPECT_TRUE(c == clYellow || c == clBlack);
      // Adds 1 for each black pixel, so the check after the loops proves that letters were drawn
      // on the fill.
      glyph += c == clBlack;
    }
  EXPECT_GT(glyph, 0);

  Reset();
  Canvas()->Brush()->SetStyle(bsClear);  // selected by TextOut: transparent
  Canvas()->TextOut(20, 10, "Mix");
  const TImage transparent = Shot();
  EXPECT_EQ(Count(transparent, clYellow), 0);
  // The mode may change only the background: the black pixels must be the same ones in both
  // images.
  for (std::size_t i = 0; i < opaque.Pixels.size(); ++i)
    EXPECT_EQ(opaque.Pixels[i] == clBlack, transparent.Pixels[i] == clBlack);
}

TEST_F(TextCanvas, TextRectFillsTheRectangleAndClipsToIt) {
  Canvas()->Brush()->SetColor(clAqua);
  const TRect r = Rect(30, 10, 60, 40);
  // The text starts at x = 25, five pixels left of the rectangle, so the clipping has to work at
  // that edge too. The extent equal to r proves both the full fill and the clip.
  Canvas()->TextRect(r, 25, 12, "WWWWWW");
  const TImage img = Shot();
  EXPECT_EQ(Extent(img, clWhite), r);
  EXPECT_GT(Count(img, clBlack), 0);
}

// A colour set on the context holds for the next TextOut, but changing the font's colour sets it
// anew, so the later setting wins.
TEST_F(TextCanvas, TextColorOfTheContextLastsUntilTheFontChanges) {
  SetTextColor(Canvas()->Handle(), clRed);
  Canvas()->TextOut(2, 2, "Red");
  EXPECT_GT(Count(Shot(), clRed), 0);
  Reset();
  SetTextColor(Canvas()->Handle(), clRed);
  Canvas()->Font()->SetColor(clBlue);
  Canvas()->TextOut(2, 2, "Blue");
  const TImage img = Shot();
  EXPECT_EQ(Count(img, clRed), 0);
  EXPECT_GT(Count(img, clBlue), 0);
}

// --- DrawText ---

// "&x" underlines x, "&&" is one ampersand, a trailing "&" is dropped; DT_NOPREFIX
// draws the ampersands, DT_HIDEPREFIX removes them without underlining.
TEST_F(TextCanvas, Mnemonics) {
  const TRect r = Rect(4, 4, 230, 70);
  const TTextMetric tm = Metrics();
  const TImage plain = Draw("Hello", r, DT_LEFT);
  const TImage marked = Draw("&Hello", r, DT_LEFT);
  ASSERT_NE(plain, marked);
  // Only an underline under the H is added, below the baseline.
  const int hWidth = Canvas()->TextWidth("H");
  // Starts inside out like the rectangle in Extent and grows around each pixel that differs
  // between the two images.
  TRect added{kW, kH, 0, 0};
  for (int y = 0; y < kH; ++y)
    for (int x = 0; x < kW; ++x)
      if (plain.At(x, y) != marked.At(x, y)) {
        // The underline may only add ink. A pixel that was black before, or got a third colour,
        // would mean that the text itself had moved.
        EXPECT_EQ(plain.At(x, y), clWhite);
        EXPECT_EQ(marked.At(x, y), clBlack);
        added = {std::min(added.Left, x), std::min(added.Top, y), std::max(added.Right, x + 1),
                 std::max(added.Bottom, y + 1)};
      }
  EXPECT_GE(added.Left, r.Left);
  EXPECT_LE(added.Right, r.Left + hWidth);
  // Allows the underline to be up to two pixels shorter than the advance width of the H, while the
  // check above forbids it to be longer.
  EXPECT_GE(added.Width(), hWidth - 2);
  // The ascent leads from the top of the cell to the baseline, so the line must lie in the descent
  // and end within the cell.
  EXPECT_GE(added.Top, r.Top + tm.tmAscent);
  EXPECT_LE(added.Bottom, r.Top + tm.tmHeight);

  // The prefix works inside a word too, and underlines a different letter than the one marked
  // above.
  const TImage inWord = Draw("He&llo", r, DT_LEFT);
  EXPECT_NE(inWord, plain);
  EXPECT_NE(inWord, marked);

  struct Same {
    const char* A;
    UINT FormatA;
    const char* B;
    UINT FormatB;
  };
  // Each row names two calls that must paint the same pixels. "&&&&" forms two pairs and so two
  // ampersands, which DT_NOPREFIX draws from "&&" directly.
  const Same same[] = {
      {"a&&b", DT_LEFT, "a&b", DT_NOPREFIX},
      {"ab&", DT_LEFT, "ab", DT_LEFT},
      {"&Hello", DT_HIDEPREFIX, "Hello", DT_LEFT},
      {"&&&&", DT_LEFT, "&&", DT_NOPREFIX},
  };
  for (const Same& s : same) {
    SCOPED_TRACE(s.A);
    EXPECT_EQ(Draw(s.A, r, s.FormatA), Draw(s.B, r, s.FormatB));
  }
  EXPECT_NE(Draw("&Hello", r, DT_NOPREFIX), plain);
  // Measuring follows the same rules as drawing: a prefix takes room only with DT_NOPREFIX, and a
  // doubled ampersand has the width of one.
  EXPECT_EQ(Measure("&Hello", DT_NOPREFIX).Width(), Canvas()->TextWidth("&Hello"));
  EXPECT_EQ(Measure("&Hello", DT_LEFT).Width(), Canvas()->TextWidth("Hello"));
  EXPECT_EQ(Measure("a&&b", DT_LEFT).Width(), Canvas()->TextWidth("a&b"));
}

// CR, LF and CR LF each end one line, but LF CR counts as two breaks. A trailing break opens one
// more, empty line, so "one\r\n" has 2 lines, while the empty text has none. DT_SINGLELINE turns
// breaking off.
TEST_F(TextCanvas, LineBreaks) {
  const int h = Metrics().tmHeight;
  struct Case {
    const char* Text;
    UINT Format;
    int Lines;
  };
  const Case cases[] = {
      {"one", 0, 1},           {"one\rtwo", 0, 2},          {"one\ntwo", 0, 2},
      {"one\r\ntwo", 0, 2},    {"one\n\rtwo", 0, 3},        {"one\r\n\r\ntwo", 0, 3},
      {"one\r\n", 0, 2},       {"one\r\ntwo", DT_SINGLELINE, 1}, {"", 0, 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.Text);
    TRect r = Rect(0, 0, 200, 10);
    const int ret = DrawText(Canvas()->Handle(), c.Text, -1, r, c.Format | DT_CALCRECT);
    // The return value is the height of the text, and the rectangle's own height of 10 is replaced
    // by it.
    EXPECT_EQ(ret, c.Lines * h);
    EXPECT_EQ(r.Height(), c.Lines * h);
  }
  EXPECT_EQ(Measure("one\r\nlonger", 0).Width(), Canvas()->TextWidth("longer"));
  // The second line starts one cell height below the first.
  const TImage two = Draw("one\ntwo", Rect(5, 5, 200, 80), DT_LEFT);
  Draw("one", Rect(5, 5, 200, 80), DT_LEFT);
  TRect second = Rect(5, 5 + h, 200, 80);
  // Calls DrawText directly because Draw would first wipe the bitmap and lose the line "one".
  DrawText(Canvas()->Handle(), "two", -1, second, DT_LEFT);
  EXPECT_EQ(two, Shot());
}

TEST_F(TextCanvas, ExternalLeadingAddsToTheLineSpacing) {
  Canvas()->Font()->SetHeight(-60);
  const TTextMetric tm = Metrics();
  // Without any external leading at this size the two measures below would be equal and the test
  // would prove nothing.
  ASSERT_GT(tm.tmExternalLeading, 0);
  EXPECT_EQ(Measure("a\nb\nc", 0).Height(), 3 * tm.tmHeight);
  // The leading is added for every line, the last one included: three lines carry it three times,
  // not twice.
  EXPECT_EQ(Measure("a\nb\nc", DT_EXTERNALLEADING).Height(),
            3 * (tm.tmHeight + tm.tmExternalLeading));
}

TEST_F(TextCanvas, WordBreak) {
  const int h = Metrics().tmHeight;
  const int two = Canvas()->TextWidth("aaa bbb");
  // The exact width of two words. A line this wide still fits, and one pixel less forces each word
  // onto its own line.
  const int twoA = Canvas()->TextWidth("aaa aaa");
  struct Case {
    const char* Text;
    int Width;
    int Lines;
    int MeasuredWidth;
  };
  // MeasuredWidth is the widest line after breaking, which may be less or more than Width. Spaces
  // at a break are not counted, so "aaa" followed by three spaces measures as "aaa" alone, and a
  // word wider than the rectangle widens the result.
  const Case cases[] = {
      {"aaa bbb ccc", two, 2, two},
      {"aaa aaa aaa", twoA - 1, 3, Canvas()->TextWidth("aaa")},
      {"aaa aaa aaa", twoA, 2, twoA},
      {"aaa bbb ccc", 1000, 1, Canvas()->TextWidth("aaa bbb ccc")},
      {"aaa   bbb", Canvas()->TextWidth("aaa  "), 2, Canvas()->TextWidth("aaa")},
      {"unbreakable", 5, 1, Canvas()->TextWidth("unbreakable")},  // words stay whole
      {"aaa bbb\nccc", two, 2, two},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.Text);
    SCOPED_TRACE(c.Width);
    // The width is the limit for breaking, so it must be set before the call. The height can start
    // at 0, as measuring fills it in.
    TRect r = Rect(0, 0, c.Width, 0);
    DrawText(Canvas()->Handle(), c.Text, -1, r, DT_WORDBREAK | DT_CALCRECT);
    EXPECT_EQ(r.Height(), c.Lines * h);
    EXPECT_EQ(r.Width(), c.MeasuredWidth);
  }
  // The broken line is drawn as the lines written out.
  const TRect r = Rect(3, 3, 3 + two, 80);
  EXPECT_EQ(Draw("aaa bbb ccc", r, DT_WORDBREAK), Draw("aaa bbb\nccc", r, DT_LEFT));
  // DT_SINGLELINE wins over the word break.
  EXPECT_EQ(Measure("aaa bbb ccc", DT_WORDBREAK | DT_SINGLELINE, Rect(0, 0, two, 0)).Height(),
            h);
}

TEST_F(TextCanvas, TabsExpandToEightAverageCharacterWidths) {
  // With an average width of 9 pixels for this font, a tab stop lies every 72 pixels.
  const int tab = 8 * Metrics().tmAveCharWidth;
  EXPECT_EQ(Measure("\tX", DT_EXPANDTABS).Width(), tab + Canvas()->TextWidth("X"));
  // The tab leads to the next stop and does not add a fixed width: "a" is narrower than one stop,
  // so X starts at the same place with or without it.
  EXPECT_EQ(Measure("a\tX", DT_EXPANDTABS).Width(), tab + Canvas()->TextWidth("X"));
  EXPECT_EQ(Measure("a\t\tX", DT_EXPANDTABS).Width(), 2 * tab + Canvas()->TextWidth("X"));
  EXPECT_EQ(Draw("\tX", Rect(2, 2, 230, 70), DT_EXPANDTABS),
            Draw("X", Rect(2 + tab, 2, 230, 70), DT_LEFT));
  // Without DT_EXPANDTABS a tab takes no room.
  EXPECT_EQ(Measure("\tX", 0).Width(), Canvas()->TextWidth("X"));
}

TEST_F(TextCanvas, CalcRectKeepsLeftAndTopWhateverTheAlignment) {
  const int w = Canvas()->TextWidth("Middle");
  const int h = Metrics().tmHeight;
  // The casts give the list a single element type, which the loop needs.
  for (UINT align : {UINT(DT_LEFT), UINT(DT_CENTER), UINT(DT_RIGHT)}) {
    SCOPED_TRACE(align);
    TRect r = Rect(17, 9, 200, 70);
    const int ret = DrawText(Canvas()->Handle(), "Middle", -1, r, align | DT_CALCRECT);
    // Centred or right-aligned text is not measured at its drawn place: only right and bottom
    // move, here from 200 and 70 to fit the text.
    EXPECT_EQ(r, Rect(17, 9, 17 + w, 9 + h));
    EXPECT_EQ(ret, h);
  }
  // Measuring draws nothing.
  EXPECT_EQ(Extent(Shot(), clWhite), TRect{});
}

// Alignment and vertical placement, checked against the same text drawn top left in a
// rectangle at the expected position.
TEST_F(TextCanvas, AlignmentAndVerticalPlacement) {
  const int w = Canvas()->TextWidth("Placed");
  const int h = Metrics().tmHeight;
  const TRect r = Rect(10, 6, 210, 76);
  struct Case {
    UINT Format;
    int X;
    int Y;
  };
  // X and Y are the expected top left corner. The rectangle is 200 by 70, so a text 60 wide would
  // be centred at x = 10 + (200 - 60) / 2 = 80.
  const Case cases[] = {
      {DT_LEFT, r.Left, r.Top},
      {DT_RIGHT, r.Right - w, r.Top},
      {DT_CENTER, r.Left + (r.Width() - w) / 2, r.Top},
      {DT_SINGLELINE | DT_VCENTER, r.Left, r.Top + (r.Height() - h) / 2},
      {DT_SINGLELINE | DT_BOTTOM, r.Left, r.Bottom - h},
      {DT_SINGLELINE | DT_VCENTER | DT_CENTER, r.Left + (r.Width() - w) / 2,
       r.Top + (r.Height() - h) / 2},
      {DT_VCENTER, r.Left, r.Top},  // only single lines are placed vertically
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.Format);
    // The reference rectangle reaches to the bitmap's right and bottom edges, so only its top left
    // corner decides where the text appears.
    EXPECT_EQ(Draw("Placed", r, c.Format), Draw("Placed", Rect(c.X, c.Y, 240, 80), DT_LEFT));
  }
  TRect vr = r;
  // For text placed at the bottom the return value counts from the rectangle's top to the end of
  // the text, here the full 70 pixels and not one line's height.
  EXPECT_EQ(DrawText(Canvas()->Handle(), "Placed", -1, vr, DT_SINGLELINE | DT_BOTTOM),
            r.Height());
}

TEST_F(TextCanvas, ClipsToTheRectangleUnlessNoClip) {
  // Only 30 by 15 pixels, narrower than the text and lower than its cell, so both the right and
  // the bottom edge have to cut.
  const TRect r = Rect(40, 20, 70, 35);
  const TImage clipped = Draw("WWWWWWWWW", r, DT_LEFT);
  const TRect e = Extent(clipped, clWhite);
  EXPECT_FALSE(e.IsEmpty());
  TRect both;
  IntersectRect(both, e, r);
  // The intersection equals the ink's extent only if no pixel lies outside the rectangle.
  EXPECT_EQ(both, e);
  const TImage free = Draw("WWWWWWWWW", r, DT_LEFT | DT_NOCLIP);
  EXPECT_GT(Extent(free, clWhite).Right, r.Right);
  EXPECT_GT(Extent(free, clWhite).Bottom, r.Bottom);
  // Inside the rectangle both are the same.
  for (int y = r.Top; y < r.Bottom; ++y)
    for (int x = r.Left; x < r.Right; ++x) EXPECT_EQ(clipped.At(x, y), free.At(x, y));
}

TEST_F(TextCanvas, OpaqueModeFillsEachLineBox) {
  const int h = Metrics().tmHeight;
  Reset();
  // Must follow Reset, which sets the transparent mode. For the same reason the text is drawn with
  // DrawText and not through Draw.
  SetBkMode(Canvas()->Handle(), OPAQUE);
  SetBkColor(Canvas()->Handle(), clLime);
  TRect r = Rect(5, 5, 230, 78);
  DrawText(Canvas()->Handle(), "ab\nlonger", -1, r, DT_LEFT);
  const TImage img = Shot();
  const int w1 = Canvas()->TextWidth("ab"), w2 = Canvas()->TextWidth("longer");
  for (int y = 0; y < kH; ++y)
    for (int x = 0; x < kW; ++x) {
      // Each line has a box of its own width and one cell height. The area to the right of the
      // shorter line "ab" belongs to neither box and has to stay white.
      const bool inBox = x >= 5 && y >= 5 &&
                         ((y < 5 + h && x < 5 + w1) || (y >= 5 + h && y < 5 + 2 * h && x < 5 + w2));
      const TColor c = img.At(x, y);
      if (inBox)
        EXPECT_TRUE(c == clLime || c == clBlack) << x << "," << y;
      else
        EXPECT_EQ(c, clWhite) << x << "," << y;
    }
}

// The count is in bytes of UTF-8, not in characters. The accented letter takes two bytes, so a
// count of 2 would split it and yields "a", while 3 includes it.
TEST_F(TextCanvas, CountLimitsTheText) {
  const TRect r = Rect(2, 2, 230, 70);
  EXPECT_EQ(Draw("Hello", r, DT_LEFT, 2), Draw("He", r, DT_LEFT));
  // A count inside a character stops before it.
  EXPECT_EQ(Draw("a\xC3\xA9z", r, DT_LEFT, 2), Draw("a", r, DT_LEFT));
  EXPECT_EQ(Draw("a\xC3\xA9z", r, DT_LEFT, 3), Draw("a\xC3\xA9", r, DT_LEFT));
}

// --- paths ---

class TextPath : public TextCanvas {
 protected:
  // Large glyphs have strokes wide enough to tell outline from inside. Reset returns to 20 pixels,
  // so a test that calls it again must set this height again.
  void SetUp() override {
    Reset();
    Canvas()->Font()->SetHeight(-60);
  }
  // Records the text as a path and closes it, ready for StrokePath or FillPath. Between the two
  // calls TextOut adds outlines instead of painting.
  void Outline(const String& text) {
    BeginPath(Canvas()->Handle());
    Canvas()->TextOut(10, 5, text);
    EndPath(Canvas()->Handle());
  }
};

TEST_F(TextPath, GlyphsInAPathAreNotPainted) {
  const TImage before = Shot();
  BeginPath(Canvas()->Handle());
  Canvas()->TextOut(10, 5, "Ol");
  TRect r = Rect(0, 0, 200, 80);
  // DrawText is held to the same rule as TextOut, here with a mnemonic, so its underline must not
  // be painted either.
  DrawText(Canvas()->Handle(), "&Ol", -1, r, DT_LEFT);
  EXPECT_EQ(Shot(), before);
  EXPECT_TRUE(EndPath(Canvas()->Handle()));
  EXPECT_EQ(Shot(), before);
}

TEST_F(TextPath, StrokePathOutlinesWithoutFilling) {
  // The same text painted normally serves as the reference for where the glyph lies.
  Canvas()->TextOut(10, 5, "O");
  const TImage filled = Shot();
  Reset();
  Canvas()->Font()->SetHeight(-60);
  Canvas()->Pen()->SetColor(clRed);
  Outline("O");
  EXPECT_TRUE(StrokePath(Canvas()->Handle()));
  const TImage stroked = Shot();
  EXPECT_EQ(Colours(stroked), (std::set<TColor>{clWhite, clRed}));
  // The stroke follows the glyph: it lies around the filled glyph, and the inside of
  // the glyph's strokes (pixels deep inside the filled shape) stays white.
  const TRect fe = Extent(filled, clWhite), se = Extent(stroked, clWhite);
  // The pen runs along the edge of the glyph, so each side may differ by up to two pixels.
  EXPECT_NEAR(se.Left, fe.Left, 2);
  EXPECT_NEAR(se.Right, fe.Right, 2);
  EXPECT_NEAR(se.Top, fe.Top, 2);
  EXPECT_NEAR(se.Bottom, fe.Bottom, 2);
  int deep = 0;
  for (int y = 2; y < kH - 2; ++y)
    for (int x = 2; x < kW - 2; ++x) {
      // A pixel counts as deep when the whole 5 by 5 square around it is black. The outer loops
      // keep two pixels from the border, so the square lies within the image.
      bool inside = true;
      for (int dy = -2; dy <= 2 && inside; ++dy)
        for (int dx = -2; dx <= 2 && inside; ++dx) inside = filled.At(x + dx, y + dy) == clBlack;
      if (!inside) continue;
      ++deep;
      EXPECT_EQ(stroked.At(x, y), clWhite);
    }
  // Guards the loop: if no pixel were deep enough, the check for white above would have run on
  // nothing.
  EXPECT_GT(deep, 0);
  // The path is gone after stroking.
  EXPECT_FALSE(StrokePath(Canvas()->Handle()));
}

// Applying the same xor twice gives back the old value, so a second identical stroke must erase
// the first. This holds only if each stroke touches a pixel once or an odd number of times, in the
// same places both times.
TEST_F(TextPath, XorStrokeTwiceRestoresTheSurface) {
  Canvas()->Brush()->SetColor(clNavy);
  Canvas()->FillRect(Rect(0, 0, 120, 80));
  const TImage before = Shot();
  Canvas()->Pen()->SetColor(clYellow);
  Canvas()->Pen()->SetMode(pmXor);
  Outline("Ag&");
  StrokePath(Canvas()->Handle());
  const TImage once = Shot();
  EXPECT_NE(once, before);
  // Every changed pixel is the xor of the pen and what was there.
  for (std::size_t i = 0; i < once.Pixels.size(); ++i)
    if (once.Pixels[i] != before.Pixels[i]) {
      // On white, 0xFFFFFF xor yellow 0x00FFFF gives 0xFF0000, which is blue in a TColor.
      EXPECT_EQ(once.Pixels[i], before.Pixels[i] ^ clYellow);
    }
  // The first stroke used up its path, so the outline has to be recorded again.
  Outline("Ag&");
  StrokePath(Canvas()->Handle());
  EXPECT_EQ(Shot(), before);
}

TEST_F(TextPath, PenWidthAndStyle) {
  // Returns the number of black pixels for one pen. It starts from a new bitmap each time, so
  // neither the ink nor the pen of the previous call adds to the count.
  auto stroke = [&](int width, TPenStyle style) {
    Reset();
    Canvas()->Font()->SetHeight(-60);
    Canvas()->Pen()->SetWidth(width);
    Canvas()->Pen()->SetStyle(style);
    Outline("H");
    StrokePath(Canvas()->Handle());
    return Count(Shot(), clBlack);
  };
  const int thin = stroke(1, psSolid);
  EXPECT_GT(thin, 0);
  // Width 0 draws the same one-pixel line as width 1.
  EXPECT_EQ(stroke(0, psSolid), thin);
  EXPECT_GT(stroke(4, psSolid), 2 * thin);
  EXPECT_EQ(stroke(1, psClear), 0);
  const int dashed = stroke(1, psDash), dotted = stroke(1, psDot);
  EXPECT_LT(dashed, thin);
  // Dashes leave gaps but keep more than half of the line, and dots keep less than dashes. Bounds
  // are used because curves and corners make exact counts fragile.
  EXPECT_GT(dashed, thin / 2);
  EXPECT_LT(dotted, dashed);
}

TEST_F(TextPath, DashPatternOfAStrokedLine) {
  // A small bitmap is enough for one horizontal line, whose pixels in row 5 show the pattern
  // directly.
  Reset(100, 10);
  Canvas()->Pen()->SetStyle(psDash);
  BeginPath(Canvas()->Handle());
  Canvas()->MoveTo(0, 5);
  Canvas()->LineTo(96, 5);
  EndPath(Canvas()->Handle());
  StrokePath(Canvas()->Handle());
  const TImage img = Shot();
  String runs;
  for (int x = 0; x < 96; ++x) runs += img.At(x, 5) == clBlack ? '#' : '.';
  // One period is 18 pixels on and 6 off, so 48 pixels hold exactly two. The pattern starts with a
  // full dash at the beginning of the line.
  EXPECT_EQ(runs.substr(0, 48), String(18, '#') + String(6, '.') + String(18, '#') + String(6, '.'));
}

TEST_F(TextPath, FillPathFillsWithTheBrush) {
  Canvas()->TextOut(10, 5, "O");
  const TImage text = Shot();
  Reset();
  Canvas()->Font()->SetHeight(-60);
  Outline("O");
  // Set after the path is closed, so FillPath has to use the brush that is current when it fills.
  Canvas()->Brush()->SetColor(clGreen);
  EXPECT_TRUE(FillPath(Canvas()->Handle()));
  const TImage filled = Shot();
  EXPECT_EQ(Colours(filled), (std::set<TColor>{clWhite, clGreen}));
  // The fill covers the glyph: nearly every text pixel, few others.
  int both = 0, textOnly = 0, fillOnly = 0;
  // Sorts the painted pixels into those covered by both images and those found in only one, so a
  // shift or a wrong fill shows up in the last two counts.
  for (std::size_t i = 0; i < text.Pixels.size(); ++i) {
    const bool t = text.Pixels[i] == clBlack, f = filled.Pixels[i] == clGreen;
    both += t && f;
    textOnly += t && !f;
    fillOnly += f && !t;
  }
  // Allows a small difference at the edges: with 1000 shared pixels, fewer than 100 may differ.
  EXPECT_GT(both, 10 * (textOnly + fillOnly));
}

// A path must be begun, then ended, before it can be stroked, and calls out of order return false.
// AbortPath drops an open path, so there is nothing left for EndPath to close.
TEST_F(TextPath, PathBracketRules) {
  EXPECT_FALSE(EndPath(Canvas()->Handle()));     // nothing open
  EXPECT_FALSE(StrokePath(Canvas()->Handle()));  // nothing closed
  BeginPath(Canvas()->Handle());
  Canvas()->TextOut(10, 5, "A");
  EXPECT_FALSE(StrokePath(Canvas()->Handle()));  // still open
  EXPECT_TRUE(AbortPath(Canvas()->Handle()));
  EXPECT_FALSE(EndPath(Canvas()->Handle()));
  // After an abort, text paints again.
  Canvas()->TextOut(10, 5, "A");
  EXPECT_GT(Count(Shot(), clBlack), 0);
}

}  // namespace
