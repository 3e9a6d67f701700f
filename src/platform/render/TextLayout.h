#pragma once
#include <string_view>
#include <vector>

#include "platform/render/Font.h"
#include "platform/render/TextStyle.h"

namespace ws::gfx {

/// One glyph placed by layoutText, in the same units as the box it was laid into.
struct LaidGlyph {
    RectF quad;
    float u0, v0, u1, v1;
    Color color;
    float size;  ///< em size of this glyph (rich text can change it)
    bool bold;
};

/// Placed glyphs of a text and the size of the block they fill.
struct TextLayout {
    std::vector<LaidGlyph> glyphs;
    glm::vec2 size{0.0f};  ///< widest line x total line height
    int lineCount = 0;
};

/// Sets `text` (UTF-8) into `box`: wrapped at the box width when style.wrap and the width
/// is positive, aligned inside the box. A box of zero width (or height) anchors the text
/// at its x (or y) instead: left, centre or right of it by the alignment.
TextLayout layoutText(const Font& font, std::string_view text, const TextStyle& style, RectF box);

}  // namespace ws::gfx
