// Resources: FindResource, LoadResource, LockResource, SizeofResource, FreeResource.
//
// Names and named types are matched without regard to case; an integer id is
// passed as MAKEINTRESOURCE(id) or as the string "#id". The instance handle
// is accepted and not used: the program has one module.
#pragma once

#include "win16/types.h"

inline LPCSTR const RT_ICON = MAKEINTRESOURCE(1);
inline LPCSTR const RT_BITMAP = MAKEINTRESOURCE(2);
inline LPCSTR const RT_MENU = MAKEINTRESOURCE(4);
inline LPCSTR const RT_DIALOG = MAKEINTRESOURCE(5);

// The resource of that name and type, or 0.
HRSRC FindResource(HINSTANCE instance, LPCSTR name, LPCSTR type);

// A handle to the resource's bytes, or 0. Loading a loaded resource again
// returns the same handle and counts one more use.
HGLOBAL LoadResource(HINSTANCE instance, HRSRC resource);

// The resource's bytes (a private copy: writing to them changes nothing
// else), or nullptr for a handle that names no loaded resource.
void* LockResource(HGLOBAL loaded);

// The number of bytes of the resource, 0 for an unknown handle.
DWORD SizeofResource(HINSTANCE instance, HRSRC resource);

// Counts one use less; the bytes are released with the last. Returns FALSE
// on success and TRUE for a handle that names no loaded resource.
BOOL FreeResource(HGLOBAL loaded);
