// Number texts with the host's separators.
#include <gtest/gtest.h>

#include <clocale>
#include <cmath>

#include "host/classes/FormatSettings.h"

namespace {

// For ffFixed, Precision limits the significant digits and Digits sets the decimals: 123.456 with
// 4 and 2 is first rounded to 123.5, then filled up to "123,50". With more integer digits than
// Precision the text turns to the exponent form. For ffExponent, Precision 4 gives the four digits
// of "1,500" and Digits 2 the two of "+00".
TEST(FormatSettings, FixedAndGeneralTexts) {
  struct {
    long double Value;
    TFloatFormat Format;
    int Precision;
    int Digits;
    const char* Text;
  } cases[] = {
      {2.5L, ffFixed, 18, 3, "2,500"},
      {1.5L, ffFixed, 18, 2, "1,50"},
      {-3.14159L, ffFixed, 18, 2, "-3,14"},
      {0, ffFixed, 18, 2, "0,00"},
      {-0.001L, ffFixed, 18, 2, "0,00"},             // no sign on a shown zero
      {0.006L, ffFixed, 18, 2, "0,01"},
      {123.456L, ffFixed, 4, 2, "123,50"},           // four significant digits
      {1234567.891L, ffFixed, 5, 2, "1,2346E6"},      // more integer digits than that
      {99.999L, ffFixed, 18, 0, "100"},
      {1234567.5L, ffNumber, 18, 2, "1.234.567,50"},
      {-1234.5L, ffNumber, 18, 1, "-1.234,5"},
      {1.5L, ffGeneral, 15, 0, "1,5"},
      {0.0001L, ffGeneral, 15, 0, "0,0001"},
      {1.5e-7L, ffGeneral, 15, 0, "1,5E-7"},
      {1e20L, ffGeneral, 15, 0, "1E20"},
      {123456789012345678.0L, ffGeneral, 15, 0, "1,23456789012346E17"},
      {-42, ffGeneral, 15, 0, "-42"},
      {1.5L, ffExponent, 4, 2, "1,500E+00"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.Text);
    EXPECT_EQ(FloatToStrF(c.Value, c.Format, c.Precision, c.Digits), c.Text);
  }
}

// Digits may be missing on one side of the comma but not on both, and an exponent needs digits.
// The whole text must be the number, so a leading space fails, as does a dot or a value too large
// for the type.
TEST(FormatSettings, ReadingNumbers) {
  struct {
    const char* Text;
    bool Reads;
    long double Value;
  } cases[] = {
      {"1,5", true, 1.5L},     {"-0,25", true, -0.25L},  {"+7", true, 7},
      {"1E3", true, 1000},     {"1,5e-3", true, 0.0015L}, {"1,", true, 1},
      {",5", true, 0.5L},      {"1,5E", false, 0},        {",", false, 0},
      {"-", false, 0},         {"1.5", false, 0},         {"1E99999", false, 0},
      {"inf", false, 0},       {"nan", false, 0},         {"0x10", false, 0},
      {" 1", false, 0},        {"1,5E+2", true, 150},     {"", false, 0},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.Text);
    // A start value that no case reads, so that a refused text which still wrote to it would show.
    long double value = -1;
    EXPECT_EQ(TryStrToFloat(c.Text, value), c.Reads);
    if (c.Reads) {
      // Decimal fractions have no exact binary form, so a difference in the last places is
      // allowed.
      EXPECT_NEAR(double(value), double(c.Value), 1e-15);
    } else {
      EXPECT_EQ(value, -1);  // left alone
    }
  }
}

TEST(FormatSettings, TheCLocaleDoesNotMatter) {
  // Whatever the C library's locale says, the host's separators hold.
  const char* previous = std::setlocale(LC_NUMERIC, nullptr);
  // Copied, because a later setlocale call may overwrite the string that the pointer refers to.
  const std::string saved = previous ? previous : "C";
  for (const char* locale : {"de_DE.UTF-8", "en_US.UTF-8", "C"}) {
    // For a locale that is not installed this call changes nothing, and the round repeats the
    // checks under the current one.
    std::setlocale(LC_NUMERIC, locale);
    long double value = 0;
    EXPECT_TRUE(TryStrToFloat("2,5", value));
    EXPECT_EQ(value, 2.5L);
    EXPECT_EQ(FloatToStrF(2.5L, ffFixed, 18, 2), "2,50");
  }
  std::setlocale(LC_NUMERIC, saved.c_str());
  // Settings passed in the call replace the host's separators for that call: first the decimal
  // one, then the thousands one.
  TFormatSettings english{'.', ','};
  EXPECT_EQ(FloatToStrF(1234.5L, ffNumber, 18, 2, english), "1,234.50");
}

TEST(FormatSettings, ReadingIntegers) {
  // Both ends of the 32-bit range are read and the next number beyond each is refused. The text of
  // twenty digits would not fit 64 bits either.
  struct {
    const char* Text;
    bool Reads;
    int Value;
  } cases[] = {
      {"0", true, 0},           {"-17", true, -17},  {"2147483647", true, 2147483647},
      {"2147483648", false, 0}, {"-2147483648", true, INT32_MIN}, {"-2147483649", false, 0},
      {"99999999999999999999", false, 0}, {"-", false, 0},  {"", false, 0}, {"1a", false, 0},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.Text);
    std::int32_t value = 0;
    EXPECT_EQ(TryStrToInt(c.Text, value), c.Reads);
    if (c.Reads) {
      EXPECT_EQ(value, c.Value);
    }
  }
}

}  // namespace
