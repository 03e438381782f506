// String helpers of the toolkit: UTF-8 strings, their code points, case and comparison.
// SameText is the one case-insensitive equality of names (identifiers, extensions,
// enumeration and colour names), which folds ASCII letters only, as the toolkit's does;
// AnsiCompareText orders text of any script for string lists.
#pragma once

#include <string>

#include "host/classes/CodePoints.h"
#include "host/classes/Types.h"

std::u16string Utf8ToUtf16(const String& text);

// Simple case mapping of one code point (any script).
char32_t UpperCodePoint(char32_t ch);
char32_t LowerCodePoint(char32_t ch);

// ASCII case only.
String LowerCase(const String& text);
String UpperCase(const String& text);
bool SameText(const String& a, const String& b);

// Orders as the platform orders text: by UTF-16 code units, compared case-folded for
// AnsiCompareText; < 0, 0 or > 0.
int AnsiCompareText(const String& a, const String& b);
int AnsiCompareStr(const String& a, const String& b);
