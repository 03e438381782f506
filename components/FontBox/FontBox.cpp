/*
 * Fills two font pickers from Screen->Fonts() and keeps the chosen name in step with the selected
 * item. The combo box derives its name from the selection on request, while the list box stores it
 * in FFontName, which SetFontName and Click update. FillFonts runs in the constructor, before the
 * window is made and before a name is looked up, so a search does not depend on the window.
 */
#include "components/FontBox/FontBox.h"

#include "host/controls/Forms.h"

namespace {

// The installed families, once. The box keeps its items itself, so they are there
// before its window is first made (a program may choose a font right away) and stay
// over re-creating it.
void FillOnce(TStrings* Items) {
  // A list with items counts as filled, which keeps repeated calls from adding the families twice.
  if (Items->Count() > 0) return;
  Items->AddStrings(Screen->Fonts());
}

}  // namespace

// --- TCustomFontComboBox ---

TCustomFontComboBox::TCustomFontComboBox(TComponent* AOwner) : TCustomComboBox(AOwner) {
  SetBounds(0, 0, 145, 25);
  FItemHeight = 16;
  FillFonts();
}

BEGIN_MESSAGE_MAP(TCustomFontComboBox, TCustomComboBox)
  MESSAGE_HANDLER(CM_FONTCHANGED, TMessageView, CMFontChanged)
END_MESSAGE_MAP

void TCustomFontComboBox::FillFonts() { FillOnce(Items()); }

void TCustomFontComboBox::CreateWnd() {
  FillFonts();
  TCustomComboBox::CreateWnd();
}

String TCustomFontComboBox::FontName() const {
  const int index = ItemIndex();
  return index >= 0 && index < Items()->Count() ? Items()->Strings(index) : String();
}

void TCustomFontComboBox::SetFontName(const String& value) {
  FillFonts();
  // IndexOf gives -1 for an unknown name, and passing that on is what clears the selection.
  const int index = Items()->IndexOf(value);
  if (index != ItemIndex()) SetItemIndex(index);
}

void TCustomFontComboBox::SetStyle(TComboBoxStyle value) {
  if (value == csSimple) FControlStyle &= ~csFixedHeight;
  else FControlStyle |= csFixedHeight;
  TCustomComboBox::SetStyle(value);
}

void TCustomFontComboBox::SetItemHeight(int value) {
  if (value > 0) FItemHeight = value;
  RecreateWnd();
}

void TCustomFontComboBox::DrawItem(int Index, TRect Rect, TOwnerDrawState State) {
  // A handler replaces the built-in drawing completely.
  if (OnDrawItem) {
    OnDrawItem(this, Index, Rect, State);
    return;
  }
  // DrawFontItem changes only the face name, so the size has to be set before it.
  Canvas()->Font()->SetSize(Font()->Size());
  DrawFontItem(Canvas(), Rect, Items()->Strings(Index));
}

void TCustomFontComboBox::EditChanged() {
  // A partly typed name usually matches no item, so the selection is dropped until the text names
  // a family in full.
  SelectMatch(Items()->IndexOf(Text()));
  Change();
}

void TCustomFontComboBox::CMFontChanged(TMessageView& Message) {
  TCustomComboBox::Dispatch(Message.Base);
  RecreateWnd();
}

// --- TCustomFontListBox ---

TCustomFontListBox::TCustomFontListBox(TComponent* AOwner) : TCustomListBox(AOwner) {
  // The name starts as that of the control's own font, before any item has been selected.
  FFontName = Font()->Name();
  SetStyle(lbOwnerDrawVariable);
  FillFonts();
}

BEGIN_MESSAGE_MAP(TCustomFontListBox, TCustomListBox)
  MESSAGE_HANDLER(CM_FONTCHANGED, TMessageView, CMFontChanged)
END_MESSAGE_MAP

void TCustomFontListBox::FillFonts() { FillOnce(Items()); }

void TCustomFontListBox::CreateWnd() {
  FillFonts();
  TCustomListBox::CreateWnd();
}

void TCustomFontListBox::SetFontName(const String& value) {
  FillFonts();
  const int index = Items()->IndexOf(value);
  if (index < 0) return;
  FFontName = value;
  SetItemIndex(index);
}

void TCustomFontListBox::MeasureItem(int Index, int& Height) {
  // The base class still gets its call, but the height it leaves is overwritten: a font height of
  // -13 gives 13.
  TCustomListBox::MeasureItem(Index, Height);
  Height = FontListItemHeight(Font()->Height());
}

void TCustomFontListBox::DrawItem(int Index, TRect Rect, TOwnerDrawState State) {
  // DrawFontItem fills the row with the current brush, so the colour must be set first.
  Canvas()->Brush()->SetColor((State & (odSelected | odFocused)) ? clHighlight : Color());
  DrawFontItem(Canvas(), Rect, Items()->Strings(Index));
}

void TCustomFontListBox::Click() {
  const int index = ItemIndex();
  if (index < 0 || index >= Items()->Count()) return;  // nothing chosen
  // The name is stored before the base click, so code run from there already reads the new
  // FontName.
  FFontName = Items()->Strings(index);
  TCustomListBox::Click();
}

void TCustomFontListBox::CMFontChanged(TMessageView& Message) {
  TCustomListBox::Dispatch(Message.Base);
  SetItemHeight(ItemHeight() + 1);  // the window is made again, the items measured anew
}
