// The shot's per-frame and per-step costs on the shooting range with 1,000 static colliders
// around it: the aiming ray's frame (the camRAy component) and one physics step of a
// followed bullet in slow motion (its flight and hit detection, and the simulation step),
// each next to the plain Bullet ray tests that do the same looking on the same world.
#include <benchmark/benchmark.h>
#include <unistd.h>

#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "baseline/RawBulletProbe.h"
#include "content/TestRangeScene.h"
#include "platform/core/Log.h"
#include "platform/core/Random.h"
#include "platform/core/World.h"
#include "platform/physics/scene/Collider.h"
#include "platform/physics/scene/PhysicsSystem.h"
#include "platform/physics/scene/Rigidbody.h"
#include "platform/settings/SettingsStore.h"
#include "state/SettingsKeys.h"
#include "weapon/bullet/AS_Bullet.h"
#include "weapon/bulletcam/bulletRayHit.h"
#include "weapon/bulletcam/follow.h"
#include "weapon/rifle/Gun.h"
#include "weapon/rifle/camRAy.h"

namespace {

constexpr uint32_t kAimMask = uint32_t(camRAy::ignoreWalkThru);
constexpr float kSlowStep = 0.003f * 0.02f;

/// The range, open and settled, with 1,000 boxes scattered over the ground around it (none
/// on the firing line to the far target).
struct Range {
    std::string dir =
        (std::filesystem::temp_directory_path() / ("wildshot-bench-" + std::to_string(::getpid()))).string();
    std::unique_ptr<ws::SettingsStore> store;
    std::unique_ptr<ws::World> world;
    ws::PhysicsSystem* physics = nullptr;
    struct Ray {
        ws::Vec3 origin, direction;
    };
    std::vector<Ray> aims;

    Range() {
        ws::Log::setEcho(false);
        ws::Random::seed(7);
        store = std::make_unique<ws::SettingsStore>(dir);
        ws::SettingsStore::setCurrent(store.get());
        ws::Settings::setInt(keys::Mode, ModeHunting);
        world = std::make_unique<ws::World>();
        physics = &world->addSystem(std::make_unique<ws::PhysicsSystem>());
        auto scene = world->makeScene("Range", 0);
        buildTestRange(*scene);
        uint32_t dice = 0x9E3779B9u;
        auto next = [&dice](float lo, float hi) {
            dice ^= dice << 13;
            dice ^= dice >> 17;
            dice ^= dice << 5;
            return lo + (hi - lo) * float(dice & 0xFFFFFF) / float(0x1000000);
        };
        for (int i = 0; i < 1000; ++i) {
            float x = next(-140.f, 140.f);
            const float z = next(-90.f, 190.f);
            if (x > -6.f && x < 10.f && z > -5.f && z < 110.f) x += 20.f;  // keep the firing line clear
            ws::GameObject& box = scene->createObject("Rock" + std::to_string(i));
            const ws::Vec3 size{next(0.5f, 3.f), next(0.5f, 4.f), next(0.5f, 3.f)};
            box.transform().setPosition({x, size.y / 2.f, z});
            box.transform().setEulerAngles({0.f, next(0.f, 360.f), 0.f});
            box.addComponent<ws::BoxCollider>().size = size;
        }
        world->openScene(std::move(scene));
        for (int i = 0; i < 100; ++i) world->runFrame(0.02);
        const ws::Vec3 eye = camera().transform().position();
        for (int i = 0; i < 64; ++i) {
            const float yaw = next(-3.14f, 3.14f), pitch = next(-0.1f, 0.05f);
            aims.push_back({eye, {std::cos(pitch) * std::sin(yaw), std::sin(pitch), std::cos(pitch) * std::cos(yaw)}});
        }
    }
    ~Range() {
        world.reset();
        ws::SettingsStore::setCurrent(nullptr);
        store.reset();
        std::error_code ec;
        std::filesystem::remove_all(dir, ec);
    }
    ws::Scene& scene() { return *world->scene(); }
    ws::GameObject& camera() { return *scene().find("Player/Eyes/Main Camera"); }
    ws::Vec3 farHead() { return scene().find("Target100/Head")->transform().position(); }
};

Range& range() {
    static Range r;
    return r;
}

/// The aiming ray's directions, the same for our frame and the plain ray: one of 64 spread
/// around the eye (a third of them hit a rock), the far target's head every eighth look.
/// A still view keeps looking along the second.
ws::Vec3 aimAt(Range& r, size_t i, bool turning) {
    if (!turning) i = 1;
    if ((i & 7) == 0) return glm::normalize(r.farHead() - r.camera().transform().position());
    return r.aims[i & 63].direction;
}

/// One frame of the aiming ray: the camRAy component looking along aimAt. With `turning`
/// the view moves before each look, as it does in play, so the physics layer re-reads the
/// poses of the scene's colliders before the ray; without, only the ray and the marker
/// work remain.
void BM_AimingRayFrame(benchmark::State& state) {
    Range& r = range();
    camRAy& aim = *r.camera().getComponent<camRAy>();
    ws::Transform& eye = r.camera().transform();
    const bool turning = state.range(0) != 0;
    size_t i = 0;
    eye.setForward(aimAt(r, 0, turning));
    for (auto _ : state) {
        if (turning) eye.setForward(aimAt(r, i, turning));
        ++i;
        aim.update();
    }
    eye.setForward({0.f, 0.f, 1.f});
}

/// What re-reading the poses costs once something moved: the scan of the 1,000 rocks'
/// transforms that the first query after a move pays.
void BM_PoseScanAfterAMove(benchmark::State& state) {
    Range& r = range();
    ws::Transform& eye = r.camera().transform();
    float yaw = 0.f;
    for (auto _ : state) {
        eye.setLocalEulerAngles({0.f, yaw += 0.01f, 0.f});
        r.physics->sync();
    }
}
BENCHMARK(BM_PoseScanAfterAMove);

/// The same looking with plain Bullet: one closest-hit ray of 2000 m along the same
/// directions, with the aiming mask, past triggers, and the exact convex test the query
/// layer uses; no results read back.
void BM_AimingRayRawBullet(benchmark::State& state) {
    Range& r = range();
    ws::RawBulletProbe probe(r.physics->physicsWorld());
    const ws::Vec3 origin = r.camera().transform().position();
    const bool turning = state.range(0) != 0;
    const ws::RawBulletProbe::Filter filter{kAimMask, false};
    size_t i = 0;
    for (auto _ : state) {
        const ws::Vec3 d = aimAt(r, i++, turning);
        benchmark::DoNotOptimize(probe.closestRay(origin, origin + d * 2000.f, true, filter));
    }
}

/// The query layer alone: PhysicsWorld::raycast with the aiming mask.
void BM_AimingRayPhysicsWorld(benchmark::State& state) {
    Range& r = range();
    const ws::PhysicsWorld& world = r.physics->physicsWorld();
    ws::QueryFilter filter;
    filter.layerMask = kAimMask;
    const ws::Vec3 origin = r.camera().transform().position();
    size_t i = 0;
    for (auto _ : state) benchmark::DoNotOptimize(world.raycast(origin, aimAt(r, i++, true), 2000.f, filter));
}
BENCHMARK(BM_AimingRayPhysicsWorld);

/// A followed bullet 60 m short of the far target's head, closing in: its rays each step
/// are the swept stretch, the 40 m look-ahead, the 65 m closing ray and the 5 m and 50 m
/// strike rays.
struct FlyingBullet {
    ws::Ref<ws::GameObject> object;
    AS_Bullet* flight = nullptr;
    bulletRayHit* detector = nullptr;
    ws::Rigidbody* body = nullptr;
    ws::Vec3 start, velocity;

    explicit FlyingBullet(Range& r) {
        Gun& gun = *Gun::instance();
        const ws::Vec3 head = r.farHead();
        const ws::Vec3 eye = r.camera().transform().position();
        const ws::Vec3 dir = glm::normalize(head - eye);
        start = head - dir * 60.f;
        velocity = dir * 790.f;
        ws::GameObject& b = r.scene().instantiate(*gun.Bullets[0], start, ws::lookRotation(dir));
        object = &b;
        flight = b.getComponent<AS_Bullet>();
        detector = b.getComponent<bulletRayHit>();
        body = b.getComponent<ws::Rigidbody>();
        body->setUseGravity(false);
        flight->setEnabled(true);
        r.world->runFrame(0.0);  // the launch
        camRAy::instance()->dist = 100.f;
        detector->firstDetecte = detector->runningDetect = true;
        bulletRayHit::Bullet_hitted = true;  // the reward of this run is paid: no display work
        ws::Time::setFixedDeltaTime(kSlowStep);
    }
    void rewind() {
        object->transform().setPosition(start);
        body->setVelocity(velocity);
        flight->latestPosition = start;
    }
    ~FlyingBullet() {
        follow::followChk = false;
        ws::Time::setFixedDeltaTime(0.02f);
        if (object) ws::World::current()->remove(*object);
    }
};

/// One slow-motion physics step of the bullet: its flight and hit detection, then the
/// scene's physics step (pose sync, simulation, pose read-back, notices).
void BM_BulletStep(benchmark::State& state) {
    Range& r = range();
    FlyingBullet b(r);
    ws::World& world = *r.world;
    int steps = 0;
    for (auto _ : state) {
        if (steps++ % 200 == 0) b.rewind();  // 200 steps of 4.7 cm: never reaches the target
        follow::followChk = true;
        b.flight->fixedUpdate();
        b.detector->fixedUpdate();
        r.physics->physicsStep(world, kSlowStep);
    }
    state.counters["followed"] = follow::followChk;
}

/// The bullet's looking alone (no simulation step), for the ratio against raw rays.
void BM_BulletRays(benchmark::State& state) {
    Range& r = range();
    FlyingBullet b(r);
    b.rewind();
    for (auto _ : state) {
        follow::followChk = true;
        b.flight->fixedUpdate();
        b.detector->fixedUpdate();
    }
}
BENCHMARK(BM_BulletRays);

/// The same rays in plain Bullet from the same points of the same flight (the swept
/// stretch with the swept mask, the others with the default one, none seeing triggers):
/// two all-hits rays (2 m stretch, 40 m look-ahead) and three closest-hit rays (65 m, 5 m,
/// 50 m), plus, with `step`, the bare Bullet step of the same world.
void BM_BulletStepRawBullet(benchmark::State& state) {
    Range& r = range();
    FlyingBullet b(r);
    b.rewind();
    r.physics->sync();
    ws::RawBulletProbe probe(r.physics->physicsWorld());
    const ws::Vec3 d = glm::normalize(b.velocity);
    const float flown = glm::length(b.velocity) * kSlowStep;
    const bool withStep = state.range(0) != 0;
    const ws::RawBulletProbe::Filter swept{uint32_t(AS_Bullet::ignoreWalkThru), false};
    const ws::RawBulletProbe::Filter normal{ws::kDefaultRaycastLayers, false};
    int steps = 0;
    for (auto _ : state) {
        const int s = steps++ % 200;
        if (s == 0 && steps > 1) {  // ours puts the bullet back here too
            state.PauseTiming();
            b.rewind();
            r.physics->sync();
            state.ResumeTiming();
        }
        const ws::Vec3 p = b.start + d * (flown * float(s));
        benchmark::DoNotOptimize(probe.allHitsRay(p - d * 2.f, p, true, swept));
        benchmark::DoNotOptimize(probe.allHitsRay(p, p + d * 40.f, true, normal));
        for (float length : {65.f, 5.f, 50.f})
            benchmark::DoNotOptimize(probe.closestRay(p, p + d * length, true, normal));
        if (withStep) probe.step(kSlowStep);
    }
}

/// Ours and plain Bullet take turns, round after round (WILDSHOT_BENCH_ROUNDS, default 5),
/// so a slow moment of the machine hits both.
void registerRounds() {
    const char* v = std::getenv("WILDSHOT_BENCH_ROUNDS");
    const int rounds = v && std::atoi(v) > 0 ? std::atoi(v) : 5;
    for (int r = 0; r < rounds; ++r) {
        benchmark::RegisterBenchmark("BM_AimingRayFrame", BM_AimingRayFrame)
            ->ArgNames({"turning", "round"})
            ->Args({1, r})
            ->Args({0, r});
        benchmark::RegisterBenchmark("BM_AimingRayRawBullet", BM_AimingRayRawBullet)
            ->ArgNames({"turning", "round"})
            ->Args({1, r})
            ->Args({0, r});
        benchmark::RegisterBenchmark("BM_BulletStep", BM_BulletStep)->ArgName("round")->Arg(r);
        benchmark::RegisterBenchmark("BM_BulletStepRawBullet", BM_BulletStepRawBullet)
            ->ArgNames({"step", "round"})
            ->Args({1, r})
            ->Args({0, r});
    }
}

}  // namespace

int main(int argc, char** argv) {
    registerRounds();
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
