// Edit fields of the suite on the host's edit line:
//   TFormatEdit: text aligned left, right or centred; Enter may move the focus on.
//   TIntEdit: an integer, typed with the sign keys, without leading zeros, 0 optionally
//             shown as an empty field; Backspace and Delete renormalise the number.
//   TFloatEdit: a decimal number with the comma as separator and an optional exponent,
//               read on every change, written with Digits decimals when the focus leaves.
// The typing rules live in EditRules.h; these classes hold the settings and connect the
// rules to the edit's key, change and focus handling.
#pragma once

#include "components/KVEdit/EditRules.h"
#include "host/widgets/Edit.h"

// What the three edits share: a window of several lines (so the text can be aligned),
// the alignment of the text, and whether Enter moves the focus on.
class TCustomAlignedEdit : public TCustomEdit {
 public:
  TAlignment Alignment() const { return FAlignment; }
  // Applies to a new window, so a change re-creates it.
  void SetAlignment(TAlignment value);
  bool EnterActive() const { return FEnterActive; }
  void SetEnterActive(bool value) { FEnterActive = value; }

 protected:
  // `LineStyle`: what the edit adds to the multi-line window style (ES_WANTRETURN).
  TCustomAlignedEdit(TComponent* AOwner, TAlignment DefaultAlignment, DWORD LineStyle = 0);
  void CreateParams(TCreateParams& Params) override;
  bool FEnterActive = false;

 private:
  TAlignment FAlignment;
  DWORD FLineStyle;
};

class TCustomFormatEdit : public TCustomAlignedEdit {
 public:
  explicit TCustomFormatEdit(TComponent* AOwner);

 protected:
  void KeyPress(Char& Key) override;

 private:
  template <class T>
  friend class TEditLineOf;
};

class TCustomIntEdit : public TCustomAlignedEdit {
 public:
  explicit TCustomIntEdit(TComponent* AOwner);
  bool Beep() const { return FBeep; }
  void SetBeep(bool value) { FBeep = value; }
  bool ShowEmpty() const { return FShowEmpty; }
  void SetShowEmpty(bool value);
  // The text read as an integer: 0 for an empty or unreadable text.
  Integer Value() const;
  void SetValue(Integer value);

 protected:
  void KeyPress(Char& Key) override;
  void KeyDown(Word& Key, TShiftState Shift) override;
  void Change() override;
  bool AcceptText(const String& NewText) override;

 private:
  template <class T>
  friend class TEditLineOf;
  TEditSettings Settings() const { return {FEnterActive, FBeep, FShowEmpty}; }
  bool FBeep = false;
  bool FShowEmpty = true;
};

class TCustomFloatEdit : public TCustomAlignedEdit {
 public:
  explicit TCustomFloatEdit(TComponent* AOwner);
  bool Beep() const { return FBeep; }
  void SetBeep(bool value) { FBeep = value; }
  // Decimals shown and significant digits, each 0..18 (values beyond are taken as 18).
  int Digits() const { return FDigits; }
  void SetDigits(int value);
  int Precision() const { return FPrecision; }
  void SetPrecision(int value);
  // The value the text last read as. Setting it writes the fixed format; a value that
  // is not finite is refused and leaves the edit as it was.
  long double Value() const { return FValue; }
  void SetValue(long double value);

 protected:
  void KeyPress(Char& Key) override;
  void Change() override;
  void DoExit() override;
  bool AcceptText(const String& NewText) override;

 private:
  template <class T>
  friend class TEditLineOf;
  TEditSettings Settings() const { return {FEnterActive, FBeep, true}; }
  void ShowFixed();
  bool FBeep = true;
  int FDigits = 2;
  long double FValue = 0;
  int FPrecision = 18;
};

class TFormatEdit : public TCustomFormatEdit {
 public:
  explicit TFormatEdit(TComponent* AOwner) : TCustomFormatEdit(AOwner) {}
};

class TIntEdit : public TCustomIntEdit {
 public:
  explicit TIntEdit(TComponent* AOwner) : TCustomIntEdit(AOwner) {}
};

class TFloatEdit : public TCustomFloatEdit {
 public:
  explicit TFloatEdit(TComponent* AOwner) : TCustomFloatEdit(AOwner) {}
};
