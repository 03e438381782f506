// Timers, the screen's cursor table and the cursor shown, and the application loop.
#include "ControlsTestSupport.h"

#include <chrono>
#include <memory>
#include <thread>

namespace {

// Runs the loop until `done` or a generous bound passes (no timing is asserted).
template <class F>
void RunUntil(F done) {
  // The bound is looked at only between messages and reaching it reports nothing, so each caller
  // has to check its own condition afterwards.
  const auto limit = std::chrono::steady_clock::now() + std::chrono::seconds(10);
  while (!done() && std::chrono::steady_clock::now() < limit) Application->HandleMessage();
}

HCURSOR MakeCursor(TColor color) {
  TBitmap image(32, 32), mask(32, 32, pf1bit);
  image.Canvas()->Brush()->SetColor(color);
  image.Canvas()->FillRect(Rect(0, 0, 32, 32));
  mask.Canvas()->Brush()->SetColor(clWhite);
  mask.Canvas()->FillRect(Rect(0, 0, 32, 32));
  // Black in the mask means opaque and white transparent, so only the top left 8 x 8 pixels of the
  // colour show. The hotspot is at (2, 3).
  mask.Canvas()->Brush()->SetColor(clBlack);
  mask.Canvas()->FillRect(Rect(0, 0, 8, 8));
  return CreateCursorFromBitmaps(&image, &mask, 2, 3);
}

}  // namespace

TEST(TimerTest, FiresThroughTheLoopWhileEnabledAndStopsAtIntervalZero) {
  TTimer timer(nullptr);
  int ticks = 0;
  timer.SetInterval(5);
  timer.OnTimer = [&](TObject* sender) {
    EXPECT_EQ(sender, &timer);
    ++ticks;
  };
  RunUntil([&] { return ticks >= 3; });
  EXPECT_GE(ticks, 3);
  timer.SetInterval(0);
  // Drains a tick that may already be queued before the count is taken; otherwise it could arrive
  // later and look like a timer still running.
  Input::ProcessPendingEvents();
  const int stopped = ticks;
  // Each 20 ms pause is four times the old 5 ms interval, so a timer that was still alive would
  // have ticks due.
  for (int i = 0; i < 3; ++i) {
    std::this_thread::sleep_for(std::chrono::milliseconds(20));
    Input::ProcessPendingEvents();
  }
  EXPECT_EQ(ticks, stopped);
}

TEST(TimerTest, ATimerMayBeFreedFromItsOwnHandler) {
  auto* owner = new TComponent(nullptr);
  auto* timer = new TTimer(owner);
  bool fired = false;
  // The handler's closure owns `state`; `watch` tells from outside whether the closure
  // still lives. Freeing the timer must not free the closure that is running.
  auto state = std::make_shared<int>(7);
  // Must be taken before the move below leaves the local `state` empty. From then on only the
  // closure keeps the integer alive, so `watch` expires exactly when the closure is destroyed.
  const std::weak_ptr<int> watch = state;
  bool closureAliveAfterFree = false;
  timer->SetInterval(1);
  // Only `state` is held by value. The other captures refer to locals of the test, which outlive
  // the timer and so can still be written after the delete.
  timer->OnTimer = [&, state = std::move(state)](TObject* sender) {
    EXPECT_EQ(sender, timer);
    fired = true;
    delete timer;
    closureAliveAfterFree = !watch.expired();
    if (closureAliveAfterFree) {
      EXPECT_EQ(*state, 7);
    }
  };
  RunUntil([&] { return fired; });
  EXPECT_TRUE(closureAliveAfterFree);
  EXPECT_TRUE(watch.expired());  // and it goes once the call is over
  // The freed timer has taken itself off its owner's list, so deleting the owner below doesn't
  // free it a second time.
  EXPECT_EQ(owner->ComponentCount(), 0);
  Input::ProcessPendingEvents();
  delete owner;
}

TEST(CursorTest, ScreenCursorsReplaceAndKeepSharedOnes) {
  HCURSOR a = MakeCursor(clRed);
  HCURSOR b = MakeCursor(clBlue);
  Screen->SetCursors(5, a);
  // With two entries for one cursor, replacing entry 5 must not destroy it; only giving up the
  // second entry further down may.
  Screen->SetCursors(crNoDrop, a);  // one cursor under two numbers
  EXPECT_EQ(Screen->Cursors(5), a);
  Screen->SetCursors(5, b);
  EXPECT_EQ(Screen->Cursors(5), b);
  // The first one is still registered under crNoDrop, so it was not destroyed.
  TIconInfo info;
  ASSERT_TRUE(GetIconInfo(Screen->Cursors(crNoDrop), info));
  EXPECT_EQ(info.xHotspot, 2u);
  EXPECT_EQ(info.yHotspot, 3u);
  EXPECT_EQ(info.hbmColor->PixelColor(1, 1), clRed);
  EXPECT_EQ(info.hbmMask->PixelColor(1, 1), clBlack);   // opaque
  EXPECT_EQ(info.hbmMask->PixelColor(20, 20), clWhite);  // transparent
  // GetIconInfo hands its caller two bitmaps, which the caller has to delete.
  DeleteObject(info.hbmColor);
  DeleteObject(info.hbmMask);
  Screen->SetCursors(crNoDrop, LoadCursor(0, IDC_NO));
  EXPECT_FALSE(GetIconInfo(a, info));  // now released
  EXPECT_EQ(Screen->Cursors(12345), Screen->Cursors(crArrow));  // unknown numbers give the arrow
  // Screen is shared with the other tests, so the private number is emptied again.
  Screen->SetCursors(5, nullptr);
}

TEST(CursorTest, StandardCursorsHavePicturesAndDrawWithoutTheirMask) {
  HCURSOR arrow = LoadCursor(0, IDC_ARROW);
  ASSERT_NE(arrow, nullptr);
  EXPECT_EQ(arrow, LoadCursor(0, IDC_ARROW));
  // Standard cursors are shared: loading one twice gives the same handle, and a caller can't
  // destroy it.
  EXPECT_FALSE(DestroyCursor(arrow));
  EXPECT_EQ(CursorSize(arrow), (TSize{32, 32}));
  TBitmap target(32, 32);
  target.Canvas()->Brush()->SetColor(clFuchsia);
  target.Canvas()->FillRect(Rect(0, 0, 32, 32));
  // Drawn at (1, 1), so every target pixel is one off from the cursor's own: (2, 4) below is the
  // picture's (1, 3).
  DrawIcon(target.Canvas()->Handle(), 1, 1, arrow);
  EXPECT_EQ(target.PixelColor(1, 1), clBlack);     // the tip
  EXPECT_EQ(target.PixelColor(2, 4), clWhite);     // inside
  EXPECT_EQ(target.PixelColor(30, 2), clFuchsia);  // around it
  for (int id : {IDC_NO, IDC_SIZEWE, IDC_SIZENS}) EXPECT_NE(LoadCursor(0, id), nullptr) << id;
}

class CursorShownTest : public ShownForm {};

TEST_F(CursorShownTest, SetCursorTakesTheControlsCursorUnlessTheScreenOverrides) {
  auto* probe = new TProbe(Form.get(), &Log, "P", Form.get(), Bounds(10, 10, 50, 50));
  auto* label = new TGraphicProbe(Form.get(), &Log, "L", Form.get(), Bounds(100, 10, 30, 30));
  probe->SetCursor(crHandPoint);
  label->SetCursor(crSizeWE);
  ShowForm();
  Input::MoveTo(probe, 5, 5);
  EXPECT_EQ(GetCursor(), Screen->Cursors(crHandPoint));
  Input::MoveTo(label, 5, 5);
  EXPECT_EQ(GetCursor(), Screen->Cursors(crSizeWE));
  // This point lies outside both controls, so the form's own cursor applies.
  Input::MoveTo(Form.get(), 200, 150);
  EXPECT_EQ(GetCursor(), Screen->Cursors(crArrow));
  Screen->SetCursor(crHourGlass);
  Input::MoveTo(probe, 5, 5);
  EXPECT_EQ(GetCursor(), Screen->Cursors(crHourGlass));
  Screen->SetCursor(crDefault);
  // The pointer already rests at (5, 5); going to (6, 6) is a real move, after which the control's
  // cursor is chosen again.
  Input::MoveTo(probe, 6, 6);
  EXPECT_EQ(GetCursor(), Screen->Cursors(crHandPoint));
}

TEST(ApplicationTest, ClosingTheMainFormEndsRun) {
  // A separate application object, so ending its loop doesn't mark the shared Application as
  // terminated.
  TApplication app(nullptr);
  int closed = 0;
  struct TMainForm : TForm {
    explicit TMainForm(TComponent* owner) : TForm(owner) { SetBounds(0, 0, 200, 100); }
  };
  auto* form = app.CreateForm<TMainForm>();
  form->OnClose = [&](TObject*, TCloseAction&) { ++closed; };
  EXPECT_EQ(app.MainForm(), form);
  // Although the form owns it, this timer is a local. Being declared after `app`, it is destroyed
  // first.
  TTimer closer(form);
  closer.SetInterval(5);
  closer.OnTimer = [&](TObject*) {
    // Switched off before Close so that no further tick can close the form again and spoil the
    // count of one.
    closer.SetEnabled(false);
    form->Close();
  };
  app.Run();
  EXPECT_TRUE(app.Terminated());
  EXPECT_EQ(closed, 1);
  // Closing the main form ends the loop but doesn't hide the form.
  EXPECT_TRUE(form->Showing());
}

TEST(ApplicationTest, ExceptionsInHandlersAreReportedNotThrown) {
  TForm form(nullptr);
  form.SetBounds(0, 0, 100, 100);
  TTimer timer(&form);
  bool fired = false;
  String reported;
  // The handler set below refers to the local `reported`, so the shared Application must get its
  // old handler back before this test returns.
  auto saved = Application->OnException;
  Application->OnException = [&](TObject*, const Exception& e) { reported = e.Message(); };
  timer.SetInterval(1);
  timer.OnTimer = [&](TObject*) {
    // Set before the throw, since nothing after it runs. The loop has to swallow the exception for
    // RunUntil to see the flag.
    fired = true;
    throw EConvertError("kaputt");
  };
  RunUntil([&] { return fired; });
  Application->OnException = saved;
  timer.SetEnabled(false);
  EXPECT_EQ(reported, "kaputt");
}

TEST(ApplicationTest, PostedMessagesArriveThroughTheLoop) {
  struct TReceiver : TCustomControl {
    using TCustomControl::TCustomControl;
    std::vector<LPARAM> Got;
    void WndProc(TMessage& m) override {
      // Records the parameter and still passes every message on to the base class.
      if (m.Msg == WM_USER + 7) Got.push_back(m.LParam);
      TCustomControl::WndProc(m);
    }
  };
  auto* r = new TReceiver(nullptr);
  PostMessage(r, WM_USER + 7, 0, 1);
  PostMessage(r, WM_USER + 7, 0, 2);
  // Posting only queues; the control sees nothing until the loop runs, and then in the order
  // posted.
  EXPECT_TRUE(r->Got.empty());
  Input::ProcessPendingEvents();
  EXPECT_EQ(r->Got, (std::vector<LPARAM>{1, 2}));
  PostMessage(r, WM_USER + 7, 0, 3);
  delete r;  // a message to a control that is gone is dropped
  Input::ProcessPendingEvents();
  EXPECT_EQ(SendMessage(nullptr, WM_USER, 0, 0), 0);
}
