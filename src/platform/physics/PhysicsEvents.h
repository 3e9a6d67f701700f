#pragma once
#include <cstdint>
#include <glm/vec3.hpp>

#include "platform/physics/PhysicsIds.h"

namespace ws {

/// Where a touching pair is in its life.
enum class ContactPhase : uint8_t {
    /// First step the pair touches (contacts) or overlaps (triggers).
    Begin,
    /// Still touching after an earlier step.
    Stay,
    /// Touched last step, not any more; also sent once when one side was destroyed,
    /// disabled or moved to a layer that no longer meets the other.
    End,
};

/// One side of a touching pair. The ids may already be stale in an End event (the
/// collider was destroyed); userData is kept so the wrapper can still route it.
struct ContactSide {
    ColliderId collider;
    BodyId body;
    uint64_t userData = 0;
};

/// Two solid colliders touching. Pairs are ordered by collider index (a before b).
struct ContactEvent {
    ContactPhase phase = ContactPhase::Begin;
    ContactSide a;
    ContactSide b;
    /// World contact point on b's surface, metres (the deepest point of the step).
    glm::vec3 point{0.0f};
    /// Unit normal pointing from b towards a.
    glm::vec3 normal{0.0f};
    /// Velocity of a minus velocity of b at the contact point at the start of the step
    /// (before the collision was resolved), metres per second.
    glm::vec3 relativeVelocity{0.0f};
    /// Normal impulse the solver applied in the step, newton-seconds.
    float impulse = 0.0f;
};

/// A trigger overlapping another collider (solid or trigger). `trigger` is the trigger
/// side (the lower collider index when both are triggers); `other` is the one that came in.
struct TriggerEvent {
    ContactPhase phase = ContactPhase::Begin;
    ContactSide trigger;
    ContactSide other;
};

}  // namespace ws
