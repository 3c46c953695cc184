// The standard control classes, registered once as system classes (they
// survive the program's own classes being dropped) with parent-clipped
// surfaces, so that a control may draw onto the dialog around it.
#include "user/controls/control_common.h"

namespace win16::user {

namespace {

void Register(const char* name, WNDPROC proc, UINT style, LPCSTR cursor) {
    WNDCLASS wc{};
    wc.style = style | CS_PARENTDC | CS_GLOBALCLASS;
    wc.lpfnWndProc = proc;
    wc.hCursor = LoadCursor(0, cursor);
    wc.lpszClassName = name;
    RegisterClass(&wc);
}

} // namespace

void RegisterControlClasses() {
    Register("BUTTON", controls::ButtonProc, 0, IDC_ARROW);
    Register("EDIT", controls::EditProc, CS_DBLCLKS, IDC_IBEAM);
    Register("STATIC", controls::StaticProc, 0, IDC_ARROW);
    Register("LISTBOX", controls::ListBoxProc, CS_DBLCLKS, IDC_ARROW);
    Register("COMBOBOX", controls::ComboBoxProc, 0, IDC_ARROW);
    Register("SCROLLBAR", controls::ScrollBarProc, CS_DBLCLKS, IDC_ARROW);
}

} // namespace win16::user
