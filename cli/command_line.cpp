/*
 * Turns a wrong call into one line on standard error and hands back ExitUsage, so that a command
 * can report and leave in a single return statement. The table Forms supplies the wording for
 * missing and surplus arguments, and it also decides which names count as commands.
 */
#include "cli/command_line.h"

#include <cstdio>
#include <cstring>

namespace {

struct CommandForm {
    const char* name;
    const char* arguments; // as the usage line writes them
    const char* needs;     // what a call without them lacks
};

// A command must have its row here before it can run: RunCli refuses a name for which
// CommandArguments finds none.
const CommandForm Forms[] = {
    {"positions", "DATE", "a date"},
    {"chart", "BIRTHDATE DATE", "a birth date and a date"},
    {"transits", "BIRTHDATE DATE", "a birth date and a date"},
    {"calendar", "BIRTHDATE FROM TO [--ics] [--variant serious|silly] [--name NAME]",
     "a birth date and the first and the last day"},
    {"report", "BIRTHDATE DATE [--silly] [--name NAME]", "a birth date and a date"},
    {"sign", "BIRTHDATE", "a birth date"},
    {"record", "FILE", "a record file"},
    {"check", "DATETEXT", "a date text"},
    {"step", "up|down FIELDTEXT DATE", "up or down, a date field's text and the date shown"},
    {"texts", "", "nothing"},
};

const CommandForm* Find(const char* command) {
    for (const CommandForm& form : Forms)
        if (std::strcmp(form.name, command) == 0)
            return &form;
    return nullptr;
}

} // namespace

int Fail(const char* message, const char* argument) {
    std::fprintf(stderr, "zodikon-cli: %s: \"%s\"\n", message, argument);
    return ExitUsage;
}

int FailBecause(const char* message, const char* argument, const char* reason) {
    std::fprintf(stderr, "zodikon-cli: %s: \"%s\": %s\n", message, argument, reason);
    return ExitUsage;
}

// The command must be one of Forms, as its row is used without a test; RunCli makes sure of that
// before it starts a command.
int MissingArguments(const char* command) {
    const CommandForm* form = Find(command);
    std::fprintf(stderr, "zodikon-cli: %s needs %s (usage: zodikon-cli %s %s)\n", command,
                 form->needs, command, form->arguments);
    return ExitUsage;
}

int ExtraArgument(const char* command, const char* argument) {
    const CommandForm* form = Find(command);
    // The blank before the arguments is left out when there are none, so texts gives "usage:
    // zodikon-cli texts)".
    std::fprintf(stderr, "zodikon-cli: %s takes no argument \"%s\" (usage: zodikon-cli %s%s%s)\n",
                 command, argument, command, form->arguments[0] != '\0' ? " " : "",
                 form->arguments);
    return ExitUsage;
}

int UnknownCommand(const char* command) {
    std::fprintf(stderr, "zodikon-cli: unknown command \"%s\" (zodikon-cli --help lists them)\n",
                 command);
    return ExitUsage;
}

// A command without arguments gives an empty text, not nullptr, so callers must compare with
// nullptr to tell whether a command exists.
const char* CommandArguments(const char* command) {
    const CommandForm* form = Find(command);
    return form != nullptr ? form->arguments : nullptr;
}
