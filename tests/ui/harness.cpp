/*
 * Runs each UI test on a headless screen and saves what was on it at the end. SetUp starts the
 * screen before a fixture registers classes or makes windows, and TearDown writes the pictures. A
 * derived fixture therefore has to call the base SetUp first, and must keep its windows until the
 * base TearDown has run. The remaining helpers register classes, turn client points into screen
 * points for clicks, and put colours into words for failure messages.
 */
#include "harness.h"

#include <cstdio>
#include <cstdlib>
#include <string>

namespace ui {

void UiTest::SetUp() {
    win16::automation::StartHeadless(640, 480);
}

void UiTest::TearDown() {
    const auto* info = ::testing::UnitTest::GetInstance()->current_test_info();
    std::string name = std::string(info->test_suite_name()) + "." + info->name();
    // Names of parameterised tests contain slashes, which would be taken for folders in the path:
    // "A/B.C/0" becomes "A_B.C_0".
    for (char& c : name)
        if (c == '/')
            c = '_';
    // ZODIKON_SCREENSHOTS=<directory> keeps the last screen of every test,
    // at 1x and 2x, for looking at what the tests draw.
    if (const char* dir = std::getenv("ZODIKON_SCREENSHOTS")) {
        std::string base = std::string(dir) + "/" + name;
        win16::automation::WriteScreenshot((base + ".png").c_str(), 1);
        win16::automation::WriteScreenshot((base + "@2x.png").c_str(), 2);
    }
    if (!HasFailure())
        return;
    std::string path = name + ".png";
    // The path is printed only when the picture was really written.
    if (win16::automation::WriteScreenshot(path.c_str(), 1))
        std::fprintf(stderr, "screenshot of the failure: %s\n", path.c_str());
}

void UiTest::RegisterTestClass(const char* name, WNDPROC proc, HBRUSH background, UINT style,
                               int windowExtra) {
    WNDCLASS wc{};
    wc.style = style;
    wc.lpfnWndProc = proc;
    wc.cbWndExtra = windowExtra;
    wc.hCursor = LoadCursor(0, IDC_ARROW);
    wc.hbrBackground = background;
    wc.lpszClassName = name;
    ASSERT_NE(RegisterClass(&wc), 0) << name;
}

POINT UiTest::OnScreen(HWND hwnd, int x, int y) {
    POINT p{x, y};
    ClientToScreen(hwnd, &p);
    return p;
}

void UiTest::ClickAt(HWND hwnd, int x, int y) {
    POINT p = OnScreen(hwnd, x, y);
    win16::automation::Click(p.x, p.y);
    Settle();
}

std::string ColourText(COLORREF c) {
    char text[32];
    std::snprintf(text, sizeof text, "RGB(%d, %d, %d)", GetRValue(c), GetGValue(c), GetBValue(c));
    return text;
}

} // namespace ui
