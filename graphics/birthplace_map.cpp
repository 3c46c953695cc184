// The Birth Place window's map and marker.
#include "graphics/birthplace_map.h"

POINT MarkerPos = {0, 0};

void PaintBirthplaceMap(HWND, HDC) {}
void PickBirthplace(HWND, int, int) {}
void DrawMarker(HDC, int, int) {}
