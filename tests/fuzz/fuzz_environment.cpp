// Any texts as the settings of the environment (one line each for
// ZODIKON_SCREEN, ZODIKON_SCALE, ZODIKON_TODAY, ZODIKON_DISPLAY and
// ZODIKON_HOME; a missing line leaves it unset): the start-up check takes
// them or names one, and settings that it takes are used as the program
// uses them: the date of the clock, and the program on a screen of that
// size with its windows, the help viewer and the map laid out on it.
#include <cstdint>
#include <cstdlib>
#include <string>

#include "fuzz_program.h"
#include "kernel/clock.h"
#include "win16/environment.h"

namespace {

constexpr const char* kNames[] = {"ZODIKON_SCREEN", "ZODIKON_SCALE", "ZODIKON_TODAY",
                                  "ZODIKON_DISPLAY", "ZODIKON_HOME"};

void SetFromLines(const std::string& text) {
    std::size_t at = 0;
    for (const char* name : kNames) {
        if (at > text.size()) {
            ::unsetenv(name);
            continue;
        }
        std::size_t end = text.find('\n', at);
        if (end == std::string::npos)
            end = text.size();
        ::setenv(name, text.substr(at, end - at).c_str(), 1);
        at = end + 1;
    }
}

// The date that ZODIKON_TODAY fixes is the real clock's.
void CheckToday() {
    const char* today = std::getenv("ZODIKON_TODAY");
    int year, month, day;
    if (today == nullptr || !win16::environment::ReadDate(today, year, month, day))
        return;
    win16::clock::UseRealClock();
    SYSTEMDATE date;
    GetSystemDate(&date);
    if (date.year != year || date.month != month || date.day != day || date.dayOfWeek > 6)
        std::abort();
    win16::clock::UseVirtualClock();
    win16::automation::SetDate({year, month, day});
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string home = fuzz::HomeFolder();
    const std::string text(reinterpret_cast<const char*>(data), size);
    if (text.find('\0') != std::string::npos)
        return 0; // the environment holds no NUL
    SetFromLines(text);
    const std::string problem = win16::environment::CheckSettings();
    if (!problem.empty()) {
        if (problem.find('\n') != std::string::npos || problem.rfind("ZODIKON_", 0) != 0)
            std::abort();
        return 0;
    }
    // The program's files stay in the private folder whatever the home said.
    ::setenv("ZODIKON_HOME", home.c_str(), 1);

    static SIZE screen{0, 0};
    int width = 640, height = 480;
    if (const char* value = std::getenv("ZODIKON_SCREEN"); value != nullptr && *value != '\0')
        win16::environment::ReadScreenSize(value, width, height);
    if (width != screen.cx || height != screen.cy || !IsWindow(FrameWindow)) {
        fuzz::StartProgram(width, height);
        screen = SIZE{width, height};
    }
    CheckToday();
    for (WORD command : {IDM_BIRTH_INFO, IDM_HOROSCOPE, IDM_BIRTH_PLACE, IDM_HELP_TOPICS, IDM_TILE})
        SendMessage(FrameWindow, WM_COMMAND, command, 0);
    win16::automation::RunUntilIdle(20000);
    WinHelp(FrameWindow, HelpFileName, HELP_QUIT, 0);
    CloseAllDocuments();
    win16::automation::RunUntilIdle(20000);
    return 0;
}
