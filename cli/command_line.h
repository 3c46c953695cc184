// What the commands say when their arguments are wrong: one line on standard
// error that names the command and what it lacks or cannot use, and the
// usage status 2.
#pragma once

constexpr int ExitUsage = 2;

// zodikon-cli: MESSAGE: "ARGUMENT"
int Fail(const char* message, const char* argument);
// zodikon-cli: MESSAGE: "ARGUMENT": REASON (the system's reason, e.g. from strerror)
int FailBecause(const char* message, const char* argument, const char* reason);
// zodikon-cli: positions needs a date (usage: zodikon-cli positions DATE)
int MissingArguments(const char* command);
// zodikon-cli: positions takes no argument "extra" (usage: zodikon-cli positions DATE)
int ExtraArgument(const char* command, const char* argument);
// zodikon-cli: unknown command "bogus" (zodikon-cli --help lists the commands)
int UnknownCommand(const char* command);

// A command's arguments as --help lists them ("DATE" for positions), or
// nullptr for a name that is no command.
const char* CommandArguments(const char* command);
