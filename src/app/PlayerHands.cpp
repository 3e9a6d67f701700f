/*
 * Plays one hand's input step by step: each press, step of a drag or release is queued and then
 * followed by a frame, so the game gets them in separate frames. keyDown() and keyUp() only queue.
 * The caller runs frame() after them, so several keys can change in the same frame.
 */
#include "app/PlayerHands.h"

#include <algorithm>

#include "app/FrameDriver.h"
#include "platform/input/scene/InputSystem.h"

namespace {
/// The first finger on a touch screen (SDL numbers fingers from 0).
constexpr int kFinger = 0;

ws::InputState& input(FrameDriver& d) {
    return d.game().world().system<ws::InputSystem>()->state();
}
}  // namespace

void PlayerHands::frame() {
    driver_.frame(frame_);
}

void PlayerHands::click(const ws::Vec2& pixels) {
    // The move comes first so that the press lands at the given point.
    input(driver_).pushMouseMove(pixels);
    input(driver_).pushMouseButtonDown(0);
    frame();
    // The press may have opened another scene: the input service is the same one.
    input(driver_).pushMouseButtonUp(0);
    frame();
}

void PlayerHands::drag(const ws::Vec2& from, const ws::Vec2& to, int steps) {
    // Also guards the division below. With steps 4 from x 0 to 100 the mouse goes to 25, 50, 75
    // and 100, over 6 frames in all.
    steps = std::max(steps, 1);
    input(driver_).pushMouseMove(from);
    input(driver_).pushMouseButtonDown(0);
    frame();
    for (int i = 1; i <= steps; ++i) {
        input(driver_).pushMouseMove(from + (to - from) * (float(i) / float(steps)));
        frame();
    }
    input(driver_).pushMouseButtonUp(0);
    frame();
}

void PlayerHands::key(const std::string& name) {
    input(driver_).pushKeyDown(name);
    frame();
    input(driver_).pushKeyUp(name);
    frame();
}

void PlayerHands::fingerDown(const ws::Vec2& pixels) {
    input(driver_).pushTouchDown(kFinger, pixels);
    frame();
}

void PlayerHands::fingerMove(const ws::Vec2& pixels) {
    input(driver_).pushTouchMove(kFinger, pixels);
    frame();
}

void PlayerHands::fingerUp(const ws::Vec2& pixels) {
    input(driver_).pushTouchUp(kFinger, pixels);
    frame();
}

void PlayerHands::keyDown(const std::string& name) {
    input(driver_).pushKeyDown(name);
}

void PlayerHands::keyUp(const std::string& name) {
    input(driver_).pushKeyUp(name);
}
