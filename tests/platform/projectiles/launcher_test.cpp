/*
 * Fires shots from a gun in a headless scene and checks what they hit, what they leave behind and
 * how often they may be fired. Range builds the scene with physics, a gun, its muzzle and the
 * templates for shot and impact effect; a test then changes launcher settings or adds targets.
 * Firing only starts a shot, so frames have to run before hits, effects or expiry can be read. The
 * results come from counters in small health components, from counting objects by name and from
 * body velocities. The timings in the tests follow from the 50 m/s speed and 0.02 s frames unless
 * a test sets others.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "platform/audio/AudioClip.h"
#include "platform/audio/scene/AudioSystem.h"
#include "platform/core/GameObject.h"
#include "platform/core/Scene.h"
#include "platform/physics/PhysicsWorld.h"
#include "platform/physics/scene/Collider.h"
#include "platform/physics/scene/PhysicsSystem.h"
#include "platform/physics/scene/Ragdoll.h"
#include "platform/physics/scene/Rigidbody.h"
#include "platform/projectiles/Projectile.h"
#include "platform/projectiles/ProjectileLauncher.h"
#include "support/HeadlessWorld.h"

namespace {

/// Takes the damage message as the game's float health does.
class FloatHealth : public ws::Component {
    WS_COMPONENT(FloatHealth)
    WS_OPERATIONS
  public:
    int hits = 0;
    float taken = 0.f;
    void ApplyDamage(float amount) {
        ++hits;
        taken += amount;
    }
};
// Registers the method under the name by which the damage message finds it. The string has to
// match the message, as the class itself is unknown to the launcher.
WS_DEFINE_OPERATIONS(FloatHealth, t.add("ApplyDamage", &FloatHealth::ApplyDamage);)

/// And as the playable animals' whole points do.
class PointsHealth : public ws::Component {
    WS_COMPONENT(PointsHealth)
    WS_OPERATIONS
  public:
    int hits = 0;
    int taken = 0;
    // The whole-number parameter is the point of this receiver: a damage of 12.5 has to be
    // converted on the way in and arrives as 12.
    void ApplyDamage(int amount) {
        ++hits;
        taken += amount;
    }
};
WS_DEFINE_OPERATIONS(PointsHealth, t.add("ApplyDamage", &PointsHealth::ApplyDamage);)

struct Range : HeadlessWorld {
    ws::GameObject* gun = nullptr;
    ws::GameObject* muzzle = nullptr;
    ws::ProjectileLauncher* launcher = nullptr;
    ws::GameObject* shotLook = nullptr;
    ws::GameObject* spark = nullptr;

    Range() {
        world.addSystem(std::make_unique<ws::PhysicsSystem>());
        // The templates carry the same names as the objects made from them, and count() depends on
        // that to find shots and sparks.
        shotLook = &scene->createTemplate("Shell");
        spark = &scene->createTemplate("Spark");
        gun = &scene->createObject("Gun");
        gun->transform().setPosition({0, 1, 0});
        muzzle = &scene->createObject("Muzzle", gun);
        // With the gun at (0, 1, 0) and not turned, the muzzle is at (0, 1, 0.5). Shots leave
        // along +z, so a face at distance z is reached after (z - 0.5) / speed seconds.
        muzzle->transform().setLocalPosition({0, 0, 0.5f});
        launcher = &gun->addComponent<ws::ProjectileLauncher>();
        launcher->projectile = ws::Ref<ws::GameObject>(shotLook);
        launcher->muzzle = ws::Ref<ws::GameObject>(muzzle);
        launcher->speed = 50.f;
        launcher->rate = 5.f;
        launcher->damage = 12.5f;
        launcher->lifetime = 2.f;
        launcher->impactEffect = ws::Ref<ws::GameObject>(spark);
        launcher->impactEffectLifetime = 1.f;
    }
    // The position is set after parenting and is meant in world space. The size is the full
    // extent, so a box 0.5 thick at z = 10 has its near face at 9.75.
    ws::GameObject& box(const char* name, const ws::Vec3& at, const ws::Vec3& size, ws::GameObject* parent = nullptr) {
        auto& o = scene->createObject(name, parent);
        o.transform().setPosition(at);
        o.addComponent<ws::BoxCollider>().size = size;
        return o;
    }
    // Counts live objects only. The template of the same name would otherwise keep the count from
    // ever reaching zero, and objects already marked for removal may still be in the list.
    size_t count(const char* name) const {
        size_t n = 0;
        for (const auto& o : scene->objects())
            if (o->name() == name && !o->isTemplate() && !o->removing()) ++n;
        return n;
    }
    size_t flying() const { return scene->findAll<ws::Projectile>().size(); }
};

}  // namespace

TEST(ProjectileLauncher, FiresAtItsRateAndNoFaster) {
    // The last case needs the launcher to carry over the remainder of each interval. At 7 shots a
    // second and 30 frames a second an interval is 4.29 frames; waiting 5 whole frames after each
    // shot would give only 6 shots, while keeping the remainder fires on frames 0, 5, 9, 13, 18,
    // 22 and 26.
    struct Case {
        float rate;
        double frame;  // seconds
        int expected;  // shots in 1 s of holding the trigger
    } cases[] = {{5.f, 0.02, 5}, {10.f, 0.02, 10}, {2.f, 1.0 / 60.0, 2}, {7.f, 1.0 / 30.0, 7}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.rate);
        Range r;
        r.launcher->rate = c.rate;
        // Adding 0.5 rounds to the nearest whole frame, since the cast alone would cut a quotient
        // just under 60 down to 59.
        const int frames = int(1.0 / c.frame + 0.5);
        for (int i = 0; i < frames; ++i) {
            r.gun->sendMessage("Fire");  // what the weapon controller does every frame the button is held
            r.frames(1, c.frame);
        }
        EXPECT_EQ(r.launcher->shotsFired(), c.expected);
    }
    Range r;
    ws::AudioSystem& audio = r.world.addSystem(std::make_unique<ws::AudioSystem>());
    audio.library().add(ws::makeAudioClip("bang", std::vector<float>(size_t(ws::AudioClip::kSampleRate / 2), 0.5f)));
    r.launcher->shotSound = "bang";
    EXPECT_NE(r.launcher->fire(), nullptr);
    EXPECT_EQ(audio.engine().sourceCount(), 1) << "the shot sound, at the muzzle";
    EXPECT_EQ(r.launcher->fire(), nullptr) << "a second shot in the same frame is held";
    EXPECT_EQ(audio.engine().sourceCount(), 1) << "and no second sound";
    // Five frames are half of the 0.2 s interval, and the next five complete it.
    r.frames(5);
    EXPECT_FALSE(r.launcher->ready()) << "0.1 s later, at 5 shots a second";
    r.frames(5);
    EXPECT_TRUE(r.launcher->ready());
}

TEST(ProjectileLauncher, AShotDamagesWhatItHitsOncePushesItAndLeavesAnEffect) {
    Range r;
    // A crate with health on its parent, both kinds of receiver: the message goes upwards.
    auto& holder = r.scene->createObject("Holder");
    auto& floatHealth = holder.addComponent<FloatHealth>();
    auto& points = holder.addComponent<PointsHealth>();
    auto& crate = r.box("Crate", {0, 1, 20}, {1, 1, 1}, &holder);
    crate.addComponent<ws::Rigidbody>().mass = 10.f;
    // Without this the crate would fall about 0.7 m in the 0.38 s the shot takes to arrive, and
    // the shot would pass over its top.
    crate.getComponent<ws::Rigidbody>()->useGravity = false;
    // The crate has a receiver of its own as well, so the message must reach the object that was
    // hit and still go on to the parent.
    auto& own = crate.addComponent<FloatHealth>();
    ASSERT_NE(r.launcher->fire(), nullptr);
    EXPECT_EQ(r.count("Shell"), 1u);
    // Two seconds are far more than the flight needs, so a shot that struck again on later frames
    // would show up in the hit counts.
    r.frames(100);
    EXPECT_EQ(own.hits, 1) << "the hit object";
    EXPECT_EQ(floatHealth.hits, 1) << "and its parent, once";
    EXPECT_FLOAT_EQ(floatHealth.taken, 12.5f);
    EXPECT_EQ(points.hits, 1);
    EXPECT_EQ(points.taken, 12) << "whole points receive the float damage truncated";
    EXPECT_GT(crate.getComponent<ws::Rigidbody>()->velocity().z, 0.1f) << "pushed along the shot";
    EXPECT_EQ(r.count("Shell"), 0u) << "the shot is gone";
    EXPECT_EQ(r.flying(), 0u);

    // The spark: where the shot struck the crate's near face, gone after its lifetime.
    Range s;
    s.box("Wall", {0, 1, 10}, {4, 4, 0.5f});
    s.launcher->fire();
    s.frames(12);  // 0.24 s: the shot reached the wall at 0.19 s
    ASSERT_EQ(s.count("Spark"), 1u);
    for (const auto& o : s.scene->objects())
        if (o->name() == "Spark" && !o->isTemplate()) {
            EXPECT_NEAR(o->transform().position().z, 9.75f, 0.01f);
            EXPECT_NEAR(o->transform().position().y, 1.f, 0.01f);
        }
    s.frames(60);
    EXPECT_EQ(s.count("Spark"), 0u);
}

TEST(ProjectileLauncher, MissesExpireAndTheMaskDecidesWhatStopsAShot) {
    Range r;
    r.launcher->fire();
    r.frames(50);  // 1 s: in flight
    EXPECT_EQ(r.flying(), 1u);
    // Together with the first 50 frames this makes 2.2 s, just past the lifetime.
    r.frames(60);
    EXPECT_EQ(r.flying(), 0u) << "gone after its 2 s lifetime";
    EXPECT_EQ(r.count("Shell"), 0u);
    EXPECT_EQ(r.count("Spark"), 0u) << "a miss leaves no effect";

    Range m;
    constexpr int kGlass = 9;
    m.box("Glass", {0, 1, 10}, {4, 4, 0.2f}).setLayer(kGlass);
    auto& behind = m.box("Target", {0, 1, 20}, {2, 2, 1});
    auto& health = behind.addComponent<FloatHealth>();
    auto& glassHealth = m.scene->find("Glass")->addComponent<FloatHealth>();
    // Clears only the bit of the glass layer, so the target behind it can still be hit.
    m.launcher->layerMask = ws::kDefaultRaycastLayers & ~(1u << kGlass);
    m.launcher->fire();
    m.frames(50);
    EXPECT_EQ(glassHealth.hits, 0) << "the glass is not on the mask: passed through";
    EXPECT_EQ(health.hits, 1);
    // The mask now holds the glass bit alone, which leaves out the target's layer: its count has
    // to stay at 1.
    m.launcher->layerMask = 1u << kGlass;
    m.frames(10);
    m.launcher->fire();
    m.frames(50);
    EXPECT_EQ(glassHealth.hits, 1) << "on the mask it stops the shot";
    EXPECT_EQ(health.hits, 1);
}

TEST(ProjectileLauncher, ShotsFallWithTheirGravityFactorAndSpareTheShooter) {
    Range r;
    // The shooter's own body sits round the muzzle: its shots must leave it unharmed.
    auto& rb = r.gun->addComponent<ws::Rigidbody>();
    rb.isKinematic = true;
    // The box reaches from z = -1 to 1 around the gun, so the muzzle at z = 0.5 lies inside it and
    // each shot starts within the shooter's own collider.
    r.gun->addComponent<ws::BoxCollider>().size = {2, 2, 2};
    auto& self = r.gun->addComponent<FloatHealth>();
    r.box("Ground", {0, -0.5f, 0}, {200, 1, 200});
    r.launcher->speed = 20.f;
    r.launcher->gravityFactor = 1.f;
    ws::GameObject* shot = r.launcher->fire();
    ASSERT_NE(shot, nullptr);
    r.frames(30);  // it lands after 0.45 s; its spark lasts 1 s
    EXPECT_EQ(self.hits, 0);
    ASSERT_EQ(r.count("Spark"), 1u) << "it came down on the ground";
    for (const auto& o : r.scene->objects())
        if (o->name() == "Spark" && !o->isTemplate()) {
            // From 1 m up at 20 m/s: down after sqrt(2 / 9.81) s, about 9 m on.
            EXPECT_NEAR(o->transform().position().z, 0.5f + 20.f * std::sqrt(2.f / 9.81f), 0.5f);
            EXPECT_NEAR(o->transform().position().y, 0.f, 0.01f);
        }
}

TEST(ProjectileLauncher, AShotStrikesTheLimbOfALimpBodyAndShovesIt) {
    Range r;
    r.box("Ground", {0, -0.5f, 0}, {200, 1, 200});
    // A two-part dummy gone limp in the line of fire.
    auto& dummy = r.scene->createObject("Dummy");
    auto& health = dummy.addComponent<FloatHealth>();
    auto& hips = r.scene->createObject("Hips", &dummy);
    hips.transform().setPosition({0, 1, 12});
    auto& torso = r.scene->createObject("Torso", &hips);
    torso.transform().setLocalPosition({0, 0.2f, 0});
    auto& ragdoll = dummy.addComponent<ws::Ragdoll>();
    ws::RagdollBone hipsBone;
    hipsBone.part = ws::Ref<ws::GameObject>(&hips);
    hipsBone.shape = ws::RagdollShape::Box;
    hipsBone.size = {0.4f, 0.3f, 0.3f};
    ws::RagdollBone torsoBone = hipsBone;
    torsoBone.part = ws::Ref<ws::GameObject>(&torso);
    // The parent is an index into the bones list, so the hips must come first in it. The same
    // order makes the torso bone 1 in the boneBody() call at the end.
    torsoBone.parent = 0;
    torsoBone.size = {0.4f, 0.6f, 0.3f};
    // Lifts the box so that it starts at the torso's origin: from y = 1.2 it spans 1.2 to 1.8,
    // with its middle at 1.5.
    torsoBone.center = {0, 0.3f, 0};
    ragdoll.bones = {hipsBone, torsoBone};
    ragdoll.totalMass = 20.f;
    r.frames(2);
    ragdoll.takeOver();
    auto& torsoHealth = torso.addComponent<FloatHealth>();
    // The muzzle is a child of the gun and moves up with it. The shot needs about 0.23 s to the
    // torso; even in free fall the torso drops only 0.25 m by then, less than half its height, so
    // the shot still meets it.
    r.gun->transform().setPosition({0, 1.5f, 0});  // level with the torso
    r.launcher->impactForce = 40.f;
    r.launcher->fire();
    r.frames(20);
    EXPECT_EQ(torsoHealth.hits, 1) << "the limb the shot met";
    // The dummy was set up two levels above the torso, with no receiver on the hips between them,
    // and it must still be told exactly once.
    EXPECT_EQ(health.hits, 1) << "and the character it belongs to";
    ws::PhysicsWorld& w = r.world.system<ws::PhysicsSystem>()->physicsWorld();
    EXPECT_GT(w.linearVelocity(ragdoll.boneBody(1)).z, 0.5f) << "shoved along the shot";
}
