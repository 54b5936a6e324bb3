#include "Conversions.h"

#include "DecimalRounding.h"

#include <fast_float/fast_float.h>

#include <algorithm>
#include <charconv>
#include <cmath>
#include <cstdlib>

RegionalSettings Regional;

namespace {

bool IsDigit(char c) {
    return c >= '0' && c <= '9';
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

// Each text below is made at its full length first and then filled, so that
// only its making can throw: in WebAssembly every call that may throw while a
// string is alive goes out to JavaScript and back.

char* Append(char* out, const std::string& text) {
    return std::copy(text.begin(), text.end(), out);
}

// Mantissa, "E" and exponent: 1.3E-13.
std::string Scientific(const DecimalDigits& number) {
    const std::string& point = Regional.decimalSeparator;
    char exponent[16];
    char* const exponentEnd =
        std::to_chars(exponent, exponent + sizeof exponent, number.exponent).ptr;
    const std::size_t fraction = number.count > 1 ? point.size() + number.count - 1 : 0;
    std::string text(number.negative + 1 + fraction + 1 + (exponentEnd - exponent), '\0');
    char* out = text.data();
    if (number.negative)
        *out++ = '-';
    *out++ = number.digits[0];
    if (number.count > 1)
        out = std::copy(number.digits + 1, number.digits + number.count, Append(out, point));
    *out++ = 'E';
    std::copy(exponent, exponentEnd, out);
    return text;
}

// Positional notation with at least `decimals` fraction digits, the thousands
// separator between groups of the integer part when `grouped`.
std::string Positional(const DecimalDigits& number, int decimals, bool grouped) {
    const std::string& thousands = Regional.thousandsSeparator;
    const std::string& point = Regional.decimalSeparator;
    const int integerDigits = std::max(number.exponent + 1, 1);
    const int separators = grouped ? (integerDigits - 1) / 3 : 0;
    const int fractionDigits = std::max(decimals, number.count - 1 - number.exponent);
    std::string text(number.negative + integerDigits + separators * thousands.size() +
                         (fractionDigits > 0 ? point.size() + fractionDigits : 0),
                     '\0');
    // the digit of 10^place, a zero where the number has none
    auto digit = [&](int place) {
        const int index = number.exponent - place;
        return index >= 0 && index < number.count ? number.digits[index] : '0';
    };
    char* out = text.data();
    if (number.negative)
        *out++ = '-';
    for (int place = integerDigits - 1; place >= 0; --place) {
        *out++ = digit(place);
        if (place % 3 == 0 && place > 0 && grouped)
            out = Append(out, thousands);
    }
    if (fractionDigits > 0) {
        out = Append(out, point);
        for (int place = -1; place >= -fractionDigits; --place)
            *out++ = digit(place);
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
