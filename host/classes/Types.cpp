/*
 * Rectangle arithmetic and rounded scaling on plain integers. The functions that combine two
 * rectangles read both operands before they write the result, so the destination may be one of
 * them.
 */
#include "host/classes/Types.h"

#include <algorithm>
#include <cmath>

void SetRect(TRect& r, int left, int top, int right, int bottom) { r = {left, top, right, bottom}; }
void SetRectEmpty(TRect& r) { r = {}; }
void OffsetRect(TRect& r, int dx, int dy) {
  r.Left += dx;
  r.Right += dx;
  r.Top += dy;
  r.Bottom += dy;
}
// Negative amounts shrink, and may cross the edges: 0 to 10 with dx -6 becomes 6 to 4, which
// counts as empty.
void InflateRect(TRect& r, int dx, int dy) {
  r.Left -= dx;
  r.Right += dx;
  r.Top -= dy;
  r.Bottom += dy;
}
bool IntersectRect(TRect& dst, const TRect& a, const TRect& b) {
  TRect r{std::max(a.Left, b.Left), std::max(a.Top, b.Top), std::min(a.Right, b.Right),
          std::min(a.Bottom, b.Bottom)};
  // Rectangles that merely touch are disjoint: 0 to 10 and 10 to 20 give 10 to 10.
  if (r.IsEmpty()) {
    dst = {};
    return false;
  }
  dst = r;
  return true;
}
bool UnionRect(TRect& dst, const TRect& a, const TRect& b) {
  if (a.IsEmpty()) {
    dst = b;
  } else if (b.IsEmpty()) {
    dst = a;
  } else {
    dst = {std::min(a.Left, b.Left), std::min(a.Top, b.Top), std::max(a.Right, b.Right),
           std::max(a.Bottom, b.Bottom)};
  }
  return !dst.IsEmpty();
}
bool PtInRect(const TRect& r, const TPoint& p) {
  return p.X >= r.Left && p.X < r.Right && p.Y >= r.Top && p.Y < r.Bottom;
}
bool IsRectEmpty(const TRect& r) { return r.IsEmpty(); }
bool EqualRect(const TRect& a, const TRect& b) { return a == b; }

int MulDiv(int number, int numerator, int denominator) {
  if (denominator == 0) return -1;
  // The product may exceed the int range, but the quotient must fit it. 5 * 1 / 2 gives 3, and -5
  // gives -3.
  const long double v = (long double)number * numerator / denominator;
  return int(std::llround(v));  // halves away from zero, as the platform rounds
}
