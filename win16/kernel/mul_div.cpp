/*
 * Multiplies in 64 bits, then divides magnitudes, rounding halves away from zero: 5 * 1 / 2 gives
 * 3 and -5 * 1 / 2 gives -3; a zero denominator gives -1.
 */
#include <cstdint>

#include "win16/kernel.h"

int MulDiv(int number, int numerator, int denominator) {
    if (denominator == 0)
        return -1;
    std::int64_t product = static_cast<std::int64_t>(number) * numerator;
    bool negative = (product < 0) != (denominator < 0);
    std::int64_t magnitude = product < 0 ? -product : product;
    std::int64_t divisor = denominator < 0 ? -static_cast<std::int64_t>(denominator) : denominator;
    std::int64_t rounded = (magnitude * 2 + divisor) / (divisor * 2);
    return static_cast<int>(negative ? -rounded : rounded);
}
