// The kernel's resource services over the registered resource tables.
#include "win16/resource.h"

#include <algorithm>
#include <cctype>
#include <charconv>
#include <cstring>
#include <map>
#include <vector>

#include "kernel/handle_table.h"
#include "win16/resource_table.h"

namespace win16 {
namespace {

struct Table {
    const ResourceEntry* entries;
    std::size_t count;
};

struct LoadedResource {
    HRSRC source;
    std::vector<BYTE> bytes;
    int uses;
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

    void remove(const ResourceEntry* entries) {
        std::erase_if(tables_, [entries](const Table& t) { return t.entries == entries; });
        for (auto& found : found_)
            if (found.entry && found.table == entries)
                found.entry = nullptr;
    }

    HRSRC find(Key name, Key type) {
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

    HGLOBAL load(HRSRC handle) {
        const ResourceEntry* e = entry(handle);
        if (!e)
            return 0;
        if (auto it = loadedBySource_.find(handle); it != loadedBySource_.end()) {
            ++loaded_.find(it->second)->uses;
            return it->second;
        }
        auto block = std::make_unique<LoadedResource>();
        block->source = handle;
        block->bytes.assign(e->data, e->data + e->size);
        block->uses = 1;
        const HGLOBAL loaded = loaded_.add(std::move(block));
        if (loaded != 0)
            loadedBySource_[handle] = loaded;
        return loaded;
    }

    void* lock(HGLOBAL loaded) {
        LoadedResource* block = loaded_.find(loaded);
        if (!block)
            return nullptr;
        // An empty resource still locks to a valid address.
        if (block->bytes.empty())
            block->bytes.reserve(1);
        return block->bytes.data();
    }

    bool release(HGLOBAL loaded) {
        LoadedResource* block = loaded_.find(loaded);
        if (!block)
            return false;
        if (--block->uses == 0) {
            loadedBySource_.erase(block->source);
            loaded_.remove(loaded);
        }
        return true;
    }

  private:
    struct Found {
        const ResourceEntry* entry;
        const ResourceEntry* table;
    };

    static bool Matches(const Key& key, WORD id, const char* name) {
        if (key.isId)
            return name == nullptr && id == key.id;
        if (name == nullptr)
            return false;
        const std::size_t length = std::strlen(key.name);
        if (std::strlen(name) != length)
            return false;
        for (std::size_t i = 0; i < length; ++i)
            if (std::toupper(static_cast<unsigned char>(key.name[i])) !=
                std::toupper(static_cast<unsigned char>(name[i])))
                return false;
        return true;
    }

    // Each entry keeps one handle for the whole run, so looking a resource up
    // again and again uses no more handles.
    HRSRC handleFor(const ResourceEntry* e, const ResourceEntry* table) {
        for (std::size_t i = 0; i < found_.size(); ++i)
            if (found_[i].entry == e)
                return static_cast<HRSRC>(i + 1);
        if (found_.size() >= 0xFFFF)
            return 0;
        found_.push_back({e, table});
        return static_cast<HRSRC>(found_.size());
    }

    std::vector<Table> tables_;
    std::vector<Found> found_;
    HandleTable<LoadedResource> loaded_;
    std::map<HRSRC, HGLOBAL> loadedBySource_;
};

// "#123" names the integer id 123, as MAKEINTRESOURCE(123) does.
bool ReadKey(LPCSTR text, Key& key) {
    if (text == nullptr)
        return false;
    if (IS_INTRESOURCE(text)) {
        key = {true, static_cast<WORD>(reinterpret_cast<std::uintptr_t>(text)), nullptr};
        return true;
    }
    if (text[0] == '#') {
        unsigned value = 0;
        const char* end = text + std::strlen(text);
        const auto [rest, problem] = std::from_chars(text + 1, end, value);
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
    return ResourceRegistry::instance().release(loaded) ? FALSE : TRUE;
}
