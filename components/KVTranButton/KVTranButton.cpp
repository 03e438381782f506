/*
 * Draws a picture button and turns pointer and keyboard input into presses and clicks. Property
 * changes that alter its look send WM_KVREFRESH, which invalidates the parent's area and then the
 * button. Paint collects what it will draw in CurrentLook, copies the parent's pixels when
 * see-through, and either shows the image kept for that state or has Compose draw a new one.
 * FHover, FPressed and FKeyPressed link the input handlers to the painting. Serial numbers raised
 * with each new making of frames, font or background tell Paint that a kept image is out of date.
 */
#include "components/KVTranButton/KVTranButton.h"

#include <algorithm>
#include <cstdint>
#include <cstring>
#include <utility>

#include "host/controls/Forms.h"

namespace {

// Whether two 32-bit bitmaps hold the same pixels.
bool SamePixels(const TBitmap& a, const TBitmap& b) {
  // The size test comes first because the row loop below reads both bitmaps with the width and
  // height of one.
  if (a.Width() != b.Width() || a.Height() != b.Height()) return false;
  const std::size_t bytes = std::size_t(a.Width()) * 4;
  for (int y = 0; y < a.Height(); ++y)
    if (std::memcmp(a.ScanLine(y), b.ScanLine(y), bytes) != 0) return false;
  return true;
}

// The null test must stay in front, since a picture may hold no graphic object at all.
bool HasGraphic(const TPicture* picture) {
  return picture->Graphic() != nullptr && !picture->Graphic()->Empty();
}

// The frame count a strip gets when its picture changes: four frames when the width
// divides by four, else one; none without a picture.
int FrameCountOf(const TPicture* picture) {
  if (!HasGraphic(picture)) return 0;
  // A strip 404 pixels wide gives four frames, one 101 pixels wide gives a single frame.
  return picture->Width() % 4 == 0 ? 4 : 1;
}

}  // namespace

TCustomKVTranButton::TCustomKVTranButton(TComponent* AOwner)
    : TCustomControl(AOwner),
      FGlyph1(std::make_unique<TPicture>()),
      FGlyph2(std::make_unique<TPicture>()),
      FButtonMaske_1(std::make_unique<TBitmap>()),
      FButtonMaske_2(std::make_unique<TBitmap>()) {
  // Captures the mouse while held, clicks, takes its caption, hears double clicks; not
  // opaque and no container.
  FControlStyle = csCaptureMouse | csClickEvents | csSetCaption | csDoubleClicks;
  FWidth = 101;
  FHeight = 25;
  FParentColor = true;
  // Each change of a picture comes back through these hooks, which set the frame count, drop the
  // prepared frames and repaint. They capture the button, so the destructor has to clear them.
  FGlyph1->OnChange = [this](TObject* Sender) { Glyph1Change(Sender); };
  FGlyph2->OnChange = [this](TObject* Sender) { Glyph2Change(Sender); };
}

// The picture hooks and the poll call back into the button, so they are cut off before its members
// are destroyed.
TCustomKVTranButton::~TCustomKVTranButton() {
  FGlyph1->OnChange = nullptr;
  FGlyph2->OnChange = nullptr;
  FHoverPoll.Stop();
  // A button freed under the pointer gives back the screen cursor it set.
  if (FHover && Screen != nullptr && Screen->Cursor() == Cursor()) Screen->SetCursor(crDefault);
}

// --- refresh ---

void TCustomKVTranButton::KVRefresh() {
  // To the button's own window; the message needs no window to be made for it.
  if (Parent() != nullptr) Perform(WM_KVREFRESH, 0, 0);
}

void TCustomKVTranButton::WMKVRefresh(TMessage& Message) {
  if (Parent() != nullptr && FTransparent) {
    // The parent repaints the area under the button before the button copies it.
    const TRect client = ClientRect();
    // InvalidateRect takes the parent's coordinates, so both corners are converted. A 101 by 25
    // client area placed at 20, 10 gives the rectangle 20, 10, 121, 35.
    const TPoint topLeft = ClientToParent(client.TopLeft());
    const TPoint bottomRight = ClientToParent(client.BottomRight());
    const TRect under = Rect(topLeft.X, topLeft.Y, bottomRight.X, bottomRight.Y);
    ::InvalidateRect(Parent(), &under, true);
    // The flags mark the window and its frame for painting; without RDW_UPDATENOW the painting
    // itself comes later.
    RedrawWindow(this, nullptr, nullptr, RDW_INVALIDATE | RDW_FRAME);
  }
  Invalidate();
  Message.Result = 0;
}

// --- setters ---

void TCustomKVTranButton::SetTextAlignmentH(TAlignment value) {
  // Setting the value already held returns before KVRefresh and costs no repaint; the simple
  // setters below follow the same pattern.
  if (FTextAlignmentH == value) return;
  FTextAlignmentH = value;
  KVRefresh();
}

void TCustomKVTranButton::SetTextAlignmentV(TTextLayout value) {
  if (FTextAlignmentV == value) return;
  FTextAlignmentV = value;
  KVRefresh();
}

void TCustomKVTranButton::SetButtonStyle(TButtonStyle value) {
  if (FButtonStyle == value) return;
  FButtonStyle = value;
  KVRefresh();
}

void TCustomKVTranButton::SetTextStyle(TTextStyle value) {
  if (FTextStyle == value) return;
  FTextStyle = value;
  KVRefresh();
}

void TCustomKVTranButton::SetTextAntialiased(bool value) {
  if (FTextAntialiased == value) return;
  FTextAntialiased = value;
  // The quality is part of the prepared font and the measured size depends on that font, so both
  // are made again at the next paint.
  FDrawFontMade = false;
  FMeasure.Made = false;
  KVRefresh();
}

void TCustomKVTranButton::SetTextWordWrap(bool value) {
  if (FTextWordWrap == value) return;
  // The measured size needs no reset here: the draw flags and the measuring width both change with
  // word wrap, and CurrentLook compares them with the kept ones.
  FTextWordWrap = value;
  KVRefresh();
}

void TCustomKVTranButton::SetTextShow(bool value) {
  if (FTextShow == value) return;
  FTextShow = value;
  KVRefresh();
}

void TCustomKVTranButton::SetTextColor_GedruecktNormal(TColor value) {
  if (FTextColor_GedruecktNormal == value) return;
  // The colour reaches the painting through the caption layers of TLook, so an image kept with the
  // old colour no longer matches once that colour is used.
  FTextColor_GedruecktNormal = value;
  KVRefresh();
}

void TCustomKVTranButton::SetTextColor_GedruecktShadow(TColor value) {
  if (FTextColor_GedruecktShadow == value) return;
  FTextColor_GedruecktShadow = value;
  KVRefresh();
}

void TCustomKVTranButton::SetTextColor_MarkiertNormal(TColor value) {
  if (FTextColor_MarkiertNormal == value) return;
  FTextColor_MarkiertNormal = value;
  KVRefresh();
}

void TCustomKVTranButton::SetTextColor_MarkiertShadow(TColor value) {
  if (FTextColor_MarkiertShadow == value) return;
  FTextColor_MarkiertShadow = value;
  KVRefresh();
}

void TCustomKVTranButton::SetTextColor_NormalShadow(TColor value) {
  if (FTextColor_NormalShadow == value) return;
  FTextColor_NormalShadow = value;
  KVRefresh();
}

void TCustomKVTranButton::SetTextOffsetH(int value) {
  if (FTextOffsetH == value) return;
  // The offset also moves FTextRect when the caption is next placed, and with it the part of the
  // hit area that belongs to the caption.
  FTextOffsetH = value;
  KVRefresh();
}

void TCustomKVTranButton::SetTextOffsetV(int value) {
  if (FTextOffsetV == value) return;
  FTextOffsetV = value;
  KVRefresh();
}

void TCustomKVTranButton::SetTransparent(bool value) {
  if (FTransparent == value) return;
  FTransparent = value;
  // Opaque frames are kept whole while see-through ones are cut down and given a transparent
  // colour, so frames prepared for the other mode cannot be used.
  ForgetFrames();
  // The window's parameters depend on it.
  RecreateWnd();
}

// The content goes into the button's own picture and the caller keeps its object. The refresh
// comes from the picture's change hook, not from here.
void TCustomKVTranButton::SetGlyph1(TPicture* value) { FGlyph1->Assign(value); }

void TCustomKVTranButton::SetGlyph2(TPicture* value) { FGlyph2->Assign(value); }

// A mask is never drawn: MouseMove reads its pixels and CanAutoSize its size.
void TCustomKVTranButton::SetButtonMaske_1(TBitmap* value) { FButtonMaske_1->Assign(value); }

void TCustomKVTranButton::SetButtonMaske_2(TBitmap* value) { FButtonMaske_2->Assign(value); }

void TCustomKVTranButton::SetGlyph_1_Num(int value) {
  if (FGlyph_1_Num != value) FGlyph_1_Num = value;
  ForgetFrames();
  // The frame count decides the automatic width: a strip of 404 pixels gives 101 with four frames
  // and 202 with two.
  if (AutoSize())
    SetWidth(1);  // the size negotiation asks CanAutoSize for the real size
  else
    KVRefresh();
}

void TCustomKVTranButton::SetGlyph_2_Num(int value) {
  if (FGlyph_2_Num != value) FGlyph_2_Num = value;
  ForgetFrames();
  if (AutoSize())
    SetWidth(1);
  else
    KVRefresh();
}

void TCustomKVTranButton::SetButtonDown(bool value) {
  // A plain button has no down state, so the call does nothing unless ButtonTyp is Schalter. The
  // type must therefore be set before the state.
  if (FButtonTyp != TButtonTyp::Schalter || FButtonDown == value) return;
  FButtonDown = value;
  // Going down releases the other switches of the group. They are called with false, which skips
  // this block, so the calls go no deeper than one level.
  if (FGroupIndex != 0 && value)
    for (TCustomKVTranButton* other : SiblingsOf<TCustomKVTranButton>(this))
      if (other != this && other->FGroupIndex == FGroupIndex) other->SetButtonDown(false);
  KVRefresh();
}

void TCustomKVTranButton::SetAllowAllUp(bool value) {
  if (FAllowAllUp == value) return;
  // The value is stored before the siblings are called. When their own loops call back here, the
  // test above finds it already set and the recursion ends.
  FAllowAllUp = value;
  // The whole group shares the value.
  for (TCustomKVTranButton* other : SiblingsOf<TCustomKVTranButton>(this))
    if (other->FGroupIndex == FGroupIndex) other->SetAllowAllUp(value);
}

void TCustomKVTranButton::SetGroupIndex(int value) {
  if (FGroupIndex == value) return;
  FGroupIndex = value;
  // Joining a group takes the group's AllowAllUp.
  for (TCustomKVTranButton* other : SiblingsOf<TCustomKVTranButton>(this))
    if (other->FGroupIndex == value) {
      FAllowAllUp = other->FAllowAllUp;
      break;
    }
}

void TCustomKVTranButton::Glyph1Change(TObject*) {
  // A new picture replaces a count given through SetGlyph_1_Num, so a strip with another number of
  // frames needs its count set after the picture.
  FGlyph_1_Num = FrameCountOf(FGlyph1.get());
  ForgetFrames();
  KVRefresh();
}

void TCustomKVTranButton::Glyph2Change(TObject*) {
  FGlyph_2_Num = FrameCountOf(FGlyph2.get());
  ForgetFrames();
  KVRefresh();
}

// --- size and window ---

bool TCustomKVTranButton::CanAutoSize(int& NewWidth, int& NewHeight) {
  // A switch that is down is measured by its second mask and glyph, otherwise the first pair
  // counts. A mask wins over the glyph; without either the proposed size is left as it is. A 404
  // by 25 strip with four frames gives 101 by 25.
  const TBitmap* mask = FButtonDown ? FButtonMaske_2.get() : FButtonMaske_1.get();
  const TPicture* glyph = FButtonDown ? FGlyph2.get() : FGlyph1.get();
  const int count = FButtonDown ? FGlyph_2_Num : FGlyph_1_Num;
  if (!mask->Empty()) {
    NewWidth = mask->Width();
    NewHeight = mask->Height();
  } else if (HasGraphic(glyph) && count > 0) {
    // A frame count below one gives no frame to measure: the size stays.
    NewWidth = glyph->Width() / count;
    NewHeight = glyph->Height();
  }
  return true;
}

void TCustomKVTranButton::CreateParams(TCreateParams& Params) {
  TCustomControl::CreateParams(Params);
  // This runs again when SetTransparent recreates the window, so both branches set the style bit
  // and the buffering outright instead of relying on their earlier values.
  if (FTransparent) {
    Params.ExStyle |= WS_EX_TRANSPARENT;
    FDoubleBuffered = false;
  } else {
    Params.ExStyle &= ~DWORD(WS_EX_TRANSPARENT);
    FDoubleBuffered = true;
  }
}

// --- hover ---

void TCustomKVTranButton::HoverTimerTick() { MouseMove(0, 0, 0); }

// The hit test reads the system's pointer position and ignores X and Y, which is why the poll can
// call this with zeros.
void TCustomKVTranButton::MouseMove(TShiftState Shift, int X, int Y) {
  const bool oldHover = FHover;
  TPoint p;
  GetCursorPos(p);
  p = ScreenToClient(p);
  // A button that is down falls back to the first mask when the second is empty; when the chosen
  // mask is empty too, the whole client rectangle counts.
  TBitmap* mask = FButtonDown && !FButtonMaske_2->Empty() ? FButtonMaske_2.get() : FButtonMaske_1.get();
  if (!mask->Empty()) {
    // Every pixel but pure white counts as on the button; outside the mask is off it.
    const TColor c = mask->Canvas()->Pixels(p.X, p.Y);
    FHover = c != TColor(-1) && c != clWhite;
  } else {
    FHover = PtInRect(ClientRect(), p);
  }
  // The caption is always part of the hit area, even beside the picture.
  if (!FHover && PtInRect(FTextRect, p)) FHover = true;
  // The poll comes through here again and again while the button is hovered, so a repaint is asked
  // for only when the state changes.
  if (FHover != oldHover) KVRefresh();
  if (FHover) {
    TCustomControl::MouseMove(Shift, X, Y);
    Screen->SetCursor(Cursor());
    // Each tick runs this method again, and the first one that finds the pointer off the button
    // stops the poll and gives the cursor back.
    FHoverPoll.Start();
  } else {
    FHoverPoll.Stop();
    const auto* owner = dynamic_cast<const TControl*>(Owner());
    Screen->SetCursor(owner != nullptr ? owner->Cursor() : crDefault);
  }
}

void TCustomKVTranButton::CMMouseLeave(TMessage& Message) {
  TCustomControl::Dispatch(Message);
  // The poll is left running: its next tick tests the pointer again and, if it is off the button,
  // stops the poll and resets the screen cursor.
  FHover = false;
  KVRefresh();
}

void TCustomKVTranButton::WMSetCursor(TWMSetCursor& Message) {
  // The hit test is rewritten before the base class sees the message, so a spot that does not
  // count as the button is reported as HTNOWHERE. A held button keeps HTCLIENT even when the
  // pointer slides off.
  Message.SetHitTest(FHover || FPressed ? HTCLIENT : HTNOWHERE);
  TCustomControl::Dispatch(Message);
}

// --- mouse buttons and click ---

void TCustomKVTranButton::MouseDown(TMouseButton Button, TShiftState Shift, int X, int Y) {
  // A press on a see-through part is ignored. KeyboardPress goes through here too and must set
  // FHover first.
  if (Button != mbLeft || !FHover) return;
  if (!(ComponentState() & csDesigning) && !Focused() && TabStop()) SetFocus();
  // Set before the base class is called, so a handler run from there already finds Pressed() true.
  FPressed = true;
  KVRefresh();
  TCustomControl::MouseDown(Button, Shift, X, Y);
}

void TCustomKVTranButton::MouseUp(TMouseButton Button, TShiftState Shift, int X, int Y) {
  // The held look ends wherever the button is released, while the base class hears of the release
  // only if the pointer is still on the button.
  FPressed = false;
  KVRefresh();
  if (FHover) TCustomControl::MouseUp(Button, Shift, X, Y);
}

// A click can come from the mouse, a key release or a program, so the pointer is read anew.
// FKeyPressed is tested beside FHover because a pointer move while the key is held can clear
// FHover.
void TCustomKVTranButton::Click() {
  TPoint p;
  GetCursorPos(p);
  p = ScreenToClient(p);
  // A click on a see-through part of the rectangle does nothing; one asked for while
  // the pointer is elsewhere (keyboard, program) goes on.
  if (!FHover && !FKeyPressed && PtInRect(ClientRect(), p)) return;
  if (!(ComponentState() & csDesigning) && !Focused() && TabStop()) SetFocus();
  if (FButtonTyp == TButtonTyp::Schalter) {
    // In a group without AllowAllUp, clicking the switch that is down leaves it down; clicking
    // another puts that one down and releases the first.
    if (FGroupIndex == 0 || FAllowAllUp)
      SetButtonDown(!FButtonDown);
    else
      SetButtonDown(true);
  }
  KVRefresh();
  // Called last, so a click handler finds the new ButtonDown value.
  TCustomControl::Click();
}

// --- keyboard ---

void TCustomKVTranButton::KeyboardPress() {
  // Both flags are set before MouseDown: it refuses a press without FHover, and its handlers can
  // tell a keyboard press by FKeyPressed.
  FHover = true;
  FKeyPressed = true;
  MouseDown(mbLeft, 0, 0, 0);
}

void TCustomKVTranButton::CMDialogKey(TCMDialogKey& Message) {
  const Word key = Message.CharCode();
  const TShiftState shift = KeyDataToShiftState(Message.KeyData());
  // While FKeyPressed is set, repeats of a held key go on to the base class instead of starting a
  // second press.
  if ((key == VK_RETURN || key == VK_ESCAPE) && Focused() && (shift & (ssShift | ssCtrl | ssAlt)) == 0 &&
      CanFocus() && !FKeyPressed) {
    KeyboardPress();
    Message.Result = 1;
    return;
  }
  TCustomControl::Dispatch(Message);
}

void TCustomKVTranButton::CMDialogChar(TCMDialogChar& Message) {
  const Word ch = Message.CharCode();
  // Bit 29 tells that Alt is held, bit 30 that the key was already down, bit 31 that it is being
  // released. 0x20380001 gives 1 and passes; its repeat 0x60380001 gives 3 and does not. The
  // unsigned cast keeps a set top bit from being spread by the shift.
  const bool alt = (std::uint32_t(Message.KeyData()) >> 29) == 1;  // top three bits 001
  const bool space = ch == VK_SPACE && Focused();
  const bool accel = alt && IsAccel(ch, Caption()) && CanFocus() && !FKeyPressed;
  if (!space && !accel) {
    TCustomControl::Dispatch(Message);
    return;
  }
  // Repeats of a held space arrive with FKeyPressed set: they are reported as handled but start
  // nothing.
  if (!FKeyPressed) {
    KeyboardPress();
    if (FKeyPressed && !Focused()) {
      // An accelerator on a button that does not hold the focus (no TabStop) would
      // wait for a key release that goes to another control: it clicks at once.
      Click();
      // These flags are otherwise cleared by KeyUp or CMExit; here the press is already over.
      FPressed = false;
      FHover = false;
      FKeyPressed = false;
      KVRefresh();
    }
  }
  Message.Result = 1;
}

void TCustomKVTranButton::KeyUp(Word& Key, TShiftState Shift) {
  if (FKeyPressed) {
    // The click of a keyboard press comes with the key's release.
    Click();
    // The flags are cleared after the click, because Click lets a keyboard click through by
    // FKeyPressed.
    FPressed = false;
    FHover = false;
    FKeyPressed = false;
    KVRefresh();
  }
  TCustomControl::KeyUp(Key, Shift);
}

// --- notifications ---

void TCustomKVTranButton::CMEnabledChanged(TMessage& Message) {
  TCustomControl::Dispatch(Message);
  KVRefresh();
}

void TCustomKVTranButton::CMEnter(TCMEnter& Message) {
  TCustomControl::Dispatch(Message);
  KVRefresh();
}

void TCustomKVTranButton::CMExit(TCMExit& Message) {
  TCustomControl::Dispatch(Message);
  // A keyboard press sets FHover without the pointer, so it is cleared on leaving; a pointer
  // really on the button sets it again with the next MouseMove.
  FHover = false;
  if (FKeyPressed) {
    // The key release of a keyboard press now goes elsewhere: the press ends unclicked.
    FKeyPressed = false;
    FPressed = false;
  }
  KVRefresh();
}

void TCustomKVTranButton::CMFocusChanged(TCMFocusChanged& Message) {
  TCustomControl::Dispatch(Message);
  KVRefresh();
}

void TCustomKVTranButton::CMFontChanged(TMessage& Message) {
  TCustomControl::Dispatch(Message);
  // The prepared font is a copy of Font(), so it and the size measured with it have to be made
  // again.
  FDrawFontMade = false;
  FMeasure.Made = false;
  KVRefresh();
}

void TCustomKVTranButton::WMMove(TWMMove& Message) {
  TCustomControl::Dispatch(Message);
  // A see-through button shows the parent's pixels at its own position, so a move calls for a new
  // background.
  KVRefresh();
}

void TCustomKVTranButton::WMSetText(TWMSetText& Message) {
  TCustomControl::Dispatch(Message);
  KVRefresh();
}

void TCustomKVTranButton::WMEraseBkgnd(TWMEraseBkgnd& Message) {
  // Paint draws every pixel: nothing to erase.
  Message.Result = 1;
}

BEGIN_MESSAGE_MAP(TCustomKVTranButton, TCustomControl)
  MESSAGE_HANDLER(CM_DIALOGCHAR, TCMDialogChar, CMDialogChar)
  MESSAGE_HANDLER(CM_DIALOGKEY, TCMDialogKey, CMDialogKey)
  MESSAGE_HANDLER(CM_ENABLEDCHANGED, TMessage, CMEnabledChanged)
  MESSAGE_HANDLER(CM_ENTER, TCMEnter, CMEnter)
  MESSAGE_HANDLER(CM_EXIT, TCMExit, CMExit)
  MESSAGE_HANDLER(CM_FOCUSCHANGED, TCMFocusChanged, CMFocusChanged)
  MESSAGE_HANDLER(CM_FONTCHANGED, TMessage, CMFontChanged)
  MESSAGE_HANDLER(CM_MOUSELEAVE, TMessage, CMMouseLeave)
  MESSAGE_HANDLER(WM_ERASEBKGND, TWMEraseBkgnd, WMEraseBkgnd)
  MESSAGE_HANDLER(WM_MOVE, TWMMove, WMMove)
  MESSAGE_HANDLER(WM_SETCURSOR, TWMSetCursor, WMSetCursor)
  MESSAGE_HANDLER(WM_SETTEXT, TWMSetText, WMSetText)
  MESSAGE_HANDLER(WM_KVREFRESH, TMessage, WMKVRefresh)
END_MESSAGE_MAP

// --- painting ---

void TCustomKVTranButton::ForgetFrames() {
  for (auto& strip : FFrames)
    for (TFramePicture& f : strip) f = TFramePicture{};
  // The serial is part of TLook, so images composed from the dropped frames no longer match and
  // are painted anew.
  ++FFramesSerial;
}

// The bitmap returned stays owned by FFrames and lasts until ForgetFrames. The strip must be 0 or
// 1 and the frame 0 to 3, as both index that array directly.
TBitmap* TCustomKVTranButton::FramePicture(int strip, int frame, TPoint& origin) {
  TFramePicture& cached = FFrames[strip][frame];
  if (!cached.Made) {
    cached = TFramePicture{};
    // Set before anything is drawn, so a frame that turns out to show nothing is remembered as
    // well and not searched again at each paint.
    cached.Made = true;
    const TPicture* picture = strip == 0 ? FGlyph1.get() : FGlyph2.get();
    const int count = strip == 0 ? FGlyph_1_Num : FGlyph_2_Num;
    // A frame count below one gives no frame geometry: nothing is drawn.
    if (count > 0 && HasGraphic(picture)) {
      const Int64 stripWidth = picture->Width();
      const int frameWidth = int(stripWidth / count);
      // Multiplying before dividing spreads the remainder over the strip: 403 pixels in four
      // frames start at 0, 100, 201 and 302, each 100 wide. The 64-bit width keeps the product
      // from overflowing.
      const int frameStart = int(stripWidth * frame / count);
      const int frameHeight = picture->Height();
      if (frameWidth > 0 && frameHeight > 0) {
        // The frame on white: only the chosen frame falls inside.
        auto piece = std::make_unique<TBitmap>(frameWidth, frameHeight, pf32bit);
        piece->Canvas()->Brush()->SetColor(clWhite);
        piece->Canvas()->FillRect(Rect(0, 0, frameWidth, frameHeight));
        piece->Canvas()->Draw(-frameStart, 0, picture->Graphic());
        if (!FTransparent) {
          cached.Bitmap = std::move(piece);
        } else {
          // See-through where the frame shows its bottom-left colour; only the box
          // around the other pixels needs drawing.
          const auto* last = static_cast<const std::uint32_t*>(piece->ScanLine(frameHeight - 1));
          // The fourth byte of a pixel is no part of its colour, so it is masked off here and in
          // the comparison below.
          const std::uint32_t key = last[0] & 0xFFFFFFu;
          // The box starts inside out, so the first differing pixel sets all four sides, and a box
          // never touched stays empty. Right and Bottom lie one past the pixel: a single one at 7,
          // 3 gives 7, 3, 8, 4.
          TRect box = Rect(frameWidth, frameHeight, 0, 0);
          for (int y = 0; y < frameHeight; ++y) {
            const auto* row = static_cast<const std::uint32_t*>(piece->ScanLine(y));
            for (int x = 0; x < frameWidth; ++x)
              if ((row[x] & 0xFFFFFFu) != key) {
                box.Left = std::min(box.Left, x);
                box.Right = std::max(box.Right, x + 1);
                box.Top = std::min(box.Top, y);
                box.Bottom = std::max(box.Bottom, y + 1);
              }
          }
          if (!box.IsEmpty()) {
            auto part = std::make_unique<TBitmap>(box.Width(), box.Height(), pf32bit);
            BitBlt(part->Canvas()->Handle(), 0, 0, box.Width(), box.Height(), piece->Canvas()->Handle(), box.Left,
                   box.Top, SRCCOPY);
            // A bitmap pixel reads as red, green, blue from the high byte down, a TColor as blue,
            // green, red, so the outer bytes change places: 0x102030 becomes 0x302010.
            part->SetTransparentColor(TColor(((key & 0xFF) << 16) | (key & 0xFF00) | ((key >> 16) & 0xFF)));
            part->SetTransparent(true);
            cached.Bitmap = std::move(part);
            // Remembers where the cut-out part lay, so that Compose can draw it at its old place
            // in the frame.
            cached.Origin = box.TopLeft();
          }
        }
      }
    }
  }
  origin = cached.Origin;
  return cached.Bitmap.get();
}

TFont* TCustomKVTranButton::DrawFont() {
  if (!FDrawFont) FDrawFont = std::make_unique<TFont>();
  if (!FDrawFontMade) {
    FDrawFont->Assign(Font());
    // The quality is set on the copy, so the control's own font is left alone.
    FDrawFont->SetQuality(FTextAntialiased ? ANTIALIASED_QUALITY : DEFAULT_QUALITY);
    FDrawFont->Handle();
    FDrawFontMade = true;
    // The serial goes into TLook, which is how a kept image drawn with the earlier font is
    // noticed.
    ++FDrawFontSerial;
  }
  return FDrawFont.get();
}

TCustomKVTranButton::TLook TCustomKVTranButton::CurrentLook() {
  TLook look;
  const int width = Width(), height = Height();
  const bool enabled = Enabled();
  look.Width = width;
  look.Height = height;
  look.SeeThrough = FTransparent && Parent() != nullptr;
  // When see-through the field keeps clNone, so a change of the brush colour does not make a kept
  // image useless.
  if (!look.SeeThrough) look.Background = Brush()->Color();

  // The state: 0 normal, 1 disabled, 2 highlighted, 3 pressed; later rules win.
  int state = 0;
  if (!enabled) state = 1;
  if (FHover && !FPressed && enabled) state = 2;
  if ((FHover && FPressed) || FButtonDown) state = 3;

  // The frame of the strip.
  if (HasGraphic(FGlyph1.get())) {
    int frame = 0;
    // Choosing a frame also resets the state, so with a Glyph1 the caption colours follow the
    // frame. A switch that is down, with its own Glyph2 and no pointer on it, ends with frame 0
    // and state 0 and so takes the normal colours.
    auto choose = [&](int k) { frame = state = k; };
    if (!FHover) choose(0);
    if (!enabled) choose(1);
    if (FHover && !FPressed && enabled) choose(2);
    if ((FHover && FPressed) || (FButtonDown && !HasGraphic(FGlyph2.get()))) choose(3);
    look.Strip = FButtonDown && HasGraphic(FGlyph2.get()) ? 1 : 0;
    look.Frame = frame;
    look.Frames = FFramesSerial;
  }
  look.State = state;

  // The caption: where it goes and its layers in the state's colours.
  look.TextShow = FTextShow;
  if (FTextShow) {
    // The font must be on the canvas before the caption is measured, and Compose later draws with
    // it without setting it again.
    Canvas()->SetFont(DrawFont());
    look.Font = FDrawFontSerial;
    look.Caption = Caption();
    look.Flags = (FTextWordWrap ? UINT(DT_WORDBREAK) : 0u) | DT_EXPANDTABS;
    // With word wrap the caption breaks within the button's width.
    const int measureWidth = FTextWordWrap ? width : 10;
    if (!FMeasure.Made || FMeasure.Caption != look.Caption || FMeasure.Flags != look.Flags ||
        FMeasure.Width != measureWidth) {
      // DT_CALCRECT draws nothing and fits the rectangle to the text. Without word wrap the
      // starting width does not limit the line, so the fixed 10 keeps the measure valid when the
      // button is resized.
      TRect measure = Rect(0, 0, measureWidth, 10);
      DrawText(Canvas()->Handle(), look.Caption, -1, measure, look.Flags | DT_CALCRECT);
      FMeasure = {true, look.Caption, look.Flags, measureWidth, TSize{measure.Width(), measure.Height()}};
    }
    const int tw = FMeasure.Size.cx, th = FMeasure.Size.cy;

    TRect r;
    switch (FTextAlignmentH) {
      case taRightJustify: r.Left = width - tw; break;
      // With a width of 101 and a caption of 40, centring gives 61 / 2 = 30 and right alignment
      // gives 61.
      case taCenter: r.Left = (width - tw) / 2; break;
      default: r.Left = 0; break;
    }
    r.Right = r.Left + tw;
    switch (FTextAlignmentV) {
      case tlCenter:
        r.Top = (height - th) / 2;
        // The bottom mirrors the top, so an odd remainder makes the rectangle one pixel taller
        // than the text: height 25 and text 14 give 5 to 20.
        r.Bottom = height - (height - th) / 2;
        break;
      case tlBottom:
        r.Top = height - th;
        r.Bottom = height;
        break;
      default:
        r.Top = 0;
        r.Bottom = th;
        break;
    }
    OffsetRect(r, FTextOffsetH, FTextOffsetV);
    // Kept in the button as well, because MouseMove counts this rectangle as part of the hit area.
    FTextRect = r;

    if (enabled) {
      TColor shadow = FTextColor_NormalShadow, main = Font()->Color();
      if (state == 2) {
        shadow = FTextColor_MarkiertShadow;
        main = FTextColor_MarkiertNormal;
      } else if (state == 3) {
        shadow = FTextColor_GedruecktShadow;
        main = FTextColor_GedruecktNormal;
      }
      // The effect layers go in before the main one, since Compose draws them in order and the
      // caption itself has to end up on top.
      switch (FTextStyle) {
        case taShadow: look.Layers.push_back({1, 1, shadow}); break;
        case taOuter:
          look.Layers.push_back({-1, -1, clWhite});
          look.Layers.push_back({1, 1, clBlack});
          break;
        case taInner:
          look.Layers.push_back({-1, -1, clBlack});
          look.Layers.push_back({1, 1, clWhite});
          break;
        default: break;
      }
      look.Layers.push_back({0, 0, main});
    } else {
      // A disabled caption ignores the state colours and the text style: it is drawn twice in the
      // font's colour, one pixel apart.
      look.Layers.push_back({1, 1, Font()->Color()});
      look.Layers.push_back({0, 0, Font()->Color()});
    }
  }
  // Whatever Compose draws from, apart from the background pixels, has to be in TLook; a value
  // left out could change while Paint goes on showing the old image.
  look.TextRect = FTextRect;
  look.Focused = Focused();
  look.ShowFocus = FShowFocus;
  look.Style = FButtonStyle;
  look.Hover = FHover;
  look.Pressed = FPressed;
  return look;
}

void TCustomKVTranButton::GrabBackground() {
  const int width = Width(), height = Height();
  if (!FBackgroundNow) FBackgroundNow = std::make_unique<TBitmap>(1, 1, pf32bit);
  FBackgroundNow->SetSize(width, height);
  // This reads what the parent currently shows, so the parent has to be painted before the button;
  // WMKVRefresh invalidates it for that reason.
  HDC parentDC = GetDC(Parent());
  BitBlt(FBackgroundNow->Canvas()->Handle(), 0, 0, width, height, parentDC, Left(), Top(), SRCCOPY);
  ReleaseDC(Parent(), parentDC);
  // Equal pixels leave the serial alone, which keeps the composed images usable.
  if (FBackground && SamePixels(*FBackground, *FBackgroundNow)) return;
  // The replaced bitmap becomes the buffer for the next copy, so it can be used again.
  std::swap(FBackground, FBackgroundNow);
  // The first copy raises the serial to 1, which leaves 0 for buttons painted on a plain colour.
  ++FBackgroundSerial;
}

void TCustomKVTranButton::Compose(const TLook& look) {
  TCanvas* canvas = Canvas();
  HDC dc = canvas->Handle();
  const TRect client = ClientRect();

  // 1. The background: the parent's pixels under the button, or the button's colour.
  if (look.SeeThrough)
    BitBlt(dc, 0, 0, look.Width, look.Height, FBackground->Canvas()->Handle(), 0, 0, SRCCOPY);
  else
    ::FillRect(dc, client, look.Background);

  // 2. The frame of the strip.
  TPoint origin;
  if (look.Strip >= 0)
    if (TBitmap* picture = FramePicture(look.Strip, look.Frame, origin)) canvas->Draw(origin.X, origin.Y, picture);

  // 3. The caption, layer by layer.
  if (look.TextShow) {
    // Without this each layer would fill the area behind its letters and cover the layers beneath.
    SetBkMode(dc, TRANSPARENT);
    for (const TCaptionLayer& layer : look.Layers) {
      // Each layer moves a fresh copy of the rectangle, so the offsets do not add up.
      TRect t = look.TextRect;
      OffsetRect(t, layer.Dx, layer.Dy);
      SetTextColor(dc, layer.Color);
      DrawText(dc, look.Caption, -1, t, look.Flags);
    }
  }

  // 4. The focus mark: around the caption, or inside the edge without one.
  if (look.ShowFocus && look.Focused) {
    TRect r = client;
    if (look.TextShow && !look.Caption.empty()) {
      r = look.TextRect;
      InflateRect(r, 3, 3);
    } else {
      InflateRect(r, -4, -4);
    }
    // DrawFocusRect inverts pixels, so a second call on the same rectangle would remove the mark;
    // it is drawn once over freshly composed pixels.
    DrawFocusRect(dc, r);
  }

  // 5. The system frame.
  TRect edge = client;
  switch (look.Style) {
    case TButtonStyle::bsButton:
      DrawEdge(dc, edge, look.Pressed && look.Hover ? EDGE_SUNKEN : EDGE_RAISED, BF_RECT);
      if (look.Focused) {
        ::FrameRect(dc, client, clBlack);
        canvas->Brush()->Assign(Brush());
      }
      break;
    case TButtonStyle::bsFlat:
      // A flat button has no frame at rest, a sunken one while held under the pointer, and a
      // raised one when it is hovered but not held or held with the pointer off it.
      if (look.Pressed && look.Hover)
        DrawEdge(dc, edge, BDR_SUNKENOUTER, BF_RECT | BF_SOFT);
      else if (look.Pressed != look.Hover)
        DrawEdge(dc, edge, BDR_RAISEDOUTER, BF_RECT);
      break;
    default: break;
  }
}

void TCustomKVTranButton::Paint() {
  TCanvas* canvas = Canvas();
  const TLook look = CurrentLook();
  // The background is copied even when a kept image will be shown, because its serial must be
  // current before the comparison below.
  if (look.SeeThrough) GrabBackground();

  // The same look over the same pixels paints the same pixels: the button as it was
  // last painted in this state is shown again while both are unchanged.
  TComposed& cached = FComposed[std::clamp(look.State, 0, 3)];
  const std::uint64_t background = look.SeeThrough ? FBackgroundSerial : 0;
  if (cached.Image && cached.Background == background && cached.Look == look) {
    BitBlt(canvas->Handle(), 0, 0, look.Width, look.Height, cached.Image->Canvas()->Handle(), 0, 0, SRCCOPY);
    return;
  }
  Compose(look);
  // Only a paint of the whole button leaves every pixel of it to keep.
  const TRect clip = canvas->ClipRect();
  if (clip.Left > 0 || clip.Top > 0 || clip.Right < look.Width || clip.Bottom < look.Height) {
    cached = TComposed{};
    return;
  }
  if (!cached.Image) cached.Image = std::make_unique<TBitmap>(1, 1, pf32bit);
  cached.Image->SetSize(look.Width, look.Height);
  BitBlt(cached.Image->Canvas()->Handle(), 0, 0, look.Width, look.Height, canvas->Handle(), 0, 0, SRCCOPY);
  // The look and background are stored together with the image they describe; the reuse test above
  // relies on all three belonging to the same paint.
  cached.Look = look;
  cached.Background = background;
}
