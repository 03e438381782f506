// The list box of the host on the platform's list: items kept by the toolkit and shown
// by the window, selection by the mouse and the keys (which the user's selection
// reports as Click), owner drawing with fixed or variable item heights through
// DrawItem and MeasureItem. Items and selection survive re-creating the window.
#pragma once

#include "host/widgets/ListControl.h"

enum TListBoxStyle { lbStandard, lbOwnerDrawFixed, lbOwnerDrawVariable };

class TCustomListBox : public TCustomListControl {
 public:
  explicit TCustomListBox(TComponent* AOwner);
  ~TCustomListBox() override;

  TListBoxStyle Style() const { return FStyle; }
  void SetStyle(TListBoxStyle value);
  void SetItemHeight(int value);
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

 protected:
  void CreateWindowHandle(const TCreateParams& Params) override;
  bool IsOwnerDrawn() const override { return FStyle != lbStandard; }
  bool HasVariableItemHeight() const override { return FStyle == lbOwnerDrawVariable; }

  void CNCommand(TWMCommand& Message);
  DECLARE_MESSAGE_MAP

 private:
  TListBoxStyle FStyle = lbStandard;
  int FColumns = 0;
  bool FIntegralHeight = false;
  bool FMultiSelect = false;
  bool FExtendedSelect = true;
  int FTabWidth = 0;
};

class TListBox : public TCustomListBox {
 public:
  explicit TListBox(TComponent* AOwner) : TCustomListBox(AOwner) {}
};
