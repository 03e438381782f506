#include "components/Panel3D/Panel3D.h"

// --- TPanel3D ---

TPanel3D::TPanel3D(TComponent* AOwner)
    : TCustomPanel(AOwner),
      FPicture(std::make_unique<TPicture>()),
      FText(std::make_unique<TTextStrings>(this, TTextStrings::rpDeferred)) {
  // The plain panel set, without the parent-background flag: the panel paints all of
  // its area itself.
  SetControlStyle(csAcceptsControls | csCaptureMouse | csClickEvents | csSetCaption | csOpaque |
                  csDoubleClicks | csReplicatable);
  FPicture->OnChange = [this](TObject* Sender) { PictureChanged(Sender); };
  SetBounds(Left(), Top(), 185, 41);
  SetDoubleBuffered(true);
}

TPanel3D::~TPanel3D() {
  // The picture must not call back into a panel that is going away.
  FPicture->OnChange = nullptr;
}

// --- setters ---

void TPanel3D::SetAlignmentHorz(TAlignment value) {
  if (value == FAlignmentHorz) return;
  FAlignmentHorz = value;
  Invalidate();
}

void TPanel3D::SetAlignmentVert(TAlignmentVert value) {
  if (value == FAlignmentVert) return;
  FAlignmentVert = value;
  Invalidate();
}

void TPanel3D::SetPictureAlignmentHorz(TAlignment value) {
  if (value == FPictureAlignmentHorz) return;
  FPictureAlignmentHorz = value;
  Invalidate();
}

void TPanel3D::SetPictureAlignmentVert(TAlignmentVert value) {
  if (value == FPictureAlignmentVert) return;
  FPictureAlignmentVert = value;
  Invalidate();
}

void TPanel3D::SetPictureAll(bool value) {
  if (value == FPictureAll) return;
  FPictureAll = value;
  ApplyPictureAutoSize();
  Invalidate();
}

void TPanel3D::SetPictureAutoSize(bool value) {
  if (value == FPictureAutoSize) return;
  FPictureAutoSize = value;
  if (value) ApplyPictureAutoSize();
  Invalidate();
}

void TPanel3D::SetPictureCenter(bool value) {
  if (value == FPictureCenter) return;
  FPictureCenter = value;
  if (value) SetPictureDock(false);
  Invalidate();
}

// Tiling excludes stretching and centring; stretching and centring exclude only tiling
// and may be on together.
void TPanel3D::SetPictureDock(bool value) {
  if (value == FPictureDock) return;
  FPictureDock = value;
  if (value) {
    SetPictureStretch(false);
    SetPictureCenter(false);
  }
  Invalidate();
}

void TPanel3D::SetPictureStretch(bool value) {
  if (value == FPictureStretch) return;
  FPictureStretch = value;
  if (value) SetPictureDock(false);
  Invalidate();
}

void TPanel3D::SetPictureTransparent(bool value) {
  if (value == FPictureTransparent) return;
  FPictureTransparent = value;
  Invalidate();
}

void TPanel3D::SetTextAntialiased(bool value) {
  if (value == FTextAntialiased) return;
  FTextAntialiased = value;
  Invalidate();
}

void TPanel3D::SetTextOutline(bool value) {
  if (value == FTextOutline) return;
  FTextOutline = value;
  Invalidate();
}

void TPanel3D::SetTextScale(bool value) {
  if (value == FTextScale) return;
  FTextScale = value;
  Invalidate();
}

void TPanel3D::SetPicture(TPicture* value) { FPicture->Assign(value); }

void TPanel3D::SetText(TStrings* value) {
  FText->Assign(value);
  Invalidate();
}

// These store and repaint whether or not the value changes.
void TPanel3D::SetTextAbstand(Byte value) {
  FTextAbstand = value;
  Invalidate();
}

void TPanel3D::SetTextOutlineColor(TColor value) {
  FTextOutlineColor = value;
  Invalidate();
}

void TPanel3D::SetTextOutlineMode(TPenMode value) {
  FTextOutlineMode = value;
  Invalidate();
}

void TPanel3D::SetTextOutlineStyle(TPenStyle value) {
  FTextOutlineStyle = value;
  Invalidate();
}

void TPanel3D::SetTextOutlineWidth(Byte value) {
  FTextOutlineWidth = value;
  Invalidate();
}

void TPanel3D::SetTextShadowColor(TColor value) {
  FTextShadowColor = value;
  Invalidate();
}

void TPanel3D::SetTextShadowWidth(Byte value) {
  FTextShadowWidth = value;
  Invalidate();
}

void TPanel3D::SetTextStyle(TTextStyle value) {
  FTextStyle = value;
  Invalidate();
}

// --- geometry ---

int TPanel3D::BorderSize() const {
  int m = BorderWidth();
  if (BevelOuter() != bvNone) m += BevelWidth() + 1;
  if (BevelInner() != bvNone) m += BevelWidth();
  return m;
}

// A picture change alone does not resize the panel: the next size change or one of the
// PictureAll / PictureAutoSize setters does.
void TPanel3D::ApplyPictureAutoSize() {
  if (!FPictureAutoSize) return;
  const int pw = FPicture->Width();
  const int ph = FPicture->Height();
  if (pw <= 0 || ph <= 0) return;
  const int k = FPictureAll ? BevelWidth() : BorderSize();
  const int w = pw + 2 * k;
  const int h = ph + 2 * k;
  if (w != Width() || h != Height()) SetBounds(Left(), Top(), w, h);
}

TRect TPanel3D::GetPictureRect() const {
  const int pw = FPicture->Width();
  const int ph = FPicture->Height();
  const TRect client = ClientRect();
  const int cw = client.Width();
  const int ch = client.Height();

  TRect r = client;
  if (BevelOuter() != bvNone) InflateRect(r, -BevelWidth(), -BevelWidth());
  if (!FPictureAll) {
    if (BevelInner() != bvNone) InflateRect(r, -BevelWidth(), -BevelWidth());
    InflateRect(r, -BorderWidth(), -BorderWidth());
  }
  const int x0 = r.Left;

  if (FPictureStretch || FPictureDock) return r;
  if (FPictureCenter) {
    // Centred on the whole client area, whatever the insets.
    const int left = (cw - pw) / 2;
    const int top = (ch - ph) / 2;
    return TRect{left, top, left + pw, top + ph};
  }
  int left = x0;
  switch (FPictureAlignmentHorz) {
    case taLeftJustify: left = x0; break;
    case taRightJustify: left = r.Right - pw; break;
    case taCenter: left = (cw - pw) / 2; break;
  }
  int top = x0;
  switch (FPictureAlignmentVert) {
    case taTopJustify: break;
    case taBottomJustify: top = ch - x0 - ph; break;
    case taMiddleJustify: top = (ch - ph) / 2; break;
  }
  return TRect{left, top, left + pw, top + ph};
}

HPALETTE TPanel3D::GetPalette() const {
  TGraphic* graphic = FPicture->Graphic();
  return graphic != nullptr ? graphic->Palette() : nullptr;
}

// --- painting ---

void TPanel3D::PaintPicture() {
  const bool wasPainting = FPaintingPicture;
  FPaintingPicture = true;
  TCanvas* canvas = Canvas();
  const int saved = SaveDC(canvas->Handle());
  try {
    TGraphic* graphic = FPicture->Graphic();
    graphic->SetTransparent(FPictureTransparent);
    const TRect r = GetPictureRect();
    IntersectClipRect(canvas->Handle(), r.Left, r.Top, r.Right, r.Bottom);
    // With only one of stretch and tile on, the natural-size copy is drawn too: a
    // transparent stretched picture shows it through its transparent parts.
    if (!(FPictureStretch && FPictureDock)) canvas->Draw(r.Left, r.Top, graphic);
    if (FPictureStretch) canvas->StretchDraw(r, graphic);
    const int pw = graphic->Width();
    const int ph = graphic->Height();
    // A graphic without width or height is not tiled (the steps would be 0).
    if (FPictureDock && pw > 0 && ph > 0) {
      for (int y = r.Top; y < r.Bottom; y += ph)
        for (int x = r.Left; x < r.Right; x += pw) canvas->Draw(x, y, graphic);
    }
  } catch (...) {
    RestoreDC(canvas->Handle(), saved);
    FPaintingPicture = wasPainting;
    throw;
  }
  RestoreDC(canvas->Handle(), saved);
  FPaintingPicture = wasPainting;
}

void TPanel3D::Paint() {
  TCustomPanel::Paint();
  if (FPicture->Graphic() != nullptr) PaintPicture();

  if (FPictureAll) {
    // The inner bevel again, over the picture.
    const int inset = BevelWidth() + BorderWidth();
    TRect r = ClientRect();
    InflateRect(r, -inset, -inset);
    UINT edge = 0;
    if (BevelInner() == bvRaised) edge = BDR_RAISEDINNER;
    if (BevelInner() == bvLowered) edge = BDR_SUNKENOUTER;
    if (edge != 0)
      for (int i = 0; i < BevelWidth(); ++i) DrawEdge(Canvas()->Handle(), r, edge, BF_RECT | BF_ADJUST);
  }

  if (OnPaint) OnPaint(this);

  TPanelTextBlock block;
  block.Text = FText->ToVector();
  block.Font = Font();
  block.AlignmentHorz = FAlignmentHorz;
  block.AlignmentVert = FAlignmentVert;
  block.TextAbstand = FTextAbstand;
  block.TextScale = FTextScale;
  block.TextStyle = FTextStyle;
  block.TextShadowColor = FTextShadowColor;
  block.TextShadowWidth = FTextShadowWidth;
  block.TextAntialiased = FTextAntialiased;
  block.TextOutline = FTextOutline;
  block.TextOutlineColor = FTextOutlineColor;
  block.TextOutlineWidth = FTextOutlineWidth;
  block.TextOutlineMode = FTextOutlineMode;
  block.TextOutlineStyle = FTextOutlineStyle;
  block.BorderSize = BorderSize();
  block.Width = Width();
  block.Height = Height();
  PaintText(Canvas(), block);
}

void TPanel3D::PictureChanged(TObject*) {
  if (TGraphic* graphic = FPicture->Graphic()) {
    graphic->SetTransparent(FPictureTransparent);
    // Opaque: the host need not erase the background under a picture that covers it.
    const bool covers = FPictureStretch || (FPicture->Width() >= Width() && FPicture->Height() >= Height());
    if (!graphic->Transparent() && covers)
      SetControlStyle(ControlStyle() | csOpaque);
    else
      SetControlStyle(ControlStyle() & ~csOpaque);
  }
  if (!FPaintingPicture) Invalidate();
  // The children repaint over the new background.
  NotifyControls(CM_COLORCHANGED);
}

// --- messages ---

BEGIN_MESSAGE_MAP(TPanel3D, TCustomPanel)
  MESSAGE_HANDLER(WM_CREATE, TWMCreate, WMCreate)
  MESSAGE_HANDLER(WM_SIZE, TWMSize, WMSize)
  MESSAGE_HANDLER(WM_WINDOWPOSCHANGED, TWMWindowPosChanged, WMWindowPosChanged)
  MESSAGE_HANDLER(CM_MOUSELEAVE, TMessage, CMMouseLeave)
END_MESSAGE_MAP

// The caption seeds the first text line once, when the window is made; afterwards the
// caption stays empty and later caption changes do not reach the text.
void TPanel3D::WMCreate(TWMCreate& Message) {
  TCustomPanel::Dispatch(Message);
  if (FText->Count() == 0) FText->Add(Caption());
  SetCaption("");
  Canvas()->SetFont(Font());
}

void TPanel3D::WMSize(TWMSize& Message) {
  ApplyPictureAutoSize();
  Realign();
  TCustomPanel::Dispatch(Message);
}

// With PictureFullRepaint off, a resize repaints only the old right and bottom border
// strips; the picture and the text inside keep their pixels.
void TPanel3D::WMWindowPosChanged(TWMWindowPosChanged& Message) {
  const int oldWidth = Width();
  const int oldHeight = Height();
  if (FPictureFullRepaint || !Caption().empty()) {
    Invalidate();
  } else {
    int b = BorderWidth();
    if (BevelInner() != bvNone) b += BevelWidth();
    if (BevelOuter() != bvNone) b += BevelWidth();
    const TWindowPos* pos = Message.WindowPos();
    if (b > 0 && pos != nullptr && (pos->flags & SWP_NOSIZE) == 0) {
      if (pos->cx != oldWidth) {
        const TRect strip{oldWidth - b - 1, 0, oldWidth, oldHeight};
        InvalidateRect(&strip, true);
      }
      if (pos->cy != oldHeight) {
        const TRect strip{0, oldHeight - b - 1, oldWidth, oldHeight};
        InvalidateRect(&strip, true);
      }
    }
  }
  TCustomPanel::Dispatch(Message);
  if ((ComponentState() & csLoading) == 0) Resize();
}

void TPanel3D::CMMouseLeave(TMessage&) {
  if (OnMouseLeave) OnMouseLeave(this);
}
