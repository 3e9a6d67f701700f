// Terrain sampling: heights and normals, with and without the physics collider.
#include <gtest/gtest.h>

#include <cmath>

#include "PhysicsTestWorld.h"

namespace ws {
namespace {

/// A grid over 40 x 20 m, corner at (100, 5, -50), heights from `f(x, z)` in local metres.
template <class F>
std::shared_ptr<TerrainData> grid(int nx, int nz, F f) {
    // Heights are stored row by row, one row of nx samples per z, so sample (x, z) sits at z * nx
    // + x.
    std::vector<float> h(size_t(nx * nz));
    const glm::vec2 footprint(40, 20);
    for (int z = 0; z < nz; ++z) {
        for (int x = 0; x < nx; ++x) {
            // Dividing by nx - 1 puts the last sample on the far edge: 33 samples over 40 m lie
            // 1.25 m apart. The function sees local metres, so callers add the corner (100, 5,
            // -50) themselves when they compare world heights.
            h[size_t(z * nx + x)] = f(footprint.x * float(x) / float(nx - 1), footprint.y * float(z) / float(nz - 1));
        }
    }
    return std::make_shared<TerrainData>(nx, nz, footprint, glm::vec3(100, 5, -50), std::move(h));
}

TEST(TerrainData, HeightIsBilinearBetweenSamplesAndClampedAtTheEdges) {
    // 2 x 2 samples: 0, 4 along the near edge, 2, 10 along the far one.
    auto t =
        std::make_shared<TerrainData>(2, 2, glm::vec2(10, 10), glm::vec3(0, 1, 0), std::vector<float>{0, 4, 2, 10});
    EXPECT_EQ(t->size(), glm::vec3(10, 10, 10));
    EXPECT_FLOAT_EQ(t->heightAt(0, 0), 1.0f);
    EXPECT_FLOAT_EQ(t->heightAt(10, 0), 5.0f);
    EXPECT_FLOAT_EQ(t->heightAt(0, 10), 3.0f);
    // The centre is the mean of all four corners, 16 / 4 = 4, plus the base of 1. A cell split
    // into two triangles would give 6 or 4 here, depending on the diagonal, so this point tells
    // bilinear sampling apart.
    EXPECT_FLOAT_EQ(t->heightAt(5, 5), 1.0f + (0 + 4 + 2 + 10) / 4.0f);
    EXPECT_FLOAT_EQ(t->heightAt(2.5f, 0), 2.0f);
    EXPECT_FLOAT_EQ(t->heightAt(-50, 0), 1.0f);  // off the grid: nearest edge
    EXPECT_FLOAT_EQ(t->heightAt(50, 50), 11.0f);
    // The far edge itself still counts as inside.
    EXPECT_TRUE(t->contains(10, 10));
    EXPECT_FALSE(t->contains(10.1f, 5));
}

// A plane has one normal, so an error at the border shows at once. The corners (0, 0) and (1, 1)
// lack a neighbour on one side, and a slope halved there would miss the tolerance. The pair (-3,
// 7) lies outside the 0 to 1 range and must still give the plane's normal.
TEST(TerrainData, NormalsOfAPlaneAreThePlaneNormalEverywhere) {
    // y = 0.5 x - 0.25 z: normal ∝ (-0.5, 1, 0.25).
    auto t = grid(33, 17, [](float x, float z) { return 0.5f * x - 0.25f * z; });
    const glm::vec3 expected = glm::normalize(glm::vec3(-0.5f, 1.0f, 0.25f));
    for (const glm::vec2 uv :
         {glm::vec2(0, 0), glm::vec2(0.5f, 0.5f), glm::vec2(0.13f, 0.91f), glm::vec2(1, 1), glm::vec2(-3, 7)}) {
        const glm::vec3 n = t->interpolatedNormal(uv.x, uv.y);
        EXPECT_NEAR(glm::dot(n, expected), 1.0f, 1e-5f) << uv.x << "," << uv.y;
    }
    // These calls take world coordinates: (117.3, -41) is local (17.3, 9), so the height is 5 +
    // 8.65 - 2.25 = 11.4.
    EXPECT_NEAR(glm::dot(t->normalAt(117.3f, -41.0f), expected), 1.0f, 1e-5f);
    EXPECT_NEAR(t->heightAt(117.3f, -41.0f), 5.0f + 0.5f * 17.3f - 0.25f * 9.0f, 1e-4f);
}

TEST(TerrainData, NormalsFollowACurvedHillSmoothly) {
    auto hill = [](float x, float z) { return 3.0f * std::sin(x * 0.2f) + 0.1f * z; };
    // Samples lie 0.5 m apart both ways. Straight lines between them stray from this sine by under
    // 4 mm, well within the 0.02 m allowed below.
    auto t = grid(81, 41, hill);
    // Analytic normal of the hill against the interpolated one, between samples too.
    for (float x = 1.3f; x < 39.0f; x += 3.7f) {
        const float dx = 0.6f * std::cos(x * 0.2f);
        const glm::vec3 exact = glm::normalize(glm::vec3(-dx, 1.0f, -0.1f));
        const glm::vec3 n = t->normalAt(100.0f + x, -40.0f);
        EXPECT_GT(glm::dot(n, exact), 0.999f) << x;
        EXPECT_NEAR(t->heightAt(100.0f + x, -40.0f), 5.0f + hill(x, 10.0f), 0.02f) << x;
    }
}

TEST(TerrainData, TheColliderSurfaceMatchesTheSampledHeight) {
    auto t = grid(65, 33, [](float x, float z) { return 4.0f * std::sin(x * 0.3f) * std::cos(z * 0.2f) + 2.0f; });
    PhysicsWorld world;
    BodyDesc ground;
    // The collider's bounds start at the body's position, so the body has to stand at the
    // terrain's corner for rays and heightAt to share world coordinates.
    ground.position = t->position();
    ColliderId id = world.addCollider(world.createBody(ground), ColliderDesc::heightfield(t));
    ASSERT_TRUE(id);
    const Bounds bounds = world.colliderBounds(id);
    EXPECT_NEAR(bounds.min.x, 100.0f, 1e-3f);
    EXPECT_NEAR(bounds.max.z, -30.0f, 1e-3f);
    EXPECT_NEAR(bounds.min.y, 5.0f + t->minHeight(), 0.05f);
    // On the samples the two agree exactly; between them they differ by what two
    // triangles per cell do to a curved surface.
    for (int i = 0; i < 40; ++i) {
        const float x = 100.5f + float(i) * 0.97f;
        const float z = -49.5f + float(i % 19) * 1.01f;
        auto hit = world.raycast({x, 50, z}, {0, -1, 0}, 100.0f);
        ASSERT_TRUE(hit) << i;
        EXPECT_EQ(hit->collider, id);
        EXPECT_NEAR(hit->point.y, t->heightAt(x, z), 0.05f) << x << "," << z;
        EXPECT_GT(glm::dot(hit->normal, t->normalAt(x, z)), 0.98f) << x << "," << z;
    }
    const glm::vec2 cell = t->cellSize();
    // Sample (7, 5) is 7 and 5 cells of 0.625 m from the corner, at x = 104.375 and z = -46.875.
    // No interpolation is involved there, hence the tighter tolerance. The value from sample()
    // leaves out the base height of 5.
    auto onSample = world.raycast({100 + 7 * cell.x, 50, -50 + 5 * cell.y}, {0, -1, 0}, 100.0f);
    ASSERT_TRUE(onSample);
    EXPECT_NEAR(onSample->point.y, 5.0f + t->sample(7, 5), 1e-3f);
}

TEST(TerrainData, ABadGridIsLoggedAndBecomesFlat) {
    LogCapture log;
    // A 3 x 3 grid needs 9 heights and gets 5. The fallback drops the given values too: the height
    // is the base of 2, not 2 + 1.
    TerrainData t(3, 3, glm::vec2(10, 10), glm::vec3(0, 2, 0), std::vector<float>(5, 1.0f));
    EXPECT_TRUE(log.contains("TerrainData: bad grid 3x3 with 5 heights"));
    EXPECT_EQ(t.samplesX(), 2);
    EXPECT_FLOAT_EQ(t.heightAt(3, 3), 2.0f);
    EXPECT_EQ(t.normalAt(3, 3), glm::vec3(0, 1, 0));
}

}  // namespace
}  // namespace ws
