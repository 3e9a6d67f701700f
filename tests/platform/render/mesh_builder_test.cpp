/*
 * Builds solids, planes and triangulated outlines and measures the result instead of comparing
 * vertex lists. Three helpers read a finished MeshData: one sums its enclosed volume, one matches
 * its edges, one compares normals with winding. The table of solids runs through the three
 * together, because a mesh can pass one and still be inside out, open or the wrong size. The later
 * tests cover merging, colours, planes and triangulatePolygon.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <glm/gtc/matrix_transform.hpp>
#include <map>
#include <string>

#include "platform/render/MeshBuilder.h"
#include "platform/render/Triangulate.h"

namespace ws::gfx {
namespace {

constexpr float kPi = 3.14159265f;

/// Volume enclosed by the triangles, positive when they face outwards with our winding
/// (the front of (a, b, c) is where cross(b - a, c - a) points).
float signedVolume(const MeshData& m) {
    // Triangle and origin span a tetrahedron of signed volume dot(a, cross(b, c)) / 6. On a closed
    // surface the parts outside the solid cancel, so the solid may sit anywhere, like the box
    // centred on (1, 2, 3).
    double v = 0;
    // Writing t + 2 < size keeps an empty index list from wrapping round, as size - 2 would.
    for (size_t t = 0; t + 2 < m.indices.size(); t += 3) {
        const glm::vec3 a = m.positions[m.indices[t]], b = m.positions[m.indices[t + 1]],
                        c = m.positions[m.indices[t + 2]];
        v += glm::dot(a, glm::cross(b, c)) / 6.0;
    }
    return static_cast<float>(v);
}

/// Every edge, matched by position, is used once in each direction: the surface is
/// closed and consistently wound (faceted meshes share positions, not vertices).
bool closedAndConsistent(const MeshData& m) {
    // Rounds to 1/10000 of a unit, so 0.5 becomes 5000. Corners computed separately for two faces
    // still match despite tiny float differences, and -0 and 0 give the same key.
    auto key = [](glm::vec3 p) {
        char buf[96];
        std::snprintf(buf, sizeof buf, "%ld,%ld,%ld", std::lround(p.x * 1e4f), std::lround(p.y * 1e4f),
                      std::lround(p.z * 1e4f));
        return std::string(buf);
    };
    std::map<std::pair<std::string, std::string>, int> edges;
    for (size_t t = 0; t + 2 < m.indices.size(); t += 3)
        for (int e = 0; e < 3; ++e)
            ++edges[{key(m.positions[m.indices[t + e]]), key(m.positions[m.indices[t + (e + 1) % 3]])}];
    // Compares counts, so an edge shared by several faces passes if it runs equally often both
    // ways. An empty mesh passes too; the volume check is what catches that.
    for (const auto& [edge, count] : edges) {
        const auto back = edges.find({edge.second, edge.first});
        if (back == edges.end() || back->second != count) return false;
    }
    return true;
}

/// Each triangle's stored normal agrees with its winding.
bool normalsMatchWinding(const MeshData& m) {
    for (size_t t = 0; t + 2 < m.indices.size(); t += 3) {
        const uint32_t i0 = m.indices[t], i1 = m.indices[t + 1], i2 = m.indices[t + 2];
        // The cross product is not normalised, as its sign is enough. A triangle with no area
        // gives 0 and fails. Summing the three normals lets smooth meshes pass, where a single
        // vertex normal leans away from the face.
        const glm::vec3 face = glm::cross(m.positions[i1] - m.positions[i0], m.positions[i2] - m.positions[i0]);
        if (glm::dot(face, m.normals[i0] + m.normals[i1] + m.normals[i2]) <= 0) return false;
    }
    return true;
}

// One row of the solids table: build fills a fresh builder, and the measured volume may differ
// from the expected one by volume * tolerance.
struct SolidCase {
    const char* name;
    std::function<void(MeshBuilder&)> build;
    float volume;     // exact or analytic
    float tolerance;  // fraction: faceted round shapes are smaller than the true solid
};

TEST(MeshBuilder, SolidsAreClosedOutwardAndTheRightSize) {
    const glm::vec2 ell[] = {{0, 0}, {2, 0}, {2, 1}, {1, 1}, {1, 3}, {0, 3}};  // concave, area 4
    const std::vector<SolidCase> cases = {
        {"box",
         [](MeshBuilder& b) {
             b.box({1, 2, 3}, {2, 3, 4});
         },
         24.0f, 1e-4f},
        {"cylinder",
         [](MeshBuilder& b) {
             // A 32-sided polygon in the unit circle has area 16 * sin(2 * pi / 32) = 3.12 against
             // pi, about 0.6% less, hence the 2% tolerance.
             b.cylinder({0, 0, 0}, {0, 2, 0}, 1, 1, 32);
         },
         2 * kPi, 0.02f},
        {"tilted taper",
         [](MeshBuilder& b) {
             // Volume of a cut cone: pi * h / 3 * (R * R + R * r + r * r), with h the length of
             // (1, 1, 1), which is sqrt(3).
             b.cylinder({0, 0, 0}, {1, 1, 1}, 0.5f, 0.25f, 24);
         },
         kPi * std::sqrt(3.0f) / 3 * (0.25f + 0.125f + 0.0625f), 0.03f},
        {"cone",
         [](MeshBuilder& b) {
             b.cone({0, 0, 0}, {0, 0, 3}, 1, 32);
         },
         kPi, 0.02f},
        {"sphere",
         [](MeshBuilder& b) {
             b.sphere({5, 0, 0}, 1, 32, 16);
         },
         4.0f / 3 * kPi, 0.03f},
        {"smooth sphere",
         [](MeshBuilder& b) {
             b.setSmooth(true).sphere({0, 0, 0}, 1, 32, 16);
         },
         4.0f / 3 * kPi, 0.03f},
        {"ellipsoid",
         [](MeshBuilder& b) {
             b.ellipsoid({0, 0, 0}, {1, 2, 3}, 32, 16);
         },
         8 * kPi, 0.03f},
        {"capsule",
         [](MeshBuilder& b) {
             // The two points are the centres of the round ends, so a cylinder of length 2 and one
             // whole sphere add up.
             b.capsule({0, 0, 0}, {0, 0, 2}, 1, 32, 16);
         },
         2 * kPi + 4.0f / 3 * kPi, 0.03f},
        {"extruded L", [&](MeshBuilder& b) { b.extrude(ell, 0.5f); }, 2.0f, 1e-4f},
        {"mirrored box",
         [](MeshBuilder& b) {
             // A scale of -1 turns triangles inside out. The volume comes out as +1 only if the
             // builder reverses their winding again.
             b.pushTransform(glm::scale(glm::mat4(1), glm::vec3(-1, 1, 1))).box({1, 0, 0}, {1, 1, 1}).popTransform();
         },
         1.0f, 1e-4f},
    };
    for (const SolidCase& c : cases) {
        SCOPED_TRACE(c.name);
        MeshBuilder b;
        c.build(b);
        const MeshData& m = b.data();
        // Must stop here on failure: the helpers below index positions and normals without
        // checking.
        ASSERT_TRUE(m.isValid());
        EXPECT_TRUE(closedAndConsistent(m));
        EXPECT_TRUE(normalsMatchWinding(m));
        EXPECT_NEAR(signedVolume(m), c.volume, c.volume * c.tolerance);
    }
}

TEST(MeshBuilder, MergesPartsWithTheirColoursAndPlacement) {
    MeshBuilder b;
    b.setColor({1, 0, 0, 1}).box({0, 0, 0}, {1, 1, 1});
    // Marks where the second box's vertices begin, so its bounds can be measured alone.
    const size_t firstPart = b.data().vertexCount();
    b.pushTransform(MeshBuilder::pose({10, 0, 0}, {0, 90, 0}));
    b.setColor({0, 0, 1, 1}).box({0, 0, 1}, {1, 1, 1});
    b.popTransform();
    const MeshData m = b.take();
    EXPECT_TRUE(b.data().positions.empty());
    ASSERT_EQ(m.colors.size(), m.vertexCount());
    EXPECT_EQ(m.colors.front(), Color(1, 0, 0, 1));
    EXPECT_EQ(m.colors.back(), Color(0, 0, 1, 1));
    // Yaw 90 turns local +Z to world +X: the second box sits at x = 11.
    Bounds second;
    for (size_t i = firstPart; i < m.vertexCount(); ++i) second.add(m.positions[i]);
    EXPECT_NEAR(second.center().x, 11.0f, 1e-4f);
    EXPECT_NEAR(second.center().z, 0.0f, 1e-4f);

    // Appending a coloured mesh tints it by the current colour.
    MeshBuilder c;
    c.setColor({0.5f, 0.5f, 0.5f, 1}).append(m, glm::translate(glm::mat4(1), glm::vec3(0, 5, 0)));
    // Tinting multiplies: red (1, 0, 0) times grey 0.5 gives (0.5, 0, 0).
    EXPECT_EQ(c.data().colors.front(), Color(0.5f, 0, 0, 1));
    EXPECT_NEAR(c.data().bounds().min.y, 4.5f, 1e-4f);
}

TEST(MeshBuilder, PlaneFacesUpAndCountsCells) {
    MeshBuilder b;
    b.plane({0, 1, 0}, {4, 2}, 4, 2);
    // 4 x 2 cells of two triangles each.
    EXPECT_EQ(b.triangleCount(), 16u);
    EXPECT_TRUE(normalsMatchWinding(b.data()));
    for (const glm::vec3& n : b.data().normals) EXPECT_EQ(n, glm::vec3(0, 1, 0));
}

TEST(Triangulate, ConcaveAndClockwiseOutlinesCoverTheirArea) {
    const std::vector<std::vector<glm::vec2>> outlines = {
        {{0, 0}, {4, 0}, {4, 1}, {1, 1}, {1, 3}, {4, 3}, {4, 4}, {0, 4}},  // a "C", area 10
        {{0, 4}, {4, 4}, {4, 3}, {1, 3}, {1, 1}, {4, 1}, {4, 0}, {0, 0}},  // the same, clockwise
    };
    for (const auto& poly : outlines) {
        const std::vector<uint32_t> tris = triangulatePolygon(poly);
        // A simple polygon of n corners splits into n - 2 triangles: 8 corners give 6 triangles,
        // 18 indices.
        ASSERT_EQ(tris.size(), (poly.size() - 2) * 3);
        float area = 0;
        for (size_t t = 0; t < tris.size(); t += 3) {
            const glm::vec2 tri[] = {poly[tris[t]], poly[tris[t + 1]], poly[tris[t + 2]]};
            // signedArea2 returns twice the area, positive for counter-clockwise corners.
            const float a = signedArea2(tri) * 0.5f;
            EXPECT_GT(a, 0.0f);  // counter-clockwise, never flipped
            area += a;
        }
        EXPECT_NEAR(area, 10.0f, 1e-4f);
    }
    EXPECT_TRUE(triangulatePolygon(std::vector<glm::vec2>{{0, 0}, {1, 0}}).empty());
}

}  // namespace
}  // namespace ws::gfx
