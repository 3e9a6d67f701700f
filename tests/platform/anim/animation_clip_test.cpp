/*
 * Checks how a clip turns play time into part positions and rotations, passed events and root
 * motion. Each test builds a small clip with values that can be worked out by hand, asks it for a
 * time or a span of time, and compares the answer. The wrap mode is the common thread: it decides
 * what happens beyond the clip's ends for poses, events and root motion alike. The tests share no
 * state, so they can run in any order.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>

#include "AnimTestClips.h"
#include "platform/anim/AnimMath.h"
#include "platform/anim/AnimationClip.h"

namespace ws {
namespace {

TEST(AnimationClip, LinearKeysBlendBetweenNeighbours) {
    // Unevenly spaced keys, added out of order.
    AnimationClip c("c", 2.5f);
    c.addPositionKey("p", 2.5f, {4.f, 3.f, 0.f});
    c.addPositionKey("p", 0.f, {0.f, 0.f, 0.f});
    c.addPositionKey("p", 1.f, {4.f, 0.f, 0.f});
    struct Row {
        float t;
        glm::vec3 expected;
    };
    // At 0.25 the part is a quarter of the way from x = 0 to 4, so x = 1. At 1.5 it is 0.5 s into
    // a segment 1.5 s long, a third of the way from y = 0 to 3, so y = 1. Times before the first
    // key or after the last hold that key.
    for (const Row& r : {Row{0.f, {0, 0, 0}}, Row{0.25f, {1, 0, 0}}, Row{1.f, {4, 0, 0}}, Row{1.5f, {4, 1, 0}},
                         Row{2.5f, {4, 3, 0}}, Row{-1.f, {0, 0, 0}}, Row{5.f, {4, 3, 0}}}) {
        const Pose pose = c.sample(r.t);
        const PartTransform* p = pose.get("p");
        // get returns null for a part the clip does not hold, so the test has to stop here before
        // reading through the pointer.
        ASSERT_NE(p, nullptr);
        EXPECT_NEAR(p->position.x, r.expected.x, 1e-5f) << "t=" << r.t;
        EXPECT_NEAR(p->position.y, r.expected.y, 1e-5f) << "t=" << r.t;
    }
}

// Even spacing invites finding the segment by division instead of search, where rounding near a
// key could pick the wrong neighbour; the dense sampling covers both sides of each key.
TEST(AnimationClip, EvenlySpacedKeysFindTheRightSegmentEverywhere) {
    // Keys every 0.1 s holding t squared: between keys the value is the chord.
    AnimationClip c("c", 1.f);
    for (int k = 0; k <= 10; ++k)
        c.addPositionKey("p", 0.1f * static_cast<float>(k), {0.01f * static_cast<float>(k * k), 0.f, 0.f});
    for (int i = 0; i <= 1000; ++i) {
        const float t = static_cast<float>(i) / 1000.f;
        // The small nudge keeps a time on a key, such as 0.3, from being cut down to the segment
        // before it. Eleven keys make ten segments, so the cap of 9 keeps t = 1 in the last one.
        const int k = std::min(9, static_cast<int>(t * 10.f + 1e-4f));
        const float a = 0.01f * static_cast<float>(k * k), b = 0.01f * static_cast<float>((k + 1) * (k + 1));
        // For t = 0.25, k is 2, a = 0.04 and b = 0.09, and halfway between them is 0.065.
        // Multiplying by 10 divides by the 0.1 s spacing.
        const float expected = a + (b - a) * (t - 0.1f * static_cast<float>(k)) * 10.f;
        ASSERT_NEAR(test::xOf(c.sample(t)), expected, 1e-4f) << "t=" << t;
    }
}

TEST(AnimationClip, SmoothKeysPassThroughKeysAndDoNotOvershootAHeldValue) {
    // ClampForever keeps t = 1 on the last key; a looping clip could wrap it to the start, and the
    // ramp would seem to turn back.
    AnimationClip c("c", 1.f, WrapMode::ClampForever);
    c.addPositionKey("p", 0.f, {0.f, 0.f, 0.f});
    c.addPositionKey("p", 0.5f, {1.f, 0.f, 0.f});
    c.addPositionKey("p", 1.f, {1.f, 0.f, 0.f});
    // A curve that took its slope at 0.5 from both neighbours would still be rising there and
    // swing above 1, so the slope must flatten before the held value.
    c.setInterpolation("p", Interpolation::Smooth);
    EXPECT_NEAR(test::xOf(c.sample(0.5f)), 1.f, 1e-6f);
    float previous = -1.f;
    for (int i = 0; i <= 100; ++i) {
        const float x = test::xOf(c.sample(i / 100.f));
        EXPECT_LE(x, 1.f + 1e-5f) << "overshoot at " << i;
        EXPECT_GE(x, previous - 1e-5f) << "the ramp turned back at " << i;
        previous = x;
    }
    // Eases in: slower than the straight line near the start.
    EXPECT_LT(test::xOf(c.sample(0.05f)), 0.1f);
}

TEST(AnimationClip, EulerKeysFollowTheGameAngleConvention) {
    AnimationClip c("c", 1.f);
    c.addEulerKey("yaw", 0.f, {0.f, 90.f, 0.f});
    c.addEulerKey("pitch", 0.f, {90.f, 0.f, 0.f});
    c.addEulerKey("roll", 0.f, {0.f, 0.f, 90.f});
    const Pose pose = c.sample(0.f);
    // Roll turns about the forward axis and leaves forward unchanged, so it is checked on the
    // right vector instead.
    const glm::vec3 forward(0.f, 0.f, 1.f), right(1.f, 0.f, 0.f);
    const glm::vec3 yawed = pose.get("yaw")->rotation * forward;
    const glm::vec3 pitched = pose.get("pitch")->rotation * forward;
    const glm::vec3 rolled = pose.get("roll")->rotation * right;
    EXPECT_NEAR(yawed.x, 1.f, 1e-5f);     // yaw right turns forward to +X
    EXPECT_NEAR(pitched.y, -1.f, 1e-5f);  // positive pitch tips the nose down
    EXPECT_NEAR(rolled.y, 1.f, 1e-5f);    // positive roll lifts the +X side
}

TEST(AnimationClip, WrapModesMapPlayTimeIntoTheClip) {
    struct Row {
        WrapMode mode;
        float playTime;
        float local;
    };
    // PingPong repeats every two lengths: 1.25 is on the way back, at 2 - 1.25 = 0.75, and 2.25 is
    // 0.25 into the next round. Loop carries -0.25 round to 0.75, while Once holds negative time
    // at 0.
    for (const Row& r :
         {Row{WrapMode::Once, 1.25f, 1.f}, Row{WrapMode::ClampForever, 1.25f, 1.f}, Row{WrapMode::Loop, 1.25f, 0.25f},
          Row{WrapMode::Loop, 3.5f, 0.5f}, Row{WrapMode::Loop, -0.25f, 0.75f}, Row{WrapMode::PingPong, 1.25f, 0.75f},
          Row{WrapMode::PingPong, 2.25f, 0.25f}, Row{WrapMode::Once, -1.f, 0.f}}) {
        EXPECT_NEAR(wrapClipTime(r.playTime, 1.f, r.mode), r.local, 1e-5f) << "t=" << r.playTime;
        // The ramp's x equals its local time, so this checks that sample applies the same mapping.
        EXPECT_NEAR(test::xOf(test::rampClip("r", 1.f, r.mode)->sample(r.playTime)), r.local, 1e-5f);
    }
}

TEST(AnimationClip, LoopingClipBlendsFromItsLastKeyRoundToItsFirst) {
    AnimationClip c("c", 1.f, WrapMode::Loop);
    c.addPositionKey("p", 0.f, {0.f, 0.f, 0.f});
    c.addPositionKey("p", 0.5f, {1.f, 0.f, 0.f});
    // The closing segment runs from 1 at 0.5 s back to 0 at the clip's end, so 0.75 is halfway.
    // Without it the part would hold 1 and jump at the loop.
    EXPECT_NEAR(test::xOf(c.sample(0.75f)), 0.5f, 1e-5f);
    EXPECT_NEAR(test::xOf(c.sample(0.999f)), 0.f, 1e-2f);
}

TEST(AnimationClip, EventsArePassedOncePerRoundAndByWrapMode) {
    AnimationClip c("c", 1.f, WrapMode::Loop);
    c.addEvent(0.25f, "step");
    c.addEvent(0.f, "start");
    struct Row {
        WrapMode mode;
        float from, to;
        bool includeFrom;
        size_t count;
    };
    // Looping to 2.6 passes "start" at 0, 1 and 2 and "step" at 0.25, 1.25 and 2.25, six in all;
    // leaving out the start of the span drops the one at 0. PingPong passes "step" at 0.25 and
    // 1.75 and "start" at 2, so the end of the span counts.
    for (const Row& r : {Row{WrapMode::Loop, 0.f, 2.6f, true, 6}, Row{WrapMode::Loop, 0.f, 2.6f, false, 5},
                         Row{WrapMode::Loop, 0.3f, 0.9f, false, 0}, Row{WrapMode::Once, 0.f, 2.6f, true, 2},
                         Row{WrapMode::Once, 0.f, 0.25f, false, 1}, Row{WrapMode::PingPong, 0.1f, 2.f, false, 3}}) {
        std::vector<const ClipEvent*> out;
        c.eventsBetween(r.from, r.to, r.includeFrom, r.mode, out);
        EXPECT_EQ(out.size(), r.count) << "from " << r.from << " to " << r.to;
    }
}

TEST(AnimationClip, RootMotionFollowsTheWrapMode) {
    auto clip = test::holdClip("c", 0.f, 1.f, WrapMode::Loop);
    clip->setRootMotion({0.f, 0.f, 2.f});
    const RootMotionTrack& root = clip->rootMotion();
    // 2.5 s at 2 m/s is 5 m, summed across the loop joins and not taken from the wrapped times.
    EXPECT_NEAR(root.between(0.3f, 2.8f, WrapMode::Loop).deltaPosition.z, 5.f, 1e-4f);
    EXPECT_NEAR(root.between(0.5f, 3.f, WrapMode::Once).deltaPosition.z, 1.f, 1e-4f);      // nothing after the end
    EXPECT_NEAR(root.between(0.f, 1.5f, WrapMode::PingPong).deltaPosition.z, 1.f, 1e-4f);  // 2 m out, 1 m back
    EXPECT_NEAR(root.between(2.f, 1.f, WrapMode::Loop).deltaPosition.z, -2.f, 1e-4f);      // backwards undoes
}

TEST(AnimationClip, TurningRootMotionTracesAnArc) {
    // 1 m/s while turning right at 90 degrees per second: a quarter circle of radius 2/pi
    // per second, a full circle in 4 s.
    auto clip = test::holdClip("c", 0.f, 1.f, WrapMode::Loop);
    clip->setRootMotion({0.f, 0.f, 1.f}, 90.f);
    const float r = 2.f / 3.14159265f;
    const RootMotion quarter = clip->rootMotionBetween(0.f, 1.f);
    EXPECT_NEAR(quarter.deltaYaw, 90.f, 1e-3f);
    // The turn's centre lies r to the right of the start, so a quarter circle ends r to the right
    // and r ahead.
    EXPECT_NEAR(quarter.deltaPosition.x, r, 1e-3f);
    EXPECT_NEAR(quarter.deltaPosition.z, r, 1e-3f);
    const RootMotion circle = clip->rootMotionBetween(0.5f, 4.5f);
    // The yaw adds up over the rounds and is not folded back to 0, although the path closes.
    EXPECT_NEAR(circle.deltaYaw, 360.f, 1e-2f);
    EXPECT_NEAR(glm::length(circle.deltaPosition), 0.f, 1e-3f);
}

TEST(AnimationClip, NegativeLengthIsLoggedAndTreatedAsZero) {
    // The capture must exist before the clip, because the constructor does the logging.
    LogCapture log;
    AnimationClip c("broken", -2.f);
    EXPECT_EQ(c.length(), 0.f);
    EXPECT_TRUE(log.contains("broken"));
}

}  // namespace
}  // namespace ws
