// The showcase's colour, font and edit pages, built from the main window's stored
// description and driven through synthetic input and the colour dialog's test answers.
#include <gtest/gtest.h>

#include <memory>

#include "ShowcaseTestSupport.h"
#include "app/Main_U.h"
#include "components/ColorBox/ColorBox.h"
#include "components/FontBox/FontBox.h"
#include "components/KVEdit/KVEdit.h"
#include "host/testing/Input.h"
#include "host/widgets/CheckButtons.h"
#include "host/widgets/DialogTesting.h"
#include "host/widgets/UpDown.h"

namespace {

class PickerPagesTest : public ShowcaseWindowTest {
 protected:
  void TearDown() override {
    DialogTesting::ClearDialogAnswers();
    ShowcaseWindowTest::TearDown();
  }
  void ShowPage(int number) { ClickToolButton(number); }
  void ClickAt(TControl* control, int x, int y) {
    Input::Click(control, x, y);
    Input::ProcessPendingEvents();
  }
  // The page of a tag: the tool button whose tag it is.
  void ShowPageOfTag(int tag) {
    for (int i = 1; i <= 20; ++i)
      if (Form->ToolButton(i)->Tag() == tag) return ShowPage(i);
    FAIL() << "no button for page " << tag;
  }
};

TEST_F(PickerPagesTest, ColourPageStartsWithAndereAndFollowsTheDialog) {
  ShowPageOfTag(1002);
  auto* ccb = Find<TColorComboBox>("CCB");
  auto* clb = Find<TColorListBox>("CLB");
  auto* sample = Find<TPanel>("P_ColorBsp");
  EXPECT_EQ(ccb->ItemIndex(), 0);
  EXPECT_EQ(clb->ItemIndex(), 0);
  EXPECT_EQ(sample->Color(), clWhite);

  struct {
    TColor Chosen;
    int Index;
    TColor Sample;  // a standard colour leaves the sample as it was
  } cases[] = {{clRed, 10, clWhite}, {RGB(12, 34, 56), 0, RGB(12, 34, 56)}, {clNavy, 5, RGB(12, 34, 56)}};
  auto* button = Find<TButton>("Button1");
  for (const auto& c : cases) {
    SCOPED_TRACE(c.Index);
    DialogTesting::AnswerColorDialog(c.Chosen);
    ClickAt(button, 10, 10);
    EXPECT_EQ(ccb->ItemIndex(), c.Index);
    EXPECT_EQ(clb->ItemIndex(), c.Index);
    EXPECT_EQ(sample->Color(), c.Sample);
  }
  // Choosing in the list colours the sample and the combo box follows.
  ClickAt(clb, 60, 16 * 12 + 8);  // "Gelb"
  EXPECT_EQ(sample->Color(), clYellow);
  EXPECT_EQ(ccb->ItemColor(), clYellow);
}

TEST_F(PickerPagesTest, FontPageBoxesFollowEachOther) {
  ShowPageOfTag(1003);
  auto* flb = Find<TFontListBox>("FLB");
  auto* sample = Find<TPanel>("P_FontBsp");
  const String first = flb->Items()->Strings(0);
  EXPECT_EQ(flb->FontName(), first);  // the start-up choice
  for (const char* name : {"CFB1", "CFB2", "CFB3", "CFB4", "CFB5"}) EXPECT_EQ(Find<TFontComboBox>(name)->FontName(), first);
  EXPECT_EQ(sample->Font()->Name(), first);

  // Choosing in the list box's neighbours: CFB2 by the keys.
  auto* cfb2 = Find<TFontComboBox>("CFB2");
  cfb2->SetFocus();
  Input::PressKey(VK_DOWN);
  Input::ProcessPendingEvents();
  const String second = flb->Items()->Strings(1);
  EXPECT_EQ(flb->FontName(), second);
  for (const char* name : {"CFB1", "CFB3", "CFB4", "CFB5"}) EXPECT_EQ(Find<TFontComboBox>(name)->FontName(), second);
  EXPECT_EQ(sample->Font()->Name(), second);
  // The list box draws every item as high as its font.
  TMeasureItemStruct m;
  m.itemID = 0;
  m.itemHeight = 58;
  flb->Perform(CN_MEASUREITEM, 0, LPARAM(&m));
  EXPECT_EQ(m.itemHeight, 29u);
}

TEST_F(PickerPagesTest, EditPageRadioButtonsFollowTheFocusedEdit) {
  ShowPageOfTag(1004);
  auto* floatEdit = Find<TFloatEdit>("FloatEdit1");
  auto* intEdit = Find<TIntEdit>("IntEdit1");
  auto* rbl = Find<TRadioButton>("RBL");
  auto* rbc = Find<TRadioButton>("RBC");
  auto* rbr = Find<TRadioButton>("RBR");
  EXPECT_EQ(intEdit->Text(), "0");  // ShowEmpty off
  EXPECT_EQ(floatEdit->Text(), "0,00");

  ClickAt(floatEdit, 20, 10);
  EXPECT_TRUE(rbr->Enabled());
  EXPECT_TRUE(rbr->Checked());
  EXPECT_FALSE(rbl->Checked());

  ClickAt(rbc, 5, 8);
  EXPECT_EQ(floatEdit->Alignment(), taCenter);
  EXPECT_TRUE(floatEdit->Focused());
  EXPECT_EQ(floatEdit->SelStart(), 4);

  floatEdit->SetFocus();
  Input::PressKey(VK_TAB);  // on to CheckBox1 (the up-down takes no focus)
  Input::ProcessPendingEvents();
  EXPECT_TRUE(Find<TCheckBox>("CheckBox1")->Focused());
  for (TRadioButton* rb : {rbl, rbc, rbr}) EXPECT_FALSE(rb->Enabled());
}

TEST_F(PickerPagesTest, EditPageCheckBoxesAndDigits) {
  ShowPageOfTag(1004);
  auto* intEdit = Find<TIntEdit>("IntEdit1");
  auto* floatEdit = Find<TFloatEdit>("FloatEdit1");
  ClickAt(Find<TCheckBox>("CheckBox2"), 5, 8);
  EXPECT_TRUE(intEdit->ShowEmpty());
  EXPECT_EQ(intEdit->Text(), "");
  ClickAt(Find<TCheckBox>("CheckBox1"), 5, 8);
  EXPECT_TRUE(floatEdit->EnterActive());
  ClickAt(Find<TCheckBox>("CheckBox3"), 5, 8);
  EXPECT_TRUE(intEdit->Beep());

  auto* upDown = Find<TUpDown>("UpDown1");
  ClickAt(upDown, 8, 4);  // up from 2
  EXPECT_EQ(floatEdit->Digits(), 3);
  EXPECT_EQ(floatEdit->Text(), "0,000");
  upDown->SetPosition(0);
  ClickAt(upDown, 8, 17);  // down at 0: -1 stands for the position
  EXPECT_EQ(floatEdit->Digits(), 0);
  upDown->SetPosition(10);
  ClickAt(upDown, 8, 4);  // up at 10: 11 goes through
  EXPECT_EQ(floatEdit->Digits(), 11);
}

}  // namespace
