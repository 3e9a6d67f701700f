#include "content/sprites/EnvironmentPictures.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <functional>
#include <vector>

#include "content/sprites/PaintNoise.h"

namespace sprites {

namespace {

using paint_noise::hash1;
using paint_noise::noise1;

using ws::gfx::Color;
using ws::gfx::ImageData;
using ws::gfx::rgb255;

/// The pictures are laid out on a 480 x 300 grid and painted at kScale pixels per unit:
/// sharp enough to fill a wide phone screen behind the level groups and the loading card.
constexpr int kW = 480, kH = 300;
constexpr int kScale = 4;
constexpr int kPixelsW = kW * kScale, kPixelsH = kH * kScale;
constexpr float kPixel = 1.f / float(kScale);  // one pixel in grid units

float smooth(float a, float b, float x) {
    const float t = std::clamp((x - a) / (b - a), 0.f, 1.f);
    return t * t * (3.f - 2.f * t);
}

/// How much of a pixel an edge covers, from its signed distance (grid units, positive
/// inside): the one-pixel ramp that keeps outlines free of stair steps.
float coverage(float inside) {
    return std::clamp(inside * float(kScale) + 0.5f, 0.f, 1.f);
}

float hash2(int x, int y, uint32_t seed) {
    return hash1(x * 7919 + y * 104729, seed);
}

// Forced inline: these run for every pixel of a full-screen picture, and a call each time
// costs a third of its painting time.
[[gnu::always_inline]] inline Color mix(Color a, Color b, float t) {
    return a + (b - a) * t;
}

[[gnu::always_inline]] inline Color shade(Color c, float k) {
    return {std::clamp(c.r * k, 0.f, 1.f), std::clamp(c.g * k, 0.f, 1.f), std::clamp(c.b * k, 0.f, 1.f), c.a};
}

/// A plain distance: std::hypot guards against overflows these small numbers never reach,
/// at several times the cost, and it runs for every pixel.
float length(float dx, float dy) {
    return std::sqrt(dx * dx + dy * dy);
}

/// The centre of pixel `p` in grid units.
float grid(int p) {
    return (float(p) + 0.5f) * kPixel;
}

/// The pixels a span of grid units touches, with a pixel to spare for the edge ramp.
int firstPixel(float at) {
    return std::max(0, int(std::floor(at * float(kScale))) - 1);
}
int lastPixel(float at, int size) {
    return std::min(size - 1, int(std::ceil(at * float(kScale))) + 1);
}

/// A landscape being painted: back to front, each layer over what lies behind it. Every
/// shape takes grid units and blends its edges over one pixel.
struct Painter {
    ImageData img = ImageData::solid(kPixelsW, kPixelsH, Color(0, 0, 0, 1));

    void sky(Color zenith, Color horizon, float horizonY, Color sunColor, float sunX, float sunY, float sunR) {
        for (int py = 0; py < kPixelsH; ++py) {
            const float y = grid(py);
            const Color band = mix(zenith, horizon, smooth(0.f, horizonY, y / float(kH)));
            for (int px = 0; px < kPixelsW; ++px) {
                const float d = length(grid(px) - sunX * kW, y - sunY * kH);
                Color c = mix(band, sunColor, 0.45f * std::exp(-d / 60.f));
                if (d < sunR + 1.f) c = mix(c, Color(1.f, 0.98f, 0.9f, 1.f), coverage(sunR - d));
                set(px, py, c);
            }
        }
    }
    /// A band of land whose top edge is `top(x)`, coloured by `color(x, y, depth)` with
    /// depth the distance below the edge (all in grid units). Columns go left to right and
    /// each column top to bottom, so a colouring may keep what it worked out for a column.
    /// `hiddenBelow(x)`, when given, is the top of the land to be painted over it next:
    /// nothing beneath that is painted twice.
    void land(const std::function<float(float)>& top, const std::function<Color(float, float, float)>& color,
              const std::function<float(float)>& hiddenBelow = {}) {
        for (int px = 0; px < kPixelsW; ++px) {
            const float x = grid(px), t = top(x);
            // The edge's distance across its slope, so steep flanks blend as smoothly as flat tops.
            const float slope = (top(x + kPixel * 0.5f) - top(x - kPixel * 0.5f)) * float(kScale);
            const float across = 1.f / std::sqrt(1.f + slope * slope);
            const int last = hiddenBelow ? lastPixel(hiddenBelow(x) + 2.f * kPixel, kPixelsH) : kPixelsH - 1;
            for (int py = firstPixel(t); py <= last; ++py) {
                const float y = grid(py);
                cover(px, py, color(x, y, std::max(0.f, y - t)), coverage((y - t) * across));
            }
        }
    }
    /// Fades what is painted towards `haze` by `amount` (distance in the air) between two
    /// heights, easing in and out over `soft` so the band shows no edges.
    void haze(Color haze, float amount, float fromY, float toY, float soft) {
        for (int py = firstPixel(fromY); py <= lastPixel(toY, kPixelsH); ++py) {
            const float y = grid(py), a = amount * smooth(fromY, fromY + soft, y) * smooth(toY, toY - soft, y);
            for (int px = 0; px < kPixelsW; ++px) cover(px, py, haze, a);
        }
    }
    /// A conifer: stacked narrowing tiers on a short trunk, lit from the left; `cap` puts
    /// snow on each tier's top.
    void pine(float x, float baseY, float height, Color c, bool cap) {
        const float trunkW = std::max(1.f, height * 0.05f);
        fillRect(x - trunkW, baseY - height * 0.14f, x + trunkW, baseY, rgb255(74, 52, 36));
        const Color lit = shade(c, 1.12f), dim = shade(c, 0.86f), snow = rgb255(238, 242, 246);
        for (int t = 0; t < 3; ++t) {
            const float tierBase = baseY - height * (0.1f + 0.26f * float(t));
            const float tierTop = tierBase - height * (0.48f - 0.06f * float(t));
            const float half = height * (0.3f - 0.07f * float(t)), tall = tierBase - tierTop;
            const float across = tall / std::hypot(tall, half);  // from the width to the distance off a side
            const int x0 = firstPixel(x - half), x1 = lastPixel(x + half, kPixelsW);
            // The scalloped lower edge of the snow on the tier, one height per column.
            std::vector<float> capEdge(size_t(std::max(0, x1 - x0 + 1)));
            for (int px = x0; px <= x1; ++px) capEdge[size_t(px - x0)] = 0.35f + 0.08f * std::sin(grid(px) * 0.9f);
            for (int py = firstPixel(tierTop); py <= lastPixel(tierBase, kPixelsH); ++py) {
                const float y = grid(py), u = (y - tierTop) / tall;
                if (u <= -0.1f) continue;
                for (int px = x0; px <= x1; ++px) {
                    const float gx = grid(px);
                    const float a = coverage(std::min((half * u - std::abs(gx - x)) * across, tierBase - y));
                    if (a <= 0.f) continue;
                    Color col = mix(dim, lit, coverage(x - gx));
                    if (cap) col = mix(col, snow, coverage((capEdge[size_t(px - x0)] - u) * tall));
                    cover(px, py, col, a);
                }
            }
        }
    }
    /// A broadleaf crown of merged discs on a trunk.
    void broadleaf(float x, float baseY, float height, Color c) {
        fillRect(x - height * 0.05f, baseY - height * 0.45f, x + height * 0.05f, baseY, rgb255(84, 60, 40));
        const float r = height * 0.3f;
        disc(x - r * 0.5f, baseY - height * 0.55f, r * 0.85f, shade(c, 0.9f));
        disc(x + r * 0.55f, baseY - height * 0.58f, r * 0.8f, shade(c, 0.82f));
        disc(x, baseY - height * 0.72f, r, c);
        disc(x - r * 0.3f, baseY - height * 0.8f, r * 0.45f, shade(c, 1.15f));
    }
    /// A saguaro: a ribbed column with two raised arms.
    void cactus(float x, float baseY, float height, Color c) {
        const float w = height * 0.09f;
        roundColumn(x, baseY - height, baseY, w, c);
        const float armW = w * 0.75f;
        // Left arm: out, then up.
        fillRect(x - w * 2.6f, baseY - height * 0.5f - armW, x - w, baseY - height * 0.5f + armW * 0.6f, c);
        roundColumn(x - w * 2.6f, baseY - height * 0.82f, baseY - height * 0.5f + armW * 0.6f, armW, c);
        fillRect(x + w, baseY - height * 0.36f - armW, x + w * 2.4f, baseY - height * 0.36f + armW * 0.6f, c);
        roundColumn(x + w * 2.4f, baseY - height * 0.64f, baseY - height * 0.36f + armW * 0.6f, armW, c);
    }
    /// An upright column with a round top, shaded across and ribbed.
    void roundColumn(float x, float top, float bottom, float half, Color c) {
        for (int py = firstPixel(top); py <= lastPixel(bottom, kPixelsH); ++py)
            for (int px = firstPixel(x - half); px <= lastPixel(x + half, kPixelsW); ++px) {
                const float gx = grid(px), gy = grid(py), dx = gx - x;
                const float side = gy > top + half ? half - std::abs(dx) : half - length(dx, gy - top - half);
                const float a = coverage(std::min(side, bottom - gy));
                if (a <= 0.f) continue;
                const float u = std::clamp(dx / half, -1.f, 1.f);
                const float rib = smooth(0.1f, 0.05f, std::abs(std::fmod(u * 2.f + 2.f, 1.f) - 0.5f));
                cover(px, py, shade(c, 1.15f - 0.35f * (u + 1.f) * 0.5f - 0.1f * rib), a);
            }
    }
    void disc(float cx, float cy, float r, Color c) {
        for (int py = firstPixel(cy - r); py <= lastPixel(cy + r, kPixelsH); ++py)
            for (int px = firstPixel(cx - r); px <= lastPixel(cx + r, kPixelsW); ++px)
                cover(px, py, c, coverage(r - length(grid(px) - cx, grid(py) - cy)));
    }
    void fillRect(float x0, float y0, float x1, float y1, Color c) {
        for (int py = firstPixel(y0); py <= lastPixel(y1, kPixelsH); ++py)
            for (int px = firstPixel(x0); px <= lastPixel(x1, kPixelsW); ++px) {
                const float gx = grid(px), gy = grid(py);
                cover(px, py, c, coverage(std::min(std::min(gx - x0, x1 - gx), std::min(gy - y0, y1 - gy))));
            }
    }
    /// Lays `c` over pixel (px, py) by `a`.
    void cover(int px, int py, Color c, float a) {
        if (a <= 0.f || px < 0 || px >= kPixelsW || py < 0 || py >= kPixelsH) return;
        uint8_t* q = &img.pixels[(size_t(py) * kPixelsW + size_t(px)) * 4];
        if (a < 1.f) c = mix(Color(float(q[0]), float(q[1]), float(q[2]), 255.f) / 255.f, c, a);
        write(q, c);
    }
    void set(int px, int py, Color c) { write(&img.pixels[(size_t(py) * kPixelsW + size_t(px)) * 4], c); }
    static void write(uint8_t* q, Color c) {
        for (int i = 0; i < 3; ++i) q[i] = uint8_t(std::clamp(c[i], 0.f, 1.f) * 255.f + 0.5f);
        q[3] = 255;
    }
};

/// Smooth 2D value noise, 0..1, with features `cell` grid units across.
float noise2(float x, float y, uint32_t seed, float cell) {
    const float fx = x / cell, fy = y / cell;
    const int ix = int(std::floor(fx)), iy = int(std::floor(fy));
    const float tx = smooth(0.f, 1.f, fx - float(ix)), ty = smooth(0.f, 1.f, fy - float(iy));
    const float top = hash2(ix, iy, seed) * (1.f - tx) + hash2(ix + 1, iy, seed) * tx;
    const float bottom = hash2(ix, iy + 1, seed) * (1.f - tx) + hash2(ix + 1, iy + 1, seed) * tx;
    return top * (1.f - ty) + bottom * ty;
}

/// A gently mottled colour: small soft changes of value so large areas are not one flat
/// colour, with no hard-edged blocks when the picture is drawn large.
Color jitter(Color c, float x, float y, uint32_t seed, float amount = 0.04f, float cell = 6.f) {
    return shade(c, 1.f + amount * (noise2(x, y, seed, cell) * 2.f - 1.f));
}

/// A ridge line: `base` and `amplitude` as fractions of the height.
std::function<float(float)> ridge(float base, float amplitude, float frequency, uint32_t seed) {
    return [=](float x) { return (base - amplitude * noise1(x / float(kW) * frequency, seed)) * float(kH); };
}

/// The share of a pixel inside a band `half` wide either side of `centre`.
float band(float at, float centre, float half) {
    return coverage(half - std::abs(at - centre));
}

}  // namespace

ImageData forestPicture() {
    Painter p;
    p.sky(rgb255(0x5B, 0x8F, 0xD1), rgb255(0xC4, 0xDC, 0xEA), 0.55f, Color(1.f, 0.95f, 0.8f, 1.f), 0.74f, 0.2f, 15.f);
    // Far hills fading into the haze, then the wooded ridge, then the meadow.
    const Color fog = rgb255(0xC4, 0xD6, 0xDC);
    const Color farHills = mix(rgb255(0x3E, 0x6B, 0x3A), fog, 0.62f);
    const auto wood = ridge(0.6f, 0.1f, 5.f, 9);
    const auto meadow = ridge(0.72f, 0.05f, 2.f, 17);
    p.land(
        ridge(0.5f, 0.16f, 3.f, 3), [&](float, float, float) { return farHills; }, wood);
    for (int t = 0; t < 70; ++t) {
        const float x = hash1(t, 21) * kW;
        p.pine(x, wood(x) + 6.f, 22.f + 16.f * hash1(t, 22), mix(rgb255(0x2F, 0x4F, 0x2F), fog, 0.35f), false);
    }
    p.land(
        wood, [&](float x, float y, float) { return mix(jitter(rgb255(0x3E, 0x6B, 0x3A), x, y, 5), fog, 0.3f); },
        meadow);
    p.land(meadow, [&](float x, float y, float d) {
        Color c = mix(rgb255(0x88, 0xA8, 0x4E), rgb255(0x6B, 0x8E, 0x3A), smooth(0.f, 80.f, d));
        c = jitter(c, x, y, 31);
        // A path winding down through the grass.
        const float path = 240.f + 70.f * std::sin(y * 0.045f) - (y - 220.f) * 0.6f;
        c = mix(c, jitter(rgb255(0x8C, 0x7A, 0x55), x, y, 33), band(x, path, 3.f + d * 0.08f));
        // Flowers as tiny dots, one in a few hundred cells of the grid.
        const int cx = int(std::floor(x)), cy = int(std::floor(y));
        if (hash2(cx, cy, 41) > 0.994f) {
            const Color petal = hash1(cx + cy, 3) > 0.5f ? rgb255(240, 220, 90) : rgb255(235, 235, 240);
            c = mix(c, petal, coverage(0.6f - length(x - float(cx) - 0.5f, y - float(cy) - 0.5f)));
        }
        return c;
    });
    // The pond at the lowest point, reflecting the sky.
    for (int py = firstPixel(232.f); py <= lastPixel(262.f, kPixelsH); ++py)
        for (int px = firstPixel(60.f); px <= lastPixel(220.f, kPixelsW); ++px) {
            const float u = (grid(px) - 140.f) / 80.f, v = (grid(py) - 247.f) / 15.f;
            const float r = std::sqrt(u * u + v * v);
            p.cover(px, py, mix(rgb255(0x3A, 0x6E, 0x8F), rgb255(0x9C, 0xC4, 0xDA), 0.3f * (1.f - std::abs(v))),
                    coverage((1.f - r) * 15.f));
        }
    // Near trees at the edges frame the valley.
    for (int t = 0; t < 6; ++t) {
        const float x = t < 3 ? 10.f + 34.f * float(t) : kW - 20.f - 34.f * float(t - 3);
        p.pine(x, 300.f + 8.f * hash1(t, 5), 120.f + 40.f * hash1(t, 6), rgb255(0x2F, 0x4F, 0x2F), false);
    }
    p.broadleaf(380.f, 262.f, 70.f, rgb255(0x4F, 0x7F, 0x34));
    p.broadleaf(110.f, 226.f, 44.f, rgb255(0x5C, 0x8A, 0x3C));
    return p.img;
}

ImageData snowPicture() {
    Painter p;
    const Color fog = rgb255(0xD8, 0xE1, 0xEA);
    p.sky(rgb255(0x8F, 0xA9, 0xC4), rgb255(0xE1, 0xE8, 0xEF), 0.55f, Color(1.f, 0.98f, 0.92f, 1.f), 0.26f, 0.16f, 13.f);
    // Peaks: sharp noise ridges, rock below the snow line, lit on the left slopes.
    const auto peaks = [](float x) {
        const float v = std::abs(std::fmod(x / 95.f + 0.3f * noise1(x / 120.f, 4), 1.f) - 0.5f) * 2.f;
        return (0.22f + 0.22f * v + 0.08f * noise1(x / 40.f, 8)) * float(kH);
    };
    const auto slope = ridge(0.62f, 0.1f, 4.f, 29);
    const auto near = ridge(0.78f, 0.06f, 2.f, 37);
    // What stays the same down a column: the side of the peak and where the rock begins.
    float column = -1.f, lit = 0.f, snowLine = 0.f;
    p.land(
        peaks,
        [&](float x, float, float d) {
            if (x != column) {
                column = x;
                lit = smooth(-0.2f, 0.2f, peaks(x + 1.f) - peaks(x - 1.f));
                snowLine = 18.f + 16.f * noise1(x / 20.f, 14);
            }
            const Color snow = mix(rgb255(0xC9, 0xD6, 0xE3), rgb255(0xEE, 0xF2, 0xF6), lit);
            const Color rock = mix(rgb255(0x5F, 0x67, 0x70), rgb255(0x7F, 0x87, 0x90), lit);
            // Rock shows in streaks down the steep faces below the snow of the tops.
            const float streak = noise1(x / 9.f + d / 60.f, 13, 2);
            const float bare = coverage(d - snowLine) * smooth(0.5f, 0.54f, streak);
            return mix(mix(snow, rock, bare), fog, 0.45f);
        },
        slope);
    for (int t = 0; t < 60; ++t) {
        const float x = hash1(t, 61) * kW;
        p.pine(x, slope(x) + 5.f, 20.f + 14.f * hash1(t, 62), mix(rgb255(0x2E, 0x4A, 0x3F), fog, 0.4f), true);
    }
    p.land(
        slope,
        [&](float x, float y, float) {
            return mix(jitter(rgb255(0xE4, 0xEA, 0xF0), x, y, 19, 0.03f, 9.f), fog, 0.25f);
        },
        near);
    p.land(near, [&](float x, float y, float d) {
        Color c =
            mix(rgb255(0xEE, 0xF2, 0xF6), rgb255(0xC9, 0xD6, 0xE3), 0.4f + 0.3f * std::sin(x * 0.02f + d * 0.05f));
        // A frozen stream across the foreground.
        c = mix(c, rgb255(0xA9, 0xCF, 0xE0), band(y, 262.f + 10.f * std::sin(x * 0.025f), 4.f));
        return jitter(c, x, y, 43, 0.03f);
    });
    for (int t = 0; t < 5; ++t) {
        const float x = t < 3 ? 16.f + 40.f * float(t) : kW - 24.f - 44.f * float(t - 3);
        p.pine(x, 300.f + 6.f * hash1(t, 7), 130.f + 40.f * hash1(t, 8), rgb255(0x2E, 0x4A, 0x3F), true);
    }
    // Falling snow.
    for (int f = 0; f < 260; ++f) {
        const float x = hash1(f, 71) * kW, y = hash1(f, 72) * kH, r = 0.8f + 1.2f * hash1(f, 73);
        p.disc(x, y, r, Color(1.f, 1.f, 1.f, 1.f));
    }
    return p.img;
}

ImageData desertPicture() {
    Painter p;
    const Color fog = rgb255(0xE8, 0xD3, 0xA8);
    p.sky(rgb255(0x6F, 0xA8, 0xDC), rgb255(0xF2, 0xDD, 0xB0), 0.58f, Color(1.f, 0.92f, 0.7f, 1.f), 0.7f, 0.17f, 17.f);
    // Mesas: flat tops on steep walls with bands of red rock.
    const auto mesas = [](float x) {
        const float cells[][3] = {{20.f, 150.f, 0.3f}, {190.f, 290.f, 0.38f}, {340.f, 470.f, 0.27f}};
        float top = 0.6f * float(kH);
        for (const auto& m : cells) {
            const float rise = smooth(m[0] - 12.f, m[0] + 6.f, x) * smooth(m[1] + 12.f, m[1] - 6.f, x);
            top = std::min(top, (0.6f + (m[2] - 0.6f) * rise) * float(kH));
        }
        return top;
    };
    // Dunes: soft crests, the lee side in shade.
    const auto dunes = [](float x) {
        return (0.66f - 0.05f * std::sin(x * 0.018f + 1.f) - 0.03f * noise1(x / 60.f, 55)) * float(kH);
    };
    float column = -1.f, litWall = 0.f;
    p.land(
        mesas,
        [&](float x, float y, float d) {
            if (x != column) {
                column = x;
                litWall = smooth(0.3f, 0.7f, mesas(x - 2.f) - mesas(x));
            }
            const Color upper = rgb255(0xB8, 0x69, 0x3F), lower = rgb255(0xA0, 0x52, 0x2D);
            Color c = jitter(mix(upper, lower, smooth(0.44f * kH, 0.54f * kH, y)), x, y, 51, 0.06f, 5.f);
            // The bands of the rock: two units of darker stone in every fourteen.
            const float f = std::fmod(d, 14.f);
            c = shade(c, 1.f - 0.18f * coverage(f < 7.f ? std::min(f, 2.f - f) : f - 14.f));
            c = shade(c, 1.f + 0.12f * litWall);
            return mix(c, fog, 0.4f);
        },
        dunes);
    p.land(dunes, [&](float x, float y, float d) {
        const float lee = std::sin(x * 0.018f + 1.f + d * 0.01f);
        Color c = mix(rgb255(0xD9, 0xB7, 0x7A), rgb255(0xC9, 0x9A, 0x5B), 0.5f + 0.5f * lee);
        c = mix(c, rgb255(0xC9, 0x9A, 0x5B), smooth(0.f, 100.f, d) * 0.4f);
        // Ripples the wind leaves in the sand.
        const float ripple = std::fmod(y + 6.f * std::sin(x * 0.05f) + 900.f, 9.f);
        c = shade(c, 1.f - 0.05f * band(ripple, 0.5f, 0.5f) * smooth(11.f, 13.f, d));
        return jitter(c, x, y, 57, 0.03f);
    });
    p.haze(fog, 0.12f, 0.5f * kH, 0.75f * kH, 15.f);  // heat haze over the far sand
    p.cactus(70.f, 292.f, 120.f, rgb255(0x5F, 0x7F, 0x3F));
    p.cactus(402.f, 268.f, 74.f, rgb255(0x5F, 0x7F, 0x3F));
    p.cactus(300.f, 226.f, 30.f, mix(rgb255(0x5F, 0x7F, 0x3F), fog, 0.3f));
    // Dry shrubs and a bleached skull.
    for (int t = 0; t < 9; ++t) {
        const float x = hash1(t, 81) * kW, y = 230.f + 60.f * hash1(t, 82);
        p.disc(x, y, 3.f + 4.f * hash1(t, 83), shade(rgb255(0x9C, 0x8B, 0x50), 0.9f + 0.2f * hash1(t, 84)));
    }
    p.disc(220.f, 276.f, 7.f, rgb255(236, 228, 210));
    p.disc(228.f, 279.f, 5.f, rgb255(236, 228, 210));
    p.disc(218.f, 276.f, 1.8f, rgb255(90, 70, 50));
    p.disc(224.f, 277.f, 1.8f, rgb255(90, 70, 50));
    return p.img;
}

ImageData padlock() {
    const int s = 128;
    ImageData img = ImageData::solid(s, s, Color(0, 0, 0, 0));
    const Color gold = rgb255(240, 186, 60), dark = rgb255(40, 36, 34);
    auto cover = [&](float x, float y, Color c, float a) {
        if (a <= 0.f) return;
        const glm::u8vec4 q = img.at(int(x), int(y));
        const Color under(q.r / 255.f, q.g / 255.f, q.b / 255.f, q.a / 255.f);
        img.set(int(x), int(y),
                Color(mix(under, c, a).r, mix(under, c, a).g, mix(under, c, a).b, std::max(under.a, a)));
    };
    for (int y = 0; y < s; ++y)
        for (int x = 0; x < s; ++x) {
            const float fx = float(x) + 0.5f, fy = float(y) + 0.5f;
            // The shackle: a thick half ring above the body.
            const float r = std::hypot(fx - 64.f, fy - 56.f);
            if (fy < 64.f) cover(fx, fy, gold, smooth(1.f, 0.f, std::abs(r - 30.f) - 8.f));
            if (fy >= 56.f && fy < 66.f && (std::abs(fx - 34.f) < 8.f || std::abs(fx - 94.f) < 8.f))
                cover(fx, fy, gold, 1.f);
            // The body: a rounded block with a lit top edge and a keyhole.
            const float bx = std::max(std::abs(fx - 64.f) - 36.f, 0.f), by = std::max(std::abs(fy - 90.f) - 22.f, 0.f);
            const float body = std::hypot(bx, by) - 10.f;
            if (body < 1.f) {
                Color c = mix(rgb255(255, 214, 96), gold, smooth(58.f, 80.f, fy));
                c = mix(c, rgb255(200, 140, 30), smooth(100.f, 122.f, fy));
                const float kr = std::hypot(fx - 64.f, fy - 86.f);
                if (kr < 8.f || (std::abs(fx - 64.f) < 3.5f && fy > 86.f && fy < 104.f)) c = dark;
                cover(fx, fy, c, smooth(1.f, -1.f, body));
            }
        }
    return img;
}

ImageData coin() {
    const int s = 96;
    ImageData img = ImageData::solid(s, s, Color(0, 0, 0, 0));
    for (int y = 0; y < s; ++y)
        for (int x = 0; x < s; ++x) {
            const float fx = float(x) + 0.5f - 48.f, fy = float(y) + 0.5f - 48.f;
            const float r = std::hypot(fx, fy);
            if (r > 46.f) continue;
            const float alpha = smooth(46.f, 44.5f, r);
            Color c = mix(rgb255(255, 222, 110), rgb255(214, 150, 30), smooth(-40.f, 40.f, fx * 0.5f + fy));
            if (r > 36.f) c = mix(rgb255(250, 200, 70), rgb255(180, 120, 20), smooth(-40.f, 40.f, fy));  // the rim
            // A five-point star in the middle.
            // The star's outline: between its points (radius 24) and its inner corners (10).
            const float a = std::atan2(fx, -fy);  // 0 straight up
            const float sector = 1.2566f;         // a fifth of a turn
            const float u =
                std::abs(std::fmod(a + 10.f * sector + sector / 2.f, sector) - sector / 2.f) / (sector / 2.f);
            const float star = 24.f + (10.f - 24.f) * u;
            if (r < star)
                c = mix(c, rgb255(255, 244, 190), 0.75f);
            else if (r < 33.f)
                c = shade(c, 0.92f);
            img.set(x, y, Color(c.r, c.g, c.b, alpha));
        }
    return img;
}

}  // namespace sprites
