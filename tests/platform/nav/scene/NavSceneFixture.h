#pragma once
// A headless world with physics and navigation, and a small outdoor scene: terrain
// (flat or rolling) with a wall standing on it.
#include <cmath>
#include <functional>
#include <memory>

#include "platform/nav/NavBakeCache.h"
#include "platform/nav/scene/NavMeshAgent.h"
#include "platform/nav/scene/NavSystem.h"
#include "platform/physics/TerrainData.h"
#include "platform/physics/scene/Collider.h"
#include "platform/physics/scene/PhysicsSystem.h"
#include "platform/physics/scene/Terrain.h"
#include "support/HeadlessWorld.h"

namespace navscene {

/// 80 m square of ground centred on the origin; `hills` rolls it up to 2 m.
inline std::shared_ptr<const ws::TerrainData> ground(bool hills) {
    const int n = 81;
    std::vector<float> h(size_t(n) * n, 0.f);
    if (hills)
        for (int z = 0; z < n; ++z)
            for (int x = 0; x < n; ++x) h[size_t(z) * n + x] = 1.f + std::sin(x * 0.12f) * std::cos(z * 0.09f);
    return std::make_shared<ws::TerrainData>(n, n, glm::vec2(80.f), glm::vec3(-40.f, 0.f, -40.f), std::move(h));
}

/// Fills `scene` with the terrain and a 2 x 3 x 10 m wall across the middle (long side
/// along Z).
inline void buildField(ws::Scene& scene, bool hills = false) {
    auto& t = scene.createObject("Terrain");
    t.addComponent<ws::Terrain>().data = ground(hills);
    t.addComponent<ws::TerrainCollider>();
    auto& wall = scene.createObject("Wall");
    wall.transform().setPosition({0, 1.5f, 0});
    wall.addComponent<ws::BoxCollider>().size = {2, 3, 10};
}

struct NavWorld : HeadlessWorld {
    std::shared_ptr<ws::NavBakeCache> cache = std::make_shared<ws::NavBakeCache>();
    ws::NavSystem* nav = nullptr;

    explicit NavWorld(bool withScene = true) : HeadlessWorld(false) {
        world.addSystem(std::make_unique<ws::PhysicsSystem>());
        nav = &world.addSystem(std::make_unique<ws::NavSystem>(ws::NavBakeSettings{}, cache));
        if (withScene) open();
    }
    /// Opens a fresh copy of the field, with `extra` adding objects before it goes live.
    void open(bool hills = false, const std::function<void(ws::Scene&)>& extra = {}) {
        auto s = world.makeScene("Field", 0);
        buildField(*s, hills);
        if (extra) extra(*s);
        world.openScene(std::move(s));
        scene = world.scene();
    }
    ws::NavMeshAgent& agent(const ws::Vec3& at, const char* name = "Walker") {
        auto& o = scene->createObject(name);
        o.transform().setPosition(at);
        return o.addComponent<ws::NavMeshAgent>();
    }
    /// Frames of 0.02 s until `done` holds or `seconds` pass; whether it held.
    bool runUntil(float seconds, const std::function<bool()>& done) {
        for (int f = 0; f < int(seconds / 0.02f); ++f) {
            frames(1);
            if (done()) return true;
        }
        return false;
    }
};

inline float flat(const ws::Vec3& a, const ws::Vec3& b) {
    return glm::distance(glm::vec2(a.x, a.z), glm::vec2(b.x, b.z));
}

}  // namespace navscene
