// Group boxes and radio groups of the host toolkit. TCustomGroupBox is a container
// painted by the host canvas: an etched frame with the caption set into its top line;
// the radio buttons draw the style's round mark.
// TCustomRadioGroup is a group box that makes one radio button per line of Items and
// lays them out in Columns; exactly one of them (ItemIndex) or none is checked.
#pragma once

#include <memory>
#include <vector>

#include "host/controls/Controls.h"

class TCustomGroupBox : public TCustomControl {
 public:
  explicit TCustomGroupBox(TComponent* AOwner);

 protected:
  void Paint() override;
  // Children align below the caption and inside the frame.
  void AdjustClientRect(TRect& Rect) override;
  void CMTextChanged(TMessage& Message);
  void CMFontChanged(TMessage& Message);
  DECLARE_MESSAGE_MAP
};

class TGroupBox : public TCustomGroupBox {
 public:
  explicit TGroupBox(TComponent* AOwner) : TCustomGroupBox(AOwner) {}
};

class TCustomRadioGroup;

// One radio button of a radio group: made, captioned, placed and destroyed by its group.
// A click (or the space bar) checks it; the arrow keys check and focus its neighbours.
class TGroupButton : public TCustomControl {
 public:
  TGroupButton(TCustomRadioGroup* Group);

  bool Checked() const { return FChecked; }
  void SetChecked(bool value);

 protected:
  void Paint() override;
  void Click() override;
  void KeyDown(Word& Key, TShiftState Shift) override;
  void DoEnter() override;
  void DoExit() override;
  void CMTextChanged(TMessage& Message);
  void CMEnabledChanged(TMessage& Message);
  void WMGetDlgCode(TMessageView& Message);
  DECLARE_MESSAGE_MAP

 private:
  TCustomRadioGroup* FGroup;
  bool FChecked = false;
};

class TCustomRadioGroup : public TCustomGroupBox {
 public:
  explicit TCustomRadioGroup(TComponent* AOwner);
  ~TCustomRadioGroup() override;

  // The captions of the buttons, one per line. Changing them remakes the buttons.
  TStrings* Items() const { return FItems.get(); }
  void SetItems(TStrings* value);
  // The checked button, −1 for none. Checking another one raises OnClick; while the
  // form is being read the value is only stored and applied, silently, once the
  // items are there.
  int ItemIndex() const { return FItemIndex; }
  void SetItemIndex(int value);
  int Columns() const { return FColumns; }
  void SetColumns(int value);  // 1 to 16

  int ButtonCount() const { return int(FButtons.size()); }
  TGroupButton* Buttons(int index) const { return FButtons.at(std::size_t(index)); }

 protected:
  void Loaded() override;
  // Places the buttons: `Columns` columns of equal width, the rows sharing the height
  // below the caption, the rest of the height split above and below them.
  void ArrangeButtons();
  void WMSize(TMessage& Message);
  void CMEnabledChanged(TMessage& Message);
  void CMFontChanged(TMessage& Message);
  DECLARE_MESSAGE_MAP

 private:
  friend class TGroupButton;
  void ItemsChanged(TObject* Sender);
  void UpdateButtons();
  void SetButtonCount(int count);
  // A button became checked: the others are cleared and, unless the group itself is
  // checking it while it updates, the group takes its index and raises OnClick.
  void ButtonChecked(TGroupButton* button);
  int IndexOfButton(const TGroupButton* button) const;

  std::unique_ptr<TStringList> FItems;
  std::vector<TGroupButton*> FButtons;  // children, owned by the group
  int FItemIndex = -1;
  int FColumns = 1;
  bool FUpdating = false;
};

class TRadioGroup : public TCustomRadioGroup {
 public:
  explicit TRadioGroup(TComponent* AOwner) : TCustomRadioGroup(AOwner) {}
};
