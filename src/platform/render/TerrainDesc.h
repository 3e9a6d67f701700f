#pragma once
#include <cstdint>
#include <glm/vec3.hpp>
#include <vector>

#include "platform/render/RenderTypes.h"

namespace ws::gfx {

/// Colour of the ground up to a height; bands blend into each other between their heights.
struct TerrainBand {
    float height = 0.0f;  ///< metres, world height
    Color color{1.0f};
};

/// A heightfield terrain to register with Renderer::createTerrain (which copies it). The
/// renderer cuts it into square chunks of `chunkCells` cells, culls chunks outside each
/// camera's view and draws far chunks with fewer triangles.
struct TerrainDesc {
    int samplesX = 0;            ///< heights along x (at least 2)
    int samplesZ = 0;            ///< heights along z (at least 2)
    std::vector<float> heights;  ///< samplesX * samplesZ metres, index z * samplesX + x
    float cellSize = 1.0f;       ///< metres between neighbouring samples
    glm::vec3 origin{0.0f};      ///< world position of sample (0, 0) at height 0

    /// Per-sample colours (same layout as heights). Empty: coloured by bands and slope.
    std::vector<Color> colors;
    /// Colour by height, ascending. Empty: plain grass green.
    std::vector<TerrainBand> bands;
    Color steepColor{0.45f, 0.42f, 0.38f, 1.0f};  ///< rock on slopes
    float steepDegrees = 38.0f;                   ///< slope where rock takes over (0: never)
    float colorNoise = 0.05f;                     ///< brightness jitter per sample, low-poly look
    bool faceted = false;                         ///< one flat colour per triangle
    uint32_t colorSeed = 1;

    /// Cells per chunk side, a power of two. Small chunks cull and simplify finely but cost
    /// draw calls: 16 measured best for a 257 x 257 terrain on software rendering.
    int chunkCells = 16;
    int lodLevels = 4;          ///< detail levels; level k keeps every 2^k-th sample
    float lodDistance = 45.0f;  ///< metres: level k starts at lodDistance * 2^(k-1)

    bool isValid() const;
    float width() const { return static_cast<float>(samplesX - 1) * cellSize; }
    float depth() const { return static_cast<float>(samplesZ - 1) * cellSize; }
    /// Height of sample (x, z), clamped into the grid, including origin.y.
    float sampleHeight(int x, int z) const;
    /// World height of the drawn full-detail surface at (worldX, worldZ), clamped to the
    /// terrain's edges.
    float heightAt(float worldX, float worldZ) const;
    /// Smoothly interpolated unit surface normal at (worldX, worldZ).
    glm::vec3 normalAt(float worldX, float worldZ) const;
    /// Unit normal at sample (x, z) from its neighbours.
    glm::vec3 sampleNormal(int x, int z) const;
};

}  // namespace ws::gfx
