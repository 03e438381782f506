// Mouse input reaches controls in the toolkit's order: press, click before release,
// capture, double clicks, enter and leave, and graphic controls through their parent.
#include "ControlsTestSupport.h"

class MouseTest : public ShownForm {};

TEST_F(MouseTest, ClickComesBeforeMouseUpAndOnlyForTheLeftButtonInside) {
  struct TCase {
    const char* name;
    TMouseButton button;
    TPoint release;  // in the probe's client coordinates
    TLog expected;
  };
  // The probe is 50 x 40, so (150, 150) is outside it. It still gets the release because the press
  // captured the mouse, but no click.
  const TCase cases[] = {
      {"left inside", mbLeft, {10, 10}, {"P.MouseDownL", "P.Click", "P.MouseUpL"}},
      {"left released outside", mbLeft, {150, 150}, {"P.MouseDownL", "P.MouseUpL"}},
      {"right inside", mbRight, {10, 10}, {"P.MouseDownR", "P.MouseUpR"}},
  };
  auto* probe = new TProbe(Form.get(), &Log, "P", Form.get(), Bounds(20, 20, 50, 40));
  ShowForm();
  for (const TCase& c : cases) {
    SCOPED_TRACE(c.name);
    Log.clear();
    Input::Press(probe, 5, 5, c.button);
    Input::Release(probe, c.release.X, c.release.Y, c.button);
    // The log also holds entries such as Enter and Leave, so only button events are compared.
    TLog buttons;
    for (const auto& e : Log)
      if (e.find("Mouse") != std::string::npos || e.find("Click") != std::string::npos) buttons.push_back(e);
    EXPECT_EQ(buttons, c.expected);
  }
}

TEST_F(MouseTest, CaptureFollowsTheControlStyle) {
  // With csCaptureMouse the release outside comes back to the pressed control; without
  // it the release goes to the control under the pointer.
  auto* captured = new TProbe(Form.get(), &Log, "A", Form.get(), Bounds(0, 0, 50, 50));
  auto* free = new TProbe(Form.get(), &Log, "B", Form.get(), Bounds(100, 0, 50, 50));
  auto* other = new TProbe(Form.get(), &Log, "C", Form.get(), Bounds(200, 0, 50, 50));
  // Clears just this one flag and leaves the rest of the style as it was.
  free->SetControlStyle(free->ControlStyle() & ~csCaptureMouse);
  ShowForm();

  Input::Press(captured, 10, 10);
  EXPECT_TRUE(captured->MouseCapture());
  // Coordinates are relative to the pressed control: A starts at x = 0, so 210 falls in C, which
  // spans 200 to 250.
  Input::Release(captured, 210, 10);  // over C
  EXPECT_FALSE(captured->MouseCapture());
  EXPECT_EQ(Log.back(), "A.MouseUpL");

  Log.clear();
  Input::Press(free, 10, 10);
  EXPECT_EQ(GetCaptureControl(), nullptr);
  // B starts at x = 100, so 110 is the same spot in the form as in the first half.
  Input::Release(free, 110, 10);  // over C
  // Calling back() on an empty log would be undefined, so the test has to stop here if nothing
  // arrived.
  ASSERT_FALSE(Log.empty());
  EXPECT_EQ(Log.back(), "C.MouseUpL");
  (void)other;
}

TEST_F(MouseTest, DoubleClickNeedsTheDoubleClickStyle) {
  auto* withDbl = new TProbe(Form.get(), &Log, "D", Form.get(), Bounds(0, 0, 50, 50));
  auto* without = new TProbe(Form.get(), &Log, "N", Form.get(), Bounds(60, 0, 50, 50));
  without->SetControlStyle(without->ControlStyle() & ~csDoubleClicks);
  ShowForm();
  auto buttons = [&] {
    TLog r;
    for (const auto& e : Log)
      if (e.find("Mouse") != std::string::npos || e.find("Click") != std::string::npos) r.push_back(e);
    return r;
  };
  Input::DoubleClick(withDbl, 5, 5);
  // The second press reports DblClick ahead of its MouseDown and yields no second Click.
  EXPECT_EQ(buttons(), (TLog{"D.MouseDownL", "D.Click", "D.MouseUpL", "D.DblClick", "D.MouseDownL2", "D.MouseUpL"}));
  Log.clear();
  Input::DoubleClick(without, 5, 5);
  // Without the style the second press is an ordinary one, so the whole click sequence simply
  // repeats.
  EXPECT_EQ(buttons(), (TLog{"N.MouseDownL", "N.Click", "N.MouseUpL", "N.MouseDownL", "N.Click", "N.MouseUpL"}));
}

TEST_F(MouseTest, EnterAndLeaveForWindowedAndGraphicControls) {
  auto* panel = new TProbe(Form.get(), &Log, "W", Form.get(), Bounds(10, 10, 100, 100));
  auto* label = new TGraphicProbe(Form.get(), &Log, "G", panel, Bounds(10, 10, 30, 30));
  ShowForm();
  Input::MoveTo(Form.get(), 200, 150);  // over the form itself
  // Parking the pointer on the form and then clearing the log gives a known start.
  Log.clear();
  Input::MoveTo(panel, 50, 50);
  Input::MoveTo(panel, 15, 15);  // over the graphic child
  // The label sits at (10, 10) in the panel, so this is the panel's (15, 15) again and adds no
  // entry.
  Input::MoveTo(label, 5, 5);    // still there
  Input::MoveTo(panel, 80, 80);
  Input::MoveTo(Form.get(), 200, 150);
  // Moving onto the graphic child counts as leaving the panel, and moving off it as entering the
  // panel again.
  EXPECT_EQ(Log, (TLog{"W.Enter", "W.Leave", "G.Enter", "G.Leave", "W.Enter", "W.Leave"}));
  Log.clear();
  Input::MoveTo(label, 5, 5);
  Input::LeaveWindow(Form.get());
  // Coming straight from the form onto the label gives the panel around it no Enter or Leave.
  EXPECT_EQ(Log, (TLog{"G.Enter", "G.Leave"}));
  EXPECT_EQ(MouseControl(), nullptr);
}

TEST_F(MouseTest, GraphicControlsAreHitInZOrderUnderWindowedOnes) {
  // B lies over A; the windowed W covers the right half of both.
  auto* a = new TGraphicProbe(Form.get(), &Log, "A", Form.get(), Bounds(0, 0, 60, 60));
  auto* b = new TGraphicProbe(Form.get(), &Log, "B", Form.get(), Bounds(20, 20, 60, 60));
  auto* w = new TProbe(Form.get(), &Log, "W", Form.get(), Bounds(50, 0, 60, 100));
  ShowForm();
  struct TCase {
    TPoint at;
    const char* expected;
  };
  // (5, 5) lies in A alone, (30, 30) in A and B, (55, 30) in all three, and (10, 70) below A and
  // left of B, where no control is.
  const TCase cases[] = {{{5, 5}, "A.Click"}, {{30, 30}, "B.Click"}, {{55, 30}, "W.Click"}, {{10, 70}, nullptr}};
  for (const TCase& c : cases) {
    Log.clear();
    Input::Click(Form.get(), c.at.X, c.at.Y);
    // Stays empty when no control was clicked, which matches the null entry in the table.
    std::string clicked;
    for (const auto& e : Log)
      if (e.find(".Click") != std::string::npos) clicked = e;
    EXPECT_EQ(clicked, c.expected ? c.expected : "") << "at " << c.at.X << "," << c.at.Y;
  }
  b->BringToFront();
  EXPECT_EQ(Form->ControlAtPos(TPoint{30, 30}, false), b);
  a->BringToFront();
  EXPECT_EQ(Form->ControlAtPos(TPoint{30, 30}, false), a);
  // With the last argument true windowed controls count as well, and W wins even though A was just
  // brought to the front.
  EXPECT_EQ(Form->ControlAtPos(TPoint{55, 30}, false, true), w);
}

TEST_F(MouseTest, MouseEventsCarryClientCoordinatesAndDisabledControlsGetNone) {
  auto* probe = new TProbe(Form.get(), &Log, "P", Form.get(), Bounds(30, 40, 50, 50));
  // Starts at a point the press can't produce, so a handler that never ran would show.
  TPoint seen{-1, -1};
  probe->OnMouseDown = [&](TObject*, TMouseButton, TShiftState, int x, int y) { seen = {x, y}; };
  ShowForm();
  Input::Press(probe, 7, 9);
  Input::Release(probe, 7, 9);
  EXPECT_EQ(seen, (TPoint{7, 9}));
  TPoint screen;
  GetCursorPos(screen);
  // Converting the screen position back must give the same point as the event, wherever the form
  // lies on the screen.
  EXPECT_EQ(probe->ScreenToClient(screen), (TPoint{7, 9}));

  probe->SetEnabled(false);
  Log.clear();
  Input::Click(probe, 7, 9);
  for (const auto& e : Log) EXPECT_EQ(e.find("Mouse"), std::string::npos) << e;
}
