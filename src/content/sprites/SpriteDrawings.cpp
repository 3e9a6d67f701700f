#include "content/sprites/SpriteDrawings.h"

#include <algorithm>

namespace sprites {

using ws::gfx::Canvas;
using ws::gfx::Color;
using ws::gfx::RectF;

void crosshair(Canvas& c, RectF r, Color tint, bool dot) {
    const glm::vec2 m{r.x + r.w * 0.5f, r.y + r.h * 0.5f};
    const float s = std::min(r.w, r.h);
    const float width = std::max(s * 0.09f, 2.f), inner = s * 0.25f, outer = s * 0.5f;
    const Color shade{0.f, 0.f, 0.f, 0.55f * tint.a};
    const glm::vec2 dirs[] = {{1, 0}, {-1, 0}, {0, 1}, {0, -1}};
    for (int pass = 0; pass < 2; ++pass) {
        const Color col = pass == 0 ? shade : tint;
        const float grow = pass == 0 ? 1.5f : 0.f;
        for (const glm::vec2& d : dirs) c.line(m + d * (inner - grow), m + d * (outer + grow), width + grow * 2.f, col);
        if (dot) c.circle(m, s * 0.12f + grow, col);
    }
}

void scopeReticle(ws::SpriteTextures&, Canvas& c, RectF r, Color tint) {
    const float radius = std::min(r.w, r.h) * kScopeLensRadius;
    const glm::vec2 m{r.x + r.w * 0.5f, r.y + r.h * 0.5f};
    const RectF lens{m.x - radius, m.y - radius, radius * 2.f, radius * 2.f};
    // Black round the lens, in solid triangles: a picture or a rounded shape this large
    // costs a software rasteriser several milliseconds a frame.
    c.fillRect({r.x, r.y, lens.x - r.x, r.h}, tint);
    c.fillRect({lens.x + lens.w, r.y, r.x + r.w - lens.x - lens.w, r.h}, tint);
    c.fillRect({lens.x, r.y, lens.w, lens.y - r.y}, tint);
    c.fillRect({lens.x, lens.y + lens.h, lens.w, r.y + r.h - lens.y - lens.h}, tint);
    c.squareOutsideDisc(m, radius, tint);
    // The tube shades the lens's rim (a smooth ramp in three steps), with a soft edge of
    // about a pixel and a half where the view meets the black.
    auto shade = [&](float a) { return Color(tint.r, tint.g, tint.b, tint.a * a); };
    const float edge = std::max(radius * 0.006f, 1.5f);
    c.band(m, radius * 0.82f, radius * 0.88f, shade(0.f), shade(0.14f));
    c.band(m, radius * 0.88f, radius * 0.95f, shade(0.14f), shade(0.45f));
    c.band(m, radius * 0.95f, radius - edge, shade(0.45f), shade(0.55f));
    c.band(m, radius - edge, radius, shade(0.55f), tint);
    // The end of the tube around the lens: a thin dull ring where the black meets the view.
    const Color tube(0.16f, 0.16f, 0.17f, tint.a);
    c.band(m, radius * 0.998f, radius * 1.012f, tube, tube);
    // A fine duplex reticle: slim posts in from the rim, hair lines across the middle with
    // mil dots on them (a dot every tenth of the radius) and a longer tick at every fifth,
    // so a player can hold over for a far or a running animal.
    const float fine = std::max(radius * 0.0045f, 1.f), post = std::max(radius * 0.016f, 3.f);
    const float postStart = radius * 0.55f, mil = radius * 0.1f;
    c.line({m.x - postStart, m.y}, {m.x + postStart, m.y}, fine, tint);
    c.line({m.x, m.y - postStart}, {m.x, m.y + postStart}, fine, tint);
    const glm::vec2 dirs[] = {{1, 0}, {-1, 0}, {0, 1}, {0, -1}};
    for (const glm::vec2& d : dirs) {
        // The posts taper to a point where they meet the hair line.
        c.line(m + d * (postStart + post * 2.f), m + d * radius, post, tint);
        c.line(m + d * postStart, m + d * (postStart + post * 2.f), post * 0.5f, tint);
        const glm::vec2 across{d.y, d.x};
        for (int k = 1; k <= 5; ++k) {
            const glm::vec2 at = m + d * (mil * float(k));
            if (k == 5) {
                c.line(at - across * (radius * 0.035f), at + across * (radius * 0.035f), fine * 1.4f, tint);
                continue;
            }
            c.circle(at, std::max(radius * 0.0075f, 1.6f), tint);
        }
    }
    c.circle(m, std::max(radius * 0.008f, 1.5f), Color(0.85f, 0.1f, 0.05f, tint.a));  // lit centre dot
}

void scopeTint(ws::SpriteTextures&, Canvas& c, RectF r, Color tint) {
    c.band({r.x + r.w * 0.5f, r.y + r.h * 0.5f}, 0.f, std::min(r.w, r.h) * 0.5f, tint, tint);
}

}  // namespace sprites
