// Play state as the game sees it, tracked headless (no device, nothing mixed).

#include <gtest/gtest.h>

#include "platform/audio/AudioEngine.h"

namespace ws {
namespace {

// The clip's length comes only from its sample count, seconds times kSampleRate cut to a whole
// number. The sample value plays no part in these tests, which look at time and play state.
AudioClipPtr constantClip(const char* name, double seconds, float value = 0.5f) {
    return makeAudioClip(name, std::vector<float>(std::size_t(seconds * AudioClip::kSampleRate), value));
}

/// Steps the engine like frames of a game at 60 fps.
void run(AudioEngine& engine, double seconds) {
    // Time moves in whole frames, so a duration between two frames is rounded up. The 1e-9 margin
    // absorbs the rounding error that builds up in t: 0.5 s is 30 steps, and a sum landing just
    // under 0.5 would otherwise add a 31st.
    for (double t = 0; t < seconds - 1e-9; t += 1.0 / 60.0) engine.update(1.0 / 60.0);
}

TEST(AudioPlayback, MainClipPlaysStopsAndEndsAfterItsLength) {
    AudioEngine engine;
    ASSERT_FALSE(engine.hasDevice());
    AudioSourceId src = engine.createSource();
    EXPECT_FALSE(engine.play(src)) << "no clip yet";
    engine.setClip(src, constantClip("one_second", 1.0));

    EXPECT_TRUE(engine.play(src));
    EXPECT_TRUE(engine.isPlaying(src));
    run(engine, 0.5);
    // The tolerance is a little over one frame of 1/60 s.
    EXPECT_NEAR(engine.time(src), 0.5, 0.02);
    EXPECT_TRUE(engine.isPlaying(src));
    // 0.5 s and 0.55 s make 1.05 s, just past the end of the clip.
    run(engine, 0.55);
    EXPECT_FALSE(engine.isPlaying(src)) << "ended after its one-second length";
    // A source that ended by itself reports time zero, not the clip's length.
    EXPECT_EQ(engine.time(src), 0.0);

    engine.play(src);
    run(engine, 0.3);
    engine.stop(src);
    EXPECT_FALSE(engine.isPlaying(src));
    engine.play(src);
    EXPECT_NEAR(engine.time(src), 0.0, 1e-9) << "play after stop starts over";
}

TEST(AudioPlayback, LoopKeepsPlayingAndWrapsItsTime) {
    AudioEngine engine;
    AudioSourceId src = engine.createSource();
    engine.setClip(src, constantClip("loop", 1.0));
    engine.setLoop(src, true);
    engine.play(src);
    // Two whole rounds and a quarter of the third, so the wrapped time is 0.25 s.
    run(engine, 2.25);
    EXPECT_TRUE(engine.isPlaying(src));
    EXPECT_NEAR(engine.time(src), 0.25, 0.02);
    engine.setLoop(src, false);
    // Goes on from 0.25 s to 1.05 s. Without the loop flag the end of the current round is final.
    run(engine, 0.8);
    EXPECT_FALSE(engine.isPlaying(src)) << "a loop switched off ends at the clip's end";
}

TEST(AudioPlayback, PauseHoldsTheTimeAndUnpauseGoesOn) {
    AudioEngine engine;
    AudioSourceId src = engine.createSource();
    engine.setClip(src, constantClip("clip", 1.0));
    engine.play(src);
    run(engine, 0.4);
    engine.pause(src);
    EXPECT_FALSE(engine.isPlaying(src));
    EXPECT_TRUE(engine.isPaused(src));
    // Five seconds would run far past the one-second clip if a paused source still advanced.
    run(engine, 5.0);
    EXPECT_NEAR(engine.time(src), 0.4, 0.02);
    engine.unpause(src);
    // 0.4 s before the pause and 0.5 s after it reach 0.9 s, still inside the clip; the next 0.2 s
    // pass its end.
    run(engine, 0.5);
    EXPECT_TRUE(engine.isPlaying(src));
    run(engine, 0.2);
    EXPECT_FALSE(engine.isPlaying(src));
}

TEST(AudioPlayback, OneShotsOverlapAndEachEndsAfterItsOwnLength) {
    AudioEngine engine;
    AudioSourceId src = engine.createSource();
    AudioClipPtr shot = constantClip("shot", 0.5);
    engine.playOneShot(src, shot);
    run(engine, 0.25);
    engine.playOneShot(src, shot);
    EXPECT_EQ(engine.oneShotCount(src), 2) << "a second shot does not cut the first";
    EXPECT_TRUE(engine.isPlaying(src));
    // isPlaying counts one-shots as well, while isMainPlaying looks only at the clip given by
    // setClip, and this source has none.
    EXPECT_FALSE(engine.isMainPlaying(src));
    // Now at 0.55 s: the first shot is over, and the second, started at 0.25 s, is 0.3 s into its
    // own 0.5 s.
    run(engine, 0.3);
    EXPECT_EQ(engine.oneShotCount(src), 1) << "the first ended at 0.5 s";
    run(engine, 0.25);
    EXPECT_EQ(engine.oneShotCount(src), 0);
    EXPECT_FALSE(engine.isPlaying(src));

    engine.playOneShot(src, shot);
    engine.playOneShot(src, shot);
    engine.stop(src);
    EXPECT_EQ(engine.oneShotCount(src), 0) << "stop silences one-shots too";
}

// The expected length is the clip's one second divided by the pitch, so pitch 0.25 gives 4 s.
struct PitchCase {
    float pitch;
    double lengthSeconds;  // of a 1 s clip
};

class AudioPitch : public ::testing::TestWithParam<PitchCase> {};

TEST_P(AudioPitch, ChangesHowLongAOneSecondClipLasts) {
    const PitchCase c = GetParam();
    AudioEngine engine;
    AudioSourceId src = engine.createSource();
    engine.setPitch(src, c.pitch);
    engine.playOneShot(src, constantClip("clip", 1.0));
    // Stops three frames short of the expected end; the next run lands three frames beyond it. The
    // end is thus pinned to within 0.05 s on either side.
    run(engine, c.lengthSeconds - 0.05);
    EXPECT_TRUE(engine.isPlaying(src)) << "still playing just before " << c.lengthSeconds << " s";
    run(engine, 0.1);
    EXPECT_FALSE(engine.isPlaying(src)) << "over just after " << c.lengthSeconds << " s";
}

INSTANTIATE_TEST_SUITE_P(Lengths, AudioPitch,
                         ::testing::Values(PitchCase{1.0f, 1.0}, PitchCase{0.5f, 2.0}, PitchCase{2.0f, 0.5},
                                           PitchCase{0.25f, 4.0}));

TEST(AudioPlayback, PitchZeroHoldsPlaybackWhereItIs) {
    AudioEngine engine;
    AudioSourceId src = engine.createSource();
    engine.setClip(src, constantClip("clip", 1.0));
    engine.play(src);
    run(engine, 0.3);
    engine.setPitch(src, 0.0f);
    run(engine, 3.0);
    // Pitch zero is not a pause or a stop: the source still counts as playing, only its time
    // stands still.
    EXPECT_TRUE(engine.isPlaying(src));
    EXPECT_NEAR(engine.time(src), 0.3, 0.02);
}

TEST(AudioPlayback, DestroyedAndFinishedFireAndForgetSourcesGoStale) {
    AudioEngine engine;
    AudioSourceId src = engine.createSource();
    engine.destroySource(src);
    EXPECT_FALSE(engine.exists(src));
    EXPECT_FALSE(engine.play(src));
    AudioSourceId reused = engine.createSource();
    // The slot's index is handed out again, so the index alone cannot tell the two ids apart;
    // exists must still refuse the old one.
    EXPECT_EQ(reused.index, src.index);
    EXPECT_FALSE(engine.exists(src)) << "an old id never reaches the slot's new source";

    AudioSourceId hit = engine.playAtPoint(constantClip("hit", 0.2), {0, 0, 5});
    EXPECT_TRUE(engine.isPlaying(hit));
    run(engine, 0.3);
    EXPECT_FALSE(engine.exists(hit)) << "frees itself once played";
    // The one left is the source in the reused slot; the finished hit no longer counts.
    EXPECT_EQ(engine.sourceCount(), 1);
}

TEST(AudioPlayback, SetTimeStartsPlaybackPartWay) {
    AudioEngine engine;
    AudioSourceId src = engine.createSource();
    engine.setClip(src, constantClip("clip", 1.0));
    // A time set before play is kept as the starting point. From 0.75 s, another 0.3 s passes the
    // end at 1 s.
    engine.setTime(src, 0.75);
    engine.play(src);
    EXPECT_NEAR(engine.time(src), 0.75, 1e-3);
    run(engine, 0.3);
    EXPECT_FALSE(engine.isPlaying(src));
}

}  // namespace
}  // namespace ws
