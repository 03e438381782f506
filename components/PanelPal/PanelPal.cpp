#include "components/PanelPal/PanelPal.h"

#include <algorithm>

namespace {

String RgbText(const TPaletteEntry& e) {
  return "RGB: " + IntToStr(e.peRed) + "," + IntToStr(e.peGreen) + "," + IntToStr(e.peBlue);
}

int EntriesOfFormat(TPixelFormat format) {
  switch (format) {
    case pf1bit: return 2;
    case pf4bit: return 16;
    case pf8bit: return 256;
    default: return 0;
  }
}

}  // namespace

// --- the grid ---

TPaletteGrid TPaletteGrid::ForWidth(int width) {
  TPaletteGrid grid;
  grid.Columns = std::max(0, (width - 16) / kPitch);
  // Without a column there is no row either: nothing to divide by, nothing to show.
  if (grid.Columns > 0) grid.Rows = (kMaxEntries + grid.Columns - 1) / grid.Columns;
  grid.Left = (width - kPitch * grid.Columns) / 2;
  return grid;
}

TRect TPaletteGrid::CellRect(int index) const {
  if (Columns <= 0 || index < 0) return TRect{};
  const int x = Left + kPitch * (index % Columns);
  const int y = Top + kPitch * (index / Columns);
  return TRect{x, y, x + 9, y + 9};
}

int TPaletteGrid::CellAt(int x, int y, int count) const {
  if (Columns <= 0) return -1;
  // Division truncates toward zero, so one pixel left of the grid still lands in the
  // first column; the rectangle test below turns such points away.
  const int index = ((y - Top) / kPitch) * Columns + (x - Left) / kPitch;
  if (index < 0 || index > count - 1) return -1;
  const TRect r = CellRect(index);
  if (x < r.Left || x > r.Right || y < r.Top || y > r.Bottom) return -1;
  return index;
}

// --- the panel ---

BEGIN_MESSAGE_MAP(TCustomPanelPal, TCustomPanel)
  MESSAGE_HANDLER(WM_CREATE, TWMCreate, WMCreate)
  MESSAGE_HANDLER(WM_SIZE, TWMSize, WMSize)
  MESSAGE_HANDLER(CM_MOUSELEAVE, TMessage, CMMouseLeave)
END_MESSAGE_MAP

void TCustomPanelPal::PaintPalette(HPALETTE Palette, TPixelFormat PixelFormat, int Count) {
  FPalette = Palette;
  FPixelFormat = PixelFormat;
  const int wanted = Count != 0 ? Count : EntriesOfFormat(PixelFormat);
  const int available = int(GetPaletteEntries(Palette, 0, 0, nullptr));
  FCount = std::clamp(std::min(wanted, available), 0, TPaletteGrid::kMaxEntries);
  FEntries.fill(TPaletteEntry{});
  if (FCount > 0) GetPaletteEntries(Palette, 0, UINT(FCount), FEntries.data());
  // The hot cell belonged to the old colours.
  FHotIndex = -1;
  FFarbe.clear();
  FPalIndex.clear();
  LayOutGrid();
  Invalidate();
}

void TCustomPanelPal::LayOutGrid() {
  FGrid = TPaletteGrid::ForWidth(Width());
  if (Height() != FGrid.PanelHeight()) SetHeight(FGrid.PanelHeight());
  FGrid.PlaceRows(Height());
}

void TCustomPanelPal::Paint() {
  TCustomPanel::Paint();
  if (FPalette == nullptr || FCount == 0) return;
  TCanvas* canvas = Canvas();
  canvas->Pen()->SetColor(clBlack);
  for (int i = 0; i < FCount; ++i) {
    const TPaletteEntry& e = FEntries[std::size_t(i)];
    canvas->Brush()->SetColor(PALETTERGB(e.peRed, e.peGreen, e.peBlue));
    canvas->Rectangle(FGrid.CellRect(i));
  }
}

void TCustomPanelPal::FrameHotCell(TColor color) {
  Canvas()->Brush()->SetColor(color);
  Canvas()->FrameRect(FHotRect);
}

// The frames are drawn straight onto the panel, outside Paint: the next paint shows
// every outline black again.
void TCustomPanelPal::MouseMove(TShiftState, int X, int Y) {
  const int index = FGrid.CellAt(X, Y, FCount);
  if (index != FHotIndex && FHotIndex != -1) FrameHotCell(clBlack);
  if (index == -1) {
    FPalIndex.clear();
    FFarbe.clear();
  } else {
    FPalIndex = "Palettenindex: " + IntToStr(index);
    FFarbe = RgbText(FEntries[std::size_t(index)]);
    FHotIndex = index;
    FHotRect = FGrid.CellRect(index);
    FrameHotCell(clWhite);
  }
  if (OnChange) OnChange(this);
}

void TCustomPanelPal::CMMouseLeave(TMessage&) { MouseMove(TShiftState{}, -1, -1); }

void TCustomPanelPal::WMCreate(TWMCreate& Message) {
  TCustomPanel::Dispatch(Message);
  SetCaption("");
  SetBevelInner(bvLowered);
  FHotIndex = -1;
}

// The grid decides the height, so the panel's own size handling replaces the host's.
// Setting the height sends another WM_SIZE; OnResize is raised once the outermost one
// is done and only when the size really changed.
void TCustomPanelPal::WMSize(TWMSize&) {
  ++FSizeDepth;
  FHotIndex = -1;
  LayOutGrid();
  --FSizeDepth;
  if (FSizeDepth > 0 || (ComponentState() & csLoading)) return;
  const TSize size{Width(), Height()};
  if (size == FReportedSize) return;
  FReportedSize = size;
  Resize();
}
