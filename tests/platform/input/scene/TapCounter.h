#pragma once
#include "platform/core/Component.h"

namespace ws {

/// A button's target in the tests: counts the presses that reached it.
class Taps : public Component {
    WS_COMPONENT(Taps)
    WS_OPERATIONS
  public:
    int taps = 0;
    void Tap() { ++taps; }
};
inline WS_DEFINE_OPERATIONS(Taps, t.add("Tap", &Taps::Tap);)

}  // namespace ws
