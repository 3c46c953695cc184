// The settings that pick the display: ZODIKON_DISPLAY ("sdl", "desktop",
// "headless") and ZODIKON_SCALE (a whole factor 1-8 that enlarges pixels).
#pragma once

namespace win16::backend {

enum class DisplayKind {
    Windows,  // one window on the desktop per top-level window (the default)
    Desktop,  // the whole virtual screen in one window
    Headless, // nobody sees it: tests and screenshots
};

struct DisplaySettings {
    DisplayKind kind = DisplayKind::Windows;
    int scale = 0; // 0: follow the display
};

// Read from the environment.
DisplaySettings ReadDisplaySettings();

} // namespace win16::backend
