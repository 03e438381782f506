// The font boxes on a shown form: filling, FontName, events, item heights and their
// state over re-creating the window.
#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "components/FontBox/FontBox.h"
#include "host/controls/Forms.h"
#include "host/testing/Input.h"

namespace {

// Checks a font list box and a font combo box, both filled with the installed families, on a shown
// form. Their handlers append names to one shared Events list, so a test can compare which events
// came and in what order. Selections are made from code, with the arrow keys or by typing, and are
// read back through FontName and ItemIndex. The expectations need the Liberation families and an
// entry named "Default" among the screen's fonts.
class FontBoxesTest : public ::testing::Test {
 protected:
  void SetUp() override {
    Form = std::make_unique<TForm>(nullptr);
    Form->SetBounds(0, 0, 500, 400);
    List = new TFontListBox(Form.get());
    List->SetParent(Form.get());
    List->SetBounds(8, 8, 225, 257);
    Combo = new TFontComboBox(Form.get());
    Combo->SetParent(Form.get());
    Combo->SetBounds(250, 8, 174, 28);
    Combo->OnClick = [this](TObject*) { Events.push_back("Click"); };
    Combo->OnChange = [this](TObject*) { Events.push_back("Change"); };
    List->OnClick = [this](TObject*) { Events.push_back("ListClick"); };
    Form->Show();
    Input::ProcessPendingEvents();
  }
  void TearDown() override { Form.reset(); }

  std::unique_ptr<TForm> Form;
  TFontListBox* List = nullptr;
  TFontComboBox* Combo = nullptr;
  std::vector<std::string> Events;
};

TEST_F(FontBoxesTest, FilledWithTheInstalledFamilies) {
  for (TStrings* items : {Combo->Items(), List->Items()}) {
    EXPECT_EQ(items->Count(), Screen->Fonts()->Count());
    EXPECT_GE(items->IndexOf("Liberation Sans"), 0);
    EXPECT_GE(items->IndexOf("Default"), 0);
  }
}

TEST_F(FontBoxesTest, FontNameIgnoresCaseAndRaisesNoEvent) {
  Combo->SetFontName("liberation SERIF");
  List->SetFontName("liberation SERIF");
  EXPECT_EQ(Combo->FontName(), "Liberation Serif");  // the item's own text
  EXPECT_EQ(List->FontName(), "liberation SERIF");   // as it was given
  EXPECT_EQ(List->Items()->Strings(List->ItemIndex()), "Liberation Serif");
  Combo->SetFontName("No Such Family");
  List->SetFontName("No Such Family");
  EXPECT_EQ(Combo->FontName(), "");
  EXPECT_EQ(Combo->ItemIndex(), -1);
  EXPECT_EQ(List->FontName(), "liberation SERIF");
  EXPECT_TRUE(Events.empty());
}

TEST_F(FontBoxesTest, ChoosingWithTheKeysClicksThenChanges) {
  Combo->SetStyle(csDropDownList);
  Combo->SetFontName("Liberation Sans");
  // Key input goes to the focused control, so the focus must be set before the key is pressed.
  Combo->SetFocus();
  Input::PressKey(VK_DOWN);
  Input::ProcessPendingEvents();
  EXPECT_EQ(Events, (std::vector<std::string>{"Click", "Change"}));
  EXPECT_EQ(Combo->ItemIndex(), Combo->Items()->IndexOf("Liberation Sans") + 1);
  Events.clear();
  List->SetFocus();
  // Selecting from code raises no event, so the single ListClick expected below comes from the
  // key.
  List->SetItemIndex(0);
  Input::PressKey(VK_DOWN);
  Input::ProcessPendingEvents();
  EXPECT_EQ(Events, (std::vector<std::string>{"ListClick"}));
  EXPECT_EQ(List->FontName(), List->Items()->Strings(1));
}

TEST_F(FontBoxesTest, TypingSelectsTheMatchingFamily) {
  Combo->SetFocus();
  Combo->SetText("");
  Input::TypeText("liberation mono");
  Input::ProcessPendingEvents();
  EXPECT_EQ(Combo->FontName(), "Liberation Mono");
  EXPECT_EQ(Combo->Text(), "liberation mono");
  // The text is now "liberation monox", which matches no family, so the selection is dropped.
  Input::TypeText("x");
  EXPECT_EQ(Combo->ItemIndex(), -1);
}

TEST_F(FontBoxesTest, ReCreatingTheWindowKeepsItemsAndSelection) {
  const int count = Combo->Items()->Count();
  Combo->SetFontName("Liberation Serif");
  // The changes add up: each runs on the combo as the earlier ones left it, so the later ones meet
  // a sorted list and a changed item height.
  const std::vector<std::function<void()>> changes = {
      [&] { Combo->SetStyle(csOwnerDrawVariable); }, [&] { Combo->SetSorted(true); },
      [&] { Combo->SetItemHeight(22); },             [&] { Combo->Font()->SetHeight(-20); },
      [&] { Combo->SetStyle(csSimple); }};
  for (std::size_t i = 0; i < changes.size(); ++i) {
    SCOPED_TRACE(i);
    changes[i]();
    Input::ProcessPendingEvents();
    EXPECT_EQ(Combo->Items()->Count(), count);
    EXPECT_EQ(Combo->FontName(), "Liberation Serif");
  }
}

TEST_F(FontBoxesTest, ItemHeights) {
  List->Font()->SetHeight(-29);
  const int before = List->ItemHeight();
  List->Font()->SetHeight(-30);
  // One unit more of font height, from 29 to 30, makes the item one pixel higher.
  EXPECT_EQ(List->ItemHeight(), before + 1);  // each font change
  Combo->SetItemHeight(0);
  EXPECT_EQ(Combo->ItemHeight() > 0, true);
  Combo->SetStyle(csOwnerDrawFixed);
  Combo->SetItemHeight(20);
  EXPECT_EQ(Combo->ItemHeight(), 20);
  // The open list: as many items as there are, at most DropDownCount, at least one.
  Combo->Items()->Clear();
  // An empty list still gets the room of one item: 1 * 20, plus the combo's own height and 2.
  EXPECT_EQ(Combo->DropDownHeight(), 20 + Combo->Height() + 2);
  for (const char* name : {"A", "B", "C"}) Combo->Items()->Add(name);
  // Three items take 3 * 20 = 60 in place of the 20 before.
  EXPECT_EQ(Combo->DropDownHeight(), 3 * 20 + Combo->Height() + 2);
}

}  // namespace
