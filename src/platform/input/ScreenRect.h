#pragma once

#include <glm/vec2.hpp>

namespace ws {

/// A rectangle on the screen in window pixels: (x, y) is its top-left
/// corner, y grows downwards (as touch positions do).
struct ScreenRect {
    float x = 0.0f;
    float y = 0.0f;
    float width = 0.0f;
    float height = 0.0f;

    bool contains(glm::vec2 p) const { return p.x >= x && p.x < x + width && p.y >= y && p.y < y + height; }
    glm::vec2 centre() const { return {x + width * 0.5f, y + height * 0.5f}; }
};

}  // namespace ws
