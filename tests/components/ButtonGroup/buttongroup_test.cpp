// TButtonGroup on a shown form: the grid built from Items, the rebuild when lines go,
// the chosen item reported through synthetic clicks, ItemIndex, the cell size under
// ButtAutoSize, the group's own auto size, enablement and font, and the declared
// defaults through the form reader.
#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "components/ButtonGroup/ButtonGroup.h"
#include "host/streaming/FormReader.h"
#include "host/testing/Input.h"

namespace {

// Drives a TButtonGroup through its setters, its Items list and synthetic clicks, and reads the
// results back from its child buttons. The fixture gives each of its tests a shown form with one
// 300 x 300 group, whose OnClick appends the sender to Senders, so an empty Senders means that no
// click was reported. Solid makes one-colour faces and masks that live only until the end of the
// setter call, so whatever is read later must come from the group's own copy. The last test works
// without the fixture: it reads a form from text and writes a component back.
std::unique_ptr<TBitmap> Solid(int width, int height, TColor color) {
  auto b = std::make_unique<TBitmap>(width, height, pf24bit);
  b->Canvas()->Brush()->SetColor(color);
  b->Canvas()->FillRect(Rect(0, 0, width, height));
  return b;
}

class ButtonGroupTest : public ::testing::Test {
 protected:
  void SetUp() override {
    Form = std::make_unique<TForm>(nullptr);
    Form->SetBounds(0, 0, 500, 400);
    // The form is passed as owner, so nothing here deletes the group; the raw pointer is good only
    // until TearDown resets Form.
    Group = new TButtonGroup(Form.get());
    Group->SetParent(Form.get());
    Group->SetBounds(10, 10, 300, 300);
    Group->OnClick = [this](TObject* s) { Senders.push_back(s); };
    Form->Show();
    // Handles what showing the form has queued, so that a test's own input starts from a settled
    // window.
    Input::ProcessPendingEvents();
  }
  void TearDown() override {
    Form.reset();
    // Screen outlives the form and is shared by the tests, so a cursor left on it would carry over
    // into the next one.
    Screen->SetCursor(crDefault);
  }
  void SetLines(std::initializer_list<const char*> lines) {
    // The list is a local that dies on return, so SetItems must have taken the lines over by then.
    // SetLines({}) empties the group.
    TStringList list;
    for (const char* l : lines) list.Add(l);
    Group->SetItems(&list);
  }

  std::unique_ptr<TForm> Form;
  TButtonGroup* Group = nullptr;
  std::vector<TObject*> Senders;
};

TEST_F(ButtonGroupTest, NewGroupHasItsInitialValuesAndNoButtons) {
  TButtonGroup g(nullptr);
  EXPECT_EQ(g.Width(), 150);
  EXPECT_EQ(g.Height(), 50);
  EXPECT_EQ(g.ControlCount(), 0);
  EXPECT_EQ(g.Column(), 1);
  EXPECT_EQ(g.ButtWidth(), 101);
  EXPECT_EQ(g.ButtHeight(), 25);
  EXPECT_EQ(g.ItemIndex(), -1);
  EXPECT_EQ(g.ButtTextLayout(), tlCenter);
  EXPECT_EQ(g.ButtTextShadowColor(), clBlack);
  EXPECT_EQ(g.ButtTextMarkiertShadowColor(), clWhite);
  EXPECT_EQ(g.ButtTextOffsetHorz(), 0);
  EXPECT_TRUE(g.ButtTextShow());
  EXPECT_TRUE(g.ParentColor());
  EXPECT_EQ(g.BorderStyle(), bsNone);
}

TEST_F(ButtonGroupTest, ButtonsFillTheGridRowByRowAndAutoSizeFitsThem) {
  struct Case {
    const char* Name;
    int Lines;
    TColumn Column;
    int W, H, Abstand;
    std::vector<TPoint> Positions;
    TSize AutoSized;
  };
  // Button i stands in column i % Column and row i / Column, with Abstand between cells but not
  // after the last. In the third case button 3 is at column 1, row 1: 1 * (50 + 5) = 55 across and
  // 1 * (20 + 5) = 25 down. The auto size is 2 * 50 + 5 = 105 wide and 3 * 20 + 2 * 5 = 70 high.
  const std::vector<Case> cases = {
      {"two side by side", 2, 2, 101, 25, 30, {{0, 0}, {131, 0}}, {232, 25}},
      {"four stacked", 4, 1, 140, 35, 0, {{0, 0}, {0, 35}, {0, 70}, {0, 105}}, {140, 140}},
      {"five in rows of two", 5, 2, 50, 20, 5, {{0, 0}, {55, 0}, {0, 25}, {55, 25}, {0, 50}}, {105, 70}},
  };
  const char* lines[] = {"a", "b", "c", "d", "e"};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.Name);
    // The previous round ended with auto size on, so it goes off before the bounds are set;
    // otherwise 300 x 300 might not hold.
    Group->SetAutoSize(false);
    Group->SetBounds(10, 10, 300, 300);
    TStringList list;
    for (int i = 0; i < c.Lines; ++i) list.Add(lines[i]);
    Group->SetItems(&list);
    // The buttons exist already, so the column, cell size and gap have to move and resize them in
    // place.
    Group->SetColumn(c.Column);
    Group->SetButtWidth(c.W);
    Group->SetButtHeight(c.H);
    Group->SetButtAbstand(c.Abstand);
    ASSERT_EQ(Group->ControlCount(), c.Lines);
    for (int i = 0; i < c.Lines; ++i) {
      TKVButton* b = Group->Buttons(i);
      ASSERT_NE(b, nullptr);
      EXPECT_EQ(b->Left(), c.Positions[std::size_t(i)].X) << i;
      EXPECT_EQ(b->Top(), c.Positions[std::size_t(i)].Y) << i;
      EXPECT_EQ(b->Width(), c.W);
      EXPECT_EQ(b->Height(), c.H);
      EXPECT_EQ(b->Caption(), lines[i]);
      EXPECT_EQ(b->Owner(), Group);
    }
    Group->SetAutoSize(true);
    EXPECT_EQ(Group->Width(), c.AutoSized.cx);
    EXPECT_EQ(Group->Height(), c.AutoSized.cy);
  }
}

TEST_F(ButtonGroupTest, RemovingLinesDestroysButtonsFromTheFrontAndRenumbersTheRest) {
  // A tag other than zero shows that the buttons' tags build on the group's: 101 and 102 are
  // expected below.
  Group->SetTag(100);
  SetLines({"a", "b", "c"});
  TKVButton* second = Group->Buttons(1);
  TKVButton* third = Group->Buttons(2);
  // Deletes through the list itself and not through SetItems, so the group has to notice the
  // change. The two pointers taken before must stay valid, because the surviving buttons are the
  // same objects and just move up one place.
  Group->Items()->Delete(0);
  ASSERT_EQ(Group->ControlCount(), 2);
  EXPECT_EQ(Group->Buttons(0), second);
  EXPECT_EQ(Group->Buttons(1), third);
  EXPECT_EQ(second->Caption(), "b");
  EXPECT_EQ(third->Caption(), "c");
  EXPECT_EQ(second->Tag(), 101);
  EXPECT_EQ(third->Tag(), 102);
  EXPECT_EQ(second->Top(), 0);
}

TEST_F(ButtonGroupTest, SwitchesActLikeARadioGroupAndClicksReportTheChosenItem) {
  // Type and group index are set before the lines, so new buttons have to start with them. The
  // index must not be 0, since switches in group 0 do not release each other.
  Group->SetButtTyp(Schalter);
  Group->SetButtGroupIndex(1);
  SetLines({"a", "b", "c"});
  // The repeated 1 clicks a switch that is already down: it stays down, and the click is still
  // reported, which makes four senders in all.
  for (int i : {0, 2, 1, 1}) {
    SCOPED_TRACE(i);
    Input::Click(Group->Buttons(i), 50, 12);
    EXPECT_EQ(Group->ItemIndex(), i);
    ASSERT_FALSE(Senders.empty());
    EXPECT_EQ(Senders.back(), Group->Buttons(i));
    for (int j = 0; j < 3; ++j) EXPECT_EQ(Group->Buttons(j)->Down(), j == i) << j;
  }
  EXPECT_EQ(Senders.size(), 4u);
}

TEST_F(ButtonGroupTest, AllowAllUpLetsTheDownSwitchGoUp) {
  Group->SetButtTyp(Schalter);
  Group->SetButtGroupIndex(1);
  Group->SetButtAllowAllUp(true);
  SetLines({"a", "b"});
  EXPECT_TRUE(Group->Buttons(1)->AllowAllUp());
  Input::Click(Group->Buttons(0), 50, 12);
  Input::Click(Group->Buttons(0), 50, 12);
  EXPECT_FALSE(Group->Buttons(0)->Down());
  EXPECT_FALSE(Group->Buttons(1)->Down());
  // ItemIndex names the button clicked last, not the one that is down, so it stays 0 although both
  // switches are up.
  EXPECT_EQ(Group->ItemIndex(), 0);
}

TEST_F(ButtonGroupTest, ItemIndexPutsASwitchDownWithinItsGroupOnly) {
  // With group index 0 the switches are independent, so putting item 2 down leaves item 0 down.
  // With index 1 item 2 releases item 0.
  struct Case {
    int GroupIndex;
    bool FirstStaysDown;
  };
  for (const Case c : {Case{0, true}, Case{1, false}}) {
    SCOPED_TRACE(c.GroupIndex);
    // Emptying the group and resetting the index first keeps the last round's down switches out of
    // this one.
    SetLines({});
    Group->SetItemIndex(-1);
    Group->SetButtTyp(Schalter);
    Group->SetButtGroupIndex(c.GroupIndex);
    SetLines({"a", "b", "c"});
    Group->SetItemIndex(0);
    Group->SetItemIndex(2);
    EXPECT_EQ(Group->Buttons(0)->Down(), c.FirstStaysDown);
    EXPECT_TRUE(Group->Buttons(2)->Down());
    // Setting ItemIndex from code puts a switch down without reporting a click.
    EXPECT_TRUE(Senders.empty());
    // Out of range: stored, nothing put down; -1 releases nothing.
    Group->SetItemIndex(7);
    EXPECT_EQ(Group->ItemIndex(), 7);
    Group->SetItemIndex(-1);
    EXPECT_TRUE(Group->Buttons(2)->Down());
  }
  // Plain buttons never go down.
  Group->SetButtTyp(Button);
  Group->SetItemIndex(1);
  EXPECT_FALSE(Group->Buttons(1)->Down());
}

TEST_F(ButtonGroupTest, SettingsReachEveryButton) {
  SetLines({"a", "b"});
  Group->SetButtAlignment(taRightJustify);
  Group->SetButtTextOffsetHorz(10);
  Group->SetButtTextStyle(taShadow);
  Group->SetButtTextMarkiertColor(clGreen);
  Group->SetButtCursor(crHandPoint);
  Group->SetButtShowFocus(true);
  Group->SetButtTransparent(true);
  // 200 x 31 is unlike the 101 x 25 cell, so scaling the mask would change the width read below.
  Group->SetButtMaske(Solid(200, 31, clBlack).get());
  for (int i = 0; i < 2; ++i) {
    TKVButton* b = Group->Buttons(i);
    EXPECT_EQ(b->Alignment(), taRightJustify);
    EXPECT_EQ(b->TextOffsetHorz(), 10);
    EXPECT_EQ(b->TextStyle(), taShadow);
    EXPECT_EQ(b->TextMarkiertColor(), clGreen);
    EXPECT_EQ(b->Cursor(), crHandPoint);
    EXPECT_TRUE(b->ButtShowFocus());
    EXPECT_TRUE(b->ButtTransparent());
    // Copied straight in, not scaled to the cell.
    EXPECT_EQ(b->ButtMaske()->Width(), 200);
  }
}

TEST_F(ButtonGroupTest, UnderButtAutoSizeTheCellKeepsTheFaceSize) {
  SetLines({"a", "b"});
  Group->SetButtNormal(Solid(150, 35, clRed).get());
  EXPECT_EQ(Group->ButtWidth(), 101);  // ButtAutoSize is off
  Group->SetButtAutoSize(true);
  EXPECT_EQ(Group->ButtWidth(), 150);
  EXPECT_EQ(Group->ButtHeight(), 35);
  // The width of 60 gives way to the face's 150 while ButtAutoSize is on. The second button then
  // stands one cell height down, at 35.
  Group->SetButtWidth(60);
  EXPECT_EQ(Group->ButtWidth(), 150);
  EXPECT_EQ(Group->Buttons(1)->Width(), 150);
  EXPECT_EQ(Group->Buttons(1)->Top(), 35);
  EXPECT_TRUE(Group->Buttons(1)->AutoSize());
}

TEST_F(ButtonGroupTest, DisablingTheGroupDisablesEveryButtonAndFontChangesReachThem) {
  SetLines({"a", "b"});
  Group->SetEnabled(false);
  EXPECT_FALSE(Group->Buttons(0)->Enabled());
  EXPECT_FALSE(Group->Buttons(1)->Enabled());
  Group->SetEnabled(true);
  EXPECT_TRUE(Group->Buttons(1)->Enabled());
  // The font is changed in place, not replaced, so the group must react to the font's own change
  // to pass it on.
  Group->Font()->SetColor(clWhite);
  Group->Font()->SetHeight(-11);
  EXPECT_EQ(Group->Buttons(0)->Font()->Color(), clWhite);
  EXPECT_EQ(Group->Buttons(1)->Font()->Height(), -11);
}

TEST_F(ButtonGroupTest, ClickingADisabledGroupsButtonDoesNothing) {
  SetLines({"a"});
  Group->SetEnabled(false);
  Input::Click(Group->Buttons(0), 50, 12);
  EXPECT_TRUE(Senders.empty());
  EXPECT_EQ(Group->ItemIndex(), -1);
}

TEST(ButtonGroupClasses, DescriptionBuildsTheButtonsWithTheSettingsReadSoFar) {
  TForm form(nullptr);
  // Properties are applied in the order of the text. The gap, type, group index and column are
  // known when Items creates the buttons, while ButtTextMarkiertColor comes later and has to reach
  // buttons that already exist.
  ReadForm(&form,
           "object F: TForm\n"
           "  object G: TButtonGroup\n"
           "    Left = 90\n"
           "    Top = 13\n"
           "    Width = 232\n"
           "    Height = 25\n"
           "    ButtAbstand = 30\n"
           "    ButtTyp = Schalter\n"
           "    ButtGroupIndex = 1\n"
           "    Column = 2\n"
           "    ItemIndex = -1\n"
           "    ButtTextShadowColor = clBlack\n"
           "    ButtTextLayout = tlCenter\n"
           "    Items.Strings = (\n"
           "      'Buttongroup 1'\n"
           "      'Buttongroup 2')\n"
           "    ButtTextMarkiertColor = clGreen\n"
           "  end\n"
           "  object H: TButtonGroup\n"
           "  end\n"
           "end\n");
  auto* g = static_cast<TButtonGroup*>(form.FindComponent("G"));
  auto* h = static_cast<TButtonGroup*>(form.FindComponent("H"));
  ASSERT_NE(g, nullptr);
  ASSERT_NE(h, nullptr);
  ASSERT_EQ(g->ControlCount(), 2);
  // The text gives no ButtWidth, so the initial 101 plus the gap of 30 puts the second column at
  // 131.
  EXPECT_EQ(g->Buttons(1)->Left(), 131);
  EXPECT_EQ(g->Buttons(1)->Caption(), "Buttongroup 2");
  EXPECT_EQ(g->Buttons(1)->ButtTyp(), Schalter);
  EXPECT_EQ(g->Buttons(1)->GroupIndex(), 1);
  EXPECT_EQ(g->Buttons(1)->TextMarkiertColor(), clGreen);  // read after Items
  // Omitted properties keep their initial values, not the declared defaults.
  EXPECT_EQ(h->ButtTextLayout(), tlCenter);
  EXPECT_EQ(h->ButtTextOffsetHorz(), 0);
  EXPECT_EQ(h->ButtTextShadowColor(), clBlack);
  // Written back, they are stored because they differ from the declared defaults.
  std::vector<String> stored;
  for (const auto& p : WriteComponent(h).Properties) stored.push_back(p.Name);
  for (const char* name : {"ButtTextLayout", "ButtTextOffsetHorz", "ButtTextShadowColor", "Column"})
    EXPECT_NE(std::find(stored.begin(), stored.end(), name), stored.end()) << name;
  // These were left out of the text too, but their initial values equal the declared defaults, so
  // they are not written.
  for (const char* name : {"ButtAlignment", "ButtTextOffsetVert", "ButtTextWordWrap", "ButtTransparent"})
    EXPECT_EQ(std::find(stored.begin(), stored.end(), name), stored.end()) << name;
}

}  // namespace
