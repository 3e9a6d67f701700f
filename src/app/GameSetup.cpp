/*
 * Builds a playable game: the settings store, the random seed, and a world with its engine
 * services and scene list. It then opens scenes by name and runs frames. Names are looked up in
 * the build list first and among the tool scenes second, and both kinds end up open in the same
 * world.
 */
#include "app/GameSetup.h"

#include <cstdio>

#include "app/ToolScenes.h"
#include "content/BuildList.h"
#include "content/GameButtons.h"
#include "content/sounds/SoundSynth.h"
#include "platform/anim/scene/AnimationSystem.h"
#include "platform/audio/scene/AudioSystem.h"
#include "platform/core/Log.h"
#include "platform/core/Random.h"
#include "platform/graphics/VisibilitySystem.h"
#include "platform/input/scene/InputSystem.h"
#include "platform/nav/NavBakeCache.h"
#include "platform/nav/scene/NavSystem.h"
#include "platform/physics/scene/PhysicsSystem.h"
#include "platform/tween/Tweener.h"

GameSession::GameSession(const std::string& saveDir, uint64_t seed, bool windowed) {
    const std::string dataDir = saveDir.empty() ? ws::SettingsStore::defaultDirectory() : saveDir;
    settings_ = std::make_unique<ws::SettingsStore>(dataDir);
    // The store becomes the process-wide current one before the world exists, so services and
    // scenes built below can already find it. The random generator is seeded before them for the
    // same reason.
    ws::SettingsStore::setCurrent(settings_.get());
    ws::Random::seed(seed);
    world_ = std::make_unique<ws::World>();
    // The engine services. Each runs in its own slot of every frame phase (SystemSlot in
    // core), so the order they are added in here does not matter.
    ws::InputSystem& input = world_->addSystem(std::make_unique<ws::InputSystem>(
        windowed ? ws::InputSystem::Events::Auto : ws::InputSystem::Events::Injected));
    defineGameButtons(input.state());
    scenes_ = &world_->addSystem(std::make_unique<ws::SceneManager>(*world_));
    world_->addSystem(std::make_unique<ws::PhysicsSystem>());
    // A player's navigation meshes are baked once and kept beside the saved progress, so the
    // next start loads them; headless runs share one bake per process.
    world_->addSystem(std::make_unique<ws::NavSystem>(
        ws::NavBakeSettings{}, windowed ? std::make_shared<ws::NavBakeCache>(dataDir + "/navmesh-cache") : nullptr));
    world_->addSystem(std::make_unique<ws::Tweener>());
    world_->addSystem(std::make_unique<ws::AnimationSystem>());
    ws::AudioSystemOptions audio;
    audio.openDevice = windowed;
    world_->addSystem(std::make_unique<ws::AudioSystem>(audio, SoundSynth::library()));
    world_->addSystem(std::make_unique<ws::VisibilitySystem>());
    registerBuildList(*scenes_);
}

GameSession::~GameSession() {
    // The world goes first, while the settings store is still alive and current for whatever its
    // teardown touches.
    world_.reset();
    // Another session may have made its own store current since, and that one must stay
    // registered.
    if (ws::SettingsStore::current() == settings_.get()) ws::SettingsStore::setCurrent(nullptr);
}

bool GameSession::open(const std::string& name) {
    // A build-list scene wins over a tool scene of the same name.
    if (scenes_->indexOf(name) >= 0) return scenes_->load(name);
    const auto build = tool_scenes::builder(name);
    if (!build) return scenes_->load(name);  // logs the unknown name
    // Tool scenes are outside the build list, so they are made by hand: filled by their builder
    // first, and opened only when complete.
    auto scene = world_->makeScene(name, tool_scenes::kBuildIndex);
    build(*scene);
    world_->openScene(std::move(scene));
    return true;
}

bool GameSession::canOpen(const std::string& name) {
    return scenes_->indexOf(name) >= 0 || bool(tool_scenes::builder(name));
}

std::vector<std::string> GameSession::sceneNames() {
    std::vector<std::string> names;
    for (int i = 0; i < scenes_->buildCount(); ++i) names.push_back(scenes_->nameAt(i));
    for (const std::string& tool : tool_scenes::names()) names.push_back(tool);
    return names;
}

bool GameSession::openFirst(const std::string& name) {
    // No name means the first scene of the build list.
    if (name.empty()) return scenes_->load(0);
    if (canOpen(name)) return open(name);
    std::fprintf(stderr, "wildshot: no scene named \"%s\". The scenes are:", name.c_str());
    for (const std::string& n : sceneNames()) std::fprintf(stderr, " %s", n.c_str());
    std::fprintf(stderr, "\n");
    return false;
}

void GameSession::run(int frames, double realSeconds) {
    // A quit requested earlier stops this before its first frame, so fewer than `frames` may run.
    for (int i = 0; i < frames && !world_->quitRequested(); ++i) world_->runFrame(realSeconds);
}
