// What the mixer actually writes: levels, pan, resampling, and the real
// device path with SDL's dummy driver.

#include <gtest/gtest.h>

#include <chrono>
#include <cmath>
#include <cstdlib>
#include <thread>

#include "platform/audio/AudioEngine.h"
#include "platform/audio/SoundLibrary.h"
#include "support/LogCapture.h"

namespace ws {
namespace {

constexpr int kRate = AudioClip::kSampleRate;

AudioClipPtr sineClip(float hz, double seconds) {
    // The length is cut down to whole samples. The wave starts at zero and peaks at 0.8, which the
    // device test compares its output peak with.
    std::vector<float> s(std::size_t(seconds * kRate));
    for (std::size_t i = 0; i < s.size(); ++i) s[i] = 0.8f * std::sin(6.2831853f * hz * float(i) / kRate);
    return makeAudioClip("sine", std::move(s));
}

// A mixed block with the two channels interleaved, left at even indices and right at odd ones.
// Channel 0 is left and 1 is right.
struct Stereo {
    std::vector<float> frames;
    float left(std::size_t i) const { return frames[2 * i]; }
    float right(std::size_t i) const { return frames[2 * i + 1]; }
    float rms(int channel) const {
        double sum = 0;
        for (std::size_t i = channel; i < frames.size(); i += 2) sum += double(frames[i]) * frames[i];
        return float(std::sqrt(sum / (frames.size() / 2)));
    }
    int upwardZeroCrossings(int channel) const {
        int n = 0;
        // Starts at the second frame because each sample is compared with the previous one of the
        // same channel. A wave that begins at exactly zero gets no crossing counted there.
        for (std::size_t i = 2 + channel; i < frames.size(); i += 2) n += frames[i - 2] < 0 && frames[i] >= 0;
        return n;
    }
};

// The count is in frames, so the buffer holds twice as many floats. Each call moves the engine's
// playback on by that many frames, which is how the tests pass time without a device.
Stereo mix(AudioEngine& engine, int count) {
    Stereo out{std::vector<float>(std::size_t(2 * count))};
    engine.mix(out.frames.data(), count);
    return out;
}

TEST(AudioMix, AConstantClipComesOutAtItsLevelTimesVolumes) {
    AudioEngine engine;
    AudioSourceId src = engine.createSource();
    engine.setClip(src, makeAudioClip("dc", std::vector<float>(kRate, 0.5f)));
    engine.play(src);
    Stereo a = mix(engine, 512);
    EXPECT_NEAR(a.left(300), 0.5f, 1e-5f);
    EXPECT_NEAR(a.right(300), 0.5f, 1e-5f);

    engine.setVolume(src, 0.5f);
    engine.setMasterVolume(0.5f);
    mix(engine, 512);  // gains glide over one block to avoid clicks
    Stereo b = mix(engine, 512);
    // The level 0.5 times the source volume 0.5 times the master volume 0.5 is 0.125.
    EXPECT_NEAR(b.left(100), 0.125f, 1e-5f);

    engine.stop(src);
    Stereo c = mix(engine, 512);
    // Compared exactly: the first block after a stop must already hold nothing but zeros.
    EXPECT_EQ(c.rms(0) + c.rms(1), 0.0f);
}

TEST(AudioMix, SpatialSourceIsPannedAndFadesWithDistance) {
    AudioEngine engine;
    AudioSourceSettings s;
    s.spatial = true;
    s.loop = true;
    s.minDistance = 1.0f;
    s.maxDistance = 50.0f;
    s.position = {5, 0, 0};  // to the listener's right
    AudioSourceId src = engine.createSource(s);
    engine.setClip(src, sineClip(440.0f, 1.0));
    engine.play(src);
    Stereo near = mix(engine, 4096);
    EXPECT_GT(near.rms(1), near.rms(0) * 2.0f) << "right ear louder";

    engine.setPosition(src, {20, 0, 0});
    // This block is thrown away so that the gains finish gliding to the new distance before the
    // level is measured.
    mix(engine, 512);
    Stereo far = mix(engine, 4096);
    EXPECT_LT(far.rms(1), near.rms(1) * 0.5f);
    EXPECT_GT(far.rms(1), 0.0f);

    engine.setPosition(src, {60, 0, 0});
    mix(engine, 512);
    Stereo gone = mix(engine, 4096);
    // At 60 the source is beyond its maximum distance of 50, so the result must be exactly zero
    // and not just quiet.
    EXPECT_EQ(gone.rms(0) + gone.rms(1), 0.0f) << "silent past the max distance";
    EXPECT_TRUE(engine.isPlaying(src)) << "but still playing";
}

TEST(AudioMix, HalfPitchHalvesTheFrequency) {
    AudioEngine engine;
    AudioSourceId src = engine.createSource();
    engine.setClip(src, sineClip(441.0f, 2.0));
    engine.play(src);
    const int normal = mix(engine, kRate / 2).upwardZeroCrossings(0);  // 0.5 s
    engine.setPitch(src, 0.5f);
    const int slow = mix(engine, kRate / 2).upwardZeroCrossings(0);
    // Half a second of 441 Hz holds 220.5 cycles, and half as many at half pitch. The tolerance of
    // 2 covers the crossings lost at the ends of a block.
    EXPECT_NEAR(normal, 220, 2);
    EXPECT_NEAR(slow, 110, 2);
}

TEST(AudioMix, LoudMixesAreLimitedToFullScale) {
    AudioEngine engine;
    for (int i = 0; i < 8; ++i) {
        // Eight clips at 0.9 add up to 7.2, far over full scale, so the output has to be held at
        // 1.0. The reported peak is the limited value as well.
        AudioSourceId src = engine.createSource();
        engine.playOneShot(src, makeAudioClip("dc", std::vector<float>(4096, 0.9f)));
    }
    Stereo out = mix(engine, 1024);
    EXPECT_FLOAT_EQ(out.left(500), 1.0f);
    EXPECT_FLOAT_EQ(engine.takeOutputPeak(), 1.0f);
}

TEST(AudioMix, DummyDeviceMixesAKnownClipInRealTime) {
    // The last argument keeps a driver already chosen in the environment. This has to run before
    // openDevice, which is when the driver is picked.
    setenv("SDL_AUDIODRIVER", "dummy", 0);
    AudioEngine engine;
    ASSERT_TRUE(engine.openDevice()) << "the dummy driver should always open";
    AudioSourceId src = engine.createSource();
    engine.setClip(src, sineClip(440.0f, 0.5));
    engine.setLoop(src, true);
    engine.play(src);

    const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(3);
    float peak = 0.0f;
    // The device runs on its own clock, so the test polls until enough has been heard and gives up
    // after three seconds instead of hanging.
    while (std::chrono::steady_clock::now() < deadline && (peak < 0.5f || engine.framesRendered() < 4096)) {
        std::this_thread::sleep_for(std::chrono::milliseconds(10));
        // The highest peak over all the polls is kept, because one short reading may miss the top
        // of the wave.
        peak = std::max(peak, engine.takeOutputPeak());
    }
    EXPECT_GE(engine.framesRendered(), 4096u) << "the device pulls frames by itself";
    EXPECT_NEAR(peak, 0.8f, 0.01f) << "and what it gets is the clip";

    std::vector<float> buffer(256);
    engine.mix(buffer.data(), 128);  // refused: the device owns the clock
    engine.closeDevice();
    EXPECT_FALSE(engine.hasDevice());
    EXPECT_TRUE(engine.isPlaying(src)) << "state survives going headless";
}

TEST(AudioMix, GameThreadCanChurnSourcesWhileTheDevicePulls) {
    setenv("SDL_AUDIODRIVER", "dummy", 0);
    AudioEngine engine;
    ASSERT_TRUE(engine.openDevice());
    AudioClipPtr clip = sineClip(300.0f, 0.05);
    const auto until = std::chrono::steady_clock::now() + std::chrono::milliseconds(300);
    std::vector<AudioSourceId> live;
    int round = 0;
    while (std::chrono::steady_clock::now() < until) {
        AudioSourceId id = engine.createSource();
        engine.setClip(id, clip);
        engine.setPitch(id, 0.5f + 0.1f * float(round % 10));
        engine.setSpatial(id, round % 2 == 0);
        engine.play(id);
        engine.playOneShot(id, clip);
        // Hands back nothing the test keeps. The engine has to free these sources itself, and the
        // count at the end checks that it did.
        engine.playAtPoint(clip, {float(round % 7), 0, 3});
        live.push_back(id);
        if (live.size() > 20) {
            // The oldest source goes once there are more than 20, so sources are created and
            // destroyed while the device is mixing.
            engine.destroySource(live.front());
            live.erase(live.begin());
        }
        engine.setListener({{0, 0, float(round % 5)}, {0, 0, 1}, {0, 1, 0}});
        ++round;
        std::this_thread::sleep_for(std::chrono::microseconds(200));
    }
    EXPECT_GT(engine.framesRendered(), 0u);
    // The 50 ms fire-and-forget sources free themselves once played out.
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(2);
    while (engine.sourceCount() > int(live.size()) && std::chrono::steady_clock::now() < deadline)
        std::this_thread::sleep_for(std::chrono::milliseconds(10));
    // Sources made with createSource stay after their clip has ended, so exactly the ones still in
    // the list should be left.
    EXPECT_EQ(engine.sourceCount(), int(live.size()));
}

TEST(SoundLibrary, ARefusedClipIsSaidInTheGamesLog) {
    LogCapture log;
    SoundLibrary library;
    EXPECT_FALSE(library.add(nullptr));
    EXPECT_FALSE(library.add(makeAudioClip("", std::vector<float>(100, 0.1f))));
    // Both a null clip and one with an empty name are refused, and each refusal writes its own
    // line.
    EXPECT_EQ(log.lines().size(), 2u);
    EXPECT_TRUE(log.contains("[audio] refused a clip without a name"));
}

}  // namespace
}  // namespace ws
