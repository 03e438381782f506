// Check boxes, radio buttons and up-down buttons of the host through synthetic input.
#include <vector>

#include "WidgetTestSupport.h"
#include "host/widgets/CheckButtons.h"
#include "host/widgets/UpDown.h"

namespace {

// Sets up one check box and three radio buttons on the shown form and operates them by mouse,
// keyboard and code. The checks concern both the resulting state and how often OnClick fires,
// since a change of state made in code counts as a click too. Clicks belongs to the check box
// alone; the radio test installs its own counters. The up-down test creates its control itself.
class CheckButtonsTest : public WidgetTest {
 protected:
  void SetUp() override {
    WidgetTest::SetUp();
    Check = Place(new TCheckBox(Form.get()), 10, "Enter Active");
    // Tops 40, 60 and 80 with a height of 17 keep the buttons apart. Having the same parent makes
    // them siblings, of which one at most is checked.
    for (int i = 0; i < 3; ++i) Radios.push_back(Place(new TRadioButton(Form.get()), 40 + 20 * i, "R"));
    Check->OnClick = [this](TObject*) { ++Clicks; };
    Input::ProcessPendingEvents();
  }
  // Returns the control in its own type, so that creating, placing and storing it fit in one
  // expression.
  template <class T>
  T* Place(T* c, int top, const String& caption) {
    c->SetParent(Form.get());
    c->SetBounds(10, top, 150, 17);
    c->SetCaption(caption);
    return c;
  }
  TCheckBox* Check = nullptr;
  std::vector<TRadioButton*> Radios;
  int Clicks = 0;
};

TEST_F(CheckButtonsTest, ACheckBoxTogglesOnClickAndOnCheckedInCode) {
  Input::Click(Check, 5, 8);
  Input::ProcessPendingEvents();
  EXPECT_TRUE(Check->Checked());
  EXPECT_EQ(Clicks, 1);
  Check->SetChecked(false);  // as on the toolkit, setting the state clicks too
  EXPECT_EQ(Clicks, 2);
  // The state is already false, so nothing changes and no click is counted.
  Check->SetChecked(false);
  EXPECT_EQ(Clicks, 2);
  Check->SetFocus();
  Input::PressKey(VK_SPACE);
  Input::ProcessPendingEvents();
  EXPECT_TRUE(Check->Checked());
}

TEST_F(CheckButtonsTest, ACheckedRadioButtonClearsItsSiblings) {
  std::vector<int> clicks(3, 0);
  // The index is captured by value because the loop variable is gone by the time a handler runs.
  for (int i = 0; i < 3; ++i) Radios[std::size_t(i)]->OnClick = [&clicks, i](TObject*) { ++clicks[std::size_t(i)]; };
  Radios[0]->SetChecked(true);
  Input::Click(Radios[2], 5, 8);
  Input::ProcessPendingEvents();
  EXPECT_FALSE(Radios[0]->Checked());
  EXPECT_TRUE(Radios[2]->Checked());
  // Radio 0 clicked when it was checked in code, radio 2 when the mouse checked it. Radio 0 losing
  // its mark to radio 2 adds no click.
  EXPECT_EQ(clicks, (std::vector<int>{1, 0, 1}));
  Input::Click(Radios[2], 5, 8);  // already checked: it stays so, no click
  Input::ProcessPendingEvents();
  EXPECT_TRUE(Radios[2]->Checked());
  EXPECT_EQ(clicks[2], 1);
}

// The caption's accelerator focuses the button and acts as a click: the check box
// toggles, the radio button is checked (and stays so).
TEST_F(CheckButtonsTest, AcceleratorsFocusAndClickTheButton) {
  Check->SetCaption("&Enter Active");
  Radios[1]->SetCaption("&Second");
  Input::ProcessPendingEvents();
  Input::PressKey('E', ssAlt);
  Input::ProcessPendingEvents();
  EXPECT_TRUE(Check->Focused());
  EXPECT_TRUE(Check->Checked());
  Input::PressKey('E', ssAlt);
  Input::ProcessPendingEvents();
  EXPECT_FALSE(Check->Checked());
  EXPECT_EQ(Clicks, 2);
  // The second round finds the button already checked and must leave it so, where the check box
  // above toggled back.
  for (int press = 0; press < 2; ++press) {
    Input::PressKey('S', ssAlt);
    Input::ProcessPendingEvents();
    EXPECT_TRUE(Radios[1]->Focused());
    EXPECT_TRUE(Radios[1]->Checked());
  }
}

TEST_F(CheckButtonsTest, UpDownReportsTheNewValueBeforeStayingInRange) {
  auto* upDown = new TUpDown(Form.get());
  upDown->SetParent(Form.get());
  upDown->SetBounds(200, 10, 17, 21);
  upDown->SetMax(10);
  upDown->SetPosition(2);
  std::vector<int> reported;
  // The handler sees the value an arrow asks for before it is limited, which is why it can lie
  // outside the range.
  upDown->OnChangingEx = [&](TObject*, bool&, std::int16_t NewValue, TUpDownDirection) { reported.push_back(NewValue); };
  Input::ProcessPendingEvents();
  Input::Click(upDown, 8, 4);  // the upper arrow
  Input::ProcessPendingEvents();
  EXPECT_EQ(upDown->Position(), 3);
  upDown->SetPosition(10);
  // At the maximum of 10 the upper arrow asks for 11, and at 0 the lower one asks for -1; both are
  // reported, but the position stays in range. The SetPosition calls in between report nothing, so
  // exactly three values are seen.
  Input::Click(upDown, 8, 4);
  upDown->SetPosition(0);
  Input::Click(upDown, 8, 17);  // the lower arrow
  Input::ProcessPendingEvents();
  EXPECT_EQ(reported, (std::vector<int>{3, 11, -1}));
  EXPECT_EQ(upDown->Position(), 0);
}

}  // namespace
