/*
 * Loads texts by name and measures them within their stored size.
 */
#include "program/text_resources.h"

#include <cstring>

HGLOBAL LoadTextResource(LPCSTR name, DWORD& size) {
    const HRSRC found = FindResource(0, name, TextResourceType);
    size = SizeofResource(0, found);
    return found == 0 ? 0 : LoadResource(0, found);
}

DWORD TextLength(const void* text, DWORD size) {
    // Counting stops at the first NUL, so padding after it is left out.
    return text == nullptr ? 0 : static_cast<DWORD>(strnlen(static_cast<const char*>(text), size));
}
