#include "components/KVEdit/EditRules.h"

#include <algorithm>
#include <string>

#include "host/classes/StringUtils.h"

namespace {

using Line = std::u32string;

Line Chars(const TEditLine& Edit) { return Utf8ToCodePoints(Edit.Text()); }
void Put(TEditLine& Edit, const Line& Text) { Edit.SetText(CodePointsToUtf8(Text)); }

// Joined piece by piece: GCC 12 warns falsely about operator+ on these strings.
Line Joined(const Line& A, const Line& B, const Line& C = Line()) {
  Line result;
  result.reserve(A.size() + B.size() + C.size());
  result.append(A).append(B).append(C);
  return result;
}

bool IsDigitKey(Char Key) { return Key >= '0' && Key <= '9'; }

Char Reject(TEditLine& Edit, const TEditSettings& Settings) {
  if (Settings.Beep) Edit.SoundBeep();
  return kNoKey;
}

// Enter with EnterActive moves the focus on and is consumed.
bool EnterMovesOn(TEditLine& Edit, const TEditSettings& Settings, Char& Key) {
  if (Key != kReturnKey || !Settings.EnterActive) return false;
  Edit.FocusNextControl();
  Key = kNoKey;
  return true;
}

// 1-based position of the first `C` in `Text`, 0 when absent.
int PositionOf(const Line& Text, char32_t C) {
  const std::size_t at = Text.find(C);
  return at == Line::npos ? 0 : int(at) + 1;
}

// The integer edit shows `Text` read as a number (0 when it is none).
void Renormalise(TEditLine& Edit, const TEditSettings& Settings, const Line& Text) {
  Edit.SetText(IntEditText(IntEditValue(CodePointsToUtf8(Text)), Settings.ShowEmpty));
}

void ClearInt(TEditLine& Edit, const TEditSettings& Settings) {
  Edit.SetText(IntEditText(0, Settings.ShowEmpty));
  Edit.SetSelStart(1);
}

// Backspace deletes the one character before the caret (a selection is not deleted as
// a block, except a whole one) and renormalises the number.
void IntBackspace(TEditLine& Edit, const TEditSettings& Settings) {
  Line text = Chars(Edit);
  if (text.size() == 1 || Edit.SelLength() == int(text.size())) ClearInt(Edit, Settings);
  text = Chars(Edit);
  const int at = std::clamp(Edit.SelStart(), 0, int(text.size()));
  const Line head = at >= 1 ? text.substr(0, std::size_t(at - 1)) : Line();
  Renormalise(Edit, Settings, Joined(head, text.substr(std::size_t(at))));
  // Never before the start, even when the caret stood at 0.
  Edit.SetSelStart(IntEditValue(Edit.Text()) == 0 ? 1 : std::max(at - 1, 0));
}

// The text the edit would hold after inserting `Key` at the caret over the selection.
Line WithKeyInserted(const TEditLine& Edit, Char Key) {
  const Line text = Chars(Edit);
  const std::size_t at = std::size_t(std::clamp(Edit.SelStart(), 0, int(text.size())));
  const std::size_t length = std::min(std::size_t(std::max(Edit.SelLength(), 0)), text.size() - at);
  return Joined(text.substr(0, at), Line(1, Key), text.substr(at + length));
}

}  // namespace

Char FormatEditKeyPress(TEditLine& Edit, const TEditSettings& Settings, Char Key) {
  EnterMovesOn(Edit, Settings, Key);
  Edit.KeyPressEvent(Key);
  return Key;
}

Char IntEditKeyPress(TEditLine& Edit, const TEditSettings& Settings, Char Key) {
  EnterMovesOn(Edit, Settings, Key);
  const bool allowed = Key == kNoKey || Key == kCopyKey || Key == kBackspaceKey || Key == kPasteKey ||
                       Key == kCutKey || Key == kEscapeKey || Key == '+' || Key == '-' || IsDigitKey(Key);
  if (!allowed) return Reject(Edit, Settings);

  Line text = Chars(Edit);
  const int caret = Edit.SelStart();
  // The sign goes in front wherever the caret is.
  if (Key == '-') {
    if (text.find(U'-') != Line::npos) return Reject(Edit, Settings);
    Put(Edit, Joined(U"-", text));
    Edit.SetSelStart(caret + 1);
    return kNoKey;
  }
  if (Key == '+') {
    if (text.empty() || text[0] != U'-') return Reject(Edit, Settings);
    Put(Edit, text.substr(1));
    Edit.SetSelStart(std::max(caret - 1, 0));
    return kNoKey;
  }
  if (Key == '0' && caret == 0) {
    if (Edit.SelLength() < int(text.size())) return kNoKey;  // no zero in front of digits
    Key = kBackspaceKey;                                     // a zero over everything clears
  }
  if (Key == kBackspaceKey) {
    IntBackspace(Edit, Settings);
    return kNoKey;
  }
  if (IsDigitKey(Key)) {
    // A lone leading zero gives way to the digit typed after it.
    if (Edit.SelStart() == 1 && !text.empty() && text[0] == U'0') Put(Edit, text.substr(1));
    if (!IntEditAccepts(CodePointsToUtf8(WithKeyInserted(Edit, Key)))) return Reject(Edit, Settings);
  }
  if (Key != kNoKey) Edit.KeyPressEvent(Key);
  return Key;
}

Word IntEditKeyDown(TEditLine& Edit, const TEditSettings& Settings, Word Key) {
  if (Key != VK_DELETE) return Key;
  if (Edit.SelLength() == int(Chars(Edit).size())) ClearInt(Edit, Settings);
  if (Chars(Edit).size() == 1 && Edit.SelStart() == 0) ClearInt(Edit, Settings);
  const Line text = Chars(Edit);
  const int at = std::clamp(Edit.SelStart(), 0, int(text.size()));
  const Line tail = std::size_t(at) < text.size() ? text.substr(std::size_t(at) + 1) : Line();
  Renormalise(Edit, Settings, Joined(text.substr(0, std::size_t(at)), tail));
  Edit.SetSelStart(at);
  return 0;
}

std::int32_t IntEditValue(const String& Text) { return Text.empty() ? 0 : StrToIntDef(Text, 0); }

String IntEditText(std::int32_t Value, bool ShowEmpty) {
  if (Value != 0) return std::to_string(Value);
  return ShowEmpty ? String() : String("0");
}

bool IntEditAccepts(const String& Text) {
  std::int32_t value = 0;
  return Text.empty() || Text == "-" || (Text[0] != '+' && TryStrToInt(Text, value));
}

Char FloatEditKeyPress(TEditLine& Edit, const TEditSettings& Settings, Char Key) {
  const char32_t separator = char32_t(FormatSettings.DecimalSeparator);
  if (Key == 'e') Key = 'E';
  if (Key == '.' || Key == ',') Key = separator;
  const Line text = Chars(Edit);
  const int comma = PositionOf(text, separator);
  const int exponent = PositionOf(text, U'E');

  if (!EnterMovesOn(Edit, Settings, Key)) Edit.KeyPressEvent(Key);
  const bool allowed = Key == kNoKey || Key == kBackspaceKey || Key == kEscapeKey || Key == separator ||
                       Key == '-' || Key == 'E' || IsDigitKey(Key);
  if (!allowed) return Reject(Edit, Settings);

  if (!text.empty()) {
    const int caret = Edit.SelStart();
    const int length = Edit.SelLength();
    // A marker already in the text may only be typed again over a selection that holds
    // it (not as its last character).
    auto replacesOwn = [&](int position) { return caret < position && position < caret + length; };
    if (Key == '-') {
      const bool afterExponent = caret > 0 && std::size_t(caret) <= text.size() && text[std::size_t(caret) - 1] == U'E';
      if (!afterExponent && (caret != 0 || text[0] == U'-')) return Reject(Edit, Settings);
    }
    if (Key == 'E') {
      if (comma != 0 && comma > caret) return Reject(Edit, Settings);  // not in front of the comma
      if (exponent != 0 && !replacesOwn(exponent)) return Reject(Edit, Settings);
    }
    if (Key == separator) {
      if (exponent != 0 && exponent < caret + 1) return Reject(Edit, Settings);  // not behind the exponent
      if (comma != 0 && !replacesOwn(comma)) return Reject(Edit, Settings);
    }
    if (Key == '0' && length == 0 && text[0] == U'-') {
      const bool secondIsZero = text.size() > 1 && text[1] == U'0';
      if (caret == 0) return Reject(Edit, Settings);                  // no zero before the minus
      if (caret == 1 && secondIsZero) return Reject(Edit, Settings);  // no second zero after "-0"
      if (caret == 1 && comma > 1) return Reject(Edit, Settings);     // no leading zero after "-"
    }
    // A leading zero gives way to the digit typed after it.
    if (IsDigitKey(Key)) {
      if (caret == 1 && text[0] == U'0') {
        Put(Edit, text.substr(1));
      } else if (caret == 2 && text.size() >= 2 && text[0] == U'-' && text[1] == U'0') {
        Put(Edit, Joined(U"-", text.substr(2)));
        Edit.SetSelStart(1);
      }
    }
  }
  if (Key != kNoKey) Edit.KeyPressEvent(Key);
  return Key;
}

void FloatEditTextChanged(TEditLine& Edit, const TEditSettings& Settings, long double& Value) {
  const String text = Edit.Text();
  if (text.empty() || text == "-") {
    Value = 0;
    return;
  }
  long double read = 0;
  if (TryStrToFloat(text, read)) {
    Value = read;
    return;
  }
  if (Settings.Beep) Edit.SoundBeep();
  const int caret = Edit.SelStart();
  // The restored text must read back, or its own change handling would restore again.
  const String general = FloatToStr(Value);
  const bool readsBack = TryStrToFloat(general, read);
  if (!readsBack) Value = 0;
  Edit.SetText(readsBack ? general : String(1, '0'));
  Edit.SetSelStart(std::max(caret - 1, 0));
}

String FloatEditText(long double Value, int Digits, int Precision) {
  return FloatToStrF(Value, ffFixed, Precision, Digits);
}

bool FloatEditAccepts(const String& Text) {
  long double value = 0;
  return Text.empty() || Text == "-" || TryStrToFloat(Text, value);
}

int ClampFloatDigits(int Value) { return std::clamp(Value, 0, 18); }
