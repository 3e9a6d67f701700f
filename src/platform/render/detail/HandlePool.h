#pragma once
#include <cstdint>
#include <optional>
#include <vector>

namespace ws::gfx {

/// Slots of T named by generation-checked handles (RenderHandle). A removed slot bumps its
/// generation, so old handles read as missing rather than reaching the next occupant.
template <class T, class Id>
class HandlePool {
public:
    Id add(T value) {
        uint32_t slot;
        if (!free_.empty()) {
            slot = free_.back();
            free_.pop_back();
        } else {
            slot = static_cast<uint32_t>(slots_.size());
            slots_.emplace_back();
        }
        slots_[slot].value = std::move(value);
        return Id{slot + 1, slots_[slot].generation};
    }

    T* get(Id id) {
        if (id.index == 0 || id.index > slots_.size()) return nullptr;
        Slot& s = slots_[id.index - 1];
        return s.value && s.generation == id.generation ? &*s.value : nullptr;
    }
    const T* get(Id id) const { return const_cast<HandlePool*>(this)->get(id); }

    /// Takes the value out; empty when the handle is stale.
    std::optional<T> remove(Id id) {
        if (!get(id)) return std::nullopt;
        Slot& s = slots_[id.index - 1];
        std::optional<T> out = std::move(s.value);
        s.value.reset();
        ++s.generation;
        free_.push_back(id.index - 1);
        return out;
    }

    template <class F>
    void forEach(F&& f) {
        for (Slot& s : slots_)
            if (s.value) f(*s.value);
    }

private:
    struct Slot {
        std::optional<T> value;
        uint32_t generation = 1;
    };
    std::vector<Slot> slots_;
    std::vector<uint32_t> free_;
};

}  // namespace ws::gfx
