// Program entry and start-up: the shared drawing objects, the window classes,
// what earlier runs left in the settings file, and the frame window.
#include <cstring>

#include "dialogs/mdi_dialog.h"
#include "ephemeris/calendar.h"
#include "ephemeris/chart.h"
#include "graphics/birthplace_map.h"
#include "horoscope/horoscope_window.h"
#include "horoscope/transits.h"
#include "records/birth_record.h"
#include "shell/preference.h"
#include "shell/shell.h"

constexpr int FrameStartSize = 300;

static void RegisterWindowClasses(HINSTANCE instance) {
    WNDCLASS frame{};
    frame.style = CS_BYTEALIGNWINDOW;
    frame.lpfnWndProc = MDIFRAMEWNDPROC;
    frame.cbWndExtra = FrameExtraBytes;
    frame.hInstance = instance;
    frame.hIcon = LoadIcon(instance, MAKEINTRESOURCE(IDI_PROGRAM));
    frame.hCursor = LoadCursor(0, IDC_ARROW);
    frame.hbrBackground = BackgroundBrush;
    frame.lpszMenuName = MAKEINTRESOURCE(IDR_FRAME_MENU);
    frame.lpszClassName = FrameClassName;
    RegisterClass(&frame);

    WNDCLASS dialog{};
    dialog.style = CS_BYTEALIGNWINDOW | CS_DBLCLKS | CS_HREDRAW | CS_VREDRAW;
    dialog.lpfnWndProc = MDIDIALOGPROC;
    dialog.cbWndExtra = MdiDialogExtraBytes;
    dialog.hInstance = instance;
    dialog.hIcon = LoadIcon(instance, MAKEINTRESOURCE(IDI_DOCUMENT));
    dialog.hCursor = LoadCursor(0, IDC_ARROW);
    dialog.hbrBackground = BackgroundBrush;
    dialog.lpszClassName = MdiDialogClassName;
    RegisterClass(&dialog);
}

// The record of the last run. A path that does not fit the record's path
// buffer is not cut short: a shortened path could name another file.
static void LoadLastFile() {
    char path[RecordPathSize + 1];
    GetPrivateProfileString(ProgramSection, "LastFile", "default.ntl", path, sizeof path,
                            SettingsFile);
    if (path[0] == '\0' || std::strlen(path) >= RecordPathSize)
        return;
    LoadBirthFile(path);
}

static void SetHoroscopeDateToToday() {
    SYSTEMDATE today;
    GetSystemDate(&today);
    HoroscopeDate.day = today.day;
    HoroscopeDate.month = today.month;
    HoroscopeDate.year = static_cast<std::int16_t>(today.year);
    HoroscopeDate.dayOfWeek = today.dayOfWeek;
}

// The pure code calls back into the windows through these hooks.
static void ConnectHooks() {
    SearchCursorHook = ShowSearchCursor; // the hourglass while a search runs
    MoveMarkerHook = MoveMarker;         // a record loaded moves the map's marker
}

BOOL StartApplication(HINSTANCE instance) {
    ProgramInstance = instance;
    CreateSharedObjects(instance);
    RegisterWindowClasses(instance);
    ConnectHooks();

    ClearChartTable();
    MarkerPos = POINT{0, 0};
    LoadLastFile();
    SetHoroscopeDateToToday();
    return 1;
}

BOOL CreateFrameWindow(HINSTANCE instance, int showState) {
    for (OpenDialogSlot& slot : OpenDialogTable)
        slot = OpenDialogSlot{0, nullptr};

    RECT screen;
    GetWindowRect(GetDesktopWindow(), &screen);
    int left = screen.right / 2 - FrameStartSize / 2;
    int top = screen.bottom / 2 - FrameStartSize / 2;
    // The frame takes its class's menu.
    FrameWindow = CreateWindow(FrameClassName, "Quelvar", WS_OVERLAPPEDWINDOW | WS_CLIPCHILDREN,
                               left, top, FrameStartSize, FrameStartSize, 0, 0, instance, nullptr);
    if (FrameWindow == 0 || MdiClientWindow == 0)
        return 0;

    ShowWindow(FrameWindow, showState);
    UpdateWindow(FrameWindow);
    SetWindowText(FrameWindow, "Zodikon");

    HMENU preferences = GetSubMenu(GetMenu(FrameWindow), 1);
    bool serious = PreferenceIsSerious();
    CheckMenuItem(preferences, IDM_SERIOUS, serious ? MF_CHECKED : MF_UNCHECKED);
    CheckMenuItem(preferences, IDM_SILLY, serious ? MF_UNCHECKED : MF_CHECKED);

    PostMessage(FrameWindow, WM_COMMAND, IDM_BIRTH_INFO, 0);
    return 1;
}
