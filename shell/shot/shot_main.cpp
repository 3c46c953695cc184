// zodikon-shot SCRIPT: the program on the headless screen, driven by a
// script of clicks, keys, menu commands, screenshots and dumps.
//
// The program runs its own message loop (WinMain). Each line of the script
// runs when that loop, or a modal loop inside it such as a message box's,
// waits for input; after the last line the frame is closed and the program
// ends as it would on the desktop.
#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <fcntl.h>
#include <string>
#include <sys/stat.h>
#include <unistd.h>

#include <win16/automation.h>
#include <win16/automation_message_box.h>
#include <win16/environment.h>
#include <win16/win16.h>

#include "records/birth_record.h"
#include "shell/shell.h"
#include "shell/shot/shot_script.h"

namespace {

namespace automation = win16::automation;

constexpr int kScriptLimit = 1 << 20;
constexpr DWORD kLongestPress = 5000; // milliseconds

// An action that cannot be done: the line and what went wrong.
struct ActionFailed {
    int line;
    std::string message;
};

[[noreturn]] void Fail(int line, const std::string& message) {
    throw ActionFailed{line, message};
}

// The whole script, or why it cannot be had. Its kind and size are looked
// at before a byte is read: a FIFO would wait for a writer, a device such as
// /dev/zero would never end, and a folder would read as an empty script.
std::string ReadScript(const char* path, std::string& text) {
    const std::string name = path;
    const int fd = ::open(path, O_RDONLY | O_NONBLOCK | O_NOCTTY | O_CLOEXEC);
    if (fd < 0 && errno != EISDIR && errno != ENXIO)
        return "cannot read " + name + ": " + std::strerror(errno);
    struct stat info;
    const bool regular = fd >= 0 && ::fstat(fd, &info) == 0 && S_ISREG(info.st_mode);
    std::string problem;
    if (!regular)
        problem = name + " is not an ordinary file: a script is a text file";
    else if (info.st_size > kScriptLimit)
        problem = name + " is over 1 MB: a script may hold at most 1 MB";
    else {
        char chunk[65536];
        ssize_t n;
        while ((n = ::read(fd, chunk, sizeof chunk)) > 0 &&
               text.size() + static_cast<std::size_t>(n) <= static_cast<std::size_t>(kScriptLimit))
            text.append(chunk, static_cast<std::size_t>(n));
        if (n < 0)
            problem = "cannot read " + name + ": " + std::strerror(errno);
        else if (n > 0) // grown since it was looked at
            problem = name + " is over 1 MB: a script may hold at most 1 MB";
    }
    if (fd >= 0)
        ::close(fd);
    return problem;
}

HWND ActiveDocumentWindow() {
    return LOWORD(SendMessage(MdiClientWindow, WM_MDIGETACTIVE, 0, 0));
}

// The command of a menu item found by the texts of its popup and itself.
int MenuCommand(const shot::Action& action) {
    HMENU bar = GetMenu(FrameWindow);
    char text[128];
    for (int i = 0; i < GetMenuItemCount(bar); ++i) {
        GetMenuString(bar, i, text, sizeof text, MF_BYPOSITION);
        if (action.menu[0] != text)
            continue;
        HMENU popup = GetSubMenu(bar, i);
        for (int j = 0; j < GetMenuItemCount(popup); ++j) {
            GetMenuString(popup, j, text, sizeof text, MF_BYPOSITION);
            if (action.menu[1] == text)
                return GetMenuItemID(popup, j);
        }
    }
    return -1;
}

void PrintRect(const RECT& r) {
    std::printf("(%d, %d)-(%d, %d)", r.left, r.top, r.right, r.bottom);
}

void DumpSection(const char* section) {
    char keys[2048];
    int length = GetPrivateProfileString(section, nullptr, "", keys, sizeof keys, SettingsFile);
    std::printf("[%s]\n", section);
    for (const char* key = keys; key < keys + length && *key != '\0'; key += std::strlen(key) + 1) {
        char value[256];
        GetPrivateProfileString(section, key, "", value, sizeof value, SettingsFile);
        std::printf("%s=%s\n", key, value);
    }
}

// A text on one line: line breaks and quotes written as escapes.
std::string Escaped(const std::string& text) {
    std::string out;
    for (char c : text) {
        if (c == '\r')
            out += "\\r";
        else if (c == '\n')
            out += "\\n";
        else if (c == '"' || c == '\\')
            out += std::string("\\") + c;
        else
            out += c;
    }
    return out;
}

int Depth(HWND window) {
    int depth = 0;
    for (HWND parent = GetParent(window); parent != 0; parent = GetParent(parent))
        ++depth;
    return depth;
}

void Dump() {
    std::printf("windows:\n");
    for (const automation::WindowInfo& w : automation::ListWindows()) {
        if (!w.visible)
            continue;
        std::printf("%*s%s \"%s\" id %u ", 2 + 2 * Depth(w.hwnd), "", w.className.c_str(),
                    Escaped(w.text).c_str(), w.id);
        PrintRect(w.rect);
        std::printf("%s%s\n", w.focused ? " focus" : "", w.active ? " active" : "");
        std::string message = automation::MessageBoxText(w.hwnd);
        if (!message.empty())
            std::printf("%*smessage \"%s\"\n", 4 + 2 * Depth(w.hwnd), "", Escaped(message).c_str());
    }
    std::printf("record: name \"%s\" date \"%s\" time \"%s\" place (%d, %d) (%.4f, %.4f)\n",
                Escaped(BirthRecord.name).c_str(), Escaped(BirthRecord.birthDate).c_str(),
                Escaped(BirthRecord.birthTime).c_str(), BirthRecord.mapX, BirthRecord.mapY,
                BirthRecord.mapFractionX, BirthRecord.mapFractionY);
    std::printf("settings:\n");
    DumpSection(ProgramSection);
    DumpSection(FilesSection);
    std::fflush(stdout);
}

void Run(const shot::Action& action) {
    switch (action.verb) {
        case shot::Verb::Click:
            automation::Click(action.x, action.y);
            break;
        case shot::Verb::DoubleClick:
            automation::DoubleClick(action.x, action.y);
            break;
        case shot::Verb::Press:
            automation::Press(action.x, action.y);
            // A program that loops while the button is down (a held arrow)
            // takes no message, so no release line could reach it: the
            // button is let go after a while of the program's time.
            automation::ReleaseLeftButtonAfter(kLongestPress);
            break;
        case shot::Verb::Hold:
            automation::Press(action.x, action.y);
            automation::ReleaseLeftButtonAfter(static_cast<DWORD>(action.milliseconds));
            break;
        case shot::Verb::Release:
            automation::Release(action.x, action.y);
            break;
        case shot::Verb::Move:
            automation::MoveMouse(action.x, action.y);
            break;
        case shot::Verb::Key:
            automation::PressKey(action.virtualKey, action.modifiers);
            break;
        case shot::Verb::Type:
            automation::TypeText(action.text);
            break;
        case shot::Verb::Control: {
            HWND control = GetDlgItem(ActiveDocumentWindow(), action.x);
            if (control == 0)
                Fail(action.line,
                     "the active document window has no control " + std::to_string(action.x));
            POINT centre = automation::CentreOf(control);
            automation::Click(centre.x, centre.y);
            break;
        }
        case shot::Verb::Menu: {
            int command = MenuCommand(action);
            if (command < 0)
                Fail(action.line,
                     "no menu item \"" + action.menu[0] + "\" \"" + action.menu[1] + "\"");
            PostMessage(FrameWindow, WM_COMMAND, static_cast<WPARAM>(command), 0);
            break;
        }
        case shot::Verb::Idle:
            break;
        case shot::Verb::Shot:
            if (!automation::WriteScreenshot(action.text.c_str(), action.scale))
                Fail(action.line, "cannot write " + action.text);
            std::printf("wrote %s\n", action.text.c_str());
            std::fflush(stdout);
            break;
        case shot::Verb::Dump:
            Dump();
            break;
    }
}

// Ends the tool at the first action that cannot be done (exit status 1).
void RunOrExit(const shot::Action& action) {
    try {
        Run(action);
    } catch (const ActionFailed& failed) {
        std::fprintf(stderr, "zodikon-shot: line %d: %s\n", failed.line, failed.message.c_str());
        std::fflush(stdout);
        std::_Exit(1);
    }
}

// The script's settings first, then the environment's, then the defaults.
void StartScreen(const shot::Settings& settings, const SYSTEMDATE& realToday) {
    int width = 640;
    int height = 480;
    win16::environment::ScreenSetting(width, height);
    width = settings.width.value_or(width);
    height = settings.height.value_or(height);
    if (settings.home) {
        setenv("ZODIKON_HOME", settings.home->c_str(), 1);
        win16::environment::AnchorHome();
    }
    automation::StartHeadless(width, height);
    // Code that waits for ticks (the held arrow buttons) sees them pass.
    automation::AdvanceTicksPerRead(1);

    std::string dateText = settings.today.value_or(win16::environment::Variable("ZODIKON_TODAY"));
    automation::Date date;
    if (!dateText.empty()) {
        if (!win16::environment::ReadDate(dateText.c_str(), date.year, date.month, date.day)) {
            std::fprintf(stderr, "zodikon-shot: the date \"%s\" is not YYYY-MM-DD\n",
                         dateText.c_str());
            std::exit(2);
        }
        automation::SetDate(date);
    } else {
        automation::SetDate({realToday.year, realToday.month, realToday.day});
    }
}

} // namespace

const char Usage[] = "usage: zodikon-shot SCRIPT | --help | --version\n";

const char Help[] = "Runs Zodikon on a headless screen and carries out SCRIPT, a file of clicks,\n"
                    "keys, menu commands, screenshots and dumps, one a line; see zodikon-shot(1).\n"
                    "Exit status: 0 done, 1 a line of the script failed, 2 a usage error or an\n"
                    "unreadable script.\n";

int main(int argc, char** argv) {
    if (argc == 2 && (std::strcmp(argv[1], "--help") == 0 || std::strcmp(argv[1], "-h") == 0)) {
        std::fputs(Usage, stdout);
        std::fputs(Help, stdout);
        return 0;
    }
    if (argc == 2 && std::strcmp(argv[1], "--version") == 0) {
        std::printf("zodikon-shot %s\n", ZODIKON_VERSION);
        return 0;
    }
    win16::environment::ExitOnUnusableSettings("zodikon-shot");
    if (argc != 2) {
        std::fputs(Usage, stderr);
        return 2;
    }
    std::string text;
    if (std::string problem = ReadScript(argv[1], text); !problem.empty()) {
        std::fprintf(stderr, "zodikon-shot: %s\n", problem.c_str());
        return 2;
    }
    shot::ParseResult parsed = shot::ParseScript(text);
    if (!parsed.error.empty()) {
        std::fprintf(stderr, "zodikon-shot: %s\n", parsed.error.c_str());
        return 2;
    }

    SYSTEMDATE realToday;
    GetSystemDate(&realToday); // before the virtual clock takes over
    StartScreen(parsed.script.settings, realToday);
    for (const shot::Action& action : parsed.script.actions)
        automation::WhenIdle([action] { RunOrExit(action); });
    automation::WhenIdle([] { PostMessage(FrameWindow, WM_CLOSE, 0, 0); });
    // Still waiting after the close: a window such as a message box holds
    // the program in a loop of its own.
    automation::WhenIdle([] {
        std::fflush(stdout);
        std::_Exit(0);
    });
    return WinMain(1, 0, nullptr, SW_SHOWNORMAL);
}
