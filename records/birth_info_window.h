// The Birth Information window (the document window of kind 265) and the one
// command handler of every document window.
#pragma once

#include <win16/win16.h>

// Ids of the Birth Information window's controls.
constexpr WORD NameField = 701;
constexpr WORD BirthDateField = 702;
constexpr WORD SunSignText = 703;
constexpr WORD BirthTimeField = 705;
constexpr WORD BirthplaceButton = 721;
constexpr WORD HoroscopeButton = 722;

// The four problems that keep a record from being used, in problem order.
constexpr int EntryProblemCount = 4;
constexpr int EntryMessageSize = 40;
struct EntryProblem {
    char message[EntryMessageSize];
    WORD focusControl;
};
extern const EntryProblem EntryProblemTable[EntryProblemCount];

// Handles a command of a document window: its control id and notification.
LRESULT MdiDialogCommand(HWND window, WORD id, WORD notification);
// Puts the record into a newly created Birth Information window.
void ShowBirthRecord(HWND window);
// Copies the window's three fields into the record.
void ReadBirthFields(HWND window);
// 0 when the record may be used, else the number (1-4) of its first problem.
int CheckBirthRecord();
// Tells the user of a problem and puts the focus on the control to correct
// (the problem's own one when control is 0).
void ShowEntryProblem(HWND window, int problem, WORD control);
