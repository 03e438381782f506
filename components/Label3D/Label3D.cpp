/*
 * Measures, sizes and paints a text label from its stored settings. The appearance setters store a
 * value and invalidate, and those treated as affecting the size call AdjustBounds first.
 * AdjustBounds measures the text with DT_CALCRECT, while Paint fills the background, draws the
 * border and hands the text to PaintLabelText. Both take their settings from TextBlock, so a new
 * text setting has to be added there to reach either of them. Sizing is held back while csLoading
 * is set, and Loaded catches up on it.
 */
#include "components/Label3D/Label3D.h"

#include <algorithm>

#include "host/streaming/NameFixups.h"

namespace {

// TTextOffset is an unsigned Byte, so only the upper limit needs enforcing: 200 becomes 50.
constexpr TTextOffset kMaxTextOffset = 50;
constexpr TTextShadowWidth kMinShadowWidth = 1;
constexpr TTextShadowWidth kMaxShadowWidth = 15;

// Holds only what differs between the borders; DrawBorder adds BF_RECT and BF_ADJUST to Flags. The
// style's value is the row index, so a new style needs its row at the same position.
struct TBorderEdge {
  UINT Edge;
  UINT Flags;
};

// The DrawEdge call of each border style, in the order of TLabelBorderStyle.
constexpr TBorderEdge kBorderEdges[] = {
    {0, 0},                       // sbsNone
    {BDR_RAISEDOUTER, BF_MONO},   // sbsSingle
    {BDR_RAISEDOUTER, BF_FLAT},   // sbsFlat
    {BDR_SUNKENOUTER, 0},         // sbsLowered
    {BDR_RAISEDINNER, 0},         // sbsRaised
    {EDGE_BUMP, 0},               // sbsFrame
    {EDGE_ETCHED, 0},             // sbsInFrame
    {EDGE_SUNKEN, 0},             // sbsBorder
};

// Stores `value` in `field` when it differs; tells whether it did.
template <class V>
bool Change(V& field, V value) {
  if (field == value) return false;
  field = value;
  return true;
}

bool IsTwoPixelFrame(TLabelBorderStyle style) {
  return style == TLabelBorderStyle::sbsFrame || style == TLabelBorderStyle::sbsInFrame;
}

}  // namespace

TCustomLabel3D::TCustomLabel3D(TComponent* AOwner)
    : TGraphicControl(AOwner),
      FDrawFont(std::make_unique<TFont>()),
      FText(std::make_unique<TTextStrings>(this, TTextStrings::rpAtOnce)) {
  // Transparent() reads csOpaque, so setting it here is what makes a new label non-transparent.
  FControlStyle |= csOpaque | csReplicatable;
  SetBounds(Left(), Top(), 65, 17);
}

TCustomLabel3D::~TCustomLabel3D() {
  DropNameFixups(this);
}

// Of these handlers only CMFontChanged passes its message on to TGraphicControl.
BEGIN_MESSAGE_MAP(TCustomLabel3D, TGraphicControl)
  MESSAGE_HANDLER(CM_TEXTCHANGED, TMessage, CMTextChanged)
  MESSAGE_HANDLER(CM_FONTCHANGED, TMessage, CMFontChanged)
  MESSAGE_HANDLER(CM_DIALOGCHAR, TCMDialogChar, CMDialogChar)
END_MESSAGE_MAP

// --- text ---

TLabelTextBlock TCustomLabel3D::TextBlock() const {
  // Built afresh for each measurement or paint. DrawFont is a borrowed pointer to the label's own
  // font, so the block must not outlive the label.
  TLabelTextBlock block;
  block.Text = FText->ToVector();
  block.Caption = Caption();
  block.Font = Font();
  block.DrawFont = FDrawFont.get();
  block.ShowAccelChar = FShowAccelChar;
  block.TextAntialiased = FTextAntialiased;
  block.TextStyle = FTextStyle;
  block.TextShadowColor = FTextShadowColor;
  block.TextShadowWidth = FTextShadowWidth;
  block.TextShadowFill = FTextShadowFill;
  block.Enabled = Enabled();
  block.UseRightToLeftAlignment = UseRightToLeftAlignment();
  return block;
}

// Used for painting only. AdjustBounds puts together its own flags, without the alignment, because
// it needs just the extent.
UINT TCustomLabel3D::TextFlags() const { return LabelTextFlags(FWordWrap, FAlignment); }

// The leading :: is required: this method hides the free function of the same name. With
// DT_CALCRECT, Rect returns the measured extent.
void TCustomLabel3D::DoDrawText(TRect& Rect, UINT Flags) {
  ::DoDrawText(Canvas(), Rect, Flags, TextBlock());
}

// The text rectangle leaves one pixel on the left and two at the top besides the
// offsets, and the border's width on the left and top only: the right and bottom
// edges stay where the offsets put them.
TRect TCustomLabel3D::TextRect() const {
  const TRect c = ClientRect();
  // For a 65 by 17 label with a horizontal offset of 5 and sbsFrame, this gives {6, 2, 60, 17} and
  // the inset below makes it {8, 4, 60, 17}.
  TRect r{c.Left + FTextOffsetHorz + 1, c.Top + FTextOffsetVert + 2, c.Right - FTextOffsetHorz,
          c.Bottom - FTextOffsetVert};
  if (FBorderStyle != TLabelBorderStyle::sbsNone) {
    const int inset = IsTwoPixelFrame(FBorderStyle) ? 2 : 1;
    r.Left += inset;
    r.Top += inset;
  }
  return r;
}

// --- painting ---

void TCustomLabel3D::DrawBorder(TRect r) {
  if (FBorderStyle == TLabelBorderStyle::sbsNone) return;
  const TBorderEdge& edge = kBorderEdges[int(FBorderStyle)];
  // BF_ADJUST shrinks r, which is a by-value copy, so the caller's rectangle is unaffected and
  // TextRect works out the text's inset separately.
  DrawEdge(Canvas()->Handle(), r, edge.Edge, BF_RECT | BF_ADJUST | edge.Flags);
}

void TCustomLabel3D::Paint() {
  TCanvas* canvas = Canvas();
  if (!Transparent()) {
    canvas->Brush()->SetColor(Color());
    canvas->Brush()->SetStyle(bsSolid);
    canvas->FillRect(ClientRect());
  }
  // A clear brush keeps the text output from filling the background behind the letters.
  canvas->Brush()->SetStyle(bsClear);
  DrawBorder(ClientRect());
  PaintLabelText(canvas, TextRect(), TextFlags(), TextBlock(), FTextScale, FLayout);
}

// --- automatic size ---

int TCustomLabel3D::AutoSizeMargin() const {
  // With sbsFrame and a taShadow width of 3 the margin is 2 + 4 + 1 + 3 = 10.
  int margin = 2;
  if (FBorderStyle != TLabelBorderStyle::sbsNone) margin += 4;
  if (IsTwoPixelFrame(FBorderStyle)) margin += 1;
  if (FTextStyle == taShadow) margin += FTextShadowWidth;
  if (FTextStyle == taOuter || FTextStyle == taInner) margin += 2;
  return margin;
}

void TCustomLabel3D::AdjustBounds() {
  if ((ComponentState() & csLoading) || !FAutoSize) return;
  // The current width goes in because DT_WORDBREAK breaks the lines at it.
  TRect r = Rect(0, 0, Width(), Height());
  DoDrawText(r, (FWordWrap ? UINT(DT_WORDBREAK) : 0u) | DT_CALCRECT | DT_EXPANDTABS);
  const int margin = AutoSizeMargin();
  // The offsets count twice because TextRect takes them off both sides. A 40 by 13 text with no
  // border or effect and a horizontal offset of 5 gives a label of 52 by 15.
  SetBounds(Left(), Top(), r.Width() + margin + 2 * FTextOffsetHorz, r.Height() + margin + 2 * FTextOffsetVert);
}

void TCustomLabel3D::SetAutoSize(bool value) {
  if (FAutoSize == value) return;
  FAutoSize = value;
  // Switching off keeps the present size, since AdjustBounds then returns at once.
  AdjustBounds();
}

void TCustomLabel3D::Loaded() {
  // The inherited call goes first: it ends the loading state, during which AdjustBounds does
  // nothing.
  TGraphicControl::Loaded();
  ResolveNameFixups(this);
  AdjustBounds();
}

// --- focus control and accelerator ---

void TCustomLabel3D::SetFocusControl(TWinControl* value) { FFocusControl.SetControl(value); }

void TCustomLabel3D::Notification(TComponent* AComponent, TOperation Operation) {
  TGraphicControl::Notification(AComponent, Operation);
  FFocusControl.Notification(AComponent, Operation);
}

// The accelerator comes from the caption even where text lines are shown instead.
void TCustomLabel3D::CMDialogChar(TCMDialogChar& Message) {
  FFocusControl.DialogChar(Message, Caption(), Enabled(), FShowAccelChar);
}

// --- messages ---

// Invalidated before and after the new size: the old bounds and the new.
void TCustomLabel3D::CMTextChanged(TMessage&) {
  Invalidate();
  AdjustBounds();
  Invalidate();
}

void TCustomLabel3D::CMFontChanged(TMessage& Message) {
  TGraphicControl::Dispatch(Message);
  // The copy is refreshed before AdjustBounds, as the text block used for measuring carries it.
  // This also discards a size set by TextScale, which the next paint fits again.
  FDrawFont->Assign(Font());
  AdjustBounds();
  Invalidate();
}

// --- setters ---

void TCustomLabel3D::SetAlignment(TAlignment value) {
  // Alignment moves the text inside unchanged bounds, so no resizing is needed.
  if (Change(FAlignment, value)) Invalidate();
}

void TCustomLabel3D::SetShowAccelChar(bool value) {
  if (Change(FShowAccelChar, value)) Invalidate();
}

void TCustomLabel3D::SetLayout(TTextLayout value) {
  if (Change(FLayout, value)) Invalidate();
}

void TCustomLabel3D::SetTransparent(bool value) {
  // There is no field to compare with; the state is the inverse of csOpaque.
  if (value == Transparent()) return;
  if (value)
    FControlStyle &= ~csOpaque;
  else
    FControlStyle |= csOpaque;
  Invalidate();
}

void TCustomLabel3D::SetWordWrap(bool value) {
  if (!Change(FWordWrap, value)) return;
  AdjustBounds();
  Invalidate();
}

void TCustomLabel3D::SetBorderStyle(TLabelBorderStyle value) {
  if (!Change(FBorderStyle, value)) return;
  AdjustBounds();
  Invalidate();
}

// Offsets and shadow widths outside their ranges are brought into them.
void TCustomLabel3D::SetTextOffsetHorz(TTextOffset value) {
  // The limited value is what gets compared, so setting 60 when the offset is already 50 does
  // nothing.
  if (!Change(FTextOffsetHorz, std::min(value, kMaxTextOffset))) return;
  AdjustBounds();
  Invalidate();
}

void TCustomLabel3D::SetTextOffsetVert(TTextOffset value) {
  if (!Change(FTextOffsetVert, std::min(value, kMaxTextOffset))) return;
  AdjustBounds();
  Invalidate();
}

void TCustomLabel3D::SetTextShadowFill(bool value) {
  if (!Change(FTextShadowFill, value)) return;
  AdjustBounds();
  Invalidate();
}

void TCustomLabel3D::SetTextAntialiased(bool value) {
  if (!Change(FTextAntialiased, value)) return;
  AdjustBounds();
  Invalidate();
}

void TCustomLabel3D::SetTextScale(bool value) {
  if (!Change(FTextScale, value)) return;
  // Fitting may have changed the drawing font's size, so Font's own size is restored before the
  // label is measured.
  if (!value) FDrawFont->Assign(Font());
  AdjustBounds();
  Invalidate();
}

void TCustomLabel3D::SetText(TStrings* value) {
  FText->Assign(value);
  AdjustBounds();
  Invalidate();
}

// The shadow width and the style repaint and resize even when they do not change.
void TCustomLabel3D::SetTextShadowWidth(TTextShadowWidth value) {
  // A width of 0 becomes 1 and 20 becomes 15.
  FTextShadowWidth = std::clamp(value, kMinShadowWidth, kMaxShadowWidth);
  AdjustBounds();
  Invalidate();
}

void TCustomLabel3D::SetTextStyle(TTextStyle value) {
  FTextStyle = value;
  AdjustBounds();
  Invalidate();
}

void TCustomLabel3D::SetTextShadowColor(TColor value) {
  FTextShadowColor = value;
  Invalidate();
}
