// Controls of the host toolkit: TControl, TGraphicControl, TWinControl, TCustomControl,
// with bounds, alignment, visibility, colours and fonts inherited from the parent,
// mouse and keyboard handling in the toolkit's order, focus, tab order and painting
// through a backing bitmap.
//
// Windows: every TWinControl owns one window of the host (made when it is first
// needed: HandleNeeded, CreateHandle, CreateWnd); a TGraphicControl has none and paints
// on its parent's backing bitmap during the parent's paint, in z-order, and gets the
// mouse from its parent's hit test. Handle() is the control itself (HWND).
//
// Painting: a windowed control keeps a backing bitmap of its client size. Invalidate
// marks an area and asks the host for a paint later; Repaint and Update paint at once.
// A paint sends WM_ERASEBKGND (when an invalidation asked for erasing) and WM_PAINT into
// the backing bitmap (PaintWindow, then the graphic children in z-order), and then the
// window shows the bitmap. Areas nobody invalidated keep their pixels.
#pragma once

#include <functional>
#include <memory>
#include <vector>

#include "host/classes/Classes.h"
#include "host/controls/Messages.h"
#include "host/graphics/Canvas.h"
#include "host/graphics/GraphicsObjects.h"

class TControl;
class TWinControl;
namespace platform {
class TWindow;
struct TWindowParams;
enum class TWindowKind : Byte;
}  // namespace platform
class TCustomForm;
class TControlCanvas;
struct TWinControlPrivate;

enum TAlign : Byte { alNone, alTop, alBottom, alLeft, alRight, alClient, alCustom };
inline const TEnumNames kAlignNames = {"alNone", "alTop", "alBottom", "alLeft", "alRight", "alClient", "alCustom"};

enum : unsigned { akLeft = 1, akTop = 2, akRight = 4, akBottom = 8 };
using TAnchors = unsigned;  // a set of ak* bits
constexpr TAnchors AnchorAlign[] = {
    akLeft | akTop,                       // alNone
    akLeft | akTop | akRight,             // alTop
    akLeft | akRight | akBottom,          // alBottom
    akLeft | akTop | akBottom,            // alLeft
    akRight | akTop | akBottom,           // alRight
    akLeft | akTop | akRight | akBottom,  // alClient
    akLeft | akTop,                       // alCustom
};

enum TMouseButton { mbLeft, mbRight, mbMiddle };

enum TBiDiMode { bdLeftToRight, bdRightToLeft, bdRightToLeftNoAlign, bdRightToLeftReadingOnly };

// Cursor numbers of the global cursor table (Screen->Cursors).
using TCursor = int;
enum : TCursor {
  crDefault = 0, crNone = -1, crArrow = -2, crCross = -3, crIBeam = -4, crSize = -22,
  crSizeNESW = -6, crSizeNS = -7, crSizeNWSE = -8, crSizeWE = -9, crUpArrow = -10,
  crHourGlass = -11, crDrag = -12, crNoDrop = -13, crHSplit = -14, crVSplit = -15,
  crMultiDrag = -16, crSQLWait = -17, crNo = -18, crAppStart = -19, crHelp = -20,
  crHandPoint = -21, crSizeAll = -22
};

// Control style: what a control class is and does.
enum : unsigned {
  csAcceptsControls = 1u << 0, csCaptureMouse = 1u << 1, csDesignInteractive = 1u << 2,
  csClickEvents = 1u << 3, csFramed = 1u << 4, csSetCaption = 1u << 5,
  csOpaque = 1u << 6, csDoubleClicks = 1u << 7, csFixedWidth = 1u << 8,
  csFixedHeight = 1u << 9, csNoDesignVisible = 1u << 10, csReplicatable = 1u << 11,
  csNoStdEvents = 1u << 12, csDisplayDragImage = 1u << 13, csReflector = 1u << 14,
  csActionClient = 1u << 15, csMenuEvents = 1u << 16, csNeedsBorderPaint = 1u << 17,
  csParentBackground = 1u << 18, csPannable = 1u << 19
};
using TControlStyle = unsigned;

// Control state: what a control is doing now.
enum : unsigned {
  csLButtonDown = 1u << 0, csClicked = 1u << 1, csPalette = 1u << 2,
  csReadingState = 1u << 3, csAlignmentNeeded = 1u << 4, csFocusing = 1u << 5,
  csCreating = 1u << 6, csPaintCopy = 1u << 7, csCustomPaint = 1u << 8,
  csDestroyingHandle = 1u << 9, csDocking = 1u << 10
};
using TControlState = unsigned;

using TMouseEvent =
    std::function<void(TObject* Sender, TMouseButton Button, TShiftState Shift, int X, int Y)>;
using TMouseMoveEvent = std::function<void(TObject* Sender, TShiftState Shift, int X, int Y)>;
using TKeyEvent = std::function<void(TObject* Sender, Word& Key, TShiftState Shift)>;
using TKeyPressEvent = std::function<void(TObject* Sender, Char& Key)>;
using TCanResizeEvent =
    std::function<void(TObject* Sender, int& NewWidth, int& NewHeight, bool& Resize)>;
using TConstrainedResizeEvent = std::function<void(TObject* Sender, int& MinWidth,
                                                   int& MinHeight, int& MaxWidth, int& MaxHeight)>;
using TWndMethod = std::function<void(TMessage& Message)>;

// Dragging a control onto others: dmAutomatic starts a drag when the left button goes
// down on the control; dmManual leaves it to BeginDrag. A dock drag (dkDock) follows the
// same rules here: the program has no dock sites, so it only ever ends on a target that
// accepts it.
enum TDragMode : Byte { dmManual, dmAutomatic };
enum TDragKind : Byte { dkDrag, dkDock };
enum TDragState : Byte { dsDragEnter, dsDragLeave, dsDragMove };
using TDragOverEvent =
    std::function<void(TObject* Sender, TObject* Source, int X, int Y, TDragState State, bool& Accept)>;
using TDragDropEvent = std::function<void(TObject* Sender, TObject* Source, int X, int Y)>;
using TEndDragEvent = std::function<void(TObject* Sender, TObject* Target, int X, int Y)>;

class EInvalidOperation : public Exception {
 public:
  using Exception::Exception;
};

// Minimum and maximum size of a control; 0 means no limit.
class TSizeConstraints : public TPersistent {
 public:
  explicit TSizeConstraints(TControl* control) : FControl(control) {}
  int MinWidth() const { return FMinWidth; }
  int MinHeight() const { return FMinHeight; }
  int MaxWidth() const { return FMaxWidth; }
  int MaxHeight() const { return FMaxHeight; }
  void SetMinWidth(int value);
  void SetMinHeight(int value);
  void SetMaxWidth(int value);
  void SetMaxHeight(int value);
  void Assign(TPersistent* Source) override;
  TNotifyEvent OnChange;

 private:
  void Changed();
  TControl* FControl;
  int FMinWidth = 0, FMinHeight = 0, FMaxWidth = 0, FMaxHeight = 0;
};

// The canvas of a control: draws on the backing bitmap of the control (windowed) or of
// its parent inside the control's bounds (graphic).
class TControlCanvas : public TCanvas {
 public:
  TControlCanvas() = default;
  ~TControlCanvas() override;
  TControl* Control() const { return FControl; }
  void SetControl(TControl* control);

 protected:
  TSurface* AcquireSurface() override;
  void Changed() override;

 private:
  friend struct TControlCanvasAccess;
  TControl* FControl = nullptr;
  bool FPainting = false;  // set while the control paints
  TPoint FPaintOrigin;     // where the canvas draws during a paint
  TRect FPaintClip;
};

class TControl : public TComponent {
 public:
  explicit TControl(TComponent* AOwner);
  ~TControl() override;

  // --- parent and position ---
  TWinControl* Parent() const { return FParent; }
  virtual void SetParent(TWinControl* AParent);
  bool HasParent() const { return FParent != nullptr; }

  int Left() const { return FLeft; }
  int Top() const { return FTop; }
  int Width() const { return FWidth; }
  int Height() const { return FHeight; }
  void SetLeft(int value) { SetBounds(value, FTop, FWidth, FHeight); }
  void SetTop(int value) { SetBounds(FLeft, value, FWidth, FHeight); }
  void SetWidth(int value) { SetBounds(FLeft, FTop, value, FHeight); }
  void SetHeight(int value) { SetBounds(FLeft, FTop, FWidth, value); }
  virtual void SetBounds(int ALeft, int ATop, int AWidth, int AHeight);
  TRect BoundsRect() const { return Bounds(FLeft, FTop, FWidth, FHeight); }
  void SetBoundsRect(const TRect& r) { SetBounds(r.Left, r.Top, r.Width(), r.Height()); }

  virtual TRect ClientRect() const;
  int ClientWidth() const { return ClientRect().Right; }
  int ClientHeight() const { return ClientRect().Bottom; }
  void SetClientWidth(int value);
  void SetClientHeight(int value);
  void SetClientSize(int width, int height);
  // The screen position of client (0, 0).
  virtual TPoint ClientOrigin() const;
  TPoint ClientToScreen(const TPoint& point) const;
  TPoint ScreenToClient(const TPoint& point) const;
  TPoint ClientToParent(const TPoint& point, TWinControl* AParent = nullptr) const;
  TPoint ParentToClient(const TPoint& point, TWinControl* AParent = nullptr) const;

  TAlign Align() const { return FAlign; }
  void SetAlign(TAlign value);
  TAnchors Anchors() const { return FAnchors; }
  void SetAnchors(TAnchors value);
  TSizeConstraints* Constraints() const { return FConstraints.get(); }
  void SetConstraints(TSizeConstraints* value) { FConstraints->Assign(value); }
  bool AutoSize() const { return FAutoSize; }
  virtual void SetAutoSize(bool value);

  // --- visibility and state ---
  bool Visible() const { return FVisible; }
  void SetVisible(bool value);
  void Show() { SetVisible(true); }
  void Hide() { SetVisible(false); }
  // Visible, and every parent up to a shown form visible too.
  virtual bool Showing() const;
  bool Enabled() const { return GetEnabled(); }
  void SetEnabled(bool value) { SetEnabledValue(value); }
  TControlStyle ControlStyle() const { return FControlStyle; }
  void SetControlStyle(TControlStyle value) { FControlStyle = value; }
  TControlState ControlState() const { return FControlState; }
  void SetControlState(TControlState value) { FControlState = value; }

  // --- look ---
  TFont* Font() const { return FFont.get(); }
  void SetFont(TFont* value) { FFont->Assign(value); }
  bool ParentFont() const { return FParentFont; }
  void SetParentFont(bool value);
  TColor Color() const { return FColor; }
  void SetColor(TColor value);
  bool ParentColor() const { return FParentColor; }
  void SetParentColor(bool value);
  TCursor Cursor() const { return FCursor; }
  void SetCursor(TCursor value);
  // Caption and Text are the same string; changing it sends WM_SETTEXT, then
  // CM_TEXTCHANGED.
  String Caption() const { return GetText(); }
  void SetCaption(const String& value) { SetText(value); }
  String Text() const { return GetText(); }
  void SetText(const String& value);
  const String& Hint() const { return FHint; }
  void SetHint(const String& value) { FHint = value; }
  bool ShowHint() const { return FShowHint; }
  void SetShowHint(bool value);
  bool ParentShowHint() const { return FParentShowHint; }
  void SetParentShowHint(bool value);
  TBiDiMode BiDiMode() const { return FBiDiMode; }
  void SetBiDiMode(TBiDiMode value) { FBiDiMode = value; }
  bool ParentBiDiMode() const { return FParentBiDiMode; }
  void SetParentBiDiMode(bool value) { FParentBiDiMode = value; }
  bool UseRightToLeftAlignment() const { return false; }

  // --- painting ---
  virtual void Invalidate();
  virtual void Update();
  virtual void Repaint();
  void Refresh() { Repaint(); }
  void BringToFront();
  void SendToBack();

  // --- mouse ---
  bool MouseCapture() const;
  void SetMouseCapture(bool value);

  // --- dragging ---
  TDragMode DragMode() const { return FDragMode; }
  void SetDragMode(TDragMode value) { FDragMode = value; }
  TDragKind DragKind() const { return FDragKind; }
  void SetDragKind(TDragKind value) { FDragKind = value; }
  // The cursor over a target that accepts the drag; elsewhere the drag shows crNoDrop.
  TCursor DragCursor() const { return FDragCursor; }
  void SetDragCursor(TCursor value) { FDragCursor = value; }
  // Starts dragging this control: at once, or once the pointer has moved `Threshold`
  // pixels (−1: the system's threshold) with the button held.
  void BeginDrag(bool Immediate, int Threshold = -1);
  // Ends the drag: with `Drop`, a target that accepts it receives the control.
  void EndDrag(bool Drop);
  bool Dragging() const;

  // --- messages ---
  LRESULT Perform(UINT Msg, WPARAM WParam, LPARAM LParam);
  // What Perform calls: WndProc unless a subclass replaced it.
  TWndMethod WindowProc;
  virtual void WndProc(TMessage& Message);
  virtual void DefaultHandler(TMessage& Message);

  void SetName(const String& value) override;
  void Loaded() override;

  // --- events ---
  TNotifyEvent OnClick;
  TNotifyEvent OnDblClick;
  TMouseEvent OnMouseDown;
  TMouseMoveEvent OnMouseMove;
  TMouseEvent OnMouseUp;
  TNotifyEvent OnResize;
  TCanResizeEvent OnCanResize;
  TConstrainedResizeEvent OnConstrainedResize;
  TDragOverEvent OnDragOver;
  TDragDropEvent OnDragDrop;
  TNotifyEvent OnStartDrag;
  TEndDragEvent OnEndDrag;

 protected:
  // The message map of TControl; derived classes extend it with DECLARE_MESSAGE_MAP.
  virtual void Dispatch(TMessage& Message);

  virtual String GetText() const { return FText; }
  virtual bool GetEnabled() const { return FEnabled; }
  virtual void SetEnabledValue(bool value);
  virtual void VisibleChanging() {}

  // Dragging: a drag is over this control (Accept starts false, and true when an
  // OnDragOver handler is there to decide), dropped on it, begun and ended.
  virtual void DragOver(TObject* Source, int X, int Y, TDragState State, bool& Accept);
  virtual void DragDrop(TObject* Source, int X, int Y);
  virtual void DoStartDrag();
  virtual void DoEndDrag(TObject* Target, int X, int Y);

  // Dynamic handlers, called by the mouse messages in the toolkit's order.
  virtual void Click();
  virtual void DblClick();
  virtual void MouseDown(TMouseButton Button, TShiftState Shift, int X, int Y);
  virtual void MouseMove(TShiftState Shift, int X, int Y);
  virtual void MouseUp(TMouseButton Button, TShiftState Shift, int X, int Y);
  virtual void Resize();

  // Size negotiation: SetBounds asks CanResize (OnCanResize), ConstrainedResize and the
  // constraints, and, when AutoSize is on, CanAutoSize.
  virtual bool CanAutoSize(int& NewWidth, int& NewHeight);
  virtual bool CanResize(int& NewWidth, int& NewHeight);
  virtual void ConstrainedResize(int& MinWidth, int& MinHeight, int& MaxWidth, int& MaxHeight);
  virtual void AdjustSize();
  void RequestAlign();
  virtual void ConstraintsChanged() { AdjustSize(); }

  void InvalidateControl(bool IsVisible, bool IsOpaque);
  virtual void Changed();
  virtual void FontChanged();

  void Notification(TComponent* AComponent, TOperation Operation) override;

  // Message handlers of TControl.
  void WMLButtonDown(TWMMouse& Message);
  void WMLButtonUp(TWMMouse& Message);
  void WMLButtonDblClk(TWMMouse& Message);
  void WMRButtonDown(TWMMouse& Message);
  void WMRButtonUp(TWMMouse& Message);
  void WMRButtonDblClk(TWMMouse& Message);
  void WMMButtonDown(TWMMouse& Message);
  void WMMButtonUp(TWMMouse& Message);
  void WMMButtonDblClk(TWMMouse& Message);
  void WMMouseMove(TWMMouse& Message);
  void CMEnabledChanged(TMessage& Message);
  void CMVisibleChanged(TMessage& Message);
  void CMColorChanged(TMessage& Message);
  void CMFontChanged(TMessage& Message);
  void CMParentColorChanged(TMessage& Message);
  void CMParentFontChanged(TMessage& Message);
  void CMParentShowHintChanged(TMessage& Message);
  void CMHitTest(TCMHitTest& Message);
  void WMCancelMode(TMessage& Message);

  friend class TWinControl;
  friend struct TControlAccess;

  TWinControl* FParent = nullptr;
  int FLeft = 0, FTop = 0, FWidth = 0, FHeight = 0;
  TAlign FAlign = alNone;
  TAnchors FAnchors = akLeft | akTop;
  bool FAutoSize = false;
  bool FVisible = true;
  bool FEnabled = true;
  TControlStyle FControlStyle = csCaptureMouse | csClickEvents | csSetCaption | csDoubleClicks;
  TControlState FControlState = 0;
  std::unique_ptr<TFont> FFont;
  bool FParentFont = true;
  TColor FColor = clWindow;
  bool FParentColor = true;
  TCursor FCursor = crDefault;
  TDragMode FDragMode = dmManual;
  TDragKind FDragKind = dkDrag;
  TCursor FDragCursor = crDrag;
  String FText;
  String FHint;
  bool FShowHint = false;
  bool FParentShowHint = true;
  TBiDiMode FBiDiMode = bdLeftToRight;
  bool FParentBiDiMode = true;
  std::unique_ptr<TSizeConstraints> FConstraints;

 private:
  // DragDrop.cpp: a mouse or key message to the dragged control moves, drops or
  // cancels the drag (true: handled).
  bool HandleDragMessage(TMessage& Message);
  static void DragTo(const TPoint& Pos);
  static void DragDone(bool Drop);
  // Asks `Target` about the drag at the screen point `Pos`: whether it would take it.
  static bool AskDragTarget(TControl* Target, TDragState State, const TPoint& Pos);
  void DoMouseDown(TWMMouse& Message, TMouseButton Button, TShiftState Shift);
  void DoMouseUp(TWMMouse& Message, TMouseButton Button);
  bool CheckNewSize(int& NewWidth, int& NewHeight);
  void UpdateAnchorRules();
  // Where the anchors keep the control: the parent's client size when they were set.
  TPoint FAnchorOrigin;
  TSize FAnchorParentSize;
  bool FAnchorRulesSet = false;
  friend void ApplyAnchorRules(TWinControl* parent);
};

// A control without a window of its own: paints on its parent inside its bounds.
class TGraphicControl : public TControl {
 public:
  explicit TGraphicControl(TComponent* AOwner);
  ~TGraphicControl() override;
  TCanvas* Canvas() const { return FCanvas.get(); }

 protected:
  virtual void Paint() {}
  void WMPaint(TWMPaint& Message);
  DECLARE_MESSAGE_MAP

 private:
  std::unique_ptr<TControlCanvas> FCanvas;
};

// Class styles of a window (TCreateParams::WindowClass.style).
enum : UINT { CS_VREDRAW = 0x1, CS_HREDRAW = 0x2, CS_DBLCLKS = 0x8, CS_OWNDC = 0x20,
              CS_CLASSDC = 0x40, CS_PARENTDC = 0x80, CS_SAVEBITS = 0x800 };
// Window styles.
enum : DWORD {
  WS_OVERLAPPED = 0x00000000, WS_POPUP = 0x80000000, WS_CHILD = 0x40000000,
  WS_MINIMIZE = 0x20000000, WS_VISIBLE = 0x10000000, WS_DISABLED = 0x08000000,
  WS_CLIPSIBLINGS = 0x04000000, WS_CLIPCHILDREN = 0x02000000, WS_MAXIMIZE = 0x01000000,
  WS_CAPTION = 0x00C00000, WS_BORDER = 0x00800000, WS_DLGFRAME = 0x00400000,
  WS_VSCROLL = 0x00200000, WS_HSCROLL = 0x00100000, WS_SYSMENU = 0x00080000,
  WS_THICKFRAME = 0x00040000, WS_GROUP = 0x00020000, WS_TABSTOP = 0x00010000,
  WS_MINIMIZEBOX = 0x00020000, WS_MAXIMIZEBOX = 0x00010000
};
// Extended window styles.
enum : DWORD {
  WS_EX_DLGMODALFRAME = 0x1, WS_EX_NOPARENTNOTIFY = 0x4, WS_EX_TOPMOST = 0x8,
  WS_EX_ACCEPTFILES = 0x10, WS_EX_TRANSPARENT = 0x20, WS_EX_TOOLWINDOW = 0x80,
  WS_EX_WINDOWEDGE = 0x100, WS_EX_CLIENTEDGE = 0x200, WS_EX_CONTROLPARENT = 0x10000,
  WS_EX_STATICEDGE = 0x20000, WS_EX_APPWINDOW = 0x40000, WS_EX_LAYERED = 0x80000
};

struct TWndClass {
  UINT style = 0;
  TCursor hCursor = crArrow;
  TColor hbrBackground = clNone;
  String lpszClassName;
};

// What CreateParams fills in and CreateWnd makes the window from.
struct TCreateParams {
  String Caption;
  DWORD Style = 0;
  DWORD ExStyle = 0;
  int X = 0, Y = 0, Width = 0, Height = 0;
  HWND WndParent = nullptr;
  void* Param = nullptr;
  TWndClass WindowClass;
  String WinClassName;
};

// A control with a window: children, focus, keyboard, and a backing bitmap.
class TWinControl : public TControl {
 public:
  explicit TWinControl(TComponent* AOwner);
  ~TWinControl() override;

  // --- window ---
  HWND Handle();  // makes the window when there is none
  bool HandleAllocated() const;
  void HandleNeeded();
  void RecreateWnd();

  // --- children, in the toolkit's order: graphic controls first, then windowed
  // controls, each kind in z-order (the first is the bottom one) ---
  int ControlCount() const;
  TControl* Controls(int index) const;
  void InsertControl(TControl* AControl);
  void RemoveControl(TControl* AControl);
  bool ContainsControl(TControl* Control) const;
  // The topmost child at `pos` (client coordinates): windowed children (if asked for)
  // over graphic ones; disabled ones only when allowed.
  TControl* ControlAtPos(const TPoint& Pos, bool AllowDisabled, bool AllowWinControls = false) const;
  TControl* FindChildControl(const String& ControlName) const;
  void Broadcast(TMessage& Message);
  void NotifyControls(UINT Msg);

  // --- alignment ---
  void DisableAlign();
  void EnableAlign();
  bool AlignDisabled() const { return FAlignLevel > 0; }
  void Realign();
  void AlignControl(TControl* AControl);

  // --- focus and tab order ---
  virtual bool CanFocus() const;
  virtual bool Focused() const;
  virtual void SetFocus();
  bool TabStop() const { return FTabStop; }
  void SetTabStop(bool value);
  int TabOrder() const;
  void SetTabOrder(int value);
  void GetTabOrderList(std::vector<TWinControl*>& List) const;
  TWinControl* FindNextControl(TWinControl* CurControl, bool GoForward, bool CheckTabStop,
                               bool CheckParent) const;
  void SelectNext(TWinControl* CurControl, bool GoForward, bool CheckTabStop);

  // --- look ---
  TBrush* Brush() const { return FBrush.get(); }
  bool DoubleBuffered() const { return FDoubleBuffered; }
  void SetDoubleBuffered(bool value) { FDoubleBuffered = value; }
  bool ParentBackground() const { return (FControlStyle & csParentBackground) != 0; }
  void SetParentBackground(bool value);
  bool Ctl3D() const { return FCtl3D; }
  void SetCtl3D(bool value) { FCtl3D = value; }
  int BorderWidth() const { return FBorderWidth; }
  void SetBorderWidth(int value);

  // --- painting ---
  void Invalidate() override;
  void Update() override;
  void Repaint() override;
  // Marks `r` (client coordinates; null: all) for the next paint; with `erase` the
  // paint starts with WM_ERASEBKGND.
  void InvalidateRect(const TRect* r, bool erase);
  // Paints this control and its visible windowed children onto `DC` at (X, Y).
  void PaintTo(HDC DC, int X, int Y);

  bool Showing() const override { return FShowing; }
  void SetBounds(int ALeft, int ATop, int AWidth, int AHeight) override;
  void SetParent(TWinControl* AParent) override;
  void Loaded() override;

  TNotifyEvent OnEnter;
  TNotifyEvent OnExit;
  TKeyEvent OnKeyDown;
  TKeyPressEvent OnKeyPress;
  TKeyEvent OnKeyUp;

 protected:
  virtual void CreateParams(TCreateParams& Params);
  virtual void CreateWnd();
  // Makes the host window from the parameters; host widget classes replace it.
  virtual void CreateWindowHandle(const TCreateParams& Params);
  // For CreateWindowHandle of a class that wraps a native control: makes the platform
  // window of that kind, showing the control's text. Its notifications arrive as
  // CN_COMMAND (and the other CN_* messages); PlatformWindow() sets its state.
  void CreatePlatformWindow(platform::TWindowKind Kind);
  void CreatePlatformWindow(const platform::TWindowParams& Params);
  platform::TWindow* PlatformWindow() const;
  virtual void DestroyWnd();
  virtual void DestroyWindowHandle();
  virtual void CreateHandle();
  void DestroyHandle();
  void UpdateShowing();
  void UpdateControlState();

  virtual void AlignControls(TControl* AControl, TRect& Rect);
  virtual void AdjustClientRect(TRect& Rect) { (void)Rect; }
  virtual void ControlsAligned() {}

  virtual void PaintWindow(HDC DC);
  void PaintControls(HDC DC, TControl* First);
  void PaintHandler(TWMPaint& Message);

  virtual void DoEnter();
  virtual void DoExit();
  virtual void KeyDown(Word& Key, TShiftState Shift);
  virtual void KeyUp(Word& Key, TShiftState Shift);
  virtual void KeyPress(Char& Key);
  bool DoKeyDown(TWMKey& Message);
  bool DoKeyUp(TWMKey& Message);
  bool DoKeyPress(TWMChar& Message);

  void SetEnabledValue(bool value) override;

  // Message handlers of TWinControl.
  void WMPaint(TWMPaint& Message);
  void WMEraseBkgnd(TWMEraseBkgnd& Message);
  void WMSize(TWMSize& Message);
  void WMMove(TWMMove& Message);
  void WMWindowPosChanged(TWMWindowPosChanged& Message);
  void WMSetCursor(TWMSetCursor& Message);
  void WMSetFocus(TWMSetFocus& Message);
  void WMKillFocus(TWMKillFocus& Message);
  void WMKeyDown(TWMKey& Message);
  void WMSysKeyDown(TWMKey& Message);
  void WMKeyUp(TWMKey& Message);
  void WMSysKeyUp(TWMKey& Message);
  void WMChar(TWMChar& Message);
  void WMNextDlgCtl(TWMNextDlgCtl& Message);
  void CNKeyDown(TWMKey& Message);
  void CNKeyUp(TWMKey& Message);
  void CNChar(TWMChar& Message);
  void CNSysKeyDown(TWMKey& Message);
  void CNSysChar(TWMChar& Message);
  void CMChildKey(TCMChildKey& Message);
  void CMDialogKey(TCMDialogKey& Message);
  void CMDialogChar(TCMDialogChar& Message);
  void CMFocusChanged(TCMFocusChanged& Message);
  void CMEnter(TCMEnter& Message);
  void CMExit(TCMExit& Message);
  void CMColorChanged(TMessage& Message);
  void CMFontChanged(TMessage& Message);
  void CMEnabledChanged(TMessage& Message);
  void CMVisibleChanged(TMessage& Message);
  void CMShowingChanged(TMessage& Message);
  void CMTextChanged(TMessage& Message);
  void CMCursorChanged(TMessage& Message);
  DECLARE_MESSAGE_MAP

 public:
  void DefaultHandler(TMessage& Message) override;

 protected:
  friend class TControl;
  friend class TControlCanvas;
  friend class TCustomForm;
  friend struct TWinControlPrivate;
  friend struct TWinControlAccess;

  std::vector<TControl*> FControls;     // graphic children, z-order
  std::vector<TWinControl*> FWinControls;  // windowed children, z-order
  std::vector<TWinControl*> FTabList;   // windowed children in tab order
  std::unique_ptr<TBrush> FBrush;
  bool FShowing = false;
  bool FTabStop = false;
  int FTabOrder = -1;  // as stored; the tab list decides once the parent is known
  int FAlignLevel = 0;
  bool FDoubleBuffered = false;
  bool FCtl3D = true;
  int FBorderWidth = 0;
  std::unique_ptr<TWinControlPrivate> FPrivate;

 private:
  void Insert(TControl* AControl);
  void Remove(TControl* AControl);
  void UpdateTabOrder(int value);
  void FixupTabList();
  void RemoveFocus(bool Removing);
};

// A windowed control that paints itself: Paint draws on Canvas (the backing bitmap).
class TCustomControl : public TWinControl {
 public:
  explicit TCustomControl(TComponent* AOwner);
  ~TCustomControl() override;
  TCanvas* Canvas() const { return FCanvas.get(); }

 protected:
  virtual void Paint() {}
  void PaintWindow(HDC DC) override;
  void WMPaint(TWMPaint& Message);
  DECLARE_MESSAGE_MAP

 private:
  std::unique_ptr<TControlCanvas> FCanvas;
};

// The children of `control`'s parent that are of class T, the control itself among
// them, in the parent's order; empty without a parent. How grouped controls find the
// other members of their group.
template <class T>
std::vector<T*> SiblingsOf(const TControl* control) {
  std::vector<T*> siblings;
  if (TWinControl* parent = control->Parent())
    for (int i = 0; i < parent->ControlCount(); ++i)
      if (auto* sibling = dynamic_cast<T*>(parent->Controls(i))) siblings.push_back(sibling);
  return siblings;
}

// The form that contains `Control`, or null.
TCustomForm* GetParentForm(const TControl* Control);
TCustomForm* ValidParentForm(const TControl* Control);  // EInvalidOperation when none

// --- the platform's window functions ---

LRESULT SendMessage(HWND hWnd, UINT Msg, WPARAM wParam, LPARAM lParam);
// Queued: delivered by the message loop (Application->ProcessMessages or Run).
bool PostMessage(HWND hWnd, UINT Msg, WPARAM wParam, LPARAM lParam);
bool InvalidateRect(HWND hWnd, const TRect* lpRect, bool bErase);
bool ValidateRect(HWND hWnd, const TRect* lpRect);
bool UpdateWindow(HWND hWnd);
enum : UINT {
  RDW_INVALIDATE = 0x1, RDW_INTERNALPAINT = 0x2, RDW_ERASE = 0x4, RDW_VALIDATE = 0x8,
  RDW_NOINTERNALPAINT = 0x10, RDW_NOERASE = 0x20, RDW_NOCHILDREN = 0x40,
  RDW_ALLCHILDREN = 0x80, RDW_UPDATENOW = 0x100, RDW_ERASENOW = 0x200, RDW_FRAME = 0x400,
  RDW_NOFRAME = 0x800
};
bool RedrawWindow(HWND hWnd, const TRect* lprcUpdate, const void* hrgnUpdate, UINT flags);
// A device context on the window's backing bitmap, in client coordinates. The
// window's pending paint runs first, so the pixels are current. Release it with
// ReleaseDC.
HDC GetDC(HWND hWnd);
int ReleaseDC(HWND hWnd, HDC hDC);
bool GetClientRect(HWND hWnd, TRect& rect);
bool GetWindowRect(HWND hWnd, TRect& rect);
bool ClientToScreen(HWND hWnd, TPoint& point);
bool ScreenToClient(HWND hWnd, TPoint& point);
int MapWindowPoints(HWND from, HWND to, TPoint* points, int count);
bool IsWindowVisible(HWND hWnd);
bool IsWindowEnabled(HWND hWnd);
bool EnableWindow(HWND hWnd, bool enable);
HWND GetParent(HWND hWnd);
HWND WindowFromPoint(const TPoint& point);
HWND GetFocus();
HWND SetFocus(HWND hWnd);  // returns the window that had the focus
HWND GetCapture();
HWND SetCapture(HWND hWnd);
bool ReleaseCapture();

// The control that has the mouse captured (windowed or graphic), or null.
TControl* GetCaptureControl();
void SetCaptureControl(TControl* Control);
// The control under the pointer, as the last mouse message found it.
TControl* MouseControl();
// Finds the deepest visible control at the screen point.
TControl* FindDragTarget(const TPoint& Pos, bool AllowDisabled);
TControl* FindControl(HWND Handle);

// The pointer position in screen coordinates, as the host last saw it; tests set it.
bool GetCursorPos(TPoint& point);

// Names of the standard cursors as descriptions write them ("crHandPoint").
bool IdentToCursor(const String& ident, TCursor& cursor);
bool CursorToIdent(TCursor cursor, String& ident);
bool SetCursorPos(int X, int Y);
