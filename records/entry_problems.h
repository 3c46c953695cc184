// The four problems that keep a birth record from being used, how the record
// is checked for them, and how the user is told.
#pragma once

#include <win16/win16.h>

// In problem order; a problem's number is its row + 1.
constexpr int EntryProblemCount = 4;
constexpr int EntryMessageSize = 40;
struct EntryProblem {
    char message[EntryMessageSize];
    WORD focusControl;
};
extern const EntryProblem EntryProblemTable[EntryProblemCount];

constexpr int NameProblem = 1;
constexpr int DateProblem = 2;
constexpr int TimeProblem = 3;
constexpr int BirthplaceProblem = 4;

// 0 when the record may be used, else the number (1-4) of its first problem.
int CheckBirthRecord();
// The record's birth date passes the check (problem 2 is not among its problems).
BOOL BirthDateUsable();
// Tells the user of a problem and puts the focus on the control to correct
// (the problem's own one when control is 0).
void ShowEntryProblem(HWND window, int problem, WORD control);
