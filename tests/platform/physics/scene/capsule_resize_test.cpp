/*
 * Checks that a dynamic capsule can change its size while it walks without losing its pace, its
 * height or its ground contact. makeWalker builds the body, walk drives it by setting its velocity
 * each frame, and two queries observe it: headBlocked casts upwards for headroom, capsuleReaches
 * casts sideways to find how tall the capsule is. One test goes under a bar and out again, the
 * other crouches before the first frame.
 */
#include <gtest/gtest.h>

#include <algorithm>

#include "PhysicsScene.h"

namespace {

constexpr float kRadius = 0.4f;
constexpr float kStandHeight = 2.f;
const ws::Vec3 kStandCenter{0, 1, 0};

/// A walking capsule: a dynamic body that turns about no axis, kept at a walking pace.
struct Walker {
    ws::GameObject* object;
    ws::Rigidbody* body;
    ws::CapsuleCollider* capsule;

    /// Walks `frames` frames, or until it has passed `untilZ`.
    void walk(PhysicsScene& s, float speed, int frames, float untilZ = 1e9f) {
        // The position is tested before each frame, so the walker ends at most about one frame's
        // travel past untilZ: 0.04 m at 2 m/s and 0.02 s a frame.
        for (int i = 0; i < frames && object->transform().position().z < untilZ; ++i) {
            const ws::Vec3 v = body->velocity();
            // Only the horizontal speed is forced. The vertical speed is passed through, so that
            // gravity and the ground still decide it.
            body->setVelocity({0, v.y, speed});
            s.frames(1);
        }
    }
    /// What the game's stand-up test casts: a small sphere from the feet up through the
    /// standing capsule's height.
    bool headBlocked(uint32_t headLayers) const {
        ws::RayHit hit;
        const ws::Vec3 from = object->transform().position() + ws::Vec3(0, kRadius * 0.5f, 0);
        // The sphere's radius is 0.2 and its centre starts 0.2 above the feet, then travels 1.8 to
        // end at the standing height of 2. A bar with its underside at 1.3 is met after 0.9 m.
        return ws::Physics::sphereCast(from, kRadius * 0.5f, {0, 1, 0}, hit, kStandHeight - kRadius * 0.5f, headLayers);
    }
};

Walker makeWalker(PhysicsScene& s) {
    auto& o = s.scene->createObject("Brawler");
    auto& rb = o.addComponent<ws::Rigidbody>();
    rb.mass = 80.f;
    rb.constraints = ws::FreezeRotation;
    auto& capsule = o.addComponent<ws::CapsuleCollider>();
    capsule.radius = kRadius;
    capsule.height = kStandHeight;
    capsule.center = kStandCenter;
    o.addComponent<Notices>();
    return {&o, &rb, &capsule};
}

/// Whether a sideways ray at `height` above the walker's feet meets its capsule.
bool capsuleReaches(const Walker& w, float height) {
    ws::RayHit hit;
    // Starts 3 m to the side, outside the capsule, and is long enough to cross it. Another object
    // standing in between makes the answer false.
    const ws::Vec3 at = w.object->transform().position() + ws::Vec3(-3, height, 0);
    return ws::Physics::raycast(at, {1, 0, 0}, hit, 6.f) && hit.gameObject() == w.object;
}

}  // namespace

TEST(CapsuleResize, CrouchedWalkerPassesUnderABarKeepsItsPaceAndStandsOnlyWhereThereIsRoom) {
    PhysicsScene s;
    s.box("Ground", {0, -0.5f, 10}, {40, 1, 40});
    constexpr int kBarLayer = 9;
    auto& bar = s.box("Bar", {0, 1.5f, 6}, {4, 0.4f, 2});  // its underside is 1.3 m up
    bar.setLayer(kBarLayer);
    Walker w = makeWalker(s);
    s.frames(30);
    ASSERT_NEAR(w.object->transform().position().y, 0.f, 0.02f) << "stands on the ground";

    w.walk(s, 2.f, 25);
    ASSERT_NEAR(w.body->velocity().z, 2.f, 0.05f);
    // Taken before the resize, so that the checks after it see the effect of the resize alone.
    const uint64_t rebuilds = s.world.system<ws::PhysicsSystem>()->physicsWorld().stats().bodyRebuilds;
    const ws::Vec3 before = w.object->transform().position();
    const int groundEnters = w.object->getComponent<Notices>()->enter;
    // Height and centre shrink together to keep the feet in place: 1 m tall around 0.5 spans 0 to
    // 1. With the height alone halved, the capsule would span 0.5 to 1.5 and hang above the
    // ground.
    w.capsule->setSize(kStandHeight * 0.5f, kStandCenter * 0.5f);
    EXPECT_NEAR(w.body->velocity().z, 2.f, 0.05f) << "a crouch does not stop the walk";
    EXPECT_FALSE(capsuleReaches(w, 1.5f)) << "the crouched capsule is 1 m tall";
    EXPECT_TRUE(capsuleReaches(w, 0.8f));
    EXPECT_EQ(s.world.system<ws::PhysicsSystem>()->physicsWorld().stats().bodyRebuilds, rebuilds + 1);
    s.frames(1);
    EXPECT_NEAR(w.object->transform().position().y, before.y, 0.02f) << "nor drops it";
    EXPECT_EQ(w.object->getComponent<Notices>()->enter, groundEnters) << "the ground contact goes on, not anew";
    // One 0.02 s frame at 2 m/s covers 0.04 m, so the walker did not pause for the resize.
    EXPECT_GT(w.object->transform().position().z, before.z + 0.03f);

    // Walks in under the bar at its pace, on the ground all the way.
    float lowest = 0.f;
    // Goes one frame at a time so that even a short dip below the ground shows up in lowest.
    for (int i = 0; i < 200 && w.object->transform().position().z < 6.f; ++i) {
        w.walk(s, 2.f, 1);
        lowest = std::min(lowest, w.object->transform().position().y);
    }
    EXPECT_GT(lowest, -0.01f);
    EXPECT_NEAR(w.body->velocity().z, 2.f, 0.05f);
    const ws::Vec3 under = w.object->transform().position();
    ASSERT_NEAR(under.z, 6.f, 1.f) << "under the bar";
    EXPECT_NEAR(under.y, 0.f, 0.02f);
    EXPECT_TRUE(w.headBlocked(1u << kBarLayer)) << "no room to stand: stays crouched";
    EXPECT_FALSE(w.headBlocked(1u << 5)) << "the cast honours its mask";

    // The bar spans z 5 to 7, so at z 9 both the capsule and the upward cast are clear of it. The
    // 3 m take about 75 frames; 200 is only a ceiling.
    w.walk(s, 2.f, 200, 9.f);
    ASSERT_GT(w.object->transform().position().z, 9.f) << "out from under the bar";
    EXPECT_FALSE(w.headBlocked(1u << kBarLayer));
    w.capsule->setSize(kStandHeight, kStandCenter);
    s.frames(5);
    EXPECT_TRUE(capsuleReaches(w, 1.5f)) << "stood up again";
    EXPECT_NEAR(w.object->transform().position().y, 0.f, 0.02f) << "standing on the ground, not pushed up";
    EXPECT_NEAR(w.body->velocity().z, 2.f, 0.3f);
}

TEST(CapsuleResize, StandingUpUnderTheBarIsBlockedByTheBarItself) {
    PhysicsScene s;
    s.box("Ground", {0, -0.5f, 0}, {20, 1, 20});
    s.box("Bar", {0, 1.5f, 0}, {4, 0.4f, 2});
    Walker w = makeWalker(s);
    w.capsule->setSize(kStandHeight * 0.5f, kStandCenter * 0.5f);  // before it joins: read when it joins
    s.frames(20);
    EXPECT_FALSE(capsuleReaches(w, 1.5f));
    EXPECT_NEAR(w.object->transform().position().y, 0.f, 0.02f);
    EXPECT_TRUE(w.headBlocked(ws::kDefaultRaycastLayers));
    EXPECT_FALSE(ws::Log::contains("refused"));
}
