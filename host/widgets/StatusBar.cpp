// The status bar: one simple text or a row of panels, and the size grip.
#include <algorithm>

#include "host/widgets/ComCtrls.h"
#include "host/widgets/WidgetStylePrivate.h"

namespace {
constexpr int kTextIndent = 2;  // between a panel's edge and its text
// Indexed by TAlignment, so the order has to follow that enumeration.
const UINT kAlignmentFlags[] = {DT_LEFT, DT_RIGHT, DT_CENTER};
}  // namespace

// --- TStatusPanel ---

int TStatusPanel::Index() const { return FPanels != nullptr ? FPanels->IndexOf(this) : -1; }

// A panel reports to its collection, which repaints the whole bar, since a new width shifts the
// panels after it. A panel without a collection just keeps the value.
void TStatusPanel::Changed() {
  if (FPanels != nullptr) FPanels->Changed();
}

void TStatusPanel::SetText(const String& value) {
  if (FText == value) return;
  FText = value;
  Changed();
}

void TStatusPanel::SetWidth(int value) {
  // Limited before the comparison, so a negative width given to a panel of width 0 counts as no
  // change.
  value = std::max(0, value);
  if (FWidth == value) return;
  FWidth = value;
  Changed();
}

void TStatusPanel::SetStyle(TStatusPanelStyle value) {
  if (FStyle == value) return;
  FStyle = value;
  Changed();
}

void TStatusPanel::SetBevel(TStatusPanelBevel value) {
  if (FBevel == value) return;
  FBevel = value;
  Changed();
}

void TStatusPanel::SetAlignment(TAlignment value) {
  if (FAlignment == value) return;
  FAlignment = value;
  Changed();
}

void TStatusPanel::Assign(TPersistent* Source) {
  if (auto* s = dynamic_cast<TStatusPanel*>(Source)) {
    // Copies the fields directly, for one repaint instead of one per setter. FPanels is left
    // alone: the panel stays in its own collection.
    FText = s->FText;
    FWidth = s->FWidth;
    FStyle = s->FStyle;
    FBevel = s->FBevel;
    FAlignment = s->FAlignment;
    Changed();
    return;
  }
  TPersistent::Assign(Source);
}

// --- TStatusPanels ---

TStatusPanels::~TStatusPanels() = default;

void TStatusPanels::Changed() {
  if (FStatusBar != nullptr) FStatusBar->Invalidate();
}

// The collection owns the new panel; the returned pointer is good until Delete, Clear or Assign
// removes that panel.
TStatusPanel* TStatusPanels::Add() {
  FItems.push_back(std::make_unique<TStatusPanel>(this));
  Changed();
  return FItems.back().get();
}

void TStatusPanels::Delete(int index) {
  if (index < 0 || index >= Count())
    throw EInvalidOperation("List index out of bounds (" + std::to_string(index) + ")");
  FItems.erase(FItems.begin() + index);
  Changed();
}

void TStatusPanels::Clear() {
  FItems.clear();
  Changed();
}

int TStatusPanels::IndexOf(const TStatusPanel* panel) const {
  for (std::size_t i = 0; i < FItems.size(); ++i)
    if (FItems[i].get() == panel) return int(i);
  return -1;
}

void TStatusPanels::Assign(TPersistent* Source) {
  if (auto* s = dynamic_cast<TStatusPanels*>(Source)) {
    // Without this test, assigning the collection to itself would clear the very panels it is
    // about to copy.
    if (s == this) return;
    FItems.clear();
    for (const auto& panel : s->FItems) {
      // Each copy is a new panel tied to this collection, so the two bars share none, and pointers
      // to this collection's former panels are no longer valid.
      FItems.push_back(std::make_unique<TStatusPanel>(this));
      FItems.back()->Assign(panel.get());
    }
    Changed();
    return;
  }
  TPersistent::Assign(Source);
}

// --- TStatusBar ---

TStatusBar::TStatusBar(TComponent* AOwner)
    : TCustomControl(AOwner), FPanels(std::make_unique<TStatusPanels>(this)) {
  FControlStyle = csCaptureMouse | csClickEvents | csDoubleClicks | csOpaque;
  FWidth = 150;
  FHeight = 19;
  FAlign = alBottom;
  FAnchors = AnchorAlign[alBottom];
  FColor = clBtnFace;
  FParentColor = false;
  Brush()->SetColor(clBtnFace);
  Canvas()->SetFont(Font());
}

TStatusBar::~TStatusBar() = default;

BEGIN_MESSAGE_MAP(TStatusBar, TCustomControl)
  MESSAGE_HANDLER(CM_FONTCHANGED, TMessage, CMFontChanged)
  MESSAGE_HANDLER(CM_COLORCHANGED, TMessage, CMColorChanged)
END_MESSAGE_MAP

void TStatusBar::CMFontChanged(TMessage& Message) {
  // The base class handles the message first; then the canvas, which holds a font of its own, is
  // given the current one.
  TCustomControl::Dispatch(Message);
  Canvas()->SetFont(Font());
  Invalidate();
}

void TStatusBar::CMColorChanged(TMessage& Message) {
  TCustomControl::Dispatch(Message);
  Invalidate();
}

void TStatusBar::SetSimplePanel(bool value) {
  if (FSimplePanel == value) return;
  FSimplePanel = value;
  Invalidate();
}

void TStatusBar::SetSimpleText(const String& value) {
  if (FSimpleText == value) return;
  FSimpleText = value;
  // While panels are showing, the text is only stored; SetSimplePanel repaints when it comes into
  // view.
  if (FSimplePanel) Invalidate();
}

void TStatusBar::SetSizeGrip(bool value) {
  if (FSizeGrip == value) return;
  FSizeGrip = value;
  Invalidate();
}

// The grip needs a sizeable form as the direct parent; a bar placed inside another control shows
// none.
bool TStatusBar::SizeGripShown() const {
  if (!FSizeGrip) return false;
  auto* form = dynamic_cast<TCustomForm*>(Parent());
  return form != nullptr && (form->BorderStyle() == bsSizeable || form->BorderStyle() == bsSizeToolWin);
}

// The last panel ignores its own width and runs to the right edge, less a square for the grip.
// With a client area of 300 by 19, a grip and widths 100, 50 and 50, the panels span 0-100,
// 100-150 and 150-281. If the earlier panels already pass that edge, the last one becomes empty
// rather than negative, and Paint skips it. The index must be valid.
TRect TStatusBar::PanelRect(int index) const {
  const int right = ClientWidth() - (SizeGripShown() ? ClientHeight() : 0);
  int x = 0;
  for (int i = 0; i < index; ++i) x += FPanels->Items(i)->Width();
  const bool last = index + 1 == FPanels->Count();
  const int r = last ? std::max(right, x) : x + FPanels->Items(index)->Width();
  return Rect(x, 0, r, ClientHeight());
}

void TStatusBar::PaintText(const String& text, TRect r, TAlignment alignment) {
  TCanvas* canvas = Canvas();
  // Set on every call, because an OnDrawPanel handler may have left another font on the canvas.
  canvas->SetFont(Font());
  // A clear brush keeps DrawText from filling behind the letters; the solid style is put back
  // below for the fills that follow.
  canvas->Brush()->SetStyle(bsClear);
  InflateRect(r, -kTextIndent, 0);
  DrawText(canvas->Handle(), text, -1, r, DT_SINGLELINE | DT_VCENTER | DT_EXPANDTABS | kAlignmentFlags[alignment]);
  canvas->Brush()->SetStyle(bsSolid);
}

void TStatusBar::DrawPanel(TStatusPanel* Panel, const TRect& Rect) {
  if (OnDrawPanel)
    OnDrawPanel(this, Panel, Rect);
}

void TStatusBar::Paint() {
  TCanvas* canvas = Canvas();
  canvas->Brush()->SetStyle(bsSolid);
  canvas->Brush()->SetColor(Color());
  canvas->FillRect(ClientRect());
  const bool grip = SizeGripShown();
  if (FSimplePanel) {
    TRect r = ClientRect();
    if (grip) r.Right -= ClientHeight();
    PaintText(FSimpleText, r, taLeftJustify);
  } else {
    for (int i = 0; i < FPanels->Count(); ++i) {
      TStatusPanel* panel = FPanels->Items(i);
      TRect r = PanelRect(i);
      if (r.IsEmpty()) continue;
      // Panels are separated by two pixels: each one's frame leaves out its last column.
      TRect frame = Rect(r.Left, r.Top + 1, r.Right - 2, r.Bottom);
      if (panel->Bevel() != pbNone) {
        // Shadow above and highlight below make a panel look sunken; swapping the two makes it
        // look raised.
        const TColor top = panel->Bevel() == pbLowered ? clBtnShadow : clBtnHighlight;
        const TColor bottom = panel->Bevel() == pbLowered ? clBtnHighlight : clBtnShadow;
        Frame3D(canvas, frame, top, bottom, 1);
      } else {
        // Shrinks by the one pixel a bevel would take, so contents line up with those of bevelled
        // panels.
        InflateRect(frame, -1, -1);
      }
      if (panel->Style() == psOwnerDraw) {
        // The handler starts with the bar's own font and colour, whatever an earlier panel's
        // handler left behind.
        canvas->SetFont(Font());
        canvas->Brush()->SetColor(Color());
        DrawPanel(panel, frame);
      } else {
        PaintText(panel->Text(), frame, panel->Alignment());
      }
    }
  }
  // Drawn last, so the grip stays visible even where fixed-width panels reach into its square.
  if (grip) {
    const int size = ClientHeight();
    const TRect r = Rect(ClientWidth() - size, 0, ClientWidth(), size);
    PaintStyleFace(canvas, platform::TStyleFace::SizeGrip, r, platform::kFaceEnabled);
  }
}
