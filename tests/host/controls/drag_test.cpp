// Dragging a control: an automatic drag starts on the button going down, the cursor
// shows crDrag over a control that takes the drag and crNoDrop elsewhere, the drop goes
// to the taker and the end to the source, and Escape or a drop on a refuser ends it
// with no target; a manual control still clicks.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "host/controls/Forms.h"
#include "host/testing/Input.h"

namespace {

// Three controls of 100 x 100 stand in a row at left 10, 130 and 250, with gaps of 20 between
// them. Their handlers write to Log, which the tests compare word for word, so a changed position
// or message changes the expected entries.
class DragTest : public ::testing::Test {
 protected:
  void SetUp() override {
    // The screen outlives each test, so its cursor is put back both before and after.
    Screen->SetCursor(crDefault);
    Form = std::make_unique<TForm>(nullptr);
    Form->SetBounds(0, 0, 400, 200);
    Source = Add("Source", 10);
    Taker = Add("Taker", 130);
    Refuser = Add("Refuser", 250);
    Source->SetDragMode(dmAutomatic);
    Taker->OnDragOver = [this](TObject* sender, TObject* source, int x, int y, TDragState state, bool& accept) {
      Note(sender, std::string(state == dsDragEnter ? "enter" : state == dsDragLeave ? "leave" : "move") + " " +
                       std::to_string(x) + "," + std::to_string(y));
      // Any drag is logged, but only one that began at Source is accepted.
      accept = source == Source;
    };
    // The refuser logs nothing, so passing over it shows only as the taker's leave.
    Refuser->OnDragOver = [](TObject*, TObject*, int, int, TDragState, bool& accept) { accept = false; };
    Taker->OnDragDrop = [this](TObject* sender, TObject* source, int x, int y) {
      Note(sender, "drop " + static_cast<TControl*>(source)->Name() + " " + std::to_string(x) + "," +
                       std::to_string(y));
    };
    Source->OnEndDrag = [this](TObject* sender, TObject* target, int, int) {
      // A null target means that the drag ended without a drop.
      Note(sender, "end " + (target != nullptr ? static_cast<TControl*>(target)->Name() : std::string("none")));
    };
    Form->Show();
    Input::ProcessPendingEvents();
  }
  void TearDown() override {
    Form.reset();
    Screen->SetCursor(crDefault);
  }

  // The form owns the control and frees it; the members hold plain pointers that are not to be
  // deleted in TearDown.
  TCustomControl* Add(const String& name, int left) {
    auto* control = new TCustomControl(Form.get());
    control->SetName(name);
    control->SetParent(Form.get());
    control->SetBounds(left, 20, 100, 100);
    return control;
  }
  void Note(TObject* sender, const std::string& what) { Log.push_back(static_cast<TControl*>(sender)->Name() + " " + what); }

  std::unique_ptr<TForm> Form;
  TCustomControl* Source = nullptr;
  TCustomControl* Taker = nullptr;
  TCustomControl* Refuser = nullptr;
  std::vector<std::string> Log;
};

TEST_F(DragTest, CursorFollowsWhetherTheControlUnderThePointerTakesTheDrag) {
  struct TStep {
    const char* What;
    TControl* Over;
    int X, Y;
    TCursor Cursor;
  };
  // In automatic mode the press alone starts the drag, with no movement needed.
  Input::Press(Source, 50, 50);
  ASSERT_TRUE(Source->Dragging());
  const TStep steps[] = {
      {"over the source, which takes nothing", Source, 60, 50, crNoDrop},
      {"over the taker", Taker, 10, 20, crDrag},
      {"within the taker", Taker, 30, 40, crDrag},
      {"over the refuser", Refuser, 50, 50, crNoDrop},
      {"over the form", Form.get(), 380, 150, crNoDrop},
      {"back over the taker", Taker, 5, 6, crDrag},
  };
  for (const TStep& step : steps) {
    SCOPED_TRACE(step.What);
    // The coordinates are relative to the control of the step, not to the form.
    Input::MoveTo(step.Over, step.X, step.Y);
    EXPECT_EQ(Screen->Cursor(), step.Cursor);
    // The cursor the system shows must follow too, not just the number kept by the screen.
    EXPECT_EQ(GetCursor(), Screen->Cursors(step.Cursor));
  }
  Input::Release(Taker, 5, 6);
  EXPECT_FALSE(Source->Dragging());
  EXPECT_EQ(Screen->Cursor(), crDefault);
  // Entering sends enter and then move for the same point. The leave is given in the taker's
  // coordinates though the pointer is over the refuser: x is 250 + 50 - 130 = 170, and y stays 50
  // since both have the same top.
  EXPECT_EQ(Log, (std::vector<std::string>{"Taker enter 10,20", "Taker move 10,20", "Taker move 30,40",
                                           "Taker leave 170,50", "Taker enter 5,6", "Taker move 5,6",
                                           "Taker drop Source 5,6", "Source end Taker"}));
}

TEST_F(DragTest, DropOnARefuserOrEscapeEndsWithoutATarget) {
  Input::Press(Source, 50, 50);
  Input::MoveTo(Taker, 20, 20);
  Input::MoveTo(Refuser, 20, 20);
  Input::Release(Refuser, 20, 20);
  // Only the last entry matters here; the way across the taker has added others before it.
  EXPECT_EQ(Log.back(), "Source end none");
  EXPECT_FALSE(Source->Dragging());

  Log.clear();
  Input::Press(Source, 50, 50);
  Input::MoveTo(Taker, 20, 20);
  // The pointer is over a control that would accept, so the missing drop is due to Escape alone.
  Input::PressKey(VK_ESCAPE);
  EXPECT_FALSE(Source->Dragging());
  EXPECT_EQ(Screen->Cursor(), crDefault);
  // The button still has to come up. That release must add neither a drop nor a second end to the
  // log.
  Input::Release(Taker, 20, 20);
  EXPECT_EQ(Log, (std::vector<std::string>{"Taker enter 20,20", "Taker move 20,20", "Taker leave 20,20",
                                           "Source end none"}));
}

TEST_F(DragTest, ManualControlsClickAndDragOnlyWhenAsked) {
  int clicks = 0;
  Taker->OnClick = [&clicks](TObject*) { ++clicks; };
  // The taker was left out of SetDragMode, so a press on it must remain a click even with the
  // docking kind.
  Taker->SetDragKind(dkDock);
  Input::Click(Taker, 30, 30);
  EXPECT_EQ(clicks, 1);
  EXPECT_FALSE(Taker->Dragging());

  // A deferred drag starts once the pointer has moved past the threshold.
  Input::Press(Refuser, 50, 50);
  // The button must be down already: false asks for a start that waits for movement. The move by 2
  // and 1 pixels is too short, the one over to the taker is long enough.
  Refuser->BeginDrag(false);
  Input::MoveTo(Refuser, 52, 51);
  EXPECT_EQ(Screen->Cursor(), crDefault) << "not started yet";
  Input::MoveTo(Taker, 40, 40);
  EXPECT_EQ(Screen->Cursor(), crNoDrop) << "the taker takes only the source";
  Input::Release(Taker, 40, 40);
  EXPECT_FALSE(Refuser->Dragging());
}

TEST_F(DragTest, DestroyedSourceEndsTheDrag) {
  Input::Press(Source, 50, 50);
  Input::MoveTo(Refuser, 20, 20);
  EXPECT_EQ(Screen->Cursor(), crNoDrop);
  // The source is deleted in the middle of its own drag, which must end the drag and restore the
  // cursor at once, before the button comes up.
  delete Source;
  // The fixture's pointer would otherwise point to a deleted control.
  Source = nullptr;
  EXPECT_EQ(Screen->Cursor(), crDefault);
  Input::Release(Refuser, 20, 20);
}

}  // namespace
