// Reading a message box from tests and the screenshot tool: the box draws its
// text itself, so the text is asked of the box.
#pragma once

#include <string>

#include "win16/types.h"

namespace win16::automation {

// The text of an open message box; empty for any other window.
std::string MessageBoxText(HWND box);

// Presses the default button of the message box that waits for an answer
// (the one opened last), through the message queue; false when none waits.
bool AnswerMessageBox();

} // namespace win16::automation
