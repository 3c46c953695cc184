// Global memory blocks: GlobalAlloc and its family over one handle table.
#include <cstring>
#include <memory>
#include <vector>

#include "kernel/handle_table.h"
#include "win16/kernel.h"

namespace win16 {
namespace {

// The largest block the layer hands out: outside sizes (a resource's, a
// file's) must never ask for more than a sound program needs.
constexpr DWORD MaxBlockBytes = 64u << 20;

struct Block {
    std::vector<char> bytes;
    UINT flags = 0;
    int locks = 0;
};

HandleTable<Block>& Blocks() {
    static HandleTable<Block> table;
    return table;
}

} // namespace
} // namespace win16

HGLOBAL GlobalAlloc(UINT flags, DWORD bytes) {
    if (bytes > win16::MaxBlockBytes)
        return 0;
    auto block = std::make_unique<win16::Block>();
    // Always zeroed: a block without GMEM_ZEROINIT holds no promised content.
    block->bytes.assign(bytes, '\0');
    block->flags = flags;
    return win16::Blocks().add(std::move(block));
}

HGLOBAL GlobalReAlloc(HGLOBAL handle, DWORD bytes, UINT flags) {
    win16::Block* block = win16::Blocks().find(handle);
    if (block == nullptr || bytes > win16::MaxBlockBytes)
        return 0;
    if (flags & GMEM_MODIFY) {
        block->flags = (block->flags & ~(GMEM_DISCARDABLE)) | (flags & GMEM_DISCARDABLE);
        return handle;
    }
    // A locked block's pointer is held somewhere: it may shrink but not move.
    if (block->locks > 0 && bytes > block->bytes.capacity())
        return 0;
    block->bytes.resize(bytes, '\0');
    return handle;
}

void* GlobalLock(HGLOBAL handle) {
    win16::Block* block = win16::Blocks().find(handle);
    if (block == nullptr)
        return nullptr;
    ++block->locks;
    // A block of no bytes still has an address to give.
    if (block->bytes.capacity() == 0)
        block->bytes.reserve(1);
    return block->bytes.data();
}

BOOL GlobalUnlock(HGLOBAL handle) {
    win16::Block* block = win16::Blocks().find(handle);
    if (block == nullptr || block->locks == 0)
        return FALSE;
    --block->locks;
    return block->locks > 0 ? TRUE : FALSE;
}

HGLOBAL GlobalFree(HGLOBAL handle) {
    win16::Block* block = win16::Blocks().find(handle);
    if (block == nullptr)
        return handle;
    win16::Blocks().remove(handle);
    return 0;
}

DWORD GlobalSize(HGLOBAL handle) {
    win16::Block* block = win16::Blocks().find(handle);
    return block == nullptr ? 0 : static_cast<DWORD>(block->bytes.size());
}
