// The rampage city's cost per frame, headless: the level as it opens (every prop standing
// kinematic, the animal idle at its start) and the same city after a rampage has let every
// prop go and brought the buildings down (the pieces tumbling, then lying still).
#include <benchmark/benchmark.h>

#include <string>

#include "app/GameSetup.h"
#include "platform/core/Log.h"
#include "platform/core/Scene.h"
#include "platform/core/World.h"
#include "platform/physics/scene/Collider.h"
#include "platform/physics/scene/Rigidbody.h"
#include "platform/settings/SettingsStore.h"
#include "rampage/Building.h"
#include "rampage/Missions.h"
#include "state/GlobalScripts.h"
#include "state/SettingsKeys.h"

namespace {

struct RampageLevel {
    GameSession game{"/tmp/wildshot-bench-rampage-city", 7};
    RampageLevel() {
        game.settings().set(keys::Mode, ModeRampage);
        GlobalScripts::CurrLevelIndex = 0;
        game.openFirst("GamePlay_Rampage");
        game.run(5, 0.02);
        if (Missions* m = game.world().scene()->findFirst<Missions>()) m->startMission();
        game.run(5, 0.02);
    }
    /// Every prop of the city let go with a shove, and every third building brought down.
    void wreck() {
        ws::Scene& s = *game.world().scene();
        int n = 0;
        for (ws::Rigidbody* b : s.findAll<ws::Rigidbody>()) {
            ws::GameObject& o = b->gameObject();
            if (o.transform().parent() == nullptr || o.transform().parent()->parent() == nullptr) continue;
            if (o.transform().root().gameObject().name() != "City") continue;
            if (auto* house = o.getComponent<Building>()) {
                // Two blows already taken: the next one brings it down.
                ws::Collider* head = headOf(s);
                if (n++ % 3 == 0 && head != nullptr) {
                    house->AttackingHit = 2;
                    house->onTriggerEnter(*head);
                }
                continue;
            }
            b->setKinematic(false);
            b->setUseGravity(true);
            b->wakeUp();
            b->setVelocity({float(n % 5) - 2.f, 2.f, float(n % 7) - 3.f});
            ++n;
        }
    }
    static ws::Collider* headOf(ws::Scene& s);
};

ws::Collider* RampageLevel::headOf(ws::Scene& s) {
    for (const auto& o : s.objects())
        if (!o->isTemplate() && o->compareTag("Head"))
            if (auto* c = o->getComponent<ws::Collider>()) return c;
    return nullptr;
}

void BM_CityStanding(benchmark::State& state) {
    ws::Log::setEcho(false);
    RampageLevel level;
    for (auto _ : state) level.game.world().runFrame(0.02);
}

void BM_CityWrecked(benchmark::State& state) {
    ws::Log::setEcho(false);
    RampageLevel level;
    level.wreck();
    level.game.run(int(state.range(0)), 0.02);  // seconds of the pieces' fall before the count
    for (auto _ : state) level.game.world().runFrame(0.02);
}

}  // namespace

BENCHMARK(BM_CityStanding)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_CityWrecked)->Arg(0)->Arg(300)->Unit(benchmark::kMillisecond);
BENCHMARK_MAIN();
