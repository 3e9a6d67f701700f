#pragma once
// The whole game session headless with a meadow of our own open: the test meadow, or
// pieces of it for one encounter.
#include <gtest/gtest.h>

#include <cstdint>
#include <functional>
#include <memory>
#include <string>

#include "content/SceneLayers.h"
#include "content/TestMeadowScene.h"
#include "creatures/animals/AIGorilla.h"
#include "platform/core/GameObject.h"
#include "platform/core/Random.h"
#include "platform/core/Scene.h"
#include "platform/physics/TerrainData.h"
#include "platform/physics/scene/Terrain.h"
#include "support/GameFixture.h"

struct MeadowFixture : ::testing::Test, GameFixture {
    /// Opens a scene built by `build` (the whole meadow by default).
    void open(const std::function<void(ws::Scene&)>& build = buildTestMeadow) {
        auto s = game->world().makeScene("TestMeadow", 50);
        build(*s);
        game->world().openScene(std::move(s));
    }
    AIGorilla* animal(const std::string& name) {
        ws::GameObject* o = scene().find(name);
        return o ? o->getComponent<AIGorilla>() : nullptr;
    }
    ws::GameObject& object(const std::string& name) { return *scene().find(name); }
    /// Frames of 0.02 s until `done` holds or `seconds` pass; whether it held.
    bool runUntil(float seconds, const std::function<bool()>& done) {
        for (int f = 0; f < int(seconds / 0.02f + 0.5f); ++f) {
            frames(1);
            if (done()) return true;
        }
        return false;
    }
    void seconds(float s) { frames(int(s / 0.02f + 0.5f)); }
};

/// Ground of a test's own shape in place of the meadow's, set up as the meadow's is (the
/// object "Terrain", solid, on the ground layer the navigation mesh is baked from).
inline ws::GameObject& addOwnGround(ws::Scene& s, std::shared_ptr<const ws::TerrainData> data) {
    ws::GameObject& ground = s.createObject("Terrain");
    ground.addComponent<ws::Terrain>().data = std::move(data);
    ground.addComponent<ws::TerrainCollider>();
    ground.addComponent<SceneLayers>();
    ground.setLayer(SceneLayers::kGround);
    return ground;
}

/// The seeds the animal tests run under. The animals draw their graze lengths, wander
/// targets, startles, herd offsets and strikes from the game's random source: what a test
/// claims has to hold whatever falls, not for one lucky run.
inline constexpr uint64_t kSeeds[] = {1, 7, 13, 42, 1234};

/// A meadow test run once for each of kSeeds:
/// INSTANTIATE_TEST_SUITE_P(Seeds, Suite, ::testing::ValuesIn(kSeeds), seedName).
struct SeededMeadow : MeadowFixture, ::testing::WithParamInterface<uint64_t> {
    SeededMeadow() { ws::Random::seed(GetParam()); }
};

inline std::string seedName(const ::testing::TestParamInfo<uint64_t>& info) {
    return "seed" + std::to_string(info.param);
}

inline float flatDistance(const ws::Vec3& a, const ws::Vec3& b) {
    return glm::distance(glm::vec2(a.x, a.z), glm::vec2(b.x, b.z));
}

/// Turns `who` to face `at` on the level (the player's camera looks where it faces).
inline void face(ws::GameObject& who, const ws::Vec3& at) {
    ws::Vec3 d = at - who.transform().position();
    d.y = 0.f;
    if (glm::dot(d, d) > 1e-6f) who.transform().setRotation(ws::lookRotation(glm::normalize(d)));
}
