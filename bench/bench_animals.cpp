// Per-frame cost of the free-roaming animals against the bare Detour crowd under them.
//
// BM_AnimalsSeen: 50, 200 and 1,000 deer, 11 m apart, grazing and wandering in full view
// (every one active): the whole frame the animals make, their behaviour, navigation,
// physics of their senses and hit zones, clips and visibility.
// BM_AnimalsUnseen: the same herds out of view for longer than 15 s, so every animal
// has switched itself off and only looks once a second whether it is seen.
// BM_RawDetourCrowd: the bare Detour crowd with one agent per animal wandering the same
// mesh, nothing else. The ratios to it are what the animals cost over raw navigation.
#include <benchmark/benchmark.h>

#include <cmath>
#include <memory>
#include <string>
#include <vector>

#include "baseline/NavCrowdBaseline.h"
#include "content/SceneLayers.h"
#include "content/TestMeadowScene.h"
#include "creatures/animals/AIGorilla.h"
#include "platform/anim/scene/AnimationSystem.h"
#include "platform/core/Log.h"
#include "platform/core/Random.h"
#include "platform/core/World.h"
#include "platform/graphics/VisibilitySystem.h"
#include "platform/nav/NavCrowd.h"
#include "platform/nav/scene/NavSystem.h"
#include "platform/physics/TerrainData.h"
#include "platform/physics/scene/PhysicsSystem.h"
#include "platform/physics/scene/Terrain.h"

namespace {

constexpr int kTimedFrames = 300;
constexpr float kSide = 360.f;    // ground, metres
constexpr float kSpacing = 11.f;  // between deer homes: a herd's density, whatever the count

/// Rolling ground wide enough for 1,000 deer at the same spacing as 50.
void addWideGround(ws::Scene& s) {
    static const std::shared_ptr<const ws::TerrainData> data = [] {
        const int n = 181;
        std::vector<float> h(size_t(n) * n);
        for (int z = 0; z < n; ++z)
            for (int x = 0; x < n; ++x) h[size_t(z) * n + x] = 1.5f + 1.2f * std::sin(x * 0.1f) * std::cos(z * 0.08f);
        return std::make_shared<ws::TerrainData>(n, n, glm::vec2(kSide), glm::vec3(-kSide / 2, 0.f, -kSide / 2),
                                                 std::move(h));
    }();
    ws::GameObject& ground = s.createObject("Terrain");
    ground.addComponent<ws::Terrain>().data = data;
    ground.addComponent<ws::TerrainCollider>();
    ground.addComponent<SceneLayers>();
    ground.setLayer(SceneLayers::kGround);
}

/// Deer on a grid 11 m apart, and the player looking over them or away.
struct Meadow {
    ws::World world;
    std::vector<ws::Vec3> homes;

    Meadow(int animals, bool seen) {
        ws::Log::setEcho(false);
        ws::Random::seed(7);
        world.addSystem(std::make_unique<ws::PhysicsSystem>());
        world.addSystem(std::make_unique<ws::NavSystem>());
        world.addSystem(std::make_unique<ws::AnimationSystem>());
        world.addSystem(std::make_unique<ws::VisibilitySystem>());
        auto scene = world.makeScene("BenchMeadow", 0);
        addWideGround(*scene);
        int side = 1;
        while (side * side < animals) ++side;
        const float half = kSpacing * float(side) * 0.5f;
        for (int i = 0; i < animals; ++i) {
            const ws::Vec3 at{-half + kSpacing * (float(i % side) + 0.5f), 0.f,
                              -half + kSpacing * (float(i / side) + 0.5f)};
            homes.push_back(at);
            meadow::addDeer(*scene, "Deer " + std::to_string(i), at, false);
        }
        // High above the middle looking straight down over every deer (or up at the sky).
        ws::GameObject& player = meadow::addPlayer(*scene, {0, 0, 0}, 0.f);
        player.transform().find("FPSCamera")->setLocalPosition({0, 260, 0});
        player.transform().find("FPSCamera")->setLocalEulerAngles({seen ? 90.f : -90.f, 0, 0});
        world.openScene(std::move(scene));
        // Warm up past the 15 s switch-off, so the unseen herd is off and the seen one
        // is spread out grazing and wandering.
        for (int f = 0; f < 900; ++f) world.runFrame(0.02);
    }
    int active() const {
        int n = 0;
        for (AIGorilla* a : world.scene()->findAll<AIGorilla>()) n += a->systemOn ? 1 : 0;
        return n;
    }
};

void runMeadow(benchmark::State& state, bool seen) {
    Meadow m(int(state.range(0)), seen);
    for (auto _ : state) m.world.runFrame(0.02);
    state.counters["animals"] = double(state.range(0));
    state.counters["active"] = double(m.active());
}

void BM_AnimalsSeen(benchmark::State& state) {
    runMeadow(state, true);
}
void BM_AnimalsUnseen(benchmark::State& state) {
    runMeadow(state, false);
}

// The same mesh and start points, the bare crowd, each agent re-sent within 10 m of its
// home whenever it gets there (as a wandering animal does).
void BM_RawDetourCrowd(benchmark::State& state) {
    const int n = int(state.range(0));
    Meadow m(n, false);  // for its baked mesh and homes; its own frames are not timed
    std::shared_ptr<ws::NavMesh> mesh = m.world.system<ws::NavSystem>()->crowd()->mesh();
    ws::NavCrowdBaseline crowd(mesh, n);
    std::vector<int> ids;
    std::vector<ws::Vec3> targets;
    for (const ws::Vec3& h : m.homes) {
        ids.push_back(crowd.add(h, ws::NavAgentParams{}));
        targets.push_back(h + ws::Vec3(ws::Random::range(-10.f, 10.f), 0, ws::Random::range(-10.f, 10.f)));
        crowd.setDestination(ids.back(), targets.back());
    }
    int frame = 0;
    auto step = [&] {
        crowd.update(0.02f);
        if (++frame % 30 != 0) return;
        for (int i = 0; i < n; ++i) {
            const ws::Vec3 p = crowd.position(ids[size_t(i)]);
            if (glm::distance(glm::vec2(p.x, p.z), glm::vec2(targets[size_t(i)].x, targets[size_t(i)].z)) < 2.5f) {
                targets[size_t(i)] =
                    m.homes[size_t(i)] + ws::Vec3(ws::Random::range(-10.f, 10.f), 0, ws::Random::range(-10.f, 10.f));
                crowd.setDestination(ids[size_t(i)], targets[size_t(i)]);
            }
        }
    };
    for (int f = 0; f < 240; ++f) step();
    for (auto _ : state) step();
    state.counters["agents"] = double(n);
}

BENCHMARK(BM_AnimalsSeen)->Arg(50)->Arg(200)->Arg(1000)->Iterations(kTimedFrames)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_AnimalsUnseen)->Arg(50)->Arg(200)->Arg(1000)->Iterations(kTimedFrames)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_RawDetourCrowd)->Arg(50)->Arg(200)->Arg(1000)->Iterations(kTimedFrames)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
