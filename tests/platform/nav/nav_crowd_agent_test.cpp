// Agent handles and switches: warp, enable, stop, reset, ground height, heading, the
// owner-driven position, and the corner points.
#include <algorithm>
#include <cmath>

#include "platform/nav/NavCrowdFixture.h"

namespace ws {
namespace {

using navtest::CrowdTest;

// Commands go to a NavCrowd through agent handles, and its queries are read back before or after
// time is stepped. An expectation placed before any stepping pins what the command itself does;
// one placed after run, runUntil or update pins what the simulation makes of it. Most tests use
// the crowd held by the fixture, and the growth test swaps in a smaller one. The last two tests
// build their own crowds, because they compare whole runs or planning budgets.
TEST_F(CrowdTest, RemovedAgentsIdGoesInvalidAndItsSlotGetsANewId) {
    const NavAgentId a = crowd->add({0, 0, -20});
    EXPECT_TRUE(crowd->valid(a));
    EXPECT_EQ(crowd->count(), 1);
    crowd->remove(a);
    EXPECT_FALSE(crowd->valid(a));
    EXPECT_EQ(crowd->count(), 0);
    EXPECT_FALSE(crowd->setDestination(a, {5, 0, -20}));
    EXPECT_EQ(crowd->remainingDistance(a), 0.0f);
    const NavAgentId b = crowd->add({0, 0, -20});
    // The slot is reused, yet the two ids differ, so a handle is more than its index. That lets
    // the crowd reject the old handle after another agent has moved into its slot.
    EXPECT_EQ(b.index, a.index);
    EXPECT_NE(b, a);
    EXPECT_FALSE(crowd->valid(a));
    EXPECT_FALSE(crowd->valid(NavAgentId{}));
}

TEST_F(CrowdTest, GrowingTheCrowdMidWalkKeepsEveryAgentOnItsWay) {
    NavCrowdSettings tiny;
    tiny.initialCapacity = 4;
    // Swapped before any agent is added, so no handle from the fixture's first crowd is used with
    // this one.
    crowd = std::make_unique<NavCrowd>(navtest::meadowMesh(), tiny);
    std::vector<NavAgentId> walkers;
    for (int i = 0; i < 4; ++i) {
        walkers.push_back(crowd->add({-25, 0, -20.0f + 3.0f * float(i)}));
        ASSERT_TRUE(crowd->setDestination(walkers.back(), {25, 0, -20.0f + 3.0f * float(i)}));
    }
    run(1.0f);
    std::vector<glm::vec3> velocity;
    std::vector<float> remaining;
    // Taken right before the add that forces the growth, with no update in between, so any
    // difference found below comes from the growth alone.
    for (NavAgentId id : walkers) {
        velocity.push_back(crowd->velocity(id));
        remaining.push_back(crowd->remainingDistance(id));
    }
    const NavAgentId late = crowd->add({0, 0, 20});  // the fifth agent: the crowd grows
    EXPECT_GE(crowd->capacity(), 5);
    EXPECT_TRUE(crowd->onMesh(late));
    for (size_t i = 0; i < walkers.size(); ++i) {
        // Velocity must carry over exactly, while the remaining distance is allowed a millimetre.
        EXPECT_EQ(crowd->velocity(walkers[i]), velocity[i]) << i;
        EXPECT_NEAR(crowd->remainingDistance(walkers[i]), remaining[i], 1e-3f) << i;
        EXPECT_TRUE(crowd->hasPath(walkers[i])) << i;
    }
    // Matching numbers are not enough: the walkers must also finish their walks, which needs their
    // paths to work after the growth.
    EXPECT_TRUE(runUntil(30.0f, [&] {
        return std::all_of(walkers.begin(), walkers.end(), [&](NavAgentId id) { return crowd->hasArrived(id); });
    }));
}

TEST_F(CrowdTest, AgentIsPlacedOnTheMeshOrReportsItIsOff) {
    const NavAgentId on = crowd->add({-10, 3, -10});  // above the ground: snapped down
    EXPECT_TRUE(crowd->onMesh(on));
    EXPECT_LT(crowd->meshPosition(on).y, 1.0f);

    const NavAgentId off = crowd->add({-10, 50, -10});  // nowhere near the mesh
    // Being valid and being on the mesh are separate states. An agent added out of reach of the
    // mesh keeps a usable handle but refuses destinations until a warp puts it on the mesh.
    EXPECT_TRUE(crowd->valid(off));
    EXPECT_FALSE(crowd->onMesh(off));
    EXPECT_FALSE(crowd->setDestination(off, {10, 0, -10}));
    EXPECT_TRUE(crowd->warp(off, {-12, 0, -10}));
    EXPECT_TRUE(crowd->onMesh(off));
    EXPECT_TRUE(crowd->setDestination(off, {10, 0, -10}));
}

TEST_F(CrowdTest, WarpTeleportsWithoutTravelAndDropsThePath) {
    const NavAgentId a = crowd->add({-20, 0, -20});
    ASSERT_TRUE(crowd->setDestination(a, {20, 0, -20}));
    run(1.0f);
    // Guards the zero velocity check below, which would prove nothing if the agent had never got
    // moving.
    ASSERT_GT(glm::length(crowd->velocity(a)), 1.0f);

    ASSERT_TRUE(crowd->warp(a, {10, 0, 15}));
    EXPECT_TRUE(crowd->valid(a));
    EXPECT_LT(CrowdTest::flat(crowd->position(a), {10, 0, 15}), 0.05f);
    // No update has run since the warp, so the warp itself must clear velocity, path and remaining
    // distance.
    EXPECT_EQ(glm::length(crowd->velocity(a)), 0.0f);
    EXPECT_FALSE(crowd->hasPath(a));
    EXPECT_EQ(crowd->remainingDistance(a), 0.0f);
    run(0.5f);
    EXPECT_LT(CrowdTest::flat(crowd->position(a), {10, 0, 15}), 0.05f);  // nothing pulls it back

    EXPECT_FALSE(crowd->warp(a, {10, 60, 15}));  // no mesh there: it stays
    EXPECT_LT(CrowdTest::flat(crowd->position(a), {10, 0, 15}), 0.05f);
}

TEST_F(CrowdTest, DisabledAgentStandsStillAndTakesNoDestination) {
    const NavAgentId a = crowd->add({-20, 0, -20});
    ASSERT_TRUE(crowd->setDestination(a, {20, 0, -20}));
    run(1.0f);
    crowd->setEnabled(a, false);
    // Read after the switch, then compared exactly a second later: a disabled agent may not drift
    // at all.
    const glm::vec3 where = crowd->position(a);
    EXPECT_FALSE(crowd->enabled(a));
    EXPECT_FALSE(crowd->onMesh(a));
    EXPECT_FALSE(crowd->hasPath(a));
    EXPECT_FALSE(crowd->setDestination(a, {20, 0, -20}));
    run(1.0f);
    EXPECT_EQ(crowd->position(a), where);
    EXPECT_EQ(crowd->velocity(a), glm::vec3(0.0f));

    // Enabling puts the agent back on the mesh, hence the small tolerance on its place. The path
    // was dropped by disabling, so the destination has to be given again.
    crowd->setEnabled(a, true);
    EXPECT_TRUE(crowd->onMesh(a));
    EXPECT_LT(glm::distance(crowd->position(a), where), 0.05f);
    ASSERT_TRUE(crowd->setDestination(a, {20, 0, -20}));
    EXPECT_TRUE(runUntil(30.0f, [&] { return crowd->hasArrived(a); }));
}

TEST_F(CrowdTest, StoppedAgentBrakesKeepsItsPathAndResumes) {
    NavAgentParams p;
    p.acceleration = 10.0f;
    const NavAgentId a = crowd->add({-20, 0, -20}, p);
    ASSERT_TRUE(crowd->setDestination(a, {20, 0, -20}));
    run(1.5f);
    const float before = crowd->remainingDistance(a);
    crowd->setStopped(a, true);
    run(1.0f);  // 3.5 m/s at 10 m/s^2: stopped well within a second
    EXPECT_LT(glm::length(crowd->velocity(a)), 0.01f);
    EXPECT_TRUE(crowd->hasPath(a));
    // Standing still is not arriving: a stopped agent has no speed but still has its way ahead of
    // it.
    EXPECT_FALSE(crowd->hasArrived(a));
    // Braking from 3.5 m/s at 10 m/s^2 takes 3.5 * 3.5 / 20, about 0.6 m, so a 2 m allowance is
    // ample.
    EXPECT_GT(crowd->remainingDistance(a), before - 2.0f);  // braking distance, no more
    crowd->setStopped(a, false);
    EXPECT_TRUE(runUntil(30.0f, [&] { return crowd->hasArrived(a); }));
}

TEST_F(CrowdTest, ResetPathBrakesAndForgetsTheDestination) {
    const NavAgentId a = crowd->add({-20, 0, -20});
    ASSERT_TRUE(crowd->setDestination(a, {20, 0, -20}));
    run(1.5f);
    crowd->resetPath(a);
    // Path and remaining distance go at once, but the speed is only expected to be gone after time
    // to brake. A warp, by contrast, zeroes it immediately.
    EXPECT_FALSE(crowd->hasPath(a));
    EXPECT_EQ(crowd->remainingDistance(a), 0.0f);
    run(1.5f);
    EXPECT_LT(glm::length(crowd->velocity(a)), 0.01f);
}

TEST_F(CrowdTest, PositionFollowsTheGroundSourceAndMeshPositionTheMesh) {
    const NavAgentId a = crowd->add({-20, 0, -20});
    // Set after the agent was added, and read below without an update, so the source must apply to
    // existing agents straight away. At x = -20 it answers -0.25; at x = 20 it has no answer.
    crowd->setGroundHeight([](const glm::vec3& p) -> std::optional<float> {
        if (p.x > 0.0f) return std::nullopt;  // no ground found: keep the mesh height
        return -0.25f;
    });
    EXPECT_FLOAT_EQ(crowd->position(a).y, -0.25f);
    EXPECT_GT(crowd->meshPosition(a).y, -0.05f);
    ASSERT_TRUE(crowd->warp(a, {20, 0, -20}));
    EXPECT_FLOAT_EQ(crowd->position(a).y, crowd->meshPosition(a).y);
}

TEST_F(CrowdTest, HeadingTurnsTheShortWayAtTheAngularSpeed) {
    struct Case {
        float start;     // degrees
        glm::vec3 goal;  // from (0, 0, -20)
        float halfway;   // heading after 0.5 s at 90 degrees/s
        float end;
    };
    // Headings run from +Z towards +X, so +X is 90 and -X is -90. In the second case -90 equals
    // 270, which is 135 degrees up from 135 but 225 degrees down; half a second at 90 degrees/s
    // adds 45 and gives 180. In the third, -100 to 180 is 80 degrees downwards, passing -145.
    const Case cases[] = {
        {0.0f, {20, 0, -20}, 45.0f, 90.0f},       // facing +Z, walking +X
        {135.0f, {-20, 0, -20}, 180.0f, -90.0f},  // walking -X: round through 180, not through 0
        {-100.0f, {0, 0, -28}, -145.0f, 180.0f},  // walking -Z
    };
    for (const Case& c : cases) {
        NavAgentParams p;
        p.angularSpeed = 90.0f;
        const NavAgentId a = crowd->add({0, 0, -20}, p, c.start);
        ASSERT_TRUE(crowd->setDestination(a, c.goal));
        run(0.5f);
        const float half = crowd->heading(a);
        // The remainder folds the difference into -180 to 180, so headings on either side of the
        // seam count as close: -179 against 180 differs by -359, which becomes 1.
        EXPECT_NEAR(std::abs(std::remainder(half - c.halfway, 360.0f)), 0.0f, 4.0f) << c.start;
        // Two seconds in all allow 180 degrees of turning, more than the 135 of the longest case.
        run(1.5f);
        EXPECT_NEAR(std::abs(std::remainder(crowd->heading(a) - c.end, 360.0f)), 0.0f, 1.0f) << c.start;
        // The range is open at -180 and closed at 180, so straight back has a single value.
        EXPECT_GT(crowd->heading(a), -180.0f);
        EXPECT_LE(crowd->heading(a), 180.0f);
        // Ties the quaternion to the heading: rotating +Z must give the direction of travel.
        const glm::vec3 forward = crowd->rotation(a) * glm::vec3(0, 0, 1);
        const glm::vec3 travel = glm::normalize(c.goal - glm::vec3(0, 0, -20));
        EXPECT_GT(glm::dot(forward, travel), 0.99f) << c.start;
        // Keeps the crowd to one agent per case, so an earlier walker cannot disturb the next.
        crowd->remove(a);
    }
}

TEST_F(CrowdTest, OwnerDrivenAgentKeepsItsPathWhenPulledToTheObject) {
    NavAgentParams p;
    p.updatePosition = false;
    const NavAgentId a = crowd->add({-20, 0, -20}, p);
    EXPECT_FALSE(crowd->params(a).updatePosition);
    ASSERT_TRUE(crowd->setDestination(a, {20, 0, -20}));
    run(0.5f);
    // Unlike a warp, this moves the agent and leaves its path in place.
    crowd->setSimulatedPosition(a, {-10, 0, -20});  // the object went further on its own
    EXPECT_LT(CrowdTest::flat(crowd->meshPosition(a), {-10, 0, -20}), 0.05f);
    EXPECT_TRUE(crowd->hasPath(a));
    crowd->update(kDt);
    // From x = -10 to x = 20 leaves 30 m. The update before this lets the distance be measured
    // from the new place.
    EXPECT_NEAR(crowd->remainingDistance(a), 30.0f, 0.3f);
}

TEST_F(CrowdTest, CornersRunFromTheAgentAroundTheWallToTheDestination) {
    const NavAgentId a = crowd->add({-15, 0, 0});
    EXPECT_EQ(crowd->corners(a).size(), 1u);  // no path: just where it stands
    ASSERT_TRUE(crowd->setDestination(a, {15, 0, 0}));
    crowd->update(kDt);
    const std::vector<glm::vec3> corners = crowd->corners(a);
    // The agent, at least one bend at the wall, and the destination.
    ASSERT_GE(corners.size(), 3u);
    EXPECT_LT(glm::distance(corners.front(), crowd->meshPosition(a)), 1e-4f);
    EXPECT_LT(CrowdTest::flat(corners.back(), {15, 0, 0}), 0.05f);
    // The first corner is the agent's own place, so steering aims at the second.
    EXPECT_LT(CrowdTest::flat(crowd->steeringTarget(a), corners[1]), 0.05f);
    float length = 0.0f;
    for (size_t i = 1; i < corners.size(); ++i) length += glm::distance(corners[i - 1], corners[i]);
    // Corners and remaining distance must describe the same path, so the summed segments have to
    // match it.
    EXPECT_NEAR(length, crowd->remainingDistance(a), 0.01f);
}

TEST_F(CrowdTest, FarDestinationOffTheMapHeadsForTheNearestEdge) {
    const NavAgentId a = crowd->add({20, 0, -20});
    ASSERT_TRUE(crowd->setDestination(a, {80, 0, -20}));  // a flight hop 50 m past the edge
    // The request is accepted, but the stored destination is moved back onto the mesh, and arrival
    // is then judged against that point.
    EXPECT_LT(crowd->destination(a).x, 30.0f);
    EXPECT_TRUE(runUntil(20.0f, [&] { return crowd->hasArrived(a); }));
    EXPECT_GT(crowd->position(a).x, 28.0f);
}

TEST(NavCrowdDeterminism, SameCommandsGiveTheSameWalkBitForBit) {
    // Each call builds a fresh crowd and steps it by a fixed 1/60 s, so the two walks share no
    // agent state.
    auto walk = [] {
        NavCrowd crowd(navtest::meadowMesh());
        std::vector<NavAgentId> ids;
        for (int i = 0; i < 20; ++i) {
            ids.push_back(crowd.add({-20.0f + float(i % 5) * 2.0f, 0, -10.0f + float(i / 5) * 2.0f}));
            // Goals reverse the order of both rows and columns, so the agents have to get past one
            // another and avoidance takes part in the comparison.
            crowd.setDestination(ids.back(), {15.0f - float(i % 5) * 2.0f, 0, 10.0f - float(i / 5) * 2.0f});
        }
        std::vector<glm::vec3> trace;
        for (int f = 0; f < 300; ++f) {
            crowd.update(1.0f / 60.0f);
            // Samples frames 0, 50 and so on to 250: six snapshots of 20 agents, 120 positions
            // compared exactly.
            if (f % 50 == 0)
                for (NavAgentId id : ids) trace.push_back(crowd.position(id));
        }
        return trace;
    };
    EXPECT_EQ(walk(), walk());
}

TEST(NavCrowdPlanning, ManyFarRequestsAllGetFullPathsSoon) {
    // 64 agents sent across a field of pillars at once share the planning budget: the
    // default finishes every full path within a few frames, a meagre one does not.
    NavBakeInput pillars;
    pillars.terrains.push_back(navtest::flatTerrain(80.0f));
    for (int x = -3; x <= 3; ++x)
        for (int z = -3; z <= 3; ++z)
            pillars.boxes.push_back(navtest::box({x * 10.0f, 1, z * 10.0f}, {2, 1, 2}, 20.0f));
    const auto mesh = NavMeshBuilder().build(pillars);
    ASSERT_TRUE(mesh);
    // With 64 iterations per update, 20 updates give 1280, or about 20 for each of the 64 agents.
    for (int budget : {64, NavCrowdSettings{}.pathIterationsPerUpdate}) {
        NavCrowdSettings settings;
        settings.pathIterationsPerUpdate = budget;
        NavCrowd crowd(mesh, settings);
        std::vector<NavAgentId> ids;
        for (int i = 0; i < 64; ++i) {
            ids.push_back(crowd.add({-38.0f + float(i % 8), 0, -38.0f + float(i / 8)}));
            // The block of agents crosses corner to corner; the first goes from (-38, -38) to (36,
            // 36), about 105 m.
            ASSERT_TRUE(crowd.setDestination(ids.back(), {36.0f - float(i % 8), 0, 36.0f - float(i / 8)}));
        }
        for (int f = 0; f < 20; ++f) crowd.update(1.0f / 60.0f);
        int pending = 0, partial = 0;
        for (NavAgentId id : ids) {
            pending += crowd.pathPending(id) ? 1 : 0;
            partial += crowd.pathPartial(id) ? 1 : 0;
            EXPECT_TRUE(crowd.hasPath(id));  // pending or not, everyone is on the move
        }
        // Checks the scene itself: if the small budget also finished in time, the default's zero
        // pending would show nothing.
        if (budget == 64)
            EXPECT_GT(pending, 16) << "this scene no longer needs long searches";
        else
            EXPECT_EQ(pending, 0);
        // Holds for both budgets, so a path still being searched must not be reported as partial.
        EXPECT_EQ(partial, 0) << budget;
    }
}

}  // namespace
}  // namespace ws
