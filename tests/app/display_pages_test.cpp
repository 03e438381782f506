// The showcase's 3D label, status bar and 3D panel pages built from the main window's
// stored description and driven headless: each page comes up with its stored tab in
// front, its tabs switch through synthetic clicks and keys, and the controls stand
// where the description puts them, with the settings and the pixels their rows ask for.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <tuple>

#include "ShowcaseTestSupport.h"
#include "components/KVStatusBar/KVStatusBar.h"
#include "components/Label3D/Label3D.h"
#include "host/testing/Input.h"
#include "host/widgets/PageControl.h"
#include "host/widgets/ProgressBar.h"

namespace {

// The fixture gives every test a newly built window, so a tab left in front or a page left open by
// one test does not reach the next. Its two helpers work in the coordinates of the control they
// are handed, not in those of the window.
class DisplayPagesTest : public ShowcaseWindowTest {
 protected:
  // Clicks the middle of the tab's header. The pending events are processed before it returns, so
  // a caller can check ActivePage() or read pixels straight afterwards.
  void ClickTab(TPageControl* pages, int index) {
    const TRect r = pages->TabRect(index);
    Input::Click(pages, (r.Left + r.Right) / 2, (r.Top + r.Bottom) / 2);
    Input::ProcessPendingEvents();
  }
  // The colour is copied out before the device context is given back, because the context must not
  // be used after ReleaseDC. The result is a plain RGB value, so a system colour such as clBtnFace
  // has to go through ColorToRGB before it is compared with it.
  static TColor PixelOf(TWinControl* control, int x, int y) {
    HDC dc = GetDC(control);
    const TColor c = dc->Pixels(x, y);
    ReleaseDC(control, dc);
    return c;
  }
};

// --- the label page ---

TEST_F(DisplayPagesTest, LabelPageShowsItsTextTabFirstAndSwitchesTabs) {
  ClickToolButton(9);
  ASSERT_TRUE(Find<TPanel>("P_Label3D")->Visible());
  auto* pages = Find<TPageControl>("PC_Label3D");
  auto* captionSheet = Find<TTabSheet>("TS_Label3D_Caption");
  auto* textSheet = Find<TTabSheet>("TS_Label3D_Text");
  // This has to come before any tab click: it checks the tab stored in the description, which is
  // the second one (index 1), not the first.
  EXPECT_EQ(pages->ActivePage(), textSheet);
  EXPECT_EQ(pages->Pages(0)->Caption(), "mit Caption");
  EXPECT_EQ(pages->Pages(1)->Caption(), "mit Text");
  EXPECT_TRUE(Find<TLabel3D>("Label3D19")->Showing());
  EXPECT_FALSE(Find<TLabel3D>("Label3D1")->Showing());

  ClickTab(pages, 0);
  EXPECT_EQ(pages->ActivePage(), captionSheet);
  EXPECT_TRUE(Find<TLabel3D>("Label3D1")->Showing());
  EXPECT_FALSE(textSheet->Visible());
  // The key moves from tab 0 to tab 1, so the test ends on the text tab again. Without the click
  // before it, the key would have no tab header to act on.
  Input::PressKey(VK_RIGHT);  // the tabs have the focus after the click
  Input::ProcessPendingEvents();
  EXPECT_EQ(pages->ActivePage(), textSheet);

  // Both backgrounds carry the paper texture: one stored, one loaded by FormCreate.
  for (const char* name : {"P_Label3D_C", "P_Label3D_P"}) {
    auto* panel = Find<TPanel3D>(name);
    // A missing graphic ends the test here, so the size check below never judges an empty picture.
    ASSERT_NE(panel->Picture()->Graphic(), nullptr) << name;
    EXPECT_EQ(panel->Picture()->Width(), 256) << name;
    EXPECT_TRUE(panel->PictureDock()) << name;
  }
  EXPECT_FALSE(Find<TPanel3D>("P_Label3D_P")->PictureFullRepaint());
}

// Every label of both tabs shows its text once its tab comes to the front: black or
// red glyph pixels inside its bounds.
TEST_F(DisplayPagesTest, EveryLabelShowsItsTextOnItsTab) {
  ClickToolButton(9);
  auto* pages = Find<TPageControl>("PC_Label3D");
  // Counts the text-coloured pixels within a label's bounds. The pixels come from the panel's
  // device context, and the label's Left and Top can be used there unchanged because the panel is
  // its parent.
  auto inked = [&](TPanel3D* panel, TLabel3D* label) {
    HDC dc = GetDC(panel);
    int ink = 0;
    for (int y = label->Top(); y < label->Top() + label->Height(); ++y)
      for (int x = label->Left(); x < label->Left() + label->Width(); ++x) {
        const TColor c = dc->Pixels(x, y);
        // A TColor holds red in its lowest byte and blue in its third: pure red is 0x0000FF and
        // gives r = 255, g = 0, b = 0.
        const int r = c & 0xFF, g = (c >> 8) & 0xFF, b = (c >> 16) & 0xFF;
        // The condition adds 1 or 0. Black passes through r < 60 and pure red through r > 180.
        // White fails on g and b, and a dark red with r = 100 fails both tests on r.
        ink += g < 60 && b < 60 && (r < 60 || r > 180);
      }
    ReleaseDC(panel, dc);
    return ink;
  };
  // Tab index, number of its first label and the panel that holds them: tab 0 has labels 1 to 18,
  // tab 1 has 19 to 36.
  for (auto [tab, first, panelName] : {std::tuple{0, 1, "P_Label3D_C"}, std::tuple{1, 19, "P_Label3D_P"}}) {
    // The tab must be in front before the pixels are read, since a panel on a hidden sheet is not
    // showing its labels.
    ClickTab(pages, tab);
    auto* panel = Find<TPanel3D>(panelName);
    for (int n = first; n < first + 18; ++n) {
      auto* label = Find<TLabel3D>("Label3D" + std::to_string(n));
      EXPECT_GT(inked(panel, label), 20) << label->Name();
    }
  }
}

// Rows and columns of the two label tabs as the page tables give them.
TEST_F(DisplayPagesTest, LabelsStandInTheirRowsWithTheirSettings) {
  using enum TLabelBorderStyle;
  // One row of three labels. Top, Height and Transparent hold for the whole row, while the arrays
  // are indexed by column, 0 to 2 from the left.
  struct TRow {
    int Top, Height;
    bool Transparent;
    TTextLayout Layout[3];
    TLabelBorderStyle Border[3];
    TTextStyle Style[3];
  };
  const TRow caption[] = {
      {8, 40, false, {tlTop, tlTop, tlTop}, {sbsLowered, sbsRaised, sbsSingle}, {taNone, taNone, taNone}},
      {60, 40, false, {tlCenter, tlCenter, tlCenter}, {sbsNone, sbsLowered, sbsLowered}, {taNone, taNone, taNone}},
      {112, 40, false, {tlBottom, tlBottom, tlBottom}, {sbsLowered, sbsLowered, sbsLowered}, {taNone, taNone, taNone}},
      {165, 40, true, {tlTop, tlTop, tlTop}, {sbsLowered, sbsRaised, sbsSingle}, {taNone, taNone, taNone}},
      {217, 40, true, {tlCenter, tlCenter, tlCenter}, {sbsNone, sbsLowered, sbsLowered}, {taNone, taNone, taNone}},
      {270, 40, true, {tlBottom, tlBottom, tlBottom}, {sbsLowered, sbsLowered, sbsLowered}, {taNone, taNone, taNone}},
  };
  const TRow text[] = {
      {8, 40, true, {tlTop, tlTop, tlTop}, {sbsLowered, sbsRaised, sbsSingle}, {taNone, taNone, taNone}},
      {56, 40, true, {tlCenter, tlCenter, tlCenter}, {sbsNone, sbsLowered, sbsLowered}, {taNone, taNone, taNone}},
      {104, 40, true, {tlBottom, tlBottom, tlBottom}, {sbsLowered, sbsLowered, sbsLowered}, {taNone, taNone, taNone}},
      {153, 40, true, {tlTop, tlCenter, tlCenter}, {sbsLowered, sbsRaised, sbsSingle}, {taShadow, taOuter, taInner}},
      {201, 40, true, {tlCenter, tlCenter, tlCenter}, {sbsNone, sbsLowered, sbsLowered}, {taShadow, taShadow, taShadow}},
      {250, 60, true, {tlBottom, tlBottom, tlBottom}, {sbsLowered, sbsLowered, sbsLowered}, {taShadow, taShadow, taOuter}},
  };
  const int lefts[] = {4, 145, 287};
  const TAlignment alignments[] = {taLeftJustify, taCenter, taRightJustify};
  // Compares 18 labels with a table of six rows. It reads properties alone, so the test needs
  // neither the page opened nor a tab clicked.
  auto check = [&](const TRow* rows, int first, const char* parent) {
    for (int r = 0; r < 6; ++r)
      for (int c = 0; c < 3; ++c) {
        // Labels are numbered row by row: in the text tab (first = 19), row 3 and column 1 give 19
        // + 9 + 1 = 29.
        const int number = first + 3 * r + c;
        const std::string name = "Label3D" + std::to_string(number);
        SCOPED_TRACE(name);
        auto* label = Find<TLabel3D>(name);
        ASSERT_NE(label, nullptr);
        EXPECT_EQ(label->Parent()->Name(), parent);
        EXPECT_EQ(label->Left(), lefts[c]);
        EXPECT_EQ(label->Top(), rows[r].Top);
        EXPECT_EQ(label->Width(), 130);
        // Label3D11 is row 3, column 1 of the caption tab and stands one pixel taller than the 40
        // of its row. The number cannot match in the text tab, which starts at 19.
        EXPECT_EQ(label->Height(), number == 11 ? 41 : rows[r].Height);
        EXPECT_EQ(label->Alignment(), alignments[c]);
        EXPECT_EQ(label->Transparent(), rows[r].Transparent);
        EXPECT_EQ(label->Layout(), rows[r].Layout[c]);
        EXPECT_EQ(label->BorderStyle(), rows[r].Border[c]);
        EXPECT_EQ(label->TextStyle(), rows[r].Style[c]);
        EXPECT_EQ(label->TextShadowColor(), clWhite);
        // The caption row of the text tab shows its caption; the others their lines.
        const bool lines = first == 19 && r != 3;
        // Two lines are expected for labels 19 to 27 and 31 to 36. The caption tab and labels 28
        // to 30 must have none, and their caption is checked instead.
        EXPECT_EQ(label->Text()->Count(), lines ? 2 : 0);
        if (!lines) {
          EXPECT_EQ(label->Caption(), "mit Caption");
        }
      }
  };
  check(caption, 1, "P_Label3D_C");
  check(text, 19, "P_Label3D_P");
  // The big red ones.
  for (const char* name : {"Label3D29", "Label3D30", "Label3D34", "Label3D35", "Label3D36"}) {
    SCOPED_TRACE(name);
    auto* label = Find<TLabel3D>(name);
    EXPECT_EQ(label->Font()->Color(), clRed);
    EXPECT_EQ(label->Font()->Height(), -16);
    // Style is a set of bits, so this asks for bold and lets other styles be set as well.
    EXPECT_TRUE(label->Font()->Style() & fsBold);
  }
  // Labels 34 and 35 share the shadow style and the width 5 and differ in the fill, so both
  // settings are checked on the pair.
  EXPECT_EQ(Find<TLabel3D>("Label3D34")->TextShadowWidth(), 5);
  EXPECT_TRUE(Find<TLabel3D>("Label3D34")->TextShadowFill());
  EXPECT_EQ(Find<TLabel3D>("Label3D35")->TextShadowWidth(), 5);
  EXPECT_FALSE(Find<TLabel3D>("Label3D35")->TextShadowFill());
}

// --- the status bar page ---

TEST_F(DisplayPagesTest, StatusBarsStackWithTheirStylesAndFrameTheirChildren) {
  ClickToolButton(13);
  ASSERT_TRUE(Find<TPanel>("P_KVStatusBar")->Visible());
  struct TBarCase {
    int Number, Top;
    TStyle Panel, TopLine;
    int ChildTop, ChildHeight;
    TColor Frame;      // the column left of the progress bar (x = 103)
    TColor TopRow;     // row 0 in the middle of the bar
  } cases[] = {
      {1, 328, TStyle::bsSingle, TStyle::bsLowered, 4, 15, clBlack, clBtnShadow},
      {2, 289, TStyle::bsRaised, TStyle::bsSingle, 4, 15, clBtnHighlight, cl3DDkShadow},
      {3, 250, TStyle::bsNone, TStyle::bsFrame, 4, 16, clBtnFace, clBtnHighlight},
      {4, 211, TStyle::bsLowered, TStyle::bsFrame, 5, 14, clBtnShadow, clBtnHighlight},
      {5, 172, TStyle::bsInFrame, TStyle::bsLowered, 5, 13, clBtnShadow, clBtnShadow},
      {6, 133, TStyle::bsFrame, TStyle::bsFrame, 6, 12, clBtnHighlight, clBtnHighlight},
  };
  for (const auto& c : cases) {
    const std::string name = "KVStatusBar" + std::to_string(c.Number);
    SCOPED_TRACE(name);
    auto* bar = Find<TKVStatusBar>(name);
    ASSERT_NE(bar, nullptr);
    // Right and bottom are exclusive: bar 1 covers rows 328 to 349.
    EXPECT_EQ(bar->BoundsRect(), Rect(0, c.Top, 432, c.Top + 22));
    EXPECT_EQ(bar->StylePanel(), c.Panel);
    EXPECT_EQ(bar->StyleTop(), c.TopLine);
    // Stops the test before Controls(i) is asked for a child that is not there.
    ASSERT_EQ(bar->ControlCount(), 3);
    const int lefts[] = {8, 56, 104}, widths[] = {38, 38, 150};
    for (int i = 0; i < 3; ++i) {
      TControl* child = bar->Controls(i);
      // For bar 6 and its first child this gives Rect(8, 6, 46, 18).
      EXPECT_EQ(child->BoundsRect(), Rect(lefts[i], c.ChildTop, lefts[i] + widths[i], c.ChildTop + c.ChildHeight))
          << child->Name();
    }
    // The same two captions are expected on all six bars, so the children are told apart by their
    // position in the bar, not by their text.
    EXPECT_EQ(bar->Controls(0)->Caption(), "Label10");
    EXPECT_EQ(bar->Controls(1)->Caption(), "Label11");
    auto* progress = dynamic_cast<TProgressBar*>(bar->Controls(2));
    ASSERT_NE(progress, nullptr);
    EXPECT_EQ(progress->Position(), 50);
    // Five rows below the child's top lies on the side of the frame, clear of its corners: row 9
    // for bar 1, whose child covers rows 4 to 18.
    EXPECT_EQ(PixelOf(bar, 103, c.ChildTop + 5), ColorToRGB(c.Frame));
    // x = 300 is right of the progress bar, which ends at 254.
    EXPECT_EQ(PixelOf(bar, 300, 0), ColorToRGB(c.TopRow));
    EXPECT_FALSE(bar->SizeGripShown());  // the bars sit on a panel
  }
  // The spacers between them.
  for (const char* name : {"Bevel1", "Bevel3", "Bevel4", "Bevel5", "Bevel6"}) {
    // Five spacers fill the gaps between six bars: bar 2 ends at 289 + 22 = 311, and 17 more rows
    // lead to bar 1 at 328.
    auto* bevel = Find<TBevel>(name);
    EXPECT_EQ(bevel->Shape(), bsSpacer) << name;
    EXPECT_EQ(bevel->Height(), 17) << name;
  }
}

// --- the 3D panel page ---

TEST_F(DisplayPagesTest, PanelPageShowsBothTabsOfNinePanels) {
  ClickToolButton(15);
  ASSERT_TRUE(Find<TPanel>("P_Panel3D")->Visible());
  auto* pages = Find<TPageControl>("PC_Panel3D");
  EXPECT_EQ(pages->ActivePage(), Find<TTabSheet>("TS_Panel3D_1"));
  EXPECT_EQ(pages->Pages(0)->Caption(), "Beispiele 1");
  EXPECT_EQ(pages->Pages(1)->Caption(), "Beispiele 2");

  const int grid[] = {61, 161, 261};
  // The panel numbers run down the columns while the loop goes along the rows, hence 4, 7, 10 for
  // the top row.
  const int first[9] = {4, 7, 10, 5, 8, 11, 6, 9, 12};     // by row, then column
  const int second[9] = {16, 19, 13, 17, 20, 14, 18, 21, 15};
  for (int i = 0; i < 9; ++i)
    for (auto [numbers, sheet] : {std::pair{first, "TS_Panel3D_1"}, std::pair{second, "TS_Panel3D_2"}}) {
      const std::string name = "Panel3D" + std::to_string(numbers[i]);
      SCOPED_TRACE(name);
      auto* panel = Find<TPanel3D>(name);
      ASSERT_NE(panel, nullptr);
      EXPECT_EQ(panel->Parent()->Name(), sheet);
      // i % 3 is the column and i / 3 the row. For i = 5, Panel3D11 on the first tab, the result
      // is Rect(261, 111, 361, 211).
      EXPECT_EQ(panel->BoundsRect(), Rect(grid[i % 3], 11 + 100 * (i / 3), grid[i % 3] + 100, 111 + 100 * (i / 3)));
      EXPECT_EQ(panel->BevelInner(), bvLowered);
      EXPECT_EQ(panel->Font()->Name(), "Arial Narrow");
      EXPECT_EQ(panel->Text()->Count(), 2);
      // Panel3D15, at the bottom right of the second tab, is the one panel without a picture, so
      // its size reads as 0 by 0.
      const bool pictured = numbers[i] != 15;
      EXPECT_EQ(panel->Picture()->Width(), pictured ? 49 : 0);
      EXPECT_EQ(panel->Picture()->Height(), pictured ? 42 : 0);
    }

  // The picture's corner marks show where it was placed: left/top and right/bottom
  // inside a border of 1 + 1 + 10 pixels (outer bevel, inner bevel, BorderWidth).
  const TColor red = RGB(255, 0, 0), yellow = RGB(255, 255, 0);
  // These pixels are read while the first tab is still in front. The 12 border pixels take columns
  // 0 to 11, so 12 is the first one inside.
  EXPECT_EQ(PixelOf(Find<TPanel3D>("Panel3D4"), 12, 12), red);
  // In a panel 100 wide the right border starts at 88, so the last pixel inside is 87, which is
  // 100 - 13.
  EXPECT_EQ(PixelOf(Find<TPanel3D>("Panel3D12"), 100 - 13, 100 - 13), yellow);

  ClickTab(pages, 1);
  EXPECT_EQ(pages->ActivePage(), Find<TTabSheet>("TS_Panel3D_2"));
  EXPECT_TRUE(Find<TPanel3D>("Panel3D16")->Showing());
  EXPECT_FALSE(Find<TPanel3D>("Panel3D4")->Showing());
  // Stretched over its whole place: the marks in the place's corners.
  auto* stretched = Find<TPanel3D>("Panel3D16");
  const TRect place = stretched->GetPictureRect();
  // The picture is 49 wide by itself, so a wider place proves that the marks below were moved
  // apart by stretching.
  EXPECT_GT(place.Width(), 49);
  EXPECT_EQ(PixelOf(stretched, place.Left, place.Top), red);
  // Right and Bottom lie just outside the place, so the last pixel is one less in both directions.
  EXPECT_EQ(PixelOf(stretched, place.Right - 1, place.Bottom - 1), yellow);
}

}  // namespace
