/*
 * Turns two environment variables into settings; an unset or unrecognised display name keeps the
 * default kind.
 */
#include "backend/display_settings.h"

#include <cstdlib>
#include <cstring>

namespace win16::backend {

DisplaySettings ReadDisplaySettings() {
    DisplaySettings settings;
    if (const char* display = std::getenv("ZODIKON_DISPLAY")) {
        if (std::strcmp(display, "headless") == 0)
            settings.kind = DisplayKind::Headless;
        else if (std::strcmp(display, "desktop") == 0)
            settings.kind = DisplayKind::Desktop;
    }
    if (const char* scale = std::getenv("ZODIKON_SCALE")) {
        int value = std::atoi(scale);
        // Text without a leading number parses as 0, so "abc" and "9" both give 0, while "2x"
        // gives 2.
        settings.scale = value >= 1 && value <= 8 ? value : 0;
    }
    return settings;
}

} // namespace win16::backend
