/*
 * Paints flat-shaded pictures on the CPU into a buffer of opaque RGB pixels. Shapes are placed in
 * fractions of the picture with y growing downwards, and strokes, limbs, blobs and ridges are all
 * reduced to polygons, which are filled row by row and blended into the buffer. Gradients, glows
 * and surrounds touch the pixels directly. Each call paints over what is there, so the order of
 * calls is the depth order, from back to front. The last step copies the buffer into an image and
 * adds the rounded, see-through corners.
 */
#include "content/sprites/PolyPainter.h"

#include <algorithm>
#include <cmath>
#include <glm/geometric.hpp>

namespace sprites {

namespace {
constexpr int kSubRows = 4;  // rows of samples per pixel row: smooth edges without a renderer

// Sums three octaves, each finer and weaker than the last, and divides by the total weight (1 +
// 0.45 + 0.2025) so the result stays in 0..1. Each octave shifts the seed so that their bumps
// don't line up.
float smoothNoise(float x, uint32_t seed) {
    float sum = 0.f, weight = 0.f, amp = 1.f, freq = 1.f;
    for (int o = 0; o < 3; ++o) {
        const float p = x * freq;
        const int i = int(std::floor(p));
        const float t = p - float(i), s = t * t * (3.f - 2.f * t);
        sum += amp * (PolyPainter::hash(i, seed + uint32_t(o)) * (1.f - s) +
                      PolyPainter::hash(i + 1, seed + uint32_t(o)) * s);
        weight += amp;
        amp *= 0.45f;
        freq *= 2.3f;
    }
    return sum / weight;
}
}  // namespace

PolyPainter::PolyPainter(int width, int height)
    : w_(width), h_(height), px_(size_t(width) * size_t(height), glm::vec3(0.f)) {}

// The unsigned arithmetic wraps by definition, so a negative `i` is fine and the result is
// repeatable. The low 16 bits give 0..1 with both ends included. Changing a constant here reshapes
// every ridge and jittered shade.
float PolyPainter::hash(int i, uint32_t seed) {
    uint32_t h = uint32_t(i) * 374761393u + seed * 668265263u;
    h = (h ^ (h >> 13)) * 1274126177u;
    return float((h ^ (h >> 16)) & 0xFFFF) / 65535.f;
}

// Stretches the hash to -1..1 and scales the three channels by one factor, so brightness shifts
// rather than hue, until a channel clamps. An amount of 0.12 gives factors from 0.88 to 1.12.
glm::vec3 PolyPainter::jitter(glm::vec3 c, int i, uint32_t seed, float amount) {
    return glm::clamp(c * (1.f + amount * (hash(i, seed) * 2.f - 1.f)), glm::vec3(0.f), glm::vec3(1.f));
}

// Overwrites whole rows instead of blending, so it belongs before the shapes. `to` must be greater
// than `from`, since their difference is a divisor. Rounding outwards lets stacked bands meet
// without a gap: at height 320 a split at 0.62 falls at 198.4, so both bands paint row 198 and the
// later one wins.
void PolyPainter::gradient(glm::vec3 top, glm::vec3 bottom, float from, float to) {
    const int y0 = std::max(0, int(from * float(h_))), y1 = std::min(h_, int(std::ceil(to * float(h_))));
    for (int y = y0; y < y1; ++y) {
        const float t = std::clamp((float(y) + 0.5f - from * float(h_)) / ((to - from) * float(h_)), 0.f, 1.f);
        const glm::vec3 c = top + (bottom - top) * t;
        for (int x = 0; x < w_; ++x) px_[size_t(y) * size_t(w_) + size_t(x)] = c;
    }
}

// coverage[0] belongs to column x0. There is no bounds check here, so the caller must clip the row
// and columns to the picture first.
void PolyPainter::blendRow(int y, const std::vector<float>& coverage, int x0, int x1, glm::vec3 color, float alpha) {
    for (int x = x0; x <= x1; ++x) {
        // Coverage is summed from several sample rows and can exceed 1 by rounding or overlap; the
        // cap stops the blend overshooting the colour.
        const float a = std::min(coverage[size_t(x - x0)], 1.f) * alpha;
        if (a <= 0.f) continue;
        glm::vec3& p = px_[size_t(y) * size_t(w_) + size_t(x)];
        p += (color - p) * a;
    }
}

// Even-odd scanline fill: the outline closes itself, either winding works, and where an outline
// crosses itself a doubly enclosed area stays empty.
void PolyPainter::polygon(const Points& pts, glm::vec3 color, float alpha) {
    if (pts.size() < 3) return;
    std::vector<glm::vec2> p(pts.size());
    float minY = 1e9f, maxY = -1e9f, minX = 1e9f, maxX = -1e9f;
    for (size_t i = 0; i < pts.size(); ++i) {
        p[i] = {pts[i].x * float(w_), pts[i].y * float(h_)};
        minY = std::min(minY, p[i].y);
        maxY = std::max(maxY, p[i].y);
        minX = std::min(minX, p[i].x);
        maxX = std::max(maxX, p[i].x);
    }
    const int y0 = std::max(0, int(std::floor(minY))), y1 = std::min(h_ - 1, int(std::ceil(maxY)));
    const int x0 = std::max(0, int(std::floor(minX))), x1 = std::min(w_ - 1, int(std::ceil(maxX)));
    // A shape wholly off to one side leaves x1 below x0; without this return the buffer size below
    // could wrap to a huge number.
    if (x1 < x0) return;
    std::vector<float> coverage(size_t(x1 - x0 + 1));
    std::vector<float> cross;
    for (int y = y0; y <= y1; ++y) {
        std::fill(coverage.begin(), coverage.end(), 0.f);
        bool any = false;
        for (int s = 0; s < kSubRows; ++s) {
            // Samples sit at the middle of each quarter row: for y = 10 they are 10.125, 10.375,
            // 10.625 and 10.875.
            const float sy = float(y) + (float(s) + 0.5f) / float(kSubRows);
            cross.clear();
            for (size_t i = 0; i < p.size(); ++i) {
                const glm::vec2 a = p[i], b = p[(i + 1) % p.size()];
                // The half-open test counts a corner shared by two edges once and skips level
                // edges, which keeps the crossings even in number and the division below away from
                // zero.
                if ((a.y <= sy && sy < b.y) || (b.y <= sy && sy < a.y))
                    cross.push_back(a.x + (sy - a.y) * (b.x - a.x) / (b.y - a.y));
            }
            std::sort(cross.begin(), cross.end());
            for (size_t i = 0; i + 1 < cross.size(); i += 2) {
                const float l = std::max(cross[i], float(x0)), r = std::min(cross[i + 1], float(x1 + 1));
                for (int x = int(std::floor(l)); x < int(std::ceil(r)) && x <= x1; ++x) {
                    // Sideways the coverage is exact: a span from 3.25 to 5.5 covers pixel 3 by
                    // 0.75, pixel 4 fully and pixel 5 by half, and each sample row adds a quarter
                    // of that.
                    const float overlap = std::min(float(x + 1), r) - std::max(float(x), l);
                    if (overlap > 0.f) coverage[size_t(x - x0)] += overlap / float(kSubRows);
                    any = true;
                }
            }
        }
        if (any) blendRow(y, coverage, x0, x1, color, alpha);
    }
}

void PolyPainter::stroke(glm::vec2 a, glm::vec2 b, float width, glm::vec3 color, float alpha) {
    // Work in pixels so the width is the same along any direction.
    const glm::vec2 pa{a.x * float(w_), a.y * float(h_)}, pb{b.x * float(w_), b.y * float(h_)};
    glm::vec2 d = pb - pa;
    // Coinciding ends have no direction to normalise, so nothing is drawn.
    if (glm::length(d) < 1e-4f) return;
    d = glm::normalize(d);
    // Width is a fraction of the picture's height, half to each side: 0.008 at height 320 is 2.56
    // pixels, 1.28 either way.
    const glm::vec2 n = glm::vec2(-d.y, d.x) * (width * float(h_) * 0.5f);
    auto frac = [this](glm::vec2 q) { return glm::vec2(q.x / float(w_), q.y / float(h_)); };
    polygon({frac(pa + n), frac(pb + n), frac(pb - n), frac(pa - n)}, color, alpha);
}

void PolyPainter::limb(std::initializer_list<glm::vec2> pts, float width0, float width1, glm::vec3 color) {
    const std::vector<glm::vec2> v(pts);
    for (size_t i = 0; i + 1 < v.size(); ++i) {
        // The taper runs by point index, not by length: with three points and widths 0.1 to 0.06,
        // the middle one gets 0.08 wherever it lies.
        const float t0 = float(i) / float(v.size() - 1), t1 = float(i + 1) / float(v.size() - 1);
        const float wa = width0 + (width1 - width0) * t0, wb = width0 + (width1 - width0) * t1;
        // A quad tapering from wa to wb, plus a joint so bends have no notch.
        const glm::vec2 pa{v[i].x * float(w_), v[i].y * float(h_)}, pb{v[i + 1].x * float(w_), v[i + 1].y * float(h_)};
        glm::vec2 d = pb - pa;
        if (glm::length(d) < 1e-4f) continue;
        d = glm::normalize(d);
        const glm::vec2 n{-d.y, d.x};
        auto frac = [this](glm::vec2 q) { return glm::vec2(q.x / float(w_), q.y / float(h_)); };
        const float ha = wa * float(h_) * 0.5f, hb = wb * float(h_) * 0.5f;
        polygon({frac(pa + n * ha), frac(pb + n * hb), frac(pb - n * hb), frac(pa - n * ha)}, color);
        // Inner points alone get a joint, so both ends of a limb are cut square.
        if (i > 0) blob(v[i], wa * 0.5f, wa * 0.5f, 8, color);
    }
}

// `turn` is a fraction of a full circle. With four sides and no turn the corners fall right,
// bottom, left and top; fewer than three sides draw nothing.
void PolyPainter::blob(glm::vec2 centre, float rx, float ry, int sides, glm::vec3 color, float alpha, float turn) {
    Points pts;
    for (int i = 0; i < sides; ++i) {
        const float a = (float(i) / float(sides) + turn) * 6.2831853f;
        pts.push_back({centre.x + std::cos(a) * rx * aspect(), centre.y + std::sin(a) * ry});
    }
    polygon(pts, color, alpha);
}

// Returns samples + 1 heights from left to right, each between base - amplitude and base, so
// callers can stand things on the crest. `samples` must be at least 1, as it is a divisor.
std::vector<float> PolyPainter::ridge(float base, float amplitude, float frequency, uint32_t seed, glm::vec3 color,
                                      int samples) {
    std::vector<float> line(size_t(samples) + 1);
    for (int i = 0; i <= samples; ++i)
        line[size_t(i)] = base - amplitude * smoothNoise(float(i) / float(samples) * frequency, seed);
    // The whole hill first, then a face per step whose shade differs a little, and a
    // lit upper edge on faces that turn to the sun (the left-hand slopes).
    Points hill{{0.f, 1.f}};
    for (int i = 0; i <= samples; ++i) hill.push_back({float(i) / float(samples), line[size_t(i)]});
    hill.push_back({1.f, 1.f});
    polygon(hill, color);
    for (int i = 0; i < samples; ++i) {
        const float xa = float(i) / float(samples), xb = float(i + 1) / float(samples);
        // Each face is a triangle hanging from the crest, its tip below the lower end of its step:
        // by 0.14 for an amplitude of 0.2.
        const float foot = std::max(line[size_t(i)], line[size_t(i + 1)]) + amplitude * 0.6f + 0.02f;
        // A smaller y is higher, so this test picks steps climbing to the right. The seed offset
        // keeps the shades independent of the noise octaves, which use seed to seed + 2.
        const glm::vec3 face = jitter(color * (line[size_t(i + 1)] < line[size_t(i)] ? 1.06f : 0.94f), i, seed + 7);
        polygon({{xa, line[size_t(i)]}, {xb, line[size_t(i + 1)]}, {(xa + xb) * 0.5f, foot}}, face);
    }
    return line;
}

void PolyPainter::glow(glm::vec2 centre, float radius, glm::vec3 color, float strength) {
    const glm::vec2 c{centre.x * float(w_), centre.y * float(h_)};
    const float r = radius * float(h_);
    for (int y = std::max(0, int(c.y - r)); y < std::min(h_, int(c.y + r) + 1); ++y)
        for (int x = std::max(0, int(c.x - r)); x < std::min(w_, int(c.x + r) + 1); ++x) {
            const float d = glm::distance(glm::vec2(float(x) + 0.5f, float(y) + 0.5f), c) / r;
            if (d >= 1.f) continue;
            // The light is added, not mixed, and fades with the square of the distance left:
            // halfway out, a strength of 0.5 adds 0.125 of the colour. The minimum below stops
            // channels passing 1.
            const float k = strength * (1.f - d) * (1.f - d);
            glm::vec3& p = px_[size_t(y) * size_t(w_) + size_t(x)];
            p = glm::min(p + color * k, glm::vec3(1.f));
        }
}

void PolyPainter::surround(glm::vec2 centre, float radius, glm::vec3 color, float alpha, float softness) {
    const glm::vec2 c{centre.x * float(w_), centre.y * float(h_)};
    // At least one pixel of softness keeps the edge smooth and the divisor above zero.
    const float r = radius * float(h_), soft = std::max(softness * float(h_), 1.f);
    for (int y = 0; y < h_; ++y)
        for (int x = 0; x < w_; ++x) {
            const float d = glm::distance(glm::vec2(float(x) + 0.5f, float(y) + 0.5f), c);
            // The fade is centred on the radius, where it reaches half of `alpha`; a 3.2 pixel
            // band runs from 1.6 inside to 1.6 outside.
            const float a = alpha * std::clamp((d - r) / soft + 0.5f, 0.f, 1.f);
            if (a <= 0.f) continue;
            glm::vec3& p = px_[size_t(y) * size_t(w_) + size_t(x)];
            p += (color - p) * a;
        }
}

// The radius is in pixels, unlike the fractions used elsewhere, and must not exceed half the
// shorter side or the clamps below get crossed limits.
ws::gfx::ImageData PolyPainter::finish(float cornerRadius) const {
    ws::gfx::ImageData img = ws::gfx::ImageData::solid(w_, h_, ws::gfx::Color(0.f));
    const float r = cornerRadius;
    for (int y = 0; y < h_; ++y)
        for (int x = 0; x < w_; ++x) {
            // Distance into the rounded corner's arc, for a smooth see-through edge.
            const float cx = std::clamp(float(x) + 0.5f, r, float(w_) - r),
                        cy = std::clamp(float(y) + 0.5f, r, float(h_) - r);
            const float d = glm::distance(glm::vec2(float(x) + 0.5f, float(y) + 0.5f), glm::vec2(cx, cy));
            // Away from the corners the clamped point is closer than r - 0.5 or equal to it,
            // giving full alpha. With r = 18 the outermost corner pixel is about 24.7 away and
            // vanishes.
            const float a = std::clamp(r - d + 0.5f, 0.f, 1.f);
            const glm::vec3 p = px_[size_t(y) * size_t(w_) + size_t(x)];
            // A zero radius would give 0.5 everywhere from the formula above, so square pictures
            // are set opaque here.
            img.set(x, y, ws::gfx::Color(p, r > 0.f ? a : 1.f));
        }
    return img;
}

}  // namespace sprites
