// TProgBar and TProgBarTrans on a shown form: the blocks and the smooth bar in both
// orientations read back from the painted pixels, the rounding ties, the frames and
// their corner order, a range that starts above 0, positions outside the range and
// bars too small for blocks, the see-through bar over a patterned parent, the mouse,
// the repaint that Position makes at once, and the stored description.
#include <gtest/gtest.h>

#include <memory>
#include <utility>
#include <vector>

#include "components/ProgBar/ProgBar.h"
#include "host/controls/Forms.h"
#include "host/streaming/FormReader.h"
#include "host/testing/Input.h"
#include "support/ControlPixels.h"

namespace {

constexpr TColor kBar = RGB(0, 0, 200);
constexpr TColor kBack = RGB(255, 255, 240);

using TSpans = std::vector<std::pair<int, int>>;  // [from, to) runs

// The runs of `color` along a row (horizontal) or a column (vertical) of `dc`.
TSpans SpansOf(HDC dc, TColor color, bool alongX, int at, int length) {
  TSpans spans;
  int start = -1;
  // Goes one step past the end, where hit is false without reading a pixel; this closes a run that
  // touches the edge. With length 5 and hits at 3 and 4, the step at i = 5 stores [3, 5).
  for (int i = 0; i <= length; ++i) {
    const bool hit = i < length && (alongX ? dc->Pixels(i, at) : dc->Pixels(at, i)) == color;
    if (hit && start < 0) start = i;
    if (!hit && start >= 0) {
      spans.emplace_back(start, i);
      start = -1;
    }
  }
  return spans;
}

// Runs [first + k * step, first + k * step + width) for k = 0 .. count - 1.
TSpans Blocks(int first, int step, int width, int count) {
  TSpans spans;
  // Blocks(2, 8, 5, 3) gives [2, 7), [10, 15) and [18, 23): 5 pixels of block, then a gap of 3.
  for (int k = 0; k < count; ++k) spans.emplace_back(first + k * step, first + k * step + width);
  return spans;
}

// A vertical bar fills from the bottom while SpansOf scans from the top. Turning the order round
// puts the first block first; the pairs themselves still run from low to high.
TSpans Reversed(TSpans spans) { return {spans.rbegin(), spans.rend()}; }

// Form and bar share one background, so a place the bar leaves bare reads as kBack. The form owns
// the bar. Its border stays lowered and its Max 100 until a test changes them.
struct TScene {
  TScene() {
    Form = std::make_unique<TForm>(nullptr);
    Form->SetBounds(0, 0, 500, 400);
    Form->SetColor(kBack);
    Bar = new TProgBar(Form.get());
    Bar->SetParent(Form.get());
    Bar->SetLeft(10);
    Bar->SetTop(10);
    Bar->SetParentColor(false);
    Bar->SetColor(kBack);
    Bar->SetBarColor(kBar);
    Form->Show();
    Input::ProcessPendingEvents();
  }
  // The bar's pixels after its pending paint.
  TSpans Spans(bool alongX, int at) {
    HDC dc = GetDC(Bar);
    TSpans spans = SpansOf(dc, kBar, alongX, at, alongX ? Bar->Width() : Bar->Height());
    ReleaseDC(Bar, dc);
    return spans;
  }
  TColor Pixel(int x, int y) { return PixelOf(Bar, x, y); }
  std::unique_ptr<TForm> Form;
  TProgBar* Bar = nullptr;
};

TEST(ProgBar, BlocksAndSmoothBarsFollowTheSizeAndThePosition) {
  struct TCase {
    const char* Name;
    int Width, Height;
    TBarOrientation Orientation;
    bool Smooth;
    int Position;
    TSpans Along;  // the bar's runs along the middle row or column
    std::pair<int, int> Across;  // the rows (horizontal) or columns it covers
  };
  const auto H = TBarOrientation::pbHorizontal, V = TBarOrientation::pbVertikal;
  // The area runs from 2 to 198 in a bar of 200. The 24th block starts at 2 + 23 * 8 = 186 and
  // ends at 191; the 25th starts at 194 and would reach 199, so it is cut at 198.
  TSpans full = Blocks(2, 8, 5, 24);
  full.emplace_back(194, 198);
  // A block that starts before the bar's end is drawn whole: half of 198 is 99, and the 13th
  // block, from 98 to 103, still counts. At 30 high the blocks are 15 wide with the same gap of 3.
  // One percent is little more than a pixel, yet shows a full block. The smooth bar stops exactly
  // at 99, and the vertical one rises from 198 to 99.
  const std::vector<TCase> cases = {
      {"half, 13 high", 200, 13, H, false, 50, Blocks(2, 8, 5, 13), {2, 11}},
      {"full, the last block cut", 200, 13, H, false, 100, full, {2, 11}},
      {"half, 30 high", 200, 30, H, false, 50, Blocks(2, 18, 15, 6), {2, 28}},
      {"one percent shows the first block", 150, 13, H, false, 1, Blocks(2, 8, 5, 1), {2, 11}},
      {"smooth half", 200, 13, H, true, 50, {{2, 99}}, {2, 11}},
      {"vertical half", 13, 200, V, false, 50, Reversed(Blocks(97, 8, 5, 13)), {2, 11}},
      {"vertical smooth half", 13, 200, V, true, 50, {{99, 198}}, {2, 11}},
  };
  TScene scene;
  for (const TCase& c : cases) {
    SCOPED_TRACE(c.Name);
    // One bar goes through the cases in turn, so leftovers of an earlier size or orientation would
    // show up as extra runs.
    scene.Bar->SetBounds(10, 10, c.Width, c.Height);
    scene.Bar->SetOrientation(c.Orientation);
    scene.Bar->SetSmooth(c.Smooth);
    scene.Bar->SetPosition(c.Position);
    const bool horizontal = c.Orientation == H;
    const int middle = horizontal ? c.Height / 2 : c.Width / 2;
    TSpans along = scene.Spans(horizontal, middle);
    if (!horizontal) along = Reversed(along);
    EXPECT_EQ(along, c.Along);
    // Across the first run: exactly the rows or columns inside the frame and the gap.
    const TSpans across = scene.Spans(!horizontal, c.Along.front().first);
    EXPECT_EQ(across, TSpans{c.Across});
  }
}

TEST(ProgBar, TheTopmostVerticalBlockIsCutAndItsFrameStartsOnItsFirstRow) {
  TScene scene;
  scene.Bar->SetBounds(10, 10, 13, 200);
  scene.Bar->SetOrientation(TBarOrientation::pbVertikal);
  scene.Bar->SetBarStyle(sbsSingle);  // the inset grows to 3
  scene.Bar->SetPosition(100);
  const TSpans along = scene.Spans(false, 6);
  ASSERT_FALSE(along.empty());
  // y = 197, 189, ... 5: the last step leaves [3, 5) above the frame row at y = 3.
  EXPECT_EQ(along.front(), std::make_pair(4, 5));
  // Elsewhere the frame lies one pixel outside the fill. Here the cut block begins at the edge of
  // the area, so the frame takes its first row, 3, and row 2 stays background.
  EXPECT_EQ(scene.Pixel(6, 3), clBlack);
  EXPECT_EQ(scene.Pixel(6, 2), kBack);
}

// Rounding halves up would turn 98.5 into 99, and cutting the fraction would turn 99.5 into 99.
// The expected 98 and 100 together therefore fit rounding to even and neither of those; width 202
// has no half and serves as the control.
TEST(ProgBar, EndsRoundExactHalvesToTheEvenPixel) {
  struct TCase {
    int Width;
    TProgBarBorderStyle BarStyle;
    int End;  // the smooth bar covers [inset, End)
  };
  // Max 2, Position 1: the end is half the length, exactly.
  const std::vector<TCase> cases = {
      {200, sbsSingle, 98},  // 197 / 2 = 98.5
      {201, sbsNone, 100},   // 199 / 2 = 99.5
      {202, sbsNone, 100},   // 200 / 2 = 100
  };
  TScene scene;
  scene.Bar->SetSmooth(true);
  scene.Bar->SetMax(2);
  for (const TCase& c : cases) {
    SCOPED_TRACE(c.Width);
    scene.Bar->SetBounds(10, 10, c.Width, 13);
    scene.Bar->SetBarStyle(c.BarStyle);
    // Passing through 0 makes 1 a real change in each case, since setting the position the bar
    // already has paints nothing.
    scene.Bar->SetPosition(0);
    scene.Bar->SetPosition(1);
    const TSpans spans = scene.Spans(true, 6);
    ASSERT_EQ(spans.size(), 1u);
    EXPECT_EQ(spans[0].second, c.End);
  }
}

TEST(ProgBar, RangesAndPositionsOutsideThemDrawWhatFits) {
  struct TCase {
    const char* Name;
    int Width, Height, Min, Max, Position;
    TSpans Along;
  };
  // Position 100 between 50 and 150 is half way and gives the same 13 blocks as 50 of 100;
  // dividing by Max alone would give two thirds. Equal Min and Max leave a length of 0, which must
  // not be divided by. A width of 4 is used up by the inset of 2 on both sides, and a height of 5
  // leaves a single row, too little for a block.
  const std::vector<TCase> cases = {
      {"a range from 50 measures from Min", 200, 13, 50, 150, 100, Blocks(2, 8, 5, 13)},
      {"above Max draws a full bar", 150, 13, 0, 10, 50, [] {
         // 18 whole blocks end at 2 + 17 * 8 + 5 = 143; the next one starts at 146 and is cut at
         // 148, the end of the area.
         TSpans s = Blocks(2, 8, 5, 18);
         s.emplace_back(146, 148);
         return s;
       }()},
      {"below Min draws nothing", 150, 13, 0, 100, -20, {}},
      {"an empty range draws nothing", 150, 13, 5, 5, 5, {}},
      {"a reversed range draws nothing", 150, 13, 10, 0, 5, {}},
      {"huge values do not overflow", 150, 13, -2147483647 - 1, 2147483647, 2147483647, [] {
         // Max - Min is 4294967295 here, more than a 32-bit int holds, so the share has to be
         // worked out in a wider type to reach a full bar.
         TSpans s = Blocks(2, 8, 5, 18);
         s.emplace_back(146, 148);
         return s;
       }()},
      {"no bar area", 4, 13, 0, 100, 50, {}},
      {"too thin for blocks", 150, 5, 0, 100, 100, {}},
  };
  TScene scene;
  for (const TCase& c : cases) {
    SCOPED_TRACE(c.Name);
    scene.Bar->SetBounds(10, 10, c.Width, c.Height);
    scene.Bar->SetPosition(0);
    // The range comes before the position, so the position is drawn against the case's own limits.
    // On the way the range can stand reversed, as when Min becomes 10 while Max is still 5.
    scene.Bar->SetMin(c.Min);
    scene.Bar->SetMax(c.Max);
    scene.Bar->SetPosition(c.Position);
    scene.Bar->Repaint();
    EXPECT_EQ(scene.Spans(true, c.Height / 2), c.Along);
  }
}

TEST(ProgBar, FramesDrawTheirCornersInEachClassOrder) {
  // A lowered frame: the shared bottom-left corner takes the top-left colour on the
  // windowed bar and the bottom-right colour on the see-through one; the top-right
  // corner is the end point both polylines leave out.
  TScene scene;
  scene.Bar->SetBounds(10, 10, 40, 13);
  auto* trans = new TProgBarTrans(scene.Form.get());
  trans->SetBounds(10, 50, 40, 13);
  trans->SetParent(scene.Form.get());
  struct TCase {
    TProgBarBorderStyle Style;
    TColor BarCorner, TransCorner, TopLeft, BottomRight;
  };
  const std::vector<TCase> cases = {
      {sbsLowered, clBtnShadow, clBtnHighlight, clBtnShadow, clBtnHighlight},
      {sbsRaised, clBtnHighlight, clBtnShadow, clBtnHighlight, clBtnShadow},
  };
  for (const TCase& c : cases) {
    SCOPED_TRACE(int(c.Style));
    scene.Bar->SetBorderStyle(c.Style);
    trans->SetBorderStyle(c.Style);
    Input::ProcessPendingEvents();
    HDC dc = GetDC(scene.Bar);
    EXPECT_EQ(dc->Pixels(0, 12), ColorToRGB(c.BarCorner));
    EXPECT_EQ(dc->Pixels(0, 5), ColorToRGB(c.TopLeft));
    EXPECT_EQ(dc->Pixels(20, 12), ColorToRGB(c.BottomRight));
    EXPECT_EQ(dc->Pixels(39, 0), kBack);
    ReleaseDC(scene.Bar, dc);
    // The see-through bar has no window of its own, so it is read from the form at its place (10,
    // 50): its corner (0, 12) is (10, 62) there, and its top-right pixel (39, 0) is (49, 50).
    HDC form = GetDC(scene.Form.get());
    EXPECT_EQ(form->Pixels(10, 62), ColorToRGB(c.TransCorner));
    EXPECT_EQ(form->Pixels(10, 55), ColorToRGB(c.TopLeft));
    EXPECT_EQ(form->Pixels(49, 50), kBack);
    ReleaseDC(scene.Form.get(), form);
  }
  // A smooth bar with a single bar frame: one black ring one pixel outside the fill.
  scene.Bar->SetBorderStyle(sbsNone);
  scene.Bar->SetBarStyle(sbsSingle);
  scene.Bar->SetSmooth(true);
  scene.Bar->SetPosition(50);
  // The inset is 3 with a bar frame even though the border is off, so the end is half of 40 - 3,
  // which is 18.5, rounded to the even 18.
  EXPECT_EQ(scene.Spans(true, 6), TSpans({{3, 18}}));
  const std::vector<std::pair<int, int>> ring = {{2, 2}, {18, 2}, {18, 10}, {2, 10}, {10, 2}, {10, 10}};
  for (auto [x, y] : ring) EXPECT_EQ(scene.Pixel(x, y), clBlack) << x << "," << y;
  EXPECT_EQ(scene.Pixel(19, 6), kBack);
}

TEST(ProgBar, DesignedWithoutFrameItShowsDotsInsideItsBounds) {
  TScene scene;
  // With a size of 9 x 5 the far edges lie at x = 8 and y = 4. Both are even, so a pattern of
  // every second pixel has a dot on all four corners.
  scene.Bar->SetBounds(10, 10, 9, 5);
  scene.Bar->SetBorderStyle(sbsNone);
  scene.Bar->Repaint();
  EXPECT_EQ(scene.Pixel(0, 0), kBack);  // at run time nothing
  scene.Bar->SetComponentState(csDesigning);
  scene.Bar->Repaint();
  const std::vector<std::pair<int, int>> dots = {{0, 0}, {2, 0}, {8, 0}, {0, 4}, {8, 4}, {0, 2}, {8, 2}, {4, 4}};
  for (auto [x, y] : dots) EXPECT_EQ(scene.Pixel(x, y), clBlack) << x << "," << y;
  const std::vector<std::pair<int, int>> gaps = {{1, 0}, {7, 0}, {0, 1}, {8, 3}, {4, 2}};
  for (auto [x, y] : gaps) EXPECT_EQ(scene.Pixel(x, y), kBack) << x << "," << y;
}

// Counts its paints.
class TCountingBar : public TProgBar {
 public:
  using TProgBar::TProgBar;
  int Paints = 0;

 protected:
  void Paint() override {
    ++Paints;
    TProgBar::Paint();
  }
};

TEST(ProgBar, PositionRepaintsBeforeTheSetterReturnsTheOthersLater) {
  TForm form(nullptr);
  form.SetBounds(0, 0, 300, 100);
  auto* bar = new TCountingBar(&form);
  bar->SetParent(&form);
  form.Show();
  Input::ProcessPendingEvents();
  // Showing the form has already painted the bar, so the checks count from here.
  const int shown = bar->Paints;
  // No message loop between the steps: each one is painted at once.
  for (int position : {10, 50, 100}) bar->SetPosition(position);
  EXPECT_EQ(bar->Paints, shown + 3);
  bar->SetPosition(100);  // unchanged: nothing
  bar->SetBarColor(clRed);
  bar->SetSmooth(true);
  EXPECT_EQ(bar->Paints, shown + 3);
  Input::ProcessPendingEvents();
  // The colour and the smoothing each need a new paint; both requests merge into one when the
  // events are processed.
  EXPECT_EQ(bar->Paints, shown + 4);
}

TEST(ProgBarTrans, ShowsItsParentBetweenFrameAndBlocksUnlessOpaque) {
  TForm form(nullptr);
  TCheckerPanel* panel = CheckerPanelOn(form, 300, 100);
  auto* bar = new TProgBarTrans(&form);
  bar->SetBounds(20, 20, 200, 13);
  bar->SetBarColor(kBar);
  bar->SetColor(kBack);
  bar->SetParent(panel);
  bar->SetPosition(50);
  form.Show();
  Input::ProcessPendingEvents();

  struct TCase {
    bool Transparent;
    int X, Y;  // in the bar
    bool ShowsParent;
  };
  // The blocks start with [2, 7) and [10, 15), and half way ends at 99. The opaque cases repeat
  // two of the bare places, which must then show the bar's own colour instead of the pattern.
  const std::vector<TCase> cases = {
      {true, 8, 6, true},      // the gap between the first two blocks
      {true, 1, 6, true},      // the gap inside the frame
      {true, 150, 6, true},    // beyond the bar's end
      {true, 3, 6, false},     // a block
      {false, 8, 6, false},
      {false, 150, 6, false},
  };
  for (const TCase& c : cases) {
    SCOPED_TRACE(testing::Message() << c.Transparent << " " << c.X);
    bar->SetTransparent(c.Transparent);
    Input::ProcessPendingEvents();
    // The bar draws into its parent's window, so the panel is read, with the bar's place (20, 20)
    // added.
    HDC dc = GetDC(panel);
    const TColor pixel = dc->Pixels(20 + c.X, 20 + c.Y);
    ReleaseDC(panel, dc);
    if (c.ShowsParent)
      EXPECT_EQ(pixel, TCheckerPanel::At(20 + c.X, 20 + c.Y));
    else
      EXPECT_TRUE(pixel == kBar || pixel == kBack) << std::hex << pixel;
  }
}

TEST(ProgBar, APositionRepaintsWhatChangedAsAFullPaintWould) {
  // Moving the position paints only the pieces that came or went; the pixels then are
  // those of a full paint, for both classes, over a patterned parent.
  TForm form(nullptr);
  TCheckerPanel* panel = CheckerPanelOn(form, 300, 300);
  auto* bar = new TProgBar(&form);
  bar->SetBounds(10, 10, 200, 30);
  bar->SetParent(panel);
  auto* trans = new TProgBarTrans(&form);
  trans->SetBounds(10, 60, 200, 30);
  trans->SetParent(panel);
  form.Show();
  Input::ProcessPendingEvents();
  auto transPixels = [&] {
    HDC dc = GetDC(panel);
    std::vector<TColor> pixels;
    for (int y = trans->Top(); y < trans->Top() + trans->Height(); ++y)
      for (int x = trans->Left(); x < trans->Left() + trans->Width(); ++x) pixels.push_back(dc->Pixels(x, y));
    ReleaseDC(panel, dc);
    return pixels;
  };
  struct TLook {
    bool Smooth;
    TProgBarBorderStyle BarStyle;
    TBarOrientation Orientation;
  };
  const std::vector<TLook> looks = {
      {false, sbsNone, TBarOrientation::pbHorizontal},
      {false, sbsRaised, TBarOrientation::pbHorizontal},
      {true, sbsSingle, TBarOrientation::pbHorizontal},
      {false, sbsLowered, TBarOrientation::pbVertikal},
      {true, sbsNone, TBarOrientation::pbVertikal},
  };
  for (const TLook& look : looks) {
    SCOPED_TRACE(testing::Message() << look.Smooth << " " << int(look.BarStyle) << " " << int(look.Orientation));
    const bool vertical = look.Orientation == TBarOrientation::pbVertikal;
    // The sides swap with the orientation. The bars must not overlap, or one would change the
    // other's pixels: horizontal ones stand at y = 10 and 60, vertical ones at x = 10 and 60, each
    // 30 thick.
    bar->SetBounds(10, 10, vertical ? 30 : 200, vertical ? 200 : 30);
    trans->SetBounds(vertical ? 60 : 10, vertical ? 10 : 60, vertical ? 30 : 200, vertical ? 200 : 30);
    for (auto* b : {static_cast<TProgBarBase<TCustomControl>*>(bar)}) {
      b->SetSmooth(look.Smooth);
      b->SetBarStyle(look.BarStyle);
      b->SetOrientation(look.Orientation);
    }
    trans->SetSmooth(look.Smooth);
    trans->SetBarStyle(look.BarStyle);
    trans->SetOrientation(look.Orientation);
    // The steps grow, shrink, empty and fill the bar and go past Max and back. From 63 to 62 the
    // smooth horizontal bar loses a strip of two pixels, while in the first look both ends, 125
    // and 123, lie between the block starts at 110 and 128, so no block may go.
    for (int position : {0, 37, 100, 63, 62, 1, 0, 55, 120, 20}) {
      bar->SetPosition(position);
      trans->SetPosition(position);
      // These pixels have to be taken before Invalidate, because the full paint then replaces
      // them.
      const std::vector<TColor> barNow = ImageOf(bar), transNow = transPixels();
      bar->Invalidate();
      // The see-through bar is painted as part of the panel, so the panel is invalidated to get a
      // full paint of it.
      panel->Invalidate();
      EXPECT_EQ(barNow, ImageOf(bar)) << position;
      EXPECT_EQ(transNow, transPixels()) << position;
    }
  }
}

TEST(ProgBarTrans, ReportsThePointerWhereTheWindowedBarIgnoresIt) {
  TForm form(nullptr);
  form.SetBounds(0, 0, 300, 100);
  auto* bar = new TProgBar(&form);
  bar->SetBounds(10, 10, 150, 13);
  bar->SetParent(&form);
  auto* trans = new TProgBarTrans(&form);
  trans->SetBounds(10, 40, 150, 13);
  trans->SetParent(&form);
  int barDowns = 0, transDowns = 0, transClicks = 0;
  bar->OnMouseDown = [&](TObject*, TMouseButton, TShiftState, int, int) { ++barDowns; };
  trans->OnMouseDown = [&](TObject*, TMouseButton, TShiftState, int, int) { ++transDowns; };
  trans->OnClick = [&](TObject*) { ++transClicks; };
  form.Show();
  Input::ProcessPendingEvents();
  // Both bars have a handler and get the same click, so the difference in the counts comes from
  // the classes and not from the setup.
  Input::Click(bar, 20, 5);
  Input::Click(trans, 20, 5);
  EXPECT_EQ(barDowns, 0);
  EXPECT_EQ(transDowns, 1);
  EXPECT_EQ(transClicks, 1);
}

// Omitted names no property, so it shows the values a bar starts with. P6 gives another bar colour
// and border style than those, so a reader that skipped these lines would be noticed.
TEST(ProgBarStreaming, OmittedPropertiesKeepTheirStartValues) {
  TForm form(nullptr);
  ReadForm(&form,
           "object F: TForm\n"
           "  object Omitted: TProgBar\n"
           "  end\n"
           "  object P6: TProgBar\n"
           "    Left = 312\n"
           "    Top = 3\n"
           "    Width = 30\n"
           "    Height = 200\n"
           "    BarColor = clMoneyGreen\n"
           "    BarStyle = sbsRaised\n"
           "    BorderStyle = sbsSingle\n"
           "    Color = clRed\n"
           "    Orientation = pbVertikal\n"
           "    Position = 50\n"
           "    Smooth = True\n"
           "  end\n"
           "  object T9: TProgBarTrans\n"
           "    mitOffset = False\n"
           "    Transparent = False\n"
           "  end\n"
           "end\n");
  auto* omitted = dynamic_cast<TProgBar*>(form.FindComponent("Omitted"));
  auto* p6 = dynamic_cast<TProgBar*>(form.FindComponent("P6"));
  auto* t9 = dynamic_cast<TProgBarTrans*>(form.FindComponent("T9"));
  // A component that is missing or of another class gives null here and ends the test before the
  // pointers are used.
  ASSERT_TRUE(omitted && p6 && t9);
  EXPECT_EQ(omitted->BarColor(), clActiveCaption);  // the start value, not the declared default
  EXPECT_EQ(omitted->Width(), 150);
  EXPECT_EQ(omitted->Height(), 13);
  EXPECT_EQ(omitted->BorderStyle(), sbsLowered);
  EXPECT_TRUE(omitted->mitOffset());
  EXPECT_EQ(omitted->Max(), 100);
  EXPECT_EQ(p6->BarColor(), clMoneyGreen);
  EXPECT_EQ(p6->BarStyle(), sbsRaised);
  EXPECT_EQ(p6->BorderStyle(), sbsSingle);
  EXPECT_EQ(p6->Color(), clRed);
  EXPECT_EQ(p6->Orientation(), TBarOrientation::pbVertikal);
  EXPECT_EQ(p6->Position(), 50);
  EXPECT_TRUE(p6->Smooth());
  EXPECT_FALSE(t9->mitOffset());
  EXPECT_FALSE(t9->Transparent());
  EXPECT_EQ(t9->Width(), 150);
}

}  // namespace
