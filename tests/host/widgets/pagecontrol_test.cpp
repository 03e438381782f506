// The page control and its sheets: the stored first sheet, tabs chosen by mouse,
// arrows, Ctrl+Tab and accelerators with OnChanging and OnChange, sheets removed; and
// the progress bar's range and face.
#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "WidgetTestSupport.h"
#include "host/streaming/FormReader.h"
#include "host/widgets/ExtCtrls.h"
#include "host/widgets/PageControl.h"
#include "host/widgets/ProgressBar.h"

namespace {

// Three sheets with the accelerators E, Z and D, each holding a panel that can take the focus, so
// keys can be tried from inside a sheet as well as from the tabs.
class PageControlTest : public WidgetTest {
 protected:
  void SetUp() override {
    WidgetTest::SetUp();
    Pages = new TPageControl(Form.get());
    Pages->SetParent(Form.get());
    Pages->SetBounds(0, 0, 432, 350);
    for (const char* caption : {"&Erste", "&Zweite", "&Dritte"}) {
      auto* sheet = new TTabSheet(Form.get());
      sheet->SetCaption(caption);
      sheet->SetPageControl(Pages);
      auto* edit = new TPanel(Form.get());  // something that takes the focus
      edit->SetParent(sheet);
      edit->SetBounds(10, 10, 50, 20);
      edit->SetTabStop(true);
      Sheets.push_back(sheet);
      Inside.push_back(edit);
    }
    // Attached after the sheets are in place, so the counters start at zero although a first sheet
    // has already become active. Changing counts the questions asked, refused ones included;
    // Changed counts the pages actually turned.
    Pages->OnChanging = [this](TObject*, bool& allow) {
      ++Changing;
      allow = Allow;
    };
    Pages->OnChange = [this](TObject*) { ++Changed; };
    Input::ProcessPendingEvents();
  }
  // Clicks the middle of tab `index`.
  void ClickTab(int index) {
    const TRect r = Pages->TabRect(index);
    Input::Click(Pages, (r.Left + r.Right) / 2, (r.Top + r.Bottom) / 2);
    Input::ProcessPendingEvents();
  }
  // Checks the active page and also that no other sheet is visible. It reads each pointer in
  // Sheets, so a test that deletes a sheet must erase its entry before calling this.
  void ExpectShown(int index) {
    EXPECT_EQ(Pages->ActivePage(), Sheets[std::size_t(index)]);
    for (int i = 0; i < int(Sheets.size()); ++i) EXPECT_EQ(Sheets[std::size_t(i)]->Visible(), i == index) << i;
  }

  TPageControl* Pages = nullptr;
  std::vector<TTabSheet*> Sheets;
  std::vector<TPanel*> Inside;
  int Changing = 0, Changed = 0;
  bool Allow = true;
};

TEST_F(PageControlTest, FirstSheetShowsAndFillsTheDisplayArea) {
  ExpectShown(0);
  const TRect display = Pages->DisplayRect();
  // The sheet fills the display area, which leaves 4 pixels free at the left, right and bottom:
  // 432 - 4 = 428 and 350 - 4 = 346. The top depends on the height of the tabs, so it is merely
  // compared with them.
  EXPECT_EQ(Sheets[0]->BoundsRect(), display);
  EXPECT_EQ(display.Left, 4);
  EXPECT_EQ(display.Right, 428);
  EXPECT_EQ(display.Bottom, 346);
  EXPECT_GT(display.Top, Pages->TabRect(0).Bottom);
  // The tabs lie side by side along the top.
  EXPECT_EQ(Pages->TabRect(1).Left, Pages->TabRect(0).Right);
  EXPECT_EQ(Pages->TabRect(1).Top, Pages->TabRect(0).Top);
}

TEST_F(PageControlTest, ClickingATabShowsItsSheet) {
  ClickTab(2);
  ExpectShown(2);
  EXPECT_EQ(Changing, 1);
  EXPECT_EQ(Changed, 1);
  EXPECT_TRUE(Pages->Focused());
  // The shown tab again changes nothing.
  ClickTab(2);
  // A click on the tab already shown does not even ask OnChanging.
  EXPECT_EQ(Changing, 1);
  // Refused by OnChanging: the sheet stays.
  Allow = false;
  // OnChanging answers no here, so the page stays and OnChange is not raised.
  ClickTab(0);
  ExpectShown(2);
  EXPECT_EQ(Changed, 1);
  // Below the tabs nothing happens.
  Allow = true;
  // Allow is true again before this click, so a refusal cannot be what keeps the sheet in place.
  Input::Click(Pages, 200, 200);
  ExpectShown(2);
}

TEST_F(PageControlTest, KeysTurnThePages) {
  // From is the page made active before the key and To the one expected after it. Arrows stop at
  // either end, while Ctrl+Tab wraps round, from 2 to 0 forwards and from 0 to 2 backwards.
  struct TKeyCase {
    const char* Name;
    bool FocusInside;  // the focus on a control of the sheet, else on the tabs
    Word Key;
    TShiftState Shift;
    int From, To;
  } cases[] = {
      {"right", false, VK_RIGHT, 0, 0, 1},
      {"left", false, VK_LEFT, 0, 1, 0},
      {"left stops at the first", false, VK_LEFT, 0, 0, 0},
      {"right stops at the last", false, VK_RIGHT, 0, 2, 2},
      {"ctrl+tab", true, VK_TAB, ssCtrl, 0, 1},
      {"ctrl+tab wraps", true, VK_TAB, ssCtrl, 2, 0},
      {"ctrl+shift+tab", true, VK_TAB, ssCtrl | ssShift, 0, 2},
      {"alt+accelerator", true, 'D', ssAlt, 0, 2},
      {"alt+accelerator of the shown", false, 'Z', ssAlt, 1, 1},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.Name);
    // The cases share one page control, so each sets its own starting page instead of relying on
    // where the last one ended.
    Pages->SetActivePage(Sheets[std::size_t(c.From)]);
    Input::ProcessPendingEvents();
    // With the focus on a control in the sheet, the key has to find its way from there to the page
    // control. The arrow cases focus the tabs themselves.
    if (c.FocusInside)
      Inside[std::size_t(c.From)]->SetFocus();
    else
      Pages->SetFocus();
    Input::ProcessPendingEvents();
    Input::PressKey(c.Key, c.Shift);
    Input::ProcessPendingEvents();
    ExpectShown(c.To);
  }
}

TEST_F(PageControlTest, RemovingTheShownSheetShowsTheNext) {
  Pages->SetActivePage(Sheets[1]);
  delete Sheets[1];
  // The entry goes before the check, which would otherwise read the deleted sheet. The former
  // third sheet is now at index 1, and that is the one expected to show.
  Sheets.erase(Sheets.begin() + 1);
  ExpectShown(1);
  EXPECT_EQ(Pages->PageCount(), 2);
  // This sheet is taken out without being deleted. It was the last one, so there is no next sheet
  // and the one before it is shown.
  Sheets[1]->SetPageControl(nullptr);
  EXPECT_EQ(Pages->ActivePage(), Sheets[0]);
  EXPECT_EQ(Pages->PageCount(), 1);
}

TEST_F(PageControlTest, HiddenTabsAreSkipped) {
  Sheets[1]->SetTabVisible(false);
  Pages->SetFocus();
  Input::ProcessPendingEvents();
  Input::PressKey(VK_RIGHT);
  Input::ProcessPendingEvents();
  ExpectShown(2);
  // TabIndex counts visible tabs: the third sheet has index 2 among the sheets but is the second
  // tab on show, hence 1.
  EXPECT_EQ(Pages->TabIndex(), 1);
}

TEST(PageControlStreaming, StoredActivePageIsShownFirst) {
  TForm form(nullptr);
  // ActivePage names B before B has been described, so the reference can be resolved only once the
  // sheets have been read.
  ReadForm(&form,
           "object F: TForm\n"
           "  object PC: TPageControl\n"
           "    Width = 432\n"
           "    Height = 350\n"
           "    ActivePage = B\n"
           "    object A: TTabSheet\n"
           "      Caption = 'mit Caption'\n"
           "    end\n"
           "    object B: TTabSheet\n"
           "      Caption = 'mit Text'\n"
           "    end\n"
           "  end\n"
           "end\n");
  auto* pages = dynamic_cast<TPageControl*>(form.FindComponent("PC"));
  ASSERT_NE(pages, nullptr);
  ASSERT_EQ(pages->PageCount(), 2);
  EXPECT_EQ(pages->ActivePage(), form.FindComponent("B"));
  EXPECT_FALSE(pages->Pages(0)->Visible());
  EXPECT_TRUE(pages->Pages(1)->Visible());
  EXPECT_EQ(pages->Pages(1)->Caption(), "mit Text");

  TForm other(nullptr);
  ReadForm(&other,
           "object F: TForm\n"
           "  object PC: TPageControl\n"
           "    object A: TTabSheet\n"
           "    end\n"
           "    object B: TTabSheet\n"
           "    end\n"
           "  end\n"
           "end\n");
  // With no stored ActivePage, the first sheet is the one shown.
  EXPECT_EQ(static_cast<TPageControl*>(other.FindComponent("PC"))->ActivePage(), other.FindComponent("A"));
}

// --- progress bar ---

TEST(ProgressBarTest, PositionStaysInTheRange) {
  TProgressBar bar(nullptr);
  struct TCase {
    const char* Name;
    int Min, Max, Position;
    int ExpectedMin, ExpectedMax, ExpectedPosition;
  } cases[] = {
      {"inside", 0, 100, 50, 0, 100, 50},
      {"above", 0, 100, 150, 0, 100, 100},
      {"below", 10, 20, 5, 10, 20, 10},
      {"negative range", -50, -10, -30, -50, -10, -30},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.Name);
    // A wide range is set first so that the limits of one case never collide with those of the
    // case before. For -50 to -10, the new minimum meets a maximum of 1000, and then -10 is set
    // above -50.
    bar.SetMin(-1000);
    bar.SetMax(1000);
    bar.SetMin(c.Min);
    bar.SetMax(c.Max);
    bar.SetPosition(c.Position);
    EXPECT_EQ(bar.Min(), c.ExpectedMin);
    EXPECT_EQ(bar.Max(), c.ExpectedMax);
    EXPECT_EQ(bar.Position(), c.ExpectedPosition);
  }
  // StepIt wraps past Max to Min as the platform's bar does.
  bar.SetMin(0);
  bar.SetMax(100);
  bar.SetPosition(95);
  bar.StepIt();
  // The range 0 to 100 has 101 positions, and the step is left at the platform's default of 10: 95
  // + 10 = 105, and 105 - 101 = 4.
  EXPECT_EQ(bar.Position(), 4);
}

class ProgressBarPaint : public WidgetTest {};

TEST_F(ProgressBarPaint, FilledPartDiffersFromTheGroove) {
  auto* bar = new TProgressBar(Form.get());
  bar->SetParent(Form.get());
  bar->SetBounds(10, 10, 150, 16);
  bar->SetPosition(50);
  Input::ProcessPendingEvents();
  // The bar is 150 wide, so half full it reaches to about x = 75: 30 lies in the filled part and
  // 120 in the empty one. When full, x = 120 must take on the filled colour too.
  const TColor filled = PixelOf(bar, 30, 8);
  const TColor empty = PixelOf(bar, 120, 8);
  EXPECT_NE(filled, empty);
  bar->SetPosition(100);
  Input::ProcessPendingEvents();
  EXPECT_EQ(PixelOf(bar, 120, 8), filled);
}

}  // namespace
