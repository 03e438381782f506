// Messages of the host toolkit: TMessage, the typed views that handlers receive, the
// platform's message numbers (WM_*), the toolkit's notifications (CM_*), the reflected
// notifications (CN_*), virtual key codes, hit-test codes and the keyboard helpers.
//
// How a control handles a message: every control has a `WndProc`, which runs
// `Dispatch`; each class that handles messages overrides `Dispatch` with a message map,
// and a message that no class in the chain handles ends in `DefaultHandler`.
//
//   class TMyButton : public TCustomControl {
//     void CMMouseLeave(TMessage& Message);
//     void WMSetCursor(TWMSetCursor& Message);
//     DECLARE_MESSAGE_MAP
//   };
//
//   BEGIN_MESSAGE_MAP(TMyButton, TCustomControl)
//     MESSAGE_HANDLER(CM_MOUSELEAVE, TMessage, CMMouseLeave)
//     MESSAGE_HANDLER(WM_SETCURSOR, TWMSetCursor, WMSetCursor)
//   END_MESSAGE_MAP
//
//   void TMyButton::WMSetCursor(TWMSetCursor& Message) {
//     Message.SetHitTest(HTCLIENT);
//     TCustomControl::Dispatch(Message);  // inherited: the next handler up the chain
//   }
//
// `TCustomControl::Dispatch(Message)` is the toolkit's `inherited`: it runs the handler
// of the nearest base class that handles the message, or DefaultHandler.
#pragma once

#include <cstdint>

#include "host/classes/Types.h"

using WPARAM = std::uintptr_t;
using LPARAM = std::intptr_t;
using LRESULT = std::intptr_t;
using Char = char32_t;  // one character (a code point) of typed text

class TWinControl;
class TControl;
class TCanvas;

struct TMessage {
  UINT Msg = 0;
  WPARAM WParam = 0;
  LPARAM LParam = 0;
  LRESULT Result = 0;

  Word WParamLo() const { return Word(WParam & 0xFFFF); }
  Word WParamHi() const { return Word((WParam >> 16) & 0xFFFF); }
  Word LParamLo() const { return Word(std::uintptr_t(LParam) & 0xFFFF); }
  Word LParamHi() const { return Word((std::uintptr_t(LParam) >> 16) & 0xFFFF); }
};

constexpr LPARAM MAKELPARAM(int lo, int hi) {
  return LPARAM(std::uint32_t((lo & 0xFFFF) | ((hi & 0xFFFF) << 16)));
}
constexpr WPARAM MAKEWPARAM(int lo, int hi) {
  return WPARAM(std::uint32_t((lo & 0xFFFF) | ((hi & 0xFFFF) << 16)));
}
constexpr Word LOWORD(std::uintptr_t v) { return Word(v & 0xFFFF); }
constexpr Word HIWORD(std::uintptr_t v) { return Word((v >> 16) & 0xFFFF); }

// A typed view of a message: the handler reads and writes the message through it.
// `Result` is the message's result; the view converts to TMessage& for `inherited`.
class TMessageView {
 public:
  explicit TMessageView(TMessage& message) : Base(message), Msg(message.Msg), Result(message.Result) {}
  operator TMessage&() const { return Base; }
  TMessage& Base;
  UINT& Msg;
  LRESULT& Result;
};

// --- the message map ---

#define DECLARE_MESSAGE_MAP \
 protected:                 \
  void Dispatch(TMessage& Message) override;

#define BEGIN_MESSAGE_MAP(Class, BaseClass)  \
  void Class::Dispatch(TMessage& Message) { \
    using TDispatchBase = BaseClass;        \
    switch (Message.Msg) {

// A handler of the plain TMessage works on the message itself, so that the Result it
// sets reaches the sender; a typed view is made over the message.
template <class MessageType>
struct TMessageBinding {
  using Type = MessageType;
};
template <>
struct TMessageBinding<TMessage> {
  using Type = TMessage&;
};

#define MESSAGE_HANDLER(MessageNumber, MessageType, Method)              \
  case (MessageNumber): {                                                \
    typename TMessageBinding<MessageType>::Type TypedMessage_(Message); \
    Method(TypedMessage_);                                               \
    return;                                                              \
  }

#define END_MESSAGE_MAP \
  default:              \
    break;              \
    }                   \
    TDispatchBase::Dispatch(Message); }

// --- platform messages ---

enum : UINT {
  WM_NULL = 0x0000, WM_CREATE = 0x0001, WM_DESTROY = 0x0002, WM_MOVE = 0x0003,
  WM_SIZE = 0x0005, WM_ACTIVATE = 0x0006, WM_SETFOCUS = 0x0007, WM_KILLFOCUS = 0x0008,
  WM_ENABLE = 0x000A, WM_SETREDRAW = 0x000B, WM_SETTEXT = 0x000C, WM_GETTEXT = 0x000D,
  WM_GETTEXTLENGTH = 0x000E, WM_PAINT = 0x000F, WM_CLOSE = 0x0010, WM_QUIT = 0x0012,
  WM_ERASEBKGND = 0x0014, WM_SYSCOLORCHANGE = 0x0015, WM_SHOWWINDOW = 0x0018,
  WM_SETTINGCHANGE = 0x001A, WM_WININICHANGE = 0x001A, WM_FONTCHANGE = 0x001D,
  WM_CANCELMODE = 0x001F, WM_SETCURSOR = 0x0020, WM_MOUSEACTIVATE = 0x0021,
  WM_DRAWITEM = 0x002B, WM_MEASUREITEM = 0x002C, WM_DELETEITEM = 0x002D,
  WM_NEXTDLGCTL = 0x0028, WM_SETFONT = 0x0030, WM_GETFONT = 0x0031,
  WM_WINDOWPOSCHANGING = 0x0046, WM_WINDOWPOSCHANGED = 0x0047, WM_NOTIFY = 0x004E,
  WM_NCCALCSIZE = 0x0083, WM_NCHITTEST = 0x0084, WM_NCPAINT = 0x0085,
  WM_GETDLGCODE = 0x0087,
  WM_KEYFIRST = 0x0100, WM_KEYDOWN = 0x0100, WM_KEYUP = 0x0101, WM_CHAR = 0x0102,
  WM_DEADCHAR = 0x0103, WM_SYSKEYDOWN = 0x0104, WM_SYSKEYUP = 0x0105, WM_SYSCHAR = 0x0106,
  WM_SYSDEADCHAR = 0x0107, WM_KEYLAST = 0x0108,
  WM_COMMAND = 0x0111, WM_SYSCOMMAND = 0x0112, WM_TIMER = 0x0113, WM_HSCROLL = 0x0114,
  WM_VSCROLL = 0x0115,
  WM_CTLCOLOREDIT = 0x0133, WM_CTLCOLORLISTBOX = 0x0134, WM_CTLCOLORBTN = 0x0135,
  WM_CTLCOLORSTATIC = 0x0138,
  WM_MOUSEFIRST = 0x0200, WM_MOUSEMOVE = 0x0200, WM_LBUTTONDOWN = 0x0201,
  WM_LBUTTONUP = 0x0202, WM_LBUTTONDBLCLK = 0x0203, WM_RBUTTONDOWN = 0x0204,
  WM_RBUTTONUP = 0x0205, WM_RBUTTONDBLCLK = 0x0206, WM_MBUTTONDOWN = 0x0207,
  WM_MBUTTONUP = 0x0208, WM_MBUTTONDBLCLK = 0x0209, WM_MOUSEWHEEL = 0x020A,
  WM_MOUSELAST = 0x020A,
  WM_CAPTURECHANGED = 0x0215, WM_MOUSEHOVER = 0x02A1, WM_MOUSELEAVE = 0x02A3,
  WM_CUT = 0x0300, WM_COPY = 0x0301, WM_PASTE = 0x0302, WM_CLEAR = 0x0303,
  WM_USER = 0x0400,
};

// The suite's private refresh request.
constexpr UINT WM_KVREFRESH = WM_USER + 1111;

// --- the toolkit's notifications ---

// Notification codes that native controls send in the high word of WM_COMMAND's
// WParam (reflected to the control itself as CN_COMMAND).
enum : Word {
  BN_CLICKED = 0,
  EN_SETFOCUS = 0x0100, EN_KILLFOCUS = 0x0200, EN_CHANGE = 0x0300, EN_UPDATE = 0x0400,
  CBN_SELCHANGE = 1, CBN_DBLCLK = 2, CBN_EDITCHANGE = 5, CBN_DROPDOWN = 7, CBN_CLOSEUP = 8,
  LBN_SELCHANGE = 1, LBN_DBLCLK = 2,
};

// Notification codes of the tree and list views (CN_NOTIFY), as unsigned values of the
// platform's negative codes.
enum : UINT {
  NM_DBLCLK = UINT(-3),
  LVN_ITEMCHANGED = UINT(-101), LVN_ENDLABELEDIT = UINT(-176),
  TVN_SELCHANGED = UINT(-451), TVN_ITEMEXPANDING = UINT(-454),
};

constexpr UINT CM_BASE = 0xB000;
enum : UINT {
  CM_ACTIVATE = CM_BASE + 0, CM_DEACTIVATE = CM_BASE + 1, CM_GOTFOCUS = CM_BASE + 2,
  CM_LOSTFOCUS = CM_BASE + 3, CM_CANCELMODE = CM_BASE + 4, CM_DIALOGKEY = CM_BASE + 5,
  CM_DIALOGCHAR = CM_BASE + 6, CM_FOCUSCHANGED = CM_BASE + 7,
  CM_PARENTFONTCHANGED = CM_BASE + 8, CM_PARENTCOLORCHANGED = CM_BASE + 9,
  CM_HITTEST = CM_BASE + 10, CM_VISIBLECHANGED = CM_BASE + 11,
  CM_ENABLEDCHANGED = CM_BASE + 12, CM_COLORCHANGED = CM_BASE + 13,
  CM_FONTCHANGED = CM_BASE + 14, CM_CURSORCHANGED = CM_BASE + 15,
  CM_CTL3DCHANGED = CM_BASE + 16, CM_PARENTCTL3DCHANGED = CM_BASE + 17,
  CM_TEXTCHANGED = CM_BASE + 18, CM_MOUSEENTER = CM_BASE + 19,
  CM_MOUSELEAVE = CM_BASE + 20, CM_MENUCHANGED = CM_BASE + 21,
  CM_APPKEYDOWN = CM_BASE + 22, CM_APPSYSCOMMAND = CM_BASE + 23,
  CM_BUTTONPRESSED = CM_BASE + 24, CM_SHOWINGCHANGED = CM_BASE + 25,
  CM_ENTER = CM_BASE + 26, CM_EXIT = CM_BASE + 27, CM_DESIGNHITTEST = CM_BASE + 28,
  CM_ICONCHANGED = CM_BASE + 29, CM_WANTSPECIALKEY = CM_BASE + 30,
  CM_INVOKEHELP = CM_BASE + 31, CM_WINDOWHOOK = CM_BASE + 32, CM_RELEASE = CM_BASE + 33,
  CM_SHOWHINTCHANGED = CM_BASE + 34, CM_PARENTSHOWHINTCHANGED = CM_BASE + 35,
  CM_SYSCOLORCHANGE = CM_BASE + 36, CM_WININICHANGE = CM_BASE + 37,
  CM_FONTCHANGE = CM_BASE + 38, CM_TIMECHANGE = CM_BASE + 39,
  CM_TABSTOPCHANGED = CM_BASE + 40, CM_UIACTIVATE = CM_BASE + 41,
  CM_UIDEACTIVATE = CM_BASE + 42, CM_DOCWINDOWACTIVATE = CM_BASE + 43,
  CM_CONTROLLISTCHANGE = CM_BASE + 44, CM_GETDATALINK = CM_BASE + 45,
  CM_CHILDKEY = CM_BASE + 46, CM_DRAG = CM_BASE + 47, CM_HINTSHOW = CM_BASE + 48,
  CM_DIALOGHANDLE = CM_BASE + 49, CM_ISTOOLCONTROL = CM_BASE + 50,
  CM_RECREATEWND = CM_BASE + 51, CM_INVALIDATE = CM_BASE + 52,
  CM_SYSFONTCHANGED = CM_BASE + 53, CM_CONTROLCHANGE = CM_BASE + 54,
  CM_CHANGED = CM_BASE + 55, CM_DOCKCLIENT = CM_BASE + 56,
  CM_UNDOCKCLIENT = CM_BASE + 57, CM_FLOAT = CM_BASE + 58, CM_BORDERCHANGED = CM_BASE + 59,
  CM_BIDIMODECHANGED = CM_BASE + 60, CM_PARENTBIDIMODECHANGED = CM_BASE + 61,
  CM_ALLCHILDRENFLIPPED = CM_BASE + 62, CM_ACTIONUPDATE = CM_BASE + 63,
  CM_ACTIONEXECUTE = CM_BASE + 64, CM_HINTSHOWPAUSE = CM_BASE + 65,
  CM_DOCKNOTIFICATION = CM_BASE + 66, CM_MOUSEWHEEL = CM_BASE + 67,
  CM_ISSHORTCUT = CM_BASE + 68, CM_INVALIDATEDOCKHOST = CM_BASE + 69,
  CM_SETACTIVECONTROL = CM_BASE + 70, CM_POPUPHWNDDESTROY = CM_BASE + 71,
  CM_CREATEPOPUP = CM_BASE + 72, CM_DESTROYHANDLE = CM_BASE + 73,
  CM_MOUSEACTIVATE = CM_BASE + 74, CM_CONTROLLISTCHANGING = CM_BASE + 75,
  CM_BUFFEREDPRINTCLIENT = CM_BASE + 76, CM_UNTHEMECONTROL = CM_BASE + 77,
};

// Reflected notifications: the message a control's parent would receive, sent back to
// the control itself, and the keys that the message loop shows a control first.
constexpr UINT CN_BASE = 0xBC00;
enum : UINT {
  CN_CHARTOITEM = CN_BASE + 0x002F, CN_COMMAND = CN_BASE + WM_COMMAND,
  CN_CTLCOLORBTN = CN_BASE + WM_CTLCOLORBTN, CN_CTLCOLOREDIT = CN_BASE + WM_CTLCOLOREDIT,
  CN_CTLCOLORLISTBOX = CN_BASE + WM_CTLCOLORLISTBOX,
  CN_CTLCOLORSTATIC = CN_BASE + WM_CTLCOLORSTATIC,
  CN_DELETEITEM = CN_BASE + WM_DELETEITEM, CN_DRAWITEM = CN_BASE + WM_DRAWITEM,
  CN_HSCROLL = CN_BASE + WM_HSCROLL, CN_MEASUREITEM = CN_BASE + WM_MEASUREITEM,
  CN_NOTIFY = CN_BASE + WM_NOTIFY, CN_VSCROLL = CN_BASE + WM_VSCROLL,
  CN_KEYDOWN = CN_BASE + WM_KEYDOWN, CN_KEYUP = CN_BASE + WM_KEYUP,
  CN_CHAR = CN_BASE + WM_CHAR, CN_SYSKEYDOWN = CN_BASE + WM_SYSKEYDOWN,
  CN_SYSKEYUP = CN_BASE + WM_SYSKEYUP, CN_SYSCHAR = CN_BASE + WM_SYSCHAR,
};

// --- message parameters ---

// Mouse key flags in WParam of mouse messages.
enum : WPARAM { MK_LBUTTON = 0x1, MK_RBUTTON = 0x2, MK_SHIFT = 0x4, MK_CONTROL = 0x8, MK_MBUTTON = 0x10 };

// Hit-test codes.
enum : int {
  HTERROR = -2, HTTRANSPARENT = -1, HTNOWHERE = 0, HTCLIENT = 1, HTCAPTION = 2,
  HTSYSMENU = 3, HTGROWBOX = 4, HTSIZE = 4, HTMENU = 5, HTHSCROLL = 6, HTVSCROLL = 7,
  HTMINBUTTON = 8, HTMAXBUTTON = 9, HTLEFT = 10, HTRIGHT = 11, HTTOP = 12,
  HTTOPLEFT = 13, HTTOPRIGHT = 14, HTBOTTOM = 15, HTBOTTOMLEFT = 16, HTBOTTOMRIGHT = 17,
  HTBORDER = 18, HTCLOSE = 20, HTHELP = 21
};

// Scroll codes of a track bar's WM_HSCROLL / WM_VSCROLL (low word of WParam).
enum : Word {
  TB_LINEUP = 0, TB_LINEDOWN = 1, TB_PAGEUP = 2, TB_PAGEDOWN = 3, TB_THUMBPOSITION = 4,
  TB_THUMBTRACK = 5, TB_TOP = 6, TB_BOTTOM = 7, TB_ENDTRACK = 8
};

// WM_SIZE kinds.
enum : WPARAM { SIZE_RESTORED = 0, SIZE_MINIMIZED = 1, SIZE_MAXIMIZED = 2, SIZE_MAXSHOW = 3, SIZE_MAXHIDE = 4 };

// WM_GETDLGCODE answers.
enum : LRESULT {
  DLGC_WANTARROWS = 0x1, DLGC_WANTTAB = 0x2, DLGC_WANTALLKEYS = 0x4,
  DLGC_WANTMESSAGE = 0x4, DLGC_HASSETSEL = 0x8, DLGC_DEFPUSHBUTTON = 0x10,
  DLGC_UNDEFPUSHBUTTON = 0x20, DLGC_RADIOBUTTON = 0x40, DLGC_WANTCHARS = 0x80,
  DLGC_STATIC = 0x100, DLGC_BUTTON = 0x2000
};

// SetWindowPos flags, as they arrive in TWindowPos::flags.
enum : UINT {
  SWP_NOSIZE = 0x1, SWP_NOMOVE = 0x2, SWP_NOZORDER = 0x4, SWP_NOREDRAW = 0x8,
  SWP_NOACTIVATE = 0x10, SWP_FRAMECHANGED = 0x20, SWP_SHOWWINDOW = 0x40,
  SWP_HIDEWINDOW = 0x80, SWP_NOCOPYBITS = 0x100, SWP_NOOWNERZORDER = 0x200
};

// A windowed control is its own window handle.
using HWND = TWinControl*;

struct TWindowPos {
  HWND hwnd = nullptr;
  HWND hwndInsertAfter = nullptr;
  int x = 0;
  int y = 0;
  int cx = 0;
  int cy = 0;
  UINT flags = 0;
};

// --- virtual key codes ---

enum : Word {
  VK_LBUTTON = 0x01, VK_RBUTTON = 0x02, VK_CANCEL = 0x03, VK_MBUTTON = 0x04,
  VK_BACK = 0x08, VK_TAB = 0x09, VK_CLEAR = 0x0C, VK_RETURN = 0x0D, VK_SHIFT = 0x10,
  VK_CONTROL = 0x11, VK_MENU = 0x12, VK_PAUSE = 0x13, VK_CAPITAL = 0x14,
  VK_ESCAPE = 0x1B, VK_SPACE = 0x20, VK_PRIOR = 0x21, VK_NEXT = 0x22, VK_END = 0x23,
  VK_HOME = 0x24, VK_LEFT = 0x25, VK_UP = 0x26, VK_RIGHT = 0x27, VK_DOWN = 0x28,
  VK_SELECT = 0x29, VK_PRINT = 0x2A, VK_EXECUTE = 0x2B, VK_SNAPSHOT = 0x2C,
  VK_INSERT = 0x2D, VK_DELETE = 0x2E, VK_HELP = 0x2F,
  // '0'..'9' and 'A'..'Z' are their ASCII codes.
  VK_LWIN = 0x5B, VK_RWIN = 0x5C, VK_APPS = 0x5D,
  VK_NUMPAD0 = 0x60, VK_NUMPAD1 = 0x61, VK_NUMPAD2 = 0x62, VK_NUMPAD3 = 0x63,
  VK_NUMPAD4 = 0x64, VK_NUMPAD5 = 0x65, VK_NUMPAD6 = 0x66, VK_NUMPAD7 = 0x67,
  VK_NUMPAD8 = 0x68, VK_NUMPAD9 = 0x69, VK_MULTIPLY = 0x6A, VK_ADD = 0x6B,
  VK_SEPARATOR = 0x6C, VK_SUBTRACT = 0x6D, VK_DECIMAL = 0x6E, VK_DIVIDE = 0x6F,
  VK_F1 = 0x70, VK_F2 = 0x71, VK_F3 = 0x72, VK_F4 = 0x73, VK_F5 = 0x74, VK_F6 = 0x75,
  VK_F7 = 0x76, VK_F8 = 0x77, VK_F9 = 0x78, VK_F10 = 0x79, VK_F11 = 0x7A, VK_F12 = 0x7B,
  VK_NUMLOCK = 0x90, VK_SCROLL = 0x91, VK_LSHIFT = 0xA0, VK_RSHIFT = 0xA1,
  VK_LCONTROL = 0xA2, VK_RCONTROL = 0xA3, VK_LMENU = 0xA4, VK_RMENU = 0xA5,
  VK_OEM_1 = 0xBA, VK_OEM_PLUS = 0xBB, VK_OEM_COMMA = 0xBC, VK_OEM_MINUS = 0xBD,
  VK_OEM_PERIOD = 0xBE, VK_OEM_2 = 0xBF, VK_OEM_3 = 0xC0, VK_OEM_4 = 0xDB,
  VK_OEM_5 = 0xDC, VK_OEM_6 = 0xDD, VK_OEM_7 = 0xDE, VK_OEM_102 = 0xE2
};

// Key data (LParam of key messages): repeat count in bits 0-15, bit 29 set while Alt is
// held, bit 30 set when the key was already down, bit 31 set on release.
constexpr LongInt AltMask = 0x20000000;

// --- shift state ---

enum : unsigned {
  ssShift = 1 << 0, ssAlt = 1 << 1, ssCtrl = 1 << 2, ssLeft = 1 << 3, ssRight = 1 << 4,
  ssMiddle = 1 << 5, ssDouble = 1 << 6
};
using TShiftState = unsigned;  // a set of ss* bits

// The state of a key as the host last saw it: negative while the key is down.
short GetKeyState(int virtualKey);
short GetAsyncKeyState(int virtualKey);
// Shift and Ctrl from the key state, Alt from the key data.
TShiftState KeyDataToShiftState(LongInt keyData);
// The shift state of a mouse message's key flags, Alt from the key state.
TShiftState KeysToShiftState(WPARAM keys);
TShiftState KeyboardStateToShiftState();
// The accelerator of a caption: the character after a single '&' ("&&" is a literal
// ampersand), upper-cased; 0 when there is none.
Char GetHotkey(const String& caption);
// True when `vk` (a character code) is the caption's accelerator, case-insensitively.
bool IsAccel(Word vk, const String& caption);
// Removes the accelerator marks: "&Datei" gives "Datei", "a&&b" gives "a&b".
String StripHotkey(const String& caption);

// --- typed views ---

class TWMNoParams : public TMessageView {
 public:
  using TMessageView::TMessageView;
};
using TCMEnter = TWMNoParams;
using TCMExit = TWMNoParams;
using TWMCreate = TWMNoParams;

class TWMMouse : public TMessageView {
 public:
  using TMessageView::TMessageView;
  WPARAM Keys() const { return Base.WParam; }
  int XPos() const { return std::int16_t(Base.LParamLo()); }
  int YPos() const { return std::int16_t(Base.LParamHi()); }
  TPoint Pos() const { return {XPos(), YPos()}; }
};
using TWMMouseMove = TWMMouse;
using TWMLButtonDown = TWMMouse;
using TWMLButtonUp = TWMMouse;
using TWMLButtonDblClk = TWMMouse;
using TWMRButtonDown = TWMMouse;
using TWMRButtonUp = TWMMouse;
using TWMMButtonDown = TWMMouse;
using TWMMButtonUp = TWMMouse;
using TCMHitTest = TWMMouse;

class TWMKey : public TMessageView {
 public:
  using TMessageView::TMessageView;
  Word CharCode() const { return Word(Base.WParam); }
  void SetCharCode(Word value) { Base.WParam = value; }
  LongInt KeyData() const { return LongInt(Base.LParam); }
};
using TWMKeyDown = TWMKey;
using TWMKeyUp = TWMKey;
using TWMSysKeyDown = TWMKey;
using TCMDialogKey = TWMKey;
using TCMDialogChar = TWMKey;

// Owner drawing: WM_DRAWITEM / CN_DRAWITEM carry a TDrawItemStruct* in LParam, whose
// hDC is a canvas on the item's pixels; WM_MEASUREITEM / CN_MEASUREITEM a
// TMeasureItemStruct*.
enum : UINT { ODT_LISTBOX = 2, ODT_COMBOBOX = 3, ODT_BUTTON = 4 };
enum : UINT { ODA_DRAWENTIRE = 1, ODA_SELECT = 2, ODA_FOCUS = 4 };
enum : UINT { ODS_SELECTED = 0x0001, ODS_GRAYED = 0x0002, ODS_DISABLED = 0x0004, ODS_FOCUS = 0x0010 };

class TCanvas;
struct TDrawItemStruct {
  UINT CtlType = 0;
  UINT CtlID = 0;
  UINT itemID = 0;
  UINT itemAction = ODA_DRAWENTIRE;
  UINT itemState = 0;
  TWinControl* hwndItem = nullptr;
  TCanvas* hDC = nullptr;
  TRect rcItem;
  std::uintptr_t itemData = 0;
};

struct TMeasureItemStruct {
  UINT CtlType = 0;
  UINT CtlID = 0;
  UINT itemID = 0;
  UINT itemWidth = 0;
  UINT itemHeight = 0;
  std::uintptr_t itemData = 0;
};

// WM_COMMAND and CN_COMMAND: a native control's notification code and id.
class TWMCommand : public TMessageView {
 public:
  using TMessageView::TMessageView;
  Word NotifyCode() const { return HIWORD(Base.WParam); }
  Word ItemID() const { return LOWORD(Base.WParam); }
};

// WM_CHAR and friends: WParam is the character's code point.
class TWMChar : public TMessageView {
 public:
  using TMessageView::TMessageView;
  Char CharCode() const { return Char(Base.WParam); }
  void SetCharCode(Char value) { Base.WParam = value; }
  LongInt KeyData() const { return LongInt(Base.LParam); }
};

class TCMChildKey : public TMessageView {
 public:
  using TMessageView::TMessageView;
  Word CharCode() const { return Word(Base.WParam); }
  void SetCharCode(Word value) { Base.WParam = value; }
  TWinControl* Sender() const { return reinterpret_cast<TWinControl*>(Base.LParam); }
};

class TWMSetCursor : public TMessageView {
 public:
  using TMessageView::TMessageView;
  TWinControl* CursorWnd() const { return reinterpret_cast<TWinControl*>(Base.WParam); }
  short HitTest() const { return short(Base.LParamLo()); }
  void SetHitTest(int value) { Base.LParam = MAKELPARAM(value, Base.LParamHi()); }
  Word MouseMsg() const { return Base.LParamHi(); }
};

class TWMSize : public TMessageView {
 public:
  using TMessageView::TMessageView;
  WPARAM SizeType() const { return Base.WParam; }
  int Width() const { return Base.LParamLo(); }
  int Height() const { return Base.LParamHi(); }
};

class TWMMove : public TMessageView {
 public:
  using TMessageView::TMessageView;
  int XPos() const { return std::int16_t(Base.LParamLo()); }
  int YPos() const { return std::int16_t(Base.LParamHi()); }
};

class TWMPaint : public TMessageView {
 public:
  using TMessageView::TMessageView;
  TCanvas* DC() const { return reinterpret_cast<TCanvas*>(Base.WParam); }
};
using TWMEraseBkgnd = TWMPaint;

// LParam points at the new position; null when a graphic control moved.
class TWMWindowPosChanged : public TMessageView {
 public:
  using TMessageView::TMessageView;
  TWindowPos* WindowPos() const { return reinterpret_cast<TWindowPos*>(Base.LParam); }
};
using TWMWindowPosChanging = TWMWindowPosChanged;

class TWMSetText : public TMessageView {
 public:
  using TMessageView::TMessageView;
  const char* Text() const { return reinterpret_cast<const char*>(Base.LParam); }
};

class TWMSetFocus : public TMessageView {
 public:
  using TMessageView::TMessageView;
  TWinControl* FocusedWnd() const { return reinterpret_cast<TWinControl*>(Base.WParam); }
};
using TWMKillFocus = TWMSetFocus;

class TCMFocusChanged : public TMessageView {
 public:
  using TMessageView::TMessageView;
  TWinControl* Sender() const { return reinterpret_cast<TWinControl*>(Base.LParam); }
};

class TCMCancelMode : public TMessageView {
 public:
  using TMessageView::TMessageView;
  TControl* Sender() const { return reinterpret_cast<TControl*>(Base.LParam); }
};

class TWMNextDlgCtl : public TMessageView {
 public:
  using TMessageView::TMessageView;
  WPARAM CtlFocus() const { return Base.WParam; }
  bool Handle() const { return LOWORD(std::uintptr_t(Base.LParam)) != 0; }
};
