// The conversions beside a process locale of another country; only where the
// C library has locales (a page in a browser has none).
#include "Conversions.h"

#include <gtest/gtest.h>

#include <clocale>

namespace {

// QApplication calls setlocale(LC_ALL, ""), after which the C library follows
// LC_NUMERIC; the conversions must not. GERMAN_LOCALE is the C library's name
// of a German locale on the system the tests are built for.
constexpr const char* GermanLocale = GERMAN_LOCALE;

class GermanProcessLocale : public testing::Test {
protected:
    void SetUp() override {
        Regional = RegionalSettings{};
        ASSERT_NE(std::setlocale(LC_ALL, GermanLocale), nullptr) << GermanLocale << " is missing";
    }
    void TearDown() override { std::setlocale(LC_ALL, "C"); }
};

TEST_F(GermanProcessLocale, ConversionsFollowOnlyTheRegionalSettings) {
    EXPECT_EQ(FloatToStr(2.5), "2.5");
    EXPECT_EQ(FloatToStr(1.3e-13), "1.3E-13");
    EXPECT_EQ(FloatToStrF(0.70710678, ffNumber, 5, 4), "0.7071");
    EXPECT_EQ(FloatToStrF(12345.6, ffNumber, 5, 4), "12,346.0000");
    EXPECT_EQ(StrToFloat("1.5"), 1.5);
    EXPECT_THROW(StrToFloat("1,5"), ConversionError);
}

} // namespace
