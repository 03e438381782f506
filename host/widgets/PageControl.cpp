/*
 * Keeps the ordered sheets of a tab control, decides which one is shown, and draws and hit-tests
 * the row of tabs. Sheet and control point at each other, and InsertPage and RemovePage keep both
 * sides in step. Mouse and keyboard choices end in ChangeActivePage, which asks OnChanging, calls
 * SetActivePage and then fires OnChange; a direct SetActivePage fires neither. Two numberings are
 * in use: page indexes count all sheets in FPages, while TabIndex, TabRect and IndexOfTabAt count
 * only the sheets with visible tabs.
 */
#include "host/widgets/PageControl.h"

#include <algorithm>

#include "host/graphics/Bitmap.h"
#include "host/streaming/NameFixups.h"
#include "host/widgets/StyleFaces.h"

namespace {

// Tabs start this far from the left edge and from the top; the selected tab stands
// out by the same amount on its sides and above.
constexpr int kTabInset = 2;
// Room beside a tab's caption on each side.
constexpr int kCaptionMargin = 6;
// The pane's frame around the sheets: left, right and bottom, and under the tabs.
constexpr int kPaneMargin = 4;
constexpr int kPaneTopMargin = 2;

// Extent of a tab caption in `font` (ampersands mark accelerators).
TSize CaptionExtent(TFont* font, const String& caption) {
  // The tiny bitmap only lends a canvas to measure on, as DT_CALCRECT draws nothing. An empty
  // caption is measured as a space so that it still has a height.
  TBitmap scratch(1, 1);
  scratch.Canvas()->SetFont(font);
  TRect r = Rect(0, 0, 0, 0);
  DrawText(scratch.Canvas()->Handle(), caption.empty() ? String(" ") : caption, -1, r,
           DT_CALCRECT | DT_SINGLELINE);
  return {r.Width(), r.Height()};
}

// The selected tab stands out on its sides and above, and covers the pane's top line.
TRect SelectedTabRect(TRect r) {
  // A tab at (2, 2, 50, 22) becomes (0, 0, 52, 23); the extra row at the bottom is what hides the
  // pane's line.
  InflateRect(r, kTabInset, 0);
  r.Top = 0;
  r.Bottom += 1;
  return r;
}

// Climbs the parent chain from `control`, which itself counts as contained; a null control gives
// false.
bool Contains(const TWinControl* parent, const TWinControl* control) {
  for (const TWinControl* c = control; c != nullptr; c = c->Parent())
    if (c == parent) return true;
  return false;
}

}  // namespace

// --- TTabSheet ---

TTabSheet::TTabSheet(TComponent* AOwner) : TWinControl(AOwner) {
  FControlStyle |= csAcceptsControls;
  FVisible = false;  // the page control shows its active sheet
  FAlign = alClient;
}

TTabSheet::~TTabSheet() {
  // Keeps FPages free of a pointer to a dead sheet. When the page control goes first, it has
  // already cleared FPageControl.
  if (FPageControl != nullptr) FPageControl->RemovePage(this);
}

BEGIN_MESSAGE_MAP(TTabSheet, TWinControl)
  MESSAGE_HANDLER(CM_TEXTCHANGED, TMessage, CMTextChanged)
END_MESSAGE_MAP

void TTabSheet::SetPageControl(TPageControl* value) {
  if (value == FPageControl) return;
  if (FPageControl != nullptr) FPageControl->RemovePage(this);
  // The parent is set before InsertPage, which may bring the sheet to the front and show it at
  // once.
  SetParent(value);
  if (value != nullptr) value->InsertPage(this);
}

int TTabSheet::PageIndex() const {
  if (FPageControl == nullptr) return -1;
  const auto& pages = FPageControl->FPages;
  return int(std::find(pages.begin(), pages.end(), this) - pages.begin());
}

void TTabSheet::SetPageIndex(int value) {
  if (FPageControl != nullptr) FPageControl->MovePage(this, value);
}

void TTabSheet::SetTabVisible(bool value) {
  if (value == FTabVisible) return;
  FTabVisible = value;
  // Hiding the active sheet's tab does not choose another sheet: the sheet stays shown, TabIndex
  // gives -1 and no tab is drawn as selected.
  if (FPageControl != nullptr) FPageControl->TabsChanged();
}

void TTabSheet::CMTextChanged(TMessage& Message) {
  TWinControl::Dispatch(Message);
  // Without a fixed tab width a new caption changes this tab's width and moves the tabs after it.
  if (FPageControl != nullptr) FPageControl->TabsChanged();
}

// --- TPageControl: sheets ---

TPageControl::TPageControl(TComponent* AOwner) : TCustomControl(AOwner) {
  FControlStyle |= csAcceptsControls;
  FControlStyle &= ~csSetCaption;
  FTabStop = true;
  FColor = clBtnFace;
  FParentColor = false;
  SetBounds(Left(), Top(), 289, 193);
}

TPageControl::~TPageControl() {
  DropNameFixups(this);
  // The sheets go with the control's children; they must not call back.
  for (TTabSheet* page : FPages) page->FPageControl = nullptr;
  FPages.clear();
  FActivePage = nullptr;
}

BEGIN_MESSAGE_MAP(TPageControl, TCustomControl)
  MESSAGE_HANDLER(WM_GETDLGCODE, TMessageView, WMGetDlgCode)
  MESSAGE_HANDLER(CM_DIALOGKEY, TCMDialogKey, CMDialogKey)
  MESSAGE_HANDLER(CM_DIALOGCHAR, TCMDialogChar, CMDialogChar)
  MESSAGE_HANDLER(CM_FONTCHANGED, TMessage, CMFontChanged)
  MESSAGE_HANDLER(CM_FOCUSCHANGED, TCMFocusChanged, CMFocusChanged)
END_MESSAGE_MAP

// A sheet added to a control that shows none becomes the shown one, except while a
// description is read: then the stored ActivePage decides in Loaded.
void TPageControl::InsertPage(TTabSheet* page) {
  FPages.push_back(page);
  // Must come before SetActivePage, which ignores a sheet whose PageControl() is not this control.
  page->FPageControl = this;
  if (FActivePage == nullptr && !(ComponentState() & csLoading))
    SetActivePage(page);
  else
    page->SetVisible(page == FActivePage);
  TabsChanged();
}

void TPageControl::RemovePage(TTabSheet* page) {
  const auto it = std::find(FPages.begin(), FPages.end(), page);
  if (it == FPages.end()) return;
  // The successor is looked up while the sheet is still listed, because the search starts from its
  // place. With A, B, C and C active, it wraps to A.
  TTabSheet* next = page == FActivePage ? FindNextPage(page, true, true) : FActivePage;
  FPages.erase(it);
  page->FPageControl = nullptr;
  // The search ends at its starting sheet, so a sheet with the only visible tab finds itself; no
  // sheet is then active.
  if (next == page) next = nullptr;
  if (page == FActivePage) {
    FActivePage = nullptr;
    SetActivePage(next);
  }
  TabsChanged();
}

void TPageControl::MovePage(TTabSheet* page, int index) {
  const auto it = std::find(FPages.begin(), FPages.end(), page);
  if (it == FPages.end()) return;
  FPages.erase(it);
  // The index is the place after removal: moving A to 2 in A, B, C leaves two sheets and gives B,
  // C, A. Larger values also mean the end, negative ones the front.
  index = std::clamp(index, 0, int(FPages.size()));
  FPages.insert(FPages.begin() + index, page);
  TabsChanged();
}

void TPageControl::TabsChanged() {
  Realign();
  Invalidate();
}

std::vector<TTabSheet*> TPageControl::VisibleTabs() const {
  std::vector<TTabSheet*> tabs;
  for (TTabSheet* page : FPages)
    if (page->TabVisible()) tabs.push_back(page);
  return tabs;
}

void TPageControl::SetActivePage(TTabSheet* value) {
  // Another control's sheet is ignored; null is accepted and hides all the sheets.
  if (value != nullptr && value->PageControl() != this) return;
  if (value == FActivePage) return;
  FActivePage = value;
  ShowActivePage();
  Invalidate();
}

void TPageControl::ShowActivePage() {
  if (FActivePage != nullptr) {
    // The new sheet is raised and shown before the others are hidden, so the pane is not left bare
    // in between.
    FActivePage->BringToFront();
    FActivePage->SetVisible(true);
  }
  for (TTabSheet* page : FPages)
    if (page != FActivePage) page->SetVisible(false);
}

int TPageControl::ActivePageIndex() const { return FActivePage != nullptr ? FActivePage->PageIndex() : -1; }

void TPageControl::SetActivePageIndex(int value) {
  // An index outside the sheets deactivates the current one instead of failing.
  SetActivePage(value >= 0 && value < PageCount() ? FPages[std::size_t(value)] : nullptr);
}

int TPageControl::TabIndex() const {
  const std::vector<TTabSheet*> tabs = VisibleTabs();
  const auto it = std::find(tabs.begin(), tabs.end(), FActivePage);
  return it == tabs.end() ? -1 : int(it - tabs.begin());
}

TTabSheet* TPageControl::FindNextPage(TTabSheet* CurPage, bool GoForward, bool CheckTabVisible) const {
  const int count = PageCount();
  if (count == 0) return nullptr;
  const auto it = std::find(FPages.begin(), FPages.end(), CurPage);
  // For a sheet not in the list, or null, the start is chosen so that the first step lands on the
  // first sheet going forward and on the last going back.
  int start = it == FPages.end() ? (GoForward ? count - 1 : 0) : int(it - FPages.begin());
  int i = start;
  for (int step = 0; step < count; ++step) {
    // Adding count - 1 steps back without a negative remainder: from 0 of three sheets, (0 + 2) %
    // 3 is 2. After count steps the walk is back at the start, so CurPage itself can be the
    // result.
    i = GoForward ? (i + 1) % count : (i + count - 1) % count;
    TTabSheet* page = FPages[std::size_t(i)];
    if (!CheckTabVisible || page->TabVisible()) return page;
  }
  return nullptr;
}

void TPageControl::SelectNextPage(bool GoForward, bool CheckTabVisible) {
  ChangeActivePage(FindNextPage(FActivePage, GoForward, CheckTabVisible));
}

bool TPageControl::CanChange() {
  bool allow = true;
  if (OnChanging) OnChanging(this, allow);
  return allow;
}

void TPageControl::Change() {
  if (OnChange) OnChange(this);
}

void TPageControl::ChangeActivePage(TTabSheet* page) {
  // The handler is asked only about a real change; choosing the active sheet again, or finding no
  // sheet, raises no event.
  if (page == nullptr || page == FActivePage || !CanChange()) return;
  SetActivePage(page);
  Change();
}

void TPageControl::Loaded() {
  TCustomControl::Loaded();
  // Name references are resolved before the fallback, which takes the first sheet with a visible
  // tab only if no active sheet is set by then.
  ResolveNameFixups(this);
  if (FActivePage == nullptr) SetActivePage(FindNextPage(nullptr, true, true));
  // Needed even when SetActivePage was not called here: sheets inserted during loading without an
  // active one were left hidden.
  ShowActivePage();
}

// --- layout ---

void TPageControl::SetTabHeight(int value) {
  // A negative height counts as 0, the automatic height.
  value = std::max(value, 0);
  if (value == FTabHeight) return;
  FTabHeight = value;
  TabsChanged();
}

void TPageControl::SetTabWidth(int value) {
  value = std::max(value, 0);
  if (value == FTabWidth) return;
  FTabWidth = value;
  TabsChanged();
}

// The bottom of the tabs, where the pane starts.
int TPageControl::TabRowHeight() const {
  // "Ag" has both an ascender and a descender. If it measures 13 high, the tabs are 20 high and
  // the row ends at 22.
  const int height = FTabHeight > 0 ? FTabHeight : CaptionExtent(Font(), "Ag").cy + 7;
  return kTabInset + height;
}

TRect TPageControl::TabRect(int index) const {
  const std::vector<TTabSheet*> tabs = VisibleTabs();
  if (index < 0 || index >= int(tabs.size())) return {};
  int x = kTabInset;
  // Adds up the widths of the tabs before `index`; the range check above guarantees that the loop
  // ends. With a fixed width of 50, tab 2 starts at 2 + 50 + 50 = 102.
  for (int i = 0;; ++i) {
    const int w = FTabWidth > 0 ? FTabWidth : CaptionExtent(Font(), tabs[std::size_t(i)]->Caption()).cx + 2 * kCaptionMargin;
    if (i == index) return Rect(x, kTabInset, x + w, TabRowHeight());
    x += w;
  }
}

int TPageControl::IndexOfTabAt(int X, int Y) const {
  const int count = int(VisibleTabs().size());
  const int selected = TabIndex();
  // The selected tab first: it stands out over its neighbours.
  if (selected >= 0 && PtInRect(SelectedTabRect(TabRect(selected)), Point(X, Y))) return selected;
  for (int i = 0; i < count; ++i)
    if (PtInRect(TabRect(i), Point(X, Y))) return i;
  return -1;
}

TRect TPageControl::DisplayRect() const {
  // The maxima stop the rectangle from turning inside out in a tiny control: at width 3 both sides
  // are 4, which leaves it empty.
  return Rect(kPaneMargin, TabRowHeight() + kPaneTopMargin, std::max(kPaneMargin, Width() - kPaneMargin),
              std::max(TabRowHeight() + kPaneTopMargin, Height() - kPaneMargin));
}

// The incoming rectangle is replaced, so the client-aligned sheets fill exactly the inside of the
// pane.
void TPageControl::AdjustClientRect(TRect& Rect) { Rect = DisplayRect(); }

// --- painting ---

void TPageControl::Paint() {
  TCanvas* canvas = Canvas();
  canvas->Brush()->SetColor(Color());
  canvas->Brush()->SetStyle(bsSolid);
  canvas->FillRect(ClientRect());
  // The pane comes before the tabs, so that the selected tab can cover its top line.
  DrawTabPaneFace(canvas, Rect(0, TabRowHeight(), Width(), Height()));

  const std::vector<TTabSheet*> tabs = VisibleTabs();
  const int selected = TabIndex();
  canvas->SetFont(Font());
  // Captions must not paint a background over the tab face.
  SetBkMode(canvas->Handle(), TRANSPARENT);
  auto drawTab = [&](int i) {
    TRect r = TabRect(i);
    TTabFaceState state = Enabled() ? 0u : unsigned(tfDisabled);
    if (i == selected) {
      r = SelectedTabRect(r);
      state |= tfSelected;
      if (Focused()) state |= tfFocused;
    }
    DrawTabFace(canvas, r, state);
    TRect text = r;
    canvas->Font()->SetColor(Enabled() ? Font()->Color() : clGrayText);
    DrawText(canvas->Handle(), tabs[std::size_t(i)]->Caption(), -1, text, DT_CENTER | DT_VCENTER | DT_SINGLELINE);
    if (i == selected && Focused()) {
      InflateRect(r, -3, -3);
      canvas->DrawFocusRect(r);
    }
  };
  for (int i = 0; i < int(tabs.size()); ++i)
    if (i != selected) drawTab(i);
  if (selected >= 0) drawTab(selected);  // the selected tab over its neighbours
}

// --- input ---

void TPageControl::MouseDown(TMouseButton Button, TShiftState Shift, int X, int Y) {
  if (Button == mbLeft) {
    const int index = IndexOfTabAt(X, Y);
    if (index >= 0) {
      // Focus moves to the control before the change, so it need not stay in a sheet about to be
      // hidden.
      if (CanFocus()) SetFocus();
      // The hit index counts visible tabs, so it is looked up in VisibleTabs() and not in FPages.
      ChangeActivePage(VisibleTabs()[std::size_t(index)]);
    }
  }
  TCustomControl::MouseDown(Button, Shift, X, Y);
}

// The arrows move between neighbouring tabs and stop at the ends.
void TPageControl::KeyDown(Word& Key, TShiftState Shift) {
  // The inherited handler runs first and may change Key, which is passed by reference.
  TCustomControl::KeyDown(Key, Shift);
  const bool back = Key == VK_LEFT || Key == VK_UP;
  const bool forward = Key == VK_RIGHT || Key == VK_DOWN;
  if (!back && !forward) return;
  const std::vector<TTabSheet*> tabs = VisibleTabs();
  // With no selected tab TabIndex is -1, so forward reaches the first tab and back gives -2, which
  // is ignored.
  const int index = TabIndex() + (forward ? 1 : -1);
  if (index >= 0 && index < int(tabs.size())) ChangeActivePage(tabs[std::size_t(index)]);
  // The arrow is used up even at either end, where nothing changes.
  Key = 0;
}

// Claims the arrow keys, which dialog navigation would otherwise take before KeyDown sees them.
void TPageControl::WMGetDlgCode(TMessageView& Message) { Message.Result = DLGC_WANTARROWS; }

// Ctrl+Tab and Ctrl+Shift+Tab turn the pages while the focus is anywhere inside.
void TPageControl::CMDialogKey(TCMDialogKey& Message) {
  // GetKeyState is negative while a key is down, so Shift not held means forward.
  if (Message.CharCode() == VK_TAB && GetKeyState(VK_CONTROL) < 0 &&
      Contains(this, static_cast<TWinControl*>(GetFocus()))) {
    SelectNextPage(GetKeyState(VK_SHIFT) >= 0);
    Message.Result = 1;
    return;
  }
  TCustomControl::Dispatch(Message);
}

void TPageControl::CMDialogChar(TCMDialogChar& Message) {
  for (TTabSheet* page : VisibleTabs()) {
    // The first visible tab with a matching accelerator wins. While the control is hidden or
    // disabled, the key goes on to the inherited handler.
    if (IsAccel(Message.CharCode(), page->Caption()) && Showing() && Enabled()) {
      if (CanFocus()) SetFocus();
      ChangeActivePage(page);
      Message.Result = 1;
      return;
    }
  }
  TCustomControl::Dispatch(Message);
}

void TPageControl::CMFontChanged(TMessage& Message) {
  TCustomControl::Dispatch(Message);
  // The font sets the automatic tab sizes, and with them the top of the sheets.
  TabsChanged();
}

void TPageControl::CMFocusChanged(TCMFocusChanged& Message) {
  TCustomControl::Dispatch(Message);
  // Paint marks the selected tab differently while the control has the focus.
  Invalidate();
}
