/*
 * Drives a character controller over flat terrain into a wall and then up a slope, comparing its
 * height with the terrain's own. The test passes both gravity and walking to move as one
 * displacement per frame.
 */
#include <gtest/gtest.h>

#include "PhysicsScene.h"

namespace {
// Samples are 2 m apart, 33 of them over 64 m. Columns up to 20 are flat and each later one is
// 0.25 higher; column 20 lies at x -32 + 40 = 8.
std::shared_ptr<ws::TerrainData> hill() {
    const int n = 33;
    std::vector<float> h(size_t(n * n));
    for (int z = 0; z < n; ++z)
        for (int x = 0; x < n; ++x) h[size_t(z * n + x)] = x > 20 ? float(x - 20) * 0.25f : 0.f;
    return std::make_shared<ws::TerrainData>(n, n, glm::vec2(64.f), glm::vec3(-32.f, 0.f, -32.f), std::move(h));
}
}  // namespace

TEST(CharacterController, WalksTheTerrainStaysGroundedAndStopsAtWalls) {
    PhysicsScene s;
    auto& ground = s.scene->createObject("Terrain");
    ground.transform().setPosition({-32, 0, -32});
    auto& terrain = ground.addComponent<ws::Terrain>();
    terrain.data = hill();
    ground.addComponent<ws::TerrainCollider>();
    EXPECT_EQ(ws::Terrain::activeTerrain(), &terrain);
    EXPECT_NEAR(terrain.heightAt(20.f, 0.f), 1.5f, 1e-3f);  // sample 26 of a 2 m grid, 6 above the foot

    auto& sniper = s.scene->createObject("Player");
    sniper.setTag("Player");
    sniper.transform().setPosition({0, 1.1f, 0});
    auto& cc = sniper.addComponent<ws::CharacterController>();
    cc.height = 2.f;
    cc.radius = 0.4f;
    s.box("Wall", {0, 1, 6}, {6, 3, 0.5f});
    // Gravity and walking are the caller's: fall a little, then walk forward into the wall.
    for (int i = 0; i < 100; ++i) {
        s.frames(1);
        cc.move(ws::Vec3(0, -9.81f * 0.02f, 4.f * 0.02f));
    }
    EXPECT_TRUE(cc.isGrounded());
    EXPECT_NEAR(sniper.transform().position().y, 0.f + 1.f - 0.f, 0.15f) << "capsule centre on the ground";
    // The wall's near face is at 5.75 and the radius is 0.4, so the centre should stop near 5.35;
    // the limit of 5.45 leaves 0.1 of slack.
    EXPECT_LT(sniper.transform().position().z, 6.f - 0.25f - 0.3f) << "stopped by the wall";
    // Uphill onto the slope: the height follows the ground.
    sniper.transform().setPosition({10, 1.1f, -10});
    // At 0.08 m a frame, 150 frames allow 12 m: from x 10, already past the slope's foot, to 22 at
    // most.
    for (int i = 0; i < 150; ++i) {
        s.frames(1);
        cc.move(ws::Vec3(4.f * 0.02f, -9.81f * 0.02f, 0));
    }
    const ws::Vec3 p = sniper.transform().position();
    EXPECT_GT(p.x, 18.f);
    EXPECT_NEAR(p.y - 1.f, terrain.heightAt(p.x, p.z), 0.3f);
}
