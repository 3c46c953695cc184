// check-texts: checks the interpretation texts of the resource directory.
//
//   check-texts [RESOURCES_DIRECTORY]
//
// Prints the count, the missing names and every problem; exits with 1 when a
// text is malformed (or, once texts.rc lists every text, when one is missing).
#include <cstdio>

#include "horoscope/text_check/text_check.h"

int main(int argc, char** argv) {
    if (argc > 2) {
        std::fputs("usage: check-texts [RESOURCES_DIRECTORY]\n", stderr);
        return 2;
    }
    const TextCheckReport report = CheckTextDirectory(argc == 2 ? argv[1] : ZODIKON_RESOURCES_DIR);
    PrintTextCheckReport(report, stdout);
    return TextCheckPassed(report) ? 0 : 1;
}
