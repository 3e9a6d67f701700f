/*
 * Drives a ClipPlayer, which plays clips by name without a controller, and checks how play,
 * cross-fade and queue requests shape its output. A request changes what plays or waits, and
 * update() then moves times and weights, starts queued clips and returns the blended Pose; root
 * motion and fired events cover that one update. Clips from holdClip keep a fixed x, so the pose
 * shows the weights, while in those from rampClip x equals the clip's time in seconds, so the pose
 * shows where it was sampled.
 */
#include <gtest/gtest.h>

#include "AnimTestClips.h"
#include "platform/anim/ClipPlayer.h"

namespace ws {
namespace {

using test::holdClip;
using test::rampClip;
using test::xOf;

TEST(ClipPlayer, CrossFadeMovesWeightsLinearlyAndStopsTheFadedClip) {
    ClipPlayer player;
    player.addClip(holdClip("a", 0.f));
    player.addClip(holdClip("b", 1.f));
    player.play("a");
    player.update(0.1f);
    ASSERT_TRUE(player.crossFade("b", 0.5f));
    struct Row {
        float dt;
        float weightA, weightB, x;
        bool aPlays;
    };
    // The steps add up to the 0.5 s fade: 0.125 / 0.5 = 0.25, then 0.5, then 1. As "a" holds 0 and
    // "b" holds 1, the pose's x equals the weight of "b". At weight 0 the faded clip stops
    // altogether.
    for (const Row& r : {Row{0.125f, 0.75f, 0.25f, 0.25f, true}, Row{0.125f, 0.5f, 0.5f, 0.5f, true},
                         Row{0.25f, 0.f, 1.f, 1.f, false}}) {
        // Asking for the same cross-fade every frame must not slow it down.
        player.crossFade("b", 0.5f);
        const Pose& pose = player.update(r.dt);
        EXPECT_NEAR(player.weight("a"), r.weightA, 1e-5f);
        EXPECT_NEAR(player.weight("b"), r.weightB, 1e-5f);
        EXPECT_NEAR(xOf(pose), r.x, 1e-5f);
        EXPECT_EQ(player.isPlaying("a"), r.aPlays);
        EXPECT_TRUE(player.isPlaying("b"));
    }
}

TEST(ClipPlayer, FadingInAloneBlendsFromTheRestPose) {
    ClipPlayer player;
    player.addClip(holdClip("b", 2.f));
    // Nothing else plays, so the missing 0.75 of weight goes to the rest pose at x = 0 and the
    // result is 0.25 × 2 = 0.5. Scaling the weights up to one would make the clip jump to 2 at
    // once.
    player.crossFade("b", 1.f);
    EXPECT_NEAR(xOf(player.update(0.25f)), 0.5f, 1e-5f);  // a quarter of the way from rest
}

TEST(ClipPlayer, PlayStopsOthersKeepsTimeOfAPlayingClipAndStopRewinds) {
    ClipPlayer player;
    player.addClip(rampClip("a"));
    player.addClip(rampClip("b"));
    player.play("b");
    player.update(0.3f);
    player.play("a");
    EXPECT_FALSE(player.isPlaying("b"));
    // Being stopped by another clip's play() also rewinds: "b" had reached 0.3 s.
    EXPECT_FLOAT_EQ(player.time("b"), 0.f);
    player.update(0.2f);
    player.play("a");  // already playing: no rewind
    EXPECT_NEAR(player.time("a"), 0.2f, 1e-6f);
    player.stop();
    EXPECT_FALSE(player.isPlaying());
    EXPECT_FLOAT_EQ(player.time("a"), 0.f);
}

TEST(ClipPlayer, QueuedClipStartsExactlyWhenTheCurrentOneEnds) {
    ClipPlayer player;
    player.addClip(rampClip("shoot", 1.f, WrapMode::Once));
    player.addClip(rampClip("idle", 2.f, WrapMode::Loop));
    player.play("shoot");
    player.playQueued("idle");
    player.update(0.5f);
    EXPECT_TRUE(player.isPlaying("shoot"));
    EXPECT_FALSE(player.isPlaying("idle"));
    // The total is 1.1 s against a clip of 1 s. The queued clip starts inside this same update and
    // already shapes its pose, so no frame without a clip falls between the two.
    const Pose& pose = player.update(0.6f);
    EXPECT_FALSE(player.isPlaying("shoot"));
    ASSERT_TRUE(player.isPlaying("idle"));
    EXPECT_NEAR(player.time("idle"), 0.1f, 1e-5f);  // the 0.1 s left over after the end
    EXPECT_NEAR(xOf(pose), 0.1f, 1e-5f);
}

TEST(ClipPlayer, QueueingWithNothingPlayingStartsAtOnce) {
    ClipPlayer player;
    player.addClip(rampClip("idle"));
    // With nothing to wait for, the call itself starts the clip; no update() is needed.
    player.playQueued("idle");
    EXPECT_TRUE(player.isPlaying("idle"));
}

TEST(ClipPlayer, QueuedRequestWaitsBehindALoopUntilItIsStopped) {
    ClipPlayer player;
    player.addClip(rampClip("walk"));
    player.addClip(rampClip("idle"));
    player.play("walk");
    player.playQueued("idle");
    // Three seconds take the one-second loop through several rounds, and reaching the end of a
    // round does not release the queue.
    for (int i = 0; i < 30; ++i) player.update(0.1f);
    EXPECT_FALSE(player.isPlaying("idle"));
    player.stop("walk");
    // Stopping the loop clears the way, and this update starts the waiting clip.
    player.update(0.1f);
    EXPECT_TRUE(player.isPlaying("idle"));
}

TEST(ClipPlayer, QueuedCrossFadeBeginsWithinTheFadeOfTheEnd) {
    ClipPlayer player;
    player.addClip(holdClip("bolt", 0.f, 1.f, WrapMode::Once));
    player.addClip(holdClip("idle", 1.f));
    player.play("bolt");
    player.crossFadeQueued("idle", 0.4f);
    // After this step 0.5 s of "bolt" is left, still more than the 0.4 s fade, so the next update
    // starts nothing.
    player.update(0.5f);
    player.update(0.1f);  // 0.4 s left: the fade starts on the next update
    EXPECT_FALSE(player.isPlaying("idle"));
    // Now 0.4 s is left as the update begins, which is within the fade. "idle" starts and gains
    // 0.2 / 0.4 = 0.5 of weight in this step.
    player.update(0.2f);
    EXPECT_TRUE(player.isPlaying("idle"));
    EXPECT_NEAR(player.weight("idle"), 0.5f, 1e-5f);
}

TEST(ClipPlayer, WrapModesDecideWhatHappensAtTheEnd) {
    struct Row {
        WrapMode mode;
        bool playing;
        float normalized;
        float x;
    };
    // All modes are read at 1.25 s of a one-second ramp. Once has stopped and rewound, leaving the
    // rest pose; Loop samples 0.25; ClampForever holds the end at 1; PingPong is on its way back,
    // at 2 - 1.25 = 0.75. The three that still play keep counting past 1.
    for (const Row& r : {Row{WrapMode::Once, false, 0.f, 0.f}, Row{WrapMode::Loop, true, 1.25f, 0.25f},
                         Row{WrapMode::ClampForever, true, 1.25f, 1.f}, Row{WrapMode::PingPong, true, 1.25f, 0.75f}}) {
        ClipPlayer player;
        player.addClip(rampClip("c", 1.f, r.mode));
        player.play("c");
        player.update(0.5f);
        EXPECT_NEAR(player.normalizedTime("c"), 0.5f, 1e-6f);
        const Pose& pose = player.update(0.75f);
        EXPECT_EQ(player.isPlaying("c"), r.playing) << static_cast<int>(r.mode);
        EXPECT_NEAR(player.normalizedTime("c"), r.normalized, 1e-5f) << static_cast<int>(r.mode);
        EXPECT_NEAR(xOf(pose), r.x, 1e-5f) << static_cast<int>(r.mode);
    }
}

TEST(ClipPlayer, PlayerWrapModeOverridesTheClips) {
    ClipPlayer player;
    player.addClip(rampClip("c", 1.f, WrapMode::Once));
    player.setWrapMode("c", WrapMode::Loop);
    player.play("c");
    // By 1.5 s the clip's own Once mode would have stopped it at 1 s.
    player.update(1.5f);
    EXPECT_TRUE(player.isPlaying("c"));
}

TEST(ClipPlayer, SpeedScalesProgress) {
    for (float speed : {0.5f, 1.f, 2.f}) {
        ClipPlayer player;
        player.addClip(rampClip("c", 2.f, WrapMode::Loop));
        player.setSpeed("c", speed);
        player.play("c");
        for (int i = 0; i < 10; ++i) player.update(0.05f);
        // Ten steps make 0.5 s, a quarter of the 2 s clip, scaled by the speed.
        EXPECT_NEAR(player.normalizedTime("c"), 0.25f * speed, 1e-5f);
        EXPECT_FLOAT_EQ(player.speed("c"), speed);
    }
}

TEST(ClipPlayer, NormalizedTimeCanBeSetAndLengthRead) {
    ClipPlayer player;
    player.addClip(rampClip("reload", 2.f, WrapMode::Once));
    EXPECT_FLOAT_EQ(player.length("reload"), 2.f);
    // The time can be set before the clip plays, and play() then starts from it without rewinding:
    // 0.75 × 2 s = 1.5 s.
    player.setNormalizedTime("reload", 0.75f);
    EXPECT_FLOAT_EQ(player.time("reload"), 1.5f);
    player.play("reload");
    EXPECT_NEAR(xOf(player.update(0.f)), 1.5f, 1e-5f);
}

TEST(ClipPlayer, CurrentClipIsWhatPlayWithoutANamePlays) {
    ClipPlayer player;
    player.addClip(holdClip("idle", 1.f));
    player.addClip(holdClip("bolt", 2.f));
    // The first clip added becomes the current one without being asked for.
    EXPECT_EQ(player.currentClip(), "idle");
    ASSERT_TRUE(player.setCurrentClip("bolt"));
    player.play();
    EXPECT_TRUE(player.isPlaying("bolt"));
    EXPECT_FALSE(player.isPlaying("idle"));
}

TEST(ClipPlayer, OffScreenClipsHoldStillUnlessAlwaysAnimating) {
    for (bool always : {false, true}) {
        ClipPlayer player;
        player.addClip(rampClip("c"));
        player.setAlwaysAnimate(always);
        player.play("c");
        player.update(0.25f, false);
        EXPECT_NEAR(player.time("c"), always ? 0.25f : 0.f, 1e-6f);
    }
}

TEST(ClipPlayer, RootMotionAndEventsOfTheLastUpdate) {
    auto walk = rampClip("walk", 1.f, WrapMode::Loop);
    walk->setRootMotion({0.f, 0.f, 1.5f});
    walk->addEvent(0.5f, "footstep");
    ClipPlayer player;
    player.addClip(walk);
    player.play("walk");
    float distance = 0.f;
    int steps = 0;
    for (int i = 0; i < 120; ++i) {
        player.update(1.f / 60.f);
        distance += player.rootMotion().deltaPosition.z;
        steps += static_cast<int>(player.firedEvents().size());
    }
    EXPECT_NEAR(distance, 3.f, 1e-3f);
    // Two seconds of a one-second loop pass the event in both rounds. It must be neither skipped
    // nor fired twice when a step ends close to 0.5.
    EXPECT_EQ(steps, 2);
}

TEST(ClipPlayer, UnknownNamesAreLoggedAndIgnored) {
    LogCapture log;
    ClipPlayer player;
    player.addClip(holdClip("idle", 1.f));
    // Names are matched with their case, so "Idle" does not find "idle".
    EXPECT_FALSE(player.play("Idle"));
    EXPECT_FALSE(player.crossFade("run", 0.3f));
    EXPECT_FALSE(player.isPlaying("run"));
    // An unknown clip has length 0, so callers that use the length must be ready for that.
    EXPECT_EQ(player.length("run"), 0.f);
    EXPECT_TRUE(log.contains("'Idle'"));
    EXPECT_TRUE(log.contains("'run'"));
    player.addClip(nullptr, "empty");
    EXPECT_FALSE(player.hasClip("empty"));
}

TEST(ClipPlayer, PartsMissingFromAClipReturnToRestDuringAFade) {
    auto legs = std::make_shared<AnimationClip>("legs", 1.f, WrapMode::Loop);
    legs->addPositionKey("leg", 0.f, {1.f, 0.f, 0.f});
    auto head = std::make_shared<AnimationClip>("head", 1.f, WrapMode::Loop);
    head->addPositionKey("head", 0.f, {1.f, 0.f, 0.f});
    ClipPlayer player;
    player.addClip(legs);
    player.addClip(head);
    player.play("legs");
    player.update(0.1f);
    player.crossFade("head", 1.f);
    const Pose& pose = player.update(0.25f);
    // The new clip has no key for the leg, so its share counts as rest: 0.75 × 1 + 0.25 × 0 =
    // 0.75. Blending only the clips that move the leg would hold it at 1 until the fade ended and
    // then let it snap.
    EXPECT_NEAR(xOf(pose, "leg"), 0.75f, 1e-5f);
    EXPECT_NEAR(xOf(pose, "head"), 0.25f, 1e-5f);
}

}  // namespace
}  // namespace ws
