// zodikon-cli: the program's computations from the command line, one item a
// line, for checking them against other implementations and for scripts.
#include <cerrno>
#include <cstdio>
#include <cstring>
#include <initializer_list>

#include <win16/environment.h>
#include <win16/win16.h>

#include "cli/arguments.h"
#include "cli/birth_text.h"
#include "cli/calendar_command.h"
#include "cli/cli.h"
#include "cli/command_line.h"
#include "cli/json_output.h"
#include "cli/json_writer.h"
#include "cli/output_encoding.h"
#include "cli/report_commands.h"
#include "cli/step_command.h"
#include "ephemeris/calendar.h"
#include "ephemeris/chart.h"
#include "ephemeris/positions.h"
#include "horoscope/transits.h"
#include "records/birth_record.h"

namespace {

const char Usage[] = "usage: zodikon-cli [--json] [--encoding=ENCODING] COMMAND [ARGUMENT...]\n";

// Written by hand beside the table of forms in command_line.cpp and the dispatch in RunCli; a new
// command needs an entry in all three.
const char Commands[] =
    "\n"
    "Commands (a DATE is MM/DD/YYYY, or MM/DD/YY for 1900-1999; a BIRTHDATE is a\n"
    "birth date as typed, MM/DD/YY or MM/DD/YYYY with a year from 1900 to 2099):\n"
    "  positions DATE                       Sun to Pluto: body degree sign minutes\n"
    "  chart BIRTHDATE DATE                 the birth chart's rows\n"
    "  transits BIRTHDATE DATE              the day found and its transits\n"
    "  calendar BIRTHDATE FROM TO           the days with a transit, up to 100 years\n"
    "           [--ics [--variant serious|silly] [--name NAME]]\n"
    "                                       --ics: as an iCalendar file, one\n"
    "                                       all-day event a day with its report\n"
    "  report BIRTHDATE DATE [--silly] [--name NAME]\n"
    "                                       the horoscope's title and text\n"
    "  sign BIRTHDATE                       the Sun-sign text\n"
    "  record FILE                          the fields of a record file\n"
    "  check DATETEXT                       0 for a usable date text, 1 if not\n"
    "  step up|down FIELDTEXT DATE          one press of a horoscope date arrow\n"
    "  texts                                check the interpretation texts that\n"
    "                                       the program carries\n"
    "\n"
    "Options:\n"
    "  --json             the result as one JSON document (UTF-8)\n"
    "  --encoding=locale  print the program's texts in the locale's encoding\n"
    "                     (the default; UTF-8 in the C locale)\n"
    "  --encoding=cp1252  print them as their Windows-1252 bytes\n"
    "  --help, -h         print this help and exit\n"
    "  --version          print the version and exit\n"
    "\n"
    "Exit status: 0 done, 1 the texts' check found problems, 2 a usage error or a\n"
    "file that cannot be read.\n";

// Takes the output options out of the arguments, wherever they stand.
bool ReadOutputOptions(int& argc, char** argv) {
    // Closes the gaps in place: "--json positions 01/02/2026" leaves the command at argv[1], its
    // date at argv[2] and an argc of 3. Because every argument is looked at, a value such as a
    // person's name cannot be "--json". The last --encoding= wins.
    int kept = 1;
    const char* encoding = "locale";
    for (int i = 1; i < argc; ++i) {
        if (std::strcmp(argv[i], "--json") == 0)
            JsonOutput = true;
        else if (std::strncmp(argv[i], "--encoding=", 11) == 0)
            encoding = argv[i] + 11;
        else
            argv[kept++] = argv[i];
    }
    argc = kept;
    // Keeps the rule of main() that a null pointer follows the last argument.
    argv[argc] = nullptr;
    // Runs without an --encoding= too, so that the default is set up before a command prints.
    return SetOutputEncoding(encoding);
}

int ShowPositions(const char* dateText) {
    CalendarDate date;
    if (!ParseFullDate(dateText, date))
        return Fail(DateProblem, dateText);
    // Fills PositionList, which both forms of output read.
    ComputePositions(CenturiesSince1900(date.month, date.day, date.year));
    if (JsonOutput) {
        PrintPositionsJson(date);
        return 0;
    }
    for (int b = 0; b < PositionCount; ++b)
        std::printf("%s %d %d %d\n", BodyNames[b], PositionList[b].degree, PositionList[b].sign,
                    PositionList[b].minutes);
    return 0;
}

// The common first step of chart and transits. It leaves the date in HoroscopeDate and the rows in
// ChartTable; a result other than 0 means that the message is already printed and the caller just
// returns it.
int BuildChart(const char* birthText, const char* dateText) {
    if (!UsableBirthText(birthText))
        return Fail(BirthTextProblem, birthText);
    // Stored straight into the global, because BuildChartFor takes the date of the transit rows
    // from there.
    if (!ParseFullDate(dateText, HoroscopeDate))
        return Fail(DateProblem, dateText);
    // BuildChartFor fails for a text that names no month, and UsableBirthText has already refused
    // such texts.
    BuildChartFor(birthText);
    return 0;
}

int ShowChart(const char* birthText, const char* dateText) {
    if (int status = BuildChart(birthText, dateText); status != 0)
        return status;
    if (JsonOutput) {
        PrintChartJson(birthText, HoroscopeDate);
        return 0;
    }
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
    // Needs the chart built above. The search starts at HoroscopeDate and leaves the day it found
    // in TransitList, which is why that day is printed and not the one asked for.
    FindTransits(HoroscopeDate);
    if (JsonOutput) {
        PrintTransitsJson(birthText, HoroscopeDate);
        return 0;
    }
    std::printf("day %02d/%02d/%04d\n", TransitList.day.month, TransitList.day.day,
                TransitList.day.year);
    for (int i = 0; i < TransitCount(); ++i)
        std::printf("%s\n", TransitList.names[i]);
    return 0;
}

// A date text as the birth-date field would take it, in either form.
int ShowCheck(const char* text) {
    // The four-digit form has its own check; from both, 0 means usable. The verdict goes to
    // standard output, and the exit status is 0 for an unusable text as well.
    const int result = HasFourDigitYear(text) ? CheckBirthDateText(text) : CheckDateText(text);
    if (JsonOutput) {
        JsonWriter json;
        json.BeginObject()
            .Key("text")
            .String(ProgramTextToUtf8(text, std::strlen(text)))
            .Key("usable")
            .Bool(result == 0)
            .EndObject()
            .Finish();
        return 0;
    }
    std::printf("%d\n", result);
    return 0;
}

// A text field of the record, up to its terminator or the end of its field.
void PrintField(const char* label, const char* field, std::size_t size) {
    // The value is printed by length, as a field filled to its end has no terminator for %s to
    // stop at.
    std::printf("%s=", label);
    PrintProgramText(field, strnlen(field, size));
    std::putchar('\n');
}

int ShowRecord(const char* path) {
    // Empties the record first, so that nothing from before the load can show up among the fields
    // printed.
    ClearBirthRecord();
    if (!LoadBirthFile(path)) {
        // The reason, from a second look at the file (the record's loader
        // only says that it failed).
        errno = 0;
        if (std::FILE* file = std::fopen(path, "rb")) {
            std::fclose(file);
            // The file opens, so there is no system error to quote and the message goes out
            // without a reason.
            return Fail("cannot open the record file", path);
        }
        return FailBecause("cannot open the record file", path, std::strerror(errno));
    }
    if (JsonOutput) {
        PrintRecordJson();
        return 0;
    }
    PrintField("name", BirthRecord.name, sizeof BirthRecord.name);
    PrintField("birthDate", BirthRecord.birthDate, sizeof BirthRecord.birthDate);
    std::printf("birthYear=%d\nbirthYearFrom=%s\n", BirthYearOfRecord(),
                FullBirthYear != NoFullBirthYear ? "extension" : "birthDate");
    PrintField("birthTime", BirthRecord.birthTime, sizeof BirthRecord.birthTime);
    std::printf("mapX=%d\nmapY=%d\n", BirthRecord.mapX, BirthRecord.mapY);
    // Same precision as in the JSON output, so both forms show the same digits.
    std::printf("mapFractionX=%.9g\nmapFractionY=%.9g\n",
                static_cast<double>(BirthRecord.mapFractionX),
                static_cast<double>(BirthRecord.mapFractionY));
    return 0;
}

} // namespace

int RunCli(int argc, char** argv) {
    // Recognized only as the sole argument and before the output options are taken out: "--json
    // --help" ends at the unknown-option message below.
    if (argc == 2 && (std::strcmp(argv[1], "--help") == 0 || std::strcmp(argv[1], "-h") == 0)) {
        std::fputs(Usage, stdout);
        std::fputs(Commands, stdout);
        return 0;
    }
    if (argc == 2 && std::strcmp(argv[1], "--version") == 0) {
        std::printf("zodikon-cli %s\n", ZODIKON_VERSION);
        return 0;
    }
    // Must come before the count is tested, since it shortens argc: a lone --json leaves no
    // command.
    if (!ReadOutputOptions(argc, argv))
        return Fail("not an encoding (locale or cp1252)", "--encoding");
    if (argc < 2) {
        std::fputs("zodikon-cli: no command (zodikon-cli --help lists them)\n", stderr);
        return ExitUsage;
    }
    const char* command = argv[1];
    if (command[0] == '-')
        return Fail("unknown option", command);
    // Past this point the name is one of the known commands. MissingArguments and ExtraArgument
    // rely on that, and so does the last return of this function.
    if (CommandArguments(command) == nullptr)
        return UnknownCommand(command);

    // The commands of a fixed number of arguments.
    struct Fixed {
        const char* name;
        // Counts what follows the command, without the program and the command itself, hence the
        // argc - 2 below.
        int count;
    };
    // Calendar and report are not listed because they take options; they get argc and argv whole.
    // For the others this check is what makes the direct use of argv[2] and argv[3] below valid.
    for (const Fixed& fixed :
         {Fixed{"positions", 1}, Fixed{"chart", 2}, Fixed{"transits", 2}, Fixed{"check", 1},
          Fixed{"record", 1}, Fixed{"sign", 1}, Fixed{"step", 3}, Fixed{"texts", 0}}) {
        if (std::strcmp(command, fixed.name) != 0)
            continue;
        if (argc - 2 < fixed.count)
            return MissingArguments(command);
        // Names the first surplus argument: for "positions A B" the count is 2 against 1, and
        // argv[3], "B", is reported.
        if (argc - 2 > fixed.count)
            return ExtraArgument(command, argv[2 + fixed.count]);
    }
    if (std::strcmp(command, "positions") == 0)
        return ShowPositions(argv[2]);
    if (std::strcmp(command, "chart") == 0)
        return ShowChart(argv[2], argv[3]);
    if (std::strcmp(command, "transits") == 0)
        return ShowTransits(argv[2], argv[3]);
    if (std::strcmp(command, "check") == 0)
        return ShowCheck(argv[2]);
    if (std::strcmp(command, "record") == 0)
        return ShowRecord(argv[2]);
    if (std::strcmp(command, "report") == 0)
        return RunReportCommand(argc, argv);
    if (std::strcmp(command, "sign") == 0)
        return RunSignCommand(argc, argv);
    if (std::strcmp(command, "texts") == 0)
        return RunTextsCommand(argc, argv);
    if (std::strcmp(command, "calendar") == 0)
        return RunCalendarCommand(argc, argv);
    // Only step is left here. A command that has a form but no branch above would end up in this
    // call too, so add its branch before this line.
    return RunStepCommand(argc, argv);
}
