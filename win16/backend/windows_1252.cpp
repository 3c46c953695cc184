/*
 * Converts text between UTF-8 and single Windows-1252 bytes. Both directions share one table for
 * 0x80 to 0x9F, the only range where byte and code point can differ; elsewhere the number is the
 * same.
 */
#include "backend/windows_1252.h"

#include <cstdint>

namespace win16::backend {

namespace {

// The code points of 0x80..0x9F; 0 where Windows-1252 assigns none.
constexpr char32_t kHighControls[32] = {
    0x20AC, 0,      0x201A, 0x0192, 0x201E, 0x2026, 0x2020, 0x2021, 0x02C6, 0x2030, 0x0160,
    0x2039, 0x0152, 0,      0x017D, 0,      0,      0x2018, 0x2019, 0x201C, 0x201D, 0x2022,
    0x2013, 0x2014, 0x02DC, 0x2122, 0x0161, 0x203A, 0x0153, 0,      0x017E, 0x0178};

// For example 0x80 gives 0x20AC, while the unassigned 0x81 gives 0x81.
char32_t CodePointOf(unsigned char c) {
    if (c < 0x80 || c > 0x9F)
        return c;
    char32_t mapped = kHighControls[c - 0x80];
    return mapped ? mapped : c;
}

// The byte for a code point, or -1.
int ByteOf(char32_t code) {
    if (code < 0x80 || (code >= 0xA0 && code <= 0xFF))
        return static_cast<int>(code);
    // The second test lets an unassigned slot match only its own number: 0x81 maps back to 0x81,
    // but 0x80, whose slot is taken, ends at -1.
    for (int i = 0; i < 32; ++i)
        if (kHighControls[i] == code || (kHighControls[i] == 0 && code == char32_t(0x80 + i)))
            return 0x80 + i;
    return -1;
}

// Three bytes are enough because the table's largest code is 0x2122. 0x20AC becomes E2 82 AC.
void AppendUtf8(char32_t code, std::string& out) {
    if (code < 0x80) {
        out.push_back(static_cast<char>(code));
    } else if (code < 0x800) {
        out.push_back(static_cast<char>(0xC0 | (code >> 6)));
        out.push_back(static_cast<char>(0x80 | (code & 0x3F)));
    } else {
        out.push_back(static_cast<char>(0xE0 | (code >> 12)));
        out.push_back(static_cast<char>(0x80 | ((code >> 6) & 0x3F)));
        out.push_back(static_cast<char>(0x80 | (code & 0x3F)));
    }
}

} // namespace

std::string Utf8ToWindows1252(const std::string& text, int* replaced) {
    std::string out;
    if (replaced)
        *replaced = 0;
    const auto* p = reinterpret_cast<const unsigned char*>(text.data());
    const auto* end = p + text.size();
    while (p < end) {
        unsigned lead = *p++;
        int extra = lead >= 0xF0 ? 3 : lead >= 0xE0 ? 2 : lead >= 0xC0 ? 1 : 0;
        if (lead >= 0x80 && extra == 0)
            continue; // a stray continuation byte
        char32_t code = lead & (extra == 3 ? 0x07 : extra == 2 ? 0x0F : extra == 1 ? 0x1F : 0x7F);
        int taken = 0;
        // Stops before a byte that does not continue the sequence, so that byte is read next as a
        // character of its own.
        for (; taken < extra && p < end && (*p & 0xC0) == 0x80; ++taken)
            code = (code << 6) | (*p++ & 0x3F);
        if (taken < extra)
            continue; // cut short
        constexpr char32_t kShortest[4] = {0, 0x80, 0x800, 0x10000};
        // C1 81, for instance, decodes to 0x41, below the 0x80 that two bytes must reach, and is
        // dropped.
        if (code == 0 || code < kShortest[extra])
            continue; // a NUL, or a character spelt longer than it must be
        int byte = ByteOf(code);
        // One mark stands for the whole character, however many bytes it had. Sequences dropped
        // above are not counted.
        if (byte < 0) {
            byte = '?';
            if (replaced)
                ++*replaced;
        }
        out.push_back(static_cast<char>(byte));
    }
    return out;
}

// Every byte yields a character, including NUL, which the other direction drops.
std::string Windows1252ToUtf8(const std::string& text) {
    std::string out;
    for (unsigned char c : text)
        AppendUtf8(CodePointOf(c), out);
    return out;
}

} // namespace win16::backend
