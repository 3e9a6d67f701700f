#include <algorithm>

#include "content/sprites/ModePictures.h"

namespace sprites {

using ws::gfx::Canvas;
using ws::gfx::Color;
using ws::gfx::RectF;

void padlock(Canvas& c, RectF r, Color tint) {
    const float s = std::min(r.w, r.h);
    const glm::vec2 m{r.x + r.w * 0.5f, r.y + r.h * 0.5f};
    const RectF body{m.x - s * 0.36f, m.y - s * 0.06f, s * 0.72f, s * 0.52f};
    const glm::vec2 hoop{m.x, m.y - s * 0.1f};
    const float hoopR = s * 0.22f, hoopW = s * 0.09f;
    const Color outline{0.f, 0.f, 0.f, 0.6f * tint.a};
    const float o = std::max(s * 0.03f, 1.5f);
    // A dark outline first, so the lock reads on a light picture as on a dark card.
    c.circle(hoop, hoopR + o, outline, hoopW + o * 2.f);
    c.roundedRect({body.x - o, body.y - o, body.w + o * 2.f, body.h + o * 2.f}, s * 0.1f + o, outline);
    c.circle(hoop, hoopR, Color(0.78f, 0.8f, 0.84f, tint.a) * Color(tint.r, tint.g, tint.b, 1.f), hoopW);
    c.roundedRect(body, s * 0.1f, tint);
    // A lighter band over the top of the body, then the keyhole.
    c.roundedRect({body.x + s * 0.04f, body.y + s * 0.04f, body.w - s * 0.08f, body.h * 0.26f}, s * 0.05f,
                  Color(1.f, 1.f, 1.f, 0.25f * tint.a));
    const glm::vec2 key{m.x, body.y + body.h * 0.48f};
    const Color hole{0.12f, 0.08f, 0.04f, tint.a};
    c.circle(key, s * 0.065f, hole);
    c.line(key, key + glm::vec2(0.f, s * 0.14f), s * 0.06f, hole);
}

void glowRim(Canvas& c, RectF r, Color tint) {
    // A bright line a band inside the edge (where the card it rings begins), and rings
    // fading outwards from it to the edge: the glow.
    const float s = std::min(r.w, r.h);
    const float band = s * 0.037f, line = std::max(s * 0.011f, 2.f);
    constexpr int kRings = 6;
    for (int i = 0; i < kRings; ++i) {
        const float inset = band * float(i) / float(kRings);
        const float strength = float(i + 1) / float(kRings);
        c.roundedRect({r.x + inset, r.y + inset, r.w - inset * 2.f, r.h - inset * 2.f}, s * 0.1f - inset * 0.5f,
                      Color(tint.r, tint.g, tint.b, tint.a * 0.3f * strength * strength), band / float(kRings) + 0.5f);
    }
    c.roundedRect({r.x + band - line, r.y + band - line, r.w - (band - line) * 2.f, r.h - (band - line) * 2.f},
                  s * 0.1f - band * 0.5f, tint, line);
}

}  // namespace sprites
