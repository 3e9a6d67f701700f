#include <gtest/gtest.h>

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

INSTANTIATE_TEST_SUITE_P(
    Frames, PhysicsSteps,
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
