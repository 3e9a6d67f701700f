/*
 * Moves a value towards the raw direction at a fixed rate per second, and back to 0 when that
 * direction is 0.
 */
#include "platform/input/KeyAxis.h"

#include <algorithm>

namespace ws {

KeyAxis::KeyAxis(KeyAxisConfig config) : config_(std::move(config)) {}

void KeyAxis::update(float raw, float dt) {
    raw_ = raw;
    dt = std::max(dt, 0.0f);
    if (raw == 0.0f) {
        const float step = config_.gravity * dt;
        value_ = value_ > 0.0f ? std::max(0.0f, value_ - step) : std::min(0.0f, value_ + step);
        return;
    }
    // Without snap, 0.9 has to glide down through 0 before it turns negative.
    if (config_.snap && value_ * raw < 0.0f) value_ = 0.0f;
    const float step = config_.sensitivity * dt;
    value_ = raw > 0.0f ? std::min(raw, value_ + step) : std::max(raw, value_ - step);
}

}  // namespace ws
