// Basic types of the host toolkit: strings, integers, points, rectangles, text
// alignment and enumeration names; with them the root object (Object.h) and the
// exceptions (Exceptions.h). Everything above the host speaks these.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "host/classes/Exceptions.h"
#include "host/classes/Object.h"

using String = std::string;  // UTF-8
using Byte = std::uint8_t;
using Word = std::uint16_t;
using DWORD = std::uint32_t;
using Cardinal = std::uint32_t;
using Integer = std::int32_t;
using UINT = std::uint32_t;
using LongInt = std::int32_t;
using Int64 = std::int64_t;

struct TPoint {
  int X = 0;
  int Y = 0;
  friend bool operator==(const TPoint&, const TPoint&) = default;
};

struct TSize {
  int cx = 0;
  int cy = 0;
  friend bool operator==(const TSize&, const TSize&) = default;
};

// Rectangles are half open: [Left, Right) x [Top, Bottom).
struct TRect {
  int Left = 0;
  int Top = 0;
  int Right = 0;
  int Bottom = 0;

  int Width() const { return Right - Left; }
  int Height() const { return Bottom - Top; }
  bool IsEmpty() const { return Right <= Left || Bottom <= Top; }
  TPoint TopLeft() const { return {Left, Top}; }
  TPoint BottomRight() const { return {Right, Bottom}; }
  friend bool operator==(const TRect&, const TRect&) = default;
};

inline TPoint Point(int x, int y) { return {x, y}; }
inline TRect Rect(int left, int top, int right, int bottom) { return {left, top, right, bottom}; }
inline TRect Bounds(int left, int top, int width, int height) {
  return {left, top, left + width, top + height};
}

// The rectangle helpers of the platform, with its conventions.
void SetRect(TRect& r, int left, int top, int right, int bottom);
void SetRectEmpty(TRect& r);
void OffsetRect(TRect& r, int dx, int dy);
void InflateRect(TRect& r, int dx, int dy);
bool IntersectRect(TRect& dst, const TRect& a, const TRect& b);  // false (and empty) if disjoint
bool UnionRect(TRect& dst, const TRect& a, const TRect& b);
bool PtInRect(const TRect& r, const TPoint& p);
bool IsRectEmpty(const TRect& r);
bool EqualRect(const TRect& a, const TRect& b);

int MulDiv(int number, int numerator, int denominator);  // rounded, -1 on division by zero

// Horizontal alignment of text (right comes before centre) and its vertical layout.
enum TAlignment : Byte { taLeftJustify = 0, taRightJustify = 1, taCenter = 2 };
enum TTextLayout : Byte { tlTop = 0, tlCenter = 1, tlBottom = 2 };

// The names of an enumeration's values in the order of the values, as form
// descriptions store them. Each enumeration declares its names once, beside it.
using TEnumNames = std::vector<String>;
inline const TEnumNames kAlignmentNames = {"taLeftJustify", "taRightJustify", "taCenter"};
inline const TEnumNames kTextLayoutNames = {"tlTop", "tlCenter", "tlBottom"};
