// Number texts of the host: the decimal and thousands separators every conversion uses,
// and the conversions between numbers and their texts. The separators are the host's
// own setting, never the C library's locale (which the window system may change under
// us), so "1,5" reads as one and a half wherever the program runs.
#pragma once

#include <cstdint>
#include <string>

struct TFormatSettings {
  char DecimalSeparator = ',';
  char ThousandSeparator = '.';
};

// The settings the conversions use unless they are given others. They start with the
// German separators of the showcase's texts.
extern TFormatSettings FormatSettings;

enum TFloatFormat { ffGeneral, ffExponent, ffFixed, ffNumber };

// Reads an optional sign, digits with an optional decimal separator and an optional
// exponent ("E" or "e", optional sign, digits). At least one digit must precede the
// exponent. A value outside the range of the type, or anything else in the text, is a
// failed read: false, and `Value` is left alone.
bool TryStrToFloat(const std::string& S, long double& Value,
                   const TFormatSettings& Settings = FormatSettings);

// ffGeneral: the shortest text with at most `Precision` significant digits; exponent
// form when the value has more integer digits than that or is below 0.00001, with at
// least `Digits` exponent digits. ffFixed: exactly `Digits` decimals (0..18), at most
// `Precision` (1..18) significant digits, exponent form when the integer part has more
// digits than `Precision`. ffNumber: ffFixed with thousands separators. ffExponent:
// one integer digit, `Precision` digits in all, "E", a sign and at least `Digits`
// exponent digits. A value that is not finite gives "NAN", "INF" or "-INF".
std::string FloatToStrF(long double Value, TFloatFormat Format, int Precision, int Digits,
                        const TFormatSettings& Settings = FormatSettings);

// ffGeneral with 15 significant digits.
std::string FloatToStr(long double Value, const TFormatSettings& Settings = FormatSettings);

// Reads an optional sign and decimal digits that fit a 32-bit signed integer.
bool TryStrToInt(const std::string& S, std::int32_t& Value);
std::int32_t StrToIntDef(const std::string& S, std::int32_t Default);
