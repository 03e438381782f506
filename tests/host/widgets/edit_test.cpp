// The host's edit line on a shown form, through synthetic input.
#include <memory>
#include <vector>

#include "WidgetTestSupport.h"
#include "host/graphics/Clipboard.h"
#include "host/widgets/Edit.h"

namespace {

// Two edit lines stand on the shown form: Edit is the one under test, and Other gives the focus
// somewhere to come from. Input goes through synthetic keys, clipboard keys or messages, and the
// tests then read text, caret and selection. Changes counts OnChange calls on Edit. Typing needs
// Edit to be focused first, as keys go to the focused control.
class EditTest : public WidgetTest {
 protected:
  void SetUp() override {
    WidgetTest::SetUp();
    Edit = new TEdit(Form.get());
    Edit->SetParent(Form.get());
    Edit->SetBounds(10, 10, 200, 21);
    Other = new TEdit(Form.get());
    Other->SetParent(Form.get());
    Other->SetBounds(10, 40, 200, 21);
    Edit->OnChange = [this](TObject*) { ++Changes; };
    Input::ProcessPendingEvents();
  }
  TEdit* Edit = nullptr;
  TEdit* Other = nullptr;
  int Changes = 0;
};

TEST_F(EditTest, TypedKeysReplaceTheSelection) {
  Edit->SetFocus();
  Input::TypeText("abcd");
  EXPECT_EQ(Edit->Text(), "abcd");
  EXPECT_EQ(Edit->SelStart(), 4);
  // One change for each typed character, not one for the whole text.
  EXPECT_EQ(Changes, 4);
  Edit->SetSelStart(1);
  Edit->SetSelLength(2);
  EXPECT_EQ(Edit->SelText(), "bc");
  Input::TypeText("X");
  EXPECT_EQ(Edit->Text(), "aXd");
  // The caret stands behind the X that replaced "bc", so backspace turns "aXd" into "ad"; Home and
  // Delete then take the "a".
  Input::PressKey(VK_BACK);
  EXPECT_EQ(Edit->Text(), "ad");
  Input::PressKey(VK_HOME);
  Input::PressKey(VK_DELETE);
  EXPECT_EQ(Edit->Text(), "d");
}

TEST_F(EditTest, KeyPressMayChangeOrSwallowTheKey) {
  // The key comes by reference: changing it alters what is inserted, and 0 drops it, so "axb"
  // gives "Ab".
  Edit->OnKeyPress = [](TObject*, Char& Key) {
    if (Key == 'x') Key = 0;
    if (Key == 'a') Key = 'A';
  };
  Edit->SetFocus();
  Input::TypeText("axb");
  EXPECT_EQ(Edit->Text(), "Ab");
}

TEST_F(EditTest, ClipboardKeysAndMessages) {
  Edit->SetText("hello world");
  Edit->SetFocus();
  Edit->SetSelStart(6);
  Edit->SetSelLength(5);
  Input::PressKey('C', ssCtrl);
  EXPECT_EQ(Clipboard()->AsText(), "world");
  // Moving the start also ends the selection, so the paste inserts in front instead of replacing
  // "world". The caret ends behind the five pasted characters.
  Edit->SetSelStart(0);
  Input::PressKey('V', ssCtrl);
  EXPECT_EQ(Edit->Text(), "worldhello world");
  EXPECT_EQ(Edit->SelStart(), 5);
  Edit->SelectAll();
  Input::PressKey('X', ssCtrl);
  EXPECT_EQ(Edit->Text(), "");
  Clipboard()->SetAsText("one\ntwo");
  Edit->Perform(WM_PASTE, 0, 0);
  EXPECT_EQ(Edit->Text(), "one");  // a line takes the first line
}

TEST_F(EditTest, TabSelectsAllAndTheTextStartsWithTheCaretInFront) {
  Edit->SetText("abc");
  // Text set in code leaves the caret at 0, while typed text leaves it at the end.
  EXPECT_EQ(Edit->SelStart(), 0);
  Other->SetFocus();
  // Shift+Tab goes back from Other to Edit, and arriving by Tab selects all three characters.
  Input::PressKey(VK_TAB, ssShift);
  EXPECT_TRUE(Edit->Focused());
  EXPECT_EQ(Edit->SelLength(), 3);
}

TEST_F(EditTest, ReCreatingTheWindowKeepsTextAndSelection) {
  Edit->SetText("keep me");
  Edit->SetSelStart(2);
  Edit->SetSelLength(3);
  // The border style change is what makes the window again here; the selection of three characters
  // from offset 2 has to be carried across.
  Edit->SetBorderStyle(ebsNone);
  EXPECT_EQ(Edit->Text(), "keep me");
  EXPECT_EQ(Edit->SelStart(), 2);
  EXPECT_EQ(Edit->SelLength(), 3);
}

TEST_F(EditTest, MaxLengthAndReadOnly) {
  Edit->SetMaxLength(3);
  Edit->SetFocus();
  Input::TypeText("abcdef");
  EXPECT_EQ(Edit->Text(), "abc");
  Edit->SetReadOnly(true);
  Input::TypeText("z");
  EXPECT_EQ(Edit->Text(), "abc");
}

}  // namespace
