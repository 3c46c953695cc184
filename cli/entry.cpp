/*
 * Runs the commands after win16 has checked its environment settings.
 */
#include <win16/environment.h>

#include "cli/cli.h"

int main(int argc, char** argv) {
    win16::environment::ExitOnUnusableSettings("zodikon-cli");
    return RunCli(argc, argv);
}
