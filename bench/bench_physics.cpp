// Physics queries and steps in a hunting-sized world: 1,000 static boxes on a 257 x 257
// heightfield (512 m square). Our query layer against plain Bullet rays on the same world.
#include <benchmark/benchmark.h>

#include <cmath>
#include <cstdint>
#include <memory>
#include <vector>

#include "baseline/RawBulletProbe.h"
#include "platform/physics/CharacterMotor.h"
#include "platform/physics/CharacterMover.h"
#include "platform/physics/PhysicsWorld.h"
#include "platform/physics/TerrainData.h"

namespace {

using namespace ws;

/// Small deterministic generator (xorshift), so every run builds the same world.
struct Dice {
    // The seed must not be zero: each xorshift step maps zero to zero, so every draw would then be
    // the same.
    uint32_t state = 0x9E3779B9u;
    // Advances the state, then keeps its low 24 bits, which a float holds exactly. The result runs
    // from 0 up to but not including 1.
    float next() {
        state ^= state << 13;
        state ^= state >> 17;
        state ^= state << 5;
        return float(state & 0xFFFFFF) / float(0x1000000);
    }
    float range(float lo, float hi) { return lo + (hi - lo) * next(); }
};

// The direction must have unit length, because the raw Bullet runs multiply it by a distance in
// metres to get the ray's end point.
struct Ray {
    glm::vec3 origin;
    glm::vec3 direction;
};

/// The aiming ray's layer mask: every layer but 2, 4, 26, 27 and 29.
constexpr uint32_t kAimMask = uint32_t(-738197525);

// One world shared by every benchmark here, so a benchmark that adds a body has to take it out
// again.
struct HuntingWorld {
    HuntingWorld() {
        const int n = 257;
        const float size = 512.0f;
        std::vector<float> heights(size_t(n * n));
        for (int z = 0; z < n; ++z) {
            for (int x = 0; x < n; ++x) {
                const float fx = float(x) / float(n - 1), fz = float(z) / float(n - 1);
                // Rows run along x, with z picking the row. The two waves add up to at most 12 + 4
                // = 16 m above or below zero.
                heights[size_t(z * n + x)] =
                    12.0f * std::sin(fx * 9.0f) * std::cos(fz * 7.0f) + 4.0f * std::sin(fx * 31.0f + fz * 23.0f);
            }
        }
        // The corner at -256 centres the 512 m square on the origin. The heights are moved in, so
        // the local vector must not be read after this; later code asks the terrain through
        // heightAt.
        terrain = std::make_shared<TerrainData>(n, n, glm::vec2(size), glm::vec3(-256, 0, -256), std::move(heights));
        BodyDesc ground;
        ground.position = terrain->position();
        world.addCollider(world.createBody(ground), ColliderDesc::heightfield(terrain));

        Dice dice;
        for (int i = 0; i < 1000; ++i) {
            // Staying within 240 m of the centre keeps each box's middle 16 m inside the terrain's
            // edge.
            const float x = dice.range(-240, 240), z = dice.range(-240, 240);
            const glm::vec3 half(dice.range(0.3f, 2.0f), dice.range(0.5f, 4.0f), dice.range(0.3f, 2.0f));
            BodyDesc box;
            box.position = {x, terrain->heightAt(x, z) + half.y * 0.5f, z};
            box.rotation = glm::angleAxis(dice.range(0, 6.28f), glm::vec3(0, 1, 0));
            ColliderDesc shape = ColliderDesc::box(half);
            // Boxes 0, 10, 20 and so on up to 990, a hundred in all, go on the ignore-raycast
            // layer.
            shape.layer = (i % 10 == 0) ? kIgnoreRaycastLayer : kDefaultLayer;
            world.addCollider(world.createBody(box), shape);
        }
        // Aiming rays from eye height at random spots, nearly level, in all directions.
        for (int i = 0; i < 256; ++i) {
            // These draws continue the sequence the boxes used, so changing the number of boxes or
            // the draws per box also changes every ray.
            const float x = dice.range(-200, 200), z = dice.range(-200, 200);
            const float yaw = dice.range(0, 6.28f), pitch = dice.range(-0.08f, 0.02f);
            // Yaw 0 looks along +z, and the cosine of the pitch on both level axes keeps the
            // length at 1. A pitch of -0.08 drops the ray about 8 cm per metre.
            rays.push_back({{x, terrain->heightAt(x, z) + 1.7f, z},
                            {std::cos(pitch) * std::sin(yaw), std::sin(pitch), std::cos(pitch) * std::cos(yaw)}});
        }
    }
    PhysicsWorld world;
    std::shared_ptr<TerrainData> terrain;
    // Holds exactly 256 rays; the benchmarks wrap their index with & 255, which works only for
    // that count.
    std::vector<Ray> rays;
};

// Built on the first call and kept until the program ends. The benchmarks call it before their
// timed loop, so building the world is not measured.
HuntingWorld& hunting() {
    static HuntingWorld w;
    return w;
}

QueryFilter aimFilter() {
    QueryFilter f;
    f.layerMask = kAimMask;
    return f;
}

void BM_FirstHitRay2000_Ours(benchmark::State& state) {
    HuntingWorld& w = hunting();
    const QueryFilter filter = aimFilter();
    size_t i = 0, hits = 0;
    for (auto _ : state) {
        const Ray& r = w.rays[i++ & 255];
        auto hit = w.world.raycast(r.origin, r.direction, 2000.0f, filter);
        hits += hit.has_value();
        benchmark::DoNotOptimize(hit);
    }
    // Share of rays that hit something: 64 hits in 256 iterations reports 25. Comparing it with
    // the raw Bullet figure shows whether both found the same things.
    state.counters["hit%"] = 100.0 * double(hits) / double(state.iterations());
}
BENCHMARK(BM_FirstHitRay2000_Ours);

void BM_FirstHitRay2000_RawBullet(benchmark::State& state) {
    HuntingWorld& w = hunting();
    RawBulletProbe probe(w.world);
    const bool exact = state.range(0) != 0;
    size_t i = 0, hits = 0;
    for (auto _ : state) {
        const Ray& r = w.rays[i++ & 255];
        // The probe takes an end point rather than a direction and a length, so the end is worked
        // out inside the timed loop.
        hits += probe.closestRay(r.origin, r.origin + r.direction * 2000.0f, exact, RawRayFilter{kAimMask, false});
    }
    state.counters["hit%"] = 100.0 * double(hits) / double(state.iterations());
}
BENCHMARK(BM_FirstHitRay2000_RawBullet)->ArgName("gjk")->Arg(0)->Arg(1);

void BM_AllHitsRay_Ours(benchmark::State& state) {
    HuntingWorld& w = hunting();
    const float length = float(state.range(0));
    const QueryFilter filter = aimFilter();
    // Lives outside the loop so that its storage can be reused from ray to ray.
    std::vector<RaycastHit> hits;
    size_t i = 0, total = 0;
    for (auto _ : state) {
        const Ray& r = w.rays[i++ & 255];
        w.world.raycastAll(r.origin, r.direction, length, hits, filter);
        total += hits.size();
    }
    state.counters["hits"] = double(total) / double(state.iterations());
}
BENCHMARK(BM_AllHitsRay_Ours)->ArgName("m")->Arg(40)->Arg(2000);

void BM_AllHitsRay_RawBullet(benchmark::State& state) {
    HuntingWorld& w = hunting();
    RawBulletProbe probe(w.world);
    const float length = float(state.range(0));
    size_t i = 0, total = 0;
    for (auto _ : state) {
        const Ray& r = w.rays[i++ & 255];
        total += probe.allHitsRay(r.origin, r.origin + r.direction * length, true, RawRayFilter{kAimMask, false});
    }
    state.counters["hits"] = double(total) / double(state.iterations());
}
BENCHMARK(BM_AllHitsRay_RawBullet)->ArgName("m")->Arg(40)->Arg(2000);

void BM_SphereCast20(benchmark::State& state) {
    HuntingWorld& w = hunting();
    size_t i = 0;
    for (auto _ : state) {
        const Ray& r = w.rays[i++ & 255];
        benchmark::DoNotOptimize(w.world.sphereCast(r.origin, 0.5f, r.direction, 20.0f));
    }
}
BENCHMARK(BM_SphereCast20);

/// One physics step with one bullet in flight, plus the bullet's all-hits test of the
/// stretch it flew, at the normal step and a slow-motion one (time scale 0.003).
void BM_BulletStep(benchmark::State& state) {
    HuntingWorld& w = hunting();
    // At 790 m/s the normal step carries the bullet about 15.8 m and the slow one about 4.7 cm, so
    // the all-hits test covers very different lengths.
    const float dt = state.range(0) == 0 ? 0.02f : 0.00006f;
    BodyDesc desc;
    desc.type = BodyType::Dynamic;
    desc.mass = 0.01f;
    desc.drag = 0.0f;
    const Ray& aim = w.rays[7];
    desc.position = aim.origin;
    BodyId bullet = w.world.createBody(desc);
    ColliderDesc shape = ColliderDesc::sphere(0.01f);
    shape.layer = kIgnoreRaycastLayer;
    w.world.addCollider(bullet, shape);
    std::vector<RaycastHit> hits;
    int flown = 0;
    for (auto _ : state) {
        // The counter starts at 0, so the first pass launches the bullet as well; the position
        // given at creation is never flown from.
        if (flown++ % 100 == 0) {  // relaunch before it leaves the map
            w.world.setPosition(bullet, aim.origin + glm::vec3(0, 30, 0));
            w.world.setLinearVelocity(bullet, aim.direction * 790.0f);
        }
        const glm::vec3 before = w.world.position(bullet);
        w.world.step(dt);
        const glm::vec3 after = w.world.position(bullet);
        // The extra millimetre takes the length a little past the stretch flown and keeps it above
        // zero even if the bullet has not moved.
        w.world.raycastAll(before, after - before, glm::length(after - before) + 1e-3f, hits, aimFilter());
        benchmark::DoNotOptimize(hits.data());
    }
    // The world outlives this run, and the library may call the function several times while it
    // settles the iteration count. Without this, bullets would pile up and slow every later step.
    w.world.destroyBody(bullet);
}
BENCHMARK(BM_BulletStep)->ArgName("slow")->Arg(0)->Arg(1);

/// One physics step of the sniper walking over the hills (motor plus capsule mover).
void BM_CharacterMotorStep(benchmark::State& state) {
    HuntingWorld& w = hunting();
    CharacterDesc desc;
    desc.radius = 0.4f;
    desc.height = 1.8f;
    desc.position = {0, w.terrain->heightAt(0, 0) + 1.0f, 0};
    CharacterMover mover(w.world, desc);
    CharacterMotor motor;
    int steps = 0;
    for (auto _ : state) {
        // Integer division holds the heading for 200 steps, 4 s of walking: steps 0 to 199 use 0,
        // steps 200 to 399 use 2.4 radians.
        const float heading = float(steps++ / 200) * 2.4f;  // turn now and then
        motor.setMoveInput({std::sin(heading), 0, std::cos(heading)});
        // The motor drives the mover directly. The world itself is not stepped here, so the figure
        // leaves out the simulation of other bodies.
        motor.update(mover, 0.02f);
    }
    state.counters["grounded"] = mover.isGrounded();
}
BENCHMARK(BM_CharacterMotorStep);

}  // namespace

BENCHMARK_MAIN();
