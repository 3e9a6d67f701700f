// Slow motion: the requests, the easing back, what it leaves alone, and a bullet flying its
// path in the tiny physics steps of the bullet camera.
#include <gtest/gtest.h>

#include "platform/physics/scene/Physics.h"
#include "platform/physics/scene/Rigidbody.h"
#include "weapon/RangeFixture.h"

namespace {
/// Counts physics steps per frame and sums their game time.
class StepCounter : public ws::Component {
    WS_COMPONENT(StepCounter)
  public:
    int steps = 0;
    double stepped = 0;
    void fixedUpdate() override {
        ++steps;
        stepped += ws::Time::deltaTime();
    }
};
}  // namespace

TEST(SlowMotion, RequestSetsTimeScaleAndPhysicsStep) {
    HeadlessWorld w;
    auto& slow = w.scene->createObject("Hub").addComponent<TimeManager>();
    for (float v : {0.01f, 0.004f, 0.003f, 0.04f, 1.f}) {
        slow.DoSlowotion(v, 300.f);
        EXPECT_FLOAT_EQ(ws::Time::timeScale(), v);
        EXPECT_FLOAT_EQ(ws::Time::fixedDeltaTime(), v * 0.02f);
    }
}

TEST(SlowMotion, EasesBackOnlyToHalfSpeed) {
    HeadlessWorld w;
    auto& slow = w.scene->createObject("Hub").addComponent<TimeManager>();
    slow.DoSlowotion(0.004f, 400.f);
    w.frames(1);
    EXPECT_NEAR(ws::Time::timeScale(), 0.004f + 0.02f / 400.f, 1e-6f) << "1 / length per real second";
    w.frames(20000);
    EXPECT_FLOAT_EQ(ws::Time::timeScale(), 0.5f);
    EXPECT_FLOAT_EQ(ws::Time::fixedDeltaTime(), 0.004f * 0.02f) << "only requests change the step";
}

TEST(SlowMotion, PausesAndFreezesAreLeftAlone) {
    // A pause or a result panel (0) and a level screen's near-freeze (1e-7) are not slow
    // motion: neither the easing nor the rifle's return to normal time touches them.
    for (float scale : {0.f, 1e-7f}) {
        SCOPED_TRACE(scale);
        RangeFixture r;
        ws::Time::setTimeScale(scale);
        r.frames(50);
        EXPECT_FLOAT_EQ(ws::Time::timeScale(), scale);
    }
    // Paused in the middle of slow motion: it stays paused, and resuming brings back the
    // normal physics step.
    RangeFixture r;
    r.slowMotion().DoSlowotion(0.004f, 400.f);
    ws::Time::setTimeScale(0.f);
    r.frames(50);
    EXPECT_FLOAT_EQ(ws::Time::timeScale(), 0.f);
    ws::Time::setTimeScale(1.f);
    r.frames(1);
    EXPECT_FLOAT_EQ(ws::Time::fixedDeltaTime(), 0.02f);
}

TEST(SlowMotion, BulletFliesItsPathInTinySteps) {
    RangeFixture r;
    auto& counter = r.object("Terrain").addComponent<StepCounter>();
    r.aimAt(r.head("Target100"));
    r.fire();
    ws::Ref<ws::GameObject> bullet = r.gun().bullet;
    AS_Bullet& flight = *bullet->getComponent<AS_Bullet>();
    ASSERT_TRUE(r.until([&] { return flight.started(); }, 2000));
    const ws::Vec3 g = ws::Physics::gravity();
    const ws::Vec3 v0 = flight.initialVelocity;
    const ws::Vec3 across = glm::normalize(ws::Vec3(v0.x, 0.f, v0.z));
    const float ahead = glm::length(ws::Vec3(v0.x, 0.f, v0.z));
    float worst = 0.f, flown = 0.f;
    int mostSteps = 0, frames = 0;
    bool hit = false;
    while (bullet && !hit && frames++ < 20000) {
        // Where the ballistic arc is when the bullet has come this far down the range.
        const ws::Vec3 p = bullet->transform().position();
        const float t = glm::dot(p - flight.pointShoot, across) / ahead;
        const ws::Vec3 expected = flight.pointShoot + v0 * t + 0.5f * g * t * t;
        worst = std::max(worst, glm::length(p - expected));
        flown = glm::length(p - flight.initialPosition);
        counter.steps = 0;
        const ws::Ref<AS_Bullet> alive(&flight);
        r.frames(1);
        mostSteps = std::max(mostSteps, counter.steps);
        // A hit removes the bullet at the end of the frame it happens in.
        hit = !alive || flight.hited;
    }
    EXPECT_TRUE(hit) << "it reached the target";
    EXPECT_GT(flown, 95.f);
    EXPECT_LT(worst, 0.005f) << "on its ballistic arc all the way";
    EXPECT_LE(mostSteps, 10) << "a slow-motion frame runs a handful of steps, not thousands";
}

TEST(SlowMotion, LongFrameInSlowMotionKeepsTheCap) {
    RangeFixture r;
    auto& counter = r.object("Terrain").addComponent<StepCounter>();
    r.frames(1);
    r.slowMotion().DoSlowotion(0.003f, 500.f);
    counter.steps = 0;
    counter.stepped = 0;
    r.w.frames(1, 1000.0);  // a stalled frame: 1000 real seconds, 3 game seconds
    EXPECT_EQ(counter.steps, ws::World::kMaxPhysicsStepsPerFrame) << "a bounded handful, not 5,550";
    EXPECT_NEAR(counter.stepped, ws::World::kMaxPhysicsStepsPerFrame * 0.00006, 1e-9)
        << "each of them a slow-motion step";
}

TEST(SlowMotion, FollowedShotStartsWithoutPayingNormalSpeedDebtInTinySteps) {
    // At 60 frames a second a normal frame leaves up to a 0.02 s step owed. The frame after
    // the bullet camera slows time runs a sliver of game time, and so a step or two: not
    // the eighty-odd tiny steps that debt would be.
    RangeFixture r;
    r.aimAt(r.head("Target100"));
    ASSERT_TRUE(r.markerGreen()) << "an aimed shot is followed";
    ws::InputState& in = r.input->state();
    in.pushMouseButtonDown(0);
    r.w.frames(1, 1.0 / 60);
    in.pushMouseButtonUp(0);
    int frames = 0;
    while (ws::Time::timeScale() == 1.f && frames++ < 100) r.w.frames(1, 1.0 / 60);
    ASSERT_FLOAT_EQ(ws::Time::timeScale(), 0.01f) << "the bullet camera slowed time";
    ASSERT_FLOAT_EQ(ws::Time::fixedDeltaTime(), 0.0002f);
    const double physicsBefore = r.w.world.clock().fixedTime;
    r.w.frames(1, 1.0 / 60);
    EXPECT_LE(r.w.world.physicsStepsLastFrame(), 2);
    EXPECT_LE(r.w.world.clock().fixedTime - physicsBefore, 2 * 0.0002 + 1e-9);
    // And so on through the flight: a few steps a frame, never the bound.
    int most = 0;
    for (int i = 0; i < 600 && r.gun().bullet; ++i) {
        r.w.frames(1, 1.0 / 60);
        most = std::max(most, r.w.world.physicsStepsLastFrame());
    }
    EXPECT_LE(most, 10);
}
