#pragma once
#include <cstdint>
#include <glm/vec3.hpp>

#include "platform/physics/PhysicsIds.h"
#include "platform/physics/PhysicsLayers.h"

namespace ws {

/// Longest distance any query looks, metres; longer requests (or infinity) are cut
/// to this so single-precision fractions stay meaningful.
inline constexpr float kMaxQueryDistance = 100000.0f;

/// What a query may see.
struct QueryFilter {
    /// Layers seen; the default skips the ignore-raycast layer.
    uint32_t layerMask = kDefaultRaycastLayers;
    /// False (the default): triggers neither stop nor appear in queries.
    bool hitTriggers = false;
    /// Sphere casts only. False (the default): colliders the sphere already touches at
    /// its start are skipped and the cast goes on to what it meets later. True: they are
    /// reported at distance 0 with the nearest surface point and a normal pointing from
    /// the collider towards the sphere centre.
    bool reportInitialOverlaps = false;
    /// Colliders of this body are never seen (e.g. the caster's own body).
    BodyId ignoreBody{};
    /// False: static colliders are not seen (probes that only care about moving things).
    bool hitStatic = true;
};

/// One thing a ray or shape cast met.
struct RaycastHit {
    ColliderId collider;
    BodyId body;
    /// World point on the collider's surface, metres.
    glm::vec3 point{0.0f};
    /// Unit surface normal at `point`, facing the caster.
    glm::vec3 normal{0.0f};
    /// Distance travelled along the direction from the origin until the hit, metres
    /// (for sphere casts: travel of the sphere centre).
    float distance = 0.0f;
    /// The collider's user data.
    uint64_t userData = 0;
};

}  // namespace ws
