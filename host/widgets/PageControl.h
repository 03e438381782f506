// The tab control of the host toolkit: TPageControl shows one TTabSheet at a time under
// a row of tabs. Clicking a tab, the arrow keys on the focused control, Ctrl+Tab and
// Ctrl+Shift+Tab anywhere inside it, and Alt with a tab's accelerator choose the sheet;
// the chosen sheet is shown and the others are hidden. The tabs and the pane take the
// window system's style; the captions are drawn with the control's font.
#pragma once

#include <functional>
#include <vector>

#include "host/controls/Controls.h"

class TPageControl;

using TTabChangingEvent = std::function<void(TObject* Sender, bool& AllowChange)>;

class TTabSheet : public TWinControl {
 public:
  explicit TTabSheet(TComponent* AOwner);
  ~TTabSheet() override;

  TPageControl* PageControl() const { return FPageControl; }
  void SetPageControl(TPageControl* value);
  // The sheet's place among its page control's sheets.
  int PageIndex() const;
  void SetPageIndex(int value);
  // A sheet whose tab is hidden cannot be chosen.
  bool TabVisible() const { return FTabVisible; }
  void SetTabVisible(bool value);
  int ImageIndex() const { return FImageIndex; }
  void SetImageIndex(int value) { FImageIndex = value; }

 protected:
  void CMTextChanged(TMessage& Message);
  DECLARE_MESSAGE_MAP

 private:
  friend class TPageControl;
  TPageControl* FPageControl = nullptr;
  bool FTabVisible = true;
  int FImageIndex = -1;
};

class TPageControl : public TCustomControl {
 public:
  explicit TPageControl(TComponent* AOwner);
  ~TPageControl() override;

  int PageCount() const { return int(FPages.size()); }
  TTabSheet* Pages(int index) const { return FPages.at(std::size_t(index)); }
  // The sheet shown now; setting it shows that sheet and hides the others.
  TTabSheet* ActivePage() const { return FActivePage; }
  void SetActivePage(TTabSheet* value);
  int ActivePageIndex() const;
  void SetActivePageIndex(int value);
  // The place of the active sheet among the visible tabs, -1 without one.
  int TabIndex() const;
  // The next (or previous) sheet with a visible tab after `CurPage`, wrapping around.
  TTabSheet* FindNextPage(TTabSheet* CurPage, bool GoForward, bool CheckTabVisible) const;
  // Chooses the next sheet as a user would: OnChanging may refuse, OnChange follows.
  void SelectNextPage(bool GoForward, bool CheckTabVisible = true);

  // Height of the tabs; 0 takes the font's height and a margin.
  int TabHeight() const { return FTabHeight; }
  void SetTabHeight(int value);
  // Width of every tab; 0 sizes each tab to its caption.
  int TabWidth() const { return FTabWidth; }
  void SetTabWidth(int value);

  // Where the tab of the sheet with visible-tab index `index` lies (client coordinates).
  TRect TabRect(int index) const;
  // The visible-tab index at a client point, -1 where there is no tab.
  int IndexOfTabAt(int X, int Y) const;
  // Where the sheets lie.
  TRect DisplayRect() const;

  void Loaded() override;

  TNotifyEvent OnChange;
  TTabChangingEvent OnChanging;

 protected:
  void Paint() override;
  void AdjustClientRect(TRect& Rect) override;
  void MouseDown(TMouseButton Button, TShiftState Shift, int X, int Y) override;
  void KeyDown(Word& Key, TShiftState Shift) override;
  virtual bool CanChange();
  virtual void Change();

  void WMGetDlgCode(TMessageView& Message);
  void CMDialogKey(TCMDialogKey& Message);
  void CMDialogChar(TCMDialogChar& Message);
  void CMFontChanged(TMessage& Message);
  void CMFocusChanged(TCMFocusChanged& Message);
  DECLARE_MESSAGE_MAP

 private:
  friend class TTabSheet;
  void InsertPage(TTabSheet* page);
  void RemovePage(TTabSheet* page);
  void MovePage(TTabSheet* page, int index);
  void TabsChanged();
  // The sheets whose tabs show, in order.
  std::vector<TTabSheet*> VisibleTabs() const;
  int TabRowHeight() const;
  // Chooses `page` as a user would.
  void ChangeActivePage(TTabSheet* page);
  void ShowActivePage();

  std::vector<TTabSheet*> FPages;
  TTabSheet* FActivePage = nullptr;
  int FTabHeight = 0;
  int FTabWidth = 0;
};
