// Choosing the backend: the setting ZODIKON_DISPLAY names it ("headless",
// "sdl", "desktop"); without it the program shows real windows when there is
// a display and runs headless when there is none.
#include <cstdlib>
#include <cstring>

#include "backend/backend.h"
#include "backend/headless.h"

namespace win16::backend {

namespace {

std::unique_ptr<Backend>& Slot() {
    static std::unique_ptr<Backend> backend;
    return backend;
}

int ScaleSetting() {
    const char* text = std::getenv("ZODIKON_SCALE");
    if (!text)
        return 0; // from the display
    int scale = std::atoi(text);
    return scale >= 1 && scale <= 8 ? scale : 0;
}

std::unique_ptr<Backend> Choose() {
    const char* display = std::getenv("ZODIKON_DISPLAY");
    bool headless = display && std::strcmp(display, "headless") == 0;
    bool desktop = display && std::strcmp(display, "desktop") == 0;
    // Without a display server there is nothing to show windows on.
    if (!display && !std::getenv("DISPLAY") && !std::getenv("WAYLAND_DISPLAY"))
        headless = true;
    if (!headless) {
        if (auto sdl = MakeSdl(desktop, ScaleSetting()))
            return sdl;
    }
    // Nobody sees it, but the program runs (and sleeps when idle) as usual.
    auto fallback = std::make_unique<HeadlessBackend>(SIZE{640, 480});
    fallback->setBlockWhenIdle(true);
    return fallback;
}

} // namespace

Backend& Current() {
    if (!Slot())
        Slot() = Choose();
    return *Slot();
}

void Install(std::unique_ptr<Backend> backend) {
    Slot() = std::move(backend);
}

bool IsInstalled() {
    return Slot() != nullptr;
}

SIZE ScreenSize() {
    return Slot() ? Slot()->screenSize() : SIZE{640, 480};
}

} // namespace win16::backend
