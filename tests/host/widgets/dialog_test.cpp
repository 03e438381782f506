// The colour dialog runs its real modal loop; queued answers confirm or cancel it.
#include <gtest/gtest.h>

#include "host/widgets/DialogTesting.h"
#include "host/widgets/Dialogs.h"

namespace {

// Runs the colour dialog without a user. An answer has to be queued before Execute, because
// Execute does not return until its modal loop ends. Afterwards the tests look at the result, the
// dialog's colour and what DialogTesting recorded. TearDown clears the answers, so an unused one
// cannot reach the next test.
class ColorDialogTest : public ::testing::Test {
 protected:
  void TearDown() override { DialogTesting::ClearDialogAnswers(); }
  TColorDialog Dialog{nullptr};
};

TEST_F(ColorDialogTest, ConfirmedDialogLeavesTheChosenColour) {
  int shown = 0, closed = 0;
  Dialog.OnShow = [&shown](TObject*) { ++shown; };
  Dialog.OnClose = [&closed](TObject*) { ++closed; };
  Dialog.SetColor(clTeal);
  // The counter is not reset between tests, so only its increase is compared.
  const int before = DialogTesting::ColorDialogCount();
  DialogTesting::AnswerColorDialog(RGB(12, 200, 99));
  EXPECT_TRUE(Dialog.Execute());
  EXPECT_EQ(Dialog.Color(), RGB(12, 200, 99));
  EXPECT_EQ(DialogTesting::ColorDialogCount(), before + 1);
  EXPECT_EQ(DialogTesting::LastColorDialogStart(), clTeal);
  EXPECT_EQ(shown, 1);
  EXPECT_EQ(closed, 1);
}

TEST_F(ColorDialogTest, CancelledDialogKeepsTheColour) {
  Dialog.SetColor(clBtnFace);  // a system colour starts as its RGB value
  // No colour in the answer means cancel.
  DialogTesting::AnswerColorDialog(std::nullopt);
  EXPECT_FALSE(Dialog.Execute());
  // The system colour itself is kept, not the RGB value the dialog started with.
  EXPECT_EQ(Dialog.Color(), clBtnFace);
  EXPECT_EQ(DialogTesting::LastColorDialogStart(), ColorToRGB(clBtnFace));
}

TEST_F(ColorDialogTest, CustomColorsGoInAndComeBack) {
  Dialog.CustomColors()->Add("ColorA=0000FF");  // red as BBGGRR
  Dialog.CustomColors()->Add("ColorC=FF0000");
  DialogTesting::AnswerColorDialog(clBlack);
  ASSERT_TRUE(Dialog.Execute());
  // Only two entries went in; confirming fills the list up to 16 and keeps those two under their
  // names.
  EXPECT_EQ(Dialog.CustomColors()->Count(), 16);
  EXPECT_EQ(Dialog.CustomColors()->Values("ColorA"), "0000FF");
  EXPECT_EQ(Dialog.CustomColors()->Values("ColorC"), "FF0000");
}

}  // namespace
