#pragma once

#include <string>
#include <vector>

#include "platform/core/Math.h"
#include "platform/input/Touch.h"

namespace ws {

/// Keyboard, mouse and touches for game code, read from the current world's
/// InputSystem (everything reads as idle without one). Down and up readings hold for exactly
/// the frame the press or release happened in; "held" while it lasts.
///
/// Key names are lower-case words in any case: "w", "left shift", "space", "escape",
/// "r", "q", "z", "x", "c", "v". Axes: "Horizontal" (a/d, arrows), "Vertical" (w/s,
/// arrows), "Mouse X", "Mouse Y" (motion, up positive), "Mouse ScrollWheel". Buttons:
/// "Fire1" (left mouse), "Fire2" (right mouse), "Fire3" (middle), "Jump" (space), and any
/// the game's set-up defines on the input state.
///
/// These are the desktop devices only; TouchInput adds the on-screen controls.
/// Screen positions are window pixels, origin top-left, y down.
class Input {
  public:
    static bool key(const std::string& name);
    static bool keyDown(const std::string& name);
    static bool keyUp(const std::string& name);
    /// Escape, or a phone's back key: what opens the pause menu.
    static bool backPressed();

    /// 0 left, 1 right, 2 middle.
    static bool mouseButton(int button);
    static bool mouseButtonDown(int button);
    static bool mouseButtonUp(int button);
    static Vec2 mousePosition();
    /// The mouse's current press went to a UI widget or an on-screen control.
    static bool mouseOverUi();

    /// Smoothed key axes, raw mouse axes; 0 for an unknown name (logged once).
    static float axis(const std::string& name);
    /// -1, 0 or +1 for key axes.
    static float axisRaw(const std::string& name);
    /// Keyboard and mouse; mouse presses that a UI widget took do not count.
    static bool button(const std::string& name);
    static bool buttonDown(const std::string& name);
    static bool buttonUp(const std::string& name);

    /// Every finger this frame (and the mouse standing in for one), with phases.
    static std::vector<Touch> touches();
    static int touchCount();
    /// The fingers no UI widget and no on-screen control holds (free-look drags).
    static std::vector<Touch> freeTouches();
};

}  // namespace ws
