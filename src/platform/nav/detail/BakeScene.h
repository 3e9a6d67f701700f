#pragma once
// Internal to ws_nav: bake input prepared for tiled baking.
#include <glm/glm.hpp>
#include <string>
#include <vector>

#include "platform/nav/NavBakeInput.h"
#include "platform/nav/NavBakeSettings.h"

namespace ws::navdetail {

/// A box ready for the voxel stage: its corners and the outline of its footprint.
struct PreparedBox {
    glm::vec3 corners[8];
    std::vector<glm::vec3> footprint;  // convex, on the XZ plane (y = 0)
    float minY = 0.0f, maxY = 0.0f;
};

/// The input of one bake with its world bounds, the tile grid over it, and for each
/// tile the mesh triangles and boxes that reach into it (so a tile touches only its
/// own share of a large scene). Read-only once built: tiles bake in parallel from it.
class BakeScene {
  public:
    BakeScene(const NavBakeInput& input, const NavBakeSettings& settings);

    /// Empty when the scene can be baked; else why not.
    const std::string& error() const { return error_; }
    const NavBakeSettings& settings() const { return settings_; }
    int tilesX() const { return tilesX_; }
    int tilesZ() const { return tilesZ_; }
    float tileWorldSize() const { return tileWorld_; }
    glm::vec3 boundsMin() const { return bmin_; }
    glm::vec3 boundsMax() const { return bmax_; }
    /// Voxels added around each tile so its walls match its neighbours'.
    int borderCells() const;

    /// Appends the triangles reaching the box [lo, hi] of tile (tx, tz) as a soup of
    /// 9 floats each, with a Recast area per triangle.
    void gatherTriangles(int tx, int tz, const glm::vec3& lo, const glm::vec3& hi, std::vector<float>& soup,
                         std::vector<unsigned char>& areas) const;
    /// Boxes reaching tile (tx, tz).
    void gatherBoxes(int tx, int tz, std::vector<const PreparedBox*>& out) const;

  private:
    void addBounds(const glm::vec3& p);
    void bucket(const glm::vec3& lo, const glm::vec3& hi, uint64_t item, bool isBox);
    unsigned char areaFor(const glm::vec3& a, const glm::vec3& b, const glm::vec3& c, bool walkable) const;

    const NavBakeInput& input_;
    NavBakeSettings settings_;
    std::string error_;
    glm::vec3 bmin_{0.0f}, bmax_{0.0f};
    bool haveBounds_ = false;
    int tilesX_ = 0, tilesZ_ = 0;
    float tileWorld_ = 0.0f;
    float walkableCos_ = 0.0f;
    std::vector<PreparedBox> boxes_;
    // Per tile: (mesh index << 32 | triangle index) of mesh triangles, and box indices.
    std::vector<std::vector<uint64_t>> tileTris_;
    std::vector<std::vector<uint32_t>> tileBoxes_;
};

}  // namespace ws::navdetail
