// What the rampage city's effects cost to draw on the software renderer at 1280 x 720, with
// glFinish after every frame: the city tool scene looking at one effect (WILDSHOT_CITY_VIEW,
// WILDSHOT_CITY_FX), run until the effect is the age asked for, then drawn again and again
// without advancing, by turns with the effects and with them hidden: effect_ms is what they add
// to a frame (the median of frame pairs), effect_draws the draw calls, particles how many were
// alive and screens how many whole screens their squares cover.
//
//   taskset -c 4-12 ./bench_city_fx
//   WS_SCENE_SHOT=/tmp/fx ./bench_city_fx     also writes each case's frame
#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <cmath>
#include <cstdlib>
#include <memory>
#include <string>
#include <vector>

#include "SharedRenderer.h"
#include "app/GameRenderer.h"
#include "app/GameSetup.h"
#include "app/ToolScenes.h"
#include "platform/core/Log.h"
#include "platform/core/Scene.h"
#include "platform/core/World.h"
#include "platform/graphics/Camera.h"
#include "platform/graphics/ParticleSystem.h"
#include "platform/render/scene/RenderSystem.h"

namespace {

int liveParticles(const ws::Scene& s) {
    int n = 0;
    for (const ws::ParticleSystem* p : s.findAll<ws::ParticleSystem>()) n += int(p->particles().size());
    return n;
}

/// The effect copies in the open scene (they keep their templates' names).
std::vector<ws::GameObject*> effectCopies(const ws::Scene& s) {
    std::vector<ws::GameObject*> out;
    for (const auto& o : s.objects())
        if (!o->isTemplate() &&
            (o->name() == "GasCyclinder" || o->name() == "CarExpolosion" || o->name() == "BuildingExplosionEffect"))
            out.push_back(o.get());
    return out;
}

/// How many whole 1280 x 720 screens the live particles' squares would cover (each counted in
/// full, behind or in front of anything): what alpha blending pays for on a software renderer,
/// and a figure a shared machine cannot shake.
double screensCovered(const ws::Scene& s) {
    const ws::Camera* cam = s.findFirst<ws::Camera>();
    if (cam == nullptr) return 0.0;
    const ws::Vec3 eye = cam->transform().position(), ahead = cam->transform().forward();
    const double pxPerMetreAt1 = 720.0 / (2.0 * std::tan(glm::radians(cam->fieldOfView) * 0.5));
    double pixels = 0.0;
    for (const ws::ParticleSystem* p : s.findAll<ws::ParticleSystem>())
        for (const ws::Particle& q : p->particles()) {
            const double depth = glm::dot(q.position - eye, ahead);
            if (depth < 0.3) continue;
            const double side = std::min(1280.0, p->sizeOf(q) * pxPerMetreAt1 / depth);
            pixels += side * side;
        }
    return pixels / (1280.0 * 720.0);
}

double median(std::vector<double> v) {
    if (v.empty()) return 0.0;
    std::sort(v.begin(), v.end());
    return v[v.size() / 2];
}

/// view, effects, age in seconds. The machine is shared, so the frame with the effects and the
/// same frame with them hidden are drawn by turns, and the median of the differences taken.
void BM_Effect(benchmark::State& state, const char* view, const char* fx, double age) {
    ws::Log::setEcho(false);
    ws::gfx::Renderer* r = sharedRenderer();
    if (r == nullptr) {
        state.SkipWithError("no OpenGL context (see the log line above)");
        return;
    }
    constexpr double kGoesOff = 0.5;
    setenv("WILDSHOT_CITY_VIEW", view, 1);
    setenv("WILDSHOT_CITY_FX", fx, 1);
    setenv("WILDSHOT_CITY_FX_AT", "0.5", 1);
    GameSession game("/tmp/wildshot-bench-city-fx", 7);
    ws::RenderSystem& system = addGameRenderer(game.world(), *r);
    auto s = game.world().makeScene("TestCity", 100);
    tool_scenes::builder("TestCity")(*s);
    game.world().openScene(std::move(s));
    game.run(int((kGoesOff + age) * 60.0 + 0.5));
    const ws::Scene& open = *game.world().scene();
    const std::vector<ws::GameObject*> shown = effectCopies(open);
    const int particles = liveParticles(open);
    auto draw = [&] {
        const auto t0 = std::chrono::steady_clock::now();
        system.drawFrame(&open);
        r->finish();
        return std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - t0).count();
    };
    const double screens = screensCovered(open);
    std::vector<double> with, without, added;
    int draws = 0, drawsWithout = 0;
    for (auto _ : state) {
        for (int i = 0; i < 3; ++i) {
            with.push_back(draw());
            draws = r->stats().drawCalls;
            for (ws::GameObject* o : shown) o->setActive(false);
            without.push_back(draw());
            drawsWithout = r->stats().drawCalls;
            for (ws::GameObject* o : shown) o->setActive(true);
            added.push_back(with.back() - without.back());
        }
    }
    state.counters["particles"] = particles;
    state.counters["with_ms"] = median(with);
    state.counters["without_ms"] = median(without);
    state.counters["effect_ms"] = median(added);
    state.counters["screens"] = screens;
    state.counters["effect_draws"] = draws - drawsWithout;
    if (const char* prefix = std::getenv("WS_SCENE_SHOT")) {
        draw();
        r->screenshot(std::string(prefix) + "_" + view + "_" + fx + "_" + std::to_string(int(age * 100)) + ".png");
    }
}

}  // namespace

// The drum at 2.5 m (a brawler's chase view): the blast, then its fire burning.
BENCHMARK_CAPTURE(BM_Effect, GasBlast, "fx-gas", "gas", 0.15)
    ->Unit(benchmark::kMillisecond)
    ->Iterations(30)
    ->UseRealTime();
BENCHMARK_CAPTURE(BM_Effect, GasFire, "fx-gas", "gas", 4.0)
    ->Unit(benchmark::kMillisecond)
    ->Iterations(30)
    ->UseRealTime();
// The car at 11 m: the blast, the blaze under its smoke column, the wreck burning on.
BENCHMARK_CAPTURE(BM_Effect, CarBlast, "fx-car", "car", 0.2)
    ->Unit(benchmark::kMillisecond)
    ->Iterations(30)
    ->UseRealTime();
BENCHMARK_CAPTURE(BM_Effect, CarBlaze, "fx-car", "car", 2.5)
    ->Unit(benchmark::kMillisecond)
    ->Iterations(30)
    ->UseRealTime();
BENCHMARK_CAPTURE(BM_Effect, CarAtRest, "fx-car", "car", 15.0)
    ->Unit(benchmark::kMillisecond)
    ->Iterations(30)
    ->UseRealTime();
// Twenty wrecks in view: going off together, then burning on.
BENCHMARK_CAPTURE(BM_Effect, WrecksBlast, "fx-wrecks", "wrecks", 0.2)
    ->Unit(benchmark::kMillisecond)
    ->Iterations(30)
    ->UseRealTime();
BENCHMARK_CAPTURE(BM_Effect, WrecksAtRest, "fx-wrecks", "wrecks", 15.0)
    ->Unit(benchmark::kMillisecond)
    ->Iterations(30)
    ->UseRealTime();
// A block of flats coming down, 30 m off.
BENCHMARK_CAPTURE(BM_Effect, BuildingBurst, "fx-building", "building", 0.3)
    ->Unit(benchmark::kMillisecond)
    ->Iterations(30)
    ->UseRealTime();
BENCHMARK_CAPTURE(BM_Effect, BuildingCloud, "fx-building", "building", 1.2)
    ->Unit(benchmark::kMillisecond)
    ->Iterations(30)
    ->UseRealTime();

BENCHMARK_MAIN();
