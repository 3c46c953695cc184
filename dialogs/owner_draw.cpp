// The owner-drawn buttons and list items.
#include "dialogs/owner_draw.h"

COLORREF ListSelectedTextColour = 0;
COLORREF ListSelectedBackColour = 0;
COLORREF ListTextColour = 0;
COLORREF ListBackColour = 0;
int ListTextOffset = 0;

void DrawHoroscopeButton(const DRAWITEMSTRUCT*) {}
void DrawBirthplaceButton(const DRAWITEMSTRUCT*) {}
void DrawUpArrowButton(const DRAWITEMSTRUCT*) {}
void DrawDownArrowButton(const DRAWITEMSTRUCT*) {}
void DrawFileListItem(const DRAWITEMSTRUCT*) {}
