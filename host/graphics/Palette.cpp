/*
 * Palettes live on the heap behind raw pointer handles: one that CreatePalette or CopyPalette
 * returns belongs to the caller until DeleteObject frees it. A null handle gives null, zero, false
 * or an empty list, and UINT(-1) from the colour search. Reads and writes of entries are cut to
 * the palette's size, which is fixed at creation.
 */
#include "host/graphics/Palette.h"

#include <algorithm>
#include <climits>

struct TPaletteObject {
  std::vector<TPaletteEntry> Entries;
};

HPALETTE CreatePalette(const TLogPalette& logPalette) {
  // The count is a Word and can exceed the 256 entries of the array, so it is capped before the
  // copy reads them.
  return CreatePalette(logPalette.palPalEntry, std::min<int>(logPalette.palNumEntries, 256));
}

HPALETTE CreatePalette(const TPaletteEntry* entries, int count) {
  if (count <= 0 || entries == nullptr) return nullptr;
  auto* palette = new TPaletteObject;
  palette->Entries.assign(entries, entries + count);
  return palette;
}

HPALETTE CopyPalette(HPALETTE palette) {
  if (palette == nullptr) return nullptr;
  return new TPaletteObject(*palette);
}

UINT GetPaletteEntries(HPALETTE palette, UINT start, UINT count, TPaletteEntry* entries) {
  if (palette == nullptr) return 0;
  const UINT size = UINT(palette->Entries.size());
  if (entries == nullptr) return size;
  if (start >= size) return 0;
  // With 16 entries, start 10 and count 20, six are copied. The check of start comes first because
  // the unsigned subtraction would otherwise wrap.
  const UINT n = std::min(count, size - start);
  std::copy_n(palette->Entries.begin() + start, n, entries);
  return n;
}

UINT SetPaletteEntries(HPALETTE palette, UINT start, UINT count, const TPaletteEntry* entries) {
  if (palette == nullptr || entries == nullptr) return 0;
  const UINT size = UINT(palette->Entries.size());
  if (start >= size) return 0;
  const UINT n = std::min(count, size - start);
  std::copy_n(entries, n, palette->Entries.begin() + start);
  return n;
}

UINT GetNearestPaletteIndex(HPALETTE palette, COLORREF color) {
  if (palette == nullptr || palette->Entries.empty()) return UINT(-1);
  const int r = GetRValue(color), g = GetGValue(color), b = GetBValue(color);
  UINT best = 0;
  int bestDistance = INT_MAX;
  for (UINT i = 0; i < palette->Entries.size(); ++i) {
    const auto& e = palette->Entries[i];
    const int dr = e.peRed - r, dg = e.peGreen - g, db = e.peBlue - b;
    const int distance = dr * dr + dg * dg + db * db;
    // The strict comparison keeps the lowest index among equally near entries.
    if (distance < bestDistance) {
      bestDistance = distance;
      best = i;
      if (distance == 0) break;
    }
  }
  return best;
}

bool DeleteObject(HPALETTE palette) {
  if (palette == nullptr) return false;
  delete palette;
  return true;
}

std::vector<TPaletteEntry> PaletteEntries(HPALETTE palette) {
  return palette != nullptr ? palette->Entries : std::vector<TPaletteEntry>{};
}
