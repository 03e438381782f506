// The panel's painting read back from its backing bitmap (bevels, border, background,
// border style, caption), the inside that children align in, and a derived panel that
// paints over the inherited panel painting.
#include <gtest/gtest.h>

#include "WidgetTestSupport.h"
#include "host/widgets/ExtCtrls.h"

namespace {

class PanelTest : public WidgetTest {
 protected:
  TPanel* NewPanel(int width, int height) {
    auto* panel = new TPanel(Form.get());
    panel->SetParent(Form.get());
    panel->SetBounds(10, 10, width, height);
    return panel;
  }
};

TEST_F(PanelTest, NewPanelHasTheToolkitDefaults) {
  TPanel panel(nullptr);
  EXPECT_EQ(panel.Width(), 185);
  EXPECT_EQ(panel.Height(), 41);
  EXPECT_EQ(panel.BevelInner(), bvNone);
  EXPECT_EQ(panel.BevelOuter(), bvRaised);
  EXPECT_EQ(panel.BevelWidth(), 1);
  EXPECT_EQ(panel.BorderWidth(), 0);
  EXPECT_EQ(panel.BorderStyle(), bsNone);
  EXPECT_EQ(panel.Alignment(), taCenter);
  EXPECT_EQ(panel.Color(), clBtnFace);
  EXPECT_FALSE(panel.ParentColor());
  EXPECT_EQ(panel.ControlStyle(), unsigned(csAcceptsControls | csCaptureMouse | csClickEvents | csSetCaption |
                                           csOpaque | csDoubleClicks | csReplicatable));
}

struct TFramePixel {
  int X, Y;
  TColor Expected;
};

// 60 x 40, raised outer and lowered inner bevel of width 2, a red border of 3 pixels:
// outer bevel in rings 0-1, border in rings 2-4, inner bevel in rings 5-6, red inside.
class PanelFrameTest : public PanelTest, public ::testing::WithParamInterface<TFramePixel> {};

TEST_P(PanelFrameTest, PaintsBevelsBorderAndBackground) {
  TPanel* panel = NewPanel(60, 40);
  panel->SetBevelOuter(bvRaised);
  panel->SetBevelInner(bvLowered);
  panel->SetBevelWidth(2);
  panel->SetBorderWidth(3);
  panel->SetColor(clRed);
  const TFramePixel p = GetParam();
  EXPECT_EQ(PixelOf(panel, p.X, p.Y), ColorToRGB(p.Expected)) << "at " << p.X << "," << p.Y;
}

INSTANTIATE_TEST_SUITE_P(
    Rings, PanelFrameTest,
    ::testing::Values(
        // outer bevel: lit top left, shadowed bottom right; the top-right and
        // bottom-left corners belong to the shadow
        TFramePixel{0, 10, clBtnHighlight}, TFramePixel{10, 0, clBtnHighlight}, TFramePixel{1, 10, clBtnHighlight},
        TFramePixel{0, 0, clBtnHighlight}, TFramePixel{59, 10, clBtnShadow}, TFramePixel{10, 39, clBtnShadow},
        TFramePixel{58, 10, clBtnShadow}, TFramePixel{59, 0, clBtnShadow}, TFramePixel{0, 39, clBtnShadow},
        // border in the panel colour
        TFramePixel{2, 10, clRed}, TFramePixel{4, 10, clRed}, TFramePixel{10, 4, clRed}, TFramePixel{55, 10, clRed},
        TFramePixel{10, 35, clRed},
        // inner bevel, lowered: shadow top left, highlight bottom right
        TFramePixel{5, 10, clBtnShadow}, TFramePixel{6, 10, clBtnShadow}, TFramePixel{10, 5, clBtnShadow},
        TFramePixel{54, 10, clBtnHighlight}, TFramePixel{53, 10, clBtnHighlight}, TFramePixel{10, 34, clBtnHighlight},
        // background
        TFramePixel{7, 7, clRed}, TFramePixel{52, 32, clRed}, TFramePixel{30, 20, clRed}));

struct TBevelEdge {
  TBevelCut Bevel;
  UINT Edge;
};

class PanelBevelEdgeTest : public PanelTest, public ::testing::WithParamInterface<TBevelEdge> {};

// A one-pixel bevel is the platform's edge: raised = BDR_RAISEDINNER, lowered =
// BDR_SUNKENOUTER, pixel for pixel along the whole frame.
TEST_P(PanelBevelEdgeTest, OnePixelBevelMatchesDrawEdge) {
  TPanel* panel = NewPanel(30, 20);
  panel->SetBevelOuter(GetParam().Bevel);
  TBitmap expected(30, 20, pf32bit);
  expected.Canvas()->Brush()->SetColor(clBtnFace);
  expected.Canvas()->FillRect(Rect(0, 0, 30, 20));
  TRect r = Rect(0, 0, 30, 20);
  DrawEdge(expected.Canvas()->Handle(), r, GetParam().Edge, BF_RECT);
  for (int y = 0; y < 20; ++y) {
    for (int x = 0; x < 30; ++x) {
      if (x == 0 || y == 0 || x == 29 || y == 19) {
        ASSERT_EQ(PixelOf(panel, x, y), expected.Canvas()->Pixels(x, y)) << "at " << x << "," << y;
      }
    }
  }
}

INSTANTIATE_TEST_SUITE_P(Bevels, PanelBevelEdgeTest,
                         ::testing::Values(TBevelEdge{bvRaised, BDR_RAISEDINNER},
                                           TBevelEdge{bvLowered, BDR_SUNKENOUTER}));

TEST_F(PanelTest, SingleBorderStyleFramesThePanelOutsideTheBevel) {
  TPanel* panel = NewPanel(40, 30);
  panel->SetBorderStyle(bsSingle);
  EXPECT_EQ(PixelOf(panel, 0, 10), ColorToRGB(clWindowFrame));
  EXPECT_EQ(PixelOf(panel, 39, 10), ColorToRGB(clWindowFrame));
  EXPECT_EQ(PixelOf(panel, 1, 10), ColorToRGB(clBtnHighlight));
  EXPECT_EQ(PixelOf(panel, 38, 10), ColorToRGB(clBtnShadow));
  EXPECT_EQ(panel->FrameSize(), 2);
}

TEST_F(PanelTest, ChildrenAlignInsideBevelsAndBorder) {
  TPanel* panel = NewPanel(200, 100);
  panel->SetBevelInner(bvLowered);
  panel->SetBevelWidth(2);
  panel->SetBorderWidth(5);  // 2 + 5 + 2 on each side
  auto* top = new TPanel(Form.get());
  top->SetParent(panel);
  top->SetHeight(20);
  top->SetAlign(alTop);
  auto* client = new TPanel(Form.get());
  client->SetParent(panel);
  client->SetAlign(alClient);
  EXPECT_EQ(top->BoundsRect(), Rect(9, 9, 191, 29));
  EXPECT_EQ(client->BoundsRect(), Rect(9, 29, 191, 91));

  // Changing the frame moves the children with it.
  panel->SetBevelInner(bvNone);
  panel->SetBorderWidth(0);
  EXPECT_EQ(top->BoundsRect(), Rect(2, 2, 198, 22));
  EXPECT_EQ(client->BoundsRect(), Rect(2, 22, 198, 98));
}

struct TCaptionCase {
  TAlignment Alignment;
  bool InkLeft, InkMiddle, InkRight;
};

class PanelCaptionTest : public PanelTest, public ::testing::WithParamInterface<TCaptionCase> {};

TEST_P(PanelCaptionTest, CaptionFollowsAlignment) {
  TPanel* panel = NewPanel(300, 40);
  panel->SetBevelOuter(bvNone);
  panel->SetCaption("Mm");
  panel->SetAlignment(GetParam().Alignment);
  EXPECT_EQ(HasInk(panel, Rect(0, 0, 100, 40), clBtnFace), GetParam().InkLeft);
  EXPECT_EQ(HasInk(panel, Rect(100, 0, 200, 40), clBtnFace), GetParam().InkMiddle);
  EXPECT_EQ(HasInk(panel, Rect(200, 0, 300, 40), clBtnFace), GetParam().InkRight);
  // Vertically centred: nothing in the top and bottom rows.
  EXPECT_FALSE(HasInk(panel, Rect(0, 0, 300, 8), clBtnFace));
  EXPECT_FALSE(HasInk(panel, Rect(0, 32, 300, 40), clBtnFace));
}

INSTANTIATE_TEST_SUITE_P(Alignments, PanelCaptionTest,
                         ::testing::Values(TCaptionCase{taLeftJustify, true, false, false},
                                           TCaptionCase{taCenter, false, true, false},
                                           TCaptionCase{taRightJustify, false, false, true}));

// A panel of its own kind that draws a mark over the inherited painting.
class TMarkedPanel : public TCustomPanel {
 public:
  using TCustomPanel::TCustomPanel;

 protected:
  void Paint() override {
    TCustomPanel::Paint();
    Canvas()->SetPixels(5, 5, clLime);
  }
};

TEST_F(PanelTest, DerivedPaintDrawsOverTheInheritedPanelPainting) {
  auto* panel = new TMarkedPanel(Form.get());
  panel->SetParent(Form.get());
  panel->SetBounds(0, 0, 20, 20);
  panel->SetColor(clNavy);
  EXPECT_EQ(PixelOf(panel, 0, 0), ColorToRGB(clBtnHighlight));
  EXPECT_EQ(PixelOf(panel, 19, 19), ColorToRGB(clBtnShadow));
  EXPECT_EQ(PixelOf(panel, 10, 10), clNavy);
  EXPECT_EQ(PixelOf(panel, 5, 5), clLime);
}

}  // namespace
