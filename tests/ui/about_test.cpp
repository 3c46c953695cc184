// The About box: the icon, the title and the maker's logo drawn over the
// window's background, their magenta parts letting it through, and the
// version text.
#include <algorithm>
#include <set>

#include "horoscope_program.h"
#include "resources/ids.h"
#include "shell/shell.h"

namespace ui {
namespace {

class AboutTest : public HoroscopeProgramTest {};

TEST_F(AboutTest, ShowsItsPicturesOverTheBackgroundAndTheVersion) {
    StartProgram();
    Command(IDM_ABOUT);
    HWND about = Document(IDM_ABOUT);
    ASSERT_NE(about, 0);
    EXPECT_EQ(ControlText(about, IDC_VERSION), "Version 1.1");

    RECT client;
    GetClientRect(about, &client);
    const std::set<COLORREF> background = ColoursIn(about, RECT{0, 0, 100, 30});
    const std::set<COLORREF> everything = ColoursIn(about, client);
    EXPECT_EQ(everything.count(RGB(255, 0, 255)), 0u) << "magenta is see-through";

    struct Picture {
        const char* name;
        RECT area;
    };
    const Picture pictures[] = {
        {"icon", {112, 2, 144, 30}}, {"title", {52, 36, 206, 64}}, {"logo", {0, 174, 154, 226}}};
    for (const Picture& p : pictures) {
        RECT visible = p.area;
        visible.right = std::min(visible.right, client.right);
        visible.bottom = std::min(visible.bottom, client.bottom);
        if (visible.right <= visible.left || visible.bottom <= visible.top)
            continue; // cut off by the client area
        int own = 0;
        for (COLORREF c : ColoursIn(about, visible))
            own += background.count(c) == 0;
        EXPECT_GT(own, 0) << p.name << " is drawn";
    }
}

} // namespace
} // namespace ui
