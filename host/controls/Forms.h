// Forms, the screen and the application of the host toolkit.
#pragma once

#include <functional>
#include <map>
#include <memory>
#include <set>
#include <vector>

#include "host/controls/Controls.h"
#include "host/controls/Cursors.h"
#include "host/controls/Timer.h"

struct TApplicationPrivate;

enum TFormBorderStyle { bsNone, bsSingle, bsSizeable, bsDialog, bsToolWindow, bsSizeToolWin };
inline const TEnumNames kFormBorderStyleNames = {"bsNone",   "bsSingle",     "bsSizeable",
                                                 "bsDialog", "bsToolWindow", "bsSizeToolWin"};
// A control's border: the first two of the form border styles.
using TBorderStyle = TFormBorderStyle;
inline const TEnumNames kBorderStyleNames = {"bsNone", "bsSingle"};
enum : unsigned { biSystemMenu = 1, biMinimize = 2, biMaximize = 4, biHelp = 8 };
using TBorderIcons = unsigned;
enum TPosition {
  poDesigned, poDefault, poDefaultPosOnly, poDefaultSizeOnly, poScreenCenter,
  poDesktopCenter, poMainFormCenter, poOwnerFormCenter
};
enum TCloseAction { caNone, caHide, caFree, caMinimize };
enum TWindowState { wsNormal, wsMinimized, wsMaximized };
enum TFormStyle { fsNormal, fsMDIChild, fsMDIForm, fsStayOnTop };

using TModalResult = int;
enum : TModalResult {
  mrNone = 0, mrOk = 1, mrCancel = 2, mrAbort = 3, mrRetry = 4, mrIgnore = 5, mrYes = 6,
  mrNo = 7, mrAll = 8, mrNoToAll = 9, mrYesToAll = 10
};

using TCloseEvent = std::function<void(TObject* Sender, TCloseAction& Action)>;
using TCloseQueryEvent = std::function<void(TObject* Sender, bool& CanClose)>;

// A top-level window. Width and Height include the frame (border and caption);
// ClientWidth and ClientHeight are the inside, where the children are.
class TCustomForm : public TWinControl {
 public:
  explicit TCustomForm(TComponent* AOwner);
  ~TCustomForm() override;

  // Runs OnCreate; Application->CreateForm calls it once the form is constructed.
  virtual void AfterConstruction();
  // Runs OnDestroy while the whole form still exists; the application calls it before
  // destroying its forms, the destructor calls it if nobody did.
  void BeforeDestruction();

  TFormBorderStyle BorderStyle() const { return FBorderStyle; }
  void SetBorderStyle(TFormBorderStyle value);
  TBorderIcons BorderIcons() const { return FBorderIcons; }
  void SetBorderIcons(TBorderIcons value) { FBorderIcons = value; }
  TPosition Position() const { return FPosition; }
  void SetPosition(TPosition value) { FPosition = value; }
  TFormStyle FormStyle() const { return FFormStyle; }
  void SetFormStyle(TFormStyle value) { FFormStyle = value; }
  TWindowState WindowState() const { return FWindowState; }
  void SetWindowState(TWindowState value) { FWindowState = value; }
  bool KeyPreview() const { return FKeyPreview; }
  void SetKeyPreview(bool value) { FKeyPreview = value; }
  bool Scaled() const { return FScaled; }
  void SetScaled(bool value) { FScaled = value; }
  int PixelsPerInch() const { return 96; }

  TWinControl* ActiveControl() const { return FActiveControl; }
  void SetActiveControl(TWinControl* Control);
  bool Active() const { return FActive; }
  void FocusControl(TWinControl* Control);
  void DefocusControl(TWinControl* Control, bool Removing);
  // Moves the focus to `Control`, sending CM_EXIT, CM_ENTER and CM_FOCUSCHANGED.
  bool SetFocusedControl(TWinControl* Control);

  void Close();
  bool CloseQuery();
  void Release();  // destroys the form from the message loop
  TModalResult ShowModal();
  TModalResult ModalResult() const { return FModalResult; }
  void SetModalResult(TModalResult value) { FModalResult = value; }
  bool Modal() const { return FModal; }

  // The client area as a picture: every control painted into a new bitmap.
  std::unique_ptr<TBitmap> GetFormImage();

  TRect ClientRect() const override;
  TPoint ClientOrigin() const override;
  void SetBounds(int ALeft, int ATop, int AWidth, int AHeight) override;
  void SetFocus() override;
  bool CanFocus() const override { return Visible() && Enabled(); }
  // Frame sizes of the border style: left/right border, top border plus caption.
  int FrameWidth() const;
  int CaptionHeight() const;

  TNotifyEvent OnCreate;
  TNotifyEvent OnDestroy;
  TNotifyEvent OnShow;
  TNotifyEvent OnHide;
  TNotifyEvent OnActivate;
  TNotifyEvent OnDeactivate;
  TNotifyEvent OnPaint;
  TCloseEvent OnClose;
  TCloseQueryEvent OnCloseQuery;

 protected:
  void CreateParams(TCreateParams& Params) override;
  void CreateWindowHandle(const TCreateParams& Params) override;
  virtual void DoCreate();
  virtual void DoDestroy();
  virtual void DoClose(TCloseAction& Action);
  virtual void DoShow();
  virtual void DoHide();
  virtual void Activate();
  virtual void Deactivate();
  void PaintWindow(HDC DC) override;
  void SetWindowFocus();
  // The form becomes the active window (its focused control gets the focus).
  void SetActive(bool value);

  void CMDialogKey(TCMDialogKey& Message);
  void CMShowingChanged(TMessage& Message);
  void CMTextChanged(TMessage& Message);
  void CMActivate(TMessage& Message);
  void CMDeactivate(TMessage& Message);
  void WMClose(TMessage& Message);
  DECLARE_MESSAGE_MAP

 private:
  friend class TApplication;
  friend class TScreen;
  friend struct TWinControlPrivate;
  TFormBorderStyle FBorderStyle = bsSizeable;
  TBorderIcons FBorderIcons = biSystemMenu | biMinimize | biMaximize;
  TPosition FPosition = poDesigned;
  TFormStyle FFormStyle = fsNormal;
  TWindowState FWindowState = wsNormal;
  bool FKeyPreview = false;
  bool FScaled = true;
  bool FActive = false;
  bool FModal = false;
  TModalResult FModalResult = mrNone;
  TWinControl* FActiveControl = nullptr;
  TWinControl* FFocusedControl = nullptr;
  bool FCreated = false;
  bool FDestroyed = false;
};

class TForm : public TCustomForm {
 public:
  explicit TForm(TComponent* AOwner) : TCustomForm(AOwner) {}
};

// The screen: cursors, fonts, forms and the focused control.
class TScreen : public TComponent {
 public:
  explicit TScreen(TComponent* AOwner);
  ~TScreen() override;

  // The application-wide cursor: anything but crDefault overrides every control's.
  TCursor Cursor() const { return FCursor; }
  void SetCursor(TCursor value);
  // The cursor table. Unknown numbers give the arrow. Assigning a number replaces and
  // destroys the cursor it had, unless that cursor is still in the table under another
  // number or is a standard cursor.
  HCURSOR Cursors(int index) const;
  void SetCursors(int index, HCURSOR handle);

  // Installed font families, sorted, with "Default".
  TStrings* Fonts();
  void ResetFonts();

  TWinControl* ActiveControl() const { return FActiveControl; }
  TCustomForm* ActiveCustomForm() const { return FActiveCustomForm; }
  TCustomForm* ActiveForm() const { return FActiveCustomForm; }
  int CustomFormCount() const { return int(FForms.size()); }
  TCustomForm* CustomForms(int index) const { return FForms.at(std::size_t(index)); }
  int FormCount() const { return CustomFormCount(); }
  TCustomForm* Forms(int index) const { return CustomForms(index); }

  int Width() const;
  int Height() const;
  int PixelsPerInch() const { return 96; }

  TNotifyEvent OnActiveControlChange;
  TNotifyEvent OnActiveFormChange;

 private:
  friend class TCustomForm;
  friend class TWinControl;
  friend struct TWinControlPrivate;
  void AddForm(TCustomForm* form);
  void RemoveForm(TCustomForm* form);
  void ApplyCursor();
  TCursor FCursor = crDefault;
  mutable std::map<int, HCURSOR> FCursorMap;
  mutable std::set<int> FUnmadeCursors;  // built-in numbers whose cursor is not drawn yet
  HCURSOR FDefaultCursor = nullptr;
  std::unique_ptr<TStringList> FFonts;
  std::vector<TCustomForm*> FForms;
  TWinControl* FActiveControl = nullptr;
  TCustomForm* FActiveCustomForm = nullptr;
};

using TSettingChangeEvent =
    std::function<void(TObject* Sender, int Flag, const String& Section, int& Result)>;
using TExceptionEvent = std::function<void(TObject* Sender, const Exception& E)>;

class TApplication : public TComponent {
 public:
  explicit TApplication(TComponent* AOwner);
  ~TApplication() override;

  void Initialize();
  // Creates a form owned by the application; the first one becomes the main form.
  template <class TFormClass>
  TFormClass* CreateForm() {
    auto* form = new TFormClass(this);
    try {
      form->AfterConstruction();
    } catch (...) {
      delete form;
      throw;
    }
    if (FMainForm == nullptr) FMainForm = form;
    return form;
  }
  // Shows the main form and runs the message loop until Terminate (closing the main
  // form terminates).
  void Run();
  void ProcessMessages();
  // Waits for the next message and handles it.
  void HandleMessage();
  void Terminate();
  bool Terminated() const { return FTerminated; }
  TCustomForm* MainForm() const { return FMainForm; }
  void SetMainForm(TCustomForm* form) { FMainForm = form; }
  bool ShowMainForm() const { return FShowMainForm; }
  void SetShowMainForm(bool value) { FShowMainForm = value; }
  const String& Title() const { return FTitle; }
  void SetTitle(const String& value);

  // An exception from a handler: OnException if assigned, else ShowException.
  void HandleException(TObject* Sender);
  // Reports the message on standard error.
  void ShowException(const Exception& E);
  // A system setting changed: raises OnSettingChange.
  void SettingChange(int Flag, const String& Section);

  TSettingChangeEvent OnSettingChange;
  TExceptionEvent OnException;
  TNotifyEvent OnIdle;

 private:
  friend struct TApplicationPrivate;
  TCustomForm* FMainForm = nullptr;
  bool FTerminated = false;
  bool FShowMainForm = true;
  String FTitle;
  std::unique_ptr<TApplicationPrivate> FPrivate;
};

extern TApplication* Application;
extern TScreen* Screen;

void MessageBeep(UINT type);
enum : UINT { MB_OK = 0x0, MB_ICONHAND = 0x10, MB_ICONQUESTION = 0x20,
              MB_ICONEXCLAMATION = 0x30, MB_ICONASTERISK = 0x40 };
// How often MessageBeep was called (tests read it).
int MessageBeepCount();

enum : int {
  SM_CXSCREEN = 0, SM_CYSCREEN = 1, SM_CXVSCROLL = 2, SM_CYHSCROLL = 3, SM_CYCAPTION = 4,
  SM_CXBORDER = 5, SM_CYBORDER = 6, SM_CXDLGFRAME = 7, SM_CYDLGFRAME = 8,
  SM_CYVTHUMB = 9, SM_CXHTHUMB = 10, SM_CXICON = 11, SM_CYICON = 12, SM_CXCURSOR = 13,
  SM_CYCURSOR = 14, SM_CYMENU = 15, SM_CXFULLSCREEN = 16, SM_CYFULLSCREEN = 17,
  SM_CYVSCROLL = 20, SM_CXHSCROLL = 21, SM_SWAPBUTTON = 23, SM_CXMIN = 28, SM_CYMIN = 29,
  SM_CXSIZE = 30, SM_CYSIZE = 31, SM_CXFRAME = 32, SM_CYFRAME = 33,
  SM_CXDOUBLECLK = 36, SM_CYDOUBLECLK = 37, SM_CXEDGE = 45, SM_CYEDGE = 46,
  SM_CXSMICON = 49, SM_CYSMICON = 50
};
int GetSystemMetrics(int index);
