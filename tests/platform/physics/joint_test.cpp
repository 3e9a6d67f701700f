#include <gtest/gtest.h>

#include <cmath>
#include <glm/gtx/vector_angle.hpp>

#include "PhysicsTestWorld.h"

using namespace ws;
using ws::test::addDynamic;
using ws::test::addGround;
using ws::test::stepFor;

namespace {

/// A static post with a 1 m bar hanging from its top (the bar's origin is its centre).
struct Pendulum {
    PhysicsWorld world;
    BodyId post;
    BodyId bar;
    JointId joint;

    explicit Pendulum(JointDesc desc) {
        BodyDesc p;
        p.position = {0, 5, 0};
        post = world.createBody(p);
        world.addCollider(post, ColliderDesc::box({0.05f, 0.05f, 0.05f}));
        // The bar sticks out sideways along +X from the pivot, so gravity swings it down.
        bar = addDynamic(world, {0.5f, 5, 0}, ColliderDesc::box({0.5f, 0.05f, 0.05f}));
        desc.bodyA = post;
        desc.bodyB = bar;
        desc.frameA.position = {0, 0, 0};
        desc.frameB.position = {-0.5f, 0, 0};
        joint = world.addJoint(desc);
    }
    glm::vec3 tip() const { return world.position(bar) + world.rotation(bar) * glm::vec3(0.5f, 0, 0); }
};

/// Angle below the horizontal of the bar's axis, degrees.
float droop(const Pendulum& p) {
    const glm::vec3 axis = p.world.rotation(p.bar) * glm::vec3(1, 0, 0);
    return glm::degrees(std::asin(glm::clamp(-axis.y, -1.f, 1.f)));
}

}  // namespace

TEST(Joints, HingeHoldsItsPivotAndStopsAtItsLimit) {
    // The bar hangs out along +X and turns about the hinge axis, world -Z: falling is a
    // positive turn about that axis (right-handed), so the high limit is what stops it.
    struct Case {
        float low, high;
        float expected;  // where the bar settles below the horizontal, degrees
    } cases[] = {{-30.f, 30.f, 30.f}, {-10.f, 60.f, 60.f}, {-60.f, 15.f, 15.f}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.high);
        JointDesc d;
        d.type = JointType::Hinge;
        // The frame's X axis is the hinge axis: turned onto world -Z.
        d.frameA.rotation = glm::angleAxis(glm::half_pi<float>(), glm::vec3(0, 1, 0));
        d.frameB.rotation = d.frameA.rotation;
        d.low = c.low;
        d.high = c.high;
        Pendulum p(d);
        ASSERT_TRUE(p.world.isJointActive(p.joint));
        stepFor(p.world, 6.f, 0.02f);
        const glm::vec3 pivot = p.world.position(p.bar) + p.world.rotation(p.bar) * glm::vec3(-0.5f, 0, 0);
        EXPECT_LT(glm::length(pivot - glm::vec3(0, 5, 0)), 0.02f);
        EXPECT_NEAR(droop(p), c.expected, 4.f);
        EXPECT_NEAR(p.tip().z, 0.f, 0.02f) << "a hinge turns about its axis only";
    }
}

TEST(Joints, ConeTwistKeepsTheSwingInsideItsCone) {
    for (float swing : {20.f, 50.f}) {
        JointDesc d;
        d.type = JointType::ConeTwist;
        d.swingY = swing;
        d.swingZ = swing;
        d.twist = 10.f;
        Pendulum p(d);
        stepFor(p.world, 6.f, 0.02f);
        EXPECT_NEAR(droop(p), swing, 5.f);
        const glm::vec3 pivot = p.world.position(p.bar) + p.world.rotation(p.bar) * glm::vec3(-0.5f, 0, 0);
        EXPECT_LT(glm::length(pivot - glm::vec3(0, 5, 0)), 0.02f);
    }
}

TEST(Joints, SurviveRebuildsWaitWhileKinematicAndGoWithTheirBody) {
    JointDesc d;
    d.swingY = d.swingZ = 30.f;
    Pendulum p(d);
    p.world.setKinematic(p.bar, true);
    EXPECT_TRUE(p.world.isValid(p.joint)) << "kept while nothing it joins is dynamic";
    EXPECT_FALSE(p.world.isJointActive(p.joint));
    stepFor(p.world, 1.f, 0.02f);
    EXPECT_NEAR(droop(p), 0.f, 0.01f);
    p.world.setKinematic(p.bar, false);
    p.world.addCollider(p.bar, ColliderDesc::sphere(0.1f));  // another rebuild
    EXPECT_TRUE(p.world.isJointActive(p.joint));
    stepFor(p.world, 5.f, 0.02f);
    EXPECT_NEAR(droop(p), 30.f, 5.f) << "still held after the rebuilds";

    p.world.destroyBody(p.post);
    EXPECT_FALSE(p.world.isValid(p.joint));
    EXPECT_EQ(p.world.jointCount(), 0u);
    const float before = p.world.position(p.bar).y;
    stepFor(p.world, 0.5f, 0.02f);
    EXPECT_LT(p.world.position(p.bar).y, before - 0.5f) << "falls freely once its post is gone";
}

TEST(Joints, JoinedBodiesPassThroughEachOtherAndIgnoredPairsToo) {
    PhysicsWorld world;
    addGround(world);
    // Two overlapping boxes: joined, the solver does not push them apart.
    const BodyId a = addDynamic(world, {0, 0.5f, 0}, ColliderDesc::box({0.5f, 0.5f, 0.5f}));
    const BodyId b = addDynamic(world, {0.6f, 0.5f, 0}, ColliderDesc::box({0.5f, 0.5f, 0.5f}));
    JointDesc d;
    d.bodyA = a;
    d.bodyB = b;
    d.frameA.position = {0.3f, 0, 0};
    d.frameB.position = {-0.3f, 0, 0};
    d.swingY = d.swingZ = d.twist = 1.f;
    world.addJoint(d);
    // A kinematic box inside a resting dynamic one: kept apart, it never pushes it.
    const BodyId c = addDynamic(world, {5, 0.5f, 0}, ColliderDesc::box({0.5f, 0.5f, 0.5f}));
    BodyDesc k;
    k.type = BodyType::Kinematic;
    k.position = {5, 1.0f, 0};
    const BodyId limb = world.createBody(k);
    world.addCollider(limb, ColliderDesc::box({0.2f, 0.2f, 0.2f}));
    world.setIgnoreCollision(c, limb, true);
    EXPECT_TRUE(world.ignoresCollision(limb, c));
    stepFor(world, 1.f, 0.02f);
    EXPECT_NEAR(world.position(b).x - world.position(a).x, 0.6f, 0.02f);
    EXPECT_NEAR(world.position(c).x, 5.f, 0.01f);
    EXPECT_NEAR(world.position(c).y, 0.5f, 0.02f);
    world.destroyBody(limb);
    EXPECT_FALSE(world.ignoresCollision(limb, c));
}

TEST(Joints, BadJointsAreRefused) {
    LogCapture logs;
    PhysicsWorld world;
    const BodyId a = addDynamic(world, {0, 1, 0}, ColliderDesc::sphere(0.5f));
    JointDesc d;
    d.bodyA = a;
    d.bodyB = a;
    EXPECT_FALSE(world.addJoint(d));
    d.bodyB = BodyId{};
    EXPECT_FALSE(world.addJoint(d));
    EXPECT_EQ(world.jointCount(), 0u);
    EXPECT_TRUE(logs.contains("addJoint"));
}
