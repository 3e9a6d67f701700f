#pragma once
#include <cstddef>
#include <glm/vec3.hpp>

namespace ws {

class PhysicsWorld;

/// Fires plain Bullet rays (stock callbacks, no filtering, no conversion of results) at
/// a PhysicsWorld's own Bullet world. Exists so benchmarks can measure what our query
/// layer costs on top of Bullet; the game never needs it.
class RawBulletProbe {
  public:
    explicit RawBulletProbe(const PhysicsWorld& world) : world_(world) {}

    /// Bullet's closest-hit ray from `from` to `to`; true when it hit. `exactConvex`
    /// switches on the GJK ray-versus-convex test our queries use (Bullet's default is
    /// an approximate one).
    bool closestRay(const glm::vec3& from, const glm::vec3& to, bool exactConvex = false) const;
    /// Bullet's all-hits ray, its results sorted by fraction; returns the number of hits.
    size_t allHitsRay(const glm::vec3& from, const glm::vec3& to, bool exactConvex = false) const;

  private:
    const PhysicsWorld& world_;
};

}  // namespace ws
