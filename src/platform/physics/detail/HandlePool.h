#pragma once
#include <cstdint>
#include <memory>
#include <vector>

#include "platform/physics/PhysicsIds.h"

namespace ws::detail {

/// Slots of heap-allocated records addressed by generational handles. Records never
/// move while alive (Bullet keeps pointers into them); a freed slot is reused with a
/// higher generation, so stale handles are refused.
template <class T, class Tag>
class HandlePool {
public:
    using Id = PhysicsHandle<Tag>;

    Id add(std::unique_ptr<T> record) {
        uint32_t index;
        if (!free_.empty()) {
            index = free_.back();
            free_.pop_back();
        } else {
            index = uint32_t(slots_.size());
            slots_.push_back({});
        }
        Slot& slot = slots_[index];
        slot.record = std::move(record);
        ++live_;
        return Id{index, slot.generation};
    }

    /// The record behind a live handle, or nullptr.
    T* get(Id id) const {
        if (id.generation == 0 || id.index >= slots_.size()) return nullptr;
        const Slot& slot = slots_[id.index];
        return slot.generation == id.generation ? slot.record.get() : nullptr;
    }

    /// The record in a slot (no generation check), or nullptr when the slot is free.
    T* at(uint32_t index) const {
        return index < slots_.size() ? slots_[index].record.get() : nullptr;
    }

    Id idAt(uint32_t index) const { return Id{index, slots_[index].generation}; }

    /// Frees the slot of a live handle; its generation moves on.
    std::unique_ptr<T> remove(Id id) {
        if (get(id) == nullptr) return nullptr;
        Slot& slot = slots_[id.index];
        std::unique_ptr<T> out = std::move(slot.record);
        if (++slot.generation == 0) slot.generation = 1;
        free_.push_back(id.index);
        --live_;
        return out;
    }

    size_t size() const { return live_; }
    uint32_t capacity() const { return uint32_t(slots_.size()); }

private:
    struct Slot {
        std::unique_ptr<T> record;
        uint32_t generation = 1;
    };
    std::vector<Slot> slots_;
    std::vector<uint32_t> free_;
    size_t live_ = 0;
};

}  // namespace ws::detail
