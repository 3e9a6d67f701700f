#pragma once

#include <glm/vec2.hpp>
#include <string>

namespace ws {

/// One raw happening, queued on InputState and applied at its next update().
/// SdlInputSource makes these from SDL events; tests make them directly.
struct InputEvent {
    enum class Type {
        KeyDown,          ///< `key`
        KeyUp,            ///< `key`
        MouseMove,        ///< `position` (pixels, y down) and `motion` (pixels moved, y down)
        MouseButtonDown,  ///< `code`: 0 left, 1 right, 2 middle
        MouseButtonUp,    ///< `code`
        Scroll,           ///< `motion.y` wheel notches, positive away from the user
        TouchDown,        ///< `code` finger id, `position`
        TouchMove,        ///< `code`, `position`
        TouchUp,          ///< `code`, `position`
        TouchCancel,      ///< `code`
        FocusLost,        ///< everything held is let go, touches are cancelled
        FocusGained,
        Resize,  ///< `position` holds the new window size in pixels
    };
    Type type = Type::KeyDown;
    std::string key;  ///< key name, lower case ("w", "left shift", "space")
    int code = 0;
    glm::vec2 position{0.0f};
    glm::vec2 motion{0.0f};
};

}  // namespace ws
