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

class TCustomFormatEdit : public TCustomEdit {
 public:
  explicit TCustomFormatEdit(TComponent* AOwner);
  TAlignment Alignment() const { return FAlignment; }
  void SetAlignment(TAlignment value);
  bool EnterActive() const { return FEnterActive; }
  void SetEnterActive(bool value) { FEnterActive = value; }

 protected:
  void CreateParams(TCreateParams& Params) override;
  void KeyPress(Char& Key) override;

 private:
  template <class T>
  friend class TEditLineOf;
  TAlignment FAlignment = taLeftJustify;
  bool FEnterActive = false;
};

class TCustomIntEdit : public TCustomEdit {
 public:
  explicit TCustomIntEdit(TComponent* AOwner);
  TAlignment Alignment() const { return FAlignment; }
  void SetAlignment(TAlignment value);
  bool Beep() const { return FBeep; }
  void SetBeep(bool value) { FBeep = value; }
  bool EnterActive() const { return FEnterActive; }
  void SetEnterActive(bool value) { FEnterActive = value; }
  bool ShowEmpty() const { return FShowEmpty; }
  void SetShowEmpty(bool value);
  // The text read as an integer: 0 for an empty or unreadable text.
  Integer Value() const;
  void SetValue(Integer value);

 protected:
  void CreateParams(TCreateParams& Params) override;
  void KeyPress(Char& Key) override;
  void KeyDown(Word& Key, TShiftState Shift) override;
  void Change() override;
  bool AcceptText(const String& NewText) override;

 private:
  template <class T>
  friend class TEditLineOf;
  TEditSettings Settings() const { return {FEnterActive, FBeep, FShowEmpty}; }
  TAlignment FAlignment = taRightJustify;
  bool FBeep = false;
  bool FEnterActive = false;
  bool FShowEmpty = true;
};

class TCustomFloatEdit : public TCustomEdit {
 public:
  explicit TCustomFloatEdit(TComponent* AOwner);
  TAlignment Alignment() const { return FAlignment; }
  void SetAlignment(TAlignment value);
  bool Beep() const { return FBeep; }
  void SetBeep(bool value) { FBeep = value; }
  bool EnterActive() const { return FEnterActive; }
  void SetEnterActive(bool value) { FEnterActive = value; }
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
  void CreateParams(TCreateParams& Params) override;
  void KeyPress(Char& Key) override;
  void Change() override;
  void DoExit() override;
  bool AcceptText(const String& NewText) override;

 private:
  template <class T>
  friend class TEditLineOf;
  TEditSettings Settings() const { return {FEnterActive, FBeep, true}; }
  void ShowFixed();
  TAlignment FAlignment = taRightJustify;
  bool FBeep = true;
  int FDigits = 2;
  long double FValue = 0;
  int FPrecision = 18;
  bool FEnterActive = false;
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
