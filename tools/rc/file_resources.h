// Resources whose content comes from a file: interpretation texts, bitmaps, icons.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace rc {

// A "TEXT" resource from a UTF-8 file: Windows-1252, CR LF line breaks, a line
// break before and after the text (the file's own final line feed dropped),
// a NUL, and NULs up to a multiple of 512 bytes.
bool MakeTextResource(std::string_view utf8, std::vector<std::uint8_t>& out, std::string& error);

// A BITMAP resource: the .bmp file without its 14-byte file header.
bool MakePackedDib(std::string_view bmpFile, std::vector<std::uint8_t>& out, std::string& error);

// An ICON resource: the 32 x 32 image of a .ico file, as that file stores it
// (BITMAPINFOHEADER with doubled height, colour table, XOR bits, AND mask).
bool MakeIconImage(std::string_view icoFile, std::vector<std::uint8_t>& out, std::string& error);

} // namespace rc
