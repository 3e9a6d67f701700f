// Per-frame cost of the navigation crowd against the bare Detour crowd it is built on,
// with 50, 200 and 1,000 animals wandering a 200 m hilly meadow among rocks.
//
// BM_NavCrowd and BM_RawDetourCrowd run the same agents with the same set-up and the
// same wander targets; their ratio is what our layer costs: braking, arrival, heading,
// and our own path planning (with a larger search budget than the crowd's queue). BM_NavCrowdWithReadback adds what an
// owner reads each frame (position, velocity, remaining distance, arrival). BM_NavCrowdMostlyDisabled keeps 1,000
// agents of which only 200 are enabled, as with animals out of sight.

#include <benchmark/benchmark.h>

#include <cmath>
#include <memory>
#include <vector>

#include "baseline/NavCrowdBaseline.h"
#include "content/TestMeadowScene.h"
#include "platform/core/Log.h"
#include "platform/core/World.h"
#include "platform/nav/NavCrowd.h"
#include "platform/nav/NavMesh.h"
#include "platform/nav/NavMeshBuilder.h"
#include "platform/nav/scene/NavSceneGeometry.h"

namespace {

constexpr float kDt = 1.0f / 60.0f;
constexpr float kHalf = 100.0f;  // the meadow spans -100..100 on X and Z
constexpr int kRetargetEvery = 30;

// Deterministic, tiny, the same on every standard library.
struct Lcg {
    uint32_t s;
    float next01() {
        s = s * 1664525u + 1013904223u;
        return float(s >> 8) / float(1u << 24);
    }
    float range(float lo, float hi) { return lo + (hi - lo) * next01(); }
};

std::shared_ptr<ws::NavMesh> meadow() {
    static std::shared_ptr<ws::NavMesh> mesh = [] {
        ws::NavBakeInput in;
        ws::NavHeightfield t;
        t.columns = t.rows = 101;
        t.cellSize = 2.0f;
        t.origin = {-kHalf, 0.0f, -kHalf};
        t.heights.resize(size_t(t.columns) * t.rows);
        for (int z = 0; z < t.rows; ++z)
            for (int x = 0; x < t.columns; ++x)
                t.heights[size_t(z) * t.columns + x] = 2.0f * std::sin(x * 0.15f) * std::cos(z * 0.11f);
        in.terrains.push_back(std::move(t));
        Lcg rng{7};
        for (int i = 0; i < 40; ++i) {
            ws::NavBox b;
            b.center = {rng.range(-90, 90), 0.0f, rng.range(-90, 90)};
            b.halfExtents = {rng.range(1, 4), 3.0f, rng.range(1, 4)};
            b.rotation = glm::angleAxis(rng.range(0, 6.28f), glm::vec3(0, 1, 0));
            in.boxes.push_back(b);
        }
        return ws::NavMeshBuilder().build(in);
    }();
    return mesh;
}

struct Herd {
    std::vector<glm::vec3> homes, targets;
    Lcg rng{42};

    explicit Herd(int n) {
        for (int i = 0; i < n; ++i) {
            homes.emplace_back(rng.range(-80, 80), 0.0f, rng.range(-80, 80));
            targets.push_back(pick(i));
        }
    }
    // A wander target within 20 m of the animal's home, like the grazers' wander square.
    glm::vec3 pick(int i) { return homes[i] + glm::vec3(rng.range(-20, 20), 0.0f, rng.range(-20, 20)); }
    static bool near(const glm::vec3& a, const glm::vec3& b) {
        return glm::distance(glm::vec2(a.x, a.z), glm::vec2(b.x, b.z)) < 2.5f;
    }
};

// Runs one crowd type through warm-up and the timed loop. `Crowd` adapts add,
// setDestination, position and update.
template <class Crowd>
void runHerd(benchmark::State& state, Crowd& crowd, int enabled, bool readback) {
    const int n = int(state.range(0));
    Herd herd(n);
    for (int i = 0; i < n; ++i) crowd.add(i, herd.homes[i], i < enabled);
    for (int i = 0; i < n; ++i) crowd.go(i, herd.targets[i]);
    int frame = 0;
    auto step = [&] {
        crowd.update(kDt);
        if (readback) crowd.readAll();
        if (++frame % kRetargetEvery == 0)
            for (int i = 0; i < enabled; ++i)
                if (Herd::near(crowd.position(i), herd.targets[i])) crowd.go(i, herd.targets[i] = herd.pick(i));
    };
    for (int f = 0; f < 240; ++f) step();  // let paths settle and the herd spread out
    for (auto _ : state) step();
    state.counters["agents"] = double(n);
    state.counters["enabled"] = double(enabled);
}

struct OurCrowd {
    ws::NavCrowd crowd{meadow()};
    std::vector<ws::NavAgentId> ids;
    float sink = 0.0f;
    void add(int, const glm::vec3& p, bool enabled) {
        ids.push_back(crowd.add(p));
        if (!enabled) crowd.setEnabled(ids.back(), false);
    }
    void go(int i, const glm::vec3& t) { crowd.setDestination(ids[i], t); }
    glm::vec3 position(int i) const { return crowd.meshPosition(ids[i]); }
    void update(float dt) { crowd.update(dt); }
    void readAll() {
        for (ws::NavAgentId id : ids)
            sink += crowd.position(id).x + glm::length(crowd.velocity(id)) + crowd.remainingDistance(id) +
                    (crowd.hasArrived(id) ? 1.0f : 0.0f);
        benchmark::DoNotOptimize(sink);
    }
};

struct RawCrowd {
    explicit RawCrowd(int capacity) : crowd(meadow(), capacity) {}
    ws::NavCrowdBaseline crowd;
    std::vector<int> ids;
    void add(int, const glm::vec3& p, bool) { ids.push_back(crowd.add(p, ws::NavAgentParams{})); }
    void go(int i, const glm::vec3& t) { crowd.setDestination(ids[i], t); }
    glm::vec3 position(int i) const { return crowd.position(ids[i]); }
    void update(float dt) { crowd.update(dt); }
    void readAll() {}
};

void BM_NavCrowd(benchmark::State& state) {
    OurCrowd crowd;
    runHerd(state, crowd, int(state.range(0)), false);
}

void BM_NavCrowdWithReadback(benchmark::State& state) {
    OurCrowd crowd;
    runHerd(state, crowd, int(state.range(0)), true);
}

void BM_RawDetourCrowd(benchmark::State& state) {
    RawCrowd crowd(int(state.range(0)));
    runHerd(state, crowd, int(state.range(0)), false);
}

void BM_NavCrowdMostlyDisabled(benchmark::State& state) {
    OurCrowd crowd;
    runHerd(state, crowd, int(state.range(0)) / 5, false);
}

// Every run times the same 600 frames (10 s) after the same warm-up, so the runs see
// the same herd doing the same things and their times compare.
BENCHMARK(BM_NavCrowd)->Arg(50)->Arg(200)->Arg(1000)->Iterations(600)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_RawDetourCrowd)->Arg(50)->Arg(200)->Arg(1000)->Iterations(600)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_NavCrowdWithReadback)->Arg(50)->Arg(200)->Arg(1000)->Iterations(600)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_NavCrowdMostlyDisabled)->Arg(1000)->Iterations(600)->Unit(benchmark::kMicrosecond);

// One bake of the test meadow's ground from scratch (no cache), for scene-load budgets:
// its terrain, rocks and log, read off the scene as the navigation system reads them,
// baked with the game's settings.
void BM_BakeMeadow(benchmark::State& state) {
    ws::Log::setEcho(false);
    ws::World world;
    auto scene = world.makeScene("TestMeadowGround", 0);
    meadow::addGround(*scene);
    world.openScene(std::move(scene));
    const ws::NavBakeInput input = ws::NavSceneGeometry::collect(*world.scene());
    size_t polygons = 0;
    for (auto _ : state) {
        std::shared_ptr<ws::NavMesh> mesh = ws::NavMeshBuilder(ws::NavBakeSettings{}).build(input);
        if (!mesh) {
            state.SkipWithError("the meadow's ground baked to no mesh");
            return;
        }
        polygons = mesh->polygonCount();
        benchmark::DoNotOptimize(mesh);
    }
    state.counters["terrains"] = double(input.terrains.size());
    state.counters["boxes"] = double(input.boxes.size());
    state.counters["polygons"] = double(polygons);
}
BENCHMARK(BM_BakeMeadow)->Unit(benchmark::kMillisecond)->Iterations(3);

}  // namespace

BENCHMARK_MAIN();
