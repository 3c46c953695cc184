/*
 * Checks the arguments of the calendar command, builds the birth chart and then writes the days of
 * the range as text lines, as JSON or as iCalendar. The checks come before the first output, so a
 * refused call prints nothing on standard output. ForEachTransitDay walks the range and calls
 * back; the callbacks here read the day and its names from the shared TransitList, and the context
 * pointer carries the JSON writer where one is needed.
 */
#include "cli/calendar_command.h"

#include <cstdio>
#include <cstring>

#include "cli/arguments.h"
#include "cli/birth_text.h"
#include "cli/command_line.h"
#include "cli/ics_export.h"
#include "cli/json_output.h"
#include "cli/json_writer.h"
#include "cli/output_encoding.h"
#include "cli/transit_calendar.h"

namespace {

void PrintDayLine(void*) {
    char day[FullDateSize];
    FormatFullDate(day, TransitList.day);
    std::fputs(day, stdout);
    for (int i = 0; i < TransitCount(); ++i)
        std::printf(" %s", TransitList.names[i]);
    std::putchar('\n');
}

// Adds one object to an array that must already be open: the context is RunCalendarCommand's
// writer, standing inside "days".
void WriteDayJson(void* context) {
    auto& json = *static_cast<JsonWriter*>(context);
    char day[FullDateSize];
    FormatFullDate(day, TransitList.day);
    json.BeginObject().Key("day").String(day).Key("transits").BeginArray();
    for (int i = 0; i < TransitCount(); ++i)
        json.String(TransitList.names[i]);
    json.EndArray().EndObject();
}

} // namespace

int RunCalendarCommand(int argc, char** argv) {
    if (argc < 5)
        return MissingArguments("calendar");
    bool ics = false;
    const char* variant = nullptr;
    const char* name = nullptr;
    // --variant and --name need a value after them, so one that stands last falls through to
    // ExtraArgument. A repeated option keeps its last value.
    for (int i = 5; i < argc; ++i) {
        if (std::strcmp(argv[i], "--ics") == 0)
            ics = true;
        else if (std::strcmp(argv[i], "--variant") == 0 && i + 1 < argc)
            variant = argv[++i];
        else if (std::strcmp(argv[i], "--name") == 0 && i + 1 < argc)
            name = argv[++i];
        else
            return ExtraArgument("calendar", argv[i]);
    }
    if (!ics && (variant != nullptr || name != nullptr))
        return Fail("--variant and --name go with --ics",
                    variant != nullptr ? "--variant" : "--name");
    if (ics && JsonOutput)
        return Fail("--ics writes iCalendar, not JSON: leave out one of them", "--json");
    if (variant != nullptr && std::strcmp(variant, "serious") != 0 &&
        std::strcmp(variant, "silly") != 0)
        return Fail("the variant is serious or silly", variant);
    CalendarDate first, last;
    if (!ParseFullDate(argv[3], first))
        return Fail(DateProblem, argv[3]);
    if (!ParseFullDate(argv[4], last))
        return Fail(DateProblem, argv[4]);
    if (DateBefore(last, first))
        return Fail("the range ends before it starts", argv[4]);
    // The limit includes the anniversary itself: from 01/01/2000 the range may end on 01/01/2100,
    // but not on 01/02/2100.
    if (DayNumberOf(last.month, last.day, last.year) >
        DayNumberOf(first.month, first.day, first.year + MaxCalendarYears))
        return Fail("the range is longer than 100 years", argv[4]);
    // Must be set before BuildChartFor, which also builds the transit rows of HoroscopeDate.
    HoroscopeDate = first;
    if (!BuildChartFor(argv[2]))
        return Fail(BirthTextProblem, argv[2]);

    if (ics) {
        IcsRequest request;
        request.birthText = argv[2];
        if (name != nullptr) {
            const std::string programName = UserTextToProgram(name);
            request.name = ProgramTextToUtf8(programName.data(), programName.size());
        }
        request.serious = variant == nullptr || std::strcmp(variant, "serious") == 0;
        PrintTransitCalendarIcs(request, first, last);
        return 0;
    }
    if (!JsonOutput) {
        ForEachTransitDay(first, last, PrintDayLine, nullptr);
        return 0;
    }
    JsonWriter json;
    // "from" and "to" repeat the arguments as typed, so a two-digit year stays one; the days
    // themselves are written with four digits.
    json.BeginObject()
        .Key("birthDate")
        .String(ProgramTextToUtf8(argv[2], std::strlen(argv[2])))
        .Key("from")
        .String(argv[3])
        .Key("to")
        .String(argv[4])
        .Key("days")
        .BeginArray();
    ForEachTransitDay(first, last, WriteDayJson, &json);
    json.EndArray().EndObject().Finish();
    return 0;
}
