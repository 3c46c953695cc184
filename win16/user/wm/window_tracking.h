// Moving and sizing a top-level window by the layer itself: a drag of its
// caption or border, or the system menu's Move and Size with the arrow keys.
#pragma once

#include "backend/backend.h"
#include "win16/window.h"

namespace win16::user {

// Starts the drag for the system command SC_MOVE or SC_SIZE (the low four
// bits: 0 for the keys, or the border); screen is the mouse's place.
void BeginTracking(HWND hwnd, WPARAM command, POINT screen);
// The event goes to a drag in progress, or to a held caption box: true when
// it was used up.
bool TrackingTakes(const backend::InputEvent& e);
bool IsTracking();
// Lets go of a drag, leaving the window where it is.
void EndTracking();

} // namespace win16::user
