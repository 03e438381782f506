// A focus that a key moves shows the focus cues of the window's native controls (a
// check box's focus frame), as Qt's own Tab does: the toolkit moves the focus itself,
// and without the cue a user tabbing through check boxes could not see where the
// focus is.
#include <gtest/gtest.h>

#include "QtWindowSupport.h"
#include "host/controls/Forms.h"
#include "host/graphics/Bitmap.h"
#include "host/testing/Input.h"
#include "host/widgets/CheckButtons.h"

namespace {

// How many pixels of `r` differ between two pictures of the form.
int Differences(TBitmap& a, TBitmap& b, const TRect& r) {
  int n = 0;
  for (int y = r.Top; y < r.Bottom; ++y)
    for (int x = r.Left; x < r.Right; ++x) n += a.Canvas()->Pixels(x, y) != b.Canvas()->Pixels(x, y) ? 1 : 0;
  return n;
}

TEST(FocusCues, TabOntoACheckBoxShowsItsFocusFrame) {
  TForm form(nullptr);
  form.SetCaption("Focus cues");
  form.SetBounds(0, 0, 300, 200);
  TCheckBox* boxes[2] = {new TCheckBox(&form), new TCheckBox(&form)};
  for (int i = 0; i < 2; ++i) {
    boxes[i]->SetParent(&form);
    boxes[i]->SetBounds(10, 10 + 30 * i, 200, 20);
    boxes[i]->SetCaption(i == 0 ? "Eins" : "Zwei");
  }
  form.Show();
  boxes[0]->SetFocus();
  Input::ProcessPendingEvents();
  QWidget* window = ShownWindowTitled(form.Caption());
  ASSERT_NE(window, nullptr);
  EXPECT_FALSE(window->testAttribute(Qt::WA_KeyboardFocusChange)) << "a focus set by the program shows no cue";
  const std::unique_ptr<TBitmap> before = form.GetFormImage();

  Input::PressKey(VK_TAB);
  Input::ProcessPendingEvents();
  ASSERT_EQ(form.ActiveControl(), boxes[1]);
  EXPECT_TRUE(window->testAttribute(Qt::WA_KeyboardFocusChange));
  const std::unique_ptr<TBitmap> after = form.GetFormImage();
  EXPECT_GT(Differences(*before, *after, boxes[1]->BoundsRect()), 10) << "the second box shows no focus frame";
}

}  // namespace
