/*
 * Checks the bars that fill up on the selection screens and the panels that swap the screen's
 * music while they show. Each test builds a small scene at build position 2 through MenuFixture
 * and steps it in frames of 0.02 s, so a length of time is a count of frames. The advertisement
 * requests and the time scale are global: FillerStrip clears the requests before and after its
 * test, and MenuFixture puts the time scale back to 1. The music tests instead look right after a
 * panel is shown or hidden, with no frame between, so the swap must happen within setActive.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "MenuFixture.h"
#include "frontend/Filler.h"
#include "frontend/FillerModeSlcn.h"
#include "frontend/OnEnableModesGuns.h"
#include "frontend/Soundschange.h"
#include "frontend/fillerguns.h"
#include "frontend/loadinSound.h"
#include "frontend/onenableloading.h"
#include "platform/ads/AdService.h"
#include "platform/audio/AudioClip.h"
#include "platform/audio/scene/AudioSource.h"
#include "platform/audio/scene/AudioSystem.h"
#include "platform/ui/Slider.h"
#include "platform/ui/Text.h"

namespace {

// --- the selection screens' fillers ---------------------------------------------------------

/// A panel and, on a strip of its own, a filler watching it with the advertisement trigger
/// switched off as the scene leaves it.
template <class FillerT>
struct FillerStrip {
    MenuFixture f{2, [](ws::Scene& s) {
                      auto& panel = s.createObject("Panel");
                      auto& strip = s.createObject("Strip");
                      auto& c = strip.addComponent<FillerT>();
                      // The two fillers name their panel field differently. The choice is made at
                      // compile time, because the branch not taken names a field that the type
                      // does not have.
                      if constexpr (std::is_same_v<FillerT, fillerguns>)
                          c.GunsPanel = &panel;
                      else
                          c.ModePanel = &panel;
                      c.LoadingSlider = &s.createObject("Bar", &strip).addComponent<ws::Slider>();
                      c.PercenText = &s.createObject("Percent", &strip).addComponent<ws::Text>();
                      auto& ads = strip.addComponent<OnEnableModesGuns>();
                      ads.isInterstitial = true;
                      // Left on, the trigger could ask for its advertisement as the scene opens,
                      // and the check at half time that nothing has been requested would fail.
                      ads.setEnabled(false);
                  }};
    FillerT* c = nullptr;
    FillerStrip() {
        // The scene is already loaded here, as f is built before this body runs, so requests made
        // during loading are dropped too.
        ws::AdService::get().clear();
        f.frames(1);
        c = f.template find<FillerT>();
    }
    ~FillerStrip() { ws::AdService::get().clear(); }
};

template <class T>
class SixSecondFiller : public ::testing::Test {};
using Fillers = ::testing::Types<fillerguns, FillerModeSlcn>;
// Runs each TYPED_TEST below once for fillerguns and once for FillerModeSlcn, holding both to the
// same timing.
TYPED_TEST_SUITE(SixSecondFiller, Fillers);

TYPED_TEST(SixSecondFiller, FillsInSixSecondsThenAsksForTheSelectionAdvertisementAndHides) {
    FillerStrip<TypeParam> s;
    s.f.frames(149);  // 3 s with the opening frame
    EXPECT_NEAR(s.c->LoadingSlider->value(), 0.5f, 1e-4);
    EXPECT_EQ(s.c->PercenText->text, "50 %");
    EXPECT_TRUE(ws::AdService::get().requests().empty());
    // These frames bring the total to 300, or 6 s. The strip then hides itself and puts its bar
    // back to 0, ready to fill again, with exactly one request made.
    s.f.frames(150);
    EXPECT_FALSE(s.c->gameObject().activeSelf());
    EXPECT_EQ(s.c->LoadingSlider->value(), 0.f);
    EXPECT_EQ(ws::AdService::get().requests(), std::vector<std::string>{"interstitial:level-selection"});
}

TYPED_TEST(SixSecondFiller, StandsStillWhileGameTimeIsStopped) {
    FillerStrip<TypeParam> s;
    ws::Time::setTimeScale(0.f);
    // 400 frames are 8 s of real time, enough to fill the bar if it ignored the stopped clock. The
    // opening frame ran at normal speed and may have added 0.02 / 6, about 0.003, hence a limit of
    // 0.01 and not 0.
    s.f.frames(400);
    EXPECT_TRUE(s.c->gameObject().activeSelf());
    EXPECT_LT(s.c->LoadingSlider->value(), 0.01f);
}

TEST(Filler, FillsInSevenSecondsAndStaysFull) {
    MenuFixture f{2, [](ws::Scene& s) {
                      auto& strip = s.createObject("Strip");
                      auto& c = strip.addComponent<Filler>();
                      c.Loading = &s.createObject("Bar", &strip).addComponent<ws::Slider>();
                      c.percent = &s.createObject("Percent", &strip).addComponent<ws::Text>();
                  }};
    // No opening frame has run here, unlike in FillerStrip, so 175 frames are the full 3.5 s, half
    // of seven. The next 400 bring it to 11.5 s, well past the end, to show that the bar neither
    // overruns nor hides.
    f.frames(175);
    auto* c = f.find<Filler>();
    EXPECT_NEAR(c->Loading->value(), 0.5f, 1e-4);
    EXPECT_EQ(c->percent->text, "50 %");
    f.frames(400);
    EXPECT_TRUE(c->gameObject().activeSelf());
    EXPECT_EQ(c->Loading->value(), 1.f);
    EXPECT_EQ(c->percent->text, "100 %");
}

// --- music swaps --------------------------------------------------------------------------

void addAudio(HeadlessWorld& w) {
    // Passed to MenuFixture as its services, so the audio system and the clip exist before the
    // scene opens and its music starts. The sources find the clip by the name "tune".
    auto& audio = w.world.addSystem(std::make_unique<ws::AudioSystem>(ws::AudioSystemOptions{false}));
    audio.library().add(ws::makeAudioClip("tune", std::vector<float>(ws::AudioClip::kSampleRate, 0.1f)));
}

/// A screen with its music playing and hidden panels that swap it.
struct MusicScreen {
    MenuFixture f{2,
                  [](ws::Scene& s) {
                      // Builds a looping source on an object of its own. The last argument decides
                      // whether it plays from the start, which only the screen's music does.
                      auto music = [&s](const char* n, ws::GameObject* parent, bool playing) -> ws::AudioSource& {
                          auto& a = s.createObject(n, parent).addComponent<ws::AudioSource>();
                          a.clip = "tune";
                          a.loop = true;
                          a.playOnAwake = playing;
                          return a;
                      };
                      auto& screenMusic = music("Music", nullptr, true);
                      auto& panel = s.createObject("Panel");
                      // The panels are hidden while the scene is built, so their swaps first
                      // happen when a test shows them.
                      panel.setActive(false);
                      auto& sound = panel.addComponent<loadinSound>();
                      sound.GameMusic = &screenMusic;
                      sound.LoadingSound = &music("LoadingSound", nullptr, false);
                      auto& stopper = s.createObject("Stopper");
                      stopper.setActive(false);
                      stopper.addComponent<onenableloading>().GameMusic = &screenMusic;
                      auto& swap = s.createObject("Swap");
                      swap.setActive(false);
                      auto& own = swap.addComponent<ws::AudioSource>();
                      own.clip = "tune";
                      // The panel's own source starts switched off and Soundschange is given only
                      // the screen's source, so it has to find this one on its own object.
                      own.setEnabled(false);
                      swap.addComponent<Soundschange>().Gamesound = &screenMusic;
                  },
                  addAudio};
    ws::AudioSource* source(const char* n) { return f.object(n)->getComponent<ws::AudioSource>(); }
};

TEST(MusicSwaps, TheLoadingPanelStopsTheMusicForItsSoundAndGivesItBack) {
    MusicScreen m;
    m.f.frames(2);
    ASSERT_TRUE(m.source("Music")->isPlaying());
    m.f.object("Panel")->setActive(true);
    EXPECT_FALSE(m.source("Music")->isPlaying());
    EXPECT_TRUE(m.source("LoadingSound")->isPlaying());
    m.f.object("Panel")->setActive(false);
    EXPECT_TRUE(m.source("Music")->isPlaying());
    EXPECT_FALSE(m.source("LoadingSound")->isPlaying());

    // The music is playing again at this point, which the check needs: had it still been stopped,
    // the silence would prove nothing about the stopper.
    m.f.object("Stopper")->setActive(true);
    EXPECT_FALSE(m.source("Music")->isPlaying());
}

TEST(MusicSwaps, APanelWithItsOwnSoundSwitchesTheScreensSoundOffWhileItShows) {
    MusicScreen m;
    m.f.frames(1);
    ws::GameObject* swap = m.f.object("Swap");
    swap->setActive(true);
    // This swap works on the enabled state of the two sources, where the loading panel stops and
    // starts playback, so the test reads enabled() and not isPlaying().
    EXPECT_FALSE(m.source("Music")->enabled());
    EXPECT_TRUE(swap->getComponent<ws::AudioSource>()->enabled());
    swap->setActive(false);
    EXPECT_TRUE(m.source("Music")->enabled());
    EXPECT_FALSE(swap->getComponent<ws::AudioSource>()->enabled());
}
}  // namespace
