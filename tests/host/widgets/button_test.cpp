// TButton wraps the platform's native push button: clicks arrive from the native
// control as BN_CLICKED through CN_COMMAND, whether by the mouse or by the keyboard,
// and the window can be made again with its state kept.
#include <gtest/gtest.h>

#include "WidgetTestSupport.h"
#include "host/controls/ControlsPrivate.h"
#include "host/platform/Window.h"
#include "host/widgets/StdCtrls.h"

namespace {

// Places one button on the shown form, drives it with synthetic mouse and key input, and counts
// its OnClick calls in Clicks. The base SetUp has to run first because it creates the form that
// owns and parents the button. Tests then compare the count, or look through ControlWindow at the
// native window to see whether the component's state reached it.
class ButtonTest : public WidgetTest {
 protected:
  void SetUp() override {
    WidgetTest::SetUp();
    Button = new TButton(Form.get());
    Button->SetParent(Form.get());
    Button->SetBounds(20, 30, 90, 28);
    Button->SetCaption("&Apply");
    Button->OnClick = [this](TObject*) { ++Clicks; };
    Input::ProcessPendingEvents();
  }

 public:
  // Public because the table's lambdas reach these members through a ButtonTest&; a test body is a
  // derived class and may not use protected members through a reference to its base.
  TButton* Button = nullptr;
  int Clicks = 0;
};

TEST_F(ButtonTest, IsANativeControlShowingItsCaption) {
  ASSERT_TRUE(Button->HandleAllocated());
  // The native text keeps the '&', which marks the accelerator letter, so Alt+A presses "&Apply".
  EXPECT_EQ(ControlWindow(Button)->Kind(), platform::TWindowKind::PushButton);
  EXPECT_EQ(ControlWindow(Button)->Text(), "&Apply");
  Button->SetCaption("&Later");
  EXPECT_EQ(ControlWindow(Button)->Text(), "&Later");
}

// Each way of pressing the button, and how many clicks it gives.
TEST_F(ButtonTest, ClicksComeFromTheNativeButton) {
  struct TCase {
    const char* Name;
    std::function<void(ButtonTest&)> Act;
    int Clicks;
  };
  const TCase cases[] = {
      {"left click", [](ButtonTest& t) { Input::Click(t.Button, 10, 10); }, 1},
      {"right click", [](ButtonTest& t) { Input::Click(t.Button, 10, 10, mbRight); }, 0},
      {"press inside, release outside",
       [](ButtonTest& t) {
         // The release at 200,200 lies well outside the 90 x 28 button, which abandons the press.
         Input::Press(t.Button, 10, 10);
         Input::Release(t.Button, 200, 200);
       },
       0},
      {"space while focused",
       [](ButtonTest& t) {
         t.Button->SetFocus();
         Input::PressKey(VK_SPACE);
       },
       1},
      {"accelerator", [](ButtonTest&) { Input::PressKey('A', ssAlt); }, 1},
      {"enter without default", [](ButtonTest&) { Input::PressKey(VK_RETURN); }, 0},
      {"enter on a default button",
       [](ButtonTest& t) {
         t.Button->SetDefault(true);
         Input::PressKey(VK_RETURN);
       },
       1},
      {"escape on a cancel button",
       [](ButtonTest& t) {
         t.Button->SetCancel(true);
         Input::PressKey(VK_ESCAPE);
       },
       1},
      {"disabled", [](ButtonTest& t) {
         t.Button->SetEnabled(false);
         Input::Click(t.Button, 10, 10);
       },
       0},
  };
  for (const TCase& c : cases) {
    SCOPED_TRACE(c.Name);
    // The rows share one button, so the count and the three switches are put back before each.
    // Focus is not: it carries over from row to row, and Enter must still give no click while
    // Default is off.
    Clicks = 0;
    Button->SetEnabled(true);
    Button->SetDefault(false);
    Button->SetCancel(false);
    c.Act(*this);
    Input::ProcessPendingEvents();
    EXPECT_EQ(Clicks, c.Clicks);
  }
}

TEST_F(ButtonTest, ClickSetsTheFormsModalResult) {
  // The form is shown without a modal loop, so the result stays readable after the click. OnClick
  // has to run as well as the result being set.
  Button->SetModalResult(mrOk);
  Input::Click(Button, 10, 10);
  EXPECT_EQ(Clicks, 1);
  EXPECT_EQ(Form->ModalResult(), mrOk);
}

TEST_F(ButtonTest, RecreatingTheWindowKeepsCaptionDefaultAndFocus) {
  Button->SetDefault(true);
  Button->SetFocus();
  Button->RecreateWnd();
  Input::ProcessPendingEvents();
  ASSERT_TRUE(Button->HandleAllocated());
  EXPECT_EQ(ControlWindow(Button)->Text(), "&Apply");
  // Read from the new native window, so this shows that the default state was applied again and
  // not merely remembered by the component.
  EXPECT_EQ(ControlWindow(Button)->Value(platform::TNativeValue::Default), 1);
  EXPECT_TRUE(Button->Focused());
  // The new window must still report its clicks to the same component.
  Input::Click(Button, 10, 10);
  EXPECT_EQ(Clicks, 1);
}

TEST_F(ButtonTest, PaintsItselfIntoTheFormImage) {
  // The caller owns the returned bitmap, hence the unique_ptr.
  std::unique_ptr<TBitmap> image(Form->GetFormImage());
  ASSERT_NE(image, nullptr);
  // The native button draws its face and caption: not one flat colour.
  const TColor corner = image->Canvas()->Pixels(21, 31);
  bool varied = false;
  // The button covers x 20 to 109 and y 30 to 57, right and bottom exclusive. The scan stays one
  // pixel inside, so a border alone cannot count as variation.
  for (int y = 31; y < 57 && !varied; ++y)
    for (int x = 21; x < 109 && !varied; ++x) varied = image->Canvas()->Pixels(x, y) != corner;
  EXPECT_TRUE(varied);
}

}  // namespace
