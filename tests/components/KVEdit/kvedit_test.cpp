// The three edits on a shown form, typed into through synthetic key strokes.
#include <gtest/gtest.h>

#include <memory>

#include "components/KVEdit/KVEdit.h"
#include "host/controls/Forms.h"
#include "host/testing/Input.h"

namespace {

// Each test starts from a fresh form holding a format, an integer and a decimal edit, built in
// SetUp and freed with the form in TearDown, so the raw edit pointers are valid only in between.
// Type sets focus and caret before it sends keys, then drains the event queue. The checks then
// read text, caret, value, focus and the beep count back from the controls.
class KVEditTest : public ::testing::Test {
 protected:
  void SetUp() override {
    Form = std::make_unique<TForm>(nullptr);
    Form->SetBounds(0, 0, 400, 200);
    Format = Place(new TFormatEdit(Form.get()), 16);
    Int = Place(new TIntEdit(Form.get()), 47);
    Float = Place(new TFloatEdit(Form.get()), 79);
    Form->Show();
    Input::ProcessPendingEvents();
  }
  void TearDown() override { Form.reset(); }

  // Hands back the concrete type, so one call can create, place and store an edit.
  template <class T>
  T* Place(T* edit, int top) {
    edit->SetParent(Form.get());
    edit->SetBounds(72, top, 250, 21);
    return edit;
  }
  // Focuses `edit`, puts the caret at `caret`, then types `keys` ('\b' is Backspace,
  // '\x7f' Delete).
  void Type(TCustomEdit* edit, int caret, const String& keys) {
    edit->SetFocus();
    edit->SetSelStart(caret);
    // Walks bytes, not code points, so `keys` must be plain ASCII.
    for (char c : keys) {
      if (c == '\b') Input::PressKey(VK_BACK);
      else if (c == '\x7f') Input::PressKey(VK_DELETE);
      else Input::TypeText(String(1, c));
    }
    Input::ProcessPendingEvents();
  }

  std::unique_ptr<TForm> Form;
  TFormatEdit* Format = nullptr;
  TIntEdit* Int = nullptr;
  TFloatEdit* Float = nullptr;
};

// The integer edit shows its zero as an empty line, while the decimal edit writes it with two
// digits.
TEST_F(KVEditTest, StartTexts) {
  EXPECT_EQ(Int->Text(), "");
  EXPECT_EQ(Int->Value(), 0);
  EXPECT_EQ(Float->Text(), "0,00");
  EXPECT_TRUE(Float->Beep());
  EXPECT_EQ(Float->Alignment(), taRightJustify);
  EXPECT_EQ(Format->Alignment(), taLeftJustify);
}

TEST_F(KVEditTest, IntegerKeysThroughTheWindow) {
  struct {
    const char* Start;
    int Caret;
    const char* Keys;
    const char* Text;
    int Caret2;
  } cases[] = {
      {"123", 2, "-", "-123", 3},  {"-123", 3, "+", "123", 2}, {"105", 2, "\b", "15", 1},
      {"120", 1, "\x7f", "10", 1}, {"123", 0, "0", "123", 0},  {"", 0, "4a2", "42", 2},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.Start);
    Int->SetText(c.Start);
    // The count runs on across cases, so only the difference from here matters.
    const int beeps = MessageBeepCount();
    Type(Int, c.Caret, c.Keys);
    EXPECT_EQ(Int->Text(), c.Text);
    EXPECT_EQ(Int->SelStart(), c.Caret2);
    EXPECT_EQ(MessageBeepCount(), beeps);  // Beep is off
  }
}

TEST_F(KVEditTest, DecimalKeysThroughTheWindow) {
  int presses = 0;
  Float->OnKeyPress = [&](TObject*, Char&) { ++presses; };
  // Clears the starting "0,00", whose comma would make the edit refuse the typed one.
  Float->SetText("");
  Type(Float, 0, "1.5");
  EXPECT_EQ(Float->Text(), "1,5");
  EXPECT_EQ(Float->Value(), 1.5L);
  EXPECT_EQ(presses, 6);  // before and after the filter
  const int beeps = MessageBeepCount();
  // "1,5e" does not read as a number, so the old text and caret come back with one beep.
  Type(Float, 3, "e");
  EXPECT_EQ(Float->Text(), "1,5");
  EXPECT_EQ(Float->SelStart(), 3);
  EXPECT_EQ(MessageBeepCount(), beeps + 1);
}

TEST_F(KVEditTest, LeavingTheDecimalEditWritesItsDigits) {
  struct {
    long double Value;
    int Digits;
    const char* Text;
  } cases[] = {{2.5L, 3, "2,500"}, {1.5L, 2, "1,50"}, {-3.14159L, 2, "-3,14"}, {0, 2, "0,00"}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.Text);
    Float->SetDigits(c.Digits);
    Float->SetFocus();
    // Must run while the edit has the focus: losing it to Int is what turns "2,5" into "2,500" for
    // three digits.
    Float->SetText(FloatToStr(c.Value));
    Int->SetFocus();
    EXPECT_EQ(Float->Text(), c.Text);
  }
  // Digits stop at 18, so 40 is cut.
  Float->SetDigits(40);
  EXPECT_EQ(Float->Digits(), 18);
}

TEST_F(KVEditTest, EnterActiveMovesOnAndTypesNothing) {
  for (auto* edit : std::initializer_list<TCustomEdit*>{Format, Int, Float}) {
    // The tops 16, 47 and 79 tell the edits apart in a failure message.
    SCOPED_TRACE(edit->Top());
    // The decimal edit writes its digits as the focus leaves.
    const String expected = edit == Float ? "12,00" : "12";
    if (auto* e = dynamic_cast<TFormatEdit*>(edit)) e->SetEnterActive(true);
    if (auto* e = dynamic_cast<TIntEdit*>(edit)) e->SetEnterActive(true);
    if (auto* e = dynamic_cast<TFloatEdit*>(edit)) e->SetEnterActive(true);
    edit->SetText("12");
    edit->SetFocus();
    edit->SetSelStart(2);
    Input::PressKey(VK_RETURN);
    Input::ProcessPendingEvents();
    EXPECT_EQ(edit->Text(), expected);
    EXPECT_FALSE(edit->Focused());
  }
  Format->SetEnterActive(false);
  Format->SetFocus();
  // Between the two characters, an inserted break would split the text.
  Format->SetSelStart(1);
  Input::PressKey(VK_RETURN);
  EXPECT_EQ(Format->Text(), "12");  // one line takes no break
  EXPECT_TRUE(Format->Focused());
}

TEST_F(KVEditTest, AlignmentMakesTheWindowAgainKeepingTheText) {
  Int->SetText("4711");
  Int->SetFocus();
  // Caret 2 of 4 differs from both ends, so a caret reset by the new window would show.
  Int->SetSelStart(2);
  Int->SetAlignment(taCenter);
  EXPECT_EQ(Int->Text(), "4711");
  EXPECT_EQ(Int->SelStart(), 2);
  EXPECT_TRUE(Int->Focused());
}

}  // namespace
