#include "Conversions.h"

#include <algorithm>
#include <charconv>
#include <clocale>
#include <cmath>

RegionalSettings Regional;

namespace {

// A decimal number as sign, significant digits (no leading zero, no trailing
// zeros) and the decimal exponent of the first digit: 1.25 is {false, "125", 0}.
struct DecimalDigits {
    bool negative = false;
    char digits[32];
    int count = 0;
    int exponent = 0;
};

void DropTrailingZeros(DecimalDigits& number) {
    while (number.count > 1 && number.digits[number.count - 1] == '0')
        --number.count;
}

// `value` correctly rounded to `significant` digits (at most 17).
DecimalDigits RoundToSignificant(double value, int significant) {
    char buffer[48];
    const char* end = std::to_chars(buffer, buffer + sizeof buffer, value,
                                    std::chars_format::scientific, significant - 1)
                          .ptr;
    DecimalDigits number;
    const char* c = buffer;
    if (*c == '-') {
        number.negative = true;
        ++c;
    }
    for (; *c != 'e'; ++c)
        if (*c != '.')
            number.digits[number.count++] = *c;
    ++c;
    if (*c == '+')
        ++c;
    std::from_chars(c, end, number.exponent);
    DropTrailingZeros(number);
    return number;
}

// `value` correctly rounded to `decimals` places; count 0 when that is zero.
// The caller keeps it to at most 17 digits in all.
DecimalDigits RoundToDecimals(double value, int decimals) {
    char buffer[360];
    const char* end = std::to_chars(buffer, buffer + sizeof buffer, std::fabs(value),
                                    std::chars_format::fixed, decimals)
                          .ptr;
    DecimalDigits number;
    number.negative = value < 0;
    int integerDigits = 0;
    bool inFraction = false;
    for (const char* c = buffer; c != end; ++c) {
        if (*c == '.') {
            inFraction = true;
            continue;
        }
        integerDigits += !inFraction;
        if (number.count == 0 && *c == '0')
            number.exponent -= 1;
        else
            number.digits[number.count++] = *c;
    }
    number.exponent += integerDigits - 1;
    DropTrailingZeros(number);
    return number;
}

std::string NonFinite(double value) {
    if (std::isnan(value))
        return "NAN";
    return value < 0 ? "-INF" : "INF";
}

// Mantissa, "E" and exponent: 1.3E-13.
std::string Scientific(const DecimalDigits& number) {
    std::string text;
    if (number.negative)
        text += '-';
    text += number.digits[0];
    if (number.count > 1) {
        text += Regional.decimalSeparator;
        text.append(number.digits + 1, number.count - 1);
    }
    text += 'E';
    char exponent[16];
    text.append(exponent, std::to_chars(exponent, exponent + sizeof exponent, number.exponent).ptr);
    return text;
}

// Positional notation with at least `decimals` fraction digits, the thousands
// separator between groups of the integer part when `grouped`.
std::string Positional(const DecimalDigits& number, int decimals, bool grouped) {
    std::string text;
    if (number.negative)
        text += '-';
    if (number.exponent < 0) {
        text += '0';
    } else {
        for (int i = 0; i <= number.exponent; ++i) {
            if (grouped && i > 0 && (number.exponent + 1 - i) % 3 == 0)
                text += Regional.thousandsSeparator;
            text += i < number.count ? number.digits[i] : '0';
        }
    }
    const int fractionDigits = std::max(decimals, number.count - 1 - number.exponent);
    if (fractionDigits > 0) {
        text += Regional.decimalSeparator;
        for (int i = number.exponent + 1; i <= number.exponent + fractionDigits; ++i)
            text += i >= 0 && i < number.count ? number.digits[i] : '0';
    }
    return text;
}

// The message quotes the text, with a NUL as \0 and cut to QuotedLength
// characters, the last of them "…", so that a long paste keeps the dialog
// within the screen.
constexpr std::size_t QuotedLength = 40;

bool StartsCharacter(char c) {
    return (static_cast<unsigned char>(c) & 0xC0) != 0x80;
}

[[noreturn]] void Reject(const std::string& text) {
    const std::size_t characters = std::count_if(text.begin(), text.end(), StartsCharacter);
    const std::size_t kept = characters > QuotedLength ? QuotedLength - 1 : characters;
    std::string shown;
    std::size_t seen = 0;
    for (char c : text) {
        if (StartsCharacter(c) && seen++ == kept)
            break;
        shown += c == '\0' ? std::string("\\0") : std::string(1, c);
    }
    if (kept < characters)
        shown += "\u2026";
    throw ConversionError("\"" + shown + "\" is not a valid number");
}

bool IsBlank(char c) {
    return c == ' ' || c == '\t';
}
bool IsDigit(char c) {
    return c >= '0' && c <= '9';
}

} // namespace

std::string FloatToStr(double value) {
    if (!std::isfinite(value))
        return NonFinite(value);
    if (value == 0.0)
        return "0";
    const DecimalDigits number = RoundToSignificant(value, 15);
    if (number.exponent < -5 || number.exponent > 14)
        return Scientific(number);
    return Positional(number, 0, false);
}

std::string FloatToStrF(double value, FloatFormat, int precision, int digits) {
    if (!std::isfinite(value))
        return NonFinite(value);
    precision = std::clamp(precision, 1, 17);
    digits = std::clamp(digits, 0, 16);
    // Below 10^(precision - digits) the last decimal is the coarser rounding
    // point, from there on the last significant digit is.
    DecimalDigits number;
    if (std::fabs(value) < std::pow(10.0, precision - digits)) {
        number = RoundToDecimals(value, digits);
        if (number.count == 0)
            number = DecimalDigits{false, {'0'}, 1, 0};
    } else {
        number = RoundToSignificant(value, precision);
        if (number.exponent >= precision)
            return Scientific(number);
    }
    return Positional(number, digits, true);
}

std::string IntToStr(int value) {
    char buffer[16];
    const auto end = std::to_chars(buffer, buffer + sizeof buffer, value).ptr;
    return std::string(buffer, end);
}

double StrToFloat(const std::string& text) {
    const std::string& separator = Regional.decimalSeparator;
    std::size_t i = 0;
    const std::size_t size = text.size();
    while (i < size && IsBlank(text[i]))
        ++i;

    // Rebuilt with "." as separator for std::from_chars, which knows no locale.
    std::string plain;
    if (i < size && (text[i] == '+' || text[i] == '-')) {
        if (text[i] == '-')
            plain += '-';
        ++i;
    }
    int integerDigits = 0, leadingZeros = 0, mantissaDigits = 0;
    bool seenNonZero = false;
    auto readDigits = [&](bool integerPart) {
        while (i < size && IsDigit(text[i])) {
            if (text[i] != '0')
                seenNonZero = true;
            else if (!seenNonZero)
                ++leadingZeros;
            integerDigits += integerPart;
            ++mantissaDigits;
            plain += text[i++];
        }
    };
    readDigits(true);
    if (!separator.empty() && text.compare(i, separator.size(), separator) == 0) {
        i += separator.size();
        plain += '.';
        readDigits(false);
    }
    if (mantissaDigits == 0)
        Reject(text);

    long long exponent = 0;
    if (i < size && (text[i] == 'e' || text[i] == 'E')) {
        plain += 'e';
        ++i;
        bool negativeExponent = false;
        if (i < size && (text[i] == '+' || text[i] == '-')) {
            negativeExponent = text[i] == '-';
            plain += text[i++];
        }
        if (i == size || !IsDigit(text[i]))
            Reject(text);
        while (i < size && IsDigit(text[i])) {
            if (exponent < 1'000'000'000)
                exponent = exponent * 10 + (text[i] - '0');
            plain += text[i++];
        }
        if (negativeExponent)
            exponent = -exponent;
    }
    while (i < size && IsBlank(text[i]))
        ++i;
    if (i != size)
        Reject(text);

    double value = 0.0;
    const auto result = std::from_chars(plain.data(), plain.data() + plain.size(), value);
    if (result.ec == std::errc::result_out_of_range) {
        // Decimal exponent of the first significant digit tells which way it fell.
        if (integerDigits - 1 - leadingZeros + exponent >= 0)
            Reject(text);
        return plain[0] == '-' ? -0.0 : 0.0;
    }
    if (result.ec != std::errc() || result.ptr != plain.data() + plain.size())
        Reject(text);
    return value;
}

void LoadRegionalSettings() {
    std::setlocale(LC_ALL, "");
    const std::lconv* conventions = std::localeconv();
    if (conventions->decimal_point && *conventions->decimal_point)
        Regional.decimalSeparator = conventions->decimal_point;
    Regional.thousandsSeparator = conventions->thousands_sep ? conventions->thousands_sep : "";
}
