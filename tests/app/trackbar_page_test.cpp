// The showcase's track bar page built from the main window's stored description and
// driven headless through synthetic clicks, drags and keys: "Horizontal" in front, both
// tabs with their bars where the description puts them, and the two handlers writing
// all value labels of their tab whichever bar moved.
#include <gtest/gtest.h>

#include <vector>

#include "ShowcaseTestSupport.h"
#include "components/KVTrackbar/KVTrackbar.h"
#include "host/controls/Forms.h"
#include "host/testing/Input.h"
#include "host/widgets/Image.h"
#include "host/widgets/PageControl.h"
#include "host/widgets/StdCtrls.h"

namespace {

using B = TCustomKVTrackBar;

class TrackBarPageTest : public ShowcaseWindowTest {
 protected:
  void SetUp() override {
    ShowcaseWindowTest::SetUp();
    ClickToolButton(14);  // tag 1010
    Pages = Find<TPageControl>("PC_KVTrackBar");
  }
  void ClickTab(int index) {
    const TRect r = Pages->TabRect(index);
    Input::Click(Pages, (r.Left + r.Right) / 2, (r.Top + r.Bottom) / 2);
    Input::ProcessPendingEvents();
  }
  TKVTrackBar* Bar(int n) { return Form->KVTrackBars[n - 1]; }
  // The captions of L<first> .. L<last>.
  std::vector<String> Labels(int first, int last) {
    std::vector<String> captions;
    for (int n = first; n <= last; ++n) captions.push_back(Form->TrackBarLabels[n - 1]->Caption());
    return captions;
  }
  void Drag(TKVTrackBar* bar, TPoint from, TPoint to) {
    Input::Press(bar, from.X, from.Y);
    Input::MoveTo(bar, to.X, to.Y);
    Input::Release(bar, to.X, to.Y);
    Input::ProcessPendingEvents();
  }
  TPageControl* Pages = nullptr;
};

TEST_F(TrackBarPageTest, HorizontalIsInFrontAndBothTabsHoldTheirBars) {
  ASSERT_TRUE(Form->P_KVTrackBar->Visible());
  EXPECT_EQ(Pages->ActivePage(), Find<TTabSheet>("TS_KVTrackBar_H"));
  EXPECT_EQ(Pages->Pages(0)->Caption(), "Vertikal");
  EXPECT_EQ(Pages->Pages(1)->Caption(), "Horizontal");
  struct TBarCase {
    int Number;
    int Left, Top, Width, Height;
    int Position;
    bool Vertical, Transparent;
  };
  const std::vector<TBarCase> horizontal = {
      {6, 58, 19, 300, 45, 0, false, false},
      {7, 58, 73, 300, 45, 0, false, true},
      {8, 58, 120, 300, 45, 0, false, true},
      {9, 58, 170, 300, 45, 0, false, true},
  };
  const std::vector<TBarCase> vertical = {
      {1, 22, 97, 50, 200, 5, true, false}, {2, 101, 97, 30, 200, 8, true, true},
      {3, 144, 97, 30, 200, 3, true, true}, {4, 189, 97, 40, 200, 0, true, true},
      {5, 237, 97, 45, 200, 0, true, false},
  };
  auto check = [&](const std::vector<TBarCase>& cases) {
    for (const TBarCase& c : cases) {
      SCOPED_TRACE(c.Number);
      TKVTrackBar* bar = Bar(c.Number);
      EXPECT_TRUE(bar->Showing());
      EXPECT_EQ(bar->BoundsRect(), Bounds(c.Left, c.Top, c.Width, c.Height));
      EXPECT_EQ(bar->Position(), c.Position);
      EXPECT_EQ(bar->Orientation(), c.Vertical ? B::trVertikal : B::trHorizontal);
      EXPECT_EQ(bar->Transparent(), c.Transparent);
      EXPECT_EQ(bar->Tag(), 100 + c.Number);
      EXPECT_NE(bar->TrackLine()->Graphic(), nullptr);
      EXPECT_NE(bar->TrackThumb()->Graphic(), nullptr);
    }
  };
  check(horizontal);
  EXPECT_EQ(Labels(6, 9), (std::vector<String>{"0", "0", "0", "0"}));
  EXPECT_FALSE(Bar(1)->Showing());
  EXPECT_EQ(Bar(7)->TickColor(), TColor(11823179));
  EXPECT_NE(Bar(7)->TrackLineStart()->Graphic(), nullptr);

  ClickTab(0);
  EXPECT_EQ(Pages->ActivePage(), Find<TTabSheet>("TS_KVTrackBar_V"));
  check(vertical);
  EXPECT_EQ(Labels(1, 5), (std::vector<String>{"5", "8", "3", "0", "0"}));
  EXPECT_EQ(Bar(1)->TextStyle(), B::tsShadow);
  EXPECT_EQ(Bar(3)->TextStyle(), B::tsNone);
  EXPECT_EQ(Bar(5)->TickStyle(), B::tsNone);
  EXPECT_EQ(Bar(2)->Font()->Name(), "Tahoma");
  // The legend pictures above the bars end above them.
  for (int n = 1; n <= 5; ++n) {
    auto* legend = Find<TImage>("LegendImage" + std::to_string(n));
    EXPECT_TRUE(legend->Showing());
    EXPECT_GT(legend->Height(), 0);
    EXPECT_LT(legend->Top() + legend->Height(), 97) << n;
  }
}

TEST_F(TrackBarPageTest, HandlersWriteEveryLabelOfTheirTab) {
  // Horizontal: a click steps KVTrackBar6 once toward the pointer, End goes to Max.
  Input::Click(Bar(6), 250, 30);
  EXPECT_EQ(Labels(6, 9), (std::vector<String>{"1", "0", "0", "0"}));
  Input::PressKey(VK_END);
  Input::ProcessPendingEvents();
  EXPECT_EQ(Labels(6, 9), (std::vector<String>{"10", "0", "0", "0"}));
  // Dragging KVTrackBar9 to the value under the pointer: (10 + 28 * 4 - 10) / 28 = 4.
  Drag(Bar(9), {10, 20}, {122, 20});
  EXPECT_EQ(Labels(6, 9), (std::vector<String>{"10", "0", "0", "4"}));

  // Vertical: KVTrackBar3 dragged to 7 rewrites all five labels.
  ClickTab(0);
  Form->TrackBarLabels[0]->SetCaption("x");
  Drag(Bar(3), {15, 64}, {15, 136});  // (136 - 10) / 18 = 7
  EXPECT_EQ(Bar(3)->Position(), 7);
  EXPECT_EQ(Labels(1, 5), (std::vector<String>{"5", "8", "7", "0", "0"}));
  // Holding below the thumb of KVTrackBar1 steps at once and then with the timer.
  Input::Press(Bar(1), 25, 190);
  EXPECT_EQ(Labels(1, 5)[0], "6");
  Bar(1)->RepeatTimer()->OnTimer(Bar(1)->RepeatTimer());
  EXPECT_EQ(Labels(1, 5)[0], "7");
  Input::Release(Bar(1), 25, 190);
  // Keys go to the focused bar: Up decreases a vertical one.
  Input::PressKey(VK_UP);
  Input::ProcessPendingEvents();
  EXPECT_EQ(Labels(1, 5), (std::vector<String>{"6", "8", "7", "0", "0"}));
}

TEST_F(TrackBarPageTest, SeeThroughBarsShowThePaperTexture) {
  auto* panel = Find<TPanel3D>("P_KVTrackBar_P");
  TKVTrackBar* bar = Bar(8);
  // The bottom row of the bar holds no drawing: the panel's pixels show there.
  HDC panelDC = GetDC(panel);
  HDC barDC = GetDC(bar);
  int same = 0;
  for (int x = 0; x < 300; ++x) same += barDC->Pixels(x, 44) == panelDC->Pixels(58 + x, 120 + 44);
  ReleaseDC(bar, barDC);
  ReleaseDC(panel, panelDC);
  EXPECT_EQ(same, 300);
}

}  // namespace
