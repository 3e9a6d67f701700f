#pragma once
#include <cstdint>
#include <vector>

#include "platform/base/Bounds.h"
#include "platform/render/TerrainDesc.h"

namespace ws::gfx {

/// Vertices of one terrain chunk: a (cells + 1)^2 grid, then four skirts of cells + 1
/// vertices each hanging below the edges (in the order z = 0, z = end, x = 0, x = end).
/// Skirts hide the cracks where a chunk meets a neighbour drawn at another detail level.
struct TerrainChunkGeometry {
    std::vector<glm::vec3> positions;
    std::vector<glm::vec3> normals;
    std::vector<Color> colors;
    Bounds bounds;  ///< of the grid and its skirts
};

/// Index list of one detail level: the grid first, then the skirt of each edge (same
/// order as the skirt vertices), so a chunk draws only the skirts facing a neighbour of
/// another level.
struct TerrainLodIndices {
    std::vector<uint32_t> indices;
    uint32_t gridCount = 0;
    uint32_t edgeFirst[4] = {};
    uint32_t edgeCount[4] = {};
};

/// Cuts a heightfield into chunks and builds the index lists of each detail level, which
/// every chunk shares (all chunks have the same vertex layout). Needs no GPU.
class TerrainMesher {
  public:
    explicit TerrainMesher(const TerrainDesc& desc) : desc_(desc) {}

    int chunksX() const;
    int chunksZ() const;
    /// Grid and skirt vertices of chunk (cx, cz). Samples past the terrain's far edges are
    /// clamped, so a chunk that overhangs the edge draws flat, empty triangles there.
    TerrainChunkGeometry buildChunk(int cx, int cz) const;
    /// Colour of sample (x, z): the splat colour, or bands and slope, with the jitter.
    Color sampleColor(int x, int z) const;

    /// Indices of detail level `level` (every 2^level-th sample) over a chunk of `cells`.
    static TerrainLodIndices lodIndices(int cells, int level);
    /// Triangles in lodIndices(cells, level), all four skirts included.
    static int lodTriangleCount(int cells, int level);

  private:
    const TerrainDesc& desc_;
};

}  // namespace ws::gfx
