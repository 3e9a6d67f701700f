// Per-frame cost of the free-roaming animals, each next to the plain libraries doing the
// same work on the same world. Herds of 50, 200 and 1,000 deer, 11 m apart whatever the
// count (the ground grows with the herd).
//
// BM_AnimalsSeen: the whole frame the herd makes with every deer in view (checked: every
// part of every deer is reported seen, or the run fails): behaviour, navigation, physics
// of senses and hit zones, clips and visibility.
// BM_HerdPhysics_Ours: the physics system's step alone (pose push, simulation, pose
// read-back, notices), replaying poses recorded from the seen herd.
// BM_HerdPhysics_RawBullet: plain Bullet with the same bodies, triggers and layer rules
// moved through the same recorded poses (compound children moved in place).
// BM_RawDetourCrowd: the bare Detour crowd with one agent per deer, the deer's agent
// settings, replaying the move requests the deer made while recorded.
// BM_AnimalsUnseen: the same herd out of view for longer than 15 s, so every deer has
// switched itself off and only looks once a second whether it is seen.
//
// Each comparison runs in rounds (WILDSHOT_BENCH_ROUNDS, default 5), ours and the
// baselines taking turns within a round, so a slow moment of the machine hits both.
#include <benchmark/benchmark.h>

#include <array>
#include <chrono>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <memory>
#include <string>
#include <vector>

#include "baseline/NavCrowdBaseline.h"
#include "baseline/RawHerdPhysics.h"
#include "content/SceneLayers.h"
#include "content/TestMeadowScene.h"
#include "creatures/animals/AIGorilla.h"
#include "platform/anim/scene/AnimationSystem.h"
#include "platform/core/Log.h"
#include "platform/core/Random.h"
#include "platform/core/Time.h"
#include "platform/core/World.h"
#include "platform/graphics/Camera.h"
#include "platform/graphics/MeshRenderer.h"
#include "platform/graphics/VisibilitySystem.h"
#include "platform/nav/NavCrowd.h"
#include "platform/nav/scene/NavMeshAgent.h"
#include "platform/nav/scene/NavSystem.h"
#include "platform/physics/TerrainData.h"
#include "platform/physics/scene/Collider.h"
#include "platform/physics/scene/PhysicsSystem.h"
#include "platform/physics/scene/Terrain.h"

namespace {

constexpr float kSpacing = 11.f;      // between deer homes: one density for every count
constexpr float kMargin = 25.f;       // ground beyond the outer homes, room to wander
constexpr float kCell = 2.f;          // terrain grid
constexpr float kFrame = 0.02f;       // one frame and one physics step
constexpr int kRecordedFrames = 100;  // poses and move requests replayed by the baselines
constexpr int kFramesPerRound = 30;

int rounds() {
    const char* v = std::getenv("WILDSHOT_BENCH_ROUNDS");
    const int n = v ? std::atoi(v) : 5;
    return n > 0 ? n : 5;
}

/// Rolling ground (the test meadow's own rolling, by the metre) reaching kMargin past
/// the herd.
std::shared_ptr<const ws::TerrainData> rollingGround(float half) {
    const int n = int(std::ceil(2.f * half / kCell)) + 1;
    const float side = kCell * float(n - 1);
    std::vector<float> h(size_t(n) * n);
    for (int z = 0; z < n; ++z)
        for (int x = 0; x < n; ++x) {
            const float wx = -side / 2 + kCell * float(x), wz = -side / 2 + kCell * float(z);
            h[size_t(z) * n + x] = 1.5f + 1.2f * std::sin(wx * 0.05f) * std::cos(wz * 0.04f);
        }
    return std::make_shared<ws::TerrainData>(n, n, glm::vec2(side), glm::vec3(-side / 2, 0.f, -side / 2), std::move(h));
}

struct Deer {
    ws::GameObject* root = nullptr;
    AIGorilla* ai = nullptr;
    ws::NavMeshAgent* agent = nullptr;
    ws::Collider* sense = nullptr;
    std::vector<ws::Collider*> zones;  // hit zones on the deer's parts
    std::vector<ws::MeshRenderer*> looks;
};

/// What one deer's agent was asked to do in one frame.
struct AgentStep {
    ws::Vec3 destination{0.f};
    float speed = 0.f;
    bool moving = false;
};

/// The herd and the player looking straight down over all of it (or up at the sky).
struct Meadow {
    ws::World world;
    int serial = 0;  // which meadow of the run, for the baselines made from it
    int animals = 0;
    bool seen = false;
    std::shared_ptr<const ws::TerrainData> ground;
    std::vector<Deer> deer;
    size_t zonesPerDeer = 0;
    // Recorded from the seen herd: per frame, each deer's pose and its zones' poses, and
    // its agent's request.
    std::vector<std::vector<ws::RawHerdPhysics::Pose>> poses;
    std::vector<std::vector<AgentStep>> requests;
    std::vector<ws::Vec3> agentStarts;
    std::vector<ws::NavAgentParams> agentParams;

    Meadow(int count, bool seenHerd) : animals(count), seen(seenHerd) {
        static int made = 0;
        serial = ++made;
        ws::Log::setEcho(false);
        ws::Random::seed(7);
        world.addSystem(std::make_unique<ws::PhysicsSystem>());
        world.addSystem(std::make_unique<ws::NavSystem>());
        world.addSystem(std::make_unique<ws::AnimationSystem>());
        world.addSystem(std::make_unique<ws::VisibilitySystem>());
        auto scene = world.makeScene("BenchMeadow", 0);
        int side = 1;
        while (side * side < count) ++side;
        const float herdHalf = kSpacing * float(side) * 0.5f;
        const float half = herdHalf + kMargin;
        ground = rollingGround(half);
        ws::GameObject& g = scene->createObject("Terrain");
        g.addComponent<ws::Terrain>().data = ground;
        g.addComponent<ws::TerrainCollider>();
        g.addComponent<SceneLayers>();
        g.setLayer(SceneLayers::kGround);
        for (int i = 0; i < count; ++i) {
            const ws::Vec3 at{-herdHalf + kSpacing * (float(i % side) + 0.5f), 0.f,
                              -herdHalf + kSpacing * (float(i / side) + 0.5f)};
            ws::GameObject& d = meadow::addDeer(*scene, "Deer " + std::to_string(i), at, false);
            deer.emplace_back();
            deer.back().root = &d;
        }
        // The player stands in a corner of the margin, out of the herd's way; the eye
        // hangs over the middle, high enough that its view takes in the whole ground.
        const ws::Vec3 corner{half - 5.f, 0.f, half - 5.f};
        ws::GameObject& player = meadow::addPlayer(*scene, corner, 0.f);
        ws::Transform& eye = *player.transform().find("FPSCamera");
        ws::Camera& camera = *eye.gameObject().getComponent<ws::Camera>();
        const float height = half / std::tan(glm::radians(camera.fieldOfView * 0.5f - 3.f));
        eye.setLocalPosition({-corner.x, height, -corner.z});
        eye.setLocalEulerAngles({seen ? 90.f : -90.f, 0, 0});
        camera.farClip = height * 1.25f + 50.f;
        world.openScene(std::move(scene));
        for (Deer& d : deer) {
            d.ai = d.root->getComponent<AIGorilla>();
            d.agent = d.root->getComponent<ws::NavMeshAgent>();
            d.sense = d.root->getComponent<ws::BoxCollider>();
            for (ws::Collider* c : d.root->getComponentsInChildren<ws::Collider>(true))
                if (&c->gameObject() != d.root) d.zones.push_back(c);
            d.looks = d.root->getComponentsInChildren<ws::MeshRenderer>(true);
        }
        zonesPerDeer = deer.empty() ? 0 : deer.front().zones.size();
        // Warm up in coarse steps (a fifth of the physics steps, the same behaviour): the seen
        // herd spreads out grazing and wandering, the unseen one passes its 15 s switch-off.
        ws::Time::setFixedDeltaTime(0.1f);
        const int warmFrames = seen ? 40 : 185;
        for (int f = 0; f < warmFrames; ++f) world.runFrame(0.1);
        ws::Time::setFixedDeltaTime(kFrame);
        if (seen) record();
    }

    void record() {
        for (const Deer& d : deer) {
            agentStarts.push_back(d.root->transform().position());
            agentParams.push_back(d.agent->params());
        }
        for (int f = 0; f < kRecordedFrames; ++f) {
            world.runFrame(kFrame);
            std::vector<ws::RawHerdPhysics::Pose> frame;
            std::vector<AgentStep> asked;
            frame.reserve(deer.size() * (1 + zonesPerDeer));
            for (const Deer& d : deer) {
                frame.push_back({d.root->transform().position(), d.root->transform().rotation()});
                for (size_t z = 0; z < zonesPerDeer; ++z)
                    frame.push_back({d.zones[z]->transform().position(), d.zones[z]->transform().rotation()});
                const bool moving = d.agent->isActiveAndEnabled() && !d.agent->isStopped() && d.agent->hasPath();
                asked.push_back({d.agent->destination(), d.agent->speed(), moving});
            }
            poses.push_back(std::move(frame));
            requests.push_back(std::move(asked));
        }
    }

    /// Puts every deer and its zones where they were in recorded frame `f`.
    void replay(size_t f) {
        const std::vector<ws::RawHerdPhysics::Pose>& frame = poses[f % poses.size()];
        size_t k = 0;
        for (const Deer& d : deer) {
            d.root->transform().setPositionAndRotation(frame[k].position, frame[k].rotation);
            ++k;
            for (size_t z = 0; z < zonesPerDeer; ++z, ++k)
                d.zones[z]->transform().setPositionAndRotation(frame[k].position, frame[k].rotation);
        }
    }

    int active() const {
        int n = 0;
        for (const Deer& d : deer) n += d.ai->systemOn ? 1 : 0;
        return n;
    }
    /// Deer whose every part the visibility system reported seen in the last frame.
    int fullyInView() const {
        int n = 0;
        for (const Deer& d : deer) {
            bool all = !d.looks.empty();
            for (const ws::MeshRenderer* r : d.looks) all = all && (!r->isActiveAndEnabled() || r->isVisible());
            n += all ? 1 : 0;
        }
        return n;
    }
    int anyInView() const {
        int n = 0;
        for (const Deer& d : deer) {
            bool any = false;
            for (const ws::MeshRenderer* r : d.looks) any = any || r->isVisible();
            n += any ? 1 : 0;
        }
        return n;
    }
};

/// One meadow at a time (the world is the process's current one); rounds of one count
/// reuse it.
std::unique_ptr<Meadow>& openMeadow() {
    static std::unique_ptr<Meadow> m;
    return m;
}
Meadow& meadowFor(int count, bool seen) {
    std::unique_ptr<Meadow>& m = openMeadow();
    if (!m || m->animals != count || m->seen != seen) {
        m.reset();
        std::fprintf(stderr, "bench_animals: setting up %d deer %s\n", count, seen ? "in view" : "out of view");
        m = std::make_unique<Meadow>(count, seen);
    }
    return *m;
}

/// The view the comparison is about, or an error naming what is off.
bool checkView(benchmark::State& state, const Meadow& m) {
    const int inView = m.fullyInView(), anySeen = m.anyInView(), active = m.active();
    state.counters["animals"] = double(m.animals);
    state.counters["in_view"] = double(inView);
    state.counters["active"] = double(active);
    const bool ok = m.seen ? (inView == m.animals && active == m.animals) : (anySeen == 0 && active == 0);
    if (!ok) {
        const std::string why = std::to_string(inView) + " of " + std::to_string(m.animals) + " deer fully in view, " +
                                std::to_string(active) + " active; the case needs " +
                                (m.seen ? "all of them in view and active" : "none seen and none active");
        state.SkipWithError(why.c_str());
    }
    return ok;
}

void animalFrames(benchmark::State& state, int count, bool seen) {
    Meadow& m = meadowFor(count, seen);
    if (!checkView(state, m)) return;
    for (auto _ : state) m.world.runFrame(kFrame);
    checkView(state, m);
}

void herdPhysicsOurs(benchmark::State& state, int count) {
    Meadow& m = meadowFor(count, true);
    ws::PhysicsSystem& physics = *m.world.system<ws::PhysicsSystem>();
    size_t f = 0;
    for (auto _ : state) {
        m.replay(f++);  // the animation's work, not the physics'
        const auto t0 = std::chrono::steady_clock::now();
        physics.physicsStep(m.world, kFrame);
        state.SetIterationTime(std::chrono::duration<double>(std::chrono::steady_clock::now() - t0).count());
    }
    state.counters["animals"] = double(count);
    state.counters["trigger_events"] = double(physics.physicsWorld().triggerEvents().size());
}

/// The plain-Bullet herd of a meadow, made once per meadow.
ws::RawHerdPhysics& rawHerd(Meadow& m) {
    static std::unique_ptr<ws::RawHerdPhysics> herd;
    static int builtFor = 0;
    if (builtFor == m.serial && herd) return *herd;
    ws::PhysicsWorld& ours = m.world.system<ws::PhysicsSystem>()->physicsWorld();
    std::array<uint32_t, 32> collides{};
    for (int a = 0; a < 32; ++a)
        for (int b = 0; b < 32; ++b)
            if (ours.layersCollide(a, b)) collides[size_t(a)] |= 1u << b;
    herd = std::make_unique<ws::RawHerdPhysics>(m.ground, SceneLayers::kGround, collides);
    builtFor = m.serial;
    const std::vector<ws::RawHerdPhysics::Pose>& first = m.poses.front();
    size_t k = 0;
    for (const Deer& d : m.deer) {
        std::vector<ws::ColliderDesc> zones;
        int bits = 0;
        for (ws::Collider* z : d.zones) {
            zones.push_back(z->describe());
            bits |= 1 << z->gameObject().layer();
        }
        ws::ColliderDesc sense = d.sense->describe();
        sense.layer = d.root->layer();
        const int index = herd->add(zones, sense, bits);
        herd->move(index, first[k], &first[k + 1]);
        k += 1 + m.zonesPerDeer;
    }
    herd->step(kFrame);
    return *herd;
}

void herdPhysicsRaw(benchmark::State& state, int count) {
    Meadow& m = meadowFor(count, true);
    ws::RawHerdPhysics& herd = rawHerd(m);
    size_t f = 0;
    for (auto _ : state) {
        const std::vector<ws::RawHerdPhysics::Pose>& frame = m.poses[f++ % m.poses.size()];
        for (size_t i = 0, k = 0; i < m.deer.size(); ++i, k += 1 + m.zonesPerDeer)
            herd.move(int(i), frame[k], &frame[k + 1]);
        herd.step(kFrame);
    }
    state.counters["animals"] = double(count);
    state.counters["trigger_events"] = double(herd.touchingPairs() + herd.changesLastStep());
}

/// The bare crowd of a meadow: the deer's mesh, starts and agent settings.
struct RawCrowd {
    int builtFor = 0;
    std::unique_ptr<ws::NavCrowdBaseline> crowd;
    std::vector<int> ids;
    std::vector<AgentStep> last;
    size_t frame = 0;

    void build(const Meadow& m) {
        crowd.reset();
        std::shared_ptr<ws::NavMesh> mesh = m.world.system<ws::NavSystem>()->crowd()->mesh();
        crowd = std::make_unique<ws::NavCrowdBaseline>(mesh, m.animals);
        ids.clear();
        for (size_t i = 0; i < m.deer.size(); ++i) ids.push_back(crowd->add(m.agentStarts[i], m.agentParams[i]));
        last.assign(m.deer.size(), AgentStep{});
        for (size_t i = 0; i < last.size(); ++i) last[i].speed = m.agentParams[i].speed;
        frame = 0;
        builtFor = m.serial;
    }
    /// The requests the deer made in the next recorded frame, then the crowd's update.
    void step(const Meadow& m) {
        const std::vector<AgentStep>& asked = m.requests[frame++ % m.requests.size()];
        for (size_t i = 0; i < asked.size(); ++i) {
            const AgentStep& a = asked[i];
            AgentStep& was = last[i];
            if (a.speed != was.speed) {
                ws::NavAgentParams p = m.agentParams[i];
                p.speed = a.speed;
                crowd->setParams(ids[i], p);
            }
            if (a.moving && (!was.moving || glm::distance(a.destination, was.destination) > 0.01f))
                crowd->setDestination(ids[i], a.destination);
            else if (!a.moving && was.moving)
                crowd->stop(ids[i]);
            was = a;
        }
        crowd->update(kFrame);
    }
};

void rawDetourCrowd(benchmark::State& state, int count) {
    static RawCrowd raw;
    Meadow& m = meadowFor(count, true);
    if (raw.builtFor != m.serial) {
        raw.build(m);
        for (int f = 0; f < kRecordedFrames; ++f) raw.step(m);  // the requests in flight once
    }
    for (auto _ : state) raw.step(m);
    state.counters["agents"] = double(count);
}

/// "BM_Name/count/round:r".
std::string runName(const char* name, int count, int round) {
    char buf[128];
    std::snprintf(buf, sizeof buf, "%s/%d/round:%d", name, count, round);
    return buf;
}

void registerAll() {
    const int n = rounds();
    for (int count : {50, 200, 1000}) {
        for (int r = 0; r < n; ++r) {
            benchmark::RegisterBenchmark(runName("BM_AnimalsSeen", count, r).c_str(),
                                         [count](benchmark::State& s) { animalFrames(s, count, true); })
                ->Iterations(kFramesPerRound)
                ->Unit(benchmark::kMicrosecond);
            benchmark::RegisterBenchmark(runName("BM_HerdPhysics_Ours", count, r).c_str(),
                                         [count](benchmark::State& s) { herdPhysicsOurs(s, count); })
                ->Iterations(kFramesPerRound)
                ->UseManualTime()
                ->Unit(benchmark::kMicrosecond);
            benchmark::RegisterBenchmark(runName("BM_HerdPhysics_RawBullet", count, r).c_str(),
                                         [count](benchmark::State& s) { herdPhysicsRaw(s, count); })
                ->Iterations(kFramesPerRound)
                ->Unit(benchmark::kMicrosecond);
            benchmark::RegisterBenchmark(runName("BM_RawDetourCrowd", count, r).c_str(),
                                         [count](benchmark::State& s) { rawDetourCrowd(s, count); })
                ->Iterations(kFramesPerRound)
                ->Unit(benchmark::kMicrosecond);
        }
        // The unseen herd needs a world of its own: its rounds run after the seen ones,
        // against the crowd figures above.
        for (int r = 0; r < n; ++r)
            benchmark::RegisterBenchmark(runName("BM_AnimalsUnseen", count, r).c_str(),
                                         [count](benchmark::State& s) { animalFrames(s, count, false); })
                ->Iterations(kFramesPerRound)
                ->Unit(benchmark::kMicrosecond);
    }
}

}  // namespace

int main(int argc, char** argv) {
    registerAll();
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    // Worlds go before the statics they reach into.
    openMeadow().reset();
    return 0;
}
