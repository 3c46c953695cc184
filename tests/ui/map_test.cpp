// The Birth Place window: a pick records the point and marks it, a second
// pick overdraws the first marker in white, a resize keeps the marker on its
// spot of the map, and a pick on the leftmost column counts as none.
#include <cmath>
#include <vector>

#include "graphics/birthplace_map.h"
#include "horoscope_program.h"
#include "records/birth_record.h"
#include "shell/shell.h"

namespace ui {
namespace {

constexpr COLORREF Red = RGB(255, 0, 0);
constexpr COLORREF White = RGB(255, 255, 255);

class MapTest : public HoroscopeProgramTest {
  protected:
    HWND OpenMap() {
        StartProgram();
        Command(IDM_BIRTH_PLACE);
        HWND map = Document(IDM_BIRTH_PLACE);
        EXPECT_NE(map, 0);
        return map;
    }
    void Pick(HWND map, int x, int y) {
        ClickAt(map, x, y);
        Settle();
    }
    static COLORREF MapPixel(HWND map, int x, int y) {
        const POINT at = OnScreen(map, x, y);
        return Pixel(at.x, at.y);
    }
    // Pixels of the cross's arms, inside the circle and where they meet it.
    static std::vector<POINT> Arms(int x, int y) {
        return {{x, y - 3}, {x, y + 3}, {x - 3, y}, {x + 3, y},
                {x - 6, y}, {x + 6, y}, {x, y - 6}, {x, y + 6}};
    }
    static std::vector<COLORREF> ArmColours(HWND map, int x, int y) {
        std::vector<COLORREF> colours;
        for (POINT arm : Arms(x, y))
            colours.push_back(MapPixel(map, arm.x, arm.y));
        return colours;
    }
    static void ExpectCross(HWND map, int x, int y, COLORREF colour) {
        for (POINT arm : Arms(x, y))
            EXPECT_COLOUR(MapPixel(map, arm.x, arm.y), colour) << "at " << arm.x << ", " << arm.y;
    }
};

TEST_F(MapTest, APickIsRecordedAndMarkedAndASecondOneOverdrawsTheFirstInWhite) {
    HWND map = OpenMap();
    RECT client;
    GetClientRect(map, &client);
    const std::vector<COLORREF> before = ArmColours(map, 120, 70);
    Pick(map, 120, 70);
    EXPECT_EQ(BirthRecord.mapX, 120);
    EXPECT_EQ(BirthRecord.mapY, 70);
    EXPECT_FLOAT_EQ(BirthRecord.mapFractionX, static_cast<float>(120.0 / client.right));
    EXPECT_FLOAT_EQ(BirthRecord.mapFractionY, static_cast<float>(70.0 / client.bottom));
    ExpectCross(map, 120, 70, Red);

    Pick(map, 200, 100);
    ExpectCross(map, 200, 100, Red);
    ExpectCross(map, 120, 70, White);
    EXPECT_EQ(MarkerPos.x, 200);
    EXPECT_EQ(MarkerPos.y, 100);

    // A repaint draws the map anew, with the one marker placed from the
    // fractions (which may put it a pixel up or left of the click).
    InvalidateRect(map, nullptr, TRUE);
    Settle();
    ExpectCross(map, MarkerPos.x, MarkerPos.y, Red);
    EXPECT_LE(200 - MarkerPos.x, 1);
    EXPECT_LE(100 - MarkerPos.y, 1);
    EXPECT_EQ(ArmColours(map, 120, 70), before) << "the white traces are gone";
}

TEST_F(MapTest, AfterAResizeTheMarkerKeepsItsSpotOfTheMap) {
    HWND map = OpenMap();
    Pick(map, 150, 90);
    const float fx = BirthRecord.mapFractionX;
    const float fy = BirthRecord.mapFractionY;
    RECT outer;
    GetWindowRect(map, &outer);
    MoveWindow(map, 0, 0, (outer.right - outer.left) * 3 / 4, (outer.bottom - outer.top) * 2 / 3,
               TRUE);
    Settle();
    RECT client;
    GetClientRect(map, &client);
    const int x = static_cast<int>(std::floor(static_cast<float>(client.right) * double{fx}));
    const int y = static_cast<int>(std::floor(static_cast<float>(client.bottom) * double{fy}));
    EXPECT_EQ(MarkerPos.x, x);
    EXPECT_EQ(MarkerPos.y, y);
    ExpectCross(map, x, y, Red);
}

TEST_F(MapTest, APickOnTheLeftmostColumnIsMarkedButCountsAsNoPlace) {
    HWND map = OpenMap();
    Pick(map, 0, 80);
    EXPECT_EQ(BirthRecord.mapX, 0);
    EXPECT_COLOUR(MapPixel(map, 0, 77), Red);
    InvalidateRect(map, nullptr, TRUE);
    Settle();
    EXPECT_NE(ui::ColourText(MapPixel(map, 0, 77)), ui::ColourText(Red));
}

TEST_F(MapTest, ALoadedRecordShowsItsMarkerAtTheFirstPaint) {
    SavePeople({{"Mary Smith", "12/25/60", 100, 50, 0.3f, 0.4f}});
    HWND map = OpenMap();
    RECT client;
    GetClientRect(map, &client);
    const int x = static_cast<int>(std::floor(static_cast<float>(client.right) * 0.3));
    const int y = static_cast<int>(std::floor(static_cast<float>(client.bottom) * double{0.4f}));
    ExpectCross(map, x, y, Red);
}

} // namespace
} // namespace ui
