#pragma once
#include <functional>
#include <glm/glm.hpp>
#include <glm/gtc/quaternion.hpp>
#include <memory>
#include <optional>
#include <vector>

#include "platform/nav/NavAgentId.h"
#include "platform/nav/NavAgentParams.h"
#include "platform/nav/NavPath.h"

namespace ws {

class NavMesh;

/// How a crowd is set up. Defaults suit a scene of a few hundred animals.
struct NavCrowdSettings {
    /// Agents the crowd holds before it first grows; it doubles whenever it is full.
    int initialCapacity = 128;
    /// Largest agent radius the crowd is tuned for (neighbour grid, placement search).
    float maxAgentRadius = 2.0f;
    /// Box half size (metres) searched for the mesh when placing or warping an agent.
    glm::vec3 placementHalfExtents{2.0f, 4.0f, 2.0f};
    /// Half size of the wider box searched when a destination lies far off the mesh
    /// (a flight target 50 m ahead, past the edge of the map): the agent heads for the
    /// nearest mesh point instead of refusing.
    glm::vec3 farDestinationHalfExtents{60.0f, 60.0f, 60.0f};
    /// Search steps per update for full paths (a first stretch towards a new destination
    /// is planned at once regardless). Far destinations of many agents at once share
    /// this budget in turn; at least 1.
    int pathIterationsPerUpdate = 1024;
};

/// The agents walking on one NavMesh: each has a destination, a speed, turning,
/// acceleration and a stopping distance, steers along its path around other agents,
/// and reports what an owner (a scene component) reads back each frame. Update once per
/// frame with the frame's game time; read back after the update.
///
/// Agents are named by NavAgentId handles, which go invalid when the agent is removed.
/// Warping and disabling keep the handle. Paths are planned by the crowd itself within a
/// search budget per update (see NavCrowdSettings), and may be any length. Not
/// thread-safe.
class NavCrowd {
  public:
    /// Ground height under a position on the mesh (e.g. a physics ray down), or none to
    /// keep the mesh height. The mesh floats a little above the ground it was baked
    /// from, so owners that draw or collide want the real ground.
    using GroundHeightFn = std::function<std::optional<float>(const glm::vec3& meshPosition)>;

    explicit NavCrowd(std::shared_ptr<NavMesh> mesh, const NavCrowdSettings& settings = {});
    ~NavCrowd();
    NavCrowd(const NavCrowd&) = delete;
    NavCrowd& operator=(const NavCrowd&) = delete;

    const std::shared_ptr<NavMesh>& mesh() const;

    /// Sets (or with an empty function clears) the ground-height source of position().
    void setGroundHeight(GroundHeightFn fn);

    /// Adds an agent at `position`, snapped to the nearest mesh point. An agent with no
    /// mesh nearby still gets a valid id but is off the mesh (onMesh false) until warped
    /// onto it. `headingDegrees` is the yaw it starts facing (0 = +Z, 90 = +X).
    NavAgentId add(const glm::vec3& position, const NavAgentParams& params = {}, float headingDegrees = 0.0f);
    /// Removes the agent; its id and every copy of it go invalid.
    void remove(NavAgentId id);
    bool valid(NavAgentId id) const;
    /// Live agents (enabled or not).
    int count() const;
    /// Agents the crowd holds before it grows again.
    int capacity() const;

    /// Advances every enabled agent by `dt` seconds of game time. dt <= 0 does nothing.
    void update(float dt);

    // --- Set-up -------------------------------------------------------------------

    const NavAgentParams& params(NavAgentId id) const;
    void setParams(NavAgentId id, const NavAgentParams& params);
    void setSpeed(NavAgentId id, float metresPerSecond);
    void setAngularSpeed(NavAgentId id, float degreesPerSecond);
    void setAcceleration(NavAgentId id, float metresPerSecondSquared);
    void setStoppingDistance(NavAgentId id, float metres);
    void setRadius(NavAgentId id, float metres);
    void setUpdatePosition(NavAgentId id, bool on);
    void setUpdateRotation(NavAgentId id, bool on);

    // --- Steering -------------------------------------------------------------------

    /// Sends the agent towards `target`, snapped to the mesh (or, far off it, to the
    /// nearest mesh point within NavCrowdSettings::farDestinationHalfExtents). The path
    /// is planned during the next update(); until then pathPending() is true. Sending it
    /// again to the same point keeps the current path. False (nothing changes) when the
    /// agent is disabled or off the mesh, or no mesh is near `target`.
    bool setDestination(NavAgentId id, const glm::vec3& target);
    /// Drops the destination and path; the agent brakes to a stop.
    void resetPath(NavAgentId id);
    /// Holds the agent (it brakes to a stop) while keeping its path; false resumes.
    void setStopped(NavAgentId id, bool stopped);
    bool stopped(NavAgentId id) const;
    /// Teleports the agent to `position` (snapped to the mesh): no travel in between, no
    /// velocity, no path. False (the agent stays) when no mesh is near `position`.
    /// Works on disabled agents too (they reappear there when enabled).
    bool warp(NavAgentId id, const glm::vec3& position);
    /// Moves the simulated agent to `position` along the mesh surface, keeping its
    /// path: for owners with updatePosition off that move the object themselves.
    void setSimulatedPosition(NavAgentId id, const glm::vec3& position);
    /// A disabled agent stands still, costs nothing per update, is not on the mesh and
    /// takes no destination; disabling drops its path. Enabling puts it back where it was.
    void setEnabled(NavAgentId id, bool enabled);
    bool enabled(NavAgentId id) const;
    /// Turns the agent to face `degrees` of yaw at once.
    void setHeading(NavAgentId id, float degrees);

    // --- Read-back (valid after update) ---------------------------------------------

    /// Simulated position with its height on the ground (see setGroundHeight), or on
    /// the mesh without a ground source.
    glm::vec3 position(NavAgentId id) const;
    /// Simulated position on the mesh surface.
    glm::vec3 meshPosition(NavAgentId id) const;
    /// Actual velocity in metres per second.
    glm::vec3 velocity(NavAgentId id) const;
    /// The velocity the agent is steering for this frame (after avoiding others).
    glm::vec3 desiredVelocity(NavAgentId id) const;
    /// The next corner of the path the agent walks towards (its position when it has
    /// no path).
    glm::vec3 steeringTarget(NavAgentId id) const;
    /// The destination as snapped to the mesh (the position when it has none).
    glm::vec3 destination(NavAgentId id) const;
    /// Metres left along the path to the destination (to the path's end when it is
    /// partial), through every corner. 0 without a destination; the straight distance
    /// until the update after setDestination plans a path; along the first stretch plus
    /// the straight rest while a far destination's full path is planned. Never a false
    /// 0 before arrival. Once the agent has arrived it reads at most the stopping
    /// distance.
    float remainingDistance(NavAgentId id) const;
    /// The agent has a destination it is heading for: from setDestination on, along a
    /// complete or partial path or a first stretch. False without one, after planning
    /// failed, or off the mesh. Arriving keeps it.
    bool hasPath(NavAgentId id) const;
    /// The full path is not planned yet: until the update after setDestination, and for
    /// a far destination while its search runs (the agent already walks a first
    /// stretch). The later parts of a very long path, planned on the way, do not count.
    bool pathPending(NavAgentId id) const;
    /// The path ends at the reachable point closest to an unreachable destination.
    bool pathPartial(NavAgentId id) const;
    /// The path cannot be followed: planning found none, or the agent lost the mesh
    /// while it had a destination. Set a destination again.
    bool pathStale(NavAgentId id) const;
    /// Complete or Partial while the agent has a path (pending ones included), Invalid
    /// with none or a stale one.
    NavPathStatus pathStatus(NavAgentId id) const;
    /// The agent is enabled and stands on the mesh.
    bool onMesh(NavAgentId id) const;
    /// Came to its stopping point: remaining distance within the stopping distance
    /// (1 cm when that is 0), now braking or at rest. Cleared by a new destination or
    /// when pushed well away.
    bool hasArrived(NavAgentId id) const;
    /// The path as corner points: the agent's position first, then every corner up to
    /// the path's end (mesh heights). Just the position when it has no path.
    std::vector<glm::vec3> corners(NavAgentId id) const;
    /// Facing yaw in degrees in (-180, 180] (0 = +Z, 90 = +X), turning the short way
    /// towards the direction of travel at the angular speed.
    float heading(NavAgentId id) const;
    /// The heading as a rotation about +Y.
    glm::quat rotation(NavAgentId id) const;

    /// Internal to ws_nav.
    struct Impl;

  private:
    std::unique_ptr<Impl> impl_;
};

}  // namespace ws
