/*
 * Turns numbers into text and back with the separators of a TFormatSettings. For output,
 * FloatToStrF sorts out non-finite values and clamps its arguments, then hands over to a helper
 * for the format; nonzero values are split into decimal digits and an exponent, and the layout is
 * chosen from that exponent. Input goes the other way: TryStrToFloat checks the form itself and
 * rewrites the text with a point before the library converts it. Failed reads leave the caller's
 * variable untouched.
 */
#include "host/classes/FormatSettings.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <cstdlib>

// The default arguments refer to this object itself, so changing a separator affects later calls
// that pass no settings.
TFormatSettings FormatSettings;

namespace {

bool IsDigit(char c) { return c >= '0' && c <= '9'; }

// The significant digits of |Value| rounded to `Precision` of them, trailing zeros
// removed, and the decimal exponent of the first one.
struct TDecimal {
  std::string Digits;
  int Exponent = 0;
};

// Lets to_chars round in scientific form and takes the text apart: 1234.5 at precision 15 prints
// as 1.23450000000000e+03 and yields digits "12345" and exponent 3. The sign is dropped, so
// callers add it back. Value must be finite, because the exponent is looked up by its 'e'.
TDecimal Decompose(long double Value, int Precision) {
  char buffer[64];
  auto result = std::to_chars(buffer, buffer + sizeof buffer, std::fabs(Value),
                              std::chars_format::scientific, Precision - 1);
  std::string text(buffer, result.ptr);
  const std::size_t e = text.find('e');
  TDecimal d;
  for (std::size_t i = 0; i < e; ++i)
    if (IsDigit(text[i])) d.Digits += text[i];
  d.Exponent = std::atoi(text.c_str() + e + 1);
  while (d.Digits.size() > 1 && d.Digits.back() == '0') d.Digits.pop_back();
  return d;
}

// MinDigits counts digits without the sign: exponent 5 with MinDigits 2 and PlusSign gives "E+05".
std::string ExponentText(int Exponent, int MinDigits, bool PlusSign) {
  std::string digits = std::to_string(std::abs(Exponent));
  if (int(digits.size()) < MinDigits) digits.insert(0, std::size_t(MinDigits) - digits.size(), '0');
  if (Exponent < 0) return "E-" + digits;
  return (PlusSign ? "E+" : "E") + digits;
}

// d.ddd E x, with the digits as they are.
std::string ScientificText(const TDecimal& d, int MinExponentDigits, bool PlusSign,
                           const TFormatSettings& Settings) {
  std::string text(1, d.Digits[0]);
  if (d.Digits.size() > 1) text += Settings.DecimalSeparator + d.Digits.substr(1);
  return text + ExponentText(d.Exponent, MinExponentDigits, PlusSign);
}

// The digits placed around the decimal separator: integer digits, then at least
// `MinDecimals` decimals (zeros filled in).
std::string PositionalText(const TDecimal& d, int MinDecimals, const TFormatSettings& Settings) {
  std::string integer, fraction;
  // Digits "12345" with exponent 3 give "1234" and "5"; digits "12" with exponent 3 are filled up
  // to "1200". With exponent -3, digit "5" gets two leading zeros and shows as 0,005.
  if (d.Exponent >= 0) {
    const std::size_t intDigits = std::size_t(d.Exponent) + 1;
    integer = d.Digits.substr(0, std::min(intDigits, d.Digits.size()));
    if (integer.size() < intDigits) integer.append(intDigits - integer.size(), '0');
    if (d.Digits.size() > intDigits) fraction = d.Digits.substr(intDigits);
  } else {
    integer = "0";
    fraction = std::string(std::size_t(-d.Exponent - 1), '0') + d.Digits;
  }
  if (int(fraction.size()) < MinDecimals) fraction.append(std::size_t(MinDecimals) - fraction.size(), '0');
  return fraction.empty() ? integer : integer + Settings.DecimalSeparator + fraction;
}

std::string GeneralText(long double Value, int Precision, int Digits, const TFormatSettings& Settings) {
  if (Value == 0) return "0";
  const TDecimal d = Decompose(Value, Precision);
  const std::string sign = Value < 0 ? "-" : "";
  // The exponent is taken after rounding, so 9999.6 at precision 4 has become 1E4 and uses
  // exponent form, while 999.96 shows as 1000.
  if (d.Exponent >= Precision || d.Exponent < -5)
    return sign + ScientificText(d, Digits, false, Settings);
  return sign + PositionalText(d, 0, Settings);
}

std::string FixedText(long double Value, int Precision, int Digits, const TFormatSettings& Settings) {
  std::string text;
  if (Value != 0) {
    const TDecimal d = Decompose(Value, Precision);
    if (d.Exponent + 1 > Precision) {
      return (Value < 0 ? "-" : "") + ScientificText(d, 0, false, Settings);
    }
    // Otherwise Precision runs out before the last decimal: 1234.56 with precision 5 and two
    // decimals is rounded to digits "12346" and shows as 1234,60. The fraction is then shorter
    // than Digits, so zero filling still gives the exact number of decimals.
    if (d.Exponent + 1 + Digits <= Precision) {
      // Every shown digit is significant: round at the last decimal.
      char buffer[128];
      auto result = std::to_chars(buffer, buffer + sizeof buffer, std::fabs(Value),
                                  std::chars_format::fixed, Digits);
      text.assign(buffer, result.ptr);
      std::replace(text.begin(), text.end(), '.', Settings.DecimalSeparator);
    } else {
      text = PositionalText(d, Digits, Settings);
    }
  } else {
    text = PositionalText({"0", 0}, Digits, Settings);
  }
  // No sign on a value that shows as zero.
  const bool shownZero = std::all_of(text.begin(), text.end(),
                                     [&](char c) { return c == '0' || c == Settings.DecimalSeparator; });
  return (Value < 0 && !shownZero) ? "-" + text : text;
}

// Works from the right, so the positions still to be visited do not shift: 1234567,89 becomes
// 1234.567,89 and then 1.234.567,89. Starting after the minus sign keeps -123456 from getting a
// separator right behind it. Exponent form is returned ungrouped.
std::string GroupThousands(const std::string& Fixed, const TFormatSettings& Settings) {
  const std::size_t begin = Fixed[0] == '-' ? 1 : 0;
  std::size_t end = Fixed.find(Settings.DecimalSeparator);
  if (end == std::string::npos) end = Fixed.size();
  if (Fixed.find('E') != std::string::npos) return Fixed;
  std::string text = Fixed;
  for (std::size_t i = end; i > begin + 3; i -= 3) text.insert(i - 3, 1, Settings.ThousandSeparator);
  return text;
}

}  // namespace

bool TryStrToFloat(const std::string& S, long double& Value, const TFormatSettings& Settings) {
  // Check the form first: from_chars alone would accept "inf", "nan" and hex digits.
  std::string plain;
  std::size_t i = 0;
  if (i < S.size() && (S[i] == '-' || S[i] == '+')) {
    // A leading plus is dropped because from_chars does not accept one there.
    if (S[i] == '-') plain += '-';
    ++i;
  }
  int mantissaDigits = 0;
  for (; i < S.size() && IsDigit(S[i]); ++i, ++mantissaDigits) plain += S[i];
  if (i < S.size() && S[i] == Settings.DecimalSeparator) {
    plain += '.';
    for (++i; i < S.size() && IsDigit(S[i]); ++i, ++mantissaDigits) plain += S[i];
  }
  // Digits on either side of the separator count, so ",5" passes but a lone "," does not.
  if (mantissaDigits == 0) return false;
  if (i < S.size() && (S[i] == 'E' || S[i] == 'e')) {
    plain += 'e';
    ++i;
    if (i < S.size() && (S[i] == '-' || S[i] == '+')) plain += S[i++];
    int exponentDigits = 0;
    for (; i < S.size() && IsDigit(S[i]); ++i, ++exponentDigits) plain += S[i];
    if (exponentDigits == 0) return false;
  }
  // Anything left over fails the read, including spaces and thousands separators: "1.000" stops at
  // the point under the default settings.
  if (i != S.size()) return false;
  long double result = 0;
  const char* first = plain.data();
  if (*first == '+') ++first;
  auto [end, error] = std::from_chars(first, plain.data() + plain.size(), result);
  if (error != std::errc() || end != plain.data() + plain.size() || !std::isfinite(result)) return false;
  Value = result;
  return true;
}

std::string FloatToStrF(long double Value, TFloatFormat Format, int Precision, int Digits,
                        const TFormatSettings& Settings) {
  if (std::isnan(Value)) return "NAN";
  if (std::isinf(Value)) return Value < 0 ? "-INF" : "INF";
  // Decompose needs at least one digit, and the upper bounds keep the texts within the fixed
  // buffers.
  Precision = std::clamp(Precision, 1, 18);
  Digits = std::clamp(Digits, 0, 18);
  switch (Format) {
    case ffGeneral: return GeneralText(Value, Precision, Digits, Settings);
    case ffExponent: {
      const TDecimal d = Value == 0 ? TDecimal{"0", 0} : Decompose(Value, Precision);
      TDecimal padded = d;
      // Decompose strips trailing zeros, so they are put back here: 1500 at precision 4 goes from
      // "15" to "1500" and shows as 1,500E+3 when Digits is 0.
      padded.Digits.append(std::size_t(Precision) - d.Digits.size(), '0');
      return (Value < 0 ? "-" : "") + ScientificText(padded, Digits, true, Settings);
    }
    case ffFixed: return FixedText(Value, Precision, Digits, Settings);
    case ffNumber: return GroupThousands(FixedText(Value, Precision, Digits, Settings), Settings);
  }
  return {};
}

std::string FloatToStr(long double Value, const TFormatSettings& Settings) {
  return FloatToStrF(Value, ffGeneral, 15, 0, Settings);
}

bool TryStrToInt(const std::string& S, std::int32_t& Value) {
  std::size_t i = 0;
  bool negative = false;
  if (i < S.size() && (S[i] == '-' || S[i] == '+')) negative = S[i++] == '-';
  if (i == S.size()) return false;
  std::int64_t magnitude = 0;
  for (; i < S.size(); ++i) {
    if (!IsDigit(S[i])) return false;
    magnitude = magnitude * 10 + (S[i] - '0');
    // Checking after each digit keeps the 64-bit sum from overflowing however long the text is.
    // The bound is 2^31 itself so that -2147483648 can be read; the positive 2147483648 is turned
    // down below.
    if (magnitude > std::int64_t(1) << 31) return false;
  }
  const std::int64_t result = negative ? -magnitude : magnitude;
  if (result > INT32_MAX) return false;
  Value = std::int32_t(result);
  return true;
}

// Default is returned for empty, malformed and out-of-range text alike.
std::int32_t StrToIntDef(const std::string& S, std::int32_t Default) {
  std::int32_t value = Default;
  return TryStrToInt(S, value) ? value : Default;
}
