/*
 * Checks how colliders, bodies and triggers behave while their scene changes. The tests build a
 * small scene, move or edit its objects, run frames where simulation or callbacks are needed, and
 * then cast rays or read the counts a listener component has kept. Some rays are cast with no
 * frame after a change, because a query has to take in pending changes by itself. Listeners that
 * override their callbacks in different ways, template copies and a change of scene are covered at
 * the end.
 */
#include <gtest/gtest.h>

#include <string>

#include "PhysicsScene.h"

TEST(Colliders, RaysSeeStaticCollidersWhereTheirObjectsAreNow) {
    PhysicsScene s;
    auto& wall = s.box("Wall", {0, 1, 10}, {4, 2, 0.5f});
    wall.setTag("scene");
    ws::RayHit hit;
    ASSERT_TRUE(ws::Physics::raycast({0, 1, 0}, {0, 0, 1}, hit, 100.f)) << "a collider added this frame is seen";
    EXPECT_EQ(hit.gameObject(), &wall);
    // The wall is 0.5 thick around z 10, so its near face is at 9.75.
    EXPECT_NEAR(hit.distance, 9.75f, 1e-3f);
    EXPECT_EQ(hit.rigidbody, nullptr);
    wall.transform().setPosition({0, 1, 20});
    s.frames(1);
    ASSERT_TRUE(ws::Physics::raycast({0, 1, 0}, {0, 0, 1}, hit, 100.f));
    EXPECT_NEAR(hit.distance, 19.75f, 1e-3f) << "the collider follows its moved object";
    wall.setLayer(2);
    s.frames(1);
    EXPECT_FALSE(ws::Physics::raycast({0, 1, 0}, {0, 0, 1}, hit, 100.f)) << "the ignore-raycast layer";
    // The wall is still there for a ray that names its layer: it is the default mask that leaves
    // layer 2 out.
    EXPECT_TRUE(ws::Physics::raycast({0, 1, 0}, {0, 0, 1}, hit, 100.f, 1u << 2));
    wall.setActive(false);
    // Every layer is allowed here, so the miss can only come from the object being inactive. No
    // frame has run since the change.
    EXPECT_FALSE(ws::Physics::raycast({0, 1, 0}, {0, 0, 1}, hit, 100.f, ws::kAllLayers)) << "hidden takes no part";
}

TEST(Colliders, BodiesFallLandAndBothSidesHearTheContact) {
    PhysicsScene s;
    auto& ground = s.box("Ground", {0, -0.5f, 0}, {20, 1, 20});
    auto& groundNotes = ground.addComponent<Notices>();
    auto& ball = s.scene->createObject("Ball");
    ball.transform().setPosition({0, 3, 0});
    ball.addComponent<ws::SphereCollider>().radius = 0.25f;
    ball.addComponent<ws::Rigidbody>().mass = 2.f;
    auto& ballNotes = ball.addComponent<Notices>();
    // Falling 2.75 m takes about 0.75 s, and 100 frames of 0.02 s last 2 s, so the ball has landed
    // and settled by then.
    s.frames(100);
    EXPECT_NEAR(ball.transform().position().y, 0.25f, 0.05f) << "rests on the ground";
    // The ball stays in contact for many steps, but the beginning of a contact is told once.
    EXPECT_EQ(ballNotes.enter, 1);
    EXPECT_EQ(ballNotes.lastOther, "Ground");
    EXPECT_EQ(groundNotes.enter, 1);
    EXPECT_EQ(groundNotes.lastOther, "Ball");
    ball.getComponent<ws::Rigidbody>()->addForce({0, 30, 0}, ws::ForceMode::VelocityChange);
    s.frames(10);
    EXPECT_GT(ball.transform().position().y, 1.f);
    EXPECT_EQ(ballNotes.exit, 1);
}

TEST(Colliders, ChildZonesOfABodyAreHitAndNameTheirBody) {
    PhysicsScene s;
    auto& deer = s.scene->createObject("Deer");
    deer.transform().setPosition({0, 0, 30});
    auto& rb = deer.addComponent<ws::Rigidbody>();
    rb.isKinematic = true;
    auto& body = s.scene->createObject("Body", &deer);
    body.setTag("Body");
    body.transform().setLocalPosition({0, 1, 0});
    body.addComponent<ws::BoxCollider>().size = {0.8f, 0.8f, 1.6f};
    auto& head = s.scene->createObject("Head", &deer);
    head.setTag("Head");
    head.transform().setLocalPosition({0, 1.6f, 1.0f});
    head.addComponent<ws::SphereCollider>().radius = 0.2f;
    ws::RayHit hit;
    // The ray runs at y 1.6. The body's box reaches only from 0.6 to 1.4, so the head is the one
    // thing in its way.
    ASSERT_TRUE(ws::Physics::raycast({0, 1.6f, 0}, {0, 0, 1}, hit, 100.f));
    EXPECT_EQ(hit.gameObject(), &head);
    // The head has no Rigidbody of its own; the hit names the one on the parent object.
    EXPECT_EQ(hit.rigidbody, &rb);
    // The herd walks on: the zones go with it.
    deer.transform().setPosition({5, 0, 30});
    s.frames(2);
    EXPECT_FALSE(ws::Physics::raycast({0, 1.6f, 0}, {0, 0, 1}, hit, 100.f));
    // At y 1.0 the ray passes below the head, whose lowest point is 1.4, and meets the body's box.
    ASSERT_TRUE(ws::Physics::raycast({5, 1.0f, 0}, {0, 0, 1}, hit, 100.f));
    EXPECT_EQ(hit.gameObject(), &body);
    const auto all = ws::Physics::raycastAll({5, 1.6f, 0}, {0, 0, 1}, 100.f);
    ASSERT_EQ(all.size(), 1u);
}

// The physics mirror hears of moved transforms from the transforms themselves: a query
// reads what moved since the last one, not every collider of the scene.
TEST(Colliders, AQueryReadsOnlyWhatMovedSinceTheLastOne) {
    PhysicsScene s;
    // Rows of twenty rocks, 4 m apart, starting at z 10. Rock7 therefore stands at x 28, z 10, the
    // place that is tested again after it has moved.
    for (int i = 0; i < 300; ++i)
        s.box(("Rock" + std::to_string(i)).c_str(), {float(i % 20) * 4.f, 0.5f, float(i / 20) * 4.f + 10.f}, {1, 1, 1});
    auto& deer = s.scene->createObject("Deer");
    deer.transform().setPosition({0, 0, -20});
    deer.addComponent<ws::Rigidbody>().isKinematic = true;
    auto& head = s.scene->createObject("Head", &deer);
    head.transform().setLocalPosition({0, 1.6f, 1});
    head.addComponent<ws::SphereCollider>().radius = 0.2f;
    s.frames(2);
    ws::PhysicsSystem& physics = *ws::PhysicsSystem::get();
    ws::RayHit hit;
    // Casts from 10 m above the point and returns the object hit, or null if there is none. The
    // object returned is compared by address.
    auto down = [&](const ws::Vec3& at, uint32_t mask = ws::kDefaultRaycastLayers) {
        return ws::Physics::raycast(at + ws::Vec3(0, 10, 0), {0, -1, 0}, hit, 20.f, mask) ? hit.gameObject() : nullptr;
    };

    // The counter is a running total, so each check compares it with a value read beforehand.
    uint64_t read = physics.transformsSynced();
    EXPECT_NE(down({0, 0, 10}), nullptr);
    EXPECT_EQ(physics.transformsSynced(), read);  // nothing moved: nothing read

    ws::GameObject& rock = *s.scene->find("Rock7");
    rock.transform().setPosition({-30, 0.5f, 0});
    EXPECT_EQ(down({-30, 0, 0}), &rock);
    // One rock moved out of three hundred, so the total rises by one.
    EXPECT_EQ(physics.transformsSynced(), read + 1);
    EXPECT_EQ(down({28, 0, 10}), nullptr);

    // A layer change is a change too; so is a part moving under its body between frames.
    read = physics.transformsSynced();
    const uint64_t rebuilds = physics.physicsWorld().stats().bodyRebuilds;
    rock.setLayer(5);
    EXPECT_EQ(down({-30, 0, 0}, ws::kDefaultRaycastLayers & ~(1u << 5)), nullptr);
    head.transform().setLocalPosition({0, 0.5f, 3});
    // The deer stands at z -20 and the head's local z went from 1 to 3, so it is now at -17 and
    // gone from -19. No frame has run in between.
    EXPECT_EQ(down({0, 0, -17}), &head);
    EXPECT_EQ(down({0, 0, -19}), nullptr);
    // One for the rock's new layer and one for the moved head.
    EXPECT_EQ(physics.transformsSynced(), read + 2);
    EXPECT_EQ(physics.physicsWorld().stats().bodyRebuilds, rebuilds);  // the head moved on its body in place
}

TEST(Colliders, TriggerVolumesTellBothSidesOnEntryAndExit) {
    PhysicsScene s;
    auto& zone = s.box("Startle Zone", {0, 1, 10}, {6, 2, 6}, true);
    auto& zoneNotes = zone.addComponent<Notices>();
    auto& walker = s.scene->createObject("Player");
    walker.transform().setPosition({0, 1, 0});
    walker.addComponent<ws::CapsuleCollider>();
    walker.addComponent<ws::Rigidbody>().isKinematic = true;
    auto& walkerNotes = walker.addComponent<Notices>();
    ws::RayHit hit;
    EXPECT_FALSE(ws::Physics::raycast({0, 1, 0}, {0, 0, 1}, hit, 20.f, ws::kDefaultRaycastLayers))
        << "triggers do not stop rays unless asked";
    // Starts at z 2, ahead of the walker, and asks for triggers with the last argument; the zone's
    // near face is at z 7.
    EXPECT_TRUE(ws::Physics::raycast({0, 1, 2}, {0, 0, 1}, hit, 20.f, ws::kDefaultRaycastLayers, true));
    // Fifty moves of 0.4 m take the walker from z 0 to 20. The zone spans 7 to 13, so it is
    // entered once and left once.
    for (int i = 0; i < 50; ++i) {
        walker.transform().translate({0, 0, 0.4f}, true);
        s.frames(1);
    }
    EXPECT_EQ(zoneNotes.triggerEnter, 1);
    EXPECT_EQ(zoneNotes.lastOther, "Player");
    EXPECT_EQ(walkerNotes.triggerEnter, 1);
    EXPECT_EQ(zoneNotes.triggerExit, 1) << "walked through and out";
}

namespace {

/// Hears the overlap every step it lasts.
class Lingering : public ws::Component {
    WS_COMPONENT(Lingering)
  public:
    int stays = 0;
    void onTriggerStay(ws::Collider&) override { ++stays; }
};

/// Overrides nothing itself: hears what its base hears.
class InheritsNotices : public Notices {
    WS_COMPONENT(InheritsNotices)
};

/// Forgot WS_COMPONENT: its base's description knows nothing of its own notice.
class ForgetfulListener : public Notices {
  public:
    int stays = 0;
    void onTriggerStay(ws::Collider&) override { ++stays; }
};

}  // namespace

TEST(Colliders, NoticesReachEveryComponentThatOverridesThemHoweverItDoes) {
    PhysicsScene s;
    auto& zone = s.box("Startle Zone", {0, 1, 0}, {6, 2, 6}, true);
    auto& lingering = zone.addComponent<Lingering>();
    auto& inherits = zone.addComponent<InheritsNotices>();
    auto& forgetful = zone.addComponent<ForgetfulListener>();
    auto& walker = s.scene->createObject("Player");
    walker.transform().setPosition({0, 1, 0});
    walker.addComponent<ws::CapsuleCollider>();
    walker.addComponent<ws::Rigidbody>().isKinematic = true;
    s.frames(5);
    // Far outside the zone, which ends at z 3. The frames after the jump are needed for the exit
    // notice to arrive.
    walker.transform().setPosition({0, 1, 40});
    s.frames(2);
    EXPECT_GE(lingering.stays, 3) << "an overlap is told every step it lasts";
    EXPECT_EQ(inherits.triggerEnter, 1) << "an override inherited from a base class counts";
    EXPECT_EQ(inherits.triggerExit, 1);
    EXPECT_EQ(forgetful.triggerEnter, 1);
    // The number of steps is not fixed here, so the two listeners are compared with each other:
    // equal counts mean that neither missed a notice the other heard.
    EXPECT_EQ(forgetful.stays, lingering.stays) << "a class without its own description hears everything";
}

TEST(Colliders, TemplateCopiesJoinOnTheirOwnAndSceneChangesStartAFreshWorld) {
    PhysicsScene s;
    auto& tmpl = s.scene->createTemplate("Crate");
    tmpl.addComponent<ws::BoxCollider>();
    tmpl.addComponent<ws::Rigidbody>();
    s.box("Floor", {0, -0.5f, 0}, {50, 1, 50});
    auto& a = s.scene->instantiate(tmpl, {0, 2, 0}, ws::Quat(1, 0, 0, 0));
    auto& b = s.scene->instantiate(tmpl, {3, 2, 0}, ws::Quat(1, 0, 0, 0));
    s.frames(80);
    // The floor's top is at 0, so a crate 1 m high rests with its centre at 0.5.
    EXPECT_NEAR(a.transform().position().y, 0.5f, 0.05f);
    EXPECT_NEAR(b.transform().position().y, 0.5f, 0.05f);
    // Different ids show that each copy has its own body instead of sharing one through the
    // template.
    EXPECT_NE(a.getComponent<ws::Rigidbody>()->physicsId(), b.getComponent<ws::Rigidbody>()->physicsId());
    s.world.remove(a);
    s.frames(1);
    s.world.openScene(s.world.makeScene("Next", 1));
    s.frames(2);
    ws::RayHit hit;
    // The old scene's floor, 50 m wide, lay under this ray. A miss means that its colliders went
    // away with the scene.
    EXPECT_FALSE(ws::Physics::raycast({0, 5, 0}, {0, -1, 0}, hit, 100.f));
}
