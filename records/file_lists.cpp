// The Get File and Delete File windows.
#include "records/file_lists.h"

void FillFileList(HWND, WORD) {}
void GetFileOk(HWND) {}
void OpenSelectedFile(HWND) {}
void DeleteSelectedFile(HWND) {}
BOOL RESETBIRTHINFO(HWND, LPARAM) {
    return 1;
}
