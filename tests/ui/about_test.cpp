// The About box: the icon, the title and the maker's logo drawn over the
// window's background, their magenta parts letting it through, and the
// version text.
#include <algorithm>
#include <set>
#include <vector>

#include "graphics/bitmaps.h"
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

constexpr COLORREF Covered = 0xFFFFFFFF;

// The window's client pixels, with those under its controls and their frames
// (4 pixels around them) left out as Covered.
std::vector<COLORREF> PixelsAroundControls(HWND window) {
    RECT client;
    GetClientRect(window, &client);
    std::vector<RECT> controls;
    for (HWND child = GetWindow(window, GW_CHILD); child != 0;
         child = GetWindow(child, GW_HWNDNEXT)) {
        RECT r;
        GetWindowRect(child, &r);
        MapWindowPoints(0, window, reinterpret_cast<POINT*>(&r), 2);
        controls.push_back(RECT{r.left - 4, r.top - 4, r.right + 4, r.bottom + 4});
    }
    std::vector<COLORREF> pixels;
    HDC dc = GetDC(window);
    for (int y = 0; y < client.bottom; ++y)
        for (int x = 0; x < client.right; ++x) {
            const bool covered = std::any_of(controls.begin(), controls.end(), [&](const RECT& r) {
                return x >= r.left && x < r.right && y >= r.top && y < r.bottom;
            });
            pixels.push_back(covered ? Covered : GetPixel(dc, x, y));
        }
    ReleaseDC(window, dc);
    return pixels;
}

// Outside its controls the About box is its background with the logo, the
// icon and the title each at its own place, to the pixel.
TEST_F(AboutTest, PicturesSitAtTheirPlacesToThePixel) {
    StartProgram();
    Command(IDM_ABOUT);
    HWND about = Document(IDM_ABOUT);
    ASSERT_NE(about, 0);
    const std::vector<COLORREF> shown = PixelsAroundControls(about);

    HDC dc = GetDC(about);
    SendMessage(about, WM_ERASEBKGND, dc, 0);
    DrawBitmap(dc, about, "Marlowick", 0, 174, TRUE);
    DrawIcon(dc, 112, 2, LoadIcon(ProgramInstance, MAKEINTRESOURCE(IDI_PROGRAM)));
    DrawBitmap(dc, about, "Title", 52, 32, TRUE);
    ReleaseDC(about, dc);
    const std::vector<COLORREF> expected = PixelsAroundControls(about);

    ASSERT_EQ(shown.size(), expected.size());
    RECT client;
    GetClientRect(about, &client);
    int wrong = 0;
    for (std::size_t i = 0; i < shown.size(); ++i) {
        if (shown[i] != expected[i] && wrong++ == 0)
            ADD_FAILURE() << "first wrong pixel at " << i % client.right << "," << i / client.right;
    }
    EXPECT_EQ(wrong, 0);
}

TEST_F(AboutTest, TheMakersSealIsWholeInTheBoxAsItOpens) {
    StartProgram();
    Command(IDM_ABOUT);
    HWND about = Document(IDM_ABOUT);
    ASSERT_NE(about, 0);
    RECT client;
    GetClientRect(about, &client);
    const std::set<COLORREF> background = ColoursIn(about, RECT{0, 0, 100, 30});
    // The seal is a filled disc at the logo's left: where the client area
    // cuts it, its last row shows the disc instead of the background.
    const RECT lastRow{0, client.bottom - 1, 44, client.bottom};
    for (COLORREF c : ColoursIn(about, lastRow))
        EXPECT_EQ(background.count(c), 1u) << ui::ColourText(c) << " on the last row";
    const RECT sealRows{0, 174, 44, client.bottom};
    EXPECT_EQ(ColoursIn(about, sealRows).count(RGB(255, 255, 0)), 1u) << "the ring is drawn";
}

} // namespace
} // namespace ui
