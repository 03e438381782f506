// Labels and push buttons of the host toolkit.
#pragma once

#include "host/controls/Controls.h"
#include "host/controls/Forms.h"

// The control that a label hands its accelerator to. The link asks the control to tell
// of its destruction and forgets it then; the label passes its Notification on.
class TFocusControlLink {
 public:
  explicit TFocusControlLink(TComponent* label) : FLabel(label) {}
  ~TFocusControlLink();
  TFocusControlLink(const TFocusControlLink&) = delete;
  TFocusControlLink& operator=(const TFocusControlLink&) = delete;

  TWinControl* Control() const { return FControl; }
  void SetControl(TWinControl* value);
  void Notification(TComponent* AComponent, TOperation Operation);
  // With the label enabled and showing accelerators: when `Key` is the accelerator of
  // `Caption` and the control can take the focus, focuses it and marks the message
  // handled.
  void DialogChar(TCMDialogChar& Message, const String& Caption, bool Enabled, bool ShowAccelChar);

 private:
  TComponent* FLabel;
  TWinControl* FControl = nullptr;
};

class TCustomLabel : public TGraphicControl {
 public:
  explicit TCustomLabel(TComponent* AOwner);
  ~TCustomLabel() override;

  TAlignment Alignment() const { return FAlignment; }
  void SetAlignment(TAlignment value);
  TTextLayout Layout() const { return FLayout; }
  void SetLayout(TTextLayout value);
  // On by default: the label takes the size of its text (keeping its right edge when
  // right-aligned, and its width when it wraps words).
  void SetAutoSize(bool value) override;
  bool WordWrap() const { return FWordWrap; }
  void SetWordWrap(bool value);
  // A transparent label leaves the pixels under it and draws only the text.
  bool Transparent() const { return (FControlStyle & csOpaque) == 0; }
  void SetTransparent(bool value);
  // With ShowAccelChar a single '&' underlines the next character, which becomes the
  // accelerator that focuses FocusControl.
  bool ShowAccelChar() const { return FShowAccelChar; }
  void SetShowAccelChar(bool value);
  TWinControl* FocusControl() const { return FFocusControl.Control(); }
  void SetFocusControl(TWinControl* value);

  void Loaded() override;

  TNotifyEvent OnMouseEnter;
  TNotifyEvent OnMouseLeave;

 protected:
  void Paint() override;
  // Draws (or with DT_CALCRECT measures) the label's text in `Rect` with `Flags`.
  virtual void DoDrawText(TRect& Rect, UINT Flags);
  virtual String GetLabelText() const { return Caption(); }
  // Sizes the label to its text when AutoSize is on.
  virtual void AdjustBounds();
  void Notification(TComponent* AComponent, TOperation Operation) override;

  void CMTextChanged(TMessage& Message);
  void CMFontChanged(TMessage& Message);
  void CMDialogChar(TCMDialogChar& Message);
  void CMMouseEnter(TMessage& Message);
  void CMMouseLeave(TMessage& Message);
  DECLARE_MESSAGE_MAP

 private:
  UINT TextFlags() const;
  TAlignment FAlignment = taLeftJustify;
  TTextLayout FLayout = tlTop;
  bool FWordWrap = false;
  bool FShowAccelChar = true;
  TFocusControlLink FFocusControl{this};
};

class TLabel : public TCustomLabel {
 public:
  explicit TLabel(TComponent* AOwner) : TCustomLabel(AOwner) {}
};

// A push button: the platform's native button. Its click arrives as the BN_CLICKED
// notification (a mouse click, or Space while it has the focus); a default button
// also clicks on Enter and a cancel button on Escape anywhere in its form, and the
// accelerator of its caption clicks it. A click sets the form's ModalResult to the
// button's.
class TButton : public TWinControl {
 public:
  explicit TButton(TComponent* AOwner);
  bool Default() const { return FDefault; }
  void SetDefault(bool value);
  bool Cancel() const { return FCancel; }
  void SetCancel(bool value) { FCancel = value; }
  TModalResult ModalResult() const { return FModalResult; }
  void SetModalResult(TModalResult value) { FModalResult = value; }
  void Click() override;

 protected:
  void CreateWindowHandle(const TCreateParams& Params) override;

 private:
  void CNCommand(TWMCommand& Message);
  void CMDialogKey(TCMDialogKey& Message);
  void CMDialogChar(TCMDialogChar& Message);
  bool FDefault = false;
  bool FCancel = false;
  TModalResult FModalResult = mrNone;
  DECLARE_MESSAGE_MAP
};
