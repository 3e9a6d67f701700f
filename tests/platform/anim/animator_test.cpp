/*
 * Builds small AnimatorControllers in code, runs an Animator over them with fixed time steps, and
 * reads back state names, times, root motion and poses. Setup follows the order the controller
 * needs: parameters and layers, then states, then the transitions that name them, since a
 * transition to an unknown state or on an unknown parameter is refused. A test then sets
 * parameters, and the next update() weighs the conditions, moves time on and returns the blended
 * Pose. The clips mostly hold one fixed x per state, so the x read through xOf tells which clips
 * played and at what weight. The Animator shares its controller, and some tests change the
 * controller while it runs.
 */
#include "platform/anim/Animator.h"

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "AnimTestClips.h"

namespace ws {
namespace {

using test::holdClip;
using test::rampClip;
using test::xOf;

/// A controller with every kind of parameter and two states, "Idle" (x = 0) and
/// "Target" (x = 1), both one-second loops.
std::shared_ptr<AnimatorController> twoStates() {
    auto c = std::make_shared<AnimatorController>("test");
    c->addFloat("Forward");
    c->addInt("Mode");
    // OnGround starts out true, so a transition on isFalse("OnGround") stays shut until a test
    // clears the flag, while one on isTrue is open from the first update.
    c->addBool("OnGround", true);
    c->addTrigger("Attack");
    const int base = c->addLayer("Base Layer");
    // Idle is added first, and the tests rely on a new Animator starting there. No transitions are
    // added here: each test brings its own, and names this only layer by the literal index 0.
    c->addState(base, AnimatorState::single("Idle", holdClip("idle", 0.f)));
    c->addState(base, AnimatorState::single("Target", holdClip("target", 1.f)));
    return c;
}

// Builds a transition with a single condition. With the default duration of 0 the switch is
// complete within one update, so currentStateName() gives the target at once; a longer duration
// leaves the source current until the fade ends.
AnimatorTransition to(const char* state, AnimatorCondition condition, float duration = 0.f) {
    AnimatorTransition t;
    t.to = state;
    t.conditions = {std::move(condition)};
    t.duration = duration;
    return t;
}

TEST(Animator, EachConditionKindGatesItsTransition) {
    struct Row {
        const char* what;
        AnimatorCondition condition;
        std::function<void(Animator&)> fail, pass;
    };
    // Each row gives one setting that must keep the transition shut and one that must open it. The
    // greater rows use the threshold itself as the failing value (0.5 against 0.5, 1 against 1),
    // which pins the comparison as strict. The "true" row has to clear OnGround first because it
    // starts true, and the trigger row needs no failing step because an unset trigger already
    // fails.
    const Row rows[] = {
        {"greater", AnimatorCondition::greater("Forward", 0.5f), [](Animator& a) { a.setFloat("Forward", 0.5f); },
         [](Animator& a) { a.setFloat("Forward", 0.6f); }},
        {"less", AnimatorCondition::less("Forward", -0.1f), [](Animator& a) { a.setFloat("Forward", 0.f); },
         [](Animator& a) { a.setFloat("Forward", -0.2f); }},
        {"int greater", AnimatorCondition::greater("Mode", 1.f), [](Animator& a) { a.setInteger("Mode", 1); },
         [](Animator& a) { a.setInteger("Mode", 2); }},
        {"equals", AnimatorCondition::equals("Mode", 1.f), [](Animator& a) { a.setInteger("Mode", 2); },
         [](Animator& a) { a.setInteger("Mode", 1); }},
        {"not equal", AnimatorCondition::notEqual("Mode", 0.f), [](Animator& a) { a.setInteger("Mode", 0); },
         [](Animator& a) { a.setInteger("Mode", 3); }},
        {"true", AnimatorCondition::isTrue("OnGround"), [](Animator& a) { a.setBool("OnGround", false); },
         [](Animator& a) { a.setBool("OnGround", true); }},
        {"false", AnimatorCondition::isFalse("OnGround"), [](Animator& a) { a.setBool("OnGround", true); },
         [](Animator& a) { a.setBool("OnGround", false); }},
        {"trigger", AnimatorCondition::trigger("Attack"), [](Animator&) {},
         [](Animator& a) { a.setTrigger("Attack"); }},
    };
    for (const Row& r : rows) {
        // A fresh controller and Animator for every row keep one row's transition and parameter
        // values from opening the next row's.
        auto c = twoStates();
        ASSERT_TRUE(c->addTransition(0, "Idle", to("Target", r.condition))) << r.what;
        Animator a(c);
        r.fail(a);
        a.update(0.1f);
        EXPECT_EQ(a.currentStateName(), "Idle") << r.what;
        r.pass(a);
        const Pose& pose = a.update(0.1f);
        EXPECT_EQ(a.currentStateName(), "Target") << r.what;
        EXPECT_EQ(a.currentStateHash(), AnimatorController::hash("Target")) << r.what;
        EXPECT_NEAR(xOf(pose), 1.f, 1e-5f) << r.what;
    }
}

TEST(Animator, TriggerIsConsumedByTheTransitionThatTakesIt) {
    auto c = twoStates();
    c->addTransition(0, "Idle", to("Target", AnimatorCondition::trigger("Attack")));
    // This condition holds from the start, so Target is left again on the very next update. That
    // puts the animator back in Idle, where a trigger that was still set would be noticed.
    c->addTransition(0, "Target", to("Idle", AnimatorCondition::isTrue("OnGround")));
    Animator a(c);
    a.setTrigger("Attack");
    EXPECT_TRUE(a.getBool("Attack"));
    a.update(0.1f);
    // Target's own way out is already open here, yet the state is still Target: one update does
    // not run on through a second transition.
    EXPECT_EQ(a.currentStateName(), "Target");
    EXPECT_FALSE(a.getBool("Attack"));
    a.update(0.1f);  // straight back, and the spent trigger does not fire again
    for (int i = 0; i < 5; ++i) {
        a.update(0.1f);
        EXPECT_EQ(a.currentStateName(), "Idle");
    }
}

TEST(Animator, OneTriggerMovesEveryLayerThatWaitsForItInTheSameUpdate) {
    // The legs squat and the arms lift on one press: both layers take the same trigger.
    auto c = twoStates();
    const int upper = c->addLayer("Upper");
    c->addState(upper, AnimatorState::single("Rest", holdClip("rest", 0.f)));
    c->addState(upper, AnimatorState::single("Lift", holdClip("lift", 1.f)));
    c->addTransition(0, "Idle", to("Target", AnimatorCondition::trigger("Attack")));
    c->addTransition(upper, "Rest", to("Lift", AnimatorCondition::trigger("Attack")));
    // A way back on the same trigger: if the press outlived the update, the upper layer would
    // swing back to Rest.
    c->addTransition(upper, "Lift", to("Rest", AnimatorCondition::trigger("Attack")));
    Animator a(c);
    a.setTrigger("Attack");
    a.update(0.1f);
    EXPECT_EQ(a.currentStateName(0), "Target");
    EXPECT_EQ(a.currentStateName(upper), "Lift");
    EXPECT_FALSE(a.getBool("Attack")) << "spent once every layer had its turn";
    // The odd count matters. A trigger that stayed set would take the upper layer through Rest,
    // Lift, Rest and fail the check below, while two or four updates would end in Lift and hide
    // it.
    for (int i = 0; i < 3; ++i) a.update(0.1f);
    EXPECT_EQ(a.currentStateName(upper), "Lift") << "and not taken again";
}

TEST(Animator, TriggerSetDuringATransitionWaitsUntilItEnds) {
    auto c = twoStates();
    c->addTransition(0, "Idle", to("Target", AnimatorCondition::greater("Forward", 0.5f), 0.5f));
    // This transition leaves from Target, which is only the next state while the fade runs, so the
    // trigger has to stay set until Target becomes current.
    c->addTransition(0, "Target", to("Idle", AnimatorCondition::trigger("Attack")));
    Animator a(c);
    a.setFloat("Forward", 1.f);
    a.update(0.1f);
    ASSERT_TRUE(a.isInTransition());
    a.setTrigger("Attack");
    a.update(0.1f);
    EXPECT_TRUE(a.getBool("Attack"));
    // The update that started the fade added nothing to it and the one after added 0.1 s, so 0.4 s
    // of the 0.5 s remain. Four of these updates finish the fade, and the fifth leaves room for
    // the trigger to be taken.
    for (int i = 0; i < 5; ++i) a.update(0.1f);
    EXPECT_FALSE(a.getBool("Attack"));
    EXPECT_EQ(a.currentStateName(), "Idle");
}

TEST(Animator, ExitTimeHoldsTheTransitionUntilTheStateGetsThere) {
    auto c = twoStates();
    AnimatorTransition t;
    t.to = "Target";
    // An exit time may stand without conditions. A transition with neither is refused, as
    // ContentMistakesAreLoggedOnceAndLeftOut checks.
    t.hasExitTime = true;
    t.exitTime = 0.75f;
    t.duration = 0.f;
    c->addTransition(0, "Idle", t);
    Animator a(c);
    // Seven steps reach 0.7, just short of the exit at 0.75; the eighth reaches 0.8 and passes it.
    for (int i = 0; i < 7; ++i) a.update(0.1f);
    EXPECT_EQ(a.currentStateName(), "Idle");
    EXPECT_NEAR(a.normalizedTime(), 0.7f, 1e-5f);
    a.update(0.1f);
    EXPECT_EQ(a.currentStateName(), "Target");
}

TEST(Animator, ExitTimeOfALoopComesRoundEveryLoop) {
    // Exit at 0.9 only when flagged: a flag raised just after the window waits for the
    // next round's window.
    auto c = twoStates();
    AnimatorTransition t = to("Target", AnimatorCondition::isFalse("OnGround"));
    t.hasExitTime = true;
    t.exitTime = 0.9f;
    c->addTransition(0, "Idle", t);
    Animator a(c);
    // A step of 0.125 is exact in binary, so eight of them make exactly 1.0 with no rounding to
    // blur which side of the exit time a step lands on. The 0.9 mark was passed while OnGround was
    // still true, so that chance is gone.
    for (int i = 0; i < 8; ++i) a.update(0.125f);  // normalised time 1.0: past this round's window
    a.setBool("OnGround", false);
    for (int i = 0; i < 7; ++i) a.update(0.125f);  // 1.875
    // Comparing the total time with 0.9 would have left Idle on the first update after the flag
    // changed, at 1.125. What counts is whether a step crosses 0.9 within its own round.
    EXPECT_EQ(a.currentStateName(), "Idle");
    a.update(0.125f);  // passes 1.9 on the way to 2.0
    EXPECT_EQ(a.currentStateName(), "Target");
}

TEST(Animator, TransitionCrossFadesOverItsDuration) {
    auto c = twoStates();
    c->addTransition(0, "Idle", to("Target", AnimatorCondition::greater("Forward", 0.5f), 0.4f));
    Animator a(c);
    a.setFloat("Forward", 1.f);
    // This update only opens the fade. Progress and the target's time both start from 0 at its
    // end, which is why the next 0.2 s gives 0.2 / 0.4 = 0.5 and not 0.75.
    a.update(0.1f);
    ASSERT_TRUE(a.isInTransition());
    EXPECT_EQ(a.nextStateName(), "Target");
    const Pose& mid = a.update(0.2f);
    EXPECT_EQ(a.currentStateName(), "Idle");  // the source stays current while fading
    EXPECT_NEAR(a.transitionProgress(), 0.5f, 1e-5f);
    EXPECT_NEAR(xOf(mid), 0.5f, 1e-5f);
    EXPECT_NEAR(a.nextNormalizedTime(), 0.2f, 1e-5f);
    a.update(0.2f);
    EXPECT_FALSE(a.isInTransition());
    EXPECT_EQ(a.currentStateName(), "Target");
    EXPECT_NEAR(a.normalizedTime(), 0.4f, 1e-5f);  // it kept the time it played while fading in
}

TEST(Animator, AnyStateTransitionLeavesFromAnywhereButNotIntoItself) {
    auto c = twoStates();
    // Dead holds x = 5 and lasts 1 s, so its normalised time equals the seconds spent in it.
    c->addState(0, AnimatorState::single("Dead", holdClip("dead", 5.f, 1.f, WrapMode::ClampForever)));
    c->addTransition(0, "Idle", to("Target", AnimatorCondition::greater("Forward", 0.5f)));
    c->addAnyStateTransition(0, to("Dead", AnimatorCondition::isFalse("OnGround")));
    Animator a(c);
    a.setFloat("Forward", 1.f);
    a.update(0.1f);
    ASSERT_EQ(a.currentStateName(), "Target");
    a.setBool("OnGround", false);
    a.update(0.1f);
    EXPECT_EQ(a.currentStateName(), "Dead");
    // Five steps of 0.1 s must add up to 0.5. Re-entering Dead on each update, with its condition
    // still true, would keep putting the time back to 0.
    for (int i = 0; i < 5; ++i) a.update(0.1f);
    // Still true every frame, yet the state was not restarted.
    EXPECT_NEAR(a.normalizedTime(), 0.5f, 1e-5f);
}

TEST(Animator, DampedFloatConvergesWithoutOvershoot) {
    auto c = twoStates();
    Animator a(c);
    float previous = 0.f;
    float atDampTime = 0.f;
    for (int i = 1; i <= 60; ++i) {
        // The damped form moves the parameter during the call itself, by the time step passed in,
        // so no update() is needed here. Sixty calls cover 1 s, ten times the damp time of 0.1 s.
        a.setFloat("Forward", 1.f, 0.1f, 1.f / 60.f);
        const float v = a.getFloat("Forward");
        EXPECT_GE(v, previous);
        EXPECT_LE(v, 1.f);
        previous = v;
        // Six calls of 1/60 s add up to the damp time of 0.1 s.
        if (i == 6) atDampTime = v;
    }
    EXPECT_GT(atDampTime, 0.3f);  // well on its way after the damp time
    EXPECT_LT(atDampTime, 0.9f);  // but not there at once
    EXPECT_NEAR(previous, 1.f, 1e-3f);
    a.setFloat("Forward", 0.25f);  // an undamped set lands at once
    EXPECT_FLOAT_EQ(a.getFloat("Forward"), 0.25f);
}

TEST(Animator, BlendTreeMixesClipsByItsParameter) {
    auto c = std::make_shared<AnimatorController>("blend");
    c->addFloat("Forward");
    const int base = c->addLayer("Base");
    // The children are given out of order on purpose, so the tree has to find neighbours by
    // threshold and not by position in the list. Each clip has its own x and its own length, which
    // lets both blends be checked.
    c->addState(base, AnimatorState::blendTree("Movement", "Forward",
                                               {{1.f, holdClip("run", 4.f, 0.5f)},
                                                {0.f, holdClip("idle", 0.f, 2.f)},
                                                {0.5f, holdClip("walk", 2.f, 1.f)}}));
    Animator a(c);
    struct Row {
        float forward, x, length;
    };
    // At 0.25 the parameter is halfway from idle to walk: x = (0 + 2) / 2 = 1 and the length is (2
    // + 1) / 2 = 1.5 s. At -1 and 2 it lies outside the thresholds, and the nearest end clip plays
    // alone.
    for (const Row& r : {Row{-1.f, 0.f, 2.f}, Row{0.25f, 1.f, 1.5f}, Row{0.5f, 2.f, 1.f}, Row{0.75f, 3.f, 0.75f},
                         Row{2.f, 4.f, 0.5f}}) {
        a.setFloat("Forward", r.forward);
        // A step of 0 evaluates the tree at the new parameter without moving time.
        EXPECT_NEAR(xOf(a.update(0.f)), r.x, 1e-5f) << r.forward;
        EXPECT_NEAR(a.currentStateLength(), r.length, 1e-5f) << r.forward;
    }
}

TEST(Animator, RootMotionAccumulatesTheClipsDistance) {
    // The clip lasts 0.8 s, so the 2 s run below crosses its loop point twice; the distance must
    // carry on through both.
    auto walk = holdClip("walk", 0.f, 0.8f);
    walk->setRootMotion({0.f, 0.f, 1.5f});
    auto c = std::make_shared<AnimatorController>("walker");
    c->addFloat("SpeedMultiplier", 1.f);
    const int base = c->addLayer("Base");
    AnimatorState s = AnimatorState::single("Walk", walk);
    s.speedParameter = "SpeedMultiplier";
    c->addState(base, s);
    Animator a(c);
    float z = 0.f;
    for (int i = 0; i < 120; ++i) {
        a.update(1.f / 60.f);
        // rootMotion() covers the last update only, so it is added up after each one.
        z += a.rootMotion().deltaPosition.z;
    }
    EXPECT_NEAR(z, 3.f, 1e-3f);  // 2 s at 1.5 m/s
    // Playing twice as fast covers twice the ground, by the animator's speed or the state's.
    a.setSpeed(2.f);
    // takeRootMotion() returns everything gathered since it was last called. Without this call the
    // 3 m of the first loop would be counted again in the next check.
    a.takeRootMotion();
    for (int i = 0; i < 60; ++i) a.update(1.f / 60.f);
    // One second at double speed: 1 × 2 × 1.5 = 3 m.
    EXPECT_NEAR(a.takeRootMotion().deltaPosition.z, 3.f, 1e-3f);
    a.setSpeed(1.f);
    a.setFloat("SpeedMultiplier", 2.f);
    for (int i = 0; i < 60; ++i) a.update(1.f / 60.f);
    EXPECT_NEAR(a.takeRootMotion().deltaPosition.z, 3.f, 1e-3f);
    EXPECT_NEAR(a.takeRootMotion().deltaPosition.z, 0.f, 1e-6f);  // taking clears
}

TEST(Animator, UpperLayerOverridesOnlyItsOwnParts) {
    auto body = std::make_shared<AnimationClip>("body", 1.f, WrapMode::Loop);
    body->addPositionKey("leg", 0.f, {1.f, 0.f, 0.f});
    body->addPositionKey("arm", 0.f, {1.f, 0.f, 0.f});
    auto wave = std::make_shared<AnimationClip>("wave", 1.f, WrapMode::Loop);
    wave->addPositionKey("arm", 0.f, {3.f, 0.f, 0.f});
    auto c = std::make_shared<AnimatorController>("layers");
    c->addState(c->addLayer("Base"), AnimatorState::single("Move", body));
    c->addState(c->addLayer("Arms", 0.5f), AnimatorState::single("Wave", wave));
    Animator a(c);
    ASSERT_EQ(a.layerCount(), 2u);
    // Each layer is in its first state before any update has run.
    EXPECT_EQ(a.currentStateName(1), "Wave");
    const Pose& pose = a.update(0.1f);
    EXPECT_NEAR(xOf(pose, "leg"), 1.f, 1e-5f);
    // The arm goes from the base's 1 towards the upper clip's 3 by the layer weight: 1 + 0.5 × (3
    // - 1) = 2. The leg has no key in the upper clip, so the weight does not touch it.
    EXPECT_NEAR(xOf(pose, "arm"), 2.f, 1e-5f);
    a.setLayerWeight(a.layerIndex("Arms"), 1.f);
    EXPECT_NEAR(xOf(a.update(0.1f), "arm"), 3.f, 1e-5f);
}

TEST(Animator, MaskedLayerMovesOnlyTheListedPartsAndThosePathsUnderThem) {
    // The base walks every part to x = 1; the upper layer's clip would move them all to 3.
    const std::vector<std::string> parts = {"leg", "chest", "chest/arm", "chestplate"};
    auto walk = std::make_shared<AnimationClip>("walk", 1.f, WrapMode::Loop);
    auto lift = std::make_shared<AnimationClip>("lift", 1.f, WrapMode::Loop);
    for (const std::string& p : parts) {
        walk->addPositionKey(p, 0.f, {1.f, 0.f, 0.f});
        lift->addPositionKey(p, 0.f, {3.f, 0.f, 0.f});
    }
    auto c = std::make_shared<AnimatorController>("masked");
    c->addState(c->addLayer("Base"), AnimatorState::single("Walk", walk));
    const int upper = c->addLayer("Upper", 0.5f);
    ASSERT_TRUE(c->setLayerMask(upper, {"chest"}));
    c->addState(upper, AnimatorState::single("Lift", lift));  // brings its parts after the mask
    Animator a(c);
    const Pose& pose = a.update(0.1f);
    EXPECT_NEAR(xOf(pose, "leg"), 1.f, 1e-5f);
    EXPECT_NEAR(xOf(pose, "chestplate"), 1.f, 1e-5f);  // a name that merely begins alike
    EXPECT_NEAR(xOf(pose, "chest"), 2.f, 1e-5f);       // half weight
    EXPECT_NEAR(xOf(pose, "chest/arm"), 2.f, 1e-5f);
    a.setLayerWeight(upper, 1.f);
    EXPECT_NEAR(xOf(a.update(0.1f), "chest/arm"), 3.f, 1e-5f);
    // Clearing the mask lets the layer take every part its clip moves.
    ASSERT_TRUE(c->setLayerMask(upper, {}));
    EXPECT_NEAR(xOf(a.update(0.1f), "leg"), 3.f, 1e-5f);
    // A mask naming no part of the model leaves the layer without effect.
    ASSERT_TRUE(c->setLayerMask(upper, {"tail"}));
    EXPECT_NEAR(xOf(a.update(0.1f), "chest"), 1.f, 1e-5f);
    LogCapture log;
    EXPECT_FALSE(c->setLayerMask(7, {"chest"}));
    EXPECT_TRUE(log.contains("setLayerMask: no layer 7"));
}

TEST(Animator, NormalizedTimeCountsRoundsAndNonLoopingStatesHoldTheirEnd) {
    auto c = std::make_shared<AnimatorController>("times");
    const int base = c->addLayer("Base");
    c->addState(base, AnimatorState::single("Loop", rampClip("loop", 1.f, WrapMode::Loop)));
    c->addState(base, AnimatorState::single("Once", rampClip("once", 1.f, WrapMode::Once)));
    Animator a(c);
    // Normalised time keeps the whole rounds, so it reads 2.5, while the clip is sampled at the
    // fraction, 0.5.
    a.update(2.5f);
    EXPECT_NEAR(a.normalizedTime(), 2.5f, 1e-5f);
    EXPECT_NEAR(xOf(a.pose()), 0.5f, 1e-5f);
    a.play("Once");
    // A finished Once state stays current: its time runs on to 1.5 while the pose holds the clip's
    // last value. ClipPlayer treats Once differently and stops the clip.
    a.update(1.5f);
    EXPECT_NEAR(a.normalizedTime(), 1.5f, 1e-5f);
    EXPECT_NEAR(xOf(a.pose()), 1.f, 1e-5f);
}

TEST(Animator, CullingDecidesWhatRunsOffScreen) {
    // `time` is the normalised time expected after half a second off screen, and `posed` tells
    // whether the pose follows it. The middle mode separates the two: time moves on, but the pose
    // stays at its starting value.
    struct Row {
        AnimatorCulling culling;
        float time;
        bool posed;
    };
    for (const Row& r :
         {Row{AnimatorCulling::AlwaysAnimate, 0.5f, true}, Row{AnimatorCulling::CullUpdateTransforms, 0.5f, false},
          Row{AnimatorCulling::CullCompletely, 0.f, false}}) {
        auto c = std::make_shared<AnimatorController>("cull");
        c->addState(c->addLayer("Base"), AnimatorState::single("Loop", rampClip("loop", 1.f)));
        Animator a(c);
        a.setCulling(r.culling);
        // The second argument says whether the object is visible; false is what brings culling
        // into play.
        a.update(0.5f, false);
        EXPECT_NEAR(a.normalizedTime(), r.time, 1e-5f);
        EXPECT_NEAR(xOf(a.pose()), r.posed ? 0.5f : 0.f, 1e-5f);
    }
}

TEST(Animator, ContentMistakesAreLoggedOnceAndLeftOut) {
    LogCapture log;
    auto c = twoStates();
    EXPECT_FALSE(c->addTransition(0, "Idle", to("Nowhere", AnimatorCondition::isTrue("OnGround"))));
    EXPECT_FALSE(c->addTransition(0, "Idle", to("Target", AnimatorCondition::isTrue("Missing"))));
    EXPECT_FALSE(c->addTransition(0, "Idle", to("Target", AnimatorCondition::greater("OnGround", 1.f))));
    AnimatorTransition always;
    always.to = "Target";
    EXPECT_FALSE(c->addTransition(0, "Idle", always));
    EXPECT_EQ(c->addState(0, AnimatorState::single("Idle", holdClip("again", 0.f))), -1);
    // One line for each refused call: unknown target, unknown parameter, a bool compared as a
    // number, neither condition nor exit time, and a state name already taken.
    EXPECT_EQ(log.lines().size(), 5u);

    Animator a(c);
    log.clear();
    // Six faulty calls but only two different mistakes, an unknown name and a float set as a bool.
    // Each is logged the first time only, so a mistake made every frame does not flood the log.
    for (int i = 0; i < 3; ++i) {
        a.setFloat("Speed", 1.f);
        a.setBool("Forward", true);
    }
    EXPECT_FALSE(a.getBool("Forward"));
    EXPECT_EQ(log.lines().size(), 2u);
    // Comes after the count, so anything this call logs does not disturb it.
    EXPECT_FALSE(a.play("Nowhere"));
}

TEST(Animator, StatesAddedAfterStartAreReachable) {
    auto c = twoStates();
    Animator a(c);
    // The Animator has already run with two states when the third arrives, so anything it prepared
    // for the first two has to grow. Only Late's clip gives x = 7.
    a.update(0.1f);
    c->addState(0, AnimatorState::single("Late", holdClip("late", 7.f)));
    c->addTransition(0, "Idle", to("Late", AnimatorCondition::trigger("Attack")));
    a.setTrigger("Attack");
    EXPECT_NEAR(xOf(a.update(0.1f)), 7.f, 1e-5f);
}

}  // namespace
}  // namespace ws
