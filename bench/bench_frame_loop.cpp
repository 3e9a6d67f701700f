// Frame-loop overhead: one frame of a scene whose objects each carry a trivial
// per-frame component (the cost of walking hooks, not of game logic).
#include <benchmark/benchmark.h>

#include "platform/core/Component.h"
#include "platform/core/GameObject.h"
#include "platform/core/Log.h"
#include "platform/core/Scene.h"
#include "platform/core/World.h"

namespace {
class Spinner : public ws::Component {
    WS_COMPONENT(Spinner)
  public:
    float angle = 0;
    void update() override { angle += 1.f; }
};

void BM_FrameLoop(benchmark::State& state) {
    ws::Log::setEcho(false);
    ws::World world;
    auto scene = world.makeScene("Bench", 0);
    for (int64_t i = 0; i < state.range(0); ++i) scene->createObject("Object").addComponent<Spinner>();
    world.openScene(std::move(scene));
    world.runFrame(0.02);                       // starts
    for (auto _ : state) world.runFrame(0.02);  // one physics step + one frame per iteration
    state.SetItemsProcessed(state.iterations() * state.range(0));
}

void BM_TemplateCopy(benchmark::State& state) {
    ws::Log::setEcho(false);
    ws::World world;
    world.openScene(world.makeScene("Bench", 0));
    ws::Scene& scene = *world.scene();
    ws::GameObject& tmpl = scene.createTemplate("Animal");
    for (int i = 0; i < 12; ++i) scene.createObject("Part", &tmpl).addComponent<Spinner>();
    for (auto _ : state) {
        ws::GameObject& copy = scene.instantiate(tmpl);
        world.remove(copy);
    }
}
}  // namespace

BENCHMARK(BM_FrameLoop)->Arg(1000)->Arg(10000)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_TemplateCopy)->Unit(benchmark::kMicrosecond);
BENCHMARK_MAIN();
