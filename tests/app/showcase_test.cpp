// The showcase's main window built from its stored description, driven headless through
// synthetic clicks on its toolbar buttons: which page shows, what the title says, and
// the window's settings.
#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <vector>

#include "ShowcaseTestSupport.h"
#include "host/testing/Input.h"

namespace {

// Reduces the window's state to two plain lists, the names of the visible panels and the numbers
// of the pressed buttons, so that one comparison with an expected list also shows that nothing
// else is visible or down. A table of click sequences is then played on a single window, which has
// to be brought back to no page between cases. Fixed layout values, the title's drawn pixels and
// the title table are tested separately, the last without a window.
class ShowcaseTest : public ShowcaseWindowTest {
 protected:
  void ClickButton(int number) { ClickToolButton(number); }
  // The names of the visible pages.
  std::vector<String> VisiblePages() const {
    std::vector<String> names;
    for (const TA_Form::TPage& page : Form->Pages())
      if (page.Panel->Visible()) names.push_back(page.Panel->Name());
    return names;
  }
  // Numbers come out in ascending order whatever the order of the clicks, so expected lists must
  // be sorted too.
  std::vector<int> DownButtons() const {
    std::vector<int> down;
    for (int i = 1; i <= 20; ++i)
      if (Form->ToolButton(i)->Down()) down.push_back(i);
    return down;
  }
};

TEST_F(ShowcaseTest, WindowHasItsStoredSettings) {
  EXPECT_EQ(Form->Caption(), "Tolvex (Komponenten)");
  EXPECT_EQ(Form->BorderStyle(), bsDialog);
  EXPECT_EQ(Form->ClientWidth(), 432);
  EXPECT_EQ(Form->ClientHeight(), 507);
  EXPECT_EQ(Form->Left(), 701);
  EXPECT_EQ(Form->Top(), 125);
  EXPECT_EQ(Form->Color(), clBtnFace);
  EXPECT_EQ(Form->Font()->Name(), "MS Sans Serif");
  EXPECT_EQ(Form->Font()->Height(), -11);

  // The areas stack without gaps: 72 of cool bar, 60 of title, 350 of page and 25 of status bar
  // make 507, the client height. A change to one height has to move everything below it.
  EXPECT_EQ(Form->CoolBar1->BoundsRect(), Bounds(0, 0, 432, 72));
  EXPECT_EQ(Form->ToolBar1->BoundsRect(), Bounds(9, 0, 419, 72));
  EXPECT_EQ(Form->ToolBar1->RowCount(), 2);
  EXPECT_EQ(Form->Titel->BoundsRect(), Bounds(0, 72, 432, 60));
  EXPECT_EQ(Form->SB->BoundsRect(), Bounds(0, 482, 432, 25));
  EXPECT_TRUE(Form->SB->SimplePanel());
  for (const TA_Form::TPage& page : Form->Pages()) {
    SCOPED_TRACE(page.Panel->Name());
    // All pages share one rectangle, so they would cover each other if more than one were visible.
    EXPECT_EQ(page.Panel->BoundsRect(), Bounds(0, 132, 432, 350));
    EXPECT_EQ(page.Panel->BevelOuter(), bvNone);
  }
  EXPECT_EQ(Form->ImageList1->Count(), 20);
  EXPECT_EQ(Form->ImageList1->Width(), 24);
  EXPECT_EQ(Form->ImageList1->Height(), 24);
}

TEST_F(ShowcaseTest, ToolbarHasTwoRowsOfGroupedCheckButtons) {
  // Indexed by button number minus one. Buttons with equal tags open the same page, as 16, 17 and
  // 18 do with 1012.
  const int tags[20] = {1001, 1002, 1002, 1003, 1003, 1004, 1004, 1004, 1005, 1006,
                        1007, 1008, 1009, 1010, 1011, 1012, 1012, 1012, 1013, 1014};
  for (int i = 1; i <= 20; ++i) {
    SCOPED_TRACE(testing::Message() << "ToolButton" << i);
    TToolButton* b = Form->ToolButton(i);
    EXPECT_EQ(b->Tag(), tags[i - 1]);
    EXPECT_EQ(b->ImageIndex(), i - 1);
    EXPECT_EQ(b->Style(), tbsCheck);
    EXPECT_TRUE(b->Grouped());
    // Lets a click on the pressed button release it; the click cases and their reset depend on
    // this.
    EXPECT_TRUE(b->AllowAllUp());
    // The wrap after button 10 starts the second row, so buttons 11 to 20 must lie lower than
    // button 1.
    EXPECT_EQ(b->Wrap(), i == 10);
    EXPECT_EQ(b->Top() > Form->ToolButton(1)->Top(), i > 10);
  }
}

TEST_F(ShowcaseTest, StartsWithoutPageAndWithOneEmptyTitleLine) {
  EXPECT_TRUE(VisiblePages().empty());
  EXPECT_TRUE(DownButtons().empty());
  // One empty line, unlike the title after a page is released, which has no lines at all.
  EXPECT_EQ(Form->Titel->Text()->ToVector(), std::vector<String>{""});
  // FormCreate tiles the paper texture on the textured pages.
  for (TPanel3D* panel : {Form->P_KVButton, Form->P_KVTranButton}) {
    SCOPED_TRACE(panel->Name());
    EXPECT_EQ(panel->Picture()->Width(), 256);
    EXPECT_EQ(panel->Picture()->Height(), 77);
    EXPECT_TRUE(panel->PictureDock());
  }
}

struct TClickCase {
  const char* Name;
  std::vector<int> Clicks;  // toolbar buttons, in order
  std::vector<String> Pages;
  std::vector<String> Title;
  std::vector<int> Down;
};

// In the case with 16 and 17 the page stays while the pressed state moves to 17. With 6, 8, 8 the
// second click only moves that state, and the third releases it and hides the page.
const TClickCase kClicks[] = {
    {"first button", {1}, {"P_ButtonGroup"}, {"TButtonGroup"}, {1}},
    {"another page releases the first", {1, 12}, {"P_Cursor"}, {"TKVCursor"}, {12}},
    {"the down button again hides all", {1, 1}, {}, {}, {}},
    {"same tag keeps the page", {16, 17}, {"P_PanelImg"}, {"TPanelImg, TPanelImgEx, TPanelPal"}, {17}},
    {"no final s", {20}, {"P_ProgBarTrans"}, {"TProgBarTran"}, {20}},
    {"comma entries stay one line", {3}, {"P_ColorBox"}, {"TColorComboBox, TColorListBox"}, {3}},
    {"textured page", {10}, {"P_KVButton"}, {"TKVButton"}, {10}},
    {"release after a switch", {6, 8, 8}, {}, {}, {}},
};

TEST_F(ShowcaseTest, ToolbarButtonsSwitchPagesAndTitle) {
  for (const TClickCase& c : kClicks) {
    SCOPED_TRACE(c.Name);
    // Back to the start: release whatever is down.
    for (int number : DownButtons()) ClickButton(number);
    // Stops the whole test, as later cases would also start from a wrong state.
    ASSERT_TRUE(VisiblePages().empty());
    for (int number : c.Clicks) ClickButton(number);
    EXPECT_EQ(VisiblePages(), c.Pages);
    EXPECT_EQ(Form->Titel->Text()->ToVector(), c.Title);
    EXPECT_EQ(DownButtons(), c.Down);
  }
}

// The title is drawn in the shadowed style, centred in the title panel.
TEST_F(ShowcaseTest, TitleIsCentredShadowedText) {
  ClickButton(1);
  TPanel3D* titel = Form->Titel;
  HDC dc = GetDC(titel);
  const TColor back = ColorToRGB(clMenuHighlight);
  const TColor shadow = ColorToRGB(clGray);
  // Starts inside out, so the first ink pixel sets all four edges and a title without ink leaves
  // the rectangle empty.
  TRect ink{titel->Width(), titel->Height(), 0, 0};
  int shadowPixels = 0;
  // Keeps the panel's border out of the scan, where it would count as ink.
  const int m = titel->BorderSize();
  for (int y = m; y < titel->Height() - m; ++y)
    for (int x = m; x < titel->Width() - m; ++x) {
      const TColor c = dc->Pixels(x, y);
      if (c == back) continue;
      if (c == shadow) ++shadowPixels;
      // Right and bottom are exclusive: a lone pixel at x = 10 gives 10 to 11, a width of 1.
      // Shadow pixels widen the box as well.
      ink = {std::min(ink.Left, x), std::min(ink.Top, y), std::max(ink.Right, x + 1), std::max(ink.Bottom, y + 1)};
    }
  // Released before the first assertion that can leave the test early.
  ReleaseDC(titel, dc);
  ASSERT_FALSE(ink.IsEmpty());
  EXPECT_GT(shadowPixels, 20);
  // For a panel 432 wide the middle of the ink must lie between 213 and 219.
  EXPECT_NEAR((ink.Left + ink.Right) / 2.0, titel->Width() / 2.0, 3.0);
  EXPECT_NEAR((ink.Top + ink.Bottom) / 2.0, titel->Height() / 2.0, 4.0);
  EXPECT_GT(ink.Width(), 100);  // "TButtonGroup" at 24 pixels
}

TEST(PageTitles, EveryEntryGivesExactlyOneLine) {
  // Needs one entry for each tag from PageTitleFirst to PageTitleLast, in tag order, because the
  // loop indexes it by the distance from the first.
  const char* expected[] = {"TButtonGroup",
                            "TColorComboBox, TColorListBox",
                            "TFontComboBox, TFontListBox",
                            "TFormatEdit, TFloatEdit, TIntEdit",
                            "TLabel3D",
                            "TKVButton",
                            "TKVTranButton",
                            "TKVCursor",
                            "TKVStatusBar",
                            "TKVTrackBar",
                            "TPanel3D",
                            "TPanelImg, TPanelImgEx, TPanelPal",
                            "TProgBar",
                            "TProgBarTran",
                            "TUpDownEx"};
  for (int tag = PageTitleFirst; tag <= PageTitleLast; ++tag) {
    SCOPED_TRACE(tag);
    TStringList lines;
    // Parsing as a comma list would split a title such as "TColorComboBox, TColorListBox" if its
    // entry were not quoted.
    lines.SetCommaText(PageTitles(tag));
    EXPECT_EQ(lines.ToVector(), std::vector<String>{expected[tag - PageTitleFirst]});
  }
  EXPECT_THROW(PageTitles(PageTitleFirst - 1), std::out_of_range);
  EXPECT_THROW(PageTitles(PageTitleLast + 1), std::out_of_range);
}

}  // namespace
