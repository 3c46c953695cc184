// A table of objects addressed by 16-bit handles, as every kind of handle of
// the layer (windows, menus, GDI objects, memory blocks, resources) needs.
// Handles are handed out round-robin so that a stale handle is unlikely to
// name a new object soon after its own was freed.
#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include "win16/types.h"

namespace win16 {

template <typename T>
class HandleTable {
  public:
    // Stores the object and returns its handle, or 0 when all are taken.
    HANDLE add(std::unique_ptr<T> object) {
        if (slots_.size() < kMaxHandles) {
            slots_.push_back(std::move(object));
            ++count_;
            return static_cast<HANDLE>(slots_.size());
        }
        for (std::size_t tried = 0; tried < kMaxHandles; ++tried) {
            cursor_ = (cursor_ + 1) % kMaxHandles;
            if (!slots_[cursor_]) {
                slots_[cursor_] = std::move(object);
                ++count_;
                return static_cast<HANDLE>(cursor_ + 1);
            }
        }
        return 0;
    }

    T* find(HANDLE handle) const {
        if (handle == 0 || handle > slots_.size())
            return nullptr;
        return slots_[handle - 1].get();
    }

    // Removes the object and hands it back (empty when the handle named none).
    std::unique_ptr<T> remove(HANDLE handle) {
        if (handle == 0 || handle > slots_.size() || !slots_[handle - 1])
            return nullptr;
        --count_;
        return std::move(slots_[handle - 1]);
    }

    // Removes every object. The handles handed out next are still new ones,
    // so that a handle kept from before names nothing.
    void removeAll() {
        for (auto& slot : slots_)
            slot.reset();
        count_ = 0;
    }

    std::size_t size() const { return count_; }

    template <typename F>
    void forEach(F&& visit) const {
        for (std::size_t i = 0; i < slots_.size(); ++i)
            if (slots_[i])
                visit(static_cast<HANDLE>(i + 1), *slots_[i]);
    }

  private:
    // 0xFFFE and 0xFFFF are never handed out: as window handles they would
    // read as HWND_NOTOPMOST and HWND_BROADCAST (HWND_TOPMOST).
    static constexpr std::size_t kMaxHandles = 0xFFFD;
    std::vector<std::unique_ptr<T>> slots_;
    std::size_t cursor_ = kMaxHandles - 1;
    std::size_t count_ = 0;
};

} // namespace win16
