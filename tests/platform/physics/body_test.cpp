// Bodies: handles, motion under gravity and drag, forces, freezing, kinematic bodies, sleep.
#include <gtest/gtest.h>

#include <cmath>

#include "PhysicsTestWorld.h"

namespace ws {
namespace {

using test::addDynamic;
using test::addGround;
using test::stepFor;

TEST(Body, StaleHandlesAreRefusedAndLogged) {
    LogCapture log;
    PhysicsWorld world;
    BodyId body = addDynamic(world, {0, 5, 0}, ColliderDesc::sphere(0.5f));
    // Taken before the destroy, since the collider handles are needed afterwards to show that they
    // died with their body.
    std::vector<ColliderId> colliders = world.colliders(body);
    ASSERT_EQ(colliders.size(), 1u);
    EXPECT_EQ(world.bodyCount(), 1u);
    world.destroyBody(body);
    EXPECT_EQ(world.bodyCount(), 0u);
    EXPECT_EQ(world.colliderCount(), 0u);
    EXPECT_FALSE(world.isValid(body));
    EXPECT_FALSE(world.isValid(colliders[0]));
    // A dead handle reads as the origin, not as the last position (0, 5, 0).
    EXPECT_EQ(world.position(body), glm::vec3(0.0f));
    // Setters and a second destroy on a dead handle must leave the world usable and report to the
    // log.
    world.setLinearVelocity(body, {1, 0, 0});
    world.destroyBody(body);
    EXPECT_TRUE(log.contains("position: no body"));
    EXPECT_TRUE(log.contains("destroyBody: no body"));
    EXPECT_FALSE(world.isValid(BodyId{}));
    // A new body in the reused slot has a new generation.
    BodyId next = world.createBody({});
    // The index alone would make the old handle point at the new body. The generation is what
    // keeps the two unequal.
    EXPECT_EQ(next.index, body.index);
    EXPECT_NE(next, body);
}

TEST(Body, FallsUnderEngineGravityAndLandsOnTheGround) {
    PhysicsWorld world;
    EXPECT_EQ(world.gravity(), glm::vec3(0.0f, -9.81f, 0.0f));
    addGround(world);
    BodyId ball = addDynamic(world, {0, 5, 0}, ColliderDesc::sphere(0.5f));
    // Half a second is 25 steps. The stepped fall ends about 4.9 cm below the exact parabola,
    // which the 0.06 tolerance on the height allows for.
    stepFor(world, 0.5f, 0.02f);
    // Semi-implicit Euler: y = 5 - g t² / 2 - g t dt / 2.
    EXPECT_NEAR(world.position(ball).y, 5.0f - 0.5f * 9.81f * 0.25f, 0.06f);
    // Velocity has no such step error: 25 steps of 9.81 * 0.02 add up to 4.905, so the tolerance
    // can be tight.
    EXPECT_NEAR(world.linearVelocity(ball).y, -9.81f * 0.5f, 1e-3f);
    stepFor(world, 2.0f, 0.02f);
    EXPECT_NEAR(world.position(ball).y, 0.5f, 0.02f);

    // Gravity off, or the engine's gravity turned round.
    BodyId floating = addDynamic(world, {5, 5, 0}, ColliderDesc::sphere(0.5f));
    world.setUseGravity(floating, false);
    stepFor(world, 1.0f, 0.02f);
    EXPECT_FLOAT_EQ(world.position(floating).y, 5.0f);
    // The floating ball must ignore the new direction too, while the resting one has to be woken
    // by it: from y = 0.5 it rises about 4.9 m in the next second.
    world.setGravity({0, 9.81f, 0});
    stepFor(world, 1.0f, 0.02f);
    EXPECT_FLOAT_EQ(world.position(floating).y, 5.0f);
    EXPECT_GT(world.position(ball).y, 3.0f);  // it was resting (maybe asleep) and still rose
}

TEST(Body, DragDecaysSpeedTheSameWhateverTheStep) {
    // One step of ordinary length and one of extreme slow motion: 25 steps against 8333 for the
    // same half second.
    for (float dt : {0.02f, 0.00006f}) {
        PhysicsWorld world;
        world.setGravity({0, 0, 0});
        BodyId body = addDynamic(world, {0, 0, 0}, ColliderDesc::sphere(0.1f));
        world.setDrag(body, 2.0f);
        world.setAngularDrag(body, 1.0f);
        world.setLinearVelocity(body, {10, 0, 0});
        world.setAngularVelocity(body, {0, 4, 0});
        stepFor(world, 0.5f, dt);
        // Tight enough to demand exponential decay. Scaling by 1 - 2 * 0.02 per step would give 10
        // * 0.96^25 = 3.60 instead of 3.68 at the coarse step.
        EXPECT_NEAR(world.linearVelocity(body).x, 10.0f * std::exp(-1.0f), 2e-3f) << dt;
        EXPECT_NEAR(world.angularVelocity(body).y, 4.0f * std::exp(-0.5f), 2e-3f) << dt;
        // x = v0 (1 - e^{-k t}) / k
        EXPECT_NEAR(world.position(body).x, 10.0f * (1.0f - std::exp(-1.0f)) / 2.0f, 0.1f) << dt;
    }
}

TEST(Body, ForceModesChangeVelocityAsNamed) {
    struct Case {
        ForceMode mode;
        float mass;
        float expected;  // x velocity after one 0.02 s step with a push of 10 along x
    };
    // A mass of 2 separates the modes that divide by mass from those that do not, so the four
    // results all differ: 0.1, 0.2, 5 and 10.
    const Case cases[] = {
        {ForceMode::Force, 2.0f, 10.0f / 2.0f * 0.02f},
        {ForceMode::Acceleration, 2.0f, 10.0f * 0.02f},
        {ForceMode::Impulse, 2.0f, 10.0f / 2.0f},
        {ForceMode::VelocityChange, 2.0f, 10.0f},
    };
    for (const Case& c : cases) {
        PhysicsWorld world;
        world.setGravity({0, 0, 0});
        BodyId body = addDynamic(world, {0, 0, 0}, ColliderDesc::box(glm::vec3(0.5f)), c.mass);
        world.addForce(body, {10, 0, 0}, c.mode);
        world.step(0.02f);
        EXPECT_NEAR(world.linearVelocity(body).x, c.expected, 1e-4f) << int(c.mode);
        // A force still applied in this second step would double the first case from 0.1 to 0.2.
        world.step(0.02f);  // forces last one step, impulses are once
        EXPECT_NEAR(world.linearVelocity(body).x, c.expected, 1e-4f) << int(c.mode);
    }
}

TEST(Body, TorqueAndOffCentreForcesSpinIt) {
    PhysicsWorld world;
    world.setGravity({0, 0, 0});
    BodyId body = addDynamic(world, {0, 0, 0}, ColliderDesc::sphere(1.0f), 5.0f);
    // Drag would eat into the spin during the 0.1 s step and blur the sums below.
    world.setAngularDrag(body, 0.0f);
    // Solid sphere: I = 2/5 m r² = 2.
    world.addTorque(body, {0, 4, 0}, ForceMode::Impulse);
    // Read without a step: impulses and velocity changes act at once, here 4 / 2 = 2 rad/s. The
    // acceleration further down needs the step to add 10 * 0.1 = 1.
    EXPECT_NEAR(world.angularVelocity(body).y, 2.0f, 1e-4f);
    world.addTorque(body, {0, 3, 0}, ForceMode::VelocityChange);
    EXPECT_NEAR(world.angularVelocity(body).y, 5.0f, 1e-4f);
    world.addTorque(body, {0, 10, 0}, ForceMode::Acceleration);
    world.step(0.1f);
    EXPECT_NEAR(world.angularVelocity(body).y, 6.0f, 1e-3f);
    // A push at the rim: moves the centre and spins about the vertical.
    world.setAngularVelocity(body, {0, 0, 0});
    // The body is still at the origin, so the arm is (1, 0, 0). Arm cross impulse is (0, -5, 0),
    // and dividing by the inertia of 2 gives -2.5 rad/s, while 5 / 5 kg moves the centre at 1 m/s.
    world.addForceAtPosition(body, {0, 0, 5}, {1, 0, 0}, ForceMode::Impulse);
    EXPECT_NEAR(world.linearVelocity(body).z, 1.0f, 1e-4f);
    EXPECT_NEAR(world.angularVelocity(body).y, -2.5f, 1e-4f);
}

TEST(Body, FrozenAxesNeitherMoveNorTurn) {
    PhysicsWorld world;
    addGround(world);
    BodyId body = addDynamic(world, {0, 3, 0}, ColliderDesc::box(glm::vec3(0.5f)));
    // The freeze is set before the pushes, so the upward 5 m/s and the torque must be swallowed
    // along with gravity, while x stays free and covers 1 m in the second.
    world.setFreeze(body, FreezePositionY | FreezeRotation);
    world.setLinearVelocity(body, {1, 5, 0});
    world.addTorque(body, {3, 3, 3}, ForceMode::VelocityChange);
    stepFor(world, 1.0f, 0.02f);
    EXPECT_FLOAT_EQ(world.position(body).y, 3.0f);
    EXPECT_NEAR(world.position(body).x, 1.0f, 1e-3f);
    EXPECT_EQ(world.angularVelocity(body), glm::vec3(0.0f));
    const glm::quat q = world.rotation(body);
    // The absolute value is used because q and -q are the same rotation.
    EXPECT_NEAR(std::fabs(q.w), 1.0f, 1e-6f);
    // Free fall covers 4.9 m in a second, more than the 2.5 m down to rest, so by the check the
    // box has landed with its centre near 0.5.
    world.setFreeze(body, FreezeNone);
    stepFor(world, 1.0f, 0.02f);
    EXPECT_LT(world.position(body).y, 1.0f);
}

TEST(Body, KinematicBodiesAreMovedByTheGameAndPushWhatIsInTheWay) {
    PhysicsWorld world;
    addGround(world);
    BodyDesc desc;
    desc.type = BodyType::Kinematic;
    desc.position = {0, 0.5f, 0};
    BodyId pusher = world.createBody(desc);
    world.addCollider(pusher, ColliderDesc::box({0.5f, 0.5f, 2.0f}));
    // The crate's near face is at x = 1.1 and the pusher's front at 0.5, so the pusher travels 0.6
    // m before they touch.
    BodyId crate = addDynamic(world, {1.6f, 0.5f, 0}, ColliderDesc::box(glm::vec3(0.5f)));
    stepFor(world, 0.5f, 0.02f);  // settle

    // Kinematic: gravity and velocity setters do nothing; movePosition gives it a velocity.
    for (int i = 1; i <= 50; ++i) {
        // Each target lies 0.04 m beyond the last, which over a 0.02 s step is the 2 m/s read back
        // below.
        world.movePosition(pusher, {0.04f * float(i), 0.5f, 0});
        world.step(0.02f);
    }
    EXPECT_NEAR(world.position(pusher).x, 2.0f, 1e-5f);
    EXPECT_NEAR(world.position(pusher).y, 0.5f, 1e-5f);
    EXPECT_NEAR(world.linearVelocity(pusher).x, 2.0f, 1e-3f);
    // The pusher's front ends at x = 2.5, so a crate clear of it has its centre at 3.0. The bound
    // leaves 0.1 m for overlap in the contact.
    EXPECT_GT(world.position(crate).x, 2.9f);  // pushed ahead of it

    // A teleport carries no velocity.
    world.setPosition(pusher, {-10, 0.5f, 0});
    // Were the 12 m jump treated as a move, this step would report 600 m/s and fling whatever lay
    // in between.
    world.step(0.02f);
    EXPECT_NEAR(glm::length(world.linearVelocity(pusher)), 0.0f, 1e-4f);

    // Dynamic again: it falls.
    world.setKinematic(pusher, false);
    EXPECT_EQ(world.bodyType(pusher), BodyType::Dynamic);
    // Lifted first, since on the ground it would have nowhere to fall. Half a second then drops it
    // by about 1.2 m.
    world.setPosition(pusher, {-10, 5, 0});
    stepFor(world, 0.5f, 0.02f);
    EXPECT_LT(world.position(pusher).y, 4.0f);
}

TEST(Body, StaticBodiesCanBecomeDynamicKeepingTheirColliders) {
    PhysicsWorld world;
    addGround(world);
    BodyDesc desc;
    // The type is left at its default, which has to hold still: in the 0.2 s before the switch a
    // free body would already have dropped about 0.2 m.
    desc.position = {0, 5, 0};
    BodyId house = world.createBody(desc);
    ColliderId wall = world.addCollider(house, ColliderDesc::box({1, 1, 1}));
    stepFor(world, 0.2f, 0.02f);
    EXPECT_FLOAT_EQ(world.position(house).y, 5.0f);
    world.setBodyType(house, BodyType::Dynamic);
    stepFor(world, 2.0f, 0.02f);
    EXPECT_NEAR(world.position(house).y, 1.0f, 0.03f);
    EXPECT_TRUE(world.isValid(wall));
    auto hit = world.raycast({0, 10, 0}, {0, -1, 0}, 20.0f);
    ASSERT_TRUE(hit);
    EXPECT_EQ(hit->collider, wall);
    // A ray straight down would also hit a box left behind at y = 5, so it is the bounds, now 0 to
    // 2, that show the collider came down with its body.
    const Bounds bounds = world.colliderBounds(wall);
    EXPECT_NEAR(bounds.min.y, 0.0f, 0.03f);
    EXPECT_NEAR(bounds.max.y, 2.0f, 0.03f);
}

TEST(Body, RestingBodiesFallAsleepAndWakeWhenPushed) {
    PhysicsWorld world;
    addGround(world);
    BodyId box = addDynamic(world, {0, 0.5f, 0}, ColliderDesc::box(glm::vec3(0.5f)));
    EXPECT_FALSE(world.isSleeping(box));
    stepFor(world, 3.0f, 0.02f);
    EXPECT_TRUE(world.isSleeping(box));
    // The push has to wake the box by itself, before any step. At 3 m/s one step covers 0.06 m,
    // and the bound of 0.03 leaves room for friction.
    world.addForce(box, {0, 0, 3}, ForceMode::VelocityChange);
    EXPECT_FALSE(world.isSleeping(box));
    world.step(0.02f);
    EXPECT_GT(world.position(box).z, 0.03f);
    // The box is still sliding here, so sleep must stop a moving body. The position is then
    // compared exactly, as a sleeping body is not moved at all.
    world.sleep(box);
    EXPECT_TRUE(world.isSleeping(box));
    const glm::vec3 before = world.position(box);
    stepFor(world, 0.5f, 0.02f);
    EXPECT_EQ(world.position(box), before);
    world.wakeUp(box);
    EXPECT_FALSE(world.isSleeping(box));
}

TEST(Body, ColliderOffsetsAndBoundsFollowTheBody) {
    PhysicsWorld world;
    BodyDesc desc;
    desc.type = BodyType::Kinematic;
    desc.position = {10, 0, 0};
    BodyId body = world.createBody(desc);
    ColliderDesc head = ColliderDesc::sphere(0.25f);
    head.offset = {0, 1.5f, 0};
    ColliderId id = world.addCollider(body, head);
    Bounds b = world.colliderBounds(id);
    EXPECT_NEAR(b.center().x, 10.0f, 1e-5f);
    EXPECT_NEAR(b.center().y, 1.5f, 1e-5f);
    EXPECT_NEAR(b.size().x, 0.5f, 1e-5f);
    // Replaces the offset of 1.5 rather than adding to it.
    world.setColliderOffset(id, {0, 2.0f, 0});
    EXPECT_EQ(world.colliderOffset(id), glm::vec3(0, 2.0f, 0));
    // The offset (0, 2, 0) turns into (-2, 0, 0), which puts the centre at 10 - 2 = 8. This test
    // never steps the world, so both the bounds and the ray must see the change straight away.
    world.setRotation(body, glm::angleAxis(glm::radians(90.0f), glm::vec3(0, 0, 1)));
    b = world.colliderBounds(id);  // the offset turns with the body: +Y becomes -X
    EXPECT_NEAR(b.center().x, 8.0f, 1e-4f);
    EXPECT_NEAR(b.center().y, 0.0f, 1e-4f);
    auto hit = world.raycast({8, 5, 0}, {0, -1, 0}, 10.0f);
    ASSERT_TRUE(hit);
    EXPECT_EQ(hit->collider, id);
}

TEST(Body, BadDescriptionsAreLoggedAndRefused) {
    LogCapture log;
    PhysicsWorld world;
    BodyDesc desc;
    desc.type = BodyType::Dynamic;
    // Bad numbers get two treatments: a bad mass or layer is replaced by a default and the object
    // is still made, while a bad shape is refused with an id that tests false.
    desc.mass = -3.0f;
    BodyId body = world.createBody(desc);
    EXPECT_EQ(world.mass(body), 1.0f);
    EXPECT_FALSE(world.addCollider(body, ColliderDesc::box({0, 1, 1})));
    EXPECT_FALSE(world.addCollider(body, ColliderDesc::sphere(-1.0f)));
    EXPECT_FALSE(world.addCollider(body, ColliderDesc::triangleMesh(nullptr)));
    // The terrain itself is well formed, with four heights for 2 x 2 samples, so the refusal comes
    // from the dynamic body, as the log text confirms.
    auto terrain = std::make_shared<TerrainData>(2, 2, glm::vec2(1.0f), glm::vec3(0.0f), std::vector<float>(4, 0.0f));
    EXPECT_FALSE(world.addCollider(body, ColliderDesc::heightfield(terrain)));
    EXPECT_TRUE(log.contains("terrain collider needs a static body"));
    ColliderDesc odd = ColliderDesc::sphere(0.5f);
    odd.layer = 40;
    ColliderId id = world.addCollider(body, odd);
    ASSERT_TRUE(id);
    EXPECT_EQ(world.layer(id), 0);
    // Steps of zero or negative length are dropped whole and do not count, so stepCount stays at
    // 0.
    world.step(0.0f);
    world.step(-1.0f);
    EXPECT_EQ(world.stepCount(), 0u);
    EXPECT_TRUE(log.contains("ignored a step of"));
}

TEST(Body, TheSameSetUpRunsTheSameTwice) {
    // A tumbling pile: many contacts, islands, sleeping. Two worlds built alike (at
    // different addresses, with a third one's bodies created in between) must agree bit
    // for bit, so a replay with the same seed is the same game.
    auto run = [](int clutter) {
        PhysicsWorld world;
        addGround(world);
        // These bodies have no colliders and touch nothing. They take up slots ahead of the boxes,
        // so the second run gives the boxes other handles, and the outcome must not depend on
        // those.
        for (int i = 0; i < clutter; ++i) world.createBody({});
        std::vector<BodyId> boxes;
        for (int i = 0; i < 24; ++i) {
            // Boxes are 0.6 high and start 0.9 apart, so none overlap at first, yet the shifts in
            // x and z are small enough for them to land on each other and topple.
            const glm::vec3 at(float(i % 3) * 0.7f, 1.0f + float(i) * 0.9f, float(i % 4) * 0.4f);
            boxes.push_back(addDynamic(world, at, ColliderDesc::box({0.4f, 0.3f, 0.5f})));
            world.setAngularVelocity(boxes.back(), {0.3f * float(i % 5), 1, 0});
        }
        stepFor(world, 4.0f, 0.02f);
        std::vector<glm::vec3> out;
        for (BodyId b : boxes) out.push_back(world.position(b));
        return out;
    };
    const std::vector<glm::vec3> first = run(0);
    const std::vector<glm::vec3> second = run(7);
    // Stops here on a mismatch, because the loop indexes both lists by the length of the first.
    ASSERT_EQ(first.size(), second.size());
    // Exact equality on purpose: a tolerance would hide a tiny difference that grows with more
    // contacts.
    for (size_t i = 0; i < first.size(); ++i) EXPECT_EQ(first[i], second[i]) << i;
}

}  // namespace
}  // namespace ws
