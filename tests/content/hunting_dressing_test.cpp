// The hunting ground in each of its three dressings, as the environment choice opens it:
// the far ground fades into the sky (the horizon is the fog's colour), each environment
// shows its own rocks, weather and water, and its scenery takes its materials.
#include <gtest/gtest.h>

#include "hunting/Game_Controller.h"
#include "platform/graphics/MeshRenderer.h"
#include "platform/graphics/RenderSettings.h"
#include "platform/physics/scene/Terrain.h"
#include "state/SettingsKeys.h"
#include "support/GameFixture.h"

namespace {

// One row of the table behind the parameterised test: the choice to make and what the opened scene
// must then show. The flags are compared with whether the object is found, so false demands its
// absence.
struct Dressing {
    const char* name;
    int environment;  // "ModeSelection"
    bool snowing, water, grass;
    const char* rocks;  // the rock set shown, or none
};

class HuntingDressing : public ::testing::TestWithParam<Dressing> {};

TEST_P(HuntingDressing, SkyFogRocksWeatherAndMaterialsMatchTheEnvironment) {
    const Dressing& d = GetParam();
    {
        GameFixture f;  // a fresh start: no environment chosen yet
        // These flags are static and outlive the fixture, so all three are assigned: one left true
        // by an earlier test would otherwise mix two environments. They and the setting are in
        // place before the scene opens.
        Game_Controller::Forest = d.environment == 1;
        Game_Controller::Snow = d.environment == 2;
        Game_Controller::Desert = d.environment == 3;
        f.game->settings().set(keys::ModeSelection, d.environment);
        ASSERT_TRUE(f.game->openFirst("GamePlay_Hunting"));
        f.frames(2);
        const ws::RenderSettings& air = ws::RenderSettings::current();
        EXPECT_TRUE(air.fog);
        for (int c = 0; c < 3; ++c)
            EXPECT_NEAR(air.skyHorizon[c], air.fogColor[c], 0.03f) << "the horizon is the fog's colour";
        EXPECT_GT(air.skyTop.b, air.skyTop.r) << "a sky above";
        // For a direction of unit length, y below -0.5 means light falling at more than 30 degrees
        // to the horizontal, as sin 30° is 0.5.
        EXPECT_LT(air.sunDirection.y, -0.5f) << "the sun well up";
        EXPECT_EQ(f.scene().find("Snowfalling") != nullptr, d.snowing);
        EXPECT_EQ(f.scene().find("water") != nullptr, d.water);
        EXPECT_EQ(f.scene().find("Grasses") != nullptr, d.grass);
        // Both sets are looked up in each environment, so the wrong rocks fail as well as missing
        // ones. The null test comes first because a std::string cannot be built from a null
        // pointer, which is what Forest's row holds.
        for (const char* set : {"Rocks Snow", "Rocks Desert"})
            EXPECT_EQ(f.scene().find(set) != nullptr, d.rocks != nullptr && std::string(d.rocks) == set) << set;

        const Game_Controller& env = *f.scene().find("Environment")->getComponent<Game_Controller>();
        const ws::Material& trees = d.environment == 2   ? env.SnowTrees
                                    : d.environment == 3 ? env.DesertTrees
                                                         : env.TreeForest;
        // With an empty list the loop below would pass without comparing a single tree.
        ASSERT_FALSE(env.TreeMesh.empty());
        for (const auto& r : env.TreeMesh) EXPECT_EQ(r->material, trees);
        const GroundLook& ground = d.environment == 2   ? env.SnowTerrain
                                   : d.environment == 3 ? env.DesertTerrain
                                                        : env.JungleTerrian;
        EXPECT_EQ(ws::Terrain::activeTerrain()->highColor, ground.high);
    }
    // The inner block has closed, so the fixture is gone before the static flags are cleared for
    // the tests that follow.
    Game_Controller::Forest = Game_Controller::Snow = Game_Controller::Desert = false;
}

INSTANTIATE_TEST_SUITE_P(Environments, HuntingDressing,
                         ::testing::Values(Dressing{"Forest", 1, false, true, true, nullptr},
                                           Dressing{"Snow", 2, true, false, false, "Rocks Snow"},
                                           Dressing{"Desert", 3, false, true, false, "Rocks Desert"}),
                         [](const auto& info) { return std::string(info.param.name); });

// The instantiated tests above carry the prefix "Environments/", so this plain test can share
// their suite name. Here no flag is set and no ModeSelection is written, and the scene must still
// come up with fog and water, but no snow or separate rock set.
TEST(HuntingDressing, WithNoEnvironmentChosenTheGroundIsTheForestAsBuilt) {
    Game_Controller::Forest = Game_Controller::Snow = Game_Controller::Desert = false;
    GameFixture f;
    ASSERT_TRUE(f.game->openFirst("GamePlay_Hunting"));
    f.frames(2);
    const ws::RenderSettings& air = ws::RenderSettings::current();
    EXPECT_TRUE(air.fog);
    EXPECT_NEAR(air.fogDensity, 0.008f, 1e-6f);
    EXPECT_EQ(f.scene().find("Snowfalling"), nullptr);
    EXPECT_NE(f.scene().find("water"), nullptr);
    EXPECT_EQ(f.scene().find("Rocks Snow"), nullptr);
    EXPECT_EQ(f.scene().find("Rocks Desert"), nullptr);
}

TEST(HuntingDressing, LeavingTheGroundPutsTheSkyItFoundBack) {
    ws::RenderSettings::current() = ws::RenderSettings{};
    // This must be a copy: current() gives access to the shared settings, and a reference would
    // compare them with themselves at the end.
    const ws::RenderSettings before = ws::RenderSettings::current();
    GameFixture f;
    ASSERT_TRUE(f.game->openFirst("GamePlay_Hunting"));
    f.frames(2);
    EXPECT_TRUE(ws::RenderSettings::current().fog);
    // The second ground opens while the first one's fog is in force. The old ground's leaving must
    // not clear the new one's air, and the menu must still get back the sky from before the first.
    ASSERT_TRUE(f.game->open("GamePlay_Hunting"));  // a restart: the ground again, over the old one
    f.frames(2);
    EXPECT_TRUE(ws::RenderSettings::current().fog) << "the reloaded ground keeps its air";
    ASSERT_TRUE(f.game->open("MainMenu"));
    f.frames(2);
    EXPECT_EQ(ws::RenderSettings::current().fog, before.fog) << "no hunting fog over the menus";
    EXPECT_EQ(ws::RenderSettings::current().skyTop, before.skyTop);
}

}  // namespace
