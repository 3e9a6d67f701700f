// Arrival as the animals' behaviour reads it: remaining distance, velocity and the
// stopping distance settle the way a real walker's would.
#include <algorithm>

#include "platform/nav/NavCrowdFixture.h"

namespace ws {
namespace {

using navtest::CrowdTest;

struct ArrivalCase {
    float stoppingDistance;
    float speed;
    float acceleration;
};

class NavArrivalTest : public CrowdTest, public ::testing::WithParamInterface<ArrivalCase> {};

TEST_P(NavArrivalTest, StopsAtTheStoppingDistanceAndComesToRest) {
    const ArrivalCase c = GetParam();
    NavAgentParams p;
    p.stoppingDistance = c.stoppingDistance;
    p.speed = c.speed;
    p.acceleration = c.acceleration;
    const NavAgentId a = crowd->add({-20, 0, -20}, p);
    const glm::vec3 goal(20, 0, -20);
    ASSERT_TRUE(crowd->setDestination(a, goal));

    float closest = 1e9f, topSpeed = 0.0f;
    const bool arrived = runUntil(30.0f, [&] {
        closest = std::min(closest, flat(crowd->position(a), goal));
        topSpeed = std::max(topSpeed, glm::length(crowd->velocity(a)));
        return crowd->hasArrived(a);
    });
    ASSERT_TRUE(arrived);
    EXPECT_LE(crowd->remainingDistance(a), c.stoppingDistance);
    EXPECT_GT(topSpeed, 0.9f * c.speed);  // it did get up to speed on the way

    run(2.0f);  // settle
    closest = std::min(closest, flat(crowd->position(a), goal));
    const float rest = flat(crowd->position(a), goal);
    EXPECT_LT(glm::length(crowd->velocity(a)), 0.01f);
    EXPECT_LE(crowd->remainingDistance(a), c.stoppingDistance);
    EXPECT_TRUE(crowd->hasArrived(a));
    EXPECT_TRUE(crowd->hasPath(a));  // arriving keeps the path, as the behaviour expects
    // Braked onto the stopping point: neither short of it nor past it.
    EXPECT_NEAR(rest, c.stoppingDistance, 0.1f);
    EXPECT_GT(closest, c.stoppingDistance - 0.1f);
}

INSTANTIATE_TEST_SUITE_P(StoppingDistances, NavArrivalTest,
                         ::testing::Values(ArrivalCase{0.0f, 3.5f, 8.0f}, ArrivalCase{0.5f, 3.5f, 8.0f},
                                           ArrivalCase{2.0f, 4.0f, 8.0f}, ArrivalCase{2.0f, 8.0f, 8.0f},
                                           ArrivalCase{5.0f, 8.0f, 4.0f}, ArrivalCase{2.0f, 8.0f, 30.0f}));

TEST_F(CrowdTest, RemainingDistanceStartsAtThePathLengthAndFallsSteadily) {
    NavAgentParams p;
    p.stoppingDistance = 1.0f;
    const NavAgentId a = crowd->add({-15, 0, 0}, p);
    const glm::vec3 goal(15, 0, 0);  // behind the wall: the path bends around it
    const float pathLength = crowd->mesh()->findPath(crowd->meshPosition(a), goal).length();
    ASSERT_GT(pathLength, 31.0f);

    ASSERT_TRUE(crowd->setDestination(a, goal));
    EXPECT_TRUE(crowd->pathPending(a));
    EXPECT_TRUE(crowd->hasPath(a));
    // Not planned yet: the straight distance, never a false "arrived" 0.
    EXPECT_NEAR(crowd->remainingDistance(a), glm::distance(crowd->meshPosition(a), crowd->destination(a)), 1e-3f);

    crowd->update(kDt);
    EXPECT_FALSE(crowd->pathPending(a));
    EXPECT_EQ(crowd->pathStatus(a), NavPathStatus::Complete);
    EXPECT_NEAR(crowd->remainingDistance(a), pathLength, 0.15f);

    float previous = crowd->remainingDistance(a);
    int rises = 0;
    const bool arrived = runUntil(30.0f, [&] {
        const float r = crowd->remainingDistance(a);
        EXPECT_LE(r, previous + 0.05f);
        rises += r > previous ? 1 : 0;
        previous = r;
        return crowd->hasArrived(a);
    });
    EXPECT_TRUE(arrived);
    EXPECT_LT(rises, 10);
}

TEST_F(CrowdTest, UnreachableDestinationGivesAPartialPathToTheClosestPoint) {
    NavAgentParams p;
    p.stoppingDistance = 0.5f;
    const NavAgentId a = crowd->add({-10, 0, 20}, p);
    ASSERT_TRUE(crowd->setDestination(a, {20, 3, 20}));  // on the raised platform
    crowd->update(kDt);
    ASSERT_TRUE(runUntil(2.0f, [&] { return !crowd->pathPending(a); }));
    EXPECT_TRUE(crowd->hasPath(a));
    EXPECT_TRUE(crowd->pathPartial(a));
    EXPECT_EQ(crowd->pathStatus(a), NavPathStatus::Partial);
    ASSERT_TRUE(runUntil(30.0f, [&] { return crowd->hasArrived(a); }));
    run(1.0f);
    EXPECT_LT(flat(crowd->position(a), {20, 0, 20}), 1.0f);  // right under the platform, at ground level
    EXPECT_LT(crowd->position(a).y, 1.0f);
    EXPECT_LT(glm::length(crowd->velocity(a)), 0.01f);
}

TEST_F(CrowdTest, PathLongerThanACorridorIsWalkedInPartsToTheEnd) {
    // A serpentine of walls: over a kilometre and several hundred polygons, more than
    // one agent corridor holds (Detour asserts on a corridor of 256).
    NavBakeInput snake;
    snake.terrains.push_back(navtest::flatTerrain(100.0f));
    for (int k = 1; k < 15; ++k)
        snake.boxes.push_back(navtest::box({k % 2 ? 4.0f : -4.0f, 1, -45.0f + 6.0f * k}, {46, 1, 0.5f}));
    NavBakeSettings small;
    small.tileSize = 16;  // small tiles, many polygons
    const auto mesh = NavMeshBuilder(small).build(snake);
    ASSERT_TRUE(mesh);
    const glm::vec3 from(-45, 0, -47), to(45, 0, 47);
    ASSERT_GT(mesh->findPath(from, to).length(), 1000.0f);

    crowd = std::make_unique<NavCrowd>(mesh);
    NavAgentParams p;
    p.speed = 8.0f;
    p.stoppingDistance = 1.0f;
    const NavAgentId a = crowd->add(from, p);
    ASSERT_TRUE(crowd->setDestination(a, to));
    crowd->update(kDt);
    EXPECT_GT(crowd->remainingDistance(a), 900.0f);  // never mistaken for the end of the first part
    ASSERT_TRUE(runUntil(300.0f, [&] { return crowd->hasArrived(a); }));
    EXPECT_FALSE(crowd->pathPartial(a));
    EXPECT_LT(flat(crowd->position(a), to), 1.2f);
}

TEST_F(CrowdTest, WithoutAutoBrakingItRunsFullSpeedIntoTheStoppingPoint) {
    NavAgentParams p;
    p.stoppingDistance = 3.0f;
    p.autoBraking = false;
    const NavAgentId a = crowd->add({-20, 0, -20}, p);
    ASSERT_TRUE(crowd->setDestination(a, {20, 0, -20}));
    float speedNearStop = 0.0f;
    ASSERT_TRUE(runUntil(30.0f, [&] {
        if (crowd->remainingDistance(a) < p.stoppingDistance + 0.5f && !crowd->hasArrived(a))
            speedNearStop = std::max(speedNearStop, glm::length(crowd->velocity(a)));
        return crowd->hasArrived(a);
    }));
    EXPECT_GT(speedNearStop, 0.9f * p.speed);
    run(2.0f);
    EXPECT_LT(glm::length(crowd->velocity(a)), 0.01f);
}

TEST_F(CrowdTest, TwoHundredAgentsAllReachTheirTargets) {
    NavCrowdSettings small;
    small.initialCapacity = 16;  // it has to grow along the way
    crowd = std::make_unique<NavCrowd>(navtest::meadowMesh(), small);
    NavAgentParams p;
    p.radius = 0.4f;
    p.stoppingDistance = 0.5f;
    std::vector<NavAgentId> ids;
    std::vector<glm::vec3> goals;
    for (int i = 0; i < 200; ++i) {
        const float x = -26.0f + float(i % 10) * 2.5f, z = -24.0f + float(i / 10) * 2.5f;
        ids.push_back(crowd->add({x, 0, z}, p));
        goals.emplace_back(-x, 0.0f, -z);  // mirrored through the wall: everyone crosses
    }
    EXPECT_GE(crowd->capacity(), 200);
    for (int i = 0; i < 200; ++i) ASSERT_TRUE(crowd->setDestination(ids[i], goals[i])) << i;

    const bool all = runUntil(90.0f, [&] {
        return std::all_of(ids.begin(), ids.end(), [&](NavAgentId id) { return crowd->hasArrived(id); });
    });
    int arrived = 0;
    for (int i = 0; i < 200; ++i) {
        if (!crowd->hasArrived(ids[i])) continue;
        ++arrived;
        EXPECT_LT(flat(crowd->position(ids[i]), goals[i]), p.stoppingDistance + 0.5f) << i;
    }
    EXPECT_TRUE(all) << arrived << " of 200 arrived";
}

}  // namespace
}  // namespace ws
