// The character capsule: walking, walls, slopes, ledges, falling, and what it leaves for
// others (triggers and rays see it).
#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "PhysicsTestWorld.h"
#include "platform/physics/CharacterMover.h"

namespace ws {
namespace {

using test::addBox;
using test::addGround;

constexpr float kStep = 0.02f;
constexpr float kRadius = 0.4f;
constexpr float kHeight = 1.8f;

CharacterDesc standingAt(float x, float z, float footY = 0.0f) {
    CharacterDesc d;
    d.radius = kRadius;
    d.height = kHeight;
    d.position = {x, footY + kHeight * 0.5f + 0.05f, z};
    return d;
}

/// Drops the mover onto whatever is below and returns the flags of the landing move.
uint8_t settle(CharacterMover& mover) {
    return mover.move({0, -0.2f, 0}, kStep);
}

/// Walks with a fixed displacement per step (plus a little downward push, as gravity
/// would give) and returns how many of the moves ended grounded.
int walk(CharacterMover& mover, const glm::vec3& perStep, int steps) {
    int grounded = 0;
    for (int i = 0; i < steps; ++i) {
        mover.move(perStep + glm::vec3(0, -0.01f, 0), kStep);
        grounded += mover.isGrounded();
    }
    return grounded;
}

/// A wide ramp rising towards +X at `degrees`, its surface meeting the ground at x = 2.
void addRamp(PhysicsWorld& world, float degrees) {
    const float a = glm::radians(degrees);
    const glm::quat q = glm::angleAxis(a, glm::vec3(0, 0, 1));
    const glm::vec3 centre = glm::vec3(2, 0, 0) + q * glm::vec3(10, -0.25f, 0);
    test::addStatic(world, centre, ColliderDesc::box({10, 0.25f, 5}), q);
}

TEST(CharacterMover, WalksOnFlatGroundKeepingItsSkinAndSpeed) {
    PhysicsWorld world;
    addGround(world);
    CharacterMover mover(world, standingAt(0, 0));
    EXPECT_FALSE(mover.isGrounded());
    EXPECT_EQ(settle(mover) & CollidedBelow, CollidedBelow);
    EXPECT_TRUE(mover.isGrounded());
    EXPECT_NEAR(mover.footPosition().y, mover.skinWidth(), 2e-3f);
    EXPECT_NEAR(mover.groundNormal().y, 1.0f, 1e-4f);

    EXPECT_EQ(walk(mover, {0.1f, 0, 0.05f}, 100), 100);
    EXPECT_NEAR(mover.position().x, 10.0f, 1e-3f);
    EXPECT_NEAR(mover.position().z, 5.0f, 1e-3f);
    EXPECT_NEAR(mover.footPosition().y, mover.skinWidth(), 2e-3f);
    EXPECT_NEAR(mover.velocity().x, 5.0f, 1e-2f);
    EXPECT_NEAR(mover.velocity().y, 0.0f, 1e-2f);
    EXPECT_EQ(mover.collisionFlags(), CollidedBelow);
}

TEST(CharacterMover, StopsAtWallsSlidesAlongThemAndSettlesInCorners) {
    PhysicsWorld world;
    addGround(world);
    ColliderId east = addBox(world, {5, 1, 0}, {0.5f, 1, 20});  // face at x = 4.5
    addBox(world, {0, 1, 5}, {20, 1, 0.5f});                    // face at z = 4.5
    CharacterMover mover(world, standingAt(0, -10));
    settle(mover);

    walk(mover, {0.2f, 0, 0}, 50);
    const float stopX = 4.5f - kRadius - mover.skinWidth();
    EXPECT_NEAR(mover.position().x, stopX, 0.01f);
    EXPECT_TRUE(mover.collisionFlags() & CollidedSides);
    EXPECT_TRUE(mover.isGrounded());
    ASSERT_FALSE(mover.lastHits().empty());
    bool sawWall = false;
    for (const RaycastHit& h : mover.lastHits()) sawWall |= h.collider == east;
    EXPECT_TRUE(sawWall);

    // Diagonally into the wall: the along-wall part is kept.
    walk(mover, {0.1f, 0, 0.1f}, 20);
    EXPECT_NEAR(mover.position().x, stopX, 0.01f);
    EXPECT_NEAR(mover.position().z, -8.0f, 0.01f);

    // Into the corner: held at both walls, no creeping through either.
    walk(mover, {0.1f, 0, 0.1f}, 200);
    EXPECT_NEAR(mover.position().x, stopX, 0.01f);
    EXPECT_NEAR(mover.position().z, stopX, 0.01f);
    EXPECT_LT(glm::length(mover.velocity()), 0.05f);
}

TEST(CharacterMover, ClimbsSlopesUpToTheLimitOnly) {
    struct Case {
        float degrees;
        bool climbs;
    };
    for (const Case c : {Case{20, true}, Case{40, true}, Case{50, false}, Case{70, false}}) {
        PhysicsWorld world;
        addGround(world);
        addRamp(world, c.degrees);
        CharacterMover mover(world, standingAt(0, 0));
        settle(mover);
        const int grounded = walk(mover, {0.05f, 0, 0}, 120);  // 6 m towards the ramp
        const float foot = mover.footPosition().y;
        if (c.climbs) {
            EXPECT_GT(mover.position().x, 4.5f) << c.degrees;
            // The foot rests on the ramp where the capsule touches it (a little downhill
            // of its centre): within a radius of the surface under the centre.
            const float surface = (mover.position().x - 2.0f) * std::tan(glm::radians(c.degrees));
            EXPECT_NEAR(foot, surface, kRadius) << c.degrees;
            EXPECT_GT(foot, 0.5f) << c.degrees;
            EXPECT_GE(grounded, 115) << c.degrees;
            EXPECT_GT(mover.groundNormal().y, std::cos(glm::radians(c.degrees)) - 0.01f);
        } else {
            EXPECT_LT(mover.position().x, 2.0f) << c.degrees;
            EXPECT_LT(foot, mover.stepOffset()) << c.degrees;
            EXPECT_TRUE(mover.collisionFlags() & CollidedSides) << c.degrees;
        }
    }
}

TEST(CharacterMover, StepsUpLedgesUpToTheStepOffset) {
    struct Case {
        float ledge;
        bool climbs;
    };
    for (const Case c : {Case{0.1f, true}, Case{0.28f, true}, Case{0.35f, false}, Case{0.6f, false}}) {
        PhysicsWorld world;
        addGround(world);
        addBox(world, {6, c.ledge * 0.5f, 0}, {3, c.ledge * 0.5f, 3});  // front face at x = 3
        CharacterMover mover(world, standingAt(0, 0));
        settle(mover);
        ASSERT_NEAR(mover.stepOffset(), 0.3f, 1e-6f);
        walk(mover, {0.05f, 0, 0}, 100);
        if (c.climbs) {
            EXPECT_NEAR(mover.position().x, 5.0f, 0.01f) << c.ledge;
            EXPECT_NEAR(mover.footPosition().y, c.ledge + mover.skinWidth(), 0.01f) << c.ledge;
            EXPECT_TRUE(mover.isGrounded()) << c.ledge;
        } else {
            // Held at the ledge with its skin (measured along the walk, against the face or
            // against the edge when that is below the capsule's lower sphere centre).
            EXPECT_LT(mover.position().x, 3.0f - kRadius) << c.ledge;
            EXPECT_GT(mover.position().x, 3.0f - kRadius - 0.05f) << c.ledge;
            EXPECT_NEAR(mover.footPosition().y, mover.skinWidth(), 0.01f) << c.ledge;
            EXPECT_TRUE(mover.collisionFlags() & CollidedSides) << c.ledge;
        }
    }
}

TEST(CharacterMover, FollowsTheGroundDownStairsButNotOffACliff) {
    PhysicsWorld world;
    addGround(world);
    // A plateau 2 m high with 0.2 m stairs down its east side to a landing 1.4 m high
    // (x 4..8), and a cliff on its west side.
    addBox(world, {0, 1, 0}, {3, 1, 3});
    addBox(world, {3.25f, 0.9f, 0}, {0.25f, 0.9f, 3});
    addBox(world, {3.75f, 0.8f, 0}, {0.25f, 0.8f, 3});
    addBox(world, {6.0f, 0.7f, 0}, {2.0f, 0.7f, 3});
    CharacterMover mover(world, standingAt(1, 0, 2.0f));
    settle(mover);
    ASSERT_TRUE(mover.isGrounded());
    // Down the stairs at walking pace: grounded on every move.
    EXPECT_EQ(walk(mover, {0.04f, 0, 0}, 90), 90);
    EXPECT_NEAR(mover.position().x, 4.6f, 0.01f);
    EXPECT_NEAR(mover.footPosition().y, 1.4f + mover.skinWidth(), 0.01f);
    // Off the cliff: airborne at once, no snapping down 2 m.
    mover.setPosition(glm::vec3(-2.5f, 2.0f + kHeight * 0.5f + 0.05f, 0));
    settle(mover);
    ASSERT_TRUE(mover.isGrounded());
    walk(mover, {-0.1f, 0, 0}, 10);
    EXPECT_FALSE(mover.isGrounded());
    EXPECT_GT(mover.footPosition().y, 1.5f);
}

TEST(CharacterMover, FallsUntilItLandsAndSlidesDownWhatIsTooSteep) {
    PhysicsWorld world;
    addGround(world);
    addRamp(world, 60.0f);
    CharacterMover mover(world, standingAt(-5, 0, 3.0f));
    int airborne = 0;
    while (!mover.isGrounded() && airborne < 100) {
        mover.move({0, -0.1f, 0}, kStep);
        ++airborne;
    }
    EXPECT_EQ(airborne, 31);  // 3.05 m at 0.1 m per move, landing on the 31st
    EXPECT_NEAR(mover.footPosition().y, mover.skinWidth(), 2e-3f);

    // Dropped onto the steep ramp it slides down towards its foot, never standing.
    mover.setPosition({4.0f, 6.0f, 0.0f});
    float lastX = mover.position().x;
    int grounded = 0;
    for (int i = 0; i < 120; ++i) {
        mover.move({0, -0.1f, 0}, kStep);
        grounded += mover.isGrounded();
        EXPECT_LE(mover.position().x, lastX + 1e-4f);
        lastX = mover.position().x;
    }
    EXPECT_LT(mover.position().x, 2.0f);
    EXPECT_LT(grounded, 120);
    EXPECT_TRUE(mover.isGrounded());  // on the flat ground at the ramp's foot
}

TEST(CharacterMover, CeilingsStopUpwardMoves) {
    PhysicsWorld world;
    addGround(world);
    addBox(world, {0, 2.5f, 0}, {5, 0.2f, 5});  // underside at 2.3: 0.5 m of headroom
    CharacterMover mover(world, standingAt(0, 0));
    settle(mover);
    const uint8_t flags = mover.move({0, 1.0f, 0}, kStep);
    EXPECT_TRUE(flags & CollidedAbove);
    EXPECT_NEAR(mover.position().y + kHeight * 0.5f, 2.3f - mover.skinWidth(), 0.01f);
}

TEST(CharacterMover, IsBlockedByBodiesSeenByRaysAndTriggersAndPushedOutOfOverlaps) {
    PhysicsWorld world;
    addGround(world);
    ColliderId zone = addBox(world, {3, 1, 0}, {0.5f, 1, 2}, 0, true);  // walks through
    BodyId crate = test::addDynamic(world, {6, 0.5f, 0}, ColliderDesc::box(glm::vec3(0.5f)));
    CharacterDesc desc = standingAt(0, 0);
    desc.userData = 4242;
    CharacterMover mover(world, desc);
    settle(mover);

    std::string seen;
    for (int i = 0; i < 80; ++i) {
        mover.move({0.1f, -0.01f, 0}, kStep);
        world.step(kStep);
        char c = '-';
        for (const TriggerEvent& e : world.triggerEvents()) {
            if (e.trigger.collider == zone && e.other.collider == mover.collider()) {
                c = "BSE"[int(e.phase)];
            }
        }
        if (seen.empty() || seen.back() != c) seen.push_back(c);
    }
    EXPECT_EQ(seen, "-BSE-");
    // The crate (face at 5.5) stops it; it is not shoved along.
    EXPECT_NEAR(mover.position().x, 5.5f - kRadius - mover.skinWidth(), 0.02f);
    EXPECT_NEAR(world.position(crate).x, 6.0f, 0.01f);

    // A camera ray sees the capsule, with the mover's user data.
    auto hit = world.raycast({mover.position().x, 1, -5}, {0, 0, 1}, 10.0f);
    ASSERT_TRUE(hit);
    EXPECT_EQ(hit->collider, mover.collider());
    EXPECT_EQ(hit->userData, 4242u);

    // Something put into the capsule (0.1 m deep, from +Z) pushes it out on the next move.
    const glm::vec3 before = mover.position();
    addBox(world, {before.x, 1, before.z + 0.8f}, {0.2f, 1, 0.5f});
    mover.move({0, 0, 0}, kStep);
    EXPECT_NEAR(mover.position().z, before.z - 0.1f, 0.02f);
    EXPECT_NEAR(mover.position().x, before.x, 0.02f);
}

TEST(CharacterMover, WalksOverTerrainFollowingItsHeight) {
    PhysicsWorld world;
    const int n = 65;
    std::vector<float> heights(size_t(n * n));
    for (int z = 0; z < n; ++z) {
        for (int x = 0; x < n; ++x) {
            heights[size_t(z * n + x)] = 2.0f * std::sin(float(x) * 0.15f) * std::cos(float(z) * 0.1f);
        }
    }
    auto terrain = std::make_shared<TerrainData>(n, n, glm::vec2(64, 64), glm::vec3(-32, 0, -32), std::move(heights));
    BodyDesc ground;
    ground.position = terrain->position();
    world.addCollider(world.createBody(ground), ColliderDesc::heightfield(terrain));

    CharacterMover mover(world, standingAt(-20, 0, terrain->heightAt(-20, 0)));
    settle(mover);
    ASSERT_TRUE(mover.isGrounded());
    int grounded = 0;
    float worst = 0.0f;
    for (int i = 0; i < 200; ++i) {
        mover.move({0.2f, -0.02f, 0.05f}, kStep);
        grounded += mover.isGrounded();
        // The lowest point of the capsule rests within a radius of the sampled height.
        const glm::vec3 p = mover.position();
        worst = std::max(worst, std::fabs(mover.footPosition().y - terrain->heightAt(p.x, p.z)));
    }
    EXPECT_NEAR(mover.position().x, 20.0f, 0.5f);
    EXPECT_GE(grounded, 195);
    EXPECT_LT(worst, kRadius);
}

}  // namespace
}  // namespace ws
