/*
 * Checks the gain arithmetic of spatial sound by calling the functions directly, with no engine
 * involved. distanceAttenuation turns a distance into a gain, stereoPan turns a position relative
 * to the listener into a left and right pair, and sourceGains gives the pair for a whole set of
 * source settings, whose spatial flag decides whether distance counts.
 */
#include <gtest/gtest.h>

#include "platform/audio/AudioSpatial.h"

namespace ws {
namespace {

class Rolloff : public ::testing::TestWithParam<AudioRolloff> {};

TEST_P(Rolloff, FullUpToMinFallsSteadilyAndIsSilentFromMax) {
    const AudioRolloff r = GetParam();
    const float minD = 2.0f, maxD = 100.0f;
    EXPECT_FLOAT_EQ(distanceAttenuation(0.0f, minD, maxD, r), 1.0f);
    EXPECT_FLOAT_EQ(distanceAttenuation(minD, minD, maxD, r), 1.0f);
    float previous = 1.0f;
    // Samples each metre from 3 to 99, so a flat stretch or a rise between two samples fails the
    // strict comparison.
    for (float d = minD + 1.0f; d < maxD; d += 1.0f) {
        const float g = distanceAttenuation(d, minD, maxD, r);
        EXPECT_LT(g, previous) << "at " << d << " m";
        EXPECT_GT(g, 0.0f) << "at " << d << " m";
        previous = g;
    }
    // previous now holds the gain at 99 m, one metre before the cut to zero.
    EXPECT_LT(previous, 0.05f) << "no step down to silence at the max distance";
    EXPECT_EQ(distanceAttenuation(maxD, minD, maxD, r), 0.0f);
    EXPECT_EQ(distanceAttenuation(maxD * 3, minD, maxD, r), 0.0f);
}

INSTANTIATE_TEST_SUITE_P(Both, Rolloff, ::testing::Values(AudioRolloff::Logarithmic, AudioRolloff::Linear));

TEST(AudioSpatial, LogarithmicFallsFasterNearbyThanLinear) {
    EXPECT_LT(distanceAttenuation(10.0f, 1.0f, 500.0f, AudioRolloff::Logarithmic),
              distanceAttenuation(10.0f, 1.0f, 500.0f, AudioRolloff::Linear));
}

TEST(AudioSpatial, PanFollowsTheListenersRightHandSide) {
    ListenerPose ahead;  // at origin looking along +Z, +X is right
    StereoGains right = stereoPan(ahead, {10, 0, 0});
    EXPECT_FLOAT_EQ(right.right, 1.0f);
    // The far ear is only turned down by kPanDepth; the near ear stays at full gain.
    EXPECT_NEAR(right.left, 1.0f - kPanDepth, 1e-5f);
    StereoGains front = stereoPan(ahead, {0, 0, 10});
    EXPECT_FLOAT_EQ(front.left, 1.0f);
    EXPECT_FLOAT_EQ(front.right, 1.0f);

    ListenerPose turned;         // turned to face +X: the same source is now straight ahead,
    turned.forward = {1, 0, 0};  // and one at -Z is on the right
    StereoGains g = stereoPan(turned, {10, 0, 0});
    EXPECT_FLOAT_EQ(g.left, g.right);
    EXPECT_GT(stereoPan(turned, {0, 0, -10}).right, stereoPan(turned, {0, 0, -10}).left);
}

TEST(AudioSpatial, NonSpatialSourcesIgnoreDistance) {
    AudioSourceSettings s;
    s.volume = 0.5f;
    s.position = {1000, 0, 0};
    StereoGains g = sourceGains(s, ListenerPose{});
    EXPECT_FLOAT_EQ(g.left, 0.5f);
    EXPECT_FLOAT_EQ(g.right, 0.5f);
    // The same settings, 1000 m from the listener, now fall silent in both ears.
    s.spatial = true;
    g = sourceGains(s, ListenerPose{});
    EXPECT_EQ(g.left + g.right, 0.0f);
}

}  // namespace
}  // namespace ws
