#pragma once

#include <glm/vec2.hpp>

namespace ws {

/// Life of one finger on the screen, as seen in one frame.
enum class TouchPhase {
    Began,       ///< touched down this frame
    Moved,       ///< moved since the last frame
    Stationary,  ///< down and still
    Ended,       ///< lifted this frame (reported for this one frame)
    Cancelled,   ///< taken away by the system (focus lost); reported for one frame
};

/// The id the mouse uses when it stands in for a finger.
inline constexpr int kMouseTouchId = -1;

/// One finger in the current frame. Screen positions are window pixels with
/// the origin at the TOP-left corner and y growing downwards, the same as the
/// mouse and the UI canvas. Code that wants "up is positive" negates y.
struct Touch {
    int id = 0;  ///< small number kept while the finger is down; kMouseTouchId for the mouse
    TouchPhase phase = TouchPhase::Began;
    glm::vec2 position{0.0f};       ///< pixels, y down
    glm::vec2 delta{0.0f};          ///< movement since the last frame, pixels (0 in the frame it began)
    glm::vec2 startPosition{0.0f};  ///< where it touched down
    bool began = false;             ///< touched down this frame, even if it also ended this frame (a quick tap)
    bool fromMouse = false;         ///< the mouse standing in for a finger

    bool active() const { return phase != TouchPhase::Ended && phase != TouchPhase::Cancelled; }
};

}  // namespace ws
