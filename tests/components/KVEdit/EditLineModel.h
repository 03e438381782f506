// A single edit line with the platform edit's own editing (a key replaces the
// selection, Backspace and Delete, the clipboard keys), driving the numeric edits'
// rules the way the edit window does: key press rules first, then the edit inserts
// what they left.
#pragma once

#include <algorithm>
#include <functional>
#include <string>

#include "components/KVEdit/EditRules.h"
#include "host/classes/StringUtils.h"

class TEditLineModel : public TEditLine {
 public:
  enum class TKind { Format, Int, Float };

  explicit TEditLineModel(TKind Kind, String Start = "") : FKind(Kind), FText(Utf8ToCodePoints(Start)) {}

  TEditSettings Settings;
  long double Value = 0;
  String Clipboard;
  int Beeps = 0;
  int KeyPresses = 0;
  int FocusMoves = 0;
  std::function<void(Char&)> OnKeyPress;

  String Text() const override { return CodePointsToUtf8(FText); }
  void SetText(const String& Value) override {
    FText = Utf8ToCodePoints(Value);
    FSelStart = 0;
    FSelLength = 0;
    Changed();
  }
  int SelStart() const override { return FSelStart; }
  int SelLength() const override { return FSelLength; }
  void SetSelStart(int Value) override {
    FSelStart = std::clamp(Value, 0, int(FText.size()));
    FSelLength = 0;
  }
  void Select(int Start, int Length) {
    FSelStart = std::clamp(Start, 0, int(FText.size()));
    FSelLength = std::clamp(Length, 0, int(FText.size()) - FSelStart);
  }
  void FocusNextControl() override { ++FocusMoves; }
  void KeyPressEvent(Char& Key) override {
    ++KeyPresses;
    if (OnKeyPress) OnKeyPress(Key);
  }
  void SoundBeep() override { ++Beeps; }

  // A typed character: the rules, then the edit's insertion of the key they left.
  void Type(Char Key) {
    switch (FKind) {
      case TKind::Format: Key = FormatEditKeyPress(*this, Settings, Key); break;
      case TKind::Int: Key = IntEditKeyPress(*this, Settings, Key); break;
      case TKind::Float: Key = FloatEditKeyPress(*this, Settings, Key); break;
    }
    Insert(Key);
  }
  void Type(const String& Keys) {
    for (char32_t c : Utf8ToCodePoints(Keys)) Type(c);
  }
  // The Delete key: the integer edit's rule, else the edit's own deletion.
  void PressDelete() {
    Word key = VK_DELETE;
    if (FKind == TKind::Int) key = IntEditKeyDown(*this, Settings, key);
    if (key == VK_DELETE) ReplaceSelection({}, true, false);
  }
  // A paste from the context menu: kept only if the edit may hold the result.
  void Paste() { ReplaceSelection(Utf8ToCodePoints(Clipboard).substr(0, FirstLineLength()), false, true); }

 private:
  void Changed() {
    if (FKind == TKind::Float) FloatEditTextChanged(*this, Settings, Value);
  }
  bool Accepts(const String& Text) const {
    switch (FKind) {
      case TKind::Int: return IntEditAccepts(Text);
      case TKind::Float: return FloatEditAccepts(Text);
      case TKind::Format: return true;
    }
    return true;
  }
  std::size_t FirstLineLength() const {
    const std::size_t end = Clipboard.find_first_of("\r\n");
    return end == String::npos ? String::npos : end;
  }
  void Insert(Char Key) {
    switch (Key) {
      case kNoKey:
      case kReturnKey:
      case kEscapeKey: return;
      case kBackspaceKey:
        if (FSelLength == 0 && FSelStart > 0) Select(FSelStart - 1, 1);
        ReplaceSelection({}, false, false);
        return;
      case kCopyKey: Clipboard = CodePointsToUtf8(FText.substr(std::size_t(FSelStart), std::size_t(FSelLength))); return;
      case kCutKey: {
        const String cut = CodePointsToUtf8(FText.substr(std::size_t(FSelStart), std::size_t(FSelLength)));
        if (ReplaceSelection({}, false, true)) Clipboard = cut;
        return;
      }
      case kPasteKey: Paste(); return;
      default:
        if (Key >= 32 && Key != 127) ReplaceSelection(std::u32string(1, Key), false, false);
    }
  }
  // Replaces the selection (or with `Forward` and no selection the character after the
  // caret). A clipboard change (`Checked`) is refused when the edit may not hold the
  // result; typed keys have passed the edit's rules already.
  bool ReplaceSelection(const std::u32string& With, bool Forward, bool Checked) {
    std::size_t at = std::size_t(FSelStart), length = std::size_t(FSelLength);
    if (Forward && length == 0) length = at < FText.size() ? 1 : 0;
    std::u32string next = FText.substr(0, at) + With + FText.substr(at + length);
    if (next == FText) return true;
    if (Checked && !Accepts(CodePointsToUtf8(next))) {
      if (Settings.Beep) ++Beeps;
      return false;
    }
    FText = next;
    FSelStart = int(at + With.size());
    FSelLength = 0;
    Changed();
    return true;
  }

  TKind FKind;
  std::u32string FText;
  int FSelStart = 0;
  int FSelLength = 0;
};
