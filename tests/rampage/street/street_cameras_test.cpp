// The rampage street's cameras, played through the input system: the placement of the chosen
// animal, the orbit camera behind it (its resting angles, the drag on the camera-drag area and
// nothing without it, the touch scale, the pitch limits) and the camera button's quarter
// turns of the chase camera.
#include <gtest/gtest.h>

#include <cmath>
#include <iterator>

#include "platform/core/Log.h"
#include "platform/core/Math.h"
#include "platform/core/Time.h"
#include "rampage/Manager.h"
#include "rampage/SmoothFollow.h"
#include "rampage/ob.h"
#include "rampage/street/StreetFixture.h"

namespace {

float yawOf(const ws::GameObject& o) {
    return o.transform().eulerAngles().y;
}

/// The orbit camera's own rules: its place from its angles, the target and the distance.
void expectOrbitPose(Street& s, float pitch, float yawOffset) {
    const ob& orbit = s.the<ob>();
    const ws::GameObject& target = *orbit.target;
    const ws::Quat want = ws::quatFromEuler({pitch, yawOffset + yawOf(target), 0.f});
    const ws::Transform& eye = orbit.transform();
    EXPECT_LT(ws::angleBetween(eye.rotation(), want), 0.05f);
    const ws::Vec3 at = want * ws::Vec3(0.f, 0.f, -orbit.distance) + target.transform().position();
    EXPECT_LT(glm::length(eye.position() - at), 1e-3f);
}

TEST(StreetPlacement, AnimalThreeOnMissionFourStandsAloneOnStartPointFourWithItsCompanion) {
    Street s(3, 4);
    ws::GameObject& spawn = s.object("Mission Start 4");
    for (int k = 0; k < 5; ++k) {
        SCOPED_TRACE(k);
        ws::GameObject& a = s.animal(k);
        EXPECT_EQ(a.activeSelf(), k == 3);
        EXPECT_EQ(a.transform().find("Shadow")->gameObject().activeSelf(), k == 3) << "its companion";
    }
    // Where the start point stands, turned its way (the physics steps since keep it there).
    ws::GameObject& three = s.animal(3);
    const ws::Vec3 d = three.transform().position() - spawn.transform().position();
    EXPECT_LT(std::hypot(d.x, d.z), 0.05f);
    EXPECT_LT(std::fabs(ws::deltaAngle(yawOf(three), yawOf(spawn))), 0.5f);
    EXPECT_TRUE(ws::Log::contains("point is:4"));
    const ws::GameObject* centre = s.the<ob>().target.get();
    ASSERT_NE(centre, nullptr) << "the camera orbits the animal";
    // It rides on animal 3, over its feet.
    const ws::Vec3 up = centre->transform().position() - three.transform().position();
    EXPECT_LT(std::hypot(up.x, up.z), 1.f);
    EXPECT_GT(up.y, 1.f);
    EXPECT_FLOAT_EQ(ws::Time::timeScale(), 1.f);
}

TEST(StreetPlacement, EveryMissionStartsOnItsOwnCityStartOnTheRoadFacingAlongIt) {
    for (int mission = 0; mission < 10; ++mission) {
        SCOPED_TRACE(mission);
        Street s(0, mission);
        const ws::GameObject& start = s.object("Mission Start " + std::to_string(mission));
        const ws::GameObject& brute = s.animal(0);
        const ws::Vec3 d = brute.transform().position() - start.transform().position();
        EXPECT_LT(std::hypot(d.x, d.z), 0.05f);
        EXPECT_NEAR(d.y, 0.f, 0.3f) << "standing on the road";
        EXPECT_LT(std::fabs(ws::deltaAngle(yawOf(brute), yawOf(start))), 0.5f);
        // The camera behind it, above, looking its way.
        const ws::Transform& eye = s.the<ob>().transform();
        const ws::Vec3 back = eye.position() - brute.transform().position();
        EXPECT_LT(glm::dot(back, brute.transform().forward()), -5.f);
        EXPECT_GT(back.y, 3.f);
    }
}

TEST(StreetPlacement, AnAnimalNumberOutsideTheShopPlacesNothingAndLeavesTheCameraAlone) {
    Street s(7, 0);
    for (int k = 0; k < 5; ++k) EXPECT_FALSE(s.animal(k).activeSelf()) << k;
    const ob* orbit = s.scene().findFirst<ob>();
    ASSERT_NE(orbit, nullptr);
    EXPECT_EQ(orbit->target.get(), nullptr);
}

TEST(OrbitCamera, WithoutADragItKeepsPitch30AndYaw7AndTurnsWithItsCentre) {
    Street s;
    const ob& orbit = s.the<ob>();
    EXPECT_FLOAT_EQ(orbit.rotationXAxis, 30.f);
    EXPECT_FLOAT_EQ(orbit.rotationYAxis, 7.f);
    expectOrbitPose(s, 30.f, 7.f);
    ws::GameObject& brute = s.animal(0);
    // Behind the animal, above it.
    const ws::Vec3 back = orbit.transform().position() - brute.transform().position();
    EXPECT_LT(glm::dot(back, brute.transform().forward()), -5.f);
    EXPECT_GT(back.y, 3.f);
    // The centre's own heading is added every frame: turned, the camera swings round with it.
    orbit.target->transform().setRotation(ws::quatFromEuler({0.f, 120.f, 0.f}));
    s.frames(2);
    EXPECT_FLOAT_EQ(orbit.rotationYAxis, 7.f);
    expectOrbitPose(s, 30.f, 7.f);
}

TEST(OrbitCamera, TheStickPushedAheadWalksTheAnimalStraightAwayFromTheCamera) {
    // The camera turns with its centre and the animal walks the camera's way: the centre
    // keeps its heading, or the 7 degrees of yaw offset would walk the animal in circles.
    Street s;
    ws::GameObject& brute = s.animal(0);
    const ws::Vec3 from = brute.transform().position();
    const ws::Vec2 stick = s.centreOf("HUD/Controls/MoveJoystick");
    s.hands.down(stick, PlayerInput::Hand::Finger);
    for (int i = 1; i <= 4; ++i) s.hands.moveTo(stick + ws::Vec2(0.f, -25.f * float(i)), PlayerInput::Hand::Finger);
    s.seconds(3.f);
    const float heading = yawOf(brute);
    s.seconds(2.f);
    s.hands.up(PlayerInput::Hand::Finger);
    const ws::Vec3 walked = brute.transform().position() - from;
    EXPECT_GT(std::hypot(walked.x, walked.z), 4.f) << "it walked";
    EXPECT_LT(std::fabs(ws::deltaAngle(heading, yawOf(brute))), 3.f) << "and kept its heading";
    const ws::Vec3 look = s.the<ob>().transform().forward();
    EXPECT_GT(
        glm::dot(glm::normalize(ws::Vec3(walked.x, 0.f, walked.z)), glm::normalize(ws::Vec3(look.x, 0.f, look.z))),
        0.98f)
        << "the way the camera looks";
}

TEST(OrbitCamera, ADragOutsideTheCameraAreaTurnsNothingByFingerOrMouse) {
    for (const PlayerInput::Hand hand : {PlayerInput::Hand::Finger, PlayerInput::Hand::Mouse}) {
        Street s;
        // The top bar's middle: no drag area, no button.
        s.hands.drag({640.f, 40.f}, {900.f, 60.f}, 8, hand);
        const ob& orbit = s.the<ob>();
        EXPECT_FALSE(s.the<Manager>().touched);
        EXPECT_FLOAT_EQ(orbit.velocityX, 0.f);
        EXPECT_FLOAT_EQ(orbit.rotationYAxis, 7.f);
        EXPECT_FLOAT_EQ(orbit.rotationXAxis, 30.f);
    }
}

TEST(OrbitCamera, ATouchDragOf40PixelsInOneFrameAddsHalfADegreePerFrameThatDiesAway) {
    Street s;
    const ob& orbit = s.the<ob>();
    const ws::Vec2 from = s.centreOf("HUD/Controls/CameraArea/CameraArea Middle");
    s.hands.down(from, PlayerInput::Hand::Finger);
    EXPECT_TRUE(s.the<Manager>().touched);
    const float before = orbit.rotationYAxis;
    s.hands.moveTo(from + ws::Vec2(40.f, 0.f), PlayerInput::Hand::Finger);  // one frame
    // 40 px x 0.25 x xSpeed 1 x 0.05 = 0.5 degrees, added at once; then it decays by the
    // frame step x smoothTime (0.02 s x 2).
    EXPECT_NEAR(orbit.rotationYAxis - before, 0.5f, 1e-4f);
    EXPECT_NEAR(orbit.velocityX, 0.5f * (1.f - 0.04f), 1e-4f);
    const float moving = orbit.velocityX;
    s.frames(10);  // the finger rests: the turn dies away
    EXPECT_NEAR(orbit.velocityX, moving * std::pow(1.f - 0.04f, 10.f), 1e-4f);
    s.hands.up(PlayerInput::Hand::Finger);
    EXPECT_FALSE(s.the<Manager>().touched);
    EXPECT_GT(orbit.rotationYAxis, before + 0.5f);
}

TEST(OrbitCamera, ThePitchNeverLeavesItsLimits) {
    Street s;
    const ob& orbit = s.the<ob>();
    const ws::Vec2 centre = s.centreOf("HUD/Controls/CameraArea/CameraArea Middle");
    float lowest = 1e9f, highest = -1e9f;
    // Long drags up (the pitch falls) and down (it rises), by finger and by mouse.
    const float drags[] = {-500.f, 500.f, 500.f, 500.f, 500.f, -500.f};
    for (size_t d = 0; d < std::size(drags); ++d) {
        const float dy = drags[d];
        const PlayerInput::Hand hand = d % 2 == 0 ? PlayerInput::Hand::Finger : PlayerInput::Hand::Mouse;
        s.hands.down(centre - ws::Vec2(0.f, dy * 0.5f), hand);
        for (int i = 1; i <= 14; ++i) {
            s.hands.moveTo(centre - ws::Vec2(0.f, dy * 0.5f) + ws::Vec2(0.f, dy * float(i) / 14.f), hand);
            lowest = std::min(lowest, orbit.rotationXAxis);
            highest = std::max(highest, orbit.rotationXAxis);
        }
        s.hands.up(hand);
        s.frames(60);
        lowest = std::min(lowest, orbit.rotationXAxis);
        highest = std::max(highest, orbit.rotationXAxis);
    }
    // Dragging up lowered the pitch to its floor, dragging down raised it to its ceiling.
    EXPECT_FLOAT_EQ(lowest, -20.f);
    EXPECT_FLOAT_EQ(highest, 80.f);
}

TEST(OrbitCamera, ClampAngleWrapsBy90DegreesThenClamps) {
    struct Case {
        float angle, min, max, want;
    };
    const Case cases[] = {{95.f, -20.f, 80.f, 5.f},    {-95.f, -20.f, 80.f, -5.f},  {30.f, -20.f, 80.f, 30.f},
                          {85.f, -20.f, 80.f, 80.f},   {-30.f, -20.f, 80.f, -20.f}, {200.f, -20.f, 80.f, 80.f},
                          {-200.f, -20.f, 80.f, -20.f}};
    for (const Case& c : cases) EXPECT_FLOAT_EQ(ob::ClampAngle(c.angle, c.min, c.max), c.want) << c.angle;
}

TEST(ChaseCamera, TheCameraButtonTurnsItInQuarterTurnsAndAFullTurnHandsBackToTheOrbit) {
    Street s;
    SmoothFollow& chase = s.the<SmoothFollow>();
    const Manager& manager = s.the<Manager>();
    const float offsets[] = {90.f, 180.f, 270.f, 360.f, 90.f};
    for (int press = 0; press < 5; ++press) {
        SCOPED_TRACE(press + 1);
        ASSERT_TRUE(s.hands.press("CameraButton"));
        EXPECT_FLOAT_EQ(chase.X, offsets[press]);
        EXPECT_EQ(manager.Camswitcher, (press + 1) % 4);
        if (press == 0) {
            // It swings round smoothly: part of the way after a few frames, not at once.
            const ob& orbit = s.the<ob>();
            EXPECT_FALSE(orbit.enabled());
            s.frames(5);
            const float part = ws::deltaAngle(yawOf(*chase.target), yawOf(chase.gameObject()));
            EXPECT_GT(part, 10.f);
            EXPECT_LT(part, 80.f);
        }
        s.seconds(3.f);
        if (press == 3) {
            // A full turn: behind the animal again, and the orbit camera has it back.
            EXPECT_TRUE(s.the<ob>().enabled());
            EXPECT_FALSE(chase.enabled());
            continue;
        }
        EXPECT_NEAR(ws::deltaAngle(yawOf(*chase.target) + offsets[press], yawOf(chase.gameObject())), 0.f, 2.f);
    }
    // The offset is kept while the chased centre turns.
    chase.target->transform().setRotation(ws::quatFromEuler({0.f, 60.f, 0.f}));
    s.seconds(3.f);
    EXPECT_NEAR(ws::deltaAngle(60.f + 90.f, yawOf(chase.gameObject())), 0.f, 2.f);
}

}  // namespace
