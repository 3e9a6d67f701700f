#pragma once
#include <cstdint>
#include <glm/vec2.hpp>

#include "platform/render/RenderTypes.h"

namespace ws::gfx {

enum class TextAlign : uint8_t { Left, Center, Right };
enum class TextVAlign : uint8_t { Top, Middle, Bottom };

/// How a text is set. Sizes are canvas units (the em size, like a UI font size).
///
/// Rich text (on by default) understands <size=N>...</size>, <color=#RRGGBB[AA]> or
/// <color=name>...</color> and <b>...</b>; any other tag is shown as written.
struct TextStyle {
    float size = 24.0f;
    Color color{1.0f};
    TextAlign align = TextAlign::Left;
    TextVAlign valign = TextVAlign::Top;
    bool wrap = true;  ///< breaks lines at spaces to fit the box width
    bool richText = true;
    bool bold = false;
    float lineSpacing = 1.0f;  ///< multiplies the font's line height
    float outline = 0.0f;      ///< outline width in canvas units (0: none)
    Color outlineColor{0.0f, 0.0f, 0.0f, 1.0f};
    glm::vec2 shadowOffset{0.0f};  ///< drop shadow offset in canvas units (0, 0: none)
    Color shadowColor{0.0f, 0.0f, 0.0f, 0.6f};
};

}  // namespace ws::gfx
