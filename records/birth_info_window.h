// The Birth Information window (the document window of kind 265): the
// person's name, birth date and time, copied into the BirthRecord as each
// field loses the focus, and the two buttons.
#pragma once

#include <win16/win16.h>

// Puts the record into a newly created Birth Information window.
void ShowBirthRecord(HWND window);
// Copies the window's three fields into the record.
void ReadBirthFields(HWND window);

// A field into the record.
void CopyNameField(HWND window);
void CopyBirthDateField(HWND window);
void CopyBirthTimeField(HWND window);
// The date field lost the focus: the date into the record, and its chart.
void BirthDateFieldLostFocus(HWND window);
// The notification, of the date field's id, that a shown record's date
// cannot be used: posted while the window opens, so that the message comes
// once the window is there.
constexpr WORD UnusableDateNote = 0x7E00;
void ShowUnusableDate(HWND window);
// Checks the record, saves it and asks for its horoscope.
void DisplayHoroscope(HWND window);
// The user closes the window: TRUE when it may go. With typing that is not
// saved, the user is asked whether to save it first (Yes saves it as the
// horoscope button does; Cancel, or a save that cannot be made, keeps the
// window).
BOOL MayCloseBirthInfo(HWND window);
// The same question for the open Birth Information window, if any, before
// its typing is replaced or closed along with every other window (Exit,
// Close All, File New, Get File's OK); true when the user lets it go.
BOOL MayLeaveBirthInfo();
