// The common base of the combo box and the list box: a windowed control holding the
// items and the item index, which survive re-creating the window, and the owner-drawn
// items' routing (CN_DRAWITEM paints through DrawItem on Canvas(), CN_MEASUREITEM asks
// MeasureItem). Each derived control says which of its styles are owner-drawn and
// answers its own CN_COMMAND notifications.
#pragma once

#include "host/widgets/ListItems.h"

class TCustomListControl : public TWinControl {
 public:
  explicit TCustomListControl(TComponent* AOwner);
  ~TCustomListControl() override;

  TStrings* Items() const;
  void SetItems(TStrings* value);
  int ItemIndex() const;
  void SetItemIndex(int value);
  // The owner-drawn styles' item height; the window's own for the others.
  virtual int ItemHeight() const;
  bool Sorted() const { return FSorted; }
  void SetSorted(bool value);
  TCanvas* Canvas() const { return FCanvas.Canvas(); }

  TDrawItemEvent OnDrawItem;
  TMeasureItemEvent OnMeasureItem;

 protected:
  void CreateParams(TCreateParams& Params) override;
  void DestroyWnd() override;
  virtual bool IsOwnerDrawn() const = 0;
  // Owner-drawn with a height for each item (asked through MeasureItem).
  virtual bool HasVariableItemHeight() const = 0;
  // Hands the items and the kept item index to the new window.
  void ShowItems(platform::TWindow* Window) const;
  // The text of item `Index`; empty outside the items.
  String ItemText(int Index) const;
  int ItemCount() const;

  virtual void DrawItem(int Index, TRect Rect, TOwnerDrawState State);
  virtual void MeasureItem(int Index, int& Height);

  void CNDrawItem(TMessageView& Message);
  void CNMeasureItem(TMessageView& Message);
  void WMGetDlgCode(TMessageView& Message);
  DECLARE_MESSAGE_MAP

  int FItemHeight = 16;
  int FItemIndex = -1;  // while there is no window

 private:
  void ItemsChanged();

  std::unique_ptr<TListItems> FItems;
  bool FSorted = false;
  TItemCanvas FCanvas;
};
