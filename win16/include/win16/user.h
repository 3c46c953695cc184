// USER: windows, messages, controls, dialogs, menus, MDI and help.
#pragma once

#include "win16/controls.h"
#include "win16/dialog.h"
#include "win16/help.h"
#include "win16/mdi.h"
#include "win16/menu.h"
#include "win16/msgbox.h"
#include "win16/types.h"
#include "win16/window.h"
