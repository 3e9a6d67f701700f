// Fingers on the screen, and the mouse standing in for one.

#include <gtest/gtest.h>

#include "platform/input/InputState.h"

namespace ws {
namespace {

constexpr float kFrame = 1.0f / 60.0f;

TEST(Touches, OneFingerGoesThroughEveryPhaseWithDeltas) {
    InputState in;
    in.pushTouchDown(3, {100, 200});
    in.update(kFrame);
    ASSERT_EQ(in.touchCount(), 1);
    // A copy of the touch, not a view into the list, so it has to be read again after each
    // update() to see the new phase and position.
    Touch t = in.touches()[0];
    EXPECT_EQ(t.id, 3);
    EXPECT_EQ(t.phase, TouchPhase::Began);
    EXPECT_TRUE(t.began);
    EXPECT_EQ(t.delta, glm::vec2(0));

    // Two moves reach the same update(). The delta runs from last frame's position to the newest
    // one, (120, 180) - (100, 200) = (20, -20), while startPosition stays where the finger landed.
    in.pushTouchMove(3, {110, 190});
    in.pushTouchMove(3, {120, 180});
    in.update(kFrame);
    t = in.touches()[0];
    EXPECT_EQ(t.phase, TouchPhase::Moved);
    EXPECT_EQ(t.position, glm::vec2(120, 180));
    EXPECT_EQ(t.delta, glm::vec2(20, -20)) << "all of this frame's movement";
    EXPECT_EQ(t.startPosition, glm::vec2(100, 200));

    in.update(kFrame);
    EXPECT_EQ(in.touches()[0].phase, TouchPhase::Stationary);
    EXPECT_EQ(in.touches()[0].delta, glm::vec2(0));

    // The lift carries a position of its own, 5 pixels right of the last move, so even the frame
    // that ends the touch reports movement.
    in.pushTouchUp(3, {125, 180});
    in.update(kFrame);
    EXPECT_EQ(in.touches()[0].phase, TouchPhase::Ended);
    EXPECT_EQ(in.touches()[0].delta, glm::vec2(5, 0));
    in.update(kFrame);
    EXPECT_EQ(in.touchCount(), 0) << "gone the frame after it ended";
}

TEST(Touches, SeveralFingersKeepTheirOwnIdsAndOrder) {
    InputState in;
    in.pushTouchDown(0, {10, 10});
    in.pushTouchDown(1, {500, 300});
    in.update(kFrame);
    in.pushTouchMove(1, {520, 300});
    // A cancelled finger stays listed for the frame that reports it, just like a lifted one. That
    // is why finger 1 is still at index 1 below, and why finger 0 can be looked up until the
    // following update().
    in.pushTouchCancel(0);
    in.update(kFrame);
    ASSERT_EQ(in.touchCount(), 2);
    EXPECT_EQ(in.findTouch(0)->phase, TouchPhase::Cancelled);
    EXPECT_EQ(in.findTouch(1)->phase, TouchPhase::Moved);
    EXPECT_EQ(in.touches()[1].id, 1);
    in.update(kFrame);
    EXPECT_EQ(in.touchCount(), 1);
    EXPECT_EQ(in.findTouch(0), nullptr);
}

TEST(Touches, AQuickTapBeginsAndEndsInTheSameFrame) {
    InputState in;
    in.pushTouchDown(0, {50, 50});
    in.pushTouchUp(0, {50, 50});
    in.update(kFrame);
    ASSERT_EQ(in.touchCount(), 1);
    // One frame has room for a single phase, and the lift wins it. The separate began flag is what
    // still tells the reader that the touch started here.
    EXPECT_TRUE(in.touches()[0].began);
    EXPECT_EQ(in.touches()[0].phase, TouchPhase::Ended);
}

TEST(Touches, MouseActsAsOneFingerOnlyWhenNoRealFingerIsDown) {
    InputState in;
    in.pushMouseMove({300, 400});
    in.pushMouseButtonDown(0);
    in.update(kFrame);
    ASSERT_EQ(in.touchCount(), 1);
    EXPECT_EQ(in.touches()[0].id, kMouseTouchId);
    EXPECT_TRUE(in.touches()[0].fromMouse);
    EXPECT_EQ(in.touches()[0].position, glm::vec2(300, 400));

    in.pushMouseMove({320, 390});
    in.update(kFrame);
    EXPECT_EQ(in.touches()[0].phase, TouchPhase::Moved);
    EXPECT_EQ(in.touches()[0].delta, glm::vec2(20, -10));

    in.pushMouseButtonUp(0);
    in.update(kFrame);
    EXPECT_EQ(in.touches()[0].phase, TouchPhase::Ended);

    // With a real finger down, a click is only a click.
    in.pushTouchDown(0, {10, 10});
    // This update also drops the mouse's touch, which ended in the frame before, so the single
    // touch counted below is the real finger.
    in.update(kFrame);
    in.pushMouseButtonDown(0);
    in.update(kFrame);
    EXPECT_EQ(in.touchCount(), 1);
    EXPECT_TRUE(in.isMouseButtonHeld(0));

    InputState off;
    off.setMouseActsAsTouch(false);
    off.pushMouseButtonDown(0);
    off.update(kFrame);
    EXPECT_EQ(off.touchCount(), 0);
    EXPECT_TRUE(off.isButtonHeld("Fire1"));
}

}  // namespace
}  // namespace ws
