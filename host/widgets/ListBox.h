// The list box of the host on the platform's list: items kept by the toolkit and shown
// by the window, selection by the mouse and the keys (which the user's selection
// reports as Click), owner drawing with fixed or variable item heights through
// DrawItem and MeasureItem. Items and selection survive re-creating the window.
#pragma once

#include "host/widgets/ListItems.h"

enum TListBoxStyle { lbStandard, lbOwnerDrawFixed, lbOwnerDrawVariable };

class TCustomListBox : public TWinControl {
 public:
  explicit TCustomListBox(TComponent* AOwner);
  ~TCustomListBox() override;

  TStrings* Items() const;
  void SetItems(TStrings* value);
  int ItemIndex() const;
  void SetItemIndex(int value);
  TListBoxStyle Style() const { return FStyle; }
  void SetStyle(TListBoxStyle value);
  int ItemHeight() const;
  void SetItemHeight(int value);
  bool Sorted() const { return FSorted; }
  void SetSorted(bool value);
  int Columns() const { return FColumns; }
  void SetColumns(int value) { FColumns = value; }
  bool IntegralHeight() const { return FIntegralHeight; }
  void SetIntegralHeight(bool value) { FIntegralHeight = value; }
  bool MultiSelect() const { return FMultiSelect; }
  void SetMultiSelect(bool value) { FMultiSelect = value; }
  bool ExtendedSelect() const { return FExtendedSelect; }
  void SetExtendedSelect(bool value) { FExtendedSelect = value; }
  int TabWidth() const { return FTabWidth; }
  void SetTabWidth(int value) { FTabWidth = value; }
  int TopIndex() const;
  TCanvas* Canvas() const { return FCanvas.Canvas(); }

  TDrawItemEvent OnDrawItem;
  TMeasureItemEvent OnMeasureItem;

 protected:
  void CreateParams(TCreateParams& Params) override;
  void CreateWindowHandle(const TCreateParams& Params) override;
  void DestroyWnd() override;
  bool IsOwnerDrawn() const { return FStyle != lbStandard; }
  virtual void DrawItem(int Index, TRect Rect, TOwnerDrawState State);
  virtual void MeasureItem(int Index, int& Height);

  void CNCommand(TWMCommand& Message);
  void CNDrawItem(TMessageView& Message);
  void CNMeasureItem(TMessageView& Message);
  void WMGetDlgCode(TMessageView& Message);
  DECLARE_MESSAGE_MAP

 private:
  void ItemsChanged();

  std::unique_ptr<TListItems> FItems;
  TListBoxStyle FStyle = lbStandard;
  int FItemHeight = 16;
  bool FSorted = false;
  int FColumns = 0;
  bool FIntegralHeight = false;
  bool FMultiSelect = false;
  bool FExtendedSelect = true;
  int FTabWidth = 0;
  int FItemIndex = -1;  // while there is no window
  TItemCanvas FCanvas;
};

class TListBox : public TCustomListBox {
 public:
  explicit TListBox(TComponent* AOwner) : TCustomListBox(AOwner) {}
};
