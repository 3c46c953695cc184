// The interpretation texts that the program carries, as "TEXT" resources:
// the transit texts of the report and the Sun-sign texts.
#pragma once

#include <win16/win16.h>

constexpr char TextResourceType[] = "TEXT";

// The "TEXT" resource of that name, loaded, or 0 when there is none; size
// receives its stored size (the text, its NUL and the padding). Lock it to
// read the text and release it with FreeResource.
HGLOBAL LoadTextResource(LPCSTR name, DWORD& size);

// The length of a locked text, never reading past its stored size.
DWORD TextLength(const void* text, DWORD size);
