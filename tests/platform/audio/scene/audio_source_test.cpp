// Sound on scene objects: AudioSource and AudioListener components heard through the
// world's AudioSystem, headless.

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdlib>

#include "platform/audio/scene/AudioListener.h"
#include "platform/audio/scene/AudioSource.h"
#include "platform/audio/scene/AudioSystem.h"
#include "support/HeadlessWorld.h"

namespace ws {
namespace {

/// A sine tone of `seconds`, loud enough to measure after distance fading.
AudioClipPtr tone(const std::string& name, double seconds) {
    // Seconds times the sample rate, cut to a whole number of samples.
    std::vector<float> s(size_t(seconds * AudioClip::kSampleRate));
    for (size_t i = 0; i < s.size(); ++i)
        s[i] = 0.8f * std::sin(float(i) * 2.f * 3.14159265f * 440.f / AudioClip::kSampleRate);
    return makeAudioClip(name, std::move(s));
}

// The world takes ownership of the audio system, and audio is a reference to it. HeadlessWorld is
// the base, so world exists before the reference is bound. The false option asks for no sound
// device. Both clips are in the library before any source names them: "short" lasts 0.5 s and
// "long" 4 s.
struct AudioWorld : HeadlessWorld {
    AudioSystem& audio;
    AudioWorld() : audio(world.addSystem(std::make_unique<AudioSystem>(AudioSystemOptions{false}))) {
        audio.library().add(tone("short", 0.5));
        audio.library().add(tone("long", 4.0));
    }
    // Makes an "Emitter" object, under parent if one is given, with a source on it. The fields are
    // filled in after addComponent, so a test that relies on playOnAwake runs a frame before it
    // looks.
    AudioSource& source(const std::string& clip, bool playOnAwake = false, GameObject* parent = nullptr) {
        GameObject& o = scene->createObject("Emitter", parent);
        AudioSource& s = o.addComponent<AudioSource>();
        s.clip = clip;
        s.playOnAwake = playOnAwake;
        return s;
    }
    /// Largest sample of `frames` mixed stereo frames.
    float loudness(int frames = 4096) {
        // Two floats per frame, left and right interleaved. Only the second block is measured, so
        // gains still on their way from the previous settings do not count towards the peak.
        std::vector<float> out(size_t(frames) * 2);
        audio.engine().mix(out.data(), frames);  // the first block ramps to the new gains
        audio.engine().mix(out.data(), frames);
        float peak = 0.f;
        for (float v : out) peak = std::max(peak, std::abs(v));
        return peak;
    }
};

TEST(AudioSource, PlaysStopsLoopsAndStopsWhenSwitchedOff) {
    AudioWorld w;
    AudioSource& s = w.source("short");
    EXPECT_FALSE(s.isPlaying()) << "playOnAwake off: silent until asked";
    s.play();
    EXPECT_TRUE(s.isPlaying());
    w.frames(10);  // 0.2 s of 0.5
    EXPECT_TRUE(s.isPlaying());
    EXPECT_NEAR(s.time(), 0.2, 1e-3);
    // 30 frames of 0.02 s make 0.6 s, past the clip's 0.5 s.
    w.frames(20);
    EXPECT_FALSE(s.isPlaying()) << "a clip that does not loop ends";

    s.loop = true;
    s.play();
    w.frames(60);  // 1.2 s: more than twice round
    EXPECT_TRUE(s.isPlaying());
    // 1.2 s less two rounds of 0.5 s leaves 0.2 s.
    EXPECT_NEAR(s.time(), 0.2, 1e-3);
    s.stop();
    EXPECT_FALSE(s.isPlaying());

    s.play();
    // Takes effect at once: no frame runs before the check.
    s.setEnabled(false);
    EXPECT_FALSE(s.isPlaying()) << "switching the component off stops it";

    AudioSource& awake = w.source("long", true);
    w.frames(1);
    EXPECT_TRUE(awake.isPlaying()) << "playOnAwake plays as the component comes on";
    // Hiding the object stops the sound at once, and showing it again starts playOnAwake anew,
    // both without a frame in between.
    awake.gameObject().setActive(false);
    EXPECT_FALSE(awake.isPlaying());
    awake.gameObject().setActive(true);
    EXPECT_TRUE(awake.isPlaying());

    // Counted before the removal, as other sources live in this world too; the check is on the
    // difference of one.
    const int before = w.audio.engine().sourceCount();
    w.world.remove(awake.gameObject());
    w.world.runFrame(0.02);  // removal takes effect at the end of the frame
    EXPECT_EQ(w.audio.engine().sourceCount(), before - 1) << "removal frees the engine source";
}

TEST(AudioSource, PauseHoldsThePlaceAndOneShotsOverlap) {
    AudioWorld w;
    AudioSource& s = w.source("long");
    s.play();
    w.frames(10);
    s.pause();
    EXPECT_FALSE(s.isPlaying());
    w.frames(10);
    EXPECT_NEAR(s.time(), 0.2, 1e-3) << "paused: the place is kept";
    s.unPause();
    w.frames(5);
    // 0.2 s before the pause plus five frames of 0.02 s after it. The ten paused frames add
    // nothing.
    EXPECT_NEAR(s.time(), 0.3, 1e-3);

    s.playOneShot("short");
    s.playOneShot("short", 0.5f);
    EXPECT_EQ(w.audio.engine().oneShotCount(s.sourceId()), 2);
    // An unknown name is logged and starts nothing, so the count stays at the two shots above.
    s.playOneShot("no_such_clip");
    EXPECT_TRUE(Log::contains("no clip called \"no_such_clip\""));
    EXPECT_EQ(w.audio.engine().oneShotCount(s.sourceId()), 2);
}

// The settings are copied from the template, but each copy needs its own engine source; with a
// shared id, stopping one would silence both.
TEST(AudioSource, TemplateCopiesGetSourcesOfTheirOwn) {
    AudioWorld w;
    GameObject& bear = w.scene->createTemplate("Bear");
    AudioSource& growl = bear.addComponent<AudioSource>();
    growl.clip = "long";
    growl.loop = true;
    GameObject& a = w.scene->instantiate(bear);
    GameObject& b = w.scene->instantiate(bear);
    AudioSource* sa = a.getComponent<AudioSource>();
    AudioSource* sb = b.getComponent<AudioSource>();
    ASSERT_TRUE(sa && sb);
    // Nobody calls play: playOnAwake is left at its default, which is on, and this frame lets the
    // copies start.
    w.frames(1);
    EXPECT_TRUE(sa->isPlaying());
    EXPECT_TRUE(sb->isPlaying());
    EXPECT_FALSE(sa->sourceId() == sb->sourceId());
    sa->stop();
    EXPECT_TRUE(sb->isPlaying()) << "stopping one copy leaves the other";
}

// One row of the pitch table: what the game sets and what the engine should end up playing.
struct PitchCase {
    float timeScale;
    float pitch;
    bool ignoreTimeScale;
    float heard;  ///< expected pitch; 0 = held where it is
};

TEST(AudioSource, PitchFollowsTheTimeScaleUnlessFlagged) {
    // The heard pitch is the source's own pitch times the time scale, so 0.5 and 0.5 give 0.25. A
    // slow but running scale does not take it below the floor, yet the floor never raises a source
    // above its own pitch: 0.1 at scale 0.01 stays 0.1. Scale zero holds the sound, and
    // ignoreTimeScale leaves the pitch as set.
    const PitchCase cases[] = {
        {1.f, 1.f, false, 1.f},     {0.5f, 1.f, false, 0.5f},
        {0.5f, 0.5f, false, 0.25f}, {0.01f, 1.f, false, AudioSystem::kDefaultPitchFloor},  // deep, but still heard
        {0.01f, 0.1f, false, 0.1f},  // already below the floor: its own pitch
        {0.f, 1.f, false, 0.f},     {1.f, 1.f, true, 1.f},
        {0.01f, 1.f, true, 1.f},    {0.f, 0.8f, true, 0.8f},  // music plays on under a pause menu
    };
    for (const PitchCase& c : cases) {
        SCOPED_TRACE(testing::Message() << "time scale " << c.timeScale << ", pitch " << c.pitch
                                        << (c.ignoreTimeScale ? ", ignoring it" : ""));
        AudioWorld w;
        AudioSource& s = w.source("long");
        s.loop = true;
        s.pitch = c.pitch;
        s.ignoreTimeScale = c.ignoreTimeScale;
        s.play();
        Time::setTimeScale(c.timeScale);
        // Lets the new time scale reach the engine before t0 is read, so the measured stretch runs
        // at one steady pitch.
        w.frames(1);
        const double t0 = s.time();
        w.frames(10);  // 0.2 real seconds
        // Frames last 0.02 s of real time whatever the scale, so the clip advances by 0.2 s times
        // the heard pitch: 0.05 s at 0.25.
        EXPECT_NEAR(s.time() - t0, 0.2 * c.heard, 1e-3);
        EXPECT_TRUE(s.isPlaying()) << "held by the time scale still counts as playing";
        const AudioSourceSettings settings = w.audio.engine().settings(s.sourceId());
        // A scale of zero shows up in the engine as a pause rather than as pitch zero, while the
        // component goes on reporting that it plays.
        if (c.heard > 0.f) {
            EXPECT_NEAR(settings.pitch, c.heard, 1e-5);
            EXPECT_FALSE(w.audio.engine().isPaused(s.sourceId()));
        } else {
            EXPECT_TRUE(w.audio.engine().isPaused(s.sourceId()));
        }
    }
}

TEST(AudioSource, HeldByTimeScaleZeroGoesOnWhenTimeDoes) {
    AudioWorld w;
    AudioSource& s = w.source("long");
    s.play();
    w.frames(10);
    Time::setTimeScale(0.f);
    w.frames(10);
    // The tolerance is one frame of 0.02 s, as is the one after time resumes.
    EXPECT_NEAR(s.time(), 0.2, 2e-2);
    s.playOneShot("short");  // a sound started in a paused game waits for it too
    // Starting a one-shot must not lift the hold on the engine source.
    EXPECT_TRUE(w.audio.engine().isPaused(s.sourceId()));
    Time::setTimeScale(1.f);
    w.frames(10);
    // 0.2 s before the hold and 0.2 s after it; the held frames are not caught up.
    EXPECT_NEAR(s.time(), 0.4, 2e-2);
    EXPECT_TRUE(s.isPlaying());
}

TEST(AudioSource, DistanceFadeFollowsTheObjectAndTheListener) {
    AudioWorld w;
    GameObject& camera = w.scene->createObject("Main Camera");
    camera.addComponent<AudioListener>();
    GameObject& animal = w.scene->createObject("Animal");
    animal.transform().setPosition({0.f, 0.f, 2.f});
    // The source sits on a child of the animal and never moves by itself. Its engine position must
    // therefore follow the parent's.
    AudioSource& s = w.source("long", false, &animal);
    s.spatial = true;
    s.loop = true;
    s.minDistance = 1.f;
    s.maxDistance = 100.f;
    s.play();
    // Positions reach the engine in a frame, so each move below is followed by one before anything
    // is measured.
    w.frames(1);
    const float near = w.loudness();
    EXPECT_GT(near, 0.1f);

    animal.transform().setPosition({0.f, 0.f, 40.f});
    w.frames(1);
    EXPECT_EQ(w.audio.engine().settings(s.sourceId()).position, glm::vec3(0.f, 0.f, 40.f));
    const float far = w.loudness();
    EXPECT_LT(far, near * 0.25f) << "farther away is quieter";
    EXPECT_GT(far, 0.f);

    animal.transform().setPosition({0.f, 0.f, 150.f});
    w.frames(1);
    EXPECT_FLOAT_EQ(w.loudness(), 0.f) << "silent past the maximum distance";

    // The object is at 150 and the listener at 148, so they are 2 m apart again and the loudness
    // must return to that of the first measurement.
    camera.transform().setPosition({0.f, 0.f, 148.f});  // the listener walks up to it
    w.frames(1);
    EXPECT_NEAR(w.loudness(), near, near * 0.05f);

    s.spatial = false;  // a flat source does not care where it is
    camera.transform().setPosition({0.f, 0.f, -500.f});
    w.frames(1);
    // Though 650 m away, it is louder than before: at 2 m the spatial source was already past its
    // 1 m minimum distance and slightly faded.
    EXPECT_GT(w.loudness(), near);
}

TEST(AudioSystem, StartsWithTheSoundsItIsHandedAndAMasterVolume) {
    HeadlessWorld hw;
    SoundLibrary sounds;
    sounds.add(tone("shot", 0.3));
    sounds.add(tone("boom", 1.5));
    AudioSystem& audio = hw.world.addSystem(std::make_unique<AudioSystem>(AudioSystemOptions{}, sounds));
    EXPECT_EQ(AudioSystem::get(), &audio);
    EXPECT_FALSE(audio.hasDevice()) << "headless: no sound card is opened";
    // Names come back in alphabetical order, not in the order added.
    EXPECT_EQ(audio.library().names(), (std::vector<std::string>{"boom", "shot"}));

    AudioSource& shot = hw.scene->createObject("Emitter").addComponent<AudioSource>();
    shot.playOnAwake = false;
    // Works straight after addComponent, with no frame run first.
    shot.playOneShot("shot");
    EXPECT_TRUE(shot.isPlaying());

    // The volume set through the static listener call is the audio system's master volume, and
    // reads back the same from both sides.
    AudioListener::setVolume(0.3f);
    EXPECT_FLOAT_EQ(audio.masterVolume(), 0.3f);
    EXPECT_FLOAT_EQ(AudioListener::volume(), 0.3f);

    const AudioSourceId boom = audio.playClipAtPoint("boom", {0.f, 0.f, 10.f});
    EXPECT_TRUE(audio.engine().isPlaying(boom));
    // 1.5 s at 0.02 s a frame is 75 frames. The two extra cover the cut to a whole number and the
    // frame in which the source is freed.
    hw.frames(int(audio.library().find("boom")->length() / 0.02) + 2);
    EXPECT_FALSE(audio.engine().exists(boom)) << "a sound placed in the world frees itself";
}

TEST(AudioSystem, WindowedPlayOpensTheCardAndAFailedOpenRunsSilent) {
    const char* was = std::getenv("SDL_AUDIODRIVER");
    // Copied now, because the setenv calls below may invalidate the pointer from getenv.
    // Afterwards was serves only to tell whether the variable was set at all.
    const std::string saved = was ? was : "";
    for (const bool works : {true, false}) {
        SCOPED_TRACE(works ? "a sound card" : "no sound card");
        // SDL's dummy driver opens without any hardware, while an unknown name makes opening fail.
        // The variable must be set before the audio system is made, as that is when the device is
        // opened.
        setenv("SDL_AUDIODRIVER", works ? "dummy" : "no_such_driver", 1);
        HeadlessWorld hw;
        AudioSystem& audio = hw.world.addSystem(std::make_unique<AudioSystem>(AudioSystemOptions{true}));
        audio.library().add(tone("long", 4.0));
        EXPECT_EQ(audio.hasDevice(), works);
        EXPECT_EQ(Log::contains("no sound device"), !works);
        AudioSource& s = hw.scene->createObject("Music").addComponent<AudioSource>();
        s.clip = "long";
        hw.frames(2);
        EXPECT_TRUE(s.isPlaying()) << "either way the game goes on";
    }
    // The environment belongs to the whole process, so later tests need it back as it was. A
    // variable that was unset is removed again, not left as an empty string.
    if (was)
        setenv("SDL_AUDIODRIVER", saved.c_str(), 1);
    else
        unsetenv("SDL_AUDIODRIVER");
}

}  // namespace
}  // namespace ws
