// Logical palettes and palette handles, as the platform hands them out.
#pragma once

#include <vector>

#include "host/graphics/Colors.h"

struct TPaletteObject;  // the palette behind a handle
using HPALETTE = TPaletteObject*;

// A logical palette of up to 256 entries (the platform's maximum logical palette).
struct TLogPalette {
  Word palVersion = 0x300;
  Word palNumEntries = 0;
  TPaletteEntry palPalEntry[256]{};
};

HPALETTE CreatePalette(const TLogPalette& logPalette);
HPALETTE CreatePalette(const TPaletteEntry* entries, int count);
HPALETTE CopyPalette(HPALETTE palette);
// Copies `count` entries from `start` into `entries` (null: only the size is returned).
// Returns the number copied, or the palette's size when entries is null; 0 for no palette.
UINT GetPaletteEntries(HPALETTE palette, UINT start, UINT count, TPaletteEntry* entries);
UINT SetPaletteEntries(HPALETTE palette, UINT start, UINT count, const TPaletteEntry* entries);
UINT GetNearestPaletteIndex(HPALETTE palette, COLORREF color);
bool DeleteObject(HPALETTE palette);
// The entries of a palette, empty for none.
std::vector<TPaletteEntry> PaletteEntries(HPALETTE palette);
