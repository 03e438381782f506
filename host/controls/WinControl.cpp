// TWinControl: windows, children, alignment, focus and tab order, keys, and painting
// through the backing bitmap.
#include <algorithm>

#include "host/classes/StringUtils.h"
#include "host/controls/ControlsPrivate.h"
#include "host/controls/Forms.h"
#include "host/graphics/CanvasPrivate.h"
#include "host/graphics/FontPrivate.h"

// --- TWinControlPrivate ---

TBitmap* TWinControlPrivate::EnsureBacking() {
  const TRect client = Control->ClientRect();
  const int w = std::max(0, client.Right), h = std::max(0, client.Bottom);
  // The first call makes the bitmap and marks its whole area invalid with erase, so the next
  // PaintPending fills it. A negative client size has already been raised to 0.
  if (!Backing) {
    Backing = std::make_unique<TBitmap>();
    Backing->Canvas()->Brush()->SetColor(ColorToRGB(Control->Color()));
    Backing->SetSize(w, h);
    HasInvalid = true;
    Invalid = Rect(0, 0, w, h);
    Erase = true;
  } else if (Backing->Width() != w || Backing->Height() != h) {
    // A resize records no invalid area here. When the control has a window, SetBounds marks what
    // the new size needs repainted.
    Backing->Canvas()->Brush()->SetColor(ColorToRGB(Control->Color()));
    Backing->SetSize(w, h);
  }
  return Backing.get();
}

void TWinControlPrivate::PaintPending() {
  // A paint handler can come back here, for instance through PaintTo. The nested call returns
  // before it touches the pending area, which then waits for the next pass.
  if (Painting) return;
  TBitmap* backing = EnsureBacking();
  if (!HasInvalid || backing == nullptr) return;
  const TRect clip = Intersection(Invalid, Control->ClientRect());
  const bool erase = Erase;
  // The pending state is copied and cleared before the handlers run. An InvalidateRect made while
  // painting therefore starts a new area instead of being wiped when this pass ends.
  HasInvalid = false;
  Invalid = {};
  Erase = false;
  // The control may have shrunk since the area was recorded: an invalid strip from x 100 to 150
  // has nothing left in a client area 80 wide, and the request is dropped.
  if (clip.IsEmpty()) return;
  Painting = true;
  try {
    TControlCanvas dc;
    dc.SetControl(Control);
    TControlCanvasAccess::BeginPaint(dc, {0, 0}, clip);
    // The background goes first because WM_PAINT draws over it. Both messages carry the canvas in
    // WParam, and WMPaint and WMEraseBkgnd do nothing when it is null.
    if (erase) Control->Perform(WM_ERASEBKGND, WPARAM(&dc), 0);
    Control->Perform(WM_PAINT, WPARAM(&dc), 0);
  } catch (...) {
    Painting = false;
    throw;
  }
  Painting = false;
}

// Tells the windows whose picture comes from the backing bitmap from native controls, which draw
// themselves and are handed their font and text instead.
bool TWinControlPrivate::OwnWindow() const {
  return Window != nullptr &&
         (Window->Kind() == platform::TWindowKind::Host || Window->Kind() == platform::TWindowKind::TopLevel);
}

// With no window nothing is sent, but the area stays in Invalid, so the request is not lost.
// InvalidateRect passes now as false, Update passes it as true.
void TWinControlPrivate::Flush(const TRect& r, bool now) {
  if (Window == nullptr || r.IsEmpty()) return;
  Window->Update(r, now);
}

// Makes or resizes the bitmap as needed but does not paint what is pending; PaintPending does
// that.
TBitmap* BackingBitmap(TWinControl* control) {
  return control == nullptr ? nullptr : TWinControlAccess::Private(control).EnsureBacking();
}

platform::TWindow* ControlWindow(const TWinControl* control) {
  return control == nullptr ? nullptr : TWinControlAccess::Private(control).Window.get();
}

// --- TWinControl ---

TWinControl::TWinControl(TComponent* AOwner)
    : TControl(AOwner), FBrush(std::make_unique<TBrush>()),
      FPrivate(std::make_unique<TWinControlPrivate>(this)) {
  // The brush mirrors FColor from the start, and CMColorChanged keeps the two equal. WMEraseBkgnd
  // fills with the brush, not with FColor.
  FBrush->SetColor(FColor);
}

TWinControl::~TWinControl() {
  Destroying();
  // The focus is given up while the parent link still stands, since RemoveFocus finds the form
  // through it. The window goes next, before the children are deleted.
  if (FParent != nullptr) RemoveFocus(true);
  DestroyHandle();
  while (ControlCount() > 0) {
    TControl* c = Controls(ControlCount() - 1);
    // A parent deletes its remaining children. Each is detached first, which clears its FParent,
    // so the child's destructor does not call RemoveFocus or RemoveControl on a parent that is
    // half gone. Taking the last index each time keeps the count and the index in step.
    Remove(c);
    delete c;
  }
  if (FParent != nullptr) FParent->RemoveControl(this);
  ForgetControl(this);
}

// The HWND of a control is the control object itself. Asking for it creates the window and those
// of its parents; HandleAllocated asks without creating anything.
HWND TWinControl::Handle() {
  HandleNeeded();
  return this;
}

bool TWinControl::HandleAllocated() const { return FPrivate->Window != nullptr; }

void TWinControl::HandleNeeded() {
  if (HandleAllocated()) return;
  // The parent's window must exist first because the new window is created inside it. If creating
  // the parent already made this window too, CreateHandle returns at once.
  if (FParent != nullptr) FParent->HandleNeeded();
  CreateHandle();
}

// Describes the window from the control's current state. CreateWnd keeps the result in
// FPrivate->Params, where SetBounds later reads the class style.
void TWinControl::CreateParams(TCreateParams& Params) {
  Params = TCreateParams{};
  Params.Caption = FText;
  Params.Style = WS_CHILD | WS_CLIPSIBLINGS;
  if (FControlStyle & csAcceptsControls) {
    Params.Style |= WS_CLIPCHILDREN;
    Params.ExStyle |= WS_EX_CONTROLPARENT;
  }
  if (!Enabled()) Params.Style |= WS_DISABLED;
  if (FTabStop) Params.Style |= WS_TABSTOP;
  Params.X = FLeft;
  Params.Y = FTop;
  Params.Width = FWidth;
  Params.Height = FHeight;
  Params.WndParent = FParent;
  // With both redraw styles set, any change of size repaints the whole control. A class that
  // clears them gets only the uncovered strips repainted, see SetBounds.
  Params.WindowClass.style = CS_VREDRAW | CS_HREDRAW | CS_DBLCLKS;
  if (!(FControlStyle & csDoubleClicks)) Params.WindowClass.style &= ~UINT(CS_DBLCLKS);
  // The field holds the colour value itself, not a brush handle.
  Params.WindowClass.hbrBackground = FColor;
  Params.WinClassName = ClassNameOf(this);
  Params.WindowClass.lpszClassName = Params.WinClassName;
}

// The default kind is a Host window, painted from the backing bitmap. The other overload taking a
// kind serves controls that need a different window, and also hands over the text.
void TWinControl::CreateWindowHandle(const TCreateParams& Params) {
  platform::TWindowParams params;
  params.Kind = platform::TWindowKind::Host;
  params.Parent = ControlWindow(Params.WndParent);
  CreatePlatformWindow(params);
}

void TWinControl::CreatePlatformWindow(platform::TWindowKind Kind) {
  platform::TWindowParams params;
  params.Kind = Kind;
  params.Parent = ControlWindow(FParent);
  CreatePlatformWindow(params);
  FPrivate->Window->SetText(FText);
}

// Installs a new window: placed in the parent's window at the control's bounds (a
// form's at its client origin), enabled as the control is, hidden until it shows.
void TWinControl::CreatePlatformWindow(const platform::TWindowParams& Params) {
  WatchSystemSettings();
  FPrivate->Window = platform::CreateWindow(Params, &FPrivate->Client);
  platform::TWindow* window = FPrivate->Window.get();
  // A form is placed by PlaceTopLevelWindow, while any other control sits in its parent's window
  // at its own bounds.
  if (auto* form = dynamic_cast<TCustomForm*>(this)) {
    PlaceTopLevelWindow(form);
  } else {
    if (FParent != nullptr) window->SetParent(ControlWindow(FParent));
    window->SetBounds(Bounds(FLeft, FTop, FWidth, FHeight));
  }
  window->SetEnabled(Enabled());
  // The window stays hidden here. UpdateShowing shows it, either through CM_SHOWINGCHANGED or
  // directly when the window is made again for a control already showing.
  window->SetVisible(false);
}

platform::TWindow* TWinControl::PlatformWindow() const { return FPrivate->Window.get(); }

void TWinControl::CreateWnd() {
  TCreateParams params;
  CreateParams(params);
  FPrivate->Params = params;
  // csCreating covers only the call to CreateWindowHandle and is cleared on the throwing path as
  // well, so a failed attempt does not leave the control marked as being created.
  FControlState |= csCreating;
  try {
    CreateWindowHandle(params);
  } catch (...) {
    FControlState &= ~csCreating;
    throw;
  }
  FControlState &= ~csCreating;
  // An overridden CreateWindowHandle can return without having made a window; that becomes an
  // exception here, before any message is sent.
  if (!HandleAllocated()) throw EOutOfResources("Error creating window of '" + Name() + "'");
  // A fresh window is painted whole.
  FPrivate->HasInvalid = true;
  FPrivate->Invalid = ClientRect();
  FPrivate->Erase = true;
  Perform(WM_CREATE, 0, 0);
  // A WM_CREATE handler may have destroyed the window again, in which case the size and move
  // messages are left out.
  if (!HandleAllocated()) return;
  // Through WMSize this aligns the children to the new window and, unless the control is loading,
  // calls Resize.
  Perform(WM_SIZE, SIZE_RESTORED, MAKELPARAM(ClientWidth(), ClientHeight()));
  Perform(WM_MOVE, 0, MAKELPARAM(FLeft, FTop));
}

void TWinControl::CreateHandle() {
  if (HandleAllocated()) return;
  CreateWnd();
  if (!HandleAllocated()) return;
  // Keep the windows of the parent in the order of its list.
  if (FParent != nullptr) {
    for (TWinControl* sibling : FParent->FWinControls) {
      if (sibling == this) break;
    }
    // Looks for the nearest later sibling that already has a window and goes under it, since later
    // controls lie on top. With the list A, B, C, D, where B is new and C has no window, B goes
    // under D. If no later sibling has a window, the stacking is left as it was created.
    bool after = false;
    for (TWinControl* sibling : FParent->FWinControls) {
      if (sibling == this) {
        after = true;
        continue;
      }
      if (after && sibling->HandleAllocated()) {
        FPrivate->Window->StackUnder(sibling->FPrivate->Window.get());
        break;
      }
    }
  }
  for (int i = 0; i < ControlCount(); ++i) Controls(i)->UpdateAnchorRules();
}

void TWinControl::DestroyHandle() {
  if (!HandleAllocated()) return;
  // The children's windows go before the one that holds them. The child lists and FShowing are
  // left alone, which lets RecreateWnd build the same tree again.
  for (TWinControl* child : FWinControls) child->DestroyHandle();
  DestroyWnd();
}

void TWinControl::DestroyWnd() { DestroyWindowHandle(); }

void TWinControl::DestroyWindowHandle() {
  FControlState |= csDestroyingHandle;
  THostState& s = HostState();
  // The shared host state must not go on naming a control whose window is gone; Focused compares
  // against this pointer.
  if (s.FocusedWindow == this) s.FocusedWindow = nullptr;
  // The window is moved out before it is destroyed, so HandleAllocated is already false for code
  // that runs during the teardown. The cursor window is compared by address and must be cleared
  // while that window still exists.
  std::unique_ptr<platform::TWindow> window = std::move(FPrivate->Window);
  if (window != nullptr && CursorWindow() == window.get()) SetCursorWindow(nullptr);
  window.reset();
  FControlState &= ~csDestroyingHandle;
}

void TWinControl::RecreateWnd() {
  if (!HandleAllocated()) return;
  // The focus has to be read now, because DestroyWindowHandle clears FocusedWindow.
  const bool wasFocused = Focused();
  DestroyHandle();
  // Makes a new window only if the control ought to be showing. FShowing is still true from
  // before, so UpdateShowing shows the new window directly and sends no CM_SHOWINGCHANGED.
  UpdateControlState();
  if (wasFocused && HandleAllocated()) ::SetFocus(this);
}

void TWinControl::UpdateShowing() {
  // A control shows when it is visible and its parent is showing. Without a parent only a form can
  // show, so a visible child of a hidden form gets no window from here.
  const bool show =
      FVisible && (FParent != nullptr ? FParent->FShowing : dynamic_cast<TCustomForm*>(this) != nullptr);
  if (show) {
    if (!HandleAllocated()) {
      CreateHandle();
      // A window made again for a control that is showing (RecreateWnd) shows at once.
      if (FShowing && HandleAllocated()) FPrivate->Window->SetVisible(true);
    }
    const bool changed = !FShowing;
    // FShowing is set before the children are visited because they read it from their parent.
    // CM_SHOWINGCHANGED follows them, so the children's windows are already visible when this one
    // appears. Hiding runs the other way: this window first, then the children.
    FShowing = true;
    // The loop goes by index and reads the size each time, as message handlers run from here may
    // change the list and would invalidate an iterator.
    for (std::size_t i = 0; i < FWinControls.size(); ++i) FWinControls[i]->UpdateShowing();
    if (changed) Perform(CM_SHOWINGCHANGED, 0, 0);
  } else {
    const bool changed = FShowing;
    FShowing = false;
    if (changed) Perform(CM_SHOWINGCHANGED, 0, 0);
    for (std::size_t i = 0; i < FWinControls.size(); ++i) FWinControls[i]->UpdateShowing();
  }
}

void TWinControl::UpdateControlState() { UpdateShowing(); }

// --- children ---

int TWinControl::ControlCount() const { return int(FControls.size() + FWinControls.size()); }

// Windowless children are numbered first, then windowed ones. With 2 windowless and 3 windowed
// children, index 2 is the first windowed child and index 5 throws.
TControl* TWinControl::Controls(int index) const {
  const int n = int(FControls.size());
  if (index < 0 || index >= ControlCount())
    throw EInvalidOperation("List index out of bounds (" + std::to_string(index) + ")");
  if (index < n) return FControls[std::size_t(index)];
  return FWinControls[std::size_t(index - n)];
}

// Changes the lists and the parent link only; InsertControl adds the messages and the alignment. A
// new child goes to the end, which puts it on top of its kind and last in the tab order.
void TWinControl::Insert(TControl* AControl) {
  if (auto* w = dynamic_cast<TWinControl*>(AControl)) {
    FWinControls.push_back(w);
    FTabList.push_back(w);
  } else {
    FControls.push_back(AControl);
  }
  AControl->FParent = this;
}

void TWinControl::Remove(TControl* AControl) {
  FControls.erase(std::remove(FControls.begin(), FControls.end(), AControl), FControls.end());
  auto* w = static_cast<TWinControl*>(nullptr);
  // The child is matched by address, so no dynamic_cast is made on AControl, which would fail for
  // an object already down to its TControl destructor.
  for (TWinControl* c : FWinControls)
    if (static_cast<TControl*>(c) == AControl) w = c;
  if (w != nullptr) {
    FWinControls.erase(std::remove(FWinControls.begin(), FWinControls.end(), w), FWinControls.end());
    FTabList.erase(std::remove(FTabList.begin(), FTabList.end(), w), FTabList.end());
  }
  AControl->FParent = nullptr;
}

void TWinControl::InsertControl(TControl* AControl) {
  if (AControl == nullptr) return;
  // This message goes out before the child is in the list and CM_CONTROLCHANGE after.
  // RemoveControl mirrors the order, so at CM_CONTROLCHANGE the child is in the list in both
  // directions.
  Perform(CM_CONTROLLISTCHANGE, WPARAM(AControl), 1);
  Insert(AControl);
  // A child still being read from a stream takes nothing from its parent yet and is not aligned;
  // the parent's Loaded realigns later.
  if (!(AControl->ComponentState() & csReading)) {
    AControl->Perform(CM_PARENTCOLORCHANGED, 0, 0);
    AControl->Perform(CM_PARENTFONTCHANGED, 0, 0);
    AControl->Perform(CM_PARENTSHOWHINTCHANGED, 0, 0);
    if (auto* w = dynamic_cast<TWinControl*>(AControl)) {
      w->Perform(CM_PARENTCTL3DCHANGED, 0, 0);
      w->UpdateControlState();
    } else {
      AControl->Invalidate();
    }
    AControl->UpdateAnchorRules();
    AlignControl(AControl);
  }
  Perform(CM_CONTROLCHANGE, WPARAM(AControl), 1);
}

void TWinControl::RemoveControl(TControl* AControl) {
  // A control that belongs to another parent, or was already removed, is ignored.
  if (AControl == nullptr || AControl->FParent != this) return;
  Perform(CM_CONTROLCHANGE, WPARAM(AControl), 0);
  TWinControl* w = nullptr;
  for (TWinControl* c : FWinControls)
    if (static_cast<TControl*>(c) == AControl) w = c;
  if (w != nullptr) {
    // The focus and the window are dealt with while FParent is still set, since finding the form
    // needs it. FShowing is cleared directly, without CM_SHOWINGCHANGED, so that a later insertion
    // counts as a change and shows the control again.
    w->RemoveFocus(true);
    w->DestroyHandle();
    w->FShowing = false;
  } else {
    // A windowless child is drawn in this control's picture, so the place it leaves has to be
    // painted again.
    AControl->InvalidateControl(AControl->FVisible, false);
  }
  Remove(AControl);
  Perform(CM_CONTROLLISTCHANGE, WPARAM(AControl), 0);
  if (!(ComponentState() & csDestroying)) Realign();
}

bool TWinControl::ContainsControl(TControl* Control) const {
  while (Control != nullptr && Control != this) Control = Control->Parent();
  // The walk starts at Control itself, so a control contains itself. CMCursorChanged relies on
  // that.
  return Control != nullptr;
}

TControl* TWinControl::ControlAtPos(const TPoint& Pos, bool AllowDisabled, bool AllowWinControls) const {
  auto hit = [&](TControl* c) {
    // Pos is in this control's client coordinates and is shifted into the child's: (50, 40) over a
    // child at (30, 10) becomes (20, 30). CM_HITTEST is asked last, and only of children that pass
    // the plain checks.
    const TPoint p{Pos.X - c->FLeft, Pos.Y - c->FTop};
    return PtInRect(c->ClientRect(), p) && c->FVisible && (c->Enabled() || AllowDisabled) &&
           c->Perform(CM_HITTEST, 0, MAKELPARAM(p.X, p.Y)) != 0;
  };
  // Windowed children lie above windowless ones, so they are tried first. Both lists are walked
  // from the end because later children are on top.
  if (AllowWinControls)
    for (auto it = FWinControls.rbegin(); it != FWinControls.rend(); ++it)
      if (hit(*it)) return *it;
  for (auto it = FControls.rbegin(); it != FControls.rend(); ++it)
    if (hit(*it)) return *it;
  return nullptr;
}

TControl* TWinControl::FindChildControl(const String& ControlName) const {
  for (int i = 0; i < ControlCount(); ++i) {
    TControl* c = Controls(i);
    if (SameText(c->Name(), ControlName))
      return c;
  }
  return nullptr;
}

void TWinControl::Broadcast(TMessage& Message) {
  for (int i = 0; i < ControlCount(); ++i) {
    TControl* c = Controls(i);
    // A WindowProc put in place of the standard one gets the message first. The first child to set
    // a result ends the round, so the message must come in with Result 0 to reach more than one
    // child.
    c->WindowProc ? c->WindowProc(Message) : c->WndProc(Message);
    if (Message.Result != 0) return;
  }
}

void TWinControl::NotifyControls(UINT Msg) {
  TMessage m;
  m.Msg = Msg;
  Broadcast(m);
}

// --- alignment ---

void TWinControl::DisableAlign() { ++FAlignLevel; }

void TWinControl::EnableAlign() {
  // An unmatched call cannot take the level below 0. Requests made while the level was up are
  // answered by one Realign when the outermost call ends.
  if (FAlignLevel > 0) --FAlignLevel;
  if (FAlignLevel == 0 && (FControlState & csAlignmentNeeded)) Realign();
}

void TWinControl::Realign() { AlignControl(nullptr); }

void TWinControl::AlignControl(TControl* AControl) {
  if (ComponentState() & csDestroying) return;
  // While alignment is held or the control is loading, the request is only noted. EnableAlign
  // picks it up, and Loaded realigns in any case.
  if (FAlignLevel != 0 || (ComponentState() & csLoading)) {
    FControlState |= csAlignmentNeeded;
    return;
  }
  // Moving a child can ask for alignment again. Holding the level turns such a request into a
  // flag, and clearing the flag before EnableAlign keeps the pass from starting itself over
  // without end.
  DisableAlign();
  try {
    TRect r = ClientRect();
    AlignControls(AControl, r);
  } catch (...) {
    FControlState &= ~csAlignmentNeeded;
    EnableAlign();
    throw;
  }
  FControlState &= ~csAlignmentNeeded;
  EnableAlign();
}

void TWinControl::AlignControls(TControl* AControl, TRect& Rect) {
  AdjustClientRect(Rect);
  // Rect shrinks as aligned children take their share, but anchored children are measured against
  // the full client area, so it is kept separately.
  const TRect parentClient = ClientRect();
  // Children with the same alignment are ordered by where they now stand, outermost first. On a
  // tie, top and left keep the order of the list, while bottom and right put the later child
  // first.
  auto insertBefore = [](TControl* c1, TControl* c2, TAlign align) {
    switch (align) {
      case alTop: return c1->FTop < c2->FTop;
      case alBottom: return c1->FTop + c1->FHeight >= c2->FTop + c2->FHeight;
      case alLeft: return c1->FLeft < c2->FLeft;
      case alRight: return c1->FLeft + c1->FWidth >= c2->FLeft + c2->FWidth;
      default: return false;
    }
  };
  auto place = [&](TControl* c, int l, int t, int w, int h) {
    // AnchorMoving names the control that alignment itself is moving. SetBounds can run handlers
    // that align other controls, so the earlier value is put back, also after an exception.
    THostState& s = HostState();
    TControl* saved = s.AnchorMoving;
    s.AnchorMoving = c;
    try {
      c->SetBounds(l, t, std::max(0, w), std::max(0, h));
    } catch (...) {
      s.AnchorMoving = saved;
      throw;
    }
    s.AnchorMoving = saved;
  };
  auto doPosition = [&](TControl* c, TAlign align) {
    if (align == alNone || align == alCustom) {
      if (!c->FAnchorRulesSet || c->FAnchors == (akLeft | akTop)) return;
      const int pw = parentClient.Right, ph = parentClient.Bottom;
      const TSize orig = c->FAnchorParentSize;
      // The recorded parent size is divided by below, and a parent without an area gives nothing
      // to scale from.
      if (orig.cx <= 0 || orig.cy <= 0) return;
      int l = c->FLeft, t = c->FTop, w = c->FWidth, h = c->FHeight;
      // FAnchorOrigin.X holds a width, a left edge or a centre, depending on the anchors. With a
      // parent grown from 200 to 260, left and right anchors take a width of 120 to 180, and right
      // alone takes a left edge of 100 to 160. The vertical case works the same way.
      if (c->FAnchors & akRight) {
        if (c->FAnchors & akLeft)
          w = pw - (orig.cx - c->FAnchorOrigin.X);
        else
          l = c->FAnchorOrigin.X + (pw - orig.cx);
      } else if (!(c->FAnchors & akLeft)) {
        // With neither side anchored the centre keeps its share of the parent. A centre of 100 in
        // a width of 200 moves to 150 in a width of 300, so a control 40 wide gets its left edge
        // at 130.
        l = MulDiv(c->FAnchorOrigin.X, pw, orig.cx) - w / 2;
      }
      if (c->FAnchors & akBottom) {
        if (c->FAnchors & akTop)
          h = ph - (orig.cy - c->FAnchorOrigin.Y);
        else
          t = c->FAnchorOrigin.Y + (ph - orig.cy);
      } else if (!(c->FAnchors & akTop)) {
        t = MulDiv(c->FAnchorOrigin.Y, ph, orig.cy) - h / 2;
      }
      place(c, l, t, w, h);
      return;
    }
    // The child starts with the whole remaining rectangle, and each case cuts it to its own edge.
    // A top child 20 high in a rectangle 200 by 100 gets 200 by 20 and leaves the rest from y 20.
    // An alClient child takes nothing off, so several of them overlap.
    int l = Rect.Left, t = Rect.Top, w = Rect.Right - Rect.Left, h = Rect.Bottom - Rect.Top;
    switch (align) {
      case alTop:
        h = c->FHeight;
        Rect.Top += h;
        break;
      case alBottom:
        h = c->FHeight;
        Rect.Bottom -= h;
        t = Rect.Bottom;
        break;
      case alLeft:
        w = c->FWidth;
        Rect.Left += w;
        break;
      case alRight:
        w = c->FWidth;
        Rect.Right -= w;
        l = Rect.Right;
        break;
      default:
        break;
    }
    place(c, l, t, w, h);
    // The child may end up with another size than asked. The difference is put right in the
    // remaining rectangle: a top child asked for 20 that became 30 moves Rect.Top by 20 - 30 the
    // other way, so the next child starts 10 lower.
    if (c->FWidth != std::max(0, w) || c->FHeight != std::max(0, h)) {
      switch (align) {
        case alTop: Rect.Top -= h - c->FHeight; break;
        case alBottom: Rect.Bottom += h - c->FHeight; break;
        case alLeft: Rect.Left -= w - c->FWidth; break;
        case alRight: Rect.Right += w - c->FWidth; break;
        default: break;
      }
    }
  };
  auto doAlign = [&](TAlign align) {
    std::vector<TControl*> list;
    // The control that asked goes in first, and the others are then sorted in around it. Hidden
    // children take no space, but for alNone they are still included, so their anchors keep up
    // with the parent.
    if (AControl != nullptr && AControl->FParent == this && (align == alNone || AControl->FVisible) &&
        AControl->FAlign == align)
      list.push_back(AControl);
    for (int i = 0; i < ControlCount(); ++i) {
      TControl* c = Controls(i);
      if (c->FAlign != align || !(align == alNone || c->FVisible) || c == AControl) continue;
      std::size_t j = 0;
      while (j < list.size() && !insertBefore(c, list[j], align)) ++j;
      list.insert(list.begin() + std::ptrdiff_t(j), c);
    }
    for (TControl* c : list) doPosition(c, align);
  };
  // The order decides who gets the corners: top and bottom children span the full width, left and
  // right ones share the height between them, and alClient gets what is left.
  doAlign(alTop);
  doAlign(alBottom);
  doAlign(alLeft);
  doAlign(alRight);
  doAlign(alClient);
  doAlign(alCustom);
  doAlign(alNone);
  ControlsAligned();
}

// --- bounds ---

void TWinControl::SetBounds(int ALeft, int ATop, int AWidth, int AHeight) {
  // The size check can turn the change down. An unchanged rectangle also stops here, which ends
  // the chain when alignment puts a child where it already is.
  if (!CheckNewSize(AWidth, AHeight)) return;
  if (ALeft == FLeft && ATop == FTop && AWidth == FWidth && AHeight == FHeight) return;
  const TRect oldBounds = BoundsRect();
  const bool sized = AWidth != FWidth || AHeight != FHeight;
  if (HandleAllocated()) {
    TWindowPos pos;
    pos.hwnd = this;
    pos.x = ALeft;
    pos.y = ATop;
    pos.cx = AWidth;
    pos.cy = AHeight;
    pos.flags = SWP_NOZORDER | SWP_NOACTIVATE;
    if (ALeft == FLeft && ATop == FTop) pos.flags |= SWP_NOMOVE;
    if (!sized) pos.flags |= SWP_NOSIZE;
    // The message below changes FWidth and FHeight, so the old size is saved for the repaint test.
    const int oldW = FWidth, oldH = FHeight;
    Perform(WM_WINDOWPOSCHANGED, 0, LPARAM(&pos));
    // The default handling takes the new bounds (and a WM_SIZE handler may have set
    // others meanwhile); a handler that kept it from running still moved the window.
    if (BoundsRect() == oldBounds) {
      FLeft = ALeft;
      FTop = ATop;
      FWidth = AWidth;
      FHeight = AHeight;
    }
    // The size is read back because a handler may have chosen another one. The window is looked up
    // again too, since a handler may have destroyed it.
    AWidth = FWidth;
    AHeight = FHeight;
    if (platform::TWindow* w = FPrivate->Window.get()) {
      if (dynamic_cast<TCustomForm*>(this) != nullptr)
        PlaceTopLevelWindow(static_cast<TCustomForm*>(this));
      else
        w->SetBounds(Bounds(FLeft, FTop, FWidth, FHeight));
    }
    if (sized) {
      const UINT cls = FPrivate->Params.WindowClass.style;
      const bool all = ((cls & CS_HREDRAW) && AWidth != oldW) || ((cls & CS_VREDRAW) && AHeight != oldH);
      if (all) {
        InvalidateRect(nullptr, true);
      } else {
        // Only what the new size uncovers.
        if (AWidth > oldW) {
          // Growing from 100 by 50 to 130 by 60 invalidates a right strip from x 100 to 130 and a
          // bottom strip from y 50 to 60. Their shared corner does no harm, as the areas are
          // merged.
          const TRect r = Rect(oldW, 0, AWidth, AHeight);
          InvalidateRect(&r, true);
        }
        if (AHeight > oldH) {
          const TRect r = Rect(0, oldH, AWidth, AHeight);
          InvalidateRect(&r, true);
        }
      }
    }
  } else {
    FLeft = ALeft;
    FTop = ATop;
    FWidth = AWidth;
    FHeight = AHeight;
    // No WM_SIZE is sent without a window, so the children are aligned directly. Resize is not
    // called from here.
    if (sized) Realign();
  }
  (void)oldBounds;
  UpdateAnchorRules();
  RequestAlign();
}

void TWinControl::WMWindowPosChanged(TWMWindowPosChanged& Message) {
  if (TWindowPos* pos = Message.WindowPos()) {
    // What DefaultHandler reports as WM_MOVE and WM_SIZE is read from here.
    (void)pos;
  }
  DefaultHandler(Message);
}

void TWinControl::WMSize(TWMSize& Message) {
  DefaultHandler(Message);
  // The children are placed before Resize runs, so its handler sees their new bounds.
  Realign();
  if (!(ComponentState() & csLoading)) Resize();
}

void TWinControl::WMMove(TWMMove& Message) { DefaultHandler(Message); }

void TWinControl::SetParent(TWinControl* AParent) { TControl::SetParent(AParent); }

void TWinControl::SetBorderWidth(int value) {
  if (FBorderWidth == value) return;
  FBorderWidth = value;
  Perform(CM_BORDERCHANGED, 0, 0);
  Invalidate();
}

void TWinControl::SetParentBackground(bool value) {
  if (ParentBackground() == value) return;
  if (value)
    FControlStyle |= csParentBackground;
  else
    FControlStyle &= ~csParentBackground;
  Invalidate();
}

void TWinControl::Loaded() {
  TControl::Loaded();
  // Tab positions read while loading were only stored, as a sibling they refer to might not exist
  // yet. They are applied now, and the alignment held back during loading is done after.
  FixupTabList();
  Realign();
}

// --- focus and tab order ---

int TWinControl::TabOrder() const {
  // The position comes from the parent's FTabList; FTabOrder only keeps the value read while
  // loading. The answer is -1 without a parent.
  if (FParent == nullptr) return -1;
  const auto& list = FParent->FTabList;
  auto it = std::find(list.begin(), list.end(), this);
  return it == list.end() ? -1 : int(it - list.begin());
}

void TWinControl::SetTabOrder(int value) {
  if (ComponentState() & csLoading)
    FTabOrder = value;
  else
    UpdateTabOrder(value);
}

void TWinControl::UpdateTabOrder(int value) {
  if (FParent == nullptr) return;
  const int cur = TabOrder();
  if (cur < 0) return;
  auto& list = FParent->FTabList;
  const int count = int(list.size());
  value = std::clamp(value, 0, count - 1);
  if (value == cur) return;
  // Taking the control out before putting it in makes value its final position: in A, B, C, D,
  // moving A to 2 gives B, C, A, D.
  list.erase(list.begin() + cur);
  list.insert(list.begin() + value, this);
}

void TWinControl::FixupTabList() {
  const int count = int(FWinControls.size());
  std::vector<TWinControl*> list(std::size_t(count), nullptr);
  for (TWinControl* c : FWinControls) {
    const int j = c->FTabOrder;
    // Positions out of range are ignored, and of two children with the same position the later one
    // wins. The rest stay where the moves leave them. Going up from 0, a full set of positions is
    // never disturbed by a later move.
    if (j >= 0 && j < count) list[std::size_t(j)] = c;
  }
  for (int i = 0; i < count; ++i)
    if (list[std::size_t(i)] != nullptr) list[std::size_t(i)]->UpdateTabOrder(i);
}

void TWinControl::SetTabStop(bool value) {
  if (FTabStop == value) return;
  FTabStop = value;
  Perform(CM_TABSTOPCHANGED, WPARAM(value), 0);
}

void TWinControl::GetTabOrderList(std::vector<TWinControl*>& List) const {
  // Adds each child followed by its own descendants, in tab order. List is added to, not cleared.
  for (TWinControl* c : FTabList) {
    List.push_back(c);
    c->GetTabOrderList(List);
  }
}

TWinControl* TWinControl::FindNextControl(TWinControl* CurControl, bool GoForward, bool CheckTabStop,
                                          bool CheckParent) const {
  std::vector<TWinControl*> list;
  GetTabOrderList(list);
  if (list.empty()) return nullptr;
  const int count = int(list.size());
  int start = int(std::find(list.begin(), list.end(), CurControl) - list.begin());
  // An unknown or null CurControl starts from the far end, so the first step lands on the first
  // control going forward or the last one going back.
  if (start >= count) start = GoForward ? count - 1 : 0;
  int i = start;
  do {
    if (GoForward) {
      if (++i == count) i = 0;
    } else {
      if (i == 0) i = count;
      --i;
    }
    TWinControl* c = list[std::size_t(i)];
    // The start itself is tested last, after a full round, so the current control can be returned
    // when no other one qualifies. CheckParent leaves out deeper descendants.
    if (c->CanFocus() && (!CheckTabStop || c->FTabStop) && (!CheckParent || c->FParent == this)) return c;
  } while (i != start);
  return nullptr;
}

void TWinControl::SelectNext(TWinControl* CurControl, bool GoForward, bool CheckTabStop) {
  // Without the tab stop test the search keeps to direct children, so it moves within one group.
  TWinControl* next = FindNextControl(CurControl, GoForward, CheckTabStop, !CheckTabStop);
  if (next != nullptr) next->SetFocus();
}

bool TWinControl::CanFocus() const {
  TCustomForm* form = GetParentForm(this);
  if (form == nullptr) return false;
  const TControl* c = this;
  // Each control from this one up to the form must be visible and enabled. The form's own state is
  // not tested, so a form asked about itself answers true.
  while (c != form) {
    if (!(c->FVisible && c->Enabled())) return false;
    c = c->FParent;
  }
  return true;
}

bool TWinControl::Focused() const { return HandleAllocated() && HostState().FocusedWindow == this; }

void TWinControl::SetFocus() {
  if (TCustomForm* form = GetParentForm(this)) {
    form->FocusControl(this);
  } else if (HandleAllocated()) {
    ::SetFocus(this);
  } else {
    ValidParentForm(this);
  }
}

void TWinControl::RemoveFocus(bool Removing) {
  if (TCustomForm* form = GetParentForm(this)) form->DefocusControl(this, Removing);
}

void TWinControl::SetEnabledValue(bool value) { TControl::SetEnabledValue(value); }

void TWinControl::WMSetFocus(TWMSetFocus& Message) {
  DefaultHandler(Message);
  if (ComponentState() & csDestroying) return;
  if (TCustomForm* form = GetParentForm(this)) form->SetFocusedControl(this);
}

void TWinControl::WMKillFocus(TWMKillFocus& Message) { DefaultHandler(Message); }

void TWinControl::DoEnter() {
  if (OnEnter) OnEnter(this);
}
void TWinControl::DoExit() {
  if (OnExit) OnExit(this);
}
void TWinControl::CMEnter(TCMEnter&) { DoEnter(); }
void TWinControl::CMExit(TCMExit&) { DoExit(); }
void TWinControl::CMFocusChanged(TCMFocusChanged& Message) { Broadcast(Message); }

// --- keys ---

void TWinControl::KeyDown(Word& Key, TShiftState Shift) {
  if (OnKeyDown) OnKeyDown(this, Key, Shift);
}
void TWinControl::KeyUp(Word& Key, TShiftState Shift) {
  if (OnKeyUp) OnKeyUp(this, Key, Shift);
}
void TWinControl::KeyPress(Char& Key) {
  if (OnKeyPress) OnKeyPress(this, Key);
}

bool TWinControl::DoKeyDown(TWMKey& Message) {
  TCustomForm* form = GetParentForm(this);
  // With KeyPreview the form sees the key first. Its own call stops at the test against this, so
  // it goes no deeper. True means the key is used up and the default handling is skipped.
  if (form != nullptr && form != this && form->KeyPreview() &&
      static_cast<TWinControl*>(form)->DoKeyDown(Message))
    return true;
  // The key is read after the preview because the form's handler may have changed it. KeyDown
  // takes it by reference, and a handler that sets it to 0 ends the processing.
  Word key = Message.CharCode();
  if (!(FControlStyle & csNoStdEvents)) {
    KeyDown(key, KeyDataToShiftState(Message.KeyData()));
    Message.SetCharCode(key);
    if (key == 0) return true;
  }
  return false;
}

bool TWinControl::DoKeyUp(TWMKey& Message) {
  TCustomForm* form = GetParentForm(this);
  if (form != nullptr && form != this && form->KeyPreview() &&
      static_cast<TWinControl*>(form)->DoKeyUp(Message))
    return true;
  Word key = Message.CharCode();
  if (!(FControlStyle & csNoStdEvents)) {
    KeyUp(key, KeyDataToShiftState(Message.KeyData()));
    Message.SetCharCode(key);
    if (key == 0) return true;
  }
  return false;
}

bool TWinControl::DoKeyPress(TWMChar& Message) {
  TCustomForm* form = GetParentForm(this);
  if (form != nullptr && form != this && form->KeyPreview() &&
      static_cast<TWinControl*>(form)->DoKeyPress(Message))
    return true;
  // Characters follow the same rules as keys: the form may change the character first, and 0 from
  // a handler swallows it.
  Char ch = Message.CharCode();
  if (!(FControlStyle & csNoStdEvents)) {
    KeyPress(ch);
    Message.SetCharCode(ch);
    if (ch == 0) return true;
  }
  return false;
}

void TWinControl::WMKeyDown(TWMKey& Message) {
  if (!DoKeyDown(Message)) DefaultHandler(Message);
}
void TWinControl::WMSysKeyDown(TWMKey& Message) {
  if (!DoKeyDown(Message)) DefaultHandler(Message);
}
void TWinControl::WMKeyUp(TWMKey& Message) {
  if (!DoKeyUp(Message)) DefaultHandler(Message);
}
void TWinControl::WMSysKeyUp(TWMKey& Message) {
  if (!DoKeyUp(Message)) DefaultHandler(Message);
}
void TWinControl::WMChar(TWMChar& Message) {
  if (!DoKeyPress(Message)) DefaultHandler(Message);
}

void TWinControl::CNKeyDown(TWMKey& Message) {
  // Result 1 means the key was used for navigation, and 0 lets it go on to the control. Each early
  // return below leaves it at 1.
  Message.Result = 1;
  if (Perform(CM_CHILDKEY, Message.CharCode(), LPARAM(this)) != 0) return;
  LRESULT mask = 0;
  switch (Message.CharCode()) {
    case VK_TAB: mask = DLGC_WANTTAB; break;
    case VK_LEFT:
    case VK_RIGHT:
    case VK_UP:
    case VK_DOWN: mask = DLGC_WANTARROWS; break;
    case VK_RETURN:
    case VK_EXECUTE:
    case VK_ESCAPE:
    case VK_CANCEL: mask = DLGC_WANTALLKEYS; break;
    default: break;
  }
  // Only navigation keys have a mask. For Tab, a control that answers WM_GETDLGCODE with
  // DLGC_WANTTAB, or CM_WANTSPECIALKEY with nonzero, keeps the key; otherwise the form is offered
  // it as CM_DIALOGKEY. A letter has mask 0 and goes straight to the control.
  if (mask != 0 && Perform(CM_WANTSPECIALKEY, Message.CharCode(), 0) == 0 &&
      (Perform(WM_GETDLGCODE, 0, 0) & mask) == 0) {
    TCustomForm* form = GetParentForm(this);
    if (form != nullptr && form->Perform(CM_DIALOGKEY, Message.CharCode(), Message.KeyData()) != 0) return;
  }
  Message.Result = 0;
}

void TWinControl::CNKeyUp(TWMKey& Message) { Message.Result = 0; }

void TWinControl::CNChar(TWMChar& Message) {
  Message.Result = 1;
  // A control that wants characters gets them unasked; for others the form may first use the
  // character, for example as a shortcut.
  if ((Perform(WM_GETDLGCODE, 0, 0) & DLGC_WANTCHARS) == 0) {
    TCustomForm* form = GetParentForm(this);
    if (form != nullptr && form->Perform(CM_DIALOGCHAR, Message.CharCode(), Message.KeyData()) != 0) return;
  }
  Message.Result = 0;
}

void TWinControl::CNSysKeyDown(TWMKey& Message) { Message.Result = 0; }

void TWinControl::CNSysChar(TWMChar& Message) {
  Message.Result = 0;
  // Alt+Space belongs to the system menu and is not offered to the form.
  if (Message.CharCode() == VK_SPACE) return;
  if (TCustomForm* form = GetParentForm(this))
    Message.Result = form->Perform(CM_DIALOGCHAR, Message.CharCode(), Message.KeyData());
}

void TWinControl::CMChildKey(TCMChildKey& Message) {
  // Passes the same message object upward, so whatever a parent puts in Result gets back to
  // CNKeyDown. At the top it is left as it came.
  if (FParent != nullptr) {
    FParent->WindowProc ? FParent->WindowProc(Message.Base) : FParent->WndProc(Message.Base);
  }
}

void TWinControl::CMDialogKey(TCMDialogKey& Message) { Broadcast(Message); }
void TWinControl::CMDialogChar(TCMDialogChar& Message) { Broadcast(Message); }

void TWinControl::WMNextDlgCtl(TWMNextDlgCtl& Message) {
  TCustomForm* form = GetParentForm(this);
  if (form == nullptr) return;
  // With the handle flag set, CtlFocus is the control itself, as an HWND is a control pointer
  // here. Without it, 0 means the next tab stop and any other value the previous one.
  if (Message.Handle()) {
    if (auto* target = reinterpret_cast<TWinControl*>(Message.CtlFocus())) target->SetFocus();
  } else {
    form->SelectNext(form->ActiveControl(), Message.CtlFocus() == 0, true);
  }
  Message.Result = 0;
}

// --- notifications ---

void TWinControl::CMColorChanged(TMessage& Message) {
  TControl::CMColorChanged(Message);
  FBrush->SetColor(FColor);
  NotifyControls(CM_PARENTCOLORCHANGED);
}

void TWinControl::CMFontChanged(TMessage& Message) {
  TControl::CMFontChanged(Message);
  // A native control shows the control's font.
  if (FPrivate->Window != nullptr && !FPrivate->OwnWindow()) FPrivate->Window->SetFont(PlatformFontFace(Font()));
  NotifyControls(CM_PARENTFONTCHANGED);
}

void TWinControl::CMEnabledChanged(TMessage&) {
  // The focus is moved away before the window is disabled.
  if (!Enabled() && FParent != nullptr) RemoveFocus(false);
  if (platform::TWindow* w = FPrivate->Window.get()) w->SetEnabled(Enabled());
}

void TWinControl::CMVisibleChanged(TMessage&) {
  // The focus is released before UpdateControlState hides the window, while the control can still
  // be left in the normal way.
  if (!FVisible && FParent != nullptr) RemoveFocus(false);
  UpdateControlState();
}

void TWinControl::CMShowingChanged(TMessage&) {
  if (platform::TWindow* w = FPrivate->Window.get()) w->SetVisible(FShowing);
}

void TWinControl::CMTextChanged(TMessage&) {}

void TWinControl::CMCursorChanged(TMessage&) {
  // The pointer over this control shows the new cursor at once.
  THostState& s = HostState();
  if (s.MouseControl != nullptr && ContainsControl(s.MouseControl) && HandleAllocated())
    Perform(WM_SETCURSOR, WPARAM(this), MAKELPARAM(HTCLIENT, WM_MOUSEMOVE));
}

void TWinControl::WMSetCursor(TWMSetCursor& Message) {
  if (Message.CursorWnd() == this && Message.HitTest() == HTCLIENT) {
    // The cursor of the Screen comes first, then that of the enabled windowless child under the
    // pointer, then this control's own. crDefault means asking the next one, and if none has a
    // choice DefaultHandler asks the parent.
    TCursor cursor = Screen->Cursor();
    if (cursor == crDefault) {
      TPoint p;
      GetCursorPos(p);
      TControl* control = ControlAtPos(ScreenToClient(p), false);
      if (control != nullptr) cursor = control->Cursor();
      if (cursor == crDefault) cursor = FCursor;
    }
    if (cursor != crDefault) {
      ::SetCursor(Screen->Cursors(cursor));
      Message.Result = 1;
      return;
    }
  }
  DefaultHandler(Message);
}

// --- painting ---

void TWinControl::InvalidateRect(const TRect* r, bool erase) {
  const TRect client = ClientRect();
  const TRect area = r != nullptr ? Intersection(*r, client) : client;
  if (area.IsEmpty()) return;
  TWinControlPrivate& p = *FPrivate;
  if (p.HasInvalid) {
    TRect u;
    UnionRect(u, p.Invalid, area);
    // Only one bounding rectangle is kept. Areas (0, 0, 10, 10) and (90, 90, 100, 100) become (0,
    // 0, 100, 100), so more may be painted than was asked for.
    p.Invalid = u;
  } else {
    p.Invalid = area;
    p.HasInvalid = true;
  }
  // Once an erase is asked for it stays until PaintPending, even if later requests do not want
  // one.
  p.Erase = p.Erase || erase;
  p.Flush(area, false);
}

void TWinControl::Invalidate() { InvalidateRect(nullptr, !(FControlStyle & csOpaque)); }

void TWinControl::Update() {
  TWinControlPrivate& p = *FPrivate;
  if (!p.HasInvalid || p.Window == nullptr || !p.Window->Visible()) return;
  p.Flush(p.Invalid, true);
}

void TWinControl::Repaint() {
  Invalidate();
  Update();
}

void TWinControl::PaintTo(HDC DC, int X, int Y) {
  if (DC == nullptr) return;
  TWinControlPrivate& p = *FPrivate;
  if (p.Window != nullptr && !p.OwnWindow()) {
    // A native control draws itself.
    TBitmap shot(std::max(1, FWidth), std::max(1, FHeight));
    // Render counts its row step in pixels of 4 bytes, hence the division. The bitmap is at least
    // 1 by 1, so an empty control still gives a valid first row.
    p.Window->Render({static_cast<std::uint32_t*>(shot.ScanLine(0)), shot.Width(), shot.Height(), shot.RowBytes() / 4});
    BitBlt(DC, X, Y, FWidth, FHeight, shot.Canvas()->Handle(), 0, 0, SRCCOPY);
    return;
  }
  TBitmap* backing = p.EnsureBacking();
  if (backing == nullptr) return;
  // The whole control is painted afresh, so the copy does not show stale content. Windowless
  // children are already in that picture; windowed ones have their own and are drawn over it
  // below.
  InvalidateRect(nullptr, true);
  p.PaintPending();
  BitBlt(DC, X, Y, backing->Width(), backing->Height(), backing->Canvas()->Handle(), 0, 0, SRCCOPY);
  for (TWinControl* child : FWinControls)
    if (child->FVisible) child->PaintTo(DC, X + child->FLeft, Y + child->FTop);
}

void TWinControl::PaintWindow(HDC DC) {
  TMessage m;
  m.Msg = WM_PAINT;
  m.WParam = WPARAM(DC);
  // Goes to DefaultHandler directly. Sending WM_PAINT through Perform would come back to WMPaint
  // and from there to this method.
  DefaultHandler(m);
}

void TWinControl::PaintControls(HDC DC, TControl* First) {
  if (DC == nullptr) return;
  TPoint origin = DC->Origin();
  // Stands for no clipping when the canvas is not in a paint pass. The limits are half the int
  // range, so even their full width, 0x7FFFFFFE, fits in an int.
  TRect clip = Rect(-0x3FFFFFFF, -0x3FFFFFFF, 0x3FFFFFFF, 0x3FFFFFFF);
  if (auto* cc = dynamic_cast<TControlCanvas*>(DC); cc != nullptr && TControlCanvasAccess::Painting(*cc)) {
    origin = TControlCanvasAccess::Origin(*cc);
    clip = TControlCanvasAccess::Clip(*cc);
  }
  std::size_t start = 0;
  if (First != nullptr) {
    auto it = std::find(FControls.begin(), FControls.end(), First);
    // A First that is not among the windowless children paints them all.
    start = it == FControls.end() ? 0 : std::size_t(it - FControls.begin());
  }
  const std::vector<TControl*> list(FControls.begin() + std::ptrdiff_t(start), FControls.end());
  for (TControl* c : list) {
    // A paint handler may remove or delete siblings. The loop runs over a copy and touches a child
    // only if it is still in the real list.
    if (std::find(FControls.begin(), FControls.end(), c) == FControls.end() || !c->FVisible) continue;
    const TRect bounds = Bounds(origin.X + c->FLeft, origin.Y + c->FTop, c->FWidth, c->FHeight);
    const TRect r = Intersection(bounds, clip);
    if (r.IsEmpty()) continue;
    auto* g = dynamic_cast<TGraphicControl*>(c);
    TControlCanvas temp;
    TControlCanvas* canvas = &temp;
    if (g != nullptr) {
      // A graphic control paints on its own canvas, which outlives this call, so EndPaint must run
      // after an exception too. Other controls get a temporary one.
      canvas = static_cast<TControlCanvas*>(g->Canvas());
    } else {
      temp.SetControl(c);
    }
    TControlCanvasAccess::BeginPaint(*canvas, bounds.TopLeft(), r);
    try {
      c->Perform(WM_PAINT, WPARAM(canvas), 0);
    } catch (...) {
      TControlCanvasAccess::EndPaint(*canvas);
      throw;
    }
    TControlCanvasAccess::EndPaint(*canvas);
  }
}

void TWinControl::PaintHandler(TWMPaint& Message) {
  // The control draws itself first, so its windowless children come out on top.
  PaintWindow(Message.DC());
  PaintControls(Message.DC(), nullptr);
}

void TWinControl::WMPaint(TWMPaint& Message) {
  if (Message.DC() != nullptr) PaintHandler(Message);
}

void TWinControl::WMEraseBkgnd(TWMEraseBkgnd& Message) {
  HDC dc = Message.DC();
  if (dc == nullptr) return;
  if ((FControlStyle & csParentBackground) && FParent != nullptr) {
    HDC parentDC = GetDC(FParent);
    // A see-through control starts from the parent's picture behind it, taken at the control's
    // position in the parent.
    BitBlt(dc, 0, 0, FWidth, FHeight, parentDC, FLeft, FTop, SRCCOPY);
    ReleaseDC(FParent, parentDC);
  } else if (!FDoubleBuffered) {
    // A double-buffered control paints its whole background itself, so the toolkit
    // skips the erase.
    ::FillRect(dc, ClientRect(), FBrush->Color());
  }
  Message.Result = 1;
}

BEGIN_MESSAGE_MAP(TWinControl, TControl)
  MESSAGE_HANDLER(WM_PAINT, TWMPaint, WMPaint)
  MESSAGE_HANDLER(WM_ERASEBKGND, TWMEraseBkgnd, WMEraseBkgnd)
  MESSAGE_HANDLER(WM_SIZE, TWMSize, WMSize)
  MESSAGE_HANDLER(WM_MOVE, TWMMove, WMMove)
  MESSAGE_HANDLER(WM_WINDOWPOSCHANGED, TWMWindowPosChanged, WMWindowPosChanged)
  MESSAGE_HANDLER(WM_SETCURSOR, TWMSetCursor, WMSetCursor)
  MESSAGE_HANDLER(WM_SETFOCUS, TWMSetFocus, WMSetFocus)
  MESSAGE_HANDLER(WM_KILLFOCUS, TWMKillFocus, WMKillFocus)
  MESSAGE_HANDLER(WM_KEYDOWN, TWMKey, WMKeyDown)
  MESSAGE_HANDLER(WM_SYSKEYDOWN, TWMKey, WMSysKeyDown)
  MESSAGE_HANDLER(WM_KEYUP, TWMKey, WMKeyUp)
  MESSAGE_HANDLER(WM_SYSKEYUP, TWMKey, WMSysKeyUp)
  MESSAGE_HANDLER(WM_CHAR, TWMChar, WMChar)
  MESSAGE_HANDLER(WM_NEXTDLGCTL, TWMNextDlgCtl, WMNextDlgCtl)
  MESSAGE_HANDLER(CN_KEYDOWN, TWMKey, CNKeyDown)
  MESSAGE_HANDLER(CN_KEYUP, TWMKey, CNKeyUp)
  MESSAGE_HANDLER(CN_CHAR, TWMChar, CNChar)
  MESSAGE_HANDLER(CN_SYSKEYDOWN, TWMKey, CNSysKeyDown)
  MESSAGE_HANDLER(CN_SYSCHAR, TWMChar, CNSysChar)
  MESSAGE_HANDLER(CM_CHILDKEY, TCMChildKey, CMChildKey)
  MESSAGE_HANDLER(CM_DIALOGKEY, TCMDialogKey, CMDialogKey)
  MESSAGE_HANDLER(CM_DIALOGCHAR, TCMDialogChar, CMDialogChar)
  MESSAGE_HANDLER(CM_FOCUSCHANGED, TCMFocusChanged, CMFocusChanged)
  MESSAGE_HANDLER(CM_ENTER, TCMEnter, CMEnter)
  MESSAGE_HANDLER(CM_EXIT, TCMExit, CMExit)
  MESSAGE_HANDLER(CM_COLORCHANGED, TMessage, CMColorChanged)
  MESSAGE_HANDLER(CM_FONTCHANGED, TMessage, CMFontChanged)
  MESSAGE_HANDLER(CM_ENABLEDCHANGED, TMessage, CMEnabledChanged)
  MESSAGE_HANDLER(CM_VISIBLECHANGED, TMessage, CMVisibleChanged)
  MESSAGE_HANDLER(CM_SHOWINGCHANGED, TMessage, CMShowingChanged)
  MESSAGE_HANDLER(CM_TEXTCHANGED, TMessage, CMTextChanged)
  MESSAGE_HANDLER(CM_CURSORCHANGED, TMessage, CMCursorChanged)
END_MESSAGE_MAP

// What the window itself does with a message nobody handled.
void TWinControl::DefaultHandler(TMessage& Message) {
  switch (Message.Msg) {
    case WM_WINDOWPOSCHANGED: {
      const TWindowPos* pos = reinterpret_cast<const TWindowPos*>(Message.LParam);
      if (pos == nullptr) break;
      const bool moved = !(pos->flags & SWP_NOMOVE);
      const bool sized = !(pos->flags & SWP_NOSIZE);
      // All four values are stored before any message goes out, so a WM_MOVE handler already sees
      // the new size. SetBounds relies on this handling to take the bounds.
      FLeft = pos->x;
      FTop = pos->y;
      FWidth = pos->cx;
      FHeight = pos->cy;
      if (moved) Perform(WM_MOVE, 0, MAKELPARAM(FLeft, FTop));
      if (sized) Perform(WM_SIZE, SIZE_RESTORED, MAKELPARAM(ClientWidth(), ClientHeight()));
      break;
    }
    case WM_SETCURSOR: {
      // The parent may choose first; else the arrow.
      if (FParent != nullptr && FParent->Perform(WM_SETCURSOR, Message.WParam, Message.LParam) != 0) {
        Message.Result = 1;
        break;
      }
      const TWMSetCursor m(Message);
      // A parent asked on behalf of a child fails this test and leaves Result at 0. Only the
      // control the pointer is over falls back to the arrow, after no parent has chosen.
      if (m.CursorWnd() == this) {
        ::SetCursor(Screen->Cursors(crArrow));
        Message.Result = 1;
      }
      break;
    }
    case WM_SETTEXT:
      // The base handling goes first because FText is read below. A form passes it on as the
      // window title; a Host window has no text to update here.
      TControl::DefaultHandler(Message);
      if (platform::TWindow* w = FPrivate->Window.get()) {
        if (dynamic_cast<TCustomForm*>(this) != nullptr)
          w->SetTitle(FText);
        else if (!FPrivate->OwnWindow())
          w->SetText(FText);  // a native control's caption or text
      }
      break;
    default:
      TControl::DefaultHandler(Message);
      break;
  }
}
