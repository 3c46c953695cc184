// The Birth Place window (the document window of kind 259): the map of the
// United States, where a click records the birthplace and marks it.
#pragma once

#include <win16/win16.h>

// Where the marker was last drawn in the map window.
extern POINT MarkerPos;

// Loading a record moves the marker to the record's point (the record
// file's MoveMarkerHook).
void MoveMarker(int x, int y);
void PaintBirthplaceMap(HWND window, HDC surface);
// A press of the left button at (x, y) of the map window's client area.
void PickBirthplace(HWND window, int x, int y);
// The cross in a circle at (x, y), with the selected pen.
void DrawMarker(HDC surface, int x, int y);
