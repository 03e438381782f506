// The host's combo box and list box: items and selection over re-creation, the user's
// choices and their events, owner drawing through the platform's list, the open list.
#include <memory>
#include <vector>

#include "WidgetTestSupport.h"
#include "host/widgets/ComboBox.h"
#include "host/widgets/ListBox.h"

namespace {

// Both controls hold the same four items, and their handlers write to one list of names, so tests
// can compare the order of events as well as their number.
class ListsTest : public WidgetTest {
 protected:
  void SetUp() override {
    WidgetTest::SetUp();
    Combo = new TComboBox(Form.get());
    Combo->SetParent(Form.get());
    Combo->SetBounds(10, 10, 150, 25);
    List = new TListBox(Form.get());
    List->SetParent(Form.get());
    List->SetBounds(200, 10, 150, 200);
    for (const char* s : {"one", "two", "three", "four"}) {
      Combo->Items()->Add(s);
      List->Items()->Add(s);
    }
    // The handlers are attached after the items are added but before pending events run, so an
    // event still queued from the setup would show up in Events.
    Combo->OnClick = [this](TObject*) { Events.push_back("Click"); };
    Combo->OnChange = [this](TObject*) { Events.push_back("Change"); };
    List->OnClick = [this](TObject*) { Events.push_back("ListClick"); };
    Input::ProcessPendingEvents();
  }
  TComboBox* Combo = nullptr;
  TListBox* List = nullptr;
  std::vector<std::string> Events;
};

TEST_F(ListsTest, EveryStyleKeepsItemsAndSelectionOverReCreation) {
  Combo->SetItemIndex(2);
  // Each style is set on the combo box as the previous one left it, so a selection lost in one
  // step would also show in the steps after it.
  for (TComboBoxStyle style : {csSimple, csDropDownList, csOwnerDrawFixed, csOwnerDrawVariable, csDropDown}) {
    SCOPED_TRACE(int(style));
    Combo->SetStyle(style);
    Input::ProcessPendingEvents();
    EXPECT_EQ(Combo->Items()->Count(), 4);
    EXPECT_EQ(Combo->ItemIndex(), 2);
    EXPECT_EQ(Combo->Text(), "three");
  }
  List->SetItemIndex(3);
  List->SetStyle(lbOwnerDrawVariable);
  EXPECT_EQ(List->ItemIndex(), 3);
  EXPECT_TRUE(Events.empty());  // nothing set in code raises an event
}

TEST_F(ListsTest, TheUsersChoiceClicksThenChanges) {
  Combo->SetStyle(csDropDownList);
  Combo->SetItemIndex(0);
  Combo->SetFocus();
  Input::PressKey(VK_DOWN);
  Input::ProcessPendingEvents();
  EXPECT_EQ(Combo->ItemIndex(), 1);
  // One key press moves from item 0 to item 1 and must give both events, Click before Change.
  EXPECT_EQ(Events, (std::vector<std::string>{"Click", "Change"}));
  Events.clear();
  Combo->SetStyle(csDropDown);
  Combo->SetFocus();
  Input::TypeText("x");
  // Typing into the edit field alters the text without choosing an item, so Change comes without
  // Click.
  EXPECT_EQ(Events, (std::vector<std::string>{"Change"}));
}

TEST_F(ListsTest, ListSelectionByMouseAndKeys) {
  const int rowHeight = List->ItemHeight();
  // Aims at the middle of the third row: with rows 16 high, y is 32 + 8 = 40, inside the row from
  // 32 to 47.
  Input::Click(List, 20, rowHeight * 2 + rowHeight / 2);
  Input::ProcessPendingEvents();
  EXPECT_EQ(List->ItemIndex(), 2);
  Input::PressKey(VK_DOWN);
  Input::ProcessPendingEvents();
  EXPECT_EQ(List->ItemIndex(), 3);
  EXPECT_EQ(Events, (std::vector<std::string>{"ListClick", "ListClick"}));
}

TEST_F(ListsTest, OwnerDrawnItemsAreDrawnAndMeasuredByTheControl) {
  std::vector<int> drawn;
  List->SetStyle(lbOwnerDrawVariable);
  // The heights are 10, 15, 20 and 25, so the second item covers y 10 to 24.
  List->OnMeasureItem = [](TWinControl*, int Index, int& Height) { Height = 10 + Index * 5; };
  List->OnDrawItem = [&](TWinControl* Control, int Index, TRect Rect, TOwnerDrawState) {
    drawn.push_back(Index);
    auto* box = static_cast<TListBox*>(Control);
    box->Canvas()->Brush()->SetColor(clRed);
    box->Canvas()->FillRect(Rect);
  };
  // The platform's list asks for the height of a variable item when the item is inserted. The
  // window is made anew so that this happens with the handler in place.
  List->RecreateWnd();
  Input::ProcessPendingEvents();
  std::unique_ptr<TBitmap> image(Form->GetFormImage());
  EXPECT_FALSE(drawn.empty());
  // The second item lies below the first, which is 10 high.
  const TPoint p = List->ClientToScreen({20, 12});
  // The image has the form's client origin at (0, 0), so the list's point goes through screen
  // coordinates and the form's origin is taken off.
  const TPoint o = Form->ClientToScreen({0, 0});
  EXPECT_EQ(image->Canvas()->Pixels(p.X - o.X, p.Y - o.Y), clRed);
}

TEST_F(ListsTest, TheOpenListHoldsAtMostDropDownCountItems) {
  // Shown is the smaller of Items and Count, but at least 1: 20 items with a count of 8 show 8,
  // and an empty list still keeps room for one row.
  struct {
    int Items;
    int Count;
    int Shown;
  } cases[] = {{3, 8, 3}, {0, 8, 1}, {20, 8, 8}, {4, 2, 2}};
  Combo->SetStyle(csOwnerDrawFixed);
  Combo->SetItemHeight(18);
  for (const auto& c : cases) {
    SCOPED_TRACE(c.Items);
    Combo->Items()->Clear();
    for (int i = 0; i < c.Items; ++i) Combo->Items()->Add("item " + std::to_string(i));
    Combo->SetDropDownCount(c.Count);
    // With 8 rows of 18 this is 144, plus the height of the closed box and 2 more pixels.
    EXPECT_EQ(Combo->DropDownHeight(), c.Shown * 18 + Combo->Height() + 2);
  }
  int dropped = 0;
  Combo->OnDropDown = [&](TObject*) { ++dropped; };
  Combo->SetDroppedDown(true);
  Input::ProcessPendingEvents();
  // Opening the list in code does raise OnDropDown, unlike setting the item index, which raises
  // nothing.
  EXPECT_EQ(dropped, 1);
  EXPECT_TRUE(Combo->DroppedDown());
  Combo->SetDroppedDown(false);
}

}  // namespace
