// Check box and radio button of the host on the platform's buttons. A click by the
// user (mouse or Space) reaches Click; setting Checked or State in code clicks as well,
// as on the toolkit, and a checked radio button clears the radio buttons beside it
// under the same parent.
#pragma once

#include "host/controls/Controls.h"

class TButtonControl : public TWinControl {
 public:
  explicit TButtonControl(TComponent* AOwner);

 protected:
  void CNCommand(TWMCommand& Message);
  void WMGetDlgCode(TMessageView& Message);
  // The caption's accelerator focuses the button and, once it has the focus, acts as
  // the user's click.
  void CMDialogChar(TCMDialogChar& Message);
  DECLARE_MESSAGE_MAP
  // The platform button was clicked.
  virtual void ButtonClicked() { Click(); }
  // For the subclasses' CreateWindowHandle: the native button with the control's font.
  void CreateButton(platform::TWindowKind Kind);
  // Clicks are not raised while set (state changes made by the button itself).
  bool FClicksDisabled = false;
};

enum TCheckBoxState { cbUnchecked, cbChecked, cbGrayed };

class TCustomCheckBox : public TButtonControl {
 public:
  explicit TCustomCheckBox(TComponent* AOwner);
  bool Checked() const { return FState == cbChecked; }
  void SetChecked(bool value) { SetState(value ? cbChecked : cbUnchecked); }
  TCheckBoxState State() const { return FState; }
  void SetState(TCheckBoxState value);
  bool AllowGrayed() const { return FAllowGrayed; }
  void SetAllowGrayed(bool value) { FAllowGrayed = value; }
  TAlignment Alignment() const { return FAlignment; }
  void SetAlignment(TAlignment value) { FAlignment = value; }

 protected:
  void CreateWindowHandle(const TCreateParams& Params) override;
  void ButtonClicked() override;
  // The next state of a click: unchecked, checked, then greyed when allowed.
  virtual void Toggle();

 private:
  TCheckBoxState FState = cbUnchecked;
  bool FAllowGrayed = false;
  TAlignment FAlignment = taRightJustify;
};

class TCheckBox : public TCustomCheckBox {
 public:
  explicit TCheckBox(TComponent* AOwner) : TCustomCheckBox(AOwner) {}
};

class TRadioButton : public TButtonControl {
 public:
  explicit TRadioButton(TComponent* AOwner);
  bool Checked() const { return FChecked; }
  void SetChecked(bool value);
  TAlignment Alignment() const { return FAlignment; }
  void SetAlignment(TAlignment value) { FAlignment = value; }

 protected:
  void CreateWindowHandle(const TCreateParams& Params) override;
  void ButtonClicked() override;

 private:
  bool FChecked = false;
  TAlignment FAlignment = taRightJustify;
};
