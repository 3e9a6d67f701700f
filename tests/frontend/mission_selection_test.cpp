/*
 * Drives the mode choice screen through a small scene built in code. A test picks a mode with
 * SelectMission, lets frames pass while the story types itself out, then reads the stored "Mode"
 * setting, the highlights and the text. Launching with selectMission either changes scene (mode 1)
 * or swaps this screen for the level list (modes 0 and 2). The fixture's component pointer is
 * usable only while that scene is open.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <string>

#include "MenuFixture.h"
#include "frontend/MissionSelection.h"
#include "platform/ui/Text.h"
#include "support/Probe.h"

namespace {
const std::string kStory80(80, 'x');

/// The mode choice screen: three highlights, three stories, the launch and back buttons,
/// the level list panel and a loading panel (watched by a probe).
struct ModeScreen {
    // The 2 is this screen's scene position: the level list tests expect sceneIndex() to be still
    // 2 after a launch.
    MenuFixture f{2, [](ws::Scene& s) {
                      auto& screen = s.createObject("Modes");
                      auto& c = screen.addComponent<MissionSelection>();
                      for (const char* n : {"RampageGlow", "HuntingGlow", "SurvivalGlow"})
                          c.Selector.emplace_back(&s.createObject(n, &screen));
                      // Highlights start hidden, so a lit one can only come from SelectMission.
                      for (const auto& glow : c.Selector) glow->setActive(false);
                      c.storyT = {"Smash the city!", "Hunt in the wild.", "Survive the beast."};
                      c.LevelText = &s.createObject("Story", &screen).addComponent<ws::Text>();
                      c.launchmission = &s.createObject("Launch", &screen);
                      c.BackMain = &s.createObject("Back", &screen);
                      // Back starts hidden and Launch shown, the reverse of what the first test
                      // expects, so the component must have switched both.
                      c.BackMain->setActive(false);
                      // The two panels have no parent, so hiding the screen object leaves them
                      // unaffected.
                      c.levelselectionpanel = &s.createObject("LevelList");
                      c.levelselectionpanel->setActive(false);
                      c.LoadingPanel = &s.createObject("Loading");
                      c.LoadingPanel->setActive(false);
                      Probe::nextLabel = "loading";
                      c.LoadingPanel->addComponent<Probe>();
                  }};
    MissionSelection* c = nullptr;
    ModeScreen() {
        // The fixture member is constructed before this body runs, so the clear drops whatever the
        // journal held by then, including entries from earlier tests.
        Probe::journal.clear();
        f.frames(1);
        c = f.find<MissionSelection>();
    }
    std::string typed() const { return c->LevelText->text; }
    int highlights() const {
        return int(
            std::count_if(c->Selector.begin(), c->Selector.end(), [](const auto& s) { return s->activeSelf(); }));
    }
};

TEST(ModeChoice, OpensWithBackShownAndLaunchHidden) {
    ModeScreen m;
    EXPECT_FALSE(m.c->launchmission->activeSelf());
    EXPECT_TRUE(m.c->BackMain->activeSelf());
    EXPECT_EQ(m.highlights(), 0);
}

TEST(ModeChoice, RampageSurvivalRampageEndsOnRampageTypedFromItsFirstCharacter) {
    ModeScreen m;
    m.c->SelectMission(0);
    m.f.frames(10);
    m.c->SelectMission(2);
    m.f.frames(10);
    EXPECT_EQ(ws::Settings::getInt("Mode"), 2);
    m.c->SelectMission(0);
    EXPECT_EQ(ws::Settings::getInt("Mode"), 0);
    EXPECT_EQ(m.highlights(), 1);
    EXPECT_TRUE(m.c->Selector[0]->activeSelf());
    EXPECT_TRUE(m.c->launchmission->activeSelf());
    EXPECT_EQ(m.c->story, "Smash the city!");
    EXPECT_EQ(m.typed(), "S") << "typing starts again from the first character";
    m.f.frames(60);
    EXPECT_EQ(m.typed(), "Smash the city!") << "and nothing of the survival story is left";
}

TEST(ModeChoice, AChoiceOutsideTheThreeDoesNothing) {
    ModeScreen m;
    m.c->SelectMission(1);
    // 3 is one past the last mode and -1 one below the first; mode 1 is chosen beforehand so that
    // an unwanted change would show.
    for (int bad : {3, -1, 100}) {
        m.c->SelectMission(bad);
        EXPECT_EQ(ws::Settings::getInt("Mode"), 1) << bad;
        EXPECT_TRUE(m.c->Selector[1]->activeSelf()) << bad;
    }
}

struct TypingCase {
    int fps;
    double seconds;
    size_t shown;
};
class StoryTyping : public ::testing::TestWithParam<TypingCase> {};

// The first character appears at once and 80 a second follow: 0.5 s gives 1 + 40 = 41, 0.25 s
// gives 1 + 20 = 21, and 1 s stops at the full 80. At 30 fps that is more than two characters a
// frame.
TEST_P(StoryTyping, EightyCharactersTakeOneSecondAtAnyFrameRate) {
    const TypingCase t = GetParam();
    ModeScreen m;
    m.c->storyT[1] = kStory80;
    m.c->SelectMission(1);
    // Adding 0.5 rounds to the nearest frame, so a product just under a whole number loses none.
    const int frames = int(t.seconds * t.fps + 0.5);
    m.f.frames(frames, 1.0 / t.fps);
    EXPECT_EQ(m.typed().size(), t.shown) << t.fps << " fps after " << t.seconds << " s";
}
INSTANTIATE_TEST_SUITE_P(FrameRates, StoryTyping,
                         ::testing::Values(TypingCase{30, 0.5, 41}, TypingCase{60, 0.5, 41}, TypingCase{30, 1.0, 80},
                                           TypingCase{60, 1.0, 80}, TypingCase{60, 0.25, 21}));

TEST(StoryTyping, StopsWhileGameTimeIsStopped) {
    ModeScreen m;
    m.c->storyT[2] = kStory80;
    m.c->SelectMission(2);
    ws::Time::setTimeScale(0.f);
    m.f.frames(60);
    // The one character is the one typed by SelectMission itself; the rest wait for game time.
    EXPECT_EQ(m.typed().size(), 1u);
}

TEST(ModeLaunch, HuntingShowsTheLoadingPanelAndSkipsTheAnimalShop) {
    ModeScreen m;
    m.c->SelectMission(1);
    m.c->selectMission();  // the scene changes at once outside a frame: the component is gone
    EXPECT_EQ(m.f.sceneIndex(), 4);
    // The journal is read after the scene has gone, so it must not depend on the panel still
    // existing.
    const auto seen = Probe::of("loading");
    EXPECT_NE(std::find(seen.begin(), seen.end(), "enable"), seen.end());
}

class ModeLaunchToList : public ::testing::TestWithParam<int> {};

TEST_P(ModeLaunchToList, RampageAndSurvivalOpenTheLevelListOnThisScreen) {
    ModeScreen m;
    m.c->SelectMission(GetParam());
    m.c->selectMission();
    m.f.frames(1);
    EXPECT_EQ(m.f.sceneIndex(), 2);
    EXPECT_TRUE(m.c->levelselectionpanel->activeSelf());
    EXPECT_FALSE(m.c->gameObject().activeSelf());
    EXPECT_TRUE(Probe::of("loading").empty());
}
INSTANTIATE_TEST_SUITE_P(Modes, ModeLaunchToList, ::testing::Values(0, 2));

TEST(ModeChoice, BackGoesToTheMainMenu) {
    ModeScreen m;
    m.c->OnButtonBack();
    EXPECT_EQ(m.f.sceneIndex(), 1);
}
}  // namespace
