#pragma once

#include <string>
#include <vector>

#include "platform/input/Touch.h"

namespace ws {

/// The touch-input service for game code: named virtual axes and buttons that answer the
/// same whether a finger works an on-screen control (TouchJoystick, TouchButton) or the
/// player uses keyboard and mouse. Reads the current world's InputSystem; idle without one.
///
/// Names: axes "Horizontal", "Vertical", "Mouse X", "Mouse Y", "Mouse ScrollWheel";
/// buttons "Fire1", "Fire2", "Fire3", "Jump" and those the game defines (see Input for
/// their keys), plus any name an on-screen control drives.
class TouchInput {
  public:
    /// Sticks feeding `name` plus the keyboard/mouse axis of that name, clamped to -1..1.
    static float axis(const std::string& name);
    /// Held by a finger on an on-screen button or by its keys / mouse button.
    static bool button(const std::string& name);
    /// Went down this frame.
    static bool buttonDown(const std::string& name);
    /// Was let go this frame.
    static bool buttonUp(const std::string& name);

    /// Switched off (a pause menu, a cut-scene), the on-screen controls let go and
    /// ignore fingers; keys and mouse still answer.
    static void setEnabled(bool enabled);
    static bool enabled();
    /// The fingers left for the game (no widget and no control holds them).
    static std::vector<Touch> freeTouches();
};

}  // namespace ws
