// The 16-bit dialog template: a header (style, item count, position, size,
// menu, class, caption, and with DS_SETFONT the point size and face name)
// followed by the control items.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "resource.h"

namespace rc {

struct DialogControl {
    std::int16_t x = 0, y = 0, width = 0, height = 0;
    std::uint16_t id = 0;
    std::uint32_t style = 0;
    std::string className; // "BUTTON" ... "COMBOBOX" are stored as their one-byte codes
    std::string text;
    std::vector<std::uint8_t> extra;
};

struct DialogSpec {
    std::uint32_t style = 0;
    std::int16_t x = 0, y = 0, width = 0, height = 0;
    bool hasMenu = false;
    ResourceKey menu;
    std::string className;
    std::string caption;
    bool hasFont = false;
    std::uint16_t pointSize = 0;
    std::string faceName;
    std::vector<DialogControl> controls;
};

// The limits that readers of templates rely on.
constexpr std::size_t kMaxClassName = 63;
constexpr std::size_t kMaxMenuName = 63;
constexpr std::size_t kMaxCaption = 131;
constexpr std::size_t kMaxControlText = 131;
constexpr std::size_t kMaxFaceName = 31;
constexpr std::size_t kMaxControls = 255;

// Fails, saying why, when a field exceeds what the format can hold.
bool WriteDialogTemplate(const DialogSpec& dialog, std::vector<std::uint8_t>& out,
                         std::string& error);

} // namespace rc
