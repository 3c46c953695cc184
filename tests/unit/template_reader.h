// Reads 16-bit dialog and menu templates back into plain structures, field by
// field as the formats define them, so that tests can compare compiled
// resources with the tables they were written from. Every read is bounded:
// truncated or oversized fields make the read fail.
#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

struct TemplateControl {
    std::int16_t x = 0, y = 0, width = 0, height = 0;
    std::uint16_t id = 0;
    std::uint32_t style = 0;
    std::uint8_t classCode = 0; // 0x80-0x85, or 0 with className set
    std::string className;
    std::string text;
    std::vector<std::uint8_t> extra;
};

struct DialogTemplate {
    std::uint32_t style = 0;
    std::uint8_t itemCount = 0;
    std::int16_t x = 0, y = 0, width = 0, height = 0;
    bool menuIsId = false;
    std::uint16_t menuId = 0;
    std::string menuName;
    std::string className;
    std::string caption;
    std::uint16_t pointSize = 0; // only with DS_SETFONT
    std::string faceName;
    std::vector<TemplateControl> controls;
};

bool ReadDialogTemplate(const std::uint8_t* data, std::size_t size, DialogTemplate& out);

struct MenuTemplateItem {
    std::uint16_t flags = 0; // as stored, MF_POPUP and MF_END included
    std::uint16_t id = 0;    // 0 for popups and separators
    std::string text;
    std::vector<MenuTemplateItem> items;
};

bool ReadMenuTemplate(const std::uint8_t* data, std::size_t size,
                      std::vector<MenuTemplateItem>& bar);
