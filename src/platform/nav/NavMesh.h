#pragma once
#include <cstdint>
#include <glm/glm.hpp>
#include <memory>
#include <optional>
#include <vector>

#include "platform/nav/NavPath.h"

namespace ws {

/// A baked navigation mesh: the walkable surface of a scene as polygons, and the
/// queries over it. Made by NavMeshBuilder (or from baked data); shared by the crowds
/// that walk on it, which keep it alive. Queries are not thread-safe: use one mesh per
/// thread or the main thread only.
///
/// Heights are mesh heights: the mesh floats up to about half a metre above the ground
/// it was baked from. Snap what is drawn or collides to the physics ground.
class NavMesh {
  public:
    /// Rebuilds a mesh from the bytes of bakedData(); null (logged) when they are not
    /// a mesh of this build's format.
    static std::shared_ptr<NavMesh> fromData(std::shared_ptr<const std::vector<uint8_t>> data);

    ~NavMesh();
    NavMesh(const NavMesh&) = delete;
    NavMesh& operator=(const NavMesh&) = delete;

    /// The baked bytes, for a disk cache or to ship with the build.
    const std::shared_ptr<const std::vector<uint8_t>>& bakedData() const;

    /// The path an agent would walk from `from` to `to`. Both ends snap to the nearest
    /// mesh point within `searchHalfExtents` (metres); if either has none the path is
    /// Invalid. An unreachable `to` gives a Partial path to the closest reachable point.
    NavPath findPath(const glm::vec3& from, const glm::vec3& to,
                     const glm::vec3& searchHalfExtents = {2.0f, 4.0f, 2.0f}) const;

    /// The mesh point nearest to `pos` within the box `pos` ± `searchHalfExtents`.
    std::optional<glm::vec3> nearestPoint(const glm::vec3& pos,
                                          const glm::vec3& searchHalfExtents = {2.0f, 4.0f, 2.0f}) const;

    /// Walks straight from `from` (snapped to the mesh) towards `to` along the surface,
    /// stopping at the first wall or mesh edge.
    NavRaycastHit raycast(const glm::vec3& from, const glm::vec3& to) const;

    /// Mesh height under (pos.x, pos.z) on the level nearest to pos.y, searching
    /// `verticalRange` metres up and down; none when no mesh lies there.
    std::optional<float> sampleHeight(const glm::vec3& pos, float verticalRange = 5.0f) const;

    /// World bounds of the baked surface.
    glm::vec3 boundsMin() const;
    glm::vec3 boundsMax() const;
    /// Tiles that hold walkable polygons, and polygons in all.
    int tileCount() const;
    int polygonCount() const;

    /// Internal to ws_nav (the crowd reaches the Detour mesh through it).
    struct Impl;
    Impl& impl() const { return *impl_; }

  private:
    explicit NavMesh(std::unique_ptr<Impl> impl);
    std::unique_ptr<Impl> impl_;
};

}  // namespace ws
