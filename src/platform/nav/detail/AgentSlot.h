#pragma once
// Internal to ws_nav: what the crowd keeps per agent besides Detour's own record.
#include <cstdint>
#include <glm/glm.hpp>

#include "platform/nav/NavAgentParams.h"

namespace ws::navdetail {

/// Where the agent's path planning stands.
enum class Plan : uint8_t {
    None,   ///< no destination
    Quick,  ///< destination just set; the first stretch is planned at the next update
    Full,   ///< walking a first stretch (or the last of a long path) while the rest is planned
    Done,   ///< walking the planned path
};

struct AgentSlot {
    uint32_t generation = 1;
    bool used = false;
    bool enabled = true;
    /// Index in the Detour crowd; -1 while disabled or off the mesh.
    int crowdIndex = -1;
    NavAgentParams params;
    /// Where the agent stands while it is not in the Detour crowd.
    glm::vec3 restPosition{0.0f};
    float heading = 0.0f;
    bool stopped = false;
    bool arrived = false;

    // The destination and its plan. `serial` changes with every new destination (or
    // its loss), so plans made for an older one are dropped.
    Plan plan = Plan::None;
    uint32_t serial = 0;
    glm::vec3 destination{0.0f};
    uint32_t destinationRef = 0;  // Detour polygon of the destination
    bool partial = false;         // the destination is unreachable; the path ends nearest it
    bool truncated = false;       // the corridor holds only the first part of a long path
    bool failed = false;          // planning failed: no path at all

    bool hasDestination() const { return plan != Plan::None; }
    /// The full path is still being planned (not counting the next part of a long path).
    bool pending() const { return plan == Plan::Quick || (plan == Plan::Full && !truncated); }

    // Read-back caches, valid while their stamp equals the crowd's epoch.
    mutable uint64_t remainingEpoch = 0;
    mutable float remaining = 0.0f;
    mutable uint64_t groundEpoch = 0;
    mutable float groundY = 0.0f;
};

}  // namespace ws::navdetail
