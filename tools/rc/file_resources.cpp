/*
 * Turns the contents of a text, .bmp or .ico file into the bytes of a resource. Each converter has
 * the same shape: it checks the input, fills the output and returns true, or puts a reason in the
 * error string and returns false. The two image converters share a header check and take their
 * bytes from the file unchanged, while the text converter rebuilds its input step by step.
 */
#include "file_resources.h"

#include "horoscope/text_check/cp1252.h"

namespace rc {
namespace {

constexpr std::size_t kTextBlock = 512;
constexpr std::size_t kFileHeaderSize = 14;
constexpr std::size_t kInfoHeaderSize = 40;
constexpr std::size_t kCoreHeaderSize = 12;

// Little-endian. The casts keep bytes above 0x7F from being sign-extended. There is no bounds
// check here, so callers test the length first.
std::uint32_t Read16(std::string_view s, std::size_t at) {
    return static_cast<std::uint8_t>(s[at]) | static_cast<std::uint8_t>(s[at + 1]) << 8;
}
std::uint32_t Read32(std::string_view s, std::size_t at) {
    return Read16(s, at) | Read16(s, at + 2) << 16;
}

// Line breaks of any form become CR LF.
std::string WithCrLf(std::string_view text) {
    std::string out;
    for (std::size_t i = 0; i < text.size(); ++i) {
        if (text[i] == '\r' || text[i] == '\n') {
            out += "\r\n";
            // A CR LF pair counts as one break, so the LF is skipped. "a\r\n\nb" therefore gives
            // two breaks, not three.
            if (text[i] == '\r' && i + 1 < text.size() && text[i + 1] == '\n')
                ++i;
        } else {
            out.push_back(text[i]);
        }
    }
    return out;
}

bool CheckInfoHeader(std::string_view dib, std::string& error) {
    if (dib.size() < 4) {
        error = "bitmap data too short";
        return false;
    }
    // Both accepted header forms begin with their own size, which tells them apart: 40 or 12
    // bytes.
    const std::uint32_t size = Read32(dib, 0);
    if ((size != kInfoHeaderSize && size != kCoreHeaderSize) || dib.size() < size) {
        error = "not a device-independent bitmap header";
        return false;
    }
    return true;
}

} // namespace

bool MakeTextResource(std::string_view utf8, std::vector<std::uint8_t>& out, std::string& error) {
    // Just one final break is dropped; a blank line before it stays in the text.
    if (utf8.ends_with("\r\n"))
        utf8.remove_suffix(2);
    else if (utf8.ends_with('\n'))
        utf8.remove_suffix(1);
    // The resource ends its text with a NUL, so one inside would cut the text short for a reader
    // that stops there.
    if (utf8.find('\0') != std::string_view::npos) {
        error = "text holds a NUL character";
        return false;
    }
    std::string text;
    charset::CharsetProblem problem;
    if (!charset::Utf8ToCp1252(utf8, text, problem)) {
        error = problem.what + " at byte " + std::to_string(problem.offset);
        return false;
    }
    const std::string framed = "\r\n" + WithCrLf(text) + "\r\n";
    out.assign(framed.begin(), framed.end());
    out.push_back(0);
    // Rounds up to whole blocks, counting the NUL: 8 bytes become 512, 512 stay 512 and 513 become
    // 1024.
    out.resize((out.size() + kTextBlock - 1) / kTextBlock * kTextBlock, 0);
    return true;
}

bool MakePackedDib(std::string_view bmpFile, std::vector<std::uint8_t>& out, std::string& error) {
    if (bmpFile.size() < kFileHeaderSize || bmpFile.substr(0, 2) != "BM") {
        error = "not a .bmp file";
        return false;
    }
    // A file of exactly 14 bytes leaves nothing here, which the header check refuses as too short.
    const std::string_view dib = bmpFile.substr(kFileHeaderSize);
    if (!CheckInfoHeader(dib, error))
        return false;
    out.assign(dib.begin(), dib.end());
    return true;
}

bool MakeIconImage(std::string_view icoFile, std::vector<std::uint8_t>& out, std::string& error) {
    constexpr std::size_t kDirSize = 6, kEntrySize = 16;
    if (icoFile.size() < kDirSize || Read16(icoFile, 0) != 0 || Read16(icoFile, 2) != 1) {
        error = "not a .ico file";
        return false;
    }
    const std::uint32_t count = Read16(icoFile, 4);
    for (std::uint32_t i = 0; i < count; ++i) {
        const std::size_t entry = kDirSize + i * kEntrySize;
        // A directory that claims more entries than the file holds ends the search, and the 32 x
        // 32 image is reported as missing.
        if (entry + kEntrySize > icoFile.size())
            break;
        const auto width = static_cast<std::uint8_t>(icoFile[entry]);
        const auto height = static_cast<std::uint8_t>(icoFile[entry + 1]);
        // The first entry of this size is taken, whatever its colour depth.
        if (width != 32 || height != 32)
            continue;
        const std::uint32_t size = Read32(icoFile, entry + 8);
        const std::uint32_t offset = Read32(icoFile, entry + 12);
        // Subtracting avoids a sum that could wrap in 32 bits: offset 0xFFFFFFF0 plus size 0x20
        // would come out as 0x10. The first test keeps the subtraction from going below zero.
        if (offset > icoFile.size() || size > icoFile.size() - offset) {
            error = "icon image lies outside the file";
            return false;
        }
        const std::string_view image = icoFile.substr(offset, size);
        if (!CheckInfoHeader(image, error))
            return false;
        out.assign(image.begin(), image.end());
        return true;
    }
    error = "the .ico file has no 32 x 32 image";
    return false;
}

} // namespace rc
