// The host track bar: its range kept in order with the position inside, OnChange for
// every change of the position (in code or from the native control), the stored
// description, and the slider a user moves with keys.
#include <gtest/gtest.h>

#include <vector>

#include "WidgetTestSupport.h"
#include "host/streaming/FormReader.h"
#include "host/widgets/TrackBar.h"

namespace {

class TrackBarTest : public WidgetTest {
 protected:
  TTrackBar* NewTrackBar() {
    auto* bar = new TTrackBar(Form.get());
    bar->SetParent(Form.get());
    bar->SetBounds(10, 10, 300, 40);
    bar->OnChange = [this, bar](TObject*) { Changes.push_back(bar->Position()); };
    Input::ProcessPendingEvents();
    return bar;
  }
  std::vector<int> Changes;  // the position seen by each OnChange
};

TEST_F(TrackBarTest, NewTrackBarHasTheToolkitDefaults) {
  TTrackBar bar(nullptr);
  EXPECT_EQ(bar.Width(), 150);
  EXPECT_EQ(bar.Height(), 45);
  EXPECT_EQ(bar.Min(), 0);
  EXPECT_EQ(bar.Max(), 10);
  EXPECT_EQ(bar.Position(), 0);
  EXPECT_EQ(bar.Frequency(), 1);
  EXPECT_EQ(bar.ThumbLength(), 20);
  EXPECT_EQ(bar.Orientation(), trHorizontal);
  EXPECT_EQ(bar.TickMarks(), tmBottomRight);
  EXPECT_EQ(bar.TickStyle(), tsAuto);
  EXPECT_TRUE(bar.TabStop());
}

TEST_F(TrackBarTest, RangeStaysInOrderAndHoldsThePosition) {
  TTrackBar* bar = NewTrackBar();
  struct TStep {
    const char* What;
    void (TTrackBar::*Set)(int);
    int Value;
    int Min, Max, Position;
    std::vector<int> Changes;
  };
  const TStep steps[] = {
      {"position 7", &TTrackBar::SetPosition, 7, 0, 10, 7, {7}},
      {"position 7 again", &TTrackBar::SetPosition, 7, 0, 10, 7, {}},
      {"past the end", &TTrackBar::SetPosition, 12, 0, 10, 10, {10}},
      {"before the start", &TTrackBar::SetPosition, -3, 0, 10, 0, {0}},
      {"max 100", &TTrackBar::SetMax, 100, 0, 100, 0, {}},
      {"min 20 pulls the position", &TTrackBar::SetMin, 20, 20, 100, 20, {20}},
      {"max below min moves min", &TTrackBar::SetMax, 5, 5, 5, 5, {5}},
      {"min above max moves max", &TTrackBar::SetMin, 30, 30, 30, 30, {30}},
  };
  for (const TStep& step : steps) {
    SCOPED_TRACE(step.What);
    Changes.clear();
    (bar->*step.Set)(step.Value);
    EXPECT_EQ(bar->Min(), step.Min);
    EXPECT_EQ(bar->Max(), step.Max);
    EXPECT_EQ(bar->Position(), step.Position);
    EXPECT_EQ(Changes, step.Changes);
  }
}

TEST_F(TrackBarTest, DescriptionSetsRangeTicksAndThumb) {
  int changes = 0;
  TForm form(nullptr);
  ReadForm(&form,
           "object Form1: TForm\n"
           "  object TrackBar1: TTrackBar\n"
           "    Left = 0\n    Top = 310\n    Width = 432\n    Height = 40\n"
           "    Frequency = 2\n    Max = 100\n    Position = 50\n    ThumbLength = 28\n"
           "    TickMarks = tmBoth\n"
           "  end\n"
           "end\n");
  auto* bar = dynamic_cast<TTrackBar*>(form.FindComponent("TrackBar1"));
  ASSERT_NE(bar, nullptr);
  bar->OnChange = [&changes](TObject*) { ++changes; };
  EXPECT_EQ(bar->Max(), 100);
  EXPECT_EQ(bar->Position(), 50) << "Max comes before Position, so 50 is inside the range";
  EXPECT_EQ(bar->Frequency(), 2);
  EXPECT_EQ(bar->ThumbLength(), 28);
  EXPECT_EQ(bar->TickMarks(), tmBoth);
  EXPECT_EQ(changes, 0);
}

// The user moves the native slider with the keys; each move raises OnChange once with
// the new position. A vertical bar has Min at the top, so Down moves toward Max.
TEST_F(TrackBarTest, KeysMoveTheNativeSlider) {
  for (const TTrackBarOrientation orientation : {trHorizontal, trVertical}) {
    SCOPED_TRACE(orientation == trHorizontal ? "horizontal" : "vertical");
    TTrackBar* bar = NewTrackBar();
    bar->SetOrientation(orientation);
    bar->SetMax(100);
    bar->SetPosition(50);
    bar->SetFocus();
    Input::ProcessPendingEvents();
    const Word more = orientation == trHorizontal ? VK_RIGHT : VK_DOWN;
    const Word less = orientation == trHorizontal ? VK_LEFT : VK_UP;
    struct TKey {
      Word Key;
      int Position;
    };
    const TKey keys[] = {{more, 51}, {more, 52}, {less, 51}, {VK_END, 100}, {VK_HOME, 0}};
    Changes.clear();
    std::vector<int> expected;
    for (const TKey& key : keys) {
      Input::PressKey(key.Key);
      Input::ProcessPendingEvents();
      EXPECT_EQ(bar->Position(), key.Position) << key.Key;
      expected.push_back(key.Position);
    }
    EXPECT_EQ(Changes, expected);
    EXPECT_TRUE(bar->Focused()) << "the arrows stay in the bar";
    delete bar;
  }
}

// The native control keeps the toolkit's values across a new window.
TEST_F(TrackBarTest, ValuesSurviveANewWindow) {
  TTrackBar* bar = NewTrackBar();
  bar->SetMax(40);
  bar->SetPosition(30);
  bar->SetFrequency(5);
  bar->SetThumbLength(28);
  bar->RecreateWnd();
  Input::ProcessPendingEvents();
  bar->SetFocus();
  Input::PressKey(VK_LEFT);
  Input::ProcessPendingEvents();
  EXPECT_EQ(bar->Position(), 29);
  EXPECT_EQ(bar->Max(), 40);
}

}  // namespace
