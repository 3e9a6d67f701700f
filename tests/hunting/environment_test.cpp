// The environment switcher dressing one small scene as Snow, Desert or Forest, or leaving
// it as built when no environment was chosen.
#include <gtest/gtest.h>

#include <map>

#include "hunting/Game_Controller.h"
#include "platform/graphics/RenderSettings.h"
#include "support/HeadlessWorld.h"
#include "support/LogCapture.h"

namespace {
// The name is the only thing the tests compare, so it stands for the whole material.
ws::Material named(const std::string& name) {
    ws::Material m;
    m.name = name;
    return m;
}
// Each slot uses its own colour channel, red for low, green for high and blue for slope, so
// swapped slots fail as surely as a wrong shade. ground(0.2f) has a low colour of (0.2, 0, 0, 1).
GroundLook ground(float shade) {
    return {ws::Vec4(shade, 0.f, 0.f, 1.f), ws::Vec4(0.f, shade, 0.f, 1.f), ws::Vec4(0.f, 0.f, shade, 1.f)};
}

/// The switcher with two renderers in every mesh group, two terrains, and every other
/// piece of dressing it touches.
struct Dressed {
    HeadlessWorld w;
    Game_Controller* env = nullptr;
    // Raw pointers to the renderers given to the switcher, keyed by group name, so a test can
    // check them without going through the switcher's own lists.
    std::map<std::string, std::vector<ws::MeshRenderer*>> groups;
    std::vector<ws::Terrain*> terrains;
    ws::Image* lens = nullptr;

    Dressed(bool snow, bool desert, bool forest) {
        // Render settings are global and outlive a scene; without this reset one case would see
        // the fog and sky of the case before.
        ws::RenderSettings::current() = {};
        // The flags are static and must be set before the holder is activated at the end of the
        // constructor, because that is when the switcher reads them.
        Game_Controller::Snow = snow;
        Game_Controller::Desert = desert;
        Game_Controller::Forest = forest;
        ws::Scene& s = *w.scene;
        ws::GameObject& holder = s.createObject("Environment");
        holder.setActive(false);  // dressed when it wakes, with its fields set
        env = &holder.addComponent<Game_Controller>();
        env->water = &s.createObject("Water");
        env->Snowfalling = &s.createObject("Snowfalling");
        env->Grasses = &s.createObject("Grasses");
        // Grass starts hidden while water, snowfall and both rock sets start shown, so the
        // expected results need both showing and hiding.
        env->Grasses->setActive(false);
        // Order matters: index 0 is the snow set and index 1 the desert set.
        env->rocks = {ws::Ref<ws::GameObject>(&s.createObject("SnowRocks")),
                      ws::Ref<ws::GameObject>(&s.createObject("DesertRocks"))};
        // Two renderers in a group catch a switcher that dresses just the first one.
        for (const char* group : {"Cliff", "DirtEdge", "GroundBrush", "Tree", "Wall", "Pipe", "TexFased"})
            for (int i = 0; i < 2; ++i) {
                auto& r = s.createObject(std::string(group) + std::to_string(i)).addComponent<ws::MeshRenderer>();
                r.material = named("Built");
                groups[group].push_back(&r);
            }
        // Hands the switcher references to the same renderers that groups holds.
        auto fill = [&](std::vector<ws::Ref<ws::MeshRenderer>>& field, const char* group) {
            for (ws::MeshRenderer* r : groups[group]) field.push_back(ws::Ref<ws::MeshRenderer>(r));
        };
        fill(env->CliffMesh, "Cliff");
        fill(env->DirtEdgeMesh, "DirtEdge");
        fill(env->GroundBrushMesh, "GroundBrush");
        fill(env->TreeMesh, "Tree");
        fill(env->WallMesh, "Wall");
        fill(env->PipeMesh, "Pipe");
        fill(env->TexFasedMesh, "TexFased");
        for (int i = 0; i < 2; ++i) {
            terrains.push_back(&s.createObject("Ground" + std::to_string(i)).addComponent<ws::Terrain>());
            env->TerrainMesh.push_back(ws::Ref<ws::Terrain>(terrains.back()));
        }
        lens = &s.createObject("Lens").addComponent<ws::Image>();
        env->ScopeMaterial = lens;
        // The tints are ordered forest, snow, desert, unlike the skies below, which are ordered
        // snow, desert, forest. Snow therefore takes sky 0 but tint 1.
        env->ScopeCupemap = {ws::Vec4(0.1f), ws::Vec4(0.2f), ws::Vec4(0.3f)};
        for (int i = 0; i < 3; ++i) {
            // f runs 0.1, 0.2, 0.3, and the four colours of one sky use different channels, so
            // both a wrong sky and a mixed-up colour are noticed.
            const float f = 0.1f * float(i + 1);
            env->skyboxes.push_back(
                SkyLook{ws::Vec4(f, 0, 0, 1), ws::Vec4(0, f, 0, 1), ws::Vec4(0, 0, f, 1), ws::Vec4(f, f, 0, 1)});
        }
        for (const char* e : {"Snow", "Forest", "Desert"}) {
            const std::string p = e;
            // These spellings follow the switcher's field names, not the group names above: the
            // group "GroundBrush" is dressed from "GroudBrush", "Wall" from "WallRoof" and "Pipe"
            // from "Piper".
            for (const char* part : {"Cliff", "DirtEdge", "GroudBrush", "Trees", "WallRoof", "Piper", "TexFased"}) {
                ws::Material* m = material(p + part);
                if (m) *m = named(p + part);
            }
        }
        // Set apart because it does not follow the prefix and part pattern. The forest case
        // expects it on both the ground brush and the tree group.
        env->TreeForest = named("TreeForest");
        env->SnowTerrain = ground(0.2f);
        env->DesertTerrain = ground(0.4f);
        env->ForestTerrain = ground(0.6f);
        // The forest case expects this shade, 0.8, on its terrains; ForestTerrain has 0.6 so that
        // the two can be told apart.
        env->JungleTerrian = ground(0.8f);
        // Activating the holder wakes the switcher, which dresses the scene during this call.
        // Anything it is to use must be assigned above.
        holder.setActive(true);
    }
    // Clears the static flags so that a later test does not inherit an environment.
    ~Dressed() { Game_Controller::Snow = Game_Controller::Desert = Game_Controller::Forest = false; }

    // Finds a material field of the switcher by name. The pointer leads into the component itself,
    // so writing through it changes what the switcher will use; an unknown name gives null.
    ws::Material* material(const std::string& name) {
        Game_Controller& e = *env;
        const std::map<std::string, ws::Material*> all = {{"SnowCliff", &e.SnowCliff},
                                                          {"SnowDirtEdge", &e.SnowDirtEdge},
                                                          {"SnowGroudBrush", &e.SnowGroudBrush},
                                                          {"SnowTrees", &e.SnowTrees},
                                                          {"SnowWallRoof", &e.SnowWallRoof},
                                                          {"SnowPiper", &e.SnowPiper},
                                                          {"SnowTexFased", &e.SnowTexFased},
                                                          {"ForestCliff", &e.ForestCliff},
                                                          {"ForestDirtEdge", &e.ForestDirtEdge},
                                                          {"ForestGroudBrush", &e.ForestGroudBrush},
                                                          {"ForestTrees", &e.ForestTrees},
                                                          {"ForestWallRoof", &e.ForestWallRoof},
                                                          {"ForestPiper", &e.ForestPiper},
                                                          {"ForestTexFased", &e.ForestTexFased},
                                                          {"DesertCliff", &e.DesertCliff},
                                                          {"DesertDirtEdge", &e.DesertDirtEdge},
                                                          {"DesertGroudBrush", &e.DesertGroudBrush},
                                                          {"DesertTrees", &e.DesertTrees},
                                                          {"DesertWallRoof", &e.DesertWallRoof},
                                                          {"DesertPiper", &e.DesertPiper},
                                                          {"DesertTexFased", &e.DesertTexFased}};
        const auto it = all.find(name);
        return it == all.end() ? nullptr : it->second;
    }
    bool shown(const char* name) { return findAny(name).activeSelf(); }
    // Looks through shown and hidden objects alike and returns the first with that name. A missing
    // one throws, so a misspelt name cannot pass as a hidden object.
    ws::GameObject& findAny(const std::string& name) {
        for (const auto& o : w.scene->objects())
            if (o->name() == name) return *o;
        throw std::runtime_error(name);
    }
};
}  // namespace

TEST(Environment, EachFlagDressesTheSceneItsOwnWay) {
    struct Case {
        bool snow, desert, forest;
        // Text the switcher is expected to log, also used to label failures.
        const char* log;
        bool water, snowfall, grass, snowRocks, desertRocks;
        bool fog;
        float density;
        ws::Vec4 fogColor;
        // Indexes into skyboxes and ScopeCupemap, which are ordered differently.
        size_t sky, lens;
        // Maps a mesh group to the name of the material expected on it.
        std::map<std::string, std::string> materials;
        // The shade passed to ground() for the expected terrain look.
        float terrain;
    };
    // The forest case expects the fog colour to stay at its default.
    const ws::Vec4 builtFog = ws::RenderSettings{}.fogColor;
    // Rows are filled by position, so a field added to Case must be added at the same place in
    // each row. Fog colours are written as 0 to 255 and divided down: 152 / 255 is about 0.596.
    const std::vector<Case> cases = {
        {true,
         false,
         false,
         "Snow Mode Activate",
         false,
         true,
         false,
         true,
         false,
         true,
         0.013f,
         ws::Vec4(152, 152, 152, 255) / 255.f,
         0,
         1,
         {{"Cliff", "SnowCliff"},
          {"DirtEdge", "SnowDirtEdge"},
          {"GroundBrush", "SnowGroudBrush"},
          {"Tree", "SnowTrees"},
          {"Wall", "SnowWallRoof"},
          {"Pipe", "SnowPiper"},
          {"TexFased", "SnowTexFased"}},
         0.2f},
        {false,
         true,
         false,
         "Desert Mode Activate",
         true,
         false,
         false,
         false,
         true,
         false,
         0.008f,
         ws::Vec4(198, 164, 89, 255) / 255.f,
         1,
         2,
         {{"Cliff", "DesertCliff"},
          {"DirtEdge", "DesertDirtEdge"},
          {"GroundBrush", "DesertGroudBrush"},
          {"Tree", "DesertTrees"},
          {"Wall", "DesertWallRoof"},
          {"Pipe", "DesertPiper"},
          {"TexFased", "DesertTexFased"}},
         0.4f},
        {false,
         false,
         true,
         "Forest Mode Activate",
         true,
         false,
         true,
         false,
         false,
         false,
         0.008f,
         builtFog,
         2,
         0,
         {{"Cliff", "ForestCliff"},
          {"DirtEdge", "ForestDirtEdge"},
          {"GroundBrush", "TreeForest"},
          {"Tree", "TreeForest"},
          {"Wall", "ForestWallRoof"},
          {"Pipe", "ForestPiper"},
          {"TexFased", "ForestTexFased"}},
         0.8f},
        // Snow is tested first: with every flag set it wins.
        {true,
         true,
         true,
         "Snow Mode Activate",
         false,
         true,
         false,
         true,
         false,
         true,
         0.013f,
         ws::Vec4(152, 152, 152, 255) / 255.f,
         0,
         1,
         {{"Cliff", "SnowCliff"},
          {"DirtEdge", "SnowDirtEdge"},
          {"GroundBrush", "SnowGroudBrush"},
          {"Tree", "SnowTrees"},
          {"Wall", "SnowWallRoof"},
          {"Pipe", "SnowPiper"},
          {"TexFased", "SnowTexFased"}},
         0.2f},
    };
    for (const Case& c : cases) {
        // The capture must exist before Dressed, whose constructor already triggers the log line.
        LogCapture log;
        Dressed d(c.snow, c.desert, c.forest);
        SCOPED_TRACE(c.log);
        EXPECT_TRUE(log.contains(c.log));
        EXPECT_EQ(d.shown("Water"), c.water);
        EXPECT_EQ(d.shown("Snowfalling"), c.snowfall);
        EXPECT_EQ(d.shown("Grasses"), c.grass);
        EXPECT_EQ(d.shown("SnowRocks"), c.snowRocks);
        EXPECT_EQ(d.shown("DesertRocks"), c.desertRocks);
        const ws::RenderSettings& r = ws::RenderSettings::current();
        EXPECT_EQ(r.fog, c.fog);
        EXPECT_FLOAT_EQ(r.fogDensity, c.density);
        EXPECT_EQ(r.fogColor, c.fogColor);
        // Compared with the switcher's own list, so the test checks which entry was taken,
        // whatever its colours.
        const SkyLook& sky = d.env->skyboxes[c.sky];
        EXPECT_EQ(r.skyTop, sky.top);
        EXPECT_EQ(r.skyHorizon, sky.horizon);
        EXPECT_EQ(r.ambient, sky.ambient);
        EXPECT_EQ(r.sunColor, sky.sun);
        EXPECT_EQ(d.lens->color, d.env->ScopeCupemap[c.lens]);
        for (const auto& [group, material] : c.materials)
            for (ws::MeshRenderer* m : d.groups[group]) EXPECT_EQ(m->material.name, material) << group;
        for (ws::Terrain* t : d.terrains) {
            EXPECT_EQ(t->lowColor, ws::Vec4(c.terrain, 0, 0, 1));
            EXPECT_EQ(t->highColor, ws::Vec4(0, c.terrain, 0, 1));
            EXPECT_EQ(t->slopeColor, ws::Vec4(0, 0, c.terrain, 1));
        }
    }
}

TEST(Environment, WithNoFlagTheSceneStaysAsBuilt) {
    LogCapture log;
    Dressed d(false, false, false);
    // This fragment is common to all three log messages, so its absence rules out each of them.
    EXPECT_FALSE(log.contains("Mode Activate"));
    // Both rock sets stay shown here, whereas each environment hides at least one.
    for (const char* o : {"Water", "Snowfalling", "SnowRocks", "DesertRocks"}) EXPECT_TRUE(d.shown(o)) << o;
    EXPECT_FALSE(d.shown("Grasses"));
    const ws::RenderSettings built{}, &r = ws::RenderSettings::current();
    EXPECT_EQ(r.fog, built.fog);
    EXPECT_FLOAT_EQ(r.fogDensity, built.fogDensity);
    EXPECT_EQ(r.fogColor, built.fogColor);
    EXPECT_EQ(r.skyTop, built.skyTop);
    EXPECT_EQ(r.ambient, built.ambient);
    EXPECT_EQ(d.lens->color, ws::Vec4(1.f));
    for (const auto& [group, renderers] : d.groups)
        for (ws::MeshRenderer* m : renderers) EXPECT_EQ(m->material.name, "Built") << group;
    // A freshly made terrain supplies the default to compare with.
    EXPECT_EQ(d.terrains[0]->lowColor, ws::Terrain{}.lowColor);
    // The switcher registers itself as the instance even when it has nothing to dress.
    EXPECT_EQ(Game_Controller::instance(), d.env);
}

// Desert needs rock set 1, tint 2 and sky 1, but the lists hold one rock set, one tint and no sky.
// The mesh and terrain lists are left unfilled too.
TEST(Environment, ShortListsInTheSceneAreSkippedNotOverrun) {
    Game_Controller::Desert = true;
    HeadlessWorld w;
    ws::RenderSettings::current() = {};
    ws::GameObject& holder = w.scene->createObject("Environment");
    holder.setActive(false);
    Game_Controller& env = holder.addComponent<Game_Controller>();
    env.rocks = {ws::Ref<ws::GameObject>(&w.scene->createObject("SnowRocks"))};  // no desert rocks
    env.ScopeCupemap = {ws::Vec4(0.5f)};                                         // no desert tint
    holder.setActive(true);
    // The entry that does exist is still handled: the snow rocks are hidden for the desert.
    EXPECT_FALSE(env.rocks[0]->activeSelf());
    // The desert fog density shows that dressing carries on despite the gaps.
    EXPECT_FLOAT_EQ(ws::RenderSettings::current().fogDensity, 0.008f);
    EXPECT_EQ(ws::RenderSettings::current().skyTop, ws::RenderSettings{}.skyTop) << "no sky to take";
    // Dressed is not used here, so its destructor does not clear the static flag.
    Game_Controller::Desert = false;
}
