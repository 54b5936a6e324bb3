#ifndef PLATFORM_CONVERSIONS_H
#define PLATFORM_CONVERSIONS_H

// Number <-> text conversions that follow the user's regional settings and
// nothing else: they never consult the C locale, so setlocale() cannot change
// what they read or write.
//
// StrToFloat accepts, with blanks (space, tab) around it:
//     [sign] digits [sep [digits]] [exponent]   or   [sign] sep digits [exponent]
// where sep is Regional.decimalSeparator and the exponent is e or E, an optional
// sign and digits. Anything else throws ConversionError, whose reason tells
// why: Empty for a text of nothing but blanks ("the text is empty"), TooLarge
// for a value too large for a double ("\"1e309\" is too large for a
// number"), NotANumber for everything else: letters, inf, nan, hex, thousands
// separators, a second separator, an embedded NUL ("\"abc\" is not a valid
// number"). The messages quote the text, cut to 40 characters with "…" when
// longer. A value too small for a double reads as zero of its sign.
//
// FloatToStr writes the general format: the value rounded to 15 significant
// digits, trailing zeros dropped, the separator only before a remaining
// fraction. Positional when the rounded magnitude is at least 0.00001 and its
// integer part has at most 15 digits, otherwise scientific: mantissa, "E", the
// exponent with a "-" when negative and no "+" (1E15, 1.3E-13). Zero, negative
// zero included, is "0"; infinities and NaN are "INF", "-INF" and "NAN".
// Doubles from 1.797693134862315E308 on round to a text above the largest
// double, which StrToFloat rejects as too large.
//
// FloatToStrF(value, ffNumber, precision, digits) writes `digits` decimals after
// rounding once, at the coarser of the last decimal and the `precision`-th
// significant digit, with thousands separators in the integer part. When the
// rounded integer part needs more than `precision` digits the value is written
// in the general scientific form with `precision` significant digits. A value
// that rounds to zero is written without a sign (-0.00002 gives 0.0000).
// Precision is taken within 1 to 17, digits within 0 to 16.
//
// Every digit comes from the exact binary value of the double, correctly rounded
// (half-way cases, which only exact binary fractions can meet, round to even).

#include <stdexcept>
#include <string>

struct RegionalSettings {
    std::string decimalSeparator = ".";
    std::string thousandsSeparator = ",";
};
extern RegionalSettings Regional; // the user's regional settings

class ConversionError : public std::runtime_error {
public:
    enum Reason { NotANumber, Empty, TooLarge };
    ConversionError(Reason reason, const std::string& message)
        : std::runtime_error(message), reason(reason) {}

    Reason reason;
};

double StrToFloat(const std::string& text); // throws ConversionError
std::string FloatToStr(double value);       // the "general" format
enum FloatFormat { ffNumber };
std::string FloatToStrF(double value, FloatFormat format, int precision, int digits);
std::string IntToStr(int value);

#endif
