// The cool bar: rows of bands, each holding one control behind a grip.
#include <algorithm>

#include "host/widgets/ComCtrls.h"
#include "host/streaming/NameFixups.h"
#include "host/widgets/WidgetStylePrivate.h"

namespace {
// ArrangeBands and CanAutoSize both add this gap, and Paint draws the etched line inside it, so
// the three must agree on its size.
constexpr int kBandBorder = 2;  // the etched line between rows of bands
}

// --- TCoolBand ---

TCoolBand::TCoolBand(TCoolBar* CoolBar) : FCoolBar(CoolBar) {}

TCoolBand::~TCoolBand() = default;

// Found by a search on every call, so the value moves when an earlier band is deleted. A band
// without a bar answers -1.
int TCoolBand::Index() const { return FCoolBar != nullptr ? FCoolBar->Bands()->IndexOf(this) : -1; }

// The setters that affect layout end here. UpdateBands does nothing while the bar is loading, so
// they can be called from streaming without a layout for each property.
void TCoolBand::Changed() {
  if (FCoolBar != nullptr) FCoolBar->UpdateBands();
}

// Keeps the rule that a control sits in at most one band of the bar. The band that held it before
// is emptied through its field, not through SetControl, so the move causes a single Changed. That
// band keeps its FControlName.
void TCoolBand::SetControl(TWinControl* value) {
  if (FControl == value) return;
  if (value != nullptr && FCoolBar != nullptr) {
    if (value == FCoolBar) throw EInvalidOperation("A cool bar cannot hold itself in a band");
    if (TCoolBand* other = FCoolBar->Bands()->FindBand(value)) other->FControl = nullptr;
  }
  FControl = value;
  FControlName = value != nullptr ? value->Name() : String();
  if (value != nullptr && FCoolBar != nullptr) {
    // The band does not own the control. This registration lets TCoolBar::Notification clear
    // FControl when the control is destroyed. FControl is already set at this point, so a layout
    // that runs during SetParent finds the control in its band.
    value->FreeNotification(FCoolBar);
    if (value->Parent() != FCoolBar) value->SetParent(FCoolBar);
  }
  Changed();
}

// The control's own height is not consulted: ArrangeBands gives it the height of the row, which is
// the largest Height() among the row's visible bands.
int TCoolBand::Height() const { return FMinHeight; }

void TCoolBand::SetMinHeight(int value) {
  if (FMinHeight == value) return;
  FMinHeight = std::max(0, value);
  Changed();
}

// Counts only for a band that is not the last in its row. With a width of 80 and a minimum of 100
// such a band is laid out 100 wide.
void TCoolBand::SetMinWidth(int value) {
  if (FMinWidth == value) return;
  FMinWidth = std::max(0, value);
  Changed();
}

void TCoolBand::SetWidth(int value) {
  if (FWidth == value) return;
  FWidth = std::max(0, value);
  Changed();
}

// A break starts a new row at this band. On the first visible band it changes nothing, since that
// band opens a row anyway.
void TCoolBand::SetBreak(bool value) {
  if (FBreak == value) return;
  FBreak = value;
  Changed();
}

void TCoolBand::SetFixedSize(bool value) {
  if (FFixedSize == value) return;
  FFixedSize = value;
  Changed();
}

void TCoolBand::SetText(const String& value) {
  if (FText == value) return;
  FText = value;
  Changed();
}

// The index is stored unchecked. ArrangeBands and Paint both test it against the image list, so -1
// or an index past the end means no image.
void TCoolBand::SetImageIndex(int value) {
  if (FImageIndex == value) return;
  FImageIndex = value;
  Changed();
}

void TCoolBand::SetVisible(bool value) {
  if (FVisible == value) return;
  FVisible = value;
  // The control is a child of the bar, and ArrangeBands skips hidden bands without touching their
  // controls, so it has to be hidden and shown here.
  if (FControl != nullptr) FControl->SetVisible(value);
  Changed();
}

void TCoolBand::SetColor(TColor value) {
  FParentColor = false;
  if (FColor == value) return;
  FColor = value;
  if (FCoolBar != nullptr) FCoolBar->Invalidate();
}

// Paint fills the band with FColor only while this is false; otherwise the bar's background shows
// through. Colours do not move anything, so a repaint is enough and no layout is run.
void TCoolBand::SetParentColor(bool value) {
  if (FParentColor == value) return;
  FParentColor = value;
  if (FCoolBar != nullptr) FCoolBar->Invalidate();
}

// Copies the fields directly, not through the setters, so the layout is not redone for each one.
void TCoolBand::Assign(TPersistent* Source) {
  if (auto* s = dynamic_cast<TCoolBand*>(Source)) {
    FMinHeight = s->FMinHeight;
    FMinWidth = s->FMinWidth;
    FWidth = s->FWidth;
    FBreak = s->FBreak;
    FFixedSize = s->FFixedSize;
    FHorizontalOnly = s->FHorizontalOnly;
    FText = s->FText;
    FImageIndex = s->FImageIndex;
    FVisible = s->FVisible;
    FColor = s->FColor;
    FParentColor = s->FParentColor;
    FControlName = s->FControlName;
    // SetControl moves the control: if both bands are on one bar, the source loses it. It also
    // sets FControlName and calls Changed, which is why only the other branch calls Changed
    // itself.
    if (s->FControl != nullptr)
      SetControl(s->FControl);
    else
      Changed();
    return;
  }
  TPersistent::Assign(Source);
}

// --- TCoolBands ---

TCoolBands::~TCoolBands() = default;

// The list owns the band and the caller gets a plain pointer. It survives further calls of Add,
// because each band has its own allocation, but not Delete, Clear or an Assign to this list.
TCoolBand* TCoolBands::Add() {
  FItems.push_back(std::make_unique<TCoolBand>(FCoolBar));
  TCoolBand* band = FItems.back().get();
  if (FCoolBar != nullptr) FCoolBar->UpdateBands();
  return band;
}

void TCoolBands::Delete(int index) {
  if (index < 0 || index >= Count())
    throw EInvalidOperation("List index out of bounds (" + std::to_string(index) + ")");
  FItems.erase(FItems.begin() + index);
  if (FCoolBar != nullptr) FCoolBar->UpdateBands();
}

void TCoolBands::Clear() {
  FItems.clear();
  if (FCoolBar != nullptr) FCoolBar->UpdateBands();
}

// A null AControl would match the first band that holds no control, so SetControl asks only for a
// non-null value.
TCoolBand* TCoolBands::FindBand(const TControl* AControl) const {
  for (const auto& band : FItems)
    if (band->FControl == AControl) return band.get();
  return nullptr;
}

int TCoolBands::IndexOf(const TCoolBand* band) const {
  for (std::size_t i = 0; i < FItems.size(); ++i)
    if (FItems[i].get() == band) return int(i);
  return -1;
}

void TCoolBands::Assign(TPersistent* Source) {
  if (auto* s = dynamic_cast<TCoolBands*>(Source)) {
    // Clearing the list would destroy the very bands that are about to be copied.
    if (s == this) return;
    FItems.clear();
    for (const auto& band : s->FItems) {
      FItems.push_back(std::make_unique<TCoolBand>(FCoolBar));
      // A control can be in one band only: the copy takes its name, not the control.
      TCoolBand* copy = FItems.back().get();
      TWinControl* control = band->FControl;
      // With the source's control hidden for a moment, copy->Assign takes its Changed branch.
      // Otherwise SetControl would pull the control out of the source band and into the copy. The
      // pointer is put back right after.
      band->FControl = nullptr;
      copy->Assign(band.get());
      band->FControl = control;
      copy->FControlName = band->FControlName;
    }
    if (FCoolBar != nullptr) FCoolBar->UpdateBands();
    return;
  }
  TPersistent::Assign(Source);
}

// --- TCoolBar ---

TCoolBar::TCoolBar(TComponent* AOwner) : TCustomControl(AOwner), FBands(std::make_unique<TCoolBands>(this)) {
  FControlStyle = csAcceptsControls | csCaptureMouse | csClickEvents | csDoubleClicks | csSetCaption | csOpaque;
  // The fields are written directly, without the setters, so FAnchors has to be set by hand to
  // match alTop.
  FWidth = 150;
  FHeight = 75;
  FAlign = alTop;
  FAnchors = AnchorAlign[alTop];
  FColor = clBtnFace;
  FParentColor = false;
  Brush()->SetColor(clBtnFace);
}

TCoolBar::~TCoolBar() { DropNameFixups(this); }

BEGIN_MESSAGE_MAP(TCoolBar, TCustomControl)
END_MESSAGE_MAP

TRect TCoolBar::BandArea() const { return InsideEdges(ClientRect(), FEdgeBorders, FEdgeInner, FEdgeOuter); }

// The common path for changes to bands and bar. It is skipped during a layout, which would
// otherwise re-enter itself, and during loading, when Loaded does the same work once at the end.
void TCoolBar::UpdateBands() {
  if (FArranging || (ComponentState() & (csLoading | csDestroying))) return;
  ArrangeBands();
  if (FAutoSize) AdjustSize();
  Invalidate();
}

// Groups the visible bands into rows, then places the rows from top to bottom. It stores each
// band's FRect for Paint, moves the controls, and returns the height used: rows of 25 and 30 with
// the single border give 25 + 2 + 30 = 57.
int TCoolBar::ArrangeBands() {
  // SetBounds on a control can lead back to AlignControls. The flag keeps that from starting a
  // second layout inside this one.
  FArranging = true;
  const TRect area = BandArea();
  std::vector<std::vector<TCoolBand*>> rows;
  for (int i = 0; i < FBands->Count(); ++i) {
    TCoolBand* band = FBands->Items(i);
    if (!band->Visible()) continue;
    if (rows.empty() || band->Break()) rows.emplace_back();
    rows.back().push_back(band);
  }
  int y = area.Top;
  for (std::size_t r = 0; r < rows.size(); ++r) {
    if (r > 0 && FBandBorderStyle == bsSingle) y += kBandBorder;
    int rowHeight = 0;
    for (TCoolBand* band : rows[r]) rowHeight = std::max(rowHeight, band->Height());
    int x = area.Left;
    for (std::size_t i = 0; i < rows[r].size(); ++i) {
      TCoolBand* band = rows[r][i];
      const bool last = i + 1 == rows[r].size();
      // The last band takes whatever is left of the row, whatever its own width. In an area 300
      // wide, a first band of 100 leaves 200 for the second.
      const int w = last ? std::max(area.Right - x, 0) : std::max(band->FWidth, band->FMinWidth);
      band->FRect = Rect(x, y, x + w, y + rowHeight);
      // From here cx steps over the grip, text and image by the same amounts as Paint does. Change
      // both together, or the control will cover what Paint draws.
      int cx = x + (FFixedSize || band->FFixedSize ? 2 : GripWidth);
      if (FShowText && !band->FText.empty()) {
        Canvas()->SetFont(Font());
        cx += Canvas()->TextWidth(band->FText) + 4;
      }
      if (FImages != nullptr && band->FImageIndex >= 0 && band->FImageIndex < FImages->Count())
        cx += FImages->Width() + 2;
      if (band->FControl != nullptr) {
        // A band too narrow for its grip, text and image would give a negative width; the control
        // then gets width 0.
        const int cw = std::max(x + w - BandEndMargin - cx, 0);
        band->FControl->SetBounds(cx, y, cw, rowHeight);
      }
      x += w;
    }
    y += rowHeight;
  }
  FArranging = false;
  return y - area.Top;
}

void TCoolBar::AlignControls(TControl* AControl, TRect& Rect) {
  (void)AControl;
  (void)Rect;
  // Children are placed by their bands, so the inherited alignment is not called and Rect is left
  // as it came.
  if (!FArranging && !(ComponentState() & (csLoading | csDestroying))) ArrangeBands();
}

// Repeats the vertical arithmetic of ArrangeBands without placing anything, so a change to how
// rows are built belongs in both. The width is left to the caller.
bool TCoolBar::CanAutoSize(int& NewWidth, int& NewHeight) {
  (void)NewWidth;
  const TRect area = BandArea();
  int height = 0;
  bool first = true;
  int rowHeight = 0;
  for (int i = 0; i < FBands->Count(); ++i) {
    TCoolBand* band = FBands->Items(i);
    if (!band->Visible()) continue;
    if (first || band->Break()) {
      // A new row closes the one before it. For the first band this adds 0, and the last row is
      // added after the loop.
      height += rowHeight;
      if (!first && FBandBorderStyle == bsSingle) height += kBandBorder;
      rowHeight = 0;
      first = false;
    }
    rowHeight = std::max(rowHeight, band->Height());
  }
  height += rowHeight;
  // Adds back what the edges take. With a client height of 75 and a band area of 71, rows of 57
  // give 61.
  NewHeight = height + (ClientRect().Height() - area.Height());
  return true;
}

void TCoolBar::SetAutoSize(bool value) {
  if (FAutoSize == value) return;
  FAutoSize = value;
  if (value) AdjustSize();
}

void TCoolBar::SetBounds(int ALeft, int ATop, int AWidth, int AHeight) {
  // Compared before the inherited call, which may already change Width() and Height(). A pure move
  // needs no layout, because band rectangles are relative to the client area.
  const bool resized = AWidth != Width() || AHeight != Height();
  TCustomControl::SetBounds(ALeft, ATop, AWidth, AHeight);
  if (resized && !FArranging && !(ComponentState() & (csLoading | csDestroying))) ArrangeBands();
}

void TCoolBar::Loaded() {
  TCustomControl::Loaded();
  ResolveNameFixups(this);
  // Bands name their controls; the controls may have been read after the bands.
  for (int i = 0; i < FBands->Count(); ++i) {
    TCoolBand* band = FBands->Items(i);
    // Bands that already hold a control are left alone. If a name finds no window control, the
    // band stays empty and keeps the name.
    if (band->FControl != nullptr || band->FControlName.empty()) continue;
    if (auto* control = dynamic_cast<TWinControl*>(FindSibling(this, band->FControlName)))
      band->SetControl(control);
  }
  ArrangeBands();
  if (FAutoSize) AdjustSize();
  Invalidate();
}

void TCoolBar::Notification(TComponent* AComponent, TOperation Operation) {
  TCustomControl::Notification(AComponent, Operation);
  if (Operation != opRemove) return;
  if (AComponent == FImages) FImages = nullptr;
  // Only the pointer is cleared; FControlName stays.
  for (int i = 0; i < FBands->Count(); ++i)
    if (FBands->Items(i)->FControl == AComponent) FBands->Items(i)->FControl = nullptr;
}

void TCoolBar::SetImages(TCustomImageList* value) {
  if (FImages == value) return;
  if (FImages != nullptr) FImages->RemoveFreeNotification(this);
  FImages = value;
  if (value != nullptr) value->FreeNotification(this);
  UpdateBands();
}

void TCoolBar::SetBandBorderStyle(TBorderStyle value) {
  // Values other than bsSingle are folded into bsNone first, so the comparison below sees just two
  // states.
  if (value != bsSingle) value = bsNone;
  if (FBandBorderStyle == value) return;
  FBandBorderStyle = value;
  UpdateBands();
}

void TCoolBar::SetEdgeBorders(TEdgeBorders value) {
  if (FEdgeBorders == value) return;
  FEdgeBorders = value;
  UpdateBands();
}

void TCoolBar::SetEdgeInner(TEdgeStyle value) {
  if (FEdgeInner == value) return;
  FEdgeInner = value;
  UpdateBands();
}

void TCoolBar::SetEdgeOuter(TEdgeStyle value) {
  if (FEdgeOuter == value) return;
  FEdgeOuter = value;
  UpdateBands();
}

void TCoolBar::SetFixedSize(bool value) {
  if (FFixedSize == value) return;
  FFixedSize = value;
  UpdateBands();
}

void TCoolBar::SetShowText(bool value) {
  if (FShowText == value) return;
  FShowText = value;
  UpdateBands();
}

// Draws from the FRect values of the last ArrangeBands, so a change that moves bands must lay them
// out before it invalidates.
void TCoolBar::Paint() {
  TCanvas* canvas = Canvas();
  canvas->Brush()->SetStyle(bsSolid);
  canvas->Brush()->SetColor(Color());
  canvas->FillRect(ClientRect());
  DrawEdges(canvas, ClientRect(), FEdgeBorders, FEdgeInner, FEdgeOuter);
  const TRect area = BandArea();
  for (int i = 0; i < FBands->Count(); ++i) {
    TCoolBand* band = FBands->Items(i);
    if (!band->Visible()) continue;
    const TRect r = band->FRect;
    if (!band->FParentColor) {
      canvas->Brush()->SetColor(band->FColor);
      canvas->FillRect(r);
    }
    if (FBandBorderStyle == bsSingle) {
      // The first row has no line above it. For a row starting at 27 the line fills 25 to 27, the
      // gap ArrangeBands left.
      if (r.Top > area.Top) {
        TRect line = Rect(area.Left, r.Top - kBandBorder, area.Right, r.Top);
        DrawEdge(canvas->Handle(), line, EDGE_ETCHED, BF_TOP);
      }
      // No gap is reserved between neighbours, so this line lies over the last two pixels of the
      // band to the left. That band has a lower index and is already painted, so it cannot cover
      // the line.
      if (r.Left > area.Left) {
        TRect line = Rect(r.Left - kBandBorder, r.Top, r.Left, r.Bottom);
        DrawEdge(canvas->Handle(), line, EDGE_ETCHED, BF_LEFT);
      }
    }
    int x = r.Left;
    if (!FFixedSize && !band->FFixedSize) {
      const TRect grip = Rect(r.Left + 2, r.Top + 1, r.Left + GripWidth - 2, r.Bottom - 1);
      PaintStyleFace(canvas, platform::TStyleFace::ToolBarHandle, grip,
                     platform::kFaceHorizontal | (Enabled() ? platform::kFaceEnabled : 0u));
      x += GripWidth;
    } else {
      x += 2;
    }
    if (FImages != nullptr && band->FImageIndex >= 0 && band->FImageIndex < FImages->Count()) {
      FImages->Draw(canvas, x, r.Top + (r.Height() - FImages->Height()) / 2, band->FImageIndex, Enabled());
      x += FImages->Width() + 2;
    }
    if (FShowText && !band->FText.empty()) {
      canvas->SetFont(Font());
      // A clear brush keeps the band's colour behind the text. It is set back to solid afterwards
      // because the next band's FillRect needs it.
      canvas->Brush()->SetStyle(bsClear);
      TRect text = Rect(x, r.Top, r.Right, r.Bottom);
      DrawText(canvas->Handle(), band->FText, -1, text, DT_SINGLELINE | DT_VCENTER | DT_LEFT);
      canvas->Brush()->SetStyle(bsSolid);
    }
  }
}
