/*
 * Sets USER up once per process and clears its state on request, by calling each part in turn.
 */
#include "user/start_up.h"

#include "user/controls/control_common.h"
#include "user/controls/scroll_bar_internal.h"
#include "user/dialogs/dialog_internal.h"
#include "user/help/help_viewer.h"
#include "user/mdi/mdi_internal.h"
#include "user/menus/menu_window.h"
#include "user/menus/menus_state.h"
#include "user/wm/wm_state.h"

namespace win16::user {

void StartUser() {
    static bool started = false;
    if (started)
        return;
    started = true;
    RegisterControlClasses();
    controls::SetFocusListener(dialog::ControlGotFocus);
    RegisterMessageBoxClass();
    mdi::RegisterClasses();
    InstallMenuHooks();
    scrollbars::InstallWindowBars();
}

// The flag in StartUser survives this, so a later StartUser registers nothing again and relies on
// what the first call set up.
void ResetUser() {
    ResetWindowManager();
    controls::ResetControls();
    ResetMenus();
    mdi::ResetMdi();
    dialog::ResetDialogs();
    help::ResetHelpViewer();
}

} // namespace win16::user
