#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <vector>

#include "support/HeadlessWorld.h"

namespace {
class StepCounter : public ws::Component {
    WS_COMPONENT(StepCounter)
  public:
    int steps = 0;
    float lastDelta = 0;
    void fixedUpdate() override {
        ++steps;
        lastDelta = ws::Time::deltaTime();
    }
};
}  // namespace

struct StepCase {
    const char* name;
    double frameSeconds;
    float timeScale;
    float fixedStep;
    int frames;
    int expectedSteps;
};

class PhysicsSteps : public ::testing::TestWithParam<StepCase> {};

TEST_P(PhysicsSteps, FixedStepsFollowGameTimeWithinTheFrameCap) {
    const StepCase c = GetParam();
    HeadlessWorld w;
    auto& counter = w.scene->createObject("C").addComponent<StepCounter>();
    ws::Time::setTimeScale(c.timeScale);
    ws::Time::setFixedDeltaTime(c.fixedStep);
    w.frames(c.frames, c.frameSeconds);
    EXPECT_NEAR(counter.steps, c.expectedSteps, 1);
    if (counter.steps > 0) {
        EXPECT_FLOAT_EQ(counter.lastDelta, c.fixedStep) << "inside a physics step delta time is the step";
    }
}

INSTANTIATE_TEST_SUITE_P(Frames, PhysicsSteps,
                         ::testing::Values(StepCase{"normal_60fps", 1.0 / 60, 1.f, 0.02f, 60, 50},
                                           StepCase{"paused", 1.0 / 60, 0.f, 0.02f, 60, 0},
                                           // slow motion: the step shrinks with the scale, so the count per frame holds
                                           StepCase{"slow_motion", 1.0 / 60, 0.003f, 0.00006f, 60, 50},
                                           // one two-second hitch runs at most 0.333 s of steps, never 100
                                           StepCase{"long_frame_capped", 2.0, 1.f, 0.02f, 1, 16}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(FrameLoop, ClocksSeparateGameAndRealTime) {
    HeadlessWorld w;
    w.frames(30, 1.0 / 60);
    ws::Time::setTimeScale(0.f);
    w.frames(30, 1.0 / 60);
    EXPECT_NEAR(ws::Time::time(), 0.5, 1e-6);
    EXPECT_NEAR(ws::Time::unscaledTime(), 1.0, 1e-6);
    EXPECT_EQ(ws::Time::frameCount(), 60);
    EXPECT_FLOAT_EQ(ws::Time::deltaTime(), 0.f);
    EXPECT_NEAR(ws::Time::unscaledDeltaTime(), 1.0 / 60, 1e-6);
}

namespace {
/// Requests slow motion (time scale and step, as the game's slow motion does) from inside
/// its first physics step, as a bullet's contact would.
class SlowMotionOnFirstStep : public ws::Component {
    WS_COMPONENT(SlowMotionOnFirstStep)
  public:
    int steps = 0;
    std::vector<float> deltas;
    void fixedUpdate() override {
        if (steps++ == 0) {
            ws::Time::setTimeScale(0.01f);
            ws::Time::setFixedDeltaTime(0.0002f);
        }
        deltas.push_back(ws::Time::deltaTime());
    }
};

/// Game time of physics the world ran so far, against the game time of its frames.
double physicsLead(ws::World& w) {
    return w.clock().fixedTime - w.clock().time;
}
}  // namespace

TEST(FrameLoop, SixtyHertzFramesKeepPhysicsWithinAStepOfGameTime) {
    // 1/60 s frames over a 0.02 s step: frames of no, one and two steps, and physics never
    // more than one step behind or ahead of the game clock.
    HeadlessWorld w;
    auto& counter = w.scene->createObject("C").addComponent<StepCounter>();
    int most = 0, none = 0;
    for (int i = 0; i < 600; ++i) {
        w.frames(1, 1.0 / 60);
        const int ran = w.world.physicsStepsLastFrame();
        most = std::max(most, ran);
        none += ran == 0;
        ASSERT_LE(std::abs(physicsLead(w.world)), 0.02 + 1e-6) << "frame " << i;
    }
    EXPECT_EQ(counter.steps, 500);
    EXPECT_EQ(most, 1);
    EXPECT_EQ(none, 100) << "every sixth frame owes less than a step";
}

TEST(FrameLoop, DebtOfNormalFramesIsNotPaidInSlowMotionSteps) {
    // Whatever a run of 1/60 s frames left owed (up to one 0.02 s step), the first frame of
    // slow motion runs its own sliver of game time, not a hundred tiny steps.
    for (int normalFrames = 1; normalFrames <= 6; ++normalFrames) {
        SCOPED_TRACE(normalFrames);
        HeadlessWorld w;
        auto& counter = w.scene->createObject("C").addComponent<StepCounter>();
        w.frames(normalFrames, 1.0 / 60);
        ws::Time::setTimeScale(0.01f);
        ws::Time::setFixedDeltaTime(0.0002f);
        const double physicsBefore = w.world.clock().fixedTime;
        counter.steps = 0;
        w.frames(1, 1.0 / 60);
        EXPECT_LE(w.world.physicsStepsLastFrame(), 1);
        EXPECT_EQ(counter.steps, w.world.physicsStepsLastFrame());
        EXPECT_LE(w.world.clock().fixedTime - physicsBefore, 0.0002 + 1e-9);
        // From then on physics runs with the slowed game clock, a step behind at most.
        const double leadAtSwitch = physicsLead(w.world);
        w.frames(120, 1.0 / 60);
        EXPECT_NEAR(physicsLead(w.world), leadAtSwitch, 0.0002 + 1e-7);
        EXPECT_FLOAT_EQ(counter.lastDelta, 0.0002f);
    }
}

TEST(FrameLoop, StepChangedByAPhysicsStepHookTakesEffectInTheSameFrame) {
    // A 0.1 s frame owes five normal steps; the first one asks for slow motion, so the rest
    // of the frame is paid in the new step, one of them at most.
    HeadlessWorld w;
    auto& hook = w.scene->createObject("Shot").addComponent<SlowMotionOnFirstStep>();
    w.frames(1, 0.1);
    EXPECT_EQ(w.world.physicsStepsLastFrame(), 2);
    EXPECT_EQ(hook.deltas, (std::vector<float>{0.02f, 0.0002f}));
    // The next slow frame of 1/60 s is 0.00017 s of game time: no step or one.
    w.frames(1, 1.0 / 60);
    EXPECT_LE(w.world.physicsStepsLastFrame(), 1);
}

struct BoundCase {
    const char* name;
    double frameSeconds;
    float timeScale;
    float fixedStep;
};
void PrintTo(const BoundCase& c, std::ostream* os) {
    *os << c.name;
}

class PhysicsStepBound : public ::testing::TestWithParam<BoundCase> {};

TEST_P(PhysicsStepBound, AFrameRunsAtMostTheBoundAndFallsBehind) {
    const BoundCase c = GetParam();
    HeadlessWorld w;
    auto& counter = w.scene->createObject("C").addComponent<StepCounter>();
    ws::Time::setTimeScale(c.timeScale);
    ws::Time::setFixedDeltaTime(c.fixedStep);
    for (int frame = 0; frame < 5; ++frame) {
        counter.steps = 0;
        w.frames(1, c.frameSeconds);
        EXPECT_EQ(w.world.physicsStepsLastFrame(), ws::World::kMaxPhysicsStepsPerFrame) << "frame " << frame;
        EXPECT_EQ(counter.steps, ws::World::kMaxPhysicsStepsPerFrame);
    }
    // What the bound left over is dropped, not owed: a paused frame pays a step at most.
    ws::Time::setTimeScale(0.f);
    w.frames(1, c.frameSeconds);
    EXPECT_LE(w.world.physicsStepsLastFrame(), 1);
    w.frames(1, c.frameSeconds);
    EXPECT_EQ(w.world.physicsStepsLastFrame(), 0);
}

INSTANTIATE_TEST_SUITE_P(Frames, PhysicsStepBound,
                         ::testing::Values(BoundCase{"hitch_of_two_seconds", 2.0, 1.f, 0.02f},
                                           // a stalled frame in the bullet camera: 3 game seconds of 6e-5 s steps
                                           BoundCase{"stall_in_slow_motion", 1000.0, 0.003f, 0.00006f},
                                           // the time scale eased up to half speed while the step stayed tiny
                                           BoundCase{"eased_scale_tiny_step", 1.0 / 60, 0.5f, 0.00008f},
                                           BoundCase{"millisecond_step", 1.0 / 60, 1.f, 0.001f}),
                         [](const auto& info) { return std::string(info.param.name); });
