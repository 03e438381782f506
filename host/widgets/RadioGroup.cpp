// Group boxes and radio groups painted by the host canvas, the radio marks in the
// style's look.
#include "host/widgets/RadioGroup.h"

#include <algorithm>

#include "host/widgets/StyleFaces.h"

namespace {

// Height of a line of the control's font: the frame's top line runs through its middle.
int FontLineHeight(TCanvas* canvas, TFont* font) {
  // The font stays set on the canvas, and the group box's Paint relies on that when it draws the
  // caption.
  canvas->SetFont(font);
  return canvas->TextHeight("0");
}

constexpr int kIndicatorSize = 13;  // the round check mark of a radio button
constexpr int kCaptionGap = 4;      // between the mark and the caption

}  // namespace

// --- TCustomGroupBox ---

TCustomGroupBox::TCustomGroupBox(TComponent* AOwner) : TCustomControl(AOwner) {
  FControlStyle = csAcceptsControls | csCaptureMouse | csClickEvents | csSetCaption | csDoubleClicks |
                  csReplicatable | csParentBackground;
  FWidth = 185;
  FHeight = 105;
}

BEGIN_MESSAGE_MAP(TCustomGroupBox, TCustomControl)
  MESSAGE_HANDLER(CM_TEXTCHANGED, TMessage, CMTextChanged)
  MESSAGE_HANDLER(CM_FONTCHANGED, TMessage, CMFontChanged)
END_MESSAGE_MAP

void TCustomGroupBox::AdjustClientRect(TRect& Rect) {
  TCustomControl::AdjustClientRect(Rect);
  // Children start below the caption line and 2 pixels inside the frame: a line of 13 moves the
  // top down by 15.
  Rect.Top += FontLineHeight(Canvas(), Font());
  InflateRect(Rect, -2, -2);
}

void TCustomGroupBox::Paint() {
  TCanvas* canvas = Canvas();
  canvas->Brush()->SetColor(Color());
  canvas->FillRect(ClientRect());
  const int line = FontLineHeight(canvas, Font());
  // For a line of 13 the frame starts at 13 / 2 - 1 = 5, level with the middle of the caption.
  TRect frame = Rect(0, line / 2 - 1, Width(), Height());
  DrawEdge(canvas->Handle(), frame, EDGE_ETCHED, BF_RECT);
  const String caption = Caption();
  if (caption.empty()) return;
  // The caption interrupts the top line, on the group's colour.
  TRect text = Rect(8, 0, 8, line);
  // This call only sizes the rectangle to the caption, so that the fill below erases no more of
  // the frame than the text needs.
  DrawText(canvas->Handle(), caption, -1, text, DT_SINGLELINE | DT_CALCRECT);
  canvas->Brush()->SetColor(Color());
  canvas->FillRect(text);
  canvas->Brush()->SetStyle(bsClear);
  if (!Enabled()) canvas->Font()->SetColor(clGrayText);
  DrawText(canvas->Handle(), caption, -1, text, DT_SINGLELINE);
}

void TCustomGroupBox::CMTextChanged(TMessage& Message) {
  TCustomControl::Dispatch(Message);
  Invalidate();
}

void TCustomGroupBox::CMFontChanged(TMessage& Message) {
  TCustomControl::Dispatch(Message);
  // The space for children depends on the font's height, so they are laid out again.
  Realign();
  Invalidate();
}

// --- TGroupButton ---

TGroupButton::TGroupButton(TCustomRadioGroup* Group) : TCustomControl(Group), FGroup(Group) {
  FControlStyle = csCaptureMouse | csClickEvents | csSetCaption | csReplicatable | csParentBackground;
  SetParentColor(true);
  // A new button is unchecked and so no tab stop; SetChecked changes that.
  SetTabStop(false);
  SetParent(Group);
}

BEGIN_MESSAGE_MAP(TGroupButton, TCustomControl)
  MESSAGE_HANDLER(CM_TEXTCHANGED, TMessage, CMTextChanged)
  MESSAGE_HANDLER(CM_ENABLEDCHANGED, TMessage, CMEnabledChanged)
  MESSAGE_HANDLER(WM_GETDLGCODE, TMessageView, WMGetDlgCode)
END_MESSAGE_MAP

// The arrow keys move within the group instead of to the next control.
void TGroupButton::WMGetDlgCode(TMessageView& Message) { Message.Result = DLGC_WANTARROWS; }

void TGroupButton::SetChecked(bool value) {
  // Ends the exchange with ButtonChecked: the buttons it clears do not call back, and setting the
  // same state again does nothing.
  if (FChecked == value) return;
  FChecked = value;
  // Only the checked button of a group is a tab stop: Tab enters the group at it.
  SetTabStop(value);
  Invalidate();
  if (value) FGroup->ButtonChecked(this);
}

void TGroupButton::Click() {
  // On a button already checked this does nothing, so the group's Click does not run again; only
  // the focus moves.
  SetChecked(true);
  if (CanFocus()) SetFocus();
}

void TGroupButton::KeyDown(Word& Key, TShiftState Shift) {
  TCustomControl::KeyDown(Key, Shift);
  int step = 0;
  if (Key == VK_UP || Key == VK_LEFT) step = -1;
  if (Key == VK_DOWN || Key == VK_RIGHT) step = 1;
  if (Key == VK_SPACE) {
    Click();
    Key = 0;
    return;
  }
  if (step == 0) return;
  const int count = FGroup->ButtonCount();
  // Adding count keeps the sum from going negative: up from button 0 of three gives (0 - 1 + 3) %
  // 3 = 2, the last one.
  const int index = (FGroup->IndexOfButton(this) + step + count) % count;
  TGroupButton* next = FGroup->Buttons(index);
  Key = 0;
  // The key is already used up here. A disabled neighbour ends the move; the search does not go on
  // past it.
  if (next == this || !next->Enabled()) return;
  // The focus moves first, so it is already on the new button when checking it runs the group's
  // Click.
  next->SetFocus();
  next->SetChecked(true);
}

void TGroupButton::DoEnter() {
  TCustomControl::DoEnter();
  Invalidate();
}

void TGroupButton::DoExit() {
  TCustomControl::DoExit();
  Invalidate();
}

void TGroupButton::CMTextChanged(TMessage& Message) {
  TCustomControl::Dispatch(Message);
  Invalidate();
}

void TGroupButton::CMEnabledChanged(TMessage& Message) {
  TCustomControl::Dispatch(Message);
  Invalidate();
}

void TGroupButton::Paint() {
  TCanvas* canvas = Canvas();
  const TRect client = ClientRect();
  canvas->Brush()->SetColor(Color());
  canvas->FillRect(client);
  // The round mark in the style's look, centred on the height.
  const int top = (client.Bottom - kIndicatorSize) / 2;
  DrawRadioFace(canvas, Rect(0, top, kIndicatorSize, top + kIndicatorSize), FChecked, Enabled(), false);
  canvas->SetFont(Font());
  if (!Enabled()) canvas->Font()->SetColor(clGrayText);
  canvas->Brush()->SetStyle(bsClear);
  TRect text = Rect(kIndicatorSize + kCaptionGap, 0, client.Right, client.Bottom);
  DrawText(canvas->Handle(), Caption(), -1, text, DT_SINGLELINE | DT_VCENTER | DT_LEFT);
  if (Focused()) {
    TRect mark = text;
    DrawText(canvas->Handle(), Caption(), -1, mark, DT_SINGLELINE | DT_CALCRECT);
    // Centres the measured caption on the height, with one pixel around it: for a client height of
    // 21 and text 13 high, top is (21 - 13) / 2 - 1 = 3 and bottom 3 + 13 + 2 = 18.
    mark = Rect(mark.Left - 1, text.Top + (text.Bottom - text.Top - (mark.Bottom - mark.Top)) / 2 - 1,
                mark.Right + 1, 0);
    mark.Bottom = mark.Top + canvas->TextHeight("0") + 2;
    canvas->Brush()->SetStyle(bsSolid);
    canvas->DrawFocusRect(mark);
  }
}

// --- TCustomRadioGroup ---

TCustomRadioGroup::TCustomRadioGroup(TComponent* AOwner)
    : TCustomGroupBox(AOwner), FItems(std::make_unique<TStringList>()) {
  // Assigned whole, so the group box's csAcceptsControls, csCaptureMouse, csClickEvents and
  // csReplicatable no longer apply.
  FControlStyle = csSetCaption | csDoubleClicks | csParentBackground;
  FItems->OnChange = [this](TObject* Sender) { ItemsChanged(Sender); };
}

// The handler captures `this`, so it is detached before the members are destroyed.
TCustomRadioGroup::~TCustomRadioGroup() { FItems->OnChange = nullptr; }

BEGIN_MESSAGE_MAP(TCustomRadioGroup, TCustomGroupBox)
  MESSAGE_HANDLER(WM_SIZE, TMessage, WMSize)
  MESSAGE_HANDLER(CM_ENABLEDCHANGED, TMessage, CMEnabledChanged)
  MESSAGE_HANDLER(CM_FONTCHANGED, TMessage, CMFontChanged)
END_MESSAGE_MAP

void TCustomRadioGroup::SetItems(TStrings* value) { FItems->Assign(value); }

void TCustomRadioGroup::SetItemIndex(int value) {
  if ((ComponentState() & csLoading) != 0) {
    // Kept unchecked while loading, since the items and their buttons may not be there yet;
    // UpdateButtons later limits it to the last button.
    FItemIndex = value;
    return;
  }
  value = std::clamp(value, -1, ButtonCount() - 1);
  if (FItemIndex == value) return;
  if (FItemIndex >= 0) Buttons(FItemIndex)->SetChecked(false);
  // Set before the new button is checked. That check reaches ButtonChecked, which finds the same
  // index and calls Click, so setting an index from code runs Click too; setting -1 does not.
  FItemIndex = value;
  if (FItemIndex >= 0) Buttons(FItemIndex)->SetChecked(true);
}

void TCustomRadioGroup::SetColumns(int value) {
  // At least one column is required, as ArrangeButtons divides by FColumns.
  value = std::clamp(value, 1, 16);
  if (FColumns == value) return;
  FColumns = value;
  ArrangeButtons();
  Invalidate();
}

void TCustomRadioGroup::Loaded() {
  TCustomGroupBox::Loaded();
  // Builds the buttons for items whose changes were ignored during loading.
  UpdateButtons();
}

void TCustomRadioGroup::ItemsChanged(TObject*) {
  if ((ComponentState() & csLoading) != 0) return;
  // An index beyond a shortened list moves to its last item: 4 with three items left becomes 2,
  // and an emptied list gives -1.
  FItemIndex = std::min(FItemIndex, FItems->Count() - 1);
  UpdateButtons();
}

void TCustomRadioGroup::UpdateButtons() {
  SetButtonCount(FItems->Count());
  for (int i = 0; i < ButtonCount(); ++i) Buttons(i)->SetCaption(FItems->Get(i));
  FItemIndex = std::min(FItemIndex, ButtonCount() - 1);
  if (FItemIndex >= 0) {
    // Restoring the check is not a user's choice: the flag makes ButtonChecked clear the other
    // buttons but skip Click.
    FUpdating = true;
    Buttons(FItemIndex)->SetChecked(true);
    FUpdating = false;
  }
  ArrangeButtons();
  Invalidate();
}

void TCustomRadioGroup::SetButtonCount(int count) {
  while (ButtonCount() < count) {
    auto* button = new TGroupButton(this);
    // A button added later takes the group's current state; CMEnabledChanged only reaches those
    // that exist at the time.
    button->SetEnabled(Enabled());
    FButtons.push_back(button);
  }
  // Surplus buttons go from the end, so the remaining ones keep their indexes.
  while (ButtonCount() > count) {
    delete FButtons.back();
    FButtons.pop_back();
  }
}

// Called by a button that has just been checked. The others are cleared before Click, so a handler
// sees one checked button and the matching FItemIndex.
void TCustomRadioGroup::ButtonChecked(TGroupButton* button) {
  for (TGroupButton* other : FButtons)
    if (other != button) other->SetChecked(false);
  if (FUpdating) return;
  FItemIndex = IndexOfButton(button);
  Click();
}

int TCustomRadioGroup::IndexOfButton(const TGroupButton* button) const {
  const auto found = std::find(FButtons.begin(), FButtons.end(), button);
  return found == FButtons.end() ? -1 : int(found - FButtons.begin());
}

void TCustomRadioGroup::ArrangeButtons() {
  if (FButtons.empty() || (ComponentState() & csLoading) != 0) return;
  TTextMetric metrics;
  Canvas()->SetFont(Font());
  GetTextMetrics(Canvas()->Handle(), metrics);
  // Rounded up: five buttons in two columns need (5 + 2 - 1) / 2 = 3 rows. The early return for an
  // empty group keeps rows above 0 for the divisions below.
  const int rows = (ButtonCount() + FColumns - 1) / FColumns;
  const int width = (Width() - 10) / FColumns;
  const int below = Height() - metrics.tmHeight - 5;
  const int height = below / rows;
  // Half of the pixels that do not divide evenly go above the first row: at height 105 with text
  // 13 high, 87 remain, so four rows are 21 high and top is 14 + 3 / 2 = 15.
  const int top = metrics.tmHeight + 1 + (below % rows) / 2;
  // Fills column by column: with three rows, button 3 has column 3 / 3 = 1 and row 3 % 3 = 0, the
  // top of the second column.
  for (int i = 0; i < ButtonCount(); ++i)
    Buttons(i)->SetBounds((i / rows) * width + 8, (i % rows) * height + top, width, height);
}

void TCustomRadioGroup::WMSize(TMessage& Message) {
  TCustomGroupBox::Dispatch(Message);
  ArrangeButtons();
}

void TCustomRadioGroup::CMEnabledChanged(TMessage& Message) {
  TCustomGroupBox::Dispatch(Message);
  for (TGroupButton* button : FButtons) button->SetEnabled(Enabled());
}

void TCustomRadioGroup::CMFontChanged(TMessage& Message) {
  TCustomGroupBox::Dispatch(Message);
  // The rows start below the text height, so a new font moves the buttons.
  ArrangeButtons();
}
