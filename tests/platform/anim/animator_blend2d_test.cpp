// 2D blend trees: forward × turn for walking, forward × sideways for strafing.
#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <string>
#include <vector>

#include "AnimTestClips.h"
#include "platform/anim/Animator.h"

namespace ws {
namespace {

using test::xOf;

/// A clip that moves only its own part, `name`, to x = 1: the part's x in the blended pose
/// is then the weight the tree gives that clip.
std::shared_ptr<AnimationClip> marker(const std::string& name, float length = 1.f) {
    auto c = std::make_shared<AnimationClip>(name, length, WrapMode::Loop);
    c->addPositionKey(name, 0.f, {1.f, 0.f, 0.f});
    return c;
}

struct Child {
    const char* name;
    glm::vec2 position;
};
// Idle in the middle, walk and run ahead, a turn on each side.
const std::vector<Child> kMovement = {
    {"idle", {0.f, 0.f}}, {"walk", {0.f, 0.5f}}, {"run", {0.f, 1.f}}, {"left", {-1.f, 0.f}}, {"right", {1.f, 0.f}},
};

std::shared_ptr<AnimatorController> movementTree() {
    auto c = std::make_shared<AnimatorController>("walker");
    c->addFloat("Turn");
    c->addFloat("Forward");
    const int base = c->addLayer("Base");
    std::vector<BlendChild2D> children;
    for (const Child& ch : kMovement) children.push_back({ch.position, marker(ch.name)});
    EXPECT_EQ(c->addState(base, AnimatorState::blendTree2D("Movement", "Turn", "Forward", children)), 0);
    return c;
}

std::vector<float> weightsAt(Animator& a, glm::vec2 p) {
    a.setFloat("Turn", p.x);
    a.setFloat("Forward", p.y);
    const Pose& pose = a.update(0.f);
    std::vector<float> w;
    for (const Child& ch : kMovement) w.push_back(xOf(pose, ch.name));
    return w;
}

float sum(const std::vector<float>& w) {
    float s = 0.f;
    for (float x : w) s += x;
    return s;
}

TEST(AnimatorBlend2D, EachClipPlaysAloneAtItsOwnPosition) {
    Animator a(movementTree());
    for (size_t i = 0; i < kMovement.size(); ++i) {
        const std::vector<float> w = weightsAt(a, kMovement[i].position);
        for (size_t j = 0; j < w.size(); ++j)
            EXPECT_NEAR(w[j], i == j ? 1.f : 0.f, 1e-5f) << kMovement[i].name << " / " << kMovement[j].name;
    }
}

TEST(AnimatorBlend2D, BetweenAndOutsideTheChildrenWeightsSumToOne) {
    Animator a(movementTree());
    struct Row {
        glm::vec2 p;
        std::vector<float> expected;  // idle, walk, run, left, right; empty: only sum and range
    };
    const std::vector<Row> rows = {
        {{0.f, 0.25f}, {0.5f, 0.5f, 0.f, 0.f, 0.f}},  // halfway idle → walk
        {{0.f, 0.75f}, {0.f, 0.5f, 0.5f, 0.f, 0.f}},  // halfway walk → run
        {{0.5f, 0.f}, {0.5f, 0.f, 0.f, 0.f, 0.5f}},   // halfway into a right turn
        {{0.f, 3.f}, {0.f, 0.f, 1.f, 0.f, 0.f}},      // beyond run: run alone
        {{-4.f, 0.f}, {0.f, 0.f, 0.f, 1.f, 0.f}},     // beyond the left turn
        {{0.3f, 0.6f}, {}},                           // inside the hull
        {{2.f, 2.f}, {}},                             // outside, between two corners
        {{0.f, -1.f}, {}},                            // behind idle, where no clip is
    };
    for (const Row& r : rows) {
        const std::vector<float> w = weightsAt(a, r.p);
        EXPECT_NEAR(sum(w), 1.f, 1e-5f) << r.p.x << ", " << r.p.y;
        for (size_t j = 0; j < w.size(); ++j) {
            EXPECT_GE(w[j], 0.f);
            if (!r.expected.empty()) {
                EXPECT_NEAR(w[j], r.expected[j], 1e-5f) << r.p.x << ", " << r.p.y << " #" << j;
            }
        }
    }
}

TEST(AnimatorBlend2D, AParameterThatIsNotANumberStillGivesAWholePose) {
    Animator a(movementTree());
    const std::vector<float> w = weightsAt(a, {std::nanf(""), 0.5f});
    EXPECT_NEAR(sum(w), 1.f, 1e-5f);
    for (float x : w) EXPECT_TRUE(std::isfinite(x));
}

TEST(AnimatorBlend2D, WeightsChangeSmoothlyAsTheParametersMove) {
    Animator a(movementTree());
    // Round a circle that crosses the hull's edge twice, in small steps: no weight jumps.
    std::vector<float> last = weightsAt(a, {1.2f, 0.f});
    const int steps = 720;
    for (int k = 1; k <= steps; ++k) {
        const float t = 6.2831853f * static_cast<float>(k) / steps;
        const std::vector<float> w = weightsAt(a, {1.2f * std::cos(t), 0.4f + 0.8f * std::sin(t)});
        for (size_t j = 0; j < w.size(); ++j) EXPECT_LT(std::abs(w[j] - last[j]), 0.05f) << k << " #" << j;
        last = w;
    }
}

TEST(AnimatorBlend2D, ClipsPlayInStepAndDriveTransitionsAndRootMotion) {
    auto walk = marker("walk", 1.f);
    walk->setRootMotion({0.f, 0.f, 1.f});
    auto run = marker("run", 0.5f);
    run->setRootMotion({0.f, 0.f, 4.f});
    auto strafe = marker("strafe", 2.f);
    strafe->setRootMotion({1.f, 0.f, 0.f});
    auto c = std::make_shared<AnimatorController>("stance");
    c->addFloat("Horizontal Input");
    c->addFloat("Forward Input");
    c->addInt("CharacterMode");
    const int base = c->addLayer("Base");
    c->addState(base, AnimatorState::single("Idle", marker("idle")));
    c->addState(base, AnimatorState::blendTree2D("Combat", "Horizontal Input", "Forward Input",
                                                 {{{0.f, 0.5f}, walk}, {{0.f, 1.f}, run}, {{1.f, 0.5f}, strafe}}));
    AnimatorTransition in;
    in.to = "Combat";
    in.duration = 0.f;
    in.conditions = {AnimatorCondition::equals("CharacterMode", 1)};
    ASSERT_TRUE(c->addTransition(base, "Idle", in));

    Animator a(c);
    a.setInteger("CharacterMode", 1);
    a.update(0.f);
    ASSERT_EQ(a.currentStateName(), "Combat");

    // Halfway between walk (1 s) and run (0.5 s): 0.75 s long, both clips keep in step.
    a.setFloat("Forward Input", 0.75f);
    a.setFloat("Horizontal Input", 0.f);
    EXPECT_NEAR(a.currentStateLength(), 0.75f, 1e-5f);
    a.update(0.375f);
    EXPECT_NEAR(a.normalizedTime(), 0.5f, 1e-5f);
    EXPECT_NEAR(xOf(a.pose(), "walk"), 0.5f, 1e-5f);
    EXPECT_NEAR(xOf(a.pose(), "run"), 0.5f, 1e-5f);
    // Half a cycle of each: 0.5 m of walk and 1 m of run, each at half weight.
    EXPECT_NEAR(a.rootMotion().deltaPosition.z, 0.75f, 1e-4f);

    // Strafing alone moves sideways only.
    a.setFloat("Forward Input", 0.5f);
    a.setFloat("Horizontal Input", 1.f);
    a.update(1.f);
    EXPECT_NEAR(a.rootMotion().deltaPosition.x, 1.f, 1e-4f);  // 1 s of a 1 m/s strafe
    EXPECT_NEAR(a.rootMotion().deltaPosition.z, 0.f, 1e-4f);
}

TEST(AnimatorBlend2D, ContentMistakesAreLoggedAndTheStateLeftOut) {
    LogCapture log;
    auto c = std::make_shared<AnimatorController>("bad");
    c->addFloat("X");
    c->addInt("Mode");
    const int base = c->addLayer("Base");
    EXPECT_EQ(c->addState(base, AnimatorState::blendTree2D("NoY", "X", "Missing", {{{0.f, 0.f}, marker("a")}})), -1);
    EXPECT_EQ(c->addState(base, AnimatorState::blendTree2D("IntY", "X", "Mode", {{{0.f, 0.f}, marker("a")}})), -1);
    EXPECT_EQ(c->addState(base, AnimatorState::blendTree2D("NoClip", "X", "X", {{{0.f, 0.f}, nullptr}})), -1);
    std::vector<BlendChild2D> many;
    for (size_t i = 0; i <= kMaxBlendChildren2D; ++i) many.push_back({{static_cast<float>(i), 0.f}, marker("a")});
    EXPECT_EQ(c->addState(base, AnimatorState::blendTree2D("Many", "X", "X", many)), -1);
    EXPECT_TRUE(log.contains("'Missing', which is not a float parameter"));
    EXPECT_TRUE(log.contains("'Mode', which is not a float parameter"));
    EXPECT_TRUE(log.contains("blend child without a clip"));
    EXPECT_TRUE(log.contains("a 2D tree takes at most"));

    // Two clips at one spot share it evenly (and the content is told).
    log.clear();
    c->addFloat("Y");
    ASSERT_GE(c->addState(base, AnimatorState::blendTree2D(
                                    "Twins", "X", "Y",
                                    {{{0.f, 0.f}, marker("a")}, {{0.f, 0.f}, marker("b")}, {{1.f, 0.f}, marker("c")}})),
              0);
    EXPECT_TRUE(log.contains("two blend children at"));
    Animator a(c);
    const Pose& pose = a.update(0.f);
    EXPECT_NEAR(xOf(pose, "a"), 0.5f, 1e-5f);
    EXPECT_NEAR(xOf(pose, "b"), 0.5f, 1e-5f);
    EXPECT_NEAR(xOf(pose, "c"), 0.f, 1e-5f);
}

}  // namespace
}  // namespace ws
