/*
 * Checks the conversions between numbers and text: FloatToStr, FloatToStrF and IntToStr one way,
 * StrToFloat and its ConversionError the other. The separators come from Regional, which outlives
 * a single test, so the suites share one fixture that resets it before and after each test. The
 * larger tables pair an input with its expected result, and a TEST_P body runs once for each row.
 * The TEST_F tests set other separators or loop over a few cases of their own. Numbers and strings
 * are compared exactly, without a tolerance.
 */
#include "Conversions.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <string>
#include <vector>

namespace {

struct FormatCase {
    double value;
    const char* text;
};

// GoogleTest finds this overload by the type of its argument, so it has to stay in the namespace
// of FormatCase. Without it a failure would show the struct's raw bytes.
void PrintTo(const FormatCase& c, std::ostream* os) {
    *os << c.text;
}

// Every test starts from the "." settings; a test that needs others sets them.
class Conversions : public testing::Test {
protected:
    void SetUp() override { Regional = RegionalSettings{}; }
    // A test that sets Regional would otherwise leave its separators to whatever runs next without
    // this fixture.
    void TearDown() override { Regional = RegionalSettings{}; }
};

// The fixture brings the reset of Regional, the interface GetParam. Each table needs a class of
// its own, because the rows are tied to the tests by the class name; the prefix "Cases" can
// therefore repeat.
class GeneralFormat : public Conversions, public testing::WithParamInterface<FormatCase> {};

TEST_P(GeneralFormat, WritesFifteenSignificantDigits) {
    EXPECT_EQ(FloatToStr(GetParam().value), GetParam().text);
}

// Fifteen digits hide the noise of binary fractions: 0.1 + 0.2 is 0.30000000000000004 and gives
// "0.3". The choice between plain and scientific comes after that rounding: 9.999999999999999e-6
// has sixteen nines, rounds up to 0.00001 and stays plain, while 9.9999e-6 keeps its value and
// gets an exponent. In the same way 999999999999999.9 becomes 1E15.
INSTANTIATE_TEST_SUITE_P(
    Cases, GeneralFormat,
    testing::Values(FormatCase{0.0, "0"}, FormatCase{-0.0, "0"}, FormatCase{2.5, "2.5"},
                    FormatCase{-3.25, "-3.25"}, FormatCase{1.0, "1"}, FormatCase{0.1 + 0.2, "0.3"},
                    FormatCase{1.0 / 3.0, "0.333333333333333"},
                    FormatCase{2.0 / 3.0, "0.666666666666667"}, FormatCase{123.456, "123.456"},
                    FormatCase{65793.0, "65793"}, FormatCase{-1234.5e-3, "-1.2345"},
                    // the 0.00001 boundary, decided on the value already rounded
                    FormatCase{0.00001, "0.00001"}, FormatCase{9.999999999999999e-6, "0.00001"},
                    FormatCase{9.9999e-6, "9.9999E-6"}, FormatCase{-0.00001234, "-0.00001234"},
                    FormatCase{1.3e-13, "1.3E-13"}, FormatCase{-3.1e-11, "-3.1E-11"},
                    FormatCase{1.5e-300, "1.5E-300"}, FormatCase{5e-324, "4.94065645841247E-324"},
                    // the 15-digit integer limit
                    FormatCase{1e14, "100000000000000"},
                    FormatCase{999999999999999.0, "999999999999999"}, FormatCase{1e15, "1E15"},
                    FormatCase{999999999999999.9, "1E15"},
                    FormatCase{1234567890123456.0, "1.23456789012346E15"},
                    FormatCase{-1e100, "-1E100"},
                    // rounding that carries into a new digit
                    FormatCase{9.9999999999999995, "10"}, FormatCase{0.99999999999999995, "1"},
                    FormatCase{std::numeric_limits<double>::infinity(), "INF"},
                    FormatCase{std::numeric_limits<double>::quiet_NaN(), "NAN"}));

class FixedFormat : public Conversions, public testing::WithParamInterface<FormatCase> {};

TEST_P(FixedFormat, WritesFourDecimalsAndAtMostFiveSignificantDigits) {
    EXPECT_EQ(FloatToStrF(GetParam().value, ffNumber, 5, 4), GetParam().text);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, FixedFormat,
    testing::Values(FormatCase{0.70710678, "0.7071"}, FormatCase{-0.5, "-0.5000"},
                    FormatCase{1.0, "1.0000"}, FormatCase{0.00002, "0.0000"},
                    FormatCase{0.0, "0.0000"},
                    // a value that rounds to zero loses its sign
                    FormatCase{-0.00002, "0.0000"}, FormatCase{-0.0, "0.0000"},
                    FormatCase{-1e-17, "0.0000"},
                    // rounded once, at the fourth decimal, not by way of 0.30925
                    FormatCase{0.3092470264, "0.3092"}, FormatCase{0.12345, "0.1235"},
                    FormatCase{0.00005, "0.0001"}, FormatCase{0.99995, "1.0000"},
                    FormatCase{0.99994999, "0.9999"}, FormatCase{-0.99996, "-1.0000"},
                    FormatCase{9.99996, "10.0000"}, FormatCase{-0.7071067811865476, "-0.7071"},
                    // exact half-way binary fractions round to even
                    FormatCase{0.03125, "0.0312"}, FormatCase{0.09375, "0.0938"},
                    // from 10 on the fifth significant digit is the coarser point
                    FormatCase{12.34567, "12.3460"}, FormatCase{123.456789, "123.4600"},
                    FormatCase{1234.5, "1,234.5000"}, FormatCase{12345.6, "12,346.0000"},
                    FormatCase{-99999.4, "-99,999.0000"},
                    // more than five integer digits after rounding: scientific
                    FormatCase{99999.5, "1E5"}, FormatCase{123456.0, "1.2346E5"},
                    FormatCase{-2.5e20, "-2.5E20"}));

TEST_F(Conversions, DecimalCommaSettingsApplyToBothFormats) {
    // The decimal separator comes first, then the one for thousands, as "12.346,0000" below shows.
    Regional = {",", "."};
    EXPECT_EQ(FloatToStr(2.5), "2,5");
    EXPECT_EQ(FloatToStr(-3.25), "-3,25");
    EXPECT_EQ(FloatToStr(1.3e-13), "1,3E-13");
    EXPECT_EQ(FloatToStr(0.00001), "0,00001");
    EXPECT_EQ(FloatToStr(42.0), "42");
    EXPECT_EQ(FloatToStrF(0.70710678, ffNumber, 5, 4), "0,7071");
    EXPECT_EQ(FloatToStrF(-1.0, ffNumber, 5, 4), "-1,0000");
    EXPECT_EQ(FloatToStrF(12345.6, ffNumber, 5, 4), "12.346,0000");
    EXPECT_EQ(StrToFloat("2,5"), 2.5);
    EXPECT_EQ(StrToFloat("-1,5e3"), -1500.0);
    // The thousands separator is written but not read: skipping it would turn "2.5" into 25.
    EXPECT_THROW(StrToFloat("2.5"), ConversionError);
}

// Pashto's separators take two bytes each in UTF-8.
TEST_F(Conversions, MultiByteSeparators) {
    // The two separators share their first byte, 0xD9, so comparing that byte alone could not tell
    // them apart.
    Regional = {"\u066b", "\u066c"};
    EXPECT_EQ(FloatToStr(2.5), "2\u066b5");
    EXPECT_EQ(FloatToStrF(12345.6, ffNumber, 5, 4), "12\u066c346\u066b0000");
    EXPECT_EQ(StrToFloat("12\u066b7"), 12.7);
    EXPECT_EQ(StrToFloat(" -\u066b5e1\t"), -5.0);
    EXPECT_EQ(StrToFloat("5\u066b"), 5.0);
    EXPECT_EQ(StrToFloat("255"), 255.0);
    // 1.5e-400 is below the smallest double and reads as zero. Since -0.0 equals 0.0, only the
    // sign bit shows that the minus was kept.
    EXPECT_TRUE(std::signbit(StrToFloat("-1\u066b5e-400")));
    // "12\xd9\x37" holds the separator's first byte only
    for (const char* text :
         {"12.7", "12,7", "12\xd9\x37", "\u066b", "1\u066b2\u066b3", "\u066be5", "1e309"})
        EXPECT_THROW(StrToFloat(text), ConversionError) << text;
}

TEST_F(Conversions, IntToStr) {
    EXPECT_EQ(IntToStr(0), "0");
    EXPECT_EQ(IntToStr(142), "142");
    EXPECT_EQ(IntToStr(-57), "-57");
    // The smallest int has no positive counterpart, so negating it as an int before writing the
    // digits would overflow.
    EXPECT_EQ(IntToStr(std::numeric_limits<int>::min()), "-2147483648");
}

struct ReadCase {
    std::string text;
    double value;
};

// Quoted and escaped, so that blanks and tabs can be seen in a failure message.
void PrintTo(const ReadCase& c, std::ostream* os) {
    *os << testing::PrintToString(c.text);
}

class StrToFloatAccepts : public Conversions, public testing::WithParamInterface<ReadCase> {};

TEST_P(StrToFloatAccepts, PlainDecimalNumbers) {
    const double value = StrToFloat(GetParam().text);
    EXPECT_EQ(value, GetParam().value);
    // EXPECT_EQ takes -0.0 and 0.0 for equal, so the sign of "-0" and "-1e-400" needs its own
    // check.
    EXPECT_EQ(std::signbit(value), std::signbit(GetParam().value));
}

// The value must be the very double that the compiler makes of the literal. Too small a number is
// accepted as zero, unlike too large a one, and a zero stays zero whatever its exponent, as in
// "0e999999999999".
INSTANTIATE_TEST_SUITE_P(
    Cases, StrToFloatAccepts,
    testing::Values(ReadCase{"0", 0.0}, ReadCase{"255", 255.0}, ReadCase{"12.7", 12.7},
                    ReadCase{" 12.7 ", 12.7}, ReadCase{"\t-0.001", -0.001}, ReadCase{"+5", 5.0},
                    ReadCase{"007", 7.0}, ReadCase{".5", 0.5}, ReadCase{"5.", 5.0},
                    ReadCase{"1e3", 1000.0}, ReadCase{"1E-2", 0.01}, ReadCase{"2.5e+1", 25.0},
                    ReadCase{"-0", -0.0}, ReadCase{"1e-400", 0.0}, ReadCase{"-1e-400", -0.0},
                    ReadCase{"1.7976931348623157e308", std::numeric_limits<double>::max()},
                    ReadCase{"0.1", 0.1}, ReadCase{"0e999999999999", 0.0}));

struct RejectCase {
    // A std::string, because some of the texts contain a NUL, at which a plain C string would end.
    std::string text;
    ConversionError::Reason reason;
};

void PrintTo(const RejectCase& c, std::ostream* os) {
    *os << testing::PrintToString(c.text);
}

class StrToFloatRejects : public Conversions, public testing::WithParamInterface<RejectCase> {};

// The reason of a rejection, and its message: the text quoted, except for one
// of nothing but blanks.
TEST_P(StrToFloatRejects, EverythingElseWithTheReasonInTheMessage) {
    const auto& [text, reason] = GetParam();
    // Another type of exception is not caught here and goes on to GoogleTest, which reports it as
    // a failure.
    try {
        StrToFloat(text);
        FAIL() << "accepted";
    } catch (const ConversionError& e) {
        EXPECT_EQ(e.reason, reason);
        // The whole text can be expected here because the rows stay below the 40 characters at
        // which the message cuts.
        const std::string quoted = "\"" + text + "\"";
        switch (reason) {
        case ConversionError::Empty:
            // Both sides are char pointers, which EXPECT_EQ would compare by address.
            EXPECT_STREQ(e.what(), "the text is empty");
            break;
        case ConversionError::TooLarge:
            EXPECT_EQ(e.what(), quoted + " is too large for a number");
            break;
        case ConversionError::NotANumber:
            // The message shows a NUL as a backslash and a 0, which the string built above does
            // not, so for these texts only the reason is checked.
            if (text.find('\0') == std::string::npos) {
                EXPECT_EQ(e.what(), quoted + " is not a valid number");
            }
            break;
        }
    }
}

using namespace std::string_literals;
std::vector<RejectCase> Rejections() {
    std::vector<RejectCase> cases;
    for (const std::string& text : {""s, " "s, " \t"s})
        cases.push_back({text, ConversionError::Empty});
    // 1.8e308 lies just above the largest double, which StrToFloatAccepts reads.
    for (const std::string& text : {"1e309"s, "-1e400"s, "1e99999999999"s, "1.8e308"s})
        cases.push_back({text, ConversionError::TooLarge});
    // Among these are forms that the C library's strtod would read, such as "inf", "nan" and
    // "0x10". A no-break space does not count as a blank at the end. The NUL before "1" is a
    // literal of its own, since "\01" would be one octal escape.
    for (const std::string& text : {"abc"s,
                                    "1a"s,
                                    "a1"s,
                                    "inf"s,
                                    "-inf"s,
                                    "nan"s,
                                    "infinity"s,
                                    "0x10"s,
                                    "1,5"s,
                                    "1.5.2"s,
                                    "1..5"s,
                                    "."s,
                                    "-"s,
                                    "+"s,
                                    "e5"s,
                                    "1e"s,
                                    "1e+"s,
                                    "1 000"s,
                                    "--1"s,
                                    "+-1"s,
                                    "- 1"s,
                                    "1\0"s,
                                    "\0"s
                                    "1"s,
                                    "1e5.5"s,
                                    "\u0661"s,
                                    "\u00bd"s,
                                    "12\u00a0"s,
                                    "1,000.5"s})
        cases.push_back({text, ConversionError::NotANumber});
    return cases;
}
INSTANTIATE_TEST_SUITE_P(Cases, StrToFloatRejects, testing::ValuesIn(Rejections()));

} // namespace

namespace {

// The error quotes at most 40 characters, counting a multi-byte character as
// one and cutting none in half.
TEST_F(Conversions, RejectedTextIsQuotedShort) {
    struct Case {
        std::string text, quoted;
    };
    // Exactly 40 characters, so quoted whole. With one more, the "b" gives way as well: 39
    // characters and the ellipsis make 40 again.
    const std::string forty = std::string(39, 'a') + "b";
    const std::string hangul = "\ud55c"; // three bytes
    std::string nuls;                    // each NUL is shown as \0
    for (int i = 0; i < 39; ++i)
        nuls += "\\0";
    // The 50 NULs count as one character each, though each takes two in the message. The last text
    // has 41 characters, so 38 and one Hangul syllable remain before the ellipsis; a limit in
    // bytes would fall inside that syllable.
    for (const Case& c : {Case{forty, forty}, Case{forty + "c", std::string(39, 'a') + "\u2026"},
                          Case{std::string(50, '\0'), nuls + "\u2026"},
                          Case{std::string(38, 'x') + hangul + hangul + "y",
                               std::string(38, 'x') + hangul + "\u2026"}}) {
        try {
            StrToFloat(c.text);
            // Unlike FAIL, this does not leave the function, so the remaining cases still run.
            ADD_FAILURE() << "accepted " << c.text;
        } catch (const ConversionError& e) {
            EXPECT_EQ(e.what(), "\"" + c.quoted + "\" is not a valid number");
        }
    }
}

} // namespace
