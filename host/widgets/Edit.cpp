/*
 * Wraps a native edit line and keeps its settings and selection in fields, so they can be applied
 * to a window created later. While a window exists, text and selection are read from it;
 * DestroyWnd copies them back before it goes. Typed characters pass through WMChar, which handles
 * the clipboard keys and letter case and leaves the rest to the line. Cut, paste, clear and
 * SetSelText all meet in ReplaceSelection, which enforces read-only, maximum length and
 * AcceptText. EN_CHANGE from the line is what raises OnChange.
 */
#include "host/widgets/Edit.h"

#include <algorithm>

#include "host/classes/StringUtils.h"
#include "host/graphics/Clipboard.h"
#include "host/graphics/FontPrivate.h"
#include "host/platform/Window.h"

namespace {

using platform::TNativeValue;

std::u32string Joined(const std::u32string& A, const std::u32string& B, const std::u32string& C) {
  std::u32string result;
  result.reserve(A.size() + B.size() + C.size());
  result.append(A).append(B).append(C);
  return result;
}

// What a paste inserts into one line: the clipboard's first line.
String FirstLine(const String& Text) { return Text.substr(0, Text.find_first_of("\r\n")); }

}  // namespace

TCustomEdit::TCustomEdit(TComponent* AOwner) : TWinControl(AOwner) {
  FControlStyle = csClickEvents | csSetCaption | csDoubleClicks | csFixedHeight;
  FTabStop = true;
  FParentColor = false;
  SetColor(clWindow);
  SetBounds(0, 0, 121, 21);
}

TCustomEdit::~TCustomEdit() = default;

BEGIN_MESSAGE_MAP(TCustomEdit, TWinControl)
  MESSAGE_HANDLER(WM_CHAR, TWMChar, WMChar)
  MESSAGE_HANDLER(WM_SETTEXT, TMessageView, WMSetText)
  MESSAGE_HANDLER(WM_COPY, TMessageView, WMClipboard)
  MESSAGE_HANDLER(WM_CUT, TMessageView, WMClipboard)
  MESSAGE_HANDLER(WM_PASTE, TMessageView, WMClipboard)
  MESSAGE_HANDLER(WM_CLEAR, TMessageView, WMClipboard)
  MESSAGE_HANDLER(CN_COMMAND, TWMCommand, CNCommand)
END_MESSAGE_MAP

void TCustomEdit::CreateParams(TCreateParams& Params) {
  TWinControl::CreateParams(Params);
  Params.Style |= ES_AUTOHSCROLL;
  if (!FHideSelection) Params.Style |= ES_NOHIDESEL;
  if (FReadOnly) Params.Style |= ES_READONLY;
  if (FPasswordChar != 0) Params.Style |= ES_PASSWORD;
}

void TCustomEdit::CreateWindowHandle(const TCreateParams& Params) {
  // Taken from the final Params, so alignment bits added by a derived CreateParams are seen. The
  // field keeps them for ApplyWindowState.
  FAlignmentStyle = Params.Style & (ES_CENTER | ES_RIGHT);
  CreatePlatformWindow(platform::TWindowKind::Edit);
  ApplyWindowState();
}

void TCustomEdit::ApplyWindowState() {
  platform::TWindow* w = PlatformWindow();
  if (w == nullptr) return;
  w->SetValue(TNativeValue::Alignment, FAlignmentStyle == ES_RIGHT ? 1 : FAlignmentStyle == ES_CENTER ? 2 : 0);
  w->SetValue(TNativeValue::MaxLength, FMaxLength);
  w->SetValue(TNativeValue::ReadOnly, FReadOnly ? 1 : 0);
  w->SetValue(TNativeValue::PasswordChar, int(FPasswordChar));
  w->SetFont(PlatformFontFace(Font()));
  // The start goes before the length, the order SelectAll uses too: the selection is counted from
  // the start.
  w->SetValue(TNativeValue::SelStart, FSelStart);
  w->SetValue(TNativeValue::SelLength, FSelLength);
}

// The values must be read before the inherited call, which destroys the window that holds them.
void TCustomEdit::DestroyWnd() {
  if (platform::TWindow* w = PlatformWindow()) {
    FText = w->Text();
    FSelStart = w->Value(TNativeValue::SelStart);
    FSelLength = w->Value(TNativeValue::SelLength);
  }
  TWinControl::DestroyWnd();
}

String TCustomEdit::GetText() const {
  if (platform::TWindow* w = PlatformWindow()) return w->Text();
  return FText;
}

void TCustomEdit::SetBorderStyle(TEditBorderStyle value) {
  if (FBorderStyle == value) return;
  FBorderStyle = value;
  RecreateWnd();
}

// Converts the text already there; letters typed later are handled in WMChar. Going back to
// ecNormal leaves the text as it is.
void TCustomEdit::SetCharCase(TEditCharCase value) {
  if (FCharCase == value) return;
  FCharCase = value;
  if (value == ecUpperCase) SetText(UpperCase(Text()));
  if (value == ecLowerCase) SetText(LowerCase(Text()));
}

void TCustomEdit::SetMaxLength(int value) {
  // Zero means no limit; negative values become zero.
  FMaxLength = std::max(value, 0);
  if (platform::TWindow* w = PlatformWindow()) w->SetValue(TNativeValue::MaxLength, FMaxLength);
}

void TCustomEdit::SetPasswordChar(Char value) {
  if (FPasswordChar == value) return;
  FPasswordChar = value;
  if (platform::TWindow* w = PlatformWindow()) w->SetValue(TNativeValue::PasswordChar, int(value));
}

void TCustomEdit::SetReadOnly(bool value) {
  FReadOnly = value;
  if (platform::TWindow* w = PlatformWindow()) w->SetValue(TNativeValue::ReadOnly, value ? 1 : 0);
}

int TCustomEdit::SelStart() const {
  if (platform::TWindow* w = PlatformWindow()) return w->Value(TNativeValue::SelStart);
  return FSelStart;
}

void TCustomEdit::SetSelStart(int value) {
  // Positions count code points, not bytes of the UTF-8 text: an accented letter stored in two
  // bytes counts once.
  const int length = int(Utf8ToCodePoints(Text()).size());
  FSelStart = std::clamp(value, 0, length);
  FSelLength = 0;
  if (platform::TWindow* w = PlatformWindow()) w->SetValue(TNativeValue::SelStart, FSelStart);
}

int TCustomEdit::SelLength() const {
  if (platform::TWindow* w = PlatformWindow()) return w->Value(TNativeValue::SelLength);
  return FSelLength;
}

void TCustomEdit::SetSelLength(int value) {
  const int length = int(Utf8ToCodePoints(Text()).size());
  // The user may have moved the caret in the window, so the start is fetched again before the
  // length is clamped. With 10 characters and a start of 7, a length of 5 becomes 3.
  FSelStart = SelStart();
  FSelLength = std::clamp(value, 0, length - FSelStart);
  if (platform::TWindow* w = PlatformWindow()) w->SetValue(TNativeValue::SelLength, FSelLength);
}

String TCustomEdit::SelText() const {
  const std::u32string text = Utf8ToCodePoints(Text());
  const std::size_t at = std::min(std::size_t(std::max(SelStart(), 0)), text.size());
  return CodePointsToUtf8(text.substr(at, std::size_t(std::max(SelLength(), 0))));
}

void TCustomEdit::SetSelText(const String& value) { ReplaceSelection(value); }

void TCustomEdit::SelectAll() {
  // The start has to come first, because SetSelStart resets the length to 0.
  SetSelStart(0);
  SetSelLength(int(Utf8ToCodePoints(Text()).size()));
}

void TCustomEdit::ClearSelection() { ReplaceSelection(""); }

void TCustomEdit::CopyToClipboard() {
  if (FPasswordChar != 0 || SelLength() == 0) return;  // a password is not handed out
  Clipboard()->SetAsText(SelText());
}

void TCustomEdit::CutToClipboard() {
  if (FPasswordChar != 0 || SelLength() == 0) return;
  // Read before the replacement removes it. The clipboard is written only if the edit accepted the
  // change, so a refused cut leaves the clipboard alone.
  const String cut = SelText();
  if (ReplaceSelection("")) Clipboard()->SetAsText(cut);
}

void TCustomEdit::PasteFromClipboard() { ReplaceSelection(FirstLine(Clipboard()->AsText())); }

// Returns false only if the edit is read-only or AcceptText refuses; a replacement that leaves the
// text unchanged counts as success but does not set FModified.
bool TCustomEdit::ReplaceSelection(const String& Insert) {
  if (FReadOnly) return false;
  const std::u32string text = Utf8ToCodePoints(Text());
  const std::size_t at = std::min(std::size_t(std::max(SelStart(), 0)), text.size());
  const std::size_t length = std::min(std::size_t(std::max(SelLength(), 0)), text.size() - at);
  std::u32string insert = Utf8ToCodePoints(Insert);
  if (FMaxLength > 0) {
    // The selected characters make room for the new ones. With a limit of 10, a text of 9 and 2
    // selected, 7 remain and 3 fit, so an insert of 5 is cut to 3.
    const std::size_t room = std::size_t(FMaxLength) > text.size() - length ? FMaxLength - (text.size() - length) : 0;
    if (insert.size() > room) insert.resize(room);
  }
  const String next = CodePointsToUtf8(Joined(text.substr(0, at), insert, text.substr(at + length)));
  if (next == Text()) return true;
  if (!AcceptText(next)) return false;
  SetText(next);
  // Has to follow SetText, since WMSetText puts the caret at 0. Inserting 3 characters at position
  // 4 leaves it at 7.
  SetSelStart(int(at + insert.size()));
  FModified = true;
  return true;
}

bool TCustomEdit::AcceptText(const String&) { return true; }

void TCustomEdit::Change() {
  if (OnChange) OnChange(this);
}

void TCustomEdit::DoEnter() {
  // Tabbing into the line selects it; a click then places the caret where it lands.
  if (FAutoSelect) SelectAll();
  TWinControl::DoEnter();
}

void TCustomEdit::WMChar(TWMChar& Message) {
  // True means the key handlers consumed the character, so nothing more is done with it.
  if (DoKeyPress(Message)) return;
  switch (Message.CharCode()) {
    case 3: CopyToClipboard(); break;
    case 22: PasteFromClipboard(); break;
    case 24: CutToClipboard(); break;
    case 13:
    case 10:
    case 9: break;  // one line: no break, no tab
    default: {
      const Char c = Message.CharCode();
      // Only the letters a to z are converted here; other characters pass unchanged.
      if (FCharCase == ecUpperCase && c >= 'a' && c <= 'z') Message.SetCharCode(c - 'a' + 'A');
      if (FCharCase == ecLowerCase && c >= 'A' && c <= 'Z') Message.SetCharCode(c - 'A' + 'a');
      return;  // the line inserts it
    }
  }
  // Reached by the characters handled or dropped above. Code 0 keeps the line from inserting them
  // as well.
  Message.SetCharCode(0);
}

void TCustomEdit::WMSetText(TMessageView& Message) {
  DefaultHandler(Message.Base);
  // A replaced text starts with the caret in front, as on the platform's edit.
  FSelStart = 0;
  FSelLength = 0;
  if (platform::TWindow* w = PlatformWindow()) w->SetValue(TNativeValue::SelStart, 0);
}

void TCustomEdit::WMClipboard(TMessageView& Message) {
  switch (Message.Msg) {
    case WM_COPY: CopyToClipboard(); break;
    case WM_CUT: CutToClipboard(); break;
    case WM_PASTE: PasteFromClipboard(); break;
    case WM_CLEAR: ClearSelection(); break;
    default: break;
  }
}

void TCustomEdit::CNCommand(TWMCommand& Message) {
  // Other notifications from the line are ignored.
  if (Message.NotifyCode() == EN_CHANGE) Change();
}

