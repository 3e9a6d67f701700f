#include "content/sprites/ModePictures.h"

#include <glm/vec3.hpp>

#include "content/sprites/PolyPainter.h"

namespace sprites {

namespace {

using glm::vec2;
using glm::vec3;
using Points = PolyPainter::Points;

// The cards show the pictures about 320 x 213 canvas units; painted at 1.5x that, they
// stay sharp on a 1080-line phone.
constexpr int kWidth = 480, kHeight = 320;
constexpr float kCorner = 18.f;

vec3 hex(unsigned rgb) {
    return vec3(float((rgb >> 16) & 0xFF), float((rgb >> 8) & 0xFF), float(rgb & 0xFF)) / 255.f;
}

/// Places a figure drawn in its own units (y up is negative, feet at 0) on the picture:
/// `foot` is where its origin lands, `unit` how tall one unit is (a fraction of the
/// picture's height); `flip` mirrors it left to right.
struct Figure {
    const PolyPainter& paint;
    vec2 foot;
    float unit;
    bool flip = false;
    vec2 operator()(float x, float y) const {
        return {foot.x + (flip ? -x : x) * unit * paint.aspect(), foot.y + y * unit};
    }
    Points operator()(std::initializer_list<vec2> pts) const {
        Points out;
        for (const vec2& p : pts) out.push_back((*this)(p.x, p.y));
        return out;
    }
    float w(float units) const { return units * unit; }
};

/// Pines on a ridge line: three stacked cones each.
void pines(PolyPainter& p, const std::vector<float>& line, int count, float height, vec3 color, uint32_t seed) {
    const int samples = int(line.size()) - 1;
    for (int i = 0; i < count; ++i) {
        const float x = PolyPainter::hash(i, seed);
        const float foot = line[size_t(std::min(samples, int(x * float(samples) + 0.5f)))] + height * 0.15f;
        const float h = height * (0.7f + 0.6f * PolyPainter::hash(i, seed + 1));
        const vec3 c = PolyPainter::jitter(color, i, seed + 2);
        for (int tier = 0; tier < 3; ++tier) {
            const float bottom = foot - h * 0.28f * float(tier), top = bottom - h * 0.55f;
            const float half = h * 0.26f * (1.f - 0.22f * float(tier)) * p.aspect();
            p.polygon({{x - half, bottom}, {x + half, bottom}, {x, top}}, c);
        }
    }
}

void stag(PolyPainter& p, const Figure& f) {
    const vec3 coat = hex(0x5E3E22), dark = hex(0x3B2614), belly = hex(0x8A643E), antler = hex(0xE8D9B8);
    // Legs behind the body first, then the near ones over it.
    p.limb({f(-0.38f, -0.62f), f(-0.36f, -0.3f), f(-0.4f, 0.f)}, f.w(0.1f), f.w(0.06f), dark);
    p.limb({f(0.36f, -0.62f), f(0.44f, -0.3f), f(0.38f, 0.f)}, f.w(0.13f), f.w(0.06f), dark);
    p.polygon(f({{-0.6f, -0.95f},
                 {-0.42f, -1.04f},
                 {0.38f, -1.f},
                 {0.62f, -0.92f},
                 {0.64f, -0.7f},
                 {0.5f, -0.56f},
                 {-0.34f, -0.54f},
                 {-0.62f, -0.68f}}),
              coat);
    p.polygon(f({{-0.58f, -0.72f}, {-0.2f, -0.66f}, {0.46f, -0.66f}, {0.5f, -0.56f}, {-0.34f, -0.54f}}), belly);
    p.polygon(f({{0.62f, -0.92f}, {0.72f, -0.84f}, {0.62f, -0.8f}}), dark);  // tail
    p.limb({f(-0.52f, -0.62f), f(-0.5f, -0.3f), f(-0.54f, 0.f)}, f.w(0.11f), f.w(0.06f), coat);
    p.limb({f(0.48f, -0.64f), f(0.58f, -0.3f), f(0.5f, 0.f)}, f.w(0.15f), f.w(0.06f), coat);
    // Neck and head, raised: the stag has heard something.
    p.polygon(f({{-0.62f, -0.86f}, {-0.36f, -1.f}, {-0.58f, -1.42f}, {-0.8f, -1.36f}}), coat);
    p.polygon(f({{-0.6f, -1.36f},
                 {-0.7f, -1.5f},
                 {-0.86f, -1.46f},
                 {-1.06f, -1.32f},
                 {-1.04f, -1.24f},
                 {-0.84f, -1.22f},
                 {-0.7f, -1.26f}}),
              coat);
    p.polygon(f({{-1.06f, -1.32f}, {-1.04f, -1.24f}, {-0.98f, -1.25f}, {-0.99f, -1.33f}}), dark);  // muzzle
    p.polygon(f({{-0.62f, -1.44f}, {-0.46f, -1.56f}, {-0.58f, -1.38f}}), dark);                    // ear
    // Antlers: two beams sweeping back with tines, light against the sky.
    const float a = f.w(0.045f);
    p.limb({f(-0.7f, -1.48f), f(-0.62f, -1.78f), f(-0.46f, -2.02f), f(-0.3f, -2.16f)}, a * 1.3f, a * 0.7f, antler);
    p.stroke(f(-0.64f, -1.68f), f(-0.84f, -1.86f), a, antler);
    p.stroke(f(-0.52f, -1.95f), f(-0.62f, -2.22f), a * 0.9f, antler);
    p.stroke(f(-0.38f, -2.1f), f(-0.36f, -2.36f), a * 0.8f, antler);
    p.limb({f(-0.78f, -1.48f), f(-0.86f, -1.76f), f(-0.8f, -2.02f), f(-0.88f, -2.22f)}, a * 1.2f, a * 0.7f, antler);
    p.stroke(f(-0.85f, -1.7f), f(-1.04f, -1.82f), a * 0.9f, antler);
    p.stroke(f(-0.82f, -1.96f), f(-1.f, -2.1f), a * 0.8f, antler);
}

void lion(PolyPainter& p, const Figure& f) {
    const vec3 coat = hex(0xC8913F), shade = hex(0x9E6A2A), mane = hex(0x6B3414), maneLight = hex(0x8C4A1E);
    // Far legs (darker) reach the other way: a gallop seen from the side.
    p.limb({f(-0.45f, -0.62f), f(-0.72f, -0.26f), f(-0.9f, -0.05f)}, f.w(0.2f), f.w(0.12f), shade);
    p.limb({f(0.45f, -0.66f), f(0.62f, -0.3f), f(0.44f, -0.02f)}, f.w(0.24f), f.w(0.12f), shade);
    // Tail with its dark tuft.
    p.limb({f(0.72f, -0.82f), f(1.02f, -0.96f), f(1.28f, -1.12f)}, f.w(0.09f), f.w(0.06f), coat);
    p.blob(f(1.3f, -1.14f), f.w(0.08f), f.w(0.08f), 6, mane);
    p.polygon(f({{-0.72f, -0.92f},
                 {-0.1f, -0.98f},
                 {0.5f, -0.94f},
                 {0.78f, -0.84f},
                 {0.76f, -0.6f},
                 {0.34f, -0.5f},
                 {-0.36f, -0.5f},
                 {-0.76f, -0.64f}}),
              coat);
    p.polygon(f({{-0.1f, -0.98f}, {0.5f, -0.94f}, {0.78f, -0.84f}, {0.3f, -0.84f}, {-0.3f, -0.88f}}), shade);  // back
    p.limb({f(-0.58f, -0.62f), f(-1.02f, -0.32f), f(-1.3f, -0.2f)}, f.w(0.22f), f.w(0.13f), coat);
    p.limb({f(0.56f, -0.68f), f(0.94f, -0.4f), f(1.24f, -0.22f)}, f.w(0.28f), f.w(0.13f), coat);
    // The mane: a ring of dark faceted tufts round the head.
    p.blob(f(-0.84f, -1.f), f.w(0.44f), f.w(0.46f), 9, mane, 1.f, 0.05f);
    p.blob(f(-0.9f, -1.02f), f.w(0.34f), f.w(0.36f), 7, maneLight, 1.f, 0.1f);
    // The face: tawny, a pale muzzle, a dark nose, the roar and a hard amber eye.
    p.polygon(
        f({{-0.92f, -1.24f}, {-1.2f, -1.18f}, {-1.34f, -1.02f}, {-1.38f, -0.9f}, {-1.26f, -0.78f}, {-0.98f, -0.76f}}),
        coat);
    p.polygon(f({{-1.16f, -1.f}, {-1.38f, -0.96f}, {-1.38f, -0.86f}, {-1.2f, -0.84f}}), hex(0xEAD2A0));
    p.polygon(f({{-1.34f, -1.02f}, {-1.41f, -0.98f}, {-1.38f, -0.93f}, {-1.31f, -0.95f}}), hex(0x2A140A));
    p.polygon(f({{-1.37f, -0.87f}, {-1.18f, -0.84f}, {-1.2f, -0.74f}, {-1.32f, -0.76f}}), hex(0x3A1608));
    p.polygon(f({{-1.34f, -0.86f}, {-1.3f, -0.86f}, {-1.32f, -0.81f}}), hex(0xFFF4E0));  // a fang
    p.polygon(f({{-1.f, -1.16f}, {-1.18f, -1.12f}, {-1.16f, -1.08f}}), shade);           // the brow
    p.blob(f(-1.1f, -1.07f), f.w(0.03f), f.w(0.03f), 6, hex(0xF4B42A));
    p.blob(f(-1.1f, -1.07f), f.w(0.014f), f.w(0.014f), 5, hex(0x1A0C04));
    p.polygon(f({{-0.86f, -1.3f}, {-0.96f, -1.42f}, {-1.02f, -1.26f}}), mane);  // ear
}

void gorilla(PolyPainter& p, const Figure& f, vec3 rim) {
    const vec3 fur = hex(0x23202A), chest = hex(0x3A3442);
    // Raised arm first (behind the head), then the body, the smashing arm over all.
    p.limb({f(-0.5f, -1.24f), f(-0.96f, -1.66f), f(-0.84f, -2.12f)}, f.w(0.34f), f.w(0.26f), fur);
    p.blob(f(-0.84f, -2.2f), f.w(0.2f), f.w(0.18f), 7, fur);
    p.polygon(f({{-0.62f, -1.3f}, {0.62f, -1.3f}, {0.46f, -0.2f}, {-0.46f, -0.2f}}), fur);
    p.blob(f(-0.56f, -1.2f), f.w(0.28f), f.w(0.24f), 7, fur);
    p.blob(f(0.56f, -1.2f), f.w(0.28f), f.w(0.24f), 7, fur);
    p.polygon(f({{-0.34f, -1.16f}, {0.f, -1.22f}, {0.34f, -1.16f}, {0.24f, -0.62f}, {-0.24f, -0.62f}}), chest);
    p.polygon(f({{-0.34f, -1.16f}, {0.f, -1.22f}, {0.f, -0.9f}}), chest * 1.12f);
    // Fire light catches the right-hand edges.
    p.polygon(f({{0.62f, -1.3f}, {0.78f, -1.18f}, {0.5f, -0.3f}, {0.46f, -0.2f}}), rim, 0.55f);
    p.blob(f(0.f, -1.46f), f.w(0.26f), f.w(0.26f), 7, fur);
    p.polygon(f({{-0.22f, -1.54f}, {0.22f, -1.54f}, {0.18f, -1.46f}, {-0.18f, -1.46f}}), hex(0x121016));  // brow
    p.blob(f(-0.1f, -1.44f), f.w(0.04f), f.w(0.035f), 5, hex(0xFF3A1E));
    p.blob(f(0.1f, -1.44f), f.w(0.04f), f.w(0.035f), 5, hex(0xFF3A1E));
    p.polygon(f({{-0.14f, -1.34f}, {0.14f, -1.34f}, {0.08f, -1.26f}, {-0.08f, -1.26f}}), hex(0x52302C));  // snarl
    p.limb({f(0.6f, -1.2f), f(0.98f, -0.78f), f(1.14f, -0.34f)}, f.w(0.34f), f.w(0.26f), fur);
    p.limb({f(0.7f, -1.12f), f(1.04f, -0.74f)}, f.w(0.1f), f.w(0.08f), rim * 0.8f);
    p.blob(f(1.16f, -0.26f), f.w(0.2f), f.w(0.18f), 7, fur);
}

/// A block of flats with lit windows; `broken` bites a jagged piece out of its top.
void tower(PolyPainter& p, float x0, float x1, float top, float bottom, vec3 color, uint32_t seed, bool broken) {
    if (broken) {
        const float m = (x0 + x1) * 0.5f;
        p.polygon({{x0, bottom},
                   {x0, top + 0.05f},
                   {m - 0.02f, top + 0.1f},
                   {m + 0.01f, top},
                   {x1, top + 0.04f},
                   {x1, bottom}},
                  color);
    } else {
        p.polygon({{x0, top}, {x1, top}, {x1, bottom}, {x0, bottom}}, color);
    }
    const float ww = 0.014f, wh = 0.028f;
    int i = 0;
    for (float y = top + (broken ? 0.13f : 0.04f); y + wh < bottom - 0.02f; y += wh * 1.9f)
        for (float x = x0 + 0.012f; x + ww < x1 - 0.008f; x += ww * 2.f, ++i)
            if (PolyPainter::hash(i, seed) < 0.45f)
                p.polygon({{x, y}, {x + ww, y}, {x + ww, y + wh}, {x, y + wh}},
                          PolyPainter::jitter(hex(0xFFD27A), i, seed + 3, 0.12f));
}

}  // namespace

ws::gfx::ImageData huntingMode() {
    PolyPainter p(kWidth, kHeight);
    p.gradient(hex(0x5B8FD1), hex(0xF3D9AE), 0.f, 0.62f);
    p.gradient(hex(0xF3D9AE), hex(0xF3D9AE), 0.62f, 1.f);
    p.glow({0.78f, 0.5f}, 0.5f, hex(0xFFD9A0), 0.55f);
    p.blob({0.78f, 0.5f}, 0.06f, 0.06f, 16, hex(0xFFF1D0));
    p.ridge(0.6f, 0.2f, 2.5f, 3, hex(0x9DB4C6));
    const std::vector<float> mid = p.ridge(0.7f, 0.14f, 3.5f, 9, hex(0x557A6A));
    pines(p, mid, 26, 0.09f, hex(0x3E5F4A), 21);
    const std::vector<float> nearLine = p.ridge(0.8f, 0.1f, 2.f, 17, hex(0x4F7F34));
    pines(p, nearLine, 6, 0.22f, hex(0x2F4F2F), 33);
    // The stag stands on the crest in the middle of the lens.
    const float crest = nearLine[nearLine.size() / 2];
    stag(p, Figure{p, {0.56f, crest + 0.012f}, 0.25f});
    p.ridge(0.94f, 0.05f, 3.f, 27, hex(0x2E4A26));
    // The scope: a dark surround, the lens' shaded rim and a fine reticle on the chest.
    const vec2 c{0.5f, 0.5f};
    const float r = 0.48f;
    p.surround(c, r * 0.93f, hex(0x0A0D10), 0.3f, 0.08f);
    p.surround(c, r, hex(0x05070A), 0.72f, 0.01f);
    const vec3 ink = hex(0x101418);
    const float fine = 0.006f, post = 0.022f;
    const float ax = r * p.aspect();
    p.stroke({c.x - ax, c.y}, {c.x + ax, c.y}, fine, ink);
    p.stroke({c.x, c.y - r}, {c.x, c.y + r}, fine, ink);
    p.stroke({c.x - ax, c.y}, {c.x - ax * 0.45f, c.y}, post, ink);
    p.stroke({c.x + ax * 0.45f, c.y}, {c.x + ax, c.y}, post, ink);
    p.stroke({c.x, c.y + r * 0.45f}, {c.x, c.y + r}, post, ink);
    p.stroke({c.x, c.y - r}, {c.x, c.y - r * 0.45f}, post, ink);
    p.blob(c, 0.011f, 0.011f, 10, hex(0xE8321E));
    return p.finish(kCorner);
}

ws::gfx::ImageData survivalMode() {
    PolyPainter p(kWidth, kHeight);
    p.gradient(hex(0x4A3A6A), hex(0xF29A4A), 0.f, 0.58f);
    p.gradient(hex(0xF29A4A), hex(0xF2B36A), 0.58f, 1.f);
    p.glow({0.24f, 0.52f}, 0.55f, hex(0xFFC070), 0.5f);
    p.blob({0.24f, 0.54f}, 0.08f, 0.08f, 16, hex(0xFFE2A8));
    // Town on the horizon: blocks and a water tower, violet in the haze.
    const vec3 haze = hex(0x8A5A6A);
    for (int i = 0; i < 14; ++i) {
        const float x = 0.46f + 0.04f * float(i), h = 0.05f + 0.12f * PolyPainter::hash(i, 41);
        p.polygon({{x, 0.6f - h}, {x + 0.036f, 0.6f - h}, {x + 0.036f, 0.62f}, {x, 0.62f}},
                  PolyPainter::jitter(haze, i, 5));
    }
    p.stroke({0.3f, 0.6f}, {0.32f, 0.48f}, 0.008f, haze);
    p.stroke({0.36f, 0.6f}, {0.34f, 0.48f}, 0.008f, haze);
    p.blob({0.33f, 0.46f}, 0.045f, 0.03f, 8, haze);
    p.ridge(0.62f, 0.03f, 2.f, 51, hex(0xB07A45));  // the fields
    // The farm: a red barn with its white cross, a silo with a dome, a fence.
    const vec3 barn = hex(0xA0402D), trim = hex(0xF2E6D0);
    p.polygon({{0.06f, 0.66f}, {0.06f, 0.48f}, {0.13f, 0.4f}, {0.2f, 0.48f}, {0.2f, 0.66f}}, barn);
    p.polygon({{0.06f, 0.48f}, {0.13f, 0.4f}, {0.13f, 0.66f}, {0.06f, 0.66f}}, barn * 0.85f);
    p.polygon({{0.1f, 0.66f}, {0.1f, 0.54f}, {0.16f, 0.54f}, {0.16f, 0.66f}}, hex(0x5A2018));
    p.stroke({0.1f, 0.54f}, {0.16f, 0.66f}, 0.008f, trim);
    p.stroke({0.16f, 0.54f}, {0.1f, 0.66f}, 0.008f, trim);
    p.polygon({{0.21f, 0.66f}, {0.21f, 0.42f}, {0.25f, 0.42f}, {0.25f, 0.66f}}, hex(0xB8B0A8));
    p.blob({0.23f, 0.42f}, 0.03f, 0.025f, 10, hex(0x8C8C94));
    for (int i = 0; i < 9; ++i) {
        const float x = 0.27f + 0.07f * float(i);
        p.stroke({x, 0.7f}, {x, 0.64f}, 0.008f, hex(0x6A4426));
    }
    p.stroke({0.27f, 0.655f}, {0.87f, 0.655f}, 0.006f, hex(0x6A4426));
    // The dusty lane running at the viewer.
    p.polygon({{0.f, 1.f}, {1.f, 1.f}, {1.f, 0.68f}, {0.f, 0.7f}}, hex(0xC99A5B));
    p.polygon({{0.2f, 1.f}, {0.86f, 1.f}, {0.56f, 0.68f}, {0.5f, 0.68f}}, hex(0xD9B77A));
    for (int i = 0; i < 7; ++i)  // dust thrown up behind the charge
        p.blob({0.72f + 0.05f * float(i), 0.84f - 0.02f * float(i)}, 0.05f + 0.015f * float(i),
               0.04f + 0.012f * float(i), 7, hex(0xF0D3A0), 0.55f);
    // Shadow then the lion, big and close.
    p.blob({0.46f, 0.95f}, 0.34f, 0.035f, 12, hex(0x6E4A26), 0.6f);
    lion(p, Figure{p, {0.48f, 0.94f}, 0.36f});
    return p.finish(kCorner);
}

ws::gfx::ImageData rampageMode() {
    PolyPainter p(kWidth, kHeight);
    p.gradient(hex(0x150C24), hex(0x7A2418), 0.f, 0.7f);
    p.gradient(hex(0x7A2418), hex(0xC2501E), 0.7f, 1.f);
    p.blob({0.14f, 0.16f}, 0.06f, 0.06f, 14, hex(0xF0E6D6));  // the moon
    p.glow({0.7f, 0.78f}, 0.7f, hex(0xFF7A2A), 0.45f);
    p.glow({0.46f, 0.62f}, 0.5f, hex(0xFF9A4A), 0.4f);  // the fires behind light up its outline
    // Far skyline, the beast among it, then the near blocks round its legs.
    for (int i = 0; i < 16; ++i) {
        const float x = -0.02f + 0.066f * float(i), h = 0.18f + 0.22f * PolyPainter::hash(i, 61);
        tower(p, x, x + 0.06f, 0.78f - h, 1.f, PolyPainter::jitter(hex(0x2A1E3A), i, 62), 70u + uint32_t(i), false);
    }
    gorilla(p, Figure{p, {0.46f, 0.98f}, 0.36f}, hex(0xFF8A3A));
    // The tower under its fist breaks apart.
    tower(p, 0.64f, 0.76f, 0.62f, 1.f, hex(0x1A1426), 91, true);
    const vec3 rubble = hex(0x3E3446);
    for (int i = 0; i < 9; ++i) {
        const vec2 at{0.6f + 0.22f * PolyPainter::hash(i, 93), 0.42f + 0.2f * PolyPainter::hash(i, 94)};
        p.blob(at, 0.012f + 0.02f * PolyPainter::hash(i, 95), 0.012f + 0.02f * PolyPainter::hash(i, 96), 4,
               PolyPainter::jitter(rubble, i, 97, 0.15f), 1.f, PolyPainter::hash(i, 98));
    }
    p.glow({0.7f, 0.6f}, 0.16f, hex(0xFFB040), 0.6f);
    for (int i = 0; i < 5; ++i) {  // flames licking out of the break
        const float x = 0.64f + 0.025f * float(i), h = 0.06f + 0.07f * PolyPainter::hash(i, 99);
        p.polygon({{x, 0.68f}, {x + 0.03f, 0.68f}, {x + 0.012f, 0.68f - h}}, i % 2 ? hex(0xFFC040) : hex(0xFF6A20));
    }
    tower(p, 0.18f, 0.34f, 0.8f, 1.f, hex(0x120E1C), 101, false);
    tower(p, 0.82f, 1.02f, 0.76f, 1.f, hex(0x120E1C), 103, false);
    tower(p, -0.02f, 0.12f, 0.72f, 1.f, hex(0x120E1C), 105, false);
    return p.finish(kCorner);
}

}  // namespace sprites
