// The combo box of the host on the platform's combo box: five styles (an edit with a
// list that drops down, an edit with a list always open, a list that drops down, and
// the two owner-drawn lists of fixed or variable item height), items kept by the
// toolkit and shown by the window, and the toolkit's notifications: a selection by the
// user gives Click then Change, typing in the edit gives Change, the list opening gives
// OnDropDown and is sized for DropDownCount items. Owner-drawn items are painted by
// DrawItem on Canvas(). The items and the selection survive re-creating the window.
#pragma once

#include "host/widgets/ListItems.h"

enum TComboBoxStyle { csDropDown, csSimple, csDropDownList, csOwnerDrawFixed, csOwnerDrawVariable };

class TCustomComboBox : public TWinControl {
 public:
  explicit TCustomComboBox(TComponent* AOwner);
  ~TCustomComboBox() override;

  TStrings* Items() const;
  void SetItems(TStrings* value);
  int ItemIndex() const;
  void SetItemIndex(int value);
  TComboBoxStyle Style() const { return FStyle; }
  virtual void SetStyle(TComboBoxStyle value);
  int DropDownCount() const { return FDropDownCount; }
  void SetDropDownCount(int value) { FDropDownCount = value; }
  // The owner-drawn styles' item height; the window's own for the others.
  virtual int ItemHeight() const;
  virtual void SetItemHeight(int value);
  bool Sorted() const { return FSorted; }
  void SetSorted(bool value);
  int MaxLength() const { return FMaxLength; }
  void SetMaxLength(int value);
  bool DroppedDown() const;
  void SetDroppedDown(bool value);
  // The height of the box with its list open: as many items as it has, at most
  // DropDownCount and at least one, below the box, and a 2-pixel frame.
  int DropDownHeight() const;
  TCanvas* Canvas() const { return FCanvas.Canvas(); }

  TNotifyEvent OnChange;
  TNotifyEvent OnDropDown;
  TNotifyEvent OnCloseUp;
  TDrawItemEvent OnDrawItem;
  TMeasureItemEvent OnMeasureItem;

 protected:
  void CreateParams(TCreateParams& Params) override;
  void CreateWindowHandle(const TCreateParams& Params) override;
  void DestroyWnd() override;
  String GetText() const override;
  bool IsOwnerDrawn() const { return FStyle == csOwnerDrawFixed || FStyle == csOwnerDrawVariable; }
  bool HasEdit() const { return FStyle == csDropDown || FStyle == csSimple; }

  virtual void Change();
  virtual void DropDown();
  virtual void AdjustDropDown();
  virtual void DrawItem(int Index, TRect Rect, TOwnerDrawState State);
  virtual void MeasureItem(int Index, int& Height);
  // The typed text of the edit changed.
  virtual void EditChanged() { Change(); }
  // Selects `Index` in the list, leaving what the user typed in the edit.
  void SelectMatch(int Index);

  void CNCommand(TWMCommand& Message);
  void CNDrawItem(TMessageView& Message);
  void CNMeasureItem(TMessageView& Message);
  void WMGetDlgCode(TMessageView& Message);
  DECLARE_MESSAGE_MAP

  int FItemHeight = 16;

 private:
  void ItemsChanged();

  std::unique_ptr<TListItems> FItems;
  TComboBoxStyle FStyle = csDropDown;
  int FDropDownCount = 8;
  bool FSorted = false;
  int FMaxLength = 0;
  int FItemIndex = -1;  // while there is no window
  TItemCanvas FCanvas;
};

class TComboBox : public TCustomComboBox {
 public:
  explicit TComboBox(TComponent* AOwner) : TCustomComboBox(AOwner) {}
};
