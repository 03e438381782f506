// The typing rules of the formatted and numeric edits: which keys the integer and
// decimal edits take, how they keep their text a number, how they read and write it.
// The rules work on the edit through TEditLine, so they run the same on a window's
// edit and on a plain line in a test.
#pragma once

#include <cstdint>

#include "host/classes/FormatSettings.h"
#include "host/controls/Messages.h"

// The edit as its rules see it.
class TEditLine {
 public:
  virtual ~TEditLine() = default;
  // Replacing the text puts the caret at 0 and runs the edit's change handling.
  virtual String Text() const = 0;
  virtual void SetText(const String& Value) = 0;
  // Caret and selection in characters. Setting the caret clears the selection and is
  // limited to 0 .. the length of the text.
  virtual int SelStart() const = 0;
  virtual int SelLength() const = 0;
  virtual void SetSelStart(int Value) = 0;
  // Moves the focus on to the next control in tab order (Enter with EnterActive).
  virtual void FocusNextControl() = 0;
  // Raises OnKeyPress, whose handler may change the key.
  virtual void KeyPressEvent(Char& Key) = 0;
  // The refusal sound (MessageBeep(0) on a window).
  virtual void SoundBeep() = 0;
};

struct TEditSettings {
  bool EnterActive = false;
  bool Beep = false;
  bool ShowEmpty = true;  // integer edit: 0 shows as an empty field
};

constexpr Char kNoKey = 0;
constexpr Char kCopyKey = 3;    // Ctrl+C
constexpr Char kBackspaceKey = 8;
constexpr Char kReturnKey = 13;
constexpr Char kPasteKey = 22;  // Ctrl+V
constexpr Char kCutKey = 24;    // Ctrl+X
constexpr Char kEscapeKey = 27;

// Formatted edit: Enter may move the focus on, then OnKeyPress. Returns the key for the
// edit to insert (kNoKey for none). A single-line edit inserts no carriage return.
Char FormatEditKeyPress(TEditLine& Edit, const TEditSettings& Settings, Char Key);

// Integer edit: the sign keys, the leading-zero rules and Backspace, which deletes the
// one character before the caret and renormalises the number. Returns the key to insert.
Char IntEditKeyPress(TEditLine& Edit, const TEditSettings& Settings, Char Key);
// Integer edit, key down: Delete removes the character after the caret and
// renormalises. Returns the key for the edit's own handling (0 when done here).
Word IntEditKeyDown(TEditLine& Edit, const TEditSettings& Settings, Word Key);
// The integer edit's value of a text: 0 for an empty or unreadable text.
std::int32_t IntEditValue(const String& Text);
// The text that shows `Value`.
String IntEditText(std::int32_t Value, bool ShowEmpty);
// Whether the integer edit may hold `Text` (typed, pasted or cut to it): empty, a lone
// minus, or a 32-bit integer.
bool IntEditAccepts(const String& Text);

// Decimal edit: "." and "e" become the decimal separator and "E"; one separator, one
// exponent behind it, a minus in front or right after the exponent, no leading zeros.
// Raises OnKeyPress before the filter and again for a key that passed it.
Char FloatEditKeyPress(TEditLine& Edit, const TEditSettings& Settings, Char Key);
// Decimal edit, text changed: reads the value; an unreadable text is replaced by the
// last value in general format (with a beep) and the caret steps back one place.
// The caller raises OnChange afterwards.
void FloatEditTextChanged(TEditLine& Edit, const TEditSettings& Settings, long double& Value);
// The decimal edit's normalised text: `Digits` decimals, at most `Precision`
// significant digits.
String FloatEditText(long double Value, int Digits, int Precision);
// Whether the decimal edit may hold `Text`: empty, a lone minus, or a number.
bool FloatEditAccepts(const String& Text);

// Digits and Precision of the decimal edit stay in 0..18.
int ClampFloatDigits(int Value);
