// The whole layer made, used and started afresh twice in one process, as the
// tests and zodikon-shot do at every start: each run leaves things open (a
// menu, the help viewer, a minimized window, a blinking caret), and the
// second run must see nothing of the first. Both runs end on the same screen
// and the same windows, and the new display is told the layer's cursor.
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <string>
#include <vector>

#include "backend/headless.h"
#include "records/birth_record.h"
#include "resources/ids.h"
#include "shell/shell.h"
#include "shell_program.h"

namespace ui {
namespace {

namespace automation = win16::automation;

struct RunEnd {
    win16::backend::Canvas screen;
    std::vector<std::string> windows; // what ListWindows tells, handles left out
};

class LayerRestartTest : public ProgramTest {
  protected:
    // What StartHeadless and ProgramTest::SetUp do, with a home of its own.
    void StartAfresh(const std::string& home) {
        automation::StartHeadless(640, 480);
        std::filesystem::create_directories(home);
        ::setenv("ZODIKON_HOME", home.c_str(), 1);
        automation::SetDate({1994, 3, 15});
        ClearBirthRecord();
        std::memset(CurrentRecordFile, 0, sizeof CurrentRecordFile);
        automation::SetMessageStep(HandleLoopMessage);
    }

    RunEnd UseTheProgram() {
        StartProgram();
        HWND info = Document(IDM_BIRTH_INFO);
        EXPECT_NE(info, 0);
        automation::TypeText("Mary Smith");
        automation::PressKey(VK_RETURN);
        automation::TypeText("122560");
        automation::PressKey(VK_TAB);
        Settle();
        Command(IDM_HELP_TOPICS);
        // Left open, each over the last: the help viewer, the birthplace map
        // minimized and the frame's File menu.
        RECT frame;
        GetWindowRect(FrameWindow, &frame);
        automation::Click(frame.left + 60, frame.top + 8);
        Command(IDM_BIRTH_PLACE);
        if (HWND map = Document(IDM_BIRTH_PLACE))
            SendMessage(map, WM_SYSCOMMAND, SC_MINIMIZE, 0);
        Settle();
        automation::PressKey('F', automation::kAlt);
        Settle();

        RunEnd run;
        automation::ComposeScreen(run.screen);
        for (const automation::WindowInfo& w : automation::ListWindows()) {
            char line[512];
            std::snprintf(line, sizeof line, "%s '%s' id %d (%d,%d,%d,%d)%s%s%s%s",
                          w.className.c_str(), w.text.c_str(), w.id, w.rect.left, w.rect.top,
                          w.rect.right, w.rect.bottom, w.visible ? " visible" : "",
                          w.enabled ? " enabled" : "", w.focused ? " focused" : "",
                          w.active ? " active" : "");
            run.windows.push_back(line);
        }
        return run;
    }
};

TEST_F(LayerRestartTest, ASecondRunSeesNothingOfTheFirst) {
    const RunEnd first = UseTheProgram();
    StartAfresh(path("second"));
    const RunEnd second = UseTheProgram();
    ::setenv("ZODIKON_HOME", home_.c_str(), 1);

    EXPECT_EQ(first.windows, second.windows);
    ASSERT_EQ(first.screen.pixels.size(), second.screen.pixels.size());
    int differing = 0;
    for (std::size_t i = 0; i < first.screen.pixels.size(); ++i)
        differing += first.screen.pixels[i] != second.screen.pixels[i];
    EXPECT_EQ(differing, 0) << "pixels that differ between the runs";
}

// The display is new at each start: the layer shows it the cursor of the
// window under the mouse again, even when it is the one it showed before.
class CursorRestartTest : public UiTest {};

TEST_F(CursorRestartTest, TheDisplayIsToldTheCursorAfterARestart) {
    for (int run = 0; run < 2; ++run) {
        if (run == 1)
            automation::StartHeadless(640, 480);
        WNDCLASS wc{};
        wc.lpfnWndProc = DefWindowProc;
        wc.hCursor = LoadCursor(0, IDC_CROSS);
        wc.lpszClassName = "CrossWindow";
        ASSERT_NE(RegisterClass(&wc), 0);
        HWND w = CreateWindow("CrossWindow", "", WS_POPUP | WS_VISIBLE, 100, 100, 200, 100, 0, 0, 0,
                              nullptr);
        Settle();
        automation::MoveMouse(150, 150);
        Settle();
        EXPECT_EQ(
            dynamic_cast<win16::backend::HeadlessBackend&>(win16::backend::Current()).cursor(),
            win16::backend::Cursor::Cross)
            << "run " << run;
        DestroyWindow(w);
    }
}

} // namespace
} // namespace ui
