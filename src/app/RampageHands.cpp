/*
 * Turns steering, camera drags and button presses into touch events queued on the input system's
 * state, one finger number for each. A finger goes down on the first call, and its stored flag or
 * frame count decides whether later calls move it, lift it or do nothing. beginFrame advances the
 * press count, so it must run once a frame, ahead of that frame's press.
 */
#include "app/RampageHands.h"

#include <glm/geometric.hpp>

#include "platform/input/scene/InputSystem.h"
#include "platform/ui/ScreenWidgets.h"

namespace {
ws::InputState* input() {
    ws::InputSystem* system = ws::InputSystem::get();
    return system ? &system->state() : nullptr;
}
}  // namespace

void RampageHands::beginFrame() {
    lifting_ = false;
    if (pressFrames_ <= 0) return;
    if (--pressFrames_ > 0) return;
    if (ws::InputState* in = input()) in->pushTouchUp(kButtonFinger, pressAt_);
    // Keeps pressing() true through the frame that carries the lift, so no new touch down joins it
    // there.
    lifting_ = true;
}

void RampageHands::steer(const ws::Vec2& centre, float radius, const ws::Vec2& deflection) {
    ws::InputState* in = input();
    if (in == nullptr) return;
    if (!stickDown_) {
        stickAt_ = ws::screen_widgets::toScreen(centre);
        in->pushTouchDown(kStickFinger, stickAt_);
        stickDown_ = true;
        return;
    }
    ws::Vec2 d = deflection;
    // Only a longer push is cut to the rim: (3, 4) becomes (0.6, 0.8).
    if (const float length = glm::length(d); length > 1.f) d /= length;
    // Screen y runs down, the stick's up is forward.
    const ws::Vec2 to = ws::screen_widgets::toScreen(centre + ws::Vec2(d.x, -d.y) * radius);
    if (to == stickAt_) return;
    stickAt_ = to;
    in->pushTouchMove(kStickFinger, stickAt_);
}

void RampageHands::liftStick() {
    if (!stickDown_) return;
    if (ws::InputState* in = input()) in->pushTouchUp(kStickFinger, stickAt_);
    stickDown_ = false;
}

void RampageHands::dragView(const ws::Vec4& area, float pixels) {
    ws::InputState* in = input();
    if (in == nullptr || area.z <= 0.f || area.w <= 0.f) return;
    const ws::Vec2 low = ws::screen_widgets::toScreen({area.x, area.y});
    const ws::Vec2 high = ws::screen_widgets::toScreen({area.x + area.z, area.y + area.w});
    if (!viewDown_) {
        viewAt_ = (low + high) * 0.5f;
        in->pushTouchDown(kViewFinger, viewAt_);
        viewDown_ = true;
        return;
    }
    if (pixels == 0.f) return;
    const float next = viewAt_.x + pixels, margin = 4.f;
    // With low.x 100 and high.x 500, the finger starts at 300 and a step to 497 lifts it instead.
    if (next < low.x + margin || next > high.x - margin) {
        liftView();
        return;
    }
    viewAt_.x = next;
    in->pushTouchMove(kViewFinger, viewAt_);
}

void RampageHands::liftView() {
    if (!viewDown_) return;
    if (ws::InputState* in = input()) in->pushTouchUp(kViewFinger, viewAt_);
    viewDown_ = false;
}

void RampageHands::press(const ws::Vec2& at, int frames) {
    ws::InputState* in = input();
    if (in == nullptr || pressing()) return;
    pressAt_ = ws::screen_widgets::toScreen(at);
    in->pushTouchDown(kButtonFinger, pressAt_);
    // A count of 0 would never be lifted, since beginFrame returns early on it.
    pressFrames_ = frames < 1 ? 1 : frames;
}

void RampageHands::releaseAll() {
    if (pressFrames_ > 0)
        if (ws::InputState* in = input()) in->pushTouchUp(kButtonFinger, pressAt_);
    pressFrames_ = 0;
    lifting_ = false;
    liftStick();
    liftView();
}
