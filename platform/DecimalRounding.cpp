#include "DecimalRounding.h"

#include <cstdint>
#include <cstring>

namespace {

constexpr std::uint64_t PowersOfTen[] = {1,
                                         10,
                                         100,
                                         1000,
                                         10000,
                                         100000,
                                         1000000,
                                         10000000,
                                         100000000,
                                         1000000000,
                                         10000000000,
                                         100000000000,
                                         1000000000000,
                                         10000000000000,
                                         100000000000000,
                                         1000000000000000,
                                         10000000000000000,
                                         100000000000000000,
                                         1000000000000000000,
                                         10000000000000000000u};

// The largest power of ten that fits a limb, 10^9.
constexpr int PowerOfTenPerLimb = 9;
constexpr std::uint32_t LimbPowerOfTen = 1000000000;

// An unsigned integer in 32-bit limbs, lowest first. 40 limbs hold the
// largest products made here: a significand times 10^342 (the smallest
// subnormal to 17 digits) and one shifted up to the largest double.
class BigNumber {
public:
    explicit BigNumber(std::uint64_t value) : size(value >> 32 ? 2 : value != 0) {
        limbs[0] = static_cast<std::uint32_t>(value);
        limbs[1] = static_cast<std::uint32_t>(value >> 32);
    }

    void MultiplyByPowerOfTen(int exponent) {
        for (; exponent >= PowerOfTenPerLimb; exponent -= PowerOfTenPerLimb)
            MultiplyBy(LimbPowerOfTen);
        if (exponent > 0)
            MultiplyBy(static_cast<std::uint32_t>(PowersOfTen[exponent]));
    }

    // Returns whether the division left a remainder.
    bool DivideByPowerOfTen(int exponent) {
        bool remainder = false;
        for (; exponent >= PowerOfTenPerLimb; exponent -= PowerOfTenPerLimb)
            remainder |= DivideBy(LimbPowerOfTen) != 0;
        if (exponent > 0)
            remainder |= DivideBy(static_cast<std::uint32_t>(PowersOfTen[exponent])) != 0;
        return remainder;
    }

    void ShiftLeft(int bits) {
        if (size == 0)
            return;
        const int whole = bits / 32, part = bits % 32;
        if (part == 0) {
            for (int i = size - 1; i >= 0; --i)
                limbs[i + whole] = limbs[i];
        } else {
            limbs[size + whole] = limbs[size - 1] >> (32 - part);
            for (int i = size - 1; i > 0; --i)
                limbs[i + whole] = limbs[i] << part | limbs[i - 1] >> (32 - part);
            limbs[whole] = limbs[0] << part;
            ++size;
        }
        for (int i = 0; i < whole; ++i)
            limbs[i] = 0;
        size += whole;
        Trim();
    }

    // Returns whether a bit that was set fell off.
    bool ShiftRight(int bits) {
        const int whole = bits / 32, part = bits % 32;
        if (whole >= size) {
            const bool lost = size > 0;
            size = 0;
            return lost;
        }
        bool lost = (limbs[whole] & ((std::uint32_t{1} << part) - 1)) != 0;
        for (int i = 0; i < whole; ++i)
            lost |= limbs[i] != 0;
        size -= whole;
        if (part == 0) {
            for (int i = 0; i < size; ++i)
                limbs[i] = limbs[i + whole];
        } else {
            for (int i = 0; i + 1 < size; ++i)
                limbs[i] = limbs[i + whole] >> part | limbs[i + whole + 1] << (32 - part);
            limbs[size - 1] = limbs[size - 1 + whole] >> part;
        }
        Trim();
        return lost;
    }

    // The number when it fits 64 bits, else its low 64 bits.
    std::uint64_t Low64() const {
        return size == 0 ? 0 : size == 1 ? limbs[0] : std::uint64_t{limbs[1]} << 32 | limbs[0];
    }

private:
    void MultiplyBy(std::uint32_t factor) {
        std::uint64_t carry = 0;
        for (int i = 0; i < size; ++i) {
            const std::uint64_t product = std::uint64_t{limbs[i]} * factor + carry;
            limbs[i] = static_cast<std::uint32_t>(product);
            carry = product >> 32;
        }
        if (carry != 0)
            limbs[size++] = static_cast<std::uint32_t>(carry);
    }

    // Returns the remainder.
    std::uint32_t DivideBy(std::uint32_t divisor) {
        std::uint64_t remainder = 0;
        for (int i = size - 1; i >= 0; --i) {
            const std::uint64_t part = remainder << 32 | limbs[i];
            limbs[i] = static_cast<std::uint32_t>(part / divisor);
            remainder = part % divisor;
        }
        Trim();
        return static_cast<std::uint32_t>(remainder);
    }

    void Trim() {
        while (size > 0 && limbs[size - 1] == 0)
            --size;
    }

    std::uint32_t limbs[40];
    int size;
};

// |value| as significand × 2^exponent.
struct BinaryValue {
    std::uint64_t significand;
    int exponent;
};

BinaryValue Binary(double value) {
    std::uint64_t bits;
    std::memcpy(&bits, &value, sizeof bits);
    const int biased = static_cast<int>(bits >> 52 & 0x7FF);
    const std::uint64_t fraction = bits & ((std::uint64_t{1} << 52) - 1);
    if (biased == 0) // subnormal
        return {fraction, -1074};
    return {fraction | std::uint64_t{1} << 52, biased - 1075};
}

// floor(log2 |value|) of a value that is not zero.
int BinaryMagnitude(const BinaryValue& binary) {
    int magnitude = binary.exponent + 52;
    for (std::uint64_t top = std::uint64_t{1} << 52; binary.significand < top; top >>= 1)
        --magnitude; // a subnormal's leading zeros
    return magnitude;
}

// floor(|value| × 10^scale), which the caller keeps below 2^64, and whether
// anything was cut off.
struct Truncated {
    std::uint64_t integer;
    bool inexact;
};

// A multiplication by a power of ten comes first, which is exact; the shift
// by the power of two then cuts to an integer, before a division by a power of
// ten, as floor(floor(x) / n) is floor(x / n) for a whole n.
Truncated Scaled(const BinaryValue& binary, int scale) {
    BigNumber number(binary.significand);
    bool inexact = false;
    if (scale > 0)
        number.MultiplyByPowerOfTen(scale);
    if (binary.exponent > 0)
        number.ShiftLeft(binary.exponent);
    else if (binary.exponent < 0)
        inexact = number.ShiftRight(-binary.exponent);
    if (scale < 0)
        inexact |= number.DivideByPowerOfTen(-scale);
    return {number.Low64(), inexact};
}

// The truncated number without its last digit, rounded by that digit and
// whether anything followed it; a half-way case goes to the even neighbour.
std::uint64_t RoundOffLastDigit(const Truncated& truncated) {
    const std::uint64_t kept = truncated.integer / 10;
    const std::uint64_t last = truncated.integer % 10;
    const bool up = last > 5 || (last == 5 && (truncated.inexact || kept % 2 == 1));
    return kept + up;
}

// "00" to "99", so that the digits are made two at a time.
constexpr char DigitPairs[] = "00010203040506070809101112131415161718192021222324"
                              "25262728293031323334353637383940414243444546474849"
                              "50515253545556575859606162636465666768697071727374"
                              "75767778798081828384858687888990919293949596979899";

// Writes the last two digits of `group` before `end` and takes them off.
char* PutLastPair(char* end, std::uint32_t& group) {
    end -= 2;
    std::memcpy(end, DigitPairs + 2 * (group % 100), 2);
    group /= 100;
    return end;
}

// The number integer / 10^scale, in digits. Eight digits at a time are taken
// off into 32 bits, where a WebAssembly machine divides by a constant without
// a division instruction.
DecimalDigits Decimal(bool negative, std::uint64_t integer, int scale) {
    constexpr std::uint32_t EightDigits = 100000000;
    DecimalDigits number;
    number.negative = negative;
    if (integer == 0)
        return number;
    int length = 1;
    while (length < 20 && integer >= PowersOfTen[length])
        ++length;
    char* end = number.digits + length;
    for (; integer >= EightDigits; integer /= EightDigits) {
        auto group = static_cast<std::uint32_t>(integer % EightDigits);
        for (int pair = 0; pair < 4; ++pair)
            end = PutLastPair(end, group);
    }
    auto rest = static_cast<std::uint32_t>(integer);
    while (rest >= 100)
        end = PutLastPair(end, rest);
    if (rest >= 10)
        PutLastPair(end, rest);
    else
        end[-1] = static_cast<char>('0' + rest);
    number.count = length;
    while (number.digits[number.count - 1] == '0')
        --number.count;
    number.exponent = length - 1 - scale;
    return number;
}

} // namespace

DecimalDigits RoundToSignificant(double value, int significant) {
    const BinaryValue binary = Binary(value);
    // floor(log10 |value|), or one less: floor(floor(log2 |value|) × log10 2),
    // 78913 / 2^18 being log10 2 close enough for every double's magnitude.
    int exponent = BinaryMagnitude(binary) * 78913 >> 18;
    // significant + 1 digits, or one more when the exponent is one short
    Truncated truncated = Scaled(binary, significant - exponent);
    if (truncated.integer >= PowersOfTen[significant + 1]) {
        truncated.inexact |= truncated.integer % 10 != 0;
        truncated.integer /= 10;
        ++exponent;
    }
    return Decimal(value < 0, RoundOffLastDigit(truncated), significant - 1 - exponent);
}

DecimalDigits RoundToDecimals(double value, int decimals) {
    return Decimal(value < 0, RoundOffLastDigit(Scaled(Binary(value), decimals + 1)), decimals);
}
