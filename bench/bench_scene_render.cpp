// Frames per second of the game's richest scenes drawn by the RenderSystem on the software
// renderer at 1280 x 720, with glFinish after every frame (honest timing on llvmpipe):
// the test meadow (rolling ground, rocks, a herd of deer, a wolf and a bear, all thinking
// and animating) and the rifle range (targets, wall, the rifle and its HUD).
//
//   taskset -c 0,1 ./bench_scene_render             the target is 60 fps on 2 cores
//   WS_SCENE_SHOT=/tmp/meadow ./bench_scene_render   also writes each scene's last frame
//
// "Frame" runs whole game frames (input, physics, AI, animation, drawing); "Draw" draws
// the open scene again without advancing it, the renderer's share alone.
#include <benchmark/benchmark.h>

#include <cstdlib>
#include <memory>
#include <string>

#include "SharedRenderer.h"
#include "app/GameRenderer.h"
#include "app/GameSetup.h"
#include "app/ToolScenes.h"
#include "platform/core/Log.h"
#include "platform/render/scene/RenderSystem.h"

namespace {

/// A headless game with `scene` open and drawn into the shared renderer.
struct DrawnScene {
    GameSession game;
    ws::RenderSystem* system;
    explicit DrawnScene(const std::string& scene, ws::gfx::Renderer& r) : game(benchSaveDir(), 7) {
        system = &addGameRenderer(game.world(), r);
        auto s = game.world().makeScene(scene, 100);
        tool_scenes::builder(scene)(*s);
        game.world().openScene(std::move(s));
        game.run(30);  // meshes and terrain built, animals under way
    }
    static std::string benchSaveDir() { return "/tmp/wildshot-bench-scene-render"; }
};

void report(benchmark::State& state, ws::gfx::Renderer& r, const ws::RenderSystem& system) {
    state.counters["fps"] = benchmark::Counter(double(state.iterations()), benchmark::Counter::kIsRate);
    state.counters["triangles"] = double(r.stats().triangles);
    state.counters["draws"] = r.stats().drawCalls;
    state.counters["meshes"] = double(system.meshCount());
    state.counters["renderers"] = system.lastFrame().meshes;
}

void keepShot(ws::gfx::Renderer& r, const std::string& scene) {
    if (const char* prefix = std::getenv("WS_SCENE_SHOT")) r.screenshot(std::string(prefix) + "_" + scene + ".png");
}

void BM_Frame(benchmark::State& state, const char* scene) {
    ws::Log::setEcho(false);
    ws::gfx::Renderer* r = sharedRenderer();
    if (r == nullptr) {
        state.SkipWithError("no OpenGL context (see the log line above)");
        return;
    }
    DrawnScene d(scene, *r);
    for (auto _ : state) {
        d.game.world().runFrame(1.0 / 60.0);
        r->finish();
    }
    report(state, *r, *d.system);
    keepShot(*r, scene);
}

void BM_Draw(benchmark::State& state, const char* scene) {
    ws::Log::setEcho(false);
    ws::gfx::Renderer* r = sharedRenderer();
    if (r == nullptr) {
        state.SkipWithError("no OpenGL context (see the log line above)");
        return;
    }
    DrawnScene d(scene, *r);
    for (auto _ : state) {
        d.system->drawFrame(d.game.world().scene());
        r->finish();
    }
    report(state, *r, *d.system);
}

}  // namespace

BENCHMARK_CAPTURE(BM_Frame, TestMeadow, "TestMeadow")->Unit(benchmark::kMillisecond)->MinTime(3.0)->UseRealTime();
BENCHMARK_CAPTURE(BM_Draw, TestMeadow, "TestMeadow")->Unit(benchmark::kMillisecond)->MinTime(3.0)->UseRealTime();
BENCHMARK_CAPTURE(BM_Frame, TestRange, "TestRange")->Unit(benchmark::kMillisecond)->MinTime(3.0)->UseRealTime();
BENCHMARK_CAPTURE(BM_Draw, TestRange, "TestRange")->Unit(benchmark::kMillisecond)->MinTime(3.0)->UseRealTime();

BENCHMARK_MAIN();
