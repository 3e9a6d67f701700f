/*
 * Makes small RGBA pictures in memory and writes them out as PNG. The generators start from solid,
 * which sizes the buffer, and then overwrite texels through set, where float colours are clamped
 * and rounded to bytes. The shapes use texel centres mapped to -1..1, and the noise blends hashed
 * lattice values. The macro compiles the stb_image_write bodies here, so no other source file of
 * the program may define it.
 */
#include "platform/render/ImageData.h"

#include <algorithm>
#include <cmath>

#define STB_IMAGE_WRITE_IMPLEMENTATION
#include <stb_image_write.h>

#include "platform/base/LogSink.h"

namespace ws::gfx {

namespace {

// Adding 0.5 rounds to nearest instead of truncating: 0.5 becomes 127.5 + 0.5 = 128.
uint8_t toByte(float v) {
    return static_cast<uint8_t>(std::clamp(v, 0.0f, 1.0f) * 255.0f + 0.5f);
}

// The edges must differ, as their distance is the divisor.
float smooth01(float edge0, float edge1, float x) {
    const float t = std::clamp((x - edge0) / (edge1 - edge0), 0.0f, 1.0f);
    return t * t * (3.0f - 2.0f * t);
}

// Unsigned arithmetic wraps by definition, so the same cell and seed give the same value on each
// run.
uint32_t hash2(int x, int y, uint32_t seed) {
    uint32_t h = seed * 0x9E3779B9u ^ static_cast<uint32_t>(x) * 0x85EBCA6Bu ^ static_cast<uint32_t>(y) * 0xC2B2AE35u;
    h ^= h >> 16;
    h *= 0x7FEB352Du;
    h ^= h >> 15;
    h *= 0x846CA68Bu;
    h ^= h >> 16;
    return h;
}

}  // namespace

glm::u8vec4 ImageData::at(int x, int y) const {
    if (x < 0 || y < 0 || x >= width || y >= height) return glm::u8vec4(0);
    // The cast widens the index before multiplying. The bounds test covers width and height only,
    // so pixels must really hold width * height * 4 bytes.
    const uint8_t* p = &pixels[(static_cast<size_t>(y) * width + x) * 4];
    return {p[0], p[1], p[2], p[3]};
}

void ImageData::set(int x, int y, Color c) {
    if (x < 0 || y < 0 || x >= width || y >= height) return;
    uint8_t* p = &pixels[(static_cast<size_t>(y) * width + x) * 4];
    p[0] = toByte(c.r);
    p[1] = toByte(c.g);
    p[2] = toByte(c.b);
    p[3] = toByte(c.a);
}

ImageData ImageData::solid(int width, int height, Color c) {
    ImageData img;
    // Sizes below 1 become 1, so the result is never empty.
    img.width = std::max(width, 1);
    img.height = std::max(height, 1);
    img.pixels.resize(static_cast<size_t>(img.width) * img.height * 4);
    for (int y = 0; y < img.height; ++y)
        for (int x = 0; x < img.width; ++x) img.set(x, y, c);
    return img;
}

ImageData ImageData::softDisc(int size, float hardness) {
    ImageData img = solid(size, size, Color(1, 1, 1, 0));
    // Stopping at 0.98 keeps the fade band at least 0.02 wide, so smooth01 does not divide by
    // zero.
    const float inner = std::clamp(hardness, 0.0f, 0.98f);
    for (int y = 0; y < size; ++y)
        for (int x = 0; x < size; ++x) {
            // Sampling at texel centres keeps the disc symmetric: with size 4 the columns lie at
            // -0.75, -0.25, 0.25 and 0.75.
            const float dx = (x + 0.5f) / size * 2 - 1, dy = (y + 0.5f) / size * 2 - 1;
            const float r = std::sqrt(dx * dx + dy * dy);
            img.set(x, y, Color(1, 1, 1, 1.0f - smooth01(inner, 1.0f, r)));
        }
    return img;
}

ImageData ImageData::ring(int size, float thickness) {
    ImageData img = solid(size, size, Color(1, 1, 1, 0));
    // One texel in -1..1 units. With size 64 and thickness 0.25 the alpha rises over 0.719..0.75
    // and falls over 0.969..1.
    const float soft = 2.0f / size;
    for (int y = 0; y < size; ++y)
        for (int x = 0; x < size; ++x) {
            const float dx = (x + 0.5f) / size * 2 - 1, dy = (y + 0.5f) / size * 2 - 1;
            const float r = std::sqrt(dx * dx + dy * dy);
            const float a =
                smooth01(1.0f - thickness - soft, 1.0f - thickness, r) * (1.0f - smooth01(1.0f - soft, 1.0f, r));
            img.set(x, y, Color(1, 1, 1, a));
        }
    return img;
}

ImageData ImageData::verticalGradient(int width, int height, Color top, Color bottom) {
    ImageData img = solid(width, height, top);
    for (int y = 0; y < img.height; ++y) {
        const float t = img.height > 1 ? static_cast<float>(y) / (img.height - 1) : 0.0f;
        for (int x = 0; x < img.width; ++x) img.set(x, y, top + (bottom - top) * t);
    }
    return img;
}

ImageData ImageData::noise(int size, Color base, float amount, uint32_t seed, int cells) {
    ImageData img = solid(size, size, base);
    cells = std::max(cells, 1);
    auto value = [&](int cx, int cy) {
        // Wrapping the lattice makes opposite edges match: with 8 cells, corner 8 reads the value
        // of corner 0.
        return static_cast<float>(hash2((cx % cells + cells) % cells, (cy % cells + cells) % cells, seed) & 0xFFFF) /
               65535.0f;
    };
    for (int y = 0; y < size; ++y)
        for (int x = 0; x < size; ++x) {
            const float fx = static_cast<float>(x) / size * cells, fy = static_cast<float>(y) / size * cells;
            const int ix = static_cast<int>(fx), iy = static_cast<int>(fy);
            const float tx = fx - ix, ty = fy - iy;
            const float sx = tx * tx * (3 - 2 * tx), sy = ty * ty * (3 - 2 * ty);
            const float v = (value(ix, iy) * (1 - sx) + value(ix + 1, iy) * sx) * (1 - sy) +
                            (value(ix, iy + 1) * (1 - sx) + value(ix + 1, iy + 1) * sx) * sy;
            // Maps 0..1 to a factor around 1: v = 0.75 with amount 0.2 gives 1.1. Alpha is left
            // alone.
            const float k = 1.0f + (v * 2.0f - 1.0f) * amount;
            img.set(x, y, Color(glm::vec3(base) * k, base.a));
        }
    return img;
}

bool ImageData::writePng(const std::string& path) const {
    // The fields are public, so the buffer is checked against the stated size before stb reads it.
    if (empty() || pixels.size() < static_cast<size_t>(width) * height * 4) {
        ws::log("render: cannot write an empty image to ", path);
        return false;
    }
    if (!stbi_write_png(path.c_str(), width, height, 4, pixels.data(), width * 4)) {
        ws::log("render: could not write ", path);
        return false;
    }
    return true;
}

}  // namespace ws::gfx
