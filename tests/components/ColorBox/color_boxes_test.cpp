// The colour combo and list boxes on a shown form: ItemColor and its events, and the
// entries as the window shows them.
#include <gtest/gtest.h>

#include <memory>

#include "components/ColorBox/ColorBox.h"
#include "host/controls/Forms.h"
#include "host/testing/Input.h"

namespace {

// Checks that the colour combo and list boxes agree on which entry a colour selects, and that they
// differ in what they report. The fixture puts one of each on a shown form and counts the combo's
// OnChange and the list's OnClick. Tests set ItemColor from code or click an entry, handle the
// pending events and then compare index, colour and counters.
class ColorBoxesTest : public ::testing::Test {
 protected:
  void SetUp() override {
    Form = std::make_unique<TForm>(nullptr);
    Form->SetBounds(0, 0, 400, 300);
    List = new TColorListBox(Form.get());
    List->SetParent(Form.get());
    List->SetBounds(16, 20, 130, 221);
    List->SetItemHeight(16);
    Combo = new TColorComboBox(Form.get());
    Combo->SetParent(Form.get());
    Combo->SetBounds(160, 20, 130, 22);
    Combo->SetItemHeight(16);
    Combo->OnChange = [this](TObject*) { ++Changes; };
    List->OnClick = [this](TObject*) { ++Clicks; };
    Form->Show();
    Input::ProcessPendingEvents();
  }
  void TearDown() override { Form.reset(); }

  std::unique_ptr<TForm> Form;
  TColorListBox* List = nullptr;
  TColorComboBox* Combo = nullptr;
  int Changes = 0;
  int Clicks = 0;
};

TEST_F(ColorBoxesTest, StartWithBlackSelected) {
  for (TColor c : {Combo->ItemColor(), List->ItemColor()}) EXPECT_EQ(c, clBlack);
  EXPECT_EQ(Combo->Items()->Count(), 17);
  EXPECT_EQ(Combo->Text(), "Schwarz");
  EXPECT_EQ(List->ItemIndex(), 1);
}

TEST_F(ColorBoxesTest, ItemColorSelectsAndOnlyTheComboReportsAnOtherColour) {
  // Colours outside the standard ones go to entry 0, and just these make the combo report a
  // change. The second clBtnFace is reported again although neither index nor colour moves.
  struct {
    TColor Value;
    int Index;
    int ComboChanges;
  } cases[] = {
      {RGB(86, 52, 18), 0, 1}, {clMaroon, 2, 0}, {clWhite, 16, 0}, {clBtnFace, 0, 1}, {clBtnFace, 0, 1},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.Index);
    // The counters are cleared for each case, so an event is charged to the value that caused it.
    Changes = Clicks = 0;
    Combo->SetItemColor(c.Value);
    List->SetItemColor(c.Value);
    Input::ProcessPendingEvents();
    EXPECT_EQ(Combo->ItemIndex(), c.Index);
    EXPECT_EQ(List->ItemIndex(), c.Index);
    EXPECT_EQ(Combo->ItemColor(), c.Value);
    EXPECT_EQ(List->ItemColor(), c.Value);
    EXPECT_EQ(Changes, c.ComboChanges);
    EXPECT_EQ(Clicks, 0);
  }
  Combo->SetItemIndex(-1);
  EXPECT_EQ(Combo->ItemColor(), clNone);  // nothing selected
}

TEST_F(ColorBoxesTest, TheListShowsEachSwatchAndAClickChoosesIt) {
  List->SetItemColor(RGB(86, 52, 18));
  Input::ProcessPendingEvents();
  std::unique_ptr<TBitmap> image(Form->GetFormImage());
  // Entry 0 ("Andere") at the top of the list: its swatch inside the 2-pixel margin.
  const TPoint swatch = List->ClientToScreen({10, 8});
  const TPoint origin = Form->ClientToScreen({0, 0});
  EXPECT_EQ(image->Canvas()->Pixels(swatch.X - origin.X, swatch.Y - origin.Y), RGB(86, 52, 18));
  // Entries are 16 high, so y = 168 is the middle of entry 10.
  Input::Click(List, 60, 16 * 10 + 8);  // "Hellrot"
  Input::ProcessPendingEvents();
  EXPECT_EQ(Clicks, 1);
  EXPECT_EQ(List->ItemColor(), clRed);
}

}  // namespace
