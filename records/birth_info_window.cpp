// The Birth Information window and the command handler of the document windows.
#include "records/birth_info_window.h"

const EntryProblem EntryProblemTable[EntryProblemCount] = {
    {"Please enter a name", NameField},
    {"Sorry, I can't use this date", BirthDateField},
    {"Sorry, I can't use this time", BirthTimeField},
    {"Please select your birthplace", BirthplaceButton},
};

LRESULT MdiDialogCommand(HWND, WORD, WORD) {
    return 1;
}

void ShowBirthRecord(HWND) {}

void ReadBirthFields(HWND) {}

int CheckBirthRecord() {
    return 0;
}

void ShowEntryProblem(HWND, int, WORD) {}
