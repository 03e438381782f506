/*
 * Keeps one child button for each line of a string list and lays the buttons out as a grid. The
 * group's fields are the source for all of them: a setter stores its value, then UpdateButtons
 * places every child and copies the settings in again. Changed lines arrive through the list's
 * OnChange, which also adds or deletes buttons. Clicks come back through ButtonClick, which finds
 * the position from the Tag that UpdateButtons gave the button.
 */
#include "components/ButtonGroup/ButtonGroup.h"

#include <algorithm>

TButtonGroup::TButtonGroup(TComponent* AOwner)
    : TCustomControl(AOwner),
      FButtMarkiert(std::make_unique<TBitmap>()),
      FButtMaske(std::make_unique<TBitmap>()),
      FButtNormal(std::make_unique<TBitmap>()),
      FButtGedrueckt(std::make_unique<TBitmap>()),
      FItems(std::make_unique<TStringList>()) {
  SetBounds(Left(), Top(), 150, 50);
  FItems->OnChange = [this](TObject* Sender) { ItemsChange(Sender); };
  SetParentColor(true);
  UpdateButtons(true);
}

TButtonGroup::~TButtonGroup() {
  // Unhooked first, so that nothing done to the list from here on can start UpdateButtons on a
  // half-destroyed group.
  FItems->OnChange = nullptr;
  while (ControlCount() > 0) delete Controls(0);
  FItems.reset();
}

TKVButton* TButtonGroup::Buttons(int index) const {
  if (index < 0 || index >= ControlCount()) return nullptr;
  return dynamic_cast<TKVButton*>(Controls(index));
}

// --- the rebuild ---

void TButtonGroup::UpdateButtons(bool Recreate) {
  // Only the number of children is matched to the lines; the remaining buttons are reused and get
  // new captions below. Going from five lines to three deletes the first two children, and the old
  // third one becomes button 0.
  if (Recreate) {
    while (ControlCount() > FItems->Count()) delete Controls(0);
    while (ControlCount() < FItems->Count()) {
      auto* button = new TKVButton(this);
      button->SetParent(this);
      button->OnClick = [this](TObject* Sender) { ButtonClick(Sender); };
    }
  }
  Invalidate();
  // rowEnd is the button count at which the current row is full. With Column 2, cells of 101 by 25
  // and a gap of 4, three buttons land at (0,0), (105,0) and (0,29), and rowEnd goes from 2 to 4.
  int x = 0, y = 0, rowEnd = FColumn;
  for (int i = 0; i < ControlCount(); ++i) {
    TControl* control = Controls(i);
    control->SetBounds(x, y, FButtWidth, FButtHeight);
    if (i + 1 == rowEnd) {
      y += FButtHeight + FButtAbstand;
      x = 0;
      rowEnd += FColumn;
    } else {
      x += FButtWidth + FButtAbstand;
    }
    auto* b = dynamic_cast<TKVButton*>(control);
    if (b == nullptr) continue;
    b->SetAlignment(FButtAlignment);
    b->SetAllowAllUp(FButtAllowAllUp);
    b->SetAutoSize(FButtAutoSize);
    b->ButtGedrueckt()->Assign(FButtGedrueckt.get());
    b->ButtMarkiert()->Assign(FButtMarkiert.get());
    b->ButtMaske()->Assign(FButtMaske.get());
    b->ButtNormal()->Assign(FButtNormal.get());
    b->SetButtShowFocus(FButtShowFocus);
    b->SetButtTransparent(FButtTransparent);
    b->SetButtTyp(FButtTyp);
    b->SetCaption(i < FItems->Count() ? FItems->Get(i) : String());
    b->SetCursor(FButtCursor);
    // ButtonClick undoes this sum: under a group Tag of 100 the third button gets 103, and 103 -
    // 100 - 1 gives position 2 again.
    b->SetTag(Tag() + i + 1);
    b->SetTextLayout(FButtTextLayout);
    b->SetTextGedruecktColor(FButtTextGedruecktColor);
    b->SetTextGedruecktShadowColor(FButtTextGedruecktShadowColor);
    b->SetTextMarkiertColor(FButtTextMarkiertColor);
    b->SetTextMarkiertShadowColor(FButtTextMarkiertShadowColor);
    b->SetTextOffsetHorz(FButtTextOffsetHorz);
    b->SetTextOffsetVert(FButtTextOffsetVert);
    b->SetTextShadowColor(FButtTextShadowColor);
    b->SetTextShow(FButtTextShow);
    b->SetTextShowFocus(FButtTextShowFocus);
    b->SetTextStyle(FButtTextStyle);
    b->SetTextWordWrap(FButtTextWordWrap);
    b->SetGroupIndex(FButtGroupIndex);
    b->SetFont(Font());
    b->SetEnabled(Enabled());
    if (i == FItemIndex) b->SetDown(true);
  }
  if (AutoSize()) AdjustSize();
  Resize();
}

void TButtonGroup::ItemsChange(TObject*) { UpdateButtons(true); }

void TButtonGroup::ButtonClick(TObject* Sender) {
  auto* button = dynamic_cast<TComponent*>(Sender);
  if (button == nullptr) return;
  // Stored before OnClick runs, so that the handler already reads the new ItemIndex.
  FItemIndex = button->Tag() - Tag() - 1;
  if (OnClick) OnClick(Sender);
}

// Takes the outermost edges of the visible children, so no gap is counted after the last column or
// row. The border is added on top: edges at 206 and 54 with a border of 2 on each side give 210 by
// 58. With no visible child both sizes stay as passed in.
bool TButtonGroup::CanAutoSize(int& NewWidth, int& NewHeight) {
  int right = 0, bottom = 0;
  bool any = false;
  for (int i = 0; i < ControlCount(); ++i) {
    TControl* c = Controls(i);
    if (!c->Visible()) continue;
    any = true;
    right = std::max(right, c->Left() + c->Width());
    bottom = std::max(bottom, c->Top() + c->Height());
  }
  if (any) {
    const TRect client = ClientRect();
    NewWidth = right + (Width() - client.Width());
    NewHeight = bottom + (Height() - client.Height());
  }
  return true;
}

// --- setters ---

#define BUTTONGROUP_SETTER(Name, Type)          \
  void TButtonGroup::Set##Name(Type value) {    \
    if (F##Name == value) return;               \
    F##Name = value;                            \
    UpdateButtons(false);                       \
  }

// Each line makes one setter that ignores an equal value. UpdateButtons(false) is enough, since
// none of these changes the number of lines.
BUTTONGROUP_SETTER(ButtAlignment, TAlignment)
BUTTONGROUP_SETTER(ButtAllowAllUp, bool)
BUTTONGROUP_SETTER(ButtAbstand, int)
BUTTONGROUP_SETTER(ButtTyp, TButtTyp)
BUTTONGROUP_SETTER(ButtCursor, TCursor)
BUTTONGROUP_SETTER(ButtGroupIndex, int)
BUTTONGROUP_SETTER(ButtShowFocus, bool)
BUTTONGROUP_SETTER(ButtTransparent, bool)
BUTTONGROUP_SETTER(ButtTextGedruecktColor, TColor)
BUTTONGROUP_SETTER(ButtTextGedruecktShadowColor, TColor)
BUTTONGROUP_SETTER(ButtTextLayout, TTextLayout)
BUTTONGROUP_SETTER(ButtTextMarkiertColor, TColor)
BUTTONGROUP_SETTER(ButtTextMarkiertShadowColor, TColor)
BUTTONGROUP_SETTER(ButtTextOffsetHorz, Byte)
BUTTONGROUP_SETTER(ButtTextOffsetVert, Byte)
BUTTONGROUP_SETTER(ButtTextShadowColor, TColor)
BUTTONGROUP_SETTER(ButtTextShow, bool)
BUTTONGROUP_SETTER(ButtTextShowFocus, bool)
BUTTONGROUP_SETTER(ButtTextStyle, TTextStyle)
BUTTONGROUP_SETTER(ButtTextWordWrap, bool)

#undef BUTTONGROUP_SETTER

void TButtonGroup::SetColumn(TColumn value) {
  // A Column of 0 would leave rowEnd at 0, which i + 1 never meets, and put all buttons in a
  // single row.
  value = std::max<TColumn>(value, 1);
  if (FColumn == value) return;
  FColumn = value;
  UpdateButtons(false);
}

void TButtonGroup::CellFromNormal() {
  FButtHeight = FButtNormal->Height();
  FButtWidth = FButtNormal->Width();
}

void TButtonGroup::SetButtNormal(TBitmap* value) {
  FButtNormal->Assign(value);
  if (FButtAutoSize) CellFromNormal();
  UpdateButtons(false);
}

void TButtonGroup::SetButtMarkiert(TBitmap* value) {
  FButtMarkiert->Assign(value);
  UpdateButtons(false);
}

void TButtonGroup::SetButtGedrueckt(TBitmap* value) {
  FButtGedrueckt->Assign(value);
  UpdateButtons(false);
}

void TButtonGroup::SetButtMaske(TBitmap* value) {
  FButtMaske->Assign(value);
  UpdateButtons(false);
}

void TButtonGroup::SetButtAutoSize(bool value) {
  if (FButtAutoSize == value) return;
  FButtAutoSize = value;
  // With no lines the cell size stays as it is; SetButtNormal still fits it later.
  if (value && FItems->Count() > 0) CellFromNormal();
  UpdateButtons(false);
}

void TButtonGroup::SetButtHeight(int value) {
  if (FButtHeight == value) return;
  FButtHeight = value;
  // The bitmap wins under ButtAutoSize: asking for 40 with a bitmap 25 high ends at 25.
  if (FButtAutoSize) CellFromNormal();
  UpdateButtons(false);
}

void TButtonGroup::SetButtWidth(int value) {
  if (FButtWidth == value) return;
  FButtWidth = value;
  if (FButtAutoSize) CellFromNormal();
  UpdateButtons(false);
}

void TButtonGroup::SetBorderStyle(TBorderStyle value) {
  if (FBorderStyle == value) return;
  FBorderStyle = value;
  // The border is part of the window style, which CreateParams sets while a window is being made.
  RecreateWnd();
}

void TButtonGroup::SetItems(TStrings* value) { FItems->Assign(value); }

void TButtonGroup::SetItemIndex(int value) {
  // Kept even when no such button exists yet: UpdateButtons presses it once its line is there.
  FItemIndex = value;
  if (value >= 0 && value < ControlCount())
    if (auto* b = dynamic_cast<TKVButton*>(Controls(value))) b->SetDown(true);
}

// --- window, painting, messages ---

void TButtonGroup::CreateParams(TCreateParams& Params) {
  TCustomControl::CreateParams(Params);
  Params.Style |= WS_TABSTOP;
  if (FBorderStyle == bsSingle) {
    if (Ctl3D()) {
      // The sunken edge replaces the thin border, so that the two are not drawn together.
      Params.Style &= ~DWORD(WS_BORDER);
      Params.ExStyle |= WS_EX_CLIENTEDGE;
    } else {
      Params.Style |= WS_BORDER;
    }
  }
}

void TButtonGroup::Paint() {
  TCanvas* c = Canvas();
  if ((ComponentState() & csDesigning) && FBorderStyle == bsNone) DrawDesignOutline(c, Width(), Height());
  if (!Enabled()) {
    c->SetBrush(Brush());
    c->FillRect(ClientRect());
  }
}

void TButtonGroup::Click() { TCustomControl::Click(); }

void TButtonGroup::Resize() { TCustomControl::Resize(); }

BEGIN_MESSAGE_MAP(TButtonGroup, TCustomControl)
  MESSAGE_HANDLER(CM_ENABLEDCHANGED, TMessage, CMEnabledChanged)
  MESSAGE_HANDLER(CM_FONTCHANGED, TMessage, CMFontChanged)
END_MESSAGE_MAP

void TButtonGroup::CMEnabledChanged(TMessage& Message) {
  UpdateButtons(false);
  // The qualified call hands the message on to the base class; a plain Dispatch would come back to
  // this handler.
  TCustomControl::Dispatch(Message);
}

// The buttons follow the group's font: a font change copies it into every button.
void TButtonGroup::CMFontChanged(TMessage& Message) {
  TCustomControl::Dispatch(Message);
  UpdateButtons(false);
}
