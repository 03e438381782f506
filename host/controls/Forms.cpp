// Forms, the screen, the application and the system helpers.
#include "host/controls/Forms.h"

#include <iostream>

#include "host/controls/ControlsPrivate.h"
#include "host/controls/FontFamilies.h"
#include "host/platform/Application.h"

// Both objects must exist before the first form is made, because the form's constructor calls
// Screen->AddForm without a null check.
TApplication* Application = new TApplication(nullptr);
TScreen* Screen = new TScreen(nullptr);

// --- TCustomForm ---

TCustomForm::TCustomForm(TComponent* AOwner) : TWinControl(AOwner) {
  FVisible = false;
  FControlStyle = csAcceptsControls | csCaptureMouse | csClickEvents | csSetCaption | csDoubleClicks;
  FParentColor = false;
  FParentFont = false;
  FColor = clBtnFace;
  FBrush->SetColor(FColor);
  FWidth = 320;
  FHeight = 240;
  Screen->AddForm(this);
}

TCustomForm::~TCustomForm() {
  // Runs OnDestroy while the form is still registered with the screen. If BeforeDestruction was
  // called earlier, FDestroyed makes this call do nothing.
  BeforeDestruction();
  if (Screen != nullptr) Screen->RemoveForm(this);
  if (Application != nullptr && Application->MainForm() == this) Application->SetMainForm(nullptr);
  // The owner can be an application object other than the global one; it must drop its main form
  // as well, since Run tests that pointer to end its loop.
  if (auto* app = dynamic_cast<TApplication*>(Owner()); app != nullptr && app->MainForm() == this)
    app->SetMainForm(nullptr);
}

void TCustomForm::AfterConstruction() {
  if (FCreated) return;
  // Set before DoCreate, so that a nested call from an OnCreate handler does not fire the event
  // again.
  FCreated = true;
  DoCreate();
}

void TCustomForm::BeforeDestruction() {
  if (FDestroyed) return;
  FDestroyed = true;
  GuardHostCall(this, [this] { DoDestroy(); });
}

void TCustomForm::DoCreate() {
  if (OnCreate) OnCreate(this);
}
void TCustomForm::DoDestroy() {
  if (OnDestroy) OnDestroy(this);
}
void TCustomForm::DoClose(TCloseAction& Action) {
  if (OnClose) OnClose(this, Action);
}
void TCustomForm::DoShow() {
  if (OnShow) OnShow(this);
}
void TCustomForm::DoHide() {
  if (OnHide) OnHide(this);
}
void TCustomForm::Activate() {
  if (OnActivate) OnActivate(this);
}
void TCustomForm::Deactivate() {
  if (OnDeactivate) OnDeactivate(this);
}

void TCustomForm::SetBorderStyle(TFormBorderStyle value) {
  if (FBorderStyle == value) return;
  // The client size is read before the style changes, because FrameWidth and CaptionHeight depend
  // on FBorderStyle. It is then set again under the new frame.
  const int cw = ClientWidth(), ch = ClientHeight();
  FBorderStyle = value;
  // The two icons are removed for good: going back from bsDialog to another style does not bring
  // them back.
  if (value == bsDialog) FBorderIcons &= ~unsigned(biMinimize | biMaximize);
  SetClientSize(cw, ch);
  // The style reaches the window when it is created (CreateParams, CreateWindowHandle), so an
  // existing window has to be made anew.
  if (HandleAllocated()) RecreateWnd();
}

// Thickness of one side of the frame. ClientRect takes it off twice in each direction,
// ClientOrigin adds it once.
int TCustomForm::FrameWidth() const {
  switch (FBorderStyle) {
    case bsNone: return 0;
    case bsSizeable:
    case bsSizeToolWin: return 4;
    default: return 3;
  }
}

int TCustomForm::CaptionHeight() const {
  switch (FBorderStyle) {
    case bsNone: return 0;
    case bsToolWindow:
    case bsSizeToolWin: return 16;
    default: return 19;
  }
}

// FWidth and FHeight are the outer size. A bsSizeable form of 320 x 240 has a client area of 312 x
// 213: 320 - 2 * 4 and 240 - 2 * 4 - 19. A form smaller than its frame gives 0, not a negative
// size.
TRect TCustomForm::ClientRect() const {
  const int f = FrameWidth();
  return Rect(0, 0, std::max(0, FWidth - 2 * f), std::max(0, FHeight - 2 * f - CaptionHeight()));
}

// The client corner in screen coordinates: a bsSizeable form at (100, 50) has it at (104, 73),
// which is 50 + 4 + 19 downwards.
TPoint TCustomForm::ClientOrigin() const {
  const int f = FrameWidth();
  return {FLeft + f, FTop + f + CaptionHeight()};
}

void TCustomForm::SetBounds(int ALeft, int ATop, int AWidth, int AHeight) {
  TWinControl::SetBounds(ALeft, ATop, AWidth, AHeight);
}

void TCustomForm::CreateParams(TCreateParams& Params) {
  TWinControl::CreateParams(Params);
  // Assigned, not added: the style bits that the inherited method chose are dropped, and the
  // border style decides them below.
  Params.Style = WS_CLIPCHILDREN;
  switch (FBorderStyle) {
    case bsNone: Params.Style |= WS_POPUP; break;
    case bsSingle:
    case bsToolWindow: Params.Style |= WS_CAPTION | WS_BORDER; break;
    case bsSizeable:
    case bsSizeToolWin: Params.Style |= WS_CAPTION | WS_THICKFRAME; break;
    case bsDialog:
      Params.Style |= WS_POPUP | WS_CAPTION;
      Params.ExStyle |= WS_EX_DLGMODALFRAME | WS_EX_WINDOWEDGE;
      break;
  }
  if (FBorderStyle != bsNone && (FBorderIcons & biSystemMenu)) Params.Style |= WS_SYSMENU;
  // Dialogs and frameless forms get no minimize or maximize box, whatever FBorderIcons holds.
  if (FBorderStyle != bsDialog && FBorderStyle != bsNone) {
    if (FBorderIcons & biMinimize) Params.Style |= WS_MINIMIZEBOX;
    if (FBorderIcons & biMaximize) Params.Style |= WS_MAXIMIZEBOX;
  }
  Params.WndParent = nullptr;
  Params.X = FLeft;
  Params.Y = FTop;
}

void TCustomForm::CreateWindowHandle(const TCreateParams& Params) {
  using TFrame = platform::TWindowParams::TFrame;
  platform::TWindowParams params;
  params.Kind = platform::TWindowKind::TopLevel;
  params.Title = Params.Caption;
  switch (FBorderStyle) {
    case bsNone: params.Frame = TFrame::None; break;
    case bsDialog: params.Frame = TFrame::Dialog; break;
    case bsToolWindow:
    case bsSizeToolWin: params.Frame = TFrame::Tool; break;
    // Reached by bsSingle and bsSizeable. The other styles leave the three button settings at the
    // defaults of TWindowParams.
    default:
      params.SystemMenu = (FBorderIcons & biSystemMenu) != 0;
      params.MinimizeButton = (FBorderIcons & biMinimize) != 0;
      params.MaximizeButton = (FBorderIcons & biMaximize) != 0;
      break;
  }
  CreatePlatformWindow(params);
}

// Gives the platform window the client area in screen coordinates, not the outer bounds, so the
// frame and caption computed here are left out. Does nothing while the form has no platform
// window.
void PlaceTopLevelWindow(TCustomForm* form) {
  platform::TWindow* w = ControlWindow(form);
  if (w == nullptr) return;
  const TPoint o = form->ClientOrigin();
  const bool resizable = form->BorderStyle() == bsSizeable || form->BorderStyle() == bsSizeToolWin;
  w->SetFrame(Bounds(o.X, o.Y, form->ClientWidth(), form->ClientHeight()), resizable);
}

void TCustomForm::PaintWindow(HDC DC) {
  TWinControl::PaintWindow(DC);
  // Comes after the inherited painting, so the handler draws on top of it.
  if (OnPaint) OnPaint(this);
}

void TCustomForm::SetActiveControl(TWinControl* Control) {
  if (FActiveControl == Control) return;
  // Null is allowed and clears the choice. Any other control must lie on this form, must not be
  // the form itself and must be able to take the focus; that last test is skipped while loading.
  // The exception leaves FActiveControl as it was.
  if (!(Control == nullptr || (Control != this && GetParentForm(Control) == this &&
                               ((ComponentState() & csLoading) || Control->CanFocus()))))
    throw EInvalidOperation("Cannot focus a disabled or invisible window");
  FActiveControl = Control;
  if (!(ComponentState() & csLoading)) {
    // On an inactive form the control is just remembered; SetActive moves the focus to it later.
    if (FActive) SetWindowFocus();
  }
}

void TCustomForm::FocusControl(TWinControl* Control) {
  // Read first, because on an active form SetActiveControl already moves the focus. An inactive
  // form is activated by SetFocus instead, which then focuses the control just chosen.
  const bool wasActive = FActive;
  SetActiveControl(Control);
  if (!wasActive) SetFocus();
}

void TCustomForm::SetFocus() {
  if (!FActive) {
    if (!(Visible() && Enabled())) throw EInvalidOperation("Cannot focus a disabled or invisible window");
    SetActive(true);
  }
}

void TCustomForm::SetActive(bool value) {
  if (value) {
    // Just the flag of the other form is cleared here. Screen->FActiveCustomForm still points to
    // that form, and SetFocusedControl needs this to send it CM_DEACTIVATE.
    if (Screen->FActiveCustomForm != nullptr && Screen->FActiveCustomForm != this)
      Screen->FActiveCustomForm->FActive = false;
    FActive = true;
    // A form without a chosen control takes the first one that FindNextControl offers; if there is
    // none, SetWindowFocus uses the form's own window.
    if (FActiveControl == nullptr) {
      TWinControl* first = FindNextControl(nullptr, true, true, false);
      if (first != nullptr) FActiveControl = first;
    }
    SetWindowFocus();
  } else {
    FActive = false;
  }
}

void TCustomForm::SetWindowFocus() {
  HWND target = FActiveControl != nullptr ? FActiveControl->Handle() : Handle();
  if (GetFocus() == target) {
    // The focused window stays; the form still learns who has the focus.
    SetFocusedControl(target);
    return;
  }
  ::SetFocus(target);
}

// Tells whether the control is still alive after the message, as its handler may have destroyed
// it. On false the caller must stop without touching the control again.
static bool SendFocusMessage(TWinControl* control, UINT msg) {
  THostState& s = HostState();
  control->Perform(msg, 0, 0);
  return s.IsLive(control);
}

// Brings the form's and the screen's records in line with the focus, then sends the notices in a
// fixed order: deactivate the old form, activate this one, exits, enters, CM_FOCUSCHANGED. Returns
// false for null, for a nested call on the same control, or when a handler destroyed one of the
// objects being notified.
bool TCustomForm::SetFocusedControl(TWinControl* Control) {
  if (Control == nullptr) return false;
  FActiveControl = Control != this ? Control : nullptr;
  Screen->FActiveControl = Control;
  TCustomForm* previous = Screen->FActiveCustomForm;
  // A handler below may ask for the focus on the same control again; the flag ends that recursion.
  // The active control has been recorded by then.
  if (Control->FControlState & csFocusing) return false;
  Control->FControlState |= csFocusing;
  struct TClear {
    TWinControl* c;
    ~TClear() {
      // The control may have been destroyed by a handler, so its flag is cleared just when it is
      // still alive.
      if (HostState().IsLive(c)) c->FControlState &= ~csFocusing;
    }
  } clear{Control};
  if (previous != this) {
    // Changed before the messages go out, so that handlers already see the new active form and a
    // nested call does not repeat the switch.
    Screen->FActiveCustomForm = this;
    if (previous != nullptr && !SendFocusMessage(previous, CM_DEACTIVATE)) return false;
    if (!SendFocusMessage(this, CM_ACTIVATE)) return false;
    if (Screen->OnActiveFormChange) Screen->OnActiveFormChange(Screen);
  }
  // The walk starts at the form itself, which therefore gets no CM_ENTER of its own.
  if (FFocusedControl == nullptr) FFocusedControl = this;
  if (FFocusedControl != Control) {
    // Climbs from the old control until a parent also holds the new one. From Edit1 on Panel1 to
    // Edit2 on Panel2, CM_EXIT goes to Edit1 and then to Panel1. FFocusedControl moves on before
    // each message, so a handler that changes the focus starts from the right place.
    while (FFocusedControl != nullptr && !FFocusedControl->ContainsControl(Control)) {
      TWinControl* leaving = FFocusedControl;
      FFocusedControl = FFocusedControl->Parent();
      if (!SendFocusMessage(leaving, CM_EXIT)) return false;
    }
    // Goes down one level per pass, so parents hear CM_ENTER before their children: Panel2 first,
    // then Edit2. The path is looked up anew each time, climbing from Control to the child just
    // below FFocusedControl.
    while (FFocusedControl != Control) {
      TWinControl* c = Control;
      while (c->Parent() != FFocusedControl) c = c->Parent();
      FFocusedControl = c;
      if (!SendFocusMessage(c, CM_ENTER)) return false;
    }
    Perform(CM_FOCUSCHANGED, 0, LPARAM(Control));
    if (Screen->OnActiveControlChange) Screen->OnActiveControlChange(Screen);
  }
  return true;
}

// Takes the focus away from Control and whatever it contains. With Removing set, the enter and
// exit chain falls back to the parent without a CM_EXIT.
void TCustomForm::DefocusControl(TWinControl* Control, bool Removing) {
  if (Removing && Control->ContainsControl(FFocusedControl)) FFocusedControl = Control->Parent();
  if (Control->ContainsControl(FActiveControl)) {
    if (HostState().FocusedWindow != nullptr && Control->ContainsControl(HostState().FocusedWindow))
      HostState().FocusedWindow = nullptr;
    // Cleared before SetWindowFocus, which then picks the form's own window. A form being
    // destroyed, hidden or without a handle does not take the focus.
    FActiveControl = nullptr;
    if (FActive && !(ComponentState() & csDestroying) && HandleAllocated() && Showing()) SetWindowFocus();
  }
  if (Screen->FActiveControl != nullptr && Control->ContainsControl(Screen->FActiveControl))
    Screen->FActiveControl = nullptr;
}

bool TCustomForm::CloseQuery() {
  bool canClose = true;
  if (OnCloseQuery) OnCloseQuery(this, canClose);
  return canClose;
}

void TCustomForm::Close() {
  // A modal form just gets a result here. The loop in ShowModal sees it and asks CloseQuery and
  // DoClose itself, so the handlers are not run twice.
  if (FModal) {
    FModalResult = mrCancel;
    return;
  }
  if (!CloseQuery()) return;
  TCloseAction action = caHide;
  DoClose(action);
  if (action == caNone) return;
  TApplication* app = dynamic_cast<TApplication*>(Owner());
  // The owning application is used if this is its main form; otherwise the global one is checked.
  // Closing a main form ends the application for each action but caNone.
  if (app == nullptr || app->MainForm() != this) app = Application;
  if (app != nullptr && app->MainForm() == this) {
    app->Terminate();
  } else if (action == caHide || action == caMinimize) {
    Hide();
  } else {
    Release();
  }
}

// Posted rather than sent, so that the handler now running on this form can return before
// CM_RELEASE is handled.
void TCustomForm::Release() { PostMessage(this, CM_RELEASE, 0, 0); }

// Shows a hidden form and handles events until FModalResult is set or the form stops showing. If
// it is hidden without a result, mrNone is returned.
TModalResult TCustomForm::ShowModal() {
  if (Visible() || FModal) throw EInvalidOperation("Cannot make a visible window modal");
  FModal = true;
  FModalResult = mrNone;
  Show();
  while (FModalResult == mrNone && Showing()) {
    platform::ProcessEvents(true);
    if (FModalResult != mrNone) {
      TCloseAction action = caHide;
      if (!CloseQuery()) {
        // A refusal by CloseQuery, or caNone below, takes the result back, and the loop goes on as
        // if nothing had been chosen.
        FModalResult = mrNone;
        continue;
      }
      DoClose(action);
      if (action == caNone) FModalResult = mrNone;
    }
  }
  FModal = false;
  Hide();
  return FModalResult;
}

std::unique_ptr<TBitmap> TCustomForm::GetFormImage() {
  // At least 1 x 1, so that an empty client area still yields a bitmap.
  auto image = std::make_unique<TBitmap>(std::max(1, ClientWidth()), std::max(1, ClientHeight()));
  PaintTo(image->Canvas()->Handle(), 0, 0);
  return image;
}

void TCustomForm::CMDialogKey(TCMDialogKey& Message) {
  // GetKeyState is negative while a key is down, so ">= 0" means "not pressed". With Alt held, the
  // keys go to the inherited handler, as does Ctrl+Tab.
  if (GetKeyState(VK_MENU) >= 0) {
    switch (Message.CharCode()) {
      case VK_TAB:
        if (GetKeyState(VK_CONTROL) >= 0) {
          // Tab goes forward and Shift+Tab backward through the whole form; the arrow keys below
          // move among the controls of the active control's parent. Result 1 marks the key as
          // used.
          SelectNext(FActiveControl, GetKeyState(VK_SHIFT) >= 0, true);
          Message.Result = 1;
          return;
        }
        break;
      case VK_LEFT:
      case VK_RIGHT:
      case VK_UP:
      case VK_DOWN:
        if (FActiveControl != nullptr && FActiveControl->Parent() != nullptr) {
          FActiveControl->Parent()->SelectNext(FActiveControl,
                                               Message.CharCode() == VK_RIGHT || Message.CharCode() == VK_DOWN,
                                               false);
          Message.Result = 1;
          return;
        }
        break;
      default:
        break;
    }
  }
  TWinControl::CMDialogKey(Message);
}

void TCustomForm::CMShowingChanged(TMessage& Message) {
  if (FShowing) {
    DoShow();
    TWinControl::CMShowingChanged(Message);
    // OnShow or the inherited handling may have destroyed or hidden the form, so both are checked
    // before it is activated.
    if (HostState().IsLive(this) && FShowing) SetActive(true);
  } else {
    DoHide();
    TWinControl::CMShowingChanged(Message);
    if (FActive) {
      FActive = false;
      if (Screen->FActiveCustomForm == this) {
        Screen->FActiveCustomForm = nullptr;
        if (HostState().FocusedWindow != nullptr && ContainsControl(HostState().FocusedWindow))
          HostState().FocusedWindow = nullptr;
        // The first other form showing, in order of creation, becomes active. The loop must end
        // right there: handlers run by SetActive may create or destroy forms and so change FForms.
        for (TCustomForm* other : Screen->FForms)
          if (other != this && other->Showing()) {
            other->SetActive(true);
            break;
          }
      }
    }
  }
}

void TCustomForm::CMTextChanged(TMessage& Message) {
  TWinControl::CMTextChanged(Message);
  if (platform::TWindow* w = ControlWindow(this)) w->SetTitle(FText);
}

void TCustomForm::CMActivate(TMessage&) { Activate(); }
void TCustomForm::CMDeactivate(TMessage&) { Deactivate(); }
void TCustomForm::WMClose(TMessage&) { Close(); }

BEGIN_MESSAGE_MAP(TCustomForm, TWinControl)
  MESSAGE_HANDLER(CM_DIALOGKEY, TCMDialogKey, CMDialogKey)
  MESSAGE_HANDLER(CM_SHOWINGCHANGED, TMessage, CMShowingChanged)
  MESSAGE_HANDLER(CM_TEXTCHANGED, TMessage, CMTextChanged)
  MESSAGE_HANDLER(CM_ACTIVATE, TMessage, CMActivate)
  MESSAGE_HANDLER(CM_DEACTIVATE, TMessage, CMDeactivate)
  MESSAGE_HANDLER(WM_CLOSE, TMessage, WMClose)
END_MESSAGE_MAP

// --- TScreen ---

HCURSOR HostCursor(TCursor index);  // Cursors.cpp: the host's own cursors

namespace {

// The screen's built-in cursors: the standard ones (shared by every screen) and the
// host's own (each screen's).
constexpr std::pair<TCursor, int> kStandardCursors[] = {
    {crArrow, IDC_ARROW},       {crCross, IDC_CROSS},     {crIBeam, IDC_IBEAM},
    {crSizeNESW, IDC_SIZENESW}, {crSizeNS, IDC_SIZENS},   {crSizeNWSE, IDC_SIZENWSE},
    {crSizeWE, IDC_SIZEWE},     {crUpArrow, IDC_UPARROW}, {crHourGlass, IDC_WAIT},
    {crNo, IDC_NO},             {crAppStart, IDC_APPSTARTING}, {crHelp, IDC_HELP},
    {crHandPoint, IDC_HAND},    {crSizeAll, IDC_SIZEALL}};
constexpr TCursor kOwnCursors[] = {crNone, crDrag, crNoDrop, crHSplit, crVSplit, crMultiDrag, crSQLWait};

// Looks in the table of standard cursors first and leaves the rest to HostCursor, so an index
// added to kOwnCursors needs a picture there.
HCURSOR BuiltInCursor(int index) {
  for (const auto& [cursor, id] : kStandardCursors)
    if (cursor == index) return LoadCursor(0, id);
  return HostCursor(TCursor(index));
}

}  // namespace

// The built-in cursors are drawn when first asked for: a program shows few of them, and
// the screen exists from the program's start.
TScreen::TScreen(TComponent* AOwner) : TComponent(AOwner) {
  FDefaultCursor = LoadCursor(0, IDC_ARROW);
  // Just the indexes are noted here; Cursors makes the handle and takes the index out of the set.
  for (const auto& standard : kStandardCursors) FUnmadeCursors.insert(standard.first);
  for (TCursor own : kOwnCursors) FUnmadeCursors.insert(own);
}

TScreen::~TScreen() {
  std::vector<HCURSOR> seen;
  for (auto& [index, cursor] : FCursorMap) {
    // One handle may stand under several indexes, so the handles already destroyed are remembered
    // and skipped.
    if (std::find(seen.begin(), seen.end(), cursor) != seen.end()) continue;
    seen.push_back(cursor);
    DestroyCursor(cursor);
  }
}

// Const for callers, yet it fills the map. The first request for crHandPoint removes it from
// FUnmadeCursors and stores LoadCursor(0, IDC_HAND); later ones find the stored handle. An unknown
// index gives the default cursor.
HCURSOR TScreen::Cursors(int index) const {
  if (index == crDefault) return FDefaultCursor;
  if (FUnmadeCursors.erase(index) != 0) FCursorMap[index] = BuiltInCursor(index);
  auto it = FCursorMap.find(index);
  return it == FCursorMap.end() ? FDefaultCursor : it->second;
}

// The screen takes over the handle: the destructor or a later replacement destroys it. Null
// removes the entry, after which Cursors gives the default. For crDefault null is ignored, and the
// previous default is not destroyed.
void TScreen::SetCursors(int index, HCURSOR handle) {
  if (index == crDefault) {
    if (handle != nullptr) FDefaultCursor = handle;
    return;
  }
  FUnmadeCursors.erase(index);  // a built-in cursor replaced before it was needed is never drawn
  HCURSOR old = nullptr;
  if (auto it = FCursorMap.find(index); it != FCursorMap.end()) old = it->second;
  if (old == handle) return;
  if (handle == nullptr)
    FCursorMap.erase(index);
  else
    FCursorMap[index] = handle;
  // The replaced cursor is destroyed unless it is the default or another index still uses it.
  if (old != nullptr && old != FDefaultCursor) {
    bool stillUsed = false;
    for (const auto& entry : FCursorMap)
      if (entry.second == old) stillUsed = true;
    if (!stillUsed) DestroyCursor(old);
  }
  if (FCursor == index) ApplyCursor();
}

void TScreen::SetCursor(TCursor value) {
  if (FCursor == value) return;
  FCursor = value;
  ApplyCursor();
}

void TScreen::ApplyCursor() {
  // Without a platform application there is no override cursor to set; the choice is just passed
  // to ::SetCursor.
  if (!platform::ApplicationExists()) {
    if (FCursor != crDefault) ::SetCursor(Cursors(FCursor));
    return;
  }
  if (FCursor != crDefault) {
    HCURSOR c = Cursors(FCursor);
    ::SetCursor(c);
    // A cursor without a shape is shown as the arrow.
    platform::SetOverrideCursor(CursorShape(c) != nullptr ? CursorShape(c) : CursorShape(LoadCursor(0, IDC_ARROW)));
  } else {
    platform::SetOverrideCursor(nullptr);
    TPoint p;
    GetCursorPos(p);
    // With the override gone, the window under the pointer is asked at once to set its own cursor,
    // without waiting for the mouse to move.
    if (HWND w = WindowFromPoint(p)) w->Perform(WM_SETCURSOR, WPARAM(w), MAKELPARAM(HTCLIENT, WM_MOUSEMOVE));
  }
}

// Built on first request and kept. The list belongs to the screen, and ResetFonts replaces it, so
// callers must not hold the pointer across a reset.
TStrings* TScreen::Fonts() {
  if (!FFonts) ResetFonts();
  return FFonts.get();
}

void TScreen::ResetFonts() {
  FFonts = std::make_unique<TStringList>();
  FFonts->BeginUpdate();
  for (const std::string& name : UserFontFamilies(platform::FontFamilies())) FFonts->Add(name);
  FFonts->EndUpdate();
}

int TScreen::Width() const {
  const int w = platform::ScreenWidth();
  // A platform that reports no width counts as 1024 wide; Height falls back to 768 in the same
  // way.
  return w > 0 ? w : 1024;
}

int TScreen::Height() const {
  const int h = platform::ScreenHeight();
  return h > 0 ? h : 768;
}

void TScreen::AddForm(TCustomForm* form) { FForms.push_back(form); }

// Called from the form's destructor: the screen must keep no pointer to the form or to a control
// on it.
void TScreen::RemoveForm(TCustomForm* form) {
  FForms.erase(std::remove(FForms.begin(), FForms.end(), form), FForms.end());
  if (FActiveCustomForm == form) FActiveCustomForm = nullptr;
  if (FActiveControl != nullptr && form->ContainsControl(FActiveControl)) FActiveControl = nullptr;
}

// --- TApplication ---

struct TApplicationPrivate {};

TApplication::TApplication(TComponent* AOwner)
    : TComponent(AOwner), FPrivate(std::make_unique<TApplicationPrivate>()) {}

TApplication::~TApplication() {
  // OnDestroy runs for the owned forms, last one first, while none of them has been deleted by
  // this destructor, so a handler can still reach the other forms.
  for (int i = ComponentCount() - 1; i >= 0; --i)
    if (auto* form = dynamic_cast<TCustomForm*>(Components(i))) form->BeforeDestruction();
  DestroyComponents();
}

void TApplication::Initialize() { platform::EnsureApplication(); }

void TApplication::Run() {
  platform::EnsureApplication();
  if (FMainForm != nullptr && FShowMainForm) GuardHostCall(this, [this] { FMainForm->Show(); });
  while (!FTerminated) {
    HandleMessage();
    // Ends the loop once the main form is gone. Without a main form from the start, messages are
    // handled once and Run returns.
    if (FMainForm == nullptr) break;
  }
}

void TApplication::HandleMessage() {
  platform::ProcessEvents(true);
  platform::DeliverDeferredDeletes();
  if (OnIdle) GuardHostCall(this, [this] { OnIdle(this); });
}

void TApplication::ProcessMessages() {
  platform::FlushEvents();
}

void TApplication::Terminate() {
  FTerminated = true;
  // Run tests FTerminated between calls of HandleMessage, so the event wait has to be woken for
  // the flag to be seen.
  platform::WakeUp();
}

void TApplication::SetTitle(const String& value) {
  FTitle = value;
  platform::SetApplicationTitle(value);
}

// Must be called from inside a catch block: "throw;" raises the current exception again to find
// its type, and with none active the program would terminate. Other types are wrapped in an
// Exception, so OnException and ShowException receive one type.
void TApplication::HandleException(TObject* Sender) {
  try {
    throw;
  } catch (const Exception& e) {
    if (OnException)
      OnException(Sender, e);
    else
      ShowException(e);
  } catch (const std::exception& e) {
    const Exception wrapped(e.what());
    if (OnException)
      OnException(Sender, wrapped);
    else
      ShowException(wrapped);
  } catch (...) {
    const Exception wrapped("Exception of unknown type");
    if (OnException)
      OnException(Sender, wrapped);
    else
      ShowException(wrapped);
  }
}

void TApplication::ShowException(const Exception& E) {
  std::cerr << (FTitle.empty() ? String("Exception") : FTitle) << ": " << E.Message() << std::endl;
}

void TApplication::SettingChange(int Flag, const String& Section) {
  int result = 0;
  if (OnSettingChange) OnSettingChange(this, Flag, Section, result);
}

// --- system helpers ---

static int GBeeps = 0;

void MessageBeep(UINT) {
  ++GBeeps;
  platform::Beep();
}

int MessageBeepCount() { return GBeeps; }

// Apart from the screen size these are fixed numbers. The frame values 4 and 3 and the caption of
// 19 match FrameWidth and CaptionHeight and must change together with them. An unknown index gives
// 0.
int GetSystemMetrics(int index) {
  switch (index) {
    case SM_CXSCREEN: return Screen->Width();
    case SM_CYSCREEN: return Screen->Height();
    case SM_CXVSCROLL:
    case SM_CYHSCROLL:
    case SM_CYVSCROLL:
    case SM_CXHSCROLL:
    case SM_CYVTHUMB:
    case SM_CXHTHUMB: return 16;
    case SM_CYCAPTION: return 19;
    case SM_CXBORDER:
    case SM_CYBORDER: return 1;
    case SM_CXDLGFRAME:
    case SM_CYDLGFRAME: return 3;
    case SM_CXICON:
    case SM_CYICON:
    case SM_CXCURSOR:
    case SM_CYCURSOR: return 32;
    case SM_CYMENU: return 19;
    case SM_CXFULLSCREEN: return Screen->Width();
    // The screen without one caption: 768 gives 749.
    case SM_CYFULLSCREEN: return Screen->Height() - 19;
    case SM_SWAPBUTTON: return 0;
    case SM_CXMIN: return 112;
    case SM_CYMIN: return 27;
    case SM_CXSIZE:
    case SM_CYSIZE: return 18;
    case SM_CXFRAME:
    case SM_CYFRAME: return 4;
    case SM_CXDOUBLECLK:
    case SM_CYDOUBLECLK: return 4;
    case SM_CXEDGE:
    case SM_CYEDGE: return 2;
    case SM_CXSMICON:
    case SM_CYSMICON: return 16;
    default: return 0;
  }
}
