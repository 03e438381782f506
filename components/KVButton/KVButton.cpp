/*
 * Turns pointer, keyboard and focus events into a few flags and paints the button from them. The
 * mouse handlers rely on UpdateHover, which tests the pointer against the bounds and the mask;
 * while it is on the shape, the hover poll repeats MouseMove so that leaving is noticed. Keys go
 * through KeyClick into Click, which settles the switch and its group before the base class's
 * click. Paint maps the flags to a face and caption colours through PaintState and takes the
 * caption's place from a cached layout. Grouped switches find each other among their siblings by
 * GroupIndex.
 */
#include "components/KVButton/KVButton.h"

#include <algorithm>
#include <cstdint>
#include <string>
#include <utility>

namespace {

// Copies `source` into `target`; a null source empties it.
void CopyBitmap(TBitmap* target, TBitmap* source) {
  // The target object stays and only its contents change, so a pointer got from ButtNormal() and
  // its like remains usable after a set.
  if (source != nullptr)
    target->Assign(source);
  else
    target->Assign(static_cast<TPersistent*>(nullptr));
}

bool Designing(const TComponent* c) { return (c->ComponentState() & csDesigning) != 0; }

}  // namespace

TCustomKVButton::TCustomKVButton(TComponent* AOwner)
    : TCustomControl(AOwner),
      FButtGedrueckt(std::make_unique<TBitmap>()),
      FButtMarkiert(std::make_unique<TBitmap>()),
      FButtMaske(std::make_unique<TBitmap>()),
      FButtNormal(std::make_unique<TBitmap>()) {
  // Paint covers the whole client area with one image, which is what csOpaque promises.
  // csCaptureMouse keeps moves and the release coming here while the mouse button is held.
  SetControlStyle(csCaptureMouse | csClickEvents | csSetCaption | csOpaque | csDoubleClicks);
  SetTabStop(true);
  SetParentColor(true);
  SetBounds(Left(), Top(), 101, 25);
}

TCustomKVButton::~TCustomKVButton() {
  // The poll stops first, because its callback works on this object and reads the mask released
  // below.
  FHoverPoll.Stop();
  // A button freed under the pointer gives back the screen cursor it set.
  if (FHover && Screen != nullptr && Screen->Cursor() == Cursor()) Screen->SetCursor(crDefault);
  FButtGedrueckt.reset();
  FButtMarkiert.reset();
  FButtMaske.reset();
  FButtNormal.reset();
}

// --- setters ---

void TCustomKVButton::SetButtNormal(TBitmap* value) {
  // The copy comes before AdjustSize, since CanAutoSize reads the size of the new face.
  CopyBitmap(FButtNormal.get(), value);
  if (AutoSize()) AdjustSize();
  Invalidate();
}

void TCustomKVButton::SetButtMarkiert(TBitmap* value) { CopyBitmap(FButtMarkiert.get(), value); }

void TCustomKVButton::SetButtGedrueckt(TBitmap* value) {
  CopyBitmap(FButtGedrueckt.get(), value);
  if (FPressed) Invalidate();
}

void TCustomKVButton::SetButtMaske(TBitmap* value) {
  CopyBitmap(FButtMaske.get(), value);
  // The new mask may have any size; Resize stretches it to the control and invalidates.
  Resize();
}

void TCustomKVButton::SetButtTransparent(bool value) {
  if (FButtTransparent == value) return;
  FButtTransparent = value;
  for (TBitmap* b : {FButtNormal.get(), FButtGedrueckt.get(), FButtMarkiert.get()}) {
    b->SetTransparentMode(tmAuto);
    b->SetTransparent(value);
  }
  Invalidate();
}

void TCustomKVButton::SetDown(bool value) {
  if (FButtTyp != Schalter || value == FDown) return;
  FDown = value;
  // The siblings are put up through SetDown(false), which never releases a group itself, so the
  // calls do not go round in circles.
  if (FGroupIndex != 0 && value) ReleaseGroup();
  Repaint();
}

void TCustomKVButton::SetGroupIndex(int value) {
  if (FGroupIndex == value) return;
  FGroupIndex = value;
  for (TCustomKVButton* b : SiblingsOf<TCustomKVButton>(this))
    if (b->FGroupIndex == value) {
      FAllowAllUp = b->FAllowAllUp;
      break;
    }
}

void TCustomKVButton::SetAllowAllUp(bool value) {
  if (FAllowAllUp == value) return;
  // The value is stored before the siblings are told, because each of them passes it on to the
  // group in turn. The equality test above then ends the recursion.
  FAllowAllUp = value;
  for (TCustomKVButton* b : SiblingsOf<TCustomKVButton>(this))
    if (b->FGroupIndex == FGroupIndex) b->SetAllowAllUp(value);
}

// The generated setters need not drop the cached caption: its key holds the properties that affect
// the layout, and colours are applied at paint time.
#define KVBUTTON_SETTER(Name, Type)                     \
  void TCustomKVButton::Set##Name(Type value) {         \
    if (F##Name == value) return;                       \
    F##Name = value;                                    \
    Invalidate();                                       \
  }

KVBUTTON_SETTER(Alignment, TAlignment)
KVBUTTON_SETTER(TextLayout, TTextLayout)
KVBUTTON_SETTER(TextOffsetHorz, Byte)
KVBUTTON_SETTER(TextOffsetVert, Byte)
KVBUTTON_SETTER(TextShow, bool)
KVBUTTON_SETTER(TextStyle, TTextStyle)
KVBUTTON_SETTER(TextWordWrap, bool)
KVBUTTON_SETTER(TextShadowColor, TColor)
KVBUTTON_SETTER(TextMarkiertColor, TColor)
KVBUTTON_SETTER(TextMarkiertShadowColor, TColor)
KVBUTTON_SETTER(TextGedruecktColor, TColor)
KVBUTTON_SETTER(TextGedruecktShadowColor, TColor)

#undef KVBUTTON_SETTER

// --- the hover test ---

void TCustomKVButton::UpdateHover() {
  // MouseDown sets this flag before it calls here, so a press is judged by the hover result of the
  // last move or poll. The result stays frozen until the flag is cleared.
  if (FMouseDownPending) return;
  TPoint p;
  GetCursorPos(p);
  p = ScreenToClient(p);
  // Positions at 0 do not count: with a width of 101, X must lie between 1 and 100. A held press
  // counts as inside wherever the pointer is, but with a mask the pixel under it must still be
  // black.
  FInside = (p.X > 0 && p.X < Width() && p.Y > 0 && p.Y < Height()) || FPressed;
  if (FButtMaske->Empty())
    FHover = FInside;
  else
    FHover = FInside && FButtMaske->Canvas()->Pixels(p.X, p.Y) == TColor(0);
  if (!FHover) Screen->SetCursor(crDefault);
}

void TCustomKVButton::HoverTimerTick() {
  // The flag tells MouseMove that the call comes from the poll. It is cleared on an exception too,
  // or later real moves would be taken for polls. The zero coordinates do not affect the hover
  // test, which asks for the cursor position itself.
  FPolling = true;
  try {
    MouseMove(0, 0, 0);
  } catch (...) {
    FPolling = false;
    throw;
  }
  FPolling = false;
}

TCursor TCustomKVButton::OwnerCursor() const {
  if (auto* owner = dynamic_cast<TControl*>(Owner())) return owner->Cursor();
  return crDefault;
}

// --- resize and auto size ---

void TCustomKVButton::Resize() {
  TCustomControl::Resize();
  if (!FButtMaske->Empty()) {
    // The mask is both source and result of the stretch, so the scaled picture is built in a
    // temporary first.
    TBitmap scaled;
    scaled.SetSize(Width(), Height());
    scaled.Canvas()->StretchDraw(Rect(0, 0, Width(), Height()), FButtMaske.get());
    FButtMaske->Assign(&scaled);
  }
  Invalidate();
}

bool TCustomKVButton::CanAutoSize(int& NewWidth, int& NewHeight) {
  if (!FButtNormal->Empty()) {
    const TAlign align = Align();
    // A side that the alignment dictates is left alone: alLeft takes only the face's width, alTop
    // only its height, and alClient neither.
    if (align == alNone || align == alLeft || align == alRight) NewWidth = FButtNormal->Width();
    if (align == alNone || align == alTop || align == alBottom) NewHeight = FButtNormal->Height();
  }
  return true;
}

// --- painting ---

UINT TCustomKVButton::TextFlags() const {
  // Measuring and drawing share these flags; if they differed, the text could wrap differently
  // from its measured rectangle.
  return (FTextWordWrap ? UINT(DT_WORDBREAK) : 0u) | UINT(DT_EXPANDTABS) | AlignmentFlags(FAlignment);
}

void TCustomKVButton::PlaceText(TCanvas* canvas, TRect& r) {
  const int w = Width(), h = Height();
  // The text is measured from the offset corner and then moved. In a height of 25, a text 13 high
  // with offset 0 is centred at top 6. With a vertical offset of 5 it starts at 5 and moves by (25
  // - 18) / 2 = 3 to top 8, so centring takes up about half of an offset. Right and bottom
  // placement keep the offset as a margin on that side.
  r = Rect(FTextOffsetHorz, FTextOffsetVert, w - FTextOffsetHorz, h - FTextOffsetVert);
  DrawText(canvas->Handle(), Caption(), -1, r, TextFlags() | DT_CALCRECT);
  const int tw = r.Width(), th = r.Height();
  switch (FTextLayout) {
    case tlTop: break;
    case tlCenter: OffsetRect(r, 0, (h - (FTextOffsetVert + th)) / 2); break;
    case tlBottom: OffsetRect(r, 0, h - th - FTextOffsetVert - r.Top); break;
  }
  switch (FAlignment) {
    case taLeftJustify: break;
    case taRightJustify: OffsetRect(r, w - FTextOffsetHorz - r.Right, 0); break;
    case taCenter: OffsetRect(r, (w - (FTextOffsetHorz + tw)) / 2, 0); break;
  }
}

const TCustomKVButton::TCaptionLayout& TCustomKVButton::CaptionLayout(TCanvas* canvas) {
  const TFont* f = Font();
  // Smoothed glyph edges have many shades, which one ink flag per pixel cannot hold, so such fonts
  // are drawn with DrawText on each paint.
  const bool antialiased = f->Quality() >= 4 && f->Quality() <= 6;
  // Whatever influences measuring or placing must be part of this key; a property left out would
  // keep an outdated layout in use. The zero character separates the caption from the font name,
  // so the two cannot run together.
  String key = Caption();
  key += '\0';
  key += f->Name();
  for (int v : {f->Height(), int(f->Style()), int(f->Charset()), int(f->Quality()), int(f->Pitch()),
                int(TextFlags()), int(FTextOffsetHorz), int(FTextOffsetVert), int(FTextLayout), int(FAlignment),
                Width(), Height()})
    key += ',' + std::to_string(v);
  TCaptionLayout& layout = FCaptionLayout;
  if (layout.Key == key) return layout;
  layout.Key = key;
  PlaceText(canvas, layout.Rect);
  layout.Stamp = !antialiased;
  layout.Ink.clear();
  if (layout.Stamp) {
    const int tw = std::max(0, layout.Rect.Width()), th = std::max(0, layout.Rect.Height());
    TBitmap probe;
    probe.SetPixelFormat(pf32bit);
    // The ink test below counts each pixel that is not white, so the probe needs a white ground
    // under black text.
    probe.Canvas()->Brush()->SetColor(clWhite);
    probe.SetSize(tw, th);
    probe.Canvas()->SetFont(Font());
    probe.Canvas()->Font()->SetColor(clBlack);
    SetBkMode(probe.Canvas()->Handle(), TRANSPARENT);
    TRect r = Rect(0, 0, tw, th);
    DrawText(probe.Canvas()->Handle(), Caption(), -1, r, TextFlags());
    layout.Ink.assign(std::size_t(tw) * std::size_t(th), 0);
    for (int y = 0; y < th; ++y) {
      // The mask in the test ignores the top byte of a pixel, which carries no colour.
      const auto* row = static_cast<const std::uint32_t*>(probe.ScanLine(y));
      for (int x = 0; x < tw; ++x) layout.Ink[std::size_t(y) * std::size_t(tw) + std::size_t(x)] = (row[x] & 0xFFFFFFu) != 0xFFFFFFu;
    }
  }
  return layout;
}

// Needs a layout from CaptionLayout with Stamp set, and a 32-bit image, since it writes whole
// 32-bit pixels.
void TCustomKVButton::StampCaption(TBitmap* image, int dx, int dy, TColor color) {
  const TCaptionLayout& layout = FCaptionLayout;
  const std::uint32_t rgb = std::uint32_t(ColorToRGB(color));
  // TColor keeps red in the lowest byte and the bitmap keeps blue there, so the two are swapped:
  // clMaroon, 0x000080, becomes 0xFF800000.
  const std::uint32_t pixel = 0xFF000000u | ((rgb & 0xFF) << 16) | (rgb & 0xFF00) | ((rgb >> 16) & 0xFF);
  const int tw = layout.Rect.Width(), th = layout.Rect.Height();
  const int left = layout.Rect.Left + dx, top = layout.Rect.Top + dy;
  for (int y = 0; y < th; ++y) {
    const int ty = top + y;
    // A long caption or an effect offset of -1 can reach past the image, so rows and columns
    // outside it are skipped.
    if (ty < 0 || ty >= image->Height()) continue;
    auto* row = static_cast<std::uint32_t*>(image->ScanLine(ty));
    const std::uint8_t* ink = layout.Ink.data() + std::size_t(y) * std::size_t(tw);
    for (int x = 0; x < tw; ++x) {
      const int tx = left + x;
      if (ink[x] && tx >= 0 && tx < image->Width()) row[tx] = pixel;
    }
  }
}

TRect TCustomKVButton::TextRect() {
  // A one-pixel bitmap supplies a canvas to measure with, so this needs no earlier paint and
  // leaves the cached layout alone.
  TBitmap probe(1, 1);
  probe.Canvas()->SetFont(Font());
  TRect r;
  PlaceText(probe.Canvas(), r);
  return r;
}

int TCustomKVButton::PaintState() const {
  // The first match wins: a switch that is down looks pressed even under the pointer, and a
  // focused button with both focus options looks hot rather than taking state 2 or 3.
  if (FDown || (FHover && FPressed)) return 0;
  if (FHover || (FFocused && FButtShowFocus && FTextShowFocus)) return 1;
  if (FFocused && FTextShowFocus) return 2;
  if (FFocused && FButtShowFocus) return 3;
  return 4;
}

// Packs state, enabled and focused into one number from 0 to 19. Hot, enabled and without focus is
// 1 * 4 + 2 = 6. The initial FPaintedLook of -1 equals none of them, so it cannot pass for a look
// already painted.
int TCustomKVButton::Look() const { return PaintState() * 4 + (Enabled() ? 2 : 0) + (FFocused ? 1 : 0); }

void TCustomKVButton::Paint() {
  // Applied again on each paint, because a face may have been assigned after ButtTransparent was
  // set.
  for (TBitmap* b : {FButtNormal.get(), FButtGedrueckt.get(), FButtMarkiert.get()}) {
    b->SetTransparentMode(tmAuto);
    b->SetTransparent(FButtTransparent);
  }

  // The state: the face and the caption colours.
  TBitmap* face = FButtNormal.get();
  // A missing pressed or highlighted picture falls back to the resting face.
  auto orNormal = [this](TBitmap* b) { return b->Empty() ? FButtNormal.get() : b; };
  TColor textColor = Font()->Color();
  TColor shadowColor = FTextShadowColor;
  // MouseMove compares against this value to decide whether a poll has to repaint.
  FPaintedLook = Look();
  switch (PaintState()) {
    case 0:
      face = orNormal(FButtGedrueckt.get());
      textColor = FTextGedruecktColor;
      shadowColor = FTextGedruecktShadowColor;
      break;
    case 1:
    case 3:
      face = orNormal(FButtMarkiert.get());
      textColor = FTextMarkiertColor;
      shadowColor = FTextMarkiertShadowColor;
      break;
    // Focus shown on the text alone changes the caption colours and keeps the resting face.
    case 2:
      textColor = FTextMarkiertColor;
      shadowColor = FTextMarkiertShadowColor;
      break;
    default: break;
  }

  const int w = Width(), h = Height();
  // The picture is composed off-screen and reaches the window in the single Draw at the end, so no
  // half-painted state shows. StampCaption depends on the 32-bit format.
  TBitmap image;
  image.SetPixelFormat(pf32bit);
  TCanvas* c = image.Canvas();
  c->SetBrush(Brush());
  c->SetFont(Font());
  image.SetSize(w, h);
  if (!face->Empty()) c->StretchDraw(Rect(0, 0, w, h), face);
  if (Designing(this) && FButtNormal->Empty()) DrawDesignOutline(c, w, h);

  // This must precede drawAt, because StampCaption reads the cached layout that is brought up to
  // date here.
  const TCaptionLayout& layout = CaptionLayout(c);
  const TRect r = layout.Rect;
  const UINT flags = TextFlags();
  const String caption = Caption();
  auto drawAt = [&](int dx, int dy, TColor color) {
    if (layout.Stamp) return StampCaption(&image, dx, dy, color);
    TRect t = r;
    OffsetRect(t, dx, dy);
    c->Font()->SetColor(color);
    DrawText(c->Handle(), caption, -1, t, flags);
  };
  if (FTextShow) {
    SetBkMode(c->Handle(), TRANSPARENT);
    // A disabled caption ignores the state colours: a light copy one pixel down and right, then
    // the shadow colour over it, make it look engraved.
    if (!Enabled()) {
      drawAt(1, 1, clBtnHighlight);
      drawAt(0, 0, clBtnShadow);
    } else {
      // The effect copies are drawn first, so the caption covers them where they overlap.
      switch (FTextStyle) {
        case taNone: break;
        case taShadow: drawAt(1, 1, shadowColor); break;
        case taOuter:
          drawAt(-1, -1, clWhite);
          drawAt(1, 1, clBlack);
          break;
        case taInner:
          drawAt(-1, -1, clBlack);
          drawAt(1, 1, clWhite);
          break;
      }
      drawAt(0, 0, textColor);
    }
  }
  if (FFocused && FTextShowFocus) c->DrawFocusRect(Rect(r.Left - 2, r.Top, r.Right + 2, r.Bottom));

  Canvas()->Draw(0, 0, &image);
}

// --- click ---

bool TCustomKVButton::TakeFocus() {
  if (Designing(this) || Focused()) return true;
  if (CanFocus()) SetFocus();
  // Asked again after SetFocus, because the focus may have been refused or moved on.
  return Focused();
}

void TCustomKVButton::ReleaseGroup() {
  for (TCustomKVButton* b : SiblingsOf<TCustomKVButton>(this))
    if (b != this && b->FGroupIndex == FGroupIndex) b->SetDown(false);
}

void TCustomKVButton::Click() {
  // This judges the pointer afresh and can undo the hover that KeyClick forced, which is why a
  // keyboard click carries its own mark.
  UpdateHover();
  // A keyboard click counts once: the mark is taken here, so that later mouse clicks
  // are judged by the shape again.
  const bool keyClick = FKeyClick;
  FKeyClick = false;
  if (!((FHover && !FMouseDownPending) || keyClick)) return;
  if (!TakeFocus()) return;
  // In a group without AllowAllUp a click can only put a switch down, so clicking the one that is
  // already down leaves it down. Otherwise each click toggles.
  if (FButtTyp == Schalter) {
    if (FGroupIndex == 0 || FAllowAllUp)
      FDown = !FDown;
    else
      FDown = true;
  }
  if (FGroupIndex != 0 && FDown) ReleaseGroup();
  // The switch, its group and the picture are settled before the base click, so a handler run from
  // there sees the new Down and no pressed face stays behind while it works.
  FPressed = false;
  Repaint();
  TCustomControl::Click();
}

void TCustomKVButton::KeyClick() {
  FHover = true;
  FKeyClick = true;
  Click();
}

// --- mouse ---

void TCustomKVButton::MouseDown(TMouseButton Button, TShiftState Shift, int X, int Y) {
  // The flag stays set when the press misses the shape, the focus is refused or another button
  // than the left is used. MouseUp then swallows the matching release.
  FMouseDownPending = true;
  UpdateHover();
  if (!FHover) return;
  if (!TakeFocus()) return;
  if (Button == mbLeft) {
    FPressed = true;
    FMouseDownPending = false;
  }
  TCustomControl::MouseDown(Button, Shift, X, Y);
  Repaint();
}

void TCustomKVButton::MouseMove(TShiftState Shift, int X, int Y) {
  UpdateHover();
  if (FHover) {
    Screen->SetCursor(Cursor());
    FHoverPoll.Start();
  } else {
    FHoverPoll.Stop();
    Screen->SetCursor(OwnerCursor());
  }
  // Read before the base call, since a handler that processes messages could let another poll run,
  // and that would leave FPolling false.
  const bool polling = FPolling;
  TCustomControl::MouseMove(Shift, X, Y);
  // A poll that finds the look unchanged leaves the pixels as they are.
  if (!polling || Look() != FPaintedLook) Repaint();
}

void TCustomKVButton::MouseUp(TMouseButton Button, TShiftState Shift, int X, int Y) {
  // The release of a press that was not accepted ends here: no base call and no repaint, only the
  // flag is cleared so that UpdateHover works again.
  if (FMouseDownPending) {
    FMouseDownPending = false;
    return;
  }
  UpdateHover();
  SetMouseCapture(false);
  FPressed = false;
  if (FHover)
    TCustomControl::MouseUp(Button, Shift, X, Y);
  else
    Screen->SetCursor(OwnerCursor());
  Repaint();
}

// --- messages ---

BEGIN_MESSAGE_MAP(TCustomKVButton, TCustomControl)
  MESSAGE_HANDLER(CM_DIALOGCHAR, TCMDialogChar, CMDialogChar)
  MESSAGE_HANDLER(CM_DIALOGKEY, TCMDialogKey, CMDialogKey)
  MESSAGE_HANDLER(CM_ENABLEDCHANGED, TMessage, CMEnabledChanged)
  MESSAGE_HANDLER(CM_ENTER, TCMEnter, CMEnter)
  MESSAGE_HANDLER(CM_EXIT, TCMExit, CMExit)
  MESSAGE_HANDLER(CM_FOCUSCHANGED, TCMFocusChanged, CMFocusChanged)
  MESSAGE_HANDLER(CM_TEXTCHANGED, TMessage, CMTextChanged)
  MESSAGE_HANDLER(WM_SETCURSOR, TWMSetCursor, WMSetCursor)
END_MESSAGE_MAP

void TCustomKVButton::CMDialogKey(TCMDialogKey& Message) {
  const Word key = Message.CharCode();
  if ((key == VK_RETURN || key == VK_ESCAPE) && Focused() &&
      (KeyDataToShiftState(Message.KeyData()) & (ssShift | ssCtrl | ssAlt)) == 0 && CanFocus()) {
    KeyClick();
    Message.Result = 1;
  }
  TCustomControl::Dispatch(Message);
}

void TCustomKVButton::CMDialogChar(TCMDialogChar& Message) {
  const Word ch = Message.CharCode();
  // Bit 29 of the key data means Alt is held, bit 30 that the key was already down and bit 31 that
  // it is being released. The result is 1 only for a first press with Alt: 0x20000000 passes,
  // while the repeat 0x60000000 gives 3 and does not.
  const bool altOnly = ((std::uint32_t(Message.KeyData()) >> 29) & 7) == 1;
  if ((ch == VK_SPACE && Focused()) || (altOnly && IsAccel(ch, Caption()) && CanFocus())) {
    KeyClick();
    Message.Result = 1;
  }
  TCustomControl::Dispatch(Message);
}

void TCustomKVButton::CMEnabledChanged(TMessage& Message) {
  Invalidate();
  TCustomControl::Dispatch(Message);
}

void TCustomKVButton::CMEnter(TCMEnter& Message) {
  // Entering counts as hovering until UpdateHover next looks at where the pointer really is.
  FHover = true;
  Invalidate();
  TCustomControl::Dispatch(Message);
}

void TCustomKVButton::CMExit(TCMExit& Message) {
  FHover = false;
  Invalidate();
  TCustomControl::Dispatch(Message);
}

void TCustomKVButton::CMFocusChanged(TCMFocusChanged& Message) {
  if (!TabStop()) return;
  FFocused = Message.Sender() != nullptr && dynamic_cast<TCustomKVButton*>(Message.Sender()) == this;
  // Tests the pointer at once and, outside a poll, repaints, which brings the focus look onto the
  // screen.
  if (FFocused) MouseMove(0, 0, 0);
  TCustomControl::Dispatch(Message);
}

void TCustomKVButton::CMTextChanged(TMessage& Message) {
  Invalidate();
  TCustomControl::Dispatch(Message);
}

void TCustomKVButton::WMSetCursor(TWMSetCursor& Message) {
  // Off the shape the hit test reports nowhere, so the base class does not treat the place as this
  // button's client area. A held press keeps it as client area.
  Message.SetHitTest(FHover || FPressed ? HTCLIENT : HTNOWHERE);
  TCustomControl::Dispatch(Message);
}

void DrawDesignOutline(TCanvas* canvas, int width, int height) {
  canvas->Pen()->SetColor(clBlack);
  canvas->Pen()->SetMode(pmNotXor);
  for (int x = 0; x < width; x += 2) {
    canvas->MoveTo(x, 0);
    // LineTo leaves out its end point, so each stroke is a single pixel; a width of 5 marks
    // columns 0, 2 and 4.
    canvas->LineTo(x + 1, 0);
    canvas->MoveTo(x, height - 1);
    canvas->LineTo(x + 1, height - 1);
  }
  for (int y = 0; y < height; y += 2) {
    canvas->MoveTo(0, y);
    canvas->LineTo(0, y + 1);
    canvas->MoveTo(width - 1, y);
    canvas->LineTo(width - 1, y + 1);
  }
  // The canvas is used further after this call, so the pen must return to plain copying.
  canvas->Pen()->SetMode(pmCopy);
}
