// The owner-drawn controls of the document windows: the two picture buttons of
// the Birth Information window, the horoscope window's arrow buttons and the
// items of the two file lists.
#pragma once

#include <win16/win16.h>

void DrawHoroscopeButton(const DRAWITEMSTRUCT* item);
void DrawBirthplaceButton(const DRAWITEMSTRUCT* item);
void DrawUpArrowButton(const DRAWITEMSTRUCT* item);
void DrawDownArrowButton(const DRAWITEMSTRUCT* item);
void DrawFileListItem(const DRAWITEMSTRUCT* item);
