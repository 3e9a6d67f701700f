#pragma once
// Internal to ws_nav: extra path planning for requests the crowd's queue cannot take.
#include <DetourCrowd.h>

namespace ws::navdetail {

/// The crowd plans full paths through a queue of 8 requests and 100 search steps per
/// update, so with hundreds of agents sent far away some wait for seconds, walking a
/// 32-polygon first stretch. This planner takes agents still waiting for the queue and
/// finishes their paths with its own search, within a step budget per update, then
/// hands the path to the agent exactly as the crowd would.
class PathBudget {
public:
    PathBudget() = default;
    ~PathBudget();
    PathBudget(const PathBudget&) = delete;
    PathBudget& operator=(const PathBudget&) = delete;

    bool init(const dtNavMesh* nav);
    /// Spends up to `iterations` search steps on the waiting agents of `crowd`.
    void run(dtCrowd& crowd, int iterations);
    /// Forgets an unfinished search (the crowd was rebuilt, agents renumbered).
    void reset() { agent_ = -1; }

private:
    bool start(dtCrowd& crowd, int idx);
    void finish(dtCrowd& crowd);
    bool stillWaiting(dtCrowd& crowd) const;

    dtNavMeshQuery* query_ = nullptr;
    int agent_ = -1;  // crowd index being planned for
    int cursor_ = 0;  // round-robin scan position
    dtPolyRef startRef_ = 0, endRef_ = 0;
    float endPos_[3] = {0, 0, 0};
    dtPolyRef result_[256];
};

}  // namespace ws::navdetail
