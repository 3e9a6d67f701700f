// Keyboard and mouse as the desktop game reads them.

#include <gtest/gtest.h>

#include <cmath>
#include <limits>

#include "platform/input/InputState.h"
#include "support/LogCapture.h"

namespace ws {
namespace {

// For tests where the length of a frame does not matter; the easing test passes its own step,
// because its numbers depend on it.
constexpr float kFrame = 1.0f / 60.0f;

// The update after a push sets the pressed or released mark, and the next update clears it. Held
// is separate and stays true until the key goes up.
TEST(InputKeys, PressedAndReleasedLastExactlyOneFrame) {
    InputState in;
    in.pushKeyDown("R");
    in.update(kFrame);
    EXPECT_TRUE(in.isKeyHeld("r"));
    EXPECT_TRUE(in.wasKeyPressed("r"));
    EXPECT_TRUE(in.wasKeyPressed("R")) << "names are not case sensitive";
    in.update(kFrame);
    EXPECT_TRUE(in.isKeyHeld("r"));
    EXPECT_FALSE(in.wasKeyPressed("r"));
    in.pushKeyUp("r");
    in.update(kFrame);
    EXPECT_FALSE(in.isKeyHeld("r"));
    EXPECT_TRUE(in.wasKeyReleased("r"));
    in.update(kFrame);
    EXPECT_FALSE(in.wasKeyReleased("r"));
}

// The key is up both before and after the update, so comparing the held state of two frames would
// miss the tap. Both marks must come from the events themselves.
TEST(InputKeys, ATapWithinOneFrameIsBothPressedAndReleased) {
    InputState in;
    in.pushKeyDown("left shift");
    in.pushKeyUp("left shift");
    in.update(kFrame);
    EXPECT_TRUE(in.wasKeyPressed("Left Shift"));
    EXPECT_TRUE(in.wasKeyReleased("left shift"));
    EXPECT_FALSE(in.isKeyHeld("left shift"));
}

TEST(InputKeys, LosingFocusLetsGoOfEverything) {
    InputState in;
    in.pushKeyDown("w");
    in.pushTouchDown(0, {10, 10});
    in.pushTouchDown(1, {20, 10});
    in.pushMouseButtonDown(0);
    in.update(kFrame);
    // A window without focus may never be sent the key-up, so the state must let go by itself.
    // Keys and buttons get a normal release mark, while touches end as Cancelled and not as Ended.
    in.pushFocusLost();
    in.update(kFrame);
    EXPECT_FALSE(in.isKeyHeld("w"));
    EXPECT_TRUE(in.wasKeyReleased("w"));
    EXPECT_FALSE(in.isButtonHeld("Fire1"));
    EXPECT_TRUE(in.wasButtonReleased("Fire1"));
    // The touches are still listed in the frame that cancels them, so that a reader can see the
    // phase.
    ASSERT_EQ(in.touchCount(), 2);
    for (const Touch& t : in.touches()) EXPECT_EQ(t.phase, TouchPhase::Cancelled);
    EXPECT_FALSE(in.hasFocus());
}

TEST(InputButtons, DefaultNamesFollowMouseAndSpace) {
    struct Case {
        const char* button;
        int mouse;  // -1: use the key
        const char* key;
    };
    for (Case c : {Case{"Fire1", 0, ""}, Case{"Fire2", 1, ""}, Case{"Fire3", 2, ""}, Case{"Jump", -1, "space"}}) {
        // A new state for each case, so that nothing pressed in an earlier one can answer for this
        // button.
        InputState in;
        if (c.mouse >= 0)
            in.pushMouseButtonDown(c.mouse);
        else
            in.pushKeyDown(c.key);
        in.update(kFrame);
        EXPECT_TRUE(in.isButtonHeld(c.button)) << c.button;
        EXPECT_TRUE(in.wasButtonPressed(c.button)) << c.button;
        in.update(kFrame);
        EXPECT_FALSE(in.wasButtonPressed(c.button)) << c.button;
        if (c.mouse >= 0)
            in.pushMouseButtonUp(c.mouse);
        else
            in.pushKeyUp(c.key);
        in.update(kFrame);
        EXPECT_FALSE(in.isButtonHeld(c.button)) << c.button;
        EXPECT_TRUE(in.wasButtonReleased(c.button)) << c.button;
    }
    InputState in;
    in.pushMouseButtonDown(0);
    in.update(kFrame);
    EXPECT_FALSE(in.isButtonHeld("Fire2")) << "left mouse is not Fire2";
    EXPECT_FALSE(in.isButtonHeld("Nope"));
    // The first inner list names the keys that work the button; the second is left empty, and the
    // key alone is enough.
    in.defineButton("Reload", {{"r"}, {}});
    in.pushKeyDown("r");
    in.update(kFrame);
    EXPECT_TRUE(in.wasButtonPressed("Reload"));
}

TEST(InputAxes, KeyAxesEaseInAndOutWhileRawJumps) {
    InputState in;
    in.pushKeyDown("d");
    in.update(0.1f);
    EXPECT_FLOAT_EQ(in.axisRaw("Horizontal"), 1.0f);
    EXPECT_NEAR(in.axis("Horizontal"), 0.3f, 1e-5f) << "3 units a second";
    // The value goes from 0.3 to 0.6 and 0.9; the third step would reach 1.2 and is held at 1.
    for (int i = 0; i < 3; ++i) in.update(0.1f);
    EXPECT_FLOAT_EQ(in.axis("Horizontal"), 1.0f) << "and no further than 1";

    in.pushKeyUp("d");
    in.update(0.1f);
    EXPECT_FLOAT_EQ(in.axisRaw("Horizontal"), 0.0f);
    EXPECT_NEAR(in.axis("Horizontal"), 0.7f, 1e-5f) << "falls back gradually";

    in.pushKeyDown("left");  // reversing snaps through zero
    in.update(0.1f);
    // The axis stood at 0.7. Easing from there by 0.3 would give 0.4, so -0.3 shows that it was
    // set to 0 first and then moved one step.
    EXPECT_NEAR(in.axis("Horizontal"), -0.3f, 1e-5f);
    EXPECT_FLOAT_EQ(in.axisRaw("Horizontal"), -1.0f);
}

TEST(InputAxes, VerticalTakesWasdAndArrowsAndOppositeKeysCancel) {
    struct Case {
        std::vector<const char*> keys;
        float raw;
    };
    // Opposite keys add up to 1 - 1 = 0, and the last case checks that a key of the Horizontal
    // axis leaves this one alone.
    for (const Case& c :
         {Case{{"w"}, 1}, Case{{"up"}, 1}, Case{{"s"}, -1}, Case{{"down"}, -1}, Case{{"w", "s"}, 0}, Case{{"a"}, 0}}) {
        InputState in;
        for (const char* k : c.keys) in.pushKeyDown(k);
        in.update(kFrame);
        EXPECT_FLOAT_EQ(in.axisRaw("Vertical"), c.raw) << c.keys[0];
    }
}

TEST(InputAxes, MouseAxesAreMotionScaledWithUpPositive) {
    InputState in;
    // This move settles where the pointer starts. The next one is measured from it: (130 - 100, 80
    // - 100) is (30, -20).
    in.pushMouseMove({100, 100});
    in.update(kFrame);
    in.pushMouseMove({130, 80});  // right 30, up 20 in screen pixels
    in.pushScroll(-2);
    in.update(kFrame);
    EXPECT_EQ(in.mouseDelta(), glm::vec2(30, -20));
    // Motion is scaled by 0.1, so 30 pixels give 3. Screen y grows downwards, so its sign is
    // turned and -20 gives +2; a scroll of -2 gives -0.2.
    EXPECT_FLOAT_EQ(in.axis("Mouse X"), 3.0f);
    EXPECT_FLOAT_EQ(in.axis("Mouse Y"), 2.0f);
    EXPECT_FLOAT_EQ(in.axis("Mouse ScrollWheel"), -0.2f);
    in.update(kFrame);
    // Motion and scroll belong to one frame and fall back to 0 with the next update, while the
    // pointer's position stays.
    EXPECT_FLOAT_EQ(in.axis("Mouse X"), 0.0f) << "no motion, no axis";
    EXPECT_FLOAT_EQ(in.axis("Mouse ScrollWheel"), 0.0f);
    EXPECT_EQ(in.mousePosition(), glm::vec2(130, 80));

    // The second argument is the motion itself, not worked out from positions: -5 times 0.1 is
    // -0.5.
    in.pushMouseMotion({130, 80}, {-5, 0});  // relative mode: the pointer stays, motion still counts
    in.update(kFrame);
    EXPECT_FLOAT_EQ(in.axis("Mouse X"), -0.5f);
    EXPECT_FLOAT_EQ(in.axis("Unknown"), 0.0f);
}

TEST(InputHostileValues, NonNumbersAreDroppedAndHugeValuesClamped) {
    const float nan = std::numeric_limits<float>::quiet_NaN(), inf = std::numeric_limits<float>::infinity();
    InputState in;
    in.pushMouseMove({100, 100});
    in.update(kFrame);
    // The bad value stands in x alone, in y alone and in both, since one bad component must be
    // enough to drop the whole vector.
    for (glm::vec2 bad : {glm::vec2(nan, 0), glm::vec2(0, inf), glm::vec2(-inf, nan)}) {
        in.pushMouseMotion({100, 100}, bad);
        in.pushMouseMove(bad);
        // The sum is NaN, infinity and NaN in the three rounds, so the scroll never gets a finite
        // number either.
        in.pushScroll(bad.x + bad.y);
        in.pushTouchDown(3, bad);
        in.pushResize(bad);
        in.update(kFrame);
        EXPECT_EQ(in.mouseDelta(), glm::vec2(0)) << "a motion that is no number is dropped";
        EXPECT_EQ(in.mousePosition(), glm::vec2(100, 100));
        EXPECT_FLOAT_EQ(in.scrollDelta(), 0.f);
        // A touch with a bad position is not started at all, rather than started at some
        // substitute place.
        EXPECT_EQ(in.touchCount(), 0);
        EXPECT_TRUE(std::isfinite(in.axis("Mouse X")) && std::isfinite(in.axis("Mouse Y")));
    }

    // These values are huge but finite, so they pass a test for non-numbers and need limits of
    // their own: 4000 for motion on each axis, 50 for scroll and 1e5 for the pointer.
    in.pushMouseMotion({1e30f, -1e30f}, {1e30f, -1e30f});
    in.pushScroll(-1e9f);
    in.update(kFrame);
    EXPECT_LE(std::abs(in.mouseDelta().x), 4000.f) << "a motion no mouse can make is clamped";
    EXPECT_LE(std::abs(in.mouseDelta().y), 4000.f);
    EXPECT_GE(in.scrollDelta(), -50.f);
    EXPECT_LE(std::abs(in.mousePosition().x), 1e5f);
}

TEST(InputButtons, AnUnknownNameIsSaidOnceInTheGamesLog) {
    LogCapture log;
    InputState in;
    for (int i = 0; i < 3; ++i) {
        EXPECT_FALSE(in.isButtonHeld("Nope"));
        EXPECT_EQ(in.axisRaw("Sideways"), 0.0f);
    }
    // Three rounds with two unknown names make six lookups but two lines, one for each name, so
    // code that asks in every frame does not flood the log.
    EXPECT_EQ(log.lines().size(), 2u);
    EXPECT_TRUE(log.contains("[input] unknown button 'Nope'"));
    EXPECT_TRUE(log.contains("[input] unknown axis 'Sideways'"));
}

}  // namespace
}  // namespace ws
