// Packed DIBs and icon images from outside bytes: decoding never reads past
// the bytes it is given, whatever the header says.
#include <cstddef>
#include <cstdint>
#include <vector>

#include "gdi/dib.h"
#include "gdi/icon.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    // A private copy, so that a read past its end is caught.
    const std::vector<std::uint8_t> bytes(data, data + size);
    win16::gdi::Canvas canvas;
    win16::gdi::DecodePackedDib(bytes.data(), bytes.size(), &canvas);
    win16::gdi::Icon icon;
    win16::gdi::DecodeIcon(bytes.data(), bytes.size(), &icon);
    return 0;
}
