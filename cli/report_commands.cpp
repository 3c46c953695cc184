#include "cli/report_commands.h"

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>

#include <win16/win16.h>

#include "cli/arguments.h"
#include "cli/birth_text.h"
#include "cli/json_output.h"
#include "cli/output_encoding.h"
#include "ephemeris/calendar.h"
#include "ephemeris/chart.h"
#include "horoscope/report.h"
#include "horoscope/transits.h"
#include "text_check.h"

namespace {

constexpr int ExitUsage = 2;

int Usage(const char* usage) {
    std::fprintf(stderr, "usage: zodikon-cli %s\n", usage);
    return ExitUsage;
}

int Fail(const char* message, const char* argument) {
    std::fprintf(stderr, "zodikon-cli: %s: \"%s\"\n", message, argument);
    return ExitUsage;
}

bool IsDigit(char c) {
    return c >= '0' && c <= '9';
}

int Digits(const char* text, int count) {
    int value = 0;
    for (int i = 0; i < count; ++i)
        value = value * 10 + (text[i] - '0');
    return value;
}

} // namespace

// A full date MM/DD/YYYY of the program's calendar (every fourth year leap).
bool ParseFullDate(const char* text, CalendarDate& date) {
    if (std::strlen(text) != 10 || text[2] != '/' || text[5] != '/')
        return false;
    for (int i : {0, 1, 3, 4, 6, 7, 8, 9})
        if (!IsDigit(text[i]))
            return false;
    int month = Digits(text, 2);
    int day = Digits(text + 3, 2);
    int year = Digits(text + 6, 4);
    if (month < 1 || month > 12 || day < 1 || year < 1 ||
        !DayFitsMonth(day, month, static_cast<float>(year)))
        return false;
    date.month = static_cast<std::uint8_t>(month);
    date.day = static_cast<std::uint8_t>(day);
    date.year = static_cast<std::int16_t>(year);
    date.dayOfWeek = static_cast<std::uint8_t>(DayOfWeek(DayNumberOf(month, day, year)));
    return true;
}

// The natal chart for a birth-date text as the window's field holds it.
bool BuildChartFor(const char* birthText) {
    if (!UsableBirthText(birthText))
        return false;
    ClearChartTable();
    BuildChartTable(birthText);
    return true;
}

int RunReportCommand(int argc, char** argv) {
    const char* usage = "report BIRTHTEXT MM/DD/YYYY [--silly] [--name NAME]";
    if (argc < 4)
        return Usage(usage);
    BOOL serious = TRUE;
    std::string name;
    for (int i = 4; i < argc; ++i) {
        if (std::strcmp(argv[i], "--silly") == 0)
            serious = FALSE;
        else if (std::strcmp(argv[i], "--name") == 0 && i + 1 < argc)
            name = UserTextToProgram(argv[++i]);
        else
            return Usage(usage);
    }
    if (!ParseFullDate(argv[3], HoroscopeDate))
        return Fail("not a date MM/DD/YYYY", argv[3]);
    if (!BuildChartFor(argv[2]))
        return Fail(BirthTextProblem, argv[2]);
    FindTransits(HoroscopeDate);

    char title[HoroscopeTitleSize];
    FormatHoroscopeTitle(title, name.c_str(), HoroscopeDate);
    const HGLOBAL report = BuildReportText(HoroscopeDate, serious);
    if (report == 0)
        return Fail("no memory for the report", argv[3]);
    const char* text = static_cast<const char*>(GlobalLock(report));
    const std::size_t length = std::strlen(text);
    if (JsonOutput) {
        PrintReportJson(argv[2], title, text, length);
    } else {
        PrintProgramText(title, std::strlen(title));
        std::fputs("\n\n", stdout);
        PrintProgramText(text, length);
        if (length == 0 || text[length - 1] != '\n')
            std::putchar('\n');
    }
    GlobalUnlock(report);
    GlobalFree(report);
    return 0;
}

int RunSignCommand(int argc, char** argv) {
    if (argc != 3)
        return Usage("sign BIRTHTEXT");
    if (!BuildChartFor(argv[2]))
        return Fail(BirthTextProblem, argv[2]);
    DWORD size = 0;
    const HGLOBAL text = LoadTextResource(SunSignTextName(), size);
    if (text == 0)
        return Fail("no text for the sign", SunSignTextName());
    const void* bytes = LockResource(text);
    PrintProgramText(static_cast<const char*>(bytes), TextLength(bytes, size));
    FreeResource(text);
    return 0;
}

int RunTextsCommand(int argc, char** argv) {
    if (argc > 3)
        return Usage("texts [RESOURCES_DIRECTORY]");
    std::string directory;
    if (argc == 3)
        directory = argv[2];
    else if (const char* source = std::getenv("ZODIKON_SOURCE_DIR"))
        directory = std::string(source) + "/resources";
    else
        directory = ZODIKON_RESOURCES_DIR;
    const TextCheckReport report = CheckTextDirectory(directory);
    PrintTextCheckReport(report, stdout);
    return TextCheckPassed(report) ? 0 : 1;
}
