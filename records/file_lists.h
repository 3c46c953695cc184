// The Get File and Delete File windows: the names of the saved birth records
// in a list, opened or deleted by the one chosen.
#pragma once

#include <win16/win16.h>

void FillFileList(HWND window, WORD list);
// Get File's OK: closes the record's windows, loads the chosen record and
// opens it, then closes the Get File window.
void GetFileOk(HWND window);
void OpenSelectedFile(HWND window);
void DeleteSelectedFile(HWND window);
// Closes a Birth Information or horoscope window; goes on to the next.
BOOL RESETBIRTHINFO(HWND window, LPARAM unused);
