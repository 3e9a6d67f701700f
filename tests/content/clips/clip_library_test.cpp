/*
 * Samples the generated creature and rifle clips at chosen moments and checks the motion in them:
 * seams of loops, return to rest, stride and wing timing, root motion and events. Poses are
 * offsets from rest, so a default PartTransform means a part is where it was built. Most checks
 * sample a clip directly and measure angles with the small helpers below; those on death and
 * attack run a ClipPlayer frame by frame, because holding the last pose and firing events depend
 * on playback. Expected times and distances are worked out from the parameters passed in.
 */
#include <gtest/gtest.h>

#include <array>
#include <cmath>

#include "content/clips/ClipLibrary.h"
#include "platform/anim/AnimMath.h"
#include "platform/anim/AnimTestClips.h"
#include "platform/anim/ClipPlayer.h"

namespace {
using namespace ws;

/// Position, rotation (sign matched to `reference`) and scale as ten numbers.
std::array<float, 10> channels(const PartTransform& t, const PartTransform& reference) {
    // A quaternion and its negative are the same rotation; without a common sign, two nearly equal
    // rotations could differ by almost 2 in a channel.
    const float sign = glm::dot(t.rotation, reference.rotation) < 0.f ? -1.f : 1.f;
    const glm::quat& q = t.rotation;
    return {t.position.x, t.position.y, t.position.z, sign * q.w, sign * q.x,
            sign * q.y,   sign * q.z,   t.scale.x,    t.scale.y,  t.scale.z};
}

/// Pitch of a part's rotation in degrees: how far it tips a forward-pointing part down.
float pitchOf(const Pose& pose, const char* part) {
    const PartTransform* t = pose.get(part);
    if (!t) return 0.f;
    const glm::vec3 f = t->rotation * glm::vec3(0.f, 0.f, 1.f);
    // Positive is downward: a 45 degree tip turns forward into (0, -0.71, 0.71), and asin(0.71)
    // gives 45 back. The clamp keeps rounding just past 1 from making asin return NaN. A missing
    // part reads as 0, level.
    return glm::degrees(std::asin(std::clamp(-f.y, -1.f, 1.f)));
}

/// How far a hanging limb's foot has swung back, in degrees.
float swingOf(const Pose& pose, const char* part) {
    const PartTransform* t = pose.get(part);
    if (!t) return 0.f;
    const glm::vec3 down = t->rotation * glm::vec3(0.f, -1.f, 0.f);
    // Zero for a limb hanging straight down, positive towards -z: at 25 degrees the foot direction
    // is (0, -0.91, -0.42), and atan2(0.42, 0.91) is 25.
    return glm::degrees(std::atan2(-down.z, -down.y));
}

TEST(ClipLibrary, LoopingClipsJoinSeamlessly) {
    for (BodyPlan plan : {BodyPlan::Quadruped, BodyPlan::Biped, BodyPlan::Flyer}) {
        std::vector<ClipPtr> clips = ClipLibrary::all(plan);
        for (const ClipPtr& c : ClipLibrary::rifle()) clips.push_back(c);
        for (const ClipPtr& clip : clips) {
            ASSERT_NE(clip, nullptr);
            if (clip->wrapMode() != WrapMode::Loop) continue;
            const float L = clip->length();
            // The step scales with the clip, so short and long loops are probed at the same
            // fraction of their cycle.
            const float d = 1e-3f * L;
            for (size_t i = 0; i < clip->tracks().size(); ++i) {
                PartTransform start, end, before, after;
                clip->sampleTrack(i, 0.f, start);
                clip->sampleTrack(i, L, end);
                clip->sampleTrack(i, L - d, before);
                clip->sampleTrack(i, d, after);
                const std::string where = clip->name() + " " + clip->tracks()[i].part();
                EXPECT_TRUE(PartTransform::nearlyEqual(start, end, 1e-5f)) << where;
                // No kink either: the motion into the seam carries on out of it.
                const std::array<float, 10> s0 = channels(start, start), sb = channels(before, start),
                                            sa = channels(after, start);
                // Compares the change over the last step with the change over the first. In a 0.8
                // s loop the step is 0.0008 s, so a part arriving at 1 m/s and then standing still
                // differs by 0.0008 and fails.
                for (size_t k = 0; k < s0.size(); ++k)
                    EXPECT_NEAR(s0[k] - sb[k], sa[k] - s0[k], 1e-4f) << where << " channel " << k;
            }
        }
    }
}

TEST(ClipLibrary, OneShotClipsEndAtRestSoTheNextClipTakesOverCleanly) {
    std::vector<ClipPtr> clips;
    for (BodyPlan plan : {BodyPlan::Quadruped, BodyPlan::Biped, BodyPlan::Flyer})
        for (CreatureClip k : {CreatureClip::Attack, CreatureClip::Hit}) clips.push_back(ClipLibrary::make(plan, k));
    // Looping rifle clips have no end to return from, so just the ones that play once are added.
    for (const ClipPtr& c : ClipLibrary::rifle())
        if (c->wrapMode() == WrapMode::Once) clips.push_back(c);
    for (const ClipPtr& clip : clips) {
        // Sampled exactly at the length, the last pose before another clip takes over; any offset
        // left here would show as a jump.
        const Pose end = clip->sample(clip->length());
        for (size_t i = 0; i < end.size(); ++i)
            EXPECT_TRUE(PartTransform::nearlyEqual(end.at(i), PartTransform{}, 1e-5f))
                << clip->name() << " " << end.name(i);
    }
}

TEST(ClipLibrary, WalkSwingsDiagonalLegsApartAndCarriesTheAnimal) {
    CreatureClipParams p;
    p.walkStride = 1.2f;
    p.walkSpeed = 1.5f;
    p.legSwingDeg = 25.f;
    const ClipPtr walk = ClipLibrary::make(BodyPlan::Quadruped, CreatureClip::Walk, p);
    // One cycle covers one stride: 1.2 m at 1.5 m/s takes 0.8 s, which makes 0.2 s a quarter of
    // it.
    EXPECT_NEAR(walk->length(), 0.8f, 1e-6f);
    EXPECT_EQ(walk->wrapMode(), WrapMode::Loop);
    // A quarter stride in, the back-left leg is fully back and the back-right fully forward.
    const Pose quarter = walk->sample(0.2f);
    EXPECT_NEAR(swingOf(quarter, "leg_bl"), 25.f, 0.5f);
    EXPECT_NEAR(swingOf(quarter, "leg_br"), -25.f, 0.5f);
    // Two seconds are two and a half cycles, so root motion has to add up across the loop's wraps:
    // 2 s at 1.5 m/s is 3 m.
    EXPECT_NEAR(walk->rootMotionBetween(0.f, 2.f).deltaPosition.z, 3.f, 1e-3f);

    const ClipPtr run = ClipLibrary::make(BodyPlan::Quadruped, CreatureClip::Run, p);
    EXPECT_NEAR(run->rootMotionBetween(0.f, 1.f).deltaPosition.z, p.runSpeed, 1e-3f);
    const ClipPtr biped = ClipLibrary::make(BodyPlan::Biped, CreatureClip::Walk, p);
    const Pose b = biped->sample(0.2f);
    // Opposite swings have opposite signs and a negative product; a missing limb reads 0 and fails
    // as well.
    EXPECT_LT(swingOf(b, "leg_l") * swingOf(b, "leg_r"), 0.f);  // one leg forward, the other back
    EXPECT_LT(swingOf(b, "arm_l") * swingOf(b, "leg_l"), 0.f);  // the arm swings against its leg
}

TEST(ClipLibrary, GrazingLowersTheHead) {
    // Times are in seconds, picked while the head is down; the bird is held to a smaller angle
    // than the quadruped.
    const Pose q = ClipLibrary::make(BodyPlan::Quadruped, CreatureClip::Graze)->sample(0.5f);
    EXPECT_GT(pitchOf(q, "neck"), 45.f);
    const Pose bird = ClipLibrary::make(BodyPlan::Flyer, CreatureClip::Graze)->sample(0.3f);
    EXPECT_GT(pitchOf(bird, "neck"), 25.f);
}

TEST(ClipLibrary, DeathLeavesTheAnimalLyingOnItsSide) {
    for (BodyPlan plan : {BodyPlan::Quadruped, BodyPlan::Biped, BodyPlan::Flyer}) {
        CreatureClipParams p;
        p.hipHeight = 1.f;
        const ClipPtr death = ClipLibrary::make(plan, CreatureClip::Death, p);
        EXPECT_EQ(death->wrapMode(), WrapMode::ClampForever);
        ClipPlayer player;
        player.addClip(death);
        player.play("death");
        // 300 steps of 1/60 s are 5 s. The clip clamps, so it must still count as playing and keep
        // the corpse in its final pose.
        for (int i = 0; i < 300; ++i) player.update(1.f / 60.f);  // long after it ends
        EXPECT_TRUE(player.isPlaying("death"));
        const PartTransform* body = player.pose().get("body");
        ASSERT_NE(body, nullptr);
        const glm::vec3 up = body->rotation * glm::vec3(0.f, 1.f, 0.f);
        // The body's up axis must lie within about 6 degrees of level, as asin(0.1) is 5.7.
        EXPECT_LT(std::abs(up.y), 0.1f) << static_cast<int>(plan);     // the back faces sideways
        // The offset is measured from rest with hips at 1 m, so the body has dropped by more than
        // half its hip height.
        EXPECT_LT(body->position.y, -0.5f) << static_cast<int>(plan);  // and the body is down
    }
}

TEST(ClipLibrary, AttacksAnnounceTheirStrike) {
    for (BodyPlan plan : {BodyPlan::Quadruped, BodyPlan::Biped, BodyPlan::Flyer}) {
        ClipPlayer player;
        player.addClip(ClipLibrary::make(plan, CreatureClip::Attack));
        player.play("attack");
        int strikes = 0;
        for (int i = 0; i < 90; ++i) {
            player.update(1.f / 60.f);
            // Events are read after every update, so a strike fired twice, or reported again on a
            // later frame, would push the count past 1.
            for (const FiredEvent& e : player.firedEvents()) strikes += e.event == "strike";
        }
        EXPECT_EQ(strikes, 1);
        // The 90 steps last 1.5 s, by which time the attack must have stopped by itself.
        EXPECT_FALSE(player.isPlaying());
    }
}

TEST(ClipLibrary, FlyerBeatsItsWingsTogether) {
    CreatureClipParams p;
    p.wingFlapDeg = 40.f;
    p.flapsPerSecond = 2.f;
    const ClipPtr fly = ClipLibrary::make(BodyPlan::Flyer, CreatureClip::Fly, p);
    EXPECT_NEAR(fly->length(), 0.5f, 1e-6f);
    // Two flaps a second make a 0.5 s cycle, and a quarter of it is the top of the beat. At 40
    // degrees a wing tip's height is sin 40, about 0.64, above the 0.5 asked for.
    const Pose top = fly->sample(0.125f);
    const glm::vec3 rightTip = top.get("wing_r")->rotation * glm::vec3(1.f, 0.f, 0.f);
    // The left wing points along -x, so its tip is the mirror image of the right one.
    const glm::vec3 leftTip = top.get("wing_l")->rotation * glm::vec3(-1.f, 0.f, 0.f);
    EXPECT_GT(rightTip.y, 0.5f);
    EXPECT_NEAR(leftTip.y, rightTip.y, 1e-4f);  // mirrored, both up
    EXPECT_NEAR(fly->rootMotionBetween(0.f, 1.f).deltaPosition.z, p.flySpeed, 1e-3f);
}

TEST(ClipLibrary, RifleBoltIsBackWhenTheCaseFliesOut) {
    RifleClipParams p;
    const std::vector<ClipPtr> rifle = ClipLibrary::rifle(p);
    // The clips are used by index below, so a wrong count has to stop the test here.
    ASSERT_EQ(rifle.size(), 4u);
    EXPECT_EQ(rifle[0]->name(), "Idle");
    EXPECT_EQ(rifle[1]->name(), "Shoot");
    EXPECT_EQ(rifle[2]->name(), "Bolt");
    EXPECT_EQ(rifle[3]->name(), "Reload");
    const ClipPtr& bolt = rifle[2];
    const Pose atEject = bolt->sample(0.35f * bolt->length());
    // At 35% of the clip the bolt is back by its full travel, along -z; by 90% it is home again.
    EXPECT_NEAR(atEject.get("bolt")->position.z, -p.boltTravel, 1e-3f);
    const Pose ready = bolt->sample(0.9f * bolt->length());
    EXPECT_TRUE(PartTransform::nearlyEqual(*ready.get("bolt"), PartTransform{}, 1e-4f));
    const Pose kick = rifle[1]->sample(0.1f * p.shootLength);
    EXPECT_NEAR(kick.get("body")->position.z, -p.kickDistance, 1e-4f);
    const Pose magOut = rifle[3]->sample(0.45f * p.reloadLength);
    // Strictly lower than the drop distance at 45% of the reload, so the magazine is well out of
    // the rifle by then.
    EXPECT_LT(magOut.get("magazine")->position.y, -p.magazineDrop);
}

TEST(ClipLibrary, PlansWithoutAClipSayWhichIsMissing) {
    // Has to exist before the call below, whose message it captures.
    LogCapture log;
    EXPECT_EQ(ClipLibrary::make(BodyPlan::Quadruped, CreatureClip::Fly), nullptr);
    EXPECT_TRUE(log.contains("'fly'"));
    // The quadruped's set simply has fewer clips than the flyer's; asking for all of them yields
    // no null entries, as the seam test asserts.
    EXPECT_EQ(ClipLibrary::all(BodyPlan::Quadruped).size(), 8u);
    EXPECT_EQ(ClipLibrary::all(BodyPlan::Flyer).size(), 10u);
}

}  // namespace
