/*
 * Prints the days of a date range that have transits for one birth chart, as lines or as one JSON
 * document. RunCalendarCommand checks the arguments, builds the chart and then has
 * ForEachTransitDay call PrintDayLine or WriteDayJson for each day found. Both callbacks read the
 * shared TransitList, which the next search step fills again, so they must use its day and names
 * at once.
 */
#include "cli/calendar_command.h"

#include <cstdio>
#include <cstring>

#include "cli/arguments.h"
#include "cli/birth_text.h"
#include "cli/json_output.h"
#include "cli/json_writer.h"
#include "cli/output_encoding.h"
#include "cli/transit_calendar.h"

namespace {

constexpr int ExitUsage = 2;

int Fail(const char* message, const char* argument) {
    std::fprintf(stderr, "zodikon-cli: %s: \"%s\"\n", message, argument);
    return ExitUsage;
}

void PrintDayLine(void*) {
    char day[FullDateSize];
    FormatFullDate(day, TransitList.day);
    std::fputs(day, stdout);
    for (int i = 0; i < TransitCount(); ++i)
        std::printf(" %s", TransitList.names[i]);
    std::putchar('\n');
}

// The context is the writer of RunCalendarCommand, whose "days" array is still open.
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
    if (argc != 5) {
        std::fputs("usage: zodikon-cli calendar BIRTHTEXT MM/DD/YYYY MM/DD/YYYY\n", stderr);
        return ExitUsage;
    }
    CalendarDate first, last;
    if (!ParseFullDate(argv[3], first))
        return Fail("not a date MM/DD/YYYY", argv[3]);
    if (!ParseFullDate(argv[4], last))
        return Fail("not a date MM/DD/YYYY", argv[4]);
    // Equal dates pass and give a range of one day.
    if (DateBefore(last, first))
        return Fail("the range ends before it starts", argv[4]);
    // The same date MaxCalendarYears later is still allowed: from 01/01/2000, that is 01/01/2100.
    if (DayNumberOf(last.month, last.day, last.year) >
        DayNumberOf(first.month, first.day, first.year + MaxCalendarYears))
        return Fail("the range is longer than 100 years", argv[4]);
    // Set before the chart is built, because the chart's transit rows are those of HoroscopeDate.
    HoroscopeDate = first;
    if (!BuildChartFor(argv[2]))
        return Fail(BirthTextProblem, argv[2]);

    if (!JsonOutput) {
        ForEachTransitDay(first, last, PrintDayLine, nullptr);
        return 0;
    }
    JsonWriter json;
    // The birth text may hold bytes beyond ASCII and is converted; the dates passed ParseFullDate,
    // so they are only digits and slashes.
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
