// What caret.cpp offers painting: the caret hides while a window that may
// cover it paints.
#pragma once

#include "win16/window.h"

namespace win16::user {

void HideCaretForPaint(HWND painting);
void ShowCaretAfterPaint(HWND painting);

} // namespace win16::user
