// The single-line edit of the host: a native edit line of the platform (its look, caret,
// selection, scrolling and typing are the platform's) with the toolkit's text, key,
// clipboard and change protocol. Keys reach KeyDown and KeyPress first; what they leave
// goes to the line. The clipboard keys (characters 3, 22 and 24) and WM_COPY, WM_CUT,
// WM_PASTE, WM_CLEAR are done here, so a derived edit may refuse what a change would
// leave (AcceptText). Re-creating the window keeps the text and the selection.
#pragma once

#include "host/controls/Controls.h"

// Edit styles of the window (CreateParams); alignment applies to a new window.
enum : DWORD {
  ES_LEFT = 0x0000,
  ES_CENTER = 0x0001,
  ES_RIGHT = 0x0002,
  ES_MULTILINE = 0x0004,
  ES_PASSWORD = 0x0020,
  ES_AUTOHSCROLL = 0x0080,
  ES_NOHIDESEL = 0x0100,
  ES_READONLY = 0x0800,
  ES_WANTRETURN = 0x1000,
};

enum TEditCharCase { ecNormal, ecUpperCase, ecLowerCase };
enum TEditBorderStyle { ebsNone, ebsSingle };

class TCustomEdit : public TWinControl {
 public:
  explicit TCustomEdit(TComponent* AOwner);
  ~TCustomEdit() override;

  bool AutoSelect() const { return FAutoSelect; }
  void SetAutoSelect(bool value) { FAutoSelect = value; }
  TEditBorderStyle BorderStyle() const { return FBorderStyle; }
  void SetBorderStyle(TEditBorderStyle value);
  TEditCharCase CharCase() const { return FCharCase; }
  void SetCharCase(TEditCharCase value);
  bool HideSelection() const { return FHideSelection; }
  void SetHideSelection(bool value) { FHideSelection = value; }
  int MaxLength() const { return FMaxLength; }
  void SetMaxLength(int value);
  Char PasswordChar() const { return FPasswordChar; }
  void SetPasswordChar(Char value);
  bool ReadOnly() const { return FReadOnly; }
  void SetReadOnly(bool value);
  bool Modified() const { return FModified; }
  void SetModified(bool value) { FModified = value; }

  // Caret and selection in characters.
  int SelStart() const;
  void SetSelStart(int value);  // clears the selection
  int SelLength() const;
  void SetSelLength(int value);
  String SelText() const;
  void SetSelText(const String& value);
  void SelectAll();
  void ClearSelection();
  void CopyToClipboard();
  void CutToClipboard();
  void PasteFromClipboard();
  void Clear() { SetText(""); }

  TNotifyEvent OnChange;

 protected:
  void CreateParams(TCreateParams& Params) override;
  void CreateWindowHandle(const TCreateParams& Params) override;
  void DestroyWnd() override;
  void DoEnter() override;
  // The text changed (typed, pasted or set): raises OnChange.
  virtual void Change();
  // Whether a clipboard change may leave `NewText` in the edit; true here.
  virtual bool AcceptText(const String& NewText);
  String GetText() const override;

  void WMChar(TWMChar& Message);
  void WMSetText(TMessageView& Message);
  void WMClipboard(TMessageView& Message);
  void CNCommand(TWMCommand& Message);
  DECLARE_MESSAGE_MAP

 private:
  // Puts `Insert` over the selection when AcceptText agrees; the caret after it.
  bool ReplaceSelection(const String& Insert);
  void ApplyWindowState();

  bool FAutoSelect = true;
  TEditBorderStyle FBorderStyle = ebsSingle;
  TEditCharCase FCharCase = ecNormal;
  bool FHideSelection = true;
  int FMaxLength = 0;
  Char FPasswordChar = 0;
  bool FReadOnly = false;
  bool FModified = false;
  // Kept while there is no window (and over re-creation).
  int FSelStart = 0;
  int FSelLength = 0;
  DWORD FAlignmentStyle = ES_LEFT;
};

class TEdit : public TCustomEdit {
 public:
  explicit TEdit(TComponent* AOwner) : TCustomEdit(AOwner) {}
};
