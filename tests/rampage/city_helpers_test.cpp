/*
 * Runs three small scene components in a headless world and checks what they do frame by frame. An
 * effect copy removes itself on a countdown that runs only while it is active and game time
 * advances, a riding piece copies its carrier's place and turn, and a message swaps a car's
 * material. Each test builds its own world, so its objects do not carry over to the next.
 */
#include <gtest/gtest.h>

#include "platform/core/GameObject.h"
#include "platform/core/Scene.h"
#include "platform/core/Time.h"
#include "platform/core/Transform.h"
#include "platform/graphics/MeshRenderer.h"
#include "rampage/DestroyP.h"
#include "rampage/changeMaterial.h"
#include "rampage/falling.h"
#include "support/HeadlessWorld.h"

namespace {

/// Still in the scene, shown or not.
bool present(ws::Scene& s, const char* name) {
    for (const auto& o : s.objects())
        if (o->name() == name) return true;
    return false;
}

TEST(CityHelpers, AnEffectCopyGoesTwoGameSecondsAfterItFirstBecomesActiveAndWaitsOutAPause) {
    HeadlessWorld w;
    ws::GameObject& puff = w.scene->createObject("Puff");
    puff.setActive(false);
    puff.addComponent<DestroyP>();
    w.frames(100);  // inactive: the clock has not started
    ASSERT_TRUE(present(*w.scene, "Puff"));
    puff.setActive(true);
    w.frames(95);
    EXPECT_TRUE(present(*w.scene, "Puff"));
    ws::Time::setTimeScale(0.f);  // a pause stops the countdown
    w.frames(50);
    EXPECT_TRUE(present(*w.scene, "Puff"));
    ws::Time::setTimeScale(1.f);
    // The 95 frames before the pause and these 10 make 105, or 2.1 s at 0.02 s a frame, just past
    // the two seconds. Had the 50 paused frames counted, the copy would have gone during the
    // pause.
    w.frames(10);
    EXPECT_FALSE(present(*w.scene, "Puff"));
}

TEST(CityHelpers, ARidingPieceTakesItsCarriersTurnAndPlaceEveryFrame) {
    HeadlessWorld w;
    ws::GameObject& pole = w.scene->createObject("Pole");
    ws::GameObject& lamp = w.scene->createObject("Lamp");
    lamp.addComponent<falling>().pos = ws::Ref<ws::GameObject>(&pole);
    w.frames(1);
    pole.transform().setPosition({3.f, 1.f, -2.f});
    pole.transform().setEulerAngles({0.f, 0.f, 40.f});
    w.frames(1);
    EXPECT_NEAR(glm::length(lamp.transform().position() - ws::Vec3(3.f, 1.f, -2.f)), 0.f, 1e-4f);
    // A quaternion and its negative are the same turn, so only the size of the dot product counts.
    EXPECT_NEAR(std::abs(glm::dot(lamp.transform().rotation(), pole.transform().rotation())), 1.f, 1e-4f);

    ws::GameObject& loose = w.scene->createObject("Loose");
    loose.addComponent<falling>();  // nothing to ride on: stays put
    loose.transform().setPosition({1.f, 2.f, 3.f});
    w.frames(2);
    EXPECT_EQ(loose.transform().position(), ws::Vec3(1.f, 2.f, 3.f));
}

TEST(CityHelpers, ASceneEventRepaintsTheCarAndAMissingCarIsNoFault) {
    HeadlessWorld w;
    ws::GameObject& car = w.scene->createObject("Car");
    car.addComponent<ws::MeshRenderer>();
    ws::GameObject& event = w.scene->createObject("Blast");
    auto& paint = event.addComponent<changeMaterial>();
    paint.changemesh.name = "Burnt";
    paint.changemesh.color = {0.1f, 0.1f, 0.1f, 1.f};
    EXPECT_TRUE(event.sendMessage("ChangeCarMaterial"));
    // The message finds its receiver and returns true even with no car to paint.
    EXPECT_EQ(car.getComponent<ws::MeshRenderer>()->material.name, "Default");  // no car set yet
    paint.car = ws::Ref<ws::GameObject>(&car);
    EXPECT_TRUE(event.sendMessage("ChangeCarMaterial"));
    EXPECT_EQ(car.getComponent<ws::MeshRenderer>()->material, paint.changemesh);
}

}  // namespace
