// The program's 8-bit character set, Windows-1252, from UTF-8 source text.
#pragma once

#include <cstddef>
#include <string>
#include <string_view>

namespace charset {

struct CharsetProblem {
    std::size_t offset = 0; // byte offset in the UTF-8 input
    std::string what;       // e.g. "U+4E2D cannot be stored in Windows-1252"
};

// Converts UTF-8 to Windows-1252. Fails on malformed UTF-8 and on a character
// that Windows-1252 has no code for.
bool Utf8ToCp1252(std::string_view utf8, std::string& out, CharsetProblem& problem);

} // namespace charset
