// The brawler's blows, played with its buttons: the kick's foot, the ground punch's shock,
// lifting and throwing a car, and the combat stance with its weapon.
#include <gtest/gtest.h>

#include <algorithm>
#include <glm/geometric.hpp>

#include "creatures/DamageManagerPlayer.h"
#include "platform/core/Log.h"
#include "platform/projectiles/ProjectileLauncher.h"
#include "rampage/BrawlerFixture.h"

namespace {
// Counts whole lines that match exactly, over everything captured so far; a caller looking for a
// new line compares the count before and after a frame.
int logged(const std::string& line) {
    const auto& lines = ws::Log::captured();
    return int(std::count(lines.begin(), lines.end(), line));
}

HitCounter& target(BrawlerFixture& f, const char* name, const ws::Vec3& at, const ws::Vec3& size) {
    return f.box(name, at, size, brawler_layers::Wall).addComponent<HitCounter>();
}

// Reads the object's own active flag, not whether a parent hides it.
bool shown(BrawlerFixture& f, const char* hudObject) {
    return f.hudObject(hudObject).activeSelf();
}
}  // namespace

TEST(BrawlerBlows, AKickSwitchesOnTheFootAndHitsTheWallInReach) {
    BrawlerFixture f;
    // With a depth of 0.4 m, the near wall's front face is at z = 1.1 and the far one's at 3.8, so
    // only the near one is within the foot's reach.
    HitCounter& near = target(f, "NearWall", {0.f, 1.5f, 1.3f}, {4.f, 3.f, 0.4f});
    HitCounter& far = target(f, "FarWall", {0.f, 1.5f, 4.f}, {4.f, 3.f, 0.4f});
    f.frames(5);
    EXPECT_FALSE(f.character->kickCollider->enabled());
    EXPECT_TRUE(near.entries.empty()) << "standing next to a wall hits nothing";

    // hold lets a frame run before it returns, which is why the effect can be checked right away
    // without a call to frames.
    f.hold("KickBtn");
    EXPECT_TRUE(f.character->kick);
    f.release("KickBtn");
    EXPECT_FALSE(f.character->kick) << "a press, not a hold";
    EXPECT_TRUE(f.character->kickCollider->enabled());
    EXPECT_TRUE(f.anim->isState("KB_p_MidKickFront_R"));
    f.frames(3);
    EXPECT_EQ(near.entries["Foot"], 1);
    EXPECT_TRUE(far.entries.empty()) << "out of reach";
    f.frames(40);
    EXPECT_TRUE(f.anim->isState("Grounded")) << "the kick plays out";
}

TEST(BrawlerBlows, AHeldGroundPunchDropsOneShockAtATime) {
    BrawlerFixture f;
    // The punch point is 2 m ahead on the ground; a pole stands on it, a wall well away.
    HitCounter& pole = target(f, "Pole", {0.f, 1.f, 2.f}, {0.3f, 2.f, 0.3f});
    // The front face is at z = 7.8, almost 6 m beyond the punch point, so any entry here would
    // mean the shock spreads too wide.
    HitCounter& wall = target(f, "Wall", {0.f, 1.5f, 8.f}, {4.f, 3.f, 0.4f});
    ws::Log::clearCapture();
    f.hold("PunchBtn");
    EXPECT_TRUE(f.character->groundPunch && f.character->fire);
    f.frames(1);
    EXPECT_TRUE(f.anim->isState("KB_GroundAttack"));

    std::vector<double> punches;
    int most = 0;
    for (int i = 0; i < 240; ++i) {  // 4.8 s of the 5 s ground attack
        // Comparing the count around a single frame catches the punch in the frame it happens, so
        // the time and the shock's position are read before the shock can move on.
        const int before = logged("punched");
        f.frames(1);
        if (logged("punched") > before) {
            punches.push_back(f.world.clock().time);
            ws::GameObject* shock = f.character->GImapct.get();
            ASSERT_NE(shock, nullptr);
            const ws::Vec3 point = f.character->PunchImpactPosition->transform().position();
            EXPECT_NEAR(shock->transform().position().y - point.y, 6.7f, 1e-2f) << "6.7 above the punch point";
            EXPECT_NEAR(shock->transform().position().z, 2.f, 1e-3f);
        }
        // Sampled on every frame, not just on punch frames, so an overlap between two punches
        // would also be seen.
        most = std::max(most, f.copies("Shock"));
    }
    // At 2 s spacing, exactly two punches in 4.8 s means that the first comes more than about 0.8
    // s into the loop. This has to be an ASSERT because punches[1] is read below.
    ASSERT_EQ(punches.size(), 2u);
    EXPECT_EQ(most, 1) << "never two shocks at once";
    EXPECT_NEAR(punches[1] - punches[0], 2.f, 0.05f) << "the next only once the first is gone, 2 s on";
    EXPECT_GE(pole.entries["Shock"], 1) << "the shock reaches down to what stands on the punch point";
    EXPECT_TRUE(wall.entries.empty());

    f.release("PunchBtn");
    f.frames(2);
    EXPECT_TRUE(f.anim->isState("Grounded"));
    EXPECT_FALSE(f.character->groundPunch);
}

TEST(BrawlerCars, ThePickUpButtonShowsOnlyOverACarWithinReachWhileUnarmed) {
    struct Case {
        const char* what;
        bool car;
        ws::Vec3 at;
        bool armed;
        bool shows;
    };
    // The probe starts 2.5 m up and 2.5 m ahead and reaches 7 m down.
    const Case cases[] = {
        {"a car in front", true, {0.f, 0.75f, 3.f}, false, true},
        {"no car", false, {}, false, false},
        {"a car behind", true, {0.f, 0.75f, -3.f}, false, false},
        {"a car low down, still in reach", true, {0.f, -3.f, 3.f}, false, true},
        {"a car too far down", true, {0.f, -6.f, 3.f}, false, false},
        {"a car in front of an armed animal", true, {0.f, 0.75f, 3.f}, true, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // A fresh fixture for each case keeps an armed stance or a car from carrying over into the
        // next.
        BrawlerFixture f;
        // From 2.5 m up, a 7 m probe ends at y = -4.5. The cars are 1.5 m high, so the one at -3
        // has its top at -2.25 and is hit, while the one at -6 has its top at -5.25 and is missed.
        // In depth, a car at z = 3 spans 2.05 to 3.95, which covers the probe at 2.5.
        f.controls->offsetForPickup = {0.f, 2.5f, 2.5f};
        if (c.armed) {
            ASSERT_TRUE(f.press("Gunbtn"));
            f.frames(2);
        }
        if (c.car) f.box("Car", c.at, {4.2f, 1.5f, 1.9f}, brawler_layers::Car);
        f.frames(3);
        EXPECT_EQ(shown(f, "CarPickBtn"), c.shows);
    }
}

TEST(BrawlerCars, LiftingAndThrowingACarHidesAndShowsTheControlsInTurn) {
    BrawlerFixture f;
    f.controls->offsetForPickup = {0.f, 2.5f, 2.5f};
    f.box("Car", {0.f, 0.75f, 3.f}, {4.2f, 1.5f, 1.9f}, brawler_layers::Car);
    f.frames(3);
    ASSERT_TRUE(f.press("CarPickBtn"));
    EXPECT_TRUE(f.character->HandCollider->enabled()) << "the hands grip";
    EXPECT_TRUE(f.anim->isState("CarPickUp"));
    f.frames(1);
    for (const char* hidden :
         {"MoveJoystick", "AimJoystick", "JumpBtn", "CarPickBtn", "CarThrowBtn", "KickBtn", "TransformBtn", "Gunbtn"})
        EXPECT_FALSE(shown(f, hidden)) << hidden << " while the car goes up";
    EXPECT_TRUE(f.controls->pickkick);

    bool footing = true;  // the gripping hands' collider joins the body: it stays on its feet
    // until calls this before each frame and once after the last, so the footing is sampled
    // through the whole lift. A single lost contact keeps the flag false for good. The limit of 60
    // frames is 1.2 s.
    ASSERT_TRUE(f.until(
        [&] {
            footing = footing && f.character->m_IsGrounded;
            return shown(f, "CarThrowBtn");
        },
        60));
    EXPECT_TRUE(footing);
    // Layer 1 plays the car clips, so its progress, not the base layer's, tells when the throw
    // button may appear.
    EXPECT_GT(f.anim->normalizedTime(1), 0.9f) << "once the car is up";
    EXPECT_FALSE(f.controls->EnableCarCheck);
    f.frames(10);
    // The two layers have parted by now: the base layer is back to walking while layer 1 keeps the
    // arms in the carry, which is what lets the animal move with the car.
    EXPECT_TRUE(f.anim->isState("Grounded"));
    EXPECT_TRUE(f.anim->isState("carry", 1));
    EXPECT_TRUE(shown(f, "MoveJoystick") && shown(f, "JumpBtn") && shown(f, "AimJoystick")) << "it walks with the car";
    EXPECT_FALSE(shown(f, "KickBtn")) << "but cannot kick while carrying";
    EXPECT_TRUE(shown(f, "CarThrowBtn"));
    EXPECT_FALSE(shown(f, "CarPickBtn"));

    ASSERT_TRUE(f.press("CarThrowBtn"));
    EXPECT_TRUE(f.anim->isState("CarThrow"));
    f.frames(1);
    EXPECT_FALSE(shown(f, "MoveJoystick") || shown(f, "CarThrowBtn") || shown(f, "JumpBtn"));
    // pickkick stays set from the pick-up until the throw is over, and the ten frames after it
    // clears give the HUD time to bring the buttons back.
    ASSERT_TRUE(f.until([&] { return !f.controls->pickkick; }, 60));
    EXPECT_TRUE(f.controls->EnableCarCheck);
    f.frames(10);
    EXPECT_TRUE(shown(f, "KickBtn"));
    EXPECT_FALSE(shown(f, "CarThrowBtn"));
    EXPECT_TRUE(shown(f, "Gunbtn"));
    EXPECT_TRUE(shown(f, "CarPickBtn")) << "the car is still below the probe in this test";
}

TEST(BrawlerControls, TheTransformButtonShowsOnlyWhenTheAnimalIsFreeToChange) {
    struct Case {
        const char* what;
        const char* button;  // held through the check
        bool shows;
    };
    const Case cases[] = {
        {"standing", nullptr, true},
        {"in the air", "JumpBtn", false},
        {"kicking", "KickBtn", false},
        {"ground-punching", "PunchBtn", false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        BrawlerFixture f;
        // The button is not released, so the check falls in the middle of the action; the standing
        // case has no button and skips this.
        if (c.button != nullptr) f.hold(c.button);
        f.frames(2);
        EXPECT_EQ(shown(f, "TransformBtn"), c.shows);
        EXPECT_TRUE(shown(f, "MoveJoystick"));
    }
}

TEST(BrawlerCombat, ArmingSelectsTheWeaponStrafesOnHalfTheStickAndFacesTheCamera) {
    BrawlerFixture f;
    f.turnCamera(60.f);
    ASSERT_TRUE(f.press("Gunbtn"));  // Arm(2)
    // Three values follow from one press: the control keeps the number sent, 2, the character and
    // the animator only keep 1 for armed, and the weapon index is the number less one.
    EXPECT_EQ(f.control->armed, 2);
    EXPECT_EQ(f.character->CharacterMode, CharaterModes::Combat);
    EXPECT_EQ(f.character->armed, 1);
    EXPECT_TRUE(f.weapons->enabled());
    EXPECT_EQ(f.weapons->currentWeapon, 1) << "weapon number 2 is the second of the list";
    EXPECT_TRUE(f.weapons->Weapons[1]->activeSelf());
    EXPECT_FALSE(f.weapons->Weapons[0]->activeSelf());
    EXPECT_EQ(f.character->Gun.get(), f.weapons->Weapons[1].get());
    EXPECT_EQ(f.character->LeftHandIK.get(), f.weapons->LeftHandTargets[1].get());
    EXPECT_EQ(f.character->RightHandIK.get(), f.weapons->RightHandTargets[1].get());
    f.frames(1);
    EXPECT_TRUE(f.anim->isState("Movement"));
    EXPECT_EQ(f.anim->getInteger("CharacterMode"), 1);
    EXPECT_EQ(f.anim->getInteger("Armed"), 1);

    f.stick({1.f, 0.f});
    // Two seconds give the body time to turn to the camera's 60 degrees and the turn amount time
    // to settle at its final value.
    f.frames(100);
    EXPECT_EQ(f.control->m_Move, ws::Vec3(0.5f, 0.f, 0.f)) << "half the raw stick, not turned by the camera";
    EXPECT_FLOAT_EQ(f.character->m_TurnAmount, 0.5f);
    EXPECT_NEAR(ws::deltaAngle(f.animal->transform().eulerAngles().y, 60.f), 0.f, 0.5f)
        << "facing the camera's heading";
    f.stick({0.f, 1.f});
    // The first second is thrown away while the animal changes from the sideways to the forward
    // strafe. The next 50 frames are exactly one second, so the distance covered in metres is also
    // the speed.
    f.frames(50);
    const ws::Vec3 from = f.animal->transform().position();
    f.frames(50);
    const ws::Vec3 moved = f.animal->transform().position() - from;
    EXPECT_NEAR(glm::length(moved), 1.5f, 0.2f) << "the strafing clip's own pace";
    // A dot product of 0.98 between unit vectors allows about 11 degrees between the path and the
    // facing.
    EXPECT_GT(glm::dot(glm::normalize(moved), f.animal->transform().forward()), 0.98f);

    // Fire: the selected weapon, every frame the punch button is held.
    auto* chosen = f.weapons->Weapons[1]->getComponent<FireCounter>();
    auto* other = f.weapons->Weapons[0]->getComponent<FireCounter>();
    f.hold("PunchBtn");
    // The frame run inside hold fires too, so nine more make ten shots, one per frame.
    f.frames(9);
    EXPECT_EQ(chosen->shots, 10);
    f.release("PunchBtn");
    f.frames(5);
    EXPECT_EQ(chosen->shots, 10);
    EXPECT_EQ(other->shots, 0);
    EXPECT_TRUE(f.anim->isState("Movement")) << "the armed punch button fires instead of punching";

    // Sprint drops the stance while held, and only while held.
    f.hold("sprintBtn");
    // Only the stance changes during a sprint; the weapon selection is untouched, so releasing the
    // button returns to combat without arming again.
    EXPECT_EQ(f.character->CharacterMode, CharaterModes::Adventure);
    EXPECT_TRUE(f.weapons->enabled()) << "the weapon stays in hand";
    f.release("sprintBtn");
    EXPECT_EQ(f.character->CharacterMode, CharaterModes::Combat);

    ASSERT_TRUE(f.press("TransformBtn"));  // Arm(0)
    EXPECT_EQ(f.character->CharacterMode, CharaterModes::Adventure);
    EXPECT_EQ(f.character->armed, 0);
    EXPECT_FALSE(f.weapons->enabled());
    EXPECT_FALSE(f.weapons->Weapons[0]->activeSelf() || f.weapons->Weapons[1]->activeSelf());
    EXPECT_FALSE(f.character->Gun || f.character->LeftHandIK || f.character->RightHandIK);
    f.hold("PunchBtn");
    f.frames(5);
    // The count has not moved from 10, which shows that the same button no longer reaches the
    // weapon once the animal is unarmed.
    EXPECT_EQ(chosen->shots, 10) << "unarmed, the button punches";
    EXPECT_TRUE(f.anim->isState("KB_GroundAttack"));
}

TEST(BrawlerCombat, ANumberBeyondTheWeaponListSelectsNothing) {
    BrawlerFixture f;
    // The message skips the HUD. Number 5 would be index 4 in a list of two, so no weapon is
    // chosen, yet the stance still changes to combat.
    f.animal->sendMessage("Arm", 5);  // what a button bound to "Arm" with 5 sends
    f.frames(3);
    EXPECT_EQ(f.character->CharacterMode, CharaterModes::Combat);
    // -1 marks that no weapon is selected, which the fire path below has to cope with.
    EXPECT_EQ(f.weapons->currentWeapon, -1);
    EXPECT_FALSE(f.weapons->Weapons[0]->activeSelf() || f.weapons->Weapons[1]->activeSelf());
    EXPECT_FALSE(f.character->Gun);
    f.hold("PunchBtn");
    f.frames(3);
    EXPECT_EQ(f.weapons->Weapons[1]->getComponent<FireCounter>()->shots, 0);
}

TEST(BrawlerCombat, TheHeadAndTheWeaponLookAlongTheViewAndTheHandsHoldTheGrips) {
    BrawlerFixture f;
    f.turnCamera(30.f);
    ASSERT_TRUE(f.press("Gunbtn"));
    f.frames(150);  // turned to the camera's heading
    const ws::Vec3 view = f.camera->transform().forward();
    const ws::Transform& head = f.anim->ikHead->transform();
    // The target is a point far out, not a direction, so a head standing beside the camera's line
    // is slightly off parallel: 1 m aside at 100 m is about 0.6 degrees. The tolerance leaves room
    // for that.
    EXPECT_LT(ws::angleBetween(head.forward(), view), 2.f) << "the head looks 100 m out along the view";
    const ws::GameObject& gun = *f.weapons->Weapons[1];
    EXPECT_LT(ws::angleBetween(gun.transform().forward(), view), 1.f) << "and so does the weapon";
    // The hand bones have to end up within 2 cm of the grip targets of the chosen weapon.
    EXPECT_LT(glm::length(f.anim->ikHandL->transform().position() - f.character->LeftHandIK->transform().position()),
              0.02f);
    EXPECT_LT(glm::length(f.anim->ikHandR->transform().position() - f.character->RightHandIK->transform().position()),
              0.02f);

    ASSERT_TRUE(f.press("TransformBtn"));
    f.frames(2);
    // A zero weight means the grip targets no longer pull on the hands, while the look-at weight
    // stays at 1 because the head does not depend on a weapon.
    EXPECT_FLOAT_EQ(f.anim->ikPositionWeight(ws::IkGoal::LeftHand), 0.f) << "put away, the hands hang free";
    EXPECT_FLOAT_EQ(f.anim->ikPositionWeight(ws::IkGoal::RightHand), 0.f);
    EXPECT_FLOAT_EQ(f.anim->lookAtWeight(), 1.f) << "the head still follows the view";
}

TEST(BrawlerCombat, HeldPunchFiresTheWeaponsShotsAlongTheView) {
    BrawlerFixture f;
    f.camera->transform().setEulerAngles({0.f, 0.f, 0.f});  // looking straight down the street
    auto& launcher = f.weapons->Weapons[1]->addComponent<ws::ProjectileLauncher>();
    launcher.rate = 5.f;
    launcher.damage = 20.f;
    // The rival stands on the camera's line at z = 20, so a shot along the view meets it without
    // any aiming.
    ws::GameObject& rival = f.box("Rival", {0.f, 1.f, 20.f}, {1.5f, 2.f, 1.5f}, brawler_layers::Wall);
    auto& rivalHealth = rival.addComponent<DamageManagerPlayer>();
    ASSERT_TRUE(f.press("Gunbtn"));
    f.frames(20);
    ASSERT_EQ(rivalHealth.hp, 100);

    f.hold("PunchBtn");
    // With the frame inside hold this makes 50 frames, or 1 s. At 5 shots a second they fall at
    // about 0, 0.2, 0.4, 0.6 and 0.8 s, which gives five, although the button asks for fire on
    // every frame.
    f.frames(49);  // a second held
    f.release("PunchBtn");
    EXPECT_EQ(launcher.shotsFired(), 5) << "at the weapon's own rate";
    f.frames(30);  // the last shots arrive
    // Five hits of 20 take the rival from 100 to exactly 0; a single miss would leave 20.
    EXPECT_EQ(rivalHealth.hp, 100 - 20 * launcher.shotsFired()) << "every shot hit what the view was on";
    EXPECT_EQ(f.animal->getComponent<DamageManagerPlayer>()->hp, 100) << "none hurt the shooter";
}
