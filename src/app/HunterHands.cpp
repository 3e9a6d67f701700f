/*
 * Turns the hunter's wishes into touch, mouse and key events queued on the input system's state.
 * Each press is remembered in a flag or in the key list, which the later release consults, so
 * downs and ups stay paired. beginFrame() has to run before the frame's taps and clicks, because
 * it queues the release of the last ones.
 */
#include "app/HunterHands.h"

#include <algorithm>

#include "platform/input/scene/InputSystem.h"
#include "platform/ui/ScreenWidgets.h"

namespace {
ws::InputState* input() {
    ws::InputSystem* system = ws::InputSystem::get();
    return system ? &system->state() : nullptr;
}
}  // namespace

void HunterHands::beginFrame() {
    ws::InputState* in = input();
    // Copied before the down flags are cleared, so that tap() and click() refuse for one more
    // frame while the release is taken in.
    tapLifting_ = tapDown_;
    clickLifting_ = clickDown_;
    if (in && tapDown_) in->pushTouchUp(kTapFinger, tapAt_);
    if (in && clickDown_) in->pushMouseButtonUp(0);
    tapDown_ = clickDown_ = false;
}

void HunterHands::click() {
    ws::InputState* in = input();
    if (in == nullptr || clickDown_ || clickLifting_) return;
    in->pushMouseButtonDown(0);
    clickDown_ = true;
}

void HunterHands::tap(const ws::ScreenButton& button) {
    ws::InputState* in = input();
    if (in == nullptr || tapping()) return;
    tapAt_ = ws::screen_widgets::toScreen(button.rect.center());
    in->pushTouchDown(kTapFinger, tapAt_);
    tapDown_ = true;
}

void HunterHands::moveMouse(const ws::Vec2& pixels) {
    if (ws::InputState* in = input(); in && pixels != ws::Vec2(0.f)) in->pushMouseMotion(in->mousePosition(), pixels);
}

bool HunterHands::dragLook(const ws::Vec4& area, const ws::Vec2& drag) {
    ws::InputState* in = input();
    if (in == nullptr || area.z <= 0.f || area.w <= 0.f) return false;
    if (!lookDown_) {
        lookAt_ = lookReference_ = ws::Vec2(area.x + area.z * 0.5f, area.y + area.w * 0.5f);
        in->pushTouchDown(kLookFinger, lookAt_);
        lookDown_ = true;
        return false;
    }
    if (drag == ws::Vec2(0.f)) return true;  // a finger held still turns nothing
    const ws::Vec2 next = lookReference_ + drag;
    const float margin = 2.f;
    if (next.x < area.x + margin || next.x > area.x + area.z - margin || next.y < area.y + margin ||
        next.y > area.y + area.w - margin) {
        liftLook();
        return false;
    }
    lookAt_ = next;
    in->pushTouchMove(kLookFinger, lookAt_);
    // The finger has to outrun a reference that trails it: from a reference at 100, a drag of 10
    // puts the finger at 110 and the reference at 105, so a second drag of 10 moves the finger
    // only to 115.
    lookReference_ += (lookAt_ - lookReference_) * 0.5f;
    return true;
}

void HunterHands::liftLook() {
    if (!lookDown_) return;
    if (ws::InputState* in = input()) in->pushTouchUp(kLookFinger, lookAt_);
    lookDown_ = false;
}

void HunterHands::holdKey(const std::string& key, bool held) {
    const auto it = std::find(keysHeld_.begin(), keysHeld_.end(), key);
    if (held == (it != keysHeld_.end())) return;
    ws::InputState* in = input();
    // The list stays as it was, so repeating the call later still sends the change.
    if (in == nullptr) return;
    if (held) {
        in->pushKeyDown(key);
        keysHeld_.push_back(key);
    } else {
        in->pushKeyUp(key);
        keysHeld_.erase(it);
    }
}

void HunterHands::releaseAll() {
    beginFrame();
    liftLook();
    // Walks a copy, because holdKey() erases from keysHeld_ during the loop.
    for (const std::string& k : std::vector<std::string>(keysHeld_)) holdKey(k, false);
}
