// Baking a navigation mesh from terrain, boxes and meshes, and the queries over it.
#include <gtest/gtest.h>

#include "platform/nav/NavMesh.h"
#include "platform/nav/NavMeshBuilder.h"
#include "platform/nav/NavTestScenes.h"

namespace ws {
namespace {

using navtest::box;
using navtest::meadow;

class NavBakeTest : public ::testing::Test {
  protected:
    static void SetUpTestSuite() { mesh_ = NavMeshBuilder().build(meadow()); }
    static void TearDownTestSuite() { mesh_.reset(); }
    static std::shared_ptr<NavMesh> mesh_;
};
std::shared_ptr<NavMesh> NavBakeTest::mesh_;

// True when `p` lies inside the wall's footprint grown by `margin`.
bool inWall(const glm::vec3& p, float margin) {
    return std::abs(p.x) < 2 + margin && std::abs(p.z) < 5 + margin;
}

TEST_F(NavBakeTest, FlatGroundIsTiledAndWalkableAtGroundHeight) {
    ASSERT_TRUE(mesh_);
    EXPECT_GT(mesh_->tileCount(), 4);  // 60 m at 0.3 m cells and 64-cell tiles: 4 x 4 tiles
    for (glm::vec3 p : {glm::vec3(-20, 0, -20), glm::vec3(10, 0, -15), glm::vec3(-8, 0, 12)}) {
        const auto h = mesh_->sampleHeight(p);
        ASSERT_TRUE(h) << p.x << "," << p.z;
        EXPECT_GE(*h, -0.05f);
        EXPECT_LT(*h, 0.7f);  // the mesh floats a little above the ground, never far
    }
}

TEST_F(NavBakeTest, NothingInsideOrOnTheBoxIsWalkable) {
    ASSERT_TRUE(mesh_);
    // Probe straight down over the wall and the agent radius (0.5) kept clear around
    // it: no polygon may lie under any of these points, at any height.
    for (float x = -2.3f; x <= 2.3f; x += 0.25f)
        for (float z = -5.3f; z <= 5.3f; z += 0.25f) {
            const auto h = mesh_->sampleHeight({x, 1.5f, z}, 3.0f);
            EXPECT_FALSE(h) << "walkable at " << x << "," << z << " height " << *h;
        }
    const auto snapped = mesh_->nearestPoint({0, 0, 0}, {4, 4, 4});
    ASSERT_TRUE(snapped);
    EXPECT_FALSE(inWall(*snapped, 0.4f)) << snapped->x << "," << snapped->z;
}

TEST_F(NavBakeTest, PathGoesAroundTheBox) {
    ASSERT_TRUE(mesh_);
    const NavPath path = mesh_->findPath({-15, 0, 0}, {15, 0, 0});
    ASSERT_EQ(path.status, NavPathStatus::Complete);
    ASSERT_GE(path.corners.size(), 3u);
    EXPECT_NEAR(path.corners.front().x, -15, 0.05f);
    EXPECT_NEAR(path.corners.back().x, 15, 0.05f);
    // Detour around the 10 m wall: longer than the straight 30 m, shorter than silly.
    EXPECT_GT(path.length(), 31.0f);
    EXPECT_LT(path.length(), 40.0f);
    for (size_t i = 1; i < path.corners.size(); ++i)
        for (float t = 0; t <= 1.0f; t += 0.02f) {
            const glm::vec3 p = glm::mix(path.corners[i - 1], path.corners[i], t);
            EXPECT_FALSE(inWall(p, 0.3f)) << "segment " << i << " crosses the wall at " << p.x << "," << p.z;
        }
}

TEST_F(NavBakeTest, RaycastStopsAtTheBoxAndPassesInTheOpen) {
    ASSERT_TRUE(mesh_);
    const NavRaycastHit blocked = mesh_->raycast({-10, 0, 0}, {10, 0, 0});
    EXPECT_TRUE(blocked.hit);
    EXPECT_NEAR(blocked.point.x, -2.5f, 0.4f);  // wall face at -2 plus the agent radius
    EXPECT_LT(blocked.normal.x, -0.9f);
    const NavRaycastHit open = mesh_->raycast({-10, 0, -15}, {10, 0, -15});
    EXPECT_FALSE(open.hit);
    EXPECT_NEAR(open.point.x, 10.0f, 0.01f);
}

TEST_F(NavBakeTest, RaisedPlatformIsAnIslandSoThePathThereIsPartial) {
    ASSERT_TRUE(mesh_);
    const auto top = mesh_->sampleHeight({20, 3, 20}, 0.5f);
    ASSERT_TRUE(top);
    EXPECT_NEAR(*top, 3.0f, 0.5f);
    const NavPath path = mesh_->findPath({-10, 0, 20}, {20, 3, 20});
    EXPECT_EQ(path.status, NavPathStatus::Partial);
    ASSERT_FALSE(path.corners.empty());
    // Ends on the ground right under the platform: the reachable point nearest to it.
    EXPECT_LT(path.corners.back().y, 1.0f);
    EXPECT_LT(glm::distance(glm::vec2(path.corners.back().x, path.corners.back().z), glm::vec2(20, 20)), 0.5f);
}

TEST(NavBake, RotatedBoxBlocksItsOwnFootprint) {
    NavBakeInput in;
    in.terrains.push_back(navtest::flatTerrain(30.0f));
    in.boxes.push_back(box({0, 1, 0}, {4, 1, 1}, 45.0f));  // a thin wall on the diagonal
    const auto mesh = NavMeshBuilder().build(in);
    ASSERT_TRUE(mesh);
    struct Probe {
        glm::vec3 p;
        bool walkable;
    };
    // Along the wall's length it blocks; beside it, still inside its axis-aligned
    // bounds, the ground stays open.
    const glm::vec3 along = glm::angleAxis(glm::radians(45.0f), glm::vec3(0, 1, 0)) * glm::vec3(1, 0, 0);
    const Probe probes[] = {
        {along * 0.0f, false},
        {along * 3.0f, false},
        {along * -3.0f, false},
        {glm::vec3(2.5f, 0, 2.5f), true},
        {glm::vec3(-2.5f, 0, -2.5f), true},
    };
    for (const Probe& pr : probes) {
        const bool onMesh = mesh->sampleHeight(pr.p, 2.0f).has_value();
        EXPECT_EQ(onMesh, pr.walkable) << pr.p.x << "," << pr.p.z;
    }
}

TEST(NavBake, ThreadCountDoesNotChangeTheResult) {
    NavBakeSettings one, many;
    one.threads = 1;
    many.threads = 6;
    const auto a = NavMeshBuilder(one).build(meadow());
    const auto b = NavMeshBuilder(many).build(meadow());
    ASSERT_TRUE(a && b);
    EXPECT_EQ(*a->bakedData(), *b->bakedData());
}

TEST(NavBake, MalformedInputIsRefusedWithALogLine) {
    struct Case {
        const char* name;
        NavBakeInput input;
        const char* logged;
    };
    NavBakeInput shortHeights;
    shortHeights.terrains.push_back(navtest::flatTerrain(10.0f));
    shortHeights.terrains[0].heights.pop_back();
    NavBakeInput badIndex;
    badIndex.meshes.push_back(navtest::platform({0, 0, 0}, 2, 0));
    badIndex.meshes[0].indices[4] = 9;
    NavBakeInput allBlocked;
    allBlocked.terrains.push_back(navtest::flatTerrain(10.0f));
    allBlocked.boxes.push_back(box({0, 0, 0}, {20, 2, 20}));
    const Case cases[] = {
        {"empty", NavBakeInput{}, "nothing to bake"},
        {"heights", shortHeights, "heights for"},
        {"index", badIndex, "index past"},
        {"no walkable ground", allBlocked, "nothing walkable"},
    };
    for (const Case& c : cases) {
        LogCapture log;
        EXPECT_FALSE(NavMeshBuilder().build(c.input)) << c.name;
        EXPECT_TRUE(log.contains(c.logged)) << c.name;
    }
}

TEST(NavBake, DamagedBakedDataDoesNotLoad) {
    const auto mesh = NavMeshBuilder().build(meadow());
    ASSERT_TRUE(mesh);
    auto cut = std::make_shared<std::vector<uint8_t>>(*mesh->bakedData());
    cut->resize(cut->size() / 2);
    LogCapture log;
    EXPECT_FALSE(NavMesh::fromData(cut));
    EXPECT_TRUE(log.contains("cannot load mesh"));
}

}  // namespace
}  // namespace ws
