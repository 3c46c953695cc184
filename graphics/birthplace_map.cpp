// The Birth Place window: the map stretched over the client area, the
// instruction and the closing hint, and the marker of the recorded point.
#include "graphics/birthplace_map.h"

#include <algorithm>
#include <cmath>

#include "graphics/bitmaps.h"
#include "program/program.h"
#include "records/birth_record.h"

POINT MarkerPos = {0, 0};

// Where the keyboard's marker is, in the map window that it belongs to.
static struct {
    HWND window;
    POINT at;
} KeyMarker = {0, {0, 0}};

namespace {

constexpr int MarkerRadius = 6;
constexpr COLORREF MarkerRed = RGB(255, 0, 0);
constexpr COLORREF MapCyan = RGB(0, 255, 255);

constexpr char Instruction[] = "Click on your birthplace.\nYour birth longitude,\n"
                               "latitude and timezone\nwill be recorded.";
constexpr char ClosingHint[] = "You can just close this window, when you're done.";

bool PlaceRecorded() {
    return BirthRecord.mapX != 0;
}

// The keyboard's marker shows while it is away from the recorded point.
bool KeyMarkerShown(HWND window) {
    return KeyMarker.window == window &&
           !(PlaceRecorded() && KeyMarker.at.x == MarkerPos.x && KeyMarker.at.y == MarkerPos.y);
}

void InvalidateMarker(HWND window, POINT at) {
    RECT around{at.x - MarkerRadius, at.y - MarkerRadius, at.x + MarkerRadius + 1,
                at.y + MarkerRadius + 1};
    InvalidateRect(window, &around, FALSE);
}

// The marker's place along one side of the client area from the record's
// fraction: floor(side x fraction). A record is any bytes, so the fraction
// may be no number at all or put the marker far away: such a marker goes
// just beyond the edge, where it draws nothing.
int MarkerCoordinate(int side, float fraction) {
    const int beyond = MarkerRadius + 1;
    const double at = std::floor(static_cast<float>(side) * double{fraction});
    if (std::isnan(at) || at < -beyond)
        return -beyond;
    if (at > side + beyond)
        return side + beyond;
    return static_cast<int>(at);
}

void DrawTexts(HDC surface, int width, int height) {
    SetBkColor(surface, MapCyan);
    SetTextColor(surface, RGB(0, 0, 0));
    RECT instruction{width / 2, (height / 2) / 8 - 8, width, height};
    DrawText(surface, Instruction, -1, &instruction, DT_LEFT | DT_NOCLIP);
    TEXTMETRIC metrics;
    GetTextMetrics(surface, &metrics);
    RECT hint{0, height - metrics.tmHeight - 4, width, height};
    DrawText(surface, ClosingHint, -1, &hint, DT_LEFT | DT_NOCLIP);
}

} // namespace

void MoveMarker(int x, int y) {
    MarkerPos = POINT{x, y};
}

void PaintBirthplaceMap(HWND window, HDC surface) {
    DrawBitmap(surface, window, "Usa", 0, 0, FALSE);
    RECT client;
    GetClientRect(window, &client);
    const HPEN red = CreatePen(PS_SOLID, 1, MarkerRed);
    const HGDIOBJ previous = SelectObject(surface, red);
    DrawTexts(surface, client.right, client.bottom);
    if (PlaceRecorded()) {
        // The marker keeps its place on the map when the window is resized.
        MarkerPos = POINT{MarkerCoordinate(client.right, BirthRecord.mapFractionX),
                          MarkerCoordinate(client.bottom, BirthRecord.mapFractionY)};
        DrawMarker(surface, MarkerPos.x, MarkerPos.y);
    }
    if (KeyMarkerShown(window)) {
        SelectObject(surface, GetStockObject(BLACK_PEN));
        DrawMarker(surface, KeyMarker.at.x, KeyMarker.at.y);
    }
    SelectObject(surface, previous);
    DeleteObject(red);
}

void PickBirthplace(HWND window, int x, int y) {
    RECT client;
    GetClientRect(window, &client);
    if (client.right <= 0 || client.bottom <= 0)
        return; // no client area to click in
    const HPEN red = CreatePen(PS_SOLID, 1, MarkerRed);
    const HDC surface = GetDC(window);
    const float fx = static_cast<float>(static_cast<double>(x) / client.right);
    const float fy = static_cast<float>(static_cast<double>(y) / client.bottom);
    const HGDIOBJ previous = SelectObject(surface, HighlightPen);
    if (PlaceRecorded())
        DrawMarker(surface, MarkerPos.x, MarkerPos.y);
    MarkerPos = POINT{x, y};
    BirthRecord.mapX = static_cast<std::int16_t>(x);
    BirthRecord.mapY = static_cast<std::int16_t>(y);
    BirthRecord.mapFractionX = fx;
    BirthRecord.mapFractionY = fy;
    SelectObject(surface, red);
    DrawMarker(surface, x, y);
    SelectObject(surface, previous);
    DeleteObject(red);
    ReleaseDC(window, surface);
}

void DrawMarker(HDC surface, int x, int y) {
    const int r = MarkerRadius;
    MoveTo(surface, x, y - r);
    LineTo(surface, x, y + r + 1);
    MoveTo(surface, x - r, y);
    LineTo(surface, x + r + 1, y);
    Arc(surface, x - r, y - r, x + r + 1, y + r + 1, x - r, y - r, x - r, y - r);
}

void MoveBirthplaceMarker(HWND window, int dx, int dy) {
    RECT client;
    GetClientRect(window, &client);
    if (client.right <= 0 || client.bottom <= 0)
        return;
    if (KeyMarker.window != window) {
        KeyMarker.window = window;
        KeyMarker.at = PlaceRecorded() ? MarkerPos : POINT{client.right / 2, client.bottom / 2};
    }
    InvalidateMarker(window, KeyMarker.at);
    KeyMarker.at.x = std::clamp(static_cast<int>(KeyMarker.at.x) + dx, 0, client.right - 1);
    KeyMarker.at.y = std::clamp(static_cast<int>(KeyMarker.at.y) + dy, 0, client.bottom - 1);
    InvalidateMarker(window, KeyMarker.at);
    if (PlaceRecorded())
        InvalidateMarker(window, MarkerPos); // where the black one covered the red one
}

void PickBirthplaceAtMarker(HWND window) {
    if (KeyMarker.window != window)
        MoveBirthplaceMarker(window, 0, 0);
    if (KeyMarker.window != window)
        return; // no client area
    InvalidateMarker(window, KeyMarker.at);
    PickBirthplace(window, KeyMarker.at.x, KeyMarker.at.y);
}
