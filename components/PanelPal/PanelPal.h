// TPanelPal: shows the colours of a logical palette as a grid of 10-pixel cells and,
// while the pointer rests on a cell, tells its index and colour as two texts. The
// panel takes its width from outside (usually its alignment) and sizes its height to
// the rows the grid needs. It never looks for a palette itself: a picture panel or the
// program hands one over with PaintPalette.
#pragma once

#include <array>

#include "host/graphics/Bitmap.h"
#include "host/widgets/ExtCtrls.h"

// Where the cells of a palette grid lie in a panel of a given width: 10-pixel pitch,
// an 8-pixel margin at least on each side, as many columns as fit and as many rows as
// 256 entries need.
struct TPaletteGrid {
  static constexpr int kPitch = 10;
  static constexpr int kMaxEntries = 256;

  int Columns = 0;
  int Rows = 0;
  int Left = 0;
  int Top = 0;

  // The grid of a panel `width` pixels wide; narrower than 26 pixels it has no columns.
  static TPaletteGrid ForWidth(int width);
  // The panel height that holds the rows.
  int PanelHeight() const { return Rows * kPitch + 16; }
  // Centres the rows vertically in a panel of `height`.
  void PlaceRows(int height) { Top = (height - Rows * kPitch) / 2; }
  // The outline of cell `index`: (x, y) to (x + 9, y + 9).
  TRect CellRect(int index) const;
  // The cell whose 10-pixel pitch holds (x, y) among the first `count`, or -1.
  int CellAt(int x, int y, int count) const;
};

class TCustomPanelPal : public TCustomPanel {
 public:
  // Size and bevels start as any panel's; the window's creation lowers the inner bevel.
  using TCustomPanel::TCustomPanel;

  // Shows the first entries of `Palette`: Count of them, or with Count 0 as many as
  // the pixel format holds (2, 16 or 256; none for direct formats). The count never
  // passes the palette's own entries or 256; no palette shows no cells. The palette
  // stays its owner's: the panel copies the entries it shows.
  void PaintPalette(HPALETTE Palette, TPixelFormat PixelFormat, int Count);

  // "RGB: r,g,b" and "Palettenindex: i" of the cell under the pointer; empty elsewhere.
  const String& Farbe() const { return FFarbe; }
  const String& PalIndex() const { return FPalIndex; }
  HPALETTE Palette() const { return FPalette; }
  TPixelFormat PixelFormat() const { return FPixelFormat; }
  int Count() const { return FCount; }
  const TPaletteGrid& Grid() const { return FGrid; }
  int HotIndex() const { return FHotIndex; }
  const TPaletteEntry& Entry(int index) const { return FEntries.at(std::size_t(index)); }

  // Raised on every pointer movement over the panel and when the pointer leaves it.
  TNotifyEvent OnChange;

 protected:
  void Paint() override;
  void MouseMove(TShiftState Shift, int X, int Y) override;

  void WMCreate(TWMCreate& Message);
  void WMSize(TWMSize& Message);
  void CMMouseLeave(TMessage& Message);
  DECLARE_MESSAGE_MAP

 private:
  // Lays the grid out for the current width and sets the height it needs.
  void LayOutGrid();
  // Draws the outline of the hot cell in `color` straight onto the panel.
  void FrameHotCell(TColor color);

  TPixelFormat FPixelFormat = pfDevice;
  HPALETTE FPalette = nullptr;
  int FCount = 0;
  TPaletteGrid FGrid;
  int FHotIndex = -1;
  TRect FHotRect;
  String FFarbe;
  String FPalIndex;
  std::array<TPaletteEntry, TPaletteGrid::kMaxEntries> FEntries{};
  int FSizeDepth = 0;     // nesting of WM_SIZE: setting the height sends another
  TSize FReportedSize;    // the size OnResize last told of
};

class TPanelPal : public TCustomPanelPal {
 public:
  using TCustomPanelPal::TCustomPanelPal;
};
