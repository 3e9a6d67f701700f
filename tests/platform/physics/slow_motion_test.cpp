// Slow motion: physics steps of 6e-5 s (time scale 0.003 of the 0.02 s step) against
// normal 0.02 s steps.
#include <gtest/gtest.h>

#include <cmath>
#include <optional>

#include "PhysicsTestWorld.h"

namespace ws {
namespace {

using test::addBox;
using test::addGround;
using test::stepFor;

constexpr float kNormalStep = 0.02f;
constexpr float kSlowStep = 0.00006f;

struct Flight {
    glm::vec3 end;
    /// Where the stretch flown in some step first crossed the target plate, if it did.
    std::optional<glm::vec3> strike;
};

/// A rifle bullet (small fast sphere under gravity) flown for `seconds` in steps of `dt`,
/// testing each step the stretch just flown with a ray, as the game's bullets do. The
/// plate is on a layer the bullet's body passes through, so only the ray finds it.
Flight fly(const glm::vec3& muzzle, float dt, float seconds) {
    constexpr int kBulletLayer = 8;
    PhysicsWorld world;
    world.setLayersCollide(kBulletLayer, kDefaultLayer, false);
    // 300 m down range and a little low: the bullet drops into it.
    addBox(world, muzzle + glm::vec3(300, -0.5f, 0), {0.05f, 0.5f, 0.5f});
    BodyDesc desc;
    desc.type = BodyType::Dynamic;
    desc.position = muzzle;
    desc.mass = 0.01f;
    desc.angularDrag = 0.0f;
    BodyId bullet = world.createBody(desc);
    ColliderDesc shape = ColliderDesc::sphere(0.01f);
    shape.layer = kBulletLayer;
    world.addCollider(bullet, shape);
    world.setLinearVelocity(bullet, {790, 0, 0});

    QueryFilter notItself;
    notItself.ignoreBody = bullet;
    Flight out;
    glm::vec3 last = world.position(bullet);
    const int steps = int(std::lround(seconds / dt));
    for (int i = 0; i < steps; ++i) {
        world.step(dt);
        const glm::vec3 now = world.position(bullet);
        if (!out.strike) {
            std::vector<RaycastHit> hits;
            world.raycastAll(last, now - last, glm::length(now - last), hits, notItself);
            if (!hits.empty()) out.strike = hits.front().point;
        }
        last = now;
    }
    EXPECT_EQ(world.stepCount(), uint64_t(steps));
    out.end = world.position(bullet);
    return out;
}

TEST(SlowMotion, ABulletFliesTheSamePathInTinyAndNormalSteps) {
    // Near the origin and out where the map's far corner is.
    for (const glm::vec3 muzzle : {glm::vec3(0, 2, 0), glm::vec3(-500, 40, 480)}) {
        // 0.48 s: 24 normal steps or 8,000 slow ones; 379.2 m down range, 1.13 m drop.
        const float t = 0.48f;
        const Flight normal = fly(muzzle, kNormalStep, t);
        const Flight slow = fly(muzzle, kSlowStep, t);
        const glm::vec3 exact = muzzle + glm::vec3(790 * t, -0.5f * 9.81f * t * t, 0);
        EXPECT_NEAR(slow.end.x, exact.x, 2e-3f) << muzzle.x;
        EXPECT_NEAR(slow.end.y, exact.y, 2e-3f) << muzzle.x;
        EXPECT_NEAR(normal.end.x, exact.x, 2e-3f) << muzzle.x;
        // Euler steps of 0.02 s drop the bullet g·t·dt/2 = 5 cm less; that is the whole gap.
        EXPECT_NEAR(normal.end.y - exact.y, -0.5f * 9.81f * t * kNormalStep, 2e-3f);
        EXPECT_NEAR(normal.end.z, exact.z, 1e-4f);

        ASSERT_TRUE(normal.strike) << muzzle.x;
        ASSERT_TRUE(slow.strike) << muzzle.x;
        EXPECT_NEAR(normal.strike->x, muzzle.x + 300 - 0.05f, 1e-3f);
        EXPECT_NEAR(slow.strike->x, normal.strike->x, 1e-3f);
        // The same g·t·dt/2 gap at 0.38 s of flight.
        EXPECT_NEAR(slow.strike->y, normal.strike->y, 0.05f);
        EXPECT_LT(slow.strike->y, muzzle.y - 0.5f);
    }
}

TEST(SlowMotion, RestingBodiesStayPutAndContactsStayOpenInTinySteps) {
    PhysicsWorld world;
    ColliderId ground = addGround(world);
    std::vector<BodyId> stack;
    for (int i = 0; i < 3; ++i) {
        stack.push_back(test::addDynamic(world, {0, 0.5f + float(i), 0}, ColliderDesc::box(glm::vec3(0.5f))));
    }
    BodyId ball = test::addDynamic(world, {3, 0.5f, 0}, ColliderDesc::sphere(0.5f));
    world.setLinearVelocity(ball, {2, 0, 0});
    world.setAngularVelocity(ball, {0, 0, -4});
    stepFor(world, 0.1f, kNormalStep);

    // 0.3 s of game time in slow motion: 5,000 steps.
    int ends = 0;
    float highest = 0.0f, lowest = 10.0f;
    for (int i = 0; i < 5000; ++i) {
        world.step(kSlowStep);
        for (const ContactEvent& e : world.contactEvents()) ends += e.phase == ContactPhase::End;
        const float y = world.position(stack.back()).y;
        highest = std::max(highest, y);
        lowest = std::min(lowest, y);
    }
    EXPECT_EQ(ends, 0);
    EXPECT_LT(highest - lowest, 1e-3f);
    EXPECT_NEAR(world.position(stack.back()).y, 2.5f, 0.01f);
    EXPECT_LT(glm::length(world.linearVelocity(stack.back())), 0.01f);
    // The rolling ball carried on at its speed (rolling friction aside).
    EXPECT_NEAR(world.position(ball).x, 3.0f + 2.0f * 0.4f, 0.05f);
    const ColliderId ballShape = world.colliders(ball)[0];
    bool rolling = false;
    for (const ContactEvent& e : world.contactEvents()) {
        rolling |= e.a.collider == ground && e.b.collider == ballShape && e.phase == ContactPhase::Stay;
    }
    EXPECT_TRUE(rolling);
}

}  // namespace
}  // namespace ws
