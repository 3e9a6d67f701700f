// Contact and trigger notices: begin / stay / end sequences after each step.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>

#include "PhysicsTestWorld.h"

namespace ws {
namespace {

using test::addBox;
using test::addDynamic;
using test::addGround;

/// The phases of the events between two colliders in the last step, as a letter each
/// (B, S, E), or '-' when there was none.
char contactPhase(const PhysicsWorld& world, ColliderId x, ColliderId y) {
    for (const ContactEvent& e : world.contactEvents()) {
        if ((e.a.collider == x && e.b.collider == y) || (e.a.collider == y && e.b.collider == x)) {
            return "BSE"[int(e.phase)];
        }
    }
    return '-';
}

char triggerPhase(const PhysicsWorld& world, ColliderId trigger, ColliderId other) {
    for (const TriggerEvent& e : world.triggerEvents()) {
        if (e.trigger.collider == trigger && e.other.collider == other) return "BSE"[int(e.phase)];
    }
    return '-';
}

/// Runs `steps` steps and records one phase letter per step, squeezing repeats
/// ("--BSSSE--" becomes "-BSE-").
template <class Phase>
std::string history(PhysicsWorld& world, int steps, float dt, Phase phase) {
    std::string out;
    for (int i = 0; i < steps; ++i) {
        world.step(dt);
        const char c = phase();
        if (out.empty() || out.back() != c) out.push_back(c);
    }
    return out;
}

TEST(ContactEvents, ABallLandingBeginsStaysAndEndsWhenLifted) {
    PhysicsWorld world;
    ColliderId ground = addGround(world);
    BodyId ball = addDynamic(world, {0, 2, 0}, ColliderDesc::sphere(0.5f));
    ColliderId ballCollider = world.colliders(ball)[0];
    world.setColliderUserData(ballCollider, 77);

    // Falls 1.5 m (about 0.55 s), then rests.
    const ContactEvent* landing = nullptr;
    int steps = 0;
    while (landing == nullptr && steps++ < 100) {
        world.step(0.02f);
        for (const ContactEvent& e : world.contactEvents()) {
            if (e.phase == ContactPhase::Begin) landing = &e;
        }
    }
    ASSERT_NE(landing, nullptr);
    EXPECT_NEAR(steps * 0.02f, 0.55f, 0.05f);
    // The ground was made first, so it is side a; the normal points from b (the ball) to a.
    EXPECT_EQ(landing->a.collider, ground);
    EXPECT_EQ(landing->b.collider, ballCollider);
    EXPECT_EQ(landing->b.userData, 77u);
    EXPECT_EQ(landing->b.body, ball);
    EXPECT_NEAR(landing->normal.y, -1.0f, 1e-3f);
    EXPECT_NEAR(landing->point.y, 0.0f, 0.05f);
    // Impact speed: ground minus ball, about +5.4 m/s upward.
    EXPECT_NEAR(landing->relativeVelocity.y, 9.81f * 0.55f, 0.4f);
    EXPECT_GT(landing->impulse, 0.0f);

    EXPECT_EQ(history(world, 50, 0.02f, [&] { return contactPhase(world, ground, ballCollider); }), "S");
    world.setPosition(ball, {0, 5, 0});
    EXPECT_EQ(history(world, 10, 0.02f, [&] { return contactPhase(world, ground, ballCollider); }), "E-");
}

TEST(ContactEvents, AnEndIsSentWhenAColliderGoesAway) {
    struct Case {
        const char* what;
        void (*remove)(PhysicsWorld&, BodyId, ColliderId);
    };
    const Case cases[] = {
        {"destroy body", [](PhysicsWorld& w, BodyId b, ColliderId) { w.destroyBody(b); }},
        {"remove collider", [](PhysicsWorld& w, BodyId, ColliderId c) { w.removeCollider(c); }},
        {"disable", [](PhysicsWorld& w, BodyId, ColliderId c) { w.setColliderEnabled(c, false); }},
        {"move to a layer that does not meet the ground",
         [](PhysicsWorld& w, BodyId, ColliderId c) { w.setLayer(c, 9); }},
    };
    for (const Case& c : cases) {
        PhysicsWorld world;
        world.setLayersCollide(9, 0, false);
        ColliderId ground = addGround(world);
        BodyId box = addDynamic(world, {0, 0.5f, 0}, ColliderDesc::box(glm::vec3(0.5f)));
        ColliderId boxCollider = world.colliders(box)[0];
        world.setColliderUserData(boxCollider, 5);
        test::stepFor(world, 0.1f, 0.02f);
        ASSERT_EQ(contactPhase(world, ground, boxCollider), 'S') << c.what;
        c.remove(world, box, boxCollider);
        world.step(0.02f);
        ASSERT_EQ(contactPhase(world, ground, boxCollider), 'E') << c.what;
        // The stale side still carries its user data so the notice can be routed.
        EXPECT_EQ(world.contactEvents()[0].b.userData, 5u) << c.what;
        world.step(0.02f);
        EXPECT_EQ(contactPhase(world, ground, boxCollider), '-') << c.what;
    }
}

TEST(ContactEvents, LayersThatDoNotCollidePassThroughEachOther) {
    PhysicsWorld world;
    world.setLayersCollide(3, 0, false);
    EXPECT_FALSE(world.layersCollide(0, 3));
    EXPECT_TRUE(world.layersCollide(3, 3));
    addGround(world);
    BodyId ghost = world.createBody({BodyType::Dynamic, {0, 1, 0}});
    ColliderDesc desc = ColliderDesc::sphere(0.5f);
    desc.layer = 3;
    world.addCollider(ghost, desc);
    test::stepFor(world, 1.0f, 0.02f);
    EXPECT_LT(world.position(ghost).y, -2.0f);
    EXPECT_TRUE(world.contactEvents().empty());
}

TEST(ContactEvents, EachChildOfACompoundBodyIsItsOwnSide) {
    PhysicsWorld world;
    ColliderId ground = addGround(world);
    ColliderId post = addBox(world, {3, 1, 0}, {0.25f, 1, 0.25f});
    BodyId cart = world.createBody({BodyType::Dynamic, {0, 0.5f, 0}});
    ColliderDesc body = ColliderDesc::box({1, 0.5f, 0.5f});
    ColliderDesc nose = ColliderDesc::sphere(0.3f);
    nose.offset = {1.3f, 0.2f, 0};
    ColliderId hull = world.addCollider(cart, body);
    ColliderId tip = world.addCollider(cart, nose);
    test::stepFor(world, 0.2f, 0.02f);
    EXPECT_EQ(contactPhase(world, ground, hull), 'S');
    EXPECT_EQ(contactPhase(world, ground, tip), '-');
    world.setLinearVelocity(cart, {5, 0, 0});
    bool noseHit = false;
    for (int i = 0; i < 40 && !noseHit; ++i) {
        world.step(0.02f);
        noseHit = contactPhase(world, post, tip) == 'B';
    }
    EXPECT_TRUE(noseHit);
    EXPECT_EQ(contactPhase(world, post, hull), '-');
}

TEST(TriggerEvents, EnterStayExitAsABodyPassesThrough) {
    PhysicsWorld world;
    ColliderId zone = addBox(world, {5, 0, 0}, {1, 1, 1}, 0, true, 99);
    // A kinematic visitor (a walking animal) and a dynamic one (a thrown shell).
    // They cross paths at different heights, both inside the zone's.
    BodyId walker = world.createBody({BodyType::Kinematic, {0, -0.5f, 0}});
    ColliderId walkerShape = world.addCollider(walker, ColliderDesc::sphere(0.5f));
    BodyId shell = world.createBody({BodyType::Dynamic, {0, 0.6f, 3}});
    world.setUseGravity(shell, false);
    ColliderId shellShape = world.addCollider(shell, ColliderDesc::sphere(0.2f));
    world.setLinearVelocity(shell, {5, 0, -3});  // crosses the zone centre at t = 1

    std::string walkerSeen, shellSeen;
    for (int i = 1; i <= 100; ++i) {
        world.movePosition(walker, {0.1f * float(i), -0.5f, 0});
        world.step(0.02f);
        for (auto [seen, other] : {std::pair{&walkerSeen, walkerShape}, {&shellSeen, shellShape}}) {
            const char c = triggerPhase(world, zone, other);
            if (seen->empty() || seen->back() != c) seen->push_back(c);
        }
    }
    EXPECT_EQ(walkerSeen, "-BSE-");
    EXPECT_EQ(shellSeen, "-BSE-");
    // Triggers push nothing: the shell kept its velocity.
    EXPECT_NEAR(world.linearVelocity(shell).x, 5.0f, 1e-4f);
    // Trigger events are not contact events.
    EXPECT_TRUE(world.contactEvents().empty());
}

TEST(TriggerEvents, TheTriggerSideIsNamedAndAStaticOrDestroyedVisitorIsHandled) {
    PhysicsWorld world;
    addGround(world);
    ColliderId rock = addBox(world, {0, 0.5f, 0}, glm::vec3(0.5f));
    // A trigger carried by a kinematic body (an animal's noticing range) meets static
    // colliders too.
    BodyId animal = world.createBody({BodyType::Kinematic, {0, 0.5f, 0}});
    ColliderDesc range = ColliderDesc::sphere(3.0f);
    range.trigger = true;
    ColliderId sense = world.addCollider(animal, range);
    world.step(0.02f);
    EXPECT_EQ(triggerPhase(world, sense, rock), 'B');
    for (const TriggerEvent& e : world.triggerEvents()) EXPECT_EQ(e.trigger.collider, sense);
    world.destroyBody(world.colliderBody(rock));
    world.step(0.02f);
    EXPECT_EQ(triggerPhase(world, sense, rock), 'E');
}

TEST(TriggerEvents, EachZoneOfAHerdNeighbourIsOneNoticePerStepInColliderOrder) {
    PhysicsWorld world;
    ColliderId ground = addGround(world);
    // A ball resting on the ground keeps a solid contact going in the same steps.
    BodyId ball = addDynamic(world, {8, 0.5f, 0}, ColliderDesc::sphere(0.5f), 1.0f);
    ColliderId ballShape = world.colliders(ball).front();
    // An animal's (boxed) noticing range and a neighbour whose three boxed hit zones sit
    // in it: box against box gives several points per zone every step.
    BodyId animal = world.createBody({BodyType::Kinematic, {0, 1, 0}});
    ColliderDesc range = ColliderDesc::box({4.0f, 0.5f, 4.0f});
    range.trigger = true;
    ColliderId sense = world.addCollider(animal, range);
    BodyId neighbour = world.createBody({BodyType::Kinematic, {1, 1, 0}});
    std::vector<ColliderId> zones;
    for (float x : {-0.6f, 0.0f, 0.6f}) {
        ColliderDesc zone = ColliderDesc::box({0.3f, 0.3f, 0.3f});
        zone.offset = {x, 0, 0};
        zones.push_back(world.addCollider(neighbour, zone));
    }
    // Each step: one notice per zone, in zone order, naming the range as the trigger.
    const auto expectOnePerZone = [&](ContactPhase phase) {
        std::vector<ColliderId> seen;
        for (const TriggerEvent& e : world.triggerEvents()) {
            if (e.other.body != neighbour) continue;
            EXPECT_EQ(e.trigger.collider, sense);
            EXPECT_EQ(e.phase, phase);
            seen.push_back(e.other.collider);
        }
        EXPECT_EQ(seen, zones);
    };
    test::stepFor(world, 0.1f, 0.02f);  // the ball settles
    world.step(0.02f);
    expectOnePerZone(ContactPhase::Stay);
    EXPECT_EQ(contactPhase(world, ground, ballShape), 'S');
    world.movePosition(neighbour, {20, 1, 0});
    world.step(0.02f);
    expectOnePerZone(ContactPhase::End);
    EXPECT_EQ(contactPhase(world, ground, ballShape), 'S');
    world.movePosition(neighbour, {-1, 1, 0});
    world.step(0.02f);
    expectOnePerZone(ContactPhase::Begin);
}

}  // namespace
}  // namespace ws
