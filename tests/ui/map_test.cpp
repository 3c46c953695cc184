// The Birth Place window: a pick records the point and marks it, a second
// pick overdraws the first marker in white, a resize keeps the marker on its
// spot of the map, and a pick on the leftmost column counts as none. The texts
// written over the map leave every state in sight at every window size.
#include <cmath>
#include <cstring>
#include <limits>
#include <map>
#include <string>
#include <vector>

#include "graphics/birthplace_map.h"
#include "horoscope_program.h"
#include "records/birth_record.h"
#include "shell/shell.h"
#include "tests/four_bit_image.h"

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

// Without a mouse: the arrows move a black marker from the middle of the map
// (Ctrl by ten), Enter records its point as a click there would, and from a
// recorded point the arrows start there and Space records.
TEST_F(MapTest, TheKeyboardMovesTheMarkerAndEnterOrSpaceRecordsIt) {
    HWND map = OpenMap();
    RECT client;
    GetClientRect(map, &client);
    const int x = client.right / 2, y = client.bottom / 2;
    win16::automation::PressKey(VK_RIGHT);
    win16::automation::PressKey(VK_RIGHT);
    win16::automation::PressKey(VK_DOWN, win16::automation::kControl);
    win16::automation::PressKey(VK_UP);
    Settle();
    EXPECT_EQ(BirthRecord.mapX, 0) << "moving records nothing";
    ExpectCross(map, x + 2, y + 9, RGB(0, 0, 0));
    win16::automation::PressKey(VK_RETURN);
    Settle();
    EXPECT_EQ(BirthRecord.mapX, x + 2);
    EXPECT_EQ(BirthRecord.mapY, y + 9);
    EXPECT_FLOAT_EQ(BirthRecord.mapFractionX, static_cast<float>((x + 2.0) / client.right));
    EXPECT_FLOAT_EQ(BirthRecord.mapFractionY, static_cast<float>((y + 9.0) / client.bottom));
    ExpectCross(map, x + 2, y + 9, Red);

    win16::automation::PressKey(VK_LEFT, win16::automation::kControl);
    win16::automation::PressKey(VK_SPACE);
    Settle();
    EXPECT_EQ(BirthRecord.mapX, x - 8);
    EXPECT_EQ(BirthRecord.mapY, y + 9);
    ExpectCross(map, x - 8, y + 9, Red);
    EXPECT_EQ(GetFocus(), map);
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

// A record is any bytes: a place whose fractions give no number, or a spot
// far outside the window, shows no marker (and is no fault), while a spot
// just outside still draws the part of the marker that reaches in.
TEST_F(MapTest, FractionsThatPlaceNoMarkerShowTheMapAlone) {
    const float huge = 1e30f;
    const float infinity = std::numeric_limits<float>::infinity();
    const float nan = std::numeric_limits<float>::quiet_NaN();
    struct Case {
        float fx, fy;
    };
    const Case cases[] = {{nan, 0.5f},      {0.5f, nan},   {infinity, 0.5f}, {-infinity, -infinity},
                          {huge, 0.5f},     {0.5f, -huge}, {3.0f, 0.5f},     {0.5f, -1.0f},
                          {2.5e9f, 2.5e9f}, {-3e9f, 0.25f}};
    auto screenOf = [this](HWND map) {
        RECT client;
        GetClientRect(map, &client);
        std::vector<COLORREF> pixels;
        for (int y = 0; y < client.bottom; ++y)
            for (int x = 0; x < client.right; ++x)
                pixels.push_back(MapPixel(map, x, y));
        return pixels;
    };
    SavePeople({{"Mary Smith", "12/25/60", 0, 0, 0, 0}});
    const std::vector<COLORREF> bare = screenOf(OpenMap());
    for (const Case& c : cases) {
        SavePeople({{"Mary Smith", "12/25/60", 1, 1, c.fx, c.fy}});
        HWND map = OpenMap();
        RECT client;
        GetClientRect(map, &client);
        EXPECT_TRUE(screenOf(map) == bare) << c.fx << ", " << c.fy;
        EXPECT_TRUE(MarkerPos.x >= -7 && MarkerPos.x <= client.right + 7) << MarkerPos.x;
        EXPECT_TRUE(MarkerPos.y >= -7 && MarkerPos.y <= client.bottom + 7) << MarkerPos.y;
    }
    SavePeople({{"Mary Smith", "12/25/60", 1, 1, -0.01f, 0.5f}});
    HWND map = OpenMap();
    EXPECT_FALSE(screenOf(map) == bare) << "the marker reaching in from the left edge";
}

// The map bitmap's states: each 4-connected piece of white pixels, numbered
// from 1, with 0 for every other pixel.
struct MapRegions {
    int width = 0;
    int height = 0;
    std::vector<int> region;
    std::map<int, int> size;
    int at(int x, int y) const { return region[static_cast<std::size_t>(y) * width + x]; }
};

MapRegions ReadMapRegions() {
    HRSRC found = FindResource(ProgramInstance, "Usa", RT_BITMAP);
    HGLOBAL loaded = LoadResource(ProgramInstance, found);
    const auto* bytes = static_cast<const unsigned char*>(LockResource(loaded));
    EXPECT_NE(bytes, nullptr);
    BITMAPINFOHEADER header;
    std::memcpy(&header, bytes, sizeof header);
    EXPECT_EQ(header.biBitCount, 4);
    const test_pictures::FourBitImage picture = test_pictures::DecodeFourBitRows(
        bytes + header.biSize + 16 * sizeof(RGBQUAD), header.biWidth, header.biHeight);
    MapRegions map;
    map.width = picture.width;
    map.height = picture.height;
    constexpr int WhiteIndex = 15;
    auto white = [&](int x, int y) { return picture.at(x, y) == WhiteIndex; };
    map.region.assign(static_cast<std::size_t>(map.width) * map.height, 0);
    int next = 0;
    for (int y = 0; y < map.height; ++y) {
        for (int x = 0; x < map.width; ++x) {
            if (!white(x, y) || map.at(x, y))
                continue;
            ++next;
            std::vector<POINT> todo{{x, y}};
            map.region[static_cast<std::size_t>(y) * map.width + x] = next;
            while (!todo.empty()) {
                const POINT p = todo.back();
                todo.pop_back();
                ++map.size[next];
                for (POINT n : {POINT{p.x + 1, p.y}, POINT{p.x - 1, p.y}, POINT{p.x, p.y + 1},
                                POINT{p.x, p.y - 1}}) {
                    if (n.x < 0 || n.y < 0 || n.x >= map.width || n.y >= map.height ||
                        !white(n.x, n.y) || map.at(n.x, n.y))
                        continue;
                    map.region[static_cast<std::size_t>(n.y) * map.width + n.x] = next;
                    todo.push_back(n);
                }
            }
        }
    }
    FreeResource(loaded);
    return map;
}

// The source pixels that the stretch folds into destination pixel i.
std::pair<int, int> SourceSpan(int i, int source, int destination) {
    const int first = static_cast<int>(static_cast<long long>(i) * source / destination);
    const int last = static_cast<int>(static_cast<long long>(i + 1) * source / destination);
    return {first, std::max(first + 1, last)};
}

// The state whose pixels alone make up client pixel (x, y) of a window of
// width x height, or 0 where sea, a border or two states meet there.
int StateAt(const MapRegions& map, int x, int y, int width, int height) {
    const auto [left, right] = SourceSpan(x, map.width, width);
    const auto [top, bottom] = SourceSpan(y, map.height, height);
    const int state = map.at(left, top);
    for (int sy = top; sy < bottom; ++sy)
        for (int sx = left; sx < right; ++sx)
            if (map.at(sx, sy) != state)
                return 0;
    return state;
}

enum class MapSize { Opening, Maximized, MaximizedInLargeFrame };

class MapTextsTest : public MapTest, public ::testing::WithParamInterface<MapSize> {};

TEST_P(MapTextsTest, NoTextLiesOnAStateAndEveryStateShows) {
    HWND map = OpenMap();
    if (GetParam() == MapSize::MaximizedInLargeFrame)
        MoveWindow(FrameWindow, 0, 0, 640, 480, TRUE);
    if (GetParam() != MapSize::Opening)
        SendMessage(MdiClientWindow, WM_MDIMAXIMIZE, map, 0);
    Settle();
    RECT client;
    GetClientRect(map, &client);
    if (GetParam() == MapSize::Opening) {
        EXPECT_EQ(client.right, 370);
        EXPECT_EQ(client.bottom, 202);
    }
    const MapRegions regions = ReadMapRegions();
    std::map<int, int> shown, covered;
    for (int y = 0; y < client.bottom; ++y) {
        for (int x = 0; x < client.right; ++x) {
            if (const int state = StateAt(regions, x, y, client.right, client.bottom))
                ++(MapPixel(map, x, y) == White ? shown : covered)[state];
        }
    }
    const double scale = double(client.right) * client.bottom / (regions.width * regions.height);
    for (const auto& [state, size] : regions.size) {
        const std::string where = "state " + std::to_string(state) + " of " + std::to_string(size) +
                                  " map pixels at " + std::to_string(client.right) + " x " +
                                  std::to_string(client.bottom);
        EXPECT_EQ(covered[state], 0) << "text over " << where;
        // Pieces of a few pixels (islands, the tips of small states) may fold
        // into their borders when the map shrinks; a state does not.
        if (size * scale >= 8) {
            EXPECT_GE(shown[state], size * scale / 2) << where;
        }
    }
}

std::string SizeName(const ::testing::TestParamInfo<MapSize>& size) {
    static const char* const names[] = {"Opening", "Maximized", "MaximizedInLargeFrame"};
    return names[static_cast<int>(size.param)];
}

INSTANTIATE_TEST_SUITE_P(Sizes, MapTextsTest,
                         ::testing::Values(MapSize::Opening, MapSize::Maximized,
                                           MapSize::MaximizedInLargeFrame),
                         SizeName);

} // namespace
} // namespace ui
