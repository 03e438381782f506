// Labels: text drawn with DrawText on the parent's canvas, sized to the text, and the
// accelerator that hands the focus to another control.
#include "host/widgets/StdCtrls.h"

#include "host/streaming/NameFixups.h"

namespace {
const UINT kAlignmentFlags[] = {DT_LEFT, DT_RIGHT, DT_CENTER};
}

// --- TFocusControlLink ---

TFocusControlLink::~TFocusControlLink() {
  // Withdraws the label's registration, so that the control, if it outlives the label, does not
  // notify a destroyed object.
  if (FControl != nullptr) FControl->RemoveFreeNotification(FLabel);
}

void TFocusControlLink::SetControl(TWinControl* value) {
  if (FControl == value) return;
  // The old registration goes before the new one is made, so the label is registered only with the
  // control the link currently holds.
  if (FControl != nullptr) FControl->RemoveFreeNotification(FLabel);
  FControl = value;
  if (value != nullptr) value->FreeNotification(FLabel);
}

void TFocusControlLink::Notification(TComponent* AComponent, TOperation Operation) {
  if (Operation == opRemove && AComponent == FControl) FControl = nullptr;
}

// If one of the tests fails, Result stays as it was and the message remains unhandled by this
// label.
void TFocusControlLink::DialogChar(TCMDialogChar& Message, const String& Caption, bool Enabled,
                                   bool ShowAccelChar) {
  if (FControl != nullptr && Enabled && ShowAccelChar && IsAccel(Message.CharCode(), Caption) &&
      FControl->CanFocus()) {
    FControl->SetFocus();
    Message.Result = 1;
  }
}

// --- TCustomLabel ---

TCustomLabel::TCustomLabel(TComponent* AOwner) : TGraphicControl(AOwner) {
  // The csOpaque bit is the only record of transparency, so a label starts out opaque.
  FControlStyle |= csOpaque | csReplicatable;
  FWidth = 65;
  FHeight = 17;
  FAutoSize = true;
}

TCustomLabel::~TCustomLabel() {
  DropNameFixups(this);
}

BEGIN_MESSAGE_MAP(TCustomLabel, TGraphicControl)
  MESSAGE_HANDLER(CM_TEXTCHANGED, TMessage, CMTextChanged)
  MESSAGE_HANDLER(CM_FONTCHANGED, TMessage, CMFontChanged)
  MESSAGE_HANDLER(CM_DIALOGCHAR, TCMDialogChar, CMDialogChar)
  MESSAGE_HANDLER(CM_MOUSEENTER, TMessage, CMMouseEnter)
  MESSAGE_HANDLER(CM_MOUSELEAVE, TMessage, CMMouseLeave)
END_MESSAGE_MAP

UINT TCustomLabel::TextFlags() const {
  return DT_EXPANDTABS | (FWordWrap ? UINT(DT_WORDBREAK) : 0u) | kAlignmentFlags[FAlignment];
}

void TCustomLabel::DoDrawText(TRect& Rect, UINT Flags) {
  String text = GetLabelText();
  // An empty caption (or a lone accelerator mark) still measures one line.
  if ((Flags & DT_CALCRECT) && (text.empty() || (FShowAccelChar && text == "&"))) text += " ";
  // Makes DrawText show '&' as an ordinary character; measuring passes here too, so the measured
  // size matches what is drawn.
  if (!FShowAccelChar) Flags |= DT_NOPREFIX;
  TCanvas* canvas = Canvas();
  canvas->SetFont(Font());
  // Measuring takes the plain path even for a disabled label, so its size does not depend on
  // Enabled.
  if ((Flags & DT_CALCRECT) || Enabled()) {
    DrawText(canvas->Handle(), text, -1, Rect, Flags);
    return;
  }
  // Disabled: an embossed copy, highlight one pixel lower right under the shadow.
  OffsetRect(Rect, 1, 1);
  canvas->Font()->SetColor(clBtnHighlight);
  DrawText(canvas->Handle(), text, -1, Rect, Flags);
  // Moves back for the shadow copy, which also returns the caller's rectangle to its original
  // place.
  OffsetRect(Rect, -1, -1);
  canvas->Font()->SetColor(clBtnShadow);
  DrawText(canvas->Handle(), text, -1, Rect, Flags);
}

void TCustomLabel::Paint() {
  TCanvas* canvas = Canvas();
  if (!Transparent()) {
    canvas->Brush()->SetColor(Color());
    canvas->Brush()->SetStyle(bsSolid);
    canvas->FillRect(ClientRect());
  }
  canvas->Brush()->SetStyle(bsClear);
  TRect r = ClientRect();
  const UINT flags = TextFlags();
  if (FLayout != tlTop) {
    // Measures in a copy, because DT_CALCRECT overwrites the rectangle. In a label 40 high with
    // text 16 high, 24 pixels are free: bottom layout moves the text down by 24, centred layout by
    // 12. Text taller than the label gives a negative value and starts above the top edge.
    TRect calc = r;
    DoDrawText(calc, flags | DT_CALCRECT);
    const int free = Height() - calc.Bottom;
    OffsetRect(r, 0, FLayout == tlBottom ? free : free / 2);
  }
  DoDrawText(r, flags);
}

// Does nothing during loading; Loaded calls it once the properties are in. Measuring starts from
// the present client width, which is where wrapped text breaks.
void TCustomLabel::AdjustBounds() {
  if ((ComponentState() & csLoading) || !FAutoSize) return;
  TRect r = ClientRect();
  DoDrawText(r, TextFlags() | DT_CALCRECT);
  int x = Left();
  // Keeps the right edge in place: at left 10 and width 65, text 40 wide moves the label to 35,
  // and the edge stays at 75.
  if (FAlignment == taRightJustify) x += Width() - r.Right;
  SetBounds(x, Top(), r.Right, r.Bottom);
}

void TCustomLabel::Loaded() {
  // The inherited call has to come first, as AdjustBounds returns early while csLoading is set.
  TGraphicControl::Loaded();
  ResolveNameFixups(this);
  AdjustBounds();
}

void TCustomLabel::Notification(TComponent* AComponent, TOperation Operation) {
  TGraphicControl::Notification(AComponent, Operation);
  FFocusControl.Notification(AComponent, Operation);
}

void TCustomLabel::SetAutoSize(bool value) {
  if (FAutoSize == value) return;
  FAutoSize = value;
  AdjustBounds();
}

void TCustomLabel::SetAlignment(TAlignment value) {
  if (FAlignment == value) return;
  FAlignment = value;
  // Alignment only moves the text within the label, so a repaint is enough and nothing is
  // measured.
  Invalidate();
}

void TCustomLabel::SetLayout(TTextLayout value) {
  if (FLayout == value) return;
  FLayout = value;
  Invalidate();
}

void TCustomLabel::SetWordWrap(bool value) {
  if (FWordWrap == value) return;
  FWordWrap = value;
  AdjustBounds();
  // Needed besides AdjustBounds, which does nothing with AutoSize off and may arrive at the same
  // size as before.
  Invalidate();
}

void TCustomLabel::SetTransparent(bool value) {
  if (Transparent() == value) return;
  if (value)
    FControlStyle &= ~csOpaque;
  else
    FControlStyle |= csOpaque;
  Invalidate();
}

void TCustomLabel::SetShowAccelChar(bool value) {
  if (FShowAccelChar == value) return;
  FShowAccelChar = value;
  AdjustBounds();
  Invalidate();
}

void TCustomLabel::SetFocusControl(TWinControl* value) { FFocusControl.SetControl(value); }

void TCustomLabel::CMTextChanged(TMessage&) {
  Invalidate();
  AdjustBounds();
}

void TCustomLabel::CMFontChanged(TMessage& Message) {
  TGraphicControl::Dispatch(Message);
  AdjustBounds();
}

// Takes the accelerator from Caption(), not GetLabelText(), so a subclass that draws other text
// still answers to its caption's key.
void TCustomLabel::CMDialogChar(TCMDialogChar& Message) {
  FFocusControl.DialogChar(Message, Caption(), Enabled(), FShowAccelChar);
}

void TCustomLabel::CMMouseEnter(TMessage&) {
  if (OnMouseEnter) OnMouseEnter(this);
}

void TCustomLabel::CMMouseLeave(TMessage&) {
  if (OnMouseLeave) OnMouseLeave(this);
}
