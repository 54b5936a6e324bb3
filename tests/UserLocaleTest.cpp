// Run with LC_ALL and LANG naming one of the locales below: Windows takes the
// user's settings from them when the program starts, POSIX when
// LoadRegionalSettings asks.
#include "Conversions.h"
#include "RegionalSettings.h"

#include <gtest/gtest.h>

#include <array>
#include <cstdlib>
#include <string>

namespace {

struct LocaleCase {
    std::string name, decimalSeparator, thousandsSeparator;
};

const std::array<LocaleCase, 3> Locales = {{
    {"en_US.UTF-8", ".", ","},
    {"de_DE.UTF-8", ",", "."},
    {"de_CH.UTF-8", ".", "\u2019"}, // a separator of three bytes
}};

TEST(UserLocale, GivesTheRegionalSettings) {
    const char* variable = std::getenv("LC_ALL");
    const std::string locale = variable ? variable : "";
    const LocaleCase* expected = nullptr;
    for (const LocaleCase& c : Locales)
        if (c.name == locale)
            expected = &c;
    ASSERT_NE(expected, nullptr) << "LC_ALL is \"" << locale << "\", none of the known locales";

    LoadRegionalSettings();
    EXPECT_EQ(Regional.decimalSeparator, expected->decimalSeparator);
    EXPECT_EQ(Regional.thousandsSeparator, expected->thousandsSeparator);
    const std::string& point = expected->decimalSeparator;
    EXPECT_EQ(StrToFloat("12" + point + "7"), 12.7);
    EXPECT_EQ(FloatToStrF(12345.6, ffNumber, 5, 4),
              "12" + expected->thousandsSeparator + "346" + point + "0000");
}

} // namespace
