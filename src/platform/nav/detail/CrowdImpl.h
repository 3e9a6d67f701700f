#pragma once
// Internal to ws_nav: the state behind a NavCrowd, shared by its three source files
// (agents and steering, per-frame update, read-back).
#include <DetourCrowd.h>

#include <vector>

#include "platform/nav/NavCrowd.h"
#include "platform/nav/detail/AgentSlot.h"
#include "platform/nav/detail/CorridorMath.h"
#include "platform/nav/detail/PathPlanner.h"

namespace ws {

struct NavCrowd::Impl {
    std::shared_ptr<NavMesh> mesh;
    NavCrowdSettings settings;
    dtCrowd* crowd = nullptr;
    int capacity = 0;
    /// Our own query: snapping, straight paths and surface moves, apart from the crowd's.
    dtNavMeshQuery* query = nullptr;
    navdetail::PathPlanner planner;
    std::vector<navdetail::AgentSlot> slots;
    std::vector<uint32_t> freeSlots;
    std::vector<int> slotOfCrowd;  // crowd index -> slot index, -1 when unused
    int live = 0;
    /// Bumped by every update and change; read-back caches are valid for one epoch.
    uint64_t epoch = 1;
    GroundHeightFn ground;
    mutable navdetail::CornerScratch scratch;

    ~Impl();

    navdetail::AgentSlot* find(NavAgentId id);
    const navdetail::AgentSlot* find(NavAgentId id) const;
    const dtCrowdAgent* agentOf(const navdetail::AgentSlot& s) const;
    dtCrowdAgent* editableAgentOf(const navdetail::AgentSlot& s);
    const dtQueryFilter* filter() const { return crowd->getFilter(0); }
    void touch() { ++epoch; }

    /// Nearest mesh point to `pos` within `halfExtents`.
    bool snap(const glm::vec3& pos, const glm::vec3& halfExtents, dtPolyRef& ref, glm::vec3& out) const;
    /// Puts the slot's agent into the Detour crowd at `pos` (snapped); false if no mesh
    /// is near, leaving it off the mesh at `pos`.
    bool place(uint32_t slotIndex, const glm::vec3& pos);
    /// Takes the agent out of the Detour crowd, remembering where it stood.
    void unplace(navdetail::AgentSlot& s);
    /// Doubles the Detour crowd's capacity, carrying every agent over unchanged.
    bool grow();
    void applyParams(navdetail::AgentSlot& s);
    void clearDestination(navdetail::AgentSlot& s);

    /// Metres left (exact, cached for the epoch) before the arrival clamp.
    float rawRemaining(const navdetail::AgentSlot& s) const;
    /// Sets this frame's top speed for braking and arrival (before the crowd update).
    void steer(navdetail::AgentSlot& s);
    /// Arrival, heading and the next part of a long path (after the crowd update).
    void settle(uint32_t slotIndex, navdetail::AgentSlot& s, float dt);
};

}  // namespace ws
