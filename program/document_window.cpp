/*
 * Recognises document windows by class name, and reads their kind only after that test.
 */
#include "program/document_window.h"

#include <cstring>

bool IsMdiDialog(HWND window) {
    // One byte more than the name needs, so a longer class name with the same beginning still
    // compares unequal.
    char className[sizeof MdiDialogClassName + 1];
    GetClassName(window, className, sizeof className);
    return std::strcmp(className, MdiDialogClassName) == 0;
}

WORD GetDialogKind(HWND window) {
    if (!IsMdiDialog(window))
        return 0;
    return GetWindowWord(window, DialogKindOffset);
}
