// WinHelp and the help viewer.
#pragma once

#include "win16/types.h"

constexpr UINT HELP_CONTEXT = 0x0001;
constexpr UINT HELP_QUIT = 0x0002;
constexpr UINT HELP_INDEX = 0x0003;
constexpr UINT HELP_HELPONHELP = 0x0004;
constexpr UINT HELP_SETINDEX = 0x0005;
constexpr UINT HELP_KEY = 0x0101;

// Opens the help file in the layer's help viewer, a top-level window owned
// by `owner`: HELP_INDEX shows its first topic, HELP_KEY the topic whose
// title is the text at `data`, HELP_QUIT closes the viewer. A file that
// cannot be found is named in a message box. The file's format is described
// in docs/help-format.md.
BOOL WinHelp(HWND owner, LPCSTR helpFile, UINT command, LPARAM data);
