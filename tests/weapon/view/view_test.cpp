// The first-person view and its controls on the range: look smoothing, kick, limits,
// walking, breath, and the keys and buttons of the input controller.
#include <gtest/gtest.h>

#include "platform/ui/Slider.h"
#include "weapon/RangeFixture.h"
#include "weapon/controls/FPSInputController.h"
#include "weapon/controls/FPSInputControllerMobile.h"

namespace {
/// The view's own look input for one frame (the input controller writes it after the view
/// has read it).
void look(RangeFixture& r, ws::Vec2 input) {
    // Set before the frame so that the view reads it there. It lasts for this one frame, so later
    // frames without look() only carry on the smoothing.
    r.view().mouseDirection = input;
    r.frames(1);
}
}  // namespace

TEST(View, LookIsSmoothedAndSlowsWithTheGame) {
    struct Case {
        float timeScale;
        std::vector<float> steps;
    };
    // Each frame covers a third of the remaining angle, times the time scale. At full speed 9
    // degrees give 3, then 6 / 3 = 2, then 4 / 3 = 1.3333. At 0.1 the share is a thirtieth: 9 / 30
    // = 0.3, 8.7 / 30 = 0.29, 8.41 / 30 = 0.2803.
    for (const Case& c : {Case{1.f, {3.f, 2.f, 1.3333f}}, Case{0.1f, {0.3f, 0.29f, 0.2803f}}}) {
        SCOPED_TRACE(c.timeScale);
        RangeFixture r;
        FPSController& v = r.view();
        // View and target start equal, so no leftover turn mixes with the input under test.
        v.rotationX = v.rotationXtemp = 0.f;
        ws::Time::setTimeScale(c.timeScale);
        std::vector<float> steps;
        float before = v.rotationX;
        look(r, {0.6f, 0.f});  // 0.6 x sensitivity 15: the target moves 9 degrees
        // The target takes the whole input at once at both time scales; only the view's way
        // towards it is slowed.
        EXPECT_FLOAT_EQ(v.rotationXtemp, 9.f);
        for (int i = 0; i < 3; ++i) {
            // look() has already run the first frame, so the first step is measured without
            // another one.
            if (i > 0) r.frames(1);
            steps.push_back(v.rotationX - before);
            before = v.rotationX;
        }
        for (size_t i = 0; i < 3; ++i) EXPECT_NEAR(steps[i], c.steps[i], 1e-3f) << "frame " << i;
    }
}

TEST(View, KickRaisesTheViewAndFades) {
    RangeFixture r;
    FPSController& v = r.view();
    // A level view, so the pitch measured below comes from the kick alone.
    v.rotationY = v.rotationYtemp = 0.f;
    r.frames(5);
    v.Stun(10.f);
    r.frames(1);
    const ws::Vec3 up = v.FPSmain->transform().forward();
    // The forward vector has length 1, so its y is the sine of the pitch; 57.29578 turns radians
    // into degrees. 10 x 0.95 = 9.5.
    EXPECT_NEAR(std::asin(up.y) * 57.29578f, 9.5f, 0.01f) << "10 degrees, a twentieth gone in the frame";
    r.frames(19);
    // 1 + 19 frames since the kick: 10 x 0.95^20 is about 3.58 degrees.
    EXPECT_NEAR(v.stunY, 10.f * std::pow(0.95f, 20.f), 1e-3f) << "about 36 % left after 20 frames";
    EXPECT_FLOAT_EQ(v.rotationYtemp, 0.f) << "the kick leaves the aim target alone";
}

TEST(View, AngleLimits) {
    RangeFixture r;
    FPSController& v = r.view();
    // A third of the 6 degrees to the target takes the view to 361, past the full turn. Both
    // angles must restart together: if only one did, the view would swing back through almost a
    // whole turn.
    v.rotationX = 359.f;
    v.rotationXtemp = 365.f;
    r.frames(1);
    EXPECT_FLOAT_EQ(v.rotationX, 0.f) << "a full turn starts over at 0";
    EXPECT_FLOAT_EQ(v.rotationXtemp, 0.f);
    v.rotationYtemp = 80.f;
    // Time for the view to close in on its target, so the limit is tested on the angle actually
    // shown and not just on the target.
    r.frames(30);
    EXPECT_FLOAT_EQ(v.rotationYtemp, 60.f);
    EXPECT_LE(v.rotationY, 60.f);
    // A full turn is added before limiting: -370 + 360 = -10, which is inside the range. Limiting
    // first would give -60.
    EXPECT_FLOAT_EQ(FPSController::ClampAngle(-370.f, -60.f, 60.f), -10.f);
    // Likewise 400 - 360 = 40, not the upper limit of 360.
    EXPECT_FLOAT_EQ(FPSController::ClampAngle(400.f, -360.f, 360.f), 40.f);
}

TEST(View, HalfPushWalksAtAQuarterOfTheSpeed) {
    RangeFixture r;
    // Switched off so that it cannot write its own input over the push given below.
    r.get<FPSInputController>("Player").setEnabled(false);
    FPSController& v = r.view();
    // Heading 0 looks along +z, so the whole walk shows in z and x must stay put.
    v.rotationX = v.rotationXtemp = 0.f;
    r.frames(2);
    v.Move({0.f, 0.f, 0.5f});
    // 0.5 x 0.5 = 0.25, the share of full speed handed to the motor.
    EXPECT_FLOAT_EQ(glm::length(v.characterMotor.moveInput()), 0.25f);
    EXPECT_EQ(v.direction, ws::Vec3(0.f, 0.f, 0.5f)) << "the raw input is kept for the rifle's sway";
    const ws::Vec3 from = r.object("Player").transform().position();
    r.frames(100);
    const ws::Vec3 to = r.object("Player").transform().position();
    // 100 frames of 0.02 s are 2 s, hence the division by 2.
    EXPECT_NEAR((to.z - from.z) / 2.f, v.characterMotor.settings.maxSpeed * 0.25f, 0.1f) << "metres per second";
    EXPECT_NEAR(to.x, from.x, 1e-3f);
}

TEST(View, HoldingTheBreathStopsTheAimWander) {
    RangeFixture r;
    FPSController& v = r.view();
    r.gun().mainSlider->setValue(1.f);  // scope up: the aim wanders
    r.frames(60);
    EXPECT_TRUE(v.Noise);
    EXPECT_NE(v.noisedeltaX, 0.f);
    r.input->state().pushKeyDown("left shift");
    r.frames(30);
    // 0.9^30 is about 0.042, just under the limit; with far fewer frames held this would fail.
    EXPECT_LT(v.breathHolderVal, 0.05f) << "a tenth of the way per frame";
    // Taken once the breath is almost still, so the wander from the fading phase does not count.
    const float before = v.rotationXtemp;
    r.frames(10);
    // A small bound instead of zero, because the breath value only approaches 0.
    EXPECT_LT(std::abs(v.rotationXtemp - before), 0.01f);
    r.input->state().pushKeyUp("left shift");
    r.frames(30);
    EXPECT_GT(v.breathHolderVal, 0.9f);
}

TEST(View, ScopeHidesTheRifleCamera) {
    RangeFixture r;
    Gun& gun = r.gun();
    EXPECT_TRUE(gun.gunCam->enabled());
    gun.mainSlider->setValue(1.f);
    // The camera follows the slider in the next frame, so a frame runs after each change, in both
    // directions.
    r.frames(1);
    EXPECT_FALSE(gun.gunCam->enabled());
    gun.mainSlider->setValue(0.f);
    r.frames(1);
    EXPECT_TRUE(gun.gunCam->enabled());
}

TEST(InputController, KeysAndButtonsReachTheRifle) {
    RangeFixture r;
    Gun& gun = r.gun();
    ws::InputState& in = r.input->state();
    in.pushKeyDown("x");
    r.frames(1);
    // X is released before C goes down, so each key is held for one frame and moves the offset by
    // one step.
    in.pushKeyUp("x");
    in.pushKeyDown("c");
    r.frames(1);
    in.pushKeyUp("c");
    EXPECT_EQ(gun.Offset, ws::Vec2(-1.f, 1.f)) << "X raises the aim offset, C moves it left";

    in.pushMouseButtonDown(1);
    r.frames(1);
    in.pushMouseButtonUp(1);
    EXPECT_TRUE(gun.Zooming) << "Fire2 raises the scope";

    const double before = gun.timefire;
    in.pushMouseButtonDown(0);
    r.frames(1);
    in.pushMouseButtonUp(0);
    EXPECT_NE(gun.timefire, before) << "Fire1 fires";
    // 4 s between the shot and the reload key, so that the two do not overlap.
    r.frames(200);
    in.pushKeyDown("r");
    r.frames(1);
    EXPECT_EQ(gun.gunState, 4) << "R reloads";
}

TEST(TouchArea, PlacementOnTheScreen) {
    struct Case {
        TouchAnchor anchor;
        float x, y;
    };
    // Worked for the 100 x 50 area at offset (10, 20) on 1280 x 720. Centred: x = 640 - 50 + 10 =
    // 600, y = 360 - 25 + 20 = 355. At the far edges: x = 1280 - 100 + 10 = 1190, y = 720 - 50 +
    // 20 = 690. The offset is always added, never mirrored.
    const Case cases[] = {{TouchAnchor::Top, 600, 20},           {TouchAnchor::Middle, 600, 355},
                          {TouchAnchor::Bottom, 600, 690},       {TouchAnchor::TopLeft, 10, 20},
                          {TouchAnchor::TopRight, 1190, 20},     {TouchAnchor::MiddleLeft, 10, 355},
                          {TouchAnchor::MiddleRight, 1190, 355}, {TouchAnchor::BottomLeft, 10, 690},
                          {TouchAnchor::BottomRight, 1190, 690}};
    for (const Case& c : cases) {
        FPSTouchArea a;
        a.Position = c.anchor;
        a.ButtonArea = {10.f, 20.f, 100.f, 50.f};
        // Works from the anchor and the area, so both must be set first.
        a.place(1280, 720);
        EXPECT_FLOAT_EQ(a.screenArea.x, c.x) << int(c.anchor);
        EXPECT_FLOAT_EQ(a.screenArea.y, c.y) << int(c.anchor);
        // The rest point is the centre of the placed area, half of 100 and half of 50 from its
        // corner.
        EXPECT_EQ(a.rest, ws::Vec2(c.x + 50.f, c.y + 25.f));
    }
}

TEST(MobileController, DragAimsPushWalksTapFires) {
    RangeFixture r;
    // Off, so that the touch controller is the only one writing to the view and the rifle.
    r.get<FPSInputController>("Player").setEnabled(false);
    auto& mobile = r.object("Player").addComponent<FPSInputControllerMobile>();
    auto area = [](FPSTouchArea& a, TouchAnchor at, ws::ScreenRect rect) {
        a.Position = at;
        a.ButtonArea = rect;
        a.place(1280, 720);
    };
    // Covers x 580 to 980 and y 160 to 560, because 1280 - 400 - 300 = 580. The aiming finger at
    // (800, 360) lands inside.
    area(mobile.touchAim, TouchAnchor::MiddleRight, {-300.f, 0.f, 400.f, 400.f});
    // Covers x 0 to 400 and y 160 to 560, clear of the aim area, with its centre at (200, 360).
    area(mobile.touchMove, TouchAnchor::MiddleLeft, {0.f, 0.f, 400.f, 400.f});
    // Covers x 1080 to 1280 and y 0 to 150, so the tap at (1200, 60) meets this area alone.
    area(mobile.touchShoot, TouchAnchor::TopRight, {0.f, 0.f, 200.f, 150.f});
    r.frames(1);
    FPSController& v = r.view();
    ws::InputState& in = r.input->state();

    in.pushTouchDown(1, {800.f, 360.f});
    // The touch gets a frame of its own before it moves, which gives the drag its starting point.
    r.frames(1);
    in.pushTouchMove(1, {840.f, 340.f});
    r.frames(1);
    // Screen y grows downwards, so the move from 360 to 340 counts as +20 and looks up.
    EXPECT_EQ(v.mouseDirection, ws::Vec2(2.f, 1.f)) << "40 px right and 20 px up, times 0.05";
    r.frames(1);
    // The drag is measured from frame to frame, not from where the finger first landed.
    EXPECT_EQ(v.mouseDirection, ws::Vec2(0.f)) << "a finger held still turns nothing";
    in.pushTouchUp(1, {840.f, 340.f});

    in.pushTouchDown(2, {200.f, 360.f});
    r.frames(1);
    // The finger landed on the centre of the area, so 60 px straight up is a full push of 1 with
    // no sideways part.
    in.pushTouchMove(2, {200.f, 300.f});
    r.frames(1);
    EXPECT_EQ(v.direction, ws::Vec3(0.f, 0.f, 1.f)) << "pushing up walks forward";
    in.pushTouchUp(2, {200.f, 300.f});

    const double before = r.gun().timefire;
    in.pushTouchDown(3, {1200.f, 60.f});
    r.frames(1);
    // Going down is enough: the shot does not wait for the finger to lift.
    EXPECT_NE(r.gun().timefire, before) << "a touch in the shoot area fires";
}
