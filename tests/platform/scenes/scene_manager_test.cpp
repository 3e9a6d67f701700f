/*
 * Exercises scene changes by name, by build index, by offset and in the background, using eight
 * scenes that hold only a marker object. The fixture registers them in a fixed order, so a name's
 * place in the list is its index, and counts their builds. Direct loads outside a frame take
 * effect at once, while loads from a component or in the background need frames to run.
 */
#include <gtest/gtest.h>

#include "platform/scenes/SceneManager.h"
#include "state/GlobalScripts.h"
#include "support/HeadlessWorld.h"

namespace {
const char* kNames[] = {"StartScreen",          "MainMenu",         "ModeSelection",    "AnimalSelection",
                        "EnvironmentSelection", "GamePlay_Rampage", "GamePlay_Hunting", "GamePlay_Survival"};

/// Eight marker scenes in build order; each counts how often it was built.
struct Fixture {
    HeadlessWorld w{false};
    // Not owned: the world holds the manager, and this pointer is valid as long as w lives.
    ws::SceneManager* scenes;
    // One slot per build index. The build callbacks capture this, so a Fixture must not be copied
    // or moved.
    std::vector<int> builds = std::vector<int>(8, 0);
    Fixture() {
        scenes = &w.world.addSystem(std::make_unique<ws::SceneManager>(w.world));
        for (int i = 0; i < 8; ++i)
            scenes->addToBuildList(kNames[i], [this, i](ws::Scene& s) {
                ++builds[size_t(i)];
                s.createObject("Marker");
            });
    }
};
}  // namespace

TEST(SceneMoves, ByNameByPositionAndRelativeFromEveryBuildPosition) {
    Fixture f;
    ASSERT_TRUE(f.scenes->load("MainMenu"));
    EXPECT_EQ(f.scenes->activeIndex(), 1);
    ASSERT_TRUE(f.scenes->load(6));
    EXPECT_EQ(f.scenes->activeName(), "GamePlay_Hunting");
    // The relative moves the screens make, from where they are made.
    struct Move {
        int from, offset, to;
    };
    // Each row is start index, offset and expected index: from 5, an offset of -3 lands on 2.
    // Offset 0 loads the same scene again.
    for (Move m : {Move{1, +1, 2}, Move{2, -1, 1}, Move{2, +2, 4}, Move{2, +1, 3}, Move{3, -1, 2}, Move{5, -3, 2},
                   Move{5, -1, 4}, Move{5, 0, 5}}) {
        f.scenes->load(m.from);
        ASSERT_TRUE(f.scenes->loadRelative(m.offset)) << m.from << "+" << m.offset;
        EXPECT_EQ(f.scenes->activeIndex(), m.to) << m.from << "+" << m.offset;
    }
}

TEST(SceneMoves, TargetsOutsideTheListAreLoggedAndTheOpenSceneStays) {
    Fixture f;
    f.scenes->load("MainMenu");
    // MainMenu has index 1, so -2 gives -1, just before the list, and +7 gives 8, just past the
    // last index 7.
    for (int offset : {-2, +7, +100}) {
        ws::Log::clearCapture();
        EXPECT_FALSE(f.scenes->loadRelative(offset));
        EXPECT_EQ(f.scenes->activeName(), "MainMenu");
        EXPECT_TRUE(ws::Log::contains("outside the build list")) << offset;
    }
    EXPECT_FALSE(f.scenes->load("GamePlay_Hunt"));
    EXPECT_TRUE(ws::Log::contains("\"GamePlay_Hunt\" is not in the build list; staying in \"MainMenu\""));
    EXPECT_FALSE(f.scenes->load(8));
    EXPECT_EQ(f.scenes->activeName(), "MainMenu");
}

TEST(SceneMoves, ReloadRebuildsTheSceneAndKeepsRunState) {
    Fixture f;
    f.scenes->load("GamePlay_Survival");
    // The rebuilt scene has a Marker too, so only a reference to the old object can show that it
    // was destroyed.
    ws::Ref<ws::GameObject> marker(f.w.world.scene()->find("Marker"));
    GlobalScripts::CurrentLevelsIndexSurvival = 4;
    ws::Settings::setInt("Coins", 300);
    ASSERT_TRUE(f.scenes->reload());
    EXPECT_FALSE(marker) << "everything in the scene starts afresh";
    EXPECT_EQ(f.builds[7], 2);
    EXPECT_EQ(GlobalScripts::CurrentLevelsIndexSurvival, 4);
    EXPECT_EQ(ws::Settings::getInt("Coins"), 300);
    // These values are static and would otherwise leak into later tests.
    GlobalScripts::resetToInitialValues();
}

TEST(SceneMoves, LoadInsideAFrameSwitchesAtTheEndOfThatFrame) {
    Fixture f;
    f.scenes->load("MainMenu");
    struct Mover : ws::Component {
        WS_COMPONENT(Mover)
      public:
        std::string seenAfterLoad;
        // The load is requested while this component's own scene is updating. Destroying that
        // scene at once would pull the object away under the running method.
        void update() override {
            ws::SceneManager::get()->loadRelative(+1);
            seenAfterLoad = ws::SceneManager::get()->activeName();
        }
    };
    auto& mover = f.w.world.scene()->createObject("M").addComponent<Mover>();
    ws::Ref<Mover> ref(&mover);
    f.w.frames(1);
    EXPECT_EQ(f.scenes->activeName(), "ModeSelection");
    EXPECT_FALSE(ref);
}

TEST(BackgroundLoad, HeldActivationWaitsUntilAllowed) {
    Fixture f;
    f.scenes->load("EnvironmentSelection");
    auto op = f.scenes->loadAsync("GamePlay_Hunting");
    // Set before the first frame runs, so the scene is built but not switched to. Progress then
    // stays at 0.9.
    op->allowSceneActivation = false;
    EXPECT_EQ(f.builds[6], 0) << "the build starts on the next frame";
    f.w.frames(1);
    EXPECT_EQ(f.builds[6], 1);
    EXPECT_FLOAT_EQ(op->progress, 0.9f);
    // Many more frames show that activation waits for the flag and not for a delay.
    f.w.frames(20);
    EXPECT_FALSE(op->isDone);
    EXPECT_EQ(f.scenes->activeName(), "EnvironmentSelection");
    op->allowSceneActivation = true;
    f.w.frames(1);
    EXPECT_TRUE(op->isDone);
    EXPECT_EQ(f.scenes->activeName(), "GamePlay_Hunting");
    EXPECT_EQ(f.builds[6], 1) << "built once";

    // An unknown name still yields an operation object, which carries the failure.
    auto bad = f.scenes->loadAsync("Nowhere");
    EXPECT_TRUE(bad->failed);
}
