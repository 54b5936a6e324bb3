#ifndef TESTS_FUZZ_STRTOFLOATCHECK_H
#define TESTS_FUZZ_STRTOFLOATCHECK_H

#include "Conversions.h"

#include <clocale>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>

// The properties of the text-to-float conversion that the fuzzer explores and
// the corpus replay checks. Returns what went wrong, or an empty text.
//
// The first byte chooses the regional settings ("." or ",", or with bit 1 set
// Pashto's two-byte separator), the rest is the text. When the text is
// accepted its value is finite and, in "." settings, the C library's strtod in
// the C locale reads the same value, as it does in Pashto's from the text with
// "." for the separator. Besides, the first eight bytes taken as a double x,
// when finite, come back through FloatToStr within one unit of x's 15th
// significant digit. The largest doubles are left out: rounded to 15 digits
// they lie above the largest double, where reading fails as it should.
inline std::string CheckStrToFloat(const std::uint8_t* data, std::size_t size) {
    if (size == 0)
        return "";
    const bool twoBytes = data[0] & 2;
    const bool comma = !twoBytes && (data[0] & 1);
    Regional = twoBytes ? RegionalSettings{"\u066b", "\u066c"}
               : comma  ? RegionalSettings{",", "."}
                        : RegionalSettings{};
    const std::string text(reinterpret_cast<const char*>(data + 1), size - 1);

    try {
        const double value = StrToFloat(text);
        if (!std::isfinite(value))
            return "accepted a text with a value that is not finite";
        if (!comma) {
            // strtod reads "."; built by appending, which GCC 12 does not
            // mistake for an overlapping copy as it does replace().
            std::string plain = text;
            const std::size_t separator = text.find(Regional.decimalSeparator);
            if (separator != std::string::npos) {
                plain.assign(text, 0, separator);
                plain += '.';
                plain.append(text, separator + Regional.decimalSeparator.size());
            }
            const double expected = std::strtod(plain.c_str(), nullptr);
            if (std::memcmp(&value, &expected, sizeof value) != 0)
                return "read another value than strtod";
        }
    } catch (const ConversionError& e) {
        if (std::string(e.what()).empty())
            return "rejected without a message";
    }

    if (size >= sizeof(double)) {
        double x;
        std::memcpy(&x, data, sizeof x);
        if (std::isfinite(x) && x != 0.0 && std::fabs(x) < 1.797693134862315e308) {
            double back = 0.0;
            try {
                back = StrToFloat(FloatToStr(x));
            } catch (const ConversionError&) {
                return "could not read back what FloatToStr wrote";
            }
            char scientific[32];
            std::snprintf(scientific, sizeof scientific, "%.14e", x);
            const int exponent = std::atoi(std::strchr(scientific, 'e') + 1);
            if (std::fabs(back - x) > std::pow(10.0, exponent - 14))
                return "FloatToStr and StrToFloat lost more than the 15th digit";
        }
    }
    return "";
}

#endif
