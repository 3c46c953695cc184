/*
 * Carries out one press of a date arrow from the command line. RunStepCommand checks the
 * direction, the field's text and the shown day, passes them to StepDateText and prints the field
 * text and day that result.
 */
#include "cli/step_command.h"

#include <cstdio>
#include <cstring>

#include "ephemeris/calendar.h"
#include "horoscope/date_stepping.h"

namespace {

constexpr int ExitUsage = 2;

int Fail(const char* message, const char* argument) {
    std::fprintf(stderr, "zodikon-cli: %s: \"%s\"\n", message, argument);
    return ExitUsage;
}

// MM/DD/YYYY with a month and a day of the program's calendar.
bool ParseShownDate(const char* text, CalendarDate& date) {
    int month = 0;
    int day = 0;
    int year = 0;
    char end = '\0';
    // A count of 3 means that nothing follows the year: "12/5/20261" has 10 characters too, but
    // its last 1 goes to end and makes the count 4. Unlike ParseFullDate, this takes a space for a
    // leading zero, as in " 1/ 5/2026".
    if (std::strlen(text) != 10 ||
        std::sscanf(text, "%2d/%2d/%4d%c", &month, &day, &year, &end) != 3)
        return false;
    if (month < 1 || month > 12 || day < 1 || year < 1 ||
        !DayFitsMonth(day, month, static_cast<float>(year)))
        return false;
    // The day comes before the month in CalendarDate; the day of the week is left at 0.
    date = CalendarDate{static_cast<std::uint8_t>(day), static_cast<std::uint8_t>(month),
                        static_cast<std::int16_t>(year), 0};
    return true;
}

} // namespace

int RunStepCommand(int argc, char** argv) {
    if (argc != 5)
        return Fail("usage: step up|down FIELDTEXT MM/DD/YYYY", argc > 2 ? argv[2] : "");
    const bool forward = std::strcmp(argv[2], "up") == 0;
    if (!forward && std::strcmp(argv[2], "down") != 0)
        return Fail("not up or down", argv[2]);
    // The text and its terminator must fit the buffer that strcpy fills below.
    if (std::strlen(argv[3]) >= DateFieldTextSize)
        return Fail("longer than the date field holds", argv[3]);
    CalendarDate shown;
    if (!ParseShownDate(argv[4], shown))
        return Fail("not a date MM/DD/YYYY", argv[4]);

    char text[DateFieldTextSize];
    std::strcpy(text, argv[3]);
    // Works on the copy in place, so argv stays as it was.
    StepDateText(text, shown, forward);
    std::printf("%s\n%02d/%02d/%04d\n", text, shown.month, shown.day, shown.year);
    return 0;
}
