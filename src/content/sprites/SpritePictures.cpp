#include "content/sprites/SpritePictures.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <glm/common.hpp>

#include "content/sprites/PaintNoise.h"

namespace sprites {

namespace {

using paint_noise::hash1;
using paint_noise::noise1;

using ws::gfx::Color;
using ws::gfx::ImageData;

float smooth(float a, float b, float x) {
    const float t = std::clamp((x - a) / (b - a), 0.f, 1.f);
    return t * t * (3.f - 2.f * t);
}

Color mix(Color a, Color b, float t) {
    return a + (b - a) * t;
}

/// Radial alpha ramps over a square: the distance r runs 0 at the centre to 1 at the edge's middle.
template <class AlphaOf>
ImageData radial(int size, AlphaOf alphaOf, Color rgb = Color(1.f)) {
    ImageData img = ImageData::solid(size, size, Color(rgb.r, rgb.g, rgb.b, 0.f));
    for (int y = 0; y < size; ++y)
        for (int x = 0; x < size; ++x) {
            const float dx = (float(x) + 0.5f) / float(size) * 2.f - 1.f,
                        dy = (float(y) + 0.5f) / float(size) * 2.f - 1.f;
            img.set(x, y, Color(rgb.r, rgb.g, rgb.b, alphaOf(std::sqrt(dx * dx + dy * dy))));
        }
    return img;
}

}  // namespace

/// The view through a rifle scope: clear inside the circle, black beyond it, with a dark
/// rim where the tube shades the lens.
ImageData scopeMask() {
    const int size = 512;
    const float edge = 1.5f / float(size);
    return radial(
        size,
        [edge](float r) {
            const float outside = smooth(1.f - edge * 2.f, 1.f, r);
            const float rim = 0.55f * smooth(0.82f, 1.f, r);
            return std::max(outside, rim);
        },
        Color(0.f, 0.f, 0.f, 1.f));
}

/// A dusk over wooded hills: the main menu's backdrop. Laid out on a 640 x 360 grid and
/// painted at three pixels a unit with soft one-pixel edges, so its silhouettes stay clean
/// when it fills a wide phone screen.
ImageData menuBackdrop() {
    const int w = 640, h = 360, scale = 3, pw = w * scale, ph = h * scale;
    const float pixel = 1.f / float(scale);
    auto grid = [pixel](int p) { return (float(p) + 0.5f) * pixel; };
    auto coverage = [scale](float inside) { return std::clamp(inside * float(scale) + 0.5f, 0.f, 1.f); };
    ImageData img = ImageData::solid(pw, ph, Color(0, 0, 0, 1));
    auto cover = [&img](int x, int y, Color c, float a) {
        if (a <= 0.f) return;
        if (a < 1.f) {
            const glm::u8vec4 q = img.at(x, y);
            c = mix(Color(float(q.r) / 255.f, float(q.g) / 255.f, float(q.b) / 255.f, 1.f), c, a);
        }
        img.set(x, y, c);
    };
    const Color top{0.07f, 0.12f, 0.2f, 1.f}, middle{0.42f, 0.3f, 0.32f, 1.f}, horizon{0.98f, 0.64f, 0.3f, 1.f};
    const glm::vec2 sun{0.68f * w, 0.43f * h};
    for (int py = 0; py < ph; ++py) {
        const float y = grid(py), v = y / float(h);
        const Color band =
            v < 0.35f ? mix(top, middle, smooth(0.f, 0.35f, v)) : mix(middle, horizon, smooth(0.35f, 0.62f, v));
        for (int px = 0; px < pw; ++px) {
            const float d = glm::distance(glm::vec2(grid(px), y), sun);
            Color c = mix(band, Color(1.f, 0.8f, 0.5f, 1.f), 0.55f * std::exp(-d / 70.f));  // the glow around the sun
            if (d < 27.f) c = mix(c, Color(1.f, 0.93f, 0.75f, 1.f), smooth(26.f, 23.f, d));
            img.set(px, py, c);
        }
    }
    // Ridges from far (hazy, high) to near (dark, low); the nearer ones carry pines.
    struct Ridge {
        float base, amplitude, frequency;
        Color color;
        int trees;
        float treeHeight;
    };
    const Ridge ridges[] = {
        {0.56f, 0.16f, 3.f, {0.55f, 0.38f, 0.38f, 1.f}, 0, 0.f},
        {0.64f, 0.12f, 4.f, {0.33f, 0.25f, 0.28f, 1.f}, 40, 0.05f},
        {0.74f, 0.09f, 5.f, {0.16f, 0.15f, 0.16f, 1.f}, 55, 0.08f},
        {0.86f, 0.07f, 6.f, {0.05f, 0.07f, 0.06f, 1.f}, 28, 0.2f},
    };
    uint32_t seed = 11;
    for (const Ridge& r : ridges) {
        auto lineAt = [&](float x) {
            return (r.base - r.amplitude * noise1(x / float(w) * r.frequency, seed)) * float(h);
        };
        // Pines: a stack of narrowing tiers on the ridge line, their flanks blended across.
        for (int t = 0; t < r.trees; ++t) {
            const float tx = hash1(t, seed + 100) * float(w);
            const float th = r.treeHeight * float(h) * (0.6f + 0.6f * hash1(t, seed + 200));
            const float baseY = lineAt(float(std::clamp(int(tx), 0, w))) + th * 0.1f;
            const int x0 = std::max(0, int((tx - th * 0.22f) * float(scale)) - 1);
            const int x1 = std::min(pw - 1, int((tx + th * 0.22f) * float(scale)) + 1);
            for (int py = std::max(0, int((baseY - th) * float(scale))); py < std::min(ph, int(baseY * float(scale)));
                 ++py) {
                const float u = (baseY - grid(py)) / th;  // 0 at the foot, 1 at the tip
                if (u > 1.f) continue;
                const float tier = std::fmod(u * 3.f, 1.f);
                const float half = th * 0.22f * (1.f - u) * (0.65f + 0.35f * (1.f - tier));
                for (int px = x0; px <= x1; ++px) cover(px, py, r.color, coverage(half - std::abs(grid(px) - tx)));
            }
        }
        for (int px = 0; px < pw; ++px) {
            const float x = grid(px), line = lineAt(x);
            const float slope = (lineAt(x + pixel * 0.5f) - lineAt(x - pixel * 0.5f)) * float(scale);
            const float across = 1.f / std::sqrt(1.f + slope * slope);
            for (int py = std::max(0, int(line * float(scale)) - 1); py < ph; ++py)
                cover(px, py, r.color, coverage((grid(py) - line) * across));
        }
        seed += 7;
    }
    return img;
}

ImageData vignette() {
    return radial(
        256, [](float r) { return 0.85f * smooth(0.55f, 1.35f, r); }, Color(0.f, 0.f, 0.f, 1.f));
}

}  // namespace sprites
