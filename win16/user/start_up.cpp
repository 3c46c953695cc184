/*
 * Runs the set-up steps of USER's parts in a fixed order, once per process, guarded by a static
 * flag.
 */
#include "user/start_up.h"

#include "user/controls/control_common.h"
#include "user/controls/scroll_bar_internal.h"
#include "user/dialogs/dialog_internal.h"
#include "user/mdi/mdi_internal.h"
#include "user/menus/menu_window.h"

namespace win16::user {

void StartUser() {
    static bool started = false;
    if (started)
        return;
    // Set before the steps, so a nested call returns at once.
    started = true;
    RegisterControlClasses();
    controls::SetFocusListener(dialog::ControlGotFocus);
    RegisterMessageBoxClass();
    mdi::RegisterClasses();
    InstallMenuHooks();
    scrollbars::InstallWindowBars();
}

} // namespace win16::user
