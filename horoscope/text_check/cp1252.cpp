/*
 * Turns UTF-8 text into the one-byte codes of Windows-1252. Utf8ToCp1252 walks the input one
 * character at a time: DecodeUtf8 yields the code point and its length, EncodeCp1252 finds its
 * byte, and the first failure of either ends the conversion with a problem that gives the byte
 * offset.
 */
#include "horoscope/text_check/cp1252.h"

#include <array>
#include <cstdint>
#include <cstdio>

namespace charset {
namespace {

// Code points of the bytes 0x80-0x9F; 0 where Windows-1252 leaves the byte unused.
constexpr std::array<char32_t, 32> kHighControls = {
    0x20AC, 0,      0x201A, 0x0192, 0x201E, 0x2026, 0x2020, 0x2021, 0x02C6, 0x2030, 0x0160,
    0x2039, 0x0152, 0,      0x017D, 0,      0,      0x2018, 0x2019, 0x201C, 0x201D, 0x2022,
    0x2013, 0x2014, 0x02DC, 0x2122, 0x0161, 0x203A, 0x0153, 0,      0x017E, 0x0178};

// U+2019 stands at index 18 of the table, so it becomes 0x80 + 18 = 0x92. The code points
// U+0080-U+009F are in neither range nor table and are refused.
bool EncodeCp1252(char32_t c, char& byte) {
    if (c < 0x80 || (c >= 0xA0 && c <= 0xFF)) {
        byte = static_cast<char>(c);
        return true;
    }
    for (std::size_t i = 0; i < kHighControls.size(); ++i) {
        if (kHighControls[i] != 0 && kHighControls[i] == c) {
            byte = static_cast<char>(0x80 + i);
            return true;
        }
    }
    return false;
}

// Decodes one code point at s[i]; returns its length in bytes, 0 when malformed.
std::size_t DecodeUtf8(std::string_view s, std::size_t i, char32_t& c) {
    const auto b0 = static_cast<std::uint8_t>(s[i]);
    std::size_t length = b0 < 0x80         ? 1
                         : (b0 >> 5) == 6  ? 2
                         : (b0 >> 4) == 14 ? 3
                         : (b0 >> 3) == 30 ? 4
                                           : 0;
    if (length == 0 || i + length > s.size())
        return 0;
    if (length == 1) {
        c = b0;
        return 1;
    }
    // Keeps the payload bits of the lead byte: for three bytes, 0x7F >> 3 leaves the low four.
    c = b0 & (0x7F >> length);
    for (std::size_t k = 1; k < length; ++k) {
        const auto b = static_cast<std::uint8_t>(s[i + k]);
        if ((b & 0xC0) != 0x80)
            return 0;
        c = (c << 6) | (b & 0x3F);
    }
    // Indexed by length: C0 80 would decode to 0, below the 0x80 that two bytes must reach, and is
    // refused.
    constexpr char32_t kSmallest[] = {0, 0, 0x80, 0x800, 0x10000};
    if (c < kSmallest[length] || c > 0x10FFFF || (c >= 0xD800 && c <= 0xDFFF))
        return 0; // overlong, out of range or a surrogate
    return length;
}

} // namespace

// On failure out keeps what was converted before the problem's offset.
bool Utf8ToCp1252(std::string_view utf8, std::string& out, CharsetProblem& problem) {
    out.clear();
    for (std::size_t i = 0; i < utf8.size();) {
        char32_t c = 0;
        const std::size_t length = DecodeUtf8(utf8, i, c);
        if (length == 0) {
            problem = {i, "malformed UTF-8"};
            return false;
        }
        char byte = 0;
        if (!EncodeCp1252(c, byte)) {
            char code[16];
            std::snprintf(code, sizeof code, "U+%04X", static_cast<unsigned>(c));
            problem = {i, std::string(code) + " cannot be stored in Windows-1252"};
            return false;
        }
        out.push_back(byte);
        i += length;
    }
    return true;
}

} // namespace charset
