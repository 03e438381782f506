/*
 * Routes the key, change and focus events of three edit fields to shared typing rules and puts the
 * results back into the edit. Each key handler wraps its edit in a short-lived TEditLineOf, hands
 * it over with the current settings and stores the returned key. The integer edit keeps no number
 * of its own: its text is parsed whenever the value is asked for. The float edit holds FValue
 * beside the text, and rewrites the text from it when the value, digits or precision change or the
 * focus leaves.
 */
#include "components/KVEdit/KVEdit.h"

#include <cmath>

#include "host/controls/Forms.h"

// The edit as its typing rules see it; OnKeyPress is raised through the host edit's
// KeyPress, so the form's key preview and the event behave as for any edit.
template <class TEdit>
class TEditLineOf final : public TEditLine {
 public:
  explicit TEditLineOf(TEdit& Edit) : FEdit(Edit) {}
  String Text() const override { return FEdit.Text(); }
  void SetText(const String& Value) override {
    FEdit.SetText(Value);
    // The caret goes to the start after each new text, so a rule that wants it elsewhere must call
    // SetSelStart after SetText.
    FEdit.SetSelStart(0);
  }
  int SelStart() const override { return FEdit.SelStart(); }
  int SelLength() const override { return FEdit.SelLength(); }
  void SetSelStart(int Value) override { FEdit.SetSelStart(Value); }
  void FocusNextControl() override {
    // With both parameters 0 the message moves the focus to the next tab stop.
    if (FEdit.Parent() != nullptr) FEdit.Parent()->Perform(WM_NEXTDLGCTL, 0, 0);
  }
  // The qualified name bypasses virtual dispatch; a plain KeyPress call would re-enter the
  // override that built this object and recurse.
  void KeyPressEvent(Char& Key) override { FEdit.TCustomEdit::KeyPress(Key); }
  void SoundBeep() override { MessageBeep(0); }

 private:
  TEdit& FEdit;
};

namespace {

// The window style that aligns the text of a new edit window.
DWORD AlignmentStyle(TAlignment Alignment) {
  switch (Alignment) {
    case taRightJustify: return ES_RIGHT;
    case taCenter: return ES_CENTER;
    default: return ES_LEFT;
  }
}

bool Refused(bool Beep) {
  if (Beep) MessageBeep(0);
  return false;
}

}  // namespace

// --- TCustomAlignedEdit ---

TCustomAlignedEdit::TCustomAlignedEdit(TComponent* AOwner, TAlignment DefaultAlignment, DWORD LineStyle)
    : TCustomEdit(AOwner), FAlignment(DefaultAlignment), FLineStyle(LineStyle) {}

void TCustomAlignedEdit::SetAlignment(TAlignment value) {
  if (FAlignment == value) return;
  FAlignment = value;
  RecreateWnd();
}

void TCustomAlignedEdit::CreateParams(TCreateParams& Params) {
  TCustomEdit::CreateParams(Params);
  // The bits are ORed in after the inherited call has filled Params. ES_LEFT is 0, so left
  // alignment adds none.
  Params.Style |= ES_MULTILINE | FLineStyle | AlignmentStyle(FAlignment);
}

// --- TCustomFormatEdit ---

TCustomFormatEdit::TCustomFormatEdit(TComponent* AOwner) : TCustomAlignedEdit(AOwner, taLeftJustify, ES_WANTRETURN) {}

void TCustomFormatEdit::KeyPress(Char& Key) {
  TEditLineOf<TCustomFormatEdit> line(*this);
  Key = FormatEditKeyPress(line, {FEnterActive, false, true}, Key);
}

// --- TCustomIntEdit ---

TCustomIntEdit::TCustomIntEdit(TComponent* AOwner) : TCustomAlignedEdit(AOwner, taRightJustify) {}

void TCustomIntEdit::SetShowEmpty(bool value) {
  FShowEmpty = value;
  // FShowEmpty is already set, so any Change that SetText raises sees the new setting. A text such
  // as "10" matches neither test and stays.
  if (Text().empty() && !value) SetText("0");
  if (Text() == "0" && value) SetText("");
}

Integer TCustomIntEdit::Value() const { return IntEditValue(Text()); }

void TCustomIntEdit::SetValue(Integer value) {
  try {
    SetText(IntEditText(value, FShowEmpty));
  } catch (const Exception&) {
    // The edit keeps its text.
  }
}

void TCustomIntEdit::KeyPress(Char& Key) {
  TEditLineOf<TCustomIntEdit> line(*this);
  Key = IntEditKeyPress(line, Settings(), Key);
}

void TCustomIntEdit::KeyDown(Word& Key, TShiftState Shift) {
  TEditLineOf<TCustomIntEdit> line(*this);
  Key = IntEditKeyDown(line, Settings(), Key);
  // The inherited handler gets the key the rules returned, not necessarily the one pressed.
  TCustomEdit::KeyDown(Key, Shift);
}

void TCustomIntEdit::Change() {
  if (ComponentState() & csLoading) return;
  TCustomEdit::Change();
}

// Refused runs only after a rejection and returns false, so the beep never alters the verdict.
bool TCustomIntEdit::AcceptText(const String& NewText) { return IntEditAccepts(NewText) || Refused(FBeep); }

// --- TCustomFloatEdit ---

TCustomFloatEdit::TCustomFloatEdit(TComponent* AOwner) : TCustomAlignedEdit(AOwner, taRightJustify) { ShowFixed(); }

void TCustomFloatEdit::ShowFixed() { SetText(FloatEditText(FValue, FDigits, FPrecision)); }

void TCustomFloatEdit::SetDigits(int value) {
  // Clamping comes before the comparison: 25 on an edit already at 18 counts as no change.
  value = ClampFloatDigits(value);
  if (FDigits == value) return;
  FDigits = value;
  ShowFixed();
}

void TCustomFloatEdit::SetPrecision(int value) {
  value = ClampFloatDigits(value);
  if (FPrecision == value) return;
  FPrecision = value;
  ShowFixed();
}

void TCustomFloatEdit::SetValue(long double value) {
  if (!std::isfinite(value)) return;
  FValue = value;
  ShowFixed();
}

void TCustomFloatEdit::KeyPress(Char& Key) {
  TEditLineOf<TCustomFloatEdit> line(*this);
  Key = FloatEditKeyPress(line, Settings(), Key);
}

void TCustomFloatEdit::Change() {
  TEditLineOf<TCustomFloatEdit> line(*this);
  // FValue is updated first, so code run by the inherited Change reads the new value.
  FloatEditTextChanged(line, Settings(), FValue);
  TCustomEdit::Change();
}

void TCustomFloatEdit::DoExit() {
  ShowFixed();
  TCustomEdit::DoExit();
}

bool TCustomFloatEdit::AcceptText(const String& NewText) { return FloatEditAccepts(NewText) || Refused(FBeep); }
