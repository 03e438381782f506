// The toolbar and its buttons: rows of equally sized buttons, check buttons in groups,
// images from an image list, faces drawn by Qt's style.
#include <algorithm>

#include "host/widgets/ComCtrls.h"
#include "host/streaming/NameFixups.h"
#include "host/widgets/WidgetStylePrivate.h"

namespace {
// Width in pixels that SetStyle gives a button turned into a separator or divider.
constexpr int kSeparatorWidth = 8;
}

// --- TToolButton ---

TToolButton::TToolButton(TComponent* AOwner) : TGraphicControl(AOwner) {
  FControlStyle = csCaptureMouse | csClickEvents | csSetCaption;
  FWidth = 23;
  FHeight = 22;
}

TToolButton::~TToolButton() {
  // The bar holds plain pointers to its buttons, so a dying button must leave the list. If the bar
  // went first, its destructor has already set FToolBar to null.
  if (FToolBar != nullptr) FToolBar->RemoveButton(this);
}

BEGIN_MESSAGE_MAP(TToolButton, TGraphicControl)
  MESSAGE_HANDLER(CM_MOUSEENTER, TMessage, CMMouseEnter)
  MESSAGE_HANDLER(CM_MOUSELEAVE, TMessage, CMMouseLeave)
  MESSAGE_HANDLER(CM_TEXTCHANGED, TMessage, CMTextChanged)
END_MESSAGE_MAP

void TToolButton::SetParent(TWinControl* AParent) {
  if (AParent == Parent()) return;
  // Leaves the old bar before the parent changes; InsertButton then sets FToolBar again, but only
  // when the new parent is a TToolBar.
  if (FToolBar != nullptr) FToolBar->RemoveButton(this);
  TGraphicControl::SetParent(AParent);
  if (auto* bar = dynamic_cast<TToolBar*>(AParent)) bar->InsertButton(this);
}

void TToolButton::SetBounds(int ALeft, int ATop, int AWidth, int AHeight) {
  TGraphicControl::SetBounds(ALeft, ATop, AWidth, AHeight);
  // The toolbar decides where its buttons lie; a separator keeps its own width.
  if (FToolBar != nullptr && !FToolBar->FArranging) FToolBar->ButtonsChanged();
}

// Position in the bar's list, where hidden buttons and separators count too; -1 without a bar.
int TToolButton::Index() const {
  if (FToolBar == nullptr) return -1;
  const auto& list = FToolBar->FButtons;
  auto it = std::find(list.begin(), list.end(), this);
  return it == list.end() ? -1 : int(it - list.begin());
}

void TToolButton::LayoutChanged() {
  if (FToolBar != nullptr) FToolBar->ButtonsChanged();
  Invalidate();
}

void TToolButton::SetStyle(TToolButtonStyle value) {
  if (FStyle == value) return;
  FStyle = value;
  // Only a width still equal to the bar's standard is replaced, so a width chosen for this button
  // survives, as does any width while loading.
  if ((value == tbsSeparator || value == tbsDivider) && !(ComponentState() & csLoading) &&
      FToolBar != nullptr && FWidth == FToolBar->ButtonWidth())
    SetBounds(FLeft, FTop, kSeparatorWidth, FHeight);
  LayoutChanged();
}

void TToolButton::SetGrouped(bool value) {
  if (FGrouped == value) return;
  // Must be stored before Group() is called, which returns an empty list for an ungrouped button.
  FGrouped = value;
  // Joining a group with a down button keeps that one and releases this one.
  if (value && FDown)
    for (TToolButton* b : Group())
      if (b != this && b->FDown) {
        FDown = false;
        Invalidate();
        break;
      }
}

void TToolButton::SetWrap(bool value) {
  if (FWrap == value) return;
  FWrap = value;
  LayoutChanged();
}

void TToolButton::SetImageIndex(int value) {
  if (FImageIndex == value) return;
  FImageIndex = value;
  Invalidate();
}

void TToolButton::SetIndeterminate(bool value) {
  if (FIndeterminate == value) return;
  FIndeterminate = value;
  Invalidate();
}

void TToolButton::SetMarked(bool value) {
  if (FMarked == value) return;
  FMarked = value;
  Invalidate();
}

// The unbroken run of grouped check buttons around this one, itself included, in bar order. Any
// other button ends the run: with check, check, separator, check, the first button's group is the
// first two. Empty when this button has no bar, is not grouped or is not a check button.
std::vector<TToolButton*> TToolButton::Group() const {
  std::vector<TToolButton*> group;
  if (FToolBar == nullptr || !FGrouped || FStyle != tbsCheck) return group;
  const int index = Index();
  const auto& list = FToolBar->FButtons;
  auto member = [](const TToolButton* b) { return b->FGrouped && b->FStyle == tbsCheck; };
  int first = index, last = index;
  while (first > 0 && member(list[std::size_t(first - 1)])) --first;
  while (last + 1 < int(list.size()) && member(list[std::size_t(last + 1)])) ++last;
  for (int i = first; i <= last; ++i) group.push_back(list[std::size_t(i)]);
  return group;
}

void TToolButton::SetDown(bool value) {
  if (FDown == value) return;
  // Releases the others by writing FDown directly, so at most one button of the group stays down.
  // Releasing a button here does not look at FAllowAllUp; only Click applies that rule.
  if (value)
    for (TToolButton* b : Group())
      if (b != this && b->FDown) {
        b->FDown = false;
        b->Invalidate();
      }
  FDown = value;
  Invalidate();
}

void TToolButton::Click() {
  // The state changes before the inherited Click runs, so code called from there already sees the
  // new FDown. A grouped button that is down stays down unless FAllowAllUp is set.
  if (FStyle == tbsCheck) {
    if (!FDown)
      SetDown(true);
    else if (!FGrouped || FAllowAllUp)
      SetDown(false);
  }
  TGraphicControl::Click();
}

void TToolButton::MouseDown(TMouseButton Button, TShiftState Shift, int X, int Y) {
  if (Button == mbLeft && Enabled() && FStyle != tbsSeparator && FStyle != tbsDivider) {
    FPressed = true;
    Invalidate();
  }
  TGraphicControl::MouseDown(Button, Shift, X, Y);
}

void TToolButton::MouseMove(TShiftState Shift, int X, int Y) {
  // While the left button is held, the pressed look follows the pointer: it goes when the pointer
  // leaves the button and returns when it comes back.
  if (ControlState() & csLButtonDown) {
    const bool inside = PtInRect(ClientRect(), Point(X, Y));
    if (inside != FPressed && Enabled() && FStyle != tbsSeparator && FStyle != tbsDivider) {
      FPressed = inside;
      Invalidate();
    }
  }
  TGraphicControl::MouseMove(Shift, X, Y);
}

void TToolButton::MouseUp(TMouseButton Button, TShiftState Shift, int X, int Y) {
  if (Button == mbLeft && FPressed) {
    FPressed = false;
    Invalidate();
  }
  TGraphicControl::MouseUp(Button, Shift, X, Y);
}

void TToolButton::CMMouseEnter(TMessage&) {
  if (!FHot) {
    FHot = true;
    if (FToolBar != nullptr && FToolBar->Flat()) Invalidate();
  }
}

void TToolButton::CMMouseLeave(TMessage&) {
  if (FHot) {
    FHot = false;
    if (FToolBar != nullptr && FToolBar->Flat()) Invalidate();
  }
}

void TToolButton::CMTextChanged(TMessage&) {
  if (FToolBar != nullptr && FToolBar->ShowCaptions()) Invalidate();
}

void TToolButton::Paint() {
  TCanvas* canvas = Canvas();
  const TRect r = ClientRect();
  const bool flat = FToolBar != nullptr && FToolBar->Flat();
  if (FStyle == tbsSeparator) return;
  if (FStyle == tbsDivider) {
    // A strip two pixels wide around the middle, of which only the left edge is drawn: a width of
    // 8 gives 3 to 5.
    TRect line = Rect(r.Width() / 2 - 1, r.Top, r.Width() / 2 + 1, r.Bottom);
    DrawEdge(canvas->Handle(), line, EDGE_ETCHED, BF_LEFT);
    return;
  }
  const bool sunken = FPressed || FDown;
  unsigned face = 0;
  if (Enabled()) face |= platform::kFaceEnabled;
  if (FPressed) face |= platform::kFaceSunken;
  if (FDown) face |= platform::kFaceOn;
  if (FHot && Enabled()) face |= platform::kFaceHot;
  if (flat) face |= platform::kFaceAutoRaise;
  // A normal button is raised at all times, a flat one only while it is enabled and under the
  // pointer.
  if (!flat || (FHot && Enabled())) face |= platform::kFaceRaised;
  // A flat button at rest shows no panel.
  if (face & (platform::kFaceSunken | platform::kFaceOn | platform::kFaceRaised))
    PaintStyleFace(canvas, platform::TStyleFace::ToolButtonPanel, r, face);
  // The image (and the caption below it) in the middle, a pixel lower right when
  // pressed.
  const int shift = sunken ? 1 : 0;
  // The bar's normal images are the fallback; the disabled or hot list replaces them only when one
  // is assigned.
  TCustomImageList* images = FToolBar != nullptr ? FToolBar->Images() : nullptr;
  if (FToolBar != nullptr) {
    if (!Enabled() && FToolBar->DisabledImages() != nullptr)
      images = FToolBar->DisabledImages();
    else if (FHot && FToolBar->HotImages() != nullptr)
      images = FToolBar->HotImages();
  }
  const bool captions = FToolBar != nullptr && FToolBar->ShowCaptions() && !Caption().empty();
  int textHeight = 0;
  if (captions) {
    canvas->SetFont(Font());
    // Measured with the caption font just set, and on a fixed letter, so that captions of buttons
    // with the same font line up whatever their text.
    textHeight = canvas->TextHeight("W");
  }
  int imageHeight = 0;
  // An index outside the list draws no image and leaves imageHeight at 0, which centres the
  // caption alone.
  if (images != nullptr && FImageIndex >= 0 && FImageIndex < images->Count()) {
    imageHeight = images->Height();
    const int x = (r.Width() - images->Width()) / 2 + shift;
    // Image, one pixel of gap and caption are centred as one block. With a height of 40, an image
    // of 16 and text of 13, the image starts at (40 - 16 - 14) / 2 = 5 and ends at 21; the caption
    // starts at (40 + 16 - 13) / 2 + 1 = 22.
    const int y = (r.Height() - imageHeight - (captions ? textHeight + 1 : 0)) / 2 + shift;
    images->Draw(canvas, x, y, FImageIndex, Enabled() && !FIndeterminate);
  }
  if (captions) {
    TRect text = r;
    text.Top = (r.Height() + imageHeight - textHeight) / 2 + (imageHeight > 0 ? 1 : 0);
    text.Bottom = text.Top + textHeight;
    OffsetRect(text, shift, shift);
    // A clear brush keeps the text from painting a background over the panel.
    canvas->Brush()->SetStyle(bsClear);
    if (!Enabled()) canvas->Font()->SetColor(clGrayText);
    DrawText(canvas->Handle(), Caption(), -1, text, DT_CENTER | DT_SINGLELINE);
  }
}

// --- TToolBar ---

TToolBar::TToolBar(TComponent* AOwner) : TCustomControl(AOwner) {
  FControlStyle = csAcceptsControls | csCaptureMouse | csClickEvents | csDoubleClicks | csMenuEvents |
                  csSetCaption | csOpaque;
  FWidth = 150;
  FHeight = 29;
  FAlign = alTop;
  FAnchors = AnchorAlign[alTop];
  FColor = clBtnFace;
  FParentColor = false;
  Brush()->SetColor(clBtnFace);
}

TToolBar::~TToolBar() {
  DropNameFixups(this);
  // Buttons can outlive the bar, so their back pointers are cleared; otherwise their destructors
  // would call RemoveButton on a bar that is gone.
  for (TToolButton* b : FButtons) b->FToolBar = nullptr;
  FButtons.clear();
}

BEGIN_MESSAGE_MAP(TToolBar, TCustomControl)
  MESSAGE_HANDLER(CM_COLORCHANGED, TMessage, CMColorChanged)
END_MESSAGE_MAP

void TToolBar::CMColorChanged(TMessage& Message) {
  TCustomControl::Dispatch(Message);
  for (TToolButton* b : FButtons) b->Invalidate();
}

void TToolBar::InsertButton(TToolButton* button) {
  // A button is listed once; inserting it again changes neither its place nor the layout. New
  // buttons go to the end.
  if (std::find(FButtons.begin(), FButtons.end(), button) != FButtons.end()) return;
  button->FToolBar = this;
  FButtons.push_back(button);
  ButtonsChanged();
}

void TToolBar::RemoveButton(TToolButton* button) {
  auto it = std::find(FButtons.begin(), FButtons.end(), button);
  if (it == FButtons.end()) return;
  // The button leaves the list before ButtonsChanged, since it may be in its destructor and must
  // not be laid out again.
  FButtons.erase(it);
  button->FToolBar = nullptr;
  ButtonsChanged();
}

// Common path for changes that affect the layout. It does nothing while buttons are being placed,
// while the bar loads (Loaded makes up for it in one pass) or while it is destroyed. Arranging
// comes before AdjustSize because CanAutoSize reads the FRowCount found there.
void TToolBar::ButtonsChanged() {
  if (FArranging || (ComponentState() & (csLoading | csDestroying))) return;
  ArrangeButtons();
  if (FAutoSize) AdjustSize();
  Invalidate();
}

TRect TToolBar::ButtonArea() const {
  return InsideEdges(ClientRect(), FEdgeBorders, FEdgeInner, FEdgeOuter);
}

// Places the visible buttons from left to right and returns the height of all rows. A row is
// counted when its first button is placed, not when the previous one ends. With a left edge of 0,
// a right edge of 100 and buttons 23 wide, four end at 92; the fifth would reach 115, so it opens
// row two.
int TToolBar::ArrangeButtons() {
  // Each SetBounds below comes back through TToolButton::SetBounds, which would start a new layout
  // without this flag.
  FArranging = true;
  const TRect area = ButtonArea();
  const int left = area.Left + FIndent;
  int x = left, y = area.Top, rows = 0;
  bool rowOpen = false;
  for (TToolButton* b : FButtons) {
    if (!b->Visible()) continue;
    const bool separator = b->FStyle == tbsSeparator || b->FStyle == tbsDivider;
    // Separators and dividers keep their own width; other buttons are forced to the bar's.
    const int w = separator ? b->Width() : FButtonWidth;
    // The first button of a row stays there even when it is wider than the area, so no empty row
    // arises.
    if (FWrapable && rowOpen && x + w > area.Right && x > left) {
      x = left;
      y += FButtonHeight;
      rowOpen = false;
    }
    if (!rowOpen) {
      ++rows;
      rowOpen = true;
    }
    b->SetBounds(x, y, w, FButtonHeight);
    x += w;
    // A button's own wrap breaks the row after it even when FWrapable is off. On the last visible
    // button it adds no row, since rowOpen stays false and nothing follows.
    if (b->FWrap) {
      x = left;
      y += FButtonHeight;
      rowOpen = false;
    }
  }
  FRowCount = rows;
  FArranging = false;
  return rows * FButtonHeight;
}

bool TToolBar::CanAutoSize(int& NewWidth, int& NewHeight) {
  (void)NewWidth;
  // In a cool bar the band gives the height.
  if (dynamic_cast<TCoolBar*>(Parent()) != nullptr) return true;
  const TRect client = ClientRect();
  const TRect area = ButtonArea();
  // Height taken by the top and bottom edges, added again around the rows. An empty bar still
  // counts one row: with buttons 22 high and edges of 2 the height becomes 24.
  const int edges = client.Height() - area.Height();
  NewHeight = std::max(FRowCount, 1) * FButtonHeight + edges;
  return true;
}

void TToolBar::SetAutoSize(bool value) {
  if (FAutoSize == value) return;
  FAutoSize = value;
  if (value) {
    // Brings FRowCount up to date before AdjustSize asks for the height; turning the option off
    // leaves the size as it is.
    ArrangeButtons();
    AdjustSize();
  }
}

void TToolBar::SetBounds(int ALeft, int ATop, int AWidth, int AHeight) {
  // Compared before the inherited call, which stores the new size.
  const bool resized = AWidth != Width() || AHeight != Height();
  TCustomControl::SetBounds(ALeft, ATop, AWidth, AHeight);
  if (resized && !FArranging && !(ComponentState() & (csLoading | csDestroying))) {
    const int rows = FRowCount;
    ArrangeButtons();
    // A new width can change the number of rows, and only then is another height needed; a resize
    // that keeps the row count ends here.
    if (FAutoSize && rows != FRowCount) AdjustSize();
  }
}

// ButtonsChanged was ignored while the properties were being read, so the layout and automatic
// size are worked out here once.
void TToolBar::Loaded() {
  TCustomControl::Loaded();
  ResolveNameFixups(this);
  ArrangeButtons();
  if (FAutoSize) AdjustSize();
  Invalidate();
}

void TToolBar::Notification(TComponent* AComponent, TOperation Operation) {
  TCustomControl::Notification(AComponent, Operation);
  if (Operation != opRemove) return;
  // One list may serve in several roles, so each field is checked on its own.
  if (AComponent == FImages) SetImages(nullptr);
  if (AComponent == FDisabledImages) SetDisabledImages(nullptr);
  if (AComponent == FHotImages) SetHotImages(nullptr);
}

// Shared by the three image properties; field refers to the bar's own member. The bar asks the new
// list for a free notification so that Notification can clear the pointer when the list is
// destroyed.
void TToolBar::SetImageList(TCustomImageList*& field, TCustomImageList* value) {
  if (field == value) return;
  if (field != nullptr) {
    field->RemoveFreeNotification(this);
  }
  field = value;
  if (value != nullptr) value->FreeNotification(this);
  for (TToolButton* b : FButtons) b->Invalidate();
}

void TToolBar::SetImages(TCustomImageList* value) { SetImageList(FImages, value); }
void TToolBar::SetDisabledImages(TCustomImageList* value) { SetImageList(FDisabledImages, value); }
void TToolBar::SetHotImages(TCustomImageList* value) { SetImageList(FHotImages, value); }

void TToolBar::SetButtonWidth(int value) {
  // A size below 1 is ignored, not raised to 1, and the old one stays.
  if (FButtonWidth == value || value < 1) return;
  FButtonWidth = value;
  ButtonsChanged();
}

void TToolBar::SetButtonHeight(int value) {
  if (FButtonHeight == value || value < 1) return;
  FButtonHeight = value;
  ButtonsChanged();
}

void TToolBar::SetEdgeBorders(TEdgeBorders value) {
  if (FEdgeBorders == value) return;
  FEdgeBorders = value;
  ButtonsChanged();
}

void TToolBar::SetEdgeInner(TEdgeStyle value) {
  if (FEdgeInner == value) return;
  FEdgeInner = value;
  ButtonsChanged();
}

void TToolBar::SetEdgeOuter(TEdgeStyle value) {
  if (FEdgeOuter == value) return;
  FEdgeOuter = value;
  ButtonsChanged();
}

void TToolBar::SetFlat(bool value) {
  if (FFlat == value) return;
  FFlat = value;
  Invalidate();
}

void TToolBar::SetIndent(int value) {
  if (FIndent == value) return;
  FIndent = value;
  ButtonsChanged();
}

void TToolBar::SetShowCaptions(bool value) {
  if (FShowCaptions == value) return;
  FShowCaptions = value;
  Invalidate();
}

void TToolBar::SetWrapable(bool value) {
  if (FWrapable == value) return;
  FWrapable = value;
  ButtonsChanged();
}

void TToolBar::SetTransparent(bool value) {
  if (FTransparent == value) return;
  FTransparent = value;
  // csOpaque has to agree with Paint, which fills the background only when the bar is not
  // transparent.
  if (value)
    FControlStyle &= ~csOpaque;
  else
    FControlStyle |= csOpaque;
  Invalidate();
}

void TToolBar::Paint() {
  TCanvas* canvas = Canvas();
  if (!FTransparent) {
    canvas->Brush()->SetColor(Color());
    canvas->Brush()->SetStyle(bsSolid);
    canvas->FillRect(ClientRect());
  }
  DrawEdges(canvas, ClientRect(), FEdgeBorders, FEdgeInner, FEdgeOuter);
}
