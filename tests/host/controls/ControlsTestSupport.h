// Controls that write down what reaches them, and a shown form to put them on.
#pragma once

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "host/controls/Forms.h"
#include "host/testing/Input.h"

using TLog = std::vector<std::string>;

// Writes "<name>.<event>" into a shared log.
template <class TBase>
class TRecording : public TBase {
 public:
  // The log is not owned and must outlive the control. It may be null, and then nothing is noted.
  TRecording(TComponent* owner, TLog* log, const std::string& name) : TBase(owner), FLog(log) {
    this->SetName(name);
  }
  int PaintCount = 0;

 protected:
  void Note(const std::string& what) {
    if (FLog) FLog->push_back(this->Name() + "." + what);
  }
  // The note comes before the base call, so it stands in the log ahead of anything the base class
  // or an event handler adds.
  void Click() override {
    Note("Click");
    TBase::Click();
  }
  void DblClick() override {
    Note("DblClick");
    TBase::DblClick();
  }
  void MouseDown(TMouseButton b, TShiftState s, int x, int y) override {
    // A left press gives "MouseDownL", and one with ssDouble in its shift state "MouseDownL2".
    Note(std::string("MouseDown") + (b == mbLeft ? "L" : b == mbRight ? "R" : "M") +
         ((s & ssDouble) ? "2" : ""));
    TBase::MouseDown(b, s, x, y);
  }
  void MouseUp(TMouseButton b, TShiftState s, int x, int y) override {
    Note(std::string("MouseUp") + (b == mbLeft ? "L" : b == mbRight ? "R" : "M"));
    TBase::MouseUp(b, s, x, y);
  }
  void Paint() override { ++PaintCount; }
  // Enter and Leave end here and do not reach TBase, unlike the colour and font changes below.
  void CMMouseEnter(TMessage&) { Note("Enter"); }
  void CMMouseLeave(TMessage&) { Note("Leave"); }
  void CMColorChanged(TMessage& m) {
    Note("ColorChanged");
    // The call names TBase on purpose: a plain Dispatch would come back to the override below and
    // recurse without end.
    TBase::Dispatch(m);
  }
  void CMFontChanged(TMessage& m) {
    Note("FontChanged");
    TBase::Dispatch(m);
  }
  void Dispatch(TMessage& Message) override {
    switch (Message.Msg) {
      case CM_MOUSEENTER: CMMouseEnter(Message); return;
      case CM_MOUSELEAVE: CMMouseLeave(Message); return;
      case CM_COLORCHANGED: CMColorChanged(Message); return;
      case CM_FONTCHANGED: CMFontChanged(Message); return;
      default: TBase::Dispatch(Message);
    }
  }

 private:
  TLog* FLog;
};

// A windowed control that paints itself and records what it gets.
class TProbe : public TRecording<TCustomControl> {
 public:
  TProbe(TComponent* owner, TLog* log, const std::string& name, TWinControl* parent, TRect bounds)
      : TRecording<TCustomControl>(owner, log, name) {
    SetParent(parent);
    SetBoundsRect(bounds);
  }
  TCanvas* PublicCanvas() { return Canvas(); }
};

// A windowless control that fills its bounds with a colour when it paints.
class TGraphicProbe : public TRecording<TGraphicControl> {
 public:
  TGraphicProbe(TComponent* owner, TLog* log, const std::string& name, TWinControl* parent, TRect bounds,
                TColor fill = clRed)
      : TRecording<TGraphicControl>(owner, log, name), Fill(fill) {
    SetParent(parent);
    SetBoundsRect(bounds);
  }
  TColor Fill;

 protected:
  // The inherited Paint does the counting, so it has to be called before the fill.
  void Paint() override {
    TRecording<TGraphicControl>::Paint();
    Canvas()->Brush()->SetColor(Fill);
    Canvas()->FillRect(Rect(0, 0, Width(), Height()));
  }
};

// A shown form at a known place, gone at the end of the test.
class ShownForm : public ::testing::Test {
 protected:
  // The form is made but not shown, so a test can put its controls on it first and then call
  // ShowForm.
  void SetUp() override {
    Form = std::make_unique<TForm>(nullptr);
    Form->SetBorderStyle(bsDialog);
    Form->SetBounds(100, 50, 300, 200);
  }
  void ShowForm() {
    Form->Show();
    // Showing queues events; they are handled here so that they do not turn up in the middle of a
    // test.
    Input::ProcessPendingEvents();
  }
  void TearDown() override {
    // The form must go while Log still exists. Members are destroyed in reverse order, Log before
    // Form, so without this reset controls on the form could write into a dead log.
    Form.reset();
    Input::ProcessPendingEvents();
  }
  std::unique_ptr<TForm> Form;
  TLog Log;
};
