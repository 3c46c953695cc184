// What window_class.cpp offers window creation and the automation: the
// registered classes by name.
#pragma once

#include "user/wm/window_object.h"

namespace win16::user {

WindowClass* FindWindowClass(LPCSTR name);

} // namespace win16::user
