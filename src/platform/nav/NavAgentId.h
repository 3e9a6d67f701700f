#pragma once
#include <cstdint>

namespace ws {

/// Handle to an agent of one NavCrowd: a slot index and the generation of the agent
/// in it. It reads as invalid (NavCrowd::valid false, getters return defaults, setters
/// do nothing) once the agent is removed; a default-constructed id is never valid.
struct NavAgentId {
    uint32_t index = 0;
    uint32_t generation = 0;

    explicit operator bool() const { return generation != 0; }
    bool operator==(const NavAgentId&) const = default;
};

}  // namespace ws
