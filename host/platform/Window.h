// What the toolkit asks of the window system for its windows. A windowed control owns
// one platform window: either the host's own window, which shows the control's backing
// pixels, or a native control of a given kind (an edit line, a push button ...), whose
// look and text editing are the platform's. The window reports its input and its
// notifications back to the toolkit through its client, in the toolkit's terms.
#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string_view>
#include <vector>

#include "host/classes/Types.h"

namespace platform {

class TCursorShape;  // Cursors.h
class TFontFace;     // Fonts.h
class TItemView;     // ItemView.h

// 32-bit pixels, 0xAARRGGBB, top row first; the stride counts pixels.
struct TPixels {
  std::uint32_t* Bits = nullptr;
  int Width = 0;
  int Height = 0;
  int Stride = 0;
};

enum class TMouseAction : Byte { Move, Press, Release, DoubleClick };
enum class TMouseButton : Byte { None, Left, Right, Middle, Other };
enum TModifier : unsigned { kShift = 1, kControl = 2, kAlt = 4 };
enum TButtons : unsigned { kLeftButton = 1, kRightButton = 2, kMiddleButton = 4 };

struct TMouseInput {
  TMouseAction Action = TMouseAction::Move;
  TMouseButton Button = TMouseButton::None;  // the button that changed
  TPoint Pos;                                 // in the receiving window's client area
  unsigned Buttons = 0;                       // TButtons held after the event
  unsigned Modifiers = 0;                     // TModifier
};

struct TKeyInput {
  bool Release = false;
  bool AutoRepeat = false;
  Word VirtualKey = 0;     // 0 when the key has no virtual key
  unsigned Modifiers = 0;  // TModifier
  std::u32string Text;     // the characters the key types
};

// What a key handler of the toolkit decided about a native control's key.
struct TKeyResult {
  bool Consumed = false;     // the native control must not see the key
  bool Replace = false;      // it sees Replacement instead of the typed text
  std::u32string Replacement;
};

enum class TWindowKind : Byte {
  Host,         // the host's own window, showing the client's backing pixels
  TopLevel,     // the host's own window as a form's frame
  PushButton,   // native controls
  CheckBox,
  RadioButton,
  Edit,
  ComboBox,
  ListBox,
  UpDown,
  TrackBar,
  StaticText,   // a line of text with an optional frame
  TreeView,     // item views (ItemView.h)
  ListView,
};

// State values of a native control; each kind knows the ones that apply to it.
enum class TNativeValue : Byte {
  Default,     // a push button that Enter presses
  Checked,     // 0 unchecked, 1 checked, 2 greyed
  ReadOnly,
  MaxLength,
  SelStart,
  SelLength,
  ItemIndex,
  Min,
  Max,
  Position,
  Alignment,       // edit, static text: 0 left, 1 right, 2 centred
  PasswordChar,    // edit: 0 shows the text
  Style,           // combo box: TComboBoxStyle; list box: TListBoxStyle
  MatchedItem,     // combo box: selects an item, leaving the typed text
  ItemHeight,      // the height of a plain list's rows (read)
  DropDownHeight,  // combo box: the open list's height
  DroppedDown,
  TopIndex,        // list box: the first visible item (read)
  Orientation,     // up-down: 0 horizontal, 1 vertical
  Frequency,    // a track bar's tick step; 0 shows no ticks
  TickMarks,    // 0 below or right of the track, 1 above or left, 2 both
  ThumbLength,  // the thumb's extent across the track
  LineSize,     // the arrow keys' step
  PageSize,     // the page keys' step
  Vertical,     // 1: the track runs down, Min at the top
  Frame,        // static text: 0 none, 1 single line, 2 sunken
};

// An item of an owner-drawn native control (list and combo box items) to paint on
// `Target`, the pixels under the item, with the item at `Rect` in them.
struct TOwnerDrawItem {
  int Index = -1;
  bool Selected = false;
  bool Focused = false;
  bool Disabled = false;
  TRect Rect;
  TPixels Target;
};

// The toolkit side of a window.
class TWindowClient {
 public:
  virtual ~TWindowClient() = default;
  // The toolkit's client coordinates of a screen point.
  virtual TPoint WindowScreenToClient(const TPoint& screen) = 0;
  // Paints what is pending and gives the pixels to show (host windows only).
  virtual TPixels WindowPixels() = 0;
  virtual void WindowMouse(const TMouseInput& input) = 0;
  virtual TKeyResult WindowKey(const TKeyInput& input) = 0;
  // The pointer left a top-level window; `pointer` is where it went (screen), when the
  // window system tells.
  virtual void WindowLeave(std::optional<TPoint> pointer) = 0;
  // A native control took the platform focus (by a click or the platform's keys).
  virtual void WindowFocusIn() = 0;
  // The user asks to close a top-level window; true when the toolkit handles it.
  virtual bool WindowClose() = 0;
  // A message of the toolkit that a native control sends (CN_COMMAND with its
  // notification code, CN_DRAWITEM ...); returns the message's result.
  virtual std::intptr_t WindowMessage(UINT msg, std::uintptr_t wParam, std::intptr_t lParam) = 0;
  // An owner-drawn item: painted by the toolkit (CN_DRAWITEM with a canvas on the
  // item's pixels), measured by it (CN_MEASUREITEM; returns the item's height).
  virtual void WindowDrawItem(const TOwnerDrawItem& item) = 0;
  virtual int WindowMeasureItem(int index, int defaultHeight) = 0;
};

class TWindow {
 public:
  virtual ~TWindow() = default;
  virtual TWindowKind Kind() const = 0;
  // Moves the window into `parent`'s client area (null: no parent).
  virtual void SetParent(TWindow* parent) = 0;
  virtual void SetBounds(const TRect& bounds) = 0;  // in the parent's client area
  // A top-level window's client area on the screen; fixed windows cannot be resized.
  virtual void SetFrame(const TRect& client, bool resizable) = 0;
  virtual void StackUnder(TWindow* sibling) = 0;
  virtual void SetVisible(bool visible) = 0;
  virtual bool Visible() const = 0;
  virtual void SetEnabled(bool enabled) = 0;
  // Shows `r` of the client's pixels again: at once, or with the next paint.
  virtual void Update(const TRect& r, bool now) = 0;
  virtual void SetTitle(const String& title) = 0;
  virtual void SetFocus() = 0;
  // Draws the window as the platform shows it into `target` (native controls).
  virtual void Render(const TPixels& target) = 0;
  // Shows `cursor` (see Cursors.h; null for the arrow) over the window.
  virtual void SetCursor(const TCursorShape* cursor) = 0;

  // A native control's text (caption, edit text) and state; host windows keep none.
  virtual void SetText(const String& text) = 0;
  virtual String Text() const = 0;
  virtual void SetValue(TNativeValue which, int value) = 0;
  virtual int Value(TNativeValue which) const = 0;
  // The items of a native list (combo and list boxes).
  virtual void SetItems(const std::vector<String>& items) = 0;
  // The font the native control shows its text in (see Fonts.h; null: the platform's).
  virtual void SetFont(const TFontFace* font) = 0;
  // The rows of a tree or list view (ItemView.h); null for every other kind.
  virtual TItemView* ItemView() { return nullptr; }
};

// How a window is made.
struct TWindowParams {
  TWindowKind Kind = TWindowKind::Host;
  TWindow* Parent = nullptr;
  String Title;
  // The frame of a top-level window and its title-bar buttons.
  enum class TFrame : Byte { Normal, None, Dialog, Tool } Frame = TFrame::Normal;
  bool SystemMenu = true;
  bool MinimizeButton = false;
  bool MaximizeButton = false;
};

// Makes a window for `client`; it is hidden until SetVisible.
std::unique_ptr<TWindow> CreateWindow(const TWindowParams& params, TWindowClient* client);

}  // namespace platform
