// The rounding of the number formats against the C library's printf, which
// rounds correctly from the exact binary value in glibc, musl and MinGW-w64's
// own printf, over chosen and random doubles and every digit count.
#include "DecimalRounding.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <limits>
#include <random>
#include <string>
#include <vector>

namespace {

// "-125e0" for -1.25: sign, the digits, "e" and the first digit's exponent;
// "0" when no digit is left.
std::string Shown(const DecimalDigits& number) {
    if (number.count == 0)
        return "0";
    std::string text = number.negative ? "-" : "";
    text.append(number.digits, number.count);
    return text + "e" + std::to_string(number.exponent);
}

// printf's "%.*e" text ("-1.2500e+00") in the same form.
std::string ShownScientific(const std::string& text) {
    const std::size_t e = text.find('e');
    std::string digits;
    for (char c : text.substr(0, e))
        if (c >= '0' && c <= '9')
            digits += c;
    while (digits.size() > 1 && digits.back() == '0')
        digits.pop_back();
    return (text[0] == '-' ? "-" : "") + digits + "e" +
           std::to_string(std::stoi(text.substr(e + 1)));
}

// printf's "%.*f" text ("-0.0125") in the same form.
std::string ShownFixed(const std::string& text) {
    const std::size_t point = std::min(text.find('.'), text.size());
    int exponent = static_cast<int>(point) - (text[0] == '-') - 1;
    std::string digits;
    for (char c : text) {
        if (c < '0' || c > '9')
            continue;
        if (digits.empty() && c == '0')
            --exponent;
        else
            digits += c;
    }
    while (!digits.empty() && digits.back() == '0')
        digits.pop_back();
    if (digits.empty())
        return "0";
    return (text[0] == '-' ? "-" : "") + digits + "e" + std::to_string(exponent);
}

std::string Printed(const char* format, int precision, double value) {
    char text[400];
    std::snprintf(text, sizeof text, format, precision, value);
    return text;
}

std::string Hex(double value) {
    char text[40];
    std::snprintf(text, sizeof text, "%a", value);
    return text;
}

// The same value rounded by both, at every count of significant digits.
void ExpectSignificantAsPrintf(double value) {
    for (int significant = 1; significant <= 17; ++significant)
        ASSERT_EQ(Shown(RoundToSignificant(value, significant)),
                  ShownScientific(Printed("%.*e", significant - 1, value)))
            << Hex(value) << " to " << significant << " digits";
}

// The same value rounded by both, at every count of decimals it allows.
void ExpectDecimalsAsPrintf(double value) {
    for (int decimals = 0; decimals <= 16; ++decimals) {
        if (std::fabs(value) * std::pow(10.0, decimals) >= 1e17)
            break;
        ASSERT_EQ(Shown(RoundToDecimals(value, decimals)),
                  ShownFixed(Printed("%.*f", decimals, value)))
            << Hex(value) << " to " << decimals << " decimals";
    }
}

double Neighbour(double value, double direction) {
    return std::nextafter(value, direction);
}

// Doubles where rounding is decided by a hair or by a tie.
std::vector<double> ChosenValues() {
    const double largest = std::numeric_limits<double>::max();
    std::vector<double> values = {
        // the extremes
        largest, std::numeric_limits<double>::denorm_min(), std::numeric_limits<double>::min(),
        Neighbour(std::numeric_limits<double>::min(), 0.0), Neighbour(largest, 0.0),
        // rounding up into a new digit
        9.9999999999999995, 0.99999999999999995, 99999.5, 0.99995, 9.5, 0.095, 999999999999999.9,
        // half-way cases: exact binary fractions and integers ending in 5
        0.5, 1.5, 2.5, 0.125, 0.375, 0.03125, 0.09375, 12345.0, 12355.0, 1234567890123456.5,
        4503599627370495.5, 9007199254740993.0 /* 2^53 + 1 rounds to 2^53 */, 0.1, 0.2, 0.3};
    // every binary magnitude, with a tie wherever a power of two has one digit
    // more than asked for
    for (int exponent = -1074; exponent <= 1023; ++exponent) {
        const double power = std::ldexp(1.0, exponent);
        values.insert(values.end(), {power, Neighbour(power, 0.0), Neighbour(power, largest)});
    }
    // every decimal magnitude, the power itself and its neighbours
    for (int exponent = -323; exponent <= 308; ++exponent) {
        const double power = std::strtod(("1e" + std::to_string(exponent)).c_str(), nullptr);
        values.insert(values.end(),
                      {power, Neighbour(power, 0.0), Neighbour(power, largest), -power});
    }
    return values;
}

TEST(DecimalRounding, ChosenValuesRoundAsPrintfDoes) {
    for (double value : ChosenValues()) {
        if (value != 0.0)
            ExpectSignificantAsPrintf(value);
        ExpectDecimalsAsPrintf(value);
    }
}

TEST(DecimalRounding, RandomDoublesRoundAsPrintfDoes) {
    std::mt19937_64 random(20240601);
    for (int i = 0; i < 20000; ++i) {
        // any finite double, every exponent as likely
        std::uint64_t bits = random();
        double value;
        std::memcpy(&value, &bits, sizeof value);
        if (std::isfinite(value) && value != 0.0)
            ExpectSignificantAsPrintf(value);
    }
    // values the formats meet: eigenvector components, scatter sums, eigenvalues
    // near zero; short decimal fractions, near ties; binary fractions, ties
    std::uniform_real_distribution<double> unit(-1.0, 1.0);
    std::uniform_int_distribution<int> exponent(-20, 16), places(1, 17);
    for (int i = 0; i < 10000; ++i) {
        const double integer = std::round(unit(random) * 1e6);
        for (double value :
             {unit(random) * std::pow(10.0, exponent(random)),
              integer / std::pow(10.0, places(random) % 7), std::ldexp(integer, -places(random))}) {
            ExpectDecimalsAsPrintf(value);
            if (value != 0.0)
                ExpectSignificantAsPrintf(value);
        }
    }
}

// A hand-worked table, so that a printf that shares a fault with the code
// under test cannot hide it.
TEST(DecimalRounding, HandWorkedCases) {
    struct Case {
        double value;
        int count;
        const char* rounded;
    };
    for (const Case& c : {Case{2.5, 1, "2e0"}, Case{3.5, 1, "4e0"}, Case{-0.125, 2, "-12e-1"},
                          Case{0.375, 2, "38e-1"}, Case{9.9999999999999995, 15, "1e1"},
                          Case{1e23, 17, "99999999999999992e22"}, Case{-0.0006, 1, "-6e-4"},
                          Case{5e-324, 3, "494e-324"}})
        EXPECT_EQ(Shown(RoundToSignificant(c.value, c.count)), c.rounded)
            << c.value << " to " << c.count << " digits";
    for (const Case& c : {Case{2.5, 0, "2e0"}, Case{-0.125, 2, "-12e-1"}, Case{0.375, 2, "38e-1"},
                          Case{0.03125, 4, "312e-2"}, Case{0.09375, 4, "938e-2"},
                          Case{0.99995, 4, "1e0"}, Case{9.9999999999999995, 14, "1e1"},
                          Case{0.0004, 3, "0"}, Case{-0.0006, 3, "-1e-3"}, Case{5e-324, 16, "0"}})
        EXPECT_EQ(Shown(RoundToDecimals(c.value, c.count)), c.rounded)
            << c.value << " to " << c.count << " decimals";
}

} // namespace
