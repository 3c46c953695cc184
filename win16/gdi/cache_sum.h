// A sum of a cache file's text, kept as its last line: bytes that change on
// the disk then make the file read as none, instead of as glyphs or answers
// that look like the program's and draw wrong in every run to come.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace win16::gdi {

inline std::string SumOf(std::string_view text) {
    std::uint64_t sum = 14695981039346656037ull; // 64-bit FNV-1a
    for (const char c : text)
        sum = (sum ^ static_cast<unsigned char>(c)) * 1099511628211ull;
    static const char hex[] = "0123456789abcdef";
    std::string digits(16, '0');
    for (int i = 15; i >= 0; --i, sum >>= 4)
        digits[static_cast<std::size_t>(i)] = hex[sum & 15];
    return digits;
}

// The line that ends a file of the body's lines.
inline std::string SumLine(std::string_view body) {
    return "sum " + SumOf(body) + "\n";
}

// The lines before the last of a text whose last line is the sum of them.
inline std::optional<std::string_view> CheckedBody(std::string_view text) {
    constexpr std::size_t kLine = 4 + 16 + 1;
    if (text.size() < kLine || text.back() != '\n')
        return std::nullopt;
    const std::string_view body = text.substr(0, text.size() - kLine);
    if (!body.empty() && body.back() != '\n')
        return std::nullopt;
    if (text.substr(body.size()) != SumLine(body))
        return std::nullopt;
    return body;
}

} // namespace win16::gdi
