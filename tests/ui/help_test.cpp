// The help viewer: a help file read into topics, shown by WinHelp, its jumps
// and buttons followed; a missing file named in a message box.
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <atomic>
#include <filesystem>
#include <thread>

#include <algorithm>
#include <cstdio>
#include <fstream>
#include <string>

#include "backend/backend.h"
#include "backend/canvas.h"
#include "harness.h"
#include "menu_frame.h"
#include "user/help/help_file.h"

namespace win16::automation {
// The text of a message box (the message box's own file has it).
std::string MessageBoxText(HWND box);
} // namespace win16::automation

namespace {

using namespace win16::automation;
using win16::user::help::Paragraph;

constexpr char kHelpText[] = "= Zodikon Help\r\n"
                             "text before the first topic is not shown\r\n"
                             "# Contents\r\n"
                             "Welcome to Zodikon.\r\n"
                             "Choose a topic.\r\n"
                             "\r\n"
                             "> Entering a person\r\n"
                             "> Serious or silly\r\n"
                             "# Entering a person\r\n"
                             "Type the name and the birth date.\r\n"
                             "> contents\r\n"
                             "# Serious or silly\r\n"
                             "The Preferences menu chooses the texts.\r\n";

TEST(HelpFileTest, TopicsParagraphsAndJumps) {
    const auto file = win16::user::help::ParseHelpFile(kHelpText);
    EXPECT_EQ(file.title, "Zodikon Help");
    ASSERT_EQ(file.topics.size(), 3u);
    const auto& contents = file.topics[0];
    EXPECT_EQ(contents.title, "Contents");
    ASSERT_EQ(contents.paragraphs.size(), 4u);
    EXPECT_EQ(contents.paragraphs[0].kind, Paragraph::Kind::Title);
    EXPECT_EQ(contents.paragraphs[1].text, "Welcome to Zodikon. Choose a topic.");
    EXPECT_EQ(contents.paragraphs[2].kind, Paragraph::Kind::Jump);
    EXPECT_EQ(contents.paragraphs[2].text, "Entering a person");
    // Topics are found without regard to case; a missing one is -1.
    EXPECT_EQ(win16::user::help::FindTopic(file, "CONTENTS"), 0);
    EXPECT_EQ(win16::user::help::FindTopic(file, "Nowhere"), -1);
    EXPECT_TRUE(win16::user::help::ParseHelpFile("no heading at all\n").topics.empty());
    EXPECT_TRUE(win16::user::help::ParseHelpFile("").topics.empty());
}

class HelpTest : public ui::UiTest {
  protected:
    void SetUp() override {
        UiTest::SetUp();
        // Each test its own file: CTest runs the tests side by side.
        const auto* info = ::testing::UnitTest::GetInstance()->current_test_info();
        path_ =
            ::testing::TempDir() + "help_" + info->name() + "_" + std::to_string(getpid()) + ".hlp";
        std::ofstream(path_, std::ios::binary) << kHelpText;
        RegisterTestClass("HelpOwner", DefWindowProc, GetSysColorBrush(COLOR_WINDOW));
        owner_ = CreateWindow("HelpOwner", "Owner", WS_OVERLAPPEDWINDOW, 10, 10, 300, 200, 0, 0, 0,
                              nullptr);
        ShowWindow(owner_, SW_SHOWNORMAL);
        Settle();
    }
    void TearDown() override {
        UiTest::TearDown();
        DestroyWindow(owner_);
        std::remove(path_.c_str());
    }
    static HWND Viewer() { return FindByClass("#HelpViewer"); }
    // The first pixel of a jump's green text, scanning the viewer's text area.
    static POINT FirstJump() {
        win16::backend::Canvas screen;
        ComposeScreen(screen);
        const RECT r = Describe(Viewer()).rect;
        for (int y = std::max<int>(r.top + 40, 0); y < std::min(r.bottom, screen.height); ++y)
            for (int x = std::max<int>(r.left, 0); x < std::min(r.right, screen.width); ++x)
                if (screen.row(y)[x] == 0x008000)
                    return POINT{x + 1, y};
        return POINT{-1, -1};
    }
    std::string path_;
    HWND owner_ = 0;
};

TEST_F(HelpTest, TheIndexOpensTheViewerAndItsJumpsAndButtonsWork) {
    ASSERT_TRUE(WinHelp(owner_, path_.c_str(), HELP_INDEX, 0));
    Settle();
    const HWND viewer = Viewer();
    ASSERT_NE(viewer, 0);
    EXPECT_EQ(Describe(viewer).text, "Zodikon Help");
    EXPECT_EQ(GetWindow(viewer, GW_OWNER), owner_);
    const HWND back = FindById(viewer, 2);
    const HWND previous = FindById(viewer, 3);
    ASSERT_NE(back, 0);
    EXPECT_FALSE(IsWindowEnabled(back));
    EXPECT_FALSE(IsWindowEnabled(previous));
    ui::SaveShot("help-contents");
    // The first jump leads to the second topic; Back returns.
    const POINT jump = FirstJump();
    ASSERT_GE(jump.x, 0);
    Click(jump.x, jump.y);
    Settle();
    EXPECT_TRUE(IsWindowEnabled(back));
    EXPECT_TRUE(IsWindowEnabled(previous));
    ui::SaveShot("help-topic");
    const POINT backButton = CentreOf(back);
    Click(backButton.x, backButton.y);
    Settle();
    EXPECT_FALSE(IsWindowEnabled(previous));
    EXPECT_FALSE(IsWindowEnabled(back));
    // >> twice reaches the last topic, where it is disabled.
    const POINT next = CentreOf(FindById(viewer, 4));
    Click(next.x, next.y);
    Click(next.x, next.y);
    Settle();
    EXPECT_FALSE(IsWindowEnabled(FindById(viewer, 4)));
    // Asking again keeps the one viewer; HELP_QUIT closes it.
    ASSERT_TRUE(WinHelp(owner_, path_.c_str(), HELP_INDEX, 0));
    EXPECT_EQ(Viewer(), viewer);
    EXPECT_FALSE(IsWindowEnabled(FindById(viewer, 3)));
    WinHelp(owner_, path_.c_str(), HELP_QUIT, 0);
    Settle();
    EXPECT_EQ(Viewer(), 0);
}

// The underlined letters of the buttons work from the keyboard: Alt+B goes
// back (and beeps with nowhere to go), Alt+C shows the contents.
TEST_F(HelpTest, AltAndTheButtonsLettersGoBackAndToTheContents) {
    ASSERT_TRUE(WinHelp(owner_, path_.c_str(), HELP_INDEX, 0));
    Settle();
    const HWND viewer = Viewer();
    ASSERT_NE(viewer, 0);
    const HWND back = FindById(viewer, 2);
    const HWND previous = FindById(viewer, 3);
    const POINT jump = FirstJump();
    ASSERT_GE(jump.x, 0);
    Click(jump.x, jump.y);
    Settle();
    ASSERT_TRUE(IsWindowEnabled(previous)) << "the jump left the contents";
    PressKey('B', kAlt);
    Settle();
    EXPECT_FALSE(IsWindowEnabled(back));
    EXPECT_FALSE(IsWindowEnabled(previous)) << "back at the contents";
    PressKey('B', kAlt);
    Settle();
    EXPECT_EQ(Viewer(), viewer) << "no Back to go to is no reason to close";
    Click(jump.x, jump.y);
    Settle();
    PressKey('C', kAlt);
    Settle();
    EXPECT_FALSE(IsWindowEnabled(previous)) << "Alt+C shows the contents";
    EXPECT_TRUE(IsWindowEnabled(back)) << "the topic left is one to go back to";
}

// The viewer's menu bar: File Exit closes it, Edit Copy (and Ctrl+Ins,
// Ctrl+C) puts the topic's text on the clipboard.
TEST_F(HelpTest, TheMenuBarCopiesTheTopicAndExits) {
    ASSERT_TRUE(
        WinHelp(owner_, path_.c_str(), HELP_KEY, reinterpret_cast<LPARAM>("Entering a person")));
    Settle();
    const HWND viewer = Viewer();
    ASSERT_NE(viewer, 0);
    const HMENU bar = GetMenu(viewer);
    ASSERT_EQ(GetMenuItemCount(bar), 2);
    char text[32];
    GetMenuString(bar, 0, text, sizeof text, MF_BYPOSITION);
    EXPECT_STREQ(text, "&File");
    GetMenuString(bar, 1, text, sizeof text, MF_BYPOSITION);
    EXPECT_STREQ(text, "&Edit");
    const std::string topic = "Entering a person\nType the name and the birth date.\ncontents\n";
    auto& backend = win16::backend::Current();
    PressKey('E', kAlt);
    PressKey('C');
    Settle();
    EXPECT_EQ(backend.clipboardText(), topic);
    backend.setClipboardText("");
    PressKey(VK_INSERT, kControl);
    Settle();
    EXPECT_EQ(backend.clipboardText(), topic);
    PressKey('F', kAlt);
    PressKey('X');
    Settle();
    EXPECT_EQ(Viewer(), 0);
}

TEST_F(HelpTest, ALongTopicScrollsByTheKeysAndTheScrollBar) {
    std::string text = "# Long\n";
    for (int i = 0; i < 80; ++i)
        text += "Paragraph " + std::to_string(i) + ".\n\n";
    std::ofstream(path_, std::ios::binary | std::ios::trunc) << text;
    ASSERT_TRUE(WinHelp(owner_, path_.c_str(), HELP_INDEX, 0));
    Settle();
    const HWND bar = FindById(Viewer(), 5);
    ASSERT_NE(bar, 0);
    int lowest = 0, highest = 0;
    GetScrollRange(bar, SB_CTL, &lowest, &highest);
    EXPECT_GT(highest, 0);
    PressKey(VK_NEXT);
    Settle();
    const int paged = GetScrollPos(bar, SB_CTL);
    EXPECT_GT(paged, 0);
    PressKey(VK_END);
    Settle();
    EXPECT_EQ(GetScrollPos(bar, SB_CTL), highest);
    SendMessage(Viewer(), WM_VSCROLL, SB_TOP, 0);
    EXPECT_EQ(GetScrollPos(bar, SB_CTL), 0);
}

TEST_F(HelpTest, TheViewerGoesWithItsOwner) {
    ASSERT_TRUE(
        WinHelp(owner_, path_.c_str(), HELP_KEY, reinterpret_cast<LPARAM>("serious or silly")));
    Settle();
    ASSERT_NE(Viewer(), 0);
    // The last topic: nothing after it.
    EXPECT_FALSE(IsWindowEnabled(FindById(Viewer(), 4)));
    DestroyWindow(owner_);
    owner_ = 0;
    Settle();
    EXPECT_EQ(Viewer(), 0);
}

// The viewer opens three fifths of the screen in size, but never smaller
// than that makes it on a 1024 x 768 screen (614 x 460) unless the screen is
// too small: then it fills the screen but for a margin of 16 pixels, as on
// the 512 x 384 that a 1024 x 768 display gives at twice the size.
TEST_F(HelpTest, TheViewerOpensLargeEnoughToReadAndOnTheScreen) {
    struct Case {
        int width, height;
        RECT viewer;
    } cases[] = {
        {1024, 768, {394, 16, 1008, 476}},  {512, 384, {16, 16, 496, 368}},
        {640, 480, {16, 16, 624, 464}},     {800, 600, {170, 16, 784, 476}},
        {1920, 1080, {752, 16, 1904, 664}}, {320, 200, {16, 16, 304, 184}},
    };
    owner_ = 0;
    for (const Case& c : cases) {
        StartHeadless(c.width, c.height);
        ASSERT_TRUE(WinHelp(0, path_.c_str(), HELP_INDEX, 0));
        Settle();
        ASSERT_NE(Viewer(), 0);
        const RECT r = Describe(Viewer()).rect;
        EXPECT_EQ(r.left, c.viewer.left) << c.width << " x " << c.height;
        EXPECT_EQ(r.top, c.viewer.top) << c.width << " x " << c.height;
        EXPECT_EQ(r.right, c.viewer.right) << c.width << " x " << c.height;
        EXPECT_EQ(r.bottom, c.viewer.bottom) << c.width << " x " << c.height;
        if (c.width == 512)
            ui::SaveShot("help-on-a-small-screen");
    }
}

TEST_F(HelpTest, AMissingFileIsNamedInAMessageBox) {
    std::string shown;
    WhenIdle([&shown] {
        for (const WindowInfo& w : ListWindows())
            if (w.text == "Help")
                shown = MessageBoxText(w.hwnd);
        PressKey(VK_RETURN);
    });
    EXPECT_FALSE(WinHelp(owner_, "NOSUCH.hlp", HELP_INDEX, 0));
    EXPECT_EQ(shown, "Cannot open the help file NOSUCH.hlp.");
    EXPECT_EQ(Viewer(), 0);
}

// A FIFO or a folder of the help file's name in the current directory is
// passed over (a FIFO would block the reading), and the installed file is shown.
TEST_F(HelpTest, SomethingOtherThanAFileOfTheNameDoesNotHideTheInstalledOne) {
    char self[4096];
    const ssize_t n = ::readlink("/proc/self/exe", self, sizeof self - 1);
    ASSERT_GT(n, 0);
    const std::string program(self, static_cast<std::size_t>(n));
    const std::string programFolder = program.substr(0, program.rfind('/'));
    const std::string name = "installed_" + std::to_string(getpid()) + ".hlp";
    std::ofstream(programFolder + "/" + name, std::ios::binary) << kHelpText;
    char cwd[4096];
    ASSERT_NE(::getcwd(cwd, sizeof cwd), nullptr);
    const std::string work = ::testing::TempDir() + "help_cwd_" + std::to_string(getpid());
    struct Case {
        const char* kind;
        int (*make)(const char*);
    } cases[] = {
        {"fifo", [](const char* p) { return ::mkfifo(p, 0644); }},
        {"folder", [](const char* p) { return ::mkdir(p, 0755); }},
    };
    for (const Case& c : cases) {
        std::filesystem::remove_all(work);
        std::filesystem::create_directory(work);
        ASSERT_EQ(::chdir(work.c_str()), 0);
        ASSERT_EQ(c.make(name.c_str()), 0);
        // Should the reading wait on the FIFO, a writer that comes and goes
        // lets it end (it reads an empty file), so that the test fails, not hangs.
        std::atomic<bool> done{false};
        std::thread release([&] {
            for (int i = 0; i < 50 && !done; ++i)
                std::this_thread::sleep_for(std::chrono::milliseconds(100));
            if (!done)
                ::close(::open((work + "/" + name).c_str(), O_WRONLY | O_NONBLOCK));
        });
        std::string shown;
        WhenIdle([&shown] {
            for (const WindowInfo& w : ListWindows())
                if (w.text == "Help")
                    shown = MessageBoxText(w.hwnd);
            PressKey(VK_RETURN);
        });
        EXPECT_TRUE(WinHelp(owner_, name.c_str(), HELP_INDEX, 0)) << c.kind;
        done = true;
        release.join();
        Settle();
        EXPECT_EQ(shown, "") << c.kind;
        EXPECT_NE(Viewer(), 0) << c.kind;
        WinHelp(owner_, name.c_str(), HELP_QUIT, 0);
        Settle();
        ASSERT_EQ(::chdir(cwd), 0);
    }
    std::filesystem::remove_all(work);
    std::remove((programFolder + "/" + name).c_str());
}

} // namespace
