// The program's entry. It reads no command line beyond --help and --version,
// which it answers without opening a window; any earlier instance is not
// looked at.
#include <cstdio>
#include <cstring>

#include "shell/shell.h"

namespace {

constexpr int ExitUsage = 2;

const char Usage[] = "usage: zodikon [--help | --version]\n";

const char Help[] =
    "Zodikon keeps people's birth information and shows their horoscope for any day.\n"
    "\n"
    "  --help     print this help and exit\n"
    "  --version  print the version and exit\n"
    "\n"
    "Settings: ZODIKON_HOME=DIR keeps the settings and records in DIR,\n"
    "ZODIKON_TODAY=YYYY-MM-DD fixes today's date, ZODIKON_SCALE=N enlarges every\n"
    "pixel N times, ZODIKON_DISPLAY=desktop shows the whole screen in one window.\n"
    "See zodikon(1).\n";

// The exit status when the command line asks for something the program
// answers at once, or -1 when the program is to start.
int AnswerCommandLine(const char* commandLine) {
    if (commandLine == nullptr || commandLine[0] == '\0')
        return -1;
    if (std::strcmp(commandLine, "--help") == 0 || std::strcmp(commandLine, "-h") == 0) {
        std::fputs(Usage, stdout);
        std::fputs(Help, stdout);
        return 0;
    }
    if (std::strcmp(commandLine, "--version") == 0) {
        std::printf("zodikon %s\n", ZODIKON_VERSION);
        return 0;
    }
    std::fprintf(stderr, "zodikon: unexpected argument: %s\n", commandLine);
    std::fputs(Usage, stderr);
    return ExitUsage;
}

} // namespace

int PASCAL WinMain(HINSTANCE instance, HINSTANCE, LPSTR commandLine, int showState) {
    if (int status = AnswerCommandLine(commandLine); status >= 0)
        return status;
    if (!StartApplication(instance))
        return 0;
    if (!CreateFrameWindow(instance, showState))
        return 0;
    return RunMessageLoop();
}
