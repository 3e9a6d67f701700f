// Colliders moved on their body (animated hit zones, a sense volume that follows a head):
// they move in place, without the body being rebuilt, and are found where they now are.
#include <gtest/gtest.h>

#include <functional>
#include <glm/gtc/constants.hpp>
#include <glm/gtc/quaternion.hpp>
#include <string>
#include <vector>

#include "PhysicsTestWorld.h"

namespace ws {
namespace {

using test::addBox;
using test::addGround;
using test::stepFor;

/// A kinematic animal at x = 10: a box for its body, a sphere for its head and a trigger
/// around it, as the scene puts hit zones and senses on one body.
struct Animal {
    PhysicsWorld& world;
    BodyId body;
    ColliderId torso, head, sense;

    explicit Animal(PhysicsWorld& w) : world(w) {
        BodyDesc desc;
        desc.type = BodyType::Kinematic;
        desc.position = {10, 0, 0};
        body = world.createBody(desc);
        ColliderDesc t = ColliderDesc::box({0.4f, 0.3f, 0.8f});
        t.offset = {0, 1, 0};
        torso = world.addCollider(body, t);
        ColliderDesc h = ColliderDesc::sphere(0.2f);
        h.offset = {0, 1.4f, 1};
        head = world.addCollider(body, h);
        ColliderDesc s = ColliderDesc::box({2, 1, 2});
        s.trigger = true;
        s.offset = {0, 1, 0};
        sense = world.addCollider(body, s);
    }
    /// The collider a straight-down ray at (x, z) meets first.
    ColliderId under(float x, float z) const {
        const auto hit = world.raycast({x, 20, z}, {0, -1, 0}, 40.0f);
        return hit ? hit->collider : ColliderId{};
    }
};

TEST(MovingColliders, ZonesMovedOnTheirBodyAreHitWhereTheyAreWithoutARebuild) {
    PhysicsWorld world;
    Animal deer(world);
    world.step(0.02f);
    const uint64_t rebuilds = world.stats().bodyRebuilds;
    ASSERT_EQ(deer.under(10, 1), deer.head);

    // The head swings down to graze and out to the side, further than the body's bounds
    // reached before, while the body walks: every step, as the pose push does in play.
    for (int i = 1; i <= 100; ++i) {
        const float swing = float(i) / 100.0f;
        world.movePosition(deer.body, {10, 0, 0.02f * float(i)});
        world.setColliderOffset(deer.head, {2.5f * swing, 1.4f - swing, 1 + swing});
        world.setColliderOffset(deer.torso, {0, 1 - 0.2f * swing, 0});
        world.step(0.02f);
    }
    EXPECT_EQ(world.stats().bodyRebuilds, rebuilds);
    EXPECT_EQ(world.stats().collidersMovedInPlace, 200u);
    EXPECT_EQ(deer.under(12.5f, 4), deer.head);  // body at z = 2, head 2 m further
    EXPECT_EQ(deer.under(10, 3), ColliderId{});  // where the head was on its way: nothing
    EXPECT_EQ(deer.under(10, 2), deer.torso);
    const auto top = world.raycast({10, 20, 2}, {0, -1, 0}, 40.0f);
    ASSERT_TRUE(top);
    EXPECT_NEAR(top->point.y, 1.1f, 1e-4f);  // the lowered body's top

    // Moved again between steps: the next query already sees it, no step needed.
    world.setColliderOffset(deer.head, {-3, 0.5f, 0});
    EXPECT_EQ(deer.under(7, 2), deer.head);
    EXPECT_EQ(deer.under(12.5f, 4), ColliderId{});
    const Bounds b = world.colliderBounds(deer.head);
    EXPECT_NEAR(b.center().x, 7.0f, 1e-4f);
    EXPECT_NEAR(b.center().z, 2.0f, 1e-4f);
    EXPECT_EQ(world.stats().bodyRebuilds, rebuilds);
}

TEST(MovingColliders, AKinematicBodyMovedAndTurnedIsFoundThereBeforeTheNextStep) {
    PhysicsWorld world;
    Animal deer(world);
    world.step(0.02f);
    // Walked to x = 30 and turned half round: its head (ahead of it at +z) now points -z.
    world.movePosition(deer.body, {30, 0, 0});
    world.moveRotation(deer.body, glm::angleAxis(glm::pi<float>(), glm::vec3(0, 1, 0)));
    EXPECT_EQ(deer.under(10, 0), ColliderId{});
    EXPECT_EQ(deer.under(30, 0), deer.torso);
    EXPECT_EQ(deer.under(30, -1), deer.head);
    QueryFilter triggers;
    triggers.hitTriggers = true;
    const auto hit = world.raycast({31.8f, 20, 0}, {0, -1, 0}, 40.0f, triggers);
    ASSERT_TRUE(hit.has_value());
    EXPECT_EQ(hit->collider, deer.sense);
    std::vector<ColliderId> near;
    world.overlapSphere({10, 1, 0}, 0.5f, near, triggers);
    EXPECT_TRUE(near.empty());
    // And its sense meets what stands at the new place in the step.
    const ColliderId bush = addBox(world, {30, 1, -1.5f}, glm::vec3(0.3f));
    world.step(0.02f);
    bool met = false;
    for (const TriggerEvent& e : world.triggerEvents())
        met = met || (e.trigger.collider == deer.sense && e.other.collider == bush && e.phase == ContactPhase::Begin);
    EXPECT_TRUE(met);
}

TEST(MovingColliders, AFollowingTriggerMovedOnItsBodyFindsWhatIsThere) {
    PhysicsWorld world;
    Animal deer(world);
    const ColliderId bush = addBox(world, {10, 1, 8}, glm::vec3(0.5f));
    world.step(0.02f);
    const uint64_t rebuilds = world.stats().bodyRebuilds;
    auto senses = [&] {
        for (const TriggerEvent& e : world.triggerEvents())
            if (e.trigger.collider == deer.sense && e.other.collider == bush && e.phase != ContactPhase::End)
                return true;
        return false;
    };
    EXPECT_FALSE(senses());
    world.setColliderOffset(deer.sense, {0, 1, 7});  // reaching out ahead
    world.step(0.02f);
    EXPECT_TRUE(senses());
    world.step(0.02f);
    EXPECT_TRUE(senses());
    world.setColliderOffset(deer.sense, {0, 1, 0});
    world.step(0.02f);
    EXPECT_FALSE(senses());
    EXPECT_EQ(world.stats().bodyRebuilds, rebuilds);
}

TEST(MovingColliders, ADynamicBodyRestsOnAChildMovedInPlace) {
    PhysicsWorld world;
    addGround(world);
    BodyDesc desc;
    desc.type = BodyType::Dynamic;
    desc.position = {0, 2, 0};
    BodyId crate = world.createBody(desc);
    ColliderDesc top = ColliderDesc::box(glm::vec3(0.5f));
    top.offset = {0, 0.5f, 0};
    world.addCollider(crate, top);
    ColliderDesc leg = ColliderDesc::box({0.1f, 0.5f, 0.1f});
    leg.offset = {0, -0.5f, 0};
    ColliderId legId = world.addCollider(crate, leg);
    const uint64_t rebuilds = world.stats().bodyRebuilds;
    // The leg reaches a metre further down before the crate lands: it lands on the leg.
    world.setColliderOffset(legId, {0, -1.5f, 0});
    stepFor(world, 2.0f, 0.02f);
    EXPECT_NEAR(world.position(crate).y, 2.0f, 0.05f);
    EXPECT_EQ(world.stats().bodyRebuilds, rebuilds);
}

// What changes the make-up of a body still rebuilds it, once per change, and leaves it
// answering queries as before.
TEST(MovingColliders, ChangesOfMakeUpRebuildTheBodyOnce) {
    struct Case {
        std::string name;
        std::function<void(PhysicsWorld&, Animal&)> change;
    };
    const Case cases[] = {
        {"a collider added", [](PhysicsWorld& w, Animal& a) { w.addCollider(a.body, ColliderDesc::sphere(0.1f)); }},
        {"a collider removed", [](PhysicsWorld& w, Animal& a) { w.removeCollider(a.sense); }},
        {"a collider switched off", [](PhysicsWorld& w, Animal& a) { w.setColliderEnabled(a.sense, false); }},
        {"a zone made a trigger", [](PhysicsWorld& w, Animal& a) { w.setTrigger(a.torso, true); }},
        {"a zone put on another layer", [](PhysicsWorld& w, Animal& a) { w.setLayer(a.torso, 5); }},
        {"the body made dynamic", [](PhysicsWorld& w, Animal& a) { w.setKinematic(a.body, false); }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        PhysicsWorld world;
        Animal deer(world);
        world.step(0.02f);
        const uint64_t before = world.stats().bodyRebuilds;
        c.change(world, deer);
        EXPECT_EQ(world.stats().bodyRebuilds, before + 1);
        EXPECT_EQ(deer.under(10, 1), deer.head);
    }

    // A lone shape at the body origin is the body's own shape: taking it off the origin
    // puts it in a compound (one rebuild); moving it after that costs none.
    PhysicsWorld world;
    BodyDesc desc;
    desc.type = BodyType::Kinematic;
    BodyId body = world.createBody(desc);
    ColliderId ball = world.addCollider(body, ColliderDesc::sphere(0.5f));
    const uint64_t before = world.stats().bodyRebuilds;
    world.setColliderOffset(ball, {0, 0, 3});
    EXPECT_EQ(world.stats().bodyRebuilds, before + 1);
    world.setColliderOffset(ball, {0, 0, 5});
    EXPECT_EQ(world.stats().bodyRebuilds, before + 1);
    const auto hit = world.raycast({0, 10, 5}, {0, -1, 0}, 20.0f);
    ASSERT_TRUE(hit);
    EXPECT_EQ(hit->collider, ball);
}

}  // namespace
}  // namespace ws
