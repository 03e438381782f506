// What the combo box and the list box share: the items, which the toolkit keeps and
// the platform's list shows, and owner drawing: the list asks for an item's pixels
// (CN_DRAWITEM with a canvas on them) and its height (CN_MEASUREITEM), and the control
// draws it as the toolkit does (the control's font and brush, the highlight colours for
// a selected item, the focus rectangle after the item).
#pragma once

#include <functional>
#include <memory>

#include "host/classes/Classes.h"
#include "host/controls/Controls.h"
#include "host/graphics/Bitmap.h"

enum TOwnerDrawStateFlag : unsigned {
  odSelected = 0x0001,
  odGrayed = 0x0002,
  odDisabled = 0x0004,
  odChecked = 0x0008,
  odFocused = 0x0010,
  odDefault = 0x0020,
  odComboBoxEdit = 0x1000,
};
using TOwnerDrawState = unsigned;

using TDrawItemEvent = std::function<void(TWinControl* Control, int Index, TRect Rect, TOwnerDrawState State)>;
using TMeasureItemEvent = std::function<void(TWinControl* Control, int Index, int& Height)>;

namespace platform {
class TWindow;
}

// The items of a list control: each change is shown by the control's window.
class TListItems : public TStringList {
 public:
  explicit TListItems(std::function<void()> Changed) : FChanged(std::move(Changed)) {}
  // Hands all items to `Window`, then selects `Index` there.
  void ShowIn(platform::TWindow* Window, int Index) const;

 protected:
  void Changed() override;

 private:
  std::function<void()> FChanged;
};

// The canvas of owner drawing: while an item is drawn, the platform's canvas on its
// pixels; otherwise one on a bitmap of its own, so drawing outside CN_DRAWITEM is
// harmless.
class TItemCanvas {
 public:
  TItemCanvas();
  ~TItemCanvas();
  TCanvas* Canvas() const;
  // CN_DRAWITEM: prepares the item's canvas as the toolkit does and runs `Draw`.
  void Paint(TWinControl* Control, const TDrawItemStruct& Item,
             const std::function<void(int Index, const TRect& Rect, TOwnerDrawState State)>& Draw);

 private:
  std::unique_ptr<TBitmap> FIdle;
  TCanvas* FCurrent = nullptr;
};

// CN_MEASUREITEM of an owner-drawn list: every item `ItemHeight` high, unless a list
// of variable heights asks `Measure`.
void MeasureOwnerDrawnItem(TMeasureItemStruct& Item, int ItemHeight, bool Variable,
                           const std::function<void(int Index, int& Height)>& Measure);
