#pragma once
#include <glm/glm.hpp>
#include <memory>

#include "platform/nav/NavAgentParams.h"

namespace ws {

class NavMesh;

/// The bare Detour crowd with the same set-up as NavCrowd (avoidance quality, agent
/// parameters) and nothing of ours on top: no braking, arrival, heading or handles.
/// Exists so benchmarks can price NavCrowd against it; the game does not use it.
class NavCrowdBaseline {
  public:
    NavCrowdBaseline(std::shared_ptr<NavMesh> mesh, int capacity, float maxAgentRadius = 2.0f);
    ~NavCrowdBaseline();
    NavCrowdBaseline(const NavCrowdBaseline&) = delete;
    NavCrowdBaseline& operator=(const NavCrowdBaseline&) = delete;

    /// Detour's agent index, or -1 (no mesh near, or full).
    int add(const glm::vec3& position, const NavAgentParams& params);
    bool setDestination(int agent, const glm::vec3& target);
    /// Drops the agent's move target: it brakes and stands.
    void stop(int agent);
    void setParams(int agent, const NavAgentParams& params);
    glm::vec3 position(int agent) const;
    /// Just the Detour crowd update.
    void update(float dt);

  private:
    struct Impl;
    std::unique_ptr<Impl> impl_;
};

}  // namespace ws
