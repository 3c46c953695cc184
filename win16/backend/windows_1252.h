// The program's 8-bit character set is Windows-1252; the desktop speaks
// UTF-8 (typed text, the clipboard, the selection).
#pragma once

#include <string>

namespace win16::backend {

// Each character that Windows-1252 cannot hold becomes "?", and `replaced`
// (when given) counts them; broken sequences are left out.
std::string Utf8ToWindows1252(const std::string& text, int* replaced = nullptr);
// The five codes that Windows-1252 leaves unassigned (0x81, 0x8D, 0x8F,
// 0x90, 0x9D) stand for the control characters of the same number.
std::string Windows1252ToUtf8(const std::string& text);

} // namespace win16::backend
