// The combo box of the host on the platform's combo box: five styles (an edit with a
// list that drops down, an edit with a list always open, a list that drops down, and
// the two owner-drawn lists of fixed or variable item height), items kept by the
// toolkit and shown by the window, and the toolkit's notifications: a selection by the
// user gives Click then Change, typing in the edit gives Change, the list opening gives
// OnDropDown and is sized for DropDownCount items. Owner-drawn items are painted by
// DrawItem on Canvas(). The items and the selection survive re-creating the window.
#pragma once

#include "host/widgets/ListControl.h"

enum TComboBoxStyle { csDropDown, csSimple, csDropDownList, csOwnerDrawFixed, csOwnerDrawVariable };

class TCustomComboBox : public TCustomListControl {
 public:
  explicit TCustomComboBox(TComponent* AOwner);
  ~TCustomComboBox() override;

  TComboBoxStyle Style() const { return FStyle; }
  virtual void SetStyle(TComboBoxStyle value);
  int DropDownCount() const { return FDropDownCount; }
  void SetDropDownCount(int value) { FDropDownCount = value; }
  virtual void SetItemHeight(int value);
  int MaxLength() const { return FMaxLength; }
  void SetMaxLength(int value);
  bool DroppedDown() const;
  void SetDroppedDown(bool value);
  // The height of the box with its list open: as many items as it has, at most
  // DropDownCount and at least one, below the box, and a 2-pixel frame.
  int DropDownHeight() const;

  TNotifyEvent OnChange;
  TNotifyEvent OnDropDown;
  TNotifyEvent OnCloseUp;

 protected:
  void CreateWindowHandle(const TCreateParams& Params) override;
  void DestroyWnd() override;
  String GetText() const override;
  bool IsOwnerDrawn() const override { return FStyle == csOwnerDrawFixed || FStyle == csOwnerDrawVariable; }
  bool HasVariableItemHeight() const override { return FStyle == csOwnerDrawVariable; }
  bool HasEdit() const { return FStyle == csDropDown || FStyle == csSimple; }

  virtual void Change();
  virtual void DropDown();
  virtual void AdjustDropDown();
  // The typed text of the edit changed.
  virtual void EditChanged() { Change(); }
  // Selects `Index` in the list, leaving what the user typed in the edit.
  void SelectMatch(int Index);

  void CNCommand(TWMCommand& Message);
  DECLARE_MESSAGE_MAP

 private:
  TComboBoxStyle FStyle = csDropDown;
  int FDropDownCount = 8;
  int FMaxLength = 0;
};

class TComboBox : public TCustomComboBox {
 public:
  explicit TComboBox(TComponent* AOwner) : TCustomComboBox(AOwner) {}
};
