/*
 * Prints a horoscope report or the text for a birth date's Sun sign, and checks the texts that the
 * program carries. The report and sign commands first turn the birth text into a chart through
 * BuildChartFor, and what they call next takes no chart as an argument but works from that shared
 * state. The report also keeps its day in the shared HoroscopeDate, which must be set before
 * transits are found and the text is built. JsonOutput chooses between plain text, printed by
 * PrintProgramText, and JSON, whose texts are first turned into UTF-8.
 */
#include "cli/report_commands.h"

#include <cstdio>
#include <cstring>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include <win16/win16.h>

#include "cli/arguments.h"
#include "cli/birth_text.h"
#include "cli/command_line.h"
#include "cli/json_output.h"
#include "cli/json_writer.h"
#include "cli/output_encoding.h"
#include "ephemeris/calendar.h"
#include "ephemeris/chart.h"
#include "horoscope/report.h"
#include "horoscope/text_check/text_check.h"
#include "horoscope/transits.h"
#include "program/text_resources.h"

namespace {

bool IsDigit(char c) {
    return c >= '0' && c <= '9';
}

// Does not check the characters: the caller must know that all count of them are digits, as
// ParseFullDate does. "07" gives 0, then 0 * 10 + 7 = 7.
int Digits(const char* text, int count) {
    int value = 0;
    for (int i = 0; i < count; ++i)
        value = value * 10 + (text[i] - '0');
    return value;
}

} // namespace

// A date MM/DD/YYYY or MM/DD/YY of the program's calendar (every fourth year leap).
bool ParseFullDate(const char* text, CalendarDate& date) {
    const std::size_t length = std::strlen(text);
    // The length is tested first, so that text[2] and text[5] are known to lie inside the text.
    if ((length != 10 && length != 8) || text[2] != '/' || text[5] != '/')
        return false;
    for (std::size_t i = 0; i < length; ++i)
        if (i != 2 && i != 5 && !IsDigit(text[i]))
            return false;
    int month = Digits(text, 2);
    int day = Digits(text + 3, 2);
    // Two digits count from 1900, so 95 is 1995 and 05 is 1905. A later century needs all four
    // digits.
    int year = length == 10 ? Digits(text + 6, 4) : 1900 + Digits(text + 6, 2);
    // The month's range is settled before DayFitsMonth is asked about it. Year 0000 is refused;
    // the largest, 9999, fits the 16-bit field.
    if (month < 1 || month > 12 || day < 1 || year < 1 ||
        !DayFitsMonth(day, month, static_cast<float>(year)))
        return false;
    // The date is written only after every check, so a refused text leaves the caller's date as it
    // was.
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
    // A refused text returns before this line and leaves the earlier chart in place.
    ClearChartTable();
    BuildChartTable(birthText);
    return true;
}

int RunReportCommand(int argc, char** argv) {
    if (argc < 4)
        return MissingArguments("report");
    BOOL serious = TRUE;
    std::string name;
    // The name is the argument after --name, which ++i steps over. As the last argument, --name
    // has no value and is refused like an unknown word; given twice, the later name counts.
    for (int i = 4; i < argc; ++i) {
        if (std::strcmp(argv[i], "--silly") == 0)
            serious = FALSE;
        else if (std::strcmp(argv[i], "--name") == 0 && i + 1 < argc)
            name = UserTextToProgram(argv[++i]);
        else
            return ExtraArgument("report", argv[i]);
    }
    if (!ParseFullDate(argv[3], HoroscopeDate))
        return Fail(DateProblem, argv[3]);
    if (!BuildChartFor(argv[2]))
        return Fail(BirthTextProblem, argv[2]);
    // Needs the natal rows that BuildChartFor has just made, and must come before BuildReportText.
    FindTransits(HoroscopeDate);

    char title[HoroscopeTitleSize];
    FormatHoroscopeTitle(title, name.c_str(), HoroscopeDate);
    const HGLOBAL report = BuildReportText(HoroscopeDate, serious);
    if (report == 0)
        return Fail("no memory for the report", argv[3]);
    // The text may be read only while the block is locked, so both ways of printing come before
    // GlobalUnlock. The block belongs to this function, which frees it.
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

// Reads argv[2] without looking at the count, so the caller must have made sure that it is there.
int RunSignCommand(int, char** argv) {
    if (!BuildChartFor(argv[2]))
        return Fail(BirthTextProblem, argv[2]);
    DWORD size = 0;
    const HGLOBAL text = LoadTextResource(SunSignTextName(), size);
    if (text == 0)
        return Fail("no text for the sign", SunSignTextName());
    const char* bytes = static_cast<const char*>(LockResource(text));
    const DWORD length = TextLength(bytes, size);
    if (JsonOutput) {
        std::string lines;
        // With the carriage returns gone, the trimming below has to look for line feeds only.
        for (DWORD i = 0; i < length; ++i)
            if (bytes[i] != '\r')
                lines += bytes[i];
        // Without the resource's framing line breaks.
        lines.erase(0, lines.find_first_not_of('\n'));
        // A text of nothing but line feeds is already empty here: the search found no other
        // character and erase took everything. Hence the test for empty before back().
        while (!lines.empty() && lines.back() == '\n')
            lines.pop_back();
        JsonWriter json;
        json.BeginObject()
            .Key("birthDate")
            .String(ProgramTextToUtf8(argv[2], std::strlen(argv[2])))
            .Key("sign")
            .String(SunSignTextName())
            .Key("text")
            .String(ProgramTextToUtf8(lines.data(), lines.size()))
            .EndObject()
            .Finish();
    } else {
        PrintProgramText(bytes, length);
    }
    FreeResource(text);
    return 0;
}

namespace {

// The texts as the program carries them, each turned back into the form of
// its source file: UTF-8, without the resource's framing line breaks, ending
// with one line feed.
std::vector<TextFile> CarriedTexts() {
    std::vector<TextFile> texts;
    for (const std::string& name : ExpectedTextNames()) {
        DWORD size = 0;
        const HGLOBAL text = LoadTextResource(name.c_str(), size);
        // A text that cannot be loaded is left out of the list, which is how RunTextsCommand
        // learns that it is missing.
        if (text == 0)
            continue;
        const char* bytes = static_cast<const char*>(LockResource(text));
        // The view points into the locked resource, so its characters are copied to lines before
        // FreeResource.
        std::string_view body(bytes, TextLength(bytes, size));
        // Takes off one line break at each end and no more: CR LF, "A", CR LF, CR LF keeps one
        // break after the A, and further empty lines stay for the check to see.
        if (body.starts_with("\r\n"))
            body.remove_prefix(2);
        if (body.ends_with("\r\n"))
            body.remove_suffix(2);
        std::string lines;
        for (char c : body)
            if (c != '\r')
                lines += c;
        texts.push_back(
            {name, name + " (carried)", ProgramTextToUtf8(lines.data(), lines.size()) + "\n"});
        FreeResource(text);
    }
    return texts;
}

void PrintTextCheckJson(const TextCheckReport& report) {
    JsonWriter json;
    json.BeginObject()
        .Key("expected")
        .Number(long{report.expected})
        .Key("present")
        .Number(long{report.present})
        .Key("passed")
        .Bool(TextCheckPassed(report));
    // The pairs hold pointers, so the report's three lists are walked without being copied. An
    // empty list still prints as an empty array.
    for (const auto& [key, list] :
         {std::pair{"missing", &report.missing}, std::pair{"problems", &report.problems},
          std::pair{"notes", &report.notes}}) {
        json.Key(key).BeginArray();
        for (const std::string& item : *list)
            json.String(item);
        json.EndArray();
    }
    json.EndObject().Finish();
}

} // namespace

// Every text the program looks up must be there: a missing one fails.
int RunTextsCommand(int, char**) {
    const std::vector<TextFile> texts = CarriedTexts();
    std::vector<std::string> names;
    for (const TextFile& text : texts)
        names.push_back(text.name);
    TextCheckReport report = CheckTexts(texts, names);
    // Must be set before TextCheckPassed is asked, both in PrintTextCheckJson and for the exit
    // code.
    report.requireAll = true;
    if (JsonOutput)
        PrintTextCheckJson(report);
    else
        PrintTextCheckReport(report, stdout);
    return TextCheckPassed(report) ? 0 : 1;
}
