// Raster operations: the result of combining pattern, source and destination
// pixels by an operation's truth table, bit by bit.
#pragma once

#include <cstdint>

#include "win16/types.h"

namespace win16::gdi {

// The truth table of a ternary raster operation: bits 16-23 of its code. Bit
// ((P << 2) | (S << 1) | D) of it is the result for those input bits.
constexpr BYTE Rop3Table(DWORD rop) {
    return static_cast<BYTE>((rop >> 16) & 0xFF);
}

constexpr bool Rop3UsesSource(BYTE table) {
    return ((table >> 2) & 0x33) != (table & 0x33);
}
constexpr bool Rop3UsesPattern(BYTE table) {
    return ((table >> 4) & 0x0F) != (table & 0x0F);
}

// Applies a ternary truth table to 24-bit pixels.
constexpr std::uint32_t ApplyRop3(BYTE table, std::uint32_t p, std::uint32_t s, std::uint32_t d) {
    switch (table) {
        case 0xCC:
            return s;
        case 0xF0:
            return p;
        case 0x66:
            return s ^ d;
        case 0x88:
            return s & d;
        case 0xEE:
            return s | d;
        case 0x55:
            return ~d & 0xFFFFFF;
        case 0x5A:
            return p ^ d;
        case 0xAA:
            return d;
        case 0x00:
            return 0;
        case 0xFF:
            return 0xFFFFFF;
        default:
            break;
    }
    std::uint32_t result = 0;
    for (int index = 0; index < 8; ++index) {
        if (!((table >> index) & 1))
            continue;
        std::uint32_t term = (index & 4) ? p : ~p;
        term &= (index & 2) ? s : ~s;
        term &= (index & 1) ? d : ~d;
        result |= term;
    }
    return result & 0xFFFFFF;
}

} // namespace win16::gdi
