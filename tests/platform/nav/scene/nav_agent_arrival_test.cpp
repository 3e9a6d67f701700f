// A walker on the field: it reaches its destination at its stopping distance and comes
// to rest there, walks around the wall, stays on the ground of rolling terrain and
// turns to face its way.
#include <gtest/gtest.h>

#include "NavSceneFixture.h"

using navscene::flat;
using navscene::NavWorld;

// Agents are driven here as components on scene objects, with whole frames of the headless world
// stepped between commands and checks. The usual order is to create the agent in an open scene,
// step a frame, give the destination, then step until it arrives while sampling the object's
// transform. Samples are folded into flags or worst values inside the loop, so a breach in one
// frame is still seen at the end. The parameter of this suite is the stopping distance in metres.
class NavAgentArrival : public ::testing::TestWithParam<float> {};

TEST_P(NavAgentArrival, ComesToRestAtTheStoppingDistanceWithTheFlagsSettled) {
    const float stop = GetParam();
    NavWorld w;
    ws::NavMeshAgent& a = w.agent({-15, 0, 0});
    a.setSpeed(5.f);
    a.setStoppingDistance(stop);
    w.frames(1);
    ASSERT_TRUE(a.joined());
    EXPECT_TRUE(a.isOnNavMesh());
    EXPECT_FALSE(a.hasPath());
    EXPECT_FLOAT_EQ(a.remainingDistance(), 0.f) << "no destination, nothing left to walk";

    const ws::Vec3 goal{15, 0, 3};
    ASSERT_TRUE(a.setDestination(goal));
    // Read before any frame has planned the path; the straight line is sqrt(30 * 30 + 3 * 3),
    // about 30.1 m.
    EXPECT_GT(a.remainingDistance(), 25.f) << "never a false 0 before the path is planned";
    w.frames(1);
    EXPECT_FALSE(a.pathPending());
    EXPECT_TRUE(a.hasPath());
    EXPECT_GT(a.remainingDistance(), 30.f) << "around the wall, longer than the straight line";
    float last = a.remainingDistance();
    bool neverRose = true;
    const bool arrived = w.runUntil(30.f, [&] {
        const float r = a.remainingDistance();
        neverRose = neverRose && r <= last + 0.05f;
        last = r;
        // Waits for low speed as well as arrival, since an agent may count as arrived while still
        // braking.
        return a.hasArrived() && glm::length(a.velocity()) < 0.05f;
    });
    ASSERT_TRUE(arrived);
    EXPECT_TRUE(neverRose) << "remaining distance falls steadily";
    EXPECT_LE(a.remainingDistance(), stop + 0.05f);
    // The last leg from the wall's end to the goal is straight and longer than 5 m, so distance
    // left along the path equals distance on the ground. With a stop of 5 the object rests about 5
    // m away.
    EXPECT_NEAR(flat(a.transform().position(), goal), std::max(stop, 0.f), 0.35f);
    EXPECT_TRUE(a.hasPath()) << "arriving keeps the path";
    EXPECT_NEAR(a.transform().position().y, 0.f, 0.05f) << "the object stands on the ground, not on the mesh";
    const ws::Vec3 rest = a.transform().position();
    w.frames(50);
    EXPECT_LT(flat(a.transform().position(), rest), 0.02f) << "and stays there";
}

INSTANTIATE_TEST_SUITE_P(StoppingDistances, NavAgentArrival, ::testing::Values(0.f, 2.f, 5.f));

TEST(NavAgent, WalksAroundTheWallNeverThroughIt) {
    NavWorld w;
    ws::NavMeshAgent& a = w.agent({-10, 0, 1});
    w.frames(1);
    a.setDestination({10, 0, 1});
    w.frames(1);
    const std::vector<ws::Vec3> corners = a.pathCorners();
    ASSERT_GE(corners.size(), 3u) << "at least one corner past the wall's end";
    // Corner 0 is the agent itself. The wall reaches from -5 to 5 along Z, so the first bend must
    // lie beyond either end.
    EXPECT_GT(std::abs(corners[1].z), 5.f);
    bool inside = false;
    w.runUntil(20.f, [&] {
        const ws::Vec3 p = a.transform().position();
        // The wall's footprint is 1 m either side in X and 5 m in Z. The flag stays set once any
        // frame lands inside.
        inside = inside || (std::abs(p.x) < 1.f && std::abs(p.z) < 5.f);
        return a.hasArrived();
    });
    EXPECT_FALSE(inside);
    EXPECT_LT(flat(a.transform().position(), {10, 0, 1}), 0.5f);
}

TEST(NavAgent, FollowsTheHeightOfRollingGround) {
    NavWorld w(false);
    w.open(true);
    ws::Terrain* t = w.scene->findFirst<ws::Terrain>();
    // Starts at y = 5 although the hills reach only 2 m, so the agent must be brought down to the
    // ground before sampling begins.
    ws::NavMeshAgent& a = w.agent({-30, 5, -30});
    w.frames(1);
    a.setDestination({30, 0, 25});
    float worst = 0.f;
    int samples = 0;
    w.runUntil(40.f, [&] {
        const ws::Vec3 p = a.transform().position();
        worst = std::max(worst, std::abs(p.y - t->heightAt(p.x, p.z)));
        ++samples;
        return a.hasArrived();
    });
    // Without enough samples the worst error could stay at 0 and the next check would pass on
    // nothing.
    EXPECT_GT(samples, 100);
    EXPECT_LT(worst, 0.05f) << "feet on the terrain all the way";
    EXPECT_LT(flat(a.transform().position(), {30, 0, 25}), 0.5f);
}

TEST(NavAgent, TurnsToItsWayUnlessTheOwnerTurnsIt) {
    NavWorld w;
    ws::NavMeshAgent& turner = w.agent({-20, 0, -15}, "Turner");
    ws::NavMeshAgent& fixed = w.agent({-20, 0, 15}, "Fixed");
    fixed.setUpdateRotation(false);
    w.frames(1);
    turner.setDestination({-5, 0, -15});  // along +X
    fixed.setDestination({-5, 0, 15});
    // 100 frames of 0.02 s are 2 s, enough to finish the quarter turn from +Z to +X.
    w.frames(100);
    EXPECT_GT(turner.transform().forward().x, 0.95f);
    EXPECT_NEAR(fixed.transform().forward().z, 1.f, 1e-4f) << "left as it was";
    EXPECT_GT(fixed.transform().position().x, -15.f) << "but it still walks";
}
