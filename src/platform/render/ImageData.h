#pragma once
#include <cstdint>
#include <glm/gtc/type_precision.hpp>
#include <string>
#include <vector>

#include "platform/render/RenderTypes.h"

namespace ws::gfx {

/// An RGBA picture with 8 bits per channel, rows from the top. Used for textures made at
/// start-up (we ship no image files) and for read-back screenshots.
struct ImageData {
    int width = 0;
    int height = 0;
    std::vector<uint8_t> pixels;  ///< width * height * 4 bytes

    bool empty() const { return width <= 0 || height <= 0; }
    /// Red, green, blue, alpha at (x, y); out of range reads transparent black.
    glm::u8vec4 at(int x, int y) const;
    void set(int x, int y, Color c);

    /// An image filled with one colour.
    static ImageData solid(int width, int height, Color c);
    /// White disc fading to transparent at the rim: particles, blob shadows, glows.
    /// `hardness` 0 fades from the centre, 1 is a sharp-edged disc.
    static ImageData softDisc(int size, float hardness = 0.0f);
    /// White ring of `thickness` (fraction of the radius) with soft edges: joystick bases.
    static ImageData ring(int size, float thickness);
    /// Vertical gradient from `top` to `bottom`.
    static ImageData verticalGradient(int width, int height, Color top, Color bottom);
    /// Value noise around `base`, lighter and darker by `amount`; repeats seamlessly.
    static ImageData noise(int size, Color base, float amount, uint32_t seed, int cells = 8);

    /// Writes a PNG (alpha as stored). Returns false and logs on failure.
    bool writePng(const std::string& path) const;
};

}  // namespace ws::gfx
