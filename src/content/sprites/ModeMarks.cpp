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
    // Rings from the outer edge inwards, fading, then a bright line where the card meets it.
    const float s = std::min(r.w, r.h);
    const float step = std::max(s * 0.008f, 1.f);
    constexpr int kRings = 7;
    for (int i = 0; i < kRings; ++i) {
        const float inset = step * float(i) * 1.4f;
        const float fade = 1.f - float(i) / float(kRings);
        c.roundedRect({r.x + inset, r.y + inset, r.w - inset * 2.f, r.h - inset * 2.f}, s * 0.09f - inset * 0.5f,
                      Color(tint.r, tint.g, tint.b, tint.a * 0.18f * fade * fade), step * 1.6f);
    }
    const float inset = step * float(kRings) * 1.4f;
    c.roundedRect({r.x + inset, r.y + inset, r.w - inset * 2.f, r.h - inset * 2.f}, s * 0.08f - inset * 0.5f, tint,
                  step * 2.2f);
}

}  // namespace sprites
