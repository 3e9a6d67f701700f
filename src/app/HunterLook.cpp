#include "app/HunterLook.h"

#include <algorithm>
#include <cmath>

#include "app/HunterHands.h"
#include "platform/core/GameObject.h"
#include "platform/core/Time.h"
#include "platform/input/scene/InputSystem.h"
#include "weapon/controls/FPSInputController.h"
#include "weapon/controls/FPSInputControllerMobile.h"
#include "weapon/view/FPSController.h"

namespace {
constexpr float kDegrees = 57.2957795f;
/// Share of the remaining turn asked for in one frame: the view smooths the rest in.
constexpr float kTurnGain = 0.6f;
/// Degrees of turn asked for after which the hand is checked, and the least the view must
/// have followed of them.
constexpr float kCheckAfter = 30.f;
constexpr float kLeastFollowed = 3.f;
}  // namespace

ViewAngles ViewAngles::of(const ws::Vec3& d) {
    return {std::atan2(d.x, d.z) * kDegrees, std::atan2(d.y, std::sqrt(d.x * d.x + d.z * d.z)) * kDegrees};
}

float wrapDegrees(float a) {
    a = std::fmod(a + 180.f, 360.f);
    if (a < 0.f) a += 360.f;
    return a - 180.f;
}

void HunterLook::chooseHand(const ws::GameObject& player) {
    hand_ = Hand::Mouse;
    const auto* desktop = player.getComponent<FPSInputController>();
    const auto* mobile = player.getComponent<FPSInputControllerMobile>();
    if (mobile == nullptr || !mobile->enabled()) return;
    const ws::ScreenRect& area = mobile->touchAim.screenArea;
    if (area.width <= 0.f || area.height <= 0.f) return;
    touchArea_ = {area.x, area.y, area.width, area.height};
    touchSensitivity_ = mobile->TouchSensMult;
    if (desktop == nullptr || !desktop->enabled()) {
        hand_ = Hand::Touch;
        return;
    }
    // Both controllers may hand the view their look in a frame: the later one's stands, so the
    // hunter looks through that one (a look that does not get through is caught in see()).
    for (const auto& c : player.components()) {
        if (c.get() == desktop) hand_ = Hand::Mouse;
        if (c.get() == mobile) hand_ = Hand::Touch;
    }
}

void HunterLook::calibrateMouse() {
    const ws::InputSystem* input = ws::InputSystem::get();
    if (input == nullptr) return;
    const ws::Vec2 read(input->state().axisRaw("Mouse X"), input->state().axisRaw("Mouse Y"));
    for (int i = 0; i < 2; ++i)
        if (std::abs(lastMotion_[i]) > 0.5f && std::isfinite(read[i]) && std::abs(read[i]) > 1e-6f)
            mouseScale_[i] = read[i] / lastMotion_[i];
    lastMotion_ = ws::Vec2(0.f);
}

void HunterLook::beginFrame(const ws::GameObject& player, const FPSController& view, bool hold) {
    if (hand_ == Hand::Unknown) chooseHand(player);
    calibrateMouse();
    hold_ = hold;
    // The view controller closes a share of the gap to the asked-for angles each frame
    // (slower in slow motion); a request reaches it a frame after it was read.
    const float closes = std::clamp(ws::Time::timeScale() / std::max(view.delayMouse, 1e-3f), 0.f, 1.f);
    gap_.yaw = (gap_.yaw + previous_.yaw) * (1.f - closes);
    gap_.pitch = (gap_.pitch + previous_.pitch) * (1.f - closes);
    applied_ = previous_;
    previous_ = {};
}

void HunterLook::see(const ViewAngles& facing) {
    facing_ = facing;
    // A look that the view does not follow goes through the other hand (a scene whose touch
    // look area overrides the mouse, or one without it).
    if (haveFacing_ && ws::Time::timeScale() > 0.9f) {
        seen_ += std::abs(wrapDegrees(facing_.yaw - lastFacing_.yaw)) + std::abs(facing_.pitch - lastFacing_.pitch);
        asked_ += std::abs(applied_.yaw) + std::abs(applied_.pitch);
    }
    lastFacing_ = facing_;
    haveFacing_ = true;
    if (asked_ < kCheckAfter) return;
    if (seen_ < kLeastFollowed && touchArea_.z > 0.f) {
        hands_.liftLook();
        hand_ = hand_ == Hand::Touch ? Hand::Mouse : Hand::Touch;
        gap_ = inFlight_ = previous_ = {};
    }
    asked_ = seen_ = 0.f;
}

void HunterLook::turnTowards(const FPSController& view, const ViewAngles& want, float rate, double dt) {
    // The view moves by look input times its sensitivity; the rifle sets the multipliers
    // (lower through the scope). A zero multiplier means the look is not taken now.
    const float perX = view.sensitivityX * view.sensitivityXMult;
    const float perY = view.sensitivityY * view.sensitivityYMult;
    const ViewAngles waiting = pending();
    ViewAngles turn{wrapDegrees(want.yaw - (facing_.yaw + waiting.yaw)) * kTurnGain,
                    (want.pitch - (facing_.pitch + waiting.pitch)) * kTurnGain};
    const float most = rate * float(dt);
    const float size = std::sqrt(turn.yaw * turn.yaw + turn.pitch * turn.pitch);
    if (size > most && size > 0.f) {
        turn.yaw *= most / size;
        turn.pitch *= most / size;
    }
    if (std::abs(perX) < 1e-6f || std::abs(perY) < 1e-6f || hold_) turn = {};

    bool sent = true;
    if (hand_ == Hand::Touch) {
        // Drag right turns right; drag up (screen y down) looks up.
        const bool still = turn.yaw == 0.f && turn.pitch == 0.f;
        const ws::Vec2 drag(turn.yaw / (perX * touchSensitivity_), -turn.pitch / (perY * touchSensitivity_));
        sent = hands_.dragLook(touchArea_, still ? ws::Vec2(0.f) : drag);
    } else {
        // "Mouse X" and "Mouse Y" read motion times the input's axis scale (measured from what
        // the last motion read, 0.1 until then); mouse y grows downwards.
        const ws::Vec2 pixels(turn.yaw / (perX * mouseScale_.x), turn.pitch / (perY * mouseScale_.y));
        hands_.moveMouse(pixels);
        lastMotion_ = pixels;
    }
    if (!sent) turn = {};
    previous_ = inFlight_;
    inFlight_ = turn;
}

void HunterLook::sweep(const FPSController& view, float yawRate, float pitch, double dt) {
    const ViewAngles waiting = pending();
    turnTowards(view, {facing_.yaw + waiting.yaw + yawRate * float(dt) / kTurnGain, pitch}, std::abs(yawRate), dt);
}
