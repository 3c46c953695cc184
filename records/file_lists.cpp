// The Get File and Delete File windows: each lists the names of the "Files"
// section, in the settings file's order, and opens or deletes the record of
// the one chosen.
#include "records/file_lists.h"

#include <cstring>

#include "ephemeris/chart.h"
#include "program/document_window.h"
#include "program/program.h"
#include "records/birth_info_window.h"
#include "records/birth_record.h"
#include "records/save_problem.h"
#include "resources/ids.h"

namespace {

// The names are read into a block of this size first, and into one twice as
// large while they do not fit, so that every saved person is listed. The size
// that held them stays for the next reading, which then asks once.
constexpr int FirstKeyBufferSize = 1024;
constexpr int LargestKeyBufferSize = 1 << 24;
int KeyBufferSize = FirstKeyBufferSize;
constexpr int ItemSize = 64;
constexpr WORD CloseCommand = 2;

char ItemBuffer[ItemSize];

// All key names of the section, each ended by a NUL, in a movable block;
// 0 when there is no memory. length receives the bytes of the names.
HGLOBAL ReadFilesKeys(int& length) {
    for (int size = KeyBufferSize;; size *= 2) {
        const HGLOBAL block = GlobalAlloc(GMEM_MOVEABLE | GMEM_ZEROINIT, static_cast<DWORD>(size));
        if (block == 0)
            return 0;
        char* keys = static_cast<char*>(GlobalLock(block));
        length = GetPrivateProfileString(FilesSection, nullptr, "", keys, size, SettingsFile);
        GlobalUnlock(block);
        // A list that was cut short comes back as size - 2 bytes.
        if (length < size - 2 || size >= LargestKeyBufferSize) {
            KeyBufferSize = size;
            return block;
        }
        GlobalFree(block);
    }
}

// The key whose name the list shows as name; false when there is none. The
// name's own key is tried first; only a key written in another way (by hand)
// is looked for among all of them.
bool FindFilesKey(const char* name, char key[ListedKeySize]) {
    EncodeFilesKey(name, key);
    if (HasFilesEntry(key)) {
        char shown[ItemSize];
        DecodeFilesKey(key, shown, sizeof shown);
        if (std::strcmp(shown, name) == 0)
            return true;
    }
    int length = 0;
    const HGLOBAL block = ReadFilesKeys(length);
    if (block == 0)
        return false;
    const char* keys = static_cast<const char*>(GlobalLock(block));
    bool found = false;
    for (int at = 0; at < length && !found; at += static_cast<int>(std::strlen(keys + at)) + 1) {
        char shown[ItemSize];
        DecodeFilesKey(keys + at, shown, sizeof shown);
        if (std::strcmp(shown, name) == 0 && std::strlen(keys + at) < ListedKeySize) {
            std::strcpy(key, keys + at);
            found = true;
        }
    }
    GlobalUnlock(block);
    GlobalFree(block);
    return found;
}

// The record path listed under the name, or the empty text. A path too long
// for the path buffer is not cut short: a shortened path could name another
// file.
void LookUpRecordPath(const char* name, char path[RecordPathSize]) {
    path[0] = '\0';
    char key[ListedKeySize];
    if (!FindFilesKey(name, key))
        return;
    char value[RecordPathSize + 1];
    GetPrivateProfileString(FilesSection, key, "", value, sizeof value, SettingsFile);
    if (std::strlen(value) < RecordPathSize)
        std::strcpy(path, value);
}

// The selected item's name into the item buffer; its index, or LB_ERR.
int CopySelectedName(HWND window, WORD list) {
    std::memset(ItemBuffer, 0, sizeof ItemBuffer);
    const int selected = static_cast<int>(SendDlgItemMessage(window, list, LB_GETCURSEL, 0, 0));
    if (selected == LB_ERR)
        return LB_ERR;
    const LRESULT length = SendDlgItemMessage(window, list, LB_GETTEXTLEN, selected, 0);
    if (length >= 0 && length < ItemSize)
        SendDlgItemMessage(window, list, LB_GETTEXT, selected,
                           reinterpret_cast<LPARAM>(ItemBuffer));
    return selected;
}

void AddListItem(HWND list, const char* key) {
    std::memset(ItemBuffer, 0, sizeof ItemBuffer);
    DecodeFilesKey(key, ItemBuffer, sizeof ItemBuffer);
    SendMessage(list, LB_ADDSTRING, 0, reinterpret_cast<LPARAM>(ItemBuffer));
}

// The colours and the text offset that the owner-drawn items are drawn with.
void RefreshListDrawingValues(HWND window) {
    ListSelectedTextColour = GetSysColor(COLOR_HIGHLIGHTTEXT);
    ListSelectedBackColour = GetSysColor(COLOR_HIGHLIGHT);
    ListTextColour = GetSysColor(COLOR_WINDOWTEXT);
    ListBackColour = GetSysColor(COLOR_APPWORKSPACE);
    const HDC surface = GetDC(window);
    TEXTMETRIC metrics;
    GetTextMetrics(surface, &metrics);
    ReleaseDC(window, surface);
    const int lift =
        ListItemHeight - metrics.tmHeight + metrics.tmDescent / 2 + metrics.tmInternalLeading / 2;
    ListTextOffset = static_cast<WORD>(lift) / 2;
}

} // namespace

void FillFileList(HWND window, WORD list) {
    const HWND control = GetDlgItem(window, list);
    std::memset(ItemBuffer, 0, sizeof ItemBuffer);
    SendMessage(control, WM_SETREDRAW, FALSE, 0);
    int length = 0;
    if (const HGLOBAL block = ReadFilesKeys(length)) {
        const char* keys = static_cast<const char*>(GlobalLock(block));
        // The first name is listed even when it is empty: an empty section
        // shows one empty item.
        AddListItem(control, keys);
        for (int at = static_cast<int>(std::strlen(keys)) + 1; at < length;
             at += static_cast<int>(std::strlen(keys + at)) + 1)
            AddListItem(control, keys + at);
        GlobalUnlock(block);
        GlobalFree(block);
    }
    SendMessage(control, WM_SETREDRAW, TRUE, 0);
    InvalidateRect(control, nullptr, TRUE);
    RefreshListDrawingValues(window);
}

void GetFileOk(HWND window) {
    // Another person replaces the typing in Birth Information.
    if (!MayLeaveBirthInfo())
        return;
    EnumChildWindows(MdiClientWindow, RESETBIRTHINFO, 0);
    OpenSelectedFile(window);
    PostToFrame(window, IDM_BIRTH_INFO);
    PostMessage(window, WM_COMMAND, CloseCommand, 0);
}

void OpenSelectedFile(HWND window) {
    ClearBirthRecord();
    ClearChartTable();
    // With nothing selected no entry is looked up: a hand-made entry with an
    // empty key would otherwise be opened.
    char path[RecordPathSize] = "";
    if (CopySelectedName(window, IDC_GET_LIST) != LB_ERR)
        LookUpRecordPath(ItemBuffer, path);
    // The path stays the record's file even when it cannot be read, so that
    // a save makes the file there again. (The load copies the path itself,
    // so it is handed a copy.)
    std::strcpy(CurrentRecordFile, path);
    if (LoadBirthFile(path))
        WritePrivateProfileString(ProgramSection, "LastFile", path, SettingsFile);
}

// With nothing selected, nothing is deleted (not even an entry with an empty key).
// The entry goes first and the file after it: an entry whose file is gone
// would list a person that cannot be opened. Either failure is told, and
// the list keeps a person whose entry stays.
void DeleteSelectedFile(HWND window) {
    const int selected = CopySelectedName(window, IDC_DELETE_LIST);
    if (selected == LB_ERR)
        return;
    char path[RecordPathSize];
    LookUpRecordPath(ItemBuffer, path);
    char reason[WSPRINTF_LIMIT];
    char message[WSPRINTF_LIMIT];
    char key[ListedKeySize];
    if (FindFilesKey(ItemBuffer, key) &&
        !WritePrivateProfileString(FilesSection, key, nullptr, SettingsFile)) {
        DescribeLastFileError(reason, sizeof reason);
        wsprintf(message, "Zodikon could not delete %s: %s.", ItemBuffer, reason);
        MessageBox(window, message, "Zodikon", MB_OK | MB_ICONEXCLAMATION);
        return;
    }
    SendDlgItemMessage(window, IDC_DELETE_LIST, LB_DELETESTRING, selected, 0);
    OFSTRUCT info;
    if (path[0] != '\0' && OpenFile(path, &info, OF_EXIST) != HFILE_ERROR &&
        OpenFile(path, &info, OF_DELETE) == HFILE_ERROR) {
        DescribeLastFileError(reason, sizeof reason);
        wsprintf(message,
                 "Zodikon took %s off the list of saved people, but could not delete the "
                 "record: %s.",
                 ItemBuffer, reason);
        MessageBox(window, message, "Zodikon", MB_OK | MB_ICONEXCLAMATION);
    }
}

BOOL RESETBIRTHINFO(HWND window, LPARAM) {
    const WORD kind = GetDialogKind(window);
    if (kind == IDM_BIRTH_INFO || kind == IDM_HOROSCOPE) {
        // Closed for the record that replaces it: nothing is asked.
        MarkClosing(window);
        SendMessage(window, WM_COMMAND, CloseCommand, 0);
    }
    return 1;
}
