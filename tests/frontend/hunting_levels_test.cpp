/*
 * Checks the level choice of a screen with three grounds (Forest 1, Snow 2, Desert 3) by calling
 * its component directly instead of pressing its buttons. HuntingScreen builds the scene, resets
 * the static state and runs one frame; a test then calls Environmen_Sel to pick a ground and
 * SelectLevel to pick a level on that ground. Results are read from the settings store, the
 * EnvironmentFlags and GlobalScripts statics and the active state of the scene objects. An unlock
 * key has to be stored before Environmen_Sel, because that call reads and clamps it.
 */
#include <gtest/gtest.h>

#include "MenuFixture.h"
#include "frontend/LevelSelectionHunting.h"
#include "state/EnvironmentFlags.h"
#include "state/GlobalScripts.h"

namespace {
constexpr int kButtons = 45;

/// The environment screen's ground and level choice, with 45 five-child buttons per ground.
struct HuntingScreen {
    MenuFixture f{4, [](ws::Scene& s) {
                      auto& host = s.createObject("Levels");
                      auto& c = host.addComponent<LevelSelectionHunting>();
                      // The three lists, MissionSelectors and Scrolviews are all filled in the
                      // order Forest, Snow, Desert, so environment n is index n - 1. The tests
                      // read children 0, 1 and 4 of a button, hence at least five children.
                      c.Levels = makeLevelButtons(s, "Forest", kButtons, 5);
                      c.Levels1 = makeLevelButtons(s, "Snow", kButtons, 5);
                      c.Levels2 = makeLevelButtons(s, "Desert", kButtons, 5);
                      for (const char* ground : {"ForestPick", "SnowPick", "DesertPick"}) {
                          auto& frame = s.createObject(std::string(ground) + "Frame");
                          auto& glow = frame.addComponent<ws::UiAnimation>();
                          // Off, so that a playing pulse on a highlight's frame must come from
                          // choosing the ground and not from the frame being enabled.
                          glow.playOnEnable = false;
                          glow.keys = ws::UiAnimation::pulse(1.f, 1.05f);
                          c.MissionSelectors.emplace_back(&s.createObject(ground, &frame));
                          c.Scrolviews.emplace_back(&s.createObject(std::string(ground) + "List"));
                      }
                      for (const char* title : {"GroundTitle", "GroupTitle"})
                          c.titleTxt.emplace_back(&s.createObject(title));
                      c.BackMain = &s.createObject("Back");
                      c.LevelsContainer.emplace_back(&s.createObject("Group0"));
                      c.cam1 = &s.createObject("Cam1");
                      c.cam2 = &s.createObject("Cam2");
                      c.EnvirponmentPanel = &s.createObject("EnvironmentPanel");
                      c.GunSelectionPanel = &s.createObject("GunPanel");
                      c.GunsModels = &s.createObject("GunModels");
                  }};
    LevelSelectionHunting* c = nullptr;
    HuntingScreen() {
        // Statics outlive a test, so both sets are put back before the first frame lets the
        // component run.
        GlobalScripts::resetToInitialValues();
        EnvironmentFlags::clear();
        f.frames(1);
        c = f.find<LevelSelectionHunting>();
    }
    ~HuntingScreen() { EnvironmentFlags::clear(); }
    // Values other than 1 and 2 fall through to the Desert list, so callers must pass 1, 2 or 3.
    std::vector<ws::Ref<ws::GameObject>>& buttons(int environment) {
        return environment == 1 ? c->Levels : environment == 2 ? c->Levels1 : c->Levels2;
    }
    int pressableCount(int environment) {
        int n = 0;
        for (const auto& b : buttons(environment)) n += pressable(b) ? 1 : 0;
        return n;
    }
};

struct UnlockCase {
    const char* name;
    int environment;
    const char* key;
    bool stored;
    int value;
    int pressable;  // buttons 0 .. pressable - 1 can be pressed, the rest not
    int keyAfter;   // what the store holds once the list is shown
};

class HuntingUnlocks : public ::testing::TestWithParam<UnlockCase> {};

TEST_P(HuntingUnlocks, TheListOpensLevelsUpToTheKeyAndKeepsTheKeyWithinTheList) {
    const UnlockCase u = GetParam();
    HuntingScreen h;
    // Stored after the screen's first frame, with no frame run before the checks, so the clamping
    // must happen inside Environmen_Sel itself.
    if (u.stored) ws::Settings::setInt(u.key, u.value);
    h.c->Environmen_Sel(u.environment);
    EXPECT_EQ(ws::Settings::getInt(u.key), u.keyAfter);
    EXPECT_EQ(h.pressableCount(u.environment), u.pressable);
    // The count alone would also accept the wrong buttons, so each index is checked. Locked
    // buttons must stay visible.
    for (int i = 0; i < kButtons; ++i) {
        EXPECT_EQ(pressable(h.buttons(u.environment)[size_t(i)]), i < u.pressable) << "level " << i;
        EXPECT_TRUE(h.buttons(u.environment)[size_t(i)]->activeSelf());
    }
}

// A key k is clamped to 0..44 and opens k + 1 levels: 50 becomes 44 and opens all 45, while -3
// becomes 0 and opens level 0 alone.
INSTANTIATE_TEST_SUITE_P(Keys, HuntingUnlocks,
                         ::testing::Values(UnlockCase{"FirstStartOpensLevel0Only", 1, "Unlocked", false, 0, 1, 0},
                                           UnlockCase{"OneWinOpensLevel1", 1, "Unlocked", true, 1, 2, 1},
                                           UnlockCase{"LastLevelOpen", 1, "Unlocked", true, 44, 45, 44},
                                           UnlockCase{"AtTheCountIsLowered", 1, "Unlocked", true, 45, 45, 44},
                                           UnlockCase{"SnowFiftyIsLoweredTo44", 2, "Unlocked2", true, 50, 45, 44},
                                           UnlockCase{"NegativeStillOpensLevel0", 3, "Unlocked3", true, -3, 1, 0},
                                           UnlockCase{"NegativeForest", 1, "Unlocked", true, -1, 1, 0}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(HuntingGround, ChoosingSetsTheSavedGroundAndExactlyOneFlagAndShowsOnlyItsList) {
    HuntingScreen h;
    h.c->Environmen_Sel(2);
    EXPECT_EQ(ws::Settings::getInt("ModeSelection"), 2);
    EXPECT_TRUE(EnvironmentFlags::Snow);
    EXPECT_FALSE(EnvironmentFlags::Forest || EnvironmentFlags::Desert);
    EXPECT_TRUE(h.c->MissionSelectors[1]->activeSelf());
    EXPECT_TRUE(
        h.c->MissionSelectors[1]->transform().parent()->gameObject().getComponent<ws::UiAnimation>()->isPlaying());
    EXPECT_TRUE(h.c->Scrolviews[1]->activeSelf());

    // The second choice is made on the same screen, so it must also undo the first ground's flag,
    // highlight, pulse and list.
    h.c->Environmen_Sel(3);
    EXPECT_EQ(ws::Settings::getInt("ModeSelection"), 3);
    EXPECT_TRUE(EnvironmentFlags::Desert);
    EXPECT_FALSE(EnvironmentFlags::Snow || EnvironmentFlags::Forest);
    EXPECT_FALSE(h.c->MissionSelectors[1]->activeSelf()) << "the Snow highlight goes";
    EXPECT_FALSE(
        h.c->MissionSelectors[1]->transform().parent()->gameObject().getComponent<ws::UiAnimation>()->isPlaying());
    EXPECT_TRUE(h.c->MissionSelectors[2]->activeSelf());
    EXPECT_FALSE(h.c->Scrolviews[1]->activeSelf()) << "one ground's list at a time";
    EXPECT_TRUE(h.c->Scrolviews[2]->activeSelf());
}

TEST(HuntingGround, AnUnknownGroundIsSavedButLeavesFlagsAndHighlightsAlone) {
    // 0 and 4 are the nearest values outside 1..3. Forest is chosen first to give the bad value a
    // state that it must leave as it is.
    for (int bad : {0, 4, -1}) {
        HuntingScreen h;
        h.c->Environmen_Sel(1);
        h.c->Environmen_Sel(bad);
        EXPECT_EQ(ws::Settings::getInt("ModeSelection"), bad);
        EXPECT_TRUE(EnvironmentFlags::Forest) << bad;
        EXPECT_TRUE(h.c->MissionSelectors[0]->activeSelf()) << bad;
        h.c->SelectLevel(0);  // no ground's list to choose from
        EXPECT_FALSE(childOf(h.c->Levels[0], 0)->activeSelf()) << bad;
    }
}

TEST(HuntingLevel, ChoosingALevelStoresItForItsGroundAndMarksOnlyThatButton) {
    HuntingScreen h;
    for (const auto& b : h.c->Levels) EXPECT_FALSE(childOf(b, 0)->activeSelf()) << "marks off at start";
    struct Pick {
        int environment, level;
        int* index;
    };
    // No unlock key is stored, so just level 0 is open on each ground, yet levels 7, 3 and 44 are
    // accepted: SelectLevel goes by the length of the list, not by the lock.
    for (Pick p :
         {Pick{1, 7, &GlobalScripts::CurrLevelIndexHunting}, Pick{2, 3, &GlobalScripts::CurrLevelIndexHunting1},
          Pick{3, 44, &GlobalScripts::CurrLevelIndexHunting2}}) {
        h.c->Environmen_Sel(p.environment);
        h.c->SelectLevel(p.level);
        EXPECT_EQ(*p.index, p.level);
        // All 3 x 45 = 135 buttons are checked after each pick, so a mark left behind on the
        // previous ground is found too.
        for (int e = 1; e <= 3; ++e)
            for (int i = 0; i < kButtons; ++i) {
                const bool chosen = e == p.environment && i == p.level;
                const auto& b = h.buttons(e)[size_t(i)];
                EXPECT_EQ(childOf(b, 0)->activeSelf(), chosen) << e << "/" << i;
                EXPECT_EQ(animating(b), chosen) << e << "/" << i;
            }
    }
}

TEST(HuntingLevel, ALevelPastTheListChangesNothing) {
    HuntingScreen h;
    h.c->Environmen_Sel(1);
    h.c->SelectLevel(4);
    // Valid indices are 0..44, so 45 is the first one past the end. Level 4 was chosen beforehand,
    // so a bad index that reset the stored value or the mark would show.
    for (int bad : {45, 1000, -1}) {
        h.c->SelectLevel(bad);
        EXPECT_EQ(GlobalScripts::CurrLevelIndexHunting, 4) << bad;
        EXPECT_TRUE(childOf(h.c->Levels[4], 0)->activeSelf()) << bad;
    }
    h.c->SelectMission(7);  // a group the screen does not have
    EXPECT_TRUE(h.c->titleTxt[1]->activeSelf());
}

TEST(HuntingLevel, ButtonsWithFewerChildrenOrEmptyEntriesAreSkipped) {
    MenuFixture f{4, [](ws::Scene& s) {
                      auto& c = s.createObject("Levels").addComponent<LevelSelectionHunting>();
                      // Buttons without children have no mark to switch on, so choosing one can
                      // only store its index and animate the button. The other fields stay unset,
                      // and the calls must cope with that as well.
                      c.Levels = makeLevelButtons(s, "Forest", 3, 0);
                      c.Levels.emplace_back();  // an entry the scene left empty
                  }};
    f.frames(1);
    auto* c = f.find<LevelSelectionHunting>();
    c->Environmen_Sel(1);
    c->SelectLevel(1);
    // Index 3 is the empty entry: it lies within the list but has no button, so the choice of
    // level 1 must stand.
    c->SelectLevel(3);
    // On full buttons these two calls switch off children 4 and 1; here neither child exists.
    c->Backtomain();
    c->Select_Effect_off();
    EXPECT_EQ(GlobalScripts::CurrLevelIndexHunting, 1);
    EXPECT_TRUE(animating(c->Levels[1]));
}

TEST(HuntingScreen, ForestMarksGroupViewAndTheWayOn) {
    HuntingScreen h;
    // Between them the two calls switch off children 4 and 1 of Forest's buttons. Snow's were
    // built the same way and show that other grounds are left alone.
    h.c->Backtomain();
    h.c->Select_Effect_off();
    for (int i = 0; i < kButtons; ++i) {
        EXPECT_FALSE(childOf(h.c->Levels[size_t(i)], 4)->activeSelf());
        EXPECT_FALSE(childOf(h.c->Levels[size_t(i)], 1)->activeSelf());
        EXPECT_TRUE(childOf(h.c->Levels1[size_t(i)], 4)->activeSelf()) << "only Forest's";
        EXPECT_TRUE(childOf(h.c->Levels1[size_t(i)], 1)->activeSelf());
    }

    h.c->SelectMission(0);
    EXPECT_TRUE(h.c->titleTxt[1]->activeSelf());
    EXPECT_FALSE(h.c->titleTxt[0]->activeSelf());
    EXPECT_FALSE(h.c->BackMain->activeSelf());
    EXPECT_TRUE(h.c->LevelsContainer[0]->activeSelf());
    h.c->OnBackToMissions();
    EXPECT_FALSE(h.c->titleTxt[1]->activeSelf());
    EXPECT_TRUE(h.c->titleTxt[0]->activeSelf());
    EXPECT_TRUE(h.c->BackMain->activeSelf());

    h.c->Select_Env();
    EXPECT_FALSE(h.c->cam1->activeSelf());
    EXPECT_TRUE(h.c->cam2->activeSelf());
    EXPECT_FALSE(h.c->EnvirponmentPanel->activeSelf());
    EXPECT_TRUE(h.c->GunSelectionPanel->activeSelf());
    EXPECT_TRUE(h.c->GunsModels->activeSelf());

    h.c->SelectLevelAnimal("Deer");
    EXPECT_EQ(LevelSelectionHunting::AnimalName, "Deer");

    // This loads another scene and ends the component that h.c points to, so only the fixture is
    // asked afterwards.
    h.c->MainMenu();
    h.f.frames(1);
    EXPECT_EQ(h.f.sceneIndex(), 2) << "back to the mode choice";
}
}  // namespace
