/*
 * Turns a heightfield into chunk vertices and shared index lists. buildChunk writes a row-major
 * grid followed by four skirts, and lodIndices addresses exactly that layout through the same
 * gridIndex, skirtIndex and edgeCell helpers, so a change to the vertex order must reach both. The
 * mesher keeps a reference to its descriptor, which must outlive it and have passed isValid, since
 * chunkCells is used as a divisor.
 */
#include "platform/render/TerrainMesher.h"

#include <algorithm>
#include <cmath>
#include <glm/geometric.hpp>
#include <glm/trigonometric.hpp>

namespace ws::gfx {

namespace {

// Depends only on the coordinates and the seed, so two chunks sharing a border sample get the same
// jitter there. Unsigned arithmetic lets the products wrap without undefined behaviour.
uint32_t hashSample(int x, int z, uint32_t seed) {
    uint32_t h = static_cast<uint32_t>(x) * 0x8DA6B343u ^ static_cast<uint32_t>(z) * 0xD8163841u ^ seed * 0xCB1AB31Fu;
    h ^= h >> 13;
    h *= 0x5BD1E995u;
    h ^= h >> 15;
    return h;
}

Color bandColor(const std::vector<TerrainBand>& bands, float h) {
    if (bands.empty()) return {0.36f, 0.52f, 0.24f, 1.0f};
    if (h <= bands.front().height) return bands.front().color;
    for (size_t i = 1; i < bands.size(); ++i) {
        if (h <= bands[i].height) {
            const float span = bands[i].height - bands[i - 1].height;
            // Reaching band i means h lies above band i - 1. With bands at 0 and 10, h = 4 gives t
            // = 0.4.
            const float t = span > 0 ? (h - bands[i - 1].height) / span : 1.0f;
            return bands[i - 1].color + (bands[i].color - bands[i - 1].color) * t;
        }
    }
    return bands.back().color;
}

/// Grid vertex (i, j) of a chunk, and skirt vertex k of edge e, in the chunk's layout.
uint32_t gridIndex(int cells, int i, int j) {
    return static_cast<uint32_t>(j * (cells + 1) + i);
}
uint32_t skirtIndex(int cells, int edge, int k) {
    // With 16 cells the grid takes 17 * 17 = 289 indices, so edge 2 starts at 289 + 2 * 17 = 323.
    return static_cast<uint32_t>((cells + 1) * (cells + 1) + edge * (cells + 1) + k);
}

/// Grid coordinates of the k-th vertex along edge e.
void edgeCell(int cells, int edge, int k, int& i, int& j) {
    switch (edge) {
        case 0:
            i = k, j = 0;
            break;
        case 1:
            i = k, j = cells;
            break;
        case 2:
            i = 0, j = k;
            break;
        default:
            i = cells, j = k;
            break;
    }
}

/// Appends triangle (a, b, c) so that, on a flat unit grid, it faces `outward`.
void orientedTri(std::vector<uint32_t>& out, uint32_t a, uint32_t b, uint32_t c, const glm::vec3& pa,
                 const glm::vec3& pb, const glm::vec3& pc, const glm::vec3& outward) {
    // Swapping two corners reverses the winding, which turns the face round without moving it.
    if (glm::dot(glm::cross(pb - pa, pc - pa), outward) < 0) std::swap(b, c);
    out.insert(out.end(), {a, b, c});
}

}  // namespace

int TerrainMesher::chunksX() const {
    // Rounds the cell count up to whole chunks: with 16 cells per chunk, 257 samples give 255 / 16
    // + 1 = 16 chunks and 258 samples give 17.
    return (desc_.samplesX - 2) / desc_.chunkCells + 1;
}
int TerrainMesher::chunksZ() const {
    return (desc_.samplesZ - 2) / desc_.chunkCells + 1;
}

Color TerrainMesher::sampleColor(int x, int z) const {
    x = std::clamp(x, 0, desc_.samplesX - 1);
    z = std::clamp(z, 0, desc_.samplesZ - 1);
    Color c;
    if (!desc_.colors.empty()) {
        c = desc_.colors[static_cast<size_t>(z) * desc_.samplesX + x];
    } else {
        c = bandColor(desc_.bands, desc_.sampleHeight(x, z));
        if (desc_.steepDegrees > 0) {
            const float slope = glm::degrees(std::acos(std::clamp(desc_.sampleNormal(x, z).y, -1.0f, 1.0f)));
            // The rock fades in over 10 degrees centred on steepDegrees: at 38, a slope of 33
            // gives t = 0, 38 gives 0.5 and 43 gives 1.
            const float t = std::clamp((slope - desc_.steepDegrees) / 10.0f + 0.5f, 0.0f, 1.0f);
            c = c + (desc_.steepColor - c) * t;
        }
    }
    // The low 16 hash bits map to -1..1, so a colorNoise of 0.05 scales brightness by 0.95 to
    // 1.05. Explicit colours are jittered too; alpha is not.
    const float jitter =
        (static_cast<float>(hashSample(x, z, desc_.colorSeed) & 0xFFFF) / 65535.0f * 2 - 1) * desc_.colorNoise;
    return Color(glm::clamp(glm::vec3(c) * (1.0f + jitter), glm::vec3(0), glm::vec3(1)), c.a);
}

TerrainChunkGeometry TerrainMesher::buildChunk(int cx, int cz) const {
    TerrainChunkGeometry g;
    const int cells = desc_.chunkCells;
    // Chunks step by cells but hold cells + 1 vertices a side, so neighbours repeat the samples on
    // their common border and meet at full detail.
    const int x0 = cx * cells, z0 = cz * cells;
    auto samplePos = [&](int i, int j) {
        const int sx = std::min(x0 + i, desc_.samplesX - 1), sz = std::min(z0 + j, desc_.samplesZ - 1);
        return glm::vec3(desc_.origin.x + sx * desc_.cellSize, desc_.sampleHeight(sx, sz),
                         desc_.origin.z + sz * desc_.cellSize);
    };
    float minH = 1e30f, maxH = -1e30f;
    for (int j = 0; j <= cells; ++j) {
        for (int i = 0; i <= cells; ++i) {
            const int sx = std::min(x0 + i, desc_.samplesX - 1), sz = std::min(z0 + j, desc_.samplesZ - 1);
            const glm::vec3 p = samplePos(i, j);
            g.positions.push_back(p);
            g.normals.push_back(desc_.sampleNormal(sx, sz));
            g.colors.push_back(sampleColor(sx, sz));
            minH = std::min(minH, p.y);
            maxH = std::max(maxH, p.y);
        }
    }
    // Deep enough that each skirt ends at least one cell size below the chunk's lowest point: for
    // heights 2 to 5 and cells of 1 the drop is 4, taking the highest vertex down to 1.
    const float skirt = (maxH - minH) + desc_.cellSize;
    for (int edge = 0; edge < 4; ++edge) {
        for (int k = 0; k <= cells; ++k) {
            int i, j;
            edgeCell(cells, edge, k, i, j);
            const uint32_t src = gridIndex(cells, i, j);
            g.positions.push_back(g.positions[src] - glm::vec3(0, skirt, 0));
            // The skirt keeps the normal and colour of the edge vertex above it, so it shades like
            // the ground it continues.
            g.normals.push_back(g.normals[src]);
            g.colors.push_back(g.colors[src]);
        }
    }
    for (const glm::vec3& p : g.positions) g.bounds.add(p);
    return g;
}

TerrainLodIndices TerrainMesher::lodIndices(int cells, int level) {
    TerrainLodIndices lod;
    std::vector<uint32_t>& out = lod.indices;
    // The cap keeps at least one quad per chunk. As cells is a power of two, the step divides it
    // and the loops land exactly on the far edge: 16 cells at level 2 step by 4.
    const int step = std::min(1 << level, cells);
    // Orientation is decided once on a flat unit grid: every chunk shares the topology.
    auto flat = [&](uint32_t index) {
        // Undoes gridIndex and skirtIndex to recover a position. Skirt vertices sit at y = -1,
        // which gives the walls an area and so a direction to test.
        const int grid = (cells + 1) * (cells + 1);
        if (static_cast<int>(index) < grid) return glm::vec3(index % (cells + 1), 0, index / (cells + 1));
        const int e = (static_cast<int>(index) - grid) / (cells + 1),
                  k = (static_cast<int>(index) - grid) % (cells + 1);
        int i, j;
        edgeCell(cells, e, k, i, j);
        return glm::vec3(i, -1, j);
    };
    auto tri = [&](uint32_t a, uint32_t b, uint32_t c, const glm::vec3& outward) {
        orientedTri(out, a, b, c, flat(a), flat(b), flat(c), outward);
    };
    for (int j = 0; j < cells; j += step) {
        for (int i = 0; i < cells; i += step) {
            const uint32_t a = gridIndex(cells, i, j), b = gridIndex(cells, i + step, j);
            const uint32_t c = gridIndex(cells, i, j + step), d = gridIndex(cells, i + step, j + step);
            // Both triangles share the diagonal b-c, the split that TerrainDesc::heightAt assumes.
            // Changing it here would part the queried heights from the drawn ground.
            tri(a, c, b, {0, 1, 0});
            tri(b, c, d, {0, 1, 0});
        }
    }
    lod.gridCount = static_cast<uint32_t>(out.size());
    const glm::vec3 outward[4] = {{0, 0, -1}, {0, 0, 1}, {-1, 0, 0}, {1, 0, 0}};
    for (int edge = 0; edge < 4; ++edge) {
        lod.edgeFirst[edge] = static_cast<uint32_t>(out.size());
        for (int k = 0; k < cells; k += step) {
            int i0, j0, i1, j1;
            edgeCell(cells, edge, k, i0, j0);
            edgeCell(cells, edge, k + step, i1, j1);
            const uint32_t top0 = gridIndex(cells, i0, j0), top1 = gridIndex(cells, i1, j1);
            const uint32_t bot0 = skirtIndex(cells, edge, k), bot1 = skirtIndex(cells, edge, k + step);
            tri(top0, top1, bot1, outward[edge]);
            tri(top0, bot1, bot0, outward[edge]);
        }
        lod.edgeCount[edge] = static_cast<uint32_t>(out.size()) - lod.edgeFirst[edge];
    }
    return lod;
}

int TerrainMesher::lodTriangleCount(int cells, int level) {
    const int n = cells / std::min(1 << level, cells);
    // Two triangles for each of n * n quads, plus two for each of n wall segments on four edges:
    // 16 cells at level 2 give n = 4 and 32 + 32 = 64. Must follow any change in lodIndices.
    return 2 * n * n + 8 * n;
}

}  // namespace ws::gfx
