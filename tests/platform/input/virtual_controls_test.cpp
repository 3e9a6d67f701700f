// The on-screen stick and buttons, driven by synthetic fingers.

#include <gtest/gtest.h>

#include <glm/geometric.hpp>

#include "platform/input/VirtualControls.h"

namespace ws {
namespace {

// Each test pushes raw finger, mouse or key events into `input`, calls frame() to turn them into
// one frame of control state, and then queries `controls`. SetUp lays out one stick and two
// buttons on a 1280 x 720 screen with y pointing down, and the coordinates in the tests depend on
// that layout.
class VirtualControlsTest : public ::testing::Test {
  protected:
    void SetUp() override {
        input.pushResize({1280, 720});
        VirtualJoystickConfig stick;
        stick.area = {0, 360, 640, 360};  // bottom-left quarter
        stick.radius = 100.0f;
        stick.deadZone = 0.1f;
        stickIndex = controls.addJoystick(stick);
        // Rectangles are x, y, width, height. Fire1 covers 1100..1250 x 500..650 and Jump
        // 900..1020 x 550..670, so the tests' (1150, 550) and (950, 600) land inside them, and
        // both lie clear of the stick's area.
        controls.addButton({{1100, 500, 150, 150}, "Fire1"});
        controls.addButton({{900, 550, 120, 120}, "Jump"});
        frame();
    }
    // The order matters: input.update() turns the pushed events into this frame's touches, and
    // controls.update() then reads them. The other way round the controls would lag a frame
    // behind.
    void frame() {
        input.update(1.0f / 60.0f);
        controls.update(input);
    }
    glm::vec2 stickValue() const { return {controls.axis("Horizontal"), controls.axis("Vertical")}; }

    InputState input;
    VirtualControls controls;
    int stickIndex = 0;
};

struct Drag {
    glm::vec2 offset;  // screen pixels from where the finger landed, y down
    glm::vec2 value;   // expected (Horizontal, Vertical), up positive
};

TEST_F(VirtualControlsTest, DraggingTheStickGivesDirectionAndMagnitude) {
    // Travel is rescaled so that it starts from 0 at the edge of the dead zone and reaches 1 at
    // the full radius: half the radius gives 0.4 / 0.9, about 0.444, rather than 0.5.
    const float past = (0.5f - 0.1f) / 0.9f;  // half the radius, dead zone taken out
    const Drag drags[] = {
        {{100, 0}, {1, 0}},
        {{-100, 0}, {-1, 0}},
        {{0, -100}, {0, 1}},
        {{0, 50}, {0, -past}},
        {{5, 0}, {0, 0}},
        {{0, -9}, {0, 0}},  // inside the dead zone
        {{300, 0}, {1, 0}},
        {{60, -80}, {0.6f, 0.8f}},  // clamped to 1
        {{30, -40}, {0.6f * past, 0.8f * past}},
    };
    // The dead zone and the clamp act on the length of the drag, not on each axis, so direction is
    // kept. For (30, -40) the length is 50, half the radius; the direction (0.6, 0.8) is scaled by
    // 0.444 to about (0.267, 0.356), with y turned over because up is positive.
    for (const Drag& d : drags) {
        // Inside the stick's area but away from its centre (320, 540), so the check on the base
        // below can tell a base that jumped from one that stayed at rest.
        const glm::vec2 down{300, 600};
        input.pushTouchDown(0, down);
        frame();
        input.pushTouchMove(0, down + d.offset);
        frame();
        EXPECT_NEAR(stickValue().x, d.value.x, 1e-4f) << "drag " << d.offset.x << "," << d.offset.y;
        EXPECT_NEAR(stickValue().y, d.value.y, 1e-4f) << "drag " << d.offset.x << "," << d.offset.y;
        EXPECT_LE(glm::length(stickValue()), 1.0f + 1e-5f);
        const VirtualJoystickView view = controls.joystickViews()[0];
        EXPECT_TRUE(view.active);
        EXPECT_EQ(view.base, down) << "the base jumps under the finger";
        EXPECT_LE(glm::distance(view.knob, view.base), view.radius + 1e-3f);
        // Lifting ends this drag, so the next row starts with finger 0 free to land again and the
        // stick let go.
        input.pushTouchUp(0, down + d.offset);
        frame();
    }
}

TEST_F(VirtualControlsTest, LettingGoRecentresAtOnce) {
    input.pushTouchDown(0, {300, 600});
    frame();
    // The offset is (80, -60), 100 pixels long, so the stick is at full deflection before it is
    // released.
    input.pushTouchMove(0, {380, 540});
    frame();
    ASSERT_GT(glm::length(stickValue()), 0.5f);
    input.pushTouchUp(0, {380, 540});
    frame();
    EXPECT_EQ(stickValue(), glm::vec2(0));
    const VirtualJoystickView view = controls.joystickViews()[0];
    EXPECT_FALSE(view.active);
    EXPECT_EQ(view.base, glm::vec2(320, 540)) << "back to its rest place, the area's centre";
    EXPECT_EQ(view.knob, view.base);
}

TEST_F(VirtualControlsTest, AFixedBaseMeasuresFromItsRestPosition) {
    VirtualJoystickConfig fixed;
    fixed.area = {700, 0, 400, 300};
    fixed.radius = 100.0f;
    fixed.deadZone = 0.1f;
    // With a base that jumps under the finger, as the fixture's stick has, a landing without a
    // move would read as zero. Here the offset is taken from restPosition: 950 - 900 = 50 pixels,
    // half the radius.
    fixed.dynamicBase = false;
    fixed.restPosition = glm::vec2(900, 150);
    fixed.horizontalAxis = "Turn";
    fixed.verticalAxis = "";
    controls.addJoystick(fixed);
    input.pushTouchDown(4, {950, 150});  // half the radius right of the base, no move needed
    frame();
    EXPECT_NEAR(controls.axis("Turn"), (0.5f - 0.1f) / 0.9f, 1e-4f);
    EXPECT_EQ(controls.axis("Horizontal"), 0.0f) << "the other stick is untouched";
    EXPECT_TRUE(controls.hasAxis("Turn"));
    EXPECT_EQ(controls.joystickViews()[1].base, glm::vec2(900, 150));
}

TEST_F(VirtualControlsTest, OneFingerSteersWhileAnotherFires) {
    input.pushTouchDown(0, {300, 600});
    frame();
    input.pushTouchMove(0, {300, 500});   // full forward
    input.pushTouchDown(1, {1150, 550});  // on the fire button
    frame();
    EXPECT_NEAR(controls.axis("Vertical"), 1.0f, 1e-5f);
    EXPECT_TRUE(controls.isButtonHeld("Fire1"));
    EXPECT_TRUE(controls.wasButtonPressed("Fire1"));
    EXPECT_FALSE(controls.isButtonHeld("Jump"));

    input.pushTouchDown(2, {950, 600});   // and a third jumps
    // This point is outside Fire1's rectangle and even past the screen's right edge at 1280. A
    // button belongs to the finger that landed on it until that finger lifts, wherever it slides.
    input.pushTouchMove(1, {1300, 700});  // firing finger slides off the button: still held
    frame();
    EXPECT_TRUE(controls.isButtonHeld("Jump"));
    EXPECT_TRUE(controls.isButtonHeld("Fire1"));
    EXPECT_NEAR(controls.axis("Vertical"), 1.0f, 1e-5f);

    input.pushTouchUp(0, {300, 500});
    frame();
    EXPECT_EQ(controls.axis("Vertical"), 0.0f);
    EXPECT_TRUE(controls.isButtonHeld("Fire1")) << "lifting the stick finger leaves the button alone";
    input.pushTouchUp(1, {1300, 700});
    frame();
    EXPECT_FALSE(controls.isButtonHeld("Fire1"));
    EXPECT_TRUE(controls.wasButtonReleased("Fire1"));
}

TEST_F(VirtualControlsTest, PressedAndReleasedAreTrueForExactlyOneFrame) {
    input.pushTouchDown(0, {1150, 550});
    frame();
    EXPECT_TRUE(controls.wasButtonPressed("Fire1"));
    // Nothing new is pushed in these frames: the finger simply stays down, so held persists while
    // the press is not reported again.
    for (int i = 0; i < 3; ++i) {
        frame();
        EXPECT_FALSE(controls.wasButtonPressed("Fire1")) << "frame " << i;
        EXPECT_TRUE(controls.isButtonHeld("Fire1"));
    }
    input.pushTouchUp(0, {1150, 550});
    frame();
    EXPECT_TRUE(controls.wasButtonReleased("Fire1"));
    frame();
    EXPECT_FALSE(controls.wasButtonReleased("Fire1"));

    // A tap shorter than a frame still registers, as both.
    input.pushTouchDown(5, {950, 600});
    input.pushTouchUp(5, {950, 600});
    frame();
    EXPECT_TRUE(controls.wasButtonPressed("Jump"));
    EXPECT_TRUE(controls.wasButtonReleased("Jump"));
    EXPECT_FALSE(controls.isButtonHeld("Jump"));
}

TEST_F(VirtualControlsTest, FingersOutsideTheControlsAreLeftForTheGame) {
    // Above the stick's area, which starts at y = 360, and outside both buttons, so no control
    // claims this finger.
    input.pushTouchDown(0, {900, 100});   // empty sky: free, e.g. to drag the view
    input.pushTouchDown(1, {1150, 550});  // fire button
    frame();
    std::vector<Touch> free = controls.freeTouches(input);
    ASSERT_EQ(free.size(), 1u);
    EXPECT_EQ(free[0].id, 0);

    // A free finger sliding onto a button does not press it.
    input.pushTouchMove(0, {950, 600});
    frame();
    EXPECT_FALSE(controls.isButtonHeld("Jump"));

    // Lifting off a control is still the control's business, not a free "ended".
    input.pushTouchUp(1, {1150, 550});
    frame();
    // Finger 1 is still in the touch list this frame, in its ended phase. The button keeps owning
    // it, which leaves finger 0 as the one free touch.
    EXPECT_TRUE(controls.ownsTouch(1));
    EXPECT_EQ(controls.freeTouches(input).size(), 1u);
}

TEST_F(VirtualControlsTest, TheMouseCanWorkTheStickOnADesktop) {
    input.pushMouseMove({300, 600});
    input.pushMouseButtonDown(0);
    frame();
    // The mouse's touch moves the stick like a finger: 100 pixels left of where the button went
    // down is a full radius, hence -1.
    input.pushMouseMove({200, 600});
    frame();
    EXPECT_NEAR(controls.axis("Horizontal"), -1.0f, 1e-5f);
    input.pushMouseButtonUp(0);
    frame();
    EXPECT_EQ(controls.axis("Horizontal"), 0.0f);
}

TEST_F(VirtualControlsTest, CombinedQueriesAddKeyboardAndMouse) {
    input.pushKeyDown("d");
    // Stepped by hand instead of through frame(), because the keyboard axis ramps with time and
    // the expected 0.3 belongs to a step of 0.1 s, not 1/60 s.
    input.update(0.1f);  // smoothed keyboard axis at 0.3
    controls.update(input);
    EXPECT_NEAR(controls.combinedAxis("Horizontal", input), 0.3f, 1e-5f);

    input.pushTouchDown(0, {300, 600});
    frame();
    // The drag alone gives 1 and "d" is still down, so the plain sum would go past 1.
    input.pushTouchMove(0, {400, 600});
    frame();
    EXPECT_FLOAT_EQ(controls.combinedAxis("Horizontal", input), 1.0f) << "stick plus keys, clamped";

    input.pushMouseButtonDown(0);  // real finger down: the mouse is just Fire1
    frame();
    EXPECT_TRUE(controls.combinedButtonHeld("Fire1", input));
    EXPECT_TRUE(controls.combinedButtonPressed("Fire1", input));
    // The click makes no touch while finger 0 is down, so the on-screen button stays up. The
    // combined queries above are true through the mouse's own Fire1.
    EXPECT_FALSE(controls.isButtonHeld("Fire1"));
    EXPECT_FALSE(controls.combinedButtonHeld("kick", input)) << "a name nobody drives is simply not held";
}

TEST_F(VirtualControlsTest, SwitchedOffControlsLetGoAndIgnoreFingers) {
    input.pushTouchDown(0, {1150, 550});
    frame();
    // Finger 0 is still on the screen when the controls go off. The button lets go of it, and it
    // then counts as free along with finger 1, which gives the two free touches below.
    controls.setEnabled(false);
    frame();
    EXPECT_FALSE(controls.isButtonHeld("Fire1"));
    input.pushTouchDown(1, {300, 600});
    frame();
    EXPECT_FALSE(controls.joystickViews()[0].active);
    EXPECT_EQ(controls.freeTouches(input).size(), 2u);
    controls.setEnabled(true);
    // A new finger is used because a press comes from landing on the button, and this one lands
    // after the controls are back on.
    input.pushTouchDown(2, {1150, 550});
    frame();
    EXPECT_TRUE(controls.wasButtonPressed("Fire1"));
}

}  // namespace
}  // namespace ws
