// Paths: outlines of lines, shapes and glyphs, and their rasterisation without
// antialiasing into coverage masks. How covered pixels combine with the surface (pen
// modes) is the toolkit's business.
#pragma once

#include <cstdint>
#include <memory>
#include <span>
#include <string_view>
#include <vector>

#include "host/classes/Types.h"

namespace platform {

class TFontFace;

// One byte a pixel, 0 or 1, rows of the mask's area top first.
struct TCoverage {
  TRect Area;
  std::vector<std::uint8_t> Covered;
  bool At(int x, int y) const { return Covered[std::size_t(y) * std::size_t(Area.Width()) + std::size_t(x)] != 0; }
};

struct TBoundsF {
  double Left = 0, Top = 0, Right = 0, Bottom = 0;
};

class TPath {
 public:
  TPath();
  ~TPath();
  TPath(TPath&& other) noexcept;
  TPath& operator=(TPath&& other) noexcept;

  void Clear();
  bool Empty() const;
  int ElementCount() const;
  void MoveTo(double x, double y);
  void LineTo(double x, double y);
  void CloseSubpath();
  void AddRect(double x, double y, double w, double h);
  void AddEllipse(double x, double y, double w, double h);
  void AddRoundedRect(double x, double y, double w, double h, double rx, double ry);
  // The outlines of `text` with its baseline starting at (x, baseline).
  void AddText(double x, double baseline, const TFontFace& face, std::u16string_view text);
  // The rectangle that holds every point that defines the path.
  TBoundsF ControlBounds() const;

  // Pixels of `area` that a stroke of the path covers: `width` 1 is the one-pixel
  // cosmetic pen with the dash pattern `dashes` (empty: solid); wider pens are solid
  // with round ends and joins.
  TCoverage Stroke(const TRect& area, int width, std::span<const int> dashes) const;
  // Pixels of `area` inside the path (odd-even rule).
  TCoverage Fill(const TRect& area) const;

 private:
  struct TImpl;
  std::unique_ptr<TImpl> F;
};

}  // namespace platform
