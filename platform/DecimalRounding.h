#ifndef PLATFORM_DECIMALROUNDING_H
#define PLATFORM_DECIMALROUNDING_H

// A double rounded to decimal digits from its exact binary value, correctly:
// half-way cases, which only exact binary fractions meet, go to the even
// digit. Integer arithmetic only, so every system writes the same digits, and
// no C library is asked.

// A decimal number as sign, significant digits (no leading zero, no trailing
// zeros) and the decimal exponent of the first digit: 1.25 is {false, "125", 0}.
struct DecimalDigits {
    bool negative = false;
    char digits[20]; // room for any 64-bit integer
    int count = 0;
    int exponent = 0;
};

// `value`, finite and not zero, rounded to `significant` digits (1 to 17).
DecimalDigits RoundToSignificant(double value, int significant);

// `value`, finite, rounded to `decimals` places (0 to 16); count 0 when that is
// zero, the sign kept. |value| × 10^decimals must be below 10^17.
DecimalDigits RoundToDecimals(double value, int decimals);

#endif
