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
    FEdit.SetSelStart(0);
  }
  int SelStart() const override { return FEdit.SelStart(); }
  int SelLength() const override { return FEdit.SelLength(); }
  void SetSelStart(int Value) override { FEdit.SetSelStart(Value); }
  void FocusNextControl() override {
    if (FEdit.Parent() != nullptr) FEdit.Parent()->Perform(WM_NEXTDLGCTL, 0, 0);
  }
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

// Alignment applies to a new window, so a change re-creates it.
template <class TEdit>
void ChangeAlignment(TEdit& Edit, TAlignment& Field, TAlignment Value) {
  if (Field == Value) return;
  Field = Value;
  Edit.RecreateWnd();
}

bool Refused(bool Beep) {
  if (Beep) MessageBeep(0);
  return false;
}

}  // namespace

// --- TCustomFormatEdit ---

TCustomFormatEdit::TCustomFormatEdit(TComponent* AOwner) : TCustomEdit(AOwner) {}

void TCustomFormatEdit::SetAlignment(TAlignment value) { ChangeAlignment(*this, FAlignment, value); }

void TCustomFormatEdit::CreateParams(TCreateParams& Params) {
  TCustomEdit::CreateParams(Params);
  Params.Style |= ES_MULTILINE | ES_WANTRETURN | AlignmentStyle(FAlignment);
}

void TCustomFormatEdit::KeyPress(Char& Key) {
  TEditLineOf<TCustomFormatEdit> line(*this);
  Key = FormatEditKeyPress(line, {FEnterActive, false, true}, Key);
}

// --- TCustomIntEdit ---

TCustomIntEdit::TCustomIntEdit(TComponent* AOwner) : TCustomEdit(AOwner) {}

void TCustomIntEdit::SetAlignment(TAlignment value) { ChangeAlignment(*this, FAlignment, value); }

void TCustomIntEdit::CreateParams(TCreateParams& Params) {
  TCustomEdit::CreateParams(Params);
  Params.Style |= ES_MULTILINE | AlignmentStyle(FAlignment);
}

void TCustomIntEdit::SetShowEmpty(bool value) {
  FShowEmpty = value;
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
  TCustomEdit::KeyDown(Key, Shift);
}

void TCustomIntEdit::Change() {
  if (ComponentState() & csLoading) return;
  TCustomEdit::Change();
}

bool TCustomIntEdit::AcceptText(const String& NewText) { return IntEditAccepts(NewText) || Refused(FBeep); }

// --- TCustomFloatEdit ---

TCustomFloatEdit::TCustomFloatEdit(TComponent* AOwner) : TCustomEdit(AOwner) { ShowFixed(); }

void TCustomFloatEdit::SetAlignment(TAlignment value) { ChangeAlignment(*this, FAlignment, value); }

void TCustomFloatEdit::CreateParams(TCreateParams& Params) {
  TCustomEdit::CreateParams(Params);
  Params.Style |= ES_MULTILINE | AlignmentStyle(FAlignment);
}

void TCustomFloatEdit::ShowFixed() { SetText(FloatEditText(FValue, FDigits, FPrecision)); }

void TCustomFloatEdit::SetDigits(int value) {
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
  FloatEditTextChanged(line, Settings(), FValue);
  TCustomEdit::Change();
}

void TCustomFloatEdit::DoExit() {
  ShowFixed();
  TCustomEdit::DoExit();
}

bool TCustomFloatEdit::AcceptText(const String& NewText) { return FloatEditAccepts(NewText) || Refused(FBeep); }
