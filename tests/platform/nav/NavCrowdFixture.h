#pragma once
// A meadow mesh baked once per test program, and a crowd over it.
#include <gtest/gtest.h>

#include <functional>

#include "platform/nav/NavCrowd.h"
#include "platform/nav/NavMesh.h"
#include "platform/nav/NavMeshBuilder.h"
#include "platform/nav/NavTestScenes.h"

namespace ws::navtest {

inline std::shared_ptr<NavMesh> meadowMesh() {
    static std::shared_ptr<NavMesh> mesh = NavMeshBuilder().build(meadow());
    return mesh;
}

class CrowdTest : public ::testing::Test {
  protected:
    static constexpr float kDt = 1.0f / 60.0f;

    void SetUp() override {
        ASSERT_TRUE(meadowMesh());
        crowd = std::make_unique<NavCrowd>(meadowMesh());
    }

    /// Steps up to `seconds`, stopping early once `done` holds; returns whether it did.
    bool runUntil(float seconds, const std::function<bool()>& done) {
        for (int f = 0; f < int(seconds / kDt); ++f) {
            crowd->update(kDt);
            if (done()) return true;
        }
        return false;
    }
    void run(float seconds) {
        for (int f = 0; f < int(seconds / kDt); ++f) crowd->update(kDt);
    }
    static float flat(const glm::vec3& a, const glm::vec3& b) {
        return glm::distance(glm::vec2(a.x, a.z), glm::vec2(b.x, b.z));
    }

    std::unique_ptr<NavCrowd> crowd;
};

}  // namespace ws::navtest
