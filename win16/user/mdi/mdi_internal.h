// What the MDI client, the frame's and the children's default procedures and
// the icon titles share: the client's record of its document windows.
#pragma once

#include <map>
#include <string>
#include <vector>

#include "win16/mdi.h"
#include "win16/menu.h"
#include "win16/window.h"

namespace win16::user::mdi {

struct ClientState {
    HWND client = 0;
    HMENU windowMenu = 0;    // the popup that lists the children
    int windowMenuBase = -1; // its own item count before the list, -1 while not listed
    UINT firstChildId = 0;
    std::vector<HWND> children; // in creation order: the window list's order
    HWND active = 0;
    HWND maximized = 0;     // the child whose boxes are in the frame's bar
    std::string frameTitle; // the frame's own caption while a child is maximized
    bool activating = false;
};

// MDI's whole state: each client's record, and the title window of each
// minimized document window (icon_title.cpp).
struct MdiState {
    std::map<HWND, ClientState> clients;
    std::map<HWND, HWND> titles;
};
MdiState& Mdi();
void ResetMdi();

// The record of a client, or nullptr when the window is none.
ClientState* FindClient(HWND client);
// The client of a document window, or 0.
HWND ClientOf(HWND child);

void Activate(ClientState& state, HWND child);
// A child was maximized, minimized or restored (its WM_SIZE).
void ChildStateChanged(ClientState& state, HWND child);
// A child's title changed.
void ChildRetitled(ClientState& state, HWND child);
// Shows the frame's caption, merged with a maximized child's title.
void ShowFrameTitle(ClientState& state);
void SetFrameBaseTitle(ClientState& state, LPCSTR title);
// Where a maximized child goes: its client area over the whole MDI client,
// its caption and borders outside.
RECT MaximizedChildRect(HWND client, HWND child);
// Puts the client over the frame's whole client area.
void FitClientToFrame(HWND frame, HWND client);

// icon_title.cpp: the title below a minimized child's icon.
void ShowIconTitle(HWND child);
void PlaceIconTitle(HWND child);
void RemoveIconTitle(HWND child);
void RepaintIconTitle(HWND child);
HWND IconTitleOf(HWND child);

// The MDICLIENT class, a system class.
void RegisterClasses();

} // namespace win16::user::mdi
