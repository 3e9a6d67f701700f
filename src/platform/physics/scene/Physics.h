#pragma once
#include <vector>

#include "platform/core/Math.h"
#include "platform/physics/PhysicsLayers.h"
#include "platform/physics/scene/Collision.h"

namespace ws {

class Collider;

/// Physics queries of the open scene, for game code. Masks select layers (bit n = layer n);
/// by default the ignore-raycast layer (2) and triggers are not seen. Distances in metres.
class Physics {
  public:
    static constexpr float kInfinity = 100000.f;

    /// Nearest collider along the ray.
    static bool raycast(const Vec3& origin, const Vec3& direction, RayHit& hit, float maxDistance = kInfinity,
                        uint32_t layerMask = kDefaultRaycastLayers, bool hitTriggers = false);
    /// Every collider along the ray, nearest first.
    static std::vector<RayHit> raycastAll(const Vec3& origin, const Vec3& direction, float maxDistance = kInfinity,
                                          uint32_t layerMask = kDefaultRaycastLayers, bool hitTriggers = false);
    /// True when something lies on the segment from `from` to `to`.
    static bool linecast(const Vec3& from, const Vec3& to, RayHit& hit, uint32_t layerMask = kDefaultRaycastLayers);
    /// First collider met by a sphere moving along the direction (skips what it starts in).
    static bool sphereCast(const Vec3& origin, float radius, const Vec3& direction, RayHit& hit,
                           float maxDistance = kInfinity, uint32_t layerMask = kDefaultRaycastLayers);
    static std::vector<RayHit> sphereCastAll(const Vec3& origin, float radius, const Vec3& direction,
                                             float maxDistance = kInfinity, uint32_t layerMask = kDefaultRaycastLayers);
    /// Colliders touching the sphere (triggers included when asked).
    static std::vector<Collider*> overlapSphere(const Vec3& center, float radius, uint32_t layerMask = kAllLayers,
                                                bool hitTriggers = false);
    static Vec3 gravity();
    static void setGravity(const Vec3& g);
};

}  // namespace ws
