// The status bar: simple text, panels and their rectangles, the canvas that measures
// texts in the bar's font, and the size grip that only resizable forms show.
#include <gtest/gtest.h>

#include "WidgetTestSupport.h"
#include "host/widgets/ComCtrls.h"

namespace {

// Checks the status bar by its reported rectangles and by the pixels it draws, at a fixed size of
// 432 x 25. SetUp takes the bar out of the form's alignment, so the coordinates in the tests hold
// whatever the form's size. The grip tests reuse this fixture and replace the border style that
// SetUp chose.
class StatusBarTest : public WidgetTest {
 protected:
  void SetUp() override {
    WidgetTest::SetUp();
    Form->SetBorderStyle(bsDialog);  // as the showcase's window: no size grip
    Bar = new TStatusBar(Form.get());
    Bar->SetParent(Form.get());
    Bar->SetAlign(alNone);
    Bar->SetBounds(0, 300, 432, 25);
  }
  TStatusBar* Bar = nullptr;
};

TEST_F(StatusBarTest, NewBarHasTheToolkitDefaults) {
  TStatusBar bar(nullptr);
  EXPECT_EQ(bar.Align(), alBottom);
  EXPECT_EQ(bar.Height(), 19);
  EXPECT_TRUE(bar.SizeGrip());
  EXPECT_FALSE(bar.SimplePanel());
  EXPECT_EQ(bar.Panels()->Count(), 0);
  EXPECT_EQ(bar.Color(), clBtnFace);
}

TEST_F(StatusBarTest, SimpleModeShowsTheSimpleTextAlone) {
  TStatusPanel* panel = Bar->Panels()->Add();
  panel->SetWidth(200);
  panel->SetText("");
  // The first panel is empty and 200 wide, so ink to the right of it can only come from this
  // second panel.
  Bar->Panels()->Add()->SetText("WWWWWWWW");  // drawn right of 200 outside simple mode
  Bar->SetSimplePanel(true);
  Bar->SetSimpleText("/home/user/picture.pcx");
  // The measured width splits the bar in two: ink must lie left of it, with 4 pixels to spare, and
  // none right of it.
  const int width = Bar->Canvas()->TextWidth("/home/user/picture.pcx");
  EXPECT_TRUE(HasInk(Bar, Rect(0, 0, width + 4, 25), clBtnFace));
  EXPECT_FALSE(HasInk(Bar, Rect(width + 4, 0, 432, 25), clBtnFace));

  Bar->SetSimpleText("");
  EXPECT_FALSE(HasInk(Bar, Rect(0, 0, 432, 25), clBtnFace));

  // Out of simple mode the panels come back.
  Bar->SetSimplePanel(false);
  // The second panel starts at 200; the area begins a few pixels inside it to look for its text.
  EXPECT_TRUE(HasInk(Bar, Rect(203, 2, 300, 23), clBtnFace));
}

TEST_F(StatusBarTest, PanelsLieSideBySideAndTheLastReachesTheEnd) {
  for (int i = 0; i < 4; ++i) Bar->Panels()->Add()->SetWidth(100);
  EXPECT_EQ(Bar->PanelRect(0), Rect(0, 0, 100, 25));
  EXPECT_EQ(Bar->PanelRect(1), Rect(100, 0, 200, 25));
  // The last panel's own width would end it at 400, but it is stretched to the bar's right end at
  // 432.
  EXPECT_EQ(Bar->PanelRect(3), Rect(300, 0, 432, 25));
  Bar->Panels()->Items(1)->SetText("GIF89a");
  // The areas stay inside the frames at 100 and 200, since frame lines would count as ink as well.
  EXPECT_TRUE(HasInk(Bar, Rect(102, 3, 196, 22), clBtnFace));
  EXPECT_FALSE(HasInk(Bar, Rect(202, 3, 296, 22), clBtnFace));
  // Lowered panels: shadow at the top left of the frame, highlight at the bottom right.
  EXPECT_EQ(PixelOf(Bar, 100, 10), ColorToRGB(clBtnShadow));
  // The panel covers columns 100 to 199, yet its highlight is in column 197, which leaves two
  // columns before the next panel.
  EXPECT_EQ(PixelOf(Bar, 197, 10), ColorToRGB(clBtnHighlight));
  EXPECT_EQ(Bar->Panels()->Items(2)->Index(), 2);
}

TEST_F(StatusBarTest, OwnerDrawnPanelsAreDrawnByOnDrawPanel) {
  Bar->Panels()->Add()->SetWidth(100);
  TStatusPanel* drawn = Bar->Panels()->Add();
  drawn->SetStyle(psOwnerDraw);
  TRect seen;
  // The handler fills seen while the bar is drawn, so seen is read only after PixelOf has asked
  // for a pixel.
  Bar->OnDrawPanel = [&](TStatusBar* bar, TStatusPanel* panel, const TRect& r) {
    EXPECT_EQ(panel, drawn);
    seen = r;
    bar->Canvas()->Brush()->SetColor(clRed);
    bar->Canvas()->FillRect(r);
  };
  EXPECT_EQ(PixelOf(Bar, 200, 12), clRed);
  // The panel starts at 100 and its frame takes one column, so the handler gets a rectangle
  // starting at 101.
  EXPECT_EQ(seen.Left, 101);
}

TEST_F(StatusBarTest, CanvasMeasuresInTheBarsFont) {
  TBitmap bitmap(1, 1);
  Bar->Font()->SetHeight(-20);
  bitmap.Canvas()->SetFont(Bar->Font());
  EXPECT_EQ(Bar->Canvas()->TextWidth("Palette 256"), bitmap.Canvas()->TextWidth("Palette 256"));
  Bar->Font()->SetHeight(-9);
  // The bitmap must keep the font of height -20 while the bar has moved on to -9, so the bar's
  // canvas has to pick up the change and measure less.
  EXPECT_LT(Bar->Canvas()->TextWidth("Palette 256"), bitmap.Canvas()->TextWidth("Palette 256"));
}

// One combination of border style and requested grip, with whether the grip then appears; it needs
// both a sizeable border and SizeGrip.
struct TGripCase {
  TFormBorderStyle Border;
  bool SizeGrip;
  bool Shown;
};

class StatusBarGripTest : public StatusBarTest, public ::testing::WithParamInterface<TGripCase> {};

TEST_P(StatusBarGripTest, GripOnlyOnResizableForms) {
  Form->SetBorderStyle(GetParam().Border);
  Bar->SetSizeGrip(GetParam().SizeGrip);
  EXPECT_EQ(Bar->SizeGripShown(), GetParam().Shown);
  Bar->Panels()->Add()->SetWidth(100);
  Bar->Panels()->Add();
  // A shown grip takes 25 pixels from the last panel, which then ends at 407 instead of 432.
  EXPECT_EQ(Bar->PanelRect(1).Right, GetParam().Shown ? 432 - 25 : 432);
}

INSTANTIATE_TEST_SUITE_P(Borders, StatusBarGripTest,
                         ::testing::Values(TGripCase{bsSizeable, true, true}, TGripCase{bsSizeable, false, false},
                                           TGripCase{bsDialog, true, false}, TGripCase{bsSingle, true, false}));

}  // namespace
