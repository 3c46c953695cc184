// The About box (the document window of kind 304): the title, the program's
// icon, the maker's logo and the version text.
#pragma once

#include <win16/win16.h>

void PaintAboutBox(HWND window);
