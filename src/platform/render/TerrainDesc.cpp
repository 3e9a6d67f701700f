/*
 * Checks and samples a heightfield. Grid lookups clamp their coordinates, so the world-space
 * queries and the normals can ask for neighbours past the border without reading outside heights.
 * Run isValid first: the other methods index heights and divide by cellSize unchecked.
 */
#include "platform/render/TerrainDesc.h"

#include <algorithm>
#include <cmath>
#include <glm/geometric.hpp>

namespace ws::gfx {

bool TerrainDesc::isValid() const {
    if (samplesX < 2 || samplesZ < 2 || cellSize <= 0) return false;
    const size_t n = static_cast<size_t>(samplesX) * static_cast<size_t>(samplesZ);
    if (heights.size() != n) return false;
    if (!colors.empty() && colors.size() != n) return false;
    // A power of two shares no bit with the number below it: 16 & 15 is 0, while 12 & 11 is 8.
    return chunkCells >= 1 && (chunkCells & (chunkCells - 1)) == 0 && lodLevels >= 1;
}

float TerrainDesc::sampleHeight(int x, int z) const {
    x = std::clamp(x, 0, samplesX - 1);
    z = std::clamp(z, 0, samplesZ - 1);
    return heights[static_cast<size_t>(z) * samplesX + x] + origin.y;
}

glm::vec3 TerrainDesc::sampleNormal(int x, int z) const {
    const float dx = sampleHeight(x - 1, z) - sampleHeight(x + 1, z);
    // Central differences over two cells, hence 2 * cellSize as y. With cellSize 1 and ground
    // rising 1 per cell along x, (-2, 2, 0) leans 45 degrees towards -x.
    const float dz = sampleHeight(x, z - 1) - sampleHeight(x, z + 1);
    return glm::normalize(glm::vec3(dx, 2.0f * cellSize, dz));
}

float TerrainDesc::heightAt(float worldX, float worldZ) const {
    const float gx = std::clamp((worldX - origin.x) / cellSize, 0.0f, static_cast<float>(samplesX - 1));
    const float gz = std::clamp((worldZ - origin.z) / cellSize, 0.0f, static_cast<float>(samplesZ - 1));
    // On the far edge this stays in the last cell: with 5 samples gx = 4 gives x = 3, fx = 1, so x
    // + 1 exists.
    const int x = std::min(static_cast<int>(gx), samplesX - 2);
    const int z = std::min(static_cast<int>(gz), samplesZ - 2);
    const float fx = gx - x, fz = gz - z;
    const float h00 = sampleHeight(x, z), h10 = sampleHeight(x + 1, z);
    const float h01 = sampleHeight(x, z + 1), h11 = sampleHeight(x + 1, z + 1);
    // The same split as the drawn cells: the diagonal runs from (x, z + 1) to (x + 1, z).
    if (fx + fz <= 1.0f) return h00 + (h10 - h00) * fx + (h01 - h00) * fz;
    return h11 + (h01 - h11) * (1.0f - fx) + (h10 - h11) * (1.0f - fz);
}

glm::vec3 TerrainDesc::normalAt(float worldX, float worldZ) const {
    const float gx = std::clamp((worldX - origin.x) / cellSize, 0.0f, static_cast<float>(samplesX - 1));
    const float gz = std::clamp((worldZ - origin.z) / cellSize, 0.0f, static_cast<float>(samplesZ - 1));
    const int x = std::min(static_cast<int>(gx), samplesX - 2);
    const int z = std::min(static_cast<int>(gz), samplesZ - 2);
    const float fx = gx - x, fz = gz - z;
    const glm::vec3 n = sampleNormal(x, z) * (1 - fx) * (1 - fz) + sampleNormal(x + 1, z) * fx * (1 - fz) +
                        sampleNormal(x, z + 1) * (1 - fx) * fz + sampleNormal(x + 1, z + 1) * fx * fz;
    // A blend of unit vectors is shorter than one where they differ.
    return glm::normalize(n);
}

}  // namespace ws::gfx
