// Mouse cursors of the platform: the standard cursors (LoadCursor), cursors made from
// a colour bitmap and a mask (CreateIconIndirect), their pictures (GetIconInfo,
// DrawIcon) and the cursor shown now (SetCursor, GetCursor).
#pragma once

#include "host/graphics/Bitmap.h"

struct TCursorObject;  // a cursor behind a handle
using HCURSOR = TCursorObject*;
using HICON = HCURSOR;
using HBITMAP = TBitmap*;
using HINSTANCE = std::uintptr_t;

// The program's own module.
constexpr HINSTANCE HInstance = 0;

// Standard cursors.
enum : int {
  IDC_ARROW = 32512, IDC_IBEAM = 32513, IDC_WAIT = 32514, IDC_CROSS = 32515,
  IDC_UPARROW = 32516, IDC_SIZE = 32640, IDC_ICON = 32641, IDC_SIZENWSE = 32642,
  IDC_SIZENESW = 32643, IDC_SIZEWE = 32644, IDC_SIZENS = 32645, IDC_SIZEALL = 32646,
  IDC_NO = 32648, IDC_HAND = 32649, IDC_APPSTARTING = 32650, IDC_HELP = 32651
};

// A standard cursor of the system (instance 0); the same handle every time, never
// destroyed. Null for an unknown number.
HCURSOR LoadCursor(HINSTANCE instance, int id);

struct TIconInfo {
  bool fIcon = false;  // false: a cursor with the hotspot below
  DWORD xHotspot = 0;
  DWORD yHotspot = 0;
  HBITMAP hbmMask = nullptr;   // one bit: 1 (white) = transparent, 0 (black) = colour
  HBITMAP hbmColor = nullptr;  // the colour picture
};

// A new cursor from a colour bitmap and a mask of the same size. The bitmaps stay the
// caller's. Where the mask is white the cursor is transparent.
HICON CreateIconIndirect(const TIconInfo& info);
HCURSOR CreateCursorFromBitmaps(TBitmap* color, TBitmap* mask, int hotX, int hotY);
// Fills `info` with copies of the cursor's pictures (new bitmaps the caller frees with
// DeleteObject) and its hotspot.
bool GetIconInfo(HICON icon, TIconInfo& info);
bool DeleteObject(HBITMAP bitmap);
// Draws the cursor's picture with its top-left corner at (X, Y): opaque pixels only.
bool DrawIcon(HDC dc, int X, int Y, HICON icon);
bool DestroyCursor(HCURSOR cursor);  // standard cursors are not destroyed
bool DestroyIcon(HICON icon);
// Makes `cursor` the one shown (over the window under the pointer); returns the last.
HCURSOR SetCursor(HCURSOR cursor);
HCURSOR GetCursor();
// The size of the cursor's picture (32 x 32 for the standard ones).
TSize CursorSize(HCURSOR cursor);
