#pragma once
#include <cstdint>

namespace ws {

/// A small value naming one thing in a table of slots: the slot's index and the slot's
/// generation when the thing was put there. Removing the thing moves the slot's
/// generation on, so a handle kept afterwards no longer matches, even once the slot holds
/// something new. Generation 0 is never issued: a default handle names nothing. `Tag`
/// only keeps handles of different tables apart.
template <class Tag>
struct Handle {
    uint32_t index = 0;
    uint32_t generation = 0;

    /// True when the handle names something; it may still be stale (ask its table).
    explicit operator bool() const { return generation != 0; }
    /// One number for maps and sorting: generation in the high half.
    uint64_t key() const { return (uint64_t(generation) << 32) | index; }
    friend bool operator==(const Handle&, const Handle&) = default;
};

}  // namespace ws
