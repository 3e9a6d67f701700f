// "GamePlay_Hunting": the order the hunting ground is made in, the environments' looks and
// the level controller's spots and tables.
#include "content/HuntingScene.h"

#include <string>

#include "content/HuntingAnimals.h"
#include "content/SceneLook.h"
#include "content/TestRangeScene.h"
#include "hunting/GamePlay_UI_Handler.h"
#include "hunting/Game_Controller.h"
#include "hunting/LevelsContoller.h"
#include "hunting/Timer.h"
#include "platform/core/Scene.h"
#include "platform/graphics/ParticleSystem.h"
#include "weapon/rifle/Gun.h"
#include "weapon/view/FPSController.h"

namespace {
using ws::Vec3;
using ws::Vec4;

ws::Material material(const char* name, const Vec4& colour) {
    ws::Material m;
    m.name = name;
    m.color = colour;
    return m;
}

Vec4 rgb(int r, int g, int b) {
    return Vec4(float(r), float(g), float(b), 255.f) / 255.f;
}

/// The three environments' skies, ground colours, scenery materials and scope tints. The
/// scenery is coloured for the Forest (its materials are white, or near it); Snow's and
/// the Desert's multiply those colours into snow-dusted or sun-bleached ones.
void dress(Game_Controller& env) {
    // Skies: 0 Snow, 1 Desert, 2 Forest; each horizon is its fog's colour, so the far
    // ground fades into the sky.
    SkyLook snow{rgb(143, 169, 196), rgb(152, 152, 152), {0.6f, 0.62f, 0.66f, 1.f}, {0.92f, 0.93f, 0.98f, 1.f}};
    SkyLook desert{rgb(111, 168, 220), rgb(198, 164, 89), {0.58f, 0.52f, 0.44f, 1.f}, {1.f, 0.92f, 0.78f, 1.f}};
    SkyLook forest{rgb(91, 143, 209), rgb(196, 214, 220), {0.46f, 0.5f, 0.52f, 1.f}, {1.f, 0.96f, 0.88f, 1.f}};
    env.skyboxes = {snow, desert, forest};
    // Lens tints: 0 Forest, 1 Snow, 2 Desert.
    env.ScopeCupemap = {{0.35f, 0.7f, 0.4f, 0.1f}, {0.55f, 0.75f, 1.f, 0.12f}, {1.f, 0.72f, 0.35f, 0.12f}};

    env.JungleTerrian = {rgb(107, 142, 58), rgb(136, 168, 78), rgb(120, 104, 74)};
    env.ForestTerrain = env.JungleTerrian;
    env.SnowTerrain = {rgb(201, 214, 227), rgb(238, 242, 246), rgb(150, 160, 172)};
    env.DesertTerrain = {rgb(201, 154, 91), rgb(217, 183, 122), rgb(168, 102, 64)};

    const Vec4 white{1.f, 1.f, 1.f, 1.f};
    env.ForestCliff = material("ForestCliff", white);
    env.ForestDirtEdge = material("ForestDirtEdge", white);
    env.ForestGroudBrush = material("ForestGroudBrush", white);
    env.ForestTrees = material("ForestTrees", white);
    env.TreeForest = material("TreeForest", white);
    env.ForestWallRoof = material("ForestWallRoof", white);
    env.ForestPiper = material("ForestPiper", white);
    env.ForestTexFased = material("ForestTexFased", {0.27f, 0.45f, 0.25f, 1.f});  // tops: pine needles, moss

    env.SnowCliff = material("SnowCliff", {0.92f, 0.98f, 1.12f, 1.f});
    env.SnowDirtEdge = material("SnowDirtEdge", {1.45f, 1.7f, 2.5f, 1.f});  // trodden snow
    env.SnowGroudBrush = material("SnowGroudBrush", {1.5f, 1.15f, 2.2f, 1.f});
    env.SnowTrees = material("SnowTrees", {0.86f, 0.85f, 1.2f, 1.f});
    env.SnowWallRoof = material("SnowWallRoof", {0.88f, 0.94f, 1.05f, 1.f});
    env.SnowPiper = material("SnowPiper", {0.85f, 0.9f, 1.f, 1.f});
    env.SnowTexFased = material("SnowTexFased", white);  // tops: snow

    env.DesertCliff = material("DesertCliff", {1.32f, 0.68f, 0.42f, 1.f});  // red rock
    env.DesertDirtEdge = material("DesertDirtEdge", {1.3f, 1.17f, 1.1f, 1.f});
    env.DesertGroudBrush = material("DesertGroudBrush", {1.7f, 1.02f, 1.3f, 1.f});  // dry shrubs
    env.DesertTrees = material("DesertTrees", {1.5f, 1.22f, 1.05f, 1.f});
    env.DesertWallRoof = material("DesertWallRoof", {1.45f, 1.35f, 1.2f, 1.f});  // sun-bleached
    env.DesertPiper = material("DesertPiper", {1.4f, 1.3f, 1.2f, 1.f});
    env.DesertTexFased = material("DesertTexFased", rgb(217, 183, 122));  // tops: drifted sand
}

/// The ground's own light and air: the Forest's, which the Forest keeps (its fog
/// included) and the other environments change.
ws::RenderSettings forestAir(const Game_Controller& env) {
    ws::RenderSettings r;
    r.fog = true;
    r.fogColor = env.skyboxes[2].horizon;
    r.fogDensity = 0.008f;
    r.skyTop = env.skyboxes[2].top;
    r.skyHorizon = env.skyboxes[2].horizon;
    r.ambient = env.skyboxes[2].ambient;
    r.sunColor = env.skyboxes[2].sun;
    r.sunDirection = {-0.42f, -0.74f, 0.52f};  // from behind the player's left, 48 degrees up
    return r;
}

/// Falling snow around the player's rise (Snow only).
ws::GameObject& snowfall(ws::Scene& s) {
    ws::GameObject& snow = s.createObject("Snowfalling");
    const Vec3 over = hunting_scene::playerStarts()[0];
    snow.transform().setPosition(over + Vec3(0.f, 18.f, 30.f));
    snow.transform().setEulerAngles({90.f, 0.f, 0.f});  // emits downwards
    auto& flakes = snow.addComponent<ws::ParticleSystem>();
    flakes.emissionRate = 70.f;
    flakes.startLifetime = 9.f;
    flakes.startSpeed = 2.2f;
    flakes.startSize = 0.09f;
    flakes.coneAngle = 12.f;
    flakes.shapeRadius = 40.f;
    flakes.gravity = 0.01f;
    flakes.maxParticles = 650;
    flakes.startColor = {1.f, 1.f, 1.f, 0.95f};
    flakes.endColor = {1.f, 1.f, 1.f, 0.6f};
    snow.setActive(false);
    return snow;
}
}  // namespace

void buildHuntingScene(ws::Scene& s) {
    using namespace hunting_scene;
    // The clock first: it sets the 300 s default the level controller then replaces.
    Timer& clock = s.createObject("Timer").addComponent<Timer>();

    ws::GameObject& environment = s.createObject("Environment");
    auto& look = environment.addComponent<SceneLook>();
    Game_Controller& env = environment.addComponent<Game_Controller>();
    dress(env);
    look.look = forestAir(env);

    ws::GameObject& levels = s.createObject("LevelsController");
    auto& controller = levels.addComponent<LevelsContoller>();
    controller.TimeCount.assign(timeLimits().begin(), timeLimits().end());
    controller.TargetCount.assign(spawnCalls().begin(), spawnCalls().end());

    ws::GameObject& game = s.createObject("GameController");
    game.setTag("GameController");
    auto& display = game.addComponent<GamePlay_UI_Handler>();
    display.kills.assign(killTargets().begin(), killTargets().end());

    testrange::addShotDirector(s);
    ws::GameObject& hud = addHud(s, display, clock, env);
    addGround(s, env);
    addScenery(s, env);

    ws::GameObject& spots = s.createObject("TargetPositions");
    for (size_t i = 0; i < spawnSpots().size(); ++i) {
        ws::GameObject& spot = s.createObject("Spot " + std::to_string(i + 1), &spots);
        spot.transform().setPosition(spawnSpots()[i] + Vec3(0.f, 0.1f, 0.f));
        // Each group faces its own way: side-on, away or towards the hunter.
        spot.transform().setEulerAngles({0.f, float(i * 67 % 360), 0.f});
    }
    ws::GameObject& starts = s.createObject("PlayerPositions");
    for (size_t i = 0; i < playerStarts().size(); ++i) {
        ws::GameObject& start = s.createObject("Start " + std::to_string(i + 1), &starts);
        start.transform().setPosition(playerStarts()[i]);
        start.transform().setEulerAngles({0.f, kPlayerYaw, 0.f});
    }
    controller.Targets_Root = &spots;
    controller.Player_Root = &starts;
    controller.TargetsObject = &huntinganimals::addTemplates(s);

    ws::GameObject& player = addSniper(s, hud, playerStarts()[size_t(controller.PlayerPosNo)] + Vec3(0.f, 0.05f, 0.f));
    controller.MainPlayer = &player;
    // The hunter first looks a little down, out over the valley rather than at the sky.
    if (auto* view = player.getComponent<FPSController>()) view->rotationY = view->rotationYtemp = kStartPitch;
    for (int i = 0; i < rifleCount(); ++i) {
        const std::string n = std::to_string(i);
        display.GunsModel.emplace_back(&testrange::part(player, ("Eyes/Main Camera/Gun Camera/Rifle" + n).c_str()));
        display.DummyGuns.emplace_back(&testrange::part(player, ("Eyes/Main Camera/FirstGun/Dummy" + n).c_str()));
    }
    env.Snowfalling = &snowfall(s);
}
