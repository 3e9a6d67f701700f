#pragma once

namespace ws {

/// How one agent moves. Defaults are those of a person-sized walker.
struct NavAgentParams {
    /// Radius in metres, used against other agents (the mesh itself is baked for
    /// NavBakeSettings::agentRadius).
    float radius = 0.5f;
    /// Height in metres.
    float height = 2.0f;
    /// Top speed in metres per second.
    float speed = 3.5f;
    /// Turning speed of the heading in degrees per second.
    float angularSpeed = 120.0f;
    /// Largest change of velocity in metres per second squared, both speeding up and
    /// braking.
    float acceleration = 8.0f;
    /// The agent stops this far (along the path) before its destination, in metres.
    float stoppingDistance = 0.0f;
    /// Brake ahead of the stopping point so the agent comes to rest there instead of
    /// overshooting it. Without it the agent runs at full speed until it arrives.
    bool autoBraking = true;
    /// Steer around other agents ahead of time (costs time per agent). Without it
    /// agents still never overlap: they push each other apart.
    bool avoidance = true;
    /// The owner copies the simulated position to its object each frame. When false the
    /// agent still simulates; the owner moves the object and may pull the agent to it
    /// with NavCrowd::setSimulatedPosition. Stored for the owner; the crowd ignores it.
    bool updatePosition = true;
    /// The owner copies the heading to its object each frame. Stored for the owner.
    bool updateRotation = true;
};

}  // namespace ws
