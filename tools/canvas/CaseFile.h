// Drawing-case files: small pictures described one canvas call per line, each drawn on
// a fresh 32-bit surface. The reader checks the whole file before anything is drawn, so
// a fault is reported with its line and no picture of a bad file is written.
//
//   source NAME W H [BG] ... end     a picture that only serves as a blit source
//   case NAME W H [BG] ... end       a picture that is drawn and written out
//
// Inside a block: pen, brush, bkmode, bkcolor, rop2, polyfill, clip, moveto, lineto,
// polyline, polygon, rectangle, ellipse, roundrect, fillrect, framerect, drawedge,
// checker, ramp and bitblt, with the arguments of the canvas calls they stand for.
#pragma once

#include <functional>
#include <map>
#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

#include "host/graphics/Bitmap.h"

namespace canvascases {

// A fault in a case file: the line (1-based) and the reason.
class TCaseError : public std::runtime_error {
 public:
  TCaseError(int line, const std::string& reason)
      : std::runtime_error(reason), Line(line) {}
  int Line;
};

// What the operations of a block draw on: the surface and the state that the file
// keeps apart from the canvas tools (the raster mode outlives pen changes, the
// background outlives brush changes).
struct TCaseSurface {
  TBitmap& Bitmap;
  const std::map<std::string, std::unique_ptr<TBitmap>>& Sources;
  TPenMode Mode = pmCopy;
  TColor BkColor = clWhite;
  int BkMode = OPAQUE;
};

using TOperation = std::function<void(TCaseSurface&)>;

struct TBlock {
  bool IsSource = false;
  std::string Name;
  int Width = 0;
  int Height = 0;
  TColor Background = clWhite;
  std::vector<TOperation> Operations;
};

// Reads a case file's text; throws TCaseError at the first fault.
std::vector<TBlock> ParseCases(const std::string& text);

// Draws the blocks in order; sources are kept for the blocks after them, and every case
// picture is handed to `write` as soon as it is drawn.
void DrawCases(const std::vector<TBlock>& blocks,
               const std::function<void(const TBlock&, TBitmap&)>& write);

}  // namespace canvascases
