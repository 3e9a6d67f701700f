#pragma once
#include <cstddef>
#include <cstdint>
#include <glm/vec3.hpp>

namespace ws {

class PhysicsWorld;

/// What a plain ray sees: the layers of `mask` (Bullet's filter mask against each
/// object's layer bit) and, unless `triggers`, no trigger volumes — our queries' rules.
struct RawRayFilter {
    uint32_t mask = ~0u;
    bool triggers = true;
};

/// Fires plain Bullet rays (stock callbacks, no conversion of results) at a PhysicsWorld's
/// own Bullet world, and steps that world with Bullet alone. Exists so benchmarks can
/// measure what our query layer and our step cost on top of Bullet; the game never needs it.
class RawBulletProbe {
  public:
    using Filter = RawRayFilter;

    explicit RawBulletProbe(const PhysicsWorld& world) : world_(world) {}

    /// Bullet's closest-hit ray from `from` to `to`; true when it hit. `exactConvex`
    /// switches on the GJK ray-versus-convex test our queries use (Bullet's default is
    /// an approximate one).
    bool closestRay(const glm::vec3& from, const glm::vec3& to, bool exactConvex = false, Filter filter = {}) const;
    /// Bullet's all-hits ray, its results sorted by fraction; returns the number of hits.
    size_t allHitsRay(const glm::vec3& from, const glm::vec3& to, bool exactConvex = false, Filter filter = {}) const;
    /// One bare Bullet step of exactly `dt`, none of our bookkeeping around it.
    void step(float dt) const;

  private:
    const PhysicsWorld& world_;
};

}  // namespace ws
