// The brawler on its feet, driven by fingers on its stick and buttons: walking and running
// relative to the camera, the ground probe and the heavier fall, jumps and crouches.
#include <gtest/gtest.h>

#include <glm/geometric.hpp>

#include "platform/core/Log.h"
#include "platform/physics/scene/Physics.h"
#include "rampage/BrawlerFixture.h"

namespace {
// Takes the height out so that directions and distances are measured in the street's plane. The
// vector comes in by value, so the caller's own is untouched.
ws::Vec3 flat(ws::Vec3 v) {
    v.y = 0.f;
    return v;
}
}  // namespace

TEST(BrawlerMoves, WalksAndRunsRelativeToTheCamera) {
    struct Case {
        const char* what;
        float cameraYaw;
        ws::Vec2 stick;
        bool sprint;
        ws::Vec3 along;  // where it should travel
        float speed;     // m/s of the clips' own motion
    };
    // A 0.75 request blends half way from the walk (2 m/s) to the run (6 m/s).
    const Case cases[] = {
        {"stick up, camera looking along +X", 90.f, {0.f, 1.f}, false, {1.f, 0.f, 0.f}, 4.f},
        {"stick right, camera looking along +Z", 0.f, {1.f, 0.f}, false, {1.f, 0.f, 0.f}, 4.f},
        {"stick down, camera looking along -X", 270.f, {0.f, -1.f}, false, {1.f, 0.f, 0.f}, 4.f},
        {"sprint with the stick released", 90.f, {0.f, 0.f}, true, {1.f, 0.f, 0.f}, 6.f},
        {"sprint ignores the stick", 180.f, {1.f, 0.f}, true, {0.f, 0.f, -1.f}, 6.f},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        BrawlerFixture f;
        // A yaw of 0 looks along +Z and 90 along +X, so 270 looks along -X, and pulling the stick
        // down there walks back along +X.
        f.turnCamera(c.cameraYaw);
        if (c.sprint) f.hold("sprintBtn");
        if (c.stick != ws::Vec2(0.f)) f.stick(c.stick);
        f.frames(150);  // turn round and get up to speed
        const ws::Vec3 from = f.animal->transform().position();
        // Fifty frames of 0.02 s make one second, so the distance covered can be compared with a
        // speed in metres per second as it stands.
        f.frames(50);
        const ws::Vec3 moved = flat(f.animal->transform().position() - from);
        // Both vectors have unit length, so 0.98 lets the heading stray by about 11 degrees.
        EXPECT_GT(glm::dot(glm::normalize(moved), c.along), 0.98f) << "travels the camera's way";
        EXPECT_NEAR(glm::length(moved), c.speed, c.speed * 0.1f) << "at the clips' own pace";
        EXPECT_GT(glm::dot(f.animal->transform().forward(), c.along), 0.98f) << "and faces where it goes";
        EXPECT_NEAR(f.animal->transform().position().y, 0.f, 0.05f) << "on the ground";
        EXPECT_TRUE(f.character->m_IsGrounded);
        EXPECT_TRUE(f.anim->isState("Grounded"));
    }
}

TEST(BrawlerMoves, StandsStillWhenNothingIsPressed) {
    BrawlerFixture f;
    const ws::Vec3 from = f.animal->transform().position();
    f.frames(100);
    EXPECT_LT(glm::length(f.animal->transform().position() - from), 0.01f);
    EXPECT_FLOAT_EQ(f.character->m_ForwardAmount, 0.f);
}

TEST(BrawlerMoves, WithoutAMainCameraItWarnsAndMovesByTheWorldAxes) {
    BrawlerFixture f(/*withCamera=*/false);
    EXPECT_TRUE(ws::Log::contains(
        "Warning: no main camera found. Third person character needs a Camera tagged \"MainCamera\", for "
        "camera-relative controls."));
    // Turned away from +Z first, so that a walk along +Z comes from the world's axes and not from
    // the way it already faces.
    f.animal->transform().setEulerAngles({0.f, 90.f, 0.f});  // facing +X
    f.stick({0.f, 1.f});
    f.frames(150);
    EXPECT_GT(f.animal->transform().position().z, 3.f) << "up on the stick is the world's forward";
    EXPECT_NEAR(f.animal->transform().position().x, 0.f, 0.5f);
    f.stick({0.f, 0.f});
    f.hold("sprintBtn");
    const float z = f.animal->transform().position().z;
    // Two seconds at the run's 6 m/s would be 12 m, so the 5 m asked for leaves room for turning
    // and speeding up.
    f.frames(100);
    EXPECT_GT(f.animal->transform().position().z - z, 5.f) << "sprinting runs along the world's forward";
}

TEST(BrawlerMoves, InTheAirTheProbeFindsNoGroundAndGravityPullsTwiceAsHard) {
    BrawlerFixture f;
    EXPECT_TRUE(f.character->m_IsGrounded);
    EXPECT_TRUE(f.character->animationDrivesBody()) << "on the ground the clips move the body";
    f.animal->transform().setPosition({0.f, 12.f, 0.f});
    f.frames(5);
    EXPECT_FALSE(f.character->m_IsGrounded);
    EXPECT_FALSE(f.character->animationDrivesBody()) << "in the air they do not";
    EXPECT_EQ(f.character->m_GroundNormal, ws::kUp);
    EXPECT_TRUE(f.anim->isState("Airborne"));
    EXPECT_FALSE(f.anim->getBool("OnGround"));
    const float v0 = f.body->velocity().y;
    f.frames(25);
    // Twenty-five frames last 0.5 s; at twice 9.81 m/s² the speed should change by about 9.8 m/s
    // between the two readings.
    const float v1 = f.body->velocity().y;
    EXPECT_NEAR((v1 - v0) / 0.5f, 2.f * ws::Physics::gravity().y, 0.6f) << "the gravity multiplier is 2";
    // Written as the step begins, so one step's pull short of the speed after it.
    EXPECT_NEAR(f.anim->getFloat("Jump"), v1 - 2.f * ws::Physics::gravity().y * 0.02f, 1e-3f)
        << "the fall speed drives the air blend";
    EXPECT_FLOAT_EQ(f.character->m_GroundCheckDistance, f.character->m_OrigGroundCheckDistance)
        << "falling, the probe is at its full length";
    // A 12 m drop at 19.6 m/s² takes about 1.1 s, or 55 frames, so the 200 is only a limit. The
    // assert stops the test there, because the checks on standing mean nothing in mid-air.
    ASSERT_TRUE(f.until([&] { return f.character->m_IsGrounded; }, 200));
    f.frames(2);
    EXPECT_TRUE(f.anim->isState("Grounded"));
    EXPECT_NEAR(f.animal->transform().position().y, 0.f, 0.05f);
}

TEST(BrawlerMoves, JumpsOnlyFromTheGroundStatesAndNotCrouched) {
    struct Case {
        const char* what;
        const char* before;  // a button tapped first, or nullptr
        bool jumps;
    };
    const Case cases[] = {
        {"standing", nullptr, true},
        {"in the combat stance", "Gunbtn", true},
        {"crouched", "CrouchBtn", false},
        {"in the middle of a kick", "KickBtn", false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        BrawlerFixture f;
        if (c.before != nullptr) {
            // The macro carries its own guard against a dangling else, so the else below still
            // belongs to this if. When it fails it leaves the whole test, not just this case.
            if (std::string(c.before) == "Gunbtn")
                ASSERT_TRUE(f.press("Gunbtn"));
            else
                f.tap(c.before);
            f.frames(2);
        }
        f.tap("JumpBtn");
        float top = 0.f;
        // The peak falls between take-off and landing, so the height is sampled after each frame.
        // Up and down again takes 2 · 12 / 19.6, about 1.2 s, so 100 frames also cover the landing
        // checked at the end.
        for (int i = 0; i < 100; ++i) {
            f.frames(1);
            top = std::max(top, f.animal->transform().position().y);
        }
        if (c.jumps) {
            // 12 m/s up against twice the gravity: 12² / (2 · 19.6) m.
            EXPECT_NEAR(top, 144.f / (4.f * 9.81f), 0.4f);
        } else {
            EXPECT_LT(top, 0.05f);
        }
        EXPECT_TRUE(f.character->m_IsGrounded);
    }
}

TEST(BrawlerMoves, AHighJumpTrailsOnceAndLandsInOneDustCloud) {
    BrawlerFixture f;
    f.tap("JumpBtn");
    EXPECT_FALSE(f.character->m_IsGrounded);
    EXPECT_EQ(f.copies("Trail"), 1);
    EXPECT_TRUE(f.character->jumped);
    int mostTrails = 0;
    bool trailGoneInTheAir = false;
    // The clock limit ends the loop even when the brawler does not land.
    while (!f.character->m_IsGrounded && f.world.clock().time < 10.0) {
        f.frames(1);
        mostTrails = std::max(mostTrails, f.copies("Trail"));
        // The frame just run may have brought the landing, so the ground is asked again; a trail
        // that vanished only on touchdown does not count.
        if (!f.character->m_IsGrounded && f.copies("Trail") == 0) trailGoneInTheAir = true;
    }
    f.frames(2);
    EXPECT_EQ(mostTrails, 1) << "one trail for the whole jump";
    EXPECT_TRUE(trailGoneInTheAir) << "falling fast takes it away before the landing";
    EXPECT_EQ(f.copies("Trail"), 0);
    EXPECT_EQ(f.copies("Dust"), 1) << "one dust cloud where it lands";
    EXPECT_FALSE(f.character->jumped);
    f.frames(50);
    EXPECT_EQ(f.copies("Dust"), 1);
}

TEST(BrawlerMoves, CrouchHalvesTheCapsuleAndALowBarKeepsItDown) {
    BrawlerFixture f;
    f.tap("CrouchBtn");
    EXPECT_TRUE(f.control->crouch);
    EXPECT_TRUE(f.character->m_Crouching);
    // Height and centre change together to keep the feet on the ground: 0.5 - 1/2 and 1 - 2/2 both
    // put the capsule's bottom at 0.
    EXPECT_FLOAT_EQ(f.capsule->height, 1.f);
    EXPECT_EQ(f.capsule->center, ws::Vec3(0.f, 0.5f, 0.f));
    f.frames(1);
    EXPECT_TRUE(f.anim->getBool("Crouch"));
    f.tap("CrouchBtn");
    EXPECT_FALSE(f.character->m_Crouching);
    EXPECT_FLOAT_EQ(f.capsule->height, 2.f);
    EXPECT_EQ(f.capsule->center, ws::Vec3(0.f, 1.f, 0.f));

    // A bar 1.4 m up, from 4 to 8 m ahead: crouched it goes under, and the toggle let go
    // beneath it does not stand it up into the bar.
    f.box("Bar", {0.f, 1.9f, 6.f}, {4.f, 1.f, 4.f}, brawler_layers::Overhead);
    // The 1.4 m gap lies between the crouched height of 1 m and the standing 2 m, so only a
    // crouched capsule fits through.
    f.tap("CrouchBtn");
    f.stick({0.f, 1.f});
    ASSERT_TRUE(f.until([&] { return f.animal->transform().position().z > 5.f; }, 300));
    f.tap("CrouchBtn");
    // The control holds what the player asks for and the character what it can do; here the two
    // differ until there is room.
    EXPECT_FALSE(f.control->crouch);
    EXPECT_TRUE(f.character->m_Crouching) << "no room to stand";
    EXPECT_FLOAT_EQ(f.capsule->height, 1.f);
    ASSERT_TRUE(f.until([&] { return f.animal->transform().position().z > 9.5f; }, 300));
    f.frames(1);
    EXPECT_FALSE(f.character->m_Crouching) << "out from under the bar it stands";
    EXPECT_FLOAT_EQ(f.capsule->height, 2.f);
}

TEST(BrawlerMoves, EachPressCountsOnceWhateverTheFrameRate) {
    // Frames shorter than the physics step run some frames without a step, longer ones run
    // two steps in a frame: a tap still toggles the crouch once, kicks once, jumps once.
    for (const double frame : {0.01, 0.02, 0.04}) {
        SCOPED_TRACE(frame);
        BrawlerFixture f;
        f.frameSeconds = frame;
        f.tap("CrouchBtn");
        // With a 0.02 s physics step, four frames hold two, four or eight steps for the three
        // frame lengths.
        f.frames(4);
        EXPECT_TRUE(f.control->crouch);
        EXPECT_TRUE(f.character->m_Crouching);
        f.tap("CrouchBtn");
        f.frames(4);
        EXPECT_FALSE(f.control->crouch);

        f.tap("KickBtn");
        f.frames(2);
        EXPECT_TRUE(f.anim->isState("KB_p_MidKickFront_R"));
        // The kick has to finish first, since a jump asked for in the middle of one is refused.
        EXPECT_TRUE(f.until([&] { return f.anim->isState("Grounded"); }, 200));

        f.tap("JumpBtn");
        f.frames(4);
        EXPECT_FALSE(f.character->m_IsGrounded);
        // Even at 0.04 s a frame, four frames take only about 3.1 m/s off the 12 m/s take-off,
        // which leaves it above 8.
        EXPECT_GT(f.body->velocity().y, 8.f);
    }
}
