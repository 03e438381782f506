// Focus changes, tab order and the keyboard path: CN_KEYDOWN, CM_DIALOGKEY,
// CM_DIALOGCHAR with Alt accelerators, then the focused control's key events.
#include "ControlsTestSupport.h"

namespace {

// Records focus notifications and keys; answers CM_DIALOGCHAR for its accelerator.
class TFocusProbe : public TCustomControl {
 public:
  // The parent is also the owner, so the form or box frees the probe. All probes share the same
  // bounds, which does no harm as these tests go through focus and keys, not through the mouse.
  TFocusProbe(TWinControl* parent, TLog* log, const std::string& name, const std::string& caption = "")
      : TCustomControl(parent), FLog(log) {
    SetName(name);
    SetParent(parent);
    SetBounds(0, 0, 40, 20);
    SetTabStop(true);
    SetCaption(caption);
  }

 protected:
  void KeyDown(Word& Key, TShiftState Shift) override {
    // Keys are logged by number, so the X key appears as KeyDown88, while KeyPress below logs the
    // character.
    FLog->push_back(Name() + ".KeyDown" + std::to_string(Key));
    TCustomControl::KeyDown(Key, Shift);
  }
  void KeyPress(Char& Key) override {
    FLog->push_back(Name() + ".KeyPress" + std::string(1, char(Key)));
    TCustomControl::KeyPress(Key);
  }
  void KeyUp(Word& Key, TShiftState Shift) override {
    FLog->push_back(Name() + ".KeyUp" + std::to_string(Key));
    TCustomControl::KeyUp(Key, Shift);
  }
  void CMEnter(TCMEnter& Message) {
    FLog->push_back(Name() + ".Enter");
    // Naming the base class passes the message on to its own handling instead of back through this
    // class's map.
    TCustomControl::Dispatch(Message);
  }
  void CMExit(TCMExit& Message) {
    FLog->push_back(Name() + ".Exit");
    TCustomControl::Dispatch(Message);
  }
  void CMFocusChanged(TCMFocusChanged& Message) {
    // The sender is the control that has the focus now; without one the name stays empty.
    FLog->push_back(Name() + ".FocusChanged:" + (Message.Sender() ? Message.Sender()->Name() : ""));
    TCustomControl::Dispatch(Message);
  }
  void CMDialogChar(TCMDialogChar& Message) {
    // Without Alt the letter is passed on as ordinary input, even if it matches the caption's
    // accelerator.
    if ((Message.KeyData() & AltMask) && IsAccel(Message.CharCode(), Caption())) {
      FLog->push_back(Name() + ".Accel");
      // A result of 1 marks the letter as handled, and the early return keeps it from the base
      // class.
      Message.Result = 1;
      return;
    }
    TCustomControl::Dispatch(Message);
  }
  DECLARE_MESSAGE_MAP

 private:
  TLog* FLog;
};

// The map ties each message to its method; a handler without an entry here would not be called.
BEGIN_MESSAGE_MAP(TFocusProbe, TCustomControl)
  MESSAGE_HANDLER(CM_ENTER, TCMEnter, CMEnter)
  MESSAGE_HANDLER(CM_EXIT, TCMExit, CMExit)
  MESSAGE_HANDLER(CM_FOCUSCHANGED, TCMFocusChanged, CMFocusChanged)
  MESSAGE_HANDLER(CM_DIALOGCHAR, TCMDialogChar, CMDialogChar)
END_MESSAGE_MAP

// A container that sees the keys of its children first.
class TKeyWatcher : public TCustomControl {
 public:
  TKeyWatcher(TWinControl* parent, TLog* log) : TCustomControl(parent), FLog(log) {
    SetName("Box");
    SetParent(parent);
    SetBounds(0, 100, 200, 80);
  }
  // When set, the box claims the key before the focused child gets its KeyDown and KeyPress.
  bool Swallow = false;

 protected:
  void CMChildKey(TCMChildKey& Message) {
    // The sender is the child the key was meant for, so "Box.ChildKey88:A" reads as X on its way
    // to A.
    FLog->push_back("Box.ChildKey" + std::to_string(Message.CharCode()) + ":" + Message.Sender()->Name());
    if (Swallow) {
      Message.Result = 1;
      return;
    }
    TCustomControl::Dispatch(Message);
  }
  DECLARE_MESSAGE_MAP

 private:
  TLog* FLog;
};

BEGIN_MESSAGE_MAP(TKeyWatcher, TCustomControl)
  MESSAGE_HANDLER(CM_CHILDKEY, TCMChildKey, CMChildKey)
END_MESSAGE_MAP

}  // namespace

// An empty subclass gives these tests a suite name of their own on the shared fixture.
class FocusTest : public ShownForm {};

TEST_F(FocusTest, FocusChangeSendsExitThenEnterThenFocusChangedToEveryControl) {
  auto* box = new TKeyWatcher(Form.get(), &Log);
  auto* a = new TFocusProbe(Form.get(), &Log, "A");
  auto* b = new TFocusProbe(box, &Log, "B");
  ShowForm();
  a->SetFocus();
  // Showing the form and focusing A have already logged entries; only the change from A to B is to
  // be compared.
  Log.clear();
  b->SetFocus();
  EXPECT_TRUE(b->Focused());
  EXPECT_FALSE(a->Focused());
  EXPECT_EQ(Form->ActiveControl(), b);
  EXPECT_EQ(Screen->ActiveControl(), b);
  // The form's children hear it in their order: the box (and B inside it), then A.
  EXPECT_EQ(Log, (TLog{"A.Exit", "B.Enter", "B.FocusChanged:B", "A.FocusChanged:B"}));
}

TEST_F(FocusTest, TabAndShiftTabFollowTheTabOrderAndSkipWhatCannotFocus) {
  auto* a = new TFocusProbe(Form.get(), &Log, "A");
  auto* b = new TFocusProbe(Form.get(), &Log, "B");
  auto* c = new TFocusProbe(Form.get(), &Log, "C");
  auto* d = new TFocusProbe(Form.get(), &Log, "D");
  c->SetTabOrder(0);  // C A B D
  d->SetTabStop(false);
  ShowForm();
  // Showing the form focuses the first control in tab order.
  EXPECT_TRUE(c->Focused());
  struct TStep {
    TShiftState shift;
    TWinControl* expected;
  };
  // The first three steps go forward from C; after B, D is skipped for lack of a tab stop and the
  // order wraps to C. Shift+Tab from C wraps backwards past D to B, then goes to A.
  const TStep steps[] = {{0, a}, {0, b}, {0, c}, {ssShift, b}, {ssShift, a}};
  for (const TStep& s : steps) {
    Input::PressKey(VK_TAB, s.shift);
    EXPECT_TRUE(s.expected->Focused()) << s.expected->Name();
  }
  // The focus is on A now. With B hidden and D without a tab stop, the next one is C.
  b->SetVisible(false);
  Input::PressKey(VK_TAB);
  EXPECT_TRUE(c->Focused());
  // Skipping or hiding controls must not renumber the others.
  EXPECT_EQ(c->TabOrder(), 0);
  EXPECT_EQ(a->TabOrder(), 1);
}

TEST_F(FocusTest, KeysPassChildKeyThenTheFocusedControl) {
  auto* box = new TKeyWatcher(Form.get(), &Log);
  auto* a = new TFocusProbe(box, &Log, "A");
  ShowForm();
  a->SetFocus();
  Log.clear();
  Input::PressKey('X');
  // The key code is that of the capital letter, 88, but without Shift the character is a small x.
  EXPECT_EQ(Log, (TLog{"Box.ChildKey88:A", "A.KeyDown88", "A.KeyPressx", "A.KeyUp88"}));
  Log.clear();
  box->Swallow = true;
  Input::PressKey('X');
  // The swallowed press keeps KeyDown and KeyPress from A, while the release takes another path
  // and still arrives.
  EXPECT_EQ(Log, (TLog{"Box.ChildKey88:A", "A.KeyUp88"}));
}

TEST_F(FocusTest, AltLetterReachesTheAcceleratorAnywhereOnTheForm) {
  auto* box = new TKeyWatcher(Form.get(), &Log);
  auto* a = new TFocusProbe(Form.get(), &Log, "A", "&Open");
  auto* b = new TFocusProbe(box, &Log, "B", "&Save");
  ShowForm();
  a->SetFocus();
  struct TCase {
    Word key;
    TShiftState shift;
    const char* expected;  // the accelerator that fired, or none
  };
  // S belongs to B inside the box, although A has the focus: the whole form is searched. S without
  // Alt and Q, which no caption uses, must fire nothing.
  const TCase cases[] = {{'S', ssAlt, "B.Accel"}, {'O', ssAlt, "A.Accel"}, {'S', 0, nullptr}, {'Q', ssAlt, nullptr}};
  for (const TCase& c : cases) {
    Log.clear();
    Input::PressKey(c.key, c.shift);
    // This stays empty when no accelerator fired, which is what a null expectation is compared
    // with.
    std::string fired;
    for (const auto& e : Log)
      if (e.find(".Accel") != std::string::npos) fired = e;
    EXPECT_EQ(fired, c.expected ? c.expected : "") << char(c.key) << " shift " << c.shift;
  }
  // The probes only note their accelerator, so the focus must still be where it was set.
  EXPECT_TRUE(a->Focused());
  (void)b;
}

TEST_F(FocusTest, NextDialogControlMovesTheFocusLikeTab) {
  auto* a = new TFocusProbe(Form.get(), &Log, "A");
  auto* b = new TFocusProbe(Form.get(), &Log, "B");
  ShowForm();
  a->SetFocus();
  // With lParam 0, a wParam of 0 asks for the next control and 1 for the previous one.
  SendMessage(a, WM_NEXTDLGCTL, 0, 0);
  EXPECT_TRUE(b->Focused());
  SendMessage(b, WM_NEXTDLGCTL, 1, 0);
  EXPECT_TRUE(a->Focused());
}

TEST_F(FocusTest, HidingOrDisablingTheFocusedControlGivesTheFocusBack) {
  auto* a = new TFocusProbe(Form.get(), &Log, "A");
  ShowForm();
  a->SetFocus();
  // A is the only control on the form, so there is nothing to take over the focus and
  // ActiveControl becomes null.
  a->SetEnabled(false);
  EXPECT_FALSE(a->Focused());
  EXPECT_EQ(Form->ActiveControl(), nullptr);
  EXPECT_FALSE(a->CanFocus());
  // Making a control active that cannot take the focus is refused with an exception rather than
  // ignored.
  EXPECT_THROW(Form->SetActiveControl(a), EInvalidOperation);
}
