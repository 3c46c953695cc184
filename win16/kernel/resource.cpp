// The kernel's resource services over the registered resource tables.
#include "win16/resource.h"

#include <algorithm>
#include <charconv>
#include <cstring>
#include <unordered_map>
#include <vector>

#include "win16/resource_table.h"

namespace win16 {
namespace {

struct Table {
    const ResourceEntry* entries;
    std::size_t count;
};

// The one copy made of a resource's data, shared by all who load it; uses counts the loads not yet
// freed, and at 0 the copy goes.
struct LoadedResource {
    std::vector<BYTE> bytes;
    int uses = 0;
};

// A resource name or type as the caller gave it: an integer id or a string.
struct Key {
    bool isId = false;
    WORD id = 0;
    const char* name = nullptr;
};

class ResourceRegistry {
  public:
    static ResourceRegistry& instance() {
        static ResourceRegistry registry;
        return registry;
    }

    void add(const ResourceEntry* entries, std::size_t count) {
        tables_.push_back({entries, count});
    }

    // Takes the table out of later searches and clears the entry pointers into it, so that a
    // handle given earlier finds nothing instead of reading a table that may be gone. The slots in
    // found_ stay, because a handle is an index plus one and erasing a slot would renumber the
    // others. Copies already loaded own their bytes and last until released.
    void remove(const ResourceEntry* entries) {
        std::erase_if(tables_, [entries](const Table& t) { return t.entries == entries; });
        for (auto& found : found_)
            if (found.entry && found.table == entries)
                found.entry = nullptr;
    }

    HRSRC find(Key name, Key type) {
        // The table registered last is searched first, so its entry hides one of the same type and
        // name in an earlier table.
        for (auto table = tables_.rbegin(); table != tables_.rend(); ++table) {
            for (std::size_t i = 0; i < table->count; ++i) {
                const ResourceEntry& e = table->entries[i];
                if (Matches(type, e.typeId, e.typeName) && Matches(name, e.nameId, e.name))
                    return handleFor(&e, table->entries);
            }
        }
        return 0;
    }

    const ResourceEntry* entry(HRSRC handle) const {
        return handle == 0 || handle > found_.size() ? nullptr : found_[handle - 1].entry;
    }

    // A resource has at most one loaded copy, whose handle is the resource's
    // own number; loading it again counts one more use.
    HGLOBAL load(HRSRC handle) {
        const ResourceEntry* e = entry(handle);
        if (!e)
            return 0;
        // Only the first load copies the data; a later one finds the copy and adds a use. Three
        // loads thus need three releases.
        auto [it, fresh] = loaded_.try_emplace(handle);
        if (fresh)
            it->second.bytes.assign(e->data, e->data + e->size);
        ++it->second.uses;
        return handle;
    }

    // The address points into the loaded copy and holds until the last release; locking adds no
    // use.
    void* lock(HGLOBAL loaded) {
        const auto it = loaded_.find(loaded);
        if (it == loaded_.end())
            return nullptr;
        // An empty resource still locks to a valid address.
        if (it->second.bytes.empty())
            it->second.bytes.reserve(1);
        return it->second.bytes.data();
    }

    bool release(HGLOBAL loaded) {
        const auto it = loaded_.find(loaded);
        if (it == loaded_.end())
            return false;
        if (--it->second.uses == 0)
            loaded_.erase(it);
        return true;
    }

  private:
    struct Found {
        const ResourceEntry* entry;
        const ResourceEntry* table;
    };

    // An entry with a null name is known by its id, and one with a name only by that name: an id
    // never matches a named entry.
    static bool Matches(const Key& key, WORD id, const char* name) {
        if (key.isId)
            return name == nullptr && id == key.id;
        return name != nullptr && EqualNoCase(key.name, name);
    }

    // Resource names are ASCII; other bytes are compared as they are.
    static bool EqualNoCase(const char* a, const char* b) {
        const auto fold = [](char c) {
            return c >= 'a' && c <= 'z' ? static_cast<char>(c - 'a' + 'A') : c;
        };
        // No read goes past the end of b, because its NUL differs from any character of a still to
        // be compared. With "AB" and "ABC" the loop ends after two characters and the last test
        // finds 'C', so they differ.
        for (; *a != '\0'; ++a, ++b)
            if (fold(*a) != fold(*b))
                return false;
        return *b == '\0';
    }

    // Each entry keeps one handle for the whole run, so looking a resource up
    // again and again uses no more handles.
    HRSRC handleFor(const ResourceEntry* e, const ResourceEntry* table) {
        for (std::size_t i = 0; i < found_.size(); ++i)
            if (found_[i].entry == e)
                return static_cast<HRSRC>(i + 1);
        // Handles run from 1 to 0xFFFF, with 0 for failure; slots cleared by remove are not reused
        // and count towards this limit.
        if (found_.size() >= 0xFFFF)
            return 0;
        found_.push_back({e, table});
        return static_cast<HRSRC>(found_.size());
    }

    std::vector<Table> tables_;
    std::vector<Found> found_;
    std::unordered_map<HRSRC, LoadedResource> loaded_;
};

// "#123" names the integer id 123, as MAKEINTRESOURCE(123) does.
bool ReadKey(LPCSTR text, Key& key) {
    if (text == nullptr)
        return false;
    // An id travels in the pointer's own value, so this is tested before any text is read through
    // it.
    if (IS_INTRESOURCE(text)) {
        key = {true, static_cast<WORD>(reinterpret_cast<std::uintptr_t>(text)), nullptr};
        return true;
    }
    if (text[0] == '#') {
        unsigned value = 0;
        const char* end = text + std::strlen(text);
        const auto [rest, problem] = std::from_chars(text + 1, end, value);
        // The digits must fill the rest of the text and fit a WORD: "#123" gives id 123, while
        // "#", "#12a" and "#70000" remain plain names.
        if (problem == std::errc() && rest == end && rest != text + 1 && value <= 0xFFFF) {
            key = {true, static_cast<WORD>(value), nullptr};
            return true;
        }
    }
    key = {false, 0, text};
    return true;
}

} // namespace

void RegisterResourceTable(const ResourceEntry* entries, std::size_t count) {
    ResourceRegistry::instance().add(entries, count);
}

void UnregisterResourceTable(const ResourceEntry* entries) {
    ResourceRegistry::instance().remove(entries);
}

} // namespace win16

using win16::ResourceRegistry;

HRSRC FindResource(HINSTANCE, LPCSTR name, LPCSTR type) {
    win16::Key nameKey, typeKey;
    if (!win16::ReadKey(name, nameKey) || !win16::ReadKey(type, typeKey))
        return 0;
    if (!nameKey.isId && nameKey.name[0] == '\0')
        return 0;
    return ResourceRegistry::instance().find(nameKey, typeKey);
}

HGLOBAL LoadResource(HINSTANCE, HRSRC resource) {
    return ResourceRegistry::instance().load(resource);
}

void* LockResource(HGLOBAL loaded) {
    return ResourceRegistry::instance().lock(loaded);
}

DWORD SizeofResource(HINSTANCE, HRSRC resource) {
    const win16::ResourceEntry* e = ResourceRegistry::instance().entry(resource);
    return e ? e->size : 0;
}

BOOL FreeResource(HGLOBAL loaded) {
    // FALSE stands for success here, the reverse of release; TRUE means that the handle had no
    // loaded copy.
    return ResourceRegistry::instance().release(loaded) ? FALSE : TRUE;
}
