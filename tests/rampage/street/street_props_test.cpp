// The street's props under the brute's hands, played through the display: a parked car is
// lifted over the head and thrown down the street, and a training dummy struck by a kick
// goes limp.
#include <gtest/gtest.h>

#include <glm/geometric.hpp>

#include "platform/physics/scene/Ragdoll.h"
#include "platform/physics/scene/Rigidbody.h"
#include "rampage/street/StreetFixture.h"

namespace {

/// Stands the brute at `at` turned `yaw` degrees, still.
void standAt(Street& s, const ws::Vec3& at, float yaw) {
    ws::GameObject& brute = s.animal(0);
    brute.transform().setPositionAndRotation(at, ws::quatFromEuler({0.f, yaw, 0.f}));
    if (auto* body = brute.getComponent<ws::Rigidbody>()) body->setVelocity(ws::Vec3(0.f));
    s.frames(10);
}

bool shown(Street& s, const std::string& path) {
    return s.at(path).activeInHierarchy();
}

TEST(StreetProps, AParkedCarIsLiftedOverTheHeadAndThrownDownTheStreet) {
    Street s;
    ws::GameObject& car = s.object("Car 0");  // by the right-hand kerb, a few steps ahead
    const ws::Vec3 parked = car.transform().position();
    EXPECT_FALSE(shown(s, "HUD/Controls/CarPickBtn")) << "no car under the probe at the start";
    // Beside it, facing it across the lane.
    standAt(s, {parked.x - 2.6f, 0.f, parked.z}, 90.f);
    ASSERT_TRUE(shown(s, "HUD/Controls/CarPickBtn"));
    ASSERT_TRUE(s.hands.press("CarPickBtn"));
    s.seconds(2.4f);
    ASSERT_NE(car.transform().parent(), nullptr) << "in the brute's hands";
    EXPECT_GT(car.transform().position().y, 3.f) << "over its head";
    EXPECT_TRUE(car.getComponent<ws::Rigidbody>()->isKinematic);
    ASSERT_TRUE(shown(s, "HUD/Controls/CarThrowBtn"));
    EXPECT_FALSE(shown(s, "HUD/Controls/KickBtn")) << "no kicking with a car in the hands";

    // Turned down the street with it (the stick stands for the player's turn).
    const ws::Vec2 stick = s.centreOf("HUD/Controls/MoveJoystick");
    s.hands.down(stick, PlayerInput::Hand::Finger);
    for (int i = 1; i <= 4; ++i) s.hands.moveTo(stick + ws::Vec2(0.f, -20.f * float(i)), PlayerInput::Hand::Finger);
    s.seconds(0.8f);
    s.hands.up(PlayerInput::Hand::Finger);
    const float facing = s.animal(0).transform().eulerAngles().y;
    EXPECT_LT(std::fabs(ws::deltaAngle(facing, 7.f)), 25.f) << "the way the camera looks";
    const ws::Vec3 released = car.transform().position();
    ASSERT_TRUE(s.hands.press("CarThrowBtn"));
    s.seconds(1.f);
    EXPECT_EQ(car.transform().parent(), nullptr) << "let go";
    EXPECT_FALSE(car.getComponent<ws::Rigidbody>()->isKinematic);
    s.seconds(3.f);
    const ws::Vec3 landed = car.transform().position();
    EXPECT_GT(landed.z - released.z, 8.f) << "thrown the way the brute faced";
    EXPECT_LT(landed.y, 2.5f) << "and came down";
    s.seconds(1.f);
    EXPECT_FALSE(shown(s, "HUD/Controls/CarThrowBtn"));
    EXPECT_TRUE(shown(s, "HUD/Controls/KickBtn"));
}

TEST(StreetProps, AKickedDummyGoesLimp) {
    Street s;
    ws::GameObject& dummy = s.object("Dummy 0");
    auto* ragdoll = dummy.getComponent<ws::Ragdoll>();
    ASSERT_NE(ragdoll, nullptr);
    const ws::Vec3 at = dummy.transform().position();
    standAt(s, {at.x, 0.f, at.z - 2.4f}, 0.f);  // facing it, a stride away
    EXPECT_FALSE(ragdoll->isLimp());
    s.hands.clickAt(s.centreOf("HUD/Controls/KickBtn"), PlayerInput::Hand::Finger);
    s.seconds(1.5f);
    EXPECT_TRUE(ragdoll->isLimp());
}

}  // namespace
