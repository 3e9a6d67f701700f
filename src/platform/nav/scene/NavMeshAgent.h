#pragma once
#include <vector>

#include "platform/core/Component.h"
#include "platform/core/Math.h"
#include "platform/nav/NavAgentId.h"
#include "platform/nav/NavAgentParams.h"
#include "platform/nav/NavPath.h"

namespace ws {

class NavSystem;

/// Walks its object over the open scene's navigation mesh: give it a destination and it
/// plans a path, steers along it around other agents at its speed, turning and
/// acceleration, and comes to rest `stoppingDistance` before the end. Each frame the
/// NavSystem moves the object to the agent (on the physics ground) and, with
/// updateRotation, turns it to the heading.
///
/// The settings may be set before the agent joins the crowd (content sets them on
/// templates); read-backs return defaults (no path, 0 distance, zero velocity) until it
/// has joined, which happens once the scene's mesh exists. Disabling the component takes
/// the agent out of the simulation (it costs nothing, keeps its place and loses its
/// path); enabling puts it back where its object stands (where it was disabled, unless
/// the object was moved meanwhile).
class NavMeshAgent : public Component {
    WS_COMPONENT(NavMeshAgent)
  public:
    NavMeshAgent() = default;
    /// Copies the settings; the copy joins the crowd as an agent of its own.
    NavMeshAgent(const NavMeshAgent& o) : Component(o), params_(o.params_) {}
    ~NavMeshAgent() override;

    // --- settings -------------------------------------------------------------------
    /// Top speed, metres per second.
    float speed() const { return params_.speed; }
    void setSpeed(float metresPerSecond);
    /// Turning speed of the heading, degrees per second.
    float angularSpeed() const { return params_.angularSpeed; }
    void setAngularSpeed(float degreesPerSecond);
    /// Largest change of velocity, metres per second squared.
    float acceleration() const { return params_.acceleration; }
    void setAcceleration(float metresPerSecondSquared);
    /// The agent comes to rest this many metres (along the path) before its destination.
    float stoppingDistance() const { return params_.stoppingDistance; }
    void setStoppingDistance(float metres);
    /// Radius against other agents, metres.
    float radius() const { return params_.radius; }
    void setRadius(float metres);
    float height() const { return params_.height; }
    void setHeight(float metres);
    /// Brake ahead of the stopping point instead of running into it.
    bool autoBraking() const { return params_.autoBraking; }
    void setAutoBraking(bool on);
    /// Steer around other agents ahead of time (they never overlap either way).
    bool avoidance() const { return params_.avoidance; }
    void setAvoidance(bool on);
    /// The object follows the agent's position each frame (otherwise the owner moves it).
    bool updatePosition() const { return params_.updatePosition; }
    void setUpdatePosition(bool on);
    /// The object turns to the agent's heading each frame (off: the owner turns it).
    bool updateRotation() const { return params_.updateRotation; }
    void setUpdateRotation(bool on);
    const NavAgentParams& params() const { return params_; }

    // --- steering -------------------------------------------------------------------
    /// Heads for `target` (snapped to the mesh). False when the agent is disabled or off
    /// the mesh, or no mesh is near the target. Before the agent has joined the crowd
    /// the destination is kept and taken up when it joins (true).
    bool setDestination(const Vec3& target);
    /// The destination as snapped to the mesh (the agent's position when it has none).
    Vec3 destination() const;
    /// Holds the agent (it brakes to a stop) while keeping its path.
    bool isStopped() const;
    void setStopped(bool stopped);
    /// Drops the destination and path; the agent brakes to a stop.
    void resetPath();
    /// Teleports the agent and its object to `position` (snapped to the mesh and put on
    /// the ground); no path afterwards. False (nothing moves) when no mesh is near.
    bool warp(const Vec3& position);
    /// The path to `target` the agent would walk from where it stands now,
    /// without changing its own path. False when there is none.
    bool calculatePath(const Vec3& target, NavPath& path) const;

    // --- read-back (after the frame's navigation update) ----------------------------
    /// Metres left along the path, through every corner; 0 without a destination. Once
    /// the agent has arrived it reads at most the stopping distance.
    float remainingDistance() const;
    /// Actual velocity, metres per second.
    Vec3 velocity() const;
    /// The velocity the agent steers for this frame.
    Vec3 desiredVelocity() const;
    /// The next corner of the path (its position without one).
    Vec3 steeringTarget() const;
    bool hasPath() const;
    bool pathPending() const;
    /// Enabled, joined and standing on the mesh.
    bool isOnNavMesh() const;
    /// The path cannot be followed: set a destination again.
    bool isPathStale() const;
    /// Came to rest at its stopping point.
    bool hasArrived() const;
    /// The agent's position, then every corner up to the path's end (mesh heights).
    std::vector<Vec3> pathCorners() const;
    /// Joined the scene's crowd (false before the mesh exists, or in a scene without one).
    bool joined() const;
    NavAgentId agentId() const { return member_.id; }

    void onEnable() override;
    void onDisable() override;
    void onDestroy() override;

  private:
    friend class NavSystem;
    /// The crowd membership; a template copy starts without one.
    struct Membership {
        NavAgentId id;
        uint32_t epoch = 0;
        Membership() = default;
        Membership(const Membership&) {}
        Membership& operator=(const Membership&) { return *this; }
    };
    NavSystem* liveSystem() const;
    void pushParams();

    NavAgentParams params_;
    Membership member_;
    bool pendingDestination_ = false;
    Vec3 pendingTarget_{0.f};
};

}  // namespace ws
