// zodikon-cli's commands for the report, the Sun-sign text and the text check.
#pragma once

// report BIRTHTEXT MM/DD/YYYY [--silly] [--name NAME]
int RunReportCommand(int argc, char** argv);
// sign BIRTHTEXT
int RunSignCommand(int argc, char** argv);
// texts [DIRECTORY]: DIRECTORY is the resources directory, by default that of
// ZODIKON_SOURCE_DIR or of the source tree the program was built from.
int RunTextsCommand(int argc, char** argv);
