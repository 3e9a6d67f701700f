// The first-person motor: speed from input and boost, jumping, falling, slow-motion steps.
#include <gtest/gtest.h>

#include <cmath>

#include "PhysicsTestWorld.h"
#include "platform/physics/CharacterMotor.h"
#include "platform/physics/CharacterMover.h"

namespace ws {
namespace {

constexpr float kStep = 0.02f;

// A mover and the motor that drives it, already standing when the constructor returns. The tests
// declare the world first so that it outlives the walker, whose updates are not handed the world
// again.
struct Walker {
    explicit Walker(PhysicsWorld& world, float footY = 0.0f) : mover(world, desc(footY)) {
        // The feet start 5 cm up. Ten steps are 0.2 s, in which a fall at 20 m/s² would cover 0.4
        // m, so landing is certain on level ground.
        for (int i = 0; i < 10; ++i) motor.update(mover, kStep);  // land
    }
    static CharacterDesc desc(float footY) {
        CharacterDesc d;
        d.radius = 0.4f;
        d.height = 1.8f;
        d.position = {0, footY + 0.95f, 0};
        return d;
    }
    void run(float seconds, float dt = kStep) {
        // Rounded, because a float quotient can come out just under a whole number and plain
        // truncation would then lose a step.
        const int steps = int(std::lround(seconds / dt));
        for (int i = 0; i < steps; ++i) motor.update(mover, dt);
    }
    CharacterMover mover;
    CharacterMotor motor;
};

TEST(CharacterMotor, WalksAtTheInputTimesSpeedTimesBoost) {
    struct Case {
        glm::vec3 input;
        float boost;
        float speed;  // expected m/s
    };
    // In the third case y must go before the length is cut: (3, 0, 4) shortens to length 1 and
    // gives 6 m/s, whereas cutting (3, 5, 4) first would leave 4.24. The second case shows that
    // short inputs are not stretched.
    const Case cases[] = {
        {{1, 0, 0}, 1.0f, 6.0f},
        {{0, 0, 0.5f}, 1.0f, 3.0f},
        {{3, 5, 4}, 1.0f, 6.0f},  // too long: cut to length 1, y ignored
        {{1, 0, 0}, 2.0f, 12.0f},
    };
    for (const Case& c : cases) {
        PhysicsWorld world;
        test::addGround(world);
        Walker w(world);
        ASSERT_TRUE(w.mover.isGrounded());
        w.motor.boostMults = c.boost;
        w.motor.setMoveInput(c.input);
        // Long enough to reach a steady speed: even 12 m/s takes just 0.4 s at 30 m/s².
        w.run(1.0f);
        EXPECT_NEAR(glm::length(w.motor.velocity()), c.speed, 1e-3f);
        EXPECT_NEAR(glm::length(w.mover.velocity()), c.speed, 1e-3f);
        EXPECT_NEAR(w.motor.velocity().y, 0.0f, 1e-4f);
        EXPECT_TRUE(w.mover.isGrounded());
    }
}

TEST(CharacterMotor, AcceleratesAndStopsAtTheGroundAcceleration) {
    PhysicsWorld world;
    test::addGround(world);
    Walker w(world);
    w.motor.setMoveInput({1, 0, 0});
    w.run(0.1f);  // 30 m/s² for 0.1 s
    EXPECT_NEAR(w.motor.velocity().x, 3.0f, 1e-3f);
    // Another 0.5 s would reach 18 m/s if nothing capped it. The braking that follows starts from
    // 6, so 0.1 s at the same rate leaves 3.
    w.run(0.5f);
    w.motor.setMoveInput({0, 0, 0});
    w.run(0.1f);
    EXPECT_NEAR(w.motor.velocity().x, 3.0f, 1e-3f);
    // Twice the time needed to stop, so braking that ran past zero into reverse would show.
    w.run(0.2f);
    EXPECT_NEAR(glm::length(w.motor.velocity()), 0.0f, 1e-4f);
}

TEST(CharacterMotor, JumpsToItsJumpHeightAndLands) {
    PhysicsWorld world;
    test::addGround(world);
    Walker w(world);
    const float startFoot = w.mover.footPosition().y;
    w.motor.setJumpInput(true);
    w.motor.update(w.mover, kStep);
    // Released after one update so that landing does not start another jump and spoil the time in
    // the air.
    w.motor.setJumpInput(false);
    EXPECT_TRUE(w.motor.isJumping());
    EXPECT_FALSE(w.mover.isGrounded());
    float peak = 0.0f;
    int steps = 1;
    // The limit of 200 steps, 4 s, ends the loop if the walker never lands.
    while (!w.mover.isGrounded() && steps < 200) {
        w.motor.update(w.mover, kStep);
        peak = std::max(peak, w.mover.footPosition().y - startFoot);
        ++steps;
    }
    // The jump height, plus v0·dt/2 = 6 cm from taking the first step at full speed.
    EXPECT_NEAR(peak, 1.0f + std::sqrt(2.0f * 20.0f) * kStep * 0.5f, 0.01f);
    // Up and down at 20 m/s²: 2·sqrt(2h/g) ≈ 0.63 s.
    EXPECT_NEAR(float(steps) * kStep, 0.63f, 0.05f);
    EXPECT_FALSE(w.motor.isJumping());
    EXPECT_NEAR(w.motor.velocity().y, 0.0f, 1e-4f);
}

TEST(CharacterMotor, FallsFromALedgeUnderItsGravity) {
    PhysicsWorld world;
    test::addGround(world);
    test::addBox(world, {-5, 2.5f, 0}, {5, 2.5f, 5});  // a 5 m block, edge at x = 0
    Walker w(world, 5.0f);
    // The walker was built at x = 0, right on the edge. It is put 1 m back onto the block and
    // given time to land again.
    w.mover.setPosition({-1, 5.95f, 0});
    w.run(0.2f);
    ASSERT_TRUE(w.mover.isGrounded());
    w.motor.setMoveInput({1, 0, 0});
    int airborne = 0;
    // Runs through the walk to the edge, while airborne is still 0, and ends on the first grounded
    // step after the fall.
    for (int i = 0; i < 200 && (airborne == 0 || !w.mover.isGrounded()); ++i) {
        w.motor.update(w.mover, kStep);
        airborne += !w.mover.isGrounded();
    }
    // 5 m at 20 m/s² takes 0.71 s.
    EXPECT_NEAR(float(airborne) * kStep, 0.71f, 0.08f);
    EXPECT_NEAR(w.mover.footPosition().y, w.mover.skinWidth(), 0.01f);
    EXPECT_LE(w.motor.velocity().y, 0.0f);
}

TEST(CharacterMotor, CoversTheSameGroundInSlowMotionSteps) {
    glm::vec3 ends[2];
    // The same 0.3 s takes 15 steps or 5000. At 6 m/s a tiny step moves 0.36 mm, which the mover
    // must not round away.
    const float steps[2] = {kStep, 0.00006f};
    for (int i = 0; i < 2; ++i) {
        PhysicsWorld world;
        test::addGround(world);
        Walker w(world);
        w.motor.setMoveInput({0.6f, 0, 0.8f});
        w.run(0.3f, steps[i]);
        ends[i] = w.mover.position();
        EXPECT_TRUE(w.mover.isGrounded());
    }
    // Accelerating for 0.2 s (0.6 m) then walking for 0.1 s (0.6 m): tiny steps give the
    // exact 1.2 m; 0.02 s steps run v·dt/2 = 6 cm ahead.
    const glm::vec3 along(0.6f, 0.0f, 0.8f);
    // The direction has length 1 and no y part, so the dot product is the distance walked from the
    // start at x = z = 0.
    EXPECT_NEAR(glm::dot(ends[1], along), 1.2f, 0.01f);
    EXPECT_NEAR(glm::dot(ends[0], along), 1.26f, 0.01f);
    EXPECT_NEAR(ends[0].y, ends[1].y, 1e-3f);
}

}  // namespace
}  // namespace ws
