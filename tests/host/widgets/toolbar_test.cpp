// The toolbar: rows of buttons (Wrap and the width), the group rule of check buttons
// under synthetic clicks, the image of a button and the toolbar's automatic height.
#include <gtest/gtest.h>

#include <vector>

#include "WidgetTestSupport.h"
#include "host/widgets/ComCtrls.h"

namespace {

// Drives a toolbar of twenty check buttons with synthetic clicks and checks their rectangles,
// their Down states and the OnClick calls. SetUp builds the buttons with one wrap and no edges, so
// a button's place follows from its index and size alone. Every button reports to one shared list
// of clicks, which tests clear when earlier clicks should not count. The parameterised fixtures
// reuse this arrangement and change only the setting under test.
struct TClickRecord {
  TToolButton* Button;
  bool Down;  // as OnClick saw it
};

// The showcase's arrangement: 20 grouped check buttons of 36 x 35, the tenth wraps.
class ToolBarTest : public WidgetTest {
 protected:
  void SetUp() override {
    WidgetTest::SetUp();
    Bar = new TToolBar(Form.get());
    Bar->SetParent(Form.get());
    Bar->SetAlign(alNone);
    Bar->SetEdgeBorders(0);
    Bar->SetButtonWidth(36);
    Bar->SetButtonHeight(35);
    // Two rows of 35 need 70 of the 72 pixels in height.
    Bar->SetBounds(0, 0, 419, 72);
    for (int i = 0; i < 20; ++i) {
      auto* b = new TToolButton(Form.get());
      b->SetParent(Bar);
      b->SetStyle(tbsCheck);
      b->SetGrouped(true);
      b->SetAllowAllUp(true);
      b->SetTag(1001 + i);
      b->SetWrap(i == 9);
      // Down is copied at the moment of the call, because a later click may change the button and
      // hide what the handler saw.
      b->OnClick = [this](TObject* sender) {
        auto* button = static_cast<TToolButton*>(sender);
        Clicks.push_back({button, button->Down()});
      };
      Buttons.push_back(b);
    }
    Input::ProcessPendingEvents();
  }
  // The click goes to the bar, not to the button, so the button's centre is given in the bar's
  // coordinates.
  void ClickButton(TToolButton* b) { Input::Click(Bar, b->Left() + b->Width() / 2, b->Top() + b->Height() / 2); }
  // The result is in creation order, not click order, so tests can compare it with a fixed list.
  std::vector<TToolButton*> DownButtons() const {
    std::vector<TToolButton*> down;
    for (TToolButton* b : Buttons)
      if (b->Down()) down.push_back(b);
    return down;
  }

  TToolBar* Bar = nullptr;
  std::vector<TToolButton*> Buttons;
  std::vector<TClickRecord> Clicks;
};

TEST_F(ToolBarTest, WrapStartsTheSecondRow) {
  EXPECT_EQ(Bar->ButtonCount(), 20);
  EXPECT_EQ(Bar->RowCount(), 2);
  EXPECT_EQ(Buttons[0]->BoundsRect(), Rect(0, 0, 36, 35));
  // Nine buttons of 36 lie before this one, so it starts at 9 * 36 = 324.
  EXPECT_EQ(Buttons[9]->BoundsRect(), Rect(324, 0, 360, 35));
  EXPECT_EQ(Buttons[10]->BoundsRect(), Rect(0, 35, 36, 70));  // button 11 below button 1
  EXPECT_EQ(Buttons[19]->BoundsRect(), Rect(324, 35, 360, 70));
  EXPECT_EQ(Buttons[10]->Index(), 10);

  // Without the wrap the row breaks where the width ends: 11 buttons fit in 419.
  Buttons[9]->SetWrap(false);
  EXPECT_EQ(Buttons[10]->BoundsRect(), Rect(360, 0, 396, 35));
  // A twelfth button would end at 12 * 36 = 432, past the width of 419, so it opens the second
  // row.
  EXPECT_EQ(Buttons[11]->BoundsRect(), Rect(0, 35, 36, 70));
}

TEST_F(ToolBarTest, ClickingAnUpButtonReleasesTheOtherOneOfItsGroup) {
  ClickButton(Buttons[0]);
  ASSERT_EQ(DownButtons(), std::vector<TToolButton*>{Buttons[0]});
  ASSERT_EQ(Clicks.size(), 1u);
  EXPECT_TRUE(Clicks[0].Down);  // Down changed before OnClick

  Clicks.clear();
  ClickButton(Buttons[11]);  // second row, same group
  EXPECT_EQ(DownButtons(), std::vector<TToolButton*>{Buttons[11]});
  ASSERT_EQ(Clicks.size(), 1u);  // the released button's OnClick does not run
  EXPECT_EQ(Clicks[0].Button, Buttons[11]);
  EXPECT_TRUE(Clicks[0].Down);
}

struct TDownClickCase {
  bool AllowAllUp;
  bool DownAfter;
};

class ToolBarDownClickTest : public ToolBarTest, public ::testing::WithParamInterface<TDownClickCase> {};

TEST_P(ToolBarDownClickTest, ClickingTheDownButtonReleasesItOnlyWithAllowAllUp) {
  for (TToolButton* b : Buttons) b->SetAllowAllUp(GetParam().AllowAllUp);
  ClickButton(Buttons[4]);
  // The first click only brings the button down; its record is dropped so that the second click is
  // counted alone.
  Clicks.clear();
  ClickButton(Buttons[4]);
  EXPECT_EQ(Buttons[4]->Down(), GetParam().DownAfter);
  // OnClick runs even when the button stays down, so a handler cannot take a call as proof of a
  // change.
  ASSERT_EQ(Clicks.size(), 1u);
  EXPECT_EQ(Clicks[0].Down, GetParam().DownAfter);
  EXPECT_EQ(DownButtons().size(), GetParam().DownAfter ? 1u : 0u);
}

INSTANTIATE_TEST_SUITE_P(AllowAllUp, ToolBarDownClickTest,
                         ::testing::Values(TDownClickCase{true, false}, TDownClickCase{false, true}));

// The press at y 10 hits the first row and the release at y 60 the second, which spans 35 to 70. A
// click needs both over the same button; otherwise neither Down nor OnClick is touched.
TEST_F(ToolBarTest, ReleasingTheMouseOutsideTheButtonIsNoClick) {
  Input::Press(Bar, 10, 10);
  Input::Release(Bar, 10, 60);  // over button 11
  EXPECT_TRUE(Clicks.empty());
  EXPECT_TRUE(DownButtons().empty());
}

TEST_F(ToolBarTest, GroupsEndAtButtonsThatAreNotGroupedCheckButtons) {
  Buttons[3]->SetGrouped(false);  // buttons 1-3 and 5-20 are two groups; 4 toggles alone
  ClickButton(Buttons[1]);
  ClickButton(Buttons[6]);
  // Both stay down because the ungrouped button between them splits the row into separate groups.
  EXPECT_EQ(DownButtons(), (std::vector<TToolButton*>{Buttons[1], Buttons[6]}));
  ClickButton(Buttons[3]);
  // The lone button goes down without releasing a neighbour on either side.
  EXPECT_EQ(DownButtons(), (std::vector<TToolButton*>{Buttons[1], Buttons[3], Buttons[6]}));
  ClickButton(Buttons[3]);
  EXPECT_FALSE(Buttons[3]->Down());

  // Setting Down in code follows the group rule too.
  Buttons[8]->SetDown(true);
  // Buttons[8] shares a group with Buttons[6] and releases it, while Buttons[1] lies beyond the
  // split and stays down. Buttons[3] was already up.
  EXPECT_EQ(DownButtons(), (std::vector<TToolButton*>{Buttons[1], Buttons[8]}));
}

TEST_F(ToolBarTest, PlainButtonsNeverStayDown) {
  // The button is still marked as grouped from SetUp; the style alone keeps it from staying down.
  Buttons[2]->SetStyle(tbsButton);
  ClickButton(Buttons[2]);
  EXPECT_FALSE(Buttons[2]->Down());
  ASSERT_EQ(Clicks.size(), 1u);
  EXPECT_EQ(Clicks[0].Button, Buttons[2]);
}

TEST_F(ToolBarTest, ButtonImageLiesInTheMiddleAndMovesWhenDown) {
  TImageList images(nullptr);
  images.SetSize(24, 24);
  TBitmap red(24, 24, pf24bit);
  red.Canvas()->Brush()->SetColor(clRed);
  red.Canvas()->FillRect(Rect(0, 0, 24, 24));
  images.Add(&red, nullptr);
  Bar->SetImages(&images);
  Buttons[0]->SetImageIndex(0);
  // (36 - 24) / 2 = 6, (35 - 24) / 2 = 5
  EXPECT_EQ(PixelOf(Bar, 6, 5), clRed);
  // The last pixel of the image is at 6 + 24 - 1 = 29 and 5 + 24 - 1 = 28; the pixels just outside
  // must not be red.
  EXPECT_EQ(PixelOf(Bar, 29, 28), clRed);
  EXPECT_NE(PixelOf(Bar, 5, 5), clRed);
  EXPECT_NE(PixelOf(Bar, 30, 28), clRed);
  Buttons[0]->SetDown(true);
  // A down button shifts its image by one pixel right and down, so the old corner is bare and the
  // far corner moves to 30, 29.
  EXPECT_NE(PixelOf(Bar, 6, 5), clRed);
  EXPECT_EQ(PixelOf(Bar, 7, 6), clRed);
  EXPECT_EQ(PixelOf(Bar, 30, 29), clRed);
  // The list is a local that ends with this test body, while the bar lives on in the fixture, so
  // the bar lets go of it first.
  Bar->SetImages(nullptr);
}

TEST_F(ToolBarTest, ForgetsItsImageListWhenItGoes) {
  auto* images = new TImageList(Form.get());
  Bar->SetImages(images);
  // The list is deleted while the bar still refers to it; the bar must drop its pointer or it
  // would be left dangling.
  delete images;
  EXPECT_EQ(Bar->Images(), nullptr);
}

struct TAutoHeightCase {
  TEdgeBorders Borders;
  int Height;
};

class ToolBarAutoSizeTest : public ToolBarTest, public ::testing::WithParamInterface<TAutoHeightCase> {};

// Two rows give 2 * 35 = 70, and each edge adds 2, so one edge makes 72 and two make 74.
TEST_P(ToolBarAutoSizeTest, AutoSizeTakesTheRowsAndTheEdges) {
  Bar->SetEdgeBorders(GetParam().Borders);
  Bar->SetAutoSize(true);
  EXPECT_EQ(Bar->Height(), GetParam().Height);
  Buttons[9]->SetWrap(false);
  Buttons[10]->SetWrap(false);
  // Twenty buttons need 20 * 36 = 720 pixels, so at 800 the width no longer breaks the row.
  Bar->SetWidth(800);  // one row now
  EXPECT_EQ(Bar->RowCount(), 1);
  // The height follows the new row count without another SetAutoSize call: one row less takes 35
  // away, for example 74 becomes 39, and the edges keep their share.
  EXPECT_EQ(Bar->Height(), GetParam().Height - 35);
}

INSTANTIATE_TEST_SUITE_P(Edges, ToolBarAutoSizeTest,
                         ::testing::Values(TAutoHeightCase{0, 70}, TAutoHeightCase{ebTop, 72},
                                           TAutoHeightCase{ebTop | ebBottom, 74}));

}  // namespace
