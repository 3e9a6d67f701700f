#pragma once
#include <glm/vec2.hpp>
#include <glm/vec3.hpp>
#include <vector>

namespace ws {

/// A terrain height grid: samplesX × samplesZ heights over a rectangle whose corner is
/// `position` and which spans `footprint.x` metres along +X and `footprint.y` along +Z.
/// Heights are metres above position.y, row by row: sample (ix, iz) is
/// heights[iz * samplesX + ix]. Works on its own (animals align to it without physics)
/// and is what a terrain collider is built from. Immutable once made, so a collider can
/// point into it; share it as std::shared_ptr<const TerrainData>.
class TerrainData {
  public:
    /// A bad grid (fewer than 2×2 samples, a heights array of the wrong size, a footprint
    /// that is not positive) is logged and replaced by a flat 2×2 grid.
    TerrainData(int samplesX, int samplesZ, glm::vec2 footprint, glm::vec3 position, std::vector<float> heights);

    int samplesX() const { return samplesX_; }
    int samplesZ() const { return samplesZ_; }
    /// (width along X, highest minus lowest height, length along Z), metres.
    glm::vec3 size() const;
    float width() const { return footprint_.x; }
    float length() const { return footprint_.y; }
    /// World position of the grid corner (sample 0, 0 at height 0).
    glm::vec3 position() const { return position_; }
    /// Spacing between samples along X and Z, metres.
    glm::vec2 cellSize() const { return cell_; }
    /// Lowest and highest sample, metres above position().y.
    float minHeight() const { return minHeight_; }
    float maxHeight() const { return maxHeight_; }
    const std::vector<float>& heights() const { return heights_; }
    /// One sample, metres above position().y; indices are clamped into the grid.
    float sample(int ix, int iz) const;

    /// World height (y) of the surface under world (x, z): bilinear between the four
    /// surrounding samples; points off the grid take the nearest edge. The collider's
    /// surface is made of two triangles per cell, so inside a cell that is not flat the
    /// two can differ by up to a quarter of the cell's corner height difference.
    float heightAt(float x, float z) const;
    /// World surface normal under world (x, z), bilinearly interpolated between the
    /// per-sample normals; unit length, pointing up.
    glm::vec3 normalAt(float x, float z) const;
    /// The same normal looked up by normalised grid coordinates: u = (x - position.x) /
    /// width, v = (z - position.z) / length, each clamped to 0..1.
    glm::vec3 interpolatedNormal(float u, float v) const;
    /// True when world (x, z) lies on the grid (edges included).
    bool contains(float x, float z) const;

  private:
    glm::vec3 sampleNormal(int ix, int iz) const;

    int samplesX_ = 2;
    int samplesZ_ = 2;
    glm::vec2 footprint_{1.0f};
    glm::vec3 position_{0.0f};
    glm::vec2 cell_{1.0f};
    std::vector<float> heights_;
    float minHeight_ = 0.0f;
    float maxHeight_ = 0.0f;
};

}  // namespace ws
