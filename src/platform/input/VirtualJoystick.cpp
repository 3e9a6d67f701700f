/*
 * Turns one finger's offset from a base point into a stick value. capture() takes a newly landed
 * finger and fixes the base, follow() aims again while that finger is down, and release() returns
 * the knob and value to rest. Changing the set-up also lets go, so an old base is never combined
 * with a new area or radius.
 */
#include "platform/input/VirtualJoystick.h"

#include <algorithm>
#include <glm/geometric.hpp>

namespace ws {

VirtualJoystick::VirtualJoystick(VirtualJoystickConfig config) {
    setConfig(std::move(config));
}

void VirtualJoystick::setConfig(VirtualJoystickConfig config) {
    config_ = std::move(config);
    // aim() divides by the radius and by 1 - deadZone; these two limits keep both divisors above
    // 0.
    config_.radius = std::max(config_.radius, 1.0f);
    config_.deadZone = std::clamp(config_.deadZone, 0.0f, 0.99f);
    release();
}

glm::vec2 VirtualJoystick::rest() const {
    return config_.restPosition.value_or(config_.area.centre());
}

bool VirtualJoystick::capture(const Touch& touch) {
    if (finger_ || !touch.began || !config_.area.contains(touch.startPosition)) return false;
    finger_ = touch.id;
    base_ = config_.dynamicBase ? touch.startPosition : rest();
    aim(touch.position);
    if (!touch.active()) release();
    return true;
}

void VirtualJoystick::follow(const std::vector<Touch>& touches) {
    if (!finger_) return;
    for (const Touch& t : touches)
        if (t.id == *finger_) {
            if (t.active())
                aim(t.position);
            else
                release();
            return;
        }
    release();
}

void VirtualJoystick::release() {
    finger_.reset();
    base_ = knob_ = rest();
    value_ = glm::vec2(0.0f);
}

void VirtualJoystick::aim(glm::vec2 fingerPosition) {
    const glm::vec2 offset = fingerPosition - base_;
    const float distance = glm::length(offset);
    // A finger on the base has no direction, and dividing by a zero distance would give NaN.
    if (distance < 1e-4f) {
        knob_ = base_;
        value_ = glm::vec2(0.0f);
        return;
    }
    const glm::vec2 direction = offset / distance;
    knob_ = base_ + direction * std::min(distance, config_.radius);
    // With radius 100 and dead zone 0.2, a finger 60 pixels away has deflection 0.6 and magnitude
    // 0.4 / 0.8 = 0.5.
    const float deflection = std::min(distance / config_.radius, 1.0f);
    // Rescale past the dead zone so the stick still reaches exactly 1.
    const float magnitude =
        deflection <= config_.deadZone ? 0.0f : (deflection - config_.deadZone) / (1.0f - config_.deadZone);
    value_ = glm::vec2(direction.x, -direction.y) * magnitude;  // screen y is down, the axis up
}

VirtualJoystickView VirtualJoystick::view() const {
    return {config_.area, base_, knob_, config_.radius, finger_.has_value()};
}

void VirtualJoystick::setArea(const ScreenRect& area, std::optional<glm::vec2> restPosition) {
    config_.area = area;
    config_.restPosition = restPosition;
    // Comes last because release() places the base and knob from the area and rest position just
    // stored.
    release();
}

}  // namespace ws
