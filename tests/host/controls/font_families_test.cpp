// The installed font list as Screen.Fonts shows it.
#include <gtest/gtest.h>

#include "host/controls/FontFamilies.h"
#include "host/controls/Forms.h"

namespace {

// Eleven names go in and seven come out: the three generic aliases drop, "dejavu sans" folds into
// the earlier "DejaVu Sans", the two Nimbus entries become one once their bracketed suffix is cut,
// and "Default" is added.
TEST(FontFamilies, OneNamePerFamilyWithoutAliasesSortedWithDefault) {
  const std::vector<std::string> database = {
      "Liberation Serif", "Sans Serif", "DejaVu Sans", "Monospace", "Nimbus Sans [URW]",
      "Nimbus Sans [urw-base35]", "dejavu sans", "Serif", "A Very Long Family Name Beyond Thirty-One Letters",
      "Comic Neue", "Zapf Dingbats [UKWN]"};
  // The order ignores case: "Default" precedes "DejaVu Sans" because f sorts before j.
  const std::vector<std::string> expected = {"A Very Long Family Name Beyond Thirty-One Letters",
                                             "Comic Neue", "Default", "DejaVu Sans", "Liberation Serif",
                                             "Nimbus Sans", "Zapf Dingbats"};
  EXPECT_EQ(UserFontFamilies(database), expected);
}

TEST(FontFamilies, ScreenFontsHoldTheInstalledFamilies) {
  TStrings* fonts = Screen->Fonts();
  ASSERT_GT(fonts->Count(), 1);
  EXPECT_GE(fonts->IndexOf("Default"), 0);
  EXPECT_GE(fonts->IndexOf("Liberation Sans"), 0);
  for (int i = 0; i < fonts->Count(); ++i) {
    const String name = fonts->Strings(i);
    EXPECT_NE(name, "Sans Serif");
    EXPECT_EQ(name.find(" ["), String::npos) << name;
    if (i > 0) {
      // Strictly less on lowercased neighbours checks the order and also rules out two names that
      // differ only in case.
      EXPECT_LT(LowerCase(fonts->Strings(i - 1)), LowerCase(name));
    }
  }
}

}  // namespace
