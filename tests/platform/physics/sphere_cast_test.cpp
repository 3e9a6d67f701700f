// Sphere casts and overlap tests, including spheres that start touching something.
#include <gtest/gtest.h>

#include "PhysicsTestWorld.h"

namespace ws {
namespace {

using test::addBox;
using test::addGround;

TEST(SphereCast, StopsWhereTheSphereFirstTouches) {
    PhysicsWorld world;
    ColliderId wall = addBox(world, {10, 0, 0}, {0.5f, 5, 5});
    auto hit = world.sphereCast({0, 0, 0}, 0.5f, {1, 0, 0}, 100.0f);
    ASSERT_TRUE(hit);
    EXPECT_EQ(hit->collider, wall);
    EXPECT_NEAR(hit->distance, 9.0f, 2e-3f);  // centre travel: face at 9.5 minus radius
    EXPECT_NEAR(hit->point.x, 9.5f, 2e-3f);
    EXPECT_NEAR(hit->normal.x, -1.0f, 1e-3f);
    // A sphere passes beside what a ray would need to hit exactly.
    addBox(world, {5, 1.2f, 0}, glm::vec3(0.5f), kIgnoreRaycastLayer);
    EXPECT_EQ(world.sphereCast({0, 0, 0}, 0.5f, {1, 0, 0}, 100.0f)->collider, wall);
    QueryFilter all;
    all.layerMask = kAllLayers;
    // The box's underside is 0.7 up: a 0.8 m sphere meets its edge at x = 4.5 - 0.39.
    EXPECT_NEAR(world.sphereCast({0, 0, 0}, 0.8f, {1, 0, 0}, 100.0f, all)->distance, 4.11f, 0.05f);
}

TEST(SphereCast, ASphereStartingInContactSkipsThatColliderOrReportsItAtZero) {
    PhysicsWorld world;
    ColliderId ground = addGround(world);
    ColliderId wall = addBox(world, {10, 1, 0}, {0.5f, 1, 5});

    struct Case {
        const char* what;
        float y;  // sphere centre height: 0.5 rests on the ground, 0.3 sinks into it
    };
    for (const Case c : {Case{"resting", 0.5f}, Case{"sunk", 0.3f}}) {
        // Default: the ground it starts on is skipped and the cast goes on to the wall.
        auto hit = world.sphereCast({0, c.y, 0}, 0.5f, {1, 0, 0}, 100.0f);
        ASSERT_TRUE(hit) << c.what;
        EXPECT_EQ(hit->collider, wall) << c.what;
        EXPECT_NEAR(hit->distance, 9.0f, 2e-3f) << c.what;
        // Straight down into the ground: nothing else there.
        EXPECT_FALSE(world.sphereCast({0, c.y, 0}, 0.5f, {0, -1, 0}, 5.0f)) << c.what;

        QueryFilter report;
        report.reportInitialOverlaps = true;
        auto first = world.sphereCast({0, c.y, 0}, 0.5f, {1, 0, 0}, 100.0f, report);
        ASSERT_TRUE(first) << c.what;
        EXPECT_EQ(first->collider, ground) << c.what;
        EXPECT_EQ(first->distance, 0.0f) << c.what;
        // A real point on the ground under the sphere, and a normal pointing up at it.
        EXPECT_NEAR(first->point.x, 0.0f, 1e-3f) << c.what;
        EXPECT_NEAR(first->point.y, 0.0f, 1e-3f) << c.what;
        EXPECT_NEAR(first->normal.y, 1.0f, 1e-3f) << c.what;

        std::vector<RaycastHit> hits;
        world.sphereCastAll({0, c.y, 0}, 0.5f, {1, 0, 0}, 100.0f, hits, report);
        ASSERT_EQ(hits.size(), 2u) << c.what;
        EXPECT_EQ(hits[0].collider, ground);
        EXPECT_EQ(hits[1].collider, wall);
        world.sphereCastAll({0, c.y, 0}, 0.5f, {1, 0, 0}, 100.0f, hits);
        ASSERT_EQ(hits.size(), 1u) << c.what;
        EXPECT_EQ(hits[0].collider, wall);
    }
}

TEST(SphereCast, AllHitsComeOnceEachNearToFarAndRespectFilters) {
    PhysicsWorld world;
    ColliderId c = addBox(world, {30, 0, 0}, glm::vec3(0.5f));
    ColliderId a = addBox(world, {10, 0.9f, 0}, glm::vec3(0.5f));  // only grazed by the sphere
    ColliderId b = addBox(world, {20, 0, 0}, glm::vec3(0.5f), 0, true);
    std::vector<RaycastHit> hits;
    world.sphereCastAll({0, 0, 0}, 0.5f, {1, 0, 0}, 50.0f, hits);
    ASSERT_EQ(hits.size(), 2u);
    EXPECT_EQ(hits[0].collider, a);
    EXPECT_EQ(hits[1].collider, c);
    EXPECT_LT(hits[0].distance, hits[1].distance);

    QueryFilter withTriggers;
    withTriggers.hitTriggers = true;
    world.sphereCastAll({0, 0, 0}, 0.5f, {1, 0, 0}, 50.0f, hits, withTriggers);
    ASSERT_EQ(hits.size(), 3u);
    EXPECT_EQ(hits[1].collider, b);

    // A ray passes under the grazed box.
    EXPECT_EQ(world.raycast({0, 0, 0}, {1, 0, 0}, 50.0f)->collider, c);
}

TEST(OverlapSphere, FindsWhatTouchesTheSphereOnce) {
    PhysicsWorld world;
    ColliderId ground = addGround(world);
    ColliderId crate = addBox(world, {1, 0.5f, 0}, glm::vec3(0.5f));
    ColliderId zone = addBox(world, {0, 1, 0}, glm::vec3(3), 0, true);
    addBox(world, {5, 0.5f, 0}, glm::vec3(0.5f));  // out of reach

    std::vector<ColliderId> found;
    world.overlapSphere({0, 0.5f, 0}, 0.6f, found);
    ASSERT_EQ(found.size(), 2u);
    EXPECT_EQ(found[0], ground);
    EXPECT_EQ(found[1], crate);

    QueryFilter withTriggers;
    withTriggers.hitTriggers = true;
    withTriggers.layerMask = layerBit(0);
    world.overlapSphere({0, 1.0f, 0}, 0.2f, found, withTriggers);  // deep inside the zone only
    ASSERT_EQ(found.size(), 1u);
    EXPECT_EQ(found[0], zone);
}

}  // namespace
}  // namespace ws
