// String helpers of the toolkit: UTF-8 strings, their code points, case and comparison.
// SameText is the one case-insensitive equality of names (identifiers, extensions,
// enumeration and colour names), which folds ASCII letters only, as the toolkit's does;
// AnsiCompareText orders text of any script for string lists.
#pragma once

#include <cstddef>
#include <string>
#include <string_view>
#include <unordered_map>

#include "host/classes/CodePoints.h"
#include "host/classes/Types.h"

std::u16string Utf8ToUtf16(const String& text);

// Simple case mapping of one code point (any script).
char32_t UpperCodePoint(char32_t ch);
char32_t LowerCodePoint(char32_t ch);

// ASCII case only.
String LowerCase(const String& text);
String UpperCase(const String& text);
bool SameText(std::string_view a, std::string_view b);

// Hashing and equality of names as SameText sees them, for hash tables of names:
// `std::unordered_map<String, V, TTextHash, TTextEqual>` finds "font.name" under
// "Font.Name", and is searched with a std::string_view without making a string.
struct TTextHash {
  using is_transparent = void;
  std::size_t operator()(std::string_view text) const noexcept;
};
struct TTextEqual {
  using is_transparent = void;
  bool operator()(std::string_view a, std::string_view b) const noexcept { return SameText(a, b); }
};
template <class Key, class Value>
using TTextMap = std::unordered_map<Key, Value, TTextHash, TTextEqual>;

// Orders as the platform orders text: by UTF-16 code units, compared case-folded for
// AnsiCompareText; < 0, 0 or > 0.
int AnsiCompareText(const String& a, const String& b);
int AnsiCompareStr(const String& a, const String& b);
