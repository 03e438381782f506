/*
 * Starts both pickers as owner-drawn lists with black chosen, and adds the change report of the
 * combo box and the repaint of the list box on resizing.
 */
#include "components/ColorBox/ColorBox.h"

TCustomColorComboBox::TCustomColorComboBox(TComponent* AOwner) : TColorPicker<TCustomComboBox>(AOwner) {
  SetStyle(csOwnerDrawFixed);
  SetText("");
  SetItemColor(clBlack);
}

void TCustomColorComboBox::SetItemColor(TColor value) {
  // A colour with an entry of its own is selected without calling Change here.
  if (SelectColor(value)) Change();
}

TCustomColorListBox::TCustomColorListBox(TComponent* AOwner) : TColorPicker<TCustomListBox>(AOwner) {
  SetStyle(lbOwnerDrawFixed);
  SetItemColor(clBlack);
}

BEGIN_MESSAGE_MAP(TCustomColorListBox, TColorPicker<TCustomListBox>)
  MESSAGE_HANDLER(WM_SIZE, TWMSize, WMSize)
END_MESSAGE_MAP

void TCustomColorListBox::WMSize(TWMSize& Message) {
  TColorPicker<TCustomListBox>::Dispatch(Message.Base);
  Invalidate();  // the swatches span the row
}
