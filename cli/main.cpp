// zodikon-cli: the program's computations from the command line, one item a
// line, for checking them against other implementations and for scripts.
#include <cstdio>
#include <cstring>
#include <initializer_list>

#include <win16/environment.h>
#include <win16/win16.h>

#include "cli/cli.h"
#include "cli/report_commands.h"
#include "cli/step_command.h"
#include "ephemeris/calendar.h"
#include "ephemeris/chart.h"
#include "ephemeris/positions.h"
#include "horoscope/transits.h"
#include "records/birth_record.h"

namespace {

constexpr int ExitUsage = 2;

const char Usage[] = "usage: zodikon-cli positions MM/DD/YYYY | chart BIRTHTEXT MM/DD/YYYY | "
                     "transits BIRTHTEXT MM/DD/YYYY | check DATETEXT | record FILE | "
                     "report BIRTHTEXT MM/DD/YYYY [--silly] [--name NAME] | sign BIRTHTEXT | "
                     "texts [RESOURCES_DIRECTORY] | step up|down FIELDTEXT MM/DD/YYYY\n";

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

// A birth-date text as the window's field holds it: at most 8 characters, and
// a month that names one.
bool UsableBirthText(const char* text) {
    if (std::strlen(text) > 8)
        return false;
    int month = ReadDateText(text).month;
    return month >= 1 && month <= 12;
}

int ShowPositions(const char* dateText) {
    CalendarDate date;
    if (!ParseFullDate(dateText, date))
        return Fail("not a date MM/DD/YYYY", dateText);
    ComputePositions(CenturiesSince1900(date.month, date.day, date.year));
    for (int b = 0; b < PositionCount; ++b)
        std::printf("%s %d %d %d\n", BodyNames[b], PositionList[b].degree, PositionList[b].sign,
                    PositionList[b].minutes);
    return 0;
}

int BuildChart(const char* birthText, const char* dateText) {
    if (!UsableBirthText(birthText))
        return Fail("not a birth date MM/DD/YY", birthText);
    if (!ParseFullDate(dateText, HoroscopeDate))
        return Fail("not a date MM/DD/YYYY", dateText);
    ClearChartTable();
    BuildNatalChart(0, birthText);
    return 0;
}

int ShowChart(const char* birthText, const char* dateText) {
    if (int status = BuildChart(birthText, dateText); status != 0)
        return status;
    for (int row = 0; row < UsedRowCount(); ++row) {
        const ChartRow& r = ChartTable[row];
        std::printf("%d %d %s %s %d %d %d\n", row, r.kind, r.bodyName,
                    r.signName[0] != '\0' ? r.signName : "-", r.degree, r.minutes, r.wheelDegree);
    }
    return 0;
}

int ShowTransits(const char* birthText, const char* dateText) {
    if (int status = BuildChart(birthText, dateText); status != 0)
        return status;
    FindTransits(HoroscopeDate);
    std::printf("day %02d/%02d/%04d\n", TransitList.day.month, TransitList.day.day,
                TransitList.day.year);
    for (int i = 0; i < TransitCount(); ++i)
        std::printf("%s\n", TransitList.names[i]);
    return 0;
}

int ShowCheck(const char* text) {
    std::printf("%d\n", CheckDateText(text));
    return 0;
}

// A text field of the record, up to its terminator or the end of its field.
void PrintField(const char* label, const char* field, std::size_t size) {
    std::printf("%s=%.*s\n", label, static_cast<int>(strnlen(field, size)), field);
}

int ShowRecord(const char* path) {
    ClearBirthRecord();
    if (!LoadBirthFile(path))
        return Fail("cannot open the record file", path);
    PrintField("name", BirthRecord.name, sizeof BirthRecord.name);
    PrintField("birthDate", BirthRecord.birthDate, sizeof BirthRecord.birthDate);
    PrintField("birthTime", BirthRecord.birthTime, sizeof BirthRecord.birthTime);
    std::printf("mapX=%d\nmapY=%d\n", BirthRecord.mapX, BirthRecord.mapY);
    std::printf("mapFractionX=%.9g\nmapFractionY=%.9g\n",
                static_cast<double>(BirthRecord.mapFractionX),
                static_cast<double>(BirthRecord.mapFractionY));
    return 0;
}

} // namespace

int RunCli(int argc, char** argv) {
    if (argc == 3 && std::strcmp(argv[1], "positions") == 0)
        return ShowPositions(argv[2]);
    if (argc == 4 && std::strcmp(argv[1], "chart") == 0)
        return ShowChart(argv[2], argv[3]);
    if (argc == 4 && std::strcmp(argv[1], "transits") == 0)
        return ShowTransits(argv[2], argv[3]);
    if (argc == 3 && std::strcmp(argv[1], "check") == 0)
        return ShowCheck(argv[2]);
    if (argc == 3 && std::strcmp(argv[1], "record") == 0)
        return ShowRecord(argv[2]);
    if (argc >= 2 && std::strcmp(argv[1], "report") == 0)
        return RunReportCommand(argc, argv);
    if (argc >= 2 && std::strcmp(argv[1], "sign") == 0)
        return RunSignCommand(argc, argv);
    if (argc >= 2 && std::strcmp(argv[1], "texts") == 0)
        return RunTextsCommand(argc, argv);
    if (argc >= 2 && std::strcmp(argv[1], "step") == 0)
        return RunStepCommand(argc, argv);
    std::fputs(Usage, stderr);
    return ExitUsage;
}
