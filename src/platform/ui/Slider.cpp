/*
 * Keeps the value within its limits, given in either order, and notifies the bindings only when
 * the clamped value differs from the current one.
 */
#include "platform/ui/Slider.h"

#include <algorithm>

namespace ws {

void Slider::setValue(float v) {
    v = std::clamp(v, std::min(minValue, maxValue), std::max(minValue, maxValue));
    if (v == value_) return;
    value_ = v;
    fireBindings(onValueChanged, *this, "Slider", OpArg(v));
}

float Slider::normalizedValue() const {
    return maxValue == minValue ? 0.f : (value_ - minValue) / (maxValue - minValue);
}

}  // namespace ws
