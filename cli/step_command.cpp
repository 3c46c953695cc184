/*
 * Moves a date field's text and the day shown one step up or down and prints both, as JSON or on
 * two lines.
 */
#include "cli/step_command.h"

#include <cstdio>
#include <cstring>

#include "cli/arguments.h"
#include "cli/command_line.h"
#include "cli/json_output.h"
#include "cli/json_writer.h"
#include "ephemeris/calendar.h"
#include "horoscope/date_stepping.h"

int RunStepCommand(int, char** argv) {
    const bool forward = std::strcmp(argv[2], "up") == 0;
    if (!forward && std::strcmp(argv[2], "down") != 0)
        return Fail("not up or down", argv[2]);
    // The closing zero needs a place too, so a text of exactly DateFieldTextSize characters is
    // refused; the strcpy below relies on this.
    if (std::strlen(argv[3]) >= DateFieldTextSize)
        return Fail("longer than the date field holds", argv[3]);
    CalendarDate shown;
    if (!ParseFullDate(argv[4], shown))
        return Fail(DateProblem, argv[4]);

    char text[DateFieldTextSize];
    std::strcpy(text, argv[3]);
    // Changes text and shown in place, so the date is formatted only afterwards.
    StepDateText(text, shown, forward);
    char date[FullDateSize];
    FormatFullDate(date, shown);
    if (JsonOutput)
        JsonWriter()
            .BeginObject()
            .Key("field")
            .String(text)
            .Key("date")
            .String(date)
            .EndObject()
            .Finish();
    else
        std::printf("%s\n%s\n", text, date);
    return 0;
}
