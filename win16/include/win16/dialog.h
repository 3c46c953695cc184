// The dialog manager: DefDlgProc, IsDialogMessage and the dialog item helpers.
#pragma once

#include "win16/types.h"
