// Animals tilt to the slope of the ground they stand on: level on the flat, leaning with
// a hillside on it.
#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <tuple>
#include <vector>

#include "MeadowFixture.h"
#include "platform/nav/scene/NavMeshAgent.h"
#include "platform/physics/TerrainData.h"

namespace {

/// Ground whose corner is not at the origin, flat west of x = 0 and to the east a
/// hillside that steepens as it rises (height 0.004 x², a slope of 0.008 x): no two
/// places far apart on it lean alike, so the ground's normal has to be looked up at the
/// animal's own place on the grid.
std::shared_ptr<const ws::TerrainData> hillside() {
    static const std::shared_ptr<const ws::TerrainData> data = [] {
        const int n = 121;
        const glm::vec3 corner{-40.f, 0.f, -70.f};
        std::vector<float> h(size_t(n) * n);
        for (int z = 0; z < n; ++z)
            for (int x = 0; x < n; ++x) {
                const float wx = corner.x + float(x);
                h[size_t(z) * n + x] = wx > 0.f ? 0.004f * wx * wx : 0.f;
            }
        return std::make_shared<ws::TerrainData>(n, n, glm::vec2(120.f), corner, std::move(h));
    }();
    return data;
}

float degreesBetween(const ws::Vec3& a, const ws::Vec3& b) {
    return glm::degrees(std::acos(std::clamp(glm::dot(glm::normalize(a), glm::normalize(b)), -1.f, 1.f)));
}

struct Slope : SeededMeadow {
    void SetUp() override {
        open([](ws::Scene& s) {
            addOwnGround(s, hillside());
            for (const auto& [name, x, z] : {std::tuple{"On The Flat", -25.f, 20.f}, {"On The Hillside", 40.f, -20.f}})
                meadow::addDeer(s, name, {x, 0, z}, false).transform().setPosition({x, hillside()->heightAt(x, z), z});
            meadow::addPlayer(s, {0, 0, -100}, 0.f).transform().setPosition({0, 8, -100});
        });
    }
    /// The largest angle between the deer's up and the ground's normal under it, taken
    /// while it stands grazing (its turn has settled) after it first walked (an animal
    /// takes up the slope as it moves).
    float worstLean(AIGorilla& deer, float seconds, int& samples, float& tilt) {
        bool walked = false;
        float worst = 0.f;
        samples = 0;
        tilt = 0.f;
        runUntil(seconds, [&] {
            const ws::Vec3 v = deer.navMeshAgent->velocity();
            walked = walked || glm::dot(v, v) > 0.5f;
            if (walked && deer.isGrazing && deer.timer >= 1.5f) {
                const ws::Vec3 at = deer.transform().position();
                const ws::Vec3 up = deer.transform().rotation() * ws::kUp;
                worst = std::max(worst, degreesBetween(up, hillside()->normalAt(at.x, at.z)));
                tilt = std::max(tilt, degreesBetween(up, ws::kUp));
                ++samples;
            }
            return false;
        });
        return worst;
    }
};
}  // namespace
INSTANTIATE_TEST_SUITE_P(Seeds, Slope, ::testing::ValuesIn(kSeeds), seedName);

TEST_P(Slope, OnAHillsideTheAnimalsUpFollowsTheGroundsNormal) {
    AIGorilla& deer = *animal("On The Hillside");
    int samples = 0;
    float tilt = 0.f;
    const float worst = worstLean(deer, 40.f, samples, tilt);
    ASSERT_GT(samples, 50) << "it grazed between its walks";
    EXPECT_LT(worst, 3.f) << "degrees between its up and the slope's normal";
    EXPECT_GT(tilt, 12.f) << "it leans with the hillside (13 to 22 degrees where it wanders)";
}

TEST_P(Slope, OnTheFlatItStandsLevel) {
    AIGorilla& deer = *animal("On The Flat");
    int samples = 0;
    float tilt = 0.f;
    const float worst = worstLean(deer, 40.f, samples, tilt);
    ASSERT_GT(samples, 50);
    EXPECT_LT(worst, 1.f);
    EXPECT_LT(tilt, 1.f);
}
