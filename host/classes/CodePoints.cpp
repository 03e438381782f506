/*
 * Converts between UTF-8 text and arrays of code points, so that a position in the array is a
 * caret position. Decoding never fails: a bad byte becomes a replacement character and reading
 * goes on.
 */
#include "host/classes/CodePoints.h"

std::u32string Utf8ToCodePoints(const std::string& Text) {
  std::u32string result;
  result.reserve(Text.size());
  for (std::size_t i = 0; i < Text.size();) {
    const unsigned char lead = static_cast<unsigned char>(Text[i]);
    // The lead byte's high bits give the length; 0 marks a byte that cannot start a sequence, such
    // as a stray continuation byte.
    const int length = lead < 0x80 ? 1 : (lead >> 5) == 6 ? 2 : (lead >> 4) == 14 ? 3 : (lead >> 3) == 30 ? 4 : 0;
    char32_t c = length == 1 ? lead : length == 2 ? lead & 0x1F : length == 3 ? lead & 0x0F : lead & 0x07;
    bool valid = length > 0 && i + std::size_t(length) <= Text.size();
    for (int k = 1; valid && k < length; ++k) {
      const unsigned char next = static_cast<unsigned char>(Text[i + std::size_t(k)]);
      valid = (next >> 6) == 2;
      c = (c << 6) | (next & 0x3F);
    }
    // Only one byte is skipped, so a cut-off E2 82 at the end gives two U+FFFD.
    if (!valid) {
      result += U'\uFFFD';
      ++i;
      continue;
    }
    result += c;
    i += std::size_t(length);
  }
  return result;
}

std::string CodePointToUtf8(char32_t C) {
  std::string out;
  if (C < 0x80) {
    out += char(C);
  } else if (C < 0x800) {
    out += char(0xC0 | (C >> 6));
    out += char(0x80 | (C & 0x3F));
  } else if (C < 0x10000) {
    out += char(0xE0 | (C >> 12));
    out += char(0x80 | ((C >> 6) & 0x3F));
    out += char(0x80 | (C & 0x3F));
  } else {
    out += char(0xF0 | (C >> 18));
    out += char(0x80 | ((C >> 12) & 0x3F));
    out += char(0x80 | ((C >> 6) & 0x3F));
    out += char(0x80 | (C & 0x3F));
  }
  return out;
}

std::string CodePointsToUtf8(const std::u32string& Text) {
  std::string out;
  out.reserve(Text.size());
  for (char32_t c : Text) out += CodePointToUtf8(c);
  return out;
}
