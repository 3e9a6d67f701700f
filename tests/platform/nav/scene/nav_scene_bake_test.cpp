// The open scene's walkable surface: baked from its static colliders at open, served
// from the cache when the same scene opens again.
#include <gtest/gtest.h>

#include "NavSceneFixture.h"
#include "platform/nav/NavMesh.h"
#include "platform/nav/NavMeshBuilder.h"
#include "platform/nav/scene/NavSceneGeometry.h"
#include "platform/physics/scene/Rigidbody.h"

using navscene::NavWorld;

namespace {
// Handed to open as the callback that fills the scene, directly in the first test and from inside
// a larger lambda in the second.
void withAgent(ws::Scene& s) {
    s.createObject("Walker").addComponent<ws::NavMeshAgent>();
}
}  // namespace

TEST(NavSceneBake, TheSameSceneOpenedTwiceBakesOnce) {
    NavWorld w(false);
    // The counter belongs to the class, so bakes from other tests in the same process may already
    // be in it. The checks below therefore compare against this starting value.
    const int before = ws::NavMeshBuilder::bakeCount();
    w.open(false, withAgent);
    ASSERT_NE(w.nav->mesh(), nullptr);
    EXPECT_EQ(ws::NavMeshBuilder::bakeCount(), before + 1);
    w.open(false, withAgent);
    ASSERT_NE(w.nav->mesh(), nullptr);
    EXPECT_EQ(ws::NavMeshBuilder::bakeCount(), before + 1) << "the second load comes from the cache";
    // Exactly one hit: the first open had to bake, and the second was answered from memory.
    EXPECT_EQ(w.cache->stats().memoryHits, 1);
    w.open(true, withAgent);
    EXPECT_EQ(ws::NavMeshBuilder::bakeCount(), before + 2) << "different ground, new bake";
}

TEST(NavSceneBake, OnlyStaticCollidersShapeTheMesh) {
    NavWorld w(false);
    w.open(false, [](ws::Scene& s) {
        withAgent(s);
        auto& crate = s.createObject("Crate");  // moves: not part of the map
        crate.transform().setPosition({20, 1, 20});
        // Spans x and z from 18 to 22 and y from 0 to 2, so the sample at (20, 0, 20) would fall
        // inside it if it were baked.
        crate.addComponent<ws::BoxCollider>().size = {4, 2, 4};
        crate.addComponent<ws::Rigidbody>();
        auto& zone = s.createObject("Zone");  // a trigger: walked through
        zone.transform().setPosition({-20, 1, -20});
        auto& box = zone.addComponent<ws::BoxCollider>();
        box.size = {4, 2, 4};
        box.isTrigger = true;
        auto& rock = s.createObject("Rock");  // solid, scaled
        rock.transform().setPosition({20, 0, -20});
        rock.transform().setLocalScale({2, 2, 2});
        // With the scale of 2 the radius becomes 3, and the centre at y = 0 puts the top at y = 3,
        // well over the sample at y = 1.
        rock.addComponent<ws::SphereCollider>().radius = 1.5f;
    });
    // Collecting again from the open scene checks what goes into a bake, while the height samples
    // below check what came out. The sphere is counted among the boxes.
    const ws::NavBakeInput in = ws::NavSceneGeometry::collect(*w.scene);
    EXPECT_EQ(in.terrains.size(), 1u);
    EXPECT_EQ(in.boxes.size(), 2u) << "the wall and the rock";
    ws::NavMesh& mesh = *w.nav->mesh();
    EXPECT_TRUE(mesh.sampleHeight({20, 0, 20})) << "under the crate is walkable";
    EXPECT_TRUE(mesh.sampleHeight({-20, 0, -20})) << "inside the trigger is walkable";
    EXPECT_FALSE(mesh.sampleHeight({20, 1, -20})) << "inside the rock is not";
    EXPECT_FALSE(mesh.sampleHeight({0, 1.5f, 0})) << "inside or on the wall is not";
}
