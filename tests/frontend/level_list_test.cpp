/*
 * Tests a level list in which each of three modes has its own buttons, scroll object and saved
 * key. LevelList builds the scene but leaves the first frame to open(), so a test can store Mode
 * and the Tank key first and the component finds them when it starts; c is null until then. The
 * tests then call the SelectLevel methods and SelectScene directly. They read the outcome from the
 * settings store, the GlobalScripts statics, the buttons' children and the Probe journal.
 */
#include <gtest/gtest.h>

#include <algorithm>

#include "MenuFixture.h"
#include "frontend/LevelsSelection.h"
#include "state/GlobalScripts.h"
#include "support/Probe.h"

namespace {
constexpr int kButtons = 10;

/// The mode screen's level list with ten four-child buttons per mode; a button's shine
/// (child 2) starts hidden, as the scene content makes it.
struct LevelList {
    MenuFixture f;
    LevelsSelection* c = nullptr;
    explicit LevelList(int buttons = kButtons)
        : f(2, [buttons](ws::Scene& s) {
              auto& c = s.createObject("LevelList").addComponent<LevelsSelection>();
              for (auto* list : {&c.Levels, &c.Levels1, &c.Levels2}) {
                  const std::string prefix = list == &c.Levels ? "Rampage" : list == &c.Levels1 ? "Other" : "Survival";
                  *list = makeLevelButtons(s, prefix, buttons, 4);
                  // Child 0 is the lock cover, child 1 the chosen mark and child 2 the shine. The
                  // last two start hidden, so a test that finds one shown knows the component did
                  // it.
                  for (const auto& b : *list) {
                      childOf(b, 1)->setActive(false);
                      childOf(b, 2)->setActive(false);
                  }
                  c.LevelsScrolls.emplace_back(&s.createObject(prefix + "Scroll"));
              }
              c.launchmission = &s.createObject("Launch");
              c.LoadingPanel = &s.createObject("Loading");
              // The panel is hidden before the Probe is added, and the constructor body clears the
              // journal after the build, so an "enable" entry means that the panel was shown
              // later.
              c.LoadingPanel->setActive(false);
              Probe::nextLabel = "loading";
              c.LoadingPanel->addComponent<Probe>();
          }) {
        GlobalScripts::resetToInitialValues();
        Probe::journal.clear();
    }
    void open() {
        f.frames(1);
        c = f.find<LevelsSelection>();
    }
    std::vector<ws::Ref<ws::GameObject>>& list(int mode) {
        return mode == 0 ? c->Levels : mode == 1 ? c->Levels1 : c->Levels2;
    }
};

struct TankCase {
    const char* name;
    int mode;
    const char* key;
    bool stored;
    int value;
    int open;  // the key after the list is shown, and the levels open
};

class LevelListUnlocks : public ::testing::TestWithParam<TankCase> {};

TEST_P(LevelListUnlocks, TheKeyIsKeptInOneToTenAndOpensThatManyLevelsWithTheNewestShining) {
    const TankCase t = GetParam();
    LevelList l;
    ws::Settings::setInt("Mode", t.mode);
    if (t.stored) ws::Settings::setInt(t.key, t.value);
    l.open();
    EXPECT_EQ(ws::Settings::getInt(t.key), t.open);
    const int fields[] = {l.c->levelOpen, l.c->levelOpen1, l.c->levelOpen2};
    EXPECT_EQ(fields[t.mode], t.open);
    for (int m = 0; m < 3; ++m) EXPECT_EQ(l.c->LevelsScrolls[size_t(m)]->activeSelf(), m == t.mode) << "list " << m;
    for (int i = 0; i < kButtons; ++i) {
        const auto& b = l.list(t.mode)[size_t(i)];
        const bool open = i < t.open;
        EXPECT_EQ(pressable(b), open) << "level " << i;
        EXPECT_EQ(childOf(b, 0)->activeSelf(), !open) << "the lock cover goes on open levels only, level " << i;
        EXPECT_EQ(childOf(b, 2)->activeSelf(), i == t.open - 1) << "shine, level " << i;
    }
}

// The key counts the open levels and is clamped to 1..10: a stored 4 opens levels 0 to 3 with
// level 3 shining, 15 becomes 10 and -2 becomes 1.
INSTANTIATE_TEST_SUITE_P(Keys, LevelListUnlocks,
                         ::testing::Values(TankCase{"RampageFirstStartWritesOne", 0, "Tank1", false, 0, 1},
                                           TankCase{"RampageFour", 0, "Tank1", true, 4, 4},
                                           TankCase{"RampageAtTheTop", 0, "Tank1", true, 10, 10},
                                           TankCase{"RampageAboveIsLowered", 0, "Tank1", true, 15, 10},
                                           TankCase{"ModeOneNegativeIsRaised", 1, "Tank2", true, -2, 1},
                                           TankCase{"SurvivalThree", 2, "Tank3", true, 3, 3}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(LevelListUnlocks, AtTheTopNothingIsWrittenFrameAfterFrame) {
    LevelList l;
    ws::Settings::setInt("Mode", 0);
    ws::Settings::setInt("Tank1", 10);
    // The watch is created after the two setup writes, so it counts what the component writes
    // during its 61 frames.
    WriteWatch watch(l.f.w.dir);
    ASSERT_EQ(ws::Settings::getInt("Tank1"), 10) << "the watched store holds what was saved";
    l.open();
    l.f.frames(60);
    EXPECT_EQ(watch.writes(), 0u) << "a clamp that changes nothing must not write";
    EXPECT_EQ(l.c->levelOpen, 10);
}

TEST(LevelListUnlocks, AShortListAndAModeWithoutAListAreSafe) {
    LevelList l(3);
    ws::Settings::setInt("Mode", 0);
    // With a key of 8 the newest open level would be index 7, which three buttons do not have, so
    // the shine goes to index 2. The key stays 8 because its upper limit is the fixed 10, not the
    // length of the list.
    ws::Settings::setInt("Tank1", 8);
    l.open();
    for (int i = 0; i < 3; ++i) EXPECT_TRUE(pressable(l.c->Levels[size_t(i)]));
    EXPECT_TRUE(childOf(l.c->Levels[2], 2)->activeSelf()) << "the last open level there is shines";

    ws::Settings::setInt("Mode", 7);
    l.f.frames(2);
    EXPECT_EQ(ws::Settings::getInt("Tank1"), 8) << "nothing of the mode-0 list is touched";
}

TEST(LevelList, ChoosingALevelMarksItAloneStoresItsIndexAndShowsLaunch) {
    LevelList l;
    l.open();
    EXPECT_FALSE(l.c->launchmission->activeSelf()) << "hidden until a level is chosen";
    l.c->SelectLevel(3);
    EXPECT_EQ(GlobalScripts::CurrLevelIndex, 3);
    EXPECT_TRUE(l.c->launchmission->activeSelf());
    // Each of the three methods works on its own list, whatever Mode holds, but clears the marks
    // on all lists. After three picks just the last one, button 2 of mode 1, is still marked.
    l.c->SelectLevel2(5);
    EXPECT_EQ(GlobalScripts::CurrentLevelsIndexSurvival, 5);
    EXPECT_EQ(GlobalScripts::CurrLevelIndex, 3);
    l.c->SelectLevel1(2);
    EXPECT_EQ(GlobalScripts::CurrLevelIndex, 3) << "mode 1 stores no index";
    EXPECT_EQ(GlobalScripts::CurrentLevelsIndexSurvival, 5);
    for (int m = 0; m < 3; ++m)
        for (int i = 0; i < kButtons; ++i)
            EXPECT_EQ(childOf(l.list(m)[size_t(i)], 1)->activeSelf(), m == 1 && i == 2) << m << "/" << i;
}

TEST(LevelList, ALevelPastTheListChangesNothing) {
    LevelList l;
    l.open();
    l.c->SelectLevel(1);
    l.c->SelectLevel(10);
    l.c->SelectLevel(-1);
    // A refused index must leave the marks alone too: had this call cleared them before checking
    // its range, the mark on level 1 would be gone. The survival index keeps the 0 that the
    // fixture's reset gave it.
    l.c->SelectLevel2(99);
    EXPECT_EQ(GlobalScripts::CurrLevelIndex, 1);
    EXPECT_EQ(GlobalScripts::CurrentLevelsIndexSurvival, 0);
    EXPECT_TRUE(childOf(l.c->Levels[1], 1)->activeSelf());
}

struct LaunchCase {
    int mode;
    int scene;
};
class LevelListLaunch : public ::testing::TestWithParam<LaunchCase> {};

TEST_P(LevelListLaunch, RampageGoesToTheAnimalShopOtherModesToTheEnvironmentScreen) {
    LevelList l;
    ws::Settings::setInt("Mode", GetParam().mode);
    l.open();
    l.c->SelectScene();  // the scene changes at once outside a frame: the component is gone
    EXPECT_EQ(l.f.sceneIndex(), GetParam().scene);
    // The journal is static, so it can still be read after the panel that wrote to it has gone
    // with its scene.
    const auto seen = Probe::of("loading");
    EXPECT_NE(std::find(seen.begin(), seen.end(), "enable"), seen.end()) << "the loading panel showed first";
}
INSTANTIATE_TEST_SUITE_P(Modes, LevelListLaunch,
                         ::testing::Values(LaunchCase{0, 3}, LaunchCase{1, 4}, LaunchCase{2, 4}));
}  // namespace
