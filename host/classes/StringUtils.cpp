#include "host/classes/StringUtils.h"

#include <clocale>
#include <cwctype>
#include <locale.h>

namespace {

// The C library's Unicode case tables, independent of the program's own locale.
locale_t UnicodeLocale() {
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
    ch -= 0x10000;
    out += char16_t(0xD800 + (ch >> 10));
    out += char16_t(0xDC00 + (ch & 0x3FF));
  }
}

std::u16string Utf16(const String& text, bool fold) {
  std::u16string out;
  out.reserve(text.size());
  for (char32_t ch : Utf8ToCodePoints(text)) AppendUtf16(out, fold ? LowerCodePoint(UpperCodePoint(ch)) : ch);
  return out;
}

int Order(const std::u16string& a, const std::u16string& b) {
  const int c = a.compare(b);
  return c < 0 ? -1 : c > 0 ? 1 : 0;
}

}  // namespace

std::u32string Utf8ToCodePoints(const String& text) {
  std::u32string out;
  out.reserve(text.size());
  for (std::size_t i = 0; i < text.size();) {
    const auto b = static_cast<unsigned char>(text[i]);
    int extra = b < 0x80 ? 0 : (b >> 5) == 0x6 ? 1 : (b >> 4) == 0xE ? 2 : (b >> 3) == 0x1E ? 3 : -1;
    char32_t ch = extra == 0 ? b : extra == 1 ? b & 0x1F : extra == 2 ? b & 0x0F : b & 0x07;
    bool ok = extra >= 0 && i + std::size_t(extra) < text.size() + (extra == 0 ? 1 : 0);
    for (int k = 1; ok && k <= extra; ++k) {
      const auto c = static_cast<unsigned char>(text[i + std::size_t(k)]);
      ok = (c & 0xC0) == 0x80;
      ch = (ch << 6) | (c & 0x3F);
    }
    if (!ok) {  // a byte that starts no valid sequence stands for the replacement character
      out += U'\uFFFD';
      ++i;
      continue;
    }
    out += ch;
    i += std::size_t(extra) + 1;
  }
  return out;
}

std::u16string Utf8ToUtf16(const String& text) { return Utf16(text, false); }

String CodePointToUtf8(char32_t ch) {
  String out;
  if (ch < 0x80) {
    out += char(ch);
  } else if (ch < 0x800) {
    out += char(0xC0 | (ch >> 6));
    out += char(0x80 | (ch & 0x3F));
  } else if (ch < 0x10000) {
    out += char(0xE0 | (ch >> 12));
    out += char(0x80 | ((ch >> 6) & 0x3F));
    out += char(0x80 | (ch & 0x3F));
  } else {
    out += char(0xF0 | (ch >> 18));
    out += char(0x80 | ((ch >> 12) & 0x3F));
    out += char(0x80 | ((ch >> 6) & 0x3F));
    out += char(0x80 | (ch & 0x3F));
  }
  return out;
}

String CodePointsToUtf8(const std::u32string& text) {
  String out;
  for (char32_t ch : text) out += CodePointToUtf8(ch);
  return out;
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

bool SameText(const String& a, const String& b) {
  if (a.size() != b.size()) return false;
  for (std::size_t i = 0; i < a.size(); ++i)
    if (AsciiLower(static_cast<unsigned char>(a[i])) != AsciiLower(static_cast<unsigned char>(b[i]))) return false;
  return true;
}

int AnsiCompareText(const String& a, const String& b) { return Order(Utf16(a, true), Utf16(b, true)); }

int AnsiCompareStr(const String& a, const String& b) { return Order(Utf16(a, false), Utf16(b, false)); }
