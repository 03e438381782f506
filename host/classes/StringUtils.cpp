/*
 * Case mapping, comparison and hashing of UTF-8 text. Two kinds of case folding live side by side:
 * the byte-wise helpers touch ASCII letters alone, while the ordering functions decode the text,
 * fold each code point through the C library's tables and compare UTF-16 code units. SameText and
 * TTextHash must keep folding alike, since hash tables of names use them together.
 */
#include "host/classes/StringUtils.h"

#include <algorithm>
#include <clocale>
#include <cwctype>
#include <locale.h>

namespace {

// The C library's Unicode case tables, independent of the program's own locale.
locale_t UnicodeLocale() {
  // Made on first use and kept until the program ends. A null result is kept too, and the mappings
  // below then fold ASCII only.
  static const locale_t locale = [] {
    locale_t l = newlocale(LC_CTYPE_MASK, "C.UTF-8", locale_t(0));
    return l;
  }();
  return locale;
}

char32_t AsciiLower(char32_t ch) { return ch >= U'A' && ch <= U'Z' ? ch - U'A' + U'a' : ch; }
char32_t AsciiUpper(char32_t ch) { return ch >= U'a' && ch <= U'z' ? ch - U'a' + U'A' : ch; }

// Appends the UTF-16 code units of `ch`.
void AppendUtf16(std::u16string& out, char32_t ch) {
  if (ch < 0x10000) {
    out += char16_t(ch);
  } else {
    // U+1F600 leaves 0xF600: its upper bits 0x3D give 0xD83D, its low ten bits 0x200 give 0xDE00.
    ch -= 0x10000;
    out += char16_t(0xD800 + (ch >> 10));
    out += char16_t(0xDC00 + (ch & 0x3FF));
  }
}

std::u16string Utf16(const String& text, bool fold) {
  std::u16string out;
  out.reserve(text.size());
  // Upper case first, then lower, so that lower-case variants sharing a capital meet: both forms
  // of the Greek small sigma end as the same letter.
  for (char32_t ch : Utf8ToCodePoints(text)) AppendUtf16(out, fold ? LowerCodePoint(UpperCodePoint(ch)) : ch);
  return out;
}

int Order(const std::u16string& a, const std::u16string& b) {
  const int c = a.compare(b);
  return c < 0 ? -1 : c > 0 ? 1 : 0;
}

}  // namespace

std::u16string Utf8ToUtf16(const String& text) {
  // Most texts drawn are ASCII: widened byte by byte, without decoding.
  if (std::all_of(text.begin(), text.end(), [](char c) { return static_cast<unsigned char>(c) < 0x80; }))
    return std::u16string(text.begin(), text.end());
  return Utf16(text, false);
}

char32_t UpperCodePoint(char32_t ch) {
  if (ch < 0x80 || UnicodeLocale() == locale_t(0)) return AsciiUpper(ch);
  return char32_t(towupper_l(wint_t(ch), UnicodeLocale()));
}

char32_t LowerCodePoint(char32_t ch) {
  if (ch < 0x80 || UnicodeLocale() == locale_t(0)) return AsciiLower(ch);
  return char32_t(towlower_l(wint_t(ch), UnicodeLocale()));
}

String LowerCase(const String& text) {
  String result = text;
  // Bytes of multi-byte UTF-8 sequences are 0x80 or above, so they pass through unchanged.
  for (char& c : result)
    if (c >= 'A' && c <= 'Z') c = char(c - 'A' + 'a');
  return result;
}

String UpperCase(const String& text) {
  String result = text;
  for (char& c : result)
    if (c >= 'a' && c <= 'z') c = char(c - 'a' + 'A');
  return result;
}

bool SameText(std::string_view a, std::string_view b) {
  if (a.size() != b.size()) return false;
  for (std::size_t i = 0; i < a.size(); ++i)
    if (AsciiLower(static_cast<unsigned char>(a[i])) != AsciiLower(static_cast<unsigned char>(b[i]))) return false;
  return true;
}

std::size_t TTextHash::operator()(std::string_view text) const noexcept {
  // FNV-1a over the lower-case letters: names are short, and this needs no copy.
  std::size_t hash = 14695981039346656037ull;
  for (const char c : text) {
    hash ^= std::size_t(AsciiLower(static_cast<unsigned char>(c)));
    hash *= 1099511628211ull;
  }
  return hash;
}

int AnsiCompareText(const String& a, const String& b) { return Order(Utf16(a, true), Utf16(b, true)); }

int AnsiCompareStr(const String& a, const String& b) { return Order(Utf16(a, false), Utf16(b, false)); }
