// The showcase's interactive pages built from the main window's stored description and
// driven headless through synthetic input: the cursor page's panel cycles the custom
// cursors, which the pointer over it shows, and its splitters show the system's resize
// cursors and resize their panels; on both progress bar pages every bar follows the
// track bar, the two radio groups and the two colour boxes, and starts as the groups and
// boxes say.
#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "ShowcaseTestSupport.h"
#include "components/ColorBox/ColorBox.h"
#include "host/widgets/RadioGroup.h"
#include "host/widgets/Splitter.h"
#include "host/widgets/TrackBar.h"

namespace {

class InteractivePagesTest : public ShowcaseWindowTest {
 protected:
  void SetUp() override {
    // A skinned button of an earlier test may have left its hover cursor on the screen.
    Screen->SetCursor(crDefault);
    ShowcaseWindowTest::SetUp();
  }
  void ShowPage(int toolButton) { ClickToolButton(toolButton); }
};

TEST_F(InteractivePagesTest, CursorPanelCyclesTheCustomCursors) {
  ShowPage(12);
  ASSERT_TRUE(Form->P_Cursor->Visible());
  TPanel* panel = Form->Panel2;
  EXPECT_EQ(panel->Caption(), "Hier klicken !!!");
  EXPECT_EQ(panel->Cursor(), 5);
  EXPECT_EQ(panel->DragKind(), dkDock);
  EXPECT_EQ(panel->DragMode(), dmManual) << "clicks stay clicks";
  Input::MoveTo(panel, 100, 50);
  EXPECT_EQ(GetCursor(), Screen->Cursors(5)) << "the stored cursor before any click";

  std::vector<TCursor> seen;
  for (int click = 0; click < 6; ++click) {
    Input::Click(panel, 100 + click, 50);
    Input::ProcessPendingEvents();
    seen.push_back(panel->Cursor());
    EXPECT_EQ(GetCursor(), Screen->Cursors(panel->Cursor())) << "click " << click + 1;
  }
  EXPECT_EQ(seen, (std::vector<TCursor>{1, 2, 3, 4, 5, 1}));
  EXPECT_EQ(Screen->Cursors(5), Screen->Cursors(crNoDrop));
}

TEST_F(InteractivePagesTest, SplittersShowTheSystemResizeCursorsAndResizeTheirPanels) {
  ShowPage(12);
  struct TCase {
    const char* Splitter;
    const char* Resized;
    int SystemCursor;
    int DX, DY;
  };
  const TCase cases[] = {{"Splitter1", "Panel4", IDC_SIZEWE, 30, 0}, {"Splitter2", "Panel6", IDC_SIZENS, 0, 20}};
  for (const TCase& c : cases) {
    SCOPED_TRACE(c.Splitter);
    auto* splitter = Find<TSplitter>(c.Splitter);
    auto* panel = Find<TPanel>(c.Resized);
    ASSERT_TRUE(splitter && panel);
    const int x = splitter->Width() / 2, y = splitter->Height() / 2;
    Input::MoveTo(splitter, x, y);
    EXPECT_EQ(GetCursor(), LoadCursor(0, c.SystemCursor));
    const int width = panel->Width(), height = panel->Height();
    Input::Press(splitter, x, y);
    Input::MoveTo(splitter, x + c.DX, y + c.DY);
    Input::Release(splitter, x, y);
    Input::ProcessPendingEvents();
    EXPECT_EQ(panel->Width(), width + c.DX);
    EXPECT_EQ(panel->Height(), height + c.DY);
  }
}

// One progress bar page: its tool button, track bar, groups and bars.
struct TBarPage {
  const char* Name;
  int ToolButton;
  const char* TrackBar;
  const char* BorderGroup;
  const char* BarGroup;
  const char* BackgroundBox;
  const char* BarBox;
  int FirstBar;
};

const TBarPage kBarPages[] = {
    {"P_ProgBar", 19, "TrackBar1", "RadioGroup1", "RadioGroup2", "ColorComboBox1", "ColorComboBox2", 1},
    {"P_ProgBarTrans", 20, "TrackBar2", "RadioGroup3", "RadioGroup4", "ColorComboBox3", "ColorComboBox4", 9},
};

class ProgressPagesTest : public InteractivePagesTest, public testing::WithParamInterface<TBarPage> {
 protected:
  // What every bar of the page shows: position, border style, bar style.
  struct TLook {
    int Position;
    TProgBarBorderStyle Border, Bar;
    bool operator==(const TLook&) const = default;
  };
  // And its colours: background and bar.
  std::vector<std::pair<TColor, TColor>> Colours() const {
    std::vector<std::pair<TColor, TColor>> colours;
    for (int i = 0; i < 8; ++i) {
      const String name = "ProgBar" + std::to_string(GetParam().FirstBar + i);
      if (auto* bar = dynamic_cast<TProgBar*>(Form->FindComponent(name)))
        colours.emplace_back(bar->Color(), bar->BarColor());
      else if (auto* trans = dynamic_cast<TProgBarTrans*>(Form->FindComponent(name)))
        colours.emplace_back(trans->Color(), trans->BarColor());
    }
    return colours;
  }
  std::vector<TLook> Looks() const {
    std::vector<TLook> looks;
    for (int i = 0; i < 8; ++i) {
      const String name = "ProgBar" + std::to_string(GetParam().FirstBar + i);
      if (auto* bar = dynamic_cast<TProgBar*>(Form->FindComponent(name)))
        looks.push_back({bar->Position(), bar->BorderStyle(), bar->BarStyle()});
      else if (auto* trans = dynamic_cast<TProgBarTrans*>(Form->FindComponent(name)))
        looks.push_back({trans->Position(), trans->BorderStyle(), trans->BarStyle()});
      else
        ADD_FAILURE() << name;
    }
    return looks;
  }
  static std::vector<TLook> All(int position, TProgBarBorderStyle border, TProgBarBorderStyle bar) {
    return std::vector<TLook>(8, TLook{position, border, bar});
  }
  void ClickItem(TRadioGroup* group, int item) {
    TGroupButton* button = group->Buttons(item);
    Input::Click(button, 20, button->Height() / 2);
    Input::ProcessPendingEvents();
  }
};

TEST_P(ProgressPagesTest, EveryBarFollowsTheTrackBarAndTheGroups) {
  const TBarPage& page = GetParam();
  ShowPage(page.ToolButton);
  ASSERT_TRUE(Find<TControl>(page.Name)->Visible());
  auto* track = Find<TTrackBar>(page.TrackBar);
  auto* border = Find<TRadioGroup>(page.BorderGroup);
  auto* bar = Find<TRadioGroup>(page.BarGroup);
  ASSERT_TRUE(track && border && bar);
  EXPECT_EQ(track->Max(), 100);
  EXPECT_EQ(track->Frequency(), 2);
  EXPECT_EQ(track->ThumbLength(), 28);
  EXPECT_EQ(border->Caption(), "  BorderStyle  ");
  EXPECT_EQ(bar->Caption(), "  BarStyle  ");
  EXPECT_EQ(Looks(), All(50, sbsLowered, sbsLowered)) << "the groups' first choice applies at start";

  // The user moves the track bar: every bar follows each step.
  track->SetFocus();
  for (int step = 1; step <= 3; ++step) {
    Input::PressKey(VK_RIGHT);
    Input::ProcessPendingEvents();
    EXPECT_EQ(Looks(), All(50 + step, sbsLowered, sbsLowered)) << step;
  }
  track->SetPosition(73);
  EXPECT_EQ(Looks(), All(73, sbsLowered, sbsLowered));
  ClickItem(bar, 3);  // "sbsSingle"
  EXPECT_EQ(Looks(), All(73, sbsLowered, sbsSingle));
  ClickItem(border, 0);  // "sbsNone"
  EXPECT_EQ(Looks(), All(73, sbsNone, sbsSingle));
  ClickItem(border, 2);  // "sbsRaised"
  EXPECT_EQ(Looks(), All(73, sbsRaised, sbsSingle));
  track->SetFocus();
  Input::PressKey(VK_HOME);
  Input::ProcessPendingEvents();
  EXPECT_EQ(Looks(), All(0, sbsRaised, sbsSingle));
}

// The colour boxes take their stored colours while the window is read, and their change
// events colour all eight bars then; a choice by the user later does the same.
TEST_P(ProgressPagesTest, EveryBarTakesTheColourBoxesColours) {
  const TBarPage& page = GetParam();
  ShowPage(page.ToolButton);
  auto* background = Find<TColorComboBox>(page.BackgroundBox);
  auto* barColour = Find<TColorComboBox>(page.BarBox);
  ASSERT_TRUE(background && barColour);
  EXPECT_EQ(background->ItemColor(), clBtnFace);
  EXPECT_EQ(barColour->ItemColor(), clHighlight);
  using TColours = std::vector<std::pair<TColor, TColor>>;
  EXPECT_EQ(Colours(), TColours(8, {clBtnFace, clHighlight})) << "the bars' own colours are replaced at start";

  // Down in the open box chooses the next entry, a standard colour.
  background->SetFocus();
  Input::PressKey(VK_DOWN);
  Input::ProcessPendingEvents();
  const TColor chosen = background->ItemColor();
  EXPECT_NE(chosen, clBtnFace);
  EXPECT_EQ(Colours(), TColours(8, {chosen, clHighlight}));
  barColour->SetFocus();
  Input::PressKey(VK_DOWN);
  Input::PressKey(VK_DOWN);
  Input::ProcessPendingEvents();
  EXPECT_EQ(Colours(), TColours(8, {chosen, barColour->ItemColor()}));
  EXPECT_NE(barColour->ItemColor(), clHighlight);
}

INSTANTIATE_TEST_SUITE_P(Pages, ProgressPagesTest, testing::ValuesIn(kBarPages),
                         [](const testing::TestParamInfo<TBarPage>& info) { return String(info.param.Name); });

}  // namespace
