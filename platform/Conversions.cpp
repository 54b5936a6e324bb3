#include "Conversions.h"

#include <fast_float/fast_float.h>

#include <algorithm>
#include <charconv>
#include <cmath>
#include <cstdio>
#include <cstdlib>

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

bool IsDigit(char c) {
    return c >= '0' && c <= '9';
}

void DropTrailingZeros(DecimalDigits& number) {
    while (number.count > 1 && number.digits[number.count - 1] == '0')
        --number.count;
}

// `value` written with `precision` decimals, scientific (d.ddde+x) or fixed,
// correctly rounded; returns the end of the text. A C++ library without
// to_chars for a double with a precision (libc++ before 14) leaves it to the C
// library, whose printf rounds correctly in glibc and musl; the decimal point
// it writes is the C locale's, which the readers below skip as any non-digit.
const char* WriteRounded(char* buffer, std::size_t size, double value, bool scientific,
                         int precision) {
#if PCA_HAVE_FLOAT_TO_CHARS
    return std::to_chars(buffer, buffer + size, value,
                         scientific ? std::chars_format::scientific : std::chars_format::fixed,
                         precision)
        .ptr;
#else
    const int length = std::snprintf(buffer, size, scientific ? "%.*e" : "%.*f", precision, value);
    return buffer + std::min<std::size_t>(length, size - 1);
#endif
}

// `value` correctly rounded to `significant` digits (at most 17).
DecimalDigits RoundToSignificant(double value, int significant) {
    char buffer[48];
    const char* end = WriteRounded(buffer, sizeof buffer, value, true, significant - 1);
    DecimalDigits number;
    const char* c = buffer;
    if (*c == '-') {
        number.negative = true;
        ++c;
    }
    for (; *c != 'e'; ++c)
        if (IsDigit(*c))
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
    const char* end = WriteRounded(buffer, sizeof buffer, std::fabs(value), false, decimals);
    DecimalDigits number;
    number.negative = value < 0;
    int integerDigits = 0;
    bool inFraction = false;
    for (const char* c = buffer; c != end; ++c) {
        if (!IsDigit(*c)) {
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

// 10^exponent correctly rounded. The C libraries' pow differ here (MinGW's
// misses negative powers by an ulp); the powers up to 10^22 are exact doubles
// and a negative one is then a single correctly rounded division.
double PowerOfTen(int exponent) {
    double power = 1.0;
    for (int i = 0; i < std::abs(exponent); ++i)
        power *= 10.0;
    return exponent < 0 ? 1.0 / power : power;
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

// A message quotes the text, with a NUL as \0 and cut to QuotedLength
// characters, the last of them "…", so that a long paste keeps the dialog
// within the screen.
constexpr std::size_t QuotedLength = 40;

bool StartsCharacter(char c) {
    return (static_cast<unsigned char>(c) & 0xC0) != 0x80;
}

std::string Quoted(const std::string& text) {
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
    return "\"" + shown + "\"";
}

[[noreturn]] void Reject(const std::string& text) {
    throw ConversionError(ConversionError::NotANumber, Quoted(text) + " is not a valid number");
}

bool IsBlank(char c) {
    return c == ' ' || c == '\t';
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
    if (std::fabs(value) < PowerOfTen(precision - digits)) {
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
    const char* const end = text.data() + text.size();
    const char* c = text.data();
    auto skipDigits = [&] {
        const char* first = c;
        while (c != end && IsDigit(*c))
            ++c;
        return c - first;
    };

    // The text is checked here against the form Conversions.h gives, so that
    // fast_float, which also reads "inf", "nan" and a bare "e", only converts.
    while (c != end && IsBlank(*c))
        ++c;
    if (c == end)
        throw ConversionError(ConversionError::Empty, "the text is empty");
    const char* number = c; // from the sign on
    if (c != end && (*c == '+' || *c == '-'))
        ++c;
    std::ptrdiff_t mantissaDigits = skipDigits();
    const char* separatorAt = nullptr;
    if (!separator.empty() && static_cast<std::size_t>(end - c) >= separator.size() &&
        std::equal(separator.begin(), separator.end(), c)) {
        separatorAt = c;
        c += separator.size();
        mantissaDigits += skipDigits();
    }
    if (mantissaDigits == 0)
        Reject(text);
    if (c != end && (*c == 'e' || *c == 'E')) {
        ++c;
        if (c != end && (*c == '+' || *c == '-'))
            ++c;
        if (skipDigits() == 0)
            Reject(text);
    }
    const char* const numberEnd = c;
    while (c != end && IsBlank(*c))
        ++c;
    if (c != end)
        Reject(text);

    if (*number == '+') // fast_float takes no "+"
        ++number;
    double value = 0.0;
    fast_float::from_chars_result result;
    if (separator.size() == 1) {
        result = fast_float::from_chars_advanced(
            number, numberEnd, value, fast_float::parse_options{fast_float::general, separator[0]});
        if (result.ptr != numberEnd)
            Reject(text);
    } else {
        // fast_float's decimal point is one byte; a longer separator, a UTF-8
        // character, stands as "." in a copy of the number, which has no "."
        // of its own.
        std::string copy(number, separatorAt ? separatorAt : numberEnd);
        if (separatorAt) {
            copy += '.';
            copy.append(separatorAt + separator.size(), numberEnd);
        }
        result = fast_float::from_chars(copy.data(), copy.data() + copy.size(), value);
        if (result.ptr != copy.data() + copy.size())
            Reject(text);
    }
    // fast_float reads a value too large for a double as infinity, one too
    // small as zero of its sign.
    if (std::isinf(value))
        throw ConversionError(ConversionError::TooLarge,
                              Quoted(text) + " is too large for a number");
    if (result.ec != std::errc())
        Reject(text);
    return value;
}
