// Common controls of the host toolkit: the toolbar with its buttons, the cool bar with
// its bands and the status bar with its panels.
//
// They are windowed controls that paint themselves on the host canvas (so they paint
// into the backing bitmaps and take the host's mouse path like every control); Qt's
// style draws the button faces and grips. Tool buttons are window-less controls on
// their toolbar, as on the toolkit, and get their clicks from the toolbar's hit test.
#pragma once

#include <functional>
#include <memory>
#include <vector>

#include "host/controls/Controls.h"
#include "host/controls/Forms.h"
#include "host/widgets/ExtCtrls.h"
#include "host/widgets/ImgList.h"

class TToolBar;
class TCoolBar;
class TStatusBar;

enum : unsigned { ebLeft = 1, ebTop = 2, ebRight = 4, ebBottom = 8 };
using TEdgeBorders = unsigned;  // a set of eb* bits
enum TEdgeStyle : Byte { esNone, esRaised, esLowered };

// --- toolbar ---

enum TToolButtonStyle : Byte { tbsButton, tbsCheck, tbsDropDown, tbsSeparator, tbsDivider };

class TToolButton : public TGraphicControl {
 public:
  explicit TToolButton(TComponent* AOwner);
  ~TToolButton() override;

  TToolButtonStyle Style() const { return FStyle; }
  void SetStyle(TToolButtonStyle value);
  // Check buttons next to each other that are all Grouped form a group in which at
  // most one is down.
  bool Grouped() const { return FGrouped; }
  void SetGrouped(bool value);
  // Whether clicking the down button of a group releases it.
  bool AllowAllUp() const { return FAllowAllUp; }
  void SetAllowAllUp(bool value) { FAllowAllUp = value; }
  // Setting a grouped button down releases the others of its group.
  bool Down() const { return FDown; }
  void SetDown(bool value);
  // The next button starts a new row.
  bool Wrap() const { return FWrap; }
  void SetWrap(bool value);
  int ImageIndex() const { return FImageIndex; }
  void SetImageIndex(int value);
  bool Indeterminate() const { return FIndeterminate; }
  void SetIndeterminate(bool value);
  bool Marked() const { return FMarked; }
  void SetMarked(bool value);
  // The position of the button among its toolbar's buttons, -1 outside a toolbar.
  int Index() const;
  TToolBar* ToolBar() const { return FToolBar; }

  void SetParent(TWinControl* AParent) override;
  void SetBounds(int ALeft, int ATop, int AWidth, int AHeight) override;

 protected:
  void Paint() override;
  // A check button changes Down before OnClick runs (see SetDown and the group rule).
  void Click() override;
  void MouseDown(TMouseButton Button, TShiftState Shift, int X, int Y) override;
  void MouseMove(TShiftState Shift, int X, int Y) override;
  void MouseUp(TMouseButton Button, TShiftState Shift, int X, int Y) override;
  void CMMouseEnter(TMessage& Message);
  void CMMouseLeave(TMessage& Message);
  void CMTextChanged(TMessage& Message);
  DECLARE_MESSAGE_MAP

 private:
  friend class TToolBar;
  std::vector<TToolButton*> Group() const;
  // The toolbar lays its buttons out again and the button repaints.
  void LayoutChanged();
  TToolBar* FToolBar = nullptr;
  TToolButtonStyle FStyle = tbsButton;
  bool FGrouped = false;
  bool FAllowAllUp = false;
  bool FDown = false;
  bool FWrap = false;
  bool FIndeterminate = false;
  bool FMarked = false;
  int FImageIndex = -1;
  bool FPressed = false;  // the mouse is held on it
  bool FHot = false;      // the mouse is over it
};

class TToolBar : public TCustomControl {
 public:
  explicit TToolBar(TComponent* AOwner);
  ~TToolBar() override;

  int ButtonCount() const { return int(FButtons.size()); }
  TToolButton* Buttons(int index) const { return FButtons.at(std::size_t(index)); }
  // Rows the buttons take now.
  int RowCount() const { return FRowCount; }

  int ButtonWidth() const { return FButtonWidth; }
  void SetButtonWidth(int value);
  int ButtonHeight() const { return FButtonHeight; }
  void SetButtonHeight(int value);
  TCustomImageList* Images() const { return FImages; }
  void SetImages(TCustomImageList* value);
  TCustomImageList* DisabledImages() const { return FDisabledImages; }
  void SetDisabledImages(TCustomImageList* value);
  TCustomImageList* HotImages() const { return FHotImages; }
  void SetHotImages(TCustomImageList* value);
  TEdgeBorders EdgeBorders() const { return FEdgeBorders; }
  void SetEdgeBorders(TEdgeBorders value);
  TEdgeStyle EdgeInner() const { return FEdgeInner; }
  void SetEdgeInner(TEdgeStyle value);
  TEdgeStyle EdgeOuter() const { return FEdgeOuter; }
  void SetEdgeOuter(TEdgeStyle value);
  // Flat buttons show their face only when the mouse is over them or they are down.
  bool Flat() const { return FFlat; }
  void SetFlat(bool value);
  int Indent() const { return FIndent; }
  void SetIndent(int value);
  bool ShowCaptions() const { return FShowCaptions; }
  void SetShowCaptions(bool value);
  // Buttons that do not fit into the width go on to the next row.
  bool Wrapable() const { return FWrapable; }
  void SetWrapable(bool value);
  bool Transparent() const { return FTransparent; }
  void SetTransparent(bool value);

  void SetAutoSize(bool value) override;
  void SetBounds(int ALeft, int ATop, int AWidth, int AHeight) override;
  void Loaded() override;

 protected:
  void Paint() override;
  bool CanAutoSize(int& NewWidth, int& NewHeight) override;
  void Notification(TComponent* AComponent, TOperation Operation) override;
  // The inside of the edges, where the buttons lie.
  TRect ButtonArea() const;
  // Places every button; returns the height the rows take.
  int ArrangeButtons();
  void CMColorChanged(TMessage& Message);
  DECLARE_MESSAGE_MAP

 private:
  friend class TToolButton;
  void InsertButton(TToolButton* button);
  void RemoveButton(TToolButton* button);
  void ButtonsChanged();
  void SetImageList(TCustomImageList*& field, TCustomImageList* value);
  std::vector<TToolButton*> FButtons;
  int FButtonWidth = 23;
  int FButtonHeight = 22;
  TCustomImageList* FImages = nullptr;
  TCustomImageList* FDisabledImages = nullptr;
  TCustomImageList* FHotImages = nullptr;
  TEdgeBorders FEdgeBorders = ebTop;
  TEdgeStyle FEdgeInner = esRaised;
  TEdgeStyle FEdgeOuter = esLowered;
  bool FFlat = false;
  int FIndent = 0;
  bool FShowCaptions = false;
  bool FWrapable = true;
  bool FTransparent = false;
  int FRowCount = 0;
  bool FArranging = false;
};

// --- cool bar ---

class TCoolBand : public TPersistent {
 public:
  explicit TCoolBand(TCoolBar* CoolBar);
  ~TCoolBand() override;

  TCoolBar* CoolBar() const { return FCoolBar; }
  int Index() const;
  // The control the band holds; it becomes a child of the cool bar.
  TWinControl* Control() const { return FControl; }
  void SetControl(TWinControl* value);
  // A control named by the stored description, found once all objects are read.
  const String& ControlName() const { return FControlName; }
  void SetControlName(const String& value) { FControlName = value; }
  int MinHeight() const { return FMinHeight; }
  void SetMinHeight(int value);
  int MinWidth() const { return FMinWidth; }
  void SetMinWidth(int value);
  // The band's width in its row; the last band of a row reaches the right edge.
  int Width() const { return FWidth; }
  void SetWidth(int value);
  // The height the band takes now.
  int Height() const;
  // The band starts a new row.
  bool Break() const { return FBreak; }
  void SetBreak(bool value);
  bool FixedSize() const { return FFixedSize; }
  void SetFixedSize(bool value);
  bool HorizontalOnly() const { return FHorizontalOnly; }
  void SetHorizontalOnly(bool value) { FHorizontalOnly = value; }
  const String& Text() const { return FText; }
  void SetText(const String& value);
  int ImageIndex() const { return FImageIndex; }
  void SetImageIndex(int value);
  bool Visible() const { return FVisible; }
  void SetVisible(bool value);
  TColor Color() const { return FColor; }
  void SetColor(TColor value);
  bool ParentColor() const { return FParentColor; }
  void SetParentColor(bool value);
  // Where the band lies in the cool bar (client coordinates) after the last layout.
  TRect BandRect() const { return FRect; }

  void Assign(TPersistent* Source) override;

 private:
  friend class TCoolBar;
  friend class TCoolBands;
  void Changed();
  TCoolBar* FCoolBar;
  TWinControl* FControl = nullptr;
  String FControlName;
  int FMinHeight = 25;
  int FMinWidth = 0;
  int FWidth = 0;
  bool FBreak = true;
  bool FFixedSize = false;
  bool FHorizontalOnly = false;
  String FText;
  int FImageIndex = -1;
  bool FVisible = true;
  TColor FColor = clBtnFace;
  bool FParentColor = true;
  TRect FRect;
};

class TCoolBands : public TPersistent {
 public:
  explicit TCoolBands(TCoolBar* CoolBar) : FCoolBar(CoolBar) {}
  ~TCoolBands() override;
  TCoolBand* Add();
  int Count() const { return int(FItems.size()); }
  TCoolBand* Items(int index) const { return FItems.at(std::size_t(index)).get(); }
  TCoolBand* operator[](int index) const { return Items(index); }
  void Delete(int index);
  void Clear();
  TCoolBand* FindBand(const TControl* AControl) const;
  int IndexOf(const TCoolBand* band) const;
  void Assign(TPersistent* Source) override;
  TCoolBar* CoolBar() const { return FCoolBar; }

 private:
  TCoolBar* FCoolBar;
  std::vector<std::unique_ptr<TCoolBand>> FItems;
};

class TCoolBar : public TCustomControl {
 public:
  explicit TCoolBar(TComponent* AOwner);
  ~TCoolBar() override;

  TCoolBands* Bands() const { return FBands.get(); }
  void SetBands(TCoolBands* value) { FBands->Assign(value); }
  TBorderStyle BandBorderStyle() const { return FBandBorderStyle; }
  void SetBandBorderStyle(TBorderStyle value);
  TEdgeBorders EdgeBorders() const { return FEdgeBorders; }
  void SetEdgeBorders(TEdgeBorders value);
  TEdgeStyle EdgeInner() const { return FEdgeInner; }
  void SetEdgeInner(TEdgeStyle value);
  TEdgeStyle EdgeOuter() const { return FEdgeOuter; }
  void SetEdgeOuter(TEdgeStyle value);
  bool FixedSize() const { return FFixedSize; }
  void SetFixedSize(bool value);
  bool FixedOrder() const { return FFixedOrder; }
  void SetFixedOrder(bool value) { FFixedOrder = value; }
  bool ShowText() const { return FShowText; }
  void SetShowText(bool value);
  TCustomImageList* Images() const { return FImages; }
  void SetImages(TCustomImageList* value);

  // Width of the grip at the left of a movable band, and the space a band leaves
  // right of its control.
  static constexpr int GripWidth = 9;
  static constexpr int BandEndMargin = 4;

  void SetAutoSize(bool value) override;
  void SetBounds(int ALeft, int ATop, int AWidth, int AHeight) override;
  void Loaded() override;
  // Lays the bands out again (after a band or its control changed).
  void UpdateBands();

 protected:
  void Paint() override;
  bool CanAutoSize(int& NewWidth, int& NewHeight) override;
  void Notification(TComponent* AComponent, TOperation Operation) override;
  TRect BandArea() const;
  int ArrangeBands();
  // The bands place their controls; Align does not move them.
  void AlignControls(TControl* AControl, TRect& Rect) override;
  DECLARE_MESSAGE_MAP

 private:
  friend class TCoolBand;
  std::unique_ptr<TCoolBands> FBands;
  TBorderStyle FBandBorderStyle = bsSingle;
  TEdgeBorders FEdgeBorders = ebLeft | ebTop | ebRight | ebBottom;
  TEdgeStyle FEdgeInner = esRaised;
  TEdgeStyle FEdgeOuter = esLowered;
  bool FFixedSize = false;
  bool FFixedOrder = false;
  bool FShowText = true;
  TCustomImageList* FImages = nullptr;
  bool FArranging = false;
};

// --- status bar ---

enum TStatusPanelStyle : Byte { psText, psOwnerDraw };
enum TStatusPanelBevel : Byte { pbNone, pbLowered, pbRaised };

class TStatusPanels;

class TStatusPanel : public TPersistent {
 public:
  explicit TStatusPanel(TStatusPanels* Panels) : FPanels(Panels) {}
  const String& Text() const { return FText; }
  void SetText(const String& value);
  int Width() const { return FWidth; }
  void SetWidth(int value);
  TStatusPanelStyle Style() const { return FStyle; }
  void SetStyle(TStatusPanelStyle value);
  TStatusPanelBevel Bevel() const { return FBevel; }
  void SetBevel(TStatusPanelBevel value);
  TAlignment Alignment() const { return FAlignment; }
  void SetAlignment(TAlignment value);
  int Index() const;
  void Assign(TPersistent* Source) override;

 private:
  void Changed();
  TStatusPanels* FPanels;
  String FText;
  int FWidth = 50;
  TStatusPanelStyle FStyle = psText;
  TStatusPanelBevel FBevel = pbLowered;
  TAlignment FAlignment = taLeftJustify;
};

class TStatusPanels : public TPersistent {
 public:
  explicit TStatusPanels(TStatusBar* StatusBar) : FStatusBar(StatusBar) {}
  ~TStatusPanels() override;
  TStatusPanel* Add();
  int Count() const { return int(FItems.size()); }
  TStatusPanel* Items(int index) const { return FItems.at(std::size_t(index)).get(); }
  TStatusPanel* operator[](int index) const { return Items(index); }
  void Delete(int index);
  void Clear();
  int IndexOf(const TStatusPanel* panel) const;
  void Assign(TPersistent* Source) override;
  TStatusBar* StatusBar() const { return FStatusBar; }

 private:
  friend class TStatusPanel;
  void Changed();
  TStatusBar* FStatusBar;
  std::vector<std::unique_ptr<TStatusPanel>> FItems;
};

using TDrawPanelEvent = std::function<void(TStatusBar* StatusBar, TStatusPanel* Panel, const TRect& Rect)>;

class TStatusBar : public TCustomControl {
 public:
  explicit TStatusBar(TComponent* AOwner);
  ~TStatusBar() override;

  TStatusPanels* Panels() const { return FPanels.get(); }
  void SetPanels(TStatusPanels* value) { FPanels->Assign(value); }
  // In simple mode the bar shows SimpleText alone instead of its panels.
  bool SimplePanel() const { return FSimplePanel; }
  void SetSimplePanel(bool value);
  const String& SimpleText() const { return FSimpleText; }
  void SetSimpleText(const String& value);
  // The grip in the bottom-right corner, shown when the form can be resized.
  bool SizeGrip() const { return FSizeGrip; }
  void SetSizeGrip(bool value);
  bool SizeGripShown() const;
  bool AutoHint() const { return FAutoHint; }
  void SetAutoHint(bool value) { FAutoHint = value; }
  // The canvas carries the bar's font, so that texts can be measured for the panels.
  using TCustomControl::Canvas;

  // Where panel `index` lies now (client coordinates); the last one reaches the right
  // edge (or the grip).
  TRect PanelRect(int index) const;

  TDrawPanelEvent OnDrawPanel;
  TNotifyEvent OnHint;

 protected:
  void Paint() override;
  virtual void DrawPanel(TStatusPanel* Panel, const TRect& Rect);
  void CMFontChanged(TMessage& Message);
  void CMColorChanged(TMessage& Message);
  DECLARE_MESSAGE_MAP

 private:
  friend class TStatusPanels;
  void PaintText(const String& text, TRect r, TAlignment alignment);
  std::unique_ptr<TStatusPanels> FPanels;
  bool FSimplePanel = false;
  String FSimpleText;
  bool FSizeGrip = true;
  bool FAutoHint = false;
};
