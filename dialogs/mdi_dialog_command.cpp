// The one command handler of every document window: the controls of all
// windows have distinct ids, so one switch serves them all.
#include "dialogs/mdi_dialog_command.h"

#include "horoscope/horoscope_window.h"
#include "program/document_window.h"
#include "program/program.h"
#include "records/birth_info_window.h"
#include "records/file_lists.h"
#include "resources/ids.h"

// The MDI client destroys the window at once.
static void CloseDocument(HWND window) {
    MarkClosing(window);
    SendMessage(GetParent(window), WM_MDIDESTROY, window, 0);
}

LRESULT MdiDialogCommand(HWND window, WORD id, WORD notification) {
    switch (id) {
        case IDOK: // Enter moves on like Tab
            PostMessage(window, WM_NEXTDLGCTL, 0, 0);
            break;
        case IDCANCEL:
            // Typing not saved is not thrown away unasked.
            if (GetDialogKind(window) == IDM_BIRTH_INFO && !IsClosing(window) &&
                !MayCloseBirthInfo(window))
                break;
            CloseDocument(window);
            break;
        case IDC_GET_FILE_OK:
            GetFileOk(window);
            break;
        case IDC_DELETE_LIST:
            if (notification == LBN_DBLCLK)
                PostMessage(window, WM_COMMAND, IDC_DELETE_BUTTON, 0);
            break;
        case IDC_GET_LIST:
            if (notification == LBN_DBLCLK)
                PostMessage(window, WM_COMMAND, IDC_GET_FILE_OK, 0);
            break;
        case IDC_DELETE_BUTTON:
            DeleteSelectedFile(window);
            break;
        case IDC_NAME:
            if (notification == EN_KILLFOCUS)
                CopyNameField(window);
            break;
        case IDC_BIRTH_DATE:
            if (notification == EN_KILLFOCUS)
                BirthDateFieldLostFocus(window);
            else if (notification == UnusableDateNote)
                ShowUnusableDate(window);
            break;
        case IDC_BIRTH_TIME:
            if (notification == EN_KILLFOCUS)
                CopyBirthTimeField(window);
            break;
        case IDC_BIRTHPLACE_BUTTON:
            PostToFrame(window, IDM_BIRTH_PLACE);
            break;
        case IDC_HOROSCOPE_BUTTON:
            DisplayHoroscope(window);
            break;
        case IDC_HOROSCOPE_DATE:
            if (notification == EN_KILLFOCUS)
                HoroscopeDateFieldLostFocus(window);
            break;
    }
    return 1;
}
