#include <gtest/gtest.h>

#include <cmath>

#include "platform/render/TerrainMesher.h"

namespace ws::gfx {
namespace {

TerrainDesc hills(int samples, float cell) {
    TerrainDesc t;
    t.samplesX = t.samplesZ = samples;
    t.cellSize = cell;
    t.origin = {-10, 2, 5};
    for (int z = 0; z < samples; ++z)
        for (int x = 0; x < samples; ++x) t.heights.push_back(std::sin(x * 0.3f) * 3 + std::cos(z * 0.2f) * 2);
    return t;
}

TEST(TerrainDesc, HeightFollowsTheDrawnTriangles) {
    const TerrainDesc t = hills(9, 2.0f);
    ASSERT_TRUE(t.isValid());
    // At samples: the sample itself (plus the origin's height).
    EXPECT_FLOAT_EQ(t.heightAt(-10 + 3 * 2, 5 + 4 * 2), t.heights[4 * 9 + 3] + 2);
    // Inside a cell: the plane of the triangle the point lies in.
    const float h00 = t.sampleHeight(1, 1), h10 = t.sampleHeight(2, 1), h01 = t.sampleHeight(1, 2),
                h11 = t.sampleHeight(2, 2);
    EXPECT_NEAR(t.heightAt(-10 + 2 * 1.25f, 5 + 2 * 1.25f), h00 + (h10 - h00) * 0.25f + (h01 - h00) * 0.25f, 1e-4f);
    EXPECT_NEAR(t.heightAt(-10 + 2 * 1.75f, 5 + 2 * 1.75f), h11 + (h01 - h11) * 0.25f + (h10 - h11) * 0.25f, 1e-4f);
    // Outside: clamped to the edge.
    EXPECT_FLOAT_EQ(t.heightAt(-1000, -1000), t.sampleHeight(0, 0));
    // A slope rising along +x tilts the normal towards -x.
    TerrainDesc ramp;
    ramp.samplesX = ramp.samplesZ = 3;
    ramp.heights = {0, 1, 2, 0, 1, 2, 0, 1, 2};
    const glm::vec3 n = ramp.normalAt(1, 1);
    EXPECT_NEAR(n.x, -std::sqrt(0.5f), 1e-4f);
    EXPECT_NEAR(n.y, std::sqrt(0.5f), 1e-4f);

    TerrainDesc bad = t;
    bad.heights.pop_back();
    EXPECT_FALSE(bad.isValid());
    bad = t;
    bad.chunkCells = 24;  // not a power of two
    EXPECT_FALSE(bad.isValid());
}

TEST(TerrainMesher, LevelsShareTopologyFaceUpAndShrink) {
    const int cells = 32;
    int previous = 1 << 30;
    for (int level = 0; level <= 5; ++level) {
        SCOPED_TRACE(level);
        const TerrainLodIndices lod = TerrainMesher::lodIndices(cells, level);
        const int expected = TerrainMesher::lodTriangleCount(cells, level);
        EXPECT_EQ(static_cast<int>(lod.indices.size()), expected * 3);
        EXPECT_LT(expected, previous);
        previous = expected;
        const uint32_t vertexCount = (cells + 1) * (cells + 1) + 4 * (cells + 1);
        for (uint32_t i : lod.indices) ASSERT_LT(i, vertexCount);
        // Skirts follow the grid edge after edge, in order.
        uint32_t next = lod.gridCount;
        for (int e = 0; e < 4; ++e) {
            EXPECT_EQ(lod.edgeFirst[e], next);
            next += lod.edgeCount[e];
        }
        EXPECT_EQ(next, lod.indices.size());
    }

    // On real heights every grid triangle faces up, and the skirts hang below the edges.
    TerrainDesc t = hills(65, 1.0f);
    t.chunkCells = 32;
    const TerrainMesher mesher(t);
    EXPECT_EQ(mesher.chunksX(), 2);
    const TerrainChunkGeometry g = mesher.buildChunk(1, 0);
    const TerrainLodIndices lod = TerrainMesher::lodIndices(t.chunkCells, 1);
    for (uint32_t k = 0; k < lod.gridCount; k += 3) {
        const glm::vec3 a = g.positions[lod.indices[k]], b = g.positions[lod.indices[k + 1]],
                        c = g.positions[lod.indices[k + 2]];
        ASSERT_GT(glm::cross(b - a, c - a).y, 0.0f);
    }
    const size_t grid = 33 * 33;
    EXPECT_LT(g.positions[grid].y, g.positions[0].y);
    EXPECT_EQ(g.positions[grid].x, g.positions[0].x);
    EXPECT_FLOAT_EQ(g.positions[0].x, -10 + 32);  // chunk 1 starts 32 cells in
    EXPECT_LE(g.bounds.min.y, g.positions[grid].y);
}

void expectColor(Color a, Color b) {
    for (int i = 0; i < 4; ++i) EXPECT_NEAR(a[i], b[i], 1e-4f) << "channel " << i;
}

TEST(TerrainMesher, ColoursByBandSlopeOrSplat) {
    TerrainDesc t;
    t.samplesX = 3;
    t.samplesZ = 1 + 2;
    t.heights = {0, 0, 0, 0, 0, 0, 0, 0, 50};
    t.colorNoise = 0;
    t.bands = {{0, {0, 1, 0, 1}}, {100, {1, 1, 1, 1}}};
    t.steepDegrees = 0;
    const TerrainMesher bands(t);
    expectColor(bands.sampleColor(0, 0), Color(0, 1, 0, 1));
    EXPECT_NEAR(bands.sampleColor(2, 2).r, 0.5f, 1e-4f);  // halfway up the bands
    t.steepDegrees = 30;
    const TerrainMesher steep(t);
    expectColor(steep.sampleColor(2, 1), t.steepColor);  // the flank of the 50 m spike
    t.colors.assign(9, Color(0.2f, 0.3f, 0.4f, 1));
    const TerrainMesher splat(t);
    expectColor(splat.sampleColor(2, 2), Color(0.2f, 0.3f, 0.4f, 1));
}

}  // namespace
}  // namespace ws::gfx
