// How linked resources reach the kernel. The resource compiler writes a table
// of entries and a static object that registers it at start-up; tests may
// register tables of their own. Not part of win16.h: only generated resource
// sources and tests include it.
#pragma once

#include <cstddef>

#include "win16/types.h"

namespace win16 {

struct ResourceEntry {
    WORD typeId;          // the type's integer id, when typeName is nullptr
    const char* typeName; // a named type such as "TEXT"
    WORD nameId;          // the integer id, when name is nullptr
    const char* name;
    const BYTE* data;
    DWORD size;
};

// Makes the entries findable. A table registered later is searched first, so
// a test can lay a table over the program's. The entries must outlive the
// registration.
void RegisterResourceTable(const ResourceEntry* entries, std::size_t count);

// Removes a table; its loaded resources stay valid until they are freed.
void UnregisterResourceTable(const ResourceEntry* entries);

} // namespace win16
