#include "cli/report_commands.h"

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>

#include <win16/win16.h>

#include "cli/birth_text.h"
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

// A full date MM/DD/YYYY of the program's calendar.
bool ParseFullDate(const char* text, CalendarDate& date) {
    int month = 0, day = 0, year = 0;
    char rest = 0;
    if (std::strlen(text) != 10 ||
        std::sscanf(text, "%2d/%2d/%4d%c", &month, &day, &year, &rest) != 3 || text[2] != '/' ||
        text[5] != '/')
        return false;
    if (month < 1 || month > 12 || day < 1 || year < 1 ||
        !DayFitsMonth(day, month, static_cast<float>(year)))
        return false;
    date = {static_cast<std::uint8_t>(day), static_cast<std::uint8_t>(month),
            static_cast<std::int16_t>(year),
            static_cast<std::uint8_t>(DayOfWeek(DayNumberOf(month, day, year)))};
    return true;
}

// The natal chart for a birth-date text as the window's field holds it.
bool BuildChartFor(const char* birthText) {
    if (!UsableBirthText(birthText))
        return false;
    ClearChartTable();
    BuildNatalChart(0, birthText);
    return true;
}

// Prints a text of the program with its CR LF line breaks as line feeds.
void PrintText(const char* text, std::size_t length) {
    for (std::size_t i = 0; i < length; ++i)
        if (text[i] != '\r')
            std::putchar(text[i]);
}

} // namespace

int RunReportCommand(int argc, char** argv) {
    const char* usage = "report BIRTHTEXT MM/DD/YYYY [--silly] [--name NAME]";
    if (argc < 4)
        return Usage(usage);
    BOOL serious = TRUE;
    const char* name = "";
    for (int i = 4; i < argc; ++i) {
        if (std::strcmp(argv[i], "--silly") == 0)
            serious = FALSE;
        else if (std::strcmp(argv[i], "--name") == 0 && i + 1 < argc)
            name = argv[++i];
        else
            return Usage(usage);
    }
    if (!ParseFullDate(argv[3], HoroscopeDate))
        return Fail("not a date MM/DD/YYYY", argv[3]);
    if (!BuildChartFor(argv[2]))
        return Fail(BirthTextProblem, argv[2]);
    FindTransits(HoroscopeDate);

    char title[HoroscopeTitleSize];
    FormatHoroscopeTitle(title, name, HoroscopeDate);
    std::printf("%s\n\n", title);
    const HGLOBAL report = BuildReportText(HoroscopeDate, serious);
    if (report == 0)
        return Fail("no memory for the report", argv[3]);
    const char* text = static_cast<const char*>(GlobalLock(report));
    const std::size_t length = std::strlen(text);
    PrintText(text, length);
    if (length == 0 || text[length - 1] != '\n')
        std::putchar('\n');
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
    PrintText(static_cast<const char*>(bytes), TextLength(bytes, size));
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
