// The hunting ground's terrain, its pond, the path down from the rise, grass and the
// edges of the world.
#include <cmath>
#include <memory>

#include "content/HuntingScene.h"
#include "content/SceneLayers.h"
#include "hunting/Game_Controller.h"
#include "platform/core/Scene.h"
#include "platform/graphics/MeshRenderer.h"
#include "platform/physics/TerrainData.h"
#include "platform/physics/scene/Collider.h"
#include "platform/physics/scene/Terrain.h"

namespace {
using ws::Vec3;
using ws::Vec4;

// 101 posts enclose 100 cells, hence the division by kSamples - 1 where the grid is built: 400 /
// 100 = 4.
constexpr int kSamples = 101;  // 4 m cells

std::shared_ptr<const ws::TerrainData> heights() {
    return hunting_scene::terrainData();
}

float ground(float x, float z) {
    return heights()->heightAt(x, z);
}

ws::MeshRenderer& shapes(ws::Scene& s, ws::GameObject& parent, const char* name, std::vector<ws::Shape> list) {
    ws::GameObject& o = s.createObject(name, &parent);
    auto& r = o.addComponent<ws::MeshRenderer>();
    r.setShapes(std::move(list));
    r.castShadows = false;
    return r;
}

/// A solid, unseen wall at the edge of the world.
void edge(ws::Scene& s, ws::GameObject& parent, const char* name, const Vec3& at, const Vec3& size) {
    ws::GameObject& o = s.createObject(name, &parent);
    o.transform().setPosition(at);
    o.setTag("scene");
    o.setLayer(SceneLayers::kGround);
    o.addComponent<ws::BoxCollider>().size = size;
}

/// The path from the rise down past the pond: flat strips laid on the ground.
std::vector<ws::Shape> pathStrips() {
    // Points are (x, z), running from the south northwards; ten points give nine strips.
    const ws::Vec2 points[] = {{2, -108}, {4, -96}, {-2, -84}, {-6, -70}, {-3, -57},
                               {3, -45},  {6, -36}, {-1, -28}, {-8, -14}, {-12, 2}};
    const Vec4 dirt{0.55f, 0.48f, 0.33f, 1.f};
    std::vector<ws::Shape> out;
    for (size_t i = 0; i + 1 < std::size(points); ++i) {
        const ws::Vec2 a = points[i], b = points[i + 1], mid = (a + b) * 0.5f;
        // The extra 1.2 m pushes each strip 0.6 m past both of its points, so neighbours overlap
        // at a bend instead of leaving a gap.
        const float length = glm::length(b - a) + 1.2f;
        const float rise = ground(b.x, b.y) - ground(a.x, a.y);
        // Yaw is measured from +z, so x comes first in atan2: the first strip runs (2, 12) and
        // turns about 9.5 degrees.
        const float yaw = std::atan2(b.x - a.x, b.y - a.y) * 57.29578f;
        // A climb gives a negative pitch: 1 m up over 12.17 m is about -4.7 degrees. The slope
        // uses the true distance, without the overlap.
        const float pitch = -std::atan2(rise, glm::length(b - a)) * 57.29578f;
        // Alternate strips differ slightly in tone. The factor scales alpha too, which is why the
        // box below sets it back to 1.
        const Vec4 jitter = dirt * (i % 2 ? 1.03f : 0.97f);
        out.push_back(ws::box({2.2f, 0.06f, length}, {mid.x, ground(mid.x, mid.y) + 0.06f, mid.y},
                              {jitter.r, jitter.g, jitter.b, 1.f}, {pitch, yaw, 0.f}));
    }
    return out;
}

/// Short tufts in patches near the player and over the meadow.
std::vector<ws::Shape> tufts(uint32_t seed, const ws::Vec2& centre, float radius, int count) {
    std::vector<ws::Shape> out;
    uint32_t state = seed;
    auto next = [&state] {
        // Unsigned wrap-around is well defined, so a seed repeats the same sequence everywhere.
        // The upper 24 bits fit a float exactly, keeping the result at least 0 and below 1.
        state = state * 1664525u + 1013904223u;
        return float(state >> 8) / float(1u << 24);
    };
    const Vec4 greens[] = {{0.36f, 0.52f, 0.2f, 1.f}, {0.45f, 0.6f, 0.25f, 1.f}, {0.3f, 0.46f, 0.18f, 1.f}};
    for (int i = 0; i < count; ++i) {
        // The square root spreads tufts evenly by area: a draw of 0.25 lands at half the radius,
        // which encloses a quarter of the disc.
        const float a = next() * 6.2831853f, d = radius * std::sqrt(next());
        const float x = centre.x + std::cos(a) * d, z = centre.y + std::sin(a) * d;
        // Skipped tufts are not replaced, so count is an upper limit. A skip also uses two draws
        // instead of five, so changing the pond's size shifts the later tufts of a patch that
        // reaches it.
        if (std::hypot(x - hunting_scene::kPond.x, z - hunting_scene::kPond.y) < hunting_scene::kPondRadius + 2.f)
            continue;
        const float h = 0.16f + 0.14f * next();
        ws::Shape tuft = ws::cone(0.16f, h, {x, ground(x, z) + h * 0.4f, z}, greens[i % 3],
                                  {next() * 14.f - 7.f, 0.f, next() * 14.f - 7.f});
        tuft.segments = 4;
        out.push_back(tuft);
    }
    return out;
}
}  // namespace

namespace hunting_scene {

// Built once, on the first call, then shared by the terrain and everything placed on it. landform
// must not call back into this function or groundHeight, as re-entering the initialiser of a
// static is undefined.
std::shared_ptr<const ws::TerrainData> terrainData() {
    static const std::shared_ptr<const ws::TerrainData> data = [] {
        const float half = hunting_scene::kSide / 2.f, cell = hunting_scene::kSide / float(kSamples - 1);
        std::vector<float> h(size_t(kSamples) * kSamples);
        // Rows run along z, x fastest: sample (50, 50) has index 5100 and lies at the origin,
        // since -200 + 50 * 4 = 0.
        for (int z = 0; z < kSamples; ++z)
            for (int x = 0; x < kSamples; ++x)
                h[size_t(z) * kSamples + x] = hunting_scene::landform(-half + float(x) * cell, -half + float(z) * cell);
        return std::make_shared<ws::TerrainData>(kSamples, kSamples, glm::vec2(hunting_scene::kSide),
                                                 glm::vec3(-half, 0.f, -half), std::move(h));
    }();
    return data;
}

float groundHeight(float x, float z) {
    return terrainData()->heightAt(x, z);
}

// Reads the colours in env.JungleTerrian, so they must be set before the call. It leaves env with
// plain pointers to objects of the scene, which must not be used once those are gone.
ws::GameObject& addGround(ws::Scene& s, Game_Controller& env) {
    ws::GameObject& terrain = s.createObject("Terrain");
    terrain.transform().setPosition(heights()->position());
    // This local hides the file's ground(x, z) for the rest of the function; use groundHeight for
    // heights here.
    auto& ground = terrain.addComponent<ws::Terrain>();
    ground.data = heights();
    ground.lowColor = env.JungleTerrian.low;
    ground.highColor = env.JungleTerrian.high;
    ground.slopeColor = env.JungleTerrian.slope;
    terrain.addComponent<ws::TerrainCollider>();
    terrain.addComponent<SceneLayers>();
    terrain.setLayer(SceneLayers::kGround);
    env.TerrainMesh = {&ground};

    // The pond at the valley's lowest point, on a muddy shore; solid, so animals go round
    // it and a shot into it stops there.
    const float water = waterHeight();
    ws::GameObject& pond = s.createObject("water");
    pond.transform().setPosition({kPond.x, water, kPond.y});
    pond.setTag("scene");
    pond.setLayer(SceneLayers::kGround);
    auto& surface = pond.addComponent<ws::MeshRenderer>();
    ws::Shape disc = ws::cylinder(kPondRadius * 2.f, 0.08f, {0.f, 0.f, 0.f}, {0.23f, 0.43f, 0.56f, 1.f});
    disc.segments = 20;
    // Slightly thicker than the disc, so their top faces don't coincide and flicker. It stays
    // inside the rim: 5 m off centre plus a radius of 9.35 m is less than 17.
    ws::Shape glint = ws::cylinder(kPondRadius * 1.1f, 0.085f, {-3.f, 0.f, 4.f}, {0.32f, 0.55f, 0.68f, 1.f});
    glint.segments = 14;
    surface.setShapes({disc, glint});
    surface.castShadows = false;
    auto& still = pond.addComponent<ws::BoxCollider>();
    still.size = {kPondRadius * 1.5f, 2.f, kPondRadius * 1.5f};
    // Half the box's height down, which puts its top level with the water.
    still.center = {0.f, -1.f, 0.f};
    env.water = &pond;

    ws::GameObject& scenery = s.createObject("Ground Cover");
    // Reaches 2.5 m beyond the water and lies 5 cm lower, so the disc covers its middle. Its
    // position is in world terms, as its parent stays at the origin.
    ws::Shape shore =
        ws::cylinder(kPondRadius * 2.f + 5.f, 0.06f, {kPond.x, water - 0.05f, kPond.y}, {0.45f, 0.38f, 0.27f, 1.f});
    shore.segments = 20;
    env.DirtEdgeMesh.emplace_back(&shapes(s, scenery, "Pond Shore", {shore}));
    env.DirtEdgeMesh.emplace_back(&shapes(s, scenery, "Path", pathStrips()));

    // Grass, shown in the Forest only.
    ws::GameObject& grasses = s.createObject("Grasses");
    // Not at the player's feet: tufts a step away would fill the view.
    const ws::Vec2 patches[] = {{-16, -98}, {18, -96}, {-30, -60}, {25, -62}, {-5, -50}, {40, -30}, {-40, -20}};
    uint32_t seed = 7u;
    // The seed moves on before each patch (24, 41, up to 126), so patches differ from each other
    // but are alike on every run.
    for (const ws::Vec2& p : patches) shapes(s, grasses, "Grass Patch", tufts(seed += 17u, p, 11.f, 70));
    grasses.setActive(false);
    env.Grasses = &grasses;

    // The edges of the world.
    ws::GameObject& edges = s.createObject("World Edges");
    const float half = kSide / 2.f;
    // Each wall is centred on the border and spans heights -20 to 100; its inner face stands 1 m
    // inside, here at z = 199.
    edge(s, edges, "North Edge", {0.f, 40.f, half}, {kSide, 120.f, 2.f});
    edge(s, edges, "South Edge", {0.f, 40.f, -half}, {kSide, 120.f, 2.f});
    edge(s, edges, "East Edge", {half, 40.f, 0.f}, {2.f, 120.f, kSide});
    edge(s, edges, "West Edge", {-half, 40.f, 0.f}, {2.f, 120.f, kSide});
    return terrain;
}

}  // namespace hunting_scene
