// The showcase's interactive pages built from the main window's stored description and
// driven headless through synthetic input: the cursor page's panel cycles the custom
// cursors, which the pointer over it shows.
#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "app/Main_U.h"
#include "host/testing/Input.h"

namespace {

class InteractivePagesTest : public ::testing::Test {
 protected:
  void SetUp() override {
    // A skinned button of an earlier test may have left its hover cursor on the screen.
    Screen->SetCursor(crDefault);
    Form = std::make_unique<TA_Form>(nullptr);
    Form->AfterConstruction();  // runs FormCreate, as the application does
    Form->Show();
    Input::ProcessPendingEvents();
  }
  void TearDown() override { Form.reset(); }

  void ShowPage(int toolButton) {
    TToolButton* button = Form->ToolButton(toolButton);
    Input::Click(button, button->Width() / 2, button->Height() / 2);
    Input::ProcessPendingEvents();
  }
  template <class T>
  T* Find(const String& name) const {
    T* component = dynamic_cast<T*>(Form->FindComponent(name));
    EXPECT_NE(component, nullptr) << name.c_str();
    return component;
  }

  std::unique_ptr<TA_Form> Form;
};

TEST_F(InteractivePagesTest, CursorPanelCyclesTheCustomCursors) {
  ShowPage(12);
  ASSERT_TRUE(Form->P_Cursor->Visible());
  TPanel* panel = Form->Panel2;
  EXPECT_EQ(panel->Caption(), "Hier klicken !!!");
  EXPECT_EQ(panel->Cursor(), 5);
  Input::MoveTo(panel, 100, 50);
  EXPECT_EQ(GetCursor(), Screen->Cursors(5)) << "the stored cursor before any click";

  std::vector<TCursor> seen;
  for (int click = 0; click < 6; ++click) {
    Input::Click(panel, 100 + click, 50);
    Input::ProcessPendingEvents();
    seen.push_back(panel->Cursor());
    EXPECT_EQ(GetCursor(), Screen->Cursors(panel->Cursor())) << "click " << click + 1;
  }
  EXPECT_EQ(seen, (std::vector<TCursor>{1, 2, 3, 4, 5, 1}));
  EXPECT_EQ(Screen->Cursors(5), Screen->Cursors(crNoDrop));
}

}  // namespace
