// Texts are UTF-8; caret and selection positions count code points. These convert
// between the two; malformed UTF-8 bytes read as U+FFFD each.
#pragma once

#include <string>

std::u32string Utf8ToCodePoints(const std::string& Text);
std::string CodePointsToUtf8(const std::u32string& Text);
std::string CodePointToUtf8(char32_t C);
