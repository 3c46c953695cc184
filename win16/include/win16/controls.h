// The standard control classes: BUTTON, EDIT, STATIC, LISTBOX, SCROLLBAR, COMBOBOX.
#pragma once

#include "win16/types.h"
