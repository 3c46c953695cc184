// zodikon-cli's commands: the arguments as main() has them (argv[0] the
// program), the exit status as the result (0, 1 for a failed check, 2 for
// arguments it cannot use).
#pragma once

int RunCli(int argc, char** argv);
