// TKVStatusBar on a shown form: the vertical layout of its children for the style
// combinations, the panel frames and the end panel read back from the bar's backing
// bitmap, the size-grip rule, the clamped layout of bars too small for their frames,
// and the description's defaults.
#include <gtest/gtest.h>

#include <climits>
#include <memory>

#include "components/KVStatusBar/KVStatusBar.h"
#include "host/controls/Forms.h"
#include "host/streaming/FormReader.h"
#include "host/testing/Input.h"
#include "host/widgets/ExtCtrls.h"
#include "host/widgets/StdCtrls.h"

namespace {

using enum TStyle;

class KVStatusBarTest : public ::testing::Test {
 protected:
  void SetUp() override {
    Form = std::make_unique<TForm>(nullptr);
    Form->SetBorderStyle(bsDialog);
    Form->SetClientSize(432, 300);
    Bar = new TKVStatusBar(Form.get());
    Bar->SetParent(Form.get());
    Form->Show();
    Input::ProcessPendingEvents();
  }
  void TearDown() override { Form.reset(); }

  // A child of the bar at `left`, `width` wide.
  TControl* AddLabel(int left, int width) {
    auto* label = new TLabel(Form.get());
    label->SetAutoSize(false);
    label->SetParent(Bar);
    label->SetBounds(left, 0, width, 10);
    label->SetTransparent(true);
    label->SetCaption("");
    return label;
  }
  TColor Pixel(int x, int y) {
    HDC dc = GetDC(Bar);
    const TColor c = dc->Pixels(x, y);
    ReleaseDC(Bar, dc);
    return c;
  }
  bool Is(int x, int y, TColor color) { return Pixel(x, y) == ColorToRGB(color); }
  // Pixels of `color` in `r` of the bar.
  int CountOf(const TRect& r, TColor color) {
    HDC dc = GetDC(Bar);
    int n = 0;
    for (int y = r.Top; y < r.Bottom; ++y)
      for (int x = r.Left; x < r.Right; ++x) n += dc->Pixels(x, y) == ColorToRGB(color);
    ReleaseDC(Bar, dc);
    return n;
  }

  std::unique_ptr<TForm> Form;
  TKVStatusBar* Bar = nullptr;
};

TEST_F(KVStatusBarTest, NewBarHasItsInitialValues) {
  EXPECT_EQ(Bar->Height(), 22);
  EXPECT_EQ(Bar->Width(), 432);
  EXPECT_EQ(Bar->Top(), 300 - 22);
  EXPECT_EQ(Bar->Align(), alBottom);
  EXPECT_EQ(Bar->BorderWidth(), 2);
  EXPECT_EQ(Bar->TWinControl::BorderWidth(), 0);
  EXPECT_EQ(Bar->Color(), clBtnFace);
  EXPECT_TRUE(Bar->DrawEnd());
  EXPECT_EQ(Bar->StylePanel(), bsLowered);
  EXPECT_EQ(Bar->StyleTop(), bsNone);
  EXPECT_TRUE(Bar->DoubleBuffered());
  EXPECT_TRUE(Bar->ControlStyle() & csAcceptsControls);
}

// Children get top a + b and height Height - a - BorderWidth - 2b, where a is the top
// line's allowance and b the frame's thickness; left and width stay.
TEST_F(KVStatusBarTest, ChildrenTakeTheTopAndHeightTheStylesLeave) {
  struct TCase {
    TStyle Top, Panel;
    int BorderWidth;
    int ChildTop, ChildHeight;
  } cases[] = {
      {bsLowered, bsSingle, 2, 4, 15},
      {bsFrame, bsFrame, 2, 6, 12},
      {bsFrame, bsNone, 2, 4, 16},
      {bsNone, bsLowered, 2, 3, 16},
      {bsSingle, bsRaised, 2, 4, 15},
      {bsLowered, bsInFrame, 2, 5, 13},
      {bsNone, bsNone, 5, 5, 12},
  };
  TControl* children[] = {AddLabel(8, 38), AddLabel(56, 38), AddLabel(104, 150)};
  for (const auto& c : cases) {
    SCOPED_TRACE(std::to_string(int(c.Top)) + "/" + std::to_string(int(c.Panel)));
    Bar->SetStyleTop(c.Top);
    Bar->SetStylePanel(c.Panel);
    Bar->SetBorderWidth(c.BorderWidth);
    const int lefts[] = {8, 56, 104}, widths[] = {38, 38, 150};
    for (int i = 0; i < 3; ++i) {
      EXPECT_EQ(children[i]->Top(), c.ChildTop);
      EXPECT_EQ(children[i]->Height(), c.ChildHeight);
      EXPECT_EQ(children[i]->Left(), lefts[i]);
      EXPECT_EQ(children[i]->Width(), widths[i]);
    }
  }
}

// A bar too low for its frames, or with a border that would overflow the sums, gives
// its children no height instead of a negative or wrapped one.
TEST_F(KVStatusBarTest, OversizedFramesClampTheChildren) {
  TControl* child = AddLabel(8, 38);
  Bar->SetStyleTop(bsFrame);
  Bar->SetStylePanel(bsFrame);
  Bar->SetHeight(5);
  EXPECT_EQ(child->Height(), 0);
  EXPECT_EQ(child->Top(), 6);
  Bar->SetHeight(22);
  Bar->SetBorderWidth(INT_MAX);
  EXPECT_EQ(Bar->BorderWidth(), INT_MAX);
  EXPECT_EQ(child->Height(), 0);
  EXPECT_GT(child->Top(), 22);
  Bar->Repaint();  // frames and end panel far below the bar: nothing wraps into view
  EXPECT_TRUE(Is(200, 10, clBtnFace));
}

TEST_F(KVStatusBarTest, EndPanelRunsFromTheLastChildToTheRightEdge) {
  Bar->SetStylePanel(bsSingle);  // black frames; children at top 3, height 17
  AddLabel(8, 38);
  AddLabel(104, 150);  // ends at 254
  Input::ProcessPendingEvents();
  // The end panel's frame: left column at 2 * 2 + 254 - 1 = 257, right one at 431.
  EXPECT_TRUE(Is(257, 10, clBlack));
  EXPECT_TRUE(Is(431, 10, clBlack));
  EXPECT_TRUE(Is(300, 2, clBlack));   // top edge, T = child top - 1
  EXPECT_TRUE(Is(300, 19, clBlack));  // bottom edge, B = child top + height
  EXPECT_FALSE(Is(256, 10, clBlack));
  // The children's frames lie one pixel outside them.
  EXPECT_TRUE(Is(7, 10, clBlack));
  EXPECT_TRUE(Is(46, 10, clBlack));
  EXPECT_TRUE(Is(103, 10, clBlack));
  EXPECT_TRUE(Is(254, 10, clBlack));

  Bar->SetDrawEnd(false);
  Input::ProcessPendingEvents();
  EXPECT_FALSE(Is(257, 10, clBlack));
  EXPECT_FALSE(Is(431, 10, clBlack));
}

TEST_F(KVStatusBarTest, BarWithoutChildrenDrawsOnePanelOverItsWidth) {
  struct TCase {
    TStyle Panel;
    int Left, Right;     // the frame's outer columns
    TColor LeftColor, RightColor;
  } cases[] = {
      {bsSingle, 0, 431, clBlack, clBlack},
      {bsLowered, 0, 431, clBtnShadow, clBtnHighlight},
      {bsRaised, 0, 431, clBtnHighlight, clBtnShadow},
      {bsFrame, 0, 431, clBtnShadow, clBtnHighlight},    // sunken outside
      {bsInFrame, 0, 431, clBtnHighlight, clBtnShadow},  // raised outside
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(int(c.Panel));
    Bar->SetStylePanel(c.Panel);
    Input::ProcessPendingEvents();
    EXPECT_TRUE(Is(c.Left, 10, c.LeftColor));
    EXPECT_TRUE(Is(c.Right, 10, c.RightColor));
  }
}

TEST_F(KVStatusBarTest, HiddenChildrenGetNoFrame) {
  Bar->SetStylePanel(bsSingle);
  AddLabel(8, 38);
  TControl* hidden = AddLabel(104, 150);
  hidden->SetVisible(false);
  Input::ProcessPendingEvents();
  EXPECT_TRUE(Is(7, 10, clBlack));
  EXPECT_FALSE(Is(103, 10, clBlack));
  EXPECT_FALSE(Is(254, 10, clBlack));
  // The end panel starts after the last shown child.
  EXPECT_TRUE(Is(2 * 2 + 46 - 1, 10, clBlack));
}

TEST_F(KVStatusBarTest, TopLineStyles) {
  Bar->SetStylePanel(bsNone);
  struct TCase {
    TStyle Top;
    TColor Row0, Row1;
  } cases[] = {
      {bsSingle, cl3DDkShadow, clBtnFace},
      {bsLowered, clBtnShadow, clBtnFace},
      {bsRaised, clBtnHighlight, clBtnFace},
      {bsFrame, clBtnHighlight, clBtnShadow},
      {bsInFrame, clBtnShadow, clBtnHighlight},
      {bsNone, clBtnFace, clBtnFace},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(int(c.Top));
    Bar->SetStyleTop(c.Top);
    Input::ProcessPendingEvents();
    EXPECT_TRUE(Is(200, 0, c.Row0));
    EXPECT_TRUE(Is(200, 1, c.Row1));
    EXPECT_TRUE(Is(431, 0, c.Row0));
  }
  // The second line starts one pixel in.
  Bar->SetStyleTop(bsFrame);
  Input::ProcessPendingEvents();
  EXPECT_TRUE(Is(0, 1, clBtnFace));
}

TEST_F(KVStatusBarTest, PictureIsTiledFromTheTopLeft) {
  Bar->SetStylePanel(bsNone);
  TBitmap tile(10, 8, pf24bit);
  tile.Canvas()->Brush()->SetColor(clYellow);
  tile.Canvas()->FillRect(Rect(0, 0, 10, 8));
  tile.Canvas()->SetPixels(0, 0, clRed);
  Bar->Picture()->SetGraphic(&tile);
  Input::ProcessPendingEvents();
  for (TPoint p : {TPoint{0, 0}, TPoint{10, 0}, TPoint{420, 16}, TPoint{0, 8}})
    EXPECT_TRUE(Is(p.X, p.Y, clRed)) << p.X << "," << p.Y;
  EXPECT_TRUE(Is(1, 1, clYellow));
  EXPECT_TRUE(Is(431, 21, clYellow));
}

// The grip shows on a sizeable form that is not maximised, and never on a dialog or
// on a bar inside a panel.
TEST_F(KVStatusBarTest, SizeGripOnlyOnASizeableFormNotMaximised) {
  Bar->SetStylePanel(bsNone);
  struct TCase {
    TFormBorderStyle Border;
    TWindowState State;
    bool Grip;
  } cases[] = {
      {bsSizeable, wsNormal, true},
      {bsSizeToolWin, wsNormal, true},
      {bsSizeable, wsMaximized, false},
      {TFormBorderStyle::bsDialog, wsNormal, false},
      {TFormBorderStyle::bsSingle, wsNormal, false},
  };
  const TRect corner = Rect(432 - 14, 22 - 14, 432, 22);
  for (const auto& c : cases) {
    SCOPED_TRACE(int(c.Border));
    Form->SetBorderStyle(c.Border);
    Form->SetWindowState(c.State);
    Bar->Invalidate();
    Input::ProcessPendingEvents();
    EXPECT_EQ(Bar->SizeGripShown(), c.Grip);
    EXPECT_EQ(CountOf(corner, clBtnShadow) > 0, c.Grip);
  }
  Form->SetBorderStyle(bsSizeable);
  Form->SetWindowState(wsNormal);
  auto* panel = new TPanel(Form.get());
  panel->SetParent(Form.get());
  panel->SetBounds(0, 0, 432, 100);
  Bar->SetParent(panel);
  EXPECT_FALSE(Bar->SizeGripShown());
}

TEST(KVStatusBarStreaming, DescriptionStoresTheStylesByName) {
  TForm form(nullptr);
  ReadForm(&form,
           "object F: TForm\n"
           "  object S: TKVStatusBar\n"
           "    Width = 432\n"
           "    StylePanel = bsInFrame\n"
           "    StyleTop = bsLowered\n"
           "    object L: TLabel\n"
           "      Left = 8\n"
           "      Width = 38\n"
           "      Caption = 'Label10'\n"
           "    end\n"
           "  end\n"
           "end\n");
  auto* bar = dynamic_cast<TKVStatusBar*>(form.FindComponent("S"));
  ASSERT_NE(bar, nullptr);
  EXPECT_EQ(bar->StylePanel(), bsInFrame);
  EXPECT_EQ(bar->StyleTop(), bsLowered);
  auto* label = static_cast<TControl*>(form.FindComponent("L"));
  EXPECT_EQ(label->Top(), 5);
  EXPECT_EQ(label->Height(), 13);

  const TFormObject object = WriteComponent(bar);
  auto stored = [&](const String& name) -> const TFormValue* {
    for (const TFormProperty& p : object.Properties)
      if (p.Name == name) return &p.Value;
    return nullptr;
  };
  ASSERT_NE(stored("StylePanel"), nullptr);
  EXPECT_EQ(stored("StylePanel")->Text, "bsInFrame");
  EXPECT_EQ(stored("Align"), nullptr);
  EXPECT_EQ(stored("BorderWidth"), nullptr);
  EXPECT_EQ(stored("DrawEnd"), nullptr);
}

}  // namespace
