// The backend in use, chosen on first use: the setting ZODIKON_DISPLAY names
// it ("sdl" by default, "desktop", "headless"). The headless screen is only
// ever used when asked for: a program that cannot show its windows says so
// and ends, rather than run where nobody can see or end it.
#include "backend/backend.h"

#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <string>

#include "backend/headless.h"
#include "win16/environment.h"

namespace win16::backend {

namespace {

std::unique_ptr<Backend>& Slot() {
    static std::unique_ptr<Backend> backend;
    return backend;
}

// Whether a program of that name is installed beside this one.
bool Beside(const char* name) {
    std::error_code error;
    const std::filesystem::path self = std::filesystem::read_symlink("/proc/self/exe", error);
    return !error && std::filesystem::exists(self.parent_path() / name, error);
}

[[noreturn]] void NoDisplay(const std::string& why) {
    std::fprintf(stderr, "%s: %s\n", program_invocation_short_name, why.c_str());
    std::exit(1);
}

std::unique_ptr<Backend> Choose() {
    const environment::DisplayChoice choice = environment::DisplaySetting();
    if (choice == environment::DisplayChoice::Headless) {
        // Nobody sees it, but the program runs (and sleeps when idle) as usual.
        auto headless = std::make_unique<HeadlessBackend>(SIZE{640, 480});
        headless->setBlockWhenIdle(true);
        return headless;
    }
    if (environment::Variable("DISPLAY").empty() &&
        environment::Variable("WAYLAND_DISPLAY").empty()) {
        // Only the tools that are there are named.
        std::string why = "no display: set DISPLAY or WAYLAND_DISPLAY";
        if (Beside("zodikon-cli"))
            why += "; zodikon-cli gives the horoscopes without one";
        if (Beside("zodikon-shot"))
            why += "; zodikon-shot makes pictures without one";
        NoDisplay(why);
    }
    std::string why;
    auto sdl =
        MakeSdl(choice == environment::DisplayChoice::Desktop, environment::ScaleSetting(), &why);
    if (!sdl)
        NoDisplay(why);
    return sdl;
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
