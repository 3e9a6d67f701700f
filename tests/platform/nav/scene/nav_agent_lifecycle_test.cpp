// How agents come and go: joining once the mesh exists, copies of templates, disabling,
// warping, stopping, and scenes without ground.
#include <gtest/gtest.h>

#include "NavSceneFixture.h"

using navscene::flat;
using navscene::NavWorld;

// Agents are taken through joining, disabling, hiding, warping and stopping, and the tests check
// which parts of their state survive each change. Whether an agent has joined, is on the mesh and
// has a path are separate facts, checked separately. Many checks come right after a call with no
// frame between, which pins its immediate effect; later ones step frames to show that the result
// lasts.
TEST(NavAgentLifecycle, AgentsThatWokeBeforeTheBakeJoinOnceItExists) {
    NavWorld w(false);
    ws::NavMeshAgent* early = nullptr;
    // The callback runs before the scene is opened, so this agent exists before there is a mesh to
    // join.
    w.open(false, [&](ws::Scene& s) {
        auto& o = s.createObject("Early");
        o.transform().setPosition({-20, 0, 10});
        early = &o.addComponent<ws::NavMeshAgent>();
    });
    ASSERT_NE(early, nullptr);
    EXPECT_TRUE(early->joined()) << "joined right after the scene's bake";
    auto& tmpl = w.scene->createTemplate("Deer");
    tmpl.addComponent<ws::NavMeshAgent>().setSpeed(6.f);
    ws::GameObject& copy = w.scene->instantiate(tmpl, {20, 0, -10}, ws::Quat(1, 0, 0, 0));
    ws::NavMeshAgent* copied = copy.getComponent<ws::NavMeshAgent>();
    // No frame has run since the copy was made: with the mesh already there, it joins at once.
    EXPECT_TRUE(copied->joined());
    EXPECT_FLOAT_EQ(copied->speed(), 6.f);
    // Three agent components exist, but the template's is not counted: only the early one and the
    // copy are.
    EXPECT_EQ(w.nav->agentCount(), 2);
    EXPECT_TRUE(early->setDestination({-20, 0, 20}));
    EXPECT_TRUE(copied->setDestination({20, 0, -20}));
    w.frames(300);
    EXPECT_LT(flat(early->transform().position(), {-20, 0, 20}), 0.5f);
    EXPECT_LT(flat(copy.transform().position(), {20, 0, -20}), 0.5f);
}

TEST(NavAgentLifecycle, DisabledAgentStandsStillTakesNoDestinationAndComesBack) {
    NavWorld w;
    ws::NavMeshAgent& a = w.agent({-20, 0, -20});
    w.frames(1);
    a.setDestination({-20, 0, 20});
    // Half a second, so the agent is disabled in the middle of its walk.
    w.frames(25);
    a.setEnabled(false);
    const ws::Vec3 held = a.transform().position();
    EXPECT_FALSE(a.setDestination({-10, 0, 0}));
    EXPECT_FALSE(a.isOnNavMesh());
    w.frames(50);
    EXPECT_EQ(a.transform().position(), held);
    a.setEnabled(true);
    EXPECT_TRUE(a.isOnNavMesh());
    EXPECT_FALSE(a.hasPath()) << "disabling dropped the path";
    EXPECT_LT(flat(a.transform().position(), held), 0.01f) << "back where it was";
    EXPECT_TRUE(a.setDestination({-20, 0, 20}));
    // 16 s for a walk of just under 40 m.
    w.frames(800);
    EXPECT_LT(flat(a.transform().position(), {-20, 0, 20}), 0.5f);
}

TEST(NavAgentLifecycle, WarpStopAndResetPath) {
    NavWorld w;
    ws::NavMeshAgent& a = w.agent({-20, 0, -20});
    w.frames(1);
    ASSERT_TRUE(a.warp({25, 3, 25}));
    EXPECT_LT(flat(a.transform().position(), {25, 0, 25}), 0.05f);
    EXPECT_NEAR(a.transform().position().y, 0.f, 0.05f);
    EXPECT_FALSE(a.warp({500, 0, 500})) << "no mesh there: it stays";

    a.setDestination({25, 0, -25});
    w.frames(30);
    a.setStopped(true);
    EXPECT_TRUE(a.isStopped());
    // Leaves 1.2 s for braking before the position is taken, so the tail of the braking is not
    // mistaken for drift.
    w.frames(60);
    const ws::Vec3 held = a.transform().position();
    w.frames(20);
    EXPECT_LT(flat(a.transform().position(), held), 0.01f);
    EXPECT_TRUE(a.hasPath()) << "a stopped agent keeps its path";
    a.setStopped(false);
    w.frames(40);
    EXPECT_GT(flat(a.transform().position(), held), 1.f);
    a.resetPath();
    EXPECT_FALSE(a.hasPath());
    EXPECT_FLOAT_EQ(a.remainingDistance(), 0.f);
}

TEST(NavAgentLifecycle, SceneWithoutGroundBakesNothingAndAgentsReadDefaults) {
    NavWorld w(false);
    // Built by hand because the fixture's own open would add terrain and a wall.
    auto s = w.world.makeScene("Menu", 0);
    auto& o = s->createObject("Lonely");
    auto& a = o.addComponent<ws::NavMeshAgent>();
    w.world.openScene(std::move(s));
    w.frames(2);
    // With no mesh the agent never joins, yet its queries must still answer: no path, off the
    // mesh, 0 m left.
    EXPECT_EQ(w.nav->mesh(), nullptr);
    EXPECT_FALSE(a.joined());
    EXPECT_FALSE(a.hasPath());
    EXPECT_FALSE(a.isOnNavMesh());
    EXPECT_FLOAT_EQ(a.remainingDistance(), 0.f);
}

TEST(NavAgentLifecycle, AgentShownAgainStandsWhereItsObjectWasMoved) {
    NavWorld w;
    ws::NavMeshAgent& a = w.agent({-20, 0, -20});
    w.frames(1);
    a.setDestination({-20, 0, 20});
    w.frames(25);
    ws::GameObject& body = a.gameObject();
    body.setActive(false);
    // A quarter turn about Y, taking +Z to +X.
    const ws::Quat facingEast = glm::angleAxis(glm::radians(90.f), ws::Vec3(0, 1, 0));
    body.transform().setPosition({20, 0, -20});
    body.transform().setRotation(facingEast);
    w.frames(5);
    body.setActive(true);
    // Checked before any frame and again after ten, because an agent still holding its old place
    // could pull the object back once frames run.
    EXPECT_LT(flat(body.transform().position(), {20, 0, -20}), 0.05f) << "shown where it was moved, at once";
    w.frames(10);
    EXPECT_LT(flat(body.transform().position(), {20, 0, -20}), 0.05f) << "and the crowd keeps it there";
    // A quaternion and its negative are the same rotation, so the sign of the dot product is
    // dropped.
    EXPECT_NEAR(std::abs(glm::dot(body.transform().rotation(), facingEast)), 1.f, 1e-3f) << "facing as it was turned";
    ASSERT_TRUE(a.setDestination({20, 0, 20}));
    EXPECT_TRUE(w.runUntil(20.f, [&] {
        return flat(body.transform().position(), {20, 0, 20}) < 0.5f;
    })) << "walks on from its new place";

    body.setActive(false);
    // The ground ends 40 m from the origin, so there is no mesh here. The move made while hidden
    // is discarded, unlike the one above, which landed on the mesh.
    body.transform().setPosition({500, 0, 500});
    body.setActive(true);
    w.frames(1);
    EXPECT_LT(flat(body.transform().position(), {20, 0, 20}), 0.5f) << "moved off the mesh: it keeps its old place";
}
