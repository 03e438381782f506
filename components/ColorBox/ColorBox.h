// Colour pickers: a drop-down list (TColorComboBox) and an always open list
// (TColorListBox) of "Andere" and the sixteen standard colours, each entry a swatch
// and optionally its name. ItemColor reads and writes the choice; a colour outside the
// sixteen goes into "Andere", and the combo box then reports a change.
#pragma once

#include "components/ColorBox/ColorTable.h"
#include "host/widgets/ComboBox.h"
#include "host/widgets/ListBox.h"

// What both pickers add to their host box: the table, the entries, ItemColor and the
// drawing of an entry.
template <class TBox>
class TColorPicker : public TBox {
 public:
  explicit TColorPicker(TComponent* AOwner) : TBox(AOwner) {
    TStrings* items = this->Items();
    // The box keeps its items itself: they are there from the start and never twice,
    // however often the window is made again.
    items->BeginUpdate();
    for (int i = 0; i < TColorTable::Count; ++i) items->Add(TColorTable::Name(i));
    items->EndUpdate();
  }

  // The selected entry's colour; clNone while nothing is selected.
  TColor ItemColor() const { return FColors.Color(this->ItemIndex()); }
  bool ShowText() const { return FShowText; }
  void SetShowText(bool value) {
    FShowText = value;
    this->Invalidate();
  }
  bool RoundEck() const { return FRoundEck; }
  void SetRoundEck(bool value) {
    FRoundEck = value;
    this->Invalidate();
  }

 protected:
  // Selects the entry of `Value`; true when it went into "Andere".
  bool SelectColor(TColor Value) {
    const int index = FColors.Place(Value);
    if (index != TColorTable::Other) {
      this->SetItemIndex(index);
      return false;
    }
    this->Items()->BeginUpdate();
    this->SetItemIndex(TColorTable::Other);
    this->Items()->EndUpdate();
    this->Invalidate();  // the swatch of "Andere" shows the new colour
    return true;
  }

  void DrawItem(int Index, TRect Rect, TOwnerDrawState State) override {
    const TColorItemLook look{FColors.Color(Index), this->Color(), (State & (odSelected | odFocused)) != 0,
                              FShowText, FRoundEck};
    DrawColorItem(this->Canvas(), Rect, this->Items()->Strings(Index), look);
  }

 private:
  TColorTable FColors;
  bool FShowText = true;
  bool FRoundEck = false;
};

class TCustomColorComboBox : public TColorPicker<TCustomComboBox> {
 public:
  explicit TCustomColorComboBox(TComponent* AOwner);
  void SetItemColor(TColor value);
};

class TCustomColorListBox : public TColorPicker<TCustomListBox> {
 public:
  explicit TCustomColorListBox(TComponent* AOwner);
  void SetItemColor(TColor value) { SelectColor(value); }

 protected:
  void WMSize(TWMSize& Message);
  DECLARE_MESSAGE_MAP
};

class TColorComboBox : public TCustomColorComboBox {
 public:
  explicit TColorComboBox(TComponent* AOwner) : TCustomColorComboBox(AOwner) {}
};

class TColorListBox : public TCustomColorListBox {
 public:
  explicit TColorListBox(TComponent* AOwner) : TCustomColorListBox(AOwner) {}
};
