#pragma once
// Internal to ws_nav: the crowd's path planning, done by us.
#include <DetourCrowd.h>

#include <cstdint>
#include <deque>
#include <vector>

#include "platform/nav/detail/AgentSlot.h"

namespace ws::navdetail {

/// Plans every agent's path and hands the Detour crowd finished corridors whose end is
/// also the crowd's target, so the crowd only follows them and never plans itself. Its
/// own planning is unusable for us: the path queue serves 8 requests with 100 search
/// steps per update (far targets wait seconds in a big herd), and in the Detour build we
/// link, merging a queued path that reaches 256 polygons aborts on an assertion.
///
/// A new destination gets a first stretch at once from a short search (complete when the
/// destination is near); the full path follows from a search with a step budget per
/// update. An unreachable destination's path ends at the reached point nearest it. A
/// path longer than a corridor holds is walked in parts, the next planned near the end
/// of the current one.
class PathPlanner {
  public:
    PathPlanner() = default;
    ~PathPlanner();
    PathPlanner(const PathPlanner&) = delete;
    PathPlanner& operator=(const PathPlanner&) = delete;

    bool init(const dtNavMesh* nav, const dtQueryFilter* filter);

    /// Plans the first stretch towards the slot's new destination (Plan::Quick).
    void planQuick(uint32_t slotIndex, AgentSlot& s, dtCrowdAgent& ag);
    /// Queues the next part of a long path once the agent nears the end of this one.
    void extendIfNeeded(uint32_t slotIndex, AgentSlot& s, const dtCrowdAgent& ag);
    /// Spends up to `iterations` search steps on queued full plans.
    void run(std::vector<AgentSlot>& slots, dtCrowd& crowd, int iterations);

  private:
    struct Job {
        uint32_t slot;
        uint32_t serial;
    };
    bool current(std::vector<AgentSlot>& slots, const Job& job) const;
    bool start(std::vector<AgentSlot>& slots, dtCrowd& crowd, const Job& job);
    void finish(AgentSlot& s, dtCrowdAgent& ag, dtStatus status);
    void install(AgentSlot& s, dtCrowdAgent& ag, const float* target, const dtPolyRef* path, int n);

    dtNavMeshQuery* quick_ = nullptr;  // first stretches; never disturbs a full search
    dtNavMeshQuery* query_ = nullptr;  // full plans, sliced over updates
    const dtQueryFilter* filter_ = nullptr;
    std::deque<Job> queue_;
    bool searching_ = false;
    Job job_{};
    dtPolyRef startRef_ = 0;
    float startPos_[3] = {0, 0, 0};
    std::vector<dtPolyRef> found_, quickFound_, merged_;
    /// Polygons of a first stretch (the crowd's own figure).
    static constexpr int kQuickPolys = 32;
};

}  // namespace ws::navdetail
