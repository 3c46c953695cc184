/*
 * Drives the real program from a test: it sets up a throwaway home directory, emptied globals and
 * a fixed date, starts the program, then posts commands and reads back windows, menus and
 * settings. StartProgram must come before the helpers that reach the frame or its documents.
 * Commands go through the queue, which Settle runs until idle. Where a message box is expected, a
 * callback given to WhenIdle answers it during that same Settle.
 */
#include "shell_program.h"

#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>

#include "dialogs/mdi_dialog.h"
#include "ephemeris/chart.h"
#include "records/birth_record.h"
#include "shell/shell.h"
#include "win16/automation_message_box.h"

namespace ui {

void ProgramTest::SetUp() {
    UiTest::SetUp();
    char pattern[] = "/tmp/zodikon-ui-XXXXXX";
    // mkdtemp writes the chosen name over the X characters, so the pattern has to be a writable
    // array.
    ASSERT_NE(::mkdtemp(pattern), nullptr);
    home_ = pattern;
    ::setenv("ZODIKON_HOME", home_.c_str(), 1);
    // A fixed day keeps date-dependent texts the same at each run; a test may set another before
    // StartProgram.
    win16::automation::SetDate({1994, 3, 15});
    // The program's globals start empty in a process of its own.
    ClearBirthRecord();
    std::memset(CurrentRecordFile, 0, sizeof CurrentRecordFile);
    win16::automation::SetMessageStep(HandleLoopMessage);
}

void ProgramTest::TearDown() {
    UiTest::TearDown();
    ::unsetenv("ZODIKON_HOME");
    std::error_code error;
    // The overload with an error code does not throw, so a directory that cannot be removed does
    // not fail the test.
    std::filesystem::remove_all(home_, error);
}

void ProgramTest::StartProgram() {
    ASSERT_TRUE(StartApplication(1));
    HooksConnected();
    ASSERT_TRUE(CreateFrameWindow(1, SW_SHOWNORMAL));
    Settle();
}

void ProgramTest::Command(WORD command) {
    PostMessage(FrameWindow, WM_COMMAND, command, 0);
    Settle();
}

HWND ProgramTest::Document(WORD kind) {
    // The walk goes from the top of the stacking order down, so of two windows of one kind the
    // upper is returned.
    for (HWND child = GetWindow(MdiClientWindow, GW_CHILD); child != 0;
         child = GetWindow(child, GW_HWNDNEXT))
        if (GetDialogKind(child) == kind)
            return child;
    return 0;
}

int ProgramTest::DocumentCount() {
    int count = 0;
    for (HWND child = GetWindow(MdiClientWindow, GW_CHILD); child != 0;
         child = GetWindow(child, GW_HWNDNEXT))
        count += GetDialogKind(child) != 0;
    return count;
}

bool ProgramTest::Checked(WORD item) {
    return (GetMenuState(GetMenu(FrameWindow), item, MF_BYCOMMAND) & MF_CHECKED) != 0;
}

std::string ProgramTest::Setting(const char* section, const char* key) {
    char value[256];
    GetPrivateProfileString(section, key, "", value, sizeof value, SettingsFile);
    return value;
}

std::string ProgramTest::Text(HWND window) {
    // Longer texts are cut to 1023 characters, so comparisons of a long report cover only its
    // beginning.
    char text[1024];
    GetWindowText(window, text, sizeof text);
    return text;
}

std::string ProgramTest::ControlText(HWND dialog, int id) {
    return Text(GetDlgItem(dialog, id));
}

void ProgramTest::ClickControl(HWND dialog, int id) {
    HWND control = GetDlgItem(dialog, id);
    ASSERT_NE(control, 0) << "no control " << id;
    POINT centre = win16::automation::CentreOf(control);
    win16::automation::Click(centre.x, centre.y);
}

ProgramTest::Immutable::Immutable(std::string file)
    : file_(std::move(file)),
      made_(std::system(("chattr +i '" + file_ + "' 2>/dev/null").c_str()) == 0) {}

ProgramTest::Immutable::~Immutable() {
    if (made_ && std::system(("chattr -i '" + file_ + "'").c_str()) != 0)
        ADD_FAILURE() << file_ << " stayed immutable";
}

std::string ProgramTest::SettleAnswering(WORD answer) {
    std::string text;
    // The callback must be in place before Settle, since the box appears while the queue runs. A
    // box is known by having no parent and the system's dialog class.
    win16::automation::WhenIdle([&text, answer] {
        for (const auto& w : win16::automation::ListWindows())
            if (w.parent == 0 && w.className == "#32770") {
                text = win16::automation::MessageBoxText(w.hwnd);
                PostMessage(w.hwnd, WM_COMMAND, answer, 0);
            }
    });
    Settle();
    return text;
}

std::string ProgramTest::SettleAnsweringMessageBox() {
    std::string text;
    bool shown = false;
    win16::automation::WhenIdle([&] {
        for (const auto& w : win16::automation::ListWindows()) {
            if (w.parent == 0 && w.className == "#32770") {
                text = win16::automation::MessageBoxText(w.hwnd);
                shown = true;
            }
        }
        // Enter is pressed whether or not a box was found; the flag tells a missing box from one
        // with an empty text.
        win16::automation::PressKey(VK_RETURN);
    });
    Settle();
    EXPECT_TRUE(shown) << "no message box came";
    return text;
}

void ProgramTest::write(const std::string& name, const std::string& content) const {
    // Binary mode keeps record bytes unchanged, and the temporary stream closes at the end of the
    // statement, so the file is complete on return.
    std::ofstream(path(name), std::ios::binary) << content;
}

std::string ProgramTest::read(const std::string& name) const {
    std::ifstream in(path(name), std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), {});
}

} // namespace ui
