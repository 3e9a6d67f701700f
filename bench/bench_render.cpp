// Frames per second of a representative hunting view on the software renderer: a 257 x 257
// terrain, 300 instanced trees, rocks and grass tufts, 20 animals, fog and the HUD, at
// 1280 x 720 with glFinish after every frame (honest timing on llvmpipe).
//
//   taskset -c 0,1 ./bench_render                    the target is 60 fps on 2 cores
//   WS_RENDER_SHOT=/tmp/hunt.png ./bench_render      also writes one frame as a PNG
//   WS_RENDER_SCOPE_SHOT=/tmp/scope.png               and one through the scope
#include <benchmark/benchmark.h>

#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <ctime>
#include <glm/gtc/matrix_transform.hpp>
#include <vector>

#include "platform/render/MeshBuilder.h"
#include "platform/render/Renderer.h"

namespace {

using namespace ws::gfx;

// Works in unsigned arithmetic, so products wrap and negative coordinates are fine. The last shift
// folds high bits into the low ones, which are the bits valueNoise reads.
uint32_t hash(int x, int z) {
    uint32_t h = static_cast<uint32_t>(x) * 374761393u + static_cast<uint32_t>(z) * 668265263u;
    h = (h ^ (h >> 13)) * 1274126177u;
    return h ^ (h >> 16);
}

// Blends the hashed values of the four surrounding lattice points, giving a result from 0 to 1.
// Flooring before the cast matters below zero: -0.5 belongs to cell -1 with fraction 0.5, where a
// plain cast would pick cell 0.
float valueNoise(float x, float z) {
    const int ix = static_cast<int>(std::floor(x)), iz = static_cast<int>(std::floor(z));
    const float fx = x - ix, fz = z - iz;
    auto v = [](int a, int b) { return static_cast<float>(hash(a, b) & 0xFFFF) / 65535.0f; };
    // Smoothstep weights flatten the slope at every lattice point, so neighbouring cells meet
    // without a crease. A fraction of 0.25 becomes a weight of about 0.156, and 0.5 stays 0.5.
    const float sx = fx * fx * (3 - 2 * fx), sz = fz * fz * (3 - 2 * fz);
    return (v(ix, iz) * (1 - sx) + v(ix + 1, iz) * sx) * (1 - sz) +
           (v(ix, iz + 1) * (1 - sx) + v(ix + 1, iz + 1) * sx) * sz;
}

// A linear congruential step on the caller's state. The low 8 bits are dropped because they repeat
// with short periods; the 24 left give a value from 0 up to but not including 1.
float rand01(uint32_t& s) {
    s = s * 1664525u + 1013904223u;
    return static_cast<float>(s >> 8) / 16777216.0f;
}

TerrainDesc huntingTerrain() {
    TerrainDesc t;
    t.samplesX = t.samplesZ = 257;
    // 257 samples make 256 cells, so 2 m cells span 512 m, and the origin at -256 centres the map.
    t.cellSize = 2.0f;
    t.origin = glm::vec3(-256.0f, 0.0f, -256.0f);
    t.heights.resize(257 * 257);
    for (int z = 0; z < 257; ++z)
        for (int x = 0; x < 257; ++x) {
            // Three layers of noise, with lattice points 80 m, 24 m and 8 m apart, add up to
            // between 0 and 35.2 m.
            const float h = valueNoise(x / 40.0f, z / 40.0f) * 28.0f + valueNoise(x / 12.0f, z / 12.0f) * 6.0f +
                            valueNoise(x / 4.0f, z / 4.0f) * 1.2f;
            // Hills rise towards the map's rim so the valley closes the view.
            const float rim = std::max(std::abs(x - 128.0f), std::abs(z - 128.0f)) / 128.0f;
            // The rim term is 0 at the middle sample and 1 along the edge. Squaring keeps the
            // valley low: halfway out it adds 10 m, at the edge the full 40 m.
            t.heights[z * 257 + x] = h + rim * rim * 40.0f;
        }
    t.bands = {{4.0f, rgb255(96, 128, 60)},
               {20.0f, rgb255(82, 120, 52)},
               {40.0f, rgb255(110, 118, 70)},
               {70.0f, rgb255(160, 160, 150)}};
    return t;
}

// The base sits at y = 0, so the placing code can put it straight on the ground. Each cone starts
// below the tip of the one under it, which leaves no gap in the crown.
MeshData pineTree() {
    MeshBuilder b;
    b.setColor(rgb255(105, 72, 48)).cylinder({0, 0, 0}, {0, 2.2f, 0}, 0.22f, 0.15f, 6);
    b.setColor(rgb255(46, 96, 52)).cone({0, 1.4f, 0}, {0, 4.2f, 0}, 1.6f, 7);
    b.setColor(rgb255(56, 112, 58)).cone({0, 2.8f, 0}, {0, 5.6f, 0}, 1.2f, 7);
    b.setColor(rgb255(66, 126, 64)).cone({0, 4.1f, 0}, {0, 6.8f, 0}, 0.8f, 6);
    return b.take();
}

/// What a pine looks like from 60 m: one trunk and one cone.
MeshData pineTreeFar() {
    // Keeps the near tree's trunk colour, full height of 6.8 m and foot at y = 0, so the outline
    // changes little when the meshes are swapped.
    MeshBuilder b;
    b.setColor(rgb255(105, 72, 48)).cylinder({0, 0, 0}, {0, 2.0f, 0}, 0.22f, 0.15f, 4);
    b.setColor(rgb255(54, 108, 56)).cone({0, 1.4f, 0}, {0, 6.8f, 0}, 1.5f, 6);
    return b.take();
}

MeshData rock() {
    MeshBuilder b;
    b.setColor(rgb255(128, 124, 118)).ellipsoid({0, 0.2f, 0}, {0.9f, 0.55f, 0.7f}, 6, 4);
    b.setColor(rgb255(112, 108, 104)).ellipsoid({0.5f, 0.1f, 0.3f}, {0.45f, 0.35f, 0.4f}, 5, 3);
    return b.take();
}

// Modelled facing +z with the feet at y = 0. A colour stays in force until the next setColor, so
// the order of the calls decides how each part is painted.
MeshData deer() {
    MeshBuilder b;
    const Color coat = rgb255(150, 98, 58), belly = rgb255(205, 180, 150), dark = rgb255(60, 42, 30);
    b.setColor(coat).ellipsoid({0, 1.05f, 0}, {0.28f, 0.3f, 0.62f}, 8, 6);
    b.setColor(belly).ellipsoid({0, 0.95f, 0.05f}, {0.22f, 0.2f, 0.5f}, 8, 4);
    b.setColor(coat).cylinder({0, 1.2f, 0.45f}, {0, 1.6f, 0.7f}, 0.12f, 0.09f, 6);
    b.ellipsoid({0, 1.68f, 0.82f}, {0.1f, 0.11f, 0.2f}, 6, 4);
    b.setColor(dark).sphere({0, 1.64f, 1.02f}, 0.045f, 5, 3);
    b.setColor(coat).cone({0.07f, 1.78f, 0.74f}, {0.16f, 1.92f, 0.7f}, 0.04f, 4);
    b.cone({-0.07f, 1.78f, 0.74f}, {-0.16f, 1.92f, 0.7f}, 0.04f, 4);
    b.setColor(rgb255(225, 210, 180));
    // The sign mirrors each antler across x = 0: one main beam and two tines a side.
    for (float s : {-1.0f, 1.0f}) {
        b.cylinder({0.05f * s, 1.78f, 0.78f}, {0.18f * s, 2.15f, 0.68f}, 0.018f, 0.012f, 4);
        b.cylinder({0.13f * s, 2.0f, 0.72f}, {0.26f * s, 2.1f, 0.85f}, 0.014f, 0.01f, 4);
        b.cylinder({0.16f * s, 2.1f, 0.69f}, {0.12f * s, 2.3f, 0.6f}, 0.012f, 0.008f, 4);
    }
    b.setColor(coat);
    for (float x : {-0.16f, 0.16f})
        for (float z : {-0.45f, 0.42f}) {
            b.cylinder({x, 1.0f, z}, {x, 0.45f, z + 0.03f}, 0.06f, 0.04f, 5);
            // The lower leg starts at 0.47, 2 cm above the end of the upper one, so the joint
            // stays closed. Setting the coat colour again at the end is needed for the next leg's
            // upper part.
            b.setColor(dark).cylinder({x, 0.47f, z + 0.03f}, {x, 0.0f, z}, 0.035f, 0.03f, 5).setColor(coat);
        }
    b.setColor(belly).cone({0, 1.15f, -0.6f}, {0, 1.0f, -0.75f}, 0.07f, 4);
    return b.take();
}

/// A deer at 50 m and more: body, neck, head and legs as a few boxes.
MeshData deerFar() {
    MeshBuilder b;
    const Color coat = rgb255(150, 98, 58);
    b.setColor(coat).box({0, 1.05f, 0}, {0.5f, 0.55f, 1.2f});
    b.box({0, 1.45f, 0.6f}, {0.18f, 0.5f, 0.2f});
    b.box({0, 1.68f, 0.82f}, {0.18f, 0.2f, 0.38f});
    b.setColor(rgb255(90, 62, 40));
    for (float x : {-0.16f, 0.16f})
        for (float z : {-0.45f, 0.42f}) b.box({x, 0.4f, z}, {0.08f, 0.8f, 0.08f});
    return b.take();
}

MeshData grassTuft() {
    MeshBuilder b;
    b.setColor(rgb255(92, 140, 58));
    for (int i = 0; i < 3; ++i) {
        // The blades stand at 0, 60 and 120 degrees and lean outwards, from 0.12 m off the centre
        // at the foot to 0.3 m at the tip.
        const float a = glm::radians(60.0f * i);
        b.cone({std::cos(a) * 0.12f, 0, std::sin(a) * 0.12f}, {std::cos(a) * 0.3f, 0.55f, std::sin(a) * 0.3f}, 0.07f,
               3);
    }
    return b.take();
}

// build must have returned true before frame is called, since frame uses the renderer without
// checking it.
struct HuntingScene {
    std::unique_ptr<Renderer> renderer;
    TerrainId terrain;
    MeshId tree, stone, animal, grass;
    MaterialId plain;
    std::vector<glm::mat4> trees, rocks, tufts;
    std::vector<glm::mat4> animals;
    CameraView camera;
    Environment env;

    bool build() {
        RendererConfig cfg;
        cfg.offscreen = true;
        // Waiting for the display would cap the frame rate and hide the real cost of a frame.
        cfg.vsync = false;
        renderer = Renderer::create(cfg);
        if (!renderer) return false;
        // Kept for the whole function because the placing code reads heights from the same
        // description the drawn terrain is made from.
        const TerrainDesc desc = huntingTerrain();
        terrain = renderer->createTerrain(desc);
        tree = renderer->createMesh(pineTree());
        stone = renderer->createMesh(rock());
        animal = renderer->createMesh(deer());
        grass = renderer->createMesh(grassTuft());
        // Far stand-ins: what keeps a forest cheap on software rendering.
        renderer->setMeshLod(tree, {renderer->createMesh(pineTreeFar()), 70.0f});
        renderer->setMeshLod(animal, {renderer->createMesh(deerFar()), 50.0f});
        renderer->setMeshLod(grass, {MeshId{}, 0.0f, 45.0f});
        plain = renderer->createMaterial({});
        // One fixed seed feeds every placement in turn, so each run gets the same scene, and
        // changing one group's draws moves all the groups after it.
        uint32_t seed = 7;
        // Takes the yaw in degrees. Sinking each object by 0.1 m helps hide gaps under its base on
        // sloping ground.
        auto place = [&](float x, float z, float yaw, float scale) {
            return MeshBuilder::pose({x, desc.heightAt(x, z) - 0.1f, z}, {0, yaw, 0}, glm::vec3(scale));
        };
        // Counts placed trees, not attempts, so a spot rejected for the clearing is drawn again
        // and the total is still 300. For example, x = 5 with z = -180 is skipped.
        while (trees.size() < 300) {
            const float x = rand01(seed) * 440 - 220, z = rand01(seed) * 440 - 220;
            if (std::abs(x) < 12 && z < -150) continue;  // the clearing the hunter stands in
            trees.push_back(place(x, z, rand01(seed) * 360, 0.8f + rand01(seed) * 0.7f));
        }
        for (int i = 0; i < 80; ++i)
            rocks.push_back(
                place(rand01(seed) * 440 - 220, rand01(seed) * 440 - 220, rand01(seed) * 360, 0.6f + rand01(seed)));
        // Tufts lie only between z = -200 and -80 and within 60 m of the middle line, the ground
        // just in front of the camera.
        for (int i = 0; i < 400; ++i)
            tufts.push_back(place(rand01(seed) * 120 - 60, rand01(seed) * 120 - 200, rand01(seed) * 360,
                                  0.8f + rand01(seed) * 0.6f));
        for (int i = 0; i < 20; ++i) {
            const float x = rand01(seed) * 120 - 60, z = -150 + rand01(seed) * 140;
            animals.push_back(place(x, z, rand01(seed) * 360, 1.0f));
        }
        // Eye height above the ground, inside the strip kept free of trees.
        camera.position = {0.0f, desc.heightAt(0, -200) + 1.7f, -200.0f};
        camera.rotation = glm::angleAxis(glm::radians(6.0f), glm::vec3(1, 0, 0));
        camera.fovDegrees = 60;
        // The farthest corner of the map is about 523 m from the camera, so the far plane cuts off
        // no terrain.
        camera.farPlane = 1000;
        env.fogEnabled = true;
        env.fogDensity = 0.008f;
        env.fogColor = rgb255(178, 196, 205);
        env.skyTop = rgb255(70, 130, 200);
        env.skyHorizon = rgb255(180, 205, 220);
        return true;
    }

    // Bits to be combined. kAll is 1 + 2 + 4 + 8 and leaves out the scope, which changes the
    // camera rather than adding something to draw; the full scoped view is 15 | 16 = 31.
    enum Part { kTerrain = 1, kProps = 2, kAnimals = 4, kHud = 8, kAll = 15, kScope = 16 };

    // The frame number only sways the camera, so the same number and parts give the same picture.
    void frame(int n, int parts = kAll) {
        Renderer& r = *renderer;
        r.beginFrame();
        r.setEnvironment(env);
        CameraView cam = camera;
        // Swings the view up to 4 degrees each way, one full swing in about 126 frames. The yaw is
        // multiplied on the left, so it turns about the world's vertical and the camera's tilt is
        // kept.
        cam.rotation = glm::angleAxis(glm::radians(std::sin(n * 0.05f) * 4.0f), glm::vec3(0, 1, 0)) * camera.rotation;
        if (parts & kScope) {
            // Looking through the rifle scope at the far herd: 12 degrees, level with the hills.
            cam.fovDegrees = 12.0f;
            // Replaces the rotation set above instead of adding to it. The sway shrinks to 1
            // degree because 4 would be a third of a 12 degree view.
            cam.rotation = glm::angleAxis(glm::radians(std::sin(n * 0.05f) * 1.0f), glm::vec3(0, 1, 0)) *
                           glm::angleAxis(glm::radians(3.5f), glm::vec3(1, 0, 0));
        }
        r.addCamera(cam);
        if (parts & kTerrain) r.drawTerrain(terrain);
        if (parts & kProps) {
            r.drawInstanced(tree, plain, trees);
            r.drawInstanced(stone, plain, rocks);
            r.drawInstanced(grass, plain, tufts);
        }
        // The part bit is tested in the loop condition, so without it the body never runs. Animals
        // go out as separate items, as one of them needs its own outline setting.
        for (size_t i = 0; (parts & kAnimals) && i < animals.size(); ++i) {
            DrawItem d;
            d.mesh = animal;
            d.material = plain;
            d.model = animals[i];
            d.outline = (i == 3);
            r.draw(d);
            // The fourth column of a model matrix holds its translation, here the point between
            // the animal's feet.
            const glm::vec3 p(animals[i][3]);
            r.drawBlobShadow(p, {0, 1, 0}, 0.7f);
        }
        if (parts & kHud) hud(r.canvas());
        r.endFrame();
        r.finish();
    }

    // Places everything from the canvas size. At 1280 x 720 the timer panel runs from x = 550 to
    // 730, centred on 640.
    static void hud(Canvas& c) {
        const glm::vec2 size = c.size();
        TextStyle title;
        title.size = 30;
        title.align = TextAlign::Center;
        title.outline = 1.5f;
        c.roundedRect({size.x * 0.5f - 90, 12, 180, 48}, 12, Color(0, 0, 0, 0.45f));
        c.text({size.x * 0.5f - 90, 12, 180, 48}, "04:35",
               {title.size, Color(1), TextAlign::Center, TextVAlign::Middle});
        TextStyle small;
        small.size = 22;
        small.outline = 1.2f;
        c.text({24, 20, 400, 40}, "Coins: 1250", small);
        c.text({24, 50, 500, 40}, "Hunt <size=28><color=#ffd24a>3</color></size> deer", small);
        c.fillRect({24, size.y - 40, 240, 16}, Color(0, 0, 0, 0.5f));
        // Inset 2 pixels on each side of the 240 x 16 track, which leaves a dark border around the
        // bar.
        c.image({26, size.y - 38, 236, 12}, {}, rgb255(90, 210, 90), {FillMethod::Horizontal, 0.7f});
        c.circle({size.x - 110, size.y - 110}, 70, Color(1, 1, 1, 0.25f));
        c.circle({size.x - 110, size.y - 110}, 70, Color(1, 1, 1, 0.7f), 4);
        TextStyle fire;
        fire.size = 26;
        fire.align = TextAlign::Center;
        fire.valign = TextVAlign::Middle;
        // The 140 pixel square is centred 110 pixels in from the right and bottom edges, the same
        // centre as the two circles, so the label sits in the middle of the button.
        c.text({size.x - 180, size.y - 180, 140, 140}, "FIRE", fire);
        const glm::vec2 mid = size * 0.5f;
        // Four arms of 13 pixels each leave a gap of 10 across the middle, so the aim point stays
        // visible.
        c.line(mid - glm::vec2(18, 0), mid - glm::vec2(5, 0), 2, rgb255(255, 60, 60));
        c.line(mid + glm::vec2(5, 0), mid + glm::vec2(18, 0), 2, rgb255(255, 60, 60));
        c.line(mid - glm::vec2(0, 18), mid - glm::vec2(0, 5), 2, rgb255(255, 60, 60));
        c.line(mid + glm::vec2(0, 5), mid + glm::vec2(0, 18), 2, rgb255(255, 60, 60));
    }
};

// The initialiser runs once, and a failed build is remembered as null, so later runs skip at once
// instead of trying again. A scene that was built is kept until the program ends.
HuntingScene* scene() {
    static HuntingScene* s = [] {
        auto* h = new HuntingScene();
        if (!h->build()) {
            delete h;
            return static_cast<HuntingScene*>(nullptr);
        }
        // Pictures are taken while the scene is being set up, so drawing and saving them never
        // counts towards a timed run.
        if (const char* shot = std::getenv("WS_RENDER_SHOT")) {
            h->frame(0);
            h->renderer->screenshot(shot);
        }
        if (const char* shot = std::getenv("WS_RENDER_SCOPE_SHOT")) {
            h->frame(0, HuntingScene::kAll | HuntingScene::kScope);
            h->renderer->screenshot(shot);
        }
        return h;
    }();
    return s;
}

/// range(0) selects the parts drawn (HuntingScene::Part bits); the sky is always there.
void BM_HuntingView(benchmark::State& state) {
    HuntingScene* s = scene();
    if (!s) {
        state.SkipWithError("no OpenGL context (see the log line above)");
        return;
    }
    // Starts again at 0 for every run, so each choice of parts goes through the same camera sway.
    int n = 0;
    const int parts = static_cast<int>(state.range(0));
    // Process CPU time (all of llvmpipe's threads) is steadier than wall time on a shared
    // machine: on 2 cores a frame takes at least half of it.
    timespec cpu0, cpu1;
    clock_gettime(CLOCK_PROCESS_CPUTIME_ID, &cpu0);
    for (auto _ : state) s->frame(n++, parts);
    clock_gettime(CLOCK_PROCESS_CPUTIME_ID, &cpu1);
    // The nanosecond difference may be negative and still adds up: from 2.9 s to 3.1 s it is 1000
    // - 800 = 200 ms.
    const double cpuMs = (cpu1.tv_sec - cpu0.tv_sec) * 1e3 + (cpu1.tv_nsec - cpu0.tv_nsec) * 1e-6;
    state.counters["cpu_ms"] = cpuMs / static_cast<double>(state.iterations());
    // These figures are read once after the loop and are not averaged, unlike the CPU time, which
    // is divided by the number of frames.
    const FrameStats& st = s->renderer->stats();
    state.counters["fps"] = benchmark::Counter(static_cast<double>(state.iterations()), benchmark::Counter::kIsRate);
    state.counters["triangles"] = static_cast<double>(st.triangles);
    state.counters["terrain_tris"] = static_cast<double>(st.terrainTriangles);
    state.counters["chunks"] = st.terrainChunksDrawn;
    state.counters["draws"] = st.drawCalls;
}
// Full view first, then through the scope; then each part alone over the sky (0: sky only)
// to show where the time goes.
BENCHMARK(BM_HuntingView)
    ->ArgName("parts")
    ->Arg(HuntingScene::kAll)
    ->Arg(HuntingScene::kAll | HuntingScene::kScope)
    ->Arg(0)
    ->Arg(HuntingScene::kTerrain)
    ->Arg(HuntingScene::kProps)
    ->Arg(HuntingScene::kAnimals)
    ->Arg(HuntingScene::kHud)
    ->Unit(benchmark::kMillisecond)
    ->MinTime(2.0)
    ->UseRealTime();

}  // namespace

BENCHMARK_MAIN();
