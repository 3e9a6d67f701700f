#pragma once
#include <vector>

#include "platform/ui/Binding.h"
#include "platform/ui/Widget.h"

namespace ws {

/// A bar with a value between minValue and maxValue (clamped). Setting a different
/// value sends the value-changed notice to its bindings (with the value as argument).
class Slider : public Widget {
    WS_COMPONENT(Slider)
  public:
    float minValue = 0.f;
    float maxValue = 1.f;
    Vec4 fillColor{0.25f, 0.8f, 0.3f, 1.f};
    Vec4 backColor{0.1f, 0.1f, 0.1f, 0.8f};
    std::vector<OpBinding> onValueChanged;

    float value() const { return value_; }
    void setValue(float v);
    /// 0..1 position of the value between min and max.
    float normalizedValue() const;

  private:
    float value_ = 0.f;
};

}  // namespace ws
