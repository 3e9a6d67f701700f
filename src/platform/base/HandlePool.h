#pragma once
#include <cstdint>
#include <memory>
#include <vector>

#include "platform/base/Handle.h"

namespace ws {

/// Slots of T named by generational handles (`Id` is a Handle<Tag>). Each value lives on
/// the heap and never moves while it is in the pool, so libraries may keep pointers into
/// it. A removed slot's generation moves on and the slot is reused (the last freed
/// first), so old handles read as missing instead of reaching the next occupant.
template <class T, class Id>
class HandlePool {
  public:
    Id add(std::unique_ptr<T> value) {
        uint32_t index;
        if (!free_.empty()) {
            index = free_.back();
            free_.pop_back();
        } else {
            index = uint32_t(slots_.size());
            slots_.emplace_back();
        }
        Slot& slot = slots_[index];
        slot.value = std::move(value);
        ++live_;
        return Id{index, slot.generation};
    }
    Id add(T value) { return add(std::make_unique<T>(std::move(value))); }

    /// The value behind a live handle, or nullptr (null, stale or foreign handle).
    T* get(Id id) const {
        if (!id || id.index >= slots_.size()) return nullptr;
        const Slot& slot = slots_[id.index];
        return slot.generation == id.generation ? slot.value.get() : nullptr;
    }

    /// The value in a slot (no generation check), or nullptr when the slot is free.
    T* at(uint32_t index) const { return index < slots_.size() ? slots_[index].value.get() : nullptr; }
    /// The handle of whatever is in slot `index` now.
    Id idAt(uint32_t index) const { return Id{index, slots_[index].generation}; }

    /// Takes the value of a live handle out and frees its slot; nullptr for a stale handle.
    std::unique_ptr<T> remove(Id id) {
        if (get(id) == nullptr) return nullptr;
        Slot& slot = slots_[id.index];
        std::unique_ptr<T> out = std::move(slot.value);
        if (++slot.generation == 0) slot.generation = 1;
        free_.push_back(id.index);
        --live_;
        return out;
    }

    /// Calls `f(value)` for every value, in slot order.
    template <class F>
    void forEach(F&& f) {
        for (Slot& s : slots_)
            if (s.value) f(*s.value);
    }

    /// Values in the pool.
    size_t size() const { return live_; }
    /// Slots, free or not: indices run from 0 to capacity() - 1.
    uint32_t capacity() const { return uint32_t(slots_.size()); }

  private:
    struct Slot {
        std::unique_ptr<T> value;
        uint32_t generation = 1;
    };
    std::vector<Slot> slots_;
    std::vector<uint32_t> free_;
    size_t live_ = 0;
};

}  // namespace ws
