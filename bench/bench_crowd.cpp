// Per-frame cost of the city's crowd: the rampage city (every building and prop a body of
// its own, as the rampage scene has them) headless through the real physics, navigation,
// animation and visibility, without and with its 50 civilians, so the difference is the
// crowd's share. The camera stands at a player's height in a street looking along it (some
// people in view, most not); the beast stand-in walks the streets round the middle block at
// a run, so people ahead of it flee, call for help and calm down again behind it.
//
// Each frame is timed on its own; the counters give the median and the 99th percentile of
// the frames of the run (milliseconds), and the allocations per frame. Run it on two cores: `taskset -c 5,6
// bench_crowd`.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <atomic>
#include <chrono>
#include <cmath>
#include <cstdlib>
#include <memory>
#include <new>
#include <string>
#include <vector>

#include "content/CityCrowd.h"
#include "content/CityProps.h"
#include "platform/anim/scene/AnimationSystem.h"
#include "platform/core/GameObject.h"
#include "platform/core/Log.h"
#include "platform/core/Random.h"
#include "platform/core/Scene.h"
#include "platform/core/Time.h"
#include "platform/core/World.h"
#include "platform/graphics/Camera.h"
#include "platform/graphics/VisibilitySystem.h"
#include "platform/nav/scene/NavSystem.h"
#include "platform/physics/scene/Collider.h"
#include "platform/physics/scene/PhysicsSystem.h"
#include "platform/physics/scene/Rigidbody.h"
#include "rampage/NavMeshMovement.h"

// Every allocation of the process is counted, so a frame's allocations can be read off. (The
// replacements pair malloc with free, which the compiler cannot see through.)
#pragma GCC diagnostic ignored "-Wmismatched-new-delete"
namespace {
std::atomic<long> gAllocations{0};
}  // namespace

void* operator new(std::size_t n) {
    ++gAllocations;
    if (void* p = std::malloc(n ? n : 1)) return p;
    throw std::bad_alloc();
}
void operator delete(void* p) noexcept {
    std::free(p);
}
void operator delete(void* p, std::size_t) noexcept {
    std::free(p);
}

namespace {

constexpr float kFrame = 0.02f;
constexpr int kWarmFrames = 150;
constexpr int kFrames = 600;

struct City {
    ws::World world;
    ws::GameObject* beast = nullptr;
    float lap = 0.f;  // metres walked round the middle block
    bool roaming = true;

    City(int civilians, bool beastRoams) : roaming(beastRoams) {
        ws::Log::setEcho(false);
        ws::Random::seed(7);
        world.addSystem(std::make_unique<ws::PhysicsSystem>());
        world.addSystem(std::make_unique<ws::NavSystem>());
        world.addSystem(std::make_unique<ws::AnimationSystem>());
        world.addSystem(std::make_unique<ws::VisibilitySystem>());
        auto s = world.makeScene("Bench City", 0);
        city::makeCity(*s);
        for (const char* group : {"City Buildings", "City Props", "City Cars"})
            for (ws::Transform* t : s->find("City")->transform().find(group)->children())
                if (t->gameObject().getComponent<ws::Collider>() != nullptr)
                    t->gameObject().addComponent<ws::Rigidbody>().isKinematic = true;
        if (civilians > 0) city::addCivilians(*s, civilians);
        beast = &s->createObject("Beast");
        beast->setTag("Player");
        ws::GameObject& eye = s->createObject("Main Camera");
        eye.transform().setPosition({-city::kStreetLine, 3.f, -60.f});
        eye.transform().setEulerAngles({4.f, 15.f, 0.f});
        eye.addComponent<ws::Camera>().farClip = 400.f;
        world.openScene(std::move(s));
        ws::Time::setFixedDeltaTime(kFrame);
        for (int f = 0; f < kWarmFrames; ++f) frame();
    }

    /// The beast a step further round the middle block, down the middle of the streets.
    void walk() {
        if (!roaming) {
            beast->transform().setPosition({0.f, 0.f, 400.f});  // far outside the city
            return;
        }
        const float side = 2.f * city::kStreetLine, round = 4.f * side;
        lap = std::fmod(lap + 6.f * kFrame, round);
        const float t = std::fmod(lap, side) - city::kStreetLine;
        const int leg = int(lap / side);
        const float L = city::kStreetLine;
        const ws::Vec3 at = leg == 0   ? ws::Vec3{t, 0.f, -L}
                            : leg == 1 ? ws::Vec3{L, 0.f, t}
                            : leg == 2 ? ws::Vec3{-t, 0.f, L}
                                       : ws::Vec3{-L, 0.f, -t};
        beast->transform().setPosition(at);
    }

    void frame() {
        walk();
        world.runFrame(kFrame);
    }
};

void cityFrames(benchmark::State& state, int civilians, bool beastRoams) {
    static std::unique_ptr<City> cities[2][2];
    std::unique_ptr<City>& c = cities[civilians > 0 ? 1 : 0][beastRoams ? 1 : 0];
    if (!c) c = std::make_unique<City>(civilians, beastRoams);
    std::vector<double> ms;
    ms.reserve(kFrames);
    const long allocationsBefore = gAllocations.load();
    long frames = 0;
    for (auto _ : state) {
        ++frames;
        const auto t0 = std::chrono::steady_clock::now();
        c->frame();
        const double s = std::chrono::duration<double>(std::chrono::steady_clock::now() - t0).count();
        state.SetIterationTime(s);
        ms.push_back(s * 1000.0);
    }
    state.counters["allocs_per_frame"] = double(gAllocations.load() - allocationsBefore) / double(frames);
    std::sort(ms.begin(), ms.end());
    state.counters["median_ms"] = ms[ms.size() / 2];
    state.counters["p99_ms"] = ms[std::min(ms.size() - 1, ms.size() * 99 / 100)];
    state.counters["civilians"] = double(civilians);
    int fleeing = 0;
    for (NavMeshMovement* p : c->world.scene()->findAll<NavMeshMovement>()) fleeing += p->increment ? 0 : 1;
    state.counters["fleeing_now"] = double(fleeing);
}

}  // namespace

BENCHMARK_CAPTURE(cityFrames, no_civilians, 0, true)
    ->Iterations(kFrames)
    ->UseManualTime()
    ->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(cityFrames, civilians_50_walking, 50, false)
    ->Iterations(kFrames)
    ->UseManualTime()
    ->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(cityFrames, civilians_50_beast_roaming, 50, true)
    ->Iterations(kFrames)
    ->UseManualTime()
    ->Unit(benchmark::kMillisecond);

BENCHMARK_MAIN();
