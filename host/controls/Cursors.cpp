// Cursors: the standard cursors with pictures drawn here, cursors made from a colour
// bitmap and a mask, and the cursor shown now.
#include "host/controls/Cursors.h"

#include <algorithm>
#include <cmath>
#include <map>
#include <optional>
#include <utility>
#include <vector>

#include "host/controls/ControlsPrivate.h"
#include "host/controls/Forms.h"
#include "host/platform/Cursors.h"

using platform::TCursorKind;

// Draws the built-in cursor pictures pixel by pixel, builds cursors from a colour bitmap and a
// mask, and takes them apart again. A cursor handle is a pointer to a heap object entered in
// LiveCursors, and code that reads through a handle first looks it up there, so a null or
// destroyed handle is refused instead of followed. LoadCursor hands out shared cursors from a
// cache, while HostCursor and CreateIconIndirect make ones that their holder must destroy.
// SetCursor remembers the current handle and passes its picture to the window last given to
// SetCursorWindow.
struct TCursorObject : platform::TCursorShape {
  TCursorObject(platform::TCursorShape shape, bool standard) : TCursorShape(std::move(shape)), Standard(standard) {}
  // Set for the cursors that LoadCursor caches; DestroyCursor refuses them, since other holders
  // share the same pointer.
  bool Standard = false;
};

namespace {

// Never destroyed, like the standard cursors it holds: they are shared to the end of the
// process, whenever they were first made.
std::vector<TCursorObject*>& LiveCursors() {
  static auto* const list = new std::vector<TCursorObject*>;
  return *list;
}

// Compares pointer values only and never reads through `c`, so it can be asked about a handle
// whose cursor is already deleted.
bool IsCursor(HCURSOR c) {
  auto& l = LiveCursors();
  return c != nullptr && std::find(l.begin(), l.end(), c) != l.end();
}

constexpr std::uint32_t kBlack = 0xFF000000u, kWhite = 0xFFFFFFFFu;

// A picture from rows of text: 'X' black, '.' white, anything else transparent.
platform::TCursorShape FromPattern(const std::vector<const char*>& rows) {
  // Rows may differ in length and may number fewer than 32, as each stops at its own terminator.
  // The empty hot spot is a placeholder: MakeCursor supplies the real one.
  platform::TCursorShape image(32, 32, {});
  for (int y = 0; y < int(rows.size()) && y < 32; ++y)
    for (int x = 0; rows[std::size_t(y)][x] != 0 && x < 32; ++x) {
      const char c = rows[std::size_t(y)][x];
      if (c == 'X') image.SetPixel(x, y, kBlack);
      if (c == '.') image.SetPixel(x, y, kWhite);
    }
  return image;
}

// Draws a black shape with a white outline: `inside(x, y)` says which pixels are black.
template <class F>
platform::TCursorShape Outlined(F inside) {
  platform::TCursorShape image(32, 32, {});
  for (int y = 0; y < 32; ++y)
    for (int x = 0; x < 32; ++x) {
      if (inside(x, y)) {
        image.SetPixel(x, y, kBlack);
        continue;
      }
      // A pixel outside the shape turns white when one of its eight neighbours is inside. At the
      // picture's edge this asks for coordinates from -1 to 32, so `inside` must accept values
      // beyond 0..31.
      bool near = false;
      for (int dy = -1; dy <= 1 && !near; ++dy)
        for (int dx = -1; dx <= 1; ++dx)
          if (inside(x + dx, y + dy)) near = true;
      if (near) image.SetPixel(x, y, kWhite);
    }
  return image;
}

// A double-headed arrow through the centre along (dx, dy).
platform::TCursorShape DoubleArrow(int dx, int dy) {
  // Measures each pixel along and across the arrow without normalising, so one diagonal step
  // counts as 2. For (1, 0) the length is 10: the shaft covers |u| up to 6, and the heads narrow
  // from |v| <= 3 at |u| = 7 to a point at 10. For (1, 1) the length is 7, so the tips are three
  // pixels out, at (12, 12) and (18, 18). As y grows downwards, (1, 1) runs from top left to
  // bottom right and (1, -1) the other way.
  return Outlined([dx, dy](int x, int y) {
    const int u = (x - 15) * dx + (y - 15) * dy;     // along
    const int v = (x - 15) * -dy + (y - 15) * dx;    // across
    const int len = (dx != 0 && dy != 0) ? 7 : 10;
    const int a = std::abs(u), b = std::abs(v);
    if (a <= len - 4 && b <= 0) return true;                       // shaft
    if (a > len - 4 && a <= len && b <= len - a) return true;     // heads
    return false;
  });
}

// The tip is the top-left pixel, which is why cursors using this picture have the hot spot (0, 0).
platform::TCursorShape ArrowImage() {
  return FromPattern({
      "X",           "XX",          "X.X",         "X..X",        "X...X",
      "X....X",      "X.....X",     "X......X",    "X.......X",   "X........X",
      "X.....XXXXX", "X..X..X",     "X.X X..X",    "XX  X..X",    "X    X..X",
      "     X..X",   "      X..X",  "      X..X",  "       XX",
  });
}

platform::TCursorShape NoImage() {
  return Outlined([](int x, int y) {
    // The centre lies between pixels 15 and 16, which keeps the ring symmetrical in a 32-pixel
    // picture. The bar covers |x - y| <= 2, and its limit of 9 overlaps the ring's inner radius of
    // 8.5 so that no gap shows.
    const double dx = x - 15.5, dy = y - 15.5;
    const double r = std::sqrt(dx * dx + dy * dy);
    if (r >= 8.5 && r <= 11.5) return true;
    return r < 9 && std::abs(dx - dy) <= 2.0;
  });
}

// A standard cursor is shared and never destroyed; the others belong to whoever holds
// them (the screen's table for its own cursors) and are destroyed when replaced.
TCursorObject* MakeCursor(const platform::TCursorShape& image, TPoint hot, TCursorKind kind, bool standard) {
  // The drawing helpers leave the hot spot and kind unset, so the pixels are copied into a new
  // shape constructed with both.
  platform::TCursorShape shape(image.Width(), image.Height(), hot, kind);
  for (int y = 0; y < image.Height(); ++y)
    for (int x = 0; x < image.Width(); ++x) shape.SetPixel(x, y, image.Pixel(x, y));
  auto* c = new TCursorObject(std::move(shape), standard);
  // Without this entry IsCursor would reject the new handle everywhere.
  LiveCursors().push_back(c);
  return c;
}

TCursorObject* MakeStandard(const platform::TCursorShape& image, TPoint hot, TCursorKind kind) {
  return MakeCursor(image, hot, kind, true);
}

TCursorObject* MakeOwned(const platform::TCursorShape& image, TPoint hot, TCursorKind kind) {
  return MakeCursor(image, hot, kind, false);
}

}  // namespace

// The first request for an id draws its cursor and later ones return the same handle. An unknown
// id gives null, which is not cached. IDC_SIZE and IDC_SIZEALL look alike but are cached as two
// separate cursors.
HCURSOR LoadCursor(HINSTANCE, int id) {
  static auto& cache = *new std::map<int, HCURSOR>;  // kept to the end, as LiveCursors
  if (auto it = cache.find(id); it != cache.end()) return it->second;
  HCURSOR c = nullptr;
  switch (id) {
    case IDC_ARROW: c = MakeStandard(ArrowImage(), {0, 0}, TCursorKind::Arrow); break;
    case IDC_NO: c = MakeStandard(NoImage(), {15, 15}, TCursorKind::Forbidden); break;
    case IDC_SIZEWE: c = MakeStandard(DoubleArrow(1, 0), {15, 15}, TCursorKind::SizeHor); break;
    case IDC_SIZENS: c = MakeStandard(DoubleArrow(0, 1), {15, 15}, TCursorKind::SizeVer); break;
    case IDC_SIZENWSE: c = MakeStandard(DoubleArrow(1, 1), {15, 15}, TCursorKind::SizeFDiag); break;
    case IDC_SIZENESW: c = MakeStandard(DoubleArrow(1, -1), {15, 15}, TCursorKind::SizeBDiag); break;
    case IDC_SIZEALL:
    case IDC_SIZE:
      c = MakeStandard(Outlined([](int x, int y) {
                         return (std::abs(x - 15) <= 0 && std::abs(y - 15) <= 10) ||
                                (std::abs(y - 15) <= 0 && std::abs(x - 15) <= 10);
                       }),
                       {15, 15}, TCursorKind::SizeAll);
      break;
    case IDC_CROSS:
      c = MakeStandard(Outlined([](int x, int y) {
                         return (x == 15 && std::abs(y - 15) <= 9) || (y == 15 && std::abs(x - 15) <= 9);
                       }),
                       {15, 15}, TCursorKind::Cross);
      break;
    case IDC_IBEAM:
      c = MakeStandard(Outlined([](int x, int y) {
                         return (x == 15 && y >= 7 && y <= 24) || ((y == 6 || y == 25) && std::abs(x - 15) <= 3);
                       }),
                       {15, 15}, TCursorKind::IBeam);
      break;
    case IDC_UPARROW:
      // The head widens by one pixel on each side per row, from the single pixel (15, 1), which is
      // the hot spot, to 15 pixels at y = 8. The stem below is three pixels wide.
      c = MakeStandard(Outlined([](int x, int y) {
                         return (y >= 1 && y <= 8 && std::abs(x - 15) <= y - 1) || (y > 8 && y <= 24 && std::abs(x - 15) <= 1);
                       }),
                       {15, 1}, TCursorKind::UpArrow);
      break;
    case IDC_WAIT:
    case IDC_APPSTARTING:
      c = MakeStandard(Outlined([](int x, int y) {
                         if (y < 4 || y > 27) return false;
                         // The glass narrows towards the middle: at y = 5 `half` is 10 and the
                         // sides stand 6 pixels from the centre column. At y = 15 the minimum of 1
                         // keeps the two sides apart, at x = 14 and 16.
                         const int half = std::abs(15 - y);
                         return y == 4 || y == 27 || std::abs(x - 15) == std::max(1, half * 8 / 12);
                       }),
                       {15, 15}, id == IDC_WAIT ? TCursorKind::Wait : TCursorKind::Busy);
      break;
    case IDC_HAND:
      // A finger three pixels wide above a block for the hand; the hot spot (7, 0) is the middle
      // of the fingertip.
      c = MakeStandard(Outlined([](int x, int y) {
                         return (x >= 6 && x <= 8 && y >= 0 && y <= 12) || (x >= 6 && x <= 17 && y > 9 && y <= 20);
                       }),
                       {7, 0}, TCursorKind::PointingHand);
      break;
    case IDC_HELP: c = MakeStandard(ArrowImage(), {0, 0}, TCursorKind::WhatsThis); break;
    default: break;
  }
  if (c != nullptr) cache[id] = c;
  return c;
}

// The host's own cursors for crDrag, crNoDrop, crHSplit, crVSplit and friends: new ones
// for each screen, which owns them, so that replacing one frees it.
HCURSOR HostCursor(TCursor index) {
  switch (index) {
    // A real cursor with no pixel set, so that hiding the pointer still yields a non-null handle
    // that passes IsCursor.
    case crNone: {
      const platform::TCursorShape blank(32, 32, {});
      return MakeOwned(blank, {0, 0}, TCursorKind::Blank);
    }
    case crDrag:
    case crMultiDrag: {
      // The arrow's 19 rows end at y = 18, so the 10 by 10 box starting at y = 20 stays clear of
      // it. Both drag cursors share this picture and differ only in kind.
      platform::TCursorShape image = ArrowImage();
      for (int y = 20; y < 30; ++y)
        for (int x = 8; x < 18; ++x)
          image.SetPixel(x, y, (y == 20 || y == 29 || x == 8 || x == 17) ? kBlack : kWhite);
      return MakeOwned(image, {0, 0}, index == crDrag ? TCursorKind::DragMove : TCursorKind::DragCopy);
    }
    case crNoDrop: return MakeOwned(NoImage(), {15, 15}, TCursorKind::Forbidden);
    case crHSplit:
      // Two upright bars at x = 14 and 17 with arms pointing left and right; crVSplit is the same
      // drawing with x and y exchanged.
      return MakeOwned(Outlined([](int x, int y) {
                            return ((x == 14 || x == 17) && y >= 6 && y <= 25) ||
                                   (y == 15 && (x < 14 || x > 17) && std::abs(x - 15) <= 9);
                          }),
                          {15, 15}, TCursorKind::SplitH);
    case crVSplit:
      return MakeOwned(Outlined([](int x, int y) {
                            return ((y == 14 || y == 17) && x >= 6 && x <= 25) ||
                                   (x == 15 && (y < 14 || y > 17) && std::abs(y - 15) <= 9);
                          }),
                          {15, 15}, TCursorKind::SplitV);
    case crSQLWait: return MakeOwned(ArrowImage(), {0, 0}, TCursorKind::Wait);
    // This arrow is the shared one, not a new cursor. An owner may still pass it to DestroyCursor,
    // which leaves it alone and returns false.
    default: return LoadCursor(0, IDC_ARROW);
  }
}

namespace {

// The pixels of a bitmap as 32-bit rows (0x00RRGGBB in the low bytes), whatever its
// format: a 32-bit bitmap's own rows, else a converted copy.
class TRows32 {
 public:
  explicit TRows32(TBitmap* bitmap) : FBitmap(bitmap) {
    // No copy is made here, so the rows belong to the caller's bitmap, which must outlive this
    // object.
    if (bitmap->PixelFormat() == pf32bit || bitmap->PixelFormat() == pfDevice) return;
    FCopy.Assign(bitmap);
    FCopy.SetPixelFormat(pf32bit);
    // The pointer now refers to this object's own member, so a TRows32 has to stay where it was
    // built: a memberwise copy would go on reading the source's FCopy.
    FBitmap = &FCopy;
  }
  const std::uint32_t* Row(int y) const { return static_cast<const std::uint32_t*>(std::as_const(*FBitmap).ScanLine(y)); }

 private:
  TBitmap* FBitmap;
  TBitmap FCopy;
};

}  // namespace

// Copies the pixels out of both bitmaps and neither keeps nor frees them, so they stay the
// caller's. A missing or empty mask gives null.
HICON CreateIconIndirect(const TIconInfo& info) {
  TBitmap* mask = info.hbmMask;
  TBitmap* color = info.hbmColor;
  if (mask == nullptr || mask->Empty()) return nullptr;
  int w = mask->Width(), h = mask->Height();
  const bool monochromeOnly = color == nullptr;
  // A mask of 32 by 64 on its own makes a 32 by 32 cursor; row y of the picture takes its colour
  // from mask row y + 32.
  if (monochromeOnly) h /= 2;  // AND mask over XOR mask
  if (!monochromeOnly) {
    // Limits the picture to the area both bitmaps cover, so that no row or column is read past the
    // smaller one.
    w = std::min(w, color->Width());
    h = std::min(h, color->Height());
  }
  platform::TCursorShape image(w, h, TPoint{int(info.xHotspot), int(info.yHotspot)});
  const TRows32 maskRows(mask);
  // The optional is constructed directly in `colorRows`, with no move, as the self-pointing
  // TRows32 requires.
  const std::optional<TRows32> colorRows = monochromeOnly ? std::nullopt : std::optional<TRows32>(color);
  for (int y = 0; y < h; ++y) {
    const std::uint32_t* m = maskRows.Row(y);
    // Where the mask is white the cursor is transparent; a mask-only cursor takes its
    // colour (black or white) from the lower half.
    const std::uint32_t* c = monochromeOnly ? maskRows.Row(y + h) : colorRows->Row(y);
    for (int x = 0; x < w; ++x) {
      // Only the low three bytes count as colour. A white mask pixel stays transparent whatever
      // the colour pixel holds, even in a mask-only cursor whose lower half is white there.
      if ((m[x] & 0xFFFFFFu) != 0) continue;
      const std::uint32_t rgb = c[x] & 0xFFFFFFu;
      // The top byte is the opacity that DrawIcon and GetIconInfo test, so it is forced on:
      // 0x00FF8000 becomes 0xFFFF8000.
      image.SetPixel(x, y, monochromeOnly ? (rgb != 0 ? kWhite : kBlack) : 0xFF000000u | rgb);
    }
  }
  auto* cursor = new TCursorObject(std::move(image), false);
  LiveCursors().push_back(cursor);
  return cursor;
}

HCURSOR CreateCursorFromBitmaps(TBitmap* color, TBitmap* mask, int hotX, int hotY) {
  TIconInfo info;
  info.fIcon = false;
  // The hot spot fields are unsigned, so a negative value is raised to 0 first; -1 would otherwise
  // turn into 4294967295.
  info.xHotspot = DWORD(std::max(0, hotX));
  info.yHotspot = DWORD(std::max(0, hotY));
  info.hbmColor = color;
  info.hbmMask = mask;
  return CreateIconIndirect(info);
}

// The reverse of CreateIconIndirect, using the same mask convention. Both bitmaps are new and pass
// to the caller, who frees them, for example with DeleteObject. For an unknown handle it returns
// false and leaves `info` untouched.
bool GetIconInfo(HICON icon, TIconInfo& info) {
  if (!IsCursor(icon)) return false;
  const platform::TCursorShape& image = *icon;
  const int w = image.Width(), h = image.Height();
  auto* color = new TBitmap(w, h, pf32bit);
  auto* mask = new TBitmap(w, h, pf1bit);
  mask->SetColors({{0, 0, 0, 0}, {255, 255, 255, 0}});  // bit 1: white, transparent
  for (int y = 0; y < h; ++y) {
    auto* c = static_cast<std::uint32_t*>(color->ScanLine(y));
    auto* m = static_cast<Byte*>(mask->ScanLine(y));
    // The loop below only switches bits on, so the row has to start at zero.
    std::fill(m, m + mask->RowBytes(), Byte(0));
    for (int x = 0; x < w; ++x) {
      const std::uint32_t p = image.Pixel(x, y);
      const bool opaque = (p >> 24) != 0;
      // Transparent pixels become solid black here; only the mask tells them from black ones.
      c[x] = opaque ? (p | 0xFF000000u) : 0xFF000000u;
      // The leftmost pixel is the highest bit of its byte: x = 10 sets 0x20 in byte 1.
      if (!opaque) m[x / 8] |= Byte(0x80u >> (x % 8));
    }
  }
  info.fIcon = false;
  info.xHotspot = DWORD(icon->Hot().X);
  info.yHotspot = DWORD(icon->Hot().Y);
  info.hbmColor = color;
  info.hbmMask = mask;
  return true;
}

bool DeleteObject(HBITMAP bitmap) {
  delete bitmap;
  return bitmap != nullptr;
}

// (X, Y) receives the picture's top-left corner, not its hot spot. Pixels are either drawn in full
// or skipped, without blending.
bool DrawIcon(HDC dc, int X, int Y, HICON icon) {
  if (dc == nullptr || !IsCursor(icon)) return false;
  for (int y = 0; y < icon->Height(); ++y)
    for (int x = 0; x < icon->Width(); ++x) {
      const std::uint32_t p = icon->Pixel(x, y);
      if ((p >> 24) != 0) dc->SetPixels(X + x, Y + y, RGB(Byte(p >> 16), Byte(p >> 8), Byte(p)));
    }
  return true;
}

namespace {
// Not owned. DestroyCursor clears it when the current cursor goes away.
HCURSOR GCurrent = nullptr;
// Not owned, and SetCursor calls through it, so it must be replaced or cleared before the window
// is destroyed.
platform::TWindow* GCursorWindow = nullptr;
}  // namespace

bool DestroyCursor(HCURSOR cursor) {
  // The lookup has to come first, because reading Standard follows the pointer.
  if (!IsCursor(cursor) || cursor->Standard) return false;
  auto& l = LiveCursors();
  l.erase(std::remove(l.begin(), l.end(), cursor), l.end());
  // Otherwise GetCursor, and the next SetCursor as its old value, would return a deleted cursor.
  if (GCurrent == cursor) GCurrent = nullptr;
  delete cursor;
  return true;
}

bool DestroyIcon(HICON icon) { return DestroyCursor(icon); }

// The handle is itself the picture, by inheritance, so the result is valid only until the cursor
// is destroyed.
const platform::TCursorShape* CursorShape(HCURSOR cursor) { return IsCursor(cursor) ? cursor : nullptr; }

// Only stores the window; a cursor reaches it at the next SetCursor.
void SetCursorWindow(platform::TWindow* window) { GCursorWindow = window; }

platform::TWindow* CursorWindow() { return GCursorWindow; }

// The handle is always recorded, but the window is updated only while Screen is absent or its
// cursor is crDefault, so a cursor set for the whole screen stays visible. A null or unknown
// handle reaches the window as a null shape.
HCURSOR SetCursor(HCURSOR cursor) {
  HCURSOR old = GCurrent;
  GCurrent = cursor;
  if (GCursorWindow != nullptr && (Screen == nullptr || Screen->Cursor() == crDefault))
    GCursorWindow->SetCursor(CursorShape(cursor));
  return old;
}

HCURSOR GetCursor() { return GCurrent; }

TSize CursorSize(HCURSOR cursor) {
  if (!IsCursor(cursor)) return {};
  return {cursor->Width(), cursor->Height()};
}
