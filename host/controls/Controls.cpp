// TControl and TGraphicControl: bounds, size negotiation, visibility, colours and fonts
// inherited from the parent, and the mouse messages in the toolkit's order.
#include "host/controls/Controls.h"

#include <algorithm>

#include "host/controls/ControlsPrivate.h"
#include "host/controls/Forms.h"
#include "host/controls/HoverPoll.h"

// --- host state ---

THostState& HostState() {
  // Built on the first call and shared from then on by capture, mouse, focus, drag and layout
  // code, so controls created during static initialisation already find it ready.
  static THostState state;
  return state;
}

// Compares addresses without reading through `c`, so a pointer kept across a callback can be
// tested even when its control may have been destroyed. Cost grows with the number of controls in
// Live.
bool THostState::IsLive(const TControl* c) const {
  return std::find(Live.begin(), Live.end(), c) != Live.end();
}

// Drops each reference the host state holds to a dying control. It runs from ~TControl; a new
// pointer field in THostState that can name a control has to be cleared here too, or it would
// dangle.
void ForgetControl(TControl* control) {
  THostState& s = HostState();
  if (s.CaptureControl == control) s.CaptureControl = nullptr;
  if (s.MouseControl == control) s.MouseControl = nullptr;
  if (s.FocusedWindow == control) s.FocusedWindow = nullptr;
  s.Live.erase(std::remove(s.Live.begin(), s.Live.end(), control), s.Live.end());
}

TControl* GetCaptureControl() { return HostState().CaptureControl; }

void SetCaptureControl(TControl* Control) {
  THostState& s = HostState();
  // A graphic control has no window and gets its mouse input through its parent, so without a
  // parent it cannot hold the capture. The request then releases whatever capture exists.
  if (Control != nullptr && dynamic_cast<TWinControl*>(Control) == nullptr && Control->Parent() == nullptr)
    Control = nullptr;
  s.CaptureControl = Control;
}

TControl* MouseControl() { return HostState().MouseControl; }

bool GetCursorPos(TPoint& point) {
  point = HostState().CursorPos;
  return true;
}

// Moves the host's idea of the pointer and then reports the activity, in that order, so the hover
// code finds the new position. No mouse message is sent from here.
bool SetCursorPos(int X, int Y) {
  HostState().CursorPos = {X, Y};
  NoteHoverPointerActivity();
  return true;
}

// Climbs to the root of the parent chain and tests just that root. A form placed inside another
// control is therefore skipped in favour of the outermost one, and a chain that ends in something
// other than a form gives null.
TCustomForm* GetParentForm(const TControl* Control) {
  const TControl* c = Control;
  while (c != nullptr && c->Parent() != nullptr) c = c->Parent();
  return c == nullptr ? nullptr : dynamic_cast<TCustomForm*>(const_cast<TControl*>(c));
}

// The throwing variant of GetParentForm, for callers that cannot go on without a form. A null
// Control is allowed and is reported with an empty name.
TCustomForm* ValidParentForm(const TControl* Control) {
  TCustomForm* form = GetParentForm(Control);
  if (form == nullptr)
    throw EInvalidOperation("Control '" + (Control ? Control->Name() : String()) +
                            "' has no parent window");
  return form;
}

// --- TSizeConstraints ---

void TSizeConstraints::SetMinWidth(int value) {
  if (FMinWidth == value) return;
  FMinWidth = std::max(0, value);
  // The last limit set wins: with a maximum of 50, setting the minimum to 80 lifts the maximum to
  // 80 as well. A maximum of 0 means no limit and stays 0.
  if (FMaxWidth > 0 && FMinWidth > FMaxWidth) FMaxWidth = FMinWidth;
  Changed();
}
void TSizeConstraints::SetMinHeight(int value) {
  if (FMinHeight == value) return;
  FMinHeight = std::max(0, value);
  if (FMaxHeight > 0 && FMinHeight > FMaxHeight) FMaxHeight = FMinHeight;
  Changed();
}
void TSizeConstraints::SetMaxWidth(int value) {
  if (FMaxWidth == value) return;
  FMaxWidth = std::max(0, value);
  // The mirror case: with a minimum of 80, setting the maximum to 50 lowers the minimum to 50.
  // Setting 0 removes the limit and leaves the minimum alone.
  if (FMaxWidth > 0 && FMinWidth > FMaxWidth) FMinWidth = FMaxWidth;
  Changed();
}
void TSizeConstraints::SetMaxHeight(int value) {
  if (FMaxHeight == value) return;
  FMaxHeight = std::max(0, value);
  if (FMaxHeight > 0 && FMinHeight > FMaxHeight) FMinHeight = FMaxHeight;
  Changed();
}
void TSizeConstraints::Assign(TPersistent* Source) {
  if (auto* s = dynamic_cast<TSizeConstraints*>(Source)) {
    // The fields are copied directly instead of through the setters, so the pairs do not adjust
    // each other halfway and the owner renegotiates its size once, with all four limits in place.
    FMinWidth = s->FMinWidth;
    FMinHeight = s->FMinHeight;
    FMaxWidth = s->FMaxWidth;
    FMaxHeight = s->FMaxHeight;
    Changed();
    return;
  }
  // A source of another class is left to the base class.
  TPersistent::Assign(Source);
}
// Reaches TControl::ConstraintsChanged through the handler set in the control's constructor, which
// by default runs AdjustSize and so applies the new limits to the current size.
void TSizeConstraints::Changed() {
  if (OnChange) OnChange(this);
}

// --- TControl ---

TControl::TControl(TComponent* AOwner)
    : TComponent(AOwner), FFont(std::make_unique<TFont>()),
      FConstraints(std::make_unique<TSizeConstraints>(this)) {
  // These handlers capture `this`, so the destructor detaches them before the font and constraints
  // are freed.
  FFont->OnChange = [this](TObject*) { FontChanged(); };
  FConstraints->OnChange = [this](TObject*) { ConstraintsChanged(); };
  // The default window procedure makes a virtual call, so a derived WndProc is reached. Code that
  // replaces WindowProc should keep the old value and call it for messages it does not handle.
  WindowProc = [this](TMessage& m) { WndProc(m); };
  HostState().Live.push_back(this);
}

// The order matters: the drag and the parent let go of the control while its members still exist,
// then the host state forgets it. The handlers are cleared last, so that freeing the font or
// constraints cannot call back into a half-destroyed control.
TControl::~TControl() {
  ForgetDragControl(this);
  if (FParent != nullptr) FParent->RemoveControl(this);
  ForgetControl(this);
  FFont->OnChange = nullptr;
  FConstraints->OnChange = nullptr;
}

// Leaves the old parent before entering the new one, so the control is not in two child lists at
// once. A null parent just detaches it. Only direct self-parenting is checked here.
void TControl::SetParent(TWinControl* AParent) {
  if (FParent == AParent) return;
  if (AParent == this) throw EInvalidOperation("A control cannot have itself as its parent");
  if (FParent != nullptr) FParent->RemoveControl(this);
  if (AParent != nullptr) AParent->InsertControl(this);
}

// Sends a message synchronously, without a queue: the handlers have finished when it returns, and
// the result is what they left in the local TMessage.
LRESULT TControl::Perform(UINT Msg, WPARAM WParam, LPARAM LParam) {
  TMessage m;
  m.Msg = Msg;
  m.WParam = WParam;
  m.LParam = LParam;
  if (WindowProc)
    WindowProc(m);
  else
    WndProc(m);
  return m.Result;
}

void TControl::WndProc(TMessage& Message) {
  // While this control is dragged, the mouse (which it has captured) moves the drag.
  if (Dragging() && HandleDragMessage(Message)) return;
  switch (Message.Msg) {
    case WM_LBUTTONDOWN:
    case WM_LBUTTONDBLCLK:
      // With automatic dragging the press starts a drag and is not dispatched, so it sets neither
      // csLButtonDown nor csClicked and raises no OnMouseDown.
      if (FDragMode == dmAutomatic) {
        BeginDrag(true);
        return;
      }
      FControlState |= csLButtonDown;
      break;
    case WM_LBUTTONUP:
      FControlState &= ~csLButtonDown;
      break;
    default:
      break;
  }
  Dispatch(Message);
}

// The last case falls to DefaultHandler. Derived classes extend this through their message maps,
// so a message without a case here, such as WM_PAINT, does nothing in a plain TControl.
void TControl::Dispatch(TMessage& Message) {
  switch (Message.Msg) {
    case WM_LBUTTONDOWN: { TWMMouse m(Message); WMLButtonDown(m); return; }
    case WM_LBUTTONUP: { TWMMouse m(Message); WMLButtonUp(m); return; }
    case WM_LBUTTONDBLCLK: { TWMMouse m(Message); WMLButtonDblClk(m); return; }
    case WM_RBUTTONDOWN: { TWMMouse m(Message); WMRButtonDown(m); return; }
    case WM_RBUTTONUP: { TWMMouse m(Message); WMRButtonUp(m); return; }
    case WM_RBUTTONDBLCLK: { TWMMouse m(Message); WMRButtonDblClk(m); return; }
    case WM_MBUTTONDOWN: { TWMMouse m(Message); WMMButtonDown(m); return; }
    case WM_MBUTTONUP: { TWMMouse m(Message); WMMButtonUp(m); return; }
    case WM_MBUTTONDBLCLK: { TWMMouse m(Message); WMMButtonDblClk(m); return; }
    case WM_MOUSEMOVE: { TWMMouse m(Message); WMMouseMove(m); return; }
    case WM_CANCELMODE: WMCancelMode(Message); return;
    case CM_ENABLEDCHANGED: CMEnabledChanged(Message); return;
    case CM_VISIBLECHANGED: CMVisibleChanged(Message); return;
    case CM_COLORCHANGED: CMColorChanged(Message); return;
    case CM_FONTCHANGED: CMFontChanged(Message); return;
    case CM_PARENTCOLORCHANGED: CMParentColorChanged(Message); return;
    case CM_PARENTFONTCHANGED: CMParentFontChanged(Message); return;
    case CM_PARENTSHOWHINTCHANGED: CMParentShowHintChanged(Message); return;
    case CM_HITTEST: { TCMHitTest m(Message); CMHitTest(m); return; }
    default: break;
  }
  DefaultHandler(Message);
}

void TControl::DefaultHandler(TMessage& Message) {
  switch (Message.Msg) {
    case WM_SETTEXT:
      // LParam is a pointer to zero-terminated text, which is copied into FText here; the sender's
      // buffer needs to live only for the duration of the call. A null pointer clears the text.
      FText = Message.LParam != 0 ? String(reinterpret_cast<const char*>(Message.LParam)) : String();
      Message.Result = 1;
      break;
    case WM_GETTEXTLENGTH:
      Message.Result = LRESULT(FText.size());
      break;
    default:
      break;
  }
}

void TControl::SetName(const String& value) {
  // The caption follows the name only while the two are still equal, so a caption set by hand
  // survives a rename. This must be worked out before TComponent::SetName changes Name(). Loading,
  // of this control or of an owner that is a control, also blocks it.
  const bool changeText = (FControlStyle & csSetCaption) && !(ComponentState() & csLoading) &&
                          Name() == Text() &&
                          (Owner() == nullptr || dynamic_cast<TControl*>(Owner()) == nullptr ||
                           !(Owner()->ComponentState() & csLoading));
  TComponent::SetName(value);
  if (changeText) SetText(value);
}

void TControl::Loaded() {
  TComponent::Loaded();
  // While loading, SetBounds can run before the parent has its final size, so the anchor record is
  // taken again here. The three messages then fetch colour, font and hint setting from the parent,
  // which the setters skip during csReading.
  UpdateAnchorRules();
  if (FParent != nullptr) {
    Perform(CM_PARENTCOLORCHANGED, 0, 0);
    Perform(CM_PARENTFONTCHANGED, 0, 0);
    Perform(CM_PARENTSHOWHINTCHANGED, 0, 0);
  }
}

void TControl::Notification(TComponent* AComponent, TOperation Operation) {
  TComponent::Notification(AComponent, Operation);
}

// --- bounds ---

TRect TControl::ClientRect() const { return Rect(0, 0, FWidth, FHeight); }

void TControl::SetClientWidth(int value) { SetClientSize(value, ClientHeight()); }
void TControl::SetClientHeight(int value) { SetClientSize(ClientWidth(), value); }
// Keeps the non-client part as it is: with a width of 104 and a client width of 100, asking for
// 200 gives 104 - 100 + 200 = 204. For a plain TControl the two sizes are equal.
void TControl::SetClientSize(int width, int height) {
  const TRect client = ClientRect();
  SetBounds(FLeft, FTop, FWidth - client.Right + width, FHeight - client.Bottom + height);
}

// Sums the positions up the parent chain; a parent class that overrides ClientOrigin, which is
// virtual, contributes its own answer.
TPoint TControl::ClientOrigin() const {
  TPoint p{FLeft, FTop};
  if (FParent != nullptr) {
    const TPoint o = FParent->ClientOrigin();
    p.X += o.X;
    p.Y += o.Y;
  }
  return p;
}

TPoint TControl::ClientToScreen(const TPoint& point) const {
  const TPoint o = ClientOrigin();
  return {point.X + o.X, point.Y + o.Y};
}

TPoint TControl::ScreenToClient(const TPoint& point) const {
  const TPoint o = ClientOrigin();
  return {point.X - o.X, point.Y - o.Y};
}

// Adds up offsets from this control to AParent, or to the direct parent when none is given.
// Passing the control itself returns the point unchanged; a control that is not on the parent
// chain raises an exception.
TPoint TControl::ClientToParent(const TPoint& point, TWinControl* AParent) const {
  if (AParent == nullptr) AParent = FParent;
  if (AParent == nullptr) throw EInvalidOperation("Control '" + Name() + "' has no parent window");
  TPoint p = point;
  const TControl* c = this;
  while (c != nullptr && c != AParent) {
    p.X += c->FLeft;
    p.Y += c->FTop;
    c = c->FParent;
  }
  if (c == nullptr) throw EInvalidOperation("'" + AParent->Name() + "' is not a parent of '" + Name() + "'");
  return p;
}

TPoint TControl::ParentToClient(const TPoint& point, TWinControl* AParent) const {
  // The parent position of client (0, 0) is the whole offset, so subtracting it reverses
  // ClientToParent, with the same exceptions.
  const TPoint zero = ClientToParent(TPoint{0, 0}, AParent);
  return {point.X - zero.X, point.Y - zero.Y};
}

bool TControl::CanAutoSize(int&, int&) { return true; }

bool TControl::CanResize(int& NewWidth, int& NewHeight) {
  bool result = true;
  if (OnCanResize) OnCanResize(this, NewWidth, NewHeight, result);
  return result;
}

void TControl::ConstrainedResize(int& MinWidth, int& MinHeight, int& MaxWidth, int& MaxHeight) {
  if (OnConstrainedResize) OnConstrainedResize(this, MinWidth, MinHeight, MaxWidth, MaxHeight);
}

// Settles a requested size and returns false when it is refused, leaving the arguments untouched.
// The limits are read into locals, so OnConstrainedResize changes them for this negotiation and
// not in FConstraints.
bool TControl::CheckNewSize(int& NewWidth, int& NewHeight) {
  auto constrain = [this](int& w, int& h) {
    int minW = FConstraints->MinWidth(), minH = FConstraints->MinHeight();
    int maxW = FConstraints->MaxWidth(), maxH = FConstraints->MaxHeight();
    ConstrainedResize(minW, minH, maxW, maxH);
    if (minW > 0 && w < minW)
      w = minW;
    else if (maxW > 0 && w > maxW)
      w = maxW;
    if (minH > 0 && h < minH)
      h = minH;
    else if (maxH > 0 && h > maxH)
      h = maxH;
  };
  auto doCanResize = [&](int& w, int& h) {
    const bool ok = CanResize(w, h);
    if (ok) constrain(w, h);
    return ok;
  };
  auto doCanAutoSize = [&](int& w, int& h) {
    // The parent's layout owns the sizes that alignment dictates, so auto-sizing may change just
    // the free ones: the height for alTop, the width for alLeft, both for alNone, nothing for
    // alClient.
    if (FAlign == alClient) return true;
    int aw = w, ah = h;
    const bool ok = CanAutoSize(aw, ah);
    if (FAlign == alNone || FAlign == alLeft || FAlign == alRight) w = aw;
    if (FAlign == alNone || FAlign == alTop || FAlign == alBottom) h = ah;
    return ok;
  };
  int w = NewWidth, h = NewHeight;
  if (!doCanResize(w, h)) return false;
  int w2 = w, h2 = h;
  // An automatic size that differs from the accepted one is negotiated again. Asked for 100x20,
  // with CanAutoSize answering 80x20, CanResize and the limits run a second time on 80x20, and
  // their outcome is what the caller gets. OnCanResize can thus fire twice for one SetBounds.
  const bool result = !FAutoSize || (doCanAutoSize(w2, h2) && w2 == w && h2 == h) || doCanResize(w2, h2);
  if (result) {
    NewWidth = w2;
    NewHeight = h2;
  }
  return result;
}

void TControl::SetBounds(int ALeft, int ATop, int AWidth, int AHeight) {
  // May change the requested size, so the comparison below uses the negotiated one. A request that
  // is clamped back to the current bounds ends there without repaint, messages or OnResize.
  if (!CheckNewSize(AWidth, AHeight)) return;
  if (ALeft == FLeft && ATop == FTop && AWidth == FWidth && AHeight == FHeight) return;
  // Marks the old area before the fields change; Invalidate below marks the new one. Without this
  // the control's former pixels would stay on the parent. It passes false for opaque because the
  // vacated area needs erasing.
  InvalidateControl(FVisible, false);
  FLeft = ALeft;
  FTop = ATop;
  FWidth = AWidth;
  FHeight = AHeight;
  UpdateAnchorRules();
  Invalidate();
  Perform(WM_WINDOWPOSCHANGED, 0, 0);
  RequestAlign();
  // Runs last, so OnResize sees the bounds after the parent has aligned its children.
  if (!(ComponentState() & csLoading)) Resize();
}

void TControl::UpdateAnchorRules() {
  // While AnchorMoving names this control, the recorded base is kept; otherwise a move made by the
  // layout would itself become the new reference.
  if (HostState().AnchorMoving == this) return;
  if (FParent == nullptr) {
    FAnchorRulesSet = false;
    return;
  }
  const TRect pc = FParent->ClientRect();
  // A parent without a client area yet gives no usable reference, so the record is marked unset.
  if (pc.Right <= 0 && pc.Bottom <= 0) {
    FAnchorRulesSet = false;
    return;
  }
  FAnchorParentSize = {pc.Right, pc.Bottom};
  // What is stored per axis depends on the anchors: the width when both sides are held, the centre
  // when neither is, otherwise the left edge. With left 10 and width 40, that is 40, 30 or 10. The
  // vertical axis works the same way.
  if ((FAnchors & akLeft) && (FAnchors & akRight))
    FAnchorOrigin.X = FWidth;
  else if (FAnchors & akRight)
    FAnchorOrigin.X = FLeft;
  else if (!(FAnchors & akLeft))
    FAnchorOrigin.X = FLeft + FWidth / 2;
  else
    FAnchorOrigin.X = FLeft;
  if ((FAnchors & akTop) && (FAnchors & akBottom))
    FAnchorOrigin.Y = FHeight;
  else if (FAnchors & akBottom)
    FAnchorOrigin.Y = FTop;
  else if (!(FAnchors & akTop))
    FAnchorOrigin.Y = FTop + FHeight / 2;
  else
    FAnchorOrigin.Y = FTop;
  FAnchorRulesSet = true;
}

void TControl::SetAlign(TAlign value) {
  if (FAlign == value) return;
  const TAlign old = FAlign;
  FAlign = value;
  // Alignment replaces the anchors with the set that matches it, so anchors chosen earlier are
  // lost. The table is indexed by the enum value and must keep the order of TAlign.
  FAnchors = AnchorAlign[value];
  if (!(ComponentState() & csLoading) && value != alCustom && old != alCustom) {
    const bool oldVert = old == alTop || old == alBottom;
    const bool newHorz = value == alLeft || value == alRight;
    // True when the control turns between a horizontal and a vertical strip, in either direction.
    // A 200x30 control going from alTop to alLeft becomes 30x200, so its thickness stays 30 when
    // the parent stretches the other side.
    if (oldVert == newHorz && old != alNone && old != alClient && value != alNone && value != alClient)
      SetBounds(FLeft, FTop, FHeight, FWidth);
    else
      AdjustSize();
  }
  RequestAlign();
}

void TControl::SetAnchors(TAnchors value) {
  if (FAnchors == value) return;
  FAnchors = value;
  // Changing the anchors moves nothing now; it takes the current position and parent size as the
  // new base.
  UpdateAnchorRules();
}

void TControl::SetAutoSize(bool value) {
  if (FAutoSize == value) return;
  FAutoSize = value;
  if (value) AdjustSize();
}

void TControl::AdjustSize() {
  // Asks for the current bounds again, which sends them through CheckNewSize. With a new maximum
  // width of 50, a control 80 wide shrinks to 50; if nothing differs, SetBounds returns early.
  if (!(ComponentState() & csLoading)) SetBounds(FLeft, FTop, FWidth, FHeight);
}

void TControl::RequestAlign() {
  if (FParent != nullptr) FParent->AlignControl(this);
}

void TControl::Resize() {
  if (OnResize) OnResize(this);
}

// --- state ---

bool TControl::Showing() const {
  return FVisible && FParent != nullptr && FParent->Showing();
}

void TControl::SetVisible(bool value) {
  if (FVisible == value) return;
  // The hook runs while the old value still holds, so an override that throws leaves the
  // visibility unchanged.
  VisibleChanging();
  FVisible = value;
  Perform(CM_VISIBLECHANGED, WPARAM(value), 0);
  RequestAlign();
}

void TControl::SetEnabledValue(bool value) {
  if (FEnabled == value) return;
  FEnabled = value;
  Perform(CM_ENABLEDCHANGED, 0, 0);
}

void TControl::SetParentFont(bool value) {
  if (FParentFont == value) return;
  FParentFont = value;
  if (FParent != nullptr && !(ComponentState() & csReading)) Perform(CM_PARENTFONTCHANGED, 0, 0);
}

void TControl::SetColor(TColor value) {
  if (FColor == value) return;
  FColor = value;
  // A colour set explicitly cuts the link to the parent. CMParentColorChanged, which also comes
  // through here, restores the flag afterwards.
  FParentColor = false;
  Perform(CM_COLORCHANGED, 0, 0);
}

void TControl::SetParentColor(bool value) {
  if (FParentColor == value) return;
  FParentColor = value;
  if (FParent != nullptr && !(ComponentState() & csReading)) Perform(CM_PARENTCOLORCHANGED, 0, 0);
}

void TControl::SetCursor(TCursor value) {
  if (FCursor == value) return;
  FCursor = value;
  Perform(CM_CURSORCHANGED, 0, 0);
}

void TControl::SetText(const String& value) {
  if (GetText() == value) return;
  // The string is passed by address, which works because Perform is synchronous. CM_TEXTCHANGED
  // follows once the text has been stored, so its handlers read the new value.
  Perform(WM_SETTEXT, 0, LPARAM(value.c_str()));
  Perform(CM_TEXTCHANGED, 0, 0);
}

void TControl::SetShowHint(bool value) {
  if (FShowHint != value) FShowHint = value;
  // Assigning the value already in force still ends the inheritance from the parent and still
  // sends the message.
  FParentShowHint = false;
  Perform(CM_SHOWHINTCHANGED, 0, 0);
}

void TControl::SetParentShowHint(bool value) {
  if (FParentShowHint == value) return;
  FParentShowHint = value;
  if (FParent != nullptr && !(ComponentState() & csReading)) Perform(CM_PARENTSHOWHINTCHANGED, 0, 0);
}

void TControl::FontChanged() {
  // Any change to the font object counts as the control's own choice, including one made through
  // Font(). CMParentFontChanged sets the flag again after it has copied the parent's font.
  FParentFont = false;
  Perform(CM_FONTCHANGED, 0, 0);
}

void TControl::Changed() { Perform(CM_CHANGED, 0, LPARAM(this)); }

// --- painting ---

void TControl::InvalidateControl(bool IsVisible, bool IsOpaque) {
  if (!IsVisible || FParent == nullptr) return;
  const TRect r = BoundsRect();
  // A graphic control lives on the parent's bitmap, so the parent's area is marked. Erasing is
  // skipped when the control covers its area itself or the parent is opaque.
  FParent->InvalidateRect(&r, !(IsOpaque || (FParent->FControlStyle & csOpaque)));
}

void TControl::Invalidate() { InvalidateControl(FVisible, (FControlStyle & csOpaque) != 0); }

void TControl::Update() {
  if (FParent != nullptr) FParent->Update();
}

void TControl::BringToFront() {
  if (FParent == nullptr) return;
  // FControls is in z-order with the last entry on top, so moving the pointer to the end raises
  // the control. A control that is not in this list is left as it is.
  auto& list = FParent->FControls;
  auto it = std::find(list.begin(), list.end(), this);
  if (it != list.end()) {
    list.erase(it);
    list.push_back(this);
    Invalidate();
  }
}

void TControl::SendToBack() {
  if (FParent == nullptr) return;
  auto& list = FParent->FControls;
  auto it = std::find(list.begin(), list.end(), this);
  if (it != list.end()) {
    list.erase(it);
    // The front of the list is painted first and so lies lowest.
    list.insert(list.begin(), this);
    Invalidate();
  }
}

// --- mouse ---

bool TControl::MouseCapture() const { return GetCaptureControl() == this; }

void TControl::SetMouseCapture(bool value) {
  // Releasing does nothing unless this control has the capture, so one control cannot drop
  // another's by passing false.
  if (MouseCapture() == value) return;
  SetCaptureControl(value ? this : nullptr);
}

// Tells the active control of an active form that the mouse was pressed on `sender`, passed in
// LParam, so that it can end a temporary state of its own before the press is handled.
static void SendCancelMode(TControl* sender) {
  TCustomForm* form = GetParentForm(sender);
  if (form != nullptr && form->Active() && form->ActiveControl() != nullptr)
    form->ActiveControl()->Perform(CM_CANCELMODE, 0, LPARAM(sender));
}

void TControl::DoMouseDown(TWMMouse& Message, TMouseButton Button, TShiftState Shift) {
  // csNoStdEvents suppresses the whole virtual call, not just the event, so overrides of MouseDown
  // do not run either. Shift adds what the message's key flags lack, such as ssDouble.
  if (!(FControlStyle & csNoStdEvents))
    MouseDown(Button, KeysToShiftState(Message.Keys()) | Shift, Message.XPos(), Message.YPos());
}

void TControl::DoMouseUp(TWMMouse& Message, TMouseButton Button) {
  if (!(FControlStyle & csNoStdEvents))
    MouseUp(Button, KeysToShiftState(Message.Keys()), Message.XPos(), Message.YPos());
}

void TControl::WMLButtonDown(TWMMouse& Message) {
  SendCancelMode(this);
  if (FControlStyle & csCaptureMouse) SetMouseCapture(true);
  // Remembers that the press began here; WMLButtonUp turns it into a click only when this is set.
  if (FControlStyle & csClickEvents) FControlState |= csClicked;
  DoMouseDown(Message, mbLeft, 0);
}

void TControl::WMLButtonDblClk(TWMMouse& Message) {
  SendCancelMode(this);
  if (FControlStyle & csCaptureMouse) SetMouseCapture(true);
  // OnDblClick comes before OnMouseDown. csClicked is not set, so the release after a double click
  // raises no second OnClick.
  if (FControlStyle & csClickEvents) DblClick();
  DoMouseDown(Message, mbLeft, ssDouble);
}

void TControl::WMLButtonUp(TWMMouse& Message) {
  // The capture is released and csClicked cleared before Click, so a handler that opens a dialog
  // or runs messages does not start with the mouse still held. OnMouseUp follows OnClick. A
  // release outside the client area cancels the click.
  if (FControlStyle & csCaptureMouse) SetMouseCapture(false);
  if (FControlState & csClicked) {
    FControlState &= ~csClicked;
    if (PtInRect(ClientRect(), Message.Pos())) Click();
  }
  DoMouseUp(Message, mbLeft);
}

void TControl::WMRButtonDown(TWMMouse& Message) {
  SendCancelMode(this);
  DoMouseDown(Message, mbRight, 0);
}
void TControl::WMRButtonDblClk(TWMMouse& Message) {
  SendCancelMode(this);
  DoMouseDown(Message, mbRight, ssDouble);
}
void TControl::WMRButtonUp(TWMMouse& Message) { DoMouseUp(Message, mbRight); }
void TControl::WMMButtonDown(TWMMouse& Message) {
  SendCancelMode(this);
  DoMouseDown(Message, mbMiddle, 0);
}
void TControl::WMMButtonDblClk(TWMMouse& Message) {
  SendCancelMode(this);
  DoMouseDown(Message, mbMiddle, ssDouble);
}
void TControl::WMMButtonUp(TWMMouse& Message) { DoMouseUp(Message, mbMiddle); }

void TControl::WMMouseMove(TWMMouse& Message) {
  if (!(FControlStyle & csNoStdEvents))
    MouseMove(KeysToShiftState(Message.Keys()), Message.XPos(), Message.YPos());
}

void TControl::WMCancelMode(TMessage&) {
  if (MouseCapture()) SetMouseCapture(false);
}

void TControl::Click() {
  if (OnClick) OnClick(this);
}
void TControl::DblClick() {
  if (OnDblClick) OnDblClick(this);
}
void TControl::MouseDown(TMouseButton Button, TShiftState Shift, int X, int Y) {
  if (OnMouseDown) OnMouseDown(this, Button, Shift, X, Y);
}
void TControl::MouseMove(TShiftState Shift, int X, int Y) {
  if (OnMouseMove) OnMouseMove(this, Shift, X, Y);
}
void TControl::MouseUp(TMouseButton Button, TShiftState Shift, int X, int Y) {
  if (OnMouseUp) OnMouseUp(this, Button, Shift, X, Y);
}

// --- notifications ---

void TControl::CMEnabledChanged(TMessage&) { Invalidate(); }
void TControl::CMVisibleChanged(TMessage&) {
  // Passes true rather than FVisible because a control that was just hidden must still have its
  // area repainted. Then it no longer covers that area, so it does not count as opaque.
  InvalidateControl(true, FVisible && (FControlStyle & csOpaque));
}
void TControl::CMColorChanged(TMessage&) { Invalidate(); }
void TControl::CMFontChanged(TMessage&) { Invalidate(); }

void TControl::CMParentColorChanged(TMessage& Message) {
  if (!FParentColor) return;
  // A non-zero WParam means the sender supplies the colour in LParam; zero means read it from the
  // parent.
  if (Message.WParam != 0)
    SetColor(TColor(Message.LParam));
  else if (FParent != nullptr)
    SetColor(FParent->FColor);
  // SetColor cleared the flag when the colour changed; without this line the control would follow
  // its parent just once.
  FParentColor = true;
}

void TControl::CMParentFontChanged(TMessage& Message) {
  if (!FParentFont) return;
  if (Message.WParam != 0)
    SetFont(reinterpret_cast<TFont*>(Message.LParam));
  else if (FParent != nullptr)
    SetFont(FParent->FFont.get());
  // Restores the link that FontChanged breaks while the font is being copied.
  FParentFont = true;
}

void TControl::CMParentShowHintChanged(TMessage&) {
  if (!FParentShowHint || FParent == nullptr) return;
  SetShowHint(FParent->FShowHint);
  // SetShowHint clears this flag each time, so it has to be set again for later changes in the
  // parent to arrive.
  FParentShowHint = true;
}

// The whole rectangle takes the mouse by default; a control with another shape can answer
// differently for CM_HITTEST.
void TControl::CMHitTest(TCMHitTest& Message) { Message.Result = HTCLIENT; }

// --- TGraphicControl ---

TGraphicControl::TGraphicControl(TComponent* AOwner)
    : TControl(AOwner), FCanvas(std::make_unique<TControlCanvas>()) {
  FCanvas->SetControl(this);
}

TGraphicControl::~TGraphicControl() {
  // Leaves the parent here rather than waiting for ~TControl, while the canvas still exists and
  // the object is still a TGraphicControl.
  if (FParent != nullptr) FParent->RemoveControl(this);
  FCanvas->SetControl(nullptr);
}

// Adds WM_PAINT, which TControl::Dispatch has no case for; this is how the parent's paint reaches
// Paint.
BEGIN_MESSAGE_MAP(TGraphicControl, TControl)
  MESSAGE_HANDLER(WM_PAINT, TWMPaint, WMPaint)
END_MESSAGE_MAP

void TGraphicControl::WMPaint(TWMPaint& Message) {
  // Without a device context there is nothing to draw on, and during destruction the derived parts
  // that Paint relies on may be gone.
  if (Message.DC() != nullptr && !(ComponentState() & csDestroying)) Paint();
}

namespace {

struct TCursorName {
  TCursor Cursor;
  const char* Name;
};
// crSize has the same number as crSizeAll, -22, and is not listed, so that number is written as
// "crSizeAll". Both lookups scan from the start and leave the output argument untouched when they
// fail.
constexpr TCursorName kCursorNames[] = {
    {crDefault, "crDefault"}, {crNone, "crNone"}, {crArrow, "crArrow"}, {crCross, "crCross"},
    {crIBeam, "crIBeam"}, {crSizeNESW, "crSizeNESW"}, {crSizeNS, "crSizeNS"},
    {crSizeNWSE, "crSizeNWSE"}, {crSizeWE, "crSizeWE"}, {crUpArrow, "crUpArrow"},
    {crHourGlass, "crHourGlass"}, {crDrag, "crDrag"}, {crNoDrop, "crNoDrop"},
    {crHSplit, "crHSplit"}, {crVSplit, "crVSplit"}, {crMultiDrag, "crMultiDrag"},
    {crSQLWait, "crSQLWait"}, {crNo, "crNo"}, {crAppStart, "crAppStart"}, {crHelp, "crHelp"},
    {crHandPoint, "crHandPoint"}, {crSizeAll, "crSizeAll"},
};

}  // namespace

bool IdentToCursor(const String& ident, TCursor& cursor) {
  for (const auto& n : kCursorNames)
    if (ident == n.Name) {
      cursor = n.Cursor;
      return true;
    }
  return false;
}

bool CursorToIdent(TCursor cursor, String& ident) {
  for (const auto& n : kCursorNames)
    if (n.Cursor == cursor) {
      ident = n.Name;
      return true;
    }
  return false;
}

// --- graphic control repaint ---

void TControl::Repaint() {
  if (!FVisible || FParent == nullptr) return;
  // As on the toolkit, only a parent with a window is painted on at once. Before it has
  // one (a page that was never shown, a form being read) the area is only marked: the
  // window's first paint covers it, so hidden pages cost no painting while they are made.
  if (!FParent->HandleAllocated()) {
    Invalidate();
    return;
  }
  // An opaque control needs no background from the parent, so it can be drawn at once without a
  // full parent paint.
  if (FControlStyle & csOpaque) {
    // Paints itself and what lies above it straight onto the parent's bitmap.
    TWinControl* parent = FParent;
    TBitmap* backing = parent->FPrivate->EnsureBacking();
    if (backing == nullptr) return;
    // Clips to the visible part of the parent; a control wholly outside it has nothing to paint.
    const TRect r = Intersection(BoundsRect(), parent->ClientRect());
    if (r.IsEmpty()) return;
    TControlCanvas dc;
    // The temporary canvas belongs to the parent, with origin (0, 0) and the control's rectangle
    // as clip, because PaintControls works in the parent's coordinates. It starts at this control,
    // so siblings above it are drawn again over it.
    dc.SetControl(parent);
    TControlCanvasAccess::BeginPaint(dc, {0, 0}, r);
    parent->PaintControls(&dc, this);
    TControlCanvasAccess::EndPaint(dc);
    // Shows the finished area on the window in one step, after the painting has ended.
    parent->FPrivate->Flush(r, parent->FPrivate->Window && parent->FPrivate->Window->Visible());
  } else {
    // A control that is not opaque needs the parent's background under it, so the area is marked
    // and the parent paints right away.
    Invalidate();
    FParent->Update();
  }
}
