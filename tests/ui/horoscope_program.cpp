/*
 * Runs the program on birth records written for the test and reads back what the horoscope window
 * shows. SavePeople writes the record files and the settings that name them, so it belongs before
 * the program's start. HooksConnected puts a counting hook in front of the program's own search
 * hook, and TearDown takes it out again. TypeDate and PressArrow drive the window and settle
 * before they return, so the date field, title and report can be read straight after.
 */
#include "horoscope_program.h"

#include <cstdio>
#include <cstring>

#include "backend/canvas.h"
#include "horoscope/horoscope_window.h"
#include "horoscope/report.h"
#include "horoscope/transits.h"
#include "records/birth_record.h"
#include "shell/shell.h"

namespace ui {

int HoroscopeProgramTest::searches_ = 0;

namespace {

// The hook that was in place when HooksConnected ran; CountSearch passes each call on to it unless
// it is null.
SearchCursorProc ProgramCursorHook = nullptr;

// Counts the searches, and shows the cursor as the program does.
void CountSearch(BOOL searching) {
    // A call with FALSE is passed on but not counted, so a search that reports both its start and
    // its end adds one.
    if (searching)
        ++HoroscopeProgramTest::searches_;
    if (ProgramCursorHook != nullptr)
        ProgramCursorHook(searching);
}

} // namespace

void HoroscopeProgramTest::SetUp() {
    ProgramTest::SetUp();
    // Waiting for ticks reads the clock again and again; let each read move it.
    win16::automation::AdvanceTicksPerRead(1);
    std::memset(LastDateText, 0, sizeof LastDateText);
    searches_ = 0;
}

void HoroscopeProgramTest::HooksConnected() {
    // Save first, then replace: in the other order CountSearch would be stored as the program's
    // hook and call itself without end.
    ProgramCursorHook = SearchCursorHook;
    SearchCursorHook = CountSearch;
}

void HoroscopeProgramTest::TearDown() {
    SearchCursorHook = ProgramCursorHook;
    ProgramTest::TearDown();
}

std::string HoroscopeProgramTest::RecordPath(const Person& person) const {
    std::string file;
    // "Mary Smith" is saved as Mary_Smith.ntl.
    for (char c : person.name)
        file += c == ' ' ? '_' : c;
    return path(file + ".ntl");
}

void HoroscopeProgramTest::SavePeople(const std::vector<Person>& people) {
    std::string settings = "[Quelvar]\n";
    if (!people.empty())
        settings += "LastFile=" + RecordPath(people[0]) + "\n";
    settings += "Preference=Serious\n[Files]\n";
    for (const Person& p : people) {
        // The braces zero the fields that are not set below, so the bytes written to the file are
        // the same in every run.
        BirthRecordFields record{};
        std::snprintf(record.name, sizeof record.name, "%s", p.name.c_str());
        std::snprintf(record.birthDate, sizeof record.birthDate, "%s", p.birthDate.c_str());
        std::snprintf(record.birthTime, sizeof record.birthTime, "09:30");
        record.mapX = p.mapX;
        record.mapY = p.mapY;
        record.mapFractionX = p.fractionX;
        record.mapFractionY = p.fractionY;
        const std::string file = RecordPath(p);
        // RecordPath gives a full path, while the name passed here is relative to home_; the + 1
        // drops the separator as well.
        write(file.substr(home_.size() + 1),
              std::string(reinterpret_cast<const char*>(&record), sizeof record));
        settings += p.name + "=" + file + "\n";
    }
    write("qv.ini", settings);
}

HWND HoroscopeProgramTest::Horoscope() {
    return Document(IDM_HOROSCOPE);
}

std::string HoroscopeProgramTest::DateField() {
    return ControlText(Horoscope(), IDC_HOROSCOPE_DATE);
}

std::string HoroscopeProgramTest::Report() {
    HWND view = GetDlgItem(Horoscope(), IDC_REPORT_VIEW);
    // The length leaves out the terminating null, which GetWindowText also writes; the extra byte
    // makes room for it and is cut off again below.
    std::string text(static_cast<std::size_t>(GetWindowTextLength(view)) + 1, '\0');
    GetWindowText(view, text.data(), static_cast<int>(text.size()));
    text.resize(text.size() - 1);
    return text;
}

std::string HoroscopeProgramTest::Title() {
    return Text(Horoscope());
}

std::string HoroscopeProgramTest::ExpectedReport(bool serious) {
    HGLOBAL report = BuildReportText(HoroscopeDate, serious ? TRUE : FALSE);
    // The text is copied into the string here, before the block is unlocked and freed.
    std::string text = static_cast<const char*>(GlobalLock(report));
    GlobalUnlock(report);
    GlobalFree(report);
    return text;
}

std::string HoroscopeProgramTest::Shown() {
    char text[16];
    std::snprintf(text, sizeof text, "%02d/%02d/%04d", HoroscopeDate.month, HoroscopeDate.day,
                  HoroscopeDate.year);
    return text;
}

std::set<COLORREF> HoroscopeProgramTest::ColoursIn(HWND window, const RECT& area) {
    win16::backend::Canvas screen;
    win16::automation::ComposeScreen(screen);
    std::set<COLORREF> colours;
    for (int y = area.top; y < area.bottom; ++y)
        for (int x = area.left; x < area.right; ++x) {
            const POINT at = OnScreen(window, x, y);
            // A window may reach past the screen's edge; such points have no pixel in the canvas
            // and are skipped.
            if (at.x >= 0 && at.y >= 0 && at.x < screen.width && at.y < screen.height) {
                const std::uint32_t p = screen.row(at.y)[at.x];
                // The canvas keeps red in bits 16 to 23, a COLORREF in its lowest byte: 0xFF0000
                // becomes 0x0000FF.
                colours.insert(RGB((p >> 16) & 0xFF, (p >> 8) & 0xFF, p & 0xFF));
            }
        }
    return colours;
}

void HoroscopeProgramTest::TypeDate(const std::string& digits) {
    HWND field = GetDlgItem(Horoscope(), IDC_HOROSCOPE_DATE);
    ClickControl(Horoscope(), IDC_HOROSCOPE_DATE);
    Settle();
    // Selects the whole text, start 0 and end -1 packed into lParam, so that the typed digits
    // replace the old date.
    SendMessage(field, EM_SETSEL, 0, MAKELONG(0, -1));
    win16::automation::TypeText(digits);
    // Clicking the report takes the focus from the field, which ends the entry.
    ClickControl(Horoscope(), IDC_REPORT_VIEW);
    Settle();
}

void HoroscopeProgramTest::PressArrow(WORD id, DWORD heldFor) {
    const POINT centre = win16::automation::CentreOf(GetDlgItem(Horoscope(), id));
    win16::automation::Press(centre.x, centre.y);
    if (heldFor == 0) {
        win16::automation::Release(centre.x, centre.y);
        Settle();
        return;
    }
    // The release is scheduled before Settle, because the program handles the held arrow while
    // Settle runs.
    win16::automation::ReleaseLeftButtonAfter(heldFor);
    Settle();
    win16::automation::Release(centre.x, centre.y);
    Settle();
}

} // namespace ui
