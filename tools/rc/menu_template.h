// The 16-bit menu template: a 4-byte header (version 0, offset 0), then the
// items depth first. An item is its flags word, its command id (not for a
// popup) and its text; MF_END marks the last item of each level, and a popup's
// items follow it directly.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace rc {

constexpr std::uint16_t kMenuGrayed = 0x0001;
constexpr std::uint16_t kMenuChecked = 0x0008;
constexpr std::uint16_t kMenuPopup = 0x0010;
constexpr std::uint16_t kMenuBarBreak = 0x0020;
constexpr std::uint16_t kMenuBreak = 0x0040;
constexpr std::uint16_t kMenuEnd = 0x0080;
constexpr std::uint16_t kMenuInactive = 0x0002;
constexpr std::uint16_t kMenuHelp = 0x4000;

struct MenuNode {
    std::string text;
    std::uint16_t id = 0;
    std::uint16_t flags = 0; // without kMenuPopup and kMenuEnd, which the writer sets
    bool popup = false;      // a separator is an item with id 0 and no text
    std::vector<MenuNode> items;
};

std::vector<std::uint8_t> WriteMenuTemplate(const std::vector<MenuNode>& bar);

} // namespace rc
