// The city's crowd on the real navigation, physics and animation: the walkways baked once
// into a mesh that keeps people out of the buildings, the loops lying on it and joining up,
// fifty men and women spread over every street walking them, and the beast coming within a
// street's width sending them running with one of them calling for help.
#include <gtest/gtest.h>

#include <cstdio>
#include <glm/geometric.hpp>
#include <set>

#include "CrowdCityFixture.h"
#include "content/CityCrowd.h"
#include "content/CityProps.h"
#include "content/CityWalkways.h"
#include "platform/nav/NavBakeInput.h"
#include "platform/nav/NavMesh.h"
#include "platform/nav/NavMeshBuilder.h"
#include "platform/nav/scene/NavMeshAgent.h"
#include "platform/nav/scene/NavSystem.h"
#include "platform/physics/scene/Collider.h"
#include "state/Globalscript.h"

using crowd_test::CrowdCity;
using crowd_test::flat;

namespace {

// The city argument is not read: the mesh comes from the static accessor of the navigation system,
// so the parameter only makes callers hold an open city. A missing mesh throws, which fails the
// test instead of dereferencing null.
ws::NavMesh& meshOf(const CrowdCity&) {
    ws::NavSystem* nav = ws::NavSystem::get();
    if (nav == nullptr || nav->mesh() == nullptr) throw std::runtime_error("no navigation mesh");
    return *nav->mesh();
}

/// The buildings' boxes, as their colliders stand in the city.
std::vector<ws::Bounds> buildings(const CrowdCity& c) {
    // Bounds are copied by value at the moment of the call, so the list does not follow a building
    // that moves later.
    std::vector<ws::Bounds> out;
    ws::Transform* group = c.scene->find("City")->transform().find("City Buildings");
    for (ws::Collider* b : group->gameObject().getComponentsInChildren<ws::Collider>()) out.push_back(b->bounds());
    return out;
}

// Height is ignored and the comparisons are strict, so a point exactly on a wall counts as
// outside.
bool inside(const std::vector<ws::Bounds>& boxes, const ws::Vec3& p) {
    for (const ws::Bounds& b : boxes)
        if (p.x > b.min.x && p.x < b.max.x && p.z > b.min.z && p.z < b.max.z) return true;
    return false;
}

}  // namespace

TEST(CityWalkways, BakedOnceIntoAMeshThatKeepsPeopleOutOfTheBuildings) {
    // The bake counter is static and keeps counting across tests, so only differences from this
    // starting value mean anything.
    const int bakesBefore = ws::NavMeshBuilder::bakeCount();
    // Kept outside the block because the first city is destroyed at its end, before the second one
    // is built.
    double firstOpen = 0.0;
    {
        CrowdCity c;
        firstOpen = c.openSeconds;
        ws::NavMesh& mesh = meshOf(c);
        EXPECT_GT(mesh.polygonCount(), 100);
        const std::vector<ws::Bounds> houses = buildings(c);
        ASSERT_GE(houses.size(), 20u);
        for (const ws::Bounds& b : houses) {
            // Anywhere a metre inside the walls is off the mesh.
            for (float u : {0.f, 0.5f, 1.f})
                for (float v : {0.f, 0.5f, 1.f}) {
                    // Nine samples per building: with walls at x 10 and 30, u gives 11, 20 and 29,
                    // and v does the same along z.
                    const ws::Vec3 p{glm::mix(b.min.x + 1.f, b.max.x - 1.f, u), city::kPavementHeight,
                                     glm::mix(b.min.z + 1.f, b.max.z - 1.f, v)};
                    // The search reaches at most 0.3 m sideways, less than the 1 m inset, so mesh
                    // that runs up to the wall cannot be found by mistake.
                    EXPECT_FALSE(mesh.nearestPoint(p, {0.3f, 1.f, 0.3f}).has_value())
                        << "walkable inside a building at " << p.x << ", " << p.z;
                }
        }
        // The middle of a road is no walkway; the pavement beside it and the zebra are.
        EXPECT_FALSE(mesh.nearestPoint({0.f, 0.f, city::kStreetLine}, {0.5f, 1.f, 0.5f}).has_value());
        EXPECT_TRUE(mesh.nearestPoint({0.f, city::kPavementHeight, 40.f}, {0.5f, 1.f, 0.5f}).has_value());
        EXPECT_TRUE(
            mesh.nearestPoint({city::kStreetLine + 16.f, 0.f, 2.f * city::kStreetLine}, {0.5f, 1.f, 0.5f}).has_value());
    }
    // No bake at all is accepted too, since the mesh may already be cached when this test starts.
    EXPECT_LE(ws::NavMeshBuilder::bakeCount(), bakesBefore + 1);
    const int bakesAfterFirst = ws::NavMeshBuilder::bakeCount();
    CrowdCity again;
    EXPECT_EQ(ws::NavMeshBuilder::bakeCount(), bakesAfterFirst)
        << "the same city opened again takes its mesh from the cache";
    std::printf("city open with its bake %.3f s, again from the cache %.3f s\n", firstOpen, again.openSeconds);
}

TEST(CityCrowd, LoopsLieOnTheWalkwaysAndJoinUpAllRound) {
    // One civilian is enough, because the loops come from civilianLoops() and not from the people.
    CrowdCity c(1);
    ws::NavMesh& mesh = meshOf(c);
    const auto loops = city::civilianLoops();
    // On a grid of three by three blocks there are 6 neighbouring pairs along each axis, so 9 + 12
    // = 21.
    ASSERT_EQ(loops.size(), 21u) << "round each of the nine blocks and round each pair of neighbours";
    for (size_t l = 0; l < loops.size(); ++l) {
        const std::vector<ws::Vec3>& loop = loops[l];
        EXPECT_GT(loop.size(), 5u) << "a flight five points ahead stays on the loop";
        for (size_t i = 0; i < loop.size(); ++i) {
            const ws::Vec3& a = loop[i];
            // The modulo joins the last point to the first, so the closing stretch is checked like
            // the others.
            const ws::Vec3& b = loop[(i + 1) % loop.size()];
            const auto on = mesh.nearestPoint(a, {0.5f, 1.f, 0.5f});
            // Must stop the test on failure, because the next line dereferences `on`.
            ASSERT_TRUE(on.has_value()) << "loop " << l << " point " << i << " is off the walkways";
            EXPECT_LT(flat(*on, a), 0.05f) << "loop " << l << " point " << i << " stands on the walkway";
            EXPECT_GT(flat(a, b), 7.5f) << "points further apart than the switching distance";
            const ws::NavPath path = mesh.findPath(a, b);
            EXPECT_EQ(path.status, ws::NavPathStatus::Complete) << "loop " << l << " from point " << i;
            // Points 10 apart may be joined by a path of up to 10 * 1.6 + 2 = 18, which leaves
            // room for corners but not for a trip round the block.
            EXPECT_LT(path.length(), flat(a, b) * 1.6f + 2.f)
                << "loop " << l << " from point " << i << " goes the short way";
        }
    }
}

TEST(CityCrowd, FiftyMenAndWomenSpreadOverEveryBlockWalkTheirLoops) {
    CrowdCity c;
    ASSERT_EQ(c.people.size(), 50u);
    int men = 0, women = 0;
    for (NavMeshMovement* p : c.people) {
        men += p->compareTag("Male");
        women += p->compareTag("Female");
    }
    EXPECT_EQ(men, 25);
    EXPECT_EQ(women, 25);
    // Every block has people on its pavements.
    for (float cx : {-2.f * city::kStreetLine, 0.f, 2.f * city::kStreetLine})
        for (float cz : {-2.f * city::kStreetLine, 0.f, 2.f * city::kStreetLine}) {
            // The nine centres lie two street lines apart along each axis; each comparison below
            // adds 0 or 1.
            int near = 0;
            for (NavMeshMovement* p : c.people) near += flat(p->transform().position(), {cx, 0.f, cz}) < 24.f;
            EXPECT_GE(near, 2) << "block at " << cx << ", " << cz;
        }
    const std::vector<ws::Bounds> houses = buildings(c);
    std::vector<int> passed(c.people.size(), 0), last(c.people.size(), 0);
    // 1500 frames of 0.02 s make 30 s of walking.
    for (int f = 0; f < 30 * 50; ++f) {
        c.frames(1);
        for (size_t i = 0; i < c.people.size(); ++i) {
            NavMeshMovement& p = *c.people[i];
            // Any change of pointCount since the previous frame counts as one point passed,
            // whichever way it moved.
            if (p.pointCount != last[i]) ++passed[i];
            last[i] = p.pointCount;
            // Every 25th frame is twice a second, so each person is checked against the walls 60
            // times.
            if (f % 25 == 0) {
                const ws::Vec3 at = p.transform().position();
                ASSERT_FALSE(inside(houses, at)) << p.gameObject().name() << " walked into a building";
            }
        }
    }
    for (size_t i = 0; i < c.people.size(); ++i) {
        NavMeshMovement& p = *c.people[i];
        // Six changes in 30 s allow five seconds for each stretch on average.
        EXPECT_GE(passed[i], 6) << p.gameObject().name() << " walked on round its loop";
        EXPECT_TRUE(p.increment) << "nobody frightened " << p.gameObject().name();
        const ws::Vec3 at = p.transform().position();
        EXPECT_NEAR(at.y, city::walkwayHeight(at.x, at.z), 0.01f) << "on the pavement or the crossing, not floating";
    }
}

TEST(CityCrowd, TheBeastWithinAStreetsWidthSendsThemRunningAndOneCalls) {
    // Both flags are static and outlive a scene. They are set before the city is built, so finding
    // them false afterwards shows that opening it resets them.
    NavMeshMovement::Range = true;  // as a scene closed mid-flight leaves them
    Globalscript::Civilliansound = true;
    CrowdCity c;
    EXPECT_FALSE(NavMeshMovement::Range) << "cleared as the scene starts";
    EXPECT_FALSE(Globalscript::Civilliansound);
    c.seconds(2.f);
    // A name enters the map only when its operation runs, so an empty map means silence.
    EXPECT_EQ(c.audio->played.size(), 0u);
    NavMeshMovement& near = *c.people.front();
    const ws::Vec3 at = near.transform().position();
    // A beast across the street: a road's width from it.
    c.animal->transform().setPosition(at + ws::Vec3(city::kRoadHalfWidth * 2.f, 0.f, 0.f));
    c.frames(1);
    // Taken one frame into the flight, and used below to tell which side the beast should follow
    // from.
    const ws::Vec3 fledFrom = near.transform().position();
    EXPECT_FALSE(near.increment) << "it runs";
    EXPECT_FLOAT_EQ(near.getComponent<ws::NavMeshAgent>()->speed(), 5.f);
    EXPECT_TRUE(NavMeshMovement::Range);
    // Summed over both operations, because either kind of call would do.
    int calls = 0;
    for (const auto& [op, n] : c.audio->played) calls += n;
    EXPECT_EQ(calls, 1) << "one of them calls";
    // It follows them down the street, staying close.
    for (int f = 0; f < 155; ++f) {
        // The beast is put 8 units from the runner, on the side it fled from. On the first pass
        // `now` equals fledFrom, and the added 0.01 on x keeps normalize from receiving a zero
        // vector; the beast then stands 8 units along x. The 155 frames last 3.1 s.
        const ws::Vec3 now = near.transform().position();
        c.animal->transform().setPosition(now +
                                          glm::normalize(ws::Vec3(fledFrom - now) + ws::Vec3(0.01f, 0.f, 0.f)) * 8.f);
        c.frames(1);
    }
    // The total is counted afresh and still includes the first call.
    calls = 0;
    for (const auto& [op, n] : c.audio->played) calls += n;
    EXPECT_EQ(calls, 2) << "and calls again a few seconds later";
    // The beast goes; they calm down and walk on.
    c.animal->transform().setPosition({0.f, 0.f, 300.f});
    // The walking direction must be back after a single frame, whereas the shared flag and the
    // speed are given another 3.5 s to settle.
    c.frames(1);
    EXPECT_TRUE(near.increment);
    c.seconds(3.5f);
    EXPECT_FALSE(NavMeshMovement::Range);
    EXPECT_FLOAT_EQ(near.getComponent<ws::NavMeshAgent>()->speed(), 3.f);
}
